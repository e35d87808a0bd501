/*
 * Follows which table each name stands for as a script's statements go by. Entries are grouped
 * under the bare table name, and each holds an optional schema and the caller's record number.
 * Creation is registered by a separate call, while renames and drops are read from the statements
 * themselves. A lookup reflects only what has been applied so far, so calls must come in script
 * order. Where a name could mean several tables, the lookup gives no answer rather than a guess.
 */
#include "rules/table_history.h"

#include <algorithm>

#include "ast/ast_statements.h"

namespace qlint {

namespace {

// A missing schema is a wildcard: none fits a, and a fits a, but a does not fit b.
bool schemas_fit(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return !a || !b || *a == *b;
}

const qsql::AlterTable* alter_table(const qsql::Statement& statement) {
  const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
  return alter == nullptr ? nullptr : &**alter;
}

// Returns only drops that can take tables away. DROP SCHEMA counts only with CASCADE, because
// PostgreSQL otherwise refuses to drop a schema that still holds tables.
const qsql::Drop* drop_of(const qsql::Statement& statement) {
  const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind);
  if (drop == nullptr) return nullptr;
  const qsql::ObjectType type = (*drop)->object_type;
  if (type == qsql::ObjectType::Table || (type == qsql::ObjectType::Schema && (*drop)->cascade)) return &**drop;
  return nullptr;
}

// The result points into the operation, so it is valid only as long as the statement is.
const qsql::ObjectName* new_table_name(const qsql::AlterTableOperation& operation) {
  const auto* renamed = qsql::get_if<qsql::AlterTableOperation::RenameTable>(&operation.kind);
  if (renamed == nullptr) return nullptr;
  return qsql::visit([](const auto& kind) { return &kind.name; }, renamed->table_name.kind);
}

}  // namespace

void TableHistory::create(const NormalizedTableName& name, std::size_t record) {
  std::vector<Entry>& entries = tables_[name.table];
  // Only a table of the same schema, or of none beside none, refuses it: an
  // unqualified name and a qualified one may well be two tables.
  const bool taken =
      std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.schema == name.schema; });
  // A repeated create leaves the first record in place.
  if (!taken) entries.push_back(Entry{name.schema, record});
}

std::optional<std::size_t> TableHistory::live(const NormalizedTableName& name) const {
  const auto found = tables_.find(name.table);
  if (found == tables_.end()) return std::nullopt;
  // A qualified name finds the table of its own schema first, as the
  // statement names it.
  if (name.schema) {
    for (const Entry& entry : found->second) {
      if (entry.schema == name.schema) return entry.record;
    }
  }
  // Falls back to a loose match that must be unique. With a.t and b.t held, t gives nothing; with
  // only an unqualified t held, a.t finds it.
  std::optional<std::size_t> record;
  for (const Entry& entry : found->second) {
    if (!schemas_fit(entry.schema, name.schema)) continue;
    if (record) return std::nullopt;
    record = entry.record;
  }
  return record;
}

void TableHistory::drop(const NormalizedTableName& name) {
  const auto found = tables_.find(name.table);
  if (found == tables_.end()) return;
  // An unqualified drop forgets every table of that name, in whichever schema, since the one
  // really dropped is not known.
  std::erase_if(found->second, [&](const Entry& entry) { return schemas_fit(entry.schema, name.schema); });
}

// A name that fits more than one table moves none: which one PostgreSQL
// renames is not known here, so neither is found by either name after.
void TableHistory::rename(const NormalizedTableName& name, const std::string& to) {
  const auto found = tables_.find(name.table);
  if (found == tables_.end()) return;
  std::vector<Entry>& entries = found->second;
  const auto fits = [&](const Entry& entry) { return schemas_fit(entry.schema, name.schema); };
  const auto count = std::count_if(entries.begin(), entries.end(), fits);
  // PostgreSQL refuses to rename a table to a name another table holds.
  const auto target = tables_.find(to);
  const bool taken = target != tables_.end() && std::any_of(target->second.begin(), target->second.end(),
                                                             [&](const Entry& entry) {
                                                               return schemas_fit(entry.schema, name.schema);
                                                             });
  // The table keeps its old name here, as the refused rename changes nothing.
  if (count == 1 && taken) return;
  if (count == 1) {
    // Copied out before the erase destroys it. The entry keeps its schema and record, since RENAME
    // TO changes only the table's name.
    const Entry moved = *std::find_if(entries.begin(), entries.end(), fits);
    std::erase_if(entries, fits);
    tables_[to].push_back(moved);
    return;
  }
  // Reached with no fitting entry, where it erases nothing, or with several, which are all
  // forgotten.
  std::erase_if(entries, fits);
}

void TableHistory::follow(const qsql::Statement& statement) {
  if (const qsql::AlterTable* alter = alter_table(statement)) {
    for (const qsql::AlterTableOperation& operation : alter->operations) {
      const qsql::ObjectName* to = new_table_name(operation);
      if (to == nullptr) continue;
      const std::optional<NormalizedTableName> from = normalized_table_name(alter->name);
      const std::optional<NormalizedTableName> renamed = normalized_table_name(*to);
      if (from && renamed) rename(*from, renamed->table);
      // PostgreSQL does not let RENAME TO share an ALTER TABLE with other actions, so the first
      // rename ends the work.
      return;
    }
    return;
  }
  const qsql::Drop* drop = drop_of(statement);
  if (drop == nullptr) return;
  for (const qsql::ObjectName& name : drop->names) {
    const std::optional<NormalizedTableName> dropped = normalized_table_name(name);
    if (!dropped) continue;
    if (drop->object_type == qsql::ObjectType::Table) {
      this->drop(*dropped);
      continue;
    }
    // A schema's name is the last part of its name.
    for (auto& [table, entries] : tables_) {
      // The match is exact, unlike for DROP TABLE: an entry without a schema never equals the
      // dropped name and stays.
      std::erase_if(entries, [&](const Entry& entry) { return entry.schema == dropped->table; });
    }
  }
}

// Judges the statement alone, so it can be true even where no held table is affected.
bool TableHistory::changes_names(const qsql::Statement& statement) {
  if (drop_of(statement) != nullptr) return true;
  const qsql::AlterTable* alter = alter_table(statement);
  return alter != nullptr && std::any_of(alter->operations.begin(), alter->operations.end(),
                                         [](const qsql::AlterTableOperation& operation) {
                                           return new_table_name(operation) != nullptr;
                                         });
}

}  // namespace qlint
