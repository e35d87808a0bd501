/*
 * Takes foreign keys that refer to tables not yet created out of their CREATE TABLE and turns each
 * into an ALTER TABLE that adds the constraint later. Created tables get ascending places, which
 * decide what counts as a forward reference and the order of the statements handed back. While
 * keys wait, renames are written into the stored statements through an index from table name to
 * positions in the deferred list, and drops are noted as a position in that list. Renames are also
 * logged until a waiting chunk is announced, so that a key deferred from then on can catch up with
 * them. Taking the statements comes last: it applies the drops, sorts and empties the list.
 */
#include "mysql/foreign_key_deferral.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ast/alter_table.h"
#include "ast/create_table.h"
#include "mysql/identity_columns.h"
#include "mysql/name_model.h"
#include "util/variant.h"

namespace qlint {

namespace {

// The single operation built here is the shape that alter_of and key_of unpack again when a rename
// has to edit a waiting statement.
qsql::Statement add_constraint(const qsql::ObjectName& table, qsql::TableConstraint constraint) {
  qsql::AlterTable alter;
  alter.name = table;
  alter.operations.push_back(
      qsql::AlterTableOperation{qsql::AlterTableOperation::AddConstraint{std::move(constraint), false}});
  return qsql::Statement{std::move(alter)};
}

qsql::AlterTable& alter_of(qsql::Statement& statement) { return *qsql::get<qsql::Box<qsql::AlterTable>>(statement.kind); }

// Holds only for a statement made by add_constraint around a foreign key, since it takes the first
// operation and that constraint kind without testing.
qsql::ForeignKeyConstraint& key_of(qsql::Statement& statement) {
  auto& add = qsql::get<qsql::AlterTableOperation::AddConstraint>(alter_of(statement).operations.front().kind);
  return qsql::get<qsql::ForeignKeyConstraint>(add.constraint.kind);
}

void rename_in(std::vector<qsql::Ident>& columns, const ColumnKey& column, const qsql::Ident& renamed) {
  for (qsql::Ident& named : columns) {
    if (ColumnKey(named.value) == column) named = renamed;
  }
}

}  // namespace

// A key can match on both sides, when a table refers to itself, so the two tests are independent
// and both names or column lists are changed.
void ForeignKeyDeferral::follow(const Rename& rename, qsql::ObjectName& table, qsql::ForeignKeyConstraint& key) {
  const bool own = TableKey(table) == rename.table;
  const bool referenced = TableKey(key.foreign_table) == rename.table;
  if (rename.renamed_table) {
    if (own) table = *rename.renamed_table;
    if (referenced) key.foreign_table = *rename.renamed_table;
    return;
  }
  if (own) rename_in(key.columns, rename.column, rename.renamed_column);
  if (referenced) rename_in(key.referred_columns, rename.column, rename.renamed_column);
}

// The first place of a name stands if it is recorded again, but the counter still advances, so
// places count calls and not distinct tables.
void ForeignKeyDeferral::record_created(const qsql::ObjectName& table) {
  created_.try_emplace(TableKey(table), recorded_++);
}

// A key stays inline if it refers to its own table or to one with a lower place. With a at 0 and b
// at 1, b's key to a stays (0 < 1), while a's key to b is deferred, as is a key to a table never
// recorded.
void ForeignKeyDeferral::take_forward_keys(qsql::CreateTable& table, std::size_t place, std::uint64_t line) {
  const TableKey own(table.name);
  const auto created_before = [&](const TableKey& name) {
    const auto found = created_.find(name);
    return found != created_.end() && found->second < place;
  };
  std::vector<qsql::TableConstraint> kept;
  kept.reserve(table.constraints.size());
  for (qsql::TableConstraint& constraint : table.constraints) {
    const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind);
    if (key == nullptr || TableKey(key->foreign_table) == own || created_before(TableKey(key->foreign_table))) {
      kept.push_back(std::move(constraint));
    } else {
      defer(place, table.name, std::move(constraint), line);
    }
  }
  table.constraints = std::move(kept);
}

// The current count serves as the place, so after two recorded tables the key gets 2 and sorts
// behind those of places 0 and 1.
void ForeignKeyDeferral::defer_key(const qsql::ObjectName& table, qsql::TableConstraint key, std::uint64_t line) {
  defer(recorded_, table, std::move(key), line);
}

void ForeignKeyDeferral::defer(std::size_t place, qsql::ObjectName table, qsql::TableConstraint key,
                               std::uint64_t line) {
  auto* foreign = qsql::get_if<qsql::ForeignKeyConstraint>(&key.kind);
  // This must precede the indexing below, which files the key under the names it has after the
  // renames.
  if (waiting_after_ && foreign != nullptr) follow_first_pass_renames(*waiting_after_, table, *foreign);
  const TableKey own(table);
  naming_[own].push_back(deferred_.size());
  if (foreign != nullptr) {
    const TableKey referenced(foreign->foreign_table);
    // A self-reference is indexed once, so a later rename visits it once.
    if (referenced != own) naming_[referenced].push_back(deferred_.size());
  }
  deferred_.push_back(Deferred{place, own, DeferredStatement{line, add_constraint(table, std::move(key))}});
}

