#include "mysql/foreign_key_deferral.h"

#include <algorithm>
#include <utility>

#include "ast/alter_table.h"
#include "ast/create_table.h"
#include "mysql/identity_columns.h"
#include "mysql/name_model.h"
#include "util/variant.h"

namespace qlint {

namespace {

qsql::Statement add_constraint(const qsql::ObjectName& table, qsql::TableConstraint constraint) {
  qsql::AlterTable alter;
  alter.name = table;
  alter.operations.push_back(
      qsql::AlterTableOperation{qsql::AlterTableOperation::AddConstraint{std::move(constraint), false}});
  return qsql::Statement{std::move(alter)};
}

}  // namespace

void ForeignKeyDeferral::record_created(const qsql::ObjectName& table) {
  created_.try_emplace(TableKey(table), recorded_++);
}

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
      deferred_.push_back(
          Deferred{place, own, DeferredStatement{line, add_constraint(table.name, std::move(constraint))}});
    }
  }
  table.constraints = std::move(kept);
}

void ForeignKeyDeferral::defer_key(const qsql::ObjectName& table, qsql::TableConstraint key, std::uint64_t line) {
  deferred_.push_back(Deferred{recorded_, TableKey(table), DeferredStatement{line, add_constraint(table, std::move(key))}});
}

void ForeignKeyDeferral::drop_table(const qsql::ObjectName& table) {
  if (!deferred_.empty()) dropped_before_[TableKey(table)] = deferred_.size();
}

std::vector<DeferredStatement> ForeignKeyDeferral::take_statements() {
  if (!dropped_before_.empty()) {
    std::vector<Deferred> kept;
    kept.reserve(deferred_.size());
    for (std::size_t at = 0; at < deferred_.size(); ++at) {
      const auto dropped = dropped_before_.find(deferred_[at].table);
      if (dropped == dropped_before_.end() || at >= dropped->second) kept.push_back(std::move(deferred_[at]));
    }
    deferred_ = std::move(kept);
    dropped_before_.clear();
  }
  std::stable_sort(deferred_.begin(), deferred_.end(),
                   [](const Deferred& a, const Deferred& b) { return a.place < b.place; });
  std::vector<DeferredStatement> statements;
  statements.reserve(deferred_.size());
  for (Deferred& deferred : deferred_) statements.push_back(std::move(deferred.statement));
  deferred_.clear();
  return statements;
}

}  // namespace qlint
