// The catalogue of MySQL query pieces, through the walk that reads it: each
// piece of a view's body is kept, rewritten exactly, or named with what it
// lacks or reads otherwise. Each row is a MySQL query after SELECT, read as
// MySQL reads it, over t (a primary key, b) and u (x, y).
#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "chunks/mysql_dialect.h"
#include "mysql/query_catalogue.h"
#include "mysql/table_records.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qlint::testing {
namespace {

struct QueryPieceCase {
  std::string mysql;    // after SELECT
  std::string written;  // after SELECT, as PostgreSQL gets it
  // The pieces met, each "piece" for no faithful form and "~piece" for
  // another meaning, in the order met.
  std::vector<std::string> pieces;
};

TableRecords declared_tables() {
  TableRecords tables;
  for (const char* table : {"CREATE TABLE t (a int PRIMARY KEY, b int)", "CREATE TABLE u (x int, y int)"}) {
    qsql::Result<std::vector<qsql::Statement>> parsed = qsql::Parser::parse_sql(mysql_dialect(), table);
    tables.declare(*qsql::get<qsql::Box<qsql::CreateTable>>(parsed.value().front().kind));
  }
  return tables;
}

void check_query_pieces(const QueryPieceCase& c) {
  static const TableRecords tables = declared_tables();
  qsql::Result<std::vector<qsql::Statement>> parsed = qsql::Parser::parse_sql(mysql_dialect(), "SELECT " + c.mysql);
  ASSERT_TRUE(parsed.ok() && parsed.value().size() == 1) << c.mysql;
  auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&parsed.value().front().kind);
  ASSERT_NE(query, nullptr) << c.mysql;
  std::vector<std::string> met;
  for (const QueryPiece& piece : judge_view_query(**query, tables, "", false)) {
    ASSERT_TRUE(piece.verdict.faithfulness == Faithfulness::None ||
                piece.verdict.faithfulness == Faithfulness::Differs)
        << piece.piece;
    ASSERT_FALSE(piece.verdict.note.empty()) << piece.piece;
    met.push_back((piece.verdict.faithfulness == Faithfulness::Differs ? "~" : "") + piece.piece);
  }
  EXPECT_EQ(qsql::to_string(parsed.value().front()), "SELECT " + c.written) << c.mysql;
  EXPECT_EQ(met, c.pieces) << c.mysql;
}

TEST(QueryCatalogue, KeepsWhatMeansTheSame) {
  const std::vector<QueryPieceCase> cases = {
      {"a FROM t UNION ALL SELECT x FROM u UNION SELECT 1 FROM u", "a FROM t UNION ALL SELECT x FROM u UNION SELECT 1 "
                                                                   "FROM u", {}},
      {"t.a AS k FROM t LEFT JOIN u ON u.x = t.a RIGHT OUTER JOIN u AS v USING (x) NATURAL JOIN u AS w",
       "t.a AS k FROM t LEFT JOIN u ON u.x = t.a RIGHT OUTER JOIN u AS v USING(x) NATURAL JOIN u AS w", {}},
      {"d.a FROM (SELECT a FROM t) d WHERE d.a IN (SELECT x FROM u) AND EXISTS (SELECT 1 FROM u)",
       "d.a FROM (SELECT a FROM t) d WHERE d.a IN (SELECT x FROM u) AND EXISTS (SELECT 1 FROM u)", {}},
      {"DISTINCT b FROM t WHERE b > 0 LIMIT 3", "DISTINCT b FROM t WHERE b > 0 LIMIT 3", {}},
      {"b, sum(a) OVER w AS s FROM t WINDOW w AS (PARTITION BY b ROWS BETWEEN UNBOUNDED PRECEDING AND 1 FOLLOWING)",
       "b, sum(a) OVER w AS s FROM t WINDOW w AS (PARTITION BY b ROWS BETWEEN UNBOUNDED PRECEDING AND 1 FOLLOWING)",
       {}},
      // Grouped: by the column itself, or by a primary key that fixes it.
      {"b, count(*) AS n FROM t GROUP BY b HAVING count(*) > 1", "b, count(*) AS n FROM t GROUP BY b HAVING count(*) "
                                                               "> 1", {}},
      {"a, b FROM t GROUP BY a", "a, b FROM t GROUP BY a", {}},
      // A subquery reads the outer query's grouped columns, its own, and
      // aggregates of either.
      {"b, (SELECT count(*) FROM u WHERE u.x = t.b AND y = max(t.a)) AS n FROM t GROUP BY b",
       "b, (SELECT count(*) FROM u WHERE u.x = t.b AND y = max(t.a)) AS n FROM t GROUP BY b", {}},
      {"a, (SELECT max(y) FROM u WHERE x = b) AS m FROM t GROUP BY a",
       "a, (SELECT max(y) FROM u WHERE x = b) AS m FROM t GROUP BY a", {}},
  };
  for (const QueryPieceCase& c : cases) check_query_pieces(c);
}

