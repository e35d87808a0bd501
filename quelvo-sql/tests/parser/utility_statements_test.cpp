// The utility statements: every row of the round-trip table parses, renders
// as expected in both modes and reads back as the same tree; the exact errors
// with their positions; the dialect gates; and the rendering failures.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "expr_test_support.h"
#include "statement_rows_check.h"
#include "utility_statement_rows.h"

namespace qsql::testing {
namespace {

// This test and the next take their rows from the same table, so a statement added there is
// checked both for its round trip and for a writer that fails.
TEST(UtilityStatements, RenderAndReadBackAsTheSameTree) {
  expect_rows_round_trip(utility_statement_rows());
}

TEST(UtilityStatements, AFailingWriterEndsEveryRenderingWithNothingWritten) {
  expect_failing_writer_leaves_nothing(utility_statement_rows());
}

// Each row gives the dialect, the text and the full error. The helper syntax_error takes what was
// expected, the token found instead, and its position; the position is left out where the text
// simply ends. In "START WORK" the word after START must be TRANSACTION, so WORK is refused at
// column 7, while "COMMIT AND" runs out of text before CHAIN and has no position to report.
TEST(UtilityStatements, ExactErrors) {
  // An expected "end of statement" means that a complete statement was read and the token after it
  // has no place. "TRUNCATE t CASCADE RESTART IDENTITY" stops at RESTART, column 20, because
  // nothing may follow CASCADE. "TRUNCATE IF t" stops at t, column 13, because IF without EXISTS
  // was taken as the table's name. The token blamed can also depend on what follows: "CACHE LAZY"
  // is refused at LAZY, but "CACHE LAZY x" at x. For an EXEC list that cannot open without
  // parentheses, the position is the start of the first parameter, not its operator.
  const ErrorRow rows[] = {
      // Transactions
      {postgres(), "START WORK", syntax_error("TRANSACTION", "WORK", at(1, 7))},
      {postgres(), "START TRANSACTION READ ONLY,", syntax_error("transaction mode", "EOF")},
      {postgres(), "BEGIN ISOLATION LEVEL READ",
       syntax_error("isolation level", "READ", at(1, 23))},
      {postgres(), "BEGIN ISOLATION SERIALIZABLE",
       syntax_error("end of statement", "ISOLATION", at(1, 7))},
      {postgres(), "COMMIT AND", syntax_error("CHAIN", "EOF")},
      {postgres(), "END TRY", syntax_error("end of statement", "TRY", at(1, 5))},
      {postgres(), "ROLLBACK TO", syntax_error("identifier", "EOF")},
      {postgres(), "ROLLBACK TO SAVEPOINT s AND CHAIN",
       syntax_error("end of statement", "AND", at(1, 25))},
      {postgres(), "BEGIN DEFERRED", syntax_error("end of statement", "DEFERRED", at(1, 7))},
      {postgres(), "SAVEPOINT", syntax_error("identifier", "EOF")},
      // SET, RESET and USE
      {postgres(), "SET LOCAL CHARACTERISTICS AS TRANSACTION READ ONLY",
       syntax_error("SESSION before CHARACTERISTICS", "AS", at(1, 27))},
      {postgres(), "SET SESSION CHARACTERISTICS AS TRANSACTION",
       syntax_error("a transaction mode", "EOF")},
      {postgres(), "SET ROLE", syntax_error("equals sign or TO", "EOF")},
      {postgres(), "SET AUTHORIZATION bob",
       syntax_error("SESSION, LOCAL, or other scope modifier before AUTHORIZATION", "AUTHORIZATION",
                    at(1, 5))},
      {postgres(), "SET LOCAL CONSTRAINTS ALL DEFERRED",
       syntax_error("equals sign or TO", "ALL", at(1, 23))},
      {postgres(), "SET CONSTRAINTS a LATER",
       syntax_error("DEFERRED or IMMEDIATE", "LATER", at(1, 19))},
      {postgres(), "SET HIVEVAR x = 1", syntax_error(":", "x", at(1, 13))},
      {postgres(), "SET x", syntax_error("equals sign or TO", "EOF")},
      {postgres(), "SET x = ", syntax_error("variable value", "EOF")},
      {postgres(), "SET", syntax_error("identifier", "EOF")},
      // Under MySQL a comma after the value starts the next assignment, so
      // there is no second value for a rendering to mistake for one.
      {mysql(), "SET a = 0, a == b", syntax_error("end of statement", ",", at(1, 10))},
      {mysql(), "SET TIME ZONE = 'UTC', a = b", syntax_error("end of statement", ",", at(1, 22))},
      {postgres(), "RESET", syntax_error("identifier", "EOF")},
      // SHOW
      {postgres(), "SHOW FULL DATABASES",
       "sql parser error: EXTENDED/FULL are not supported with this type of SHOW query"},
      {mysql(), "SHOW CREATE INDEX i",
       syntax_error("one of TABLE or TRIGGER or FUNCTION or PROCEDURE or EVENT or VIEW", "INDEX",
                    at(1, 13))},
      {mysql(), "SHOW EXTERNAL TABLES HISTORY",
       syntax_error("end of statement", "HISTORY", at(1, 22))},
      {mysql(), "SHOW TABLES LIKE", syntax_error("literal string", "EOF")},
      // Dropping the string would leave CREATE leading the parameter's words.
      {postgres(), "SHOW '10:00' CREATE v", syntax_error("identifier", "'10:00'", at(1, 6))},
      {mysql(), "SHOW GLOBAL 1 TABLES", syntax_error("identifier", "1", at(1, 13))},
      // A parameter's words are refused at the first token that is no word,
      // which the rewritten statement would otherwise lose.
      {postgres(), "SHOW a.b", syntax_error("identifier", ".", at(1, 7))},
      // A flag word the form has no place for is refused, not dropped.
      {mysql(), "SHOW EXTERNAL SESSION STATUS",
       "sql parser error: EXTERNAL is not supported with this type of SHOW query"},
      {postgres(), "SHOW SESSION TABLES",
       "sql parser error: SESSION is not supported with this type of SHOW query"},
      {mysql(), "SHOW GLOBAL COLUMNS FROM t",
       "sql parser error: GLOBAL is not supported with this type of SHOW query"},
      {mysql(), "SHOW TERSE VARIABLES",
       "sql parser error: TERSE is not supported with this type of SHOW query"},
      {mysql(), "SHOW FULL FUNCTIONS",
       "sql parser error: FULL is not supported with this type of SHOW query"},
      {mysql(), "SHOW SESSION DATABASES",
       "sql parser error: SESSION is not supported with this type of SHOW query"},
      {postgres(), "SHOW TERSE search_path",
       "sql parser error: TERSE is not supported with this type of SHOW query"},
      {postgres(), "SHOW x 1", syntax_error("identifier", "1", at(1, 8))},
      {mysql(), "SHOW a, b", syntax_error("identifier", ",", at(1, 7))},
      // EXPLAIN and ANALYZE
      {postgres(), "EXPLAIN EXPLAIN COMMIT", "sql parser error: Explain must be root of the plan"},
      {postgres(), "EXPLAIN FORMAT YAML COMMIT", syntax_error("fileformat", "YAML", at(1, 16))},
      {postgres(), "EXPLAIN (ANALYZE COMMIT", syntax_error(")", "EOF")},
      {postgres(), "DESCRIBE 42", syntax_error("identifier", "42", at(1, 10))},
      // After EXPLAIN's own words only a statement is read: the table form
      // has no place for them.
      {postgres(), "EXPLAIN ANALYZE t", syntax_error("an SQL statement", "t", at(1, 17))},
      {postgres(), "EXPLAIN FORMAT JSON FORMAT",
       syntax_error("an SQL statement", "FORMAT", at(1, 21))},
      {postgres(), "EXPLAIN (ANALYZE) t", syntax_error("an SQL statement", "t", at(1, 19))},
      {postgres(), "EXPLAIN QUERY PLAN t", syntax_error("an SQL statement", "t", at(1, 20))},
      {postgres(), "EXPLAIN ESTIMATE t", syntax_error("an SQL statement", "t", at(1, 18))},
      {postgres(), "EXPLAIN ANALYZE VERBOSE t", syntax_error("an SQL statement", "t", at(1, 25))},
      {postgres(), "EXPLAIN VERBOSE", syntax_error("an SQL statement", "EOF")},
      {postgres(), "ANALYZE t FOR ROWS", syntax_error("COLUMNS", "ROWS", at(1, 15))},
      {postgres(), "ANALYZE t CACHE", syntax_error("METADATA", "EOF")},
      {postgres(), "ANALYZE VERBOSE t", syntax_error("end of statement", "t", at(1, 17))},
      // Cursors
      {postgres(), "DECLARE c NO CURSOR FOR SELECT 1", syntax_error("CURSOR", "NO", at(1, 11))},
      {postgres(), "DECLARE c CURSOR WITH FOR SELECT 1", syntax_error("HOLD", "FOR", at(1, 23))},
      {postgres(), "DECLARE c SCROLL BINARY CURSOR FOR SELECT 1",
       syntax_error("CURSOR", "BINARY", at(1, 18))},
      {postgres(), "FETCH NEXT c", "sql parser error: Expected FROM or IN at Line: 1, Column: 12"},
      {postgres(), "FETCH NEXT", "sql parser error: Expected FROM or IN"},
      {postgres(), "OPEN", syntax_error("identifier", "EOF")},
      // Prepared statements
      {postgres(), "PREPARE p () AS COMMIT", syntax_error("a data type name", ")", at(1, 12))},
      {postgres(), "PREPARE p COMMIT", syntax_error("AS", "COMMIT", at(1, 11))},
      {postgres(), "EXECUTE p (1", syntax_error(")", "EOF")},
      // A list without parentheses cannot begin with what is written back in
      // them, as MySQL's && is: the "(" would open the list.
      {mysql(), "EXEC d s&&t",
       "sql parser error: A parameter written in parentheses cannot open a list written without "
       "them at Line: 1, Column: 8"},
      {mysql(), "EXECUTE d s&&t OR u, v",
       "sql parser error: A parameter written in parentheses cannot open a list written without "
       "them at Line: 1, Column: 11"},
      // Procedural statements
      {postgres(), "IF x THEN COMMIT END IF", syntax_error(";", "END", at(1, 18))},
      {postgres(), "IF x THEN BEGIN COMMIT; END; END IF", syntax_error("END", ";", at(1, 28))},
      {postgres(), "CASE v ELSE COMMIT; END", syntax_error("WHEN", "ELSE", at(1, 8))},
      {postgres(), "RAISE USING MESSAGE 'x'", syntax_error("=", "'x'", at(1, 21))},
      {postgres(), "RAISERROR('m', 16)", syntax_error(",", ")", at(1, 18))},
      {postgres(), "RAISERROR('m', 16, 1) WITH QUIET",
       syntax_error("one of LOG or NOWAIT or SETERROR", "QUIET", at(1, 28))},
      {postgres(), "THROW 50000", syntax_error(",", "EOF")},
      {postgres(), "WAITFOR '1'", syntax_error("DELAY or TIME", "'1'", at(1, 9))},
      // COMMENT ON
      {postgres(), "COMMENT ON IF EXISTS VIEW v IS 'x'",
       syntax_error("comment object_type", "IF", at(1, 12))},
      {postgres(), "COMMENT IF ON TABLE t IS 'x'", syntax_error("ON", "IF", at(1, 9))},
      {postgres(), "COMMENT ON MATERIALIZED mv IS 'x'", syntax_error("VIEW", "mv", at(1, 25))},
      {postgres(), "COMMENT ON FUNCTION f(integer) IS 'x'", syntax_error("IS", "(", at(1, 22))},
      {postgres(), "COMMENT ON TRIGGER trg ON t IS 'x'",
       syntax_error("comment object_type", "TRIGGER", at(1, 12))},
      {postgres(), "COMMENT ON TABLE t IS", syntax_error("literal string", "EOF")},
      // TRUNCATE and LOCK
      {postgres(), "TRUNCATE t RESTART", syntax_error("end of statement", "RESTART", at(1, 12))},
      {postgres(), "TRUNCATE t CASCADE RESTART IDENTITY",
       syntax_error("end of statement", "RESTART", at(1, 20))},
      {mysql(), "TRUNCATE TABLE t RESTART IDENTITY",
       syntax_error("end of statement", "RESTART", at(1, 18))},
      {postgres(), "TRUNCATE IF t", syntax_error("end of statement", "t", at(1, 13))},
      {postgres(), "TRUNCATE t PARTITION p1", syntax_error("(", "p1", at(1, 22))},
      {postgres(), "TRUNCATE a,", syntax_error("identifier", "EOF")},
      {postgres(), "LOCK TABLE t IN SHARE UPDATE MODE", syntax_error("MODE", "UPDATE", at(1, 23))},
      {postgres(), "LOCK TABLE t IN UPDATE MODE",
       syntax_error("a PostgreSQL LOCK TABLE mode", "UPDATE", at(1, 17))},
      {postgres(), "LOCK TABLE t IN ACCESS SHARE", syntax_error("MODE", "EOF")},
      {postgres(), "LOCK TABLES t", syntax_error("TABLE or a table name", "TABLES", at(1, 6))},
      {mysql(), "LOCK TABLE t READ", syntax_error("end of statement", "READ", at(1, 14))},
      // LISTEN, NOTIFY and UNLISTEN
      {postgres(), "NOTIFY events 'reload'",
       syntax_error("end of statement", "'reload'", at(1, 15))},
      {postgres(), "NOTIFY events,", syntax_error("literal string", "EOF")},
      {postgres(), "UNLISTEN 5", syntax_error("wildcard or identifier", "5", at(1, 10))},
      {postgres(), "UNLISTEN", syntax_error("wildcard or identifier", "EOF")},
      {postgres(), "LISTEN 5", syntax_error("identifier", "5", at(1, 8))},
      // VACUUM, DISCARD, LOAD, PRAGMA, KILL and MSCK
      {postgres(), "VACUUM DELETE t", syntax_error("end of statement", "t", at(1, 15))},
      {postgres(), "VACUUM t TO 75", syntax_error("PERCENT", "EOF")},
      {postgres(), "DISCARD CACHE",
       syntax_error("ALL, PLANS, SEQUENCES, TEMP or TEMPORARY after DISCARD", "CACHE", at(1, 9))},
      {postgres(), "LOAD DATA INFILE 'f'", syntax_error("end of statement", "INFILE", at(1, 11))},
      {mysql(), "LOAD DATA INFILE 'f' INTO TABLE t",
       syntax_error("`DATA` or an extension name after `LOAD`", "INFILE", at(1, 11))},
      {mysql(), "LOAD x", syntax_error("`DATA` or an extension name after `LOAD`", "x", at(1, 6))},
      {postgres(), "PRAGMA cache_size = TRUE",
       syntax_error("number or string or ? placeholder", "TRUE", at(1, 21))},
      {postgres(), "PRAGMA cache_size = ON", syntax_error("a concrete value", "ON", at(1, 21))},
      {mysql(), "KILL CONNECTION x", syntax_error("literal int", "x", at(1, 17))},
      {mysql(), "KILL MUTATION 42",
       syntax_error("Unsupported type for KILL, allowed: CONNECTION | QUERY", "EOF")},
      {postgres(), "MSCK TABLE t ADD", syntax_error("end of statement", "ADD", at(1, 14))},
      {postgres(), "MSCK REPAIR t", syntax_error("TABLE", "t", at(1, 13))},
      // CACHE, UNCACHE, RENAME and ATTACH
      {postgres(), "CACHE LAZY", syntax_error("a `TABLE` keyword", "LAZY", at(1, 7))},
      {postgres(), "CACHE LAZY x", syntax_error("a `TABLE` keyword", "x", at(1, 12))},
      {postgres(), "CACHE TABLE t (SELECT 1)", syntax_error("a QUERY statement", "(", at(1, 15))},
      {postgres(), "CACHE TABLE t; COMMIT", syntax_error("a QUERY statement", ";", at(1, 14))},
      {postgres(), "UNCACHE t", syntax_error("TABLE", "t", at(1, 9))},
      {postgres(), "RENAME a TO b", syntax_error("KEYWORD `TABLE` after RENAME", "a", at(1, 8))},
      {postgres(), "RENAME TABLE a b", syntax_error("TO", "b", at(1, 16))},
      {postgres(), "ATTACH 'file.db'", syntax_error("AS", "EOF")},
      // FLUSH, REPLACE and EXPORT DATA
      {postgres(), "FLUSH PRIVILEGES",
       "sql parser error: Unsupported statement FLUSH at Line: 1, Column: 7"},
      {postgres(), "FLUSH", "sql parser error: Unsupported statement FLUSH"},
      {postgres(), "REPLACE INTO t VALUES (1)",
       "sql parser error: Unsupported statement REPLACE at Line: 1, Column: 9"},
      {mysql(), "FLUSH BINARY",
       syntax_error("BINARY LOGS, ENGINE LOGS, ERROR LOGS, GENERAL LOGS, HOSTS, LOGS, PRIVILEGES, "
                    "OPTIMIZER_COSTS,RELAY LOGS [FOR CHANNEL channel], SLOW LOGS, STATUS, "
                    "USER_RESOURCES",
                    "BINARY", at(1, 7))},
      {postgres(), "EXPORT x", syntax_error("DATA", "x", at(1, 8))},
      {postgres(), "EXPORT DATA AS SELECT 1", syntax_error("OPTIONS", "AS", at(1, 13))},
  };
  // The comparison covers the complete message, so a change of wording or a shift of one column in
  // the parser needs the matching row changed with it. Where a MySQL SET list breaks after a
  // comma, the column is that of the comma: in "SET a = 0, a == b" it is 10, although the text
  // that spoils the second assignment comes later.
  expect_errors(rows);
}

// A form that one dialect reads and the other refuses.
TEST(UtilityStatements, DialectGates) {
  // Despite the array's name, its last row is accepted: "<no error>" is what the check reports for
  // a text that parses. It stands here as the contrast to the GLOBAL form tested just below. The
  // "end of statement" and "an SQL statement" rows show two ways a gate can be closed: with
  // CASCADE the dialect knows the statement but not the ending, with LISTEN it does not know the
  // statement at all.
  const ErrorRow refused[] = {
      {mysql(), "COMMENT ON TABLE t IS 'x'", syntax_error("an SQL statement", "COMMENT", at(1, 1))},
      {mysql(), "LISTEN c", syntax_error("an SQL statement", "LISTEN", at(1, 1))},
      // Under MySQL the parenthesis opens no option list: neither a statement nor a name follows.
      {mysql(), "EXPLAIN (ANALYZE) COMMIT", syntax_error("identifier", "(", at(1, 9))},
      {mysql(), "LOAD plpgsql",
       syntax_error("`DATA` or an extension name after `LOAD`", "plpgsql", at(1, 6))},
      {mysql(), "TRUNCATE t CASCADE", syntax_error("end of statement", "CASCADE", at(1, 12))},
      {postgres(), "FLUSH TABLES",
       "sql parser error: Unsupported statement FLUSH at Line: 1, Column: 7"},
      {postgres(), "SHOW STATUS", "<no error>"},
  };
  expect_errors(refused);
  // SHOW STATUS is a listing statement only under MySQL; PostgreSQL reads a
  // parameter, which has no place for GLOBAL: the statement is refused rather
  // than written back without it.
  EXPECT_EQ(error_text(Parser::parse_sql(postgres(), "SHOW GLOBAL STATUS LIKE 'x'")),
            "sql parser error: GLOBAL is not supported with this type of SHOW query");
  // The bare form parses under PostgreSQL because STATUS can be the name of a parameter there. Its
  // rendering equals the input, so the text alone would not tell which of the two readings was
  // used.
  Result<Statement> pg = parse_one(postgres(), "SHOW STATUS");
  ASSERT_TRUE(pg.ok());
  EXPECT_EQ(to_string(pg.value()), "SHOW STATUS");
  // The very text that PostgreSQL refused above. Here both GLOBAL and the LIKE filter have a place
  // in the tree, and the comparison of the rendering proves that neither is dropped.
  Result<Statement> my = parse_one(mysql(), "SHOW GLOBAL STATUS LIKE 'x'");
  ASSERT_TRUE(my.ok());
  EXPECT_EQ(to_string(my.value()), "SHOW GLOBAL STATUS LIKE 'x'");
  // Under MySQL, a list of assignments; under PostgreSQL, one value list.
  Result<Statement> pg_set = parse_one(postgres(), "SET a = 1, b = 2");
  ASSERT_TRUE(pg_set.ok());
  // The statement holds a boxed Set, whose own kind tells the forms apart, hence the two nested
  // calls. PostgreSQL assigns to a alone: its first value is 1, and the second is the whole
  // expression b = 2, read as a comparison. That gives one assignment with two values.
  EXPECT_EQ(
      qsql::get<Set::SingleAssignment>(qsql::get<Box<Set>>(pg_set.value().kind)->kind).values.size(),
      2u);
  Result<Statement> my_set = parse_one(mysql(), "SET a = 1, b = 2");
  ASSERT_TRUE(my_set.ok());
  // With MySQL the same comma begins a new assignment, so b = 2 sets b. Checking the alternative
  // is enough to separate the two readings, because a single assignment is stored under a
  // different type.
  EXPECT_TRUE(qsql::holds_alternative<Set::MultipleAssignments>(
      qsql::get<Box<Set>>(my_set.value().kind)->kind));
}

// These forms are refused or read differently unless the dialect opens their gate. "BEGIN
// DEFERRED" and "END TRY", for example, are errors under PostgreSQL in the rows above, so they are
// tried here with kOpenGates.
TEST(UtilityStatements, GatedFormsRoundTripWhereAGateOpens) {
  const Dialect& open_gates = kOpenGates;
  // The rendering field stays empty because these texts are written exactly as they should come
  // back; the loop below compares with the input directly and does not look at that field.
  const RoundTripRow rows[] = {
      {open_gates, "BEGIN DEFERRED TRANSACTION", ""},
      {open_gates, "BEGIN CATCH", ""},
      {open_gates, "END TRY AND CHAIN", ""},
      {open_gates, "EXECUTE IMMEDIATE 'SELECT 1' INTO x", ""},
      {open_gates, "DESCRIBE TABLE t", ""},
  };
  for (const RoundTripRow& row : rows) {
    Result<Statement> parsed = parse_one(row.dialect, row.sql);
    // A failed parse ends the test here, since the lines below take the value out of the result.
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    EXPECT_EQ(to_string(parsed.value()), row.sql);
    // The rendered string is a temporary that is gone after this line, while the second tree is
    // compared afterwards. That works because a tree owns its text and does not point into the
    // string it was parsed from.
    Result<Statement> again = parse_one(row.dialect, to_string(parsed.value()));
    ASSERT_TRUE(again.ok()) << row.sql;
    // Equal text is not enough by itself: a word could be kept in the rendering and still be filed
    // under another field the second time. Comparing the trees rules that out.
    EXPECT_EQ(again.value(), parsed.value()) << row.sql;
  }
}

// The tree has to remember which words were used, or the rendering could not repeat them. Two
// fields share the work: begin separates BEGIN from START, and the optional kind names the word
// after it. "BEGIN TRANSACTION" and "START TRANSACTION" have the same kind and differ only in
// begin.
TEST(UtilityStatements, BeginAndStartRecordTheirWords) {
  struct Row {
    std::string_view sql;
    bool begin;
    // Empty when no word follows, as in a bare BEGIN. That is distinct from Transaction, so a bare
    // BEGIN is not turned into "BEGIN TRANSACTION".
    std::optional<BeginTransactionKind> kind;
  };
  // TRAN has a value of its own and is not folded into Transaction, which keeps the short
  // spelling. START has a single row because it demands TRANSACTION; "START WORK" is among the
  // errors above.
  const Row rows[] = {
      {"BEGIN", true, std::nullopt},
      {"BEGIN WORK", true, BeginTransactionKind::Work},
      {"BEGIN TRAN", true, BeginTransactionKind::Tran},
      {"BEGIN TRANSACTION", true, BeginTransactionKind::Transaction},
      {"START TRANSACTION", false, BeginTransactionKind::Transaction},
  };
  for (const Row& row : rows) {
    Result<Statement> parsed = parse_one(postgres(), row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql;
    // The statement is kept in a box inside the variant, so this takes the box and then what it
    // holds. The reference points into the parsed result and must not be used after this pass of
    // the loop.
    const auto& start = *qsql::get<Box<StartTransaction>>(parsed.value().kind);
    EXPECT_EQ(start.begin, row.begin) << row.sql;
    EXPECT_EQ(start.transaction, row.kind) << row.sql;
  }
}

// An END that no statement takes ends the statement list, as after WHILE's body.
TEST(UtilityStatements, WhileLeavesTheClosingEndToTheStatementLoop) {
  // COMMIT with its semicolon is the body of the WHILE, and the END after it is not taken by the
  // loop statement. PostgreSQL can also read END as a statement of its own, as the error row for
  // "END TRY" shows by accepting END and refusing TRY, so this text checks that the word is not
  // taken that way here.
  Result<std::vector<Statement>> parsed = Parser::parse_sql(postgres(), "WHILE x COMMIT; END");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  // One statement means that neither the body's COMMIT nor the closing END was counted separately.
  EXPECT_EQ(parsed.value().size(), 1u);
}

// Texts put between quotes read back as the same value, whatever they hold.
TEST(UtilityStatements, QuotedTextsNeverLeaveTheirLiteral) {
  // The statement is built by hand and not parsed, so the text reaches the renderer without having
  // passed through a literal first. This is the case of a program that fills in a tree with a
  // value of its own.
  Comment comment;
  comment.object_type = CommentObject::Table;
  // The name has no quote character, so it is rendered bare, and an empty span, since it comes
  // from no text.
  comment.object_name.parts.push_back(ObjectNamePart{Ident{"t", std::nullopt, Span{}}});
  // The value holds what could end the literal and start something new: a quote, a semicolon, a
  // second statement and the dashes that open a comment.
  comment.comment = "x'; DROP TABLE t; --";
  const Statement statement{Box<Comment>(comment)};
  const std::string rendered = to_string(statement);
  // Only the quote inside the value changes: it is doubled, so x' becomes x'' and the literal goes
  // on. The semicolon and the dashes need no treatment because they are ordinary characters
  // between quotes. The final quote is the one that the renderer adds.
  EXPECT_EQ(rendered, "COMMENT ON TABLE t IS 'x''; DROP TABLE t; --'");
  // If the literal ended early, the DROP would follow as a separate statement and the text would
  // no longer be the single COMMENT it is meant to be.
  Result<Statement> again = parse_one(postgres(), rendered);
  ASSERT_TRUE(again.ok()) << error_text(again);
  // Reading must undo the doubling, so that the comment holds one quote again. Comparing with the
  // tree built above checks the value, the object type and the name together, where a second look
  // at the rendered text would miss a value left with two quotes.
  EXPECT_EQ(again.value(), statement);
}

}  // namespace
}  // namespace qsql::testing
