/*
 * Models a sampling clause as plain values: the keyword, the method, the amount, the seed, the
 * bucket form and the offset. TableSample gathers these parts, and TableSampleKind boxes it
 * together with the side of the alias it belongs to. Enumerators become SQL by indexing a text
 * table with their own value, while the structs declare fmt to write themselves. Equality works
 * member by member, so clauses that differ only in spelling, such as SAMPLE against TABLESAMPLE,
 * compare unequal.
 */
#pragma once
// TABLESAMPLE / SAMPLE of a table reference or a pipe stage.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ast/ast_exprs.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// The keyword the sample was written with.
enum class TableSampleModifier : std::uint8_t { Sample, TableSample };
inline constexpr auto kTableSampleModifierTexts =
    std::to_array<std::string_view>({"SAMPLE", "TABLESAMPLE"});
// Texts are found by position, so they must stand in the order of the enumerators. This check
// catches a missing or extra text, here 2 == 1 + 1, but not two swapped ones. It names the last
// enumerator, so one appended after TableSample must take its place here.
static_assert(kTableSampleModifierTexts.size() ==
              static_cast<std::size_t>(TableSampleModifier::TableSample) + 1);
constexpr std::string_view to_sql(TableSampleModifier value) {
  // The value must be a declared enumerator, because the index is not range-checked.
  return kTableSampleModifierTexts[static_cast<std::size_t>(value)];
}

enum class TableSampleMethod : std::uint8_t { Row, Bernoulli, System, Block };
inline constexpr auto kTableSampleMethodTexts =
    std::to_array<std::string_view>({"ROW", "BERNOULLI", "SYSTEM", "BLOCK"});
static_assert(kTableSampleMethodTexts.size() ==
              static_cast<std::size_t>(TableSampleMethod::Block) + 1);
constexpr std::string_view to_sql(TableSampleMethod value) {
  return kTableSampleMethodTexts[static_cast<std::size_t>(value)];
}

enum class TableSampleUnit : std::uint8_t { Rows, Percent };
inline constexpr auto kTableSampleUnitTexts = std::to_array<std::string_view>({"ROWS", "PERCENT"});
static_assert(kTableSampleUnitTexts.size() ==
              static_cast<std::size_t>(TableSampleUnit::Percent) + 1);
constexpr std::string_view to_sql(TableSampleUnit value) {
  return kTableSampleUnitTexts[static_cast<std::size_t>(value)];
}

enum class TableSampleSeedModifier : std::uint8_t { Repeatable, Seed };
inline constexpr auto kTableSampleSeedModifierTexts =
    std::to_array<std::string_view>({"REPEATABLE", "SEED"});
static_assert(kTableSampleSeedModifierTexts.size() ==
              static_cast<std::size_t>(TableSampleSeedModifier::Seed) + 1);
constexpr std::string_view to_sql(TableSampleSeedModifier value) {
  return kTableSampleSeedModifierTexts[static_cast<std::size_t>(value)];
}

struct TableSampleQuantity {
  // Counts in equality, so `(10)` and `10` are different quantities.
  bool parenthesized = false;
  Expr value;
  // Empty keeps a bare amount apart from one with ROWS, which is the enumerator with value 0.
  std::optional<TableSampleUnit> unit;

  QSQL_MEMBERS(parenthesized, value, unit)
  bool operator==(const TableSampleQuantity&) const = default;
  void fmt(Writer& w) const;
};

struct TableSampleSeed {
  TableSampleSeedModifier modifier{};
  // Comparing two seeds ignores where they were read, since ValueWithSpan leaves its span out of
  // equality.
  ValueWithSpan value;

  QSQL_MEMBERS(modifier, value)
  bool operator==(const TableSampleSeed&) const = default;
  void fmt(Writer& w) const;
};

// BUCKET n OUT OF total [ON expr].
struct TableSampleBucket {
  ValueWithSpan bucket;
  ValueWithSpan total;
  std::optional<Expr> on;

  QSQL_MEMBERS(bucket, total, on)
  bool operator==(const TableSampleBucket&) const = default;
  void fmt(Writer& w) const;
};

struct TableSample {
  TableSampleModifier modifier{};
  std::optional<TableSampleMethod> name;
  // Nothing in the type ties the parts together: quantity and bucket can both be set or both be
  // empty, so the code that builds a sample decides which combinations occur.
  std::optional<TableSampleQuantity> quantity;
  std::optional<TableSampleSeed> seed;
  std::optional<TableSampleBucket> bucket;
  std::optional<Expr> offset;

  QSQL_MEMBERS(modifier, name, quantity, seed, bucket, offset)
  bool operator==(const TableSample&) const = default;
  void fmt(Writer& w) const;
};

// A table's sample with the side of the alias it was written on, which decides
// where it renders.
struct TableSampleKind {
  struct BeforeTableAlias {
    Box<TableSample> sample;

    QSQL_MEMBERS(sample)
    bool operator==(const BeforeTableAlias&) const = default;
  };
  struct AfterTableAlias {
    Box<TableSample> sample;

    QSQL_MEMBERS(sample)
    bool operator==(const AfterTableAlias&) const = default;
  };

  // Both kinds carry the same payload, so the active alternative alone tells the side; equal
  // samples on different sides compare unequal.
  Variant<BeforeTableAlias, AfterTableAlias> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const TableSampleKind&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_queries.cpp.
#define QSQL_TABLE_SAMPLE_BOXES(X) X(TableSample)
QSQL_TABLE_SAMPLE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
