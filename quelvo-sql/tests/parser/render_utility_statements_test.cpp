// The utility statements' texts for the members no parser here fills: the
// gated modifiers, the forms no dialect of the program reads, and the pieces
// that only other statements hold.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
// The syntax tree alone cannot link a statement rendering yet: keyword tokens
// render from the lexer, which links with the parser.
#include "../ast/render_test_support.h"

namespace qsql::render_test {
namespace {

// Takes the kind by value, so named trees such as infix-based or cached ones can be wrapped
// without being given up by the test.
template <class Kind>
Statement statement(Kind kind) {
  return Statement{std::move(kind)};
}

// There is no label here: the expected text itself identifies the row when a check fails.
struct Row {
  Statement statement;
  std::string text;
};

// Each tree is rendered in both modes against one text, so a statement that Pretty breaks over
// several lines cannot be a row here.
void expect_texts(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    EXPECT_EQ(rendered(row.statement), row.text);
    EXPECT_EQ(rendered(row.statement, RenderMode::Pretty), row.text);
  }
}

// Checks which members are written under each spelling of the statement, since some are held by
// the tree but left out of the text.
TEST(RenderUtilityStatements, TransactionControl) {
  StartTransaction begin_immediate;
  begin_immediate.begin = true;
  begin_immediate.modifier = TransactionModifier::Immediate;
  begin_immediate.transaction = BeginTransactionKind::Transaction;
  StartTransaction start = begin_immediate;
  // The copy still holds the Immediate modifier, yet the expected text is plain START TRANSACTION:
  // the modifier is written only in the BEGIN form.
  start.begin = false;
  StartTransaction block;
  block.begin = true;
  block.statements.push_back(statement(Commit{}));
  block.statements.push_back(statement(Savepoint{id("s")}));
  // Names in one handler are joined by OR. The first handler has no statements, so its THEN is
  // followed directly by the next WHEN; the second holds a COMMIT, which gets its own semicolon
  // before END.
  block.exception = std::vector<ExceptionWhen>{{{id("a"), id("b")}, {}},
                                               {{id("c")}, {statement(Commit{})}}};
  block.has_end_keyword = true;
  expect_texts({
      {statement(begin_immediate), "BEGIN IMMEDIATE TRANSACTION"},
      {statement(start), "START TRANSACTION"},
      {statement(block),
       "BEGIN COMMIT; SAVEPOINT s; EXCEPTION WHEN a OR b THEN WHEN c THEN "
       "COMMIT; END"},
      {statement(Commit{true, false, TransactionModifier::Try}), "COMMIT AND CHAIN"},
      {statement(Commit{true, true, TransactionModifier::Try}), "END TRY AND CHAIN"},
  });
}

// The forms are variants of one Set statement, so the rows differ in the kind alone.
TEST(RenderUtilityStatements, SetForms) {
  Set::SingleAssignment hivevar{ContextModifier::Local, true, name({"x"}), {num("1")}};
  std::vector<Row> rows;
  // The forms have different types, so a generic lambda turns each into a Set and appends its row.
  // It captures rows by reference, and the texts are not compared until expect_texts at the end.
  auto set = [&rows](auto form, std::string text) {
    Set s;
    s.kind = std::move(form);
    rows.push_back({statement(std::move(s)), std::move(text)});
  };
  set(hivevar, "SET LOCAL HIVEVAR:x = 1");
  set(Set::ParenthesizedAssignments{{name({"a"}), name({"b"})}, {num("1"), num("2")}},
      "SET (a, b) = (1, 2)");
  set(Set::SetRole{ContextModifier::Session, std::nullopt}, "SET SESSION ROLE NONE");
  set(Set::SetConstraints{std::nullopt, false}, "SET CONSTRAINTS ALL IMMEDIATE");
  set(SetSessionParamKind{SetSessionParamGeneric{{"a", "b"}, "on"}}, "SET a, b on");
  set(SetSessionParamKind{SetSessionParamIdentityInsert{name({"t"}), SessionParamValue::On}},
      "SET IDENTITY_INSERT t ON");
  set(SetSessionParamKind{SetSessionParamOffsets{{"SELECT", "FROM"}, SessionParamValue::Off}},
      "SET OFFSETS SELECT, FROM OFF");
  set(SetSessionParamKind{SetSessionParamStatistics{SessionParamStatsTopic::Xml,
                                                    SessionParamValue::On}},
      "SET STATISTICS XML ON");
  set(Set::SetTransaction{{}, string_value("snap"), true},
      "SET SESSION CHARACTERISTICS AS TRANSACTION SNAPSHOT 'snap'");
  expect_texts(rows);
}

TEST(RenderUtilityStatements, SessionStatements) {
  // One list serves both directions of ALTER SESSION. SET writes names and values, A=1 B=2, while
  // UNSET writes the names alone with commas, A, B, and ignores the values. With no options UNSET
  // stands by itself.
  KeyValueOptions params;
  params.options.push_back(KeyValueOption{"A", {KeyValueOptionKind::Single{number_value("1")}}});
  params.options.push_back(KeyValueOption{"B", {KeyValueOptionKind::Single{number_value("2")}}});
  expect_texts({
      {statement(AlterSession{false, params}), "ALTER SESSION UNSET A, B"},
      {statement(AlterSession{false, {}}), "ALTER SESSION UNSET"},
      {statement(AlterSession{true, params}), "ALTER SESSION SET A=1 B=2"},
      {statement(Pragma{name({"p"}), std::nullopt, true}), "PRAGMA p"},
      {statement(Pragma{name({"p"}), number_value("1"), false}), "PRAGMA p(1)"},
      {statement(Flush{FlushType::Tables, std::nullopt, std::nullopt, true, false, {}}),
       "FLUSH TABLES WITH READ LOCK"},
      {statement(Install{id("ext")}), "INSTALL ext"},
      {statement(Kill{KillType::Mutation, 7}), "KILL MUTATION 7"},
      {statement(LockTables{{{id("t"), std::nullopt, {LockTableType::Read{true}}},
                                        {id("u"), id("x"), {LockTableType::Write{true}}}}}),
       "LOCK TABLES t READ LOCAL, u AS x LOW_PRIORITY WRITE"},
  });
}

TEST(RenderUtilityStatements, ShowExplainCursorsAndPrepared) {
  ShowStatementOptions infix;
  // Infix places the filter before the IN clause, giving LIKE 'a' IN db. The same options are used
  // for OBJECTS and COLUMNS to show that the clause does not depend on what is shown.
  infix.filter_position = ShowStatementFilterPosition{
      ShowStatementFilterPosition::Infix{{ShowStatementFilter::Like{"a"}}}};
  infix.show_in = ShowStatementIn{ShowStatementInClause::In, std::nullopt, name({"db"})};
  Declare variable;
  variable.names = {id("a"), id("b")};
  variable.data_type = int_type();
  // The assignment kind selects the operator, here := between the type and the value.
  variable.assignment = DeclareAssignment{DeclareAssignment::DuckAssignment{num("1")}};
  Declare cursor;
  cursor.names = {id("c")};
  // An explicit false is not treated alike by these two flags: binary writes nothing, but
  // sensitive writes ASENSITIVE.
  cursor.binary = false;
  cursor.sensitive = false;
  cursor.scroll = true;
  cursor.declare_type = DeclareType::Cursor;
  cursor.hold = true;
  Explain explain;
  explain.describe_alias = DescribeAlias::Explain;
  explain.analyze = true;
  // The explained statement is boxed because a Statement holds it inside itself.
  explain.statement = Box<Statement>(statement(Commit{}));
  Execute execute;
  execute.name = name({"p"});
  // The alias is optional per argument, so the list mixes 1 AS a with a bare 2.
  execute.using_ = {ExprWithAlias{num("1"), id("a")}, ExprWithAlias{num("2"), std::nullopt}};
  expect_texts({
      {statement(ShowObjects{true, infix}), "SHOW TERSE OBJECTS LIKE 'a' IN db"},
      {statement(ShowColumns{false, false, infix}), "SHOW COLUMNS LIKE 'a' IN db"},
      {statement(DeclareStatement{{variable, cursor}}),
       "DECLARE a, b INT := 1; c ASENSITIVE SCROLL CURSOR WITH HOLD"},
      {statement(explain), "EXPLAIN ANALYZE COMMIT"},
      {statement(execute), "EXECUTE p USING 1 AS a, 2"},
      {statement(FetchStatement{
           id("c"), {FetchDirection::Forward{std::nullopt}}, FetchPosition::From, std::nullopt}),
       "FETCH FORWARD FROM c"},
  });
}

// Builds partly filled trees to fix what is written when a clause has its keyword but not its
// content.
TEST(RenderUtilityStatements, ProceduralAndMaintenance) {
  CaseStatement bare_case;
  // With neither WHEN branches nor ELSE, the match expression is followed directly by END.
  bare_case.match_expr = col("x");
  Cache cache;
  cache.table_name = name({"t"});
  // The flag alone writes AS, although no query is set to follow it.
  cache.has_as = true;
  // THROW writes its arguments only as a complete set: two of the three are given here, and the
  // text is still the bare keyword.
  ThrowStatement half_throw{Box<Expr>(num("1")), Box<Expr>(str("m")), std::nullopt};
  Analyze analyze;
  analyze.table_name = name({"t"});
  analyze.has_table_keyword = true;
  // FOR COLUMNS is written from the flag, with no column list after it.
  analyze.for_columns = true;
  expect_texts({
      {statement(bare_case), "CASE x END"},
      {statement(cache), "CACHE TABLE t AS"},
      {statement(half_throw), "THROW"},
      {statement(analyze), "ANALYZE TABLE t FOR COLUMNS"},
      {Statement{UnlockTables{}}, "UNLOCK TABLES"},
      {statement(Use{Use::Default{}}), "USE DEFAULT"},
      {statement(Use{SecondaryRoles{SecondaryRoles::All{}}}), "USE SECONDARY ROLES ALL"},
  });
}

// The payload of LISTAGG's ON OVERFLOW, held by function calls.
TEST(RenderUtilityStatements, ListAggOnOverflow) {
  // The count clause is written for false as well, as WITHOUT COUNT. A missing filler leaves
  // nothing between TRUNCATE and that clause.
  EXPECT_EQ(rendered(ListAggOnOverflow{ListAggOnOverflow::Truncate{std::nullopt, false}}),
            "ON OVERFLOW TRUNCATE WITHOUT COUNT");
  // The filler is an expression, so a string literal brings its own quotes.
  EXPECT_EQ(rendered(ListAggOnOverflow{ListAggOnOverflow::Truncate{str("..."), true}}),
            "ON OVERFLOW TRUNCATE '...' WITH COUNT");
  EXPECT_EQ(rendered(ListAggOnOverflow{ListAggOnOverflow::Error{}}), "ON OVERFLOW ERROR");
}

}  // namespace
}  // namespace qsql::render_test
