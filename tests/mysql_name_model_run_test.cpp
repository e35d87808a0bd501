// How the MySQL road tells names apart and writes them, through the program:
// tables apart by their bytes, columns whatever their case, and names that
// PostgreSQL's 63-byte cut would make one kept apart.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

// Holds no members and no set-up, so what varies between the tests is the ScriptCase each one is
// given. A case holds, in order, a name, the MySQL script, the PostgreSQL text expected for it,
// the findings expected, a number and, in some cases, message text. A finding is written as its
// rule, `@` and the position of the input statement it belongs to, counted from 1. In the cases
// here the number is 0 where the finding list is empty, 1 where it has a parse_error and 3 where
// it has other findings only.
class NameModel : public ::testing::TestWithParam<ScriptCase> {};

// One body serves all the suites: googletest runs it once for each case listed below. No name
// generator is passed, so a test is known by its suite's prefix and its index, and a case put in
// the middle of a list renumbers those after it. The positions in the findings count input
// statements, not written ones. In ARenameWithinTheCutIsNotWritten the second statement, an ALTER
// TABLE, leaves nothing in the output, so the CREATE INDEX is the second statement written, yet
// its findings are still expected at `@3`.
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
// What PostgreSQL keeps of each long column name: 62 + 1 = 63 bytes, while `kLong + "_a"` has 64
// and loses its last letter. The first column with this cut keeps it as its name. A later use of
// `_b` left as it was would be cut to this same name, so PostgreSQL would read the first column
// instead and report nothing. The length of kLong matters: with 61 letters the names would have 63
// bytes and need no cut. This must stay below kLong, since strings at namespace scope are built in
// the order the file defines them.
const std::string kCut = kLong + "_";
// The name a second column with the same cut moves to. Two bytes of the cut give way to the
// number, so 61 + 2 = 63 bytes and PostgreSQL keeps the whole of it; adding `_2` to all of kCut
// would make 65 bytes, and the number would be cut off again. Numbering starts at 2 because the
// first column holds the plain cut. A third column takes `_3` on the same 61 letters, which the
// first case below spells out in place.
const std::string kMoved = std::string(61, 'x') + "_2";

// In the first case `_b` is declared in lower case and used later as `_B`, so each use must be
// found whatever its case and then written as kMoved. The four `mysql_index_renamed@1` are two
// moved columns, `_b` and `_c`, and two renamed keys, `u` to `w_u` and `k` to `w_k`. Key `k`
// becomes a statement of its own right after its table, so six input statements give seven. In the
// second case the rename to `d` frees kMoved, which is why the column added by the third statement
// can take `_2` again and is reported at `@3`.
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
                     std::string(61, 'x') + "_3 INT GENERATED ALWAYS AS ((" + kMoved +
                     ")::BIGINT + 1) STORED, CONSTRAINT w_u UNIQUE (" + kMoved + "), CHECK (" + kMoved + " > 0));\n\n"
                     "CREATE INDEX ASYNC w_k ON w(((" + kMoved + ")::BIGINT * 2));\n\n"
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
        // One ALTER TABLE reads the moved column in a CHECK, renames it and
        // sets the new name's default; the next adds a column of the old
        // name, which moves again, and drops it by the name it had.
        ScriptCase{"OneAlterTableFollowsTheMovedColumnThroughItsOperations",
                 "CREATE TABLE `m` (`" + kLong + "_a` int, `" + kLong + "_b` int);\n"
                     "ALTER TABLE `m` ADD COLUMN `c` int CHECK (`c` > `" + kLong + "_B`), RENAME COLUMN `" + kLong +
                     "_B` TO `d`, ALTER COLUMN `d` SET DEFAULT 2;\n"
                     "ALTER TABLE `m` ADD COLUMN `" + kLong + "_b` int, DROP COLUMN `" + kLong + "_B`;\n",
                 "CREATE TABLE m (" + kCut + " INT, " + kMoved + " INT);\n\n"
                     "ALTER TABLE m ADD COLUMN c INT CHECK (c > " + kMoved + ");\n\n"
                     "ALTER TABLE m RENAME COLUMN " + kMoved + " TO d;\n\n"
                     "ALTER TABLE m ALTER COLUMN d SET DEFAULT 2;\n\n"
                     "ALTER TABLE m ADD COLUMN " + kMoved + " INT, DROP COLUMN " + kMoved + ";\n",
                 {"mysql_index_renamed@1", "mysql_index_renamed@3"},
                 3},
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
// A stem to number, not a name that any table here takes: 61 letters leave room for `_2`, `_3` or
// `_4` within 63 bytes. The cut itself is kTableStart, because a table named kTableStart and one
// digit has 64 bytes and loses just the digit. The two lengths must stay two apart, or the
// numbered names would no longer be as long as the cut they replace.
const std::string kTableCut(61, 'p');

