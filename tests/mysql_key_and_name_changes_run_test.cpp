// Schema changes that reach keys, table names and databases, through the
// binary: the table PostgreSQL ends with is MySQL's, or a finding at the
// statement says why not.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

class KeyAndNameChanges : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KeyAndNameChanges, EndAsMysqlEndsOrSaySo) { expect_script_run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Renames, KeyAndNameChanges,
    ::testing::Values(
        // PostgreSQL reads no database in a RENAME TO target: the script's
        // own is the name alone.
        ScriptCase{"ARenameToTheOwnDatabaseIsUnqualified",
                   "USE shop;\nCREATE TABLE t (a int);\nALTER TABLE t RENAME AS shop.n;\n"
                   "ALTER TABLE n ADD COLUMN b int;\n",
                   "CREATE TABLE t (a INT);\n\nALTER TABLE t RENAME TO n;\n\nALTER TABLE n ADD COLUMN b INT;\n",
                   {},
                   0},
        // MySQL moved the table to the other database: neither name is the
        // table PostgreSQL holds, and CREATE TABLE IF NOT EXISTS of either
        // is not judged by it.
        ScriptCase{"ARenameToAnotherDatabaseDisplacesBothNames",
                   "USE shop;\nCREATE TABLE t (a int);\nALTER TABLE t RENAME TO other.n;\n"
                   "CREATE TABLE IF NOT EXISTS t (b int);\nUSE other;\nCREATE TABLE IF NOT EXISTS n (c int);\n",
                   "CREATE TABLE t (a INT);\n",
                   {"parse_error@3", "parse_error@4", "parse_error@6"},
                   1},
        // MySQL takes TO and AS as optional; what follows reads the new name.
        ScriptCase{"ARenameWithoutToRenamesTheTable",
                   "CREATE TABLE t (a int);\nALTER TABLE t RENAME newname;\nCREATE TABLE IF NOT EXISTS t (b int);\n",
                   "CREATE TABLE t (a INT);\n\nALTER TABLE t RENAME TO newname;\n\n"
                   "CREATE TABLE IF NOT EXISTS t (b INT);\n",
                   {},
                   0}));

