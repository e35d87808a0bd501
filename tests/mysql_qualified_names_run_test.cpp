// Names written with their database, the statements before the first USE,
// and the statements no translation of a table or view reads, through the
// built binary. A name `db`.`t` names database db's table t wherever it
// stands, as MySQL reads it; the output writes every database into one
// schema, so it is written as after USE db, or its statement is reported.
// Each statement kind has a fate of its own: none goes on for PostgreSQL to
// refuse or read otherwise while the run says it succeeded.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

class MysqlQualifiedNames : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(MysqlQualifiedNames, AreReadInTheirDatabasesSection) { expect_script_run(GetParam()); }

// A migration tool's script names every table with its database and holds
// no USE: each statement was written with its database, which PostgreSQL
// read as a schema it did not hold, and the run exited as if only the
// findings it printed stood in the way.
INSTANTIATE_TEST_SUITE_P(
    QualifiedNames, MysqlQualifiedNames,
    ::testing::Values(
        ScriptCase{"AMigrationScriptWithoutUse",
                   "CREATE TABLE `clinic`.`room` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE INDEX ix_room ON clinic.room (id);\n"
                   "ALTER TABLE `clinic`.`room` ADD COLUMN `beds` int;\n"
                   "CREATE TABLE clinic.bed (id int PRIMARY KEY, room int,"
                   " FOREIGN KEY (room) REFERENCES `clinic`.`room` (id));\n"
                   "CREATE VIEW clinic.v AS SELECT r.id, b.id AS bid FROM clinic.room r"
                   " JOIN `clinic`.`bed` b ON b.room = r.id WHERE r.id IN (SELECT room FROM clinic.bed);\n"
                   "DROP VIEW clinic.v;\nDROP TABLE clinic.bed;\n",
                   "CREATE TABLE room (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE INDEX ASYNC room_ix_room ON room(id);\n\n"
                   "ALTER TABLE room ADD COLUMN beds INT;\n\n"
                   "CREATE TABLE bed (id INT PRIMARY KEY, room INT, FOREIGN KEY (room) REFERENCES room(id));\n\n"
                   "CREATE VIEW v AS SELECT r.id, b.id AS bid FROM room r JOIN bed b ON b.room = r.id"
                   " WHERE r.id IN (SELECT room FROM bed);\n\n"
                   "DROP VIEW v;\n\nDROP TABLE bed;\n",
                   {"mysql_index_renamed@2", "index_async@2"},
                   3},
        // After USE crm, clinic.room is still clinic's: clinic's own key to
        // it is built, and a key between the two databases is left out as
        // one after USE of either is; a table named without a database in a
        // statement of clinic's is crm's.
        ScriptCase{"AnotherDatabasesTableAfterUse",
                   "USE crm;\nCREATE TABLE account (id int PRIMARY KEY);\n"
                   "CREATE TABLE clinic.room (id int PRIMARY KEY);\n"
                   "CREATE TABLE clinic.bed (room int, owner int, FOREIGN KEY (room) REFERENCES clinic.room (id),"
                   " FOREIGN KEY (owner) REFERENCES account (id));\n"
                   "CREATE TABLE visit (room int, FOREIGN KEY (room) REFERENCES clinic.room (id));\n",
                   "CREATE TABLE account (id INT PRIMARY KEY);\n\nCREATE TABLE room (id INT PRIMARY KEY);\n\n"
                   "CREATE TABLE bed (room INT, owner INT, FOREIGN KEY (room) REFERENCES room(id));\n\n"
                   "CREATE TABLE visit (room INT);\n",
                   {"foreign_key@4", "foreign_key@5"},
                   1,
                   // MySQL reads `account` in bed's database, clinic, where no
                   // statement creates it.
                   {"Foreign key (owner) of table `bed` was left out: `account` names another object in PostgreSQL "
                    "than in MySQL here (it is the table of that name of database `crm`",
                    "Foreign key (room) of table `visit` of database `crm` references table `room` of database "
                    "`clinic`"}},
        ScriptCase{"TwoDatabasesTablesOfOneName", "CREATE TABLE a.t (x int);\nCREATE TABLE b.t (y int);\n",
                   "CREATE TABLE t (x INT);\n",
                   {"unsupported_create_database@2"},
                   1,
                   "Table `t` was left out: `t` names another object in PostgreSQL than in MySQL here (it is the "
                   "table of that name of database `a`"},
        // The default database's accounts is no table of crm, and no one
        // section holds both: the view is left out, and so is what reads it.
        ScriptCase{"AStatementOverTwoDatabases",
                   "CREATE TABLE accounts (id int);\n"
                   "CREATE VIEW crm.v_ids AS SELECT id FROM accounts;\n"
                   "CREATE VIEW crm.w AS SELECT id FROM crm.v_ids;\n"
                   "DROP TABLE a.t, b.u;\n",
                   "CREATE TABLE accounts (id INT);\n",
                   {"parse_error@2", "parse_error@3", "parse_error@4"},
                   1,
                   {"CREATE VIEW statement left out of the translation: it names `v_ids` of database `crm` and "
                    "`accounts` of the default database (before any USE), and the translation reads each "
                    "statement within one database.",
                    "View `w` was left out: it names `v_ids`",
                    "DROP TABLE statement left out of the translation: it names `t` of database `a` and `u` of "
                    "database `b`"}},
        ScriptCase{"AKeyFromTheDefaultDatabase",
                   "CREATE TABLE clinic.room (id int PRIMARY KEY);\n"
                   "CREATE TABLE bed (r int, CONSTRAINT fr FOREIGN KEY (r) REFERENCES clinic.room (id));\n",
                   "CREATE TABLE room (id INT PRIMARY KEY);\n\nCREATE TABLE bed (r INT);\n",
                   {"foreign_key@2"},
                   1,
                   "Foreign key `fr` of table `bed` of the default database (before any USE) references table "
                   "`room` of database `clinic`"},
        // The refused table is lost in clinic's section, where the index on
        // it is read.
        ScriptCase{"ARefusedTableIsLostInItsDatabase",
                   "CREATE TABLE `clinic`.`p` (`id` int) WITH SYSTEM VERSIONING;\n"
                   "CREATE INDEX `i` ON `clinic`.`p` (`id`);\n",
                   "CREATE TABLE clinic.p (id int) WITH SYSTEM VERSIONING;\n",
                   {"parse_error@1", "parse_error@2"},
                   1,
                   "Index `i` on table `p` was left out: it names `p`"}),
    [](const auto& info) { return info.param.name; });

