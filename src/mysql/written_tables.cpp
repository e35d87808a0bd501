/*
 * Remembers which statement wrote a table and which ALTER TABLE added a column, in two maps that
 * rename_table has to move together.
 */
#include "mysql/written_tables.h"

#include <utility>
#include <vector>

namespace qlint {

void WrittenTables::record(TableKey table, WrittenTable written) {
  tables_.insert_or_assign(std::move(table), std::move(written));
}

void WrittenTables::record_added_column(const qsql::ObjectName& table, std::string_view column,
                                        WrittenTable written) {
  added_columns_.insert_or_assign(TableColumnKey{TableKey(table), ColumnKey(column)}, std::move(written));
}

const WrittenTable* WrittenTables::find(const qsql::ObjectName& table, std::string_view column) const {
  const auto added = added_columns_.find(TableColumnKey{TableKey(table), ColumnKey(column)});
  return added != added_columns_.end() ? &added->second : find(table);
}

const WrittenTable* WrittenTables::find(const qsql::ObjectName& table) const {
  const auto found = tables_.find(TableKey(table));
  return found == tables_.end() ? nullptr : &found->second;
}

void WrittenTables::rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed) {
  const TableKey key(table);
  const TableKey renamed_key(renamed);
  // Without this return, renaming a table to itself would erase its own added columns below.
  if (key == renamed_key) return;
  move_table_entry(tables_, key, renamed_key);
  // Leftover columns under the new name belong to a table that had it before, so they go before
  // this table's move in.
  std::erase_if(added_columns_, [&](const auto& added) { return added.first.table == renamed_key; });
  // Collected first and inserted after the loop: an insertion may rehash the map and invalidate
  // the iterator.
  std::vector<std::pair<TableColumnKey, WrittenTable>> moved;
  for (auto added = added_columns_.begin(); added != added_columns_.end();) {
    if (added->first.table != key) {
      ++added;
      continue;
    }
    moved.emplace_back(TableColumnKey{renamed_key, added->first.column}, std::move(added->second));
    added = added_columns_.erase(added);
  }
  for (auto& [column, written] : moved) added_columns_.insert_or_assign(std::move(column), std::move(written));
}

}  // namespace qlint
