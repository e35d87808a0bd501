// The catalogue of MySQL expression pieces, through the walk that reads it:
// each piece is kept, rewritten exactly, or named with what it lacks or
// means otherwise. Each row is a MySQL select list, read as MySQL reads it.
#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "chunks/mysql_dialect.h"
#include "mysql/expression_catalogue.h"
#include "mysql/expression_writer.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qlint::testing {
namespace {

struct PieceCase {
  std::string mysql;    // after SELECT
  std::string written;  // after SELECT, as PostgreSQL gets it
  std::string unfaithful;
  std::string differing;
};

void check_pieces(const PieceCase& c) {
  qsql::Result<std::vector<qsql::Statement>> parsed = qsql::Parser::parse_sql(mysql_dialect(), "SELECT " + c.mysql);
  ASSERT_TRUE(parsed.ok() && parsed.value().size() == 1) << c.mysql;
  auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&parsed.value().front().kind);
  ASSERT_NE(query, nullptr) << c.mysql;
  const ExpressionPieces pieces = write_query_for_postgres(**query);
  EXPECT_EQ(qsql::to_string(parsed.value().front()), "SELECT " + c.written) << c.mysql;
  EXPECT_EQ(pieces.unfaithful, c.unfaithful) << c.mysql;
  EXPECT_EQ(pieces.differing, c.differing) << c.mysql;
}

TEST(ExpressionCatalogue, KeepsWhatMeansTheSame) {
  const std::vector<PieceCase> cases = {
      {"a + 1, b - c * 2, d % 3, -e", "a + 1, b - c * 2, d % 3, -e", "", ""},
      {"a = 1 AND b <> 2 OR NOT c", "a = 1 AND b <> 2 OR NOT c", "", ""},
      {"a IN (1, 2), b BETWEEN 1 AND 2, c IS NULL, d LIKE 'x%'", "a IN (1, 2), b BETWEEN 1 AND 2, c IS NULL, "
                                                                 "d LIKE 'x%'", "", ""},
      {"CASE WHEN a THEN 1 ELSE 2 END, coalesce(a, b), upper(c), count(*)",
       "CASE WHEN a THEN 1 ELSE 2 END, coalesce(a, b), upper(c), count(*)", "", ""},
      {"t.a, N'x', NULL, TRUE, CAST(a AS DECIMAL(10,2)), CAST(b AS DATE)",
       "t.a, N'x', NULL, true, CAST(a AS DECIMAL(10,2)), CAST(b AS DATE)", "", ""},
  };
  for (const PieceCase& c : cases) check_pieces(c);
}

TEST(ExpressionCatalogue, RewritesWhatHasAnExactPostgresForm) {
  const std::vector<PieceCase> cases = {
      {"_utf8mb4'open', _latin1 \"x\"", "'open', 'x'", "", ""},
      {"\"web\", \"it's\"", "'web', 'it''s'", "", ""},
      {"current_timestamp(), now(3), curdate(), curtime(), localtime, CURRENT_DATE",
       "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP(3), CURRENT_DATE, CURRENT_TIME, CURRENT_TIMESTAMP, CURRENT_DATE", "",
       ""},
      {"ifnull(a, 0), lcase(b), ucase(c)", "COALESCE(a, 0), LOWER(b), UPPER(c)", "", ""},
      {"a <=> b", "a IS NOT DISTINCT FROM b", "", ""},
      {"CAST(a AS CHAR), CAST(b AS CHAR(4))", "CAST(a AS TEXT), CAST(b AS VARCHAR(4))", "", ""},
      // A bare name PostgreSQL reserves would be read as the word.
      {"id, user FROM s WHERE user <> 'guest'", "id, \"user\" FROM s WHERE \"user\" <> 'guest'", "", ""},
  };
  for (const PieceCase& c : cases) check_pieces(c);
}

