// Named-option lists: parenthesised NAME [= expression] lists, and the
// blank- or comma-separated KEY = value settings.

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

namespace {

bool is_end_word(const Word& word, std::span<const Keyword> end_words) {
  for (Keyword keyword : end_words) {
    if (word.keyword == keyword) return true;
  }
  return false;
}

}  // namespace

Result<std::vector<SqlOption>> Parser::parse_options(Keyword keyword) {
  if (!parse_keyword(keyword)) return std::vector<SqlOption>{};
  TRY(expect_token(TokenKind::LParen));
  std::vector<SqlOption> options;
  const std::array<const Token*, 2> next = peek_tokens();
  if (next[0]->kind == TokenKind::RParen) {
    skip_next_token();
    return options;
  }
  if (options_.trailing_commas && next[0]->kind == TokenKind::Comma &&
      next[1]->kind == TokenKind::RParen) {
    skip_next_token();
    skip_next_token();
    return options;
  }
  options = TRY(parse_comma_separated(&Parser::parse_sql_option, options_.trailing_commas));
  TRY(expect_token(TokenKind::RParen));
  return options;
}

Result<std::vector<SqlOption>> Parser::parse_options_with_keywords(
    std::span<const Keyword> keywords) {
  if (!parse_keywords(keywords)) return std::vector<SqlOption>{};
  TRY(expect_token(TokenKind::LParen));
  TRY_ASSIGN(std::vector<SqlOption> options,
             parse_comma_separated(&Parser::parse_sql_option, options_.trailing_commas));
  TRY(expect_token(TokenKind::RParen));
  return options;
}

Result<SqlOption> Parser::parse_sql_option() {
  TRY_ASSIGN(Ident name, parse_identifier());
  if (is_dialect(DialectTypeId::PostgreSql)) {
    const TokenKind next = peek_token_ref().token.kind;
    if (next == TokenKind::Comma || next == TokenKind::RParen) return SqlOption{std::move(name)};
  }
  TRY(expect_token(TokenKind::Eq));
  TRY_ASSIGN(Expr value, parse_expr());
  return SqlOption{SqlOption::KeyValue{std::move(name), std::move(value)}};
}

Result<KeyValueOptions> Parser::parse_key_value_options(bool parenthesized,
                                                        std::span<const Keyword> end_words) {
  if (parenthesized) TRY(expect_token(TokenKind::LParen));
  KeyValueOptions options;
  while (true) {
    const TokenWithSpan& token = next_token();
    switch (token.token.kind) {
      case TokenKind::EOF_:
      case TokenKind::SemiColon:
        return options;
      case TokenKind::RParen:
        if (parenthesized) return options;
        return expected(" another option or EOF", token);
      case TokenKind::Comma:
        options.delimiter = KeyValueOptionsDelimiter::Comma;
        continue;
      case TokenKind::Word: {
        const Word word = *token.token.word();
        if (is_end_word(word, end_words)) {
          prev_token();
          return options;
        }
        options.options.push_back(TRY(parse_key_value_option(std::string(word.value))));
        continue;
      }
      default:
        return expected("another option, EOF, SemiColon, Comma or ')'", token);
    }
  }
}

}  // namespace qsql