// Jumps from one relevant rename to the next instead of replaying the whole log. The names are
// looked up afresh after each step: with a to b at 0 and b to c at 3, a key on a becomes b, then
// searches from 1 under b, finds 3 and ends as c.
void ForeignKeyDeferral::follow_first_pass_renames(std::size_t from, qsql::ObjectName& table,
                                                   qsql::ForeignKeyConstraint& key) const {
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  const auto next_naming = [&](const TableKey& name, std::size_t at) {
    const auto found = renames_of_.find(name);
    if (found == renames_of_.end()) return kNone;
    // The positions are in ascending order because the log only grows at its end, which the binary
    // search needs.
    const auto next = std::lower_bound(found->second.begin(), found->second.end(), at);
    return next == found->second.end() ? kNone : *next;
  };
  for (std::size_t at = from;;) {
    const std::size_t next = std::min(next_naming(TableKey(table), at), next_naming(TableKey(key.foreign_table), at));
    if (next == kNone) return;
    follow(first_pass_renames_[next], table, key);
    at = next + 1;
  }
}

void ForeignKeyDeferral::keep_first_pass_rename(Rename rename) {
  // The log's size before the append is the position the rename is about to take.
  renames_of_[rename.table].push_back(first_pass_renames_.size());
  first_pass_renames_.push_back(std::move(rename));
}

// From here on renames are no longer logged, and each key deferred first follows the logged ones
// from this position onward.
void ForeignKeyDeferral::translate_waiting_chunk(std::size_t renames_before) { waiting_after_ = renames_before; }

void ForeignKeyDeferral::drop_table(const qsql::ObjectName& table) {
  // Stores how many keys were waiting at the drop. With three waiting, the table's own keys at
  // positions 0 to 2 are discarded later, and one deferred afterwards at 3 is kept.
  if (!deferred_.empty()) dropped_before_[TableKey(table)] = deferred_.size();
}

void ForeignKeyDeferral::rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed) {
  const TableKey key(table);
  const TableKey renamed_key(renamed);
  if (!waiting_after_) keep_first_pass_rename(Rename{key, renamed, {}, {}});
  if (const auto created = created_.find(key); created != created_.end()) {
    // The new name inherits the old place, so references to it are judged as before, unless that
    // name already has a place of its own.
    created_.try_emplace(renamed_key, created->second);
  }
  const auto naming = naming_.find(key);
  if (naming == naming_.end() || key == renamed_key) return;
  // The positions are moved out before the erase, which destroys the entry, and before the
  // insertion under the new name, which may invalidate the iterator.
  const std::vector<std::size_t> places = std::move(naming->second);
  naming_.erase(naming);
  std::vector<std::size_t>& renamed_places = naming_[renamed_key];
  for (const std::size_t place : places) {
    Deferred& deferred = deferred_[place];
    if (deferred.table == key) {
      // The stored table key and the name in the statement change together, because drops and
      // column renames find the owner by the stored key.
      deferred.table = renamed_key;
      alter_of(deferred.statement.statement).name = renamed;
    }
    qsql::ForeignKeyConstraint& foreign = key_of(deferred.statement.statement);
    if (TableKey(foreign.foreign_table) == key) foreign.foreign_table = renamed;
    renamed_places.push_back(place);
  }
}

void ForeignKeyDeferral::rename_column(const qsql::ObjectName& table, std::string_view column,
                                       const qsql::Ident& renamed) {
  const TableKey key(table);
  if (!waiting_after_) keep_first_pass_rename(Rename{key, std::nullopt, ColumnKey(column), renamed});
  const auto naming = naming_.find(key);
  if (naming == naming_.end()) return;
  const ColumnKey old(column);
  for (const std::size_t place : naming->second) {
    Deferred& deferred = deferred_[place];
    qsql::ForeignKeyConstraint& foreign = key_of(deferred.statement.statement);
    // The column lists belong to different tables: the owner's rename touches the referring
    // columns, the referenced table's rename the referred ones.
    if (deferred.table == key) rename_in(foreign.columns, old, renamed);
    if (TableKey(foreign.foreign_table) == key) rename_in(foreign.referred_columns, old, renamed);
  }
}

std::vector<DeferredStatement> ForeignKeyDeferral::take_statements() {
  // The index holds positions in the deferred list, which the filtering and sorting below would
  // make stale.
  naming_.clear();
  if (!dropped_before_.empty()) {
    std::vector<Deferred> kept;
    kept.reserve(deferred_.size());
    for (std::size_t at = 0; at < deferred_.size(); ++at) {
      const auto dropped = dropped_before_.find(deferred_[at].table);
      // Drops are applied before the sort, as they compare positions in order of deferral.
      if (dropped == dropped_before_.end() || at >= dropped->second) kept.push_back(std::move(deferred_[at]));
    }
    deferred_ = std::move(kept);
    dropped_before_.clear();
  }
  // Stability keeps keys of the same place in the order they were deferred.
  std::stable_sort(deferred_.begin(), deferred_.end(),
                   [](const Deferred& a, const Deferred& b) { return a.place < b.place; });
  std::vector<DeferredStatement> statements;
  statements.reserve(deferred_.size());
  for (Deferred& deferred : deferred_) statements.push_back(std::move(deferred.statement));
  deferred_.clear();
  return statements;
}

}  // namespace qlint