TEST(QueryCatalogue, RewritesWhatHasAnExactPostgresForm) {
  const std::vector<QueryPieceCase> cases = {
      {"a FROM t LIMIT 2, 5", "a FROM t LIMIT 5 OFFSET 2", {}},
      {"a FROM t ORDER BY a, b DESC", "a FROM t ORDER BY a NULLS FIRST, b DESC NULLS LAST", {}},
      {"a, rank() OVER (ORDER BY b) AS r FROM t", "a, rank() OVER (ORDER BY b NULLS FIRST) AS r FROM t", {}},
      {"t.a FROM t JOIN u", "t.a FROM t CROSS JOIN u", {}},
      {"t.a FROM t CROSS JOIN u ON u.x = t.a", "t.a FROM t INNER JOIN u ON u.x = t.a", {}},
      {"t.a FROM t STRAIGHT_JOIN u ON u.x = t.a STRAIGHT_JOIN u AS v",
       "t.a FROM t INNER JOIN u ON u.x = t.a CROSS JOIN u AS v", {}},
      {"SQL_NO_CACHE SQL_CALC_FOUND_ROWS a FROM t FORCE INDEX (PRIMARY)", "a FROM t", {}},
      {"a FROM t UNION TABLE u", "a FROM t UNION SELECT * FROM u", {}},
      {"* FROM (TABLE u) d WHERE d.x IN (TABLE u)", "* FROM (SELECT * FROM u) d WHERE d.x IN (SELECT * FROM u)", {}},
  };
  for (const QueryPieceCase& c : cases) check_query_pieces(c);
}

TEST(QueryCatalogue, NamesWhatPostgresLacksOrReadsOtherwise) {
  const std::vector<QueryPieceCase> cases = {
      {"count(DISTINCT a, b) AS n FROM t", "count(DISTINCT a, b) AS n FROM t", {"count(DISTINCT ...)"}},
      {"a FROM t FOR UPDATE", "a FROM t FOR UPDATE", {"FOR UPDATE"}},
      {"a FROM t PARTITION (p0)", "a FROM t PARTITION (p0)", {"PARTITION (...)"}},
      {"x, y, count(*) AS n FROM u GROUP BY x", "x, y, count(*) AS n FROM u GROUP BY x", {"column `y`"}},
      // An outer column a subquery of the select list, HAVING or ORDER BY
      // reads is read once a group, as theirs are.
      {"x, (SELECT count(*) FROM t WHERE t.b = u.y) AS n FROM u GROUP BY x",
       "x, (SELECT count(*) FROM t WHERE t.b = u.y) AS n FROM u GROUP BY x", {"column `u.y`"}},
      {"x FROM u GROUP BY x HAVING EXISTS (SELECT 1 FROM t WHERE b IN (SELECT 1 FROM t WHERE a = y))",
       "x FROM u GROUP BY x HAVING EXISTS (SELECT 1 FROM t WHERE b IN (SELECT 1 FROM t WHERE a = y))",
       {"column `y`"}},
      {"x, y IN (SELECT b FROM t) AS k FROM u GROUP BY x", "x, y IN (SELECT b FROM t) AS k FROM u GROUP BY x",
       {"column `y`"}},
      {"b AS k, a + 1 FROM t", "b AS k, a + 1 FROM t", {"~select item 2, unnamed"}},
      // Only the items of the first SELECT name the columns.
      {"a FROM t UNION SELECT x + 1 FROM u", "a FROM t UNION SELECT x + 1 FROM u", {}},
  };
  for (const QueryPieceCase& c : cases) check_query_pieces(c);
}

}  // namespace
}  // namespace qlint::testing
