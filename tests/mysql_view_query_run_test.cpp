// Views judged as queries, through the built binary: the tables a view reads,
// the columns its grouping leaves open, and its joins, limits, sorts,
// grouping modifiers and windows are each written as PostgreSQL reads them
// with MySQL's meaning, or named by a finding at the view.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

using Texts = std::vector<std::string>;

// One script and all that its run must yield. The cases below fill this by position, so the order
// of the fields is part of each case: the first three are all strings, and swapping two of them
// would still compile and put the wrong text on one side of a comparison. Only `said` has a
// default, so a case that expects no wording stops after the exit code.
struct ViewQueryCase {
  // Becomes the last part of the test's name through the lambda that closes each suite. GoogleTest
  // takes only letters, digits and underscores there, and refuses two equal names within one
  // instantiation.
  std::string name;
  std::string mysql;
  // The whole output, compared to the byte: statements stand a blank line apart and the last ends
  // in a single newline. A view that PostgreSQL has no faithful form of is still expected here,
  // since it is kept in the output and only named by its finding.
  std::string fixed_sql;
  // "rule@line" for each finding, in report order.
  Texts findings;
  // In these cases 0 goes with no findings, 1 with a view kept as written because PostgreSQL lacks
  // a faithful form, and 3 with a view that is written but whose unnamed column gets another name.
  // The last two share the rule mysql_expression_unfaithful, so the list of findings alone cannot
  // tell them apart; this number does.
  int exit_code;
  // Texts the findings must hold, where their wording matters.
  Texts said = {};
  // GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
  // failing case would be shown as a dump of the struct's bytes instead of its name.
  friend void PrintTo(const ViewQueryCase& c, std::ostream* os) { *os << c.name; }
};

// Holds no state and no setup. It ties the one test body below to the suites Grouping, TablesNamed
// and QueryPieces, each of which runs that body once per case under its own prefix, so a case name
// need only be unique within its suite.
class MysqlViewQuery : public ::testing::TestWithParam<ViewQueryCase> {};

// Every check is an EXPECT, not an ASSERT, so a case that goes wrong shows its output, findings,
// exit code and wording together rather than stopping at the first mismatch.
TEST_P(MysqlViewQuery, IsWrittenFaithfullyOrNamed) {
  // GoogleTest keeps the parameter for as long as the test runs, so a reference is enough.
  const ViewQueryCase& c = GetParam();
  // The script is run once, and all the checks below look at that same result.
  const ScriptRun run = run_mysql_script(c.mysql);
  // Equality over the full text also catches a statement that is lost, doubled or moved, which a
  // search for the view alone would miss.
  EXPECT_EQ(run.fixed_sql, c.fixed_sql);
  EXPECT_EQ(run.findings, c.findings);
  EXPECT_EQ(run.exit_code, c.exit_code);
  // Runs no checks when the case gives no texts, so such a case pins rules and lines but leaves
  // the wording free.
  for (const std::string& text : c.said) {
    // A plain substring search over all the diagnostics: it does not tie a text to one finding or
    // to an order. Texts that end in " (" therefore pin the column or table named while leaving
    // the reason after it open. The diagnostics are printed on failure, because the position alone
    // would not show what was said instead.
    EXPECT_NE(run.diagnostics.find(text), std::string::npos) << text << "\n" << run.diagnostics;
  }
}

const std::string kTeams =
    "CREATE TABLE t (id int PRIMARY KEY, team int, name varchar(9));\n"
    "CREATE TABLE pair (a int, b int, c int, PRIMARY KEY (a, b));\n";
// What kTeams must become, to be changed along with it. It ends in a blank line because each case
// goes on with another statement.
const std::string kTeamsWritten =
    "CREATE TABLE t (id INT PRIMARY KEY, team INT, name VARCHAR(9));\n\n"
    "CREATE TABLE pair (a INT, b INT, c INT, PRIMARY KEY (a, b));\n\n";
// The reason given after an open column, spelled out in full by one case only; the others stop at
// its opening parenthesis, so a change of wording touches this text alone. As a string_view it has
// to be turned into a std::string before it can be joined with +.
constexpr std::string_view kUngrouped =
    "(neither grouped nor aggregated nor fixed by a grouped primary key: MySQL takes the value of some row of the "
    "group, PostgreSQL refuses the view)";

