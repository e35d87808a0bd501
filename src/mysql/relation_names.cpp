#include "mysql/relation_names.h"

#include <fmt/format.h>

#include "ast/ident.h"

namespace qlint {

void RelationNames::record_relation(const qsql::Ident& name) {
  std::string key = postgres_name(name);
  const auto [found, inserted] = taken_.try_emplace(std::move(key), Holder{});
  if (inserted || !found->second.index) return;
  displaced_.push_back(DisplacedIndex{found->first, std::move(found->second.table), found->second.first_chunk});
  found->second = Holder{};
}

void RelationNames::record_other(const qsql::Ident& name) { taken_.try_emplace(postgres_name(name), Holder{}); }

void RelationNames::begin_statement(std::size_t first_chunk) {
  ++statement_;
  first_chunk_ = first_chunk;
}

std::string RelationNames::claim_index(std::string_view wanted, std::string_view table) {
  std::string name = cut_to_longest_name(std::string(wanted));
  if (taken_.contains(name)) name = free_variant(name);
  taken_.emplace(name, Holder{true, statement_, first_chunk_, std::string(table)});
  return name;
}

std::string RelationNames::confirm_index(std::string_view wanted, std::string_view table) {
  const auto found = taken_.find(cut_to_longest_name(std::string(wanted)));
  if (found != taken_.end() && found->second.index && found->second.statement == statement_) return found->first;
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
