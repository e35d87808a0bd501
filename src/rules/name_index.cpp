/*
 * Keeps the earliest and the latest record number of each key in three hash maps: one over all
 * records, one for records without a schema, one for records with one. `add` writes a record to
 * the first map and to one of the other two, so a look-up needs at most two finds. Records must
 * arrive in ascending order, since a repeated key overwrites the latest number without comparing.
 */
#include "rules/name_index.h"

#include <algorithm>

namespace qlint {

std::string name_key(std::initializer_list<std::string_view> parts) {
  std::string key;
  for (std::string_view part : parts) {
    // {"ab", "c"} gives "2:ab1:c" and {"a", "bc"} gives "1:a2:bc", though both join to "abc".
    key += std::to_string(part.size());
    key += ':';
    key += part;
  }
  return key;
}

void AskedNames::ask(std::string_view table) {
  keys_.insert(name_key({table}));
  tables_.emplace(table);
}

void AskedNames::ask(std::string_view table, std::string_view column) {
  keys_.insert(name_key({table, column}));
  // The table's own key stays out of `keys_`: asking for a column makes `indexes_table` true, but
  // not `indexes` for the bare table.
  tables_.emplace(table);
}

NameIndex::NameIndex(AskedNames asked) : asked_(std::move(asked)) {}

bool NameIndex::indexes(const std::string& key) const { return !asked_ || asked_->keys_.contains(key); }

bool NameIndex::indexes_table(const std::string& table) const { return !asked_ || asked_->tables_.contains(table); }

void NameIndex::add_to(Map& map, const std::string& key, std::size_t record) {
  // An existing entry is left untouched, so records 3 and then 7 give first 3, latest 7.
  auto [entry, inserted] = map.try_emplace(key, Range{record, record});
  if (!inserted) entry->second.latest = record;
}

const NameIndex::Range* NameIndex::find(const Map& map, const std::string& key) {
  auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

void NameIndex::add(const std::optional<std::string>& schema, const std::string& key, std::size_t record) {
  add_to(any_schema_, key, record);
  if (schema) {
    add_to(with_schema_, name_key({*schema}) + key, record);
  } else {
    add_to(without_schema_, key, record);
  }
}

std::optional<std::size_t> NameIndex::first(const std::optional<std::string>& schema, const std::string& key) const {
  const Range* range = schema ? find(with_schema_, name_key({*schema}) + key) : find(any_schema_, key);
  // Only a fallback: a record without a schema loses to one of the asked schema even when it is
  // earlier.
  if (range == nullptr && schema) range = find(without_schema_, key);
  if (range == nullptr) return std::nullopt;
  return range->first;
}

std::optional<std::size_t> NameIndex::latest(const std::optional<std::string>& schema, const std::string& key) const {
  if (!schema) {
    const Range* range = find(any_schema_, key);
    if (range == nullptr) return std::nullopt;
    return range->latest;
  }
  const Range* same = find(with_schema_, name_key({*schema}) + key);
  const Range* none = find(without_schema_, key);
  if (same == nullptr && none == nullptr) return std::nullopt;
  if (same == nullptr) return none->latest;
  if (none == nullptr) return same->latest;
  // Here neither side has precedence: latest 4 in the schema and 9 without one give 9.
  return std::max(same->latest, none->latest);
}

}  // namespace qlint
