// Name normalisation, and the small text tests the rules share.
#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "rules/name_match.h"
#include "rules/transaction_settings.h"

namespace qlint {
namespace {

// Leaving out the quote makes the identifier unquoted, which is what lets normalisation fold its
// case.
qsql::Ident ident(std::string value, std::optional<char> quote = std::nullopt) {
  return qsql::Ident{std::move(value), quote, {}};
}

// Makes plain identifier parts only; a test that needs function-call parts inserts them
// afterwards.
qsql::ObjectName name_of(std::vector<qsql::Ident> parts) {
  qsql::ObjectName name;
  for (qsql::Ident& part : parts) name.parts.push_back(qsql::ObjectNamePart{std::move(part)});
  return name;
}

// Folding touches ASCII letters alone: in ÄB the B becomes b, while the two-byte Ä stays as it is.
TEST(NormalizedNames, UnquotedFoldsQuotedStays) {
  EXPECT_EQ(normalized_ident_name(ident("Users")), "users");
  EXPECT_EQ(normalized_ident_name(ident("Users", '"')), "Users");
  EXPECT_EQ(normalized_ident_name(ident("ÄB")), "Äb");
  EXPECT_EQ(expr_identifier_normalized_name(qsql::Expr{ident("ID")}), "id");
}

// Of db.Public."T" the last part gives table T, the one before it schema public, and db is
// dropped. A missing schema counts in comparison, so t and s.t differ.
TEST(NormalizedNames, TableNameTakesTheLastTwoParts) {
  EXPECT_EQ(normalized_table_name(name_of({ident("T")})), (NormalizedTableName{std::nullopt, "t"}));
  EXPECT_EQ(normalized_table_name(name_of({ident("db"), ident("Public"), ident("T", '"')})),
            (NormalizedTableName{"public", "T"}));
  EXPECT_EQ(normalized_table_name(qsql::ObjectName{}), std::nullopt);
  EXPECT_NE(normalized_table_name(name_of({ident("t")})), normalized_table_name(name_of({ident("s"), ident("t")})));
}

// Calls are left out before the last two parts are taken: A, f(), S, f() gives schema a and table
// s.
TEST(NormalizedNames, TableNamePassesOverFunctionCallParts) {
  const qsql::ObjectNamePart call{qsql::ObjectNamePartFunction{ident("f"), {}}};
  qsql::ObjectName name = name_of({ident("A"), ident("S")});
  name.parts.insert(name.parts.begin() + 1, call);
  name.parts.push_back(call);
  EXPECT_EQ(normalized_table_name(name), (NormalizedTableName{"a", "s"}));
  EXPECT_EQ(normalized_table_name(qsql::ObjectName{{call, call}}), std::nullopt);
  EXPECT_EQ(normalized_table_name(qsql::ObjectName{{call, qsql::ObjectNamePart{ident("T")}}}),
            (NormalizedTableName{std::nullopt, "t"}));
}

// Quotes go only as a pair, with a doubled quote inside becoming one; a lone quote is kept as
// text.
TEST(NormalizeIdentifier, Cases) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  Users ", "users"},   {"USERS", "users"},     {"\"Users\"", "Users"}, {"\"a\"\"b\"", "a\"b"},
      {"\"", "\""},            {"\"\"", ""},           {"\u00a0X\u00a0", "x"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(normalize_identifier(text), expected) << text;
}

// The split is at the last dot outside quotes, so a.b.c keeps a.b as its schema instead of
// dropping a.
TEST(SplitQualifiedName, Cases) {
  const std::vector<std::pair<std::string, QualifiedName>> cases = {
      {"public.Users", {"public", "users"}},
      {"users", {std::nullopt, "users"}},
      {"   ", {std::nullopt, ""}},
      {"\"my.schema\".T", {"my.schema", "t"}},
      {"a.b.c", {"a.b", "c"}},
      {"\"S\".\"T.x\"", {"S", "T.x"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(split_qualified_name(text), expected) << text;
}

// Case is ignored but blanks are not trimmed.
TEST(SmallTests, LanguageAndCase) {
  EXPECT_TRUE(is_sql_language("SqL"));
  EXPECT_FALSE(is_sql_language("sql "));
  EXPECT_FALSE(is_sql_language("plpgsql"));
}

}  // namespace
}  // namespace qlint
