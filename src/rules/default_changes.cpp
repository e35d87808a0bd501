/*
 * Records which statements set or drop a column's default and finds the first that matters for a
 * given column. Entries are searched in the order they were added, so the caller must add
 * statements in script order and count places the same way throughout.
 */
#include "rules/default_changes.h"

#include "ast/ast_statements.h"
#include "rules/name_index.h"
#include "rules/sequence_call.h"

namespace qlint {

void DefaultChanges::add(const qsql::AlterTable& alter, std::uint64_t place) {
  std::optional<NormalizedTableName> table;
  for (const qsql::AlterTableOperation& operation : alter.operations) {
    const auto* column = qsql::get_if<qsql::AlterTableOperation::AlterColumn>(&operation.kind);
    if (column == nullptr) continue;
    const auto* set_default = qsql::get_if<qsql::AlterColumnOperation::SetDefault>(&column->op.kind);
    if (set_default == nullptr && !qsql::holds_alternative<qsql::AlterColumnOperation::DropDefault>(column->op.kind)) {
      continue;
    }
    if (!table) table = normalized_table_name(alter.name);
    // If the table's name cannot be normalized, nothing of the statement is recorded.
    if (!table) return;
    const std::string* sequence =
        set_default == nullptr ? nullptr : sequence_call_argument(set_default->value, "nextval");
    by_column_[name_key({table->table, normalized_ident_name(column->column_name)})].push_back(
        Change{table->schema, sequence == nullptr ? std::nullopt : std::optional(split_qualified_name(*sequence)),
               place});
  }
}

std::optional<std::uint64_t> DefaultChanges::first_change(const NormalizedTableName& table, const std::string& column,
                                                          std::optional<std::uint64_t> passed_place,
                                                          const QualifiedName* same_sequence) const {
  const auto found = by_column_.find(name_key({table.table, column}));
  if (found == by_column_.end()) return std::nullopt;
  for (const Change& change : found->second) {
    // With changes at places 4 and 9 and a passed place of 4, the answer is 9. Without a passed
    // place the comparison is never true.
    if (change.place == passed_place) continue;
    if (change.schema && table.schema && *change.schema != *table.schema) continue;
    if (same_sequence != nullptr && change.sequence == *same_sequence) continue;
    return change.place;
  }
  return std::nullopt;
}

}  // namespace qlint
