// Equality of queries and data-modification statements: it looks at what was
// written, never at where it stood, and copies are deep.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ast/ast.h"
#include "exprs_test_support.h"

namespace qsql {
namespace {

using test::ident;
using test::identifier;
using test::number;
using test::object_name;
using test::span_at;

// Even SELECT or WHEN is marked NoKeyword here. That is enough for equality, because both sides of
// a comparison are built the same way.
TokenWithSpan word(std::string text, Span span) {
  return TokenWithSpan{Token(Word{text, std::nullopt, Keyword::NoKeyword}), span};
}

TokenWithSpan punctuation(TokenKind kind, Span span) { return TokenWithSpan{Token::of(kind), span}; }

// Only the name is filled in; the value-initialized rest is equal between any two tables built
// here.
TableFactor table(std::string table_name, Span span = {}) {
  TableFactor::Table t{};
  t.name = object_name(std::move(table_name), span);
  return TableFactor{std::move(t)};
}

// VALUES (1)
Query values_query(Span s) {
  Query q;
  // The parentheses of the row are stored as tokens with positions, so they take `s` just like the
  // literal between them.
  q.body = SetExpr{Values{false, false,
                          {Parens{punctuation(TokenKind::LParen, s), {number("1", s)},
                                  punctuation(TokenKind::RParen, s)}}}};
  return q;
}

// WITH c AS (VALUES (1)) SELECT a AS x, * FROM t JOIN c USING (id) WHERE a
// ORDER BY a LIMIT 10 OFFSET 5 ROWS
Query sample_query(Span s) {
  Select select;
  select.select_token = word("SELECT", s);
  select.projection.push_back(SelectItem{SelectItem::ExprWithAlias{identifier("a", s), ident("x", s)}});
  // The star keeps its own token, one more position that equality has to skip.
  WildcardAdditionalOptions star;
  star.wildcard_token = punctuation(TokenKind::Mul, s);
  select.projection.push_back(SelectItem{SelectItem::Wildcard{std::move(star)}});
  // One FROM entry holds t together with its list of joins; the constraint sits inside the join
  // operator.
  select.from.push_back(TableWithJoins{
      table("t", s),
      {Join{table("c", s), false,
            JoinOperator{JoinOperator::Join{JoinConstraint{JoinConstraint::Using{{object_name("id", s)}}}}}}}});
  select.selection = identifier("a", s);

  Query q;
  // The body of the CTE is a complete query of its own, which puts its literal 1 deep inside the
  // outer one. cte_literal() follows this path, so the first CTE has to stay a VALUES query.
  q.with = With{word("WITH", s), false,
                {Cte{TableAlias{false, ident("c", s), {}, {}}, values_query(s), {}, {},
                     punctuation(TokenKind::RParen, s)}}};
  q.body = SetExpr{Box<Select>{std::move(select)}};
  q.order_by = OrderBy{OrderByKind{OrderByKind::Expressions{{OrderByExpr{identifier("a", s), {}, {}}}}},
                       std::nullopt};
  // LIMIT and OFFSET share one clause value, and the ROWS keyword is recorded as part of the
  // offset.
  q.limit_clause = LimitClause{
      LimitClause::LimitOffset{number("10", s), Offset{number("5", s), OffsetRows::Rows}, {}}};
  return q;
}

// `s` places the target only; the caller gives `value` its own span.
Assignment assignment(std::string target, Expr value, Span s) {
  return Assignment{AssignmentTarget{AssignmentTarget::ColumnName{object_name(std::move(target), s)}},
                    std::move(value)};
}

// INSERT INTO t (a) VALUES (1) ON CONFLICT (a) DO UPDATE SET a = 2 RETURNING a
Insert sample_insert(Span s) {
  Insert insert;
  insert.insert_token = word("INSERT", s);
  insert.into = true;
  insert.table = TableObject{TableObject::TableName{object_name("t", s)}};
  insert.columns = {object_name("a", s)};
  insert.source = Box<Query>{values_query(s)};
  // The assignment sits several layers down: the conflict clause holds an action, which holds the
  // update, which holds the list. A test below follows this path to change the 2, so the action
  // has to stay a DoUpdate with at least one assignment.
  insert.on = OnInsert{OnConflict{
      ConflictTarget{ConflictTarget::Columns{{ident("a", s)}}},
      OnConflictAction{DoUpdate{{assignment("a", number("2", s), s)}, std::nullopt}}}};
  insert.returning = std::vector<SelectItem>{SelectItem{SelectItem::UnnamedExpr{identifier("a", s)}}};
  return insert;
}

// MERGE INTO t USING u ON a WHEN MATCHED THEN DELETE
// WHEN NOT MATCHED THEN INSERT (a) VALUES (1)
Merge sample_merge(Span s) {
  Merge merge;
  merge.merge_token = word("MERGE", s);
  merge.into = true;
  merge.table = table("t", s);
  merge.source = table("u", s);
  merge.on = identifier("a", s);
  // The MATCHED clause has to come first, since a test below changes the kind of clauses[0].
  merge.clauses.push_back(MergeClause{word("WHEN", s), MergeClauseKind::Matched, std::nullopt,
                                      MergeAction{MergeAction::Delete{word("DELETE", s)}}});
  // The INSERT action wants bare VALUES rows and not a query, so a whole query is built and only
  // its body is taken out.
  Query values = values_query(s);
  merge.clauses.push_back(MergeClause{
      word("WHEN", s), MergeClauseKind::NotMatched, std::nullopt,
      MergeAction{MergeInsertExpr{word("INSERT", s),
                                  {object_name("a", s)},
                                  word("VALUES", s),
                                  MergeInsertKind{qsql::get<Values>(values.body->kind)},
                                  std::nullopt}}});
  return merge;
}

// UPDATE t SET a = 1 FROM u WHERE a, and DELETE FROM t USING u WHERE a.
Update sample_update(Span s) {
  Update update;
  update.update_token = word("UPDATE", s);
  update.table = TableWithJoins{table("t", s), {}};
  update.assignments = {assignment("a", number("1", s), s)};
  // The kind records that FROM stood after SET; the same tables before SET would be a different
  // value.
  update.from = UpdateTableFromKind{UpdateTableFromKind::AfterSet{{{table("u", s), {}}}}};
  update.selection = identifier("a", s);
  return update;
}

Delete sample_delete(Span s) {
  Delete del;
  del.delete_token = word("DELETE", s);
  // The kind records that the FROM keyword was written. A test below swaps it for the kind without
  // the keyword and keeps the table.
  del.from = FromTable{FromTable::WithFromKeyword{{{table("t", s), {}}}}};
  del.using_ = std::vector<TableWithJoins>{{table("u", s), {}}};
  del.selection = identifier("a", s);
  return del;
}

// Holds a predicate instead of a builder, because the builders return different statement types
// and could not share one list otherwise.
struct QuerySpanCase {
  std::string name;
  // True when the value built at one place equals the value built at another.
  std::function<bool(Span, Span)> same;
};

// Turns a builder for any comparable type into such a predicate. Each call builds two separate
// values, so they can be equal only by content.
template <class Build>
std::function<bool(Span, Span)> built_alike(Build build) {
  // Captures by value, because the returned function outlives this call and its parameter.
  return [build](Span a, Span b) { return build(a) == build(b); };
}

TEST(QueryEquality, IgnoresWhereNamesTokensAndLiteralsStood) {
  const std::vector<QuerySpanCase> cases = {
      {"query with CTE, join and trailing clauses", built_alike(sample_query)},
      {"VALUES rows with their parentheses", built_alike(values_query)},
      {"INSERT with ON CONFLICT and RETURNING", built_alike(sample_insert)},
      {"MERGE with its clause tokens", built_alike(sample_merge)},
      {"UPDATE ... FROM", built_alike(sample_update)},
      {"DELETE ... USING", built_alike(sample_delete)},
  };
  for (const QuerySpanCase& c : cases) {
    // Both line and column differ between the two places, 1:1 against 9:40. The results are plain
    // booleans, so the streamed name is what identifies a failing case.
    EXPECT_TRUE(c.same(span_at(1, 1), span_at(9, 40))) << c.name;
  }
}

// The innermost literal of the CTE of `sample_query`, three boxes down.
Expr& cte_literal(Query& q) {
  // Nothing is checked on the way: the query needs a WITH clause whose first CTE is a VALUES body
  // with at least one row and one item. The result refers into `q`, so writing through it changes
  // that query.
  Values& values = qsql::get<Values>(q.with->cte_tables[0].query->body->kind);
  return values.rows[0].content[0];
}

TEST(QueryEquality, CopiesAreDeepAndDifferencesInsideBoxesCount) {
  // The empty span is used throughout this test, so two calls of the builder give equal queries.
  const Query original = sample_query({});
  Query copy = original;
  ASSERT_TRUE(copy == original);

  // Turns the copy's VALUES (1) into VALUES (2) and leaves the rest alone.
  cte_literal(copy) = number("2");
  EXPECT_FALSE(copy == original);
  // Comparing the original with a fresh build shows that the write stayed in the copy; had the
  // boxes been shared, the original would hold the 2 as well.
  EXPECT_TRUE(original == sample_query({}));
}

TEST(QueryEquality, StatementsDifferingInOneNestedMemberDiffer) {
  // Each of the three parts changes one member of a sample and compares it with a fresh one, so
  // that member alone can cause the difference.
  Insert insert = sample_insert({});
  // Has to be a reference: the next line writes through it into `insert`, turning SET a = 2 into
  // SET a = 3.
  auto& on_conflict = qsql::get<OnConflict>(insert.on->kind);
  qsql::get<DoUpdate>(on_conflict.action->kind).assignments[0].value = number("3");
  EXPECT_FALSE(insert == sample_insert({}));

  Merge merge = sample_merge({});
  // Only the kind of the clause changes from Matched; its tokens and its DELETE action stay as
  // they were.
  merge.clauses[0].clause_kind = MergeClauseKind::NotMatchedBySource;
  EXPECT_FALSE(merge == sample_merge({}));

  Delete del = sample_delete({});
  // The table list is the same as in the sample, so the missing FROM keyword is all that differs.
  del.from = FromTable{FromTable::WithoutKeyword{{{table("t"), {}}}}};
  EXPECT_FALSE(del == sample_delete({}));
}

// Kinds that carry the same payload are still different values.
TEST(QueryEquality, KindsWithTheSamePayloadStayApart) {
  // These payloads go into both sides of a pair, so equality that compared payloads without the
  // kind would wrongly report a match.
  const JoinConstraint on{JoinConstraint::On{identifier("a")}};
  const TableSample sample{};
  const std::vector<TableWithJoins> from = {{table("t"), {}}};
  // The comparisons run while this list is being built, each on its own type, and only the results
  // are kept. That lets unrelated types share one loop.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"JOIN and INNER JOIN",
       JoinOperator{JoinOperator::Join{on}} == JoinOperator{JoinOperator::Inner{on}}},
      {"LEFT JOIN and LEFT OUTER JOIN",
       JoinOperator{JoinOperator::Left{on}} == JoinOperator{JoinOperator::LeftOuter{on}}},
      {"NATURAL and no constraint",
       JoinConstraint{JoinConstraint::Natural{}} == JoinConstraint{JoinConstraint::None{}}},
      {"sample before and after the alias",
       TableSampleKind{TableSampleKind::BeforeTableAlias{sample}} ==
           TableSampleKind{TableSampleKind::AfterTableAlias{sample}}},
      {"UPDATE FROM before and after SET",
       UpdateTableFromKind{UpdateTableFromKind::BeforeSet{from}} ==
           UpdateTableFromKind{UpdateTableFromKind::AfterSet{from}}},
      {"DELETE with and without FROM",
       FromTable{FromTable::WithFromKeyword{from}} == FromTable{FromTable::WithoutKeyword{from}}},
      {"time travel by timestamp and by version",
       TableVersion{TableVersion::TimestampAsOf{number("1")}} ==
           TableVersion{TableVersion::VersionAsOf{number("1")}}},
      {"pipe UNION and INTERSECT",
       PipeOperator{PipeOperator::Union{SetQuantifier::All, {}}} ==
           PipeOperator{PipeOperator::Intersect{SetQuantifier::All, {}}}},
      {"COMMENT with and without =",
       CommentDef{CommentDef::WithEq{"c"}} == CommentDef{CommentDef::WithoutEq{"c"}}},
      {"expressions bare and in parentheses",
       WrappedCollection{WrappedCollection::NoWrapping{{identifier("a")}}} ==
           WrappedCollection{WrappedCollection::Parentheses{{identifier("a")}}}},
  };
  // Every entry is expected to be false; the streamed text names the pair that compared equal.
  for (const auto& [what, equal] : cases) EXPECT_FALSE(equal) << what;
}

}  // namespace
}  // namespace qsql
