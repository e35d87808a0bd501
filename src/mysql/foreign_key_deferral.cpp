#include "mysql/foreign_key_deferral.h"

#include <utility>

#include "ast/alter_table.h"
#include "ast/create_table.h"
#include "mysql/identity_columns.h"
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

void ForeignKeyDeferral::take_forward_keys(qsql::CreateTable& table, std::uint64_t line) {
  const std::string own = table_key(table.name);
  std::vector<qsql::TableConstraint> kept;
  kept.reserve(table.constraints.size());
  for (qsql::TableConstraint& constraint : table.constraints) {
    const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind);
    const std::string referenced = key == nullptr ? std::string() : table_key(key->foreign_table);
    if (key == nullptr || referenced == own || created_.contains(referenced)) {
      kept.push_back(std::move(constraint));
    } else {
      deferred_.push_back(DeferredStatement{line, add_constraint(table.name, std::move(constraint))});
    }
  }
  table.constraints = std::move(kept);
  created_.insert(own);
}

std::vector<DeferredStatement> ForeignKeyDeferral::take_statements() { return std::exchange(deferred_, {}); }

}  // namespace qlint
