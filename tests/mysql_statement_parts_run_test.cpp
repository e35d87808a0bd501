// The parts of a MySQL CREATE TABLE beside its expressions and types (column
// options, key forms, table forms), through the built binary: each is written
// as PostgreSQL reads it with MySQL's meaning, removed with a finding that
// says what is lost, or kept as written with an unfixable finding; none
// passes on for PostgreSQL to refuse at load while the run says it succeeded.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

class MysqlStatementPart : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(MysqlStatementPart, IsWrittenAsJudgedOrNamed) {
  expect_script_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    ColumnOptions, MysqlStatementPart,
    ::testing::Values(
        // MariaDB's dump of a table with an invisible column: PostgreSQL
        // refused the word, and the table was lost on exit 0.
        ScriptCase{"AnInvisibleColumnShowsWithAWarning",
                   "CREATE TABLE `t` (\n  `id` int NOT NULL,\n  `secret` char(40) DEFAULT NULL INVISIBLE\n);\n",
                   "CREATE TABLE t (id INT NOT NULL, secret CHAR(40) DEFAULT NULL);\n",
                   {"mysql_column_option_dropped@1"},
                   3,
                   "Column `secret`: INVISIBLE was removed; PostgreSQL has no invisible columns: the column now shows "
                   "in SELECT *"},
        ScriptCase{"OneFindingForAColumnThatSaysInvisibleTwice", "CREATE TABLE t (a int INVISIBLE INVISIBLE);\n",
                   "CREATE TABLE t (a INT);\n", {"mysql_column_option_dropped@1"}, 3},
        // Hand-written scripts leave out GENERATED ALWAYS, which PostgreSQL
        // needs; a column MySQL computes at each read has no PostgreSQL form.
        ScriptCase{"AStoredColumnTakesGeneratedAlways", "CREATE TABLE v (a int, b int AS (a + 1) STORED);\n",
                   "CREATE TABLE v (a INT, b INT GENERATED ALWAYS AS ((a)::BIGINT + 1) STORED);\n", {}, 0},
        ScriptCase{"AVirtualColumnIsNamed", "CREATE TABLE v (a int, b int AS (a + 1));\n",
                   "CREATE TABLE v (a INT, b INT AS ((a)::BIGINT + 1));\n", {"mysql_expression_unfaithful@1", "parse_error@1"}, 1,
                   "PostgreSQL has no faithful form of a virtual generated column"},
        // PostgreSQL reads no KEY after a column's UNIQUE.
        ScriptCase{"AColumnsUniqueKeyIsItsUnique", "CREATE TABLE t (a int UNIQUE KEY, b int);\n",
                   "CREATE TABLE t (a INT UNIQUE, b INT);\n", {}, 0}),
    [](const auto& info) { return info.param.name; });

