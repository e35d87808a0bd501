#include "mysql/relation_names.h"

#include <fmt/format.h>

#include "ast/ident.h"

namespace qlint {

std::optional<std::string> RelationNames::record_relation(const qsql::Ident& name) {
  if (moved_.contains(name.value)) return std::nullopt;
  std::optional<std::string> moved = take_whole_name(Kind::Relation, name.value, cut_to_longest_name(name.value));
  if (moved) moved_.emplace(name.value, *moved);
  return moved;
}

std::string RelationNames::relation_name(const std::string& mysql) const {
  const auto found = moved_.find(mysql);
  return found == moved_.end() ? cut_to_longest_name(mysql) : found->second;
}

std::optional<std::string> RelationNames::record_constraint(const qsql::Ident& name) {
  const std::string whole = normalized_ident_name(name);
  return take_whole_name(Kind::Constraint, whole, cut_to_longest_name(whole));
}

std::optional<std::string> RelationNames::take_whole_name(Kind kind, const std::string& name, std::string cut) {
  const auto [found, inserted] = taken_.try_emplace(cut, Holder{kind, name});
  if (inserted) return std::nullopt;
  Holder& holder = found->second;
  if (holder.kind == Kind::Index) {
    displaced_.push_back(DisplacedIndex{found->first, std::move(holder.table), holder.statement_id});
    holder = Holder{kind, name};
    return std::nullopt;
  }
  // PostgreSQL keeps a table's constraints apart from the relations: a
  // relation takes the name over, as the one to keep unique.
  if (holder.kind != kind) {
    if (kind == Kind::Relation) holder = Holder{kind, name};
    return std::nullopt;
  }
  if (holder.whole == name) return std::nullopt;
  std::string moved = free_variant(cut);
  taken_.emplace(moved, Holder{kind, name});
  return moved;
}

void RelationNames::begin_statement(StatementId statement) {
  ++statement_;
  statement_id_ = statement;
}

std::string RelationNames::claim_index(std::string_view wanted, std::string_view table) {
  std::string name = cut_to_longest_name(std::string(wanted));
  if (taken_.contains(name)) name = free_variant(name);
  taken_.emplace(name, Holder{Kind::Index, {}, statement_, statement_id_, std::string(table)});
  return name;
}

std::string RelationNames::confirm_index(std::string_view wanted, std::string_view table) {
  const auto found = taken_.find(cut_to_longest_name(std::string(wanted)));
  if (found != taken_.end() && found->second.kind == Kind::Index && found->second.statement == statement_) {
    return found->first;
  }
  return claim_index(wanted, table);
}

std::string RelationNames::free_variant(const std::string& base) const {
  for (std::size_t number = 2;; ++number) {
    const std::string suffix = fmt::format("_{}", number);
    std::string candidate = cut_to_longest_name(base, suffix.size()) + suffix;
    if (!taken_.contains(candidate)) return candidate;
  }
}

std::vector<DisplacedIndex> RelationNames::take_displaced() { return std::exchange(displaced_, {}); }

}  // namespace qlint
