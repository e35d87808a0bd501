// COPY { table [(column, ...)] | (query) } { FROM | TO } target [WITH]
// [(option, ...)] [legacy option ...], and the data block that follows a
// STDIN target.

#include "ast/ast_statements.h"
#include "lexer/copy_data_block.h"
#include "parser/common/common.h"
#include "parser/dml/copy_data_rows.h"
#include "parser/dml/dml.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

Result<CopySource> parse_copy_source(Parser& p) {
  if (p.consume_token(TokenKind::LParen)) {
    TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check(p));
    TRY(p.expect_token(TokenKind::RParen));
    return CopySource{CopySource::Query{std::move(query)}};
  }
  CopySource::Table table;
  table.table_name = TRY(parse_object_name(p, false, false));
  table.columns = TRY(parse_parenthesized_column_list(p, false, false));
  return CopySource{std::move(table)};
}

Result<CopyTarget> parse_copy_target(Parser& p) {
  if (p.parse_keyword(Keyword::STDIN)) return CopyTarget{CopyTarget::Stdin{}};
  if (p.parse_keyword(Keyword::STDOUT)) return CopyTarget{CopyTarget::Stdout{}};
  if (p.parse_keyword(Keyword::PROGRAM)) {
    TRY_ASSIGN(std::string command, parse_literal_string(p));
    return CopyTarget{CopyTarget::Program{std::move(command)}};
  }
  TRY_ASSIGN(std::string filename, parse_literal_string(p));
  return CopyTarget{CopyTarget::File{std::move(filename)}};
}

Result<std::vector<CopyOption>> parse_parenthesized_copy_options(Parser& p) {
  p.parse_keyword(Keyword::WITH);
  if (!p.consume_token(TokenKind::LParen)) return std::vector<CopyOption>{};
  TRY_ASSIGN(std::vector<CopyOption> options,
             p.parse_comma_separated(parse_copy_option, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return options;
}

}  // namespace

Result<Statement> parse_copy(Parser& p) {
  Copy copy;
  copy.source = TRY(parse_copy_source(p));
  const TokenWithSpan& direction = p.next_token();
  if (direction.token.is_keyword(Keyword::TO)) {
    copy.to = true;
  } else if (!direction.token.is_keyword(Keyword::FROM)) {
    return p.expected("FROM or TO", direction);
  } else if (holds_alternative<CopySource::Query>(copy.source.kind)) {
    return ParserError::syntax("COPY ... FROM does not support query as a source");
  }
  copy.target = TRY(parse_copy_target(p));
  copy.options = TRY(parse_parenthesized_copy_options(p));
  copy.legacy_options = TRY(parse_copy_legacy_option_list(p));
  // Only FROM STDIN reads rows from the client (lexer/copy_data_block.h).
  if (!copy.to && holds_alternative<CopyTarget::Stdin>(copy.target.kind)) {
    copy.rows = TRY(parse_copy_data_rows(p));
  }
  return Statement{Box<Copy>(std::move(copy))};
}

Result<std::optional<std::vector<CopyDataRow>>> parse_copy_data_rows(Parser& p) {
  using Rows = std::optional<std::vector<CopyDataRow>>;
  const TokenWithSpan& next = p.peek_token_ref();
  if (next.token.kind == TokenKind::EOF_) return Rows();
  if (next.token.kind != TokenKind::SemiColon) return p.expected(";", next);
  // The tokenizer puts the block after the line of the ";", so only blanks and
  // comments stand between them. The statement takes both; without a block
  // the ";" ends it as any other.
  for (std::size_t i = p.significant_from(p.index()) + 1;
       i < p.tokens().size() && p.tokens()[i].token.is_whitespace(); ++i) {
    if (!is_copy_data(p.tokens()[i].token)) continue;
    p.set_index(i + 1);
    return Rows(read_copy_data_rows(p.tokens()[i].token.whitespace()->text));
  }
  return Rows();
}

}  // namespace qsql
