/*
 * Represents the option lists that follow a table, view or index definition, along with the
 * keywords of Hive row delimiters. CreateTableOptions records which syntax introduced the list,
 * and its SqlOption entries record the shape of each option, from a bare word to a partition
 * range. Enum words are looked up by position in constexpr tables, whose lengths are checked at
 * compile time.
 */
#pragma once
// Options written after a table, view or index definition, and the Hive row
// delimiters of a table's storage format.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/expr.h"
#include "ast/ident.h"
#include "ast/short_clauses.h"
#include "ast/unit_kind.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

enum class PartitionRangeDirection : std::uint8_t { Left, Right };

inline constexpr auto kPartitionRangeDirectionTexts =
    std::to_array<std::string_view>({"LEFT", "RIGHT"});
// Right has the value 1, so two texts are expected. Swapping the texts would still pass, and
// `to_sql` would then write the wrong side.
static_assert(kPartitionRangeDirectionTexts.size() ==
              static_cast<std::size_t>(PartitionRangeDirection::Right) + 1);
constexpr std::string_view to_sql(PartitionRangeDirection value) {
  return kPartitionRangeDirectionTexts[static_cast<std::size_t>(value)];
}

enum class StorageType : std::uint8_t { Disk, Memory };

inline constexpr auto kStorageTypeTexts = std::to_array<std::string_view>({"DISK", "MEMORY"});
static_assert(kStorageTypeTexts.size() == static_cast<std::size_t>(StorageType::Memory) + 1);
constexpr std::string_view to_sql(StorageType value) {
  return kStorageTypeTexts[static_cast<std::size_t>(value)];
}

struct TablespaceOption {
  std::string name;
  // Empty when no STORAGE was given, which differs from an explicit DISK even though Disk is the
  // zero value of the enum.
  std::optional<StorageType> storage;

  QSQL_MEMBERS(name, storage)
  bool operator==(const TablespaceOption&) const = default;
};

struct SqlOption {
  struct KeyValue {
    Ident key;
    Expr value;

    QSQL_MEMBERS(key, value)
    bool operator==(const KeyValue&) const = default;
  };

  struct Partition {
    Ident column_name;
    // Empty when neither LEFT nor RIGHT was written. SQL Server then treats the range as LEFT, but
    // that default is not filled in here, so the two spellings stay distinct.
    std::optional<PartitionRangeDirection> range_direction;
    std::vector<Expr> for_values;

    QSQL_MEMBERS(column_name, range_direction, for_values)
    bool operator==(const Partition&) const = default;
  };

  struct NamedParenthesizedList {
    Ident key;
    // The name between the key and the parentheses is optional: in `ENGINE = Name(a, b)` the key
    // is `ENGINE`, the name is `Name` and the values are `a` and `b`.
    std::optional<Ident> name;
    std::vector<Ident> values;

    QSQL_MEMBERS(key, name, values)
    bool operator==(const NamedParenthesizedList&) const = default;
  };

  // A bare Ident alternative is an option without a value, so it is not the same as a KeyValue
  // whose value is empty. Code that looks an option up by its key has to consider several
  // alternatives, because the key is stored in different places.
  Variant<TableOptionsClustered, Ident, KeyValue, Partition, CommentDef, TablespaceOption,
          NamedParenthesizedList>
      kind;

  QSQL_MEMBERS(kind)
  bool operator==(const SqlOption&) const = default;
  void fmt(Writer& w) const;
};

// How CREATE TABLE or CREATE VIEW wrote its option list; `None` when it wrote
// none.
struct CreateTableOptions {
  QSQL_UNIT_KIND(None);
  struct With {
    std::vector<SqlOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const With&) const = default;
  };
  struct Options {
    std::vector<SqlOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const Options&) const = default;
  };
  struct Plain {
    std::vector<SqlOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const Plain&) const = default;
  };
  struct TableProperties {
    std::vector<SqlOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const TableProperties&) const = default;
  };

  // None is first, so a default-constructed object means that no list was written. The other four
  // carry the same vector and differ in syntax alone; an empty vector in one of them is still not
  // None.
  Variant<None, With, Options, Plain, TableProperties> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CreateTableOptions&) const = default;
  // No leading blank; None writes nothing.
  void fmt(Writer& w) const;
};

enum class HiveDelimiter : std::uint8_t {
  FieldsTerminatedBy,
  // Its text is `ESCAPED BY` without FIELDS, because Hive writes it as a continuation of `FIELDS
  // TERMINATED BY`. The enumerator name therefore does not mirror the SQL word for word.
  FieldsEscapedBy,
  CollectionItemsTerminatedBy,
  MapKeysTerminatedBy,
  LinesTerminatedBy,
  NullDefinedAs,
};

inline constexpr auto kHiveDelimiterTexts = std::to_array<std::string_view>(
    {"FIELDS TERMINATED BY", "ESCAPED BY", "COLLECTION ITEMS TERMINATED BY",
     "MAP KEYS TERMINATED BY", "LINES TERMINATED BY", "NULL DEFINED AS"});
// NullDefinedAs has the value 5, so six texts are required. An enumerator inserted in the middle
// needs its text at the same index, since a check of the length cannot detect a shifted order.
static_assert(kHiveDelimiterTexts.size() ==
              static_cast<std::size_t>(HiveDelimiter::NullDefinedAs) + 1);
constexpr std::string_view to_sql(HiveDelimiter value) {
  return kHiveDelimiterTexts[static_cast<std::size_t>(value)];
}

}  // namespace qsql
