#include "mysql/table_columns.h"

#include <algorithm>

namespace qlint {

void TableColumns::record(std::string_view column, const TypeClass& type) {
  ColumnKey key(column);
  at_.try_emplace(key, records_.size());
  records_.push_back(ColumnRecord{.key = std::move(key), .type_class = type});
}

void TableColumns::reclassify_all(const TableColumns& classes) {
  std::vector<ColumnRecord> kept = std::move(records_);
  std::vector<bool> taken(kept.size(), false);
  records_.clear();
  records_.reserve(std::max(kept.size(), classes.records_.size()));
  for (const ColumnRecord& column : classes.records_) {
    const auto found = at_.find(column.key);
    if (found != at_.end() && !taken[found->second]) {
      taken[found->second] = true;
      records_.push_back(std::move(kept[found->second]));
      records_.back().type_class = column.type_class;
    } else {
      records_.push_back(ColumnRecord{.key = column.key, .type_class = column.type_class});
    }
  }
  for (std::size_t at = 0; at < kept.size(); ++at) {
    if (taken[at]) continue;
    records_.push_back(std::move(kept[at]));
    records_.back().type_class.reset();
  }
  reindex();
}

void TableColumns::reclassify(std::string_view column, const TypeClass& type) {
  const ColumnKey key(column);
  const auto found = at_.find(key);
  if (found == at_.end()) {
    record(column, type);
    return;
  }
  const auto moved = records_.begin() + static_cast<std::ptrdiff_t>(found->second);
  std::rotate(moved, moved + 1, records_.end());
  records_.back().type_class = type;
  reindex();
}

void TableColumns::rename(std::string_view column, std::string_view renamed) {
  const ColumnKey key(column);
  if (!at_.contains(key)) return;
  for (ColumnRecord& record : records_) {
    if (record.key == key) record.key = ColumnKey(renamed);
  }
  reindex();
}

void TableColumns::forget(std::string_view column) {
  const ColumnKey key(column);
  if (!at_.contains(key)) return;
  std::erase_if(records_, [&](const ColumnRecord& record) { return record.key == key; });
  reindex();
}

void TableColumns::forget_declaration() {
  for (ColumnRecord& record : records_) {
    record.declared = false;
    record.spelling.clear();
    record.plain_unsigned_bigint = false;
  }
}

void TableColumns::forget_translation() {
  std::erase_if(records_, [](const ColumnRecord& record) { return !record.declared; });
  for (ColumnRecord& record : records_) {
    record.type_class.reset();
    record.written_type.reset();
    record.unordered_type = {};
    record.unwritten = false;
  }
  reindex();
}

TypeClass TableColumns::of(std::string_view column) const {
  const ColumnRecord* record = find(ColumnKey(column));
  return record != nullptr && record->type_class ? *record->type_class : TypeClass{};
}

std::vector<std::pair<ColumnKey, TypeClass>> TableColumns::classes() const {
  std::vector<std::pair<ColumnKey, TypeClass>> classes;
  classes.reserve(records_.size());
  for (const ColumnRecord& record : records_) {
    if (record.type_class) classes.emplace_back(record.key, *record.type_class);
  }
  return classes;
}

const ColumnRecord* TableColumns::find(const ColumnKey& column) const {
  const auto found = at_.find(column);
  return found != at_.end() ? &records_[found->second] : nullptr;
}

ColumnRecord* TableColumns::find(const ColumnKey& column) {
  const auto found = at_.find(column);
  return found != at_.end() ? &records_[found->second] : nullptr;
}

ColumnRecord& TableColumns::at(const ColumnKey& column) {
  if (ColumnRecord* found = find(column)) return *found;
  at_.emplace(column, records_.size());
  return records_.emplace_back(ColumnRecord{.key = column});
}

void TableColumns::reindex() {
  at_.clear();
  for (std::size_t at = 0; at < records_.size(); ++at) at_.try_emplace(records_[at].key, at);
}

}  // namespace qlint
