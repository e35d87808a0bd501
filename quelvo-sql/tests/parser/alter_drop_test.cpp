// ALTER and DROP: every row of the round-trip table parses, renders as
// expected and reads back as the same tree; the exact errors with their
// positions; the dialect gates; and the fields the lint rules read.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "alter_drop_rows.h"
#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "parser/ddl/ddl.h"
#include "parser_test_support.h"
#include "statement_rows_check.h"

namespace qsql::testing {
namespace {

// The rows live in alter_drop_rows, so a statement added there is covered here and by the next
// test without a change to this file.
TEST(AlterDrop, RenderAndReadBackAsTheSameTree) { expect_rows_round_trip(alter_drop_rows()); }

TEST(AlterDrop, AFailingWriterEndsEveryRenderingWithNothingWritten) {
  // Takes the same table as the round trip, so a newly added statement form is also rendered into
  // a writer that fails.
  expect_failing_writer_leaves_nothing(alter_drop_rows());
}

// The list the parser prints when the word after ALTER names no object it can alter. It must match
// the parser's message to the letter, order included, so a new object kind means a change here as
// well. Adjacent literals are joined without a separator, which is why each piece but the last
// ends in a space.
constexpr char kAlterObjects[] =
    "one of VIEW or TYPE or COLLATION or TABLE or INDEX or FUNCTION or AGGREGATE or ROUTINE or "
    "DEFAULT or GROUP or ROLE or POLICY or CONNECTOR or ICEBERG or SCHEMA or USER or OPERATOR or "
    "SEQUENCE or STATISTICS";
// Expected wherever an ALTER TABLE operation is due and none can be read: directly after the table
// name, and again after a comma between operations.
constexpr char kNoTableOperation[] =
    "ADD, RENAME, PARTITION, SWAP, DROP, REPLICA IDENTITY, SET, or SET TBLPROPERTIES after ALTER "
    "TABLE";
// Goes in front of a complete inner error, so the expected text is this wording followed by
// whatever syntax_error builds. It brings its own "sql parser error: " and ends in a space for
// that reason.
constexpr char kOwnerTo[] =
    "sql parser error: Expected: CURRENT_USER, CURRENT_ROLE, SESSION_USER or identifier after "
    "OWNER TO. ";
// The list printed when DROP is followed by no kind it can read. It is one text for both dialects.
constexpr char kDropKinds[] =
    "COLLATION, CONNECTOR, DATABASE, EXTENSION, FUNCTION, INDEX, OPERATOR, POLICY, PROCEDURE, "
    "ROLE, SCHEMA, SECRET, SEQUENCE, STAGE, TABLE, TRIGGER, TYPE, VIEW, MATERIALIZED VIEW or USER "
    "after DROP";

TEST(AlterDrop, AlterDispatchErrors) {
  // A row holds the dialect, the statement and the whole error text. syntax_error takes what was
  // expected, what was found and, through at, the line and column of the found token; rows that
  // run into the end of the input give no position. In "ALTER INDEX i RENAME j" the missing TO is
  // reported at j, column 22. A quoted "VIEW" is a name rather than the keyword, so it fails the
  // same way as an unknown object word, with its quotes kept in the message.
  const ErrorRow rows[] = {
      {postgres(), "ALTER", syntax_error(kAlterObjects, "EOF")},
      {postgres(), "ALTER MATERIALIZED VIEW mv OWNER TO u",
       syntax_error(kAlterObjects, "MATERIALIZED", at(1, 7))},
      {postgres(), "ALTER DOMAIN d OWNER TO u", syntax_error(kAlterObjects, "DOMAIN", at(1, 7))},
      {postgres(), "ALTER \"VIEW\" v RENAME TO w", syntax_error(kAlterObjects, "\"VIEW\"", at(1, 7))},
      {postgres(), "ALTER INDEX i OWNER TO u",
       syntax_error("RENAME after ALTER INDEX", "OWNER", at(1, 15))},
      {postgres(), "ALTER INDEX i ATTACH PARTITION p",
       syntax_error("RENAME after ALTER INDEX", "ATTACH", at(1, 15))},
      {postgres(), "ALTER INDEX i RENAME j", syntax_error("TO after RENAME", "j", at(1, 22))},
      {postgres(), "ALTER ICEBERG t ADD COLUMN c INT", syntax_error("TABLE", "t", at(1, 15))},
  };
  expect_errors(rows);
}

TEST(AlterDrop, OwnerErrorsNameOwnerToAndKeepTheInnerPosition) {
  // The outer wording has no position; the line and column come from the inner error, such as
  // column 23 for the 42. ALTER POLICY has no OWNER word, yet its TO list gets the same wording,
  // since its entries may also be the session role words.
  const ErrorRow rows[] = {
      {postgres(), "ALTER VIEW v OWNER TO 42",
       kOwnerTo + syntax_error("identifier", "42", at(1, 23))},
      {postgres(), "ALTER TABLE t OWNER TO", kOwnerTo + syntax_error("identifier", "EOF")},
      {postgres(), "ALTER POLICY p ON t TO 5", kOwnerTo + syntax_error("identifier", "5", at(1, 24))},
      // ALTER OPERATOR reads its owner without the OWNER TO wording.
      {postgres(), "ALTER OPERATOR = (t, t) OWNER TO 5",
       syntax_error("identifier", "5", at(1, 34))},
  };
  expect_errors(rows);
}

TEST(AlterDrop, AlterTableErrors) {
  // What these rows pin down is where parsing gives up. A trailing comma promises another
  // operation, so the end of the input after "a," is an error, and so is a word like b that starts
  // none. Words that are not read as keywords become names: in "DROP PROJECTION p" the column is
  // PROJECTION and the p is left over, which gives "end of statement" at column 31. For an unknown
  // ALTER COLUMN action the position is that of its first word, SET, not of COMPRESSION. The two
  // COMPRESSION rows differ because the PostgreSQL list adds ADD GENERATED.
  const ErrorRow rows[] = {
      {postgres(), "ALTER TABLE t", syntax_error(kNoTableOperation, "EOF")},
      {postgres(), "ALTER TABLE t;", syntax_error(kNoTableOperation, ";", at(1, 14))},
      {postgres(), "ALTER TABLE IF EXISTS ASYNC t DROP c",
       syntax_error(kNoTableOperation, "t", at(1, 29))},
      {postgres(), "ALTER TABLE t DROP COLUMN a,", syntax_error(kNoTableOperation, "EOF")},
      {postgres(), "ALTER TABLE t ON c DROP a", syntax_error(kNoTableOperation, "ON", at(1, 15))},
      {postgres(), "ALTER TABLE t SET LOCATION x", syntax_error("(", "LOCATION", at(1, 19))},
      {postgres(), "ALTER TABLE ONLY p ATTACH PARTITION c FOR VALUES IN (1)",
       syntax_error(kNoTableOperation, "ATTACH", at(1, 20))},
      {postgres(), "ALTER TABLE t CLEAR PROJECTION p",
       syntax_error(kNoTableOperation, "CLEAR", at(1, 15))},
      {postgres(), "ALTER TABLE t FORCE ROW LEVEL x",
       syntax_error(kNoTableOperation, "FORCE", at(1, 15))},
      {postgres(), "ALTER TABLE t ENABLE ALWAYS x",
       syntax_error("ALWAYS, REPLICA, ROW LEVEL SECURITY, RULE, or TRIGGER after ENABLE", "ALWAYS",
                    at(1, 22))},
      {postgres(), "ALTER TABLE t DISABLE x",
       syntax_error("ROW LEVEL SECURITY, RULE, or TRIGGER after DISABLE", "x", at(1, 23))},
      {postgres(), "ALTER TABLE t REPLICA IDENTITY USING x",
       syntax_error("NOTHING, FULL, DEFAULT, or USING INDEX index_name after REPLICA IDENTITY",
                    "USING", at(1, 32))},
      {postgres(), "ALTER TABLE t SWAP u", syntax_error("WITH", "u", at(1, 20))},
      {postgres(), "ALTER TABLE t RENAME a b", syntax_error("TO", "b", at(1, 24))},
      {postgres(), "ALTER TABLE t DROP COLUMN a, b", syntax_error(kNoTableOperation, "b", at(1, 30))},
      {postgres(), "ALTER TABLE t DROP PROJECTION p", syntax_error("end of statement", "p", at(1, 31))},
      {postgres(), "ALTER TABLE t DROP PARTITION dt", syntax_error("(", "dt", at(1, 30))},
      {postgres(), "ALTER TABLE t PARTITION (dt = 1) RENAME PARTITION (dt = 2)",
       syntax_error("TO", "PARTITION", at(1, 41))},
      {postgres(), "ALTER TABLE t ALTER COLUMN c SET COMPRESSION lz4",
       syntax_error("SET/DROP NOT NULL, SET/DROP DEFAULT, DROP IDENTITY, DROP EXPRESSION, SET "
                    "STORAGE, SET DATA TYPE, or ADD GENERATED after ALTER COLUMN",
                    "SET", at(1, 30))},
      {mysql(), "ALTER TABLE t ALTER COLUMN c SET COMPRESSION lz4",
       syntax_error("SET/DROP NOT NULL, SET/DROP DEFAULT, DROP IDENTITY, DROP EXPRESSION, SET "
                    "STORAGE, or SET DATA TYPE after ALTER COLUMN",
                    "SET", at(1, 30))},
      {postgres(), "ALTER TABLE t ALTER COLUMN c SET STORAGE x",
       syntax_error("storage value (PLAIN, EXTERNAL, EXTENDED, MAIN, or DEFAULT)", "x",
                    at(1, 42))},
      {postgres(), "ALTER TABLE t ALTER COLUMN c DROP IDENTITY IF x",
       syntax_error("end of statement", "IF", at(1, 44))},
      {postgres(), "ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS IDENTITY",
       syntax_error("AS", "IDENTITY", at(1, 52))},
      {postgres(), "ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (SEQUENCE NAME s START WITH 1)",
       syntax_error(")", "SEQUENCE", at(1, 65))},
      {postgres(), "ALTER TABLE t ALTER CONSTRAINT c DROP",
       syntax_error("DEFERRABLE, NOT DEFERRABLE, or INITIALLY after ALTER CONSTRAINT", "DROP",
                    at(1, 34))},
      {postgres(), "ALTER SEQUENCE s", syntax_error("an ALTER SEQUENCE action", "EOF")},
      {postgres(), "ALTER SEQUENCE s OWNER x",
       syntax_error("an ALTER SEQUENCE action", "OWNER", at(1, 18))},
      {mysql(), "ALTER TABLE t LOCK READ",
       syntax_error("DEFAULT, EXCLUSIVE, NONE or SHARED after LOCK [=]", "READ", at(1, 20))},
      {mysql(), "ALTER TABLE t ALGORITHM = MERGE",
       syntax_error("DEFAULT, INSTANT, INPLACE, or COPY after ALGORITHM [=]", "MERGE", at(1, 27))},
      {mysql(), "ALTER TABLE t AUTO_INCREMENT = 'x'", syntax_error("literal number", "'x'", at(1, 32))},
      {postgres(), "ALTER TABLE t CLUSTER BY a", syntax_error("(", "a", at(1, 26))},
      {postgres(), "ALTER TABLE t SET SCHEMA s", syntax_error("(", "SCHEMA", at(1, 19))},
  };
  expect_errors(rows);
}

TEST(AlterDrop, OtherAlterErrors) {
  // Similar statements fail with different lists. Plain ALTER VIEW falls back to a new query and
  // so expects AS, while with IF EXISTS it lists the operations instead. The statistics target has
  // to fit a 32-bit signed integer: 2147483648 is one more than the largest value, 2147483647. A
  // minus sign is read first, so in "- x" the error is at x, column 37. "SET schema =" is taken as
  // SET SCHEMA, which wants a name and meets the equals sign. ALTER POLICY has a fixed order, with
  // USING before WITH CHECK, so a USING that comes later is left over.
  const ErrorRow rows[] = {
      // VIEW
      {postgres(), "ALTER VIEW v ALTER COLUMN c DROP NOT NULL",
       syntax_error("SET DEFAULT or DROP DEFAULT", "DROP", at(1, 29))},
      {postgres(), "ALTER VIEW v SET security_barrier = true",
       syntax_error("(", "security_barrier", at(1, 18))},
      {postgres(), "ALTER VIEW v DROP x", syntax_error("AS", "DROP", at(1, 14))},
      {postgres(), "ALTER VIEW IF EXISTS v DROP x",
       syntax_error("ALTER, OWNER TO, RENAME, SET, or RESET after ALTER VIEW IF EXISTS", "DROP",
                    at(1, 24))},
      {postgres(), "ALTER VIEW v OWNER postgres", syntax_error("AS", "OWNER", at(1, 14))},
      {postgres(), "ALTER VIEW v RENAME COLUMN a b", syntax_error("TO", "b", at(1, 30))},
      // TYPE
      {postgres(), "ALTER TYPE t OWNER TO r",
       syntax_error("{RENAME TO | { RENAME | ADD } VALUE}", "OWNER", at(1, 14))},
      {postgres(), "ALTER TYPE t RENAME ATTRIBUTE a TO b",
       syntax_error("{RENAME TO | { RENAME | ADD } VALUE}", "RENAME", at(1, 14))},
      {postgres(), "ALTER TYPE mood RENAME VALUE 'a' 'b'", syntax_error("TO", "'b'", at(1, 34))},
      // SCHEMA
      {postgres(), "ALTER SCHEMA s RENAME t",
       syntax_error("ALTER SCHEMA operation", "RENAME", at(1, 16))},
      {postgres(), "ALTER SCHEMA s", syntax_error("ALTER SCHEMA operation", "EOF")},
      {postgres(), "ALTER SCHEMA s OWNER TO a RENAME TO b",
       syntax_error("end of statement", "RENAME", at(1, 27))},
      // COLLATION and STATISTICS
      {postgres(), "ALTER COLLATION c REFRESH",
       syntax_error("RENAME TO, OWNER TO, SET SCHEMA, or REFRESH VERSION after ALTER COLLATION",
                    "REFRESH", at(1, 19))},
      {postgres(), "ALTER STATISTICS s SET STATISTICS 2147483648",
       syntax_error("an integer", "2147483648", at(1, 35))},
      {postgres(), "ALTER STATISTICS s SET STATISTICS 1.5", syntax_error("an integer", "1.5", at(1, 35))},
      {postgres(), "ALTER STATISTICS s SET STATISTICS - x", syntax_error("an integer", "x", at(1, 37))},
      {postgres(), "ALTER STATISTICS IF EXISTS s OWNER TO r",
       syntax_error("SET STATISTICS after ALTER STATISTICS IF EXISTS", "OWNER", at(1, 30))},
      {postgres(), "ALTER STATISTICS s",
       syntax_error("OWNER TO, RENAME TO, SET SCHEMA, or SET STATISTICS", "EOF")},
      // POLICY and CONNECTOR
      {postgres(), "ALTER POLICY p ON t RENAME q", syntax_error("TO", "q", at(1, 28))},
      {postgres(), "ALTER POLICY p t", syntax_error("ON", "t", at(1, 16))},
      {postgres(), "ALTER POLICY p ON t USING x > 0", syntax_error("(", "x", at(1, 27))},
      {postgres(), "ALTER POLICY p ON t WITH CHECK (a) USING (b)",
       syntax_error("end of statement", "USING", at(1, 36))},
      {postgres(), "ALTER CONNECTOR c OWNER USER u", syntax_error("SET", "OWNER", at(1, 19))},
      {postgres(), "ALTER CONNECTOR c SET URL 'x' OWNER x",
       syntax_error("end of statement", "OWNER", at(1, 31))},
      // FUNCTION, AGGREGATE and ROUTINE
      {postgres(), "ALTER FUNCTION f(in_key.character varying)",
       syntax_error("a name or type", "character", at(1, 25))},
      {postgres(), "ALTER FUNCTION f() NO EXTENSION e",
       syntax_error("DEPENDS after NO", "EXTENSION", at(1, 23))},
      {postgres(), "ALTER FUNCTION f() CALLED ON NULL",
       syntax_error("at least one ALTER FUNCTION action", "CALLED", at(1, 20))},
      {postgres(), "ALTER FUNCTION f() RESTRICT",
       syntax_error("at least one ALTER FUNCTION action", "RESTRICT", at(1, 20))},
      {postgres(), "ALTER FUNCTION f() PARALLEL FAST",
       syntax_error("one of UNSAFE | RESTRICTED | SAFE", "FAST", at(1, 29))},
      {postgres(), "ALTER FUNCTION f() SECURITY NONE",
       syntax_error("DEFINER or INVOKER", "NONE", at(1, 29))},
      {postgres(), "ALTER FUNCTION f() EXTERNAL DEFINER", syntax_error("SECURITY", "DEFINER", at(1, 29))},
      {postgres(), "ALTER FUNCTION f() NOT STRICT", syntax_error("LEAKPROOF", "STRICT", at(1, 24))},
      {postgres(), "ALTER FUNCTION f() SET x y", syntax_error("= or TO", "y", at(1, 26))},
      {postgres(), "ALTER FUNCTION f() SET schema = 'x'", syntax_error("identifier", "=", at(1, 31))},
      {postgres(), "ALTER ROUTINE r() IMMUTABLE",
       syntax_error("RENAME TO, OWNER TO, or SET SCHEMA", "IMMUTABLE", at(1, 19))},
      {postgres(), "ALTER AGGREGATE a RENAME TO b", syntax_error("(", "RENAME", at(1, 19))},
      // OPERATOR, FAMILY and CLASS
      {postgres(), "ALTER OPERATOR = (t, t) SET ()",
       syntax_error("one of RESTRICT or JOIN or COMMUTATOR or NEGATOR or HASHES or MERGES", ")",
                    at(1, 30))},
      {postgres(), "ALTER OPERATOR = (t, t) SET (HASHES MERGES)", syntax_error(")", "MERGES", at(1, 37))},
      {postgres(), "ALTER OPERATOR = (t, t) SET LOGGED", syntax_error("(", "LOGGED", at(1, 29))},
      {postgres(), "ALTER OPERATOR = (t, t) RENAME TO x",
       syntax_error("OWNER TO, SET SCHEMA, or SET after ALTER OPERATOR", "RENAME", at(1, 25))},
      {postgres(), "ALTER OPERATOR = (t) OWNER TO r", syntax_error(",", ")", at(1, 20))},
      {postgres(), "ALTER OPERATOR CLASS c RENAME TO d", syntax_error("USING", "RENAME", at(1, 24))},
      {postgres(), "ALTER OPERATOR CLASS c USING btree RESET",
       syntax_error("RENAME TO, OWNER TO, or SET SCHEMA after ALTER OPERATOR CLASS", "RESET",
                    at(1, 36))},
      {postgres(), "ALTER OPERATOR FAMILY f USING gist ADD OPERATOR 15 <-> (point, point) FOR SORT",
       syntax_error("SEARCH or ORDER BY after FOR", "SORT", at(1, 75))},
      {postgres(), "ALTER OPERATOR FAMILY f USING btree DROP OPERATOR 1 < (integer, integer)",
       syntax_error("(", "<", at(1, 53))},
      {postgres(), "ALTER OPERATOR FAMILY f USING btree ADD OPERATOR x < (integer, integer)",
       syntax_error("literal int", "x", at(1, 50))},
      {postgres(), "ALTER OPERATOR FAMILY f USING btree ADD STORAGE integer",
       syntax_error("OPERATOR or FUNCTION", "STORAGE", at(1, 41))},
      {postgres(), "ALTER OPERATOR FAMILY f USING btree RENAME x",
       syntax_error("ADD, DROP, RENAME TO, OWNER TO, or SET SCHEMA after ALTER OPERATOR FAMILY",
                    "RENAME", at(1, 37))},
  };
  // Compares the full text, so a changed word or a position off by one column fails the row.
  expect_errors(rows);
}

TEST(AlterDrop, DropErrors) {
  // The order of the two words decides the error. CASCADE followed by RESTRICT is refused as a
  // conflict, placed at CASCADE, column 14, but after RESTRICT the statement is over and CASCADE
  // is left over. DROP ROLE refuses each of these options, yet "CASCADE RESTRICT" gives the
  // conflict message there too, so that check comes first. MATERIALIZED without VIEW is reported
  // at MATERIALIZED itself, not at the word after it.
  const ErrorRow rows[] = {
      {postgres(), "DROP", syntax_error(kDropKinds, "EOF")},
      {postgres(), "DROP MATERIALIZED t", syntax_error(kDropKinds, "MATERIALIZED", at(1, 6))},
      {postgres(), "DROP TEMPORARY TABLE t", syntax_error(kDropKinds, "TEMPORARY", at(1, 6))},
      {postgres(), "DROP TABLE t CASCADE RESTRICT",
       "sql parser error: Cannot specify both CASCADE and RESTRICT in DROP" + at(1, 14)},
      {postgres(), "DROP TABLE t RESTRICT CASCADE",
       syntax_error("end of statement", "CASCADE", at(1, 23))},
      {postgres(), "DROP ROLE r PURGE",
       "sql parser error: Cannot specify CASCADE, RESTRICT, or PURGE in DROP ROLE" + at(1, 13)},
      {postgres(), "DROP ROLE r CASCADE RESTRICT",
       "sql parser error: Cannot specify both CASCADE and RESTRICT in DROP" + at(1, 13)},
      {postgres(), "DROP TABLE t,", syntax_error("identifier", "EOF")},
      {postgres(), "DROP POLICY p", syntax_error("ON", "EOF")},
      {postgres(), "DROP OPERATOR FAMILY f RESTRICT", syntax_error("USING", "RESTRICT", at(1, 24))},
      {postgres(), "DROP OPERATOR + (integer integer)", syntax_error(",", "integer", at(1, 26))},
      {postgres(), "DROP CONNECTOR c CASCADE", syntax_error("end of statement", "CASCADE", at(1, 18))},
  };
  expect_errors(rows);
}

// The fields the lint rules read, which the renderings alone do not show.
TEST(AlterDrop, AlterTableRecordsItsPrefixesAndItsEnd) {
  // The statement is written with its semicolon because the token that ends it is checked below.
  // Counting from 1, that semicolon is character 49.
  const std::string sql = "ALTER TABLE ONLY public.t DROP PARTITION (a = 1);";
  Result<std::vector<Statement>> parsed = Parser::parse_sql(postgres(), sql);
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  // A reference into parsed, which therefore has to stay alive and unchanged while alter is used.
  // The assertion above comes first because value() is meaningful only for a successful parse.
  const AlterTable& alter = *qsql::get<Box<AlterTable>>(parsed.value().front().kind);
  EXPECT_TRUE(alter.only);
  EXPECT_FALSE(alter.if_exists);
  // With a separator present, end_token is the separator and not the last token of the statement;
  // its span gives the exact place in the source.
  EXPECT_EQ(alter.end_token.token.kind, TokenKind::SemiColon);
  EXPECT_EQ(alter.end_token.span.start, (Location{1, 49}));

  // No semicolon this time, so end_token falls back to the last word that was read. Code that uses
  // the field must be ready for both cases.
  const std::string unterminated = "ALTER TABLE t DROP COLUMN a CASCADE";
  Result<std::vector<Statement>> last = Parser::parse_sql(postgres(), unterminated);
  ASSERT_TRUE(last.ok()) << error_text(last);
  const AlterTable& ended = *qsql::get<Box<AlterTable>>(last.value().front().kind);
  EXPECT_TRUE(ended.end_token.token.is_keyword(Keyword::CASCADE));
}

TEST(AlterDrop, DialectGates) {
  // "<no error>" is the text expected when a statement parses, which lets accepted and refused
  // statements share a table. Under MySQL, RENAME CONSTRAINT is not a form of its own: CONSTRAINT
  // is taken as the old column name, so TO is due where a stands, at column 33. In the USING row
  // the type change itself is accepted and ends after bigint, and USING is what remains.
  const ErrorRow rows[] = {
      {mysql(), "ALTER TABLE t OWNER TO app_owner",
       syntax_error(kNoTableOperation, "OWNER", at(1, 15))},
      {mysql(), "ALTER TABLE t * DROP a", syntax_error(kNoTableOperation, "*", at(1, 15))},
      {mysql(), "ALTER TABLE t RENAME CONSTRAINT a TO b", syntax_error("TO", "a", at(1, 33))},
      {mysql(), "ALTER TABLE t ALTER COLUMN c TYPE bigint USING c",
       syntax_error("end of statement", "USING", at(1, 42))},
      {postgres(), "ALTER TABLE t DROP PRIMARY KEY", "<no error>"},
      {mysql(), "DROP TEMPORARY TABLE t", "<no error>"},
  };
  expect_errors(rows);
  // TEMPORARY reaches DROP SECRET only where the dialect reads it.
  Result<Statement> secret = parse_one(mysql(), "DROP TEMPORARY SECRET s");
  ASSERT_TRUE(secret.ok()) << error_text(secret);
  // The flag is read from the tree, since a parse that succeeded but dropped TEMPORARY would
  // otherwise pass unnoticed.
  EXPECT_EQ(qsql::get<Box<DropSecret>>(secret.value().kind)->temporary, true);
}

TEST(AlterDrop, SessionRoleWordsAreOwnersOnlyUnquoted) {
  struct Row {
    std::string_view sql;
    // Position of the expected alternative in the owner variant: 0 for a plain name, 1 for
    // CURRENT_ROLE, 2 for CURRENT_USER and 3 for SESSION_USER. Reordering the alternatives of that
    // variant changes these numbers.
    std::size_t kind;
  };
  // Quoting turns current_user from alternative 2 into 0, an ordinary name, and the words match in
  // either case. The word public has no alternative of its own and is a plain name too.
  const Row rows[] = {
      {"ALTER TABLE t OWNER TO current_user", 2},
      {"ALTER TABLE t OWNER TO \"current_user\"", 0},
      {"ALTER TABLE t OWNER TO CURRENT_ROLE", 1},
      {"ALTER TABLE t OWNER TO session_user", 3},
      {"ALTER TABLE t OWNER TO public", 0},
  };
  for (const Row& row : rows) {
    Result<Statement> parsed = parse_one(postgres(), row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    const AlterTable& alter = *qsql::get<Box<AlterTable>>(parsed.value().kind);
    // Each statement in the table has a single operation, so front() is the OWNER TO under test.
    const auto& owner = qsql::get<AlterTableOperation::OwnerTo>(alter.operations.front().kind);
    EXPECT_EQ(owner.new_owner.kind.index(), row.kind) << row.sql;
  }
}

// ADD PROJECTION and PART or PARTITION are read only for dialects other than
// this program's, so their readers are called here directly: each tree
// renders to a text that the same reader reads back as the same tree.
TEST(AlterDrop, ProjectionAndPartReadersReadBackWhatTheyRender) {
  using Op = AlterTableOperation;
  // parse_add_projection starts after the words ADD PROJECTION, so they are consumed here first.
  // The check on them is an EXPECT because the fatal ASSERT macros return without a value and
  // cannot be used in a lambda that returns one.
  const auto read_projection = [](std::string_view sql) -> Result<Op> {
    Parser parser = loaded_parser(postgres(), sql);
    EXPECT_TRUE(parser.parse_keywords({Keyword::ADD, Keyword::PROJECTION})) << sql;
    Result<Op> op = parse_add_projection(parser);
    // A reader that stopped early would still return a good result, so tokens left over count as a
    // failure. ADD_FAILURE records this and lets the caller go on to compare the trees.
    if (op.ok() && parser.peek_token_ref().token.kind != TokenKind::EOF_) {
      ADD_FAILURE() << sql << ": left " << to_string(parser.peek_token_ref());
    }
    return op;
  };
  // Consumes nothing beforehand, unlike read_projection: the reader takes PART or PARTITION
  // itself, since that word decides which alternative is built.
  const auto read_part = [](std::string_view sql) -> Result<Partition> {
    Parser parser = loaded_parser(postgres(), sql);
    return parse_part_or_partition(parser);
  };
  // These texts are already spelled the way the renderer writes them, so the rendering must equal
  // the input exactly. A row with lower-case keywords or other spacing would fail although it
  // parses.
  const std::string_view projections[] = {
      "ADD PROJECTION p (SELECT a, b)",
      "ADD PROJECTION IF NOT EXISTS p (SELECT *)",
      "ADD PROJECTION p (SELECT a, count(*) AS n GROUP BY a ORDER BY n DESC)",
      "ADD PROJECTION p (SELECT a ORDER BY a)",
  };
  for (std::string_view sql : projections) {
    Result<Op> op = read_projection(sql);
    ASSERT_TRUE(op.ok()) << sql << ": " << error_text(op);
    EXPECT_EQ(to_string(op.value()), sql);
    // Reads the rendering, not the original text, and then compares trees, which also covers
    // details that would look alike in the text alone.
    Result<Op> again = read_projection(to_string(op.value()));
    ASSERT_TRUE(again.ok()) << sql << ": " << error_text(again);
    EXPECT_EQ(again.value(), op.value()) << sql;
  }
  // Has GROUP BY but no ORDER BY, to show that the two clauses are recorded separately and that a
  // missing one stays empty. The result is kept in a variable because grouped refers into it.
  const Result<Op> grouped_op =
      read_projection("ADD PROJECTION IF NOT EXISTS p (SELECT a GROUP BY a)");
  ASSERT_TRUE(grouped_op.ok()) << error_text(grouped_op);
  const auto& grouped = qsql::get<Op::AddProjection>(grouped_op.value().kind);
  EXPECT_TRUE(grouped.if_not_exists);
  EXPECT_TRUE(grouped.select.group_by.has_value());
  EXPECT_FALSE(grouped.select.order_by.has_value());

  // The second text checks that PARTITION takes a whole expression: a reader that stopped after
  // 2024 would render without the "+ 1" and fail the comparison.
  for (std::string_view sql : {"PART 'all'", "PARTITION 2024 + 1"}) {
    Result<Partition> partition = read_part(sql);
    ASSERT_TRUE(partition.ok()) << sql << ": " << error_text(partition);
    EXPECT_EQ(to_string(partition.value()), sql);
    EXPECT_EQ(read_part(to_string(partition.value())).value(), partition.value()) << sql;
  }
  // Both inputs have the same operand, so only the leading word can pick the alternative: Part for
  // PART and Expr for PARTITION. The temporary results live until the end of each full expression,
  // long enough for the check.
  EXPECT_TRUE(qsql::holds_alternative<Partition::Part>(read_part("PART 1").value().kind));
  EXPECT_TRUE(qsql::holds_alternative<Partition::Expr>(read_part("PARTITION 1").value().kind));

  // The second member is a std::string because the expected texts are built on the spot, and a
  // string_view would be left pointing at a destroyed temporary. The rows fix the order of the
  // parts: a name is required, the parenthesis opens before SELECT, and GROUP BY has to come
  // before ORDER BY. With the two swapped, the list is over after "ORDER BY a" and a closing
  // parenthesis is due at GROUP, column 39.
  const std::pair<std::string_view, std::string> projection_errors[] = {
      {"ADD PROJECTION p SELECT a", syntax_error("(", "SELECT", at(1, 18))},
      {"ADD PROJECTION p (a)", syntax_error("SELECT", "a", at(1, 19))},
      {"ADD PROJECTION p (SELECT a", syntax_error(")", "EOF")},
      {"ADD PROJECTION p (SELECT a ORDER BY a GROUP BY a)",
       syntax_error(")", "GROUP", at(1, 39))},
      {"ADD PROJECTION (SELECT a)", syntax_error("identifier", "(", at(1, 16))},
  };
  for (const auto& [sql, error] : projection_errors) {
    // A failed read skips the check for leftover tokens, so these rows are judged by their error
    // text alone.
    EXPECT_EQ(error_text(read_projection(sql)), error) << sql;
  }
  // PARTS is a different word, not PART with something after it, so it is refused at column 1
  // before an expression is tried. The next check gives the right word with nothing behind it,
  // which fails in the expression reader instead.
  EXPECT_EQ(error_text(read_part("PARTS 1")),
            syntax_error("one of PART or PARTITION", "PARTS", at(1, 1)));
  EXPECT_EQ(error_text(read_part("PART")), syntax_error("an expression", "EOF"));
}

}  // namespace
}  // namespace qsql::testing