// The four tables come in an order that matters. `1` is cut to the 63 letters, which are still
// free, so it is written that way with no finding. `2` has the same cut and takes `_2`, reported
// at `@2`. The third is declared with `_3` at its end and has exactly 63 bytes, so it stands as it
// is, again with no finding. `4` meets the cut once more, finds `_2` given out and `_3` held by
// the third table, and takes `_4`, reported at `@4`. Without the third table the last one would
// have no number to pass over.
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

// A view's output columns, MySQL names of 64 characters, are cut and moved
// apart as a table's columns are; the statements that name them follow.
const std::string kAlias(63, 'a');
// The name the second output column moves to, 61 + 2 = 63 bytes. The aliases are kAlias and one
// letter, 64 bytes, so the cut takes off exactly that letter and kAlias itself is the name the
// first column keeps; that is why there is no separate constant for the cut, as there is for the
// table columns above. Because the differing letter is lost, `x` and `X` are written alike, and
// neither needs quotes in the output.
const std::string kAliasMoved = std::string(61, 'a') + "_2";
// The whole message expected for a moved view column. It gives the column as MySQL spells it, with
// all 64 characters, and then the name it was written under, so a reader can match the two. It
// says `view` in both places where the message for a table's column says `table`. Three cases
// below share it, and it fixes both the view's name and the letter: a case that uses it must call
// its view `v` and have the column ending in `y` be the one that moves. It is built from kAlias
// and kAliasMoved, so it has to come after both.
const std::string kAliasMovedText = "Column `" + kAlias + "y` of view `v` was renamed to `" + kAliasMoved +
                                    "`: PostgreSQL keeps the first 63 bytes of a name, and another column of the view "
                                    "begins with the same 63 bytes.";

// `count` two-byte characters.
std::string accented(std::size_t count) {
  // Built by appending because std::string's repeating constructor takes a single char, and this
  // character is two bytes long in UTF-8. The argument therefore counts characters while size()
  // counts bytes: 31 gives 62 bytes and 32 gives 64. A count of zero gives an empty string. The
  // tests that use this rest on the two-byte width, so a replacement character must be two bytes
  // long as well.
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += "\u00e9";
  // The multibyte case below uses these lengths to reach the limit in three ways. `accented(31) +
  // "x"` is 63 bytes and stays whole. `accented(32)` is 64 bytes, and a cut at 63 would split its
  // last character, so it ends at 31 characters, 62 bytes. The third name, 31 characters and a
  // different two-byte one, is also 64 bytes and is cut to the same 62, so it has to move. Its
  // number needs two bytes, which leaves 61, and whole characters fill just 60 of them:
  // `accented(30) + "_2"`, 62 bytes in all.
  return text;
}