INSTANTIATE_TEST_SUITE_P(
    ForeignKeys, KeyAndNameChanges,
    ::testing::Values(
        // MySQL names a key written without a name `<table>_ibfk_<n>`, after
        // the highest n its table's keys hold, and under the table's new name
        // once renamed; PostgreSQL holds it by the name it made, numbered
        // where its table holds that name.
        ScriptCase{"AKeyDroppedByTheNameMysqlGaveItDropsTheKeyPostgresqlNamed",
                   "CREATE TABLE p (id int PRIMARY KEY);\n"
                   "CREATE TABLE c (id int, pid int, CONSTRAINT c_ibfk_7 FOREIGN KEY (id) REFERENCES p (id));\n"
                   "ALTER TABLE c ADD FOREIGN KEY (pid) REFERENCES p (id);\n"
                   "ALTER TABLE c ADD FOREIGN KEY (pid) REFERENCES p (id);\n"
                   "ALTER TABLE c DROP CONSTRAINT c_ibfk_8;\nALTER TABLE c RENAME TO d;\n"
                   "ALTER TABLE d DROP CONSTRAINT d_ibfk_9, DROP CONSTRAINT d_ibfk_7;\n",
                   "CREATE TABLE p (id INT PRIMARY KEY);\n\n"
                   "CREATE TABLE c (id INT, pid INT, CONSTRAINT c_ibfk_7 FOREIGN KEY (id) REFERENCES p(id));\n\n"
                   "ALTER TABLE c ADD FOREIGN KEY (pid) REFERENCES p(id) NOT VALID;\n\n"
                   "ALTER TABLE c ADD FOREIGN KEY (pid) REFERENCES p(id) NOT VALID;\n\n"
                   "ALTER TABLE c DROP CONSTRAINT c_pid_fkey;\n\nALTER TABLE c RENAME TO d;\n\n"
                   "ALTER TABLE d DROP CONSTRAINT c_pid_fkey1, DROP CONSTRAINT c_ibfk_7;\n",
                   {"foreign_key_not_valid@3", "foreign_key_not_valid@4"},
                   3},
        ScriptCase{"KeysOfACreateTableAreNumberedInTheirOrder",
                   "CREATE TABLE p (id int PRIMARY KEY);\n"
                   "CREATE TABLE e (id int, pid int, FOREIGN KEY (pid) REFERENCES p (id), "
                   "FOREIGN KEY (id) REFERENCES p (id));\nALTER TABLE e DROP CONSTRAINT e_ibfk_2;\n",
                   "CREATE TABLE p (id INT PRIMARY KEY);\n\n"
                   "CREATE TABLE e (id INT, pid INT, FOREIGN KEY (pid) REFERENCES p(id), "
                   "FOREIGN KEY (id) REFERENCES p(id));\n\nALTER TABLE e DROP CONSTRAINT e_id_fkey;\n",
                   {},
                   0},
        // PostgreSQL would refuse the whole ALTER TABLE over the other
        // database's name, and the column with it.
        ScriptCase{"AKeyToAnotherDatabaseLeavesItsAlterTable",
                   "CREATE TABLE p (id int PRIMARY KEY);\nCREATE TABLE c (id int);\n"
                   "ALTER TABLE c ADD COLUMN pid int, ADD CONSTRAINT fk1 FOREIGN KEY (pid) REFERENCES other.p (id);\n",
                   "CREATE TABLE p (id INT PRIMARY KEY);\n\nCREATE TABLE c (id INT);\n\n"
                   "ALTER TABLE c ADD COLUMN pid INT;\n",
                   {"foreign_key@3"},
                   1}));

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAndNameChanges,
    ::testing::Values(
        // A key folded in from an ALTER TABLE is the table's key for every
        // statement after it: a second one, after a DROP PRIMARY KEY
        // PostgreSQL refuses or a DROP COLUMN of its column, stays in its
        // ALTER TABLE, where the CREATE TABLE would have two.
        ScriptCase{"APrimaryKeyIsFoldedOnce",
                   "CREATE TABLE t (a int NOT NULL, b int NOT NULL);\nALTER TABLE t ADD PRIMARY KEY (a);\n"
                   "ALTER TABLE t DROP PRIMARY KEY;\nALTER TABLE t ADD PRIMARY KEY (b);\n"
                   "CREATE TABLE u (a int NOT NULL, b int NOT NULL);\nALTER TABLE u ADD PRIMARY KEY (a);\n"
                   "ALTER TABLE u DROP COLUMN a;\nALTER TABLE u ADD PRIMARY KEY (b);\n",
                   "CREATE TABLE t (a INT NOT NULL, b INT NOT NULL, PRIMARY KEY (a));\n\n"
                   "ALTER TABLE t DROP PRIMARY KEY;\n\nALTER TABLE t ADD PRIMARY KEY (b);\n\n"
                   "CREATE TABLE u (a INT NOT NULL, b INT NOT NULL, PRIMARY KEY (a));\n\n"
                   "ALTER TABLE u DROP COLUMN a;\n\nALTER TABLE u ADD PRIMARY KEY (b);\n",
                   {"alter_add_primary_key_collapse@2", "parse_error@3", "at_unsupported_add_primary_key@4",
                    "alter_add_primary_key_collapse@6", "primary_key_removal@7", "at_unsupported_add_primary_key@8"},
                   1},
        // PostgreSQL builds one key of keys over the same columns in one
        // CREATE TABLE, under the UNIQUE key's name: a DROP of it would drop
        // the primary key, or the one UNIQUE key MySQL keeps. The key is
        // written once, and dropped with the last of the keys MySQL holds.
        ScriptCase{"KeysOverTheSameColumnsAreOneKey",
                   "CREATE TABLE t (id int NOT NULL, a int, PRIMARY KEY (id), UNIQUE u8 (id), UNIQUE u1 (a), "
                   "UNIQUE u2 (a));\nALTER TABLE t DROP CONSTRAINT u8;\nALTER TABLE t DROP CONSTRAINT u1;\n"
                   "ALTER TABLE t DROP CONSTRAINT u2;\n",
                   "CREATE TABLE t (id INT NOT NULL, a INT, PRIMARY KEY (id), CONSTRAINT t_u1 UNIQUE (a));\n\n"
                   "ALTER TABLE t DROP CONSTRAINT t_u1;\n",
                   {"mysql_index_renamed@1", "mysql_index_renamed@1", "mysql_index_renamed@1"},
                   3}));

}  // namespace
}  // namespace qlint::testing
