// A whole query: WITH, then a data-modification statement or a query body and
// the clauses that may close it, each looked for once at its place.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/dml/dml.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/queries/query_clauses.h"

namespace qsql {

namespace {

Result<With> parse_with(Parser& p, TokenWithSpan with_token) {
  With with;
  with.with_token = std::move(with_token);
  with.recursive = p.parse_keyword(Keyword::RECURSIVE);
  with.cte_tables = TRY(p.parse_comma_separated(parse_cte, p.options().trailing_commas));
  return with;
}

// A data-modification statement standing as the body of a query, keyword taken.
template <class Body>
Result<Box<SetExpr>> statement_as_query_body(Result<Statement> statement) {
  if (!statement.ok()) return std::move(statement).error();
  return Box<SetExpr>(SetExpr{Body{Box<Statement>(std::move(statement).value())}});
}

Result<Statement> parse_merge_statement(Parser& p, TokenWithSpan merge_token) {
  TRY_ASSIGN(Merge merge, parse_merge(p, std::move(merge_token)));
  return Statement{Box<Merge>(std::move(merge))};
}

// INSERT, UPDATE, DELETE or MERGE as the body, or none with nothing taken.
Result<std::optional<Box<SetExpr>>> parse_statement_query_body(Parser& p) {
  using Body = std::optional<Box<SetExpr>>;
  const TokenWithSpan& next = p.peek_token_ref();
  const Keyword keywords[] = {Keyword::INSERT, Keyword::UPDATE, Keyword::DELETE, Keyword::MERGE};
  std::optional<Keyword> keyword = p.parse_one_of_keywords(keywords);
  if (!keyword) return Body();
  TokenWithSpan token = next;
  switch (*keyword) {
    case Keyword::INSERT:
      return Body(TRY(statement_as_query_body<SetExpr::Insert>(parse_insert(p, std::move(token)))));
    case Keyword::UPDATE:
      return Body(TRY(statement_as_query_body<SetExpr::Update>(parse_update(p, std::move(token)))));
    case Keyword::DELETE:
      return Body(TRY(statement_as_query_body<SetExpr::Delete>(parse_delete(p, std::move(token)))));
    default:
      return Body(TRY(
          statement_as_query_body<SetExpr::Merge>(parse_merge_statement(p, std::move(token)))));
  }
}

Result<std::optional<std::vector<Setting>>> parse_settings(Parser& p) {
  using Settings = std::optional<std::vector<Setting>>;
  if (!p.dialect().supports_settings() || !p.parse_keyword(Keyword::SETTINGS)) return Settings();
  return Settings(TRY(p.parse_comma_separated(parse_setting, p.options().trailing_commas)));
}

Result<std::optional<FormatClause>> parse_format_clause(Parser& p) {
  using Format = std::optional<FormatClause>;
  if (!p.dialect().supports_select_format() || !p.parse_keyword(Keyword::FORMAT)) {
    return Format();
  }
  if (p.parse_keyword(Keyword::NULL_)) return Format(FormatClause{FormatClause::Null{}});
  return Format(FormatClause{FormatClause::Identifier{TRY(parse_identifier(p))}});
}

}  // namespace

Result<Setting> parse_setting(Parser& p) {
  Setting setting;
  setting.key = TRY(parse_identifier(p));
  TRY(p.expect_token(TokenKind::Eq));
  setting.value = TRY(parse_expr(p));
  return setting;
}

Result<Box<Query>> parse_query(Parser& p) {
  TRY_ASSIGN(DepthGuard guard, p.take_depth_unit());
  std::optional<With> with;
  if (p.peek_token_ref().token.is_keyword(Keyword::WITH)) {
    TokenWithSpan with_token = p.next_token();
    with = TRY(parse_with(p, std::move(with_token)));
  }
  std::optional<Box<SetExpr>> body = TRY(parse_statement_query_body(p));
  const bool statement_body = body.has_value();
  // Read before the query is built: g++ runs no destructor for the members
  // already built when a TRY returns from inside a braced initializer.
  if (!statement_body) body = TRY(parse_query_body(p, p.dialect().unknown_precedence()));
  // Built around its body at once: a default body would allocate a SELECT.
  Query query{std::move(with), std::move(*body), {}, {}, {}, {}, {}, {}, {}, {}};
  if (statement_body) return Box<Query>(std::move(query));
  query.order_by = TRY(parse_order_by(p));
  query.limit_clause = TRY(parse_limit_clause(p));
  query.settings = TRY(parse_settings(p));
  if (p.parse_keyword(Keyword::FETCH)) query.fetch = TRY(parse_fetch(p));
  TRY(parse_locks_and_for_clause(p, query));
  query.format_clause = TRY(parse_format_clause(p));
  if (p.dialect().supports_pipe_operator()) query.pipe_operators = TRY(parse_pipe_operators(p));
  return Box<Query>(std::move(query));
}

Result<Offset> parse_offset(Parser& p) {
  Offset offset;
  offset.value = TRY(parse_subexpr_with_stack_check(p, p.dialect().unknown_precedence()));
  if (p.parse_keyword(Keyword::ROW)) {
    offset.rows = OffsetRows::Row;
  } else if (p.parse_keyword(Keyword::ROWS)) {
    offset.rows = OffsetRows::Rows;
  }
  return offset;
}

}  // namespace qsql
