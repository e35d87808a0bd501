#include "mysql/alter_table.h"

#include <utility>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "mysql/constraints.h"
#include "mysql/requote.h"

namespace qlint {

namespace {

// ALGORITHM and LOCK choose how MySQL carries out the change, not what it
// makes; PostgreSQL has neither.
bool is_online_ddl_hint(const qsql::AlterTableOperation& operation) {
  return qsql::holds_alternative<qsql::AlterTableOperation::Algorithm>(operation.kind) ||
         qsql::holds_alternative<qsql::AlterTableOperation::Lock>(operation.kind);
}

}  // namespace

// PostgreSQL reads ADD KEY k (a) as a column named key of a type k, and has
// no ADD INDEX: each such key is taken out of the statement.
std::vector<qsql::Statement> translate_alter_table(qsql::AlterTable& alter, std::vector<Diagnostic>& diagnostics) {
  // The statement's own names are re-quoted with the rest of its text; the
  // lifted indexes take a re-quoted copy.
  qsql::ObjectName table = alter.name;
  requote_object_name(table);
  const std::string base_name = base_name_of(table);
  std::vector<qsql::Statement> lifted;
  std::vector<qsql::AlterTableOperation> kept;
  kept.reserve(alter.operations.size());
  for (qsql::AlterTableOperation& operation : alter.operations) {
    if (is_online_ddl_hint(operation)) continue;
    auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
    if (add == nullptr || translate_table_constraint(add->constraint, table, base_name, lifted, diagnostics)) {
      kept.push_back(std::move(operation));
    }
  }
  alter.operations = std::move(kept);
  return lifted;
}

}  // namespace qlint
