/*
 * Takes the foreign keys each section has put off, checks each against that section's tables, and
 * appends those that can be built to the output. Checks and respelling use MySQL names, so they
 * run before write_table_names changes them.
 */
#include "mysql/deferred_key_statements.h"

#include <utility>
#include <vector>

#include "ast/ast_statements.h"
#include "mysql/chunk_translation.h"
#include "mysql/database_section.h"
#include "mysql/foreign_key_targets.h"
#include "mysql/requote_text.h"
#include "mysql/table_names.h"
#include "mysql/written_names.h"

namespace qlint {

void append_deferred_foreign_keys(std::deque<DatabaseSection>& sections, Translation& out) {
  for (DatabaseSection& section : sections) {
    for (DeferredStatement& deferred : section.foreign_keys.take_statements()) {
      // Each deferred statement must be an ALTER TABLE whose first operation adds a foreign key.
      auto& alter = *qsql::get<qsql::Box<qsql::AlterTable>>(deferred.statement.kind);
      auto& add = qsql::get<qsql::AlterTableOperation::AddConstraint>(alter.operations.front().kind);
      auto& key = qsql::get<qsql::ForeignKeyConstraint>(add.constraint.kind);
      for (qsql::Ident& column : key.referred_columns) section.records.respell(key.foreign_table, column);
      const std::size_t mark = out.diagnostics.size();
      // The second check is skipped once the first fails.
      const bool loads = key_loads(key, alter.name, section, out.diagnostics) &&
                         references_standing_table(key, alter.name, section, out.diagnostics);
      // A key left out claims no index names, so they stay free for others.
      if (loads) claim_written_index_names(deferred.statement, section.names, out.diagnostics);
      write_table_names(deferred.statement, section.names);
      // Its text is rendered for a preview only when a finding needs one, as
      // it is written, or would have been.
      if (mark < out.diagnostics.size()) {
        place_findings(out.diagnostics, mark, deferred.line, requote_rendered_text(qsql::to_string(deferred.statement)));
      }
      // Placed after the findings, so a key left out is still reported.
      if (!loads) continue;
      std::vector<qsql::Statement> statement;
      statement.push_back(std::move(deferred.statement));
      append_rendered(statement, deferred.line, {}, out);
    }
  }
}

}  // namespace qlint
