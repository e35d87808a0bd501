// MySQL statements as install scripts and phpMyAdmin write them, apart from
// their tables: CREATE INDEX, ALTER TABLE ... ADD KEY or MODIFY, key names,
// views. Each is translated
// as the same thing inside a mysqldump CREATE TABLE is, or reported; none
// reaches the output as MySQL that PostgreSQL reads otherwise or refuses while
// the run says it succeeded.
#include <gtest/gtest.h>

#include "mysql_test_support.h"
#include "test_support.h"

namespace qlint::testing {
namespace {

class HandWrittenScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(HandWrittenScript, IsTranslatedOrReported) { expect_script_run(GetParam()); }

// PostgreSQL reads col(N) as a call of a function col, which does not exist,
// and the index is lost; a unique one is reported as inside a CREATE TABLE.
INSTANTIATE_TEST_SUITE_P(
    StandaloneIndexes, HandWrittenScript,
    ::testing::Values(
        ScriptCase{"UniqueIndexPrefixesBecomeTheWholeColumns",
                   "CREATE TABLE s (device VARCHAR(255), volume VARCHAR(255));\n"
                   "CREATE UNIQUE INDEX s_idx ON s (device(100), volume(100));\n",
                   "CREATE TABLE s (device VARCHAR(255), volume VARCHAR(255));\n\n"
                   "CREATE UNIQUE INDEX ASYNC s_s_idx ON s(device, volume);\n",
                   {"mysql_index_renamed@2", "mysql_index_prefix_dropped@2", "mysql_index_prefix_dropped@2",
                    "index_async@2"},
                   3},
        ScriptCase{"APlainIndexLosesItsPrefixQuietly", "CREATE INDEX `Name_i` ON `t` (`name`(10), `id`);\n",
                   "CREATE INDEX ASYNC \"t_Name_i\" ON t(name, id);\n", {"mysql_index_renamed@1", "index_async@1"},
                   3},
        ScriptCase{"HowMysqlBuildsTheIndexIsNoPartOfIt",
                   "CREATE INDEX i ON t (a) ALGORITHM=INPLACE LOCK=NONE;\n", "CREATE INDEX ASYNC t_i ON t(a);\n",
                   {"mysql_index_renamed@1", "index_async@1"}, 3}),
    [](const auto& info) { return info.param.name; });

// PostgreSQL reads ADD KEY k (a) as a column key of type k and has no ADD
// INDEX: the keys leave the ALTER TABLE as they leave a CREATE TABLE.
INSTANTIATE_TEST_SUITE_P(
    AddedKeys, HandWrittenScript,
    ::testing::Values(
        ScriptCase{"AKeyBecomesAnIndexNamedForItsTable", "ALTER TABLE `t` ADD KEY `a_idx` (`a`);\n",
                   "CREATE INDEX ASYNC t_a_idx ON t(a);\n", {"mysql_index_renamed@1", "index_async@1"}, 3},
        ScriptCase{"AnIndexFollowsTheRestOfItsStatement",
                   "ALTER TABLE `t` ADD COLUMN `b` INT, ADD INDEX (`b`(8)), ADD INDEX `bi` USING BTREE (`b`), "
                   "ALGORITHM=INPLACE, LOCK=NONE;\n",
                   "ALTER TABLE t ADD COLUMN b INT;\n\nCREATE INDEX ASYNC ON t(b);\n\nCREATE INDEX ASYNC t_bi ON t(b);\n",
                   {"mysql_index_renamed@1", "index_async@1", "index_async@1"}, 3},
        ScriptCase{"AUniqueKeyIsAUniqueConstraint",
                   "CREATE TABLE t (a VARCHAR(50));\nALTER TABLE t ADD UNIQUE KEY u (a(4));\n",
                   "CREATE TABLE t (a VARCHAR(50), CONSTRAINT t_u UNIQUE (a));\n",
                   {"mysql_index_renamed@2", "mysql_index_prefix_dropped@2", "alter_add_unique_collapse@2"}, 3},
        // Folded into the CREATE TABLE, the key would name a column the table
        // does not have yet, and the table would not load.
        ScriptCase{"AUniqueKeyOnAnAddedColumnStaysInItsStatement",
                   "CREATE TABLE t (id INT);\nALTER TABLE t ADD COLUMN code INT;\nALTER TABLE t ADD UNIQUE KEY u (code);\n",
                   "CREATE TABLE t (id INT);\n\nALTER TABLE t ADD COLUMN code INT;\n\n"
                   "ALTER TABLE t ADD CONSTRAINT t_u UNIQUE (code);\n",
                   {"mysql_index_renamed@3", "at_unsupported_add_unique@3"}, 1},
        // phpMyAdmin's shape: every key of a table in one ALTER TABLE.
        ScriptCase{"KeysSharingAStatementEachMoveIntoTheirTable",
                   "CREATE TABLE `t` (`id` INT NOT NULL, `x` VARCHAR(50) NOT NULL, `y` INT NOT NULL);\n"
                   "ALTER TABLE `t`\n  ADD PRIMARY KEY (`id`),\n  ADD UNIQUE KEY `x` (`x`),\n  ADD KEY `y` (`y`);\n",
                   "CREATE TABLE t (id INT NOT NULL, x VARCHAR(50) NOT NULL, y INT NOT NULL, CONSTRAINT t_x UNIQUE (x), "
                   "PRIMARY KEY (id));\n\nCREATE INDEX ASYNC t_y ON t(y);\n",
                   {"mysql_index_renamed@2", "mysql_index_renamed@2", "alter_add_unique_collapse@2",
                    "alter_add_primary_key_collapse@2", "index_async@2"},
                   3},
        ScriptCase{"AnAddedColumnTakesItsTypeAsInACreateTable",
                   "ALTER TABLE `t` ADD `f` ENUM('x','y'), ADD COLUMN `d` DATETIME, ADD `n` TEXT COMMENT 'note';\n",
                   "ALTER TABLE t ADD f VARCHAR(255), ADD COLUMN d TIMESTAMP(0), ADD n TEXT;\n",
                   {"mysql_enum_to_varchar@1"}, 3},
        ScriptCase{"AnOperationOnlyMysqlHasIsReported",
                   "ALTER TABLE t MODIFY a BIGINT, CHANGE b c INT, MODIFY d INT;\nALTER TABLE t DROP INDEX i;\n"
                   "ALTER TABLE t DROP PRIMARY KEY;\nALTER TABLE t AUTO_INCREMENT=100;\n",
                   "ALTER TABLE t MODIFY COLUMN a BIGINT, CHANGE COLUMN b c INT, MODIFY COLUMN d INT;\n\n"
                   "ALTER TABLE t DROP INDEX i;\n\nALTER TABLE t DROP PRIMARY KEY;\n\nALTER TABLE t AUTO_INCREMENT = 100;\n",
                   {"parse_error@1", "parse_error@2", "parse_error@3", "parse_error@4"}, 1,
                   "ALTER TABLE `t` passed on untranslated: it uses MODIFY COLUMN, CHANGE COLUMN, which PostgreSQL"},
        ScriptCase{"AFulltextKeyIsLeftOutAndNamed",
                   "CREATE TABLE t (b TEXT);\nALTER TABLE t ADD FULLTEXT ft (b);\nALTER TABLE t ADD FULLTEXT KEY (b), "
                   "ADD COLUMN c INT;\n",
                   "CREATE TABLE t (b TEXT);\n\nALTER TABLE t ADD COLUMN c INT;\n", {"index_using@2", "index_using@3"}, 3,
                   "FULLTEXT key `ft` on table `t` was removed"}),
    [](const auto& info) { return info.param.name; });

// Statements of MySQL's alone that the PostgreSQL reading takes.
INSTANTIATE_TEST_SUITE_P(
    MysqlOnlyStatements, HandWrittenScript,
    ::testing::Values(ScriptCase{"DropIndexOnATable", "DROP INDEX `i` ON `t`;\n", "DROP INDEX i ON t;\n",
                                 {"parse_error@1"}, 1, "DROP INDEX ... ON a table"},
                      ScriptCase{"RenameTable", "RENAME TABLE a TO b;\n", "RENAME TABLE a TO b;\n", {"parse_error@1"},
                                 1, "RENAME TABLE passed on untranslated"}),
    [](const auto& info) { return info.param.name; });

// A foreign key may reference columns that a PRIMARY KEY or UNIQUE added by
// ALTER TABLE covers, whether that key comes before the foreign key or after.
INSTANTIATE_TEST_SUITE_P(
    KeysAddedLater, HandWrittenScript,
    ::testing::Values(
        ScriptCase{"APrimaryKeyAddedBeforeTheForeignKey",
                   "CREATE TABLE p (id INT NOT NULL);\nCREATE TABLE c (pid INT);\n"
                   "ALTER TABLE p ADD PRIMARY KEY (id);\n"
                   "ALTER TABLE c ADD CONSTRAINT fc FOREIGN KEY (pid) REFERENCES p (id);\n",
                   "CREATE TABLE p (id INT NOT NULL, PRIMARY KEY (id));\n\nCREATE TABLE c (pid INT);\n\n"
                   "ALTER TABLE c ADD CONSTRAINT fc FOREIGN KEY (pid) REFERENCES p(id) NOT VALID;\n",
                   {"alter_add_primary_key_collapse@3", "foreign_key_not_valid@4"},
                   3},
        ScriptCase{"AUniqueKeyAmongOtherOperationsAfterTheForeignKey",
                   "CREATE TABLE p (id INT NOT NULL, code INT);\nCREATE TABLE c (pc INT);\n"
                   "ALTER TABLE c ADD CONSTRAINT fc FOREIGN KEY (pc) REFERENCES p (code);\n"
                   "ALTER TABLE p ADD COLUMN x INT, ADD UNIQUE KEY u (code);\n",
                   "CREATE TABLE p (id INT NOT NULL, code INT, CONSTRAINT p_u UNIQUE (code));\n\n"
                   "CREATE TABLE c (pc INT);\n\nALTER TABLE p ADD COLUMN x INT;\n\n"
                   "ALTER TABLE c ADD CONSTRAINT fc FOREIGN KEY (pc) REFERENCES p(code) NOT VALID;\n",
                   {"foreign_key_not_valid@3", "mysql_index_renamed@4", "alter_add_unique_collapse@4"},
                   3},
        // The key inside the CREATE TABLE goes to the end, where the key it
        // references is known.
        ScriptCase{"AKeyInsideATableBeforeThePrimaryKeyItReferences",
                   "CREATE TABLE p (id INT NOT NULL);\n"
                   "CREATE TABLE c (pid INT, FOREIGN KEY (pid) REFERENCES p (id));\n"
                   "ALTER TABLE p ADD PRIMARY KEY (id);\n",
                   "CREATE TABLE p (id INT NOT NULL, PRIMARY KEY (id));\n\nCREATE TABLE c (pid INT);\n\n"
                   "ALTER TABLE c ADD FOREIGN KEY (pid) REFERENCES p(id) NOT VALID;\n",
                   {"foreign_key_not_valid@2", "alter_add_primary_key_collapse@3"},
                   3},
        ScriptCase{"AKeyNoStatementMakesUniqueIsStillLeftOut",
                   "CREATE TABLE p (id INT NOT NULL, code INT);\n"
                   "CREATE TABLE c (pc INT, CONSTRAINT fc FOREIGN KEY (pc) REFERENCES p (code));\n"
                   "ALTER TABLE p ADD KEY k (code);\n",
                   "CREATE TABLE p (id INT NOT NULL, code INT);\n\nCREATE TABLE c (pc INT);\n\n"
                   "CREATE INDEX ASYNC p_k ON p(code);\n",
                   {"foreign_key@2", "mysql_index_renamed@3", "index_async@3"},
                   3,
                   "Foreign key `fc` of table `c` references (code) of table `p`"},
        // MySQL drops a table's keys with it; written after every table, a
        // key that waited would name the table created anew by that name.
        ScriptCase{"AWaitingKeyGoesWithItsDroppedTable",
                   "CREATE TABLE c (id INT NOT NULL PRIMARY KEY, pid INT, CONSTRAINT fk FOREIGN KEY (pid) "
                   "REFERENCES p (id));\n"
                   "DROP TABLE c;\nCREATE TABLE c (id INT NOT NULL PRIMARY KEY, n INT);\n"
                   "CREATE TABLE p (id INT NOT NULL PRIMARY KEY);\n",
                   "CREATE TABLE c (id INT NOT NULL PRIMARY KEY, pid INT);\n\nDROP TABLE c;\n\n"
                   "CREATE TABLE c (id INT NOT NULL PRIMARY KEY, n INT);\n\n"
                   "CREATE TABLE p (id INT NOT NULL PRIMARY KEY);\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// MODIFY ... AUTO_INCREMENT restates the column whole: the restated column
// takes the declared one's place, as an identity; any other MODIFY stays and
// is reported.
INSTANTIATE_TEST_SUITE_P(
    AutoIncrementByModify, HandWrittenScript,
    ::testing::Values(
        // The unsigned BIGINT was NUMERIC, with its finding; as an identity it
        // is BIGINT, and the finding goes with the type.
        ScriptCase{"TheRestatedColumnBecomesASeededIdentity",
                   "CREATE TABLE `t` (`ID` bigint(20) unsigned NOT NULL, `n` int DEFAULT 0);\n"
                   "ALTER TABLE `t` ADD PRIMARY KEY (`ID`);\n"
                   "ALTER TABLE `t` MODIFY `id` bigint(20) unsigned NOT NULL AUTO_INCREMENT COMMENT 'key', "
                   "AUTO_INCREMENT=7;\n",
                   "CREATE TABLE t (\"ID\" BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY "
                   "( CACHE 65536 START WITH 7 ), "
                   "n INT DEFAULT 0, PRIMARY KEY (\"ID\"));\n",
                   {"alter_add_primary_key_collapse@2", "mysql_auto_increment_to_identity@3"},
                   3,
                   "seeded from the dump's AUTO_INCREMENT=7"},
        // The findings about the restated column go; those about its
        // neighbours, on either side, stay.
        ScriptCase{"OnlyTheRestatedColumnsFindingsGo",
                   "CREATE TABLE t (`e` ENUM('a','b'), `id` bigint unsigned NOT NULL, `s` SET('x'));\n"
                   "ALTER TABLE t MODIFY ID bigint unsigned NOT NULL AUTO_INCREMENT;\n",
                   "CREATE TABLE t (e VARCHAR(255), id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY "
                   "( CACHE 65536 ), s TEXT);\n",
                   {"mysql_enum_to_varchar@1", "mysql_set_to_text@1", "mysql_auto_increment_to_identity@2"},
                   3},
        ScriptCase{"AnotherModifyOfTheStatementStays",
                   "CREATE TABLE t (id INT NOT NULL, a INT);\n"
                   "ALTER TABLE t MODIFY id INT NOT NULL AUTO_INCREMENT, MODIFY a BIGINT;\n",
                   "CREATE TABLE t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ), a INT);\n\n"
                   "ALTER TABLE t MODIFY COLUMN a BIGINT;\n",
                   {"mysql_auto_increment_to_identity@2", "parse_error@2"},
                   1},
        // To MySQL a column's keys are its table's indexes, which MODIFY
        // leaves alone. A table that waits for the file's identities takes the
        // restated column into its tree, and its seed with it.
        ScriptCase{"TheColumnKeepsItsKeysWrittenOrWaiting",
                   "CREATE TABLE c (id INT NOT NULL, pid BIGINT UNSIGNED, PRIMARY KEY (id), "
                   "FOREIGN KEY (pid) REFERENCES p (id));\n"
                   "CREATE TABLE p (id BIGINT UNSIGNED NOT NULL PRIMARY KEY);\n"
                   "ALTER TABLE c MODIFY id INT NOT NULL AUTO_INCREMENT, AUTO_INCREMENT=9;\n"
                   "ALTER TABLE p MODIFY id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT;\n",
                   "CREATE TABLE c (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 START WITH 9 ), "
                   "pid BIGINT, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE p (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ) "
                   "PRIMARY KEY);\n\n"
                   "ALTER TABLE c ADD FOREIGN KEY (pid) REFERENCES p(id) NOT VALID;\n",
                   {"mysql_auto_increment_to_identity@1", "mysql_unsigned_widened@1", "foreign_key_not_valid@1",
                    "mysql_auto_increment_to_identity@4"},
                   3},
        // Two tables on one line are two statements: b's column is no
        // column of a.
        ScriptCase{"OnlyTheNamedTableOfItsLineIsRestated",
                   "CREATE TABLE a (x INT); CREATE TABLE b (id INT NOT NULL);\n"
                   "ALTER TABLE a MODIFY id INT NOT NULL AUTO_INCREMENT;\n",
                   "CREATE TABLE a (x INT);\n\nCREATE TABLE b (id INT NOT NULL);\n\n"
                   "ALTER TABLE a MODIFY COLUMN id INT NOT NULL AUTO_INCREMENT;\n",
                   {"parse_error@2", "parse_error@2"},
                   1},
        // A restated identity is BIGINT already: a later key from it to
        // another identity has nothing to retype.
        ScriptCase{"ARestatedIdentityKeepsItsTypeUnderALaterKey",
                   "CREATE TABLE p (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY);\n"
                   "CREATE TABLE c (pid BIGINT UNSIGNED NOT NULL);\n"
                   "ALTER TABLE c MODIFY pid BIGINT UNSIGNED NOT NULL AUTO_INCREMENT;\n"
                   "ALTER TABLE c ADD UNIQUE KEY (pid), ADD FOREIGN KEY (pid) REFERENCES p (id);\n",
                   "CREATE TABLE p (id BIGINT NOT NULL PRIMARY KEY GENERATED BY DEFAULT AS IDENTITY "
                   "( CACHE 65536 ));\n\n"
                   "CREATE TABLE c (pid BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ), "
                   "UNIQUE (pid));\n\n"
                   "ALTER TABLE c ADD FOREIGN KEY (pid) REFERENCES p(id) NOT VALID;\n",
                   {"mysql_auto_increment_to_identity@1", "mysql_auto_increment_to_identity@3",
                    "alter_add_unique_collapse@4", "foreign_key_not_valid@4"},
                   3},
        // MySQL refuses a second AUTO_INCREMENT column: the second MODIFY
        // stays, reported.
        ScriptCase{"ATableTakesOneIdentity",
                   "CREATE TABLE t (id INT NOT NULL, n INT NOT NULL);\n"
                   "ALTER TABLE t MODIFY id INT NOT NULL AUTO_INCREMENT;\n"
                   "ALTER TABLE t MODIFY n INT NOT NULL AUTO_INCREMENT;\n",
                   "CREATE TABLE t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ), "
                   "n INT NOT NULL);\n\nALTER TABLE t MODIFY COLUMN n INT NOT NULL AUTO_INCREMENT;\n",
                   {"mysql_auto_increment_to_identity@2", "parse_error@3", "parse_error@3"},
                   1},
        // A column the table lacks, a table not in the file, a column moved:
        // none restates a declared column.
        ScriptCase{"AModifyThatRestatesNoDeclaredColumnStays",
                   "CREATE TABLE t (id INT NOT NULL);\nALTER TABLE t MODIFY nope INT NOT NULL AUTO_INCREMENT;\n"
                   "ALTER TABLE u MODIFY id INT NOT NULL AUTO_INCREMENT;\n"
                   "ALTER TABLE t MODIFY id INT NOT NULL AUTO_INCREMENT FIRST;\n",
                   "CREATE TABLE t (id INT NOT NULL);\n\n"
                   "ALTER TABLE t MODIFY COLUMN nope INT NOT NULL AUTO_INCREMENT;\n\n"
                   "ALTER TABLE u MODIFY COLUMN id INT NOT NULL AUTO_INCREMENT;\n\n"
                   "ALTER TABLE t MODIFY COLUMN id INT NOT NULL AUTO_INCREMENT FIRST;\n",
                   {"parse_error@2", "parse_error@2", "parse_error@3", "parse_error@3", "parse_error@4",
                    "parse_error@4"},
                   1}),
    [](const auto& info) { return info.param.name; });

// What only MySQL's storage has goes wherever it stands, as from a CREATE
// TABLE.
INSTANTIATE_TEST_SUITE_P(
    MysqlStorage, HandWrittenScript,
    ::testing::Values(
        ScriptCase{"TableOptionsOfAnAlterTableAreDropped",
                   "CREATE TABLE t (id INT NOT NULL);\nALTER TABLE t ENGINE=InnoDB;\n"
                   "ALTER TABLE t ENGINE=InnoDB DEFAULT CHARSET=utf8mb4, COMMENT='x', ADD COLUMN c INT, "
                   "ROW_FORMAT=DYNAMIC;\n",
                   "CREATE TABLE t (id INT NOT NULL);\n\nALTER TABLE t ADD COLUMN c INT;\n", {}, 0},
        ScriptCase{"AKeyMethodBeforeTheColumnsIsDropped",
                   "CREATE TABLE t (id INT NOT NULL);\nALTER TABLE t ADD PRIMARY KEY USING BTREE (id);\n"
                   "CREATE TABLE u (id INT NOT NULL, v INT, PRIMARY KEY USING BTREE (id), "
                   "UNIQUE KEY uv USING HASH (v) USING BTREE);\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE u (id INT NOT NULL, v INT, PRIMARY KEY (id), CONSTRAINT u_uv UNIQUE (v));\n",
                   {"alter_add_primary_key_collapse@2", "mysql_index_renamed@3"},
                   3},
        ScriptCase{"AStandaloneFulltextOrSpatialIndexLeavesWithAWarning",
                   "CREATE TABLE t (b TEXT, g INT);\nCREATE FULLTEXT INDEX ft ON t (b);\n"
                   "CREATE SPATIAL INDEX `sp` ON `db`.`t` (`g`);\n",
                   "CREATE TABLE t (b TEXT, g INT);\n", {"index_using@2", "index_using@3"}, 3,
                   "SPATIAL key `sp` on table `t` was removed"}),
    [](const auto& info) { return info.param.name; });

// A table the MySQL reading refuses is reported with the MySQL parser's
// error, kept with its own chunk: the PostgreSQL reading may take it as
// written and find nothing, and two such tables may share a line.
INSTANTIATE_TEST_SUITE_P(
    RefusedStatements, HandWrittenScript,
    ::testing::Values(ScriptCase{"ATableOnlyPostgresReadsIsReported", "CREATE TABLE t (a INT[]);\n",
                                 "CREATE TABLE t (a INT[]);\n", {"parse_error@1"}, 1, "found: [ at Line: 1"},
                      ScriptCase{"EachRefusedTableOfALineHasItsOwnError",
                                 "CREATE TABLE w (a INT ZEROFILL); CREATE TABLE x (a INT[]);\n",
                                 "CREATE TABLE w (a INT ZEROFILL);\n\nCREATE TABLE x (a INT[]);\n",
                                 {"parse_error@1", "parse_error@1"}, 1, "found: [ at Line: 1, Column: 22"}),
    [](const auto& info) { return info.param.name; });

// phpMyAdmin's export: every CREATE TABLE bare, then the keys by ALTER
// TABLE, then AUTO_INCREMENT by MODIFY, then the foreign keys, in one
// transaction. Only the row data is left out; orders.id, NUMERIC as an
// unsigned BIGINT, has no finding of it once it is an identity.
INSTANTIATE_TEST_SUITE_P(
    PhpMyAdminExport, HandWrittenScript,
    ::testing::Values(ScriptCase{
        "EveryTableKeyAndIdentityIsWritten", read_file(fixture("phpmyadmin.sql")),
        "START TRANSACTION;\n\n"
        "CREATE TABLE customers (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 START WITH 2 ), "
        "email VARCHAR(190) NOT NULL, name VARCHAR(100) DEFAULT NULL, CONSTRAINT customers_email UNIQUE (email), "
        "PRIMARY KEY (id));\n\nCOMMIT;\n\nSTART TRANSACTION;\n\n"
        "CREATE TABLE orders (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ), customer_id INT "
        "NOT NULL, placed TIMESTAMP(0) NOT NULL DEFAULT date_trunc('second', LOCALTIMESTAMP), PRIMARY KEY (id));\n\nCOMMIT;\n\n"
        "START TRANSACTION;\n\n"
        "CREATE TABLE order_lines (order_id BIGINT NOT NULL, line INT NOT NULL, sku VARCHAR(40) NOT NULL, "
        "PRIMARY KEY (order_id, line));\n\nCOMMIT;\n\nSTART TRANSACTION;\n\n"
        "CREATE INDEX ASYNC orders_customer_id ON orders(customer_id);\n\nCOMMIT;\n\nSTART TRANSACTION;\n\n"
        "ALTER TABLE orders ADD CONSTRAINT orders_ibfk_1 FOREIGN KEY (customer_id) REFERENCES customers(id) ON "
        "DELETE CASCADE NOT VALID;\n\nCOMMIT;\n\nSTART TRANSACTION;\n\n"
        "ALTER TABLE order_lines ADD CONSTRAINT order_lines_ibfk_1 FOREIGN KEY (order_id) REFERENCES orders(id) NOT "
        "VALID;\n\nCOMMIT;\n",
        {"multi_ddl_transaction@11", "mysql_data_statement_dropped@37", "mysql_unsigned_widened@58",
         "mysql_index_renamed@71", "alter_add_unique_collapse@71", "alter_add_primary_key_collapse@71",
         "mysql_index_renamed@78", "alter_add_primary_key_collapse@78", "index_async@78",
         "alter_add_primary_key_collapse@85", "mysql_auto_increment_to_identity@95",
         "mysql_auto_increment_to_identity@101", "foreign_key_not_valid@111", "foreign_key_not_valid@117"},
        1,
        "The dump carried no AUTO_INCREMENT seed"}),
    [](const auto& info) { return info.param.name; });

// MySQL reads a name after PRIMARY KEY or FOREIGN KEY, PostgreSQL refuses one:
// the index name goes; a foreign key's constraint name stays.
INSTANTIATE_TEST_SUITE_P(
    KeyIndexNames, HandWrittenScript,
    ::testing::Values(
        ScriptCase{"APrimaryKeyLosesItsIndexName",
                   "CREATE TABLE `t` (`ID` INT NOT NULL, PRIMARY KEY `ID` (`ID`));\n",
                   "CREATE TABLE t (\"ID\" INT NOT NULL, PRIMARY KEY (\"ID\"));\n", {}, 0},
        // MySQL names every primary key PRIMARY, whatever is written.
        ScriptCase{"APrimaryKeyLosesItsNames",
                   "CREATE TABLE t (a INT NOT NULL, CONSTRAINT `pk_t` PRIMARY KEY `ix` (a));\n",
                   "CREATE TABLE t (a INT NOT NULL, PRIMARY KEY (a));\n", {}, 0},
        ScriptCase{"AnAddedPrimaryKeyLosesItsIndexName",
                   "CREATE TABLE t (id INT NOT NULL);\nALTER TABLE t ADD PRIMARY KEY `X` (id);\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n", {"alter_add_primary_key_collapse@2"}, 0},
        ScriptCase{"AnAddedForeignKeyLosesItsIndexName",
                   "CREATE TABLE h (id INT PRIMARY KEY);\nCREATE TABLE ch (tid INT);\n"
                   "ALTER TABLE ch ADD CONSTRAINT fk FOREIGN KEY ch_t_idx (tid) REFERENCES h (id);\n",
                   "CREATE TABLE h (id INT PRIMARY KEY);\n\nCREATE TABLE ch (tid INT);\n\n"
                   "ALTER TABLE ch ADD CONSTRAINT fk FOREIGN KEY (tid) REFERENCES h(id) NOT VALID;\n",
                   {"foreign_key_not_valid@3"}, 3}),
    [](const auto& info) { return info.param.name; });

// The clauses that say who MySQL runs a view as go with a warning; a body
// PostgreSQL cannot run stays as it is, and the run does not end clean.
INSTANTIATE_TEST_SUITE_P(
    Views, HandWrittenScript,
    ::testing::Values(
        ScriptCase{"PrivilegeClausesAreDropped",
                   "CREATE TABLE t (a int, b int, c int);\n"
                   "CREATE ALGORITHM=UNDEFINED DEFINER=`root`@`localhost` SQL SECURITY INVOKER VIEW `v` AS "
                   "SELECT `a` FROM `t`;\nCREATE SQL SECURITY DEFINER VIEW w AS SELECT 1 AS one;\n",
                   "CREATE TABLE t (a INT, b INT, c INT);\n\n"
                   "CREATE VIEW v AS SELECT a FROM t;\n\nCREATE VIEW w AS SELECT 1 AS one;\n",
                   {"unsupported_temp_view@2", "unsupported_temp_view@3"}, 3,
                   "View `v`: ALGORITHM, DEFINER, SQL SECURITY removed."},
        ScriptCase{"AMysqlFunctionBlocksTheView",
                   "CREATE TABLE t (a int, b int, c int);\n"
                   "CREATE OR REPLACE VIEW v AS SELECT IF(a > 0, a, NULL) AS x, ifnull(b, 0), IF(c, 1, 2) FROM t;\n",
                   "CREATE TABLE t (a INT, b INT, c INT);\n\n"
                   "CREATE OR REPLACE VIEW v AS SELECT IF(a > 0, a, NULL) AS x, COALESCE(b, 0), IF(c, 1, 2) FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@2"}, 1, "View `v` kept as written: PostgreSQL has no faithful form of IF() ("},
        ScriptCase{"AStoredFunctionBlocksTheView", "CREATE TABLE t (a int, b int, c int);\n"
                   "CREATE VIEW v AS SELECT `BIN_TO_IPV6`(a), app.f(b) FROM t;\n",
                   "CREATE TABLE t (a INT, b INT, c INT);\n\n"
                   "CREATE VIEW v AS SELECT \"BIN_TO_IPV6\"(a), app.f(b) FROM t;\n", {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@2"}, 1,
                   "faithful form of BIN_TO_IPV6() (a stored function, left out of the translation with every routine); "
                   "app.f() ("},
        ScriptCase{"TheNullSafeComparisonIsNotDistinctFrom", "CREATE TABLE t (a int, b int, c int);\n"
                   "CREATE VIEW v AS SELECT a FROM t WHERE a <=> b;\n",
                   "CREATE TABLE t (a INT, b INT, c INT);\n\n"
                   "CREATE VIEW v AS SELECT a FROM t WHERE a IS NOT DISTINCT FROM b;\n", {}, 0},
        ScriptCase{"ACastToCharIsACastToAStringOfAnyLength",
                   "CREATE TABLE t (a int, b int, c int);\n"
                   "CREATE VIEW v AS SELECT CAST(a AS CHAR) AS s, CAST(b AS CHAR(4)) AS c FROM t;\n",
                   "CREATE TABLE t (a INT, b INT, c INT);\n\n"
                   "CREATE VIEW v AS SELECT CAST(a AS TEXT) AS s, CAST(b AS VARCHAR(4)) AS c FROM t;\n", {}, 0},
        ScriptCase{"CastsAndConversionsPostgresLacksBlockTheView",
                   "CREATE TABLE t (a int, b int, c int);\n"
                   "CREATE VIEW v AS SELECT CAST(a AS SIGNED), CONVERT(b USING utf8), _utf8mb4'x' FROM t;\n",
                   "CREATE TABLE t (a INT, b INT, c INT);\n\n"
                   "CREATE VIEW v AS SELECT CAST(a AS SIGNED), CONVERT(b USING utf8), 'x' FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@2"}, 1, "faithful form of CAST(... AS SIGNED) (it names a MySQL type "
                   "PostgreSQL has not, or reads otherwise); CONVERT() (CONVERT names MySQL character sets and types)"},
        ScriptCase{"ADoubleQuotedStringStaysAString", "CREATE TABLE t (a int, b varchar(9), c int);\n"
                   "CREATE VIEW v AS SELECT a, \"it's\" AS s FROM t WHERE b = \"x\";\n",
                   "CREATE TABLE t (a INT, b VARCHAR(9), c INT);\n\n"
                   "CREATE VIEW v AS SELECT a, 'it''s' AS s FROM t WHERE b = 'x';\n", {}, 0},
        ScriptCase{"FunctionsPostgresHasPassOnWithWhatDiffersSaid",
                   "CREATE TABLE t (a int, b int, c int);\n"
                   "CREATE VIEW v AS SELECT concat(a, 'x'), coalesce(b, 0), count(*), length(a) FROM t GROUP BY a, b;\n",
                   "CREATE TABLE t (a INT, b INT, c INT);\n\n"
                   "CREATE VIEW v AS SELECT concat(a, 'x'), coalesce(b, 0), count(*), length(a) FROM t GROUP BY a, b;\n",
                   // PostgreSQL has no LENGTH() of an integer.
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@2"}, 1,
                   {"length() (MySQL reads a number, date or JSON value as its text here, and PostgreSQL takes text "
                    "alone)",
                    "View `v`: concat() (MySQL's CONCAT() is NULL when an "
                   "argument is NULL; PostgreSQL's skips it); length() (MySQL's LENGTH() counts bytes"}}),
    [](const auto& info) { return info.param.name; });

// A script that mixes MySQL's statements with PostgreSQL's COPY ... FROM
// stdin: psql reads the lines after it as rows up to "\.", so the statement,
// its rows and the end marker are written together as written, or psql would
// read the next statements as rows.
INSTANTIATE_TEST_SUITE_P(
    PostgresqlCopyBlocks, HandWrittenScript,
    ::testing::Values(
        // Rows that read as a statement, or as an open literal, are rows.
        ScriptCase{"ACopyStatementKeepsItsRows",
                   "CREATE TABLE `t` (`a` INT, `b` TEXT);\nCOPY t (a, b) FROM stdin;\n1\tCREATE TABLE x (id int);\n"
                   "2\tit's\n\\.\nCREATE TABLE u (c INT);\n",
                   "CREATE TABLE t (a INT, b TEXT);\n\nCOPY t (a, b) FROM stdin;\n1\tCREATE TABLE x (id int);\n"
                   "2\tit's\n\\.\n\nCREATE TABLE u (c INT);\n",
                   {"parse_error@2"}, 3,
                   "COPY ... FROM stdin with its rows is PostgreSQL's, not MySQL's: the statement and its rows are "
                   "kept as written."},
        // PostgreSQL cannot read the command either: the block is still whole,
        // and the run fails.
        ScriptCase{"ACopyNoParserReadsStaysWholeWithItsError", "COPY `t` FROM stdin;\n1\n\\.\nCREATE TABLE u (c INT);\n",
                   "COPY `t` FROM stdin;\n1\n\\.\n\nCREATE TABLE u (c INT);\n", {"parse_error@1", "parse_error@1"}, 1,
                   "Failed to parse SQL"}),
    [](const auto& info) { return info.param.name; });

// The mysql client's own commands, in their long and short forms, read as the
// client reads them: none reaches psql, whose own backslash commands mean
// something else ("\d" describes, "\c" connects), and each that the
// translation does not follow is reported where it stands.
INSTANTIATE_TEST_SUITE_P(
    MysqlClientCommands, HandWrittenScript,
    ::testing::Values(
        // Cut at each ";", the body's DROP TABLE would be written as a
        // statement of its own.
        ScriptCase{"AShortDelimiterKeepsARoutineWhole",
                   "CREATE TABLE `victim` (`id` int NOT NULL, PRIMARY KEY (`id`));\n\\d ;;\n"
                   "CREATE PROCEDURE p() BEGIN SELECT 1; DROP TABLE victim; END;;\n\\d ;\n",
                   "CREATE TABLE victim (id INT NOT NULL, PRIMARY KEY (id));\n", {"parse_error@3"}, 1,
                   "CREATE PROCEDURE statement left out of the translation"},
        ScriptCase{"AShortDelimiterStandsAnywhereOnItsLine",
                   "CREATE TABLE a (x int); \\d //\nCREATE PROCEDURE p() BEGIN DROP TABLE a; END//\n"
                   "DELIMITER ;\nCREATE TABLE b (y int);\n",
                   "CREATE TABLE a (x INT);\n\nCREATE TABLE b (y INT);\n", {"parse_error@2"}, 1,
                   "CREATE PROCEDURE statement left out of the translation"},
        ScriptCase{"GoAndEgoSendTheStatementAsTheDelimiterWould",
                   "CREATE TABLE a (x int)\\g\nCREATE TABLE b (y int)\\G CREATE TABLE c (z int);\ngo\nEGO\n",
                   "CREATE TABLE a (x INT);\n\nCREATE TABLE b (y INT);\n\nCREATE TABLE c (z INT);\n", {}, 0},
        ScriptCase{"ClearDiscardsTheStatementTypedBeforeIt",
                   "CREATE TABLE a (x int) \\c\nCREATE TABLE b (y int);\nclear\n",
                   "CREATE TABLE b (y INT);\n", {"parse_error@1", "parse_error@3"}, 3,
                   "The clear (\\\\c) command was removed: it discards the statement typed before it"},
        // Nothing after the command runs; the statement it cuts short is
        // sent, as at the end of a script.
        ScriptCase{"QuitEndsTheScriptInEachForm", "CREATE TABLE a (x int);\nCREATE TABLE b (y int) \\q\nDROP TABLE a;\n",
                   "CREATE TABLE a (x INT);\n\nCREATE TABLE b (y INT);\n", {"parse_error@2"}, 3,
                   "The quit (\\\\q) command was removed: the client stops reading the script there"},
        ScriptCase{"QuitAsALine", "CREATE TABLE a (x int);\nQuit\nDROP TABLE a;\n", "CREATE TABLE a (x INT);\n",
                   {"parse_error@2"}, 3, "mysql client command quit (\\\\q) left out of the translation"},
        ScriptCase{"ExitAsAStatementOfItsOwn", "CREATE TABLE a (x int); exit;\nDROP TABLE a;\n",
                   "CREATE TABLE a (x INT);\n", {"parse_error@1"}, 3,
                   "mysql client command exit (\\\\q) left out of the translation"},
        // QUIT takes no argument: the line is a statement, which MySQL
        // refuses, and the script goes on.
        ScriptCase{"ACommandsWordWithAnArgumentItTakesNotIsText", "quit now;\nCREATE TABLE a (x int);\n",
                   "CREATE TABLE a (x INT);\n", {"parse_error@1"}, 1, "QUIT statement left out of the translation"},
        // Each USE enters its database: a table of the name the default
        // database holds is told, in every form of the command. An argument
        // stops short of the delimiter, which goes with the command: the
        // statement it stands in runs on.
        ScriptCase{"UseEntersItsDatabaseInEachForm",
                   "CREATE TABLE t (x int);\n\\u other\nCREATE TABLE t (y int);\nuse `more`\nCREATE TABLE t (z int);\n"
                   "CREATE TABLE u (a int \\u last;\n, b int);\nCREATE TABLE t (w int);\n",
                   "CREATE TABLE t (x INT);\n\nCREATE TABLE u (a INT, b INT);\n",
                   {"unsupported_create_database@3", "unsupported_create_database@5", "unsupported_create_database@8"},
                   1, {"not of database `other`", "not of database `more`", "not of database `last`"}},
        ScriptCase{"SourceAndSystemAreLeftOutAsErrors",
                   "\\. /tmp/x.sql\nsource /tmp/y.sql\nSOURCE /tmp/z.sql;\n\\! rm -rf /tmp/w\nsystem ls;\n"
                   "CREATE TABLE a (x int);\n",
                   "CREATE TABLE a (x INT);\n",
                   {"parse_error@1", "parse_error@2", "parse_error@3", "parse_error@4", "parse_error@5"}, 1,
                   {"mysql client command source (\\\\.) left out of the translation: it runs the statements of the "
                    "file it names, which are not translated, and psql has no command that does the same.",
                    "mysql client command system (\\\\!) left out of the translation: it runs a shell command"}},
        ScriptCase{"CommandsThatChangeWhatRunsAreErrors",
                   "\\r shop localhost\n\\C utf8\n\\e\n\\x\nconnect shop\ncharset latin1\nresetconnection\n"
                   "query_attributes n 1\nCREATE TABLE a (x int);\n",
                   "CREATE TABLE a (x INT);\n",
                   {"parse_error@1", "parse_error@2", "parse_error@3", "parse_error@4", "parse_error@5",
                    "parse_error@6", "parse_error@7", "parse_error@8"},
                   1,
                   {"mysql client command connect (\\\\r)", "mysql client command charset (\\\\C)",
                    "mysql client command edit (\\\\e)", "mysql client command resetconnection (\\\\x)",
                    "mysql client command query_attributes left out"}},
        ScriptCase{"CommandsThatChangeOnlyWhatTheClientShowsAreWarnings",
                   "\\p\n\\s\n\\W\n\\w\n\\t\n\\T /tmp/out\n\\n\n\\P less\n\\R sql>\n\\h\n\\?\n\\#\n"
                   "print\nstatus\nwarnings\nnowarning\nnotee\ntee /tmp/out\nnopager\npager less\nprompt sql>\nhelp\n"
                   "?\nrehash\nssl_session_data_print\nCREATE TABLE a (x int);\n",
                   "CREATE TABLE a (x INT);\n",
                   {"parse_error@1",  "parse_error@2",  "parse_error@3",  "parse_error@4",  "parse_error@5",
                    "parse_error@6",  "parse_error@7",  "parse_error@8",  "parse_error@9",  "parse_error@10",
                    "parse_error@11", "parse_error@12", "parse_error@13", "parse_error@14", "parse_error@15",
                    "parse_error@16", "parse_error@17", "parse_error@18", "parse_error@19", "parse_error@20",
                    "parse_error@21", "parse_error@22", "parse_error@23", "parse_error@24", "parse_error@25"},
                   3, {"The print (\\\\p) command was removed: it prints the statement being typed.",
                       "The tee (\\\\T) command was removed"}},
        // Inside a string, a quoted name or a comment a backslash is no
        // command.
        ScriptCase{"NoCommandInsideStringsNamesOrComments",
                   "CREATE TABLE a (x varchar(9) DEFAULT 'a\\\\qb', `y\\q` int /* \\q */ -- \\q\n, z int) # \\q\n;\n"
                   "CREATE TABLE b (c int);\n",
                   "CREATE TABLE a (x VARCHAR(9) DEFAULT 'a\\qb', \"y\\q\" INT, z INT);\n\nCREATE TABLE b (c INT);\n", {},
                   0},
        // The client sends a backslash before a character that names no
        // command as text, which MySQL refuses; psql's \copy is the client's
        // \c, and its rows and end marker are text and \. (source).
        ScriptCase{"ABackslashNamingNoCommandIsText", "\\z foo;\nCREATE TABLE a (x int);\n",
                   "CREATE TABLE a (x INT);\n", {"parse_error@1"}, 1, "does not parse as MySQL"},
        ScriptCase{"PsqlsCopyIsTheClientsClear",
                   "CREATE TABLE t (a INT);\n\\copy t from stdin\n1\n\\.\nCREATE TABLE u (c INT);\n",
                   "CREATE TABLE t (a INT);\n", {"parse_error@2", "parse_error@2", "parse_error@4"}, 1,
                   {"The clear (\\\\c) command was removed", "mysql client command source (\\\\.) left out"}},
        // Under another delimiter too: \g sends, \c discards, \q ends it all.
        ScriptCase{"CommandsInsideABlockOfAnotherDelimiter",
                   "DELIMITER ;;\nCREATE TABLE a (x int)\\g\nCREATE TABLE b (y int) \\c CREATE TABLE c (z int);;\n"
                   "\\q\nCREATE TABLE d (w int);\n",
                   "CREATE TABLE a (x INT);\n\nCREATE TABLE c (z INT);\n", {"parse_error@3", "parse_error@4"}, 3}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