// An unfollowed ORDER BY would go wrong without an error: `y` cut to 63 bytes is the name of the
// first column, so the view would sort by `k` instead of by 2. In ColumnsSelectedAloneTakeAnAlias
// the tables have one long column each, so both are cut with no finding, and the clash appears in
// the third statement. There the reference `b.` and its column stay as the table has them, and
// just the output name moves, through an added AS. In the UNION case the second SELECT is written
// unchanged, since its columns give the view no names.
INSTANTIATE_TEST_SUITE_P(
    ViewColumnsCutApart, NameModel,
    ::testing::Values(
        ScriptCase{"AliasesEqualUpToTheCutMoveApartAndReadersFollow",
                 "CREATE VIEW `v` AS SELECT 1 AS `" + kAlias + "x`, 2 AS `" + kAlias + "y`;\n"
                     "CREATE VIEW `u` AS SELECT `" + kAlias + "Y`, `v`.`" + kAlias + "x` FROM `v`;\n",
                 "CREATE VIEW v AS SELECT 1 AS " + kAlias + ", 2 AS " + kAliasMoved + ";\n\n"
                     "CREATE VIEW u AS SELECT " + kAliasMoved + ", v." + kAlias + " FROM v;\n",
                 {"mysql_index_renamed@1"},
                 3,
                 kAliasMovedText},
        ScriptCase{"AColumnListMovesApart",
                 "CREATE VIEW `v` (`" + kAlias + "x`, `" + kAlias + "y`) AS SELECT 1, 2;\n",
                 "CREATE VIEW v (" + kAlias + ", " + kAliasMoved + ") AS SELECT 1, 2;\n",
                 {"mysql_index_renamed@1"},
                 3,
                 kAliasMovedText},
        // Each table's column is cut alone; the view selecting both would
        // name two columns alike.
        ScriptCase{"ColumnsSelectedAloneTakeAnAlias",
                 "CREATE TABLE `a` (`" + kAlias + "x` int);\nCREATE TABLE `b` (`" + kAlias + "y` int);\n"
                     "CREATE VIEW `v` AS SELECT `a`.`" + kAlias + "x`, `b`.`" + kAlias + "y` FROM `a` JOIN `b`;\n",
                 "CREATE TABLE a (" + kAlias + " INT);\n\nCREATE TABLE b (" + kAlias + " INT);\n\n"
                     "CREATE VIEW v AS SELECT a." + kAlias + ", b." + kAlias + " AS " + kAliasMoved +
                     " FROM a CROSS JOIN b;\n",
                 {"mysql_index_renamed@3"},
                 3,
                 kAliasMovedText},
        ScriptCase{"TheFirstSelectOfAUnionNamesTheColumns",
                 "CREATE VIEW `v` AS SELECT 1 AS `" + kAlias + "x`, 2 AS `" + kAlias + "y` UNION SELECT 3, 4;\n",
                 "CREATE VIEW v AS SELECT 1 AS " + kAlias + ", 2 AS " + kAliasMoved + " UNION SELECT 3, 4;\n",
                 {"mysql_index_renamed@1"},
                 3},
        // MySQL's ORDER BY reads the output column first.
        ScriptCase{"AnOrderByFollowsTheMovedAlias",
                 "CREATE TABLE `t` (`k` int);\nCREATE VIEW `v` AS SELECT `k` AS `" + kAlias + "x`, 2 AS `" + kAlias +
                     "y` FROM `t` ORDER BY `" + kAlias + "y`, `" + kAlias + "X`;\n",
                 "CREATE TABLE t (k INT);\n\nCREATE VIEW v AS SELECT k AS " + kAlias + ", 2 AS " + kAliasMoved +
                     " FROM t ORDER BY " + kAliasMoved + " NULLS FIRST, " + kAlias + " NULLS FIRST;\n",
                 {"mysql_index_renamed@2"},
                 3},
        // Alone, a long name is cut as a table's column is, with no
        // finding: no other name is lost.
        ScriptCase{"ALongAliasAloneIsCut",
                 "CREATE VIEW `v` AS SELECT 3 AS `" + kAlias + "b`;\nCREATE VIEW `u` AS SELECT `" + kAlias +
                     "b` FROM `v`;\n",
                 "CREATE VIEW v AS SELECT 3 AS " + kAlias + ";\n\nCREATE VIEW u AS SELECT " + kAlias + " FROM v;\n",
                 {},
                 0},
        // 64 bytes of two-byte characters are cut to 62, and the moved one
        // to 60 and its number.
        ScriptCase{"AMultibyteAliasIsCutOnACharacter",
                 "CREATE VIEW `v` AS SELECT 1 AS `" + accented(31) + "x`, 2 AS `" + accented(32) + "`, 3 AS `" +
                     accented(31) + "\u00e8`;\n",
                 "CREATE VIEW v AS SELECT 1 AS \"" + accented(31) + "x\", 2 AS \"" + accented(31) + "\", 3 AS \"" +
                     accented(30) + "_2\";\n",
                 {"mysql_index_renamed@1"},
                 3}));

