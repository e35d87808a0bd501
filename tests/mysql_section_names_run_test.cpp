// Whole-file decisions of the MySQL translation, through the program: each
// works within one database section, and every name it writes is one that
// PostgreSQL loads.
#include <gtest/gtest.h>

#include "test_support.h"

namespace qlint::testing {
namespace {

struct NamesCase {
  std::string name;
  std::string mysql;
  std::string fixed_sql;  // the whole output, with every line's ASYNC
  std::vector<std::string> reported;  // texts the report holds
  friend void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }
};

class SectionNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(SectionNames, TranslateIntoWhatPostgresLoads) {
  TempDir dir;
  write_file(dir / "dump.sql", GetParam().mysql);
  const RunResult result = run_quelvo_lint({.args = {"--fix", "--dialect", "mysql", "dump.sql"}, .cwd = dir.path()});
  EXPECT_EQ(read_file(dir / "dump-fixed.sql"), GetParam().fixed_sql) << result.err;
  for (const std::string& text : GetParam().reported) {
    EXPECT_NE(result.err.find(text), std::string::npos) << text << "\n" << result.err;
  }
}

const std::string kLongName(60, 'l');

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionNames,
    ::testing::Values(
        // Database a's users is no table of database b: b's key to its own
        // users, created later, waits for it.
        NamesCase{"ForeignKeysWaitForTheirOwnSection",
                  "USE `a`;\nCREATE TABLE `users` (`id` int PRIMARY KEY);\nUSE `b`;\n"
                  "CREATE TABLE `log` (`u` int, CONSTRAINT `fu` FOREIGN KEY (`u`) REFERENCES `users` (`id`));\n"
                  "CREATE TABLE `members` (`id` int PRIMARY KEY);\n",
                  // MySQL reads b's `users`, which b never creates: a key to
                  // a's would reference another table.
                  "CREATE TABLE users (id INT PRIMARY KEY);\n\nCREATE TABLE log (u INT);\n\n"
                  "CREATE TABLE members (id INT PRIMARY KEY);\n",
                  {"dump.sql:4: ERROR (unfixable) \u2014 Foreign key `fu` of table `log` was left out: `users` names "
                   "another object in PostgreSQL than in MySQL here (it is the table of that name of database `a`"}},
        NamesCase{"ASectionMetAgainGoesOnWhereItStopped",
                  "USE a;\nCREATE TABLE p (id int PRIMARY KEY);\nUSE b;\nCREATE TABLE q (id int);\nUSE a;\n"
                  "CREATE TABLE c (p int, FOREIGN KEY (p) REFERENCES p (id));\n",
                  "CREATE TABLE p (id INT PRIMARY KEY);\n\nCREATE TABLE q (id INT);\n\n"
                  "CREATE TABLE c (p INT, FOREIGN KEY (p) REFERENCES p(id));\n",
                  {}},
        // Every section is written into one schema: a name one section took
        // is taken in every other, and an index moves for a later table.
        NamesCase{"EverySectionSharesTheSchemasNames",
                  "USE `a`;\nCREATE TABLE `t` (`x` int, KEY `k` (`x`));\nUSE `b`;\nCREATE TABLE `t_k` (`x` int);\n",
                  "CREATE TABLE t (x INT);\n\nCREATE INDEX ASYNC t_k_2 ON t(x);\n\nCREATE TABLE t_k (x INT);\n",
                  {"`CREATE INDEX t_k_2`"}},
        NamesCase{"AnIndexNameMovesForALaterTable",
                  "CREATE TABLE `user_auth` (`id` int, `realm` int, KEY `realm` (`realm`));\n"
                  "CREATE TABLE `user_auth_realm` (`id` int);\n",
                  "CREATE TABLE user_auth (id INT, realm INT);\n\n"
                  "CREATE INDEX ASYNC user_auth_realm_2 ON user_auth(realm);\n\n"
                  "CREATE TABLE user_auth_realm (id INT);\n",
                  {"Index `user_auth_realm` on table `user_auth` was lifted to `CREATE INDEX user_auth_realm_2`"}},
        NamesCase{"AnIndexNameMovesForAnEarlierTableOrIndex",
                  "CREATE TABLE `a_b` (`x` int);\nCREATE TABLE `a` (`b` int, UNIQUE KEY `b` (`b`), KEY `x` (`b`));\n"
                  "CREATE TABLE `c` (`y` int);\nCREATE INDEX `x` ON `a` (`b`);\n",
                  "CREATE TABLE a_b (x INT);\n\nCREATE TABLE a (b INT, CONSTRAINT a_b_2 UNIQUE (b));\n\n"
                  "CREATE INDEX ASYNC a_x ON a(b);\n\nCREATE TABLE c (y INT);\n\nCREATE INDEX ASYNC a_x_2 ON a(b);\n",
                  {"was renamed to `a_b_2`", "Index `x` on table `a` was lifted to `CREATE INDEX a_x_2`"}},
        NamesCase{"StandaloneIndexesOfOneNameOnTwoTables",
                  "CREATE TABLE a (callid int);\nCREATE TABLE b (callid int);\n"
                  "CREATE INDEX callid_idx ON a (callid);\nCREATE INDEX callid_idx ON b (callid);\n",
                  "CREATE TABLE a (callid INT);\n\nCREATE TABLE b (callid INT);\n\n"
                  "CREATE INDEX ASYNC a_callid_idx ON a(callid);\n\nCREATE INDEX ASYNC b_callid_idx ON b(callid);\n",
                  {"Index `callid_idx` on table `b` was lifted to `CREATE INDEX b_callid_idx`"}},
        // A standalone index displaced by a table created after it moves on.
        NamesCase{"AStandaloneIndexNameMovesForALaterTable",
                  "CREATE TABLE a (x int);\nCREATE INDEX x ON a (x);\nCREATE TABLE a_x (y int);\n",
                  "CREATE TABLE a (x INT);\n\nCREATE INDEX ASYNC a_x_2 ON a(x);\n\nCREATE TABLE a_x (y INT);\n",
                  {"Index `a_x` on table `a` was lifted to `CREATE INDEX a_x_2`"}},
        // PostgreSQL cuts names to 63 bytes, so two long ones that differ
        // only past that would be one.
        NamesCase{"LongNamesAreCutAndStayDistinct",
                  "CREATE TABLE `" + kLongName + "` (`x` int, `y` int, KEY `key_one` (`x`), KEY `key_two` (`y`));\n",
                  "CREATE TABLE " + kLongName + " (x INT, y INT);\n\nCREATE INDEX ASYNC " + kLongName +
                      "_ke ON " + kLongName + "(x);\n\nCREATE INDEX ASYNC " + kLongName + "__2 ON " +
                      kLongName + "(y);\n",
                  {}},
        NamesCase{"AKeyToColumnsWithNoUniqueKeyLeavesWithAFinding",
                  "CREATE TABLE a (id int NOT NULL, ck int NOT NULL, PRIMARY KEY (id), KEY ck (ck));\n"
                  "CREATE TABLE b (x int NOT NULL, y int, CONSTRAINT f FOREIGN KEY (x) REFERENCES a (ck),\n"
                  "  CONSTRAINT g FOREIGN KEY (y) REFERENCES a (ID));\n"
                  "CREATE TABLE c (x int, CONSTRAINT h FOREIGN KEY (x) REFERENCES d (ck));\n"
                  "CREATE TABLE d (ck int, KEY (ck));\n",
                  "CREATE TABLE a (id INT NOT NULL, ck INT NOT NULL, PRIMARY KEY (id));\n\n"
                  "CREATE INDEX ASYNC a_ck ON a(ck);\n\n"
                  "CREATE TABLE b (x INT NOT NULL, y INT, CONSTRAINT g FOREIGN KEY (y) REFERENCES a(id));\n\n"
                  "CREATE TABLE c (x INT);\n\nCREATE TABLE d (ck INT);\n\nCREATE INDEX ASYNC ON d(ck);\n",
                  {"dump.sql:2: WARNING \u2014 Foreign key `f` of table `b` references (ck) of table `a`",
                   "dump.sql:4: WARNING \u2014 Foreign key `h` of table `c` references (ck) of table `d`"}},
        // A key added apart from its table reaches back to the table: the
        // unsigned column takes the identity's BIGINT, as with a key inside.
        NamesCase{"AKeyAddedLaterTakesAnUnsignedColumnToItsIdentitysType",
                  "CREATE TABLE `account` (`id` BIGINT UNSIGNED NOT NULL AUTO_INCREMENT, PRIMARY KEY (`id`));\n"
                  "CREATE TABLE `log` (`id` int NOT NULL, `User_id` BIGINT UNSIGNED NOT NULL, `n` BIGINT UNSIGNED, "
                  "PRIMARY KEY (`id`));\n"
                  "ALTER TABLE `log` ADD CONSTRAINT `fk_u` FOREIGN KEY (`user_id`) REFERENCES `account` (`id`);\n",
                  "CREATE TABLE account (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ), "
                  "PRIMARY KEY (id));\n\n"
                  "CREATE TABLE log (id INT NOT NULL, \"User_id\" BIGINT NOT NULL, n NUMERIC(20,0), PRIMARY KEY (id));\n\n"
                  "ALTER TABLE log ADD CONSTRAINT fk_u FOREIGN KEY (\"User_id\") REFERENCES account(id) NOT VALID;\n",
                  {"dump.sql:2: WARNING \u2014 Column `user_id`: an unsigned BIGINT became BIGINT, the type of the "
                   "identity column `account.id`",
                   "Column `n`: BIGINT UNSIGNED became NUMERIC(20,0)"}},
        NamesCase{"AKeyAddedLaterToColumnsWithNoUniqueKeyLeaves",
                  "CREATE TABLE a (id int PRIMARY KEY, ck int, KEY (ck));\nCREATE TABLE b (x int);\n"
                  "ALTER TABLE b ADD CONSTRAINT f FOREIGN KEY (x) REFERENCES a (ck);\n"
                  "ALTER TABLE b ADD COLUMN y int, ADD CONSTRAINT g FOREIGN KEY (x) REFERENCES a (ck);\n",
                  "CREATE TABLE a (id INT PRIMARY KEY, ck INT);\n\nCREATE INDEX ASYNC ON a(ck);\n\n"
                  "CREATE TABLE b (x INT);\n\nALTER TABLE b ADD COLUMN y INT;\n",
                  {"dump.sql:3: WARNING \u2014 Foreign key `f` of table `b` references (ck) of table `a`",
                   "dump.sql:4: WARNING \u2014 Foreign key `g` of table `b`"}},
        NamesCase{"EveryReferenceToAColumnIsSpelledAsItsDeclaration",
                  "CREATE TABLE `Parent` (`Id` int NOT NULL, `Code` int, Kind int, PRIMARY KEY (Id), "
                  "UNIQUE KEY `uc` (code), KEY `Kx` (`KIND`), CHECK (code > 0));\n"
                  "CREATE TABLE `kid` (`pid` int, CONSTRAINT `fk_kid` FOREIGN KEY (PID) REFERENCES `Parent` (id));\n"
                  "CREATE TABLE `early` (`c` int, CONSTRAINT `fk_e` FOREIGN KEY (c) REFERENCES `Later` (code));\n"
                  "CREATE TABLE `Later` (`Code` int, UNIQUE KEY (`Code`));\n",
                  "CREATE TABLE \"Parent\" (\"Id\" INT NOT NULL, \"Code\" INT, kind INT, PRIMARY KEY (\"Id\"), "
                  "CONSTRAINT \"Parent_uc\" UNIQUE (\"Code\"), CHECK (\"Code\" > 0));\n\n"
                  "CREATE INDEX ASYNC \"Parent_Kx\" ON \"Parent\"(kind);\n\n"
                  "CREATE TABLE kid (pid INT, CONSTRAINT fk_kid FOREIGN KEY (pid) REFERENCES \"Parent\"(\"Id\"));\n\n"
                  "CREATE TABLE early (c INT);\n\nCREATE TABLE \"Later\" (\"Code\" INT, UNIQUE (\"Code\"));\n\n"
                  "ALTER TABLE early ADD CONSTRAINT fk_e FOREIGN KEY (c) REFERENCES \"Later\"(\"Code\") NOT VALID;\n",
                  {}},
        NamesCase{"AReservedWordWrittenBareIsQuoted",
                  "DROP TABLE IF EXISTS user;\nCREATE TABLE user (id bigint, Order int, PRIMARY KEY (order));\n"
                  "CREATE TABLE t (u bigint);\n"
                  "ALTER TABLE t ADD CONSTRAINT f FOREIGN KEY (u) REFERENCES user (ORDER);\n"
                  "ALTER TABLE user ADD COLUMN x int;\n",
                  "DROP TABLE IF EXISTS \"user\";\n\n"
                  "CREATE TABLE \"user\" (id BIGINT, \"order\" INT, PRIMARY KEY (\"order\"));\n\n"
                  "CREATE TABLE t (u BIGINT);\n\n"
                  "ALTER TABLE t ADD CONSTRAINT f FOREIGN KEY (u) REFERENCES \"user\"(\"order\") NOT VALID;\n\n"
                  "ALTER TABLE \"user\" ADD COLUMN x INT;\n",
                  {}},
        // A standalone CREATE INDEX and the keys of a later ALTER TABLE name
        // the columns as the table declares them, and a bare reserved table
        // name is quoted there too.
        NamesCase{"KeysWrittenApartFromTheirTableUseItsSpellings",
                  "CREATE TABLE `Parent` (`Id` int NOT NULL, `Code` int, PRIMARY KEY (`Id`));\n"
                  "CREATE INDEX code_idx ON `Parent` (code);\n"
                  "ALTER TABLE `Parent` ADD KEY id_code (id, CODE), ADD UNIQUE KEY u_code (`code`);\n"
                  "CREATE INDEX by_id ON user (id);\n",
                  "CREATE TABLE \"Parent\" (\"Id\" INT NOT NULL, \"Code\" INT, PRIMARY KEY (\"Id\"), "
                  "CONSTRAINT \"Parent_u_code\" UNIQUE (\"Code\"));\n\n"
                  "CREATE INDEX ASYNC \"Parent_code_idx\" ON \"Parent\"(\"Code\");\n\n"
                  "CREATE INDEX ASYNC \"Parent_id_code\" ON \"Parent\"(\"Id\", \"Code\");\n\n"
                  "CREATE INDEX ASYNC user_by_id ON \"user\"(id);\n",
                  {}},
        // A view's name is a relation's name: the index name it would take
        // moves on, as for a table.
        NamesCase{"AnIndexNameAViewTakesMovesOn",
                  "CREATE TABLE `t` (`id` int, `v` int, KEY `v` (`v`));\n"
                  "CREATE VIEW `t_v` AS SELECT `id` FROM `t`;\n",
                  "CREATE TABLE t (id INT, v INT);\n\n"
                  "CREATE INDEX ASYNC t_v_2 ON t(v);\n\n"
                  "CREATE VIEW t_v AS SELECT id FROM t;\n",
                  {"lifted to `CREATE INDEX t_v_2`"}},
        NamesCase{"AGeneratedColumnReadsColumnsAsDeclared",
                  "CREATE TABLE `g` (`Price` int, `Qty` int, total int GENERATED ALWAYS AS (price * QTY) STORED);\n",
                  "CREATE TABLE g (\"Price\" INT, \"Qty\" INT, total INT GENERATED ALWAYS AS ((\"Price\")::BIGINT * \"Qty\") "
                  "STORED);\n",
                  {}}),
    [](const auto& info) { return info.param.name; });

