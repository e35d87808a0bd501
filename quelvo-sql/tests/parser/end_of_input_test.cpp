// Every reader that meets the end of the text where it needs a token reports
// the found token EOF, with no position.

#include <gtest/gtest.h>

#include <functional>

#include "ast/ast.h"
#include "parser/common/common.h"
#include "parser/statements/statements.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

// Runs readers over text that stops where a token is still needed and compares the whole error
// with one that names EOF and carries no position. This helper adapts a reader that takes just the
// parser; readers with further arguments are wrapped in lambdas in the table instead. A second
// test covers the opposite case, where the text ends between statements and no error may arise.
template <class Reader>
std::function<std::string(Parser&)> failing(Reader reader) {
  return [reader](Parser& parser) { return error_text(std::invoke(reader, parser)); };
}

// Holds views and a reference, not copies, so the SQL text and the dialect must outlive the case.
struct EndCase {
  std::string_view reader;
  const Dialect& dialect;
  std::string_view sql;
  std::function<std::string(Parser&)> read;
  std::string expected;
};

TEST(EndOfInput, ErrorsNameEofWithoutPosition) {
  // Captured by reference in the parse_options_with_keywords row, so it must stay in scope until
  // the loop below has run.
  const Keyword with[] = {Keyword::WITH};
  const EndCase cases[] = {
      {"expect_token", postgres(), "  -- c",
       [](Parser& p) { return error_text(p.expect_token(TokenKind::RParen)); }, ")"},
      {"expect_keyword", postgres(), "",
       [](Parser& p) { return error_text(p.expect_keyword(Keyword::TABLE)); }, "TABLE"},
      {"parse_identifier", postgres(), "", failing(parse_identifier), "identifier"},
      {"parse_object_name", postgres(), "a.",
       [](Parser& p) { return error_text(parse_object_name(p, false, false)); }, "identifier"},
      {"parse_value", mysql(), " ", failing(parse_value), "a value"},
      {"parse_number", postgres(), "-", failing(parse_number), "a value"},
      {"parse_literal_string", postgres(), "", failing(parse_literal_string),
       "literal string"},
      {"parse_comment_value", postgres(), "", failing(parse_comment_value),
       "string literal"},
      {"parse_file_format", postgres(), "", failing(parse_file_format), "fileformat"},
      {"parse_storage_type", postgres(), "", failing(parse_storage_type),
       "storage value (PLAIN, EXTERNAL, EXTENDED, MAIN, or DEFAULT)"},
      {"parse_options", postgres(), "WITH",
       [](Parser& p) { return error_text(parse_options(p, Keyword::WITH)); }, "("},
      {"parse_options_with_keywords", postgres(), "WITH (a = 1",
       [&](Parser& p) { return error_text(parse_options_with_keywords(p, with)); }, ")"},
      {"parse_sql_option", mysql(), "a", failing(parse_sql_option), "="},
      {"parse_parenthesized_column_list", postgres(), "",
       [](Parser& p) { return error_text(parse_parenthesized_column_list(p, true, false)); },
       "a list of columns in parentheses"},
      {"parse_values", postgres(), "(1), ",
       [](Parser& p) { return error_text(parse_values(p, false)); }, "("},
      {"parse_values", mysql(), "(1",
       [](Parser& p) { return error_text(parse_values(p, true)); }, ")"},
      {"parse_statement", postgres(), "", failing(parse_statement), "an SQL statement"},
  };
  for (const EndCase& c : cases) {
    // Each case gets its own parser because reading consumes tokens.
    Parser parser = loaded_parser(c.dialect, c.sql);
    // The comparison is exact, so a reader that appended a line and column would fail here. The
    // SQL in the message tells the two parse_values rows apart.
    EXPECT_EQ(c.read(parser), syntax_error(c.expected, "EOF")) << c.reader << " on " << c.sql;
  }
}

TEST(EndOfInput, StatementLoopStopsQuietly) {
  // Covers an end straight after the statement, after its semicolon, and after a trailing comment.
  // The count of one shows that a final semicolon adds no empty statement.
  for (std::string_view sql : {"UNLOCK TABLES", "UNLOCK TABLES ;", "UNLOCK TABLES; -- done\n"}) {
    Result<std::vector<Statement>> statements = Parser::parse_sql(mysql(), sql);
    ASSERT_TRUE(statements.ok()) << sql << ": " << error_text(statements);
    EXPECT_EQ(statements.value().size(), 1u) << sql;
  }
}

}  // namespace
}  // namespace qsql::testing