// MySQL outside ONLY_FULL_GROUP_BY, and MariaDB by default, answer a column
// the grouping leaves open with some row's value; PostgreSQL refuses the
// view.
INSTANTIATE_TEST_SUITE_P(
    Grouping, MysqlViewQuery,
    ::testing::Values(
        ViewQueryCase{"AColumnNeitherGroupedNorAggregatedBlocksTheView",
                      kTeams + "CREATE VIEW v AS SELECT team, name, count(*) AS n FROM t GROUP BY team;\n",
                      kTeamsWritten + "CREATE VIEW v AS SELECT team, name, count(*) AS n FROM t GROUP BY team;\n",
                      {"mysql_expression_unfaithful@3"},
                      1,
                      {"View `v` kept as written: PostgreSQL has no faithful form of column `name` " +
                       std::string(kUngrouped)}},
        ViewQueryCase{"HavingAndOrderByNameOnlyWhatIsGrouped",
                      kTeams + "CREATE VIEW v AS SELECT team, count(*) AS n FROM t GROUP BY team "
                               "HAVING max(id) > 1 AND min(name) <> 'x' ORDER BY n, name;\n"
                               "CREATE VIEW w AS SELECT team FROM t GROUP BY team HAVING id > 1;\n",
                      kTeamsWritten + "CREATE VIEW v AS SELECT team, count(*) AS n FROM t GROUP BY team "
                                      "HAVING max(id) > 1 AND min(name) <> 'x' ORDER BY n NULLS FIRST, name NULLS "
                                      "FIRST;\n\n"
                                      "CREATE VIEW w AS SELECT team FROM t GROUP BY team HAVING id > 1;\n",
                      {"mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4"},
                      1,
                      {"View `v` kept as written: PostgreSQL has no faithful form of column `name` (",
                       "View `w` kept as written: PostgreSQL has no faithful form of column `id` ("}},
        ViewQueryCase{"AnAggregateWithoutGroupByGroupsEveryRow",
                      kTeams + "CREATE VIEW v AS SELECT name, count(*) AS n FROM t;\n"
                               "CREATE VIEW w AS SELECT name, (SELECT max(id) FROM t) AS top FROM t;\n",
                      kTeamsWritten + "CREATE VIEW v AS SELECT name, count(*) AS n FROM t;\n\n"
                                      "CREATE VIEW w AS SELECT name, (SELECT max(id) FROM t) AS top FROM t;\n",
                      {"mysql_expression_unfaithful@3"},
                      1,
                      {"View `v` kept as written: PostgreSQL has no faithful form of column `name` ("}},
        ViewQueryCase{"AGroupedPrimaryKeyFixesItsTablesColumns",
                      kTeams + "CREATE TABLE u (uid int, tid int);\n"
                               "CREATE VIEW v AS SELECT t.id, t.name, count(u.uid) AS n FROM t JOIN u "
                               "ON u.tid = t.id GROUP BY t.id;\n"
                               "CREATE VIEW w AS SELECT * FROM t GROUP BY id;\n",
                      kTeamsWritten + "CREATE TABLE u (uid INT, tid INT);\n\n"
                                      "CREATE VIEW v AS SELECT t.id, t.name, count(u.uid) AS n FROM t JOIN u "
                                      "ON u.tid = t.id GROUP BY t.id;\n\n"
                                      "CREATE VIEW w AS SELECT * FROM t GROUP BY id;\n",
                      {},
                      0},
        // The key fixes only its own table's columns, and only whole.
        ViewQueryCase{"AKeyGroupedInPartOrAnotherTablesColumnIsOpen",
                      kTeams + "CREATE VIEW v AS SELECT a, c, count(*) AS n FROM pair GROUP BY a;\n"
                               "CREATE VIEW w AS SELECT t.id, pair.c FROM t JOIN pair ON pair.a = t.id "
                               "GROUP BY t.id;\n"
                               "CREATE VIEW x AS SELECT * FROM t GROUP BY team;\n",
                      kTeamsWritten + "CREATE VIEW v AS SELECT a, c, count(*) AS n FROM pair GROUP BY a;\n\n"
                                      "CREATE VIEW w AS SELECT t.id, pair.c FROM t JOIN pair ON pair.a = t.id "
                                      "GROUP BY t.id;\n\n"
                                      "CREATE VIEW x AS SELECT * FROM t GROUP BY team;\n",
                      {"mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4",
                       "mysql_expression_unfaithful@5"},
                      1,
                      {"no faithful form of column `c` (", "no faithful form of column `pair.c` (",
                       "no faithful form of `*` ("}},
        ViewQueryCase{"GroupingByPlaceOrAliasGroupsTheItem",
                      kTeams + "CREATE VIEW v AS SELECT team + 1 AS tier, count(*) AS n FROM t GROUP BY 1;\n"
                               "CREATE VIEW w AS SELECT team + 1 AS tier, count(*) AS n FROM t GROUP BY tier;\n"
                               "CREATE VIEW x AS SELECT upper(name) AS who, count(*) AS n FROM t "
                               "GROUP BY UPPER(`name`);\n",
                      kTeamsWritten + "CREATE VIEW v AS SELECT team + 1 AS tier, count(*) AS n FROM t GROUP BY 1;\n\n"
                                      "CREATE VIEW w AS SELECT team + 1 AS tier, count(*) AS n FROM t GROUP BY "
                                      "tier;\n\n"
                                      "CREATE VIEW x AS SELECT upper(name) AS who, count(*) AS n FROM t "
                                      "GROUP BY UPPER(name);\n",
                      {},
                      0}),
    [](const auto& info) { return info.param.name; });

