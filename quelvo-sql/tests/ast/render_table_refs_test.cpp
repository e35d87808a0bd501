#include <gtest/gtest.h>

#include "ast/table_ref.h"
#include "render_test_support.h"

namespace qsql {
namespace {

using render_test::col;
using render_test::id;
using render_test::name;
using render_test::num;
using render_test::number_value;
using render_test::rendered;

TableFactor plain_table(const char* table_name) {
  TableFactor::Table t{};
  t.name = name({table_name});
  return TableFactor{std::move(t)};
}

// A natural CROSS JOIN, which no parser here produces, writes what the layout
// of its template decides; a natural STRAIGHT_JOIN, which the reader does
// produce, keeps its prefix.
TEST(RenderTableRefs, NaturalCrossJoinWritesNeitherPrefixNorConstraint) {
  TableWithJoins item{plain_table("a"), {}};
  item.joins.push_back(Join{plain_table("b"), false, {JoinOperator::CrossJoin{{JoinConstraint::Natural{}}}}});
  item.joins.push_back(Join{plain_table("c"), true, {JoinOperator::StraightJoin{{JoinConstraint::Natural{}}}}});
  EXPECT_EQ(rendered(item), "a CROSS JOIN b GLOBAL NATURAL STRAIGHT_JOIN c");
}

// The parser reads the bucket inside the parentheses and the seed after them.
TEST(RenderTableRefs, ASampleWritesItsBucketBeforeItsSeed) {
  TableSample sample;
  sample.modifier = TableSampleModifier::TableSample;
  sample.seed = TableSampleSeed{TableSampleSeedModifier::Seed, number_value("7")};
  sample.bucket = TableSampleBucket{number_value("3"), number_value("16"), col("id")};
  sample.offset = num("5");
  EXPECT_EQ(rendered(sample), "TABLESAMPLE (BUCKET 3 OUT OF 16 ON id) SEED (7) OFFSET 5");
}

// The parser reads the version straight after the name, before everything else.
TEST(RenderTableRefs, ATableWritesItsVersionBeforeItsArgumentsAndAlias) {
  TableFactor::Table t{};
  t.name = name({"t"});
  t.alias = TableAlias{true, id("x"), {}, std::nullopt};
  t.args = TableFunctionArgs{};
  t.with_hints.push_back(col("NOLOCK"));
  t.version = TableVersion{TableVersion::VersionAsOf{num("42")}};
  t.sample = TableSampleKind{TableSampleKind::AfterTableAlias{
      TableSample{TableSampleModifier::Sample, std::nullopt,
                  TableSampleQuantity{false, num("10"), TableSampleUnit::Percent}, {}, {}, {}}}};
  EXPECT_EQ(rendered(TableFactor{std::move(t)}),
            "t VERSION AS OF 42() AS x WITH (NOLOCK) SAMPLE 10 PERCENT");
}

}  // namespace
}  // namespace qsql
