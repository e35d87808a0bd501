// Named-option lists: parenthesised NAME [= expression] lists, and the
// blank- or comma-separated KEY = value settings.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql {

namespace {

// An empty list of end words matches nothing, so the settings then run to their ordinary end.
bool is_end_word(const Word& word, std::span<const Keyword> end_words) {
  for (Keyword keyword : end_words) {
    if (word.keyword == keyword) return true;
  }
  return false;
}

}  // namespace

// Without the keyword nothing is read and the result is empty, the same result as for "()"; a
// caller cannot tell the two apart from the returned list.
Result<std::vector<SqlOption>> parse_options(Parser& p, Keyword keyword) {
  if (!p.parse_keyword(keyword)) return std::vector<SqlOption>{};
  TRY(p.expect_token(TokenKind::LParen));
  std::vector<SqlOption> options;
  const std::array<const Token*, 2> next = p.peek_tokens();
  if (next[0]->kind == TokenKind::RParen) {
    p.skip_next_token();
    return options;
  }
  // Where trailing commas are allowed, "(,)" is an empty list too. It is settled here because an
  // option starts with an identifier, which a comma can never be.
  if (p.options().trailing_commas && next[0]->kind == TokenKind::Comma &&
      next[1]->kind == TokenKind::RParen) {
    p.skip_next_token();
    p.skip_next_token();
    return options;
  }
  options = TRY(p.parse_comma_separated(parse_sql_option, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return options;
}

// Takes a sequence of keywords instead of one and, unlike parse_options, has no case of its own
// for "()": the item list is started right after the parenthesis.
Result<std::vector<SqlOption>> parse_options_with_keywords(Parser& p, 
    std::span<const Keyword> keywords) {
  if (!p.parse_keywords(keywords)) return std::vector<SqlOption>{};
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(std::vector<SqlOption> options,
             p.parse_comma_separated(parse_sql_option, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return options;
}

Result<SqlOption> parse_sql_option(Parser& p) {
  TRY_ASSIGN(Ident name, parse_identifier(p));
  // In PostgreSQL a name may stand alone, as in "(a, b = 1)", where "a" is followed by a comma and
  // becomes an option without a value. Other dialects go straight on to require "=".
  if (p.is_dialect(DialectTypeId::PostgreSql)) {
    const TokenKind next = p.peek_token_ref().token.kind;
    if (next == TokenKind::Comma || next == TokenKind::RParen) return SqlOption{std::move(name)};
  }
  TRY(p.expect_token(TokenKind::Eq));
  TRY_ASSIGN(Expr value, parse_expr(p));
  return SqlOption{SqlOption::KeyValue{std::move(name), std::move(value)}};
}

// Each turn consumes one token and decides by its kind. The token that ends the list stays
// consumed, except an end word, which is put back.
Result<KeyValueOptions> parse_key_value_options(Parser& p, bool parenthesized,
                                                        std::span<const Keyword> end_words) {
  if (parenthesized) TRY(p.expect_token(TokenKind::LParen));
  KeyValueOptions options;
  while (true) {
    const TokenWithSpan& token = p.next_token();
    switch (token.token.kind) {
      case TokenKind::EOF_:
      case TokenKind::SemiColon:
        // An open list ends only at its ")".
        if (parenthesized) return p.expected(")", token);
        return options;
      case TokenKind::RParen:
        if (parenthesized) return options;
        return p.expected(" another option or EOF", token);
      case TokenKind::Comma:
        // Commas are noted but never required: "A=1 B=2" and "A=1, B=2" hold the same settings,
        // and a single comma marks the whole list as comma-separated.
        options.delimiter = KeyValueOptionsDelimiter::Comma;
        continue;
      case TokenKind::Word: {
        const Word word = *token.token.word();
        if (is_end_word(word, end_words)) {
          p.prev_token();
          return options;
        }
        // The name is kept as written: a quoted one keeps its quotes, without
        // which "x E" or "" would not read back as one name.
        std::string name(word.value);
        if (word.quote_style) name = to_string(Ident{std::move(name), word.quote_style, {}});
        // The name is already consumed by now, so it is handed on to the parser of the rest of the
        // setting.
        options.options.push_back(TRY(parse_key_value_option(p, std::move(name))));
        continue;
      }
      default:
        return p.expected("another option, EOF, SemiColon, Comma or ')'", token);
    }
  }
}

}  // namespace qsql