// MySQL 8's functional key parts: the non-unique key already became an
// index; a unique one became a UNIQUE constraint PostgreSQL refuses.
INSTANTIATE_TEST_SUITE_P(
    UniqueKeysOnExpressions, MysqlStatementPart,
    ::testing::Values(
        ScriptCase{"AFunctionalUniqueKeyBecomesAUniqueIndex",
                   "CREATE TABLE `t` (\n  `id` int,\n  `code` varchar(10),\n"
                   "  UNIQUE KEY `uq_code` ((upper(`code`)))\n);\n",
                   "CREATE TABLE t (id INT, code VARCHAR(10));\n\n"
                   "CREATE UNIQUE INDEX ASYNC t_uq_code ON t((upper(code)));\n",
                   {"mysql_index_renamed@1", "index_async@1"},
                   3,
                   "UNIQUE key `uq_code` on table `t` was lifted to `CREATE UNIQUE INDEX t_uq_code`"},
        ScriptCase{"ColumnsAndPrefixesBesideTheExpressionGoWithIt",
                   "CREATE TABLE t (name varchar(20), code varchar(10), UNIQUE KEY u (name(4), (lower(code))), "
                   "UNIQUE ((lower(name))));\n",
                   "CREATE TABLE t (name VARCHAR(20), code VARCHAR(10));\n\n"
                   "CREATE UNIQUE INDEX ASYNC t_u ON t(name, (lower(code)));\n\n"
                   "CREATE UNIQUE INDEX ASYNC ON t((lower(name)));\n",
                   {"mysql_index_renamed@1", "mysql_index_prefix_dropped@1", "index_async@1", "index_async@1"},
                   3},
        ScriptCase{"OneAddedByAlterTableLeavesItToo",
                   "CREATE TABLE t (code varchar(10));\nALTER TABLE t ADD UNIQUE KEY uq ((upper(code)));\n",
                   "CREATE TABLE t (code VARCHAR(10));\n\nCREATE UNIQUE INDEX ASYNC t_uq ON t((upper(code)));\n",
                   {"mysql_index_renamed@2", "index_async@2"},
                   3},
        ScriptCase{"APrimaryKeyOnAnExpressionHasNoFaithfulForm",
                   "CREATE TABLE t (a int, b int, PRIMARY KEY ((a + b)));\n",
                   "CREATE TABLE t (a INT, b INT, PRIMARY KEY ((a + b)));\n",
                   {"mysql_expression_unfaithful@1"},
                   1,
                   "PostgreSQL has no faithful form of PRIMARY KEY on an expression"}),
    [](const auto& info) { return info.param.name; });

// Forms the PostgreSQL reading took and PostgreSQL refuses at load.
INSTANTIATE_TEST_SUITE_P(
    TableForms, MysqlStatementPart,
    ::testing::Values(
        ScriptCase{"LikeIsKeptAsWrittenAndReported", "CREATE TABLE a (id int PRIMARY KEY);\nCREATE TABLE b LIKE a;\n",
                   "CREATE TABLE a (id INT PRIMARY KEY);\n\nCREATE TABLE b LIKE a;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   "Table `b` kept as written: PostgreSQL has no faithful form of CREATE TABLE ... LIKE"},
        ScriptCase{"MariadbOrReplaceIsKeptAsWrittenAndReported", "CREATE OR REPLACE TABLE f (x int);\n",
                   "CREATE OR REPLACE TABLE f (x INT);\n", {"mysql_expression_unfaithful@1"}, 1,
                   "no faithful form of CREATE OR REPLACE TABLE"}),
    [](const auto& info) { return info.param.name; });

// A table whose engine keeps no rows of its own would be a plain empty table
// in PostgreSQL. The remote table's password stays out of the report.
INSTANTIATE_TEST_SUITE_P(
    EnginesWithoutOwnRows, MysqlStatementPart,
    ::testing::Values(
        ScriptCase{"AFederatedTableReadsARemoteOne",
                   "CREATE TABLE `fed` (`id` int NOT NULL, PRIMARY KEY (`id`)) ENGINE=FEDERATED "
                   "CONNECTION='mysql://u:pw@remote:3306/db/t';\n",
                   "CREATE TABLE fed (id INT NOT NULL, PRIMARY KEY (id));\n", {"mysql_expression_unfaithful@1"}, 1,
                   {"Table `fed` kept as written: PostgreSQL has no faithful form of ENGINE=FEDERATED (MySQL reads "
                    "and writes the rows of a remote table), so it will not load as MySQL meant it."}},
        ScriptCase{"AMergeTableReadsTheTablesItsUnionNames",
                   "CREATE TABLE `a` (`id` int NOT NULL) ENGINE=MyISAM;\n"
                   "CREATE TABLE `m` (`id` int NOT NULL) ENGINE=MRG_MyISAM UNION=(`a`) INSERT_METHOD=LAST;\n"
                   "CREATE TABLE `n` (`id` int NOT NULL) ENGINE=merge UNION=(`a`);\n",
                   "CREATE TABLE a (id INT NOT NULL);\n\nCREATE TABLE m (id INT NOT NULL);\n\n"
                   "CREATE TABLE n (id INT NOT NULL);\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"}, 1,
                   {"Table `m` kept as written: PostgreSQL has no faithful form of ENGINE=MERGE (MySQL reads the "
                    "rows of the tables its UNION names)",
                    "Table `n` kept as written"}},
        ScriptCase{"ABlackholeTableKeepsNoRows", "CREATE TABLE `bh` (`id` int NOT NULL) ENGINE=BLACKHOLE;\n",
                   "CREATE TABLE bh (id INT NOT NULL);\n", {"mysql_expression_unfaithful@1"}, 1,
                   "no faithful form of ENGINE=BLACKHOLE (MySQL keeps none of the rows written to it)"},
        ScriptCase{"AnEngineThatKeepsItsRowsIsDroppedQuietly",
                   "CREATE TABLE `t` (`id` int NOT NULL) ENGINE=InnoDB;\nCREATE TABLE `u` (`id` int) ENGINE=Aria;\n",
                   "CREATE TABLE t (id INT NOT NULL);\n\nCREATE TABLE u (id INT);\n", {}, 0}),
    [](const auto& info) { return info.param.name; });

