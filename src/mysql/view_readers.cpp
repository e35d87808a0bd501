#include "mysql/view_readers.h"

#include <algorithm>

namespace qlint {

void ViewReaders::record(const TableKey& view, const std::vector<qsql::ObjectName*>& read) {
  drop(view);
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
    if (readers != readers_.end()) readers->second.erase(view);
  }
  reads_.erase(reads);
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

}  // namespace qlint