// The statements before the first USE were in no database: a later
// database's DROP of their table went unreported, and the table was gone
// after the load.
INSTANTIATE_TEST_SUITE_P(
    DefaultDatabase, MysqlQualifiedNames,
    ::testing::Values(ScriptCase{"ItsTablesShareTheNamespace",
                                 "CREATE TABLE a (id int, keep int);\nUSE other;\nDROP TABLE IF EXISTS a;\n"
                                 "CREATE TABLE a (id int);\n",
                                 "CREATE TABLE a (id INT, keep INT);\n",
                                 {"unsupported_create_database@3", "unsupported_create_database@4"},
                                 1,
                                 "DROP TABLE was left out: `a` names another object in PostgreSQL than in MySQL "
                                 "here (it is the table of that name of the default database (before any USE)"},
                      ScriptCase{"ItsOwnDatabaseAfterwardsIsAnother",
                                 "CREATE TABLE a (id int);\nUSE one;\nCREATE TABLE b (id int);\n",
                                 "CREATE TABLE a (id INT);\n\nCREATE TABLE b (id INT);\n", {}, 0}),
    [](const auto& info) { return info.param.name; });

constexpr char kAccountLeftOut[] =
    "statement left out of the translation: a MySQL account is a user at a host, with privileges on databases, "
    "and a PostgreSQL role is neither.";

