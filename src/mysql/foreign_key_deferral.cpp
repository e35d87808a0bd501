#include "mysql/foreign_key_deferral.h"

#include <utility>

#include "ast/alter_table.h"
#include "ast/create_table.h"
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

// The parts' texts joined by ".": the translation keeps the texts as MySQL
// wrote them, and a name written with and without its schema counts as two,
// which defers a key where it need not, never the other way round.
std::string ForeignKeyDeferral::key_of(const qsql::ObjectName& name) {
  std::string key;
  for (const qsql::ObjectNamePart& part : name.parts) {
    if (!key.empty()) key += '.';
    if (const auto* ident = qsql::get_if<qsql::Ident>(&part.kind)) key += ident->value;
  }
  return key;
}

void ForeignKeyDeferral::take_forward_keys(qsql::CreateTable& table, std::uint64_t line) {
  const std::string own = key_of(table.name);
  std::vector<qsql::TableConstraint> kept;
  kept.reserve(table.constraints.size());
  for (qsql::TableConstraint& constraint : table.constraints) {
    const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind);
    const std::string referenced = key == nullptr ? std::string() : key_of(key->foreign_table);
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
