// Parts of a MySQL table or view that PostgreSQL 15 refuses or reads
// otherwise, through the binary: each is written only where it means what
// MySQL meant, and otherwise left out or kept as written with its finding,
// so that no run ends as if the table or view loaded.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

class TablePiece : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TablePiece, IsWrittenOnlyWhereItMeansTheSame) { expect_script_run(GetParam()); }

// MySQL keeps a CHECK marked NOT ENFORCED without checking rows against it;
// PostgreSQL 15 reads no NOT ENFORCED, and would refuse those rows anyway.
INSTANTIATE_TEST_SUITE_P(
    UnenforcedChecks, TablePiece,
    ::testing::Values(
        ScriptCase{"ATableCheckMysqldumpMarksIsLeftOut",
                   "CREATE TABLE `invoices` (`id` int NOT NULL, `net_cents` int NOT NULL, PRIMARY KEY (`id`),\n"
                   "  CONSTRAINT `invoices_chk_1` CHECK ((`net_cents` >= 0)) /*!80016 NOT ENFORCED */);\n",
                   "CREATE TABLE invoices (id INT NOT NULL, net_cents INT NOT NULL, PRIMARY KEY (id));\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   "CHECK `invoices_chk_1` of table `invoices` was removed, and the table kept: it is marked NOT "
                   "ENFORCED, so MySQL stores rows that break it, which PostgreSQL, enforcing every CHECK, would "
                   "refuse."},
        ScriptCase{"AColumnCheckToo",
                   "CREATE TABLE t (a INT CHECK (a > 0) NOT ENFORCED, b INT CHECK (b > 1));\n",
                   "CREATE TABLE t (a INT, b INT CHECK (b > 1));\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   "CHECK of column `a` of table `t` was removed, and the table kept: it is marked NOT ENFORCED"},
        // Its pieces are not judged: the CHECK leaves whatever it holds.
        ScriptCase{"OneOfNoFaithfulFormLeavesForNotBeingEnforced",
                   "CREATE TABLE t (a INT, CONSTRAINT c CHECK (IF(a > 0, 1, 0)) NOT ENFORCED);\n",
                   "CREATE TABLE t (a INT);\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   "CHECK `c` of table `t` was removed, and the table kept: it is marked NOT ENFORCED"},
        ScriptCase{"AnEnforcedCheckLosesTheWordAlone",
                   "CREATE TABLE t (a INT, CONSTRAINT c CHECK (a > 0) /*!80016 ENFORCED */);\n",
                   "CREATE TABLE t (a INT, CONSTRAINT c CHECK (a > 0));\n",
                   {},
                   0},
        ScriptCase{"AnAddedOneToo",
                   "CREATE TABLE t (a INT);\n"
                   "ALTER TABLE t ADD CONSTRAINT c CHECK (a > 0) NOT ENFORCED;\n",
                   "CREATE TABLE t (a INT);\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "CHECK `c` of table `t` was removed"}),
    [](const auto& info) { return info.param.name; });

// PostgreSQL computes a generated column from columns that are not generated
// alone; MySQL lets one read another.
INSTANTIATE_TEST_SUITE_P(
    GeneratedColumns, TablePiece,
    ::testing::Values(
        ScriptCase{"OneThatReadsAnotherIsKeptAsWritten",
                   "CREATE TABLE g (a INT, b INT AS (a + 1) STORED, c INT GENERATED ALWAYS AS (`B` * 2) STORED);\n",
                   "CREATE TABLE g (a INT, b INT GENERATED ALWAYS AS ((a)::BIGINT + 1) STORED, "
                   "c INT GENERATED ALWAYS AS ((b)::BIGINT * 2) STORED);\n",
                   {"mysql_expression_unfaithful@1"},
                   1,
                   "Generated column `c` of table `g` kept as written: PostgreSQL has no faithful form of column "
                   "`B` (a generated column, which PostgreSQL's generated columns cannot read)"},
        ScriptCase{"OneThatReadsPlainColumnsIsWritten",
                   "CREATE TABLE g (a INT, b INT AS (a + 1) STORED, c INT AS (a * 2) STORED);\n",
                   "CREATE TABLE g (a INT, b INT GENERATED ALWAYS AS ((a)::BIGINT + 1) STORED, "
                   "c INT GENERATED ALWAYS AS ((a)::BIGINT * 2) STORED);\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

constexpr char kDefaultDropped[] = "the DEFAULT was removed because it cannot be represented in the translated";

// PostgreSQL's TIME is a time of day, MySQL's a span of up to 838 hours
// either way; MySQL reads a YEAR of 1 to 99 as a year of its own choosing,
// where the INTEGER it becomes keeps the number.
INSTANTIATE_TEST_SUITE_P(
    DefaultsTheTypeCannotHold, TablePiece,
    ::testing::Values(
        ScriptCase{"ATimeBeyondTheDayOrBelowZeroLeaves",
                   "CREATE TABLE t (a TIME DEFAULT '48:00:00', b TIME DEFAULT '-01:00:00', "
                   "c TIME DEFAULT '24:00:00', d TIME(3) DEFAULT '23:59:59.5', e TIME DEFAULT '24:00:01');\n",
                   "CREATE TABLE t (a TIME(0), b TIME(0), c TIME(0) DEFAULT '24:00:00', "
                   "d TIME(3) DEFAULT '23:59:59.5', e TIME(0));\n",
                   {"mysql_invalid_default_dropped@1", "mysql_invalid_default_dropped@1",
                    "mysql_invalid_default_dropped@1"},
                   3,
                   {std::string("Column `a`: ") + kDefaultDropped, std::string("Column `b`: ") + kDefaultDropped,
                    std::string("Column `e`: ") + kDefaultDropped}},
        // PostgreSQL takes a time from a string alone.
        ScriptCase{"ANumberForATimeLeaves", "CREATE TABLE t (a TIME DEFAULT 0, b DATE DEFAULT NULL);\n",
                   "CREATE TABLE t (a TIME(0), b DATE DEFAULT NULL);\n", {"mysql_invalid_default_dropped@1"}, 3},
        ScriptCase{"AnAddedTimeColumnToo", "CREATE TABLE t (a INT);\nALTER TABLE t ADD COLUMN b TIME DEFAULT '-1:00';\n",
                   "CREATE TABLE t (a INT);\n\nALTER TABLE t ADD COLUMN b TIME(0);\n",
                   {"mysql_invalid_default_dropped@2"}, 3},
        ScriptCase{"AYearMysqlReadsAsAnotherLeaves",
                   "CREATE TABLE y (a YEAR DEFAULT (1 + 1), b YEAR DEFAULT 1, c YEAR DEFAULT '0', "
                   "d YEAR DEFAULT 2001, e YEAR DEFAULT '1999', f YEAR DEFAULT 0, g YEAR DEFAULT NULL);\n",
                   "CREATE TABLE y (a INTEGER, b INTEGER, c INTEGER, d INTEGER DEFAULT 2001, "
                   "e INTEGER DEFAULT '1999', f INTEGER DEFAULT 0, g INTEGER DEFAULT NULL);\n",
                   {"mysql_invalid_default_dropped@1", "mysql_invalid_default_dropped@1",
                    "mysql_invalid_default_dropped@1"},
                   3,
                   {std::string("Column `a`: ") + kDefaultDropped, std::string("Column `b`: ") + kDefaultDropped,
                    std::string("Column `c`: ") + kDefaultDropped}}),
    [](const auto& info) { return info.param.name; });

// A string compared with a date or time is read as one; PostgreSQL refuses a
// time below 0 or beyond the day, so the table would be lost with the CHECK.
INSTANTIATE_TEST_SUITE_P(
    TimesInChecks, TablePiece,
    ::testing::Values(
        ScriptCase{"ANegativeTimeLeavesTheCheck",
                   "CREATE TABLE t (d TIME, CONSTRAINT c CHECK (d > '-01:00:00'), CHECK ('48:00:00' > d), "
                   "CHECK (d < '23:00:00'));\n",
                   "CREATE TABLE t (d TIME(0), CHECK (d < '23:00:00'));\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1"},
                   3,
                   {"CHECK `c` of table `t` was removed, and the table kept: it uses '-01:00:00' (MySQL reads a "
                    "time below 0 or beyond 24 hours, which PostgreSQL's dates and times cannot hold)",
                    "A CHECK of table `t` was removed, and the table kept: it uses '48:00:00'"}},
        ScriptCase{"AStringComparedWithTextStays", "CREATE TABLE t (s VARCHAR(9), CHECK (s <> '-01:00:00'));\n",
                   "CREATE TABLE t (s VARCHAR(9), CHECK (s <> '-01:00:00'));\n", {}, 0}),
    [](const auto& info) { return info.param.name; });

// MySQL stores a SET's members once each, in the order it declares them;
// the TEXT it becomes keeps the value as written.
INSTANTIATE_TEST_SUITE_P(
    SetValues, TablePiece,
    ::testing::Values(ScriptCase{
        "ASetSaysItKeepsTheValueAsWritten", "CREATE TABLE t (s SET('a','b') DEFAULT 'b,a');\n",
        "CREATE TABLE t (s TEXT DEFAULT 'a,b');\n", {"mysql_set_to_text@1"}, 3,
        "a value is kept as written, where MySQL stores each member once, in the order the SET declares them "
        "('b,a' is stored 'a,b')"}),
    [](const auto& info) { return info.param.name; });

// PostgreSQL groups by an expression only where the select list names the
// same expression: names as MySQL keys columns, literals exactly.
INSTANTIATE_TEST_SUITE_P(
    Grouping, TablePiece,
    ::testing::Values(
        ScriptCase{"AnExpressionWithALiteralOfAnotherCaseIsNotGrouped",
                   "CREATE TABLE t (a VARCHAR(9));\n"
                   "CREATE VIEW v AS SELECT CONCAT(a, 'X') AS x FROM t GROUP BY CONCAT(a, 'x');\n",
                   "CREATE TABLE t (a VARCHAR(9));\n\n"
                   "CREATE VIEW v AS SELECT CONCAT(a, 'X') AS x FROM t GROUP BY CONCAT(a, 'x');\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@2"},
                   1,
                   "View `v` kept as written: PostgreSQL has no faithful form of column `a` (neither grouped nor "
                   "aggregated"},
        ScriptCase{"NamesInAnyCaseOrQuotesAreTheSameColumn",
                   "CREATE TABLE t (a VARCHAR(9));\n"
                   "CREATE VIEW v AS SELECT UPPER(A) AS x FROM t GROUP BY upper((`a`));\n",
                   "CREATE TABLE t (a VARCHAR(9));\n\n"
                   "CREATE VIEW v AS SELECT UPPER(a) AS x FROM t GROUP BY upper((a));\n",
                   {},
                   0},
        ScriptCase{"ABacktickInAStringIsPartOfIt",
                   "CREATE TABLE t (a VARCHAR(9));\n"
                   "CREATE VIEW v AS SELECT CONCAT_WS('`', a) AS x FROM t GROUP BY CONCAT_WS('', a);\n",
                   "CREATE TABLE t (a VARCHAR(9));\n\n"
                   "CREATE VIEW v AS SELECT CONCAT_WS('`', a) AS x FROM t GROUP BY CONCAT_WS('', a);\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   "column `a` (neither grouped"},
        ScriptCase{"JsonIsNotGrouped",
                   "CREATE TABLE t (j JSON, n INT);\n"
                   "CREATE VIEW v AS SELECT j, COUNT(n) AS c FROM t GROUP BY 1;\n"
                   "CREATE VIEW w AS SELECT DISTINCT j FROM t;\n",
                   "CREATE TABLE t (j JSON, n INT);\n\n"
                   "CREATE VIEW v AS SELECT j, COUNT(n) AS c FROM t GROUP BY 1;\n\n"
                   "CREATE VIEW w AS SELECT DISTINCT j FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of GROUP BY (PostgreSQL has no "
                    "equality of json values, which it needs here)",
                    "View `w` kept as written: PostgreSQL has no faithful form of DISTINCT"}}),
    [](const auto& info) { return info.param.name; });

// Differences between MySQL and PostgreSQL on the same rows.
INSTANTIATE_TEST_SUITE_P(
    FoundByTheFuzzer, TablePiece,
    ::testing::Values(
        // PostgreSQL's json takes text alone, and only JSON text.
        ScriptCase{"AJsonColumnKeepsADefaultOfJsonTextAlone",
                   "CREATE TABLE t (a JSON DEFAULT (FALSE), b JSON DEFAULT (1), "
                   "c JSON DEFAULT ('1999-12-31 23:59:59'), d JSON DEFAULT ('{\"k\": [1, 2]}'), "
                   "e JSON DEFAULT NULL, f JSON DEFAULT (\"\\\"x\\\"\"));\n",
                   "CREATE TABLE t (a JSON, b JSON, c JSON, d JSON DEFAULT ('{\"k\": [1, 2]}'), "
                   "e JSON DEFAULT NULL, f JSON DEFAULT ('\"x\"'));\n",
                   {"mysql_invalid_default_dropped@1", "mysql_invalid_default_dropped@1",
                    "mysql_invalid_default_dropped@1"},
                   3,
                   {std::string("Column `a`: ") + kDefaultDropped, std::string("Column `b`: ") + kDefaultDropped,
                    std::string("Column `c`: ") + kDefaultDropped}},
        ScriptCase{"AnAddedJsonColumnToo", "CREATE TABLE t (a INT);\nALTER TABLE t ADD COLUMN j JSON DEFAULT ('');\n",
                   "CREATE TABLE t (a INT);\n\nALTER TABLE t ADD COLUMN j JSON;\n",
                   {"mysql_invalid_default_dropped@2"}, 3},
        // MySQL stores 3 in a YEAR as 2003, PostgreSQL's INTEGER as 3.
        ScriptCase{"AGeneratedYearColumnIsKeptAsWritten",
                   "CREATE TABLE t (a INT, y YEAR GENERATED ALWAYS AS (ROUND(3, 1)) STORED, z YEAR DEFAULT 2000);\n",
                   "CREATE TABLE t (a INT, y INTEGER GENERATED ALWAYS AS ((ROUND((3)::NUMERIC, 1))::BIGINT) "
                   "STORED, z INTEGER DEFAULT 2000);\n",
                   {"mysql_expression_unfaithful@1"},
                   1,
                   "Generated column `y` of table `t` kept as written: PostgreSQL has no faithful form of a "
                   "generated YEAR column (MySQL reads the number it computes as a year, PostgreSQL's INTEGER "
                   "keeps the number), so it will not load as MySQL meant it."},
        ScriptCase{"AnAddedGeneratedYearColumnToo",
                   "CREATE TABLE t (a INT);\nALTER TABLE t ADD COLUMN y YEAR AS (a) STORED;\n",
                   "CREATE TABLE t (a INT);\n\nALTER TABLE t ADD COLUMN y INTEGER GENERATED ALWAYS AS (a) STORED;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   "Generated column `y` of table `t` kept as written"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
