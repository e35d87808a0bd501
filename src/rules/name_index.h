#pragma once

// Finds records by name the way the whole-file passes match a later statement
// with an earlier one, in constant time per look-up: a script of many
// thousand tables must not be searched once per statement.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace qlint {

// One key for a name of several parts (table and column, say); each part is
// prefixed with its length, so no two part lists share a key.
std::string name_key(std::initializer_list<std::string_view> parts);

// The names a pass looks up, tables or columns of tables, from its ALTER
// TABLEs. A pass indexes just these, and passes over the CREATE TABLE of any
// other table without a key made for it or its columns: an index of every
// column of a large script costs more per column the larger the script grows.
class AskedNames {
 public:
  void ask(std::string_view table);
  void ask(std::string_view table, std::string_view column);
  bool empty() const { return keys_.empty(); }

 private:
  friend class NameIndex;

  std::unordered_set<std::string> keys_;
  std::unordered_set<std::string> tables_;
};

// Record numbers by name and schema. Records are added in script order.
class NameIndex {
 public:
  NameIndex() = default;
  // An index of the asked names only.
  explicit NameIndex(AskedNames asked);

  // Whether records of `key`, or of some name of `table`, are kept: always,
  // unless the index was made for asked names only.
  bool indexes(const std::string& key) const;
  bool indexes_table(const std::string& table) const;

  // Adds a record of a key the index keeps.
  void add(const std::optional<std::string>& schema, const std::string& key, std::size_t record);

  // The earliest record of the name. Without a schema, of any schema; with
  // one, the earliest of that schema, failing that the earliest without one.
  std::optional<std::size_t> first(const std::optional<std::string>& schema, const std::string& key) const;
  // The latest record whose schema agrees: either side has none, or both are
  // equal.
  std::optional<std::size_t> latest(const std::optional<std::string>& schema, const std::string& key) const;

 private:
  struct Range {
    std::size_t first = 0;
    std::size_t latest = 0;
  };
  using Map = std::unordered_map<std::string, Range>;

  static void add_to(Map& map, const std::string& key, std::size_t record);
  static const Range* find(const Map& map, const std::string& key);

  std::optional<AskedNames> asked_;
  Map any_schema_;
  Map without_schema_;
  // Keyed by the schema's key followed by the name's.
  Map with_schema_;
};

}  // namespace qlint
