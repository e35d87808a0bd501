/*
 * Indexes by name the tables and sequences a script creates, so that the name of an identity's
 * sequence can be worked out as of a given chunk. The constructor replays the statements in order,
 * and each sequence name it derives depends on what was added before it. Later callers can add
 * relations too, and all queries read the same index.
 */
#include "rules/created_relations.h"

#include <algorithm>

#include "ast/ast_statements.h"
#include "rules/column_checks.h"
#include "rules/default_sequence_name.h"

namespace qlint {

namespace {

// A missing schema matches any other, so none matches both a and b although a does not match b.
// Such a relation cannot be part of a hash key, which is why the index is keyed by name alone.
bool same_schema(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return !a || !b || *a == *b;
}

}  // namespace

CreatedRelations::CreatedRelations(const ChunkStatements& parsed) {
  const std::set<std::size_t> none;
  for (std::size_t i = 0; i < parsed.statements.size(); ++i) {
    const auto& kind = parsed.statements[i]->kind;
    const std::size_t chunk = parsed.chunk_indices[i];
    if (const auto* sequence = qsql::get_if<qsql::Box<qsql::CreateSequence>>(&kind)) {
      if (std::optional<NormalizedTableName> name = normalized_table_name((*sequence)->name)) {
        add(name->schema, name->table, chunk);
      }
      continue;
    }
    const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&kind);
    if (create == nullptr) continue;
    std::optional<NormalizedTableName> table = normalized_table_name((*create)->name);
    if (!table) continue;
    // The table goes in before its sequences, and each sequence before the next column is looked
    // at, since PostgreSQL avoids names already in use. If table a has a serial b_c, its sequence
    // is a_b_c_seq; a later table a_b with a serial c would want the same name and gets
    // a_b_c_seq1.
    add(table->schema, table->table, chunk);
    for (const qsql::ColumnDef& column : (*create)->columns) {
      if (!has_own_sequence(column)) continue;
      QualifiedName sequence = identity_sequence(*table, normalized_ident_name(column.name), chunk, none);
      add(sequence.schema, sequence.name, chunk);
    }
  }
}

void CreatedRelations::add(const std::optional<std::string>& schema, const std::string& name, std::size_t chunk) {
  by_name_[name].push_back(Created{schema, chunk});
}

bool CreatedRelations::taken_by(const std::optional<std::string>& schema, const std::string& name,
                                std::size_t chunk, const std::set<std::size_t>& left_out) const {
  const auto found = by_name_.find(name);
  if (found == by_name_.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(), [&](const Created& created) {
    // The chunk itself is included, so that relations made by the same statement also count as
    // taken.
    return created.chunk <= chunk && same_schema(created.schema, schema) && !left_out.contains(created.chunk);
  });
}

QualifiedName CreatedRelations::identity_sequence(const NormalizedTableName& table, const std::string& column,
                                                  std::size_t chunk, const std::set<std::size_t>& left_out) const {
  return QualifiedName{table.schema, free_sequence_name(table.table, column, [&](const std::string& name) {
                         return taken_by(table.schema, name, chunk, left_out);
                       })};
}

std::optional<std::size_t> CreatedRelations::created_after(const QualifiedName& name, std::size_t chunk,
                                                           const std::set<std::size_t>& left_out) const {
  const auto found = by_name_.find(name.name);
  if (found == by_name_.end()) return std::nullopt;
  std::optional<std::size_t> first;
  for (const Created& created : found->second) {
    if (!same_schema(created.schema, name.schema)) continue;
    // The lowest chunk is searched for because add can append out of script order. With creations
    // at chunks 3 and 7, asking after 2 gives 3, but asking after 5 gives nothing: the name
    // already existed by then.
    if (!first || created.chunk < *first) first = created.chunk;
  }
  if (!first || *first <= chunk || left_out.contains(*first)) return std::nullopt;
  return first;
}

}  // namespace qlint