// MySQL finds a column in any case; PostgreSQL only by the spelling its
// declaration took.
INSTANTIATE_TEST_SUITE_P(
    DeclaredSpellings, NameModel,
    ::testing::Values(
        ScriptCase{"AKeyExpressionNamesColumnsAsDeclared",
                 "CREATE TABLE `s` (`A` int, `b` int, KEY `k` ((`a` + `B`)));\n",
                 "CREATE TABLE s (\"A\" INT, b INT);\n\nCREATE INDEX ASYNC s_k ON s(((\"A\")::BIGINT + b));\n",
                 {"mysql_index_renamed@1", "index_async@1"},
                 3},
        ScriptCase{"AStandaloneIndexExpressionNamesColumnsAsDeclared",
                 "CREATE TABLE `s` (`TOTAL` int, `n` int);\nCREATE INDEX `i` ON `s` ((`total` * `N`));\n",
                 "CREATE TABLE s (\"TOTAL\" INT, n INT);\n\nCREATE INDEX ASYNC s_i ON s(((\"TOTAL\")::BIGINT * n));\n",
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

// An ALTER TABLE's new column names take their place among the table's as a
// CREATE TABLE's would: PostgreSQL's cut moves one apart, and the
// statements after follow it.
INSTANTIATE_TEST_SUITE_P(
    ColumnsAddedApart, NameModel,
    ::testing::Values(
        ScriptCase{"AnAddedColumnMovesFromADeclaredOne",
                 "CREATE TABLE `w` (`id` int PRIMARY KEY, `" + kLong + "_a` int);\n"
                     "ALTER TABLE `w` ADD COLUMN `" + kLong + "_b` int;\n"
                     "CREATE INDEX `i` ON `w` (`" + kLong + "_B`);\n"
                     "CREATE VIEW `v` AS SELECT `" + kLong + "_a`, `w`.`" + kLong + "_B` FROM `w`;\n",
                 "CREATE TABLE w (id INT PRIMARY KEY, " + kCut + " INT);\n\n"
                     "ALTER TABLE w ADD COLUMN " + kMoved + " INT;\n\n"
                     "CREATE INDEX ASYNC w_i ON w(" + kMoved + ");\n\n"
                     "CREATE VIEW v AS SELECT " + kCut + ", w." + kMoved + " FROM w;\n",
                 {"mysql_index_renamed@2", "mysql_index_renamed@3", "index_async@3"},
                 3,
                 "Column `" + kLong + "_b` of table `w` was renamed to `" + kMoved +
                     "`: PostgreSQL keeps the first 63 bytes of a name, and another column of the table begins with "
                     "the same 63 bytes."},
        ScriptCase{"ColumnsAddedTogetherMoveApart",
                 "CREATE TABLE `w` (`id` int PRIMARY KEY);\n"
                     "ALTER TABLE `w` ADD COLUMN `" + kLong + "_a` int, ADD COLUMN `" + kLong + "_b` int, ADD KEY `k` (`" +
                     kLong + "_B`);\n"
                     "ALTER TABLE `w` ALTER COLUMN `" + kLong + "_B` SET DEFAULT 3;\n",
                 "CREATE TABLE w (id INT PRIMARY KEY);\n\n"
                     "ALTER TABLE w ADD COLUMN " + kCut + " INT, ADD COLUMN " + kMoved + " INT;\n\n"
                     "CREATE INDEX ASYNC w_k ON w(" + kMoved + ");\n\n"
                     "ALTER TABLE w ALTER COLUMN " + kMoved + " SET DEFAULT 3;\n",
                 {"mysql_index_renamed@2", "mysql_index_renamed@2", "index_async@2"},
                 3},
        ScriptCase{"AColumnRenamedOntoAnothersCutMoves",
                 "CREATE TABLE `w` (`id` int PRIMARY KEY, `" + kLong + "_a` int, `k` int);\n"
                     "ALTER TABLE `w` RENAME COLUMN `k` TO `" + kLong + "_b`;\n"
                     "CREATE INDEX `i` ON `w` (`" + kLong + "_B`);\n",
                 "CREATE TABLE w (id INT PRIMARY KEY, " + kCut + " INT, k INT);\n\n"
                     "ALTER TABLE w RENAME COLUMN k TO " + kMoved + ";\n\n"
                     "CREATE INDEX ASYNC w_i ON w(" + kMoved + ");\n",
                 {"mysql_index_renamed@2", "mysql_index_renamed@3", "index_async@3"},
                 3},
        ScriptCase{"AnAddedColumnIsNamedAsDeclared",
                 "CREATE TABLE `s` (`id` int);\n"
                     "ALTER TABLE `s` ADD COLUMN `NewCol` int;\n"
                     "CREATE INDEX `i` ON `s` (`newcol`);\n"
                     "CREATE VIEW `v` AS SELECT `NEWCOL` FROM `s`;\n",
                 "CREATE TABLE s (id INT);\n\n"
                     "ALTER TABLE s ADD COLUMN \"NewCol\" INT;\n\n"
                     "CREATE INDEX ASYNC s_i ON s(\"NewCol\");\n\n"
                     "CREATE VIEW v AS SELECT \"NewCol\" FROM s;\n",
                 {"mysql_index_renamed@3", "index_async@3"},
                 3}));

// A renamed column is known by its new name only, by every statement after:
// its keys, DEFAULTs, CHECKs, indexes, views and the type its expressions
// read. A dropped one is forgotten.
INSTANTIATE_TEST_SUITE_P(
    RenamedColumns, NameModel,
    ::testing::Values(
        ScriptCase{"LaterStatementsNameTheNewColumn",
                 "CREATE TABLE `p` (`id` int PRIMARY KEY, `Mixed` int, `b` int, `gone` int);\n"
                 "ALTER TABLE `p` RENAME COLUMN `id` TO `Pid`, RENAME COLUMN `mixed` TO `Renamed`;\n"
                 "CREATE TABLE `c` (`x` int, FOREIGN KEY (`x`) REFERENCES `p` (`pid`));\n"
                 "ALTER TABLE `p` ADD CONSTRAINT `ck` CHECK (`renamed` > 0);\n"
                 "ALTER TABLE `p` ALTER COLUMN `RENAMED` SET DEFAULT 1;\n"
                 "CREATE INDEX `ri` ON `p` (`renamed`);\n"
                 "CREATE VIEW `v` AS SELECT `pid`, `renamed` / `b` AS `ratio` FROM `p` GROUP BY `PID`;\n"
                 "ALTER TABLE `p` DROP COLUMN `gone`;\n"
                 "ALTER TABLE `p` ADD COLUMN `Gone` text;\n"
                 "CREATE INDEX `gi` ON `p` (`GONE`);\n",
                 "CREATE TABLE p (id INT PRIMARY KEY, \"Mixed\" INT, b INT, gone INT);\n\n"
                 "ALTER TABLE p RENAME COLUMN id TO \"Pid\";\n\n"
                 "ALTER TABLE p RENAME COLUMN \"Mixed\" TO \"Renamed\";\n\n"
                 "CREATE TABLE c (x INT, FOREIGN KEY (x) REFERENCES p(\"Pid\"));\n\n"
                 "ALTER TABLE p ADD CONSTRAINT ck CHECK (\"Renamed\" > 0) NOT VALID;\n\n"
                 "ALTER TABLE p ALTER COLUMN \"Renamed\" SET DEFAULT 1;\n\n"
                 "CREATE INDEX ASYNC p_ri ON p(\"Renamed\");\n\n"
                 "CREATE VIEW v AS SELECT \"Pid\", \"Renamed\" / b AS ratio FROM p GROUP BY \"Pid\";\n\n"
                 "ALTER TABLE p DROP COLUMN gone;\n\n"
                 "ALTER TABLE p ADD COLUMN \"Gone\" TEXT;\n\n"
                 "CREATE INDEX ASYNC p_gi ON p(\"Gone\");\n",
                 {"check_not_valid@4", "mysql_index_renamed@6", "index_async@6", "mysql_expression_unfaithful@7",
                  "mysql_index_renamed@10", "index_async@10"},
                 3},
        // PostgreSQL drops a column's keys with it: a key to a column of the
        // name added again has nothing to reference.
        ScriptCase{"ADroppedColumnTakesItsKeysWithIt",
                 "CREATE TABLE `p` (`id` int PRIMARY KEY, `code` int UNIQUE);\n"
                 "ALTER TABLE `p` DROP COLUMN `code`;\n"
                 "ALTER TABLE `p` ADD COLUMN `Code` int;\n"
                 "CREATE TABLE `c` (`x` int, FOREIGN KEY (`x`) REFERENCES `p` (`code`));\n",
                 "CREATE TABLE p (id INT PRIMARY KEY, code INT UNIQUE);\n\n"
                 "ALTER TABLE p DROP COLUMN code;\n\n"
                 "ALTER TABLE p ADD COLUMN \"Code\" INT;\n\n"
                 "CREATE TABLE c (x INT);\n",
                 {"foreign_key@4"},
                 3},
        // A key to the identity by its new name takes the identity's type.
        ScriptCase{"ARenamedIdentityIsStillOne",
                 "CREATE TABLE `p` (`id` int NOT NULL AUTO_INCREMENT PRIMARY KEY);\n"
                 "ALTER TABLE `p` RENAME COLUMN `id` TO `pid`;\n"
                 "CREATE TABLE `c` (`x` bigint unsigned, FOREIGN KEY (`x`) REFERENCES `p` (`pid`));\n",
                 "CREATE TABLE p (id BIGINT NOT NULL PRIMARY KEY GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ));\n\n"
                 "ALTER TABLE p RENAME COLUMN id TO pid;\n\n"
                 "CREATE TABLE c (x BIGINT, FOREIGN KEY (x) REFERENCES p(pid));\n",
                 {"mysql_auto_increment_to_identity@1", "mysql_unsigned_widened@3"},
                 3,
                 "the type of the identity column `p.pid` its foreign key references"},
        ScriptCase{"AChangedColumnIsKnownByItsNewName",
                 "CREATE TABLE `s` (`id` int PRIMARY KEY, `Total` int);\n"
                 "ALTER TABLE `s` CHANGE `TOTAL` `State` int;\n"
                 "CREATE INDEX `i` ON `s` (`state`);\n"
                 "CREATE INDEX `j` ON `s` (`total`);\n",
                 "CREATE TABLE s (id INT PRIMARY KEY, \"Total\" INT);\n\n"
                 "ALTER TABLE s CHANGE COLUMN \"Total\" \"State\" INT;\n\n"
                 "CREATE INDEX ASYNC s_i ON s(\"State\");\n\n"
                 "CREATE INDEX ASYNC s_j ON s(total);\n",
                 {"parse_error@2", "mysql_expression_unfaithful@3", "mysql_index_renamed@3", "index_async@3",
                  "mysql_index_renamed@4", "index_async@4"},
                 1}));

// MySQL renames a column whose new name differs in case alone, or past
// PostgreSQL's cut; PostgreSQL's column has that name already and refuses
// the rename, so it is not written, nor a statement left with nothing else.
INSTANTIATE_TEST_SUITE_P(
    RenamedOntoItself, NameModel,
    ::testing::Values(
        ScriptCase{"ACaseOnlyRenameIsNotWritten",
                 "CREATE TABLE t (id int NOT NULL PRIMARY KEY, a int, `b` int, Cc int);\n"
                 "ALTER TABLE t RENAME COLUMN a TO A;\n"
                 "ALTER TABLE t RENAME COLUMN `b` TO `B`;\n"
                 "ALTER TABLE t RENAME COLUMN Cc TO cc, ADD COLUMN d int;\n"
                 "CREATE VIEW v AS SELECT A, B, cc, D FROM t;\n",
                 "CREATE TABLE t (id INT NOT NULL PRIMARY KEY, a INT, b INT, cc INT);\n\n"
                 "ALTER TABLE t RENAME COLUMN b TO \"B\";\n\n"
                 "ALTER TABLE t ADD COLUMN d INT;\n\n"
                 "CREATE VIEW v AS SELECT a, \"B\", cc, d FROM t;\n",
                 {},
                 0},
        ScriptCase{"ARenameWithinTheCutIsNotWritten",
                 "CREATE TABLE `w` (`id` int PRIMARY KEY, `" + kLong + "_a` int);\n"
                     "ALTER TABLE `w` RENAME COLUMN `" + kLong + "_a` TO `" + kLong + "_b`;\n"
                     "CREATE INDEX `i` ON `w` (`" + kLong + "_B`);\n",
                 "CREATE TABLE w (id INT PRIMARY KEY, " + kCut + " INT);\n\n"
                     "CREATE INDEX ASYNC w_i ON w(" + kCut + ");\n",
                 {"mysql_index_renamed@3", "index_async@3"},
                 3}));

// An ALTER TABLE passed on untranslated does not load, whole: a view or
// index that names a column only it makes would fail at load, and says why
// at its own statement. A table created anew has its own columns again.
INSTANTIATE_TEST_SUITE_P(
    UnwrittenColumns, NameModel,
    ::testing::Values(ScriptCase{
        "WhatNamesAColumnOnlyAnUntranslatedStatementMakesSaysSo",
        "CREATE TABLE `t` (`a` int, `b` int);\n"
        "ALTER TABLE `t` ADD COLUMN `C` int AFTER `a`;\n"
        "CREATE VIEW `v` AS SELECT `c`, `b` FROM `t`;\n"
        "CREATE INDEX `i` ON `t` ((`c` * 2));\n"
        "ALTER TABLE `t` ADD KEY `k` (`b`, `c`);\n"
        "DROP TABLE `t`;\n"
        "CREATE TABLE `t` (`c` int);\n"
        "CREATE VIEW `w` AS SELECT `c` FROM `t`;\n",
        "CREATE TABLE t (a INT, b INT);\n\n"
        "ALTER TABLE t ADD COLUMN \"C\" INT AFTER a;\n\n"
        "CREATE VIEW v AS SELECT \"C\", b FROM t;\n\n"
        "CREATE INDEX ASYNC t_i ON t(((\"C\")::BIGINT * 2));\n\n"
        "CREATE INDEX ASYNC t_k ON t(b, \"C\");\n\n"
        "DROP TABLE t;\n\n"
        "CREATE TABLE t (c INT);\n\n"
        "CREATE VIEW w AS SELECT c FROM t;\n",
        {"parse_error@2", "parse_error@2", "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4",
         "mysql_index_renamed@4", "index_async@4", "mysql_expression_unfaithful@5", "mysql_index_renamed@5",
         "index_async@5"},
        1,
        {"ALTER TABLE `t` passed on untranslated: it uses AFTER, which PostgreSQL does not have",
         "View `v` kept as written: PostgreSQL has no faithful form of column `c` (only an ALTER TABLE passed on "
         "untranslated makes it, so the table PostgreSQL holds lacks it)",
         "Index `i` kept as written: PostgreSQL has no faithful form of column `c` (only an ALTER TABLE passed on "
         "untranslated makes it",
         "Index `k` kept as written: PostgreSQL has no faithful form of column `c`"}},
                      // A key to or from such a column was written, and its
                      // table lost at load.
                      ScriptCase{
                          "AKeyToOrFromSuchAColumnLeavesNamingIt",
                          "CREATE TABLE `t` (`id` int NOT NULL PRIMARY KEY);\n"
                          "ALTER TABLE `t` ADD COLUMN `code` int NOT NULL AFTER `id`, ADD UNIQUE KEY `uc` (`code`);\n"
                          "CREATE TABLE `u` (`id` int NOT NULL PRIMARY KEY, `tc` int, "
                          "CONSTRAINT `fk` FOREIGN KEY (`tc`) REFERENCES `t` (`CODE`));\n"
                          "CREATE TABLE `w` (`x` int REFERENCES `t` (`code`));\n"
                          "ALTER TABLE `t` ADD CONSTRAINT `own` FOREIGN KEY (`Code`) REFERENCES `u` (`id`);\n",
                          "CREATE TABLE t (id INT NOT NULL PRIMARY KEY);\n\n"
                          "ALTER TABLE t ADD COLUMN code INT NOT NULL AFTER id, ADD CONSTRAINT t_uc UNIQUE (code);\n\n"
                          "CREATE TABLE u (id INT NOT NULL PRIMARY KEY, tc INT);\n\n"
                          "CREATE TABLE w (x INT);\n",
                          {"mysql_index_renamed@2", "parse_error@2", "parse_error@2", "foreign_key@3", "foreign_key@4",
                           "foreign_key@5"},
                          1,
                          {"Foreign key `fk` of table `u` was left out: it names column `code` of table `t` (only an "
                           "ALTER TABLE passed on untranslated makes it, so the table PostgreSQL holds lacks it)",
                           "Foreign key (x) of table `w` was left out: it names column `code` of table `t`",
                           "Foreign key `own` of table `t` was left out: it names column `Code` of table `t`"}},
                      // The CHECK failed at load with no finding.
                      ScriptCase{"ACheckNamingSuchAColumnSaysSo",
                                 "CREATE TABLE `t` (`id` int NOT NULL PRIMARY KEY);\n"
                                 "ALTER TABLE `t` ADD COLUMN `code` int AFTER `id`;\n"
                                 "ALTER TABLE `t` ADD CONSTRAINT `cb` CHECK (`Code` > 0 AND `t`.`code` < 9 AND `id` > 0);\n",
                                 "CREATE TABLE t (id INT NOT NULL PRIMARY KEY);\n\n"
                                 "ALTER TABLE t ADD COLUMN code INT AFTER id;\n\n"
                                 "ALTER TABLE t ADD CONSTRAINT cb CHECK (code > 0 AND t.code < 9 AND id > 0) NOT VALID;\n",
                                 {"parse_error@2", "parse_error@2", "mysql_expression_unfaithful@3", "check_not_valid@3"},
                                 1,
                                 "CHECK `cb` of table `t` kept as written: PostgreSQL has no faithful form of column "
                                 "`Code` (only an ALTER TABLE passed on untranslated makes it, so the table PostgreSQL "
                                 "holds lacks it), so it will not"}));

// MySQL's CHANGE and MODIFY restate a column whole. PostgreSQL has neither,
// so the statement stays for the user to rewrite, with its column named as
// declared and its definition translated as a CREATE TABLE's column.
INSTANTIATE_TEST_SUITE_P(
    RestatedColumns, NameModel,
    ::testing::Values(ScriptCase{
        "TheRestatedDefinitionIsTranslated",
        "CREATE TABLE `s` (`id` int PRIMARY KEY, `Total` int);\n"
        "ALTER TABLE `s` MODIFY `total` bigint unsigned NOT NULL;\n"
        "ALTER TABLE `s` CHANGE `TOTAL` `State` enum('a','b') NOT NULL;\n",
        "CREATE TABLE s (id INT PRIMARY KEY, \"Total\" INT);\n\n"
        "ALTER TABLE s MODIFY COLUMN \"Total\" NUMERIC(20,0) NOT NULL;\n\n"
        "ALTER TABLE s CHANGE COLUMN \"Total\" \"State\" VARCHAR(255) NOT NULL DEFAULT 'a';\n",
        {"mysql_unsigned_widened@2", "parse_error@2", "mysql_enum_to_varchar@3", "parse_error@3"},
        1}));

}  // namespace
}  // namespace qlint::testing
