/*
 * Replaces each ALTER VIEW in the list by a DROP VIEW and a CREATE VIEW at the same place, moving
 * the other statements over unchanged and in order. A list without one returns early and is not
 * rebuilt.
 */
#include "mysql/statement_synonyms.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ast/alter_statements.h"
#include "ast/ast_statements.h"
#include "ast/drop_statements.h"
#include "ast/view_ddl.h"

namespace qlint {

void read_synonyms(std::vector<qsql::Statement>& statements) {
  if (std::none_of(statements.begin(), statements.end(), [](const qsql::Statement& statement) {
        return qsql::holds_alternative<qsql::Box<qsql::AlterView>>(statement.kind);
      })) {
    return;
  }
  std::vector<qsql::Statement> read;
  // One ALTER VIEW becomes two statements, hence the one extra place; with more of them the vector
  // grows.
  read.reserve(statements.size() + 1);
  for (qsql::Statement& statement : statements) {
    auto* alter = qsql::get_if<qsql::Box<qsql::AlterView>>(&statement.kind);
    if (alter == nullptr) {
      read.push_back(std::move(statement));
      continue;
    }
    qsql::Drop drop;
    drop.object_type = qsql::ObjectType::View;
    // Copied, not moved: the CREATE VIEW below still takes the name from the same node.
    drop.names.push_back((*alter)->name);
    read.push_back(qsql::Statement{std::move(drop)});
    qsql::CreateView view;
    view.name = std::move((*alter)->name);
    for (qsql::Ident& column : (*alter)->columns) {
      view.columns.push_back(qsql::ViewColumnDef{std::move(column), std::nullopt, std::nullopt});
    }
    view.query = std::move((*alter)->query);
    read.push_back(qsql::Statement{std::move(view)});
  }
  statements = std::move(read);
}

}  // namespace qlint
