/*
 * Keeps two maps in step, one from each view to what it reads and one from each table or view back
 * to its readers. Recording a view drops its earlier entries first, so that no reader is left
 * under a table it no longer reads. The lookups use the backward map and sort the names, since the
 * sets have no fixed order.
 */
#include "mysql/view_readers.h"

#include <algorithm>
#include <utility>

namespace qlint {

void ViewReaders::record(const TableKey& view, const std::vector<qsql::ObjectName*>& read,
                         ViewColumnNames columns) {
  drop(view);
  columns_.insert_or_assign(view, std::move(columns));
  // Makes the entry even when nothing is read; stands() relies on it.
  std::vector<TableKey>& reads = reads_[view];
  for (const qsql::ObjectName* name : read) {
    reads.emplace_back(*name);
    readers_[reads.back()].insert(view);
  }
}

void ViewReaders::drop(const TableKey& view) {
  const auto reads = reads_.find(view);
  if (reads == reads_.end()) return;
  for (const TableKey& read : reads->second) {
    const auto readers = readers_.find(read);
    // Only this view's own reads go. The views that read it stay recorded under its name.
    if (readers != readers_.end()) readers->second.erase(view);
  }
  reads_.erase(reads);
  columns_.erase(view);
}

std::vector<std::string> ViewReaders::readers_of(const TableKey& view) const {
  std::vector<std::string> names;
  const auto readers = readers_.find(view);
  if (readers == readers_.end()) return names;
  for (const TableKey& reader : readers->second) {
    if (!(reader == view)) names.push_back(reader.text());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ViewReaders::readers_of_column(const TableKey& table, const ColumnKey& column) const {
  std::vector<std::string> names;
  const auto readers = readers_.find(table);
  if (readers == readers_.end()) return names;
  for (const TableKey& reader : readers->second) {
    const auto named = columns_.find(reader);
    if (named != columns_.end() && named->second.may_read(table, column)) names.push_back(reader.text());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace qlint