TEST(ExpressionCatalogue, NamesWhatHasNoFaithfulForm) {
  const std::vector<PieceCase> cases = {
      {"json_valid(doc)", "json_valid(doc)",
       "json_valid() (PostgreSQL has no function of that name and meaning, and the translation leaves out every "
       "stored routine)",
       ""},
      {"`twice`(id), app.f(1)", "`twice`(id), app.f(1)",
       "twice() (a stored function, left out of the translation with every routine); app.f() (a stored "
       "function, left out of the translation with every routine)",
       ""},
      {"a XOR b", "a XOR b", "XOR (PostgreSQL has no logical XOR)", ""},
      {"a DIV 2, b ^ 1", "a DIV 2, b ^ 1",
       "DIV (PostgreSQL has no DIV operator); ^ (PostgreSQL reads ^ as a power)", ""},
      {"_binary'x'", "_binary 'x'",
       "_binary introducer (PostgreSQL's strings are text in the database's encoding, not bytes)", ""},
      {"X'41'", "X'41'", "X'41' (X'...' and 0x... are bit strings in PostgreSQL, byte strings in MySQL)", ""},
      {"CAST(a AS SIGNED)", "CAST(a AS SIGNED)",
       "CAST(... AS SIGNED) (it names a MySQL type PostgreSQL has not, or reads otherwise)", ""},
      {"utc_timestamp(), now(1, 2)", "utc_timestamp(), now(1, 2)",
       "utc_timestamp() (PostgreSQL has no function of that name and meaning); now() (PostgreSQL's form takes a "
       "precision at most)",
       ""},
      {"CURRENT_USER", "CURRENT_USER", "CURRENT_USER (PostgreSQL's is the role alone, without MySQL's @host)", ""},
      {"p OR '-' OR s", "p OR '-' OR s",
       "OR (MySQL takes a string or a number as a truth value, PostgreSQL does not)", ""},
      {"a COLLATE utf8mb4_bin", "a COLLATE utf8mb4_bin", "COLLATE (it names a MySQL collation)", ""},
      {"d + INTERVAL 1 DAY", "d + INTERVAL 1 DAY",
       "INTERVAL (MySQL's INTERVAL n unit arithmetic is written otherwise in PostgreSQL)", ""},
      // Each piece once, however often it stands.
      {"json_valid(a) OR json_valid(b)", "json_valid(a) OR json_valid(b)",
       "json_valid() (PostgreSQL has no function of that name and meaning, and the translation leaves out every "
       "stored routine)",
       ""},
  };
  for (const PieceCase& c : cases) check_pieces(c);
}

TEST(ExpressionCatalogue, SaysWhatMeansOtherwise) {
  const std::vector<PieceCase> cases = {
      {"hits / views", "hits / views", "",
       "/ (PostgreSQL divides integers to an integer, MySQL to a decimal (7 / 2 is 3, not 3.5000))"},
      {"concat(a, b), length(a)", "concat(a, b), length(a)", "",
       "concat() (MySQL's CONCAT() is NULL when an argument is NULL; PostgreSQL's skips it); length() (MySQL's "
       "LENGTH() counts bytes, PostgreSQL's characters)"},
      {"greatest(a, b), log(x)", "greatest(a, b), log(x)", "",
       "greatest() (MySQL's result is NULL when an argument is NULL; PostgreSQL skips it); log() (MySQL's LOG() of "
       "one argument is the natural logarithm, PostgreSQL's of base 10)"},
  };
  for (const PieceCase& c : cases) check_pieces(c);
}

TEST(ExpressionCatalogue, ANameNotListedHasNoFaithfulForm) {
  for (const std::string_view name : {"if", "group_concat", "date_format", "no_such_function"}) {
    EXPECT_EQ(function_verdict(name).faithfulness, Faithfulness::None) << name;
  }
  EXPECT_EQ(function_verdict("COALESCE").faithfulness, Faithfulness::Same);
  EXPECT_EQ(function_verdict("CurDate").note, "CURRENT_DATE");
}

}  // namespace
}  // namespace qlint::testing
