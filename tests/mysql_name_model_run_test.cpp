// How the MySQL road tells names apart and writes them, through the program:
// tables apart by their bytes, columns whatever their case, and names that
// PostgreSQL's 63-byte cut would make one kept apart.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

class NameModel : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(NameModel, WritesEachNameAsPostgresFindsIt) { expect_script_run(GetParam()); }

// MySQL on Linux tells t and T apart; a view over both names each.
INSTANTIATE_TEST_SUITE_P(
    TablesApartByCase, NameModel,
    ::testing::Values(
        ScriptCase{"AViewQualifiesEachOfTwoTablesByItsOwnName",
                 "CREATE TABLE `t` (`a` int);\nCREATE TABLE `T` (`b` int);\n"
                 "CREATE VIEW `v` AS SELECT `t`.`a`, `T`.`b` FROM `t` JOIN `T` ON `t`.`a` = `T`.`b`;\n",
                 "CREATE TABLE t (a INT);\n\nCREATE TABLE \"T\" (b INT);\n\n"
                 "CREATE VIEW v AS SELECT t.a, \"T\".b FROM t JOIN \"T\" ON t.a = \"T\".b;\n",
                 {},
                 0},
        ScriptCase{"AWildcardNamesTheTableItsQualifierIs",
                 "CREATE TABLE `t` (`a` int);\nCREATE TABLE `T` (`b` int);\n"
                 "CREATE VIEW `w` AS SELECT `T`.* FROM `T`, `t`;\n",
                 "CREATE TABLE t (a INT);\n\nCREATE TABLE \"T\" (b INT);\n\n"
                 "CREATE VIEW w AS SELECT \"T\".* FROM \"T\", t;\n",
                 {},
                 0},
        // Columns are one whatever their case: the alias's column in another
        // case is still the table's column.
        ScriptCase{"AColumnInAnotherCaseIsTheDeclaredOne",
                 "CREATE TABLE `Orders` (`Total` int);\n"
                 "CREATE VIEW `v` AS SELECT `o`.`TOTAL` FROM `Orders` `o`;\n",
                 "CREATE TABLE \"Orders\" (\"Total\" INT);\n\n"
                 "CREATE VIEW v AS SELECT o.\"Total\" FROM \"Orders\" o;\n",
                 {},
                 0}));

// x{62}_a, x{62}_b and x{62}_c are one name after PostgreSQL's cut.
const std::string kLong(62, 'x');
const std::string kCut = kLong + "_";
const std::string kMoved = std::string(61, 'x') + "_2";

INSTANTIATE_TEST_SUITE_P(
    ColumnsCutApart, NameModel,
    ::testing::Values(
        ScriptCase{"EveryLaterUseFollowsTheMovedColumn",
                 "CREATE TABLE `w` (`id` int PRIMARY KEY, `" + kLong + "_a` int, `" + kLong + "_b` int, `" + kLong +
                     "_c` int GENERATED ALWAYS AS (`" + kLong + "_B` + 1) STORED, UNIQUE KEY `u` (`" + kLong +
                     "_b`), KEY `k` ((`" + kLong + "_B` * 2)), CHECK (`" + kLong + "_B` > 0));\n"
                     "CREATE TABLE `r` (`b` int, FOREIGN KEY (`b`) REFERENCES `w` (`" + kLong + "_B`));\n"
                     "CREATE INDEX `i` ON `w` (`" + kLong + "_B`);\n"
                     "ALTER TABLE `w` ALTER COLUMN `" + kLong + "_B` SET DEFAULT 3;\n"
                     "CREATE VIEW `v` AS SELECT `" + kLong + "_a`, `w`.`" + kLong + "_B` FROM `w`;\n"
                     "ALTER TABLE `w` DROP COLUMN `" + kLong + "_C`;\n",
                 "CREATE TABLE w (id INT PRIMARY KEY, " + kCut + " INT, " + kMoved + " INT, " +
                     std::string(61, 'x') + "_3 INT GENERATED ALWAYS AS (" + kMoved +
                     " + 1) STORED, CONSTRAINT w_u UNIQUE (" + kMoved + "), CHECK (" + kMoved + " > 0));\n\n"
                     "CREATE INDEX ASYNC w_k ON w((" + kMoved + " * 2));\n\n"
                     "CREATE TABLE r (b INT, FOREIGN KEY (b) REFERENCES w(" + kMoved + "));\n\n"
                     "CREATE INDEX ASYNC w_i ON w(" + kMoved + ");\n\n"
                     "ALTER TABLE w ALTER COLUMN " + kMoved + " SET DEFAULT 3;\n\n"
                     "CREATE VIEW v AS SELECT " + kCut + ", w." + kMoved + " FROM w;\n\n"
                     "ALTER TABLE w DROP COLUMN " + std::string(61, 'x') + "_3;\n",
                 {"mysql_index_renamed@1", "mysql_index_renamed@1", "mysql_index_renamed@1", "mysql_index_renamed@1",
                  "index_async@1", "mysql_index_renamed@3", "index_async@3"},
                 3,
                 "Column `" + kLong + "_b` of table `w` was renamed to `" + kMoved +
                     "`: PostgreSQL keeps the first 63 bytes of a name, and another column of the table begins with "
                     "the same 63 bytes."},
        // Quoted, the names keep their case; the one moved is cut and
        // numbered all the same.
        ScriptCase{"QuotedColumnsMoveAsBareOnesDo",
                 "CREATE TABLE `q` (`" + kLong + "_A` int, `" + kLong + "_B` int);\n",
                 "CREATE TABLE q (" + kCut + " INT, " + kMoved + " INT);\n",
                 {"mysql_index_renamed@1"},
                 3},
        // A column whose name is exactly another's cut takes it first.
        ScriptCase{"ANameExactlyTheCutStaysAndTheLongOneMoves",
                 "CREATE TABLE `e` (`" + kCut + "` int, `" + kLong + "_z` int);\n",
                 "CREATE TABLE e (" + kCut + " INT, " + kMoved + " INT);\n",
                 {"mysql_index_renamed@1"},
                 3}));

