// How names come out of the translation, and the text-level passes that run
// before splitting and after rendering.
#include <gtest/gtest.h>

#include "chunks/mysql_dialect.h"
#include "mysql/conditional_comments.h"
#include "mysql/client_commands.h"
#include "mysql/output_quoting.h"
#include "mysql/requote_text.h"

namespace qlint::testing {
namespace {

struct QuotingCase {
  std::string name;
  bool quoted;
};

TEST(NeedsQuoting, OnlyLowerCaseAsciiNamesThatAreNotReservedGoBare) {
  const std::vector<QuotingCase> cases = {
      {"id", false},   {"user_name2", false}, {"_tmp", false},  {"order", true},   {"user", true},
      {"table", true}, {"verbose", true},     {"all", true},    {"OrderId", true}, {"2fa", true},
      {"a-b", true},   {"naïve", true},       {"", true},       {"a$", true},      {"users", false},
      {"current_user", true}, {"tables", false}, {"as", true}, {"do", true}, {"ab", false},
      {"with", true}, {"current_timestamp", true}, {"current_timestamps", false}, {"current_timestamq", false}};
  for (const QuotingCase& c : cases) EXPECT_EQ(needs_quoting(c.name), c.quoted) << c.name;
}

struct TextCase {
  std::string sql;
  std::string requoted;
};

TEST(RequoteSqlText, RewritesBacktickNamesAndNothingElse) {
  const std::vector<TextCase> cases = {
      {"ALTER TABLE `users` ADD COLUMN `user` INT", "ALTER TABLE users ADD COLUMN \"user\" INT"},
      {"SELECT 'a `b` c', \"`q`\" FROM `T`", "SELECT 'a `b` c', \"`q`\" FROM \"T\""},
      {"SELECT `a``b`, `say \"hi\"`", "SELECT \"a`b\", \"say \"\"hi\"\"\""},
      {"SELECT `x\\\"y`", "SELECT \"x\\\"\"y\""},
      {"SELECT \"order\", `order`, order_id", "SELECT \"order\", \"order\", order_id"},
      {"SELECT\n  `é`\n  FROM `a`", "SELECT\n  \"é\"\n  FROM a"},
      {"SELECT 'unterminated", "SELECT 'unterminated"},
      // Each name's place is found from the one before: characters of several
      // bytes, names that span lines and lines without names on the way.
      {"SELECT 'ü€', `Ä`, 'ß', `b` FROM `c`", "SELECT 'ü€', \"Ä\", 'ß', b FROM c"},
      {"SELECT `a\nB`, `c`\n\n'é'\n`d`", "SELECT \"a\nB\", c\n\n'é'\nd"},
      {"SELECT '`a`' -- `b`\n", "SELECT '`a`' -- `b`\n"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(requote_sql_text(c.sql, mysql_dialect()), c.requoted) << c.sql;
}

TEST(OpenConditionalComments, KeepsEveryByteInPlace) {
  const std::vector<TextCase> cases = {
      {"/*!40101 SET a=1 */;", "         SET a=1   ;"},
      {"CREATE DATABASE /*!32312 IF NOT EXISTS*/ `x`;", "CREATE DATABASE          IF NOT EXISTS   `x`;"},
      {"/*!SET x='*/'*/;", "   SET x='*/'  ;"},
      {"-- /*!40101 kept */\n/* /*!1 no */ '/*!2' `/*!3`", "-- /*!40101 kept */\n/* /*!1 no */ '/*!2' `/*!3`"},
      {"SELECT 'it\\'s /*!1 x */'", "SELECT 'it\\'s /*!1 x */'"},
      {"/*!50001 unterminated", "         unterminated"},
      {"SELECT '*/' -- no hint here\n/* a */ 1 # x", "SELECT '*/' -- no hint here\n/* a */ 1 # x"},
      {"/*!1 a */ - -- /*!2 b */\n/*!3 c */", "     a    - -- /*!2 b */\n     c   "},
  };
  for (const TextCase& c : cases) EXPECT_EQ(open_conditional_comments(c.sql), c.requoted) << c.sql;
}

// What the reading takes apart, as chunks.
std::vector<StatementChunk> apart_chunks(const ClientReading& read) {
  std::vector<StatementChunk> chunks;
  for (const ReadApart& apart : read.apart) chunks.push_back(apart.chunk);
  return chunks;
}

TEST(ReadClientCommands, TakesOutWhatItReadsAndKeepsEveryOtherByteInPlace) {
  const ClientReading read = read_client_commands(
      "SELECT 1;\nDELIMITER ;;\nCREATE PROCEDURE p() BEGIN SELECT 2; END;; SET a = 1 ;;\n\nDELIMITER ;\nSELECT 3;");
  EXPECT_EQ(read.plain, "SELECT 1;\n" + std::string(12, ' ') + "\n" + std::string(55, ' ') + "\n\n" +
                            std::string(11, ' ') + "\nSELECT 3;");
  EXPECT_EQ(apart_chunks(read), (std::vector<StatementChunk>{{3, "CREATE PROCEDURE p() BEGIN SELECT 2; END", {}, false},
                                                         {3, "SET a = 1", {}, false}}));
}

TEST(ReadClientCommands, BlanksWhatItTakesOutOfTextsOfEverySize) {
  // Texts short enough to sit inside their string object, and one long
  // enough that a block spans many steps of the walk.
  const std::string long_body(5000, 'x');
  const std::vector<TextCase> cases = {
      {"DELIMITER ;;", std::string(12, ' ')},
      {"DELIMITER ;;\nX;;", std::string(12, ' ') + "\n   "},
      {"DELIMITER ;;\nSELECT '" + long_body + "';;\nDELIMITER ;\nSELECT 1;",
       std::string(12, ' ') + "\n" + std::string(long_body.size() + 11, ' ') + "\n" + std::string(11, ' ') +
           "\nSELECT 1;"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(read_client_commands(c.sql).plain, c.requoted) << c.sql;
}

// What the split then reads of the client's commands: each leaves the plain
// text, a short form that sends its statement leaves a ";" in its place, and
// one that discards its statement, or the rest of the script, takes that
// along.
TEST(ReadClientCommands, LeavesTheSplitWhatTheClientSends) {
  const std::vector<TextCase> cases = {
      {"SELECT 1\\g SELECT 2\\G", "SELECT 1;  SELECT 2; "},
      {"SELECT 1 \\c SELECT 2;", "            SELECT 2;"},
      {"SELECT 1 \\u db; , 2;", "SELECT 1        , 2;"},
      {"SELECT 1;\r\n\\q\r\nSELECT 2;", "SELECT 1;\r\n  \r\n         "},
      {"SELECT 1 \\q SELECT 2;", "SELECT 1 ;" + std::string(11, ' ')},
      {"SELECT 1;\nsource f.sql\nquit now;", "SELECT 1;\n            \nquit now;"},
      {"SELECT '\\q', `\\q` /* \\q */ # \\q", "SELECT '\\q', `\\q` /* \\q */ # \\q"},
      {"SELECT \\N, \\z, 1 \\\nFROM t;", "SELECT \\N, \\z, 1  \nFROM t;"},
      {"COPY t FROM stdin;\n\\q\n\\.\n\\q", "COPY t FROM stdin;\n\\q\n\\.\n  "},
  };
  for (const TextCase& c : cases) EXPECT_EQ(read_client_commands(c.sql).plain, c.requoted) << c.sql;
}

struct DelimiterCase {
  std::string sql;
  std::vector<std::string> delimited;  // the statements read under another delimiter
};

TEST(ReadClientCommands, ReadsTheCommandAsTheClientDoes) {
  const std::vector<DelimiterCase> cases = {
      {"DELIMITER $$\nSELECT 1; SELECT 2$$", {"SELECT 1; SELECT 2"}},
      {"delimiter '//'\nSELECT 1;//", {"SELECT 1;"}},
      {"  Delimiter ;; the rest of the line is ignored\r\nSELECT 1;;", {"SELECT 1"}},
      {"DELIMITER ;;\nSELECT 1;;\n# a comment\nSELECT 2", {"SELECT 1", "SELECT 2"}},
      {"DELIMITER ;;\nSELECT ';;', `;;`, \"\\\";;\" /* ;; */;;", {"SELECT ';;', `;;`, \"\\\";;\" /* ;; */"}},
      {"DELIMITER\nSELECT 1;", {}},
      {"DELIMITER \\\nSELECT 1;", {}},
      {"DELIMITERS ;;\nSELECT 1;;", {}},
      {"CREATE TABLE t (\ndelimiter INT);", {}},
      {"SELECT ';\nDELIMITER ;;';\n/*\nDELIMITER ;;\n*/", {}},
      {"DeLiMiTeR //\nSELECT 1//", {"SELECT 1"}},
      // A delimiter of letters ends a statement inside a word too.
      {"DELIMITER go\nSELECT 1go\nSELECT cargo", {"SELECT 1", "SELECT car"}},
      {"SELECT 1;\nSELECT 2;", {}},
      {"\\d ;;\nSELECT 1; SELECT 2;; \\d ;\nSELECT 3;", {"SELECT 1; SELECT 2"}},
      // A change of delimiter ends the statement it stands in.
      {"DELIMITER ;;\nSELECT 1 \\d ;\nSELECT 2;", {"SELECT 1"}},
      {"DELIMITER ;;\nSELECT 1\\g SELECT 2 \\c SELECT 3;;", {"SELECT 1", "SELECT 3"}},
  };
  for (const DelimiterCase& c : cases) {
    std::vector<std::string> texts;
    for (const ReadApart& apart : read_client_commands(c.sql).apart) {
      if (apart.command == nullptr) texts.emplace_back(apart.chunk.text);
    }
    EXPECT_EQ(texts, c.delimited) << c.sql;
  }
}

// Each statement read under another delimiter is at the line of its first
// token, however many statements, blocks and empty lines come before it.
TEST(ReadClientCommands, PlacesEachStatementAtTheLineItBeginsOn) {
  const ClientReading read = read_client_commands(
      "DELIMITER ;;\nSELECT 1;;\n\nSELECT\n2;; SELECT 3;;\nDELIMITER ;\nSELECT 4;\nDELIMITER //\n\n  SELECT 5//");
  EXPECT_EQ(apart_chunks(read), (std::vector<StatementChunk>{{2, "SELECT 1", {}, false},
                                                         {4, "SELECT\n2", {}, false},
                                                         {5, "SELECT 3", {}, false},
                                                         {10, "SELECT 5", {}, false}}));
}

TEST(ReadClientCommands, ATextWithoutTheCommandIsTakenAsItStands) {
  for (const std::string sql : {"", "SELECT 1;\nSELECT 'a;b' -- c\n;", "CREATE TABLE delimite (a INT);"}) {
    const ClientReading read = read_client_commands(sql);
    EXPECT_EQ(read.plain, sql);
    EXPECT_TRUE(read.apart.empty()) << sql;
  }
}

}  // namespace
}  // namespace qlint::testing