// MyISAM and Aria number an AUTO_INCREMENT column that follows other columns
// in its key afresh for each group of them; InnoDB, and either of them when
// another key begins with the column, across the table, as an identity does.
INSTANTIATE_TEST_SUITE_P(
    AutoIncrementPerGroup, MysqlStatementPart,
    ::testing::Values(
        ScriptCase{"AMyisamKeysLaterColumnIsNumberedPerGroup",
                   "CREATE TABLE `animals` (`grp` enum('fish','mammal','bird') NOT NULL, `id` mediumint NOT NULL "
                   "AUTO_INCREMENT, `name` char(30) NOT NULL, PRIMARY KEY (`grp`,`id`)) ENGINE=MyISAM;\n",
                   "CREATE TABLE animals (grp VARCHAR(255) NOT NULL DEFAULT 'fish', id BIGINT NOT NULL GENERATED BY "
                   "DEFAULT AS IDENTITY ( CACHE 65536 ), name CHAR(30) NOT NULL, PRIMARY KEY (grp, id));\n",
                   {"mysql_enum_to_varchar@1", "mysql_auto_increment_to_identity@1",
                    "mysql_auto_increment_to_identity@1"},
                   3,
                   "Column `id` of table `animals`: MySQL numbers it afresh for each group of the columns before it "
                   "in its key (1, 2 in one group, 1 again in the next); the identity counts across the table (1, 2, "
                   "3), so rows inserted after the load are numbered otherwise."},
        ScriptCase{"AnAriaUniqueKeyToo",
                   "CREATE TABLE `t` (`g` int NOT NULL, `n` int NOT NULL AUTO_INCREMENT, UNIQUE KEY `u` (`g`,`n`)) "
                   "ENGINE=Aria;\n",
                   "CREATE TABLE t (g INT NOT NULL, n BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 "
                   "), CONSTRAINT t_u UNIQUE (g, n));\n",
                   {"mysql_auto_increment_to_identity@1", "mysql_auto_increment_to_identity@1",
                    "mysql_index_renamed@1"},
                   3,
                   "Column `n` of table `t`: MySQL numbers it afresh"},
        ScriptCase{"InnodbNumbersAcrossTheTable",
                   "CREATE TABLE `t` (`g` int NOT NULL, `n` int NOT NULL AUTO_INCREMENT, PRIMARY KEY (`g`,`n`), "
                   "KEY (`n`)) ENGINE=InnoDB;\n",
                   "CREATE TABLE t (g INT NOT NULL, n BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 "
                   "), PRIMARY KEY (g, n));\n\nCREATE INDEX ASYNC ON t(n);\n",
                   {"mysql_auto_increment_to_identity@1", "index_async@1"}, 3},
        ScriptCase{"AKeyBeginningWithTheColumnNumbersItAcrossTheTable",
                   "CREATE TABLE `t` (`g` int NOT NULL, `n` int NOT NULL AUTO_INCREMENT, PRIMARY KEY (`g`,`n`), "
                   "KEY (`n`)) ENGINE=MyISAM;\n"
                   "CREATE TABLE `u` (`n` int NOT NULL AUTO_INCREMENT, `g` int NOT NULL, PRIMARY KEY (`n`,`g`)) "
                   "ENGINE=MyISAM;\n",
                   "CREATE TABLE t (g INT NOT NULL, n BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 "
                   "), PRIMARY KEY (g, n));\n\nCREATE INDEX ASYNC ON t(n);\n\n"
                   "CREATE TABLE u (n BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ), "
                   "g INT NOT NULL, PRIMARY KEY (n, g));\n",
                   {"mysql_auto_increment_to_identity@1", "index_async@1", "mysql_auto_increment_to_identity@2"},
                   3}),
    [](const auto& info) { return info.param.name; });

