/*
 * Keeps a table's columns as a list in recorded order, searched from the front by ColumnKey.
 */
#include "mysql/table_column_classes.h"

#include <algorithm>

namespace qlint {

void TableColumnClasses::rename(std::string_view column, std::string_view renamed) {
  const ColumnKey key(column);
  for (auto& entry : columns_) {
    // Renamed in place, so the column keeps its position in the list.
    if (entry.first == key) entry.first = ColumnKey(renamed);
  }
}

void TableColumnClasses::forget(std::string_view column) {
  const ColumnKey key(column);
  std::erase_if(columns_, [&](const auto& entry) { return entry.first == key; });
}

void TableColumnClasses::record(std::string_view column, const TypeClass& type) {
  // Appends without looking for an entry of the same name; a lookup answers with the first.
  columns_.emplace_back(ColumnKey(column), type);
}

TypeClass TableColumnClasses::of(std::string_view column) const {
  const ColumnKey key(column);
  const auto found =
      std::find_if(columns_.begin(), columns_.end(), [&](const auto& entry) { return entry.first == key; });
  // An unknown column gives a default TypeClass, not an error.
  return found != columns_.end() ? found->second : TypeClass{};
}

}  // namespace qlint
