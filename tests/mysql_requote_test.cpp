// How names come out of the translation, and the text-level passes that run
// before splitting and after rendering.
#include <gtest/gtest.h>

#include "mysql/conditional_comments.h"
#include "mysql/requote.h"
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
      {"current_user", true}, {"tables", false}};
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
      {"SELECT `x\\\"y`", "SELECT `x\\\"y`"},
      {"SELECT \"order\", `order`, order_id", "SELECT \"order\", \"order\", order_id"},
      {"SELECT\n  `é`\n  FROM `a`", "SELECT\n  \"é\"\n  FROM a"},
      {"SELECT 'unterminated", "SELECT 'unterminated"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(requote_sql_text(c.sql), c.requoted) << c.sql;
}

TEST(OpenConditionalComments, KeepsEveryByteInPlace) {
  const std::vector<TextCase> cases = {
      {"/*!40101 SET a=1 */;", "         SET a=1   ;"},
      {"CREATE DATABASE /*!32312 IF NOT EXISTS*/ `x`;", "CREATE DATABASE          IF NOT EXISTS   `x`;"},
      {"/*!SET x='*/'*/;", "   SET x='*/'  ;"},
      {"-- /*!40101 kept */\n/* /*!1 no */ '/*!2' `/*!3`", "-- /*!40101 kept */\n/* /*!1 no */ '/*!2' `/*!3`"},
      {"SELECT 'it\\'s /*!1 x */'", "SELECT 'it\\'s /*!1 x */'"},
      {"/*!50001 unterminated", "         unterminated"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(open_conditional_comments(c.sql), c.requoted) << c.sql;
}

}  // namespace
}  // namespace qlint::testing