// A view reads the tables and views its section declared before it, named
// as MySQL names them: byte for byte.
INSTANTIATE_TEST_SUITE_P(
    TablesNamed, MysqlViewQuery,
    ::testing::Values(
        ViewQueryCase{"ATableOfAnotherSpellingIsNamed",
                      "CREATE TABLE Users (id int);\nCREATE VIEW v AS SELECT id FROM users;\n",
                      "CREATE TABLE \"Users\" (id INT);\n\nCREATE VIEW v AS SELECT id FROM users;\n",
                      {"mysql_expression_unfaithful@2"},
                      1,
                      {"View `v` kept as written: PostgreSQL has no faithful form of table `users` (no table or "
                       "view of that name comes before it in its database; MySQL matches table names byte for "
                       "byte)"}},
        ViewQueryCase{"ATableNeverDeclaredOrDeclaredAfterIsNamed",
                      "CREATE VIEW v AS SELECT id FROM later;\nCREATE TABLE later (id int);\n"
                      "CREATE VIEW w AS SELECT id FROM later JOIN ghosts USING (id);\n",
                      "CREATE VIEW v AS SELECT id FROM later;\n\nCREATE TABLE later (id INT);\n\n"
                      "CREATE VIEW w AS SELECT id FROM later JOIN ghosts USING(id);\n",
                      {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@3"},
                      1,
                      {"no faithful form of table `later` (", "no faithful form of table `ghosts` ("}},
        ViewQueryCase{"ATableOfAnotherDatabaseIsNamed",
                      "USE shop;\nCREATE TABLE t (id int);\nCREATE VIEW v AS SELECT id FROM shop.t;\n"
                      "CREATE VIEW w AS SELECT id FROM other_db.t;\n"
                      "USE other_db;\nCREATE VIEW x AS SELECT id FROM t;\n",
                      "CREATE TABLE t (id INT);\n\nCREATE VIEW v AS SELECT id FROM t;\n\n"
                      "CREATE VIEW w AS SELECT id FROM other_db.t;\n\nCREATE VIEW x AS SELECT id FROM t;\n",
                      {"mysql_expression_unfaithful@4", "mysql_expression_unfaithful@6"},
                      1,
                      {"View `w` kept as written: PostgreSQL has no faithful form of table `other_db.t` (a table "
                       "of another database, which the output does not hold)",
                       "View `x` kept as written: PostgreSQL has no faithful form of table `t` (no table"}},
        ViewQueryCase{"AViewReadsTheViewsBeforeItAndItsCommonTables",
                      "CREATE TABLE t (id int);\nCREATE VIEW a AS SELECT id FROM t;\n"
                      "CREATE VIEW b AS WITH near AS (SELECT id FROM a) SELECT id FROM near;\n",
                      "CREATE TABLE t (id INT);\n\nCREATE VIEW a AS SELECT id FROM t;\n\n"
                      "CREATE VIEW b AS WITH near AS (SELECT id FROM a) SELECT id FROM near;\n",
                      {},
                      0}),
    [](const auto& info) { return info.param.name; });

const std::string kOrders = "CREATE TABLE o (id int PRIMARY KEY, cid int, total int);\n";
// The written form of kOrders, again with the blank line that parts it from the view after it;
// both must change together.
const std::string kOrdersWritten = "CREATE TABLE o (id INT PRIMARY KEY, cid INT, total INT);\n\n";

// The query forms PostgreSQL writes otherwise are written so; those it
// lacks keep the view as written, named.
INSTANTIATE_TEST_SUITE_P(
    QueryPieces, MysqlViewQuery,
    ::testing::Values(
        ViewQueryCase{"TheCommaLimitTakesOffset",
                      kOrders + "CREATE VIEW v AS SELECT id FROM o LIMIT 5, 10;\n",
                      kOrdersWritten + "CREATE VIEW v AS SELECT id FROM o LIMIT 10 OFFSET 5;\n",
                      {},
                      0},
        // MySQL sorts NULL before every value, PostgreSQL after.
        ViewQueryCase{"SortsPutNullWhereMysqlDoes",
                      kOrders + "CREATE VIEW v AS SELECT id, sum(total) OVER (PARTITION BY cid ORDER BY id DESC "
                                "ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) AS running FROM o ORDER BY total, id DESC;\n",
                      kOrdersWritten + "CREATE VIEW v AS SELECT id, sum(total) OVER (PARTITION BY cid ORDER BY id "
                                       "DESC NULLS LAST ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) AS running FROM o "
                                       "ORDER BY total NULLS FIRST, id DESC NULLS LAST;\n",
                      {},
                      0},
        // A join without a condition is a cross join in MySQL; STRAIGHT_JOIN,
        // index hints and SELECT modifiers steer its executor alone.
        ViewQueryCase{"JoinsTakePostgresForms",
                      kOrders + "CREATE VIEW v AS SELECT SQL_NO_CACHE a.id FROM o a JOIN o b "
                                "STRAIGHT_JOIN o c ON c.id = a.id;\n"
                                "CREATE VIEW w AS SELECT id FROM o USE INDEX (PRIMARY) CROSS JOIN o AS p ON "
                                "p.cid = o.id;\n",
                      kOrdersWritten + "CREATE VIEW v AS SELECT a.id FROM o a CROSS JOIN o b INNER JOIN o c ON "
                                       "c.id = a.id;\n\n"
                                       "CREATE VIEW w AS SELECT id FROM o INNER JOIN o AS p ON p.cid = o.id;\n",
                      {},
                      0},
        ViewQueryCase{"CountOfSeveralDistinctArgumentsBlocksTheView",
                      kOrders + "CREATE VIEW v AS SELECT COUNT(DISTINCT cid, total) AS n FROM o;\n",
                      kOrdersWritten + "CREATE VIEW v AS SELECT COUNT(DISTINCT cid, total) AS n FROM o;\n",
                      {"mysql_expression_unfaithful@2"},
                      1,
                      {"View `v` kept as written: PostgreSQL has no faithful form of COUNT(DISTINCT ...) "
                       "(PostgreSQL's aggregates take DISTINCT over one argument)"}},
        // MySQL names an unnamed column after its text; PostgreSQL
        // otherwise. Only the first SELECT of a union names the columns, and
        // a view's own column list names them all.
        ViewQueryCase{"AnUnnamedColumnIsSaid",
                      kOrders + "CREATE VIEW v AS SELECT id, total * 2 FROM o UNION SELECT 1, 2;\n"
                                "CREATE VIEW w (a, b) AS SELECT id, total * 2 FROM o;\n"
                                "CREATE VIEW x AS SELECT id FROM o WHERE EXISTS (SELECT 1 FROM o);\n",
                      kOrdersWritten + "CREATE VIEW v AS SELECT id, total * 2 FROM o UNION SELECT 1, 2;\n\n"
                                       "CREATE VIEW w (a, b) AS SELECT id, total * 2 FROM o;\n\n"
                                       "CREATE VIEW x AS SELECT id FROM o WHERE EXISTS (SELECT 1 FROM o);\n",
                      {"mysql_expression_unfaithful@2"},
                      3,
                      {"View `v`: an unnamed select item (total * 2) (MySQL names the view's column after the "
                       "expression's text, PostgreSQL otherwise)"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
