// UPDATE table SET ... with FROM before or after SET, and DELETE with its
// MySQL target list, USING, WHERE, RETURNING, ORDER BY and LIMIT.

#include "ast/dml.h"
#include "ast/statement.h"
#include "parser/dml/dml.h"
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

Result<Statement> parse_update(Parser& p, TokenWithSpan update_token) {
  Update update;
  update.update_token = std::move(update_token);
  update.optimizer_hints = p.parse_optimizer_hints();
  update.or_ = parse_conflict_resolution(p);
  update.table = TRY(p.parse_table_and_joins());
  if (p.parse_keyword(Keyword::FROM)) {
    update.from = UpdateTableFromKind{UpdateTableFromKind::BeforeSet{
        TRY(p.parse_comma_separated_with_trailing_commas(p.dialect().supports_from_trailing_commas()))}};
  }
  TRY(p.expect_keyword_is(Keyword::SET));
  update.assignments =
      TRY(p.parse_comma_separated(parse_assignment, p.options().trailing_commas));
  update.output = TRY(parse_output_clause(p));
  if (!update.from && p.parse_keyword(Keyword::FROM)) {
    update.from = UpdateTableFromKind{UpdateTableFromKind::AfterSet{
        TRY(p.parse_comma_separated_with_trailing_commas(p.dialect().supports_from_trailing_commas()))}};
  }
  TRY(parse_where_returning_order_by(p, update, p.dialect().supports_order_by_in_update()));
  if (p.parse_keyword(Keyword::LIMIT)) update.limit = TRY(p.parse_expr());
  return Statement{Box<Update>(std::move(update))};
}

Result<Statement> parse_delete(Parser& p, TokenWithSpan delete_token) {
  Delete del;
  del.delete_token = std::move(delete_token);
  del.optimizer_hints = p.parse_optimizer_hints();
  if (!p.parse_keyword(Keyword::FROM)) {
    del.tables = TRY(p.parse_comma_separated(
        [](Parser& p) { return p.parse_object_name(false, false); }, p.options().trailing_commas));
    TRY(p.expect_keyword_is(Keyword::FROM));
  }
  del.from = FromTable{FromTable::WithFromKeyword{TRY(parse_table_list(p))}};
  del.output = TRY(parse_output_clause(p));
  if (p.parse_keyword(Keyword::USING)) del.using_ = TRY(parse_table_list(p));
  TRY(parse_where_returning_order_by(p, del, true));
  if (p.parse_keyword(Keyword::LIMIT)) del.limit = TRY(parse_limit(p));
  return Statement{Box<Delete>(std::move(del))};
}

}  // namespace qsql