// Each was passed on: PostgreSQL refused EXECUTE, made a schema of CREATE
// SCHEMA, refused ALTER VIEW ... AS, and created a role of CREATE USER; SET
// PASSWORD went without a word, and a script of it alone said that its
// output was empty, on exit 0.
INSTANTIATE_TEST_SUITE_P(
    StatementFates, MysqlQualifiedNames,
    ::testing::Values(
        ScriptCase{"PreparedStatementsAreLeftOut", "CREATE TABLE t (a int);\nEXECUTE s;\nDEALLOCATE PREPARE s;\n",
                   "CREATE TABLE t (a INT);\n",
                   {"parse_error@2", "parse_error@3"},
                   1,
                   {"EXECUTE statement left out of the translation: the statement it prepares or runs is a string, "
                    "which the translation does not read.",
                    "DEALLOCATE statement left out"}},
        ScriptCase{"CreateSchemaIsCreateDatabase",
                   "CREATE SCHEMA IF NOT EXISTS `mydb` DEFAULT CHARACTER SET utf8;\nCREATE SCHEMA other;\n",
                   "CREATE DATABASE IF NOT EXISTS mydb DEFAULT CHARACTER SET utf8;\n\nCREATE DATABASE other;\n",
                   {"unsupported_create_database@1", "unsupported_create_database@2"},
                   1},
        ScriptCase{"AlterViewReplacesTheView",
                   "CREATE TABLE t (a int);\nCREATE VIEW v AS SELECT a FROM t;\n"
                   "ALTER VIEW v AS SELECT IFNULL(a, 0) AS a FROM t;\n",
                   "CREATE TABLE t (a INT);\n\nCREATE VIEW v AS SELECT a FROM t;\n\n"
                   "DROP VIEW v;\n\nCREATE VIEW v AS SELECT COALESCE(a, 0) AS a FROM t;\n",
                   {},
                   0},
        ScriptCase{"AccountStatementsAreLeftOut",
                   "CREATE TABLE t (a int);\nCREATE USER u;\nGRANT SELECT ON t TO u;\nREVOKE SELECT ON t FROM u;\n"
                   "ALTER USER u;\nDROP USER u;\nCREATE ROLE r;\nDROP ROLE r;\n",
                   "CREATE TABLE t (a INT);\n",
                   {"parse_error@2", "parse_error@3", "parse_error@4", "parse_error@5", "parse_error@6",
                    "parse_error@7", "parse_error@8"},
                   1,
                   {std::string("CREATE USER ") + kAccountLeftOut, std::string("GRANT ") + kAccountLeftOut,
                    std::string("REVOKE ") + kAccountLeftOut, std::string("ALTER USER ") + kAccountLeftOut,
                    std::string("DROP USER ") + kAccountLeftOut, std::string("CREATE ROLE ") + kAccountLeftOut,
                    std::string("DROP ROLE ") + kAccountLeftOut}},
        ScriptCase{"SetPasswordIsAnAccountStatement",
                   "SET PASSWORD FOR 'u'@'localhost' = 'secret';\nSET PASSWORD = 'secret';\n", "",
                   {"parse_error@1", "parse_error@2"},
                   1,
                   std::string("SET PASSWORD ") + kAccountLeftOut},
        // Read apart from the split, under ANSI_QUOTES or another delimiter.
        ScriptCase{"SetPasswordReadAgain",
                   "SET sql_mode = 'ANSI_QUOTES';\nSET PASSWORD = 'secret';\nDELIMITER ;;\n"
                   "SET PASSWORD = 'other';;\nDELIMITER ;\n",
                   "",
                   {"parse_error@2", "parse_error@4"},
                   1,
                   std::string("SET PASSWORD ") + kAccountLeftOut}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
