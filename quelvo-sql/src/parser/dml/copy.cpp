// COPY { table [(column, ...)] | (query) } { FROM | TO } target [WITH]
// [(option, ...)] [legacy option ...], and the data block that follows a
// STDIN target.

#include "ast/statement.h"
#include "lexer/copy_data_block.h"
#include "parser/dml/copy_data_rows.h"
#include "parser/parser.h"

namespace qsql {

namespace {

Result<CopySource> parse_copy_source(Parser& p) {
  if (p.consume_token(TokenKind::LParen)) {
    TRY_ASSIGN(Box<Query> query, p.parse_query_with_stack_check());
    TRY(p.expect_token(TokenKind::RParen));
    return CopySource{CopySource::Query{std::move(query)}};
  }
  CopySource::Table table;
  table.table_name = TRY(p.parse_object_name(false, false));
  table.columns = TRY(p.parse_parenthesized_column_list(false, false));
  return CopySource{std::move(table)};
}

Result<CopyTarget> parse_copy_target(Parser& p) {
  if (p.parse_keyword(Keyword::STDIN)) return CopyTarget{CopyTarget::Stdin{}};
  if (p.parse_keyword(Keyword::STDOUT)) return CopyTarget{CopyTarget::Stdout{}};
  if (p.parse_keyword(Keyword::PROGRAM)) {
    TRY_ASSIGN(std::string command, p.parse_literal_string());
    return CopyTarget{CopyTarget::Program{std::move(command)}};
  }
  TRY_ASSIGN(std::string filename, p.parse_literal_string());
  return CopyTarget{CopyTarget::File{std::move(filename)}};
}

Result<std::vector<CopyOption>> parse_parenthesized_copy_options(Parser& p) {
  p.parse_keyword(Keyword::WITH);
  if (!p.consume_token(TokenKind::LParen)) return std::vector<CopyOption>{};
  TRY_ASSIGN(std::vector<CopyOption> options,
             p.parse_comma_separated(&Parser::parse_copy_option, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return options;
}

}  // namespace

Result<Statement> Parser::parse_copy() {
  Statement::Copy copy;
  copy.source = TRY(parse_copy_source(*this));
  const TokenWithSpan& direction = next_token();
  if (direction.token.is_keyword(Keyword::TO)) {
    copy.to = true;
  } else if (!direction.token.is_keyword(Keyword::FROM)) {
    return expected("FROM or TO", direction);
  } else if (holds_alternative<CopySource::Query>(copy.source.kind)) {
    return ParserError::syntax("COPY ... FROM does not support query as a source");
  }
  copy.target = TRY(parse_copy_target(*this));
  copy.options = TRY(parse_parenthesized_copy_options(*this));
  copy.legacy_options = TRY(parse_copy_legacy_option_list());
  // Only FROM STDIN reads rows from the client (lexer/copy_data_block.h).
  if (!copy.to && holds_alternative<CopyTarget::Stdin>(copy.target.kind)) {
    copy.rows = TRY(parse_copy_data_rows());
  }
  return Statement{Box<Statement::Copy>(std::move(copy))};
}

Result<std::optional<std::vector<CopyDataRow>>> Parser::parse_copy_data_rows() {
  using Rows = std::optional<std::vector<CopyDataRow>>;
  const TokenWithSpan& next = peek_token_ref();
  if (next.token.kind == TokenKind::EOF_) return Rows();
  if (next.token.kind != TokenKind::SemiColon) return expected(";", next);
  // The tokenizer puts the block after the line of the ";", so only blanks and
  // comments stand between them. The statement takes both; without a block
  // the ";" ends it as any other.
  for (std::size_t i = significant_from(index_) + 1;
       i < tokens_.size() && tokens_[i].token.is_whitespace(); ++i) {
    if (!is_copy_data(tokens_[i].token)) continue;
    index_ = i + 1;
    return Rows(read_copy_data_rows(tokens_[i].token.whitespace()->text));
  }
  return Rows();
}

}  // namespace qsql