// An ALTER TABLE's column is judged as a CREATE TABLE's: its own CHECK and a
// DEFAULT set apart from it read the type the column was written with.
// PostgreSQL refused both as written, the table kept or the run at exit 3.
INSTANTIATE_TEST_SUITE_P(
    AlteredColumns, MysqlStatementPart,
    ::testing::Values(
        ScriptCase{"AnAddedColumnsCheckReadsItsWrittenType",
                   "CREATE TABLE t (id int NOT NULL PRIMARY KEY);\n"
                   "ALTER TABLE t ADD COLUMN f tinyint(1) CHECK (f IN (0,1));\n"
                   "ALTER TABLE t ADD COLUMN a tinyint(1), ADD COLUMN b int CHECK (b > a);\n",
                   "CREATE TABLE t (id INT NOT NULL PRIMARY KEY);\n\n"
                   "ALTER TABLE t ADD COLUMN f BOOLEAN CHECK ((f)::INTEGER IN (0, 1));\n\n"
                   "ALTER TABLE t ADD COLUMN a BOOLEAN, ADD COLUMN b INT CHECK (b > (a)::INTEGER);\n",
                   {},
                   0},
        ScriptCase{"ASetDefaultIsReadByItsColumnsType",
                   "CREATE TABLE t (id int NOT NULL PRIMARY KEY, flag tinyint(1) DEFAULT 1, v varchar(8) DEFAULT "
                   "0x41);\n"
                   "ALTER TABLE t ALTER COLUMN flag SET DEFAULT 0;\n"
                   "ALTER TABLE t ALTER COLUMN V SET DEFAULT 0x42;\n"
                   "ALTER TABLE t ADD COLUMN f tinyint(1);\n"
                   "ALTER TABLE t ALTER COLUMN F SET DEFAULT 1;\n",
                   "CREATE TABLE t (id INT NOT NULL PRIMARY KEY, flag BOOLEAN DEFAULT true, v VARCHAR(8) DEFAULT "
                   "'A');\n\n"
                   "ALTER TABLE t ALTER COLUMN flag SET DEFAULT false;\n\n"
                   "ALTER TABLE t ALTER COLUMN v SET DEFAULT 'B';\n\n"
                   "ALTER TABLE t ADD COLUMN f BOOLEAN;\n\n"
                   "ALTER TABLE t ALTER COLUMN f SET DEFAULT true;\n",
                   {},
                   0},
        ScriptCase{"ASetDefaultItsTypeCannotHoldLeavesWithAWarning",
                   "CREATE TABLE t (id int NOT NULL PRIMARY KEY, d datetime, b bit(16));\n"
                   "ALTER TABLE t ALTER COLUMN d SET DEFAULT '0000-00-00 00:00:00';\n"
                   "ALTER TABLE t ALTER COLUMN b SET DEFAULT b'101';\n",
                   "CREATE TABLE t (id INT NOT NULL PRIMARY KEY, d TIMESTAMP(0), b BYTEA);\n\n"
                   "ALTER TABLE t ALTER COLUMN b SET DEFAULT '\\x0005';\n",
                   {"mysql_invalid_default_dropped@2"},
                   3,
                   "Column `d`: the DEFAULT was removed because it cannot be represented in the translated Quelvo "
                   "type"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
