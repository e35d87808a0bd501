// CREATE TABLE, CREATE INDEX and CREATE SEQUENCE: every row of the round-trip
// table renders as expected and reads back as the same tree; the exact
// errors with their positions; the dialect gates; the values the lint rules
// read; and the nesting limit of key-value options.

#include <gtest/gtest.h>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_index.h"
#include "ast/create_table.h"
#include "ast/key_value_options.h"
#include "create_table_rows.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "statement_rows_check.h"

namespace qsql::testing {
namespace {

TEST(CreateTable, RenderAndReadBackAsTheSameTree) {
  // OwnLayout is passed because a table with columns is laid out over several lines in pretty
  // mode, so its pretty text is not the one-line rendering.
  expect_rows_round_trip(create_table_rows(), PrettyLayout::OwnLayout);
}

// The block between the parentheses gets one line for each column or constraint, and the clauses
// behind it stay on the line of the closing parenthesis. An empty list stays `()` on one line, and
// a sequence, which has no such block, looks the same in both modes.
TEST(CreateTable, PrettyModeLaysOutOnlyTheColumnBlock) {
  struct PrettyRow {
    std::string_view sql;
    std::string_view pretty;
  };
  const PrettyRow rows[] = {
      // Key columns wait for the ORDER BY items of the query family, so the
      // constraint in the block is a named CHECK.
      {"CREATE TABLE t (a INT NOT NULL, b TEXT, CONSTRAINT c CHECK (a > 0)) WITH (fillfactor = 70)",
       "CREATE TABLE t (\n  a INT NOT NULL,\n  b TEXT,\n  CONSTRAINT c CHECK (a > 0)\n) WITH "
       "(fillfactor = 70)"},
      {"CREATE TABLE t (CHECK (a > 0))", "CREATE TABLE t (\n  CHECK (a > 0)\n)"},
      {"CREATE TABLE t ()", "CREATE TABLE t ()"},
      {"CREATE SEQUENCE s CACHE 1", "CREATE SEQUENCE s CACHE 1"},
  };
  for (const PrettyRow& row : rows) {
    Result<Statement> parsed = parse_one(postgres(), row.sql);
    // Asserted before parsed.value() is read. The row's SQL is added to the message because a
    // failure here ends the loop and would otherwise not tell which row caused it.
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    Result<std::string> pretty = render(parsed.value(), RenderMode::Pretty);
    ASSERT_TRUE(pretty.ok()) << row.sql << ": " << pretty.error().message;
    EXPECT_EQ(pretty.value(), row.pretty) << row.sql;
    // The laid-out text is parsed once more, since a line break in the wrong place could change
    // the statement without looking wrong.
    Result<Statement> again = parse_one(postgres(), pretty.value());
    ASSERT_TRUE(again.ok()) << pretty.value();
    EXPECT_EQ(again.value(), parsed.value()) << row.sql;
  }
}

// Several rows fail one word later than a reader may expect, because a keyword was accepted as a
// name. In CONSTRAINT PRIMARY KEY (a) the name is PRIMARY, so KEY at column 36 is the surprise. In
// CREATE TABLE IF t the table is called IF and `t` is left over. In CREATE INDEX IF NOT EXISTS ON
// t the index is called ON.
TEST(CreateTable, ExactErrors) {
  // What the parser expects when a statement was read to its end and text remains. Such a row
  // shows that a clause was not taken up, not that it was read and found wrong.
  const std::string end_of_statement = "end of statement";
  // A repeated sequence option is reported at the token behind the repeated words: in `AS integer
  // AS bigint` the second AS is at column 30 and the error at 33, where `bigint` stands. When the
  // text ends after the second AS there is no such token, so the row expects no position.
  const ErrorRow rows[] = {
      // The column list
      {postgres(), "CREATE TABLE t (a INT,)",
       syntax_error("column name or constraint definition", ")", at(1, 23))},
      {mysql(), "CREATE TABLE t (a INT,)",
       syntax_error("column name or constraint definition", ")", at(1, 23))},
      {postgres(), "CREATE TABLE t (a INT b INT)",
       syntax_error("',' or ')' after column definition", "b", at(1, 23))},
      {postgres(), "CREATE TABLE t (a INT", syntax_error("',' or ')' after column definition", "EOF")},
      {postgres(), "CREATE TABLE t (a INT CONSTRAINT c, b INT)",
       syntax_error("constraint details after CONSTRAINT <name>", ",", at(1, 35))},
      {postgres(), "CREATE TABLE t ('a' INT)",
       syntax_error("column name or constraint definition", "'a'", at(1, 17))},
      {postgres(), "CREATE TABLE t (a INT AUTO_INCREMENT NOT NULL)",
       syntax_error("',' or ')' after column definition", "AUTO_INCREMENT", at(1, 23))},
      // Column options
      {postgres(), "CREATE TABLE t (a INT GENERATED ALWAYS AS (a + 1))",
       syntax_error("STORED", ")", at(1, 50))},
      {mysql(), "CREATE TABLE t (a INT AS b)", syntax_error("(", "b", at(1, 26))},
      {postgres(), "CREATE TABLE t (a INT COMMENT x)", syntax_error("string literal", "x", at(1, 31))},
      {postgres(), "CREATE TABLE t (a INT REFERENCES p ())", syntax_error("identifier", ")", at(1, 37))},
      {postgres(), "CREATE TABLE t (a INT REFERENCES p ON DELETE NOTHING)",
       syntax_error("one of RESTRICT, CASCADE, SET NULL, NO ACTION or SET DEFAULT", "NOTHING",
                    at(1, 46))},
      {postgres(), "CREATE TABLE t (a INT REFERENCES p MATCH NONE)",
       syntax_error("one of FULL, PARTIAL or SIMPLE", "NONE", at(1, 42))},
      {postgres(), "CREATE TABLE t (a INT UNIQUE INITIALLY LATER)",
       syntax_error("one of DEFERRED or IMMEDIATE", "LATER", at(1, 40))},
      {postgres(), "CREATE TABLE t (a INT STORAGE FAST)",
       syntax_error("storage value (PLAIN, EXTERNAL, EXTENDED, MAIN, or DEFAULT)", "FAST",
                    at(1, 31))},
      // Table constraints
      {postgres(), "CREATE TABLE t (CONSTRAINT PRIMARY KEY (a))",
       syntax_error("PRIMARY, UNIQUE, FOREIGN, or CHECK", "KEY", at(1, 36))},
      {postgres(), "CREATE TABLE t (CONSTRAINT c (a))",
       syntax_error("PRIMARY, UNIQUE, FOREIGN, or CHECK", "(", at(1, 30))},
      {postgres(), "CREATE TABLE t (UNIQUE KEY uk (a))",
       syntax_error("`index_name` or `(column_name [, ...])`", "uk", at(1, 28))},
      {postgres(), "CREATE TABLE t (UNIQUE NULLS (a))", syntax_error("DISTINCT", "(", at(1, 30))},
      {postgres(), "CREATE TABLE t (PRIMARY KEY USING BTREE (a))",
       syntax_error("a list of columns in parentheses", "BTREE", at(1, 35))},
      {postgres(), "CREATE TABLE t (FOREIGN KEY REFERENCES p)",
       syntax_error("a list of columns in parentheses", "p", at(1, 40))},
      {postgres(), "CREATE TABLE t (PRIMARY KEY (a,))", syntax_error("an expression", ")", at(1, 32))},
      {mysql(), "CREATE TABLE t (CONSTRAINT k KEY (a))",
       syntax_error("PRIMARY, UNIQUE, FOREIGN, or CHECK", "KEY", at(1, 30))},
      {mysql(), "CREATE TABLE t (CONSTRAINT c FULLTEXT (body))",
       syntax_error("FULLTEXT or SPATIAL option without constraint name", "c", at(1, 30))},
      {mysql(), "CREATE TABLE t (key INT)",
       syntax_error("a list of columns in parentheses", ")", at(1, 24))},
      // The clauses after the column list
      {postgres(), "CREATE TABLE p1 PARTITION OF p;",
       syntax_error("FOR VALUES or DEFAULT after PARTITION OF", ";", at(1, 31))},
      {postgres(), "CREATE TABLE p1 PARTITION OF p FOR VALUES IN ()",
       syntax_error("at least one value", ")", at(1, 47))},
      {postgres(), "CREATE TABLE p1 PARTITION OF p FOR VALUES FROM (1)", syntax_error("TO", "EOF")},
      {postgres(), "CREATE TABLE p1 PARTITION OF p FOR VALUES WITH (REMAINDER 3, MODULUS 4)",
       syntax_error("MODULUS", "REMAINDER", at(1, 49))},
      {postgres(), "CREATE TABLE p1 PARTITION OF p FOR VALUES WITH (MODULUS -4, REMAINDER 0)",
       syntax_error("literal int", "-", at(1, 57))},
      {postgres(), "CREATE TABLE p1 PARTITION OF p FOR VALUES LESS THAN (5)",
       syntax_error("IN, FROM, or WITH after FOR VALUES", "LESS", at(1, 43))},
      {postgres(), "CREATE TABLE t (LIKE s INCLUDING ALL)", syntax_error(")", "INCLUDING", at(1, 24))},
      {postgres(), "CREATE TABLE t (a int) ON COMMIT KEEP",
       "sql parser error: Expecting DELETE ROWS, PRESERVE ROWS or DROP" + at(1, 34)},
      {postgres(), "CREATE TABLE t (a int) DISTSTYLE 'x'",
       syntax_error("AUTO, EVEN, KEY, or ALL", "'x'", at(1, 34))},
      {postgres(), "CREATE TABLE t (a int) BACKUP MAYBE",
       syntax_error("one of YES or NO", "MAYBE", at(1, 31))},
      {postgres(), "CREATE TABLE t (a int) STRICT WITHOUT ROWID",
       syntax_error(end_of_statement, "WITHOUT", at(1, 31))},
      {postgres(), "CREATE TABLE IF t (a int)", syntax_error(end_of_statement, "t", at(1, 17))},
      {postgres(), "CREATE TABLE t SELECT 1", syntax_error(end_of_statement, "SELECT", at(1, 16))},
      {postgres(), "CREATE TABLE t (a int) INHERITS ()", syntax_error("identifier", ")", at(1, 34))},
      {mysql(), "CREATE TABLE t (a int) COMMENT=42",
       syntax_error("Token::SingleQuotedString", "42", at(1, 32))},
      {mysql(), "CREATE TABLE t (a int) TABLESPACE ts STORAGE flash",
       syntax_error("Storage type (DISK or MEMORY)", "flash", at(1, 46))},
      {mysql(), "CREATE TABLE t (a int) UNION t1", syntax_error("Token::LParen", "t1", at(1, 30))},
      // CREATE INDEX
      {postgres(), "CREATE INDEX IF NOT EXISTS ON t (a)", syntax_error("ON", "t", at(1, 31))},
      {postgres(), "CREATE INDEX ASYNC CONCURRENTLY i ON t (a)",
       syntax_error("ON", "i", at(1, 33))},
      {postgres(), "CREATE INDEX i ON ONLY t (a)", syntax_error("a list of columns in parentheses",
                                                            "t", at(1, 24))},
      {postgres(), "CREATE INDEX i ON t a", syntax_error("a list of columns in parentheses", "a",
                                                     at(1, 21))},
      {postgres(), "CREATE INDEX i ON t (a) INCLUDE b", syntax_error("(", "b", at(1, 33))},
      {postgres(), "CREATE INDEX i ON t (a) NULLS NOT", syntax_error("DISTINCT", "EOF")},
      {mysql(), "CREATE INDEX i ON t (a) WITH (fillfactor = 70)",
       syntax_error(end_of_statement, "WITH", at(1, 25))},
      {postgres(), "CREATE INDEX i ON t (a) COMMENT 42", syntax_error("literal string", "42", at(1, 33))},
      {mysql(), "CREATE INDEX i ON t (a) ALGORITHM = FAST",
       syntax_error("DEFAULT, INSTANT, INPLACE, or COPY after ALGORITHM [=]", "FAST", at(1, 37))},
      {mysql(), "CREATE INDEX i ON t (a) LOCK FULL",
       syntax_error("DEFAULT, EXCLUSIVE, NONE or SHARED after LOCK [=]", "FULL", at(1, 30))},
      // CREATE SEQUENCE
      {postgres(), "CREATE SEQUENCE s AS integer AS bigint",
       "sql parser error: conflicting or redundant sequence AS data_type options" + at(1, 33)},
      {postgres(), "CREATE SEQUENCE s OWNED BY t.id OWNED BY NONE",
       "sql parser error: conflicting or redundant sequence OWNED BY options" + at(1, 42)},
      {postgres(), "CREATE SEQUENCE s AS integer AS",
       "sql parser error: conflicting or redundant sequence AS data_type options"},
      {postgres(), "CREATE SEQUENCE s CACHE 'x'", syntax_error("literal number", "'x'", at(1, 25))},
      {postgres(), "CREATE SEQUENCE s MINVALUE (1)", syntax_error("a value", "(", at(1, 28))},
      {postgres(), "CREATE SEQUENCE s NO FOO", syntax_error(end_of_statement, "NO", at(1, 19))},
      {postgres(), "CREATE SEQUENCE s OWNED t", syntax_error(end_of_statement, "OWNED", at(1, 19))},
      {postgres(), "CREATE SEQUENCE IF NOT s", syntax_error(end_of_statement, "NOT", at(1, 20))},
      {postgres(), "CREATE SEQUENCE", syntax_error("identifier", "EOF")},
  };
  // The loop goes on after a mismatch, so one run lists every row whose message has changed.
  for (const ErrorRow& row : rows) {
    // The complete message is compared, position included. The dialect name is printed with the
    // SQL because a text can occur under two dialects, as `(a INT,)` does in the first two rows.
    EXPECT_EQ(error_text(Parser::parse_sql(row.dialect, row.sql)), row.error)
        << row.dialect.name() << ": " << row.sql;
  }
}

// Gives a reference into the statement, not a copy, so the caller has to keep the parsed result in
// a variable for as long as it reads the table. The kind is not tested here: call it after the
// parse was asserted and for CREATE TABLE text.
const CreateTable& table_of(const Statement& statement) {
  return *qsql::get<Box<CreateTable>>(statement.kind);
}

// Words read between CREATE and TABLE are handed on to the table by the dispatch. GLOBAL and LOCAL
// share one field, and so do MULTISET and SET, with the second word of each pair stored as false.
// When LOCAL and GLOBAL are both written, the row expects GLOBAL to win.
TEST(CreateTable, DispatchModifiersReachTheTable) {
  // The two optional fields keep `not written` apart from false, which the writer needs so as not
  // to add LOCAL or SET to a plain table. `temporary` has no such third state.
  struct ModifierRow {
    std::string_view sql;
    std::optional<bool> global;
    std::optional<bool> multiset;
    bool temporary;
  };
  const ModifierRow rows[] = {
      {"CREATE TABLE t (a INT)", std::nullopt, std::nullopt, false},
      {"CREATE LOCAL TEMP TABLE t (a INT)", false, std::nullopt, true},
      {"CREATE LOCAL GLOBAL TEMP TABLE t (a INT)", true, std::nullopt, true},
      {"CREATE SET TABLE t (a INT)", std::nullopt, false, false},
      {"CREATE MULTISET TABLE t (a INT)", std::nullopt, true, false},
      // The view parameters reach only views; here they are dropped.
      {"CREATE TEMPORARY ALGORITHM = MERGE TABLE t (a INT)", std::nullopt, std::nullopt, true},
  };
  for (const ModifierRow& row : rows) {
    Result<Statement> parsed = parse_one(postgres(), row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    // The reference points into `parsed`, which lives until the end of this round of the loop.
    const CreateTable& table = table_of(parsed.value());
    // Optionals are compared as a whole, so an unset field does not pass for false: the plain
    // table expects nullopt here, the LOCAL one false.
    EXPECT_EQ(table.global, row.global) << row.sql;
    EXPECT_EQ(table.multiset, row.multiset) << row.sql;
    EXPECT_EQ(table.temporary, row.temporary) << row.sql;
  }
}

// The same text is read under both dialects, so the difference in outcome can come from nothing
// but the dialect.
TEST(CreateTable, AutoIncrementIsAnOptionOnlyUnderMySql) {
  const std::string_view sql = "CREATE TABLE t (id INT AUTO_INCREMENT)";
  Result<Statement> mysql_table = parse_one(mysql(), sql);
  ASSERT_TRUE(mysql_table.ok()) << error_text(mysql_table);
  const std::vector<ColumnOptionDef>& options = table_of(mysql_table.value()).columns[0].options;
  // Exactly one option is asserted before options[0] is read. It also shows that the word was not
  // stored twice or split into parts.
  ASSERT_EQ(options.size(), 1u);
  // MySQL's word has no option kind of its own: it is kept as a list of raw tokens, which the
  // rendering can write back.
  const auto* specific = qsql::get_if<ColumnOption::DialectSpecific>(&options[0].option.kind);
  ASSERT_NE(specific, nullptr);
  ASSERT_EQ(specific->tokens.size(), 1u);
  // The token is tested as a keyword, not by its text, so a quoted identifier of the same spelling
  // would not do.
  EXPECT_TRUE(specific->tokens[0].is_keyword(Keyword::AUTO_INCREMENT));

  // PostgreSQL builds nothing on the word, so it refuses the statement
  // instead of dropping the word from it.
  EXPECT_EQ(error_text(Parser::parse_sql(postgres(), sql)),
            syntax_error("',' or ')' after column definition", "AUTO_INCREMENT", at(1, 24)));
}

// A word the reading builds nothing on ends the column definition where it
// stands, so that the statement is refused whole: read and dropped, the word
// would vanish from the fixed SQL. Each row is refused at its word.
TEST(CreateTable, WordsTheTreeCannotKeepAreRefused) {
  // The message of the column list when a column has ended and neither a comma nor the closing
  // parenthesis follows. Rows about other statements expect the message of whatever reads on
  // there, such as `)` after a view column.
  const std::string column_end = "',' or ')' after column definition";
  // For an option of several words the error stands at its first word, however far the reading
  // got. In `b int GENERATED ALWAYS AS NULL` the mismatch is NULL at column 43, but GENERATED at
  // column 23 is reported, so the words between were given back. Once the parenthesis of the
  // expression has been read this no longer holds: a missing STORED is reported where it should
  // stand.
  const ErrorRow rows[] = {
      {postgres(), "CREATE TABLE t (id serial, b int IDENTITY, c int AUTO_INCREMENT)",
       syntax_error(column_end, "IDENTITY", at(1, 34))},
      {mysql(), "CREATE TABLE t (b int IDENTITY)", syntax_error(column_end, "IDENTITY", at(1, 23))},
      {postgres(), "CREATE TABLE t (b int AUTOINCREMENT)",
       syntax_error(column_end, "AUTOINCREMENT", at(1, 23))},
      {mysql(), "CREATE TABLE t (b int AUTOINCREMENT)",
       syntax_error(column_end, "AUTOINCREMENT", at(1, 23))},
      {postgres(), "CREATE TABLE t (b int DESC)", syntax_error(column_end, "DESC", at(1, 23))},
      {mysql(), "CREATE TABLE t (b int ASC NOT NULL)", syntax_error(column_end, "ASC", at(1, 23))},
      {postgres(), "CREATE TABLE t (b int ON UPDATE NULL)", syntax_error(column_end, "ON", at(1, 23))},
      {postgres(), "CREATE TABLE t (b int AS NULL)", syntax_error(column_end, "AS", at(1, 23))},
      {postgres(), "CREATE TABLE t (b int SRID NULL)", syntax_error(column_end, "SRID", at(1, 23))},
      {postgres(), "CREATE TABLE t (b int GENERATED NULL)",
       syntax_error(column_end, "GENERATED", at(1, 23))},
      {postgres(), "CREATE TABLE t (b int GENERATED ALWAYS AS NULL)",
       syntax_error(column_end, "GENERATED", at(1, 23))},
      {postgres(), "ALTER TABLE t ADD COLUMN b int IDENTITY",
       syntax_error("end of statement", "IDENTITY", at(1, 32))},
      {postgres(), "CREATE VIEW v (a DESC) AS SELECT 1", syntax_error(")", "DESC", at(1, 18))},
      {postgres(), "CREATE TABLE t CLONE (a int)", syntax_error("identifier", "(", at(1, 22))},
      {postgres(), "CREATE CONSTRAINT TRIGGER t AFTER INSERT ON x FROM 5 FOR EACH ROW EXECUTE "
                   "FUNCTION f()",
       syntax_error("identifier", "5", at(1, 52))},
  };
  // The expected position is what these rows are about. A parser that swallowed the word and
  // failed later could give a similar message, but at another column.
  expect_errors(rows);
}

// COLLATE and NOT can both carry on an expression, so the reading of a default value has to stop
// in front of them. If it did not, 'x' COLLATE de_DE would become the default and the column would
// lose its collation.
TEST(CreateTable, DefaultLeavesNotNullAndCollateToTheColumn) {
  Result<Statement> parsed =
      parse_one(postgres(), "CREATE TABLE t (a TEXT DEFAULT 'x' COLLATE de_DE NOT NULL)");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const std::vector<ColumnOptionDef>& options = table_of(parsed.value()).columns[0].options;
  // Three separate options, in the order of the text. Had the default taken in one of the others,
  // the count would be lower and the indexes below would run past the end.
  ASSERT_EQ(options.size(), 3u);
  EXPECT_TRUE(qsql::holds_alternative<ColumnOption::Default>(options[0].option.kind));
  EXPECT_TRUE(qsql::holds_alternative<ColumnOption::Collation>(options[1].option.kind));
  EXPECT_TRUE(qsql::holds_alternative<ColumnOption::NotNull>(options[2].option.kind));
}

// Reading a column may switch the parser's mode while an expression is open, and it has to put
// back the mode it was called with. The last two texts break off inside an expression, so the
// restoring must also happen on the way out of an error.
TEST(CreateTable, AColumnDefinitionGivesBackTheModeItFound) {
  for (std::string_view sql : {"a INT DEFAULT 1 NOT NULL", "a INT CHECK (a IS NOT NULL)",
                               "a INT DEFAULT (", "a INT CHECK (a +"}) {
    Parser parser = loaded_parser(postgres(), sql);
    // The mode is set by hand before the reading, so that a column reading which reset it to a
    // fixed value, instead of the one it found, would be noticed.
    parser.set_mode(ParserMode::ConnectBy);
    (void)parse_column_def(parser, false);
    // The result of the reading is dropped above because two of the texts can't succeed; the mode
    // has to be the same either way.
    EXPECT_EQ(parser.mode(), ParserMode::ConnectBy) << sql;
  }
}

TEST(CreateTable, AColumnWithoutTypeGetsTheUnspecifiedTypeWhereTypesAreOptional) {
  // The closing parenthesis stands where a type would be, as it does for the last column of a
  // list.
  Parser parser = loaded_parser(postgres(), "a )");
  // The second argument is what allows a column without a type; the mode test above passes false.
  Result<ColumnDef> column = parse_column_def(parser, true);
  ASSERT_TRUE(column.ok()) << error_text(column);
  EXPECT_TRUE(qsql::holds_alternative<DataType::Unspecified>(column.value().data_type.kind));
  // The parenthesis is still the next token, since it belongs to the caller that reads the list.
  // Peeking leaves it there.
  EXPECT_EQ(parser.peek_token().token.kind, TokenKind::RParen);
}

// A dump's tables and sequences are kept by the thousand: their lists hold
// their records and no room to grow, whatever commas their parts hold.
TEST(CreateTable, ListsKeepNoUnusedRoom) {
  // The first text has three columns but five commas, three of them inside a type, a call and an
  // array, so reserving by counting commas would make room for six. The second has five columns,
  // and a vector that doubles as it grows would end with room for eight.
  for (std::string_view sql :
       {"CREATE TABLE t (a NUMERIC(10, 2) DEFAULT f(1, 2), b INT[] DEFAULT ARRAY[1, 2], c TEXT)",
        "CREATE TABLE t (a INT, b INT, c INT, d INT, e INT)"}) {
    Result<Statement> parsed = parse_one(postgres(), sql);
    ASSERT_TRUE(parsed.ok()) << error_text(parsed);
    const std::vector<ColumnDef>& columns = table_of(parsed.value()).columns;
    // Capacity is compared with size, so any spare slot fails. Code that adds to these lists after
    // the parse would give up this property.
    EXPECT_EQ(columns.capacity(), columns.size()) << sql;
  }
  // AS integer is not among the five options expected below, as the type has a field of its own.
  // START, INCREMENT, NO MINVALUE, NO MAXVALUE and CACHE make up the list.
  Result<Statement> parsed = parse_one(
      postgres(), "CREATE SEQUENCE s AS integer START WITH 1 INCREMENT BY 1 NO MINVALUE NO MAXVALUE CACHE 1");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const std::vector<SequenceOptions>& options = qsql::get<Box<CreateSequence>>(parsed.value().kind)->sequence_options;
  EXPECT_EQ(options.size(), 5u);
  EXPECT_EQ(options.capacity(), options.size());
}

// Where USING stands decides where it is kept: the one ahead of ON fills using_, the one behind
// the key list becomes an index option. The text names HASH in one place and BTREE in the other so
// that a mix-up shows.
TEST(CreateIndex, MethodsFlagsAndTrailingOptions) {
  Result<Statement> parsed = parse_one(
      mysql(), "CREATE UNIQUE INDEX i USING HASH ON t (a) USING BTREE COMMENT 'c' LOCK NONE");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const CreateIndex& index = *qsql::get<Box<CreateIndex>>(parsed.value().kind);
  EXPECT_TRUE(index.unique);
  ASSERT_TRUE(index.using_.has_value());
  EXPECT_TRUE(qsql::holds_alternative<IndexType::Hash>(index.using_->kind));
  // USING BTREE and COMMENT count as index options. LOCK follows them in the text but is stored in
  // a second list.
  ASSERT_EQ(index.index_options.size(), 2u);
  EXPECT_TRUE(qsql::holds_alternative<IndexOption::Using>(index.index_options[0].kind));
  ASSERT_EQ(index.alter_options.size(), 1u);
  // LOCK can be written with or without an equals sign. The flag records that there was none, so
  // that the rendering can repeat the form.
  EXPECT_FALSE(qsql::get<AlterTableOperation::Lock>(index.alter_options[0].kind).equals);

  // CONCURRENTLY comes first here on purpose. In the opposite order CONCURRENTLY is taken as the
  // index name, which the error row with ASYNC CONCURRENTLY pins down.
  Result<Statement> pg = parse_one(postgres(), "CREATE INDEX CONCURRENTLY ASYNC i ON t (a)");
  ASSERT_TRUE(pg.ok()) << error_text(pg);
  const CreateIndex& async = *qsql::get<Box<CreateIndex>>(pg.value().kind);
  EXPECT_TRUE(async.concurrently);
  EXPECT_TRUE(async.async);
  // Checked so that the flag set in the first half of the test is known to come from the word
  // UNIQUE.
  EXPECT_FALSE(async.unique);
}

// The index rows above wait for their keys to render, so the quote doubling
// of a stored comment is checked on the option alone.
TEST(CreateIndex, AStoredCommentQuoteCannotEndTheLiteral) {
  // In the SQL the doubled quote stands for one quote inside the literal, so the comment reads
  // it's.
  Result<Statement> parsed = parse_one(mysql(), "CREATE INDEX i ON t (a) COMMENT 'it''s'");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const CreateIndex& index = *qsql::get<Box<CreateIndex>>(parsed.value().kind);
  ASSERT_EQ(index.index_options.size(), 1u);
  // The writer has to double the quote again. Written singly, the text would be COMMENT 'it's',
  // where the literal ends after `it` and the rest is stray SQL.
  EXPECT_EQ(to_string(index.index_options[0]), "COMMENT 'it''s'");
}

// Unlike AS and OWNED BY, whose repeats are errors, CACHE and CYCLE may come again. Nothing is
// merged or overruled, so the contradicting CYCLE and NO CYCLE both stay in the list.
TEST(CreateSequence, OptionsKeepTheirOrderAndRepeats) {
  Result<Statement> parsed =
      parse_one(postgres(), "CREATE SEQUENCE s CACHE 1 AS bigint CACHE 20 CYCLE NO CYCLE");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const auto& sequence = *qsql::get<Box<CreateSequence>>(parsed.value().kind);
  ASSERT_TRUE(sequence.data_type.has_value());
  // AS bigint stands between the two CACHE options but goes to data_type, so it takes no place in
  // the list. The indexes are 0 for CACHE 1, 1 for CACHE 20, 2 for CYCLE and 3 for NO CYCLE.
  ASSERT_EQ(sequence.sequence_options.size(), 4u);
  EXPECT_TRUE(qsql::holds_alternative<SequenceOptions::Cache>(sequence.sequence_options[1].kind));
  // CYCLE and NO CYCLE are one kind of option, told apart by this flag: false for the plain word,
  // true with NO in front.
  EXPECT_EQ(qsql::get<SequenceOptions::Cycle>(sequence.sequence_options[2].kind).no, false);
  EXPECT_EQ(qsql::get<SequenceOptions::Cycle>(sequence.sequence_options[3].kind).no, true);
}

TEST(CreateSequence, OwnedByNoneIsTheBareWordAndAQuotedNoneIsAName) {
  // Both pairs must have the same type for the braced list to be a range, so the empty case is
  // spelled std::optional<char>() and not std::nullopt. The quote is not handed to the parser; it
  // just selects the expected rendering.
  for (auto [sql, quote] : {std::pair{"CREATE SEQUENCE s OWNED BY none", std::optional<char>()},
                            std::pair{"CREATE SEQUENCE s OWNED BY \"NONE\"", std::optional('"')}}) {
    Result<Statement> parsed = parse_one(postgres(), sql);
    ASSERT_TRUE(parsed.ok()) << error_text(parsed);
    const auto& sequence = *qsql::get<Box<CreateSequence>>(parsed.value().kind);
    ASSERT_TRUE(sequence.owned_by.has_value());
    // The rendering tells the two apart. The bare word is recognised in lower case and comes out
    // as NONE, while the quoted one keeps its quotes; without them it would read back as no owner
    // at all.
    EXPECT_EQ(to_string(*sequence.owned_by), quote ? "\"NONE\"" : "NONE") << sql;
  }
}

// Shared by two tests: `rendering` holds the rendered options in the first and the complete error
// text in the second.
struct KeyValueRow {
  std::string_view sql;
  // A std::string, because the error rows fill it with text built on the spot, which a view would
  // not keep alive.
  std::string rendering;
};

// What follows an opening parenthesis decides the value: ('x', 'y') is a list of values, while a
// name with an equals sign starts nested options. The outer parentheses are not part of the
// rendering, and TRUE comes out in lower case.
TEST(KeyValueOptions, ValuesListsAndNestedOptions) {
  // The last two rows differ just in the comma between the nested options. The separator is kept
  // as it was written, so each row must give back its own form.
  const KeyValueRow rows[] = {
      {"(a = 'x' b = 42 c = TRUE d = abc)", "a='x' b=42 c=true d=abc"},
      {"(a = ('x', 'y') b = ())", "a=('x', 'y') b=()"},
      {"(a = (k1 = 'v' k2 = 'w'))", "a=(k1='v' k2='w')"},
      {"(a = (k1 = 'v', k2 = 'w'))", "a=(k1='v', k2='w')"},
  };
  for (const KeyValueRow& row : rows) {
    // The option reader is called directly on a parser loaded with the text, so no statement
    // around it is needed and the columns in the errors count from the opening parenthesis.
    Parser parser = loaded_parser(postgres(), row.sql);
    Result<KeyValueOptions> options = parse_key_value_options(parser, true, {});
    ASSERT_TRUE(options.ok()) << row.sql << ": " << error_text(options);
    EXPECT_EQ(to_string(options.value()), row.rendering) << row.sql;
  }
}

TEST(KeyValueOptions, ExactErrors) {
  // A sign is not part of an option value, so -1 is refused at the minus in column 6. In the
  // second row the name is read and the literal at column 4 stands where the equals sign is due.
  const KeyValueRow rows[] = {
      {"(a = -1)", syntax_error("expected option value", "-", at(1, 6))},
      {"(a 'x')", syntax_error("=", "'x'", at(1, 4))},
  };
  for (const KeyValueRow& row : rows) {
    Parser parser = loaded_parser(postgres(), row.sql);
    EXPECT_EQ(error_text(parse_key_value_options(parser, true, {})), row.rendering) << row.sql;
  }
}

TEST(KeyValueOptions, DeepNestingFailsWithTheRecursionLimit) {
  // The text opens and closes 1000 levels with a value in the middle. It is well formed apart from
  // its depth, so the limit is the one reason left for it to fail.
  std::string sql;
  for (int i = 0; i < 1000; ++i) sql += "(a = ";
  sql += "1";
  for (int i = 0; i < 1000; ++i) sql += ")";
  Parser parser = loaded_parser(postgres(), sql);
  Result<KeyValueOptions> options = parse_key_value_options(parser, true, {});
  ASSERT_FALSE(options.ok());
  // The kind of the error is tested, not just the failure: the depth has to be caught by the
  // parser's own limit and come back as a Result, where unchecked recursion could exhaust the
  // stack.
  EXPECT_TRUE(options.error().is_recursion_limit_exceeded()) << error_text(options);
}

}  // namespace
}  // namespace qsql::testing
