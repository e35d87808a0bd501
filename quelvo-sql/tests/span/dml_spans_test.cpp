// Spans of INSERT, UPDATE, DELETE and MERGE, over trees built here: which
// clauses count and which never do.

#include <gtest/gtest.h>

#include "span_test_support.h"

namespace qsql::testing {
namespace {

// Checks which clauses of INSERT, UPDATE, DELETE and MERGE widen the statement's range, using
// trees made by hand so that a clause can be given a position no parser would. Small builders make
// select items, assignments and tables from a name, a line and a column. The tests then combine
// them, compare the range, and often change the same tree and measure again, so the order of the
// steps within a test matters. Parts that must be ignored are put beyond the expected end or left
// as the only parts with a position.
SelectItem item_at(std::string_view name, std::uint32_t line, std::uint32_t column) {
  return SelectItem{SelectItem::UnnamedExpr{column_at(name, line, column)}};
}

// The value sits four columns after the target, as in b = v. A target at 2:5 thus has its value at
// 2:9 and the assignment ends at 2:10.
Assignment assignment_at(std::string_view target, std::uint32_t line, std::uint32_t column) {
  return Assignment{AssignmentTarget{AssignmentTarget::ColumnName{name_at(target, line, column)}},
                    column_at("v", line, column + 4)};
}

TableFactor factor_at(std::string_view name, std::uint32_t line, std::uint32_t column) {
  TableFactor::Table table{};  // value-initialised: a first kind has no member initialisers
  table.name = name_at(name, line, column);
  return TableFactor{std::move(table)};
}

// The join list stays empty, so only the table name can contribute.
TableWithJoins table_at(std::string_view name, std::uint32_t line, std::uint32_t column) {
  return TableWithJoins{factor_at(name, line, column), {}};
}

// INSERT INTO t (a)
// VALUES (1)
// RETURNING a
Insert three_line_insert() {
  Insert insert;
  // The keyword token supplies the start 1:1; without it the range would begin at the table name.
  insert.insert_token = token_at("INSERT", 1, 1);
  insert.table = TableObject{TableObject::TableName{name_at("t", 1, 13)}};
  insert.columns = std::vector<ObjectName>{name_at("a", 1, 16)};
  Values values;
  // The row's content is left empty because the range of VALUES is read from the parentheses. They
  // stand in columns 8 and 10, as in the statement above.
  values.rows.push_back(Parens{token_at("(", 2, 8), {}, token_at(")", 2, 10)});
  Query source;
  source.body = SetExpr{std::move(values)};
  insert.source = Box<Query>(std::move(source));
  // The last counted clause: a in column 11 gives the end 3:12.
  insert.returning = std::vector<SelectItem>{item_at("a", 3, 11)};
  return insert;
}

TEST(DmlSpans, InsertSpansItsKeywordToItsLastCountingClause) {
  Insert insert = three_line_insert();
  EXPECT_EQ(shown(span_of(insert)), "1:1-3:12");
  EXPECT_EQ(shown(span_of(Statement{Box<Insert>(insert)})), "1:1-3:12");

  insert.insert_alias = InsertAliases{name_at("far", 9, 1), std::nullopt};
  insert.settings = std::vector<Setting>{Setting{ident_at("far", 9, 1), column_at("far", 9, 5)}};
  insert.format_clause = InputFormatClause{ident_at("far", 9, 1), {}};
  insert.multi_table_into_clauses.push_back(
      MultiTableInsertIntoClause{name_at("far", 9, 1), {}, std::nullopt});
  EXPECT_EQ(shown(span_of(insert)), "1:1-3:12");
}

TEST(DmlSpans, OnConflictAddsItsTargetAndAction) {
  // With neither a target nor a position in DO NOTHING there is nothing to measure.
  OnConflict do_nothing{std::nullopt,
                        Box<OnConflictAction>(OnConflictAction{OnConflictAction::DoNothing{}})};
  EXPECT_EQ(shown(span_of(OnInsert{do_nothing})), "empty");

  do_nothing.conflict_target = ConflictTarget{ConflictTarget::OnConstraint{name_at("k", 2, 27)}};
  EXPECT_EQ(shown(span_of(OnInsert{do_nothing})), "2:27-2:28");

  // The assignment runs from 2:30 to 2:35, and the condition c ends at 2:46. The conflict target
  // at 2:14, which comes before both, sets the start.
  DoUpdate update{{assignment_at("b", 2, 30)}, column_at("c", 2, 45)};
  const OnConflict do_update{ConflictTarget{ConflictTarget::Columns{{ident_at("a", 2, 14)}}},
                             Box<OnConflictAction>(OnConflictAction{std::move(update)})};
  EXPECT_EQ(shown(span_of(do_update)), "2:14-2:46");
}

TEST(DmlSpans, AssignmentsSpanTheirTargetAndValue) {
  const Assignment tuple{
      AssignmentTarget{AssignmentTarget::Tuple{{name_at("a", 1, 6), name_at("b", 1, 9)}}},
      column_at("v", 1, 15)};
  EXPECT_EQ(shown(span_of(tuple)), "1:6-1:16");
  // An empty name has an empty range, which must not pull the start to zero; the value alone
  // remains.
  const Assignment nameless{AssignmentTarget{AssignmentTarget::ColumnName{ObjectName{}}},
                            column_at("v", 1, 15)};
  EXPECT_EQ(shown(span_of(nameless)), "1:15-1:16");
}

TEST(DmlSpans, UpdateAndDeleteCountTheirTablesAndClauses) {
  Update update;
  update.update_token = token_at("UPDATE", 1, 1);
  update.table = table_at("t", 1, 8);
  update.assignments.push_back(assignment_at("a", 2, 5));
  update.from = UpdateTableFromKind{UpdateTableFromKind::AfterSet{{table_at("u", 3, 6)}}};
  // The keyword fixes the start and the condition the end. The table, assignment and FROM parts
  // lie between them and do not affect this result.
  update.selection = column_at("w", 4, 7);
  EXPECT_EQ(shown(span_of(update)), "1:1-4:8");

  Delete del;
  del.delete_token = token_at("DELETE", 1, 1);
  del.from = FromTable{FromTable::WithFromKeyword{{table_at("t", 1, 13)}}};
  del.limit = column_at("n", 1, 21);
  EXPECT_EQ(shown(span_of(del)), "1:1-1:22");
  // Both forms of FROM must give the same range. Here the DELETE token and the limit set the two
  // ends, whichever form is used.
  del.from = FromTable{FromTable::WithoutKeyword{{table_at("t", 1, 13)}}};
  EXPECT_EQ(shown(span_of(del)), "1:1-1:22");
  EXPECT_EQ(shown(span_of(FromTable{FromTable::WithoutKeyword{}})), "empty");
}

TEST(DmlSpans, OutputClausesCountTheirKeywordTargetAndItems) {
  const OutputClause returning{
      OutputClause::Returning{token_at("RETURNING", 2, 1), {item_at("a", 2, 11)}}};
  EXPECT_EQ(shown(span_of(returning)), "2:1-2:12");
  // The INTO target comes after the items, so t in column 15 and not the item in column 8 sets the
  // end.
  const OutputClause output{
      OutputClause::Output{token_at("OUTPUT", 2, 1),
                           {item_at("a", 2, 8)},
                           SelectInto{false, false, false, name_at("t", 2, 15)}}};
  EXPECT_EQ(shown(span_of(output)), "2:1-2:16");
}

TEST(DmlSpans, MergeLeavesOutItsTablesAndClauseConditions) {
  Merge merge;
  merge.table = factor_at("target", 1, 12);
  merge.source = factor_at("source", 1, 25);
  merge.on = Box<Expr>(Expr{Ident{"program_made", std::nullopt, Span{}}});
  EXPECT_EQ(shown(span_of(merge)), "empty");

  MergeClause delete_clause{token_at("WHEN", 3, 1), MergeClauseKind::Matched, column_at("c", 3, 20),
                            MergeAction{MergeAction::Delete{token_at("DELETE", 3, 31)}}};
  EXPECT_EQ(shown(span_of(delete_clause)), "3:1-3:37");
  // Clearing both tokens leaves the condition at 3:20 as the only part with a position. The clause
  // then measures as empty, which the first check could not show because the condition lay between
  // the tokens.
  delete_clause.when_token = TokenWithSpan{};
  qsql::get<MergeAction::Delete>(delete_clause.action.kind).delete_token = TokenWithSpan{};
  EXPECT_EQ(shown(span_of(delete_clause)), "empty");

  merge.merge_token = token_at("MERGE", 1, 1);
  // The clause added here has an empty range, so MERGE itself, columns 1 to 5, is the whole
  // result.
  merge.clauses.push_back(delete_clause);
  EXPECT_EQ(shown(span_of(merge)), "1:1-1:6");
}

TEST(DmlSpans, MergeActionsCountTheirTokensPredicatesAndColumns) {
  // The wildcard form adds nothing; the predicate p in column 30 sets the end.
  const MergeUpdateExpr update_all{token_at("UPDATE", 4, 10),
                                   MergeUpdateKind{MergeUpdateKind::Wildcard{}},
                                   column_at("p", 4, 30), std::nullopt};
  EXPECT_EQ(shown(span_of(update_all)), "4:10-4:31");

  // The token after the column list counts as well: ROW starts in column 21 and moves the end to
  // 5:24.
  const MergeInsertExpr insert_row{token_at("INSERT", 5, 10),
                                   {name_at("a", 5, 18)},
                                   token_at("ROW", 5, 21),
                                   MergeInsertKind{MergeInsertKind::Row{}},
                                   std::nullopt};
  EXPECT_EQ(shown(span_of(insert_row)), "5:10-5:24");
}

}  // namespace
}  // namespace qsql::testing
