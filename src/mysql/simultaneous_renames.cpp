#include "mysql/simultaneous_renames.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "ast/alter_table.h"
#include "rules/name_match.h"
#include "util/variant.h"

namespace qlint {

namespace {

using Rename = qsql::AlterTableOperation::RenameColumn;

// A name for the column on its way round the ring, held by no column.
std::string passing_name(const Rename& rename, const std::unordered_set<ColumnKey>& held) {
  const std::string base = cut_to_longest_name(ColumnKey(rename.old_column_name.value).text() + "_renamed");
  std::string name = base;
  for (std::size_t number = 2; held.contains(ColumnKey(name)); ++number) {
    const std::string suffix = fmt::format("_{}", number);
    name = cut_to_longest_name(base, suffix.size()) + suffix;
  }
  return name;
}

// Whether a pending rename other than the one at `at` renames the column
// `name` away.
bool renamed_away(const std::vector<Rename>& pending, std::size_t at, const ColumnKey& name) {
  for (std::size_t other = 0; other < pending.size(); ++other) {
    if (other != at && ColumnKey(pending[other].old_column_name.value) == name) return true;
  }
  return false;
}

// Whether no two renames take one column or give one name: MySQL refuses a
// statement that does, which no order of its renames would mean, and only
// where they are one to one does a ring's name stepping aside free the
// next rename.
bool one_to_one(const std::vector<Rename>& renames) {
  std::unordered_set<ColumnKey> old_names;
  std::unordered_set<ColumnKey> new_names;
  return std::all_of(renames.begin(), renames.end(), [&](const Rename& rename) {
    return old_names.insert(ColumnKey(rename.old_column_name.value)).second &&
           new_names.insert(ColumnKey(rename.new_column_name.value)).second;
  });
}

}  // namespace

bool renames_several(const std::vector<qsql::AlterTableOperation>& operations) {
  return std::count_if(operations.begin(), operations.end(), [](const qsql::AlterTableOperation& operation) {
           return qsql::holds_alternative<Rename>(operation.kind);
         }) > 1;
}

void order_simultaneous_renames(std::vector<qsql::AlterTableOperation>& operations,
                                const std::vector<ColumnKey>& columns) {
  std::vector<Rename> pending;
  for (const qsql::AlterTableOperation& operation : operations) {
    if (const auto* rename = qsql::get_if<Rename>(&operation.kind)) pending.push_back(*rename);
  }
  if (pending.size() < 2 || !one_to_one(pending)) return;
  std::unordered_set<ColumnKey> held(columns.begin(), columns.end());
  for (const Rename& rename : pending) {
    held.insert(ColumnKey(rename.old_column_name.value));
    held.insert(ColumnKey(rename.new_column_name.value));
  }
  std::vector<Rename> ordered;
  while (!pending.empty()) {
    std::size_t at = 0;
    while (at < pending.size() && renamed_away(pending, at, ColumnKey(pending[at].new_column_name.value))) ++at;
    if (at == pending.size()) {
      // Every name is another's: the first column steps aside.
      Rename aside = pending.front();
      aside.new_column_name = qsql::Ident{passing_name(aside, held), std::nullopt, {}};
      held.insert(ColumnKey(aside.new_column_name.value));
      pending.front().old_column_name = aside.new_column_name;
      ordered.push_back(std::move(aside));
      continue;
    }
    ordered.push_back(std::move(pending[at]));
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(at));
  }
  std::vector<qsql::AlterTableOperation> rewritten;
  rewritten.reserve(operations.size() + ordered.size());
  bool placed = false;
  for (qsql::AlterTableOperation& operation : operations) {
    if (!qsql::holds_alternative<Rename>(operation.kind)) {
      rewritten.push_back(std::move(operation));
    } else if (!placed) {
      placed = true;
      for (Rename& rename : ordered) rewritten.push_back(qsql::AlterTableOperation{std::move(rename)});
    }
  }
  operations = std::move(rewritten);
}

}  // namespace qlint