// Tables equal up to the cut take the next number free: a number another
// table's own name holds is passed over.
const std::string kTableStart(63, 'p');
const std::string kTableCut(61, 'p');

INSTANTIATE_TEST_SUITE_P(
    TablesCutApart, NameModel,
    ::testing::Values(ScriptCase{
        "ANumberATableHoldsIsPassedOver",
        "CREATE TABLE `" + kTableStart + "1` (`id` int);\nCREATE TABLE `" + kTableStart +
            "2` (`id` int);\nCREATE TABLE `" + kTableCut + "_3` (`id` int);\nCREATE TABLE `" + kTableStart +
            "4` (`id` int);\n",
        "CREATE TABLE " + kTableStart + " (id INT);\n\nCREATE TABLE " + kTableCut + "_2 (id INT);\n\nCREATE TABLE " +
            kTableCut + "_3 (id INT);\n\nCREATE TABLE " + kTableCut + "_4 (id INT);\n",
        {"mysql_index_renamed@2", "mysql_index_renamed@4"},
        3}));

// MySQL finds a column in any case; PostgreSQL only by the spelling its
// declaration took.
INSTANTIATE_TEST_SUITE_P(
    DeclaredSpellings, NameModel,
    ::testing::Values(
        ScriptCase{"AKeyExpressionNamesColumnsAsDeclared",
                 "CREATE TABLE `s` (`A` int, `b` int, KEY `k` ((`a` + `B`)));\n",
                 "CREATE TABLE s (\"A\" INT, b INT);\n\nCREATE INDEX ASYNC s_k ON s((\"A\" + b));\n",
                 {"mysql_index_renamed@1", "index_async@1"},
                 3},
        ScriptCase{"AStandaloneIndexExpressionNamesColumnsAsDeclared",
                 "CREATE TABLE `s` (`TOTAL` int, `n` int);\nCREATE INDEX `i` ON `s` ((`total` * `N`));\n",
                 "CREATE TABLE s (\"TOTAL\" INT, n INT);\n\nCREATE INDEX ASYNC s_i ON s((\"TOTAL\" * n));\n",
                 {"mysql_index_renamed@2", "index_async@2"},
                 3},
        ScriptCase{"AnAlteredColumnIsNamedAsDeclared",
                 "CREATE TABLE `s` (`TOTAL` int, `n` int, `Old` int, `Gone` int);\n"
                 "ALTER TABLE `s` ALTER COLUMN `total` SET DEFAULT 3;\n"
                 "ALTER TABLE `s` ALTER COLUMN `N` DROP DEFAULT;\n"
                 "ALTER TABLE `s` RENAME COLUMN `old` TO `New`;\n"
                 "ALTER TABLE `s` DROP COLUMN `gone`;\n",
                 "CREATE TABLE s (\"TOTAL\" INT, n INT, \"Old\" INT, \"Gone\" INT);\n\n"
                 "ALTER TABLE s ALTER COLUMN \"TOTAL\" SET DEFAULT 3;\n\n"
                 "ALTER TABLE s ALTER COLUMN n DROP DEFAULT;\n\n"
                 "ALTER TABLE s RENAME COLUMN \"Old\" TO \"New\";\n\n"
                 "ALTER TABLE s DROP COLUMN \"Gone\";\n",
                 {},
                 0}));

}  // namespace
}  // namespace qlint::testing
