/*
 * Remembers the CREATE TABLE ... LIKE statements that copy defaults, keyed by the source table's
 * name, and finds the first one after a given place. The search follows the order of adding, so
 * statements must be added in script order.
 */
#include "rules/default_copies.h"

#include "ast/ast_statements.h"
#include "rules/name_index.h"

namespace qlint {

namespace {

const qsql::CreateTableLike* like_of(const qsql::CreateTable& create) {
  if (!create.like) return nullptr;
  if (const auto* inside = qsql::get_if<qsql::CreateTableLikeKind::Parenthesized>(&create.like->kind)) {
    return &inside->like;
  }
  return &qsql::get_if<qsql::CreateTableLikeKind::Plain>(&create.like->kind)->like;
}

}  // namespace

void DefaultCopies::add(const qsql::CreateTable& create, std::uint64_t place) {
  const qsql::CreateTableLike* like = like_of(create);
  // A LIKE that does not ask for the defaults leaves them behind and is not recorded.
  if (like == nullptr || like->defaults != qsql::CreateTableLikeDefaults::Including) return;
  std::optional<NormalizedTableName> source = normalized_table_name(like->name);
  if (!source) return;
  by_source_[name_key({source->table})].push_back(Copy{std::move(source->schema), place});
}

std::optional<std::uint64_t> DefaultCopies::first_after(const NormalizedTableName& table,
                                                        std::uint64_t after) const {
  const auto found = by_source_.find(name_key({table.table}));
  if (found == by_source_.end()) return std::nullopt;
  for (const Copy& copy : found->second) {
    // The bound is exclusive: with copies at 3 and 8, asking after 3 gives 8, and asking after 8
    // gives nothing.
    if (copy.place <= after) continue;
    if (copy.schema && table.schema && *copy.schema != *table.schema) continue;
    return copy.place;
  }
  return std::nullopt;
}

}  // namespace qlint
