// What the MySQL translation writes around a table it left out or kept as
// written, and around another database's table or view of the same name:
// nothing that would fail at load, or act on the other database's object,
// without a finding at its own statement.
#include <gtest/gtest.h>

#include "mysql_test_support.h"
#include "test_support.h"

namespace qlint::testing {
namespace {

class DependentStatements : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(DependentStatements, AreWrittenOrReportedAtTheirOwnStatement) {
  expect_script_run(GetParam());
}

// A foreign key, index or view that names a table PostgreSQL will not have
// leaves with a finding naming that table; the tables that held the keys stay.
INSTANTIATE_TEST_SUITE_P(
    LostTables, DependentStatements,
    ::testing::Values(
        // The MySQL reading refuses the table; a view over a view left out is
        // left out in turn.
        ScriptCase{"ARefusedTableTakesItsKeysIndexesAndViews",
                   "CREATE TABLE p (id int PRIMARY KEY) WITH SYSTEM VERSIONING;\n"
                   "CREATE TABLE c (x int, CONSTRAINT fk FOREIGN KEY (x) REFERENCES p (id));\n"
                   "CREATE INDEX px ON p (id);\n"
                   "CREATE VIEW v AS SELECT id FROM p;\n"
                   "CREATE VIEW w AS SELECT * FROM v;\n"
                   "ALTER TABLE c ADD COLUMN y int, ADD CONSTRAINT fk2 FOREIGN KEY (x) REFERENCES p (id);\n",
                   "CREATE TABLE p (id int PRIMARY KEY) WITH SYSTEM VERSIONING;\n\n"
                   "CREATE TABLE c (x INT);\n\nALTER TABLE c ADD COLUMN y INT;\n",
                   {"parse_error@1", "foreign_key@2", "parse_error@3", "parse_error@4", "parse_error@5",
                       "foreign_key@6"},
                   1,
                   {"Foreign key `fk` of table `c` was left out: it names `p`, which the translation left out or "
                       "could not write",
                       "Index `px` on table `p` was left out: it names `p`",
                       "View `w` was left out: it names `v`",
                       "\"statement_preview\":\"ALTER TABLE c ADD CONSTRAINT fk FOREIGN KEY (x) REFERENCES p(id)\""}},
        // A key to a table created earlier stays inside its CREATE TABLE
        // unless that table is lost; one to a table created later waits.
        ScriptCase{"AColumnKeptAsWrittenLosesItsTable",
                   "CREATE TABLE g (id int PRIMARY KEY, b int GENERATED ALWAYS AS (id XOR 1) STORED);\n"
                   "CREATE TABLE c (x int, y int, CONSTRAINT fk FOREIGN KEY (x) REFERENCES g (id), "
                   "CONSTRAINT fl FOREIGN KEY (y) REFERENCES later (id));\n"
                   "CREATE TABLE later (id int PRIMARY KEY);\n"
                   "CREATE VIEW v AS SELECT x FROM c JOIN g ON g.id = c.x;\n",
                   "CREATE TABLE g (id INT PRIMARY KEY, b INT GENERATED ALWAYS AS (id XOR 1) STORED);\n\n"
                   "CREATE TABLE c (x INT, y INT);\n\nCREATE TABLE later (id INT PRIMARY KEY);\n\n"
                   "ALTER TABLE c ADD CONSTRAINT fl FOREIGN KEY (y) REFERENCES later(id) NOT VALID;\n",
                   {"mysql_expression_unfaithful@1", "foreign_key@2", "foreign_key_not_valid@2", "parse_error@4"},
                   1,
                   {"Foreign key `fk` of table `c` was left out: it names `g`", "View `v` was left out: it names `g`"}},
        // Only the lifted index fails: the table, and what names it, load.
        ScriptCase{"AnIndexKeptAsWrittenLeavesItsTableStanding",
                   "CREATE TABLE k (a varchar(5) PRIMARY KEY, KEY e ((concat(a, 'x'))));\n"
                   "CREATE TABLE c (x varchar(5), FOREIGN KEY (x) REFERENCES k (a));\n"
                   "CREATE VIEW v AS SELECT a FROM k;\n",
                   "CREATE TABLE k (a VARCHAR(5) PRIMARY KEY);\n\n"
                   "CREATE INDEX ASYNC k_e ON k((concat(a, 'x')));\n\n"
                   "CREATE TABLE c (x VARCHAR(5), FOREIGN KEY (x) REFERENCES k(a));\n\n"
                   "CREATE VIEW v AS SELECT a FROM k;\n",
                   {"mysql_index_renamed@1", "mysql_expression_unfaithful@1", "index_async@1"},
                   1},
        ScriptCase{"ATableWrittenAgainAfterItWasLostIsThere",
                   "CREATE TABLE p (id int) WITH SYSTEM VERSIONING;\nDROP TABLE IF EXISTS p;\n"
                   "CREATE TABLE p (id int PRIMARY KEY);\nCREATE INDEX i ON p (id);\n",
                   "CREATE TABLE p (id int) WITH SYSTEM VERSIONING;\n\nDROP TABLE IF EXISTS p;\n\n"
                   "CREATE TABLE p (id INT PRIMARY KEY);\n\nCREATE INDEX ASYNC p_i ON p(id);\n",
                   {"parse_error@1", "mysql_index_renamed@4", "index_async@4"},
                   1},
        ScriptCase{"ACommonTableOfALostTablesNameIsNoTable",
                   "CREATE TABLE p (id int) WITH SYSTEM VERSIONING;\n"
                   "CREATE VIEW v AS WITH p AS (SELECT 1 AS id) SELECT id FROM p;\n",
                   "CREATE TABLE p (id int) WITH SYSTEM VERSIONING;\n\n"
                   "CREATE VIEW v AS WITH p AS (SELECT 1 AS id) SELECT id FROM p;\n",
                   {"parse_error@1"},
                   1},
        // phpMyAdmin gives a table its keys and AUTO_INCREMENT after it.
        ScriptCase{"TheAlterTablesOfALostTableGoWithIt",
                   "CREATE TABLE `p` (`id` int, `n` int) WITH SYSTEM VERSIONING;\n"
                   "ALTER TABLE `p` ADD PRIMARY KEY (`id`), ADD KEY `n` (`n`);\n"
                   "ALTER TABLE `p` MODIFY `id` int NOT NULL AUTO_INCREMENT, AUTO_INCREMENT=3;\n",
                   "CREATE TABLE p (id int, n int) WITH SYSTEM VERSIONING;\n",
                   {"parse_error@1", "parse_error@2", "parse_error@3"},
                   1,
                   {"ALTER TABLE `p` was left out: it names `p`"}},
        // A table that waits for an identity declared further on is found
        // lost only then: what names it, written before, waits with it.
        ScriptCase{"ATableLostOnlyInTheSecondPassTakesWhatNamesIt",
                   "CREATE TABLE c (x bigint unsigned, b int GENERATED ALWAYS AS (x XOR 1) STORED, "
                   "PRIMARY KEY (x), FOREIGN KEY (x) REFERENCES p (id));\n"
                   "CREATE INDEX ci ON c (b);\n"
                   "ALTER TABLE c ADD COLUMN y int;\n"
                   "CREATE VIEW v AS SELECT x FROM c;\n"
                   "CREATE VIEW w AS SELECT x FROM v;\n"
                   "CREATE TABLE d (z bigint, FOREIGN KEY (z) REFERENCES c (x));\n"
                   "ALTER TABLE d ADD COLUMN k int, ADD CONSTRAINT dz FOREIGN KEY (z) REFERENCES c (x);\n"
                   "CREATE TABLE p (id int AUTO_INCREMENT PRIMARY KEY);\n",
                   "CREATE TABLE c (x BIGINT, b INT GENERATED ALWAYS AS (x XOR 1) STORED, PRIMARY KEY (x));\n\n"
                   "CREATE TABLE d (z BIGINT);\n\nALTER TABLE d ADD COLUMN k INT;\n\n"
                   "CREATE TABLE p (id BIGINT PRIMARY KEY GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ));\n",
                   {"mysql_unsigned_widened@1", "mysql_expression_unfaithful@1", "foreign_key@1", "parse_error@2",
                       "parse_error@3", "parse_error@4", "parse_error@5", "foreign_key@6", "foreign_key@7",
                       "mysql_auto_increment_to_identity@8"},
                   1,
                   {"Index `ci` on table `c` was left out: it names `c`",
                       "ALTER TABLE `c` was left out: it names `c`", "View `v` was left out: it names `c`",
                       "View `w` was left out: it names `v`", "Foreign key (z) of table `d` was left out: it names `c`",
                       "Foreign key `dz` of table `d` was left out: it names `c`"}},
        // When the waiting table loads, what waited with it is written as
        // it would have been at once.
        ScriptCase{"WhatWaitsWithATableThatLoadsIsWritten",
                   "CREATE TABLE c (x bigint unsigned, PRIMARY KEY (x), FOREIGN KEY (x) REFERENCES p (id));\n"
                   "CREATE INDEX ci ON c (x);\n"
                   "CREATE VIEW v AS SELECT x FROM c;\n"
                   "CREATE TABLE d (z bigint, FOREIGN KEY (z) REFERENCES c (x));\n"
                   "CREATE TABLE p (id int AUTO_INCREMENT PRIMARY KEY);\n",
                   "CREATE TABLE c (x BIGINT, PRIMARY KEY (x));\n\nCREATE INDEX ASYNC c_ci ON c(x);\n\n"
                   "CREATE VIEW v AS SELECT x FROM c;\n\nCREATE TABLE d (z BIGINT, FOREIGN KEY (z) REFERENCES c(x));\n\n"
                   "CREATE TABLE p (id BIGINT PRIMARY KEY GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ));\n\n"
                   "ALTER TABLE c ADD FOREIGN KEY (x) REFERENCES p(id) NOT VALID;\n",
                   {"mysql_unsigned_widened@1", "foreign_key_not_valid@1", "mysql_index_renamed@2", "index_async@2",
                       "mysql_auto_increment_to_identity@5"},
                   3},
        // A table created again at once is there, whatever the second pass
        // finds of the one before it: only what named the earlier one goes.
        ScriptCase{"ATableCreatedAgainAfterOneLostInTheSecondPassIsThere",
                   "CREATE TABLE c (x bigint unsigned, b int GENERATED ALWAYS AS (x XOR 1) STORED, "
                   "FOREIGN KEY (x) REFERENCES p (id));\n"
                   "CREATE INDEX c1 ON c (x);\nDROP TABLE c;\nCREATE TABLE c (x int PRIMARY KEY);\n"
                   "CREATE INDEX c2 ON c (x);\nCREATE TABLE p (id int AUTO_INCREMENT PRIMARY KEY);\n"
                   "CREATE TABLE d (z int, FOREIGN KEY (z) REFERENCES c (x));\n",
                   "CREATE TABLE c (x BIGINT, b INT GENERATED ALWAYS AS (x XOR 1) STORED);\n\nDROP TABLE c;\n\n"
                   "CREATE TABLE c (x INT PRIMARY KEY);\n\nCREATE INDEX ASYNC c_c2 ON c(x);\n\n"
                   "CREATE TABLE p (id BIGINT PRIMARY KEY GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ));\n\n"
                   "CREATE TABLE d (z INT, FOREIGN KEY (z) REFERENCES c(x));\n\n"
                   "ALTER TABLE c ADD FOREIGN KEY (x) REFERENCES p(id) NOT VALID;\n",
                   {"mysql_unsigned_widened@1", "mysql_expression_unfaithful@1", "foreign_key_not_valid@1",
                       "parse_error@2", "mysql_index_renamed@5", "index_async@5",
                       "mysql_auto_increment_to_identity@6"},
                   1,
                   "Index `c1` on table `c` was left out: it names `c`"},
        // A view that reads a table not declared before it is judged where
        // it stands, whatever else it reads.
        ScriptCase{"AViewOverAWaitingTableAndALaterOneIsJudgedWhereItStands",
                   "CREATE TABLE c (x bigint unsigned, FOREIGN KEY (x) REFERENCES p (id));\n"
                   "CREATE VIEW v AS SELECT c.x FROM c JOIN later ON later.x = c.x;\n"
                   "CREATE TABLE later (x int);\n"
                   "CREATE TABLE p (id int AUTO_INCREMENT PRIMARY KEY);\n",
                   "CREATE TABLE c (x BIGINT);\n\nCREATE VIEW v AS SELECT c.x FROM c JOIN later ON later.x = c.x;\n\n"
                   "CREATE TABLE later (x INT);\n\n"
                   "CREATE TABLE p (id BIGINT PRIMARY KEY GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ));\n\n"
                   "ALTER TABLE c ADD FOREIGN KEY (x) REFERENCES p(id) NOT VALID;\n",
                   {"mysql_unsigned_widened@1", "foreign_key_not_valid@1", "mysql_expression_unfaithful@2",
                       "mysql_auto_increment_to_identity@4"},
                   1,
                   // Nor is the class of a column of a table not yet read known.
                   {"View `v` kept as written: PostgreSQL has no faithful form of = (MySQL compares values of any two "
                    "types, PostgreSQL those of one family alone, and an operand's type is not known here); table "
                    "`later`"}},
        // In its own database's section, d.p is the section's p.
        ScriptCase{"ARefusedTableNamedWithItsOwnDatabase",
                   "USE `d`;\nCREATE TABLE `d`.`p` (`id` int) WITH SYSTEM VERSIONING;\n"
                   "CREATE INDEX `i` ON `p` (`id`);\n",
                   "CREATE TABLE d.p (id int) WITH SYSTEM VERSIONING;\n",
                   {"parse_error@2", "parse_error@3"},
                   1,
                   {"Index `i` on table `p` was left out: it names `p`"}}),
    [](const auto& info) { return info.param.name; });

// The output holds every database in one schema: a statement of one
// database that names a table or view another database created first would
// act on that one, and is left out, with a finding at each.
INSTANTIATE_TEST_SUITE_P(
    DatabaseSections, DependentStatements,
    ::testing::Values(
        // mysqldump's stand-in for a view: the DROP TABLE before it would drop
        // database a's table.
        ScriptCase{"AViewsStandInNamesAnotherDatabasesTable",
                   "USE `a`;\nCREATE TABLE `v` (`id` int);\nUSE `b`;\nDROP TABLE IF EXISTS `v`;\n"
                   "/*!50001 DROP VIEW IF EXISTS `v`*/;\n/*!50001 CREATE VIEW `v` AS SELECT 1 AS `x`*/;\n"
                   "/*!50001 DROP VIEW IF EXISTS `v`*/;\n/*!50001 CREATE VIEW `v` AS select 2 AS `x`*/;\n",
                   "CREATE TABLE v (id INT);\n",
                   {"unsupported_create_database@4", "unsupported_create_database@5",
                       "unsupported_create_database@6", "unsupported_create_database@7",
                       "unsupported_create_database@8"},
                   1,
                   {"DROP TABLE was left out: `v` names another object in PostgreSQL than in MySQL here (it is the "
                       "table of that name of database `a`, not of database `b`, as the translation writes every "
                       "database into one schema), so PostgreSQL would act on that object or refuse the statement."}},
        ScriptCase{"AViewNamesAnotherDatabasesView",
                   "USE `a`;\nCREATE VIEW `w` AS SELECT 1 AS `x`;\nUSE `b`;\n"
                   "CREATE VIEW `w` AS SELECT 2 AS `x`;\n",
                   "CREATE VIEW w AS SELECT 1 AS x;\n",
                   {"unsupported_create_database@4"},
                   1,
                   {"View `w` was left out: `w` names another object in PostgreSQL than in MySQL here (it is the "
                       "view of that name of database `a`"}},
        // A DROP alone would drop the other database's view.
        ScriptCase{"ADropNamesAnotherDatabasesView",
                   "USE `a`;\nCREATE VIEW `w` AS SELECT 1 AS `x`;\nUSE `b`;\nDROP VIEW IF EXISTS `w`;\n",
                   "CREATE VIEW w AS SELECT 1 AS x;\n",
                   {"unsupported_create_database@4"},
                   1},
        // MySQL reads a key's table without a database in its own table's
        // database, whatever database is in use.
        ScriptCase{"AKeyReadsItsTableInTheChildsDatabase",
                   "CREATE TABLE clinic.room (id int NOT NULL, PRIMARY KEY (id));\n"
                   "CREATE TABLE clinic.bed (id int NOT NULL, room_id int, PRIMARY KEY (id), "
                   "FOREIGN KEY (room_id) REFERENCES room (id));\n"
                   "CREATE TABLE clinic.cot (id int NOT NULL, room_id int);\n"
                   "ALTER TABLE clinic.cot ADD CONSTRAINT cot_room FOREIGN KEY (room_id) REFERENCES room (id);\n",
                   "CREATE TABLE room (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE bed (id INT NOT NULL, room_id INT, PRIMARY KEY (id), FOREIGN KEY (room_id) "
                   "REFERENCES room(id));\n\nCREATE TABLE cot (id INT NOT NULL, room_id INT);\n\n"
                   "ALTER TABLE cot ADD CONSTRAINT cot_room FOREIGN KEY (room_id) REFERENCES room(id) NOT VALID;\n",
                   {"foreign_key_not_valid@4"},
                   3},
        // b.t was never created: written bare, the DROP drops a's t.
        ScriptCase{"ADropOfAnotherDatabasesTableIsLeftOut",
                   "USE a;\nCREATE TABLE t (id int);\nDROP TABLE IF EXISTS b.t;\n",
                   "CREATE TABLE t (id INT);\n",
                   {"unsupported_create_database@3"},
                   1,
                   "DROP TABLE was left out: `t` names another object in PostgreSQL than in MySQL here (it is the "
                   "table of that name of database `a`"},
        // Run with psql -d postgres, a DROP DATABASE written would drop the
        // database the user loads into; the tables MySQL drops stand.
        ScriptCase{"ADatabaseIsNeverDropped",
                   "DROP DATABASE IF EXISTS x;\nCREATE DATABASE x;\nUSE x;\nCREATE TABLE t (id int);\n"
                   "DROP SCHEMA IF EXISTS x;\nCREATE TABLE t (id int);\n",
                   "CREATE DATABASE x;\n\nCREATE TABLE t (id INT);\n",
                   {"unsupported_create_database@1", "unsupported_create_database@2", "unsupported_create_database@5",
                       "parse_error@6"},
                   1,
                   {"DROP DATABASE `x` left out: a MySQL database is a part of the one schema the translation "
                       "writes, never a PostgreSQL database to drop; no statement before it created a table of that "
                       "database.",
                       "DROP DATABASE `x` left out: a MySQL database is a part of the one schema the translation "
                       "writes, never a PostgreSQL database to drop; MySQL drops its tables `t` here, which "
                       "PostgreSQL keeps.",
                       "Table `t` was left out: `t` names another object in PostgreSQL than in MySQL here (DROP "
                       "DATABASE `x`, never written, dropped it in MySQL alone)"}},
        // Before a creates it, the name is b's own to drop; a DROP of a name
        // no database created touches nothing.
        ScriptCase{"OnlyANameAnotherDatabaseCreatedIsReported",
                   "USE `a`;\nDROP TABLE IF EXISTS `t`;\nDROP TABLE IF EXISTS `u`;\nCREATE TABLE `t` (`id` int);\n"
                   "USE `b`;\nDROP TABLE IF EXISTS `u`;\nCREATE TABLE `u` (`id` int);\nUSE `a`;\n"
                   "CREATE TABLE `u` (`id` int);\n",
                   "DROP TABLE IF EXISTS t;\n\nDROP TABLE IF EXISTS u;\n\nCREATE TABLE t (id INT);\n\n"
                   "DROP TABLE IF EXISTS u;\n\nCREATE TABLE u (id INT);\n",
                   {"unsupported_create_database@9"},
                   1,
                   {"Table `u` was left out: `u` names another object in PostgreSQL than in MySQL here (it is the "
                       "table of that name of database `b`"}},
        // Once a drops its t, the name is free in the one schema for b's.
        ScriptCase{"ADatabaseThatDropsItsTableFreesTheName",
                   "USE a;\nCREATE TABLE t (id int);\nDROP TABLE t;\nUSE b;\nCREATE TABLE t (id int, v int);\n",
                   "CREATE TABLE t (id INT);\n\nDROP TABLE t;\n\nCREATE TABLE t (id INT, v INT);\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// A statement PostgreSQL refuses, or one never written, is followed: what it
// would have renamed, dropped or added is known to every statement after it,
// which does what MySQL did or says at its own line why not.
INSTANTIATE_TEST_SUITE_P(
    RefusedStatements, DependentStatements,
    ::testing::Values(
        // osTicket swaps a table in: PostgreSQL keeps both under their old
        // names, so the DROP would fail and the ALTER and index would land on
        // the old `event`.
        ScriptCase{"WhatARefusedRenameWouldHaveRenamedIsLeftOut",
                   "CREATE TABLE `event` (`id` int NOT NULL, `state` varchar(20) NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE TABLE `event_new` (`id` int NOT NULL, `kind` varchar(20) NOT NULL, PRIMARY KEY (`id`));\n"
                   "RENAME TABLE `event` TO `event_old`;\nRENAME TABLE `event_new` TO `event`;\n"
                   "DROP TABLE `event_old`;\nALTER TABLE `event` ADD COLUMN `note` varchar(200) NULL;\n"
                   "CREATE INDEX `event_kind` ON `event` (`kind`);\n",
                   "CREATE TABLE event (id INT NOT NULL, state VARCHAR(20) NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE event_new (id INT NOT NULL, kind VARCHAR(20) NOT NULL, PRIMARY KEY (id));\n\n"
                   "RENAME TABLE event TO event_old;\n",
                   {"parse_error@3", "parse_error@4", "parse_error@5", "parse_error@6", "parse_error@7"},
                   1,
                   {"DROP TABLE was left out: `event_old` names another object in PostgreSQL than in MySQL here "
                       "(RENAME TABLE `event` TO `event_old`, which PostgreSQL refuses, renamed it in MySQL alone), "
                       "so PostgreSQL would act on that object or refuse the statement.",
                       "ALTER TABLE `event` was left out: `event` names another object",
                       "Index `event_kind` on table `event` was left out: `event` names another object"}},
        // A RENAME TO among operations only MySQL has goes with its refused
        // statement.
        ScriptCase{"WhatARefusedRenameToWouldHaveRenamedIsLeftOut",
                   "CREATE TABLE a (id int NOT NULL, n int, PRIMARY KEY (id));\n"
                   "ALTER TABLE a MODIFY n bigint, RENAME TO b;\nALTER TABLE b ADD COLUMN m int;\n"
                   "CREATE TABLE a (x int);\n",
                   "CREATE TABLE a (id INT NOT NULL, n INT, PRIMARY KEY (id));\n\n"
                   "ALTER TABLE a MODIFY COLUMN n BIGINT, RENAME TO b;\n",
                   {"parse_error@2", "parse_error@3", "parse_error@4"},
                   1,
                   {"ALTER TABLE `b` was left out: `b` names another object in PostgreSQL than in MySQL here (ALTER "
                       "TABLE `a` ... RENAME TO `b`, which PostgreSQL refuses with the rest of its statement, renamed "
                       "it in MySQL alone)",
                       "Table `a` was left out: `a` names another object"}},
        // The key MySQL dropped still references t3 in PostgreSQL, which
        // refuses to drop it, and then to create it again; a DROP that takes
        // the key's own table with it drops both.
        ScriptCase{"ATableAKeyLeftStandingReferencesIsNotDropped",
                   "CREATE TABLE t3 (id int NOT NULL, PRIMARY KEY (id));\n"
                   "CREATE TABLE t1 (id int NOT NULL, c int, PRIMARY KEY (id), "
                   "CONSTRAINT fk5 FOREIGN KEY (c) REFERENCES t3 (id));\n"
                   "CREATE TABLE t2 (id int NOT NULL, PRIMARY KEY (id));\n"
                   "CREATE TABLE t4 (c int, FOREIGN KEY (c) REFERENCES t2 (id));\n"
                   "ALTER TABLE t1 DROP FOREIGN KEY fk5;\nALTER TABLE t4 DROP FOREIGN KEY t4_ibfk_1;\n"
                   "DROP TABLE IF EXISTS t3;\nCREATE TABLE t3 (id int NOT NULL, v int, PRIMARY KEY (id));\n"
                   "DROP TABLE t4, t2;\n",
                   "CREATE TABLE t3 (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE t1 (id INT NOT NULL, c INT, PRIMARY KEY (id), CONSTRAINT fk5 FOREIGN KEY (c) "
                   "REFERENCES t3(id));\n\nCREATE TABLE t2 (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE t4 (c INT, FOREIGN KEY (c) REFERENCES t2(id));\n\n"
                   "ALTER TABLE t1 DROP FOREIGN KEY fk5;\n\nALTER TABLE t4 DROP FOREIGN KEY t4_ibfk_1;\n\n"
                   "DROP TABLE t4, t2;\n",
                   {"parse_error@5", "parse_error@6", "foreign_key@7", "parse_error@8"},
                   1,
                   {"Table `t3` was left out of DROP TABLE: PostgreSQL still holds foreign key `fk5` of table `t1`, "
                       "which references it",
                       "Table `t3` was left out: `t3` names another object in PostgreSQL than in MySQL here (DROP TABLE "
                       "`t3`, which PostgreSQL refuses while foreign key `fk5` of table `t1` references it, dropped it "
                       "in MySQL alone)"}},
        // MySQL, its key checks off, drops the table and leaves the key
        // dangling; PostgreSQL refuses the drop, and then the new table.
        ScriptCase{"ATableAWrittenKeyReferencesIsNotDropped",
                   "SET FOREIGN_KEY_CHECKS=0;\n"
                   "CREATE TABLE parent(id INT PRIMARY KEY,name VARCHAR(10));\n"
                   "CREATE TABLE child(id INT PRIMARY KEY,parent_id INT, CONSTRAINT fk_c_p FOREIGN KEY(parent_id) "
                   "REFERENCES parent(id));\n"
                   "DROP TABLE IF EXISTS parent;\n"
                   "CREATE TABLE parent(id INT PRIMARY KEY,label VARCHAR(10),extra INT);\n",
                   "CREATE TABLE parent (id INT PRIMARY KEY, name VARCHAR(10));\n\n"
                   "CREATE TABLE child (id INT PRIMARY KEY, parent_id INT, CONSTRAINT fk_c_p FOREIGN KEY (parent_id) "
                   "REFERENCES parent(id));\n",
                   {"foreign_key@4", "parse_error@5"},
                   1,
                   {"Table `parent` was left out of DROP TABLE: foreign key `fk_c_p` of table `child` references it, "
                       "and PostgreSQL refuses to drop a table a key of another table references",
                       "Table `parent` was left out: `parent` names another object in PostgreSQL than in MySQL here "
                       "(DROP TABLE `parent`, which PostgreSQL refuses while foreign key `fk_c_p` of table `child` "
                       "references it, dropped it in MySQL alone)"}},
        // A key of the table itself, or of a table the same DROP takes,
        // drops with it; PostgreSQL holds a column's REFERENCES, which InnoDB
        // ignores; CASCADE, which MySQL ignores, is not written.
        ScriptCase{"ADropTakesTheKeysOfWhatItDrops",
                   "CREATE TABLE p (id int PRIMARY KEY);\n"
                   "CREATE TABLE s (id int PRIMARY KEY, up int, FOREIGN KEY (up) REFERENCES s (id));\n"
                   "CREATE TABLE c (id int PRIMARY KEY, pid int, FOREIGN KEY (pid) REFERENCES p (id));\n"
                   "CREATE TABLE r (id int PRIMARY KEY);\nCREATE TABLE d (x int REFERENCES r (id));\n"
                   "CREATE TABLE o (id int PRIMARY KEY);\nCREATE VIEW ov AS SELECT id FROM o;\n"
                   "DROP TABLE s;\nDROP TABLE c, p;\nDROP TABLE r CASCADE;\nDROP VIEW ov CASCADE;\n"
                   "DROP TABLE o CASCADE;\n",
                   "CREATE TABLE p (id INT PRIMARY KEY);\n\n"
                   "CREATE TABLE s (id INT PRIMARY KEY, up INT, FOREIGN KEY (up) REFERENCES s(id));\n\n"
                   "CREATE TABLE c (id INT PRIMARY KEY, pid INT, FOREIGN KEY (pid) REFERENCES p(id));\n\n"
                   "CREATE TABLE r (id INT PRIMARY KEY);\n\nCREATE TABLE d (x INT REFERENCES r (id));\n\n"
                   "CREATE TABLE o (id INT PRIMARY KEY);\n\nCREATE VIEW ov AS SELECT id FROM o;\n\n"
                   "DROP TABLE s;\n\nDROP TABLE c, p;\n\nDROP VIEW ov;\n\nDROP TABLE o;\n",
                   {"foreign_key@10"},
                   1,
                   "Table `r` was left out of DROP TABLE: foreign key (x) of table `d` references it"},
        // Guacamole's chain: the key MySQL drops stands in PostgreSQL, with
        // its ON DELETE CASCADE; the one added again would be refused.
        ScriptCase{"AKeyARefusedDropLeavesStandingIsNotAddedAgain",
                   "CREATE TABLE p (id int NOT NULL, PRIMARY KEY (id));\n"
                   "CREATE TABLE h (id int NOT NULL, pid int NULL, PRIMARY KEY (id), CONSTRAINT h_ibfk_1 "
                   "FOREIGN KEY (pid) REFERENCES p (id) ON DELETE CASCADE);\n"
                   "ALTER TABLE h DROP FOREIGN KEY h_ibfk_1;\n"
                   "ALTER TABLE h ADD CONSTRAINT h_ibfk_1 FOREIGN KEY (pid) REFERENCES p (id) ON DELETE SET NULL;\n",
                   "CREATE TABLE p (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE h (id INT NOT NULL, pid INT NULL, PRIMARY KEY (id), CONSTRAINT h_ibfk_1 FOREIGN KEY "
                   "(pid) REFERENCES p(id) ON DELETE CASCADE);\n\nALTER TABLE h DROP FOREIGN KEY h_ibfk_1;\n",
                   {"parse_error@3", "foreign_key@4"},
                   1,
                   "Foreign key `h_ibfk_1` of table `h` was left out: PostgreSQL still holds the key of that name"},
        // PostgreSQL still has the `c` MySQL dropped, and would refuse the
        // whole statement over adding it again; `e`, which it never had, is
        // added.
        ScriptCase{"AColumnARefusedDropLeavesStandingIsNotAddedAgain",
                   "CREATE TABLE t (a int NOT NULL, b int, c varchar(5));\n"
                   "ALTER TABLE t DROP COLUMN c, MODIFY b bigint;\nALTER TABLE t ADD COLUMN c int, ADD COLUMN d int;\n"
                   "ALTER TABLE t ADD COLUMN e int AFTER a;\nALTER TABLE t DROP COLUMN e, MODIFY a bigint NOT NULL;\n"
                   "ALTER TABLE t ADD COLUMN e int;\n",
                   "CREATE TABLE t (a INT NOT NULL, b INT, c VARCHAR(5));\n\n"
                   "ALTER TABLE t DROP COLUMN c, MODIFY COLUMN b BIGINT;\n\nALTER TABLE t ADD COLUMN d INT;\n\n"
                   "ALTER TABLE t ADD COLUMN e INT AFTER a;\n\n"
                   "ALTER TABLE t DROP COLUMN e, MODIFY COLUMN a BIGINT NOT NULL;\n\nALTER TABLE t ADD COLUMN e INT;\n",
                   {"parse_error@2", "parse_error@3", "parse_error@4", "parse_error@4", "parse_error@5"},
                   1,
                   "ADD COLUMN `c` left out of ALTER TABLE `t`: the table PostgreSQL holds still has the column"},
        // PostgreSQL refuses to drop a column a view names, or takes with a
        // wildcard; once that view goes, the other column drops. The column
        // it kept is not added again.
        ScriptCase{"AColumnAViewReadsIsNotDropped",
                   "CREATE TABLE p (id int PRIMARY KEY, published tinyint NOT NULL DEFAULT 0, title varchar(20), "
                   "extra int);\nCREATE VIEW pub AS SELECT id, title FROM p WHERE published = 1;\n"
                   "CREATE VIEW allp AS SELECT * FROM p;\nALTER TABLE p DROP COLUMN published, ADD COLUMN status int;\n"
                   "DROP VIEW allp;\nALTER TABLE p DROP COLUMN extra;\nALTER TABLE p ADD COLUMN published int;\n",
                   "CREATE TABLE p (id INT PRIMARY KEY, published SMALLINT NOT NULL DEFAULT 0, title VARCHAR(20), "
                   "extra INT);\n\nCREATE VIEW pub AS SELECT id, title FROM p WHERE published = 1;\n\n"
                   "CREATE VIEW allp AS SELECT * FROM p;\n\nALTER TABLE p ADD COLUMN status INT;\n\nDROP VIEW allp;\n\n"
                   "ALTER TABLE p DROP COLUMN extra;\n",
                   {"parse_error@4", "parse_error@7"},
                   1,
                   {"DROP COLUMN `published` left out of ALTER TABLE `p`: views `allp`, `pub` name the column or every "
                       "column of a table they read",
                       "ADD COLUMN `published` left out of ALTER TABLE `p`: the table PostgreSQL holds still has the "
                       "column"}},
        // A name qualified by a table's alias is that table's alone; a bare
        // one may be either's.
        ScriptCase{"AColumnAViewNamesOfAnotherTableIsDropped",
                   "CREATE TABLE o (id int PRIMARY KEY, status int, note int, cid int);\n"
                   "CREATE TABLE c (id int PRIMARY KEY, status int);\n"
                   "CREATE VIEW v AS SELECT o.id, c.status, note FROM o JOIN c ON c.id = o.cid;\n"
                   "ALTER TABLE o DROP COLUMN status;\nALTER TABLE c DROP COLUMN status;\n"
                   "ALTER TABLE o DROP COLUMN note;\n",
                   "CREATE TABLE o (id INT PRIMARY KEY, status INT, note INT, cid INT);\n\n"
                   "CREATE TABLE c (id INT PRIMARY KEY, status INT);\n\n"
                   "CREATE VIEW v AS SELECT o.id, c.status, note FROM o JOIN c ON c.id = o.cid;\n\n"
                   "ALTER TABLE o DROP COLUMN status;\n",
                   {"parse_error@5", "parse_error@6"},
                   1,
                   {"DROP COLUMN `status` left out of ALTER TABLE `c`: views `v`",
                       "DROP COLUMN `note` left out of ALTER TABLE `o`: views `v`"}},
        // PostgreSQL refuses to drop what a view reads: qv stays, and with it
        // q, whose CREATE again would fail; a view no view reads drops, and
        // then its table.
        ScriptCase{"ATableOrViewAViewReadsIsNotDropped",
                   "CREATE TABLE q (id int);\nCREATE VIEW qv AS SELECT id FROM q;\n"
                   "CREATE VIEW qw AS SELECT id FROM qv;\nDROP VIEW qv;\nDROP TABLE q;\n"
                   "CREATE TABLE q (id int, v int);\nDROP VIEW qw;\nCREATE TABLE s (id int);\n"
                   "CREATE VIEW sv AS SELECT id FROM s;\nDROP VIEW sv;\nDROP TABLE s;\n",
                   "CREATE TABLE q (id INT);\n\nCREATE VIEW qv AS SELECT id FROM q;\n\n"
                   "CREATE VIEW qw AS SELECT id FROM qv;\n\nDROP VIEW qw;\n\nCREATE TABLE s (id INT);\n\n"
                   "CREATE VIEW sv AS SELECT id FROM s;\n\nDROP VIEW sv;\n\nDROP TABLE s;\n",
                   {"parse_error@4", "parse_error@5", "parse_error@6"},
                   1,
                   {"`qv` was left out of DROP VIEW: views `qw` read it, and PostgreSQL refuses to drop what a view "
                       "reads",
                       "`q` was left out of DROP TABLE: views `qv` read it",
                       "Table `q` was left out: `q` names another object in PostgreSQL than in MySQL here (DROP TABLE "
                       "`q`, which PostgreSQL refuses while views `qv` read it, dropped it in MySQL alone)"}},
        // PostgreSQL would refuse the whole list over `c`, and keep `a`.
        ScriptCase{"ADropListKeepsWhatPostgresCanDrop",
                   "CREATE TABLE t (a int NOT NULL, b int);\nALTER TABLE t ADD c INT AFTER b;\n"
                   "ALTER TABLE t DROP COLUMN a, DROP COLUMN c;\n",
                   "CREATE TABLE t (a INT NOT NULL, b INT);\n\nALTER TABLE t ADD c INT AFTER b;\n\n"
                   "ALTER TABLE t DROP COLUMN a;\n",
                   {"parse_error@2", "parse_error@2", "parse_error@3"},
                   1,
                   {"DROP COLUMN `c` left out of ALTER TABLE `t`: only an ALTER TABLE passed on untranslated makes "
                       "the column",
                       "\"status\":\"fixed_with_warning\""}},
        // MySQL keeps `ab` on (a); PostgreSQL drops it whole. A key of the
        // one column, and a passed-on statement, drop nothing PostgreSQL
        // would keep.
        ScriptCase{"AUniqueKeyLosingAColumnIsNamed",
                   "CREATE TABLE t (a int NOT NULL, b int NOT NULL, c int, UNIQUE KEY ab (a, b), UNIQUE KEY cc (c));\n"
                   "ALTER TABLE t DROP COLUMN c;\nALTER TABLE t DROP COLUMN b;\n"
                   "CREATE TABLE u (a int, b int, UNIQUE KEY (a, b));\nALTER TABLE u DROP COLUMN b, MODIFY a bigint;\n",
                   "CREATE TABLE t (a INT NOT NULL, b INT NOT NULL, c INT, CONSTRAINT t_ab UNIQUE (a, b), "
                   "CONSTRAINT t_cc UNIQUE (c));\n\nALTER TABLE t DROP COLUMN c;\n\nALTER TABLE t DROP COLUMN b;\n\n"
                   "CREATE TABLE u (a INT, b INT, UNIQUE (a, b));\n\nALTER TABLE u DROP COLUMN b, MODIFY COLUMN a BIGINT;\n",
                   {"mysql_index_renamed@1", "mysql_index_renamed@1", "mysql_expression_unfaithful@3",
                       "parse_error@5"},
                   1,
                   "UNIQUE key `ab` of table `t` is dropped with column `b`: MySQL keeps the key on its other "
                   "columns, PostgreSQL drops the whole key with the column"},
        // MySQL keeps a plain index on the columns a DROP COLUMN leaves;
        // PostgreSQL drops it whole, and has it made again. One MySQL dropped,
        // though PostgreSQL refused the DROP INDEX, is not.
        ScriptCase{"APlainIndexLosingAColumnIsMadeAgainOnTheRest",
                   "CREATE TABLE x (a int, B int, c int, KEY ab (a, B), KEY (c, a), KEY bc (B, c));\n"
                   "ALTER TABLE x DROP COLUMN B;\nCREATE INDEX ca ON x (c, a);\n"
                   "ALTER TABLE x DROP INDEX ca, MODIFY c bigint;\nALTER TABLE x DROP COLUMN a;\n",
                   "CREATE TABLE x (a INT, b INT, c INT);\n\nCREATE INDEX ASYNC x_ab ON x(a, b);\n\n"
                   "CREATE INDEX ASYNC ON x(c, a);\n\nCREATE INDEX ASYNC x_bc ON x(b, c);\n\n"
                   "ALTER TABLE x DROP COLUMN b;\n\nCREATE INDEX ASYNC x_ab_2 ON x(a);\n\n"
                   "CREATE INDEX ASYNC x_bc_2 ON x(c);\n\nCREATE INDEX ASYNC x_ca ON x(c, a);\n\n"
                   "ALTER TABLE x DROP INDEX ca, MODIFY COLUMN c BIGINT;\n\nALTER TABLE x DROP COLUMN a;\n\n"
                   "CREATE INDEX ASYNC ON x(c);\n",
                   {"mysql_index_renamed@1", "mysql_index_renamed@1", "index_async@1", "index_async@1",
                       "index_async@1", "mysql_index_renamed@2", "mysql_index_renamed@2", "index_async@2",
                       "index_async@2", "mysql_index_renamed@3", "index_async@3", "parse_error@4", "index_async@5"},
                   1},
        // The index a refused DROP INDEX leaves standing keeps its name in
        // PostgreSQL; the one added again takes a name of its own there, and
        // loads.
        ScriptCase{"AnIndexARefusedDropLeavesStandingIsAddedUnderANameOfItsOwn",
                   "CREATE TABLE u (a int, b int, KEY ib (b));\nALTER TABLE u DROP INDEX ib, MODIFY a bigint;\n"
                   "CREATE INDEX ib ON u (a);\n",
                   "CREATE TABLE u (a INT, b INT);\n\nCREATE INDEX ASYNC u_ib ON u(b);\n\n"
                   "ALTER TABLE u DROP INDEX ib, MODIFY COLUMN a BIGINT;\n\nCREATE INDEX ASYNC u_ib_2 ON u(a);\n",
                   {"mysql_index_renamed@1", "index_async@1", "parse_error@2", "mysql_index_renamed@3",
                       "index_async@3"},
                   1},
        // PostgreSQL never held a key its refused statement adds.
        ScriptCase{"AUniqueKeyARefusedStatementAddsIsNotNamed",
                   "CREATE TABLE w (a int NOT NULL, b int NOT NULL, c int);\n"
                   "ALTER TABLE w ADD UNIQUE KEY ab (a, b), MODIFY c bigint;\nALTER TABLE w DROP COLUMN b;\n",
                   "CREATE TABLE w (a INT NOT NULL, b INT NOT NULL, c INT);\n\n"
                   "ALTER TABLE w ADD CONSTRAINT w_ab UNIQUE (a, b), MODIFY COLUMN c BIGINT;\n\n"
                   "ALTER TABLE w DROP COLUMN b;\n",
                   {"mysql_index_renamed@2", "parse_error@2", "at_unsupported_add_unique@2"},
                   1},
        // A Laravel schema dump keeps the key to a table a migration dropped.
        ScriptCase{"AKeyToATableNoStatementCreatesIsLeftOut",
                   "CREATE TABLE `c` (`id` int NOT NULL, `gone_id` int, `p_id` int, PRIMARY KEY (`id`), "
                   "CONSTRAINT `c_gone_fk` FOREIGN KEY (`gone_id`) REFERENCES `gone` (`id`), "
                   "CONSTRAINT `c_p_fk` FOREIGN KEY (`p_id`) REFERENCES `p` (`id`));\n"
                   "CREATE TABLE `p` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE TABLE `q` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                   "ALTER TABLE `c` ADD CONSTRAINT `c_q_fk` FOREIGN KEY (`id`) REFERENCES `q` (`id`);\n"
                   "DROP TABLE `q`;\n",
                   "CREATE TABLE c (id INT NOT NULL, gone_id INT, p_id INT, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE p (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE q (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "ALTER TABLE c ADD CONSTRAINT c_q_fk FOREIGN KEY (id) REFERENCES q(id) NOT VALID;\n\n"
                   "ALTER TABLE c ADD CONSTRAINT c_p_fk FOREIGN KEY (p_id) REFERENCES p(id) NOT VALID;\n",
                   {"foreign_key@1", "foreign_key_not_valid@1", "foreign_key_not_valid@4", "foreign_key@5"},
                   1,
                   {"Foreign key `c_gone_fk` of table `c` was left out: it references table `gone`, which no "
                       "statement of the script creates in its database",
                       "Table `q` was left out of DROP TABLE: foreign key `c_q_fk` of table `c` references it"}},
        // PostgreSQL's view follows what it read to its new name; MySQL's
        // reads the name, and so what takes it. A view dropped reads nothing.
        ScriptCase{"ARenameOfWhatAViewReadsIsNamed",
                   "CREATE TABLE t (a int, b int, c int);\nCREATE VIEW v AS SELECT a, c FROM t;\n"
                   "CREATE VIEW w AS SELECT b FROM t;\nDROP VIEW w;\n"
                   "ALTER TABLE t RENAME COLUMN a TO a_old;\nALTER TABLE t RENAME COLUMN b TO a;\n"
                   "ALTER TABLE t CHANGE c c2 int;\n"
                   "CREATE TABLE s (id int, n int);\nCREATE TABLE s_new (id int, m int);\n"
                   "CREATE VIEW sv AS SELECT id FROM s;\nALTER TABLE s RENAME TO s_old;\n"
                   "ALTER TABLE s_new RENAME TO s;\n"
                   "CREATE TABLE q (id int);\nCREATE VIEW qv AS SELECT * FROM q;\nRENAME TABLE q TO q_old;\n",
                   "CREATE TABLE t (a INT, b INT, c INT);\n\nCREATE VIEW v AS SELECT a, c FROM t;\n\n"
                   "CREATE VIEW w AS SELECT b FROM t;\n\nDROP VIEW w;\n\n"
                   "ALTER TABLE t RENAME COLUMN a TO a_old;\n\nALTER TABLE t RENAME COLUMN b TO a;\n\n"
                   "ALTER TABLE t CHANGE COLUMN c c2 INT;\n\n"
                   "CREATE TABLE s (id INT, n INT);\n\nCREATE TABLE s_new (id INT, m INT);\n\n"
                   "CREATE VIEW sv AS SELECT id FROM s;\n\nALTER TABLE s RENAME TO s_old;\n\n"
                   "ALTER TABLE s_new RENAME TO s;\n\n"
                   "CREATE TABLE q (id INT);\n\nCREATE VIEW qv AS SELECT * FROM q;\n\nRENAME TABLE q TO q_old;\n",
                   {"parse_error@5", "parse_error@7", "parse_error@7", "parse_error@11", "parse_error@15",
                       "parse_error@15"},
                   1,
                   {"ALTER TABLE `t` ... RENAME COLUMN `a` TO `a_old`: views `v` read column `a` of table `t`. "
                       "PostgreSQL's views go on reading it whatever its name; MySQL's read the name `a`, and so "
                       "whatever takes that name from here on, and fail while nothing does.",
                       "ALTER TABLE `t` ... CHANGE `c` `c2`: views `v` read column `c` of table `t`.",
                       "ALTER TABLE `s` ... RENAME TO `s_old`: views `sv` read table `s`.",
                       "RENAME TABLE `q` TO `q_old`: views `qv` read table `q`."}},
        // MySQL replaces the view outright; PostgreSQL's CREATE OR REPLACE
        // keeps the columns, and drops no view another reads.
        ScriptCase{"AnAlteredViewIsReplacedWhereNoViewReadsIt",
                   "CREATE TABLE t (a int, b int);\nCREATE VIEW v AS SELECT a, b FROM t;\n"
                   "CREATE VIEW w AS SELECT a FROM v;\nALTER VIEW v (x) AS SELECT a FROM t;\n"
                   "ALTER VIEW w AS SELECT b FROM t;\nALTER VIEW v AS SELECT a FROM t;\n",
                   "CREATE TABLE t (a INT, b INT);\n\nCREATE VIEW v AS SELECT a, b FROM t;\n\n"
                   "CREATE VIEW w AS SELECT a FROM v;\n\nCREATE OR REPLACE VIEW v (x) AS SELECT a FROM t;\n\n"
                   "DROP VIEW w;\n\nCREATE VIEW w AS SELECT b FROM t;\n\nDROP VIEW v;\n\n"
                   "CREATE VIEW v AS SELECT a FROM t;\n",
                   {"parse_error@4"},
                   1,
                   "ALTER VIEW `v` written as CREATE OR REPLACE VIEW: views `w` read it, so PostgreSQL keeps its "
                   "columns and refuses the statement where MySQL's new body changes"},
        // The old view stays where the ALTER VIEW is left out: its DROP goes
        // with it.
        ScriptCase{"AnAlteredViewLeftOutKeepsTheViewItReplaces",
                   "CREATE TABLE a (id int, n int);\nCREATE TABLE a2 (id int, m int);\n"
                   "CREATE VIEW v AS SELECT id FROM a;\nRENAME TABLE a TO a_old, a2 TO a;\n"
                   "ALTER VIEW v AS SELECT id, m FROM a;\n",
                   "CREATE TABLE a (id INT, n INT);\n\nCREATE TABLE a2 (id INT, m INT);\n\n"
                   "CREATE VIEW v AS SELECT id FROM a;\n\nRENAME TABLE a TO a_old, a2 TO a;\n",
                   {"parse_error@4", "parse_error@4", "parse_error@5"},
                   1,
                   "View `v` was left out: `a` names another object in PostgreSQL than in MySQL here"},
        // MySQL's CREATE OR REPLACE VIEW replaces a view as its ALTER VIEW
        // does; one of no view standing is written as it is.
        ScriptCase{"AReplacedViewIsDroppedWhereNoViewReadsIt",
                   "CREATE TABLE t (a int, b int);\nCREATE VIEW v AS SELECT a, b FROM t;\n"
                   "CREATE OR REPLACE VIEW v AS SELECT a FROM t;\nCREATE VIEW w AS SELECT a FROM v;\n"
                   "CREATE OR REPLACE VIEW v AS SELECT b FROM t;\nCREATE OR REPLACE VIEW n AS SELECT a FROM t;\n",
                   "CREATE TABLE t (a INT, b INT);\n\nCREATE VIEW v AS SELECT a, b FROM t;\n\nDROP VIEW v;\n\n"
                   "CREATE VIEW v AS SELECT a FROM t;\n\nCREATE VIEW w AS SELECT a FROM v;\n\n"
                   "CREATE OR REPLACE VIEW v AS SELECT b FROM t;\n\nCREATE OR REPLACE VIEW n AS SELECT a FROM t;\n",
                   {"parse_error@5"},
                   1,
                   "CREATE OR REPLACE VIEW `v` written as it stands: views `w` read it, so PostgreSQL keeps its "
                   "columns and refuses the statement where MySQL's new body changes"}),
    [](const auto& info) { return info.param.name; });

// Findings that say what happened, and show what was written.
INSTANTIATE_TEST_SUITE_P(
    Findings, DependentStatements,
    ::testing::Values(
        // MariaDB names the sequence with its database; a call of a sequence
        // that is not left out keeps the catalogue's finding.
        ScriptCase{"ADefaultOfALeftOutSequenceSaysSo",
                   "USE `test`;\nCREATE SEQUENCE `s` start with 1 minvalue 1 maxvalue 9223372036854775806 "
                   "increment by 1 cache 1000 nocycle ENGINE=InnoDB;\n"
                   "CREATE TABLE `t` (`id` int NOT NULL DEFAULT nextval(`test`.`s`), "
                   "`n` int DEFAULT nextval(`nope`), PRIMARY KEY (`id`));\n",
                   "CREATE TABLE t (id INT NOT NULL, n INT, PRIMARY KEY (id));\n",
                   {"parse_error@2", "mysql_invalid_default_dropped@3", "mysql_invalid_default_dropped@3"},
                   1,
                   {"Column `id`: the DEFAULT was removed: it takes a value of sequence `s`, whose CREATE "
                       "SEQUENCE the translation left out",
                       "Column `n`: the DEFAULT was removed: it uses nextval() (PostgreSQL has no function"}},
        // A key left out at the end is shown as it would have been written.
        ScriptCase{"ADeferredKeyShowsTheStatementAsWritten",
                   "CREATE TABLE c (x int, CONSTRAINT `fk2` FOREIGN KEY (`x`) REFERENCES `D` (`ck`));\n"
                   "CREATE TABLE `D` (`ck` int, KEY (`ck`));\n",
                   "CREATE TABLE c (x INT);\n\nCREATE TABLE \"D\" (ck INT);\n\nCREATE INDEX ASYNC ON \"D\"(ck);\n",
                   {"foreign_key@1", "index_async@2"},
                   3,
                   {"\"statement_preview\":\"ALTER TABLE c ADD CONSTRAINT fk2 FOREIGN KEY (x) REFERENCES "
                       "\\\"D\\\"(ck)\""}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
