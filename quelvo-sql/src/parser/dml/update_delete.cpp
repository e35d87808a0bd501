// UPDATE table SET ... with FROM before or after SET, and DELETE with its
// MySQL target list, USING, WHERE, RETURNING, ORDER BY and LIMIT.

#include "ast/dml.h"
#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

namespace {

Result<std::vector<TableWithJoins>> parse_table_list(Parser& p) {
  return p.parse_comma_separated(&Parser::parse_table_and_joins, p.options().trailing_commas);
}

// The tail both statements share: WHERE, RETURNING and, where allowed, ORDER BY.
template <class Statement>
Result<void> parse_where_returning_order_by(Parser& p, Statement& statement, bool order_by) {
  if (p.parse_keyword(Keyword::WHERE)) statement.selection = TRY(p.parse_expr());
  if (p.parse_keyword(Keyword::RETURNING)) {
    statement.returning = TRY(p.parse_projection(p.options().trailing_commas));
  }
  if (order_by && p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
    statement.order_by = TRY(p.parse_order_by_items());
  }
  return {};
}

}  // namespace

Result<Statement> Parser::parse_update(TokenWithSpan update_token) {
  Update update;
  update.update_token = std::move(update_token);
  update.optimizer_hints = parse_optimizer_hints();
  update.or_ = parse_conflict_resolution();
  update.table = TRY(parse_table_and_joins());
  if (parse_keyword(Keyword::FROM)) {
    update.from = UpdateTableFromKind{UpdateTableFromKind::BeforeSet{
        TRY(parse_comma_separated_with_trailing_commas(dialect_.supports_from_trailing_commas()))}};
  }
  TRY(expect_keyword_is(Keyword::SET));
  update.assignments =
      TRY(parse_comma_separated(&Parser::parse_assignment, options_.trailing_commas));
  update.output = TRY(parse_output_clause());
  if (!update.from && parse_keyword(Keyword::FROM)) {
    update.from = UpdateTableFromKind{UpdateTableFromKind::AfterSet{
        TRY(parse_comma_separated_with_trailing_commas(dialect_.supports_from_trailing_commas()))}};
  }
  TRY(parse_where_returning_order_by(*this, update, dialect_.supports_order_by_in_update()));
  if (parse_keyword(Keyword::LIMIT)) update.limit = TRY(parse_expr());
  return Statement{Box<Update>(std::move(update))};
}

Result<Statement> Parser::parse_delete(TokenWithSpan delete_token) {
  Delete del;
  del.delete_token = std::move(delete_token);
  del.optimizer_hints = parse_optimizer_hints();
  if (!parse_keyword(Keyword::FROM)) {
    del.tables = TRY(parse_comma_separated(
        [](Parser& p) { return p.parse_object_name(false, false); }, options_.trailing_commas));
    TRY(expect_keyword_is(Keyword::FROM));
  }
  del.from = FromTable{FromTable::WithFromKeyword{TRY(parse_table_list(*this))}};
  del.output = TRY(parse_output_clause());
  if (parse_keyword(Keyword::USING)) del.using_ = TRY(parse_table_list(*this));
  TRY(parse_where_returning_order_by(*this, del, true));
  if (parse_keyword(Keyword::LIMIT)) del.limit = TRY(parse_limit());
  return Statement{Box<Delete>(std::move(del))};
}

}  // namespace qsql