// 64 bytes each: PostgreSQL keeps the first 63, the same for both.
const std::string kLongTableA = std::string(63, 't') + "a";
const std::string kLongTableB = std::string(63, 't') + "b";
const std::string kLongTableCut(63, 't');
const std::string kLongTableMoved = std::string(61, 't') + "_2";
const std::string kLongKeyA = "fk_" + std::string(60, 'k') + "a";
const std::string kLongKeyB = "fk_" + std::string(60, 'k') + "b";
const std::string kLongKeyMoved = "fk_" + std::string(58, 'k') + "_2";

// A table has one name however the script writes it, and keeps it: every
// statement names it as PostgreSQL reads its declaration, names PostgreSQL
// would take for one stay apart, and what one schema cannot hold of two
// databases is reported.
INSTANTIATE_TEST_SUITE_P(
    OneName, SectionNames,
    ::testing::Values(
        // MySQL reads Contacts and `Contacts` as one table; PostgreSQL would
        // read contacts and "Contacts".
        NamesCase{"BareAndBacktickSpellingsOfATableAreOne",
                  "DROP TABLE IF EXISTS Contacts;\n"
                  "CREATE TABLE Contacts (id int PRIMARY KEY, Email varchar(20));\n"
                  "CREATE TABLE notes (c int, FOREIGN KEY (c) REFERENCES `Contacts` (id));\n"
                  "CREATE INDEX by_email ON `Contacts` (email);\n"
                  "ALTER TABLE `Contacts` ADD COLUMN age int;\n"
                  "CREATE VIEW named AS SELECT id FROM `Contacts`;\n"
                  "CREATE TABLE Later (x int, FOREIGN KEY (x) REFERENCES `Last` (id));\n"
                  "CREATE TABLE Last (id int PRIMARY KEY);\n",
                  "DROP TABLE IF EXISTS \"Contacts\";\n\n"
                  "CREATE TABLE \"Contacts\" (id INT PRIMARY KEY, email VARCHAR(20));\n\n"
                  "CREATE TABLE notes (c INT, FOREIGN KEY (c) REFERENCES \"Contacts\"(id));\n\n"
                  "CREATE INDEX ASYNC \"Contacts_by_email\" ON \"Contacts\"(email);\n\n"
                  "ALTER TABLE \"Contacts\" ADD COLUMN age INT;\n\n"
                  "CREATE VIEW named AS SELECT id FROM \"Contacts\";\n\n"
                  "CREATE TABLE \"Later\" (x INT);\n\n"
                  "CREATE TABLE \"Last\" (id INT PRIMARY KEY);\n\n"
                  "ALTER TABLE \"Later\" ADD FOREIGN KEY (x) REFERENCES \"Last\"(id) NOT VALID;\n",
                  {"dump.sql:4: WARNING \u2014 Index `by_email` on table `Contacts` was lifted to `CREATE INDEX "
                   "Contacts_by_email`"}},
        // A bare reserved word in mixed case is one name for the keys that
        // read the table, as for the statements that write it.
        NamesCase{"AMixedCaseReservedTableNameIsFoundByItsKeys",
                  "CREATE TABLE User (id int, ck int, PRIMARY KEY (id));\n"
                  "CREATE TABLE x (o int, FOREIGN KEY (o) REFERENCES User (ck));\n"
                  "ALTER TABLE x ADD CONSTRAINT f2 FOREIGN KEY (o) REFERENCES User (ck);\n",
                  "CREATE TABLE \"User\" (id INT, ck INT, PRIMARY KEY (id));\n\nCREATE TABLE x (o INT);\n",
                  {"dump.sql:2: WARNING \u2014 Foreign key (o) of table `x` references (ck) of table `User`",
                   "dump.sql:3: WARNING \u2014 Foreign key `f2` of table `x` references (ck) of table `User`"}},
        // Two install scripts of one application, translated one by one
        // into one database: the key inside a table and the one created on
        // its own get the same kind of name, which no other table's shares.
        NamesCase{"AStandaloneIndexIsNamedAsAKeyInsideItsTable",
                  "CREATE TABLE a (x int, y int, KEY x_idx (x));\nCREATE TABLE b (x int);\n"
                  "CREATE INDEX x_idx ON b (x);\nCREATE UNIQUE INDEX y_idx ON a (y);\nCREATE INDEX ON b (x);\n",
                  "CREATE TABLE a (x INT, y INT);\n\nCREATE INDEX ASYNC a_x_idx ON a(x);\n\n"
                  "CREATE TABLE b (x INT);\n\nCREATE INDEX ASYNC b_x_idx ON b(x);\n\n"
                  "CREATE UNIQUE INDEX ASYNC a_y_idx ON a(y);\n\nCREATE INDEX ASYNC ON b(x);\n",
                  {"dump.sql:3: WARNING \u2014 Index `x_idx` on table `b` was lifted to `CREATE INDEX b_x_idx`",
                   "dump.sql:4: WARNING \u2014 Index `y_idx` on table `a` was lifted to `CREATE INDEX a_y_idx`"}},
        // MySQL names every primary key PRIMARY; PostgreSQL would make two
        // relations named pk, and refuse the second table.
        NamesCase{"PrimaryKeyNamesAreDropped",
                  "CREATE TABLE a (id int, CONSTRAINT `pk` PRIMARY KEY (id));\n"
                  "CREATE TABLE b (id int, CONSTRAINT pk PRIMARY KEY (id));\n",
                  "CREATE TABLE a (id INT, PRIMARY KEY (id));\n\nCREATE TABLE b (id INT, PRIMARY KEY (id));\n",
                  {}},
        NamesCase{"AColumnsReferencesNeedAUniqueTargetAsATableKeyDoes",
                  "CREATE TABLE parent (id int PRIMARY KEY, grp int, KEY (grp));\n"
                  "CREATE TABLE child (g int REFERENCES parent (grp), p int REFERENCES parent (id));\n",
                  "CREATE TABLE parent (id INT PRIMARY KEY, grp INT);\n\nCREATE INDEX ASYNC ON parent(grp);\n\n"
                  "CREATE TABLE child (g INT, p INT REFERENCES parent (id));\n",
                  {"dump.sql:2: WARNING \u2014 Foreign key (g) of table `child` references (grp) of table `parent`"}},
        // Cut to 63 bytes, the second table would be the first: its DROP
        // would drop the first table and its CREATE fail.
        NamesCase{"NamesCutToTheSameBytesStayApart",
                  "DROP TABLE IF EXISTS `" + kLongTableA + "`;\nCREATE TABLE `" + kLongTableA +
                      "` (`id` int PRIMARY KEY);\n"
                      "DROP TABLE IF EXISTS `" + kLongTableB + "`;\nCREATE TABLE `" + kLongTableB +
                      "` (`id` int PRIMARY KEY, `a` int, CONSTRAINT `" + kLongKeyA + "` FOREIGN KEY (`a`) "
                      "REFERENCES `" + kLongTableA + "` (`id`));\n"
                      "CREATE TABLE `c` (`b` int, CONSTRAINT `" + kLongKeyB + "` FOREIGN KEY (`b`) REFERENCES `" +
                      kLongTableB + "` (`id`));\n",
                  "DROP TABLE IF EXISTS " + kLongTableCut + ";\n\nCREATE TABLE " + kLongTableCut +
                      " (id INT PRIMARY KEY);\n\n"
                      "DROP TABLE IF EXISTS " + kLongTableMoved + ";\n\nCREATE TABLE " + kLongTableMoved +
                      " (id INT PRIMARY KEY, a INT, CONSTRAINT " + kLongKeyA + " FOREIGN KEY (a) REFERENCES " +
                      kLongTableCut + "(id));\n\n"
                      "CREATE TABLE c (b INT, CONSTRAINT " + kLongKeyMoved + " FOREIGN KEY (b) REFERENCES " +
                      kLongTableMoved + "(id));\n",
                  {"dump.sql:3: WARNING \u2014 Table `" + kLongTableB + "` was renamed to `" + kLongTableMoved +
                       "`: PostgreSQL keeps the first 63 bytes of a name",
                   "dump.sql:5: WARNING \u2014 Constraint `" + kLongKeyB + "` was renamed to `" + kLongKeyMoved +
                       "`"}},
        // The output puts both databases in one schema: b's DROP would drop
        // a's table, and a key across them names a schema that is not there;
        // a key that names its own database names its own table.
        NamesCase{"TwoDatabasesThatOneSchemaCannotHoldAreReported",
                  "USE `a`;\nCREATE TABLE `users` (`id` int PRIMARY KEY);\nUSE `b`;\n"
                  "DROP TABLE IF EXISTS `users`;\nCREATE TABLE `users` (`id` int PRIMARY KEY);\n"
                  "CREATE TABLE `log` (`u` int, CONSTRAINT `fu` FOREIGN KEY (`u`) REFERENCES `a`.`users` (`id`));\n"
                  "USE `a`;\nCREATE TABLE `more` (`u` int, FOREIGN KEY (`u`) REFERENCES `a`.`users` (`id`));\n",
                  "CREATE TABLE users (id INT PRIMARY KEY);\n\nCREATE TABLE log (u INT);\n\n"
                  "CREATE TABLE more (u INT, FOREIGN KEY (u) REFERENCES users(id));\n",
                  {"dump.sql:4: ERROR (unfixable) \u2014 DROP TABLE was left out: `users` names another object in "
                   "PostgreSQL than in MySQL here (it is the table of that name of database `a`",
                   "dump.sql:5: ERROR (unfixable) \u2014 Table `users` was left out: `users` names another object",
                   "dump.sql:6: ERROR (unfixable) \u2014 Foreign key `fu` of table `log` of database `b` "
                   "references table `users` of database `a`"}}),
    [](const auto& info) { return info.param.name; });

