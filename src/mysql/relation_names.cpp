/*
 * Settles who holds each name once it is cut as PostgreSQL cuts it, with taken_ mapping each cut
 * name to its holder. A table or view takes a name over from an index, a constraint or an object
 * PostgreSQL made; an index claimed later gives way to whatever holds the name; two relations or
 * two constraints equal after the cut are told apart by number. begin_statement comes before a
 * statement's index claims, since each is marked with the current statement.
 */
#include "mysql/relation_names.h"

#include <fmt/format.h>

#include "ast/ident.h"
#include "util/utf8.h"

namespace qlint {

std::optional<std::string> RelationNames::record_relation(const qsql::Ident& name) {
  const TableKey key(name.value);
  // A later mention of a moved name changes nothing. Without this check it would meet the other
  // holder of its cut again and be numbered anew, `_2` first and then `_3`.
  if (moved_.contains(key)) return std::nullopt;
  std::optional<std::string> moved = take_whole_name(Kind::Relation, name.value, cut_to_longest_name(name.value));
  if (moved) moved_.emplace(key, *moved);
  return moved;
}

// Ask before record_relation records the same name, which turns the holder into a relation and the
// answer into null. The pointer leads into taken_ and holds until that entry is replaced or
// erased.
const std::string* RelationNames::made_by_postgres(const qsql::Ident& name) const {
  const auto found = taken_.find(cut_to_longest_name(name.value));
  return found != taken_.end() && found->second.kind == Kind::Made ? &found->second.whole : nullptr;
}

std::string RelationNames::relation_name(const TableKey& mysql) const {
  const auto found = moved_.find(mysql);
  return found == moved_.end() ? cut_to_longest_name(mysql.text()) : found->second;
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
    // The holder is overwritten next, so its table's text can be moved out.
    displaced_.push_back(DisplacedIndex{found->first, std::move(holder.table), holder.statement_id});
    holder = Holder{kind, name};
    return std::nullopt;
  }
  // PostgreSQL keeps a table's constraints apart from the relations: a
  // relation takes the name over, as the one to keep unique. It takes over a
  // name PostgreSQL made too, told by the caller.
  if (holder.kind != kind) {
    if (kind == Kind::Relation) holder = Holder{kind, name};
    return std::nullopt;
  }
  if (holder.whole == name) return std::nullopt;
  std::string moved = free_variant(cut);
  taken_.emplace(moved, Holder{kind, name});
  return moved;
}

namespace {

// `name` shortened to at most `bytes` bytes, never inside a character.
std::string_view clipped(std::string_view name, std::size_t bytes) {
  if (name.size() <= bytes) return name;
  return name.substr(0, qsql::utf8_character_boundary(name, bytes));
}

}  // namespace

std::string made_name(std::string_view table, std::string_view addition, std::string_view label) {
  // The label is never shortened. For a table of 60 bytes, an addition of 10 and the label `pkey`,
  // the overhead is 6 and the room 57, so the table keeps 47 bytes: 47 + 1 + 10 + 1 + 4 = 63.
  const std::size_t overhead = label.size() + 1 + (addition.empty() ? 0 : 1);
  const std::size_t room = kLongestName > overhead ? kLongestName - overhead : 0;
  std::size_t table_bytes = table.size();
  std::size_t addition_bytes = addition.size();
  while (table_bytes + addition_bytes > room) {
    if (table_bytes > addition_bytes) {
      --table_bytes;
    } else {
      // A tie costs the addition its byte. It is at least as long as the table here, and the sum
      // is above zero, so the count cannot wrap.
      --addition_bytes;
    }
  }
  std::string name(clipped(table, table_bytes));
  if (!addition.empty()) {
    name += '_';
    name += clipped(addition, addition_bytes);
  }
  name += '_';
  name += label;
  return name;
}

void RelationNames::claim_made(std::string_view table, std::string_view addition, std::string_view label,
                               std::string what) {
  std::string name = made_name(table, addition, label);
  for (std::size_t number = 1;; ++number) {
    const auto found = taken_.find(name);
    // The same object made again, its table dropped and created anew, takes
    // its name again; a constraint's name is no relation's; and the
    // statement's own indexes, written after its table, move off the name.
    const Holder* holder = found == taken_.end() ? nullptr : &found->second;
    if (holder == nullptr || holder->kind == Kind::Constraint ||
        (holder->kind == Kind::Made && holder->whole == what) ||
        (holder->kind == Kind::Index && holder->statement == statement_)) {
      break;
    }
    name = made_name(table, addition, fmt::format("{}{}", label, number));
  }
  made_[std::string(table)].push_back(name);
  // An index of this statement loses the name without an entry in displaced_; confirm_index then
  // finds no index under it and claims another.
  taken_.insert_or_assign(std::move(name), Holder{Kind::Made, std::move(what)});
}

void RelationNames::rename_made(const std::string& table, const std::string& renamed) {
  auto moved = made_.extract(table);
  if (moved.empty()) return;
  moved.key() = renamed;
  made_.insert(std::move(moved));
}

void RelationNames::drop_made(const std::string& table) {
  const auto found = made_.find(table);
  if (found == made_.end()) return;
  for (const std::string& name : found->second) {
    const auto held = taken_.find(name);
    // A table or view may have taken the name over since, and then keeps it.
    if (held != taken_.end() && held->second.kind == Kind::Made) taken_.erase(held);
  }
  made_.erase(found);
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
  // Pass the name claim_index returned: where `idx` became `idx_2`, asking for `idx` meets the
  // other holder and claims yet another name.
  if (found != taken_.end() && found->second.kind == Kind::Index && found->second.statement == statement_) {
    return found->first;
  }
  return claim_index(wanted, table);
}

std::string RelationNames::free_variant(const std::string& base) {
  // The count stays at the variant returned, so the caller must enter that name in taken_ for the
  // next call to pass it.
  std::size_t& number = last_variant_.try_emplace(base, 2).first->second;
  for (;; ++number) {
    const std::string suffix = fmt::format("_{}", number);
    std::string candidate = cut_to_longest_name(base, suffix.size()) + suffix;
    if (!taken_.contains(candidate)) return candidate;
  }
}

std::vector<DisplacedIndex> RelationNames::take_displaced() { return std::exchange(displaced_, {}); }

}  // namespace qlint
