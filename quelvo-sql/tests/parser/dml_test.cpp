// INSERT, UPDATE, DELETE and MERGE: every row of the round-trip table parses,
// renders as expected and reads back as the same tree; the pretty layouts;
// the fields the forms fill where the rendering alone would not tell; the
// dialect gates; the exact errors with their positions.

#include <gtest/gtest.h>

#include <functional>

#include "ast/ast_statements.h"
#include "ast/dml.h"
#include "dml_rows.h"
#include "parser/dml/dml.h"
#include "parser_test_support.h"
#include "query_test_support.h"
#include "round_trip.h"
#include "statement_rows_check.h"

namespace qsql::testing {
namespace {

// Unwraps the box held by the statement's kind variant. Payload cannot be deduced, so the caller
// names the statement type it expects. The returned reference points into parsed: assert
// parsed.ok() first, and keep the Result in a local that outlives the reference instead of passing
// a temporary.
template <class Payload>
const Payload& payload(const Result<Statement>& parsed) {
  return *qsql::get<Box<Payload>>(parsed.value().kind);
}

TEST(DataModification, RenderAndReadBackAsTheSameTree) {
  // The table is shared with the fuzzer's seeds, so a row added there is checked here without
  // touching this test. The checks inside are expectations, so one bad row does not hide the
  // results of the rows after it.
  for (const RoundTripRow& row : dml_rows()) {
    const RoundTrip trip = round_trip(Grammar::Statement, row.dialect, row.sql);
    EXPECT_EQ(trip.outcome, RoundTripOutcome::Same) << describe(trip, row.sql);
    // An empty rendering in a row means that the SQL must come back unchanged. A row spells it out
    // only when the two differ, as with DELETE FROM t LIMIT ALL, which renders as DELETE FROM t. A
    // row therefore cannot ask for an empty rendering.
    EXPECT_EQ(trip.rendering, row.rendering.empty() ? row.sql : row.rendering) << row.sql;
  }
}

TEST(DataModification, AFailingWriterEndsEveryRenderingWithNothingWritten) {
  // Runs over the same table as the round trip, so a new statement form gets its write-failure
  // check from the row that covers its rendering.
  expect_failing_writer_leaves_nothing(dml_rows());
}

// Pretty mode breaks the clause bodies onto indented lines, and the layout
// reads back as the same tree.
TEST(DataModification, PrettyLayout) {
  struct Row {
    std::string_view sql;
    std::string_view pretty;
  };
  // The clauses do not all break alike, and the rows pin the differences. VALUES starts a line
  // after a column list or SELECT form, but stays beside a bare target; ON CONFLICT with its
  // assignments stays on one line; LIMIT 5 is one line in UPDATE and two in DELETE; MERGE is the
  // same as in the plain rendering.
  const Row rows[] = {
      {"INSERT INTO t (a, b) VALUES (1, 2)", "INSERT INTO t (a, b)\nVALUES\n  (1, 2)"},
      {"INSERT INTO t (a) SELECT a FROM u RETURNING a, b",
       "INSERT INTO t (a)\nSELECT\n  a\nFROM\n  u\nRETURNING\n  a,\n  b"},
      {"INSERT INTO t VALUES (1) ON CONFLICT (a) DO UPDATE SET b = 2, c = 3",
       "INSERT INTO t VALUES\n  (1) ON CONFLICT(a) DO UPDATE SET b = 2, c = 3"},
      {"UPDATE t SET a = 1, b = 2 WHERE c = 3 RETURNING a",
       "UPDATE t\nSET\n  a = 1,\n  b = 2\nWHERE\n  c = 3\nRETURNING\n  a"},
      {"UPDATE t FROM u SET a = 1 LIMIT 5", "UPDATE t\nFROM\n  u\nSET\n  a = 1\nLIMIT 5"},
      {"DELETE FROM t USING u WHERE t.id = u.id LIMIT 5",
       "DELETE FROM\n  t\nUSING\n  u\nWHERE\n  t.id = u.id\nLIMIT\n  5"},
      {"DELETE t1, t2 FROM t1 ORDER BY a", "DELETE\n  t1,\n  t2 FROM\n  t1\nORDER BY\n  a"},
      {"MERGE INTO t USING s ON t.id = s.id WHEN MATCHED THEN DELETE",
       "MERGE INTO t USING s ON t.id = s.id WHEN MATCHED THEN DELETE"},
  };
  for (const Row& row : rows) {
    Result<Statement> parsed = parse_one(postgres(), row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    // Rendering returns a Result of its own, which must be asserted before the text is compared
    // and parsed again.
    const Result<std::string> pretty = render(parsed.value(), RenderMode::Pretty);
    ASSERT_TRUE(pretty.ok()) << row.sql;
    EXPECT_EQ(pretty.value(), row.pretty) << row.sql;
    Result<Statement> again = parse_one(postgres(), pretty.value());
    ASSERT_TRUE(again.ok()) << pretty.value() << ": " << error_text(again);
    // The line breaks move tokens to other lines and columns, so this equality has to hold
    // whatever positions the two trees were read from. It catches a layout that looks right but
    // changes what is read, which the text comparison above cannot show.
    EXPECT_EQ(again.value(), parsed.value()) << row.sql;
  }
}

// Trees the parser does not build from these dialects, or that the lint
// engine edits, render as their fields say.
TEST(DataModification, EditedTreesRender) {
  // Each row parses valid SQL first and then changes the tree through edit, so that only the
  // edited field differs from what the parser builds. The dialect is held by reference and is used
  // for parsing only; the rendering call takes the statement alone.
  struct Row {
    const Dialect& dialect;
    std::string_view sql;
    std::function<void(Statement&)> edit;
    std::string_view rendering;
  };
  const Row rows[] = {
      // The OR word comes first and keeps the MySQL words after it.
      {mysql(), "INSERT LOW_PRIORITY IGNORE INTO t VALUES (1)",
       [](Statement& s) { qsql::get<Box<Insert>>(s.kind)->or_ = SqliteOnConflict::Replace; },
       "INSERT OR REPLACE LOW_PRIORITY IGNORE INTO t VALUES (1)"},
      // Columns without a source: nothing after them, not DEFAULT VALUES.
      {postgres(), "INSERT INTO t (a) VALUES (1)",
       [](Statement& s) { qsql::get<Box<Insert>>(s.kind)->source.reset(); }, "INSERT INTO t (a) "},
      {postgres(), "INSERT INTO t VALUES (1)",
       [](Statement& s) { qsql::get<Box<Insert>>(s.kind)->source.reset(); },
       "INSERT INTO t DEFAULT VALUES"},
      {postgres(), "DELETE FROM t WHERE x",
       [](Statement& s) {
         Delete& del = *qsql::get<Box<Delete>>(s.kind);
         // This reference points into the variant that the next statement replaces. The tables are
         // moved into the new FromTable before the assignment destroys the old alternative, so the
         // reference must not be used after it. The edit is needed because postgres() refuses
         // DELETE without FROM, as ExactErrors shows.
         auto& tables = qsql::get<FromTable::WithFromKeyword>(del.from.kind).tables;
         del.from = FromTable{FromTable::WithoutKeyword{std::move(tables)}};
       },
       "DELETE t WHERE x"},
      {postgres(), "INSERT INTO t VALUES (1) ON CONFLICT DO UPDATE SET a = 1",
       [](Statement& s) {
         // The path to the assignments runs through two variants: the insert's ON clause must hold
         // OnConflict, and its action must hold DoUpdate. With the list cleared, the rendering
         // must end after DO UPDATE and leave out the word SET.
         OnConflict& on = qsql::get<OnConflict>(qsql::get<Box<Insert>>(s.kind)->on->kind);
         qsql::get<DoUpdate>(on.action->kind).assignments.clear();
       },
       "INSERT INTO t VALUES (1) ON CONFLICT DO UPDATE"},
  };
  for (const Row& row : rows) {
    Result<Statement> parsed = parse_one(row.dialect, row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    // The statement is moved out into a local that edit may change; parsed must not be read for
    // its value after this.
    Statement statement = std::move(parsed).value();
    row.edit(statement);
    EXPECT_EQ(to_string(statement), row.rendering) << row.sql;
  }
}

TEST(DataModification, InsertFillsItsFields) {
  Result<Statement> parsed = parse_one(postgres(), "INSERT INTO t DEFAULT VALUES");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const Insert& insert = payload<Insert>(parsed);
  EXPECT_TRUE(insert.into);
  // Without a written list the columns are absent, which is not the same as present and empty; the
  // MySQL cases at the end of this test check the other state.
  EXPECT_FALSE(insert.columns.has_value());
  // No source together with no columns is how DEFAULT VALUES is stored. EditedTreesRender relies
  // on the same pairing: clearing the source of INSERT INTO t VALUES (1) renders DEFAULT VALUES,
  // while with columns present nothing follows them.
  EXPECT_FALSE(insert.source.has_value());
  EXPECT_FALSE(insert.output.has_value());

  struct AliasRow {
    std::string_view sql;
    std::optional<TableAliasWithoutColumns> alias;
  };
  // One identifier serves both alias rows although x is at column 18 in one and column 15 in the
  // other. Its default Span must therefore not matter to the comparison.
  const Ident x{"x", std::nullopt, Span{}};
  // The first two rows differ only in the flag that records a written AS. In the last two, SELECT
  // and WITH come where a bare alias could be, and must be read as the start of the source
  // instead.
  const AliasRow rows[] = {
      {"INSERT INTO t AS x (a) VALUES (1)", TableAliasWithoutColumns{true, x}},
      {"INSERT INTO t x VALUES (1)", TableAliasWithoutColumns{false, x}},
      {"INSERT INTO t (a) VALUES (1)", std::nullopt},
      {"INSERT INTO t SELECT 1", std::nullopt},
      {"INSERT INTO t WITH c AS (SELECT 1) SELECT * FROM c", std::nullopt},
  };
  for (const AliasRow& row : rows) {
    Result<Statement> aliased = parse_one(postgres(), row.sql);
    ASSERT_TRUE(aliased.ok()) << row.sql << ": " << error_text(aliased);
    EXPECT_EQ(payload<Insert>(aliased).table_alias, row.alias) << row.sql;
  }

  // A parenthesized query right after the target is the source, not a column list.
  Result<Statement> query = parse_one(postgres(), "INSERT INTO t (SELECT 1)");
  ASSERT_TRUE(query.ok()) << error_text(query);
  // Both halves are needed: no columns shows that the parenthesis was not taken for a list, and a
  // present source shows that the query inside it was kept.
  EXPECT_FALSE(payload<Insert>(query).columns.has_value());
  EXPECT_TRUE(payload<Insert>(query).source.has_value());

  // MySQL's empty column list is a list, unlike none at all.
  Result<Statement> empty = parse_one(mysql(), "INSERT t () VALUES ()");
  ASSERT_TRUE(empty.ok()) << error_text(empty);
  // Comparing the optional with an empty vector checks two things at once, since an absent list
  // would not be equal to it.
  EXPECT_EQ(payload<Insert>(empty).columns, std::vector<ObjectName>{});
  Result<Statement> none = parse_one(mysql(), "INSERT t VALUES ()");
  ASSERT_TRUE(none.ok()) << error_text(none);
  EXPECT_FALSE(payload<Insert>(none).columns.has_value());
}

// FORMAT takes the values after the format name only when all of them read
// as expressions; otherwise it leaves them, and the rest, to the statement.
TEST(DataModification, InsertInputFormatClause) {
  // Besides the number of values, a row names the kind of token that must come next, which shows
  // how far the parser moved.
  struct Row {
    std::string_view text;
    std::size_t values;
    TokenKind next;
  };
  // In the last row 1 reads as an expression, but the parenthesis after the comma does not. The
  // whole list is then given up: no values are kept, and the next token is the number 1 again, not
  // the comma or the parenthesis.
  const Row rows[] = {
      {"JSONEachRow", 0, TokenKind::EOF_},
      {"CSV 1, 2", 2, TokenKind::EOF_},
      {"CSV 1, )", 0, TokenKind::Number},
  };
  for (const Row& row : rows) {
    // The clause parser is called directly, on text that begins with the format name; the word
    // FORMAT is not part of its input.
    Parser p = loaded_parser(open_query_gates(), row.text);
    Result<InputFormatClause> clause = parse_input_format_clause(p);
    ASSERT_TRUE(clause.ok()) << row.text << ": " << error_text(clause);
    EXPECT_EQ(clause.value().values.size(), row.values) << row.text;
    EXPECT_EQ(p.peek_token_ref().token.kind, row.next) << row.text;
  }
  // The format name itself is not optional: a number in its place is an error at that token, not
  // an empty clause.
  Parser number = loaded_parser(open_query_gates(), "5");
  EXPECT_EQ(error_text(parse_input_format_clause(number)),
            syntax_error("identifier", "5", at(1, 1)));

  Result<Statement> parsed =
      parse_one(open_query_gates(), "INSERT INTO t DEFAULT VALUES SETTINGS a = 1 FORMAT CSV 7");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const Insert& insert = payload<Insert>(parsed);
  // Asserted because the next line reads through the optional; the same holds for the format
  // clause below.
  ASSERT_TRUE(insert.settings.has_value());
  EXPECT_EQ(insert.settings->size(), 1u);
  ASSERT_TRUE(insert.format_clause.has_value());
  EXPECT_EQ(insert.format_clause->ident.value, "CSV");
  EXPECT_EQ(insert.format_clause->values.size(), 1u);

  // Neither dialect of the program reads the clauses.
  for (const Dialect* dialect : {static_cast<const Dialect*>(&postgres()),
                                 static_cast<const Dialect*>(&mysql())}) {
    // Only the failure is asked for, not its text, because the two dialects need not stop at the
    // same token.
    EXPECT_FALSE(parse_one(*dialect, "INSERT INTO t FORMAT CSV").ok());
  }
}

TEST(DataModification, ConflictTargetsAndActions) {
  Result<Statement> constraint =
      parse_one(postgres(), "INSERT INTO t VALUES (1) ON CONFLICT ON CONSTRAINT k DO NOTHING");
  ASSERT_TRUE(constraint.ok()) << error_text(constraint);
  // This reference, like those taken from it, points into the tree owned by constraint, so that
  // Result has to stay alive to the end of the test.
  const OnConflict& on = qsql::get<OnConflict>(payload<Insert>(constraint).on->kind);
  ASSERT_TRUE(on.conflict_target.has_value());
  // A named constraint and a column list are separate alternatives of the target, so k cannot be
  // mistaken for a column called k.
  EXPECT_TRUE(qsql::holds_alternative<ConflictTarget::OnConstraint>(on.conflict_target->kind));
  EXPECT_TRUE(qsql::holds_alternative<OnConflictAction::DoNothing>(on.action->kind));

  Result<Statement> update = parse_one(
      postgres(), "INSERT INTO t VALUES (1) ON CONFLICT (a) DO UPDATE SET b = 2 WHERE c > 0");
  ASSERT_TRUE(update.ok()) << error_text(update);
  const OnConflict& on_columns = qsql::get<OnConflict>(payload<Insert>(update).on->kind);
  const auto& columns = qsql::get<ConflictTarget::Columns>(on_columns.conflict_target->kind);
  EXPECT_EQ(columns.columns.size(), 1u);
  const auto& action = qsql::get<DoUpdate>(on_columns.action->kind);
  EXPECT_EQ(action.assignments.size(), 1u);
  // The WHERE after the assignments belongs to the DO UPDATE action, so it is looked up there and
  // not on the insert.
  EXPECT_TRUE(action.selection.has_value());
}

// OR followed by a word that is none of the five is left for the target.
TEST(DataModification, AnOrWithoutItsWordIsNotTaken) {
  Parser parser = loaded_parser(postgres(), "OR NOTHING");
  EXPECT_EQ(parse_conflict_resolution(parser), std::nullopt);
  // OR has to be given back along with the word after it. If the index stayed at 1, the caller
  // would go on from NOTHING and the OR would be lost.
  EXPECT_EQ(parser.index(), 0u);
  Parser bare = loaded_parser(postgres(), "REPLACE INTO");
  // REPLACE alone counts as a conflict option too. This is why INSERT REPLACE INTO in the row
  // table renders as INSERT OR REPLACE INTO.
  EXPECT_EQ(parse_conflict_resolution(bare), SqliteOnConflict::Replace);
}

TEST(DataModification, OutputAndReturningClauses) {
  Parser output = loaded_parser(postgres(), "OUTPUT inserted.id INTO log_table");
  // The result has two layers: the Result tells a failed parse from a good one, and the optional
  // inside tells whether there was a clause at all.
  Result<std::optional<OutputClause>> clause = parse_output_clause(output);
  ASSERT_TRUE(clause.ok()) << error_text(clause);
  const auto& items = qsql::get<OutputClause::Output>(clause.value()->kind);
  EXPECT_EQ(items.select_items.size(), 1u);
  EXPECT_TRUE(items.into_table.has_value());

  // RETURNING never takes an INTO: MERGE leaves it to the statement loop.
  Parser returning = loaded_parser(postgres(), "RETURNING id INTO x");
  // parse_output is entered after its keyword has been consumed, so the test takes RETURNING
  // itself and hands over both the keyword and its token.
  const TokenWithSpan token = returning.next_token();
  Result<OutputClause> returned = parse_output(returning, Keyword::RETURNING, token);
  ASSERT_TRUE(returned.ok()) << error_text(returned);
  EXPECT_TRUE(qsql::holds_alternative<OutputClause::Returning>(returned.value().kind));
  // INTO must still be the next token, which shows that the item list ended after id and that x
  // was not read as a target table.
  EXPECT_TRUE(returning.peek_token_ref().token.is_keyword(Keyword::INTO));

  Parser none = loaded_parser(postgres(), "VALUES (1)");
  Result<std::optional<OutputClause>> absent = parse_output_clause(none);
  ASSERT_TRUE(absent.ok());
  EXPECT_FALSE(absent.value().has_value());
  // Absence is a success that consumes nothing, so a caller can try for the clause and then go on
  // with VALUES from the same place.
  EXPECT_EQ(none.index(), 0u);
}

TEST(DataModification, MySqlInsertForms) {
  Result<Statement> parsed = parse_one(mysql(), "INSERT LOW_PRIORITY IGNORE INTO t SET a = 1");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const Insert& insert = payload<Insert>(parsed);
  EXPECT_EQ(insert.priority, MysqlInsertPriority::LowPriority);
  EXPECT_TRUE(insert.ignore);
  EXPECT_EQ(insert.assignments.size(), 1u);
  // The SET form fills assignments in place of a source, so a tree without a source is not always
  // a DEFAULT VALUES insert.
  EXPECT_FALSE(insert.source.has_value());

  // The row alias keeps a present, empty list of column aliases.
  Result<Statement> row_alias =
      parse_one(mysql(), "INSERT INTO t VALUES (1) AS new ON DUPLICATE KEY UPDATE a = new.a");
  ASSERT_TRUE(row_alias.ok()) << error_text(row_alias);
  const auto& aliases = payload<Insert>(row_alias).insert_alias;
  ASSERT_TRUE(aliases.has_value());
  // A present, empty list also differs from an absent one, so the comparison fails if the alias
  // was stored without its list.
  EXPECT_EQ(aliases->col_aliases, std::vector<Ident>{});

  Result<Statement> replace = parse_one(mysql(), "REPLACE INTO t VALUES (1)");
  ASSERT_TRUE(replace.ok()) << error_text(replace);
  // A REPLACE statement is stored as an Insert with this flag set, so code that handles Insert
  // nodes meets REPLACE as well.
  EXPECT_TRUE(payload<Insert>(replace).replace_into);
}

TEST(DataModification, InsertDirectory) {
  Result<Statement> parsed =
      parse_one(postgres(), "INSERT OVERWRITE LOCAL DIRECTORY '/out' STORED AS PARQUET SELECT 1");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  // The statement begins with INSERT but its kind holds a Directory, so asking for an Insert
  // payload here would be wrong.
  const auto& directory = payload<Directory>(parsed);
  EXPECT_TRUE(directory.overwrite);
  EXPECT_TRUE(directory.local);
  // The path is kept as the string's content, without its quotes.
  EXPECT_EQ(directory.path, "/out");
  EXPECT_TRUE(directory.file_format.has_value());
}

TEST(DataModification, UpdateFromBeforeOrAfterSet) {
  Result<Statement> after =
      parse_one(postgres(), "UPDATE t SET a = 1 FROM u WHERE t.id = u.id RETURNING *");
  ASSERT_TRUE(after.ok()) << error_text(after);
  const Update& update = payload<Update>(after);
  ASSERT_TRUE(update.from.has_value());
  // The tree records on which side of SET the FROM was written, so that the rendering can put it
  // back there. Only one of the two is accepted: ExactErrors has a row with FROM on both sides,
  // which stops at the second.
  EXPECT_EQ(qsql::get<UpdateTableFromKind::AfterSet>(update.from->kind).tables.size(), 1u);
  EXPECT_TRUE(update.selection.has_value());
  EXPECT_TRUE(update.returning.has_value());

  Result<Statement> before = parse_one(postgres(), "UPDATE t FROM u SET a = 1");
  ASSERT_TRUE(before.ok()) << error_text(before);
  EXPECT_TRUE(
      qsql::holds_alternative<UpdateTableFromKind::BeforeSet>(payload<Update>(before).from->kind));
}

TEST(DataModification, DeleteTargetsAndLimit) {
  Result<Statement> multi = parse_one(postgres(), "DELETE t1, t2 FROM t1 JOIN t2 ON t1.id = t2.id");
  ASSERT_TRUE(multi.ok()) << error_text(multi);
  const Delete& del = payload<Delete>(multi);
  // The names before FROM go into tables, apart from the relations after it. The join counts as
  // one FROM entry with one join, not as two entries, which is what the next checks tell apart.
  EXPECT_EQ(del.tables.size(), 2u);
  const auto& from = qsql::get<FromTable::WithFromKeyword>(del.from.kind).tables;
  ASSERT_EQ(from.size(), 1u);
  EXPECT_EQ(from[0].joins.size(), 1u);

  Result<Statement> all = parse_one(postgres(), "DELETE FROM t LIMIT ALL");
  ASSERT_TRUE(all.ok()) << error_text(all);
  // LIMIT ALL leaves no trace in the tree, so it reads the same as a DELETE without a limit and
  // its rendering drops the words.
  EXPECT_FALSE(payload<Delete>(all).limit.has_value());
}

TEST(DataModification, MergeClausesKeepTheirKinds) {
  Result<Statement> parsed = parse_one(
      postgres(),
      "MERGE INTO t USING s ON t.id = s.id WHEN MATCHED AND s.flag THEN UPDATE SET * WHERE t.v < "
      "s.v DELETE WHERE s.gone WHEN NOT MATCHED BY SOURCE THEN DELETE WHEN NOT MATCHED BY TARGET "
      "THEN INSERT (a) VALUES (1) WHEN NOT MATCHED THEN INSERT *");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const Merge& merge = payload<Merge>(parsed);
  EXPECT_TRUE(merge.into);
  // The checks below index clauses 0 to 3 in the order they were written, so a wrong count has to
  // end the test here.
  ASSERT_EQ(merge.clauses.size(), 4u);
  EXPECT_EQ(merge.clauses[0].clause_kind, MergeClauseKind::Matched);
  EXPECT_TRUE(merge.clauses[0].predicate.has_value());
  const auto& update = qsql::get<MergeUpdateExpr>(merge.clauses[0].action.kind);
  EXPECT_TRUE(qsql::holds_alternative<MergeUpdateKind::Wildcard>(update.kind.kind));
  // The clause has three conditions in three places: s.flag after AND is the clause's own
  // predicate, t.v < s.v limits the update, and s.gone limits the delete.
  EXPECT_TRUE(update.update_predicate.has_value());
  EXPECT_TRUE(update.delete_predicate.has_value());
  EXPECT_EQ(merge.clauses[1].clause_kind, MergeClauseKind::NotMatchedBySource);
  EXPECT_TRUE(qsql::holds_alternative<MergeAction::Delete>(merge.clauses[1].action.kind));
  // BY TARGET keeps a kind of its own, distinct from the plain NOT MATCHED of the last clause;
  // merged into one kind, the rendering could not tell which was written.
  EXPECT_EQ(merge.clauses[2].clause_kind, MergeClauseKind::NotMatchedByTarget);
  const auto& values = qsql::get<MergeInsertExpr>(merge.clauses[2].action.kind);
  EXPECT_EQ(values.columns.size(), 1u);
  EXPECT_TRUE(qsql::holds_alternative<Values>(values.kind.kind));
  EXPECT_EQ(merge.clauses[3].clause_kind, MergeClauseKind::NotMatched);
  const auto& wildcard = qsql::get<MergeInsertExpr>(merge.clauses[3].action.kind);
  EXPECT_TRUE(qsql::holds_alternative<MergeInsertKind::Wildcard>(wildcard.kind.kind));
  EXPECT_TRUE(wildcard.columns.empty());

  Result<Statement> bare = parse_one(postgres(), "MERGE t USING s ON t.id = s.id");
  ASSERT_TRUE(bare.ok()) << error_text(bare);
  EXPECT_FALSE(payload<Merge>(bare).into);
  // A MERGE without a WHEN clause is accepted and gives an empty list, so code that walks the
  // clauses must allow for none.
  EXPECT_TRUE(payload<Merge>(bare).clauses.empty());
}

// The forms only MySQL reads, and the one only PostgreSQL reads.
TEST(DataModification, DialectGates) {
  // The expected error is built at run time, so the row owns it as a string, while the SQL can
  // stay a view of a literal.
  struct Row {
    std::string_view sql;
    std::string postgres_error;
  };
  const Row mysql_only[] = {
      {"INSERT INTO t () VALUES ()", syntax_error("identifier", ")", at(1, 16))},
      // PostgreSQL reads SET as an alias of the target; the source is then missing.
      {"INSERT INTO t SET a = 1", syntax_error("SELECT, VALUES, or a subquery in the query body",
                                               "a", at(1, 19))},
      // PostgreSQL reads the priority word as the target, and INTO as its alias.
      {"INSERT LOW_PRIORITY INTO t VALUES (1)",
       syntax_error("SELECT, VALUES, or a subquery in the query body", "t", at(1, 26))},
      {"INSERT INTO t VALUES (1) AS new", syntax_error("end of statement", "AS", at(1, 26))},
      {"UPDATE t SET a = 1 ORDER BY b", syntax_error("end of statement", "ORDER", at(1, 20))},
      {"MERGE INTO t USING s ON t.id = s.id WHEN NOT MATCHED THEN INSERT () VALUES ()",
       syntax_error("identifier", ")", at(1, 67))},
  };
  for (const Row& row : mysql_only) {
    // MySQL must accept the same text that PostgreSQL refuses. Without this half, a typing mistake
    // in a row could pass for a dialect gate.
    EXPECT_TRUE(parse_one(mysql(), row.sql).ok()) << row.sql;
    EXPECT_EQ(error_text(Parser::parse_sql(postgres(), row.sql)), row.postgres_error) << row.sql;
  }
  // MySQL reads no alias after the target: x is taken for the source.
  EXPECT_TRUE(parse_one(postgres(), "INSERT INTO t x VALUES (1)").ok());
  EXPECT_FALSE(parse_one(mysql(), "INSERT INTO t x VALUES (1)").ok());
}

TEST(DataModification, ExactErrors) {
  // The position is that of the token that could not be read: in the first row ON starts at column
  // 26 and NOTHING at 29. Where the input ends too early, the found text is EOF and no position is
  // given. The refusals of a MERGE action are written out in full, since they have no expected and
  // found pair, and they point at the action word: DELETE at column 53 after WHEN NOT MATCHED
  // THEN.
  const ErrorRow rows[] = {
      // INSERT
      {postgres(), "INSERT INTO t VALUES (1) ON NOTHING",
       syntax_error("DUPLICATE", "NOTHING", at(1, 29))},
      {postgres(), "INSERT INTO t VALUES (1) ON CONFLICT (a) NOTHING",
       syntax_error("DO", "NOTHING", at(1, 42))},
      {postgres(), "INSERT INTO t VALUES (1) ON CONFLICT () DO NOTHING",
       syntax_error("identifier", ")", at(1, 39))},
      {postgres(), "INSERT INTO t VALUES (1) ON CONFLICT DO SET a = 1",
       syntax_error("UPDATE", "SET", at(1, 41))},
      {postgres(), "INSERT INTO t VALUES (1) ON CONFLICT DO UPDATE a = 1",
       syntax_error("SET", "a", at(1, 48))},
      {postgres(), "INSERT INTO t VALUES (1) ON DUPLICATE UPDATE a = 1",
       syntax_error("KEY", "UPDATE", at(1, 39))},
      {postgres(), "INSERT INTO t VALUES (1) ON CONFLICT", syntax_error("DO", "EOF")},
      {postgres(), "INSERT INTO t AS (a) VALUES (1)", syntax_error("identifier", "(", at(1, 18))},
      {postgres(), "INSERT INTO", syntax_error("identifier", "EOF")},
      {postgres(), "INSERT INTO t", syntax_error("SELECT, VALUES, or a subquery in the query body", "EOF")},
      {postgres(), "INSERT INTO t VALUES (1) RETURNING", syntax_error("an expression", "EOF")},
      {postgres(), "INSERT DIRECTORY '/x' STORED PARQUET SELECT 1",
       syntax_error("SELECT, VALUES, or a subquery in the query body", "STORED", at(1, 23))},
      // LOCAL belongs to DIRECTORY: dropped before a table, the name after it
      // would read back as INSERT's own word.
      {postgres(), "INSERT LOCAL INTO t(a) VALUES(1)", syntax_error("DIRECTORY", "INTO", at(1, 14))},
      {postgres(), "INSERT OR IGNORE LOCAL INTO t(a) VALUE(1)",
       syntax_error("DIRECTORY", "INTO", at(1, 24))},
      {postgres(), "INSERT OVERWRITE INTO LOCAL t VALUES (1)",
       syntax_error("DIRECTORY", "t", at(1, 29))},
      // UPDATE
      {postgres(), "UPDATE t WHERE a = 1", syntax_error("SET", "WHERE", at(1, 10))},
      {postgres(), "UPDATE t FROM u SET a = 1 FROM v",
       syntax_error("end of statement", "FROM", at(1, 27))},
      {postgres(), "UPDATE t SET", syntax_error("identifier", "EOF")},
      {postgres(), "UPDATE t SET a", syntax_error("=", "EOF")},
      // DELETE
      {postgres(), "DELETE t", syntax_error("FROM", "EOF")},
      {postgres(), "DELETE t WHERE a = 1", syntax_error("FROM", "WHERE", at(1, 10))},
      {postgres(), "DELETE FROM t USING", syntax_error("identifier", "EOF")},
      // MERGE
      {postgres(), "MERGE INTO t s ON a = b", syntax_error("USING", "ON", at(1, 16))},
      {postgres(), "MERGE INTO t USING s AS x WHEN MATCHED THEN DELETE",
       syntax_error("ON", "WHEN", at(1, 27))},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN NOT THEN DELETE",
       syntax_error("MATCHED", "THEN", at(1, 40))},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN MATCHED DELETE",
       syntax_error("THEN", "DELETE", at(1, 44))},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN NOT MATCHED THEN DELETE",
       "sql parser error: DELETE is not allowed in a NOT MATCHED merge clause" + at(1, 53)},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN NOT MATCHED BY TARGET THEN DELETE",
       "sql parser error: DELETE is not allowed in a NOT MATCHED BY TARGET merge clause" +
           at(1, 63)},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN MATCHED THEN INSERT VALUES (1)",
       "sql parser error: INSERT is not allowed in a MATCHED merge clause" + at(1, 49)},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN NOT MATCHED BY SOURCE THEN INSERT *",
       "sql parser error: INSERT is not allowed in a NOT MATCHED BY SOURCE merge clause" +
           at(1, 63)},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN NOT MATCHED THEN UPDATE SET a = 1",
       "sql parser error: UPDATE is not allowed in a NOT MATCHED merge clause" + at(1, 53)},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN NOT MATCHED BY TARGET THEN UPDATE SET a = 1",
       "sql parser error: UPDATE is not allowed in a NOT MATCHED BY TARGET merge clause" +
           at(1, 63)},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN MATCHED THEN MERGE",
       "sql parser error: expected UPDATE, DELETE or INSERT in merge clause" + at(1, 49)},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN MATCHED THEN",
       "sql parser error: expected UPDATE, DELETE or INSERT in merge clause"},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN NOT MATCHED THEN INSERT (a) (1)",
       syntax_error("VALUES", "(", at(1, 64))},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN MATCHED THEN UPDATE a = 1",
       syntax_error("SET", "a", at(1, 56))},
      {postgres(), "MERGE INTO t USING s ON a = b WHEN MATCHED THEN UPDATE SET a = 1 DELETE a",
       syntax_error("WHERE", "a", at(1, 73))},
      // A BY that names neither side is left for the THEN that must follow.
      {postgres(), "MERGE INTO t USING s ON a = b WHEN NOT MATCHED BY NOBODY THEN DELETE",
       syntax_error("THEN", "BY", at(1, 48))},
  };
  expect_errors(rows);
}

}  // namespace
}  // namespace qsql::testing
