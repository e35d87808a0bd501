// Finding an earlier statement by name: the earliest for the collapses and the
// serial idiom, the latest for the checks, with the schema rules of each.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "rules/name_index.h"

namespace qlint {
namespace {

const std::optional<std::string> NONE;
const std::optional<std::string> S1 = "s1";
const std::optional<std::string> S2 = "s2";

// Records 0 to 3: t, s1.t, s2.t, t.
NameIndex tables() {
  NameIndex index;
  index.add(NONE, name_key({"t"}), 0);
  index.add(S1, name_key({"t"}), 1);
  index.add(S2, name_key({"t"}), 2);
  index.add(NONE, name_key({"t"}), 3);
  return index;
}

TEST(NameIndex, FirstPrefersTheSameSchemaThenNone) {
  const NameIndex index = tables();
  EXPECT_EQ(index.first(NONE, name_key({"t"})), 0u);
  EXPECT_EQ(index.first(S2, name_key({"t"})), 2u);
  EXPECT_EQ(index.first(std::string("s3"), name_key({"t"})), 0u);
  EXPECT_EQ(index.first(NONE, name_key({"u"})), std::nullopt);
}

TEST(NameIndex, LatestTakesTheLaterOfTheSameSchemaAndNone) {
  NameIndex index = tables();
  EXPECT_EQ(index.latest(NONE, name_key({"t"})), 3u);
  EXPECT_EQ(index.latest(S1, name_key({"t"})), 3u);
  index.add(S1, name_key({"t"}), 4);
  EXPECT_EQ(index.latest(S1, name_key({"t"})), 4u);
  EXPECT_EQ(index.latest(S2, name_key({"t"})), 3u);

  NameIndex qualified_only;
  qualified_only.add(S1, name_key({"t"}), 0);
  EXPECT_EQ(qualified_only.latest(S2, name_key({"t"})), std::nullopt);
  EXPECT_EQ(qualified_only.first(S2, name_key({"t"})), std::nullopt);
}

TEST(NameIndex, KeysOfDifferentPartsNeverMeet) {
  // "a" + "bc" and "ab" + "c" join to the same text.
  EXPECT_NE(name_key({"a", "bc"}), name_key({"ab", "c"}));
  NameIndex index;
  index.add(std::string("a"), name_key({"b"}), 0);
  EXPECT_EQ(index.first(NONE, name_key({"a", "b"})), std::nullopt);
}

// A pass asks about a table, or a column of one; the index keeps those keys
// and lets every name of any other table be passed over.
TEST(NameIndex, AnIndexOfAskedNamesKeepsThoseAndTheirTablesOnly) {
  AskedNames asked;
  asked.ask("t", "id");
  asked.ask("u");
  const NameIndex index(std::move(asked));
  EXPECT_TRUE(index.indexes(name_key({"t", "id"})));
  EXPECT_TRUE(index.indexes(name_key({"u"})));
  EXPECT_FALSE(index.indexes(name_key({"t"})));
  EXPECT_FALSE(index.indexes(name_key({"t", "name"})));
  EXPECT_TRUE(index.indexes_table("t"));
  EXPECT_TRUE(index.indexes_table("u"));
  EXPECT_FALSE(index.indexes_table("v"));
  EXPECT_TRUE(NameIndex().indexes_table("v"));
}

}  // namespace
}  // namespace qlint
