/*
 * Keeps a table's column records in one ordered vector and finds them by key, through a hash index
 * that is built only once a lookup meets enough columns. Lookups end in position_of, which gives
 * the first record of a key, and the changing methods build on it. Appending keeps a built index
 * current, but a change that moves, removes or rekeys records has to end in forget_positions, or
 * the stored positions would lead to the wrong records. The index is mutable, so even a const
 * lookup may write to it.
 */
#include "mysql/table_columns.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace qlint {

namespace {

// A record that holds a column's class alone; the rest is set as the
// translation learns it.
ColumnRecord classed_record(ColumnKey key, std::optional<TypeClass> type) {
  ColumnRecord record;
  record.key = std::move(key);
  record.type_class = std::move(type);
  return record;
}

// Fewer columns than this are looked for one by one.
constexpr std::size_t kColumnsIndexedFrom = 16;
constexpr std::size_t kNoColumnPosition = std::numeric_limits<std::size_t>::max();

}  // namespace

TableColumns& TableColumns::operator=(const TableColumns& other) {
  records_ = other.records_;
  // The positions held here describe the old records; the next lookup works from the copied ones.
  forget_positions();
  return *this;
}

// The moved-from table's flag goes back to false, so that a later lookup in it does not trust a
// map whose entries have gone.
TableColumns::TableColumns(TableColumns&& other) noexcept
    : records_(std::move(other.records_)), at_(std::move(other.at_)), indexed_(std::exchange(other.indexed_, false)) {}

TableColumns& TableColumns::operator=(TableColumns&& other) noexcept {
  records_ = std::move(other.records_);
  at_ = std::move(other.at_);
  indexed_ = std::exchange(other.indexed_, false);
  return *this;
}

void TableColumns::record(std::string_view column, const TypeClass& type) {
  append(classed_record(ColumnKey(column), type));
}

void TableColumns::reclassify_all(const TableColumns& classes) {
  std::vector<std::size_t> from;
  from.reserve(classes.records_.size());
  // Positions are looked up before records_ is moved away, because position_of reads that vector.
  for (const ColumnRecord& column : classes.records_) from.push_back(position_of(column.key));
  std::vector<ColumnRecord> kept = std::move(records_);
  records_.clear();
  forget_positions();
  records_.reserve(std::max(kept.size(), classes.records_.size()));
  std::vector<bool> taken(kept.size(), false);
  for (std::size_t at = 0; at < classes.records_.size(); ++at) {
    const ColumnRecord& column = classes.records_[at];
    // Where the classes name one column twice, the first takes over the old record and the second
    // begins a fresh one: the old record has already been moved out.
    if (from[at] != kNoColumnPosition && !taken[from[at]]) {
      taken[from[at]] = true;
      records_.push_back(std::move(kept[from[at]]));
      records_.back().type_class = column.type_class;
    } else {
      records_.push_back(classed_record(column.key, column.type_class));
    }
  }
  // Columns the classes do not name follow in their old order, without a class. Records a, b, c
  // given classes for c, a, d end as c, a, d, b, and b has none.
  for (std::size_t at = 0; at < kept.size(); ++at) {
    if (taken[at]) continue;
    records_.push_back(std::move(kept[at]));
    records_.back().type_class.reset();
  }
}

void TableColumns::reclassify(std::string_view column, const TypeClass& type) {
  const std::size_t at = position_of(ColumnKey(column));
  if (at == kNoColumnPosition) {
    record(column, type);
    return;
  }
  // Rotating moves the record to the end and keeps the others in order: a, b, c becomes b, c, a
  // for column a. A record already last keeps its place, and so the index stays.
  if (at + 1 != records_.size()) {
    const auto moved = records_.begin() + static_cast<std::ptrdiff_t>(at);
    std::rotate(moved, moved + 1, records_.end());
    forget_positions();
  }
  records_.back().type_class = type;
}

void TableColumns::rename(std::string_view column, std::string_view renamed) {
  const ColumnKey key(column);
  if (position_of(key) == kNoColumnPosition) return;
  // Records may share a key, so the whole vector is gone through, not just the position found.
  for (ColumnRecord& record : records_) {
    if (record.key == key) record.key = ColumnKey(renamed);
  }
  forget_positions();
}

void TableColumns::forget(std::string_view column) {
  const ColumnKey key(column);
  if (position_of(key) == kNoColumnPosition) return;
  std::erase_if(records_, [&](const ColumnRecord& record) { return record.key == key; });
  forget_positions();
}

// Keys and order do not change here, so a built index still holds.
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
  forget_positions();
}

TableColumns TableColumns::with_class(std::string_view column, const TypeClass& type) const {
  const ColumnKey key(column);
  TableColumns classes;
  classes.records_.reserve(records_.size() + 1);
  for (const ColumnRecord& record : records_) {
    // Each earlier record of the column is skipped, so its new class is the only one a lookup in
    // the result can find.
    if (record.type_class && record.key != key) {
      classes.records_.push_back(classed_record(record.key, record.type_class));
    }
  }
  classes.records_.push_back(classed_record(key, type));
  return classes;
}

TypeClass TableColumns::of(std::string_view column) const {
  const ColumnRecord* record = find(ColumnKey(column));
  // An unknown column and a known one without a class give the same default TypeClass.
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
  const std::size_t at = position_of(column);
  return at != kNoColumnPosition ? &records_[at] : nullptr;
}

ColumnRecord* TableColumns::find(const ColumnKey& column) {
  const std::size_t at = position_of(column);
  return at != kNoColumnPosition ? &records_[at] : nullptr;
}

ColumnRecord& TableColumns::at(const ColumnKey& column) {
  if (ColumnRecord* found = find(column)) return *found;
  // The reference is into the vector: a later append may reallocate it and leave the reference
  // dangling.
  return records_[append(classed_record(column, std::nullopt))];
}

std::size_t TableColumns::append(ColumnRecord record) {
  const std::size_t at = records_.size();
  // The key is copied before the record is moved below. try_emplace leaves an existing entry
  // alone, so a second column of one name does not hide the first.
  if (indexed_) at_.try_emplace(record.key, at);
  records_.push_back(std::move(record));
  return at;
}

std::size_t TableColumns::position_of(const ColumnKey& column) const {
  // With 15 records and no index the search is a plain scan; with 16 the index is built and then
  // used until forget_positions.
  if (!indexed_ && records_.size() < kColumnsIndexedFrom) {
    for (std::size_t at = 0; at < records_.size(); ++at) {
      if (records_[at].key == column) return at;
    }
    return kNoColumnPosition;
  }
  if (!indexed_) {
    at_.clear();
    for (std::size_t at = 0; at < records_.size(); ++at) at_.try_emplace(records_[at].key, at);
    indexed_ = true;
  }
  const auto found = at_.find(column);
  return found != at_.end() ? found->second : kNoColumnPosition;
}

void TableColumns::forget_positions() {
  at_.clear();
  indexed_ = false;
}

}  // namespace qlint
