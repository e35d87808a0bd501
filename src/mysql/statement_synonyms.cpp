#include "mysql/statement_synonyms.h"

#include <optional>
#include <utility>

#include "ast/alter_statements.h"
#include "ast/ast_statements.h"
#include "ast/view_ddl.h"

namespace qlint {

void read_synonyms(std::vector<qsql::Statement>& statements) {
  for (qsql::Statement& statement : statements) {
    auto* alter = qsql::get_if<qsql::Box<qsql::AlterView>>(&statement.kind);
    if (alter == nullptr) continue;
    qsql::CreateView view;
    view.or_replace = true;
    view.name = std::move((*alter)->name);
    for (qsql::Ident& column : (*alter)->columns) view.columns.push_back(qsql::ViewColumnDef{std::move(column), std::nullopt, std::nullopt});
    view.query = std::move((*alter)->query);
    statement.kind = qsql::Box<qsql::CreateView>(std::move(view));
  }
}

}  // namespace qlint
