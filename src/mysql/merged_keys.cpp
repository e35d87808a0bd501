/*
 * Groups the keys of one CREATE TABLE that cover equal column lists, erases the repeated named
 * UNIQUE ones from the table, and later decides what a DROP CONSTRAINT of a grouped key becomes.
 * The merge has to run first: the groups it returns are handed to the drop step, which removes
 * names from them as drops arrive, so the same vector must be kept from one ALTER TABLE to the
 * next. Columns compare as ColumnKey, in order, so (a, B) equals (A, b) but not (b, a).
 */
#include "mysql/merged_keys.h"

#include <algorithm>
#include <optional>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "mysql/key_parts.h"
#include "mysql/name_model.h"
#include "mysql/table_names.h"
#include "rules/mysql_translation.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

// The key's columns in order, or none where a part is no whole column.
std::optional<std::vector<ColumnKey>> key_columns_of(const std::vector<qsql::IndexColumn>& parts) {
  std::vector<ColumnKey> columns;
  for (const qsql::IndexColumn& part : parts) {
    const qsql::Ident* column = key_column(part);
    // One such part rejects the whole key, which then stays in the table and joins no group.
    if (column == nullptr || prefix_column(part.column.expr) != nullptr) return std::nullopt;
    columns.emplace_back(column->value);
  }
  return columns;
}

struct KnownKey {
  std::vector<ColumnKey> columns;
  // An index into the groups rather than a pointer, because that vector grows while keys are still
  // being collected.
  std::size_t group = 0;
};

}  // namespace

std::vector<MergedKeys> merge_repeated_keys(qsql::CreateTable& table, std::vector<Diagnostic>& diagnostics) {
  std::vector<MergedKeys> groups;
  std::vector<KnownKey> known;
  for (const qsql::ColumnDef& column : table.columns) {
    for (const qsql::ColumnOptionDef& option : column.options) {
      if (qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind)) {
        // Entered before the table's constraints are walked, so that a UNIQUE key over the same
        // single column finds it.
        known.push_back(KnownKey{{ColumnKey(column.name.value)}, groups.size()});
        groups.push_back(MergedKeys{});
      }
    }
  }
  const std::string base_name = base_name_of(table.name);
  std::erase_if(table.constraints, [&](const qsql::TableConstraint& constraint) {
    std::optional<std::vector<ColumnKey>> columns;
    std::string name;
    if (const auto* primary = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind)) {
      columns = key_columns_of(primary->columns);
    } else if (const auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
      const std::optional<qsql::Ident>& named = unique->name ? unique->name : unique->index_name;
      // An unnamed UNIQUE key stays and is not entered in `known`, so no later key is merged into
      // it.
      if (!named) return false;
      name = qsql::ascii_lower(named->value);
      columns = key_columns_of(unique->columns);
    }
    if (!columns) return false;
    const auto same = std::find_if(known.begin(), known.end(), [&](const KnownKey& key) { return key.columns == *columns; });
    if (same == known.end()) {
      known.push_back(KnownKey{std::move(*columns), groups.size()});
      groups.push_back(MergedKeys{name, name.empty() ? std::vector<std::string>{} : std::vector<std::string>{name}});
      return false;
    }
    if (name.empty()) return false;
    MergedKeys& group = groups[same->group];
    group.standing.push_back(name);
    // Only the UNIQUE branch sets a name, so the constraint holds that kind here.
    const auto& unique = qsql::get<qsql::UniqueConstraint>(constraint.kind);
    diagnostics.push_back(unique_key_merged((unique.name ? unique.name : unique.index_name)->value, base_name,
                                            group.written));
    return true;
  });
  // A written UNIQUE key is itself in `standing`, so its group needs two names to matter; a
  // primary key is not listed, so one name is enough.
  std::erase_if(groups, [](const MergedKeys& group) { return group.standing.size() < (group.written.empty() ? 1 : 2); });
  return groups;
}

bool keeps_merged_key_drop(qsql::AlterTableOperation& operation, std::vector<MergedKeys>& groups) {
  auto* dropped = qsql::get_if<qsql::AlterTableOperation::DropConstraint>(&operation.kind);
  if (dropped == nullptr || groups.empty()) return true;
  const std::string name = qsql::ascii_lower(dropped->name.value);
  for (MergedKeys& group : groups) {
    const auto member = std::find(group.standing.begin(), group.standing.end(), name);
    if (member == group.standing.end()) continue;
    group.standing.erase(member);
    // With `written` a and `standing` {a, b}, dropping a is swallowed and leaves {b}; dropping b
    // then empties the group and is rewritten to drop a. Where the primary key was written, each
    // drop is swallowed, as that key must stay.
    if (group.written.empty() || !group.standing.empty()) return false;
    dropped->name.value = group.written;
    return true;
  }
  return true;
}

}  // namespace qlint
