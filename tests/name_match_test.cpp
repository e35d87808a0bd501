// Name normalisation and the chunk operations the whole-file passes share.
#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "rules/name_match.h"
#include "rules/transaction_settings.h"

namespace qlint {
namespace {

qsql::Ident ident(std::string value, std::optional<char> quote = std::nullopt) {
  return qsql::Ident{std::move(value), quote, {}};
}

qsql::ObjectName name_of(std::vector<qsql::Ident> parts) {
  qsql::ObjectName name;
  for (qsql::Ident& part : parts) name.parts.push_back(qsql::ObjectNamePart{std::move(part)});
  return name;
}

TEST(NormalizedNames, UnquotedFoldsQuotedStays) {
  EXPECT_EQ(normalized_ident_name(ident("Users")), "users");
  EXPECT_EQ(normalized_ident_name(ident("Users", '"')), "Users");
  EXPECT_EQ(normalized_ident_name(ident("ÄB")), "Äb");
  EXPECT_EQ(expr_identifier_normalized_name(qsql::Expr{ident("ID")}), "id");
}

TEST(NormalizedNames, TableNameTakesTheLastTwoParts) {
  EXPECT_EQ(normalized_table_name(name_of({ident("T")})), (NormalizedTableName{std::nullopt, "t"}));
  EXPECT_EQ(normalized_table_name(name_of({ident("db"), ident("Public"), ident("T", '"')})),
            (NormalizedTableName{"public", "T"}));
  EXPECT_EQ(normalized_table_name(qsql::ObjectName{}), std::nullopt);
  EXPECT_NE(normalized_table_name(name_of({ident("t")})), normalized_table_name(name_of({ident("s"), ident("t")})));
}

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

TEST(NormalizeIdentifier, Cases) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  Users ", "users"},   {"USERS", "users"},     {"\"Users\"", "Users"}, {"\"a\"\"b\"", "a\"b"},
      {"\"", "\""},            {"\"\"", ""},           {"\u00a0X\u00a0", "x"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(normalize_identifier(text), expected) << text;
}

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

TEST(ChunkOperations, RemoveEachPositionOnce) {
  std::vector<StatementChunk> source;
  for (std::uint64_t i = 0; i < 5; ++i) source.push_back(StatementChunk{i, "SHOW c" + std::to_string(i), "", false});
  std::vector<ParsedChunk> chunks = parse_chunks(std::move(source));
  remove_chunks(chunks, {3, 0, 3});
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].chunk.text, "SHOW c1");
  EXPECT_EQ(chunks[1].chunk.text, "SHOW c2");
  EXPECT_EQ(chunks[2].chunk.text, "SHOW c4");
  // Each text keeps its own parse.
  EXPECT_EQ(qsql::to_string(chunks[2].parse.value().front()), "SHOW c4");
}

TEST(ChunkOperations, ParseAllChunksSkipsWhatDoesNotParse) {
  const std::vector<ParsedChunk> chunks = parse_chunks(
      {{1, "SET a = 1", "", false}, {2, "FROBNICATE", "", false}, {3, " SHOW a; SHOW b ", "", false}});
  const ParsedChunks parsed = parse_all_chunks(chunks);
  EXPECT_EQ(parsed.chunk_indices, (std::vector<std::size_t>{0, 2, 2}));
  std::vector<std::string> texts;
  for (const qsql::Statement* statement : parsed.statements) texts.push_back(qsql::to_string(*statement));
  EXPECT_EQ(texts, (std::vector<std::string>{"SET a = 1", "SHOW a", "SHOW b"}));
}

TEST(SmallTests, LanguageAndCase) {
  EXPECT_TRUE(is_sql_language("SqL"));
  EXPECT_FALSE(is_sql_language("sql "));
  EXPECT_FALSE(is_sql_language("plpgsql"));
}

}  // namespace
}  // namespace qlint
