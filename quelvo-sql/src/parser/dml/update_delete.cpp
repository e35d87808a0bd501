// UPDATE table SET ... with FROM before or after SET, and DELETE with its
// MySQL target list, USING, WHERE, RETURNING, ORDER BY and LIMIT.

#include "ast/ast_statements.h"
#include "ast/dml.h"
#include "parser/common/common.h"
#include "parser/dml/dml.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// Builds the UPDATE and DELETE trees from a stream whose leading keyword the caller has taken and
// passes in. Both statements read their optional clauses in a fixed order, and an absent clause
// leaves its field unset. WHERE, RETURNING and ORDER BY go through one shared template, which
// fills fields of the same name in either tree, and each statement then reads its own LIMIT.
Result<std::vector<TableWithJoins>> parse_table_list(Parser& p) {
  return p.parse_comma_separated(parse_table_and_joins, p.options().trailing_commas);
}

// The tail both statements share: WHERE, RETURNING and, where allowed, ORDER BY.
template <class Statement>
Result<void> parse_where_returning_order_by(Parser& p, Statement& statement, bool order_by) {
  if (p.parse_keyword(Keyword::WHERE)) statement.selection = TRY(parse_expr(p));
  if (p.parse_keyword(Keyword::RETURNING)) {
    statement.returning = TRY(parse_projection(p, p.options().trailing_commas));
  }
  // When order_by is false, ORDER stays unread for whoever parses next. RETURNING is looked for
  // before ORDER BY, so moving these steps changes which texts are accepted.
  if (order_by && p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
    statement.order_by = TRY(parse_order_by_items(p));
  }
  return {};
}

}  // namespace

Result<Statement> parse_update(Parser& p, TokenWithSpan update_token) {
  Update update;
  update.update_token = std::move(update_token);
  update.optimizer_hints = parse_optimizer_hints(p);
  update.or_ = parse_conflict_resolution(p);
  update.table = TRY(parse_table_and_joins(p));
  if (p.parse_keyword(Keyword::FROM)) {
    update.from = UpdateTableFromKind{UpdateTableFromKind::BeforeSet{
        TRY(parse_comma_separated_with_trailing_commas(p, p.dialect().supports_from_trailing_commas()))}};
  }
  TRY(p.expect_keyword_is(Keyword::SET));
  update.assignments =
      TRY(p.parse_comma_separated(parse_assignment, p.options().trailing_commas));
  update.output = TRY(parse_output_clause(p));
  // FROM is taken once: if the one before SET was read, another after the assignments is left in
  // the stream.
  if (!update.from && p.parse_keyword(Keyword::FROM)) {
    update.from = UpdateTableFromKind{UpdateTableFromKind::AfterSet{
        TRY(parse_comma_separated_with_trailing_commas(p, p.dialect().supports_from_trailing_commas()))}};
  }
  TRY(parse_where_returning_order_by(p, update, p.dialect().supports_order_by_in_update()));
  if (p.parse_keyword(Keyword::LIMIT)) update.limit = TRY(parse_expr(p));
  return Statement{Box<Update>(std::move(update))};
}

Result<Statement> parse_delete(Parser& p, TokenWithSpan delete_token) {
  Delete del;
  del.delete_token = std::move(delete_token);
  del.optimizer_hints = parse_optimizer_hints(p);
  // Without FROM right after DELETE, what follows is the target list, as in DELETE a, b FROM a
  // JOIN b, and FROM is then required.
  if (!p.parse_keyword(Keyword::FROM)) {
    del.tables = TRY(p.parse_comma_separated(
        [](Parser& p) { return parse_object_name(p, false, false); }, p.options().trailing_commas));
    TRY(p.expect_keyword_is(Keyword::FROM));
  }
  del.from = FromTable{FromTable::WithFromKeyword{TRY(parse_table_list(p))}};
  del.output = TRY(parse_output_clause(p));
  if (p.parse_keyword(Keyword::USING)) del.using_ = TRY(parse_table_list(p));
  TRY(parse_where_returning_order_by(p, del, true));
  // LIMIT ALL leaves the field empty, the same as no LIMIT.
  if (p.parse_keyword(Keyword::LIMIT)) del.limit = TRY(parse_limit(p));
  return Statement{Box<Delete>(std::move(del))};
}

}  // namespace qsql
