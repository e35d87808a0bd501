/*
 * Goes over each chunk's statements twice, first handing its ALTER TABLEs to one callback, then
 * its CREATE TABLEs to the other.
 */
#include "rules/table_walk.h"

#include "ast/ast_statements.h"

namespace qlint {

void walk_tables(const std::vector<ParsedChunk>& chunks,
                 const std::function<void(const qsql::AlterTable&, const StatementChunk&)>& on_alter,
                 const std::function<void(const qsql::CreateTable&)>& on_create) {
  for (const ParsedChunk& parsed : chunks) {
    // A chunk that failed to parse has no statements to visit, so neither callback hears of it.
    if (!parsed.parse.ok()) continue;
    for (const qsql::Statement& statement : parsed.parse.value()) {
      if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) on_alter(**alter, parsed.chunk);
    }
    for (const qsql::Statement& statement : parsed.parse.value()) {
      if (const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) on_create(**create);
    }
  }
}

}  // namespace qlint
