#include "dialect/keywords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace qsql {
namespace {

struct LookupCase {
  std::string_view word;
  std::optional<char> quote_style;
  Keyword expected;
};

TEST(KeywordLookup, FoldsAsciiLettersOnly) {
  const LookupCase cases[] = {
      {"select", std::nullopt, Keyword::SELECT},
      {"Select", std::nullopt, Keyword::SELECT},
      {"SELECT", std::nullopt, Keyword::SELECT},
      {"selectx", std::nullopt, Keyword::NoKeyword},
      {"selec", std::nullopt, Keyword::NoKeyword},
      {"select", '"', Keyword::NoKeyword},
      {"", std::nullopt, Keyword::NoKeyword},
      {"end-exec", std::nullopt, Keyword::END_EXEC},
      {"end_exec", std::nullopt, Keyword::NoKeyword},
      {"keyra_role", std::nullopt, Keyword::KEYRA_ROLE},
      // A fold by clearing the 0x20 bit would read DEL as "_".
      {"keyra\x7Frole", std::nullopt, Keyword::NoKeyword},
      {"s\xC3\xA9lect", std::nullopt, Keyword::NoKeyword},
      {"null", std::nullopt, Keyword::NULL_},
      {"abort", std::nullopt, Keyword::ABORT},
      {"zstd", std::nullopt, Keyword::ZSTD},
      {"catalog_sync_namespace_flatten_delimiter", std::nullopt,
       Keyword::CATALOG_SYNC_NAMESPACE_FLATTEN_DELIMITER},
      {"catalog_sync_namespace_flatten_delimiterx", std::nullopt, Keyword::NoKeyword},
      // Words are folded eight bytes at a time: the bytes on either side of
      // a-z, and those of a multi-byte character, stay as they are anywhere.
      {"Catalog_Sync_NameSpace_Flatten_Delimiter", std::nullopt,
       Keyword::CATALOG_SYNC_NAMESPACE_FLATTEN_DELIMITER},
      {"catalog_sync\x7Fnamespace_flatten_delimiter", std::nullopt, Keyword::NoKeyword},
      {"current_\x7Fime", std::nullopt, Keyword::NoKeyword},
      {"current_`ime", std::nullopt, Keyword::NoKeyword},
      {"current_{ime", std::nullopt, Keyword::NoKeyword},
      {"current_\xF4ime", std::nullopt, Keyword::NoKeyword},
      {"current_Time", std::nullopt, Keyword::CURRENT_TIME},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lookup_keyword(c.word, c.quote_style), c.expected) << c.word;
  }
}

TEST(KeywordLookup, ValuesFollowTablePositions) {
  EXPECT_EQ(static_cast<int>(Keyword::ABORT), 1);
  EXPECT_EQ(static_cast<int>(Keyword::ZSTD), 1097);
  for (std::size_t i = 0; i < KEYWORD_TEXTS.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(lookup_keyword(KEYWORD_TEXTS[i])), i + 1) << KEYWORD_TEXTS[i];
  }
}

// Every keyword is found in any case, and a word one letter longer or shorter
// is found only where the table holds it too: a lookup that stops probing early
// or matches a prefix misses here.
TEST(KeywordLookup, FindsEveryKeywordAndNoNeighbour) {
  const auto in_table = [](const std::string& text) {
    return std::binary_search(KEYWORD_TEXTS.begin(), KEYWORD_TEXTS.end(), text);
  };
  for (std::string_view text : KEYWORD_TEXTS) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Keyword keyword = lookup_keyword(text);
    EXPECT_EQ(lookup_keyword(lower), keyword) << lower;
    const std::string longer = std::string(text) + "S";
    EXPECT_EQ(lookup_keyword(longer) != Keyword::NoKeyword, in_table(longer)) << longer;
    const std::string shorter(text.substr(0, text.size() - 1));
    EXPECT_EQ(lookup_keyword(shorter) != Keyword::NoKeyword, in_table(shorter)) << shorter;
  }
}

TEST(KeywordName, ShowsSpellingExceptForEndExec) {
  EXPECT_EQ(keyword_name(Keyword::NoKeyword), "NoKeyword");
  EXPECT_EQ(keyword_name(Keyword::END_EXEC), "END_EXEC");
  EXPECT_EQ(keyword_name(Keyword::NULL_), "NULL");
  EXPECT_EQ(keyword_name(Keyword::SELECT), "SELECT");
}

}  // namespace
}  // namespace qsql