// An all-databases dump of two databases: an index name that a later table
// takes, a key to a column with no unique key, a key to a table created later
// and a name in two spellings. Every table is written so that PostgreSQL
// creates it (scripts/load_check.py mysql loads this fixture).
TEST(MysqlRun, TwoDatabaseSectionsTranslateIntoTablesPostgresCreates) {
  TempDir dir;
  write_file(dir / "dump.sql", read_file(fixture("mysqldump_two_databases.sql")));
  const RunResult result = run_quelvo_lint({.args = {"--fix", "--dialect", "mysql", "dump.sql"}, .cwd = dir.path()});
  EXPECT_EQ(read_file(dir / "dump-fixed.sql"),
            "CREATE DATABASE IF NOT EXISTS app_a DEFAULT CHARACTER SET utf8mb4;\n"
            "\n"
            "CREATE TABLE user_auth (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ), "
            "realm VARCHAR(20), PRIMARY KEY (id));\n"
            "\n"
            "CREATE INDEX ASYNC user_auth_realm_2 ON user_auth(realm);\n"
            "\n"
            "CREATE TABLE user_auth_realm (id INT NOT NULL, name VARCHAR(20), PRIMARY KEY (id));\n"
            "\n"
            "CREATE TABLE users (id INT NOT NULL, PRIMARY KEY (id));\n"
            "\n"
            "CREATE DATABASE IF NOT EXISTS app_b DEFAULT CHARACTER SET utf8mb4;\n"
            "\n"
            "CREATE TABLE accounts (x INT NOT NULL, owner INT);\n"
            "\n"
            "CREATE TABLE codes (id INT NOT NULL, ck INT NOT NULL, PRIMARY KEY (id));\n"
            "\n"
            "CREATE INDEX ASYNC codes_ck ON codes(ck);\n"
            "\n"
            "CREATE TABLE \"Parent\" (\"Id\" INT NOT NULL, PRIMARY KEY (\"Id\"));\n"
            "\n"
            "CREATE TABLE kid (pid INT, CONSTRAINT fk_kid FOREIGN KEY (pid) REFERENCES \"Parent\"(\"Id\"));\n"
            "\n"
            "CREATE TABLE members (id INT NOT NULL, PRIMARY KEY (id));\n"
            "\n"
            "ALTER TABLE accounts ADD CONSTRAINT fo FOREIGN KEY (owner) REFERENCES members(id) NOT VALID;\n");
  EXPECT_NE(result.err.find("Foreign key `f` of table `accounts` references (ck) of table `codes`"), std::string::npos)
      << result.err;
}

}  // namespace
}  // namespace qlint::testing
