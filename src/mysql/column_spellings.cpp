#include "mysql/column_spellings.h"

#include <fmt/format.h>

#include "ast/create_table.h"
#include "mysql/table_columns.h"
#include "rules/name_match.h"

namespace qlint {

namespace {

// `whole` cut and numbered from _2 on, as a table's name moves: the first
// such name none of `taken` is. A table holds a few thousand columns at the
// most, so counting up from 2 each time stays cheap.
std::string free_column_name(const std::string& whole, const std::unordered_set<std::string>& taken) {
  for (std::size_t number = 2;; ++number) {
    const std::string suffix = fmt::format("_{}", number);
    std::string candidate = cut_to_longest_name(whole, suffix.size()) + suffix;
    if (!taken.contains(candidate)) return candidate;
  }
}

}  // namespace

WrittenColumnName spell_column(const qsql::Ident& column, std::unordered_set<std::string>& taken) {
  WrittenColumnName written{postgres_name(column)};
  if (taken.contains(written.name)) written = {free_column_name(normalized_ident_name(column), taken), true};
  taken.insert(written.name);
  return written;
}

ColumnSpellings::ColumnSpellings(const qsql::CreateTable& table) {
  std::unordered_set<std::string> taken;
  for (const qsql::ColumnDef& column : table.columns) {
    const auto [spelled, fresh] = columns_.try_emplace(ColumnKey(column.name.value));
    if (!fresh) continue;
    WrittenColumnName written = spell_column(column.name, taken);
    if (written.moved) moved_.push_back(MovedColumn{column.name.value, written.name});
    spelled->second = postgres_spelling(std::move(written.name), column.name.span);
  }
}

ColumnSpellings::ColumnSpellings(const TableColumns& declared) : declared_(&declared) {}

void ColumnSpellings::respell(qsql::Ident& reference) const {
  const ColumnKey key(reference.value);
  const auto found = columns_.find(key);
  const ColumnRecord* record =
      found == columns_.end() && declared_ != nullptr && !forgotten_.contains(key) ? declared_->find(key) : nullptr;
  if (found != columns_.end()) {
    reference.value = found->second.value;
    reference.quote_style = found->second.quote_style;
  } else if (record != nullptr && record->declared && !record->spelling.empty()) {
    const qsql::Ident spelled = postgres_spelling(record->spelling);
    reference.value = spelled.value;
    reference.quote_style = spelled.quote_style;
  } else if (declared_ != nullptr && reference.quote_style) {
    reference = postgres_spelling(key.text(), reference.span);
  } else if (declared_ != nullptr) {
    // Bare, it reads as its key already; bare, it may also be a word such
    // as CURRENT_DATE, which quoting would make a name.
    reference.value = key.text();
  }
}

void ColumnSpellings::learn(std::string_view name, const qsql::Ident& written) {
  ColumnKey key(name);
  forgotten_.erase(key);
  columns_.insert_or_assign(std::move(key), qsql::Ident{written.value, written.quote_style, {}});
}

void ColumnSpellings::forget(std::string_view name) {
  ColumnKey key(name);
  columns_.erase(key);
  if (declared_ != nullptr) forgotten_.insert(std::move(key));
}

}  // namespace qlint
