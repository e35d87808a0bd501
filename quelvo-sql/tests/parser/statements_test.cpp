// The whole-text entry: statement loop, delimiters, dispatch errors and the
// MySQL statement hook.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "parser/statements/statements.h"
#include "parser_test_support.h"
#include "util/log.h"

namespace qsql::testing {
namespace {

// Feeds small SQL texts to the parser and checks how many statements come back, the exact error
// text and kind, and what the resulting trees hold. Tables of cases go through Parser::parse_sql,
// which takes a text from start to finish. Tests that need options, spent depth units or the token
// index set up a Parser first and call parse_statements or parse_statement on it. The logging test
// keeps its records in a function-local static, so it clears them before it installs its callback.
struct TextCase {
  const Dialect& dialect;
  std::string_view sql;
  std::size_t statements;
};

// Statements keep some keywords as tokens for their positions; a rendering
// writes them in capitals, so their case must not make two trees differ.
TEST(StatementTrees, KeywordCaseLeavesTheTreeUnchanged) {
  struct Pair {
    std::string_view lower;
    std::string_view upper;
  };
  const Pair pairs[] = {
      {"select a from t", "SELECT a FROM t"},
      {"alter table t drop column a", "ALTER TABLE t DROP COLUMN a"},
      {"select case when a then 1 end", "SELECT CASE WHEN a THEN 1 END"},
      {"with w as (select 1) select * from w", "WITH w AS (SELECT 1) SELECT * FROM w"},
  };
  // The two trees are compared with each other and not through their renderings, which write
  // keywords in capitals and so would hide a difference in case.
  for (const Pair& pair : pairs) {
    Result<Statement> lower = parse_one(postgres(), pair.lower);
    Result<Statement> upper = parse_one(postgres(), pair.upper);
    ASSERT_TRUE(lower.ok() && upper.ok()) << pair.lower;
    EXPECT_EQ(lower.value(), upper.value()) << pair.lower;
  }
  // A quoted word is a name, not a keyword: its case still counts.
  Result<Statement> quoted = parse_one(postgres(), "SELECT \"end\"");
  Result<Statement> bare = parse_one(postgres(), "SELECT \"END\"");
  ASSERT_TRUE(quoted.ok() && bare.ok());
  EXPECT_NE(quoted.value(), bare.value());
}

TEST(StatementLoop, EmptyStatementsAndDelimiters) {
  // Empty statements add nothing to the count: in the fifth row neither the doubled semicolon nor
  // the closing one counts, which leaves 2. In the last row END stops the loop after one
  // statement, so the unclosed parenthesis behind it is tokenized but not parsed.
  const TextCase cases[] = {
      {postgres(), "", 0},
      {postgres(), "  -- only a comment\n /* and another */ ", 0},
      {postgres(), ";;;", 0},
      {mysql(), "UNLOCK TABLES", 1},
      {mysql(), "UNLOCK TABLES;;UNLOCK TABLES;", 2},
      {mysql(), "unlock tables END whatever (", 1},
  };
  for (const TextCase& c : cases) {
    Result<std::vector<Statement>> statements = Parser::parse_sql(c.dialect, c.sql);
    ASSERT_TRUE(statements.ok()) << c.sql << ": " << error_text(statements);
    EXPECT_EQ(statements.value().size(), c.statements) << c.sql;
  }
  Result<std::vector<Statement>> unlock = Parser::parse_sql(mysql(), "UNLOCK TABLES");
  // The count alone would not show which kind of statement was built, so the node itself is
  // compared too.
  EXPECT_EQ(unlock.value().front(), Statement{UnlockTables{}});
}

struct ErrorCase {
  const Dialect& dialect;
  std::string_view sql;
  std::string error;
};

TEST(StatementLoop, Errors) {
  const ErrorCase cases[] = {
      {mysql(), "UNLOCK TABLES UNLOCK TABLES",
       syntax_error("end of statement", "UNLOCK", " at Line: 1, Column: 15")},
      // Tokens after END are still tokenized.
      {mysql(), "UNLOCK TABLES END 'open",
       "sql parser error: Unterminated string literal at Line: 1, Column: 19"},
      {postgres(), "SELECT 'abc",
       "sql parser error: Unterminated string literal at Line: 1, Column: 8"},
      {postgres(), "42", syntax_error("an SQL statement", "42", " at Line: 1, Column: 1")},
      {postgres(), "\n  \"SELECT\" 1",
       syntax_error("an SQL statement", "\"SELECT\"", " at Line: 2, Column: 3")},
      {postgres(), "UNLOCK TABLES",
       syntax_error("an SQL statement", "UNLOCK", " at Line: 1, Column: 1")},
      {postgres(), "\"tavro\" KEYRA",
       syntax_error("an SQL statement", "\"tavro\"", " at Line: 1, Column: 1")},
      {mysql(), "tavro KEYRA GRANT",
       syntax_error("an SQL statement", "tavro", " at Line: 1, Column: 1")},
      {mysql(), "COMMENT ON TABLE t IS 'x'",
       syntax_error("an SQL statement", "COMMENT", " at Line: 1, Column: 1")},
      {mysql(), "LISTEN c", syntax_error("an SQL statement", "LISTEN", " at Line: 1, Column: 1")},
      {mysql(), "NOTIFY c", syntax_error("an SQL statement", "NOTIFY", " at Line: 1, Column: 1")},
      {mysql(), "UNLISTEN c",
       syntax_error("an SQL statement", "UNLISTEN", " at Line: 1, Column: 1")},
      {postgres(), "OPTIMIZE TABLE t",
       syntax_error("an SQL statement", "OPTIMIZE", " at Line: 1, Column: 1")},
      {mysql(), "INSTALL x", syntax_error("an SQL statement", "INSTALL", " at Line: 1, Column: 1")},
      {postgres(), "DETACH x", syntax_error("an SQL statement", "DETACH", " at Line: 1, Column: 1")},
      {postgres(), "TABLE t", syntax_error("an SQL statement", "TABLE", " at Line: 1, Column: 1")},
      // The statements before a failing one are not returned either.
      {mysql(), "UNLOCK TABLES; 42", syntax_error("an SQL statement", "42", " at Line: 1, Column: 16")},
      {mysql(), "LOCK TABLES 1",
       syntax_error("identifier", "1", " at Line: 1, Column: 13")},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(error_text(Parser::parse_sql(c.dialect, c.sql)), c.error) << c.sql;
  }
}

using LogRecord = std::pair<std::string, std::string>;

// The list sits behind a function because the logger callback is a plain function and has no state
// of its own to write to.
std::vector<LogRecord>& log_records() {
  static std::vector<LogRecord> records;
  return records;
}

// Copies both views into owned strings, so the records stay valid after the logging call returns.
void keep_log_record(std::string_view target, std::string_view message) {
  log_records().emplace_back(target, message);
}

// The text is announced before it is tokenized, so also when that fails.
TEST(StatementLoop, AnnouncesTheTextUnderTheParserTarget) {
  log_records().clear();
  log::install_logger(keep_log_record);
  Result<std::vector<Statement>> statements = Parser::parse_sql(postgres(), "SELECT 'open");
  // The callback is replaced before the checks run, so it does not stay installed whatever they
  // find.
  log::install_logger(nullptr);
  EXPECT_FALSE(statements.ok());
  // Comparing the whole list also proves that the parse logged exactly one record. The SQL stands
  // in the message unescaped, with its own open quote inside the outer ones.
  EXPECT_EQ(log_records(),
            (std::vector<LogRecord>{{"quelvo_sql::parser", "Parsing sql 'SELECT 'open'..."}}));
}

TEST(StatementLoop, DelimiterNeededOnlyWhenRequired) {
  ParserOptions options;
  // With the default options this same text is an error at the second UNLOCK, as the Errors table
  // shows; with the option off it gives two statements.
  options.require_statement_delimiter = false;
  Parser parser(mysql(), options);
  ASSERT_TRUE(parser.load_sql("UNLOCK TABLES UNLOCK TABLES").ok());
  Result<std::vector<Statement>> statements = parse_statements(parser);
  ASSERT_TRUE(statements.ok()) << error_text(statements);
  EXPECT_EQ(statements.value().size(), 2u);
}

TEST(StatementLoop, ErrorKinds) {
  // PostgreSQL refuses UNLOCK as a first word, yet the open string is what gets reported, because
  // the whole text is tokenized before parsing starts. With the string closed, the same first word
  // gives a syntax error.
  Result<std::vector<Statement>> tokenizer = Parser::parse_sql(postgres(), "UNLOCK 'open");
  ASSERT_FALSE(tokenizer.ok());
  EXPECT_EQ(tokenizer.error().kind, ParserError::Kind::Tokenizer);
  Result<std::vector<Statement>> syntax = Parser::parse_sql(postgres(), "UNLOCK 'closed'");
  ASSERT_FALSE(syntax.ok());
  EXPECT_EQ(syntax.error().kind, ParserError::Kind::Syntax);
}

// Each text's token blocks are handed on to the next text parsed on the
// thread; a tree keeps nothing of them, whatever is parsed after it: texts
// with unescaped words and strings, a text too long for its blocks to be
// kept, a text that does not tokenize, and one that fails to parse.
TEST(StatementLoop, TreesKeepNothingOfTheTokensOfLaterTexts) {
  const std::string_view escaped_sql = R"(SELECT 'it''s', E'a\tb', "we""ird" FROM "s"."t")";
  Result<std::vector<Statement>> escaped = Parser::parse_sql(postgres(), escaped_sql);
  ASSERT_TRUE(escaped.ok()) << error_text(escaped);
  std::string long_sql = "SELECT ";
  // Items run from 'c''0' to 'c''4999', and the doubled quote in them makes the tokenizer unescape
  // every one. The item added after the loop has no comma behind it, so the list ends properly.
  for (int i = 0; i < 5000; ++i) long_sql += "'c''" + std::to_string(i) + "', ";
  long_sql += "'end'";
  Result<std::vector<Statement>> long_text = Parser::parse_sql(postgres(), long_sql);
  ASSERT_TRUE(long_text.ok()) << error_text(long_text);
  EXPECT_FALSE(Parser::parse_sql(postgres(), "SELECT 'open").ok());
  EXPECT_FALSE(Parser::parse_sql(postgres(), "SELECT 'x''y' FROM").ok());
  Result<std::vector<Statement>> after = Parser::parse_sql(postgres(), "SELECT 'other''s'");
  ASSERT_TRUE(after.ok()) << error_text(after);

  // The renderings come last on purpose: a tree that still pointed into reused token blocks would
  // show changed text here. The sources are already written the way the renderer writes them, so
  // they can be compared directly.
  EXPECT_EQ(to_string(escaped.value().at(0)), escaped_sql);
  EXPECT_EQ(to_string(long_text.value().at(0)), long_sql);
  EXPECT_EQ(to_string(after.value().at(0)), "SELECT 'other''s'");
}

TEST(StatementLoop, RecursionLimitRendering) {
  EXPECT_EQ(to_string(ParserError::recursion_limit_exceeded()),
            "sql parser error: recursion limit exceeded");
}

TEST(Dispatch, ExhaustedBudgetFailsBeforeReadingAnything) {
  Parser parser = loaded_parser(mysql(), "UNLOCK TABLES");
  // The guards must stay alive in this vector, since destroying one gives its depth unit back.
  // Once the loop ends the parser has none left.
  std::vector<DepthGuard> taken;
  for (std::size_t i = 0; i < DEFAULT_RECURSION_LIMIT; ++i) {
    taken.push_back(std::move(parser.take_depth_unit()).value());
  }
  Result<Statement> statement = parse_statement(parser);
  ASSERT_FALSE(statement.ok());
  EXPECT_TRUE(statement.error().is_recursion_limit_exceeded());
  // An index still at 0 shows that the budget is checked before a token is consumed.
  EXPECT_EQ(parser.index(), 0u);
  // Dropping the guards restores the budget, and the same parser then reads the statement from its
  // start, so the failed call left nothing behind.
  taken.clear();
  EXPECT_TRUE(parse_statement(parser).ok());
}

TEST(Dispatch, StatementRequiredAtTheEnd) {
  Parser parser = loaded_parser(postgres(), " ");
  // The statement loop accepts a blank text as zero statements, but parse_statement must find one
  // and names EOF as what it met.
  EXPECT_EQ(error_text(parse_statement(parser)), syntax_error("an SQL statement", "EOF"));
}

TEST(TavroWord, AnyLetterCaseButUnquoted) {
  // All three words carry NoKeyword, so the match rests on the text and the missing quote. TAVROS
  // shows that a longer word with the same beginning does not match.
  EXPECT_TRUE(is_tavro_word(Word{"tAvRo", std::nullopt, Keyword::NoKeyword}));
  EXPECT_FALSE(is_tavro_word(Word{"TAVRO", '"', Keyword::NoKeyword}));
  EXPECT_FALSE(is_tavro_word(Word{"TAVROS", std::nullopt, Keyword::NoKeyword}));
}

}  // namespace
}  // namespace qsql::testing
