/*
 * Collects the statements that move a sequence to another schema, set its owner or drop it, and
 * answers which of them comes first after a given place. Statements go in through add(), and
 * first_after() goes through them in that same order, so its answer is the earliest only if places
 * were added in ascending order.
 */
#include "rules/identity_sequence_refusals.h"

#include "ast/ast_statements.h"

namespace qlint {

void IdentitySequenceRefusals::record(const qsql::ObjectName& sequence, std::uint64_t place,
                                      std::vector<std::string> owner) {
  std::optional<NormalizedTableName> name = normalized_table_name(sequence);
  if (!name) return;
  // Keyed by the bare name; the schema is kept beside it, so that a name without one can match any
  // schema.
  by_sequence_[name->table].push_back(Refusal{std::move(name->schema), place, std::move(owner)});
}

void IdentitySequenceRefusals::add(const qsql::Statement& statement, std::uint64_t place) {
  if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterSequence>>(&statement.kind)) {
    const auto& operation = (*alter)->operation.kind;
    if (qsql::holds_alternative<qsql::AlterSequenceOperation::SetSchema>(operation)) {
      // With an empty owner the entry is never passed over as an ownership match in first_after().
      record((*alter)->name, place, {});
      return;
    }
    const auto* options = qsql::get_if<qsql::AlterSequenceOperation::Options>(&operation);
    // Options without OWNED BY are not recorded.
    if (options == nullptr || !options->owned_by) return;
    // The last two parts of table.column read as a table's name: the table
    // in place of the schema, the column in place of the table. NONE has one.
    std::vector<std::string> owner;
    // OWNED BY NONE has a single part, so the owner stays empty and the statement counts for
    // whatever column is asked about.
    if (std::optional<NormalizedTableName> column = normalized_table_name(*options->owned_by); column && column->schema) {
      owner = {std::move(*column->schema), std::move(column->table)};
    }
    record((*alter)->name, place, std::move(owner));
    return;
  }
  const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind);
  if (drop == nullptr || (*drop)->object_type != qsql::ObjectType::Sequence) return;
  // DROP SEQUENCE a, b makes two entries with the same place.
  for (const qsql::ObjectName& name : (*drop)->names) record(name, place, {});
}

std::optional<std::uint64_t> IdentitySequenceRefusals::first_after(const QualifiedName& sequence,
                                                                   std::uint64_t after,
                                                                   const NormalizedTableName* owner_table,
                                                                   const std::string* owner_column) const {
  const auto found = by_sequence_.find(sequence.name);
  if (found == by_sequence_.end()) return std::nullopt;
  for (const Refusal& refusal : found->second) {
    // A statement at `after` itself does not count.
    if (refusal.place <= after) continue;
    if (refusal.schema && sequence.schema && *refusal.schema != *sequence.schema) continue;
    const std::vector<std::string>& owner = refusal.owner;
    // An OWNED BY that names the very column asked about is passed over. `owner_column` is read
    // whenever `owner_table` is given and an owner was recorded, so the two must be passed
    // together.
    if (owner_table != nullptr && owner.size() >= 2 && owner.back() == *owner_column &&
        owner[owner.size() - 2] == owner_table->table) {
      continue;
    }
    return refusal.place;
  }
  return std::nullopt;
}

}  // namespace qlint
