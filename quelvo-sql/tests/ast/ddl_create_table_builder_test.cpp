/*
 * Checks that a `CreateTableBuilder` yields the same `CreateTable` as one filled in by hand. Each
 * test chains setters on a builder, calls `build`, takes the table out of the resulting statement
 * with `table_of`, and compares it with a table started by `named`. The parameterized suite runs
 * one body over a table of cases, each pairing a setter call with the direct field change it
 * should equal. The other tests cover what that comparison can't show alone: defaults, repeated
 * calls, when the box of rare clauses exists, and that a boxed query keeps its address.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ast/ast.h"
#include "ast/ast_statements.h"
#include "ast/create_table_builder.h"
#include "ddl_test_support.h"

namespace qsql {
namespace {

using ddl_test::check;
using ddl_test::column;
using ddl_test::identifier;
using ddl_test::object_name;

// Takes the statement by value so that the table can be moved out of its box. A wrong kind is
// reported by a non-fatal check, since a fatal one can't be used in a function that returns a
// value; the empty table then returned keeps the null pointer from being read.
CreateTable table_of(Statement statement) {
  auto* table = qsql::get_if<Box<CreateTable>>(&statement.kind);
  EXPECT_NE(table, nullptr) << "build must yield the CreateTable kind";
  return table == nullptr ? CreateTable{} : std::move(**table);
}

// The expected side of the comparisons: every field but the name keeps its default.
CreateTable named(std::string name) {
  CreateTable table;
  table.name = object_name(std::move(name));
  return table;
}

TEST(CreateTableBuilder, NewThenBuildHoldsOnlyTheName) {
  CreateTable table = table_of(CreateTableBuilder(object_name("t")).build());

  // `named` also starts from the record's defaults, so this equality would still hold if a default
  // changed on both sides. The two checks after it pin the defaults themselves.
  EXPECT_EQ(table, named("t"));
  EXPECT_FALSE(table.rare.has_value());
  EXPECT_TRUE(qsql::holds_alternative<CreateTableOptions::None>(table.table_options.kind));
}

// The parser sets some rare clauses on every table, most often to nothing: a
// table holds their box only when one of them holds something.
TEST(CreateTableBuilder, RareClausesOfNothingMakeNoBox) {
  // The third call gives the table a rare clause and the fourth takes it away again, so a box made
  // on the way must be gone from the built table.
  CreateTable empty = table_of(CreateTableBuilder(object_name("t"))
                                   .hive_distribution(HiveDistributionStyle{})
                                   .on_cluster(std::nullopt)
                                   .location("s3://x")
                                   .location(std::nullopt)
                                   .build());
  EXPECT_FALSE(empty.rare.has_value());
  EXPECT_EQ(empty, named("t"));

  // The same clauses in the other order: an empty clause set after a filled one must not drop the
  // box that the filled one needs.
  CreateTable located = table_of(CreateTableBuilder(object_name("t"))
                                     .location("s3://x")
                                     .hive_distribution(HiveDistributionStyle{})
                                     .build());
  // Fatal, because the next line reads through the box.
  ASSERT_TRUE(located.rare.has_value());
  EXPECT_EQ((*located.rare)->location, "s3://x");
}

TEST(CreateTableBuilder, SecondValueOfASetterReplacesTheFirst) {
  CreateTable table = table_of(CreateTableBuilder(object_name("t"))
                                   .columns({column("a"), column("b")})
                                   .columns({column("c")})
                                   .build());

  // Comparing the whole list tells replacing from appending, which would give a, b, c.
  EXPECT_EQ(table.columns, std::vector<ColumnDef>{column("c")});
}

// Each setter changes its own field and leaves every other one as it was,
// including fields set before it.
struct SetterCase {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string field;
  // Takes and returns the builder by value, so a case can be spliced into the middle of a chain.
  std::function<CreateTableBuilder(CreateTableBuilder)> set;
  // Makes the same change straight on the record, without the builder.
  std::function<void(CreateTable&)> expect;
};

// GoogleTest would otherwise print the case's raw bytes, std::function
// internals included.
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.field; }

class CreateTableBuilderSetter : public testing::TestWithParam<SetterCase> {};

TEST_P(CreateTableBuilderSetter, ChangesOnlyItsField) {
  const SetterCase& c = GetParam();
  CreateTable expected = named("t");
  // One constraint is set on both sides before the case runs. A setter that disturbs earlier
  // fields loses it and fails, and the `constraints` case, which sets an empty list, has something
  // to replace.
  expected.constraints = {check("x")};
  c.expect(expected);

  CreateTable table =
      table_of(c.set(CreateTableBuilder(object_name("t")).constraints({check("x")})).build());

  EXPECT_EQ(table, expected);
}

// A new setter is covered by adding an entry here. Fields such as `primary_key` are reached
// through `rare_clauses_of`, since they live in the table's optional box and not in the table
// itself; the comparison therefore also fails if the builder leaves that box out.
std::vector<SetterCase> setter_cases() {
  return {
      {"temporary", [](CreateTableBuilder b) { return std::move(b).temporary(true); },
       [](CreateTable& t) { t.temporary = true; }},
      {"global", [](CreateTableBuilder b) { return std::move(b).global(false); },
       [](CreateTable& t) { t.global = false; }},
      {"columns", [](CreateTableBuilder b) { return std::move(b).columns({column("a")}); },
       [](CreateTable& t) { t.columns = {column("a")}; }},
      {"constraints", [](CreateTableBuilder b) { return std::move(b).constraints({}); },
       [](CreateTable& t) { t.constraints = {}; }},
      {"hive_distribution",
       [](CreateTableBuilder b) {
         return std::move(b).hive_distribution(
             HiveDistributionStyle{HiveDistributionStyle::PARTITIONED{{column("p")}}});
       },
       [](CreateTable& t) {
         rare_clauses_of(t).hive_distribution =
             HiveDistributionStyle{HiveDistributionStyle::PARTITIONED{{column("p")}}};
       }},
      {"table_options",
       [](CreateTableBuilder b) {
         return std::move(b).table_options(CreateTableOptions{CreateTableOptions::With{}});
       },
       [](CreateTable& t) { t.table_options = CreateTableOptions{CreateTableOptions::With{}}; }},
      {"primary_key",
       [](CreateTableBuilder b) { return std::move(b).primary_key(Box<Expr>(identifier("k"))); },
       [](CreateTable& t) { rare_clauses_of(t).primary_key = Box<Expr>(identifier("k")); }},
      {"partition_by",
       [](CreateTableBuilder b) { return std::move(b).partition_by(Box<Expr>(identifier("p"))); },
       [](CreateTable& t) { t.partition_by = Box<Expr>(identifier("p")); }},
      {"cluster_by",
       [](CreateTableBuilder b) {
         return std::move(b).cluster_by(
             WrappedCollection{WrappedCollection::Parentheses{{identifier("c")}}});
       },
       [](CreateTable& t) {
         rare_clauses_of(t).cluster_by = WrappedCollection{WrappedCollection::Parentheses{{identifier("c")}}};
       }},
      {"inherits",
       [](CreateTableBuilder b) { return std::move(b).inherits({{object_name("parent")}}); },
       [](CreateTable& t) { t.inherits = {{object_name("parent")}}; }},
      {"for_values",
       [](CreateTableBuilder b) {
         return std::move(b).for_values(ForValues{ForValues::With{4, 1}});
       },
       [](CreateTable& t) {
         t.for_values = ForValues{ForValues::With{4, 1}};
       }},
      {"base_location", [](CreateTableBuilder b) { return std::move(b).base_location("s3://x"); },
       [](CreateTable& t) { rare_clauses_of(t).base_location = "s3://x"; }},
      {"sortkey", [](CreateTableBuilder b) { return std::move(b).sortkey({{identifier("s")}}); },
       [](CreateTable& t) { rare_clauses_of(t).sortkey = {{identifier("s")}}; }},
      {"with_data",
       [](CreateTableBuilder b) {
         return std::move(b).with_data(WithData{false, true});
       },
       [](CreateTable& t) {
         t.with_data = WithData{false, true};
       }},
  };
}

// Names each test after its field, as in
// `Fields/CreateTableBuilderSetter.ChangesOnlyItsField/temporary`, instead of by its index, so
// adding a case doesn't rename the others.
INSTANTIATE_TEST_SUITE_P(Fields, CreateTableBuilderSetter, testing::ValuesIn(setter_cases()),
                         [](const testing::TestParamInfo<SetterCase>& info) {
                           return info.param.field;
                         });

// Building is a move of every field: a boxed query is handed over, not copied.
TEST(CreateTableBuilder, BuildMovesTheBoxedQuery) {
  Box<Query> query;
  // Taken before the box is moved from. Moving a box hands over its pointee, so this address stays
  // valid as long as the final table owns the query.
  const Query* address = &*query;

  CreateTable table =
      table_of(CreateTableBuilder(object_name("t")).query(std::move(query)).build());

  ASSERT_TRUE(table.query.has_value());
  // Passes only if the setter, `build` and `table_of` all move: a copy at any of these steps would
  // put the query in another allocation.
  EXPECT_EQ(&**table.query, address);
}

}  // namespace
}  // namespace qsql
