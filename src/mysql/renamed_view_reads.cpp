/*
 * Walks the statements for renames of tables and columns, looks up which views read the old name,
 * and adds a finding when at least one of them is still standing. RENAME TABLE and the operations
 * of ALTER TABLE lead to the same two reporting functions, which differ in whether they look up a
 * table or a column. The section is only read, so every lookup sees the same readers, whatever
 * renames came before it in the list.
 */
#include "mysql/renamed_view_reads.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "mysql/database_section.h"
#include "mysql/table_names.h"
#include "rules/mysql_translation.h"
#include "util/variant.h"

namespace qlint {

namespace {

// The readers in backticks, joined by ", "; empty for none.
std::string standing_readers(std::vector<std::string> readers, const DatabaseSection& section) {
  // Lost views are dropped from this function's own copy of the list, so a rename that only they
  // read ends up with an empty string and no finding.
  std::erase_if(readers, [&](const std::string& reader) { return section.lost.contains(TableKey(reader)); });
  return backticked_names(readers);
}

void report_table_rename(std::string_view what, const qsql::ObjectName& table, const qsql::ObjectName& renamed,
                         const DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  // A rename to the same name leaves each view on the table it read.
  if (TableKey(table) == TableKey(renamed)) return;
  const std::string readers = standing_readers(section.view_readers.readers_of(TableKey(table)), section);
  if (readers.empty()) return;
  diagnostics.push_back(
      rename_moves_view_reads(what, readers, fmt::format("table `{}`", base_name_of(table)), base_name_of(table)));
}

// `words` says how the statement renames it: "RENAME COLUMN", "CHANGE".
void report_column_rename(const qsql::ObjectName& table, std::string_view words, const qsql::Ident& column,
                          const qsql::Ident& renamed, const DatabaseSection& section,
                          std::vector<Diagnostic>& diagnostics) {
  // CHANGE takes both names even when it alters only the type, so CHANGE `a` `a` must not count as
  // a rename.
  if (ColumnKey(column.value) == ColumnKey(renamed.value)) return;
  const std::string readers =
      standing_readers(section.view_readers.readers_of_column(TableKey(table), ColumnKey(column.value)), section);
  if (readers.empty()) return;
  // The words must be exactly "CHANGE" to leave out the TO: CHANGE `a` `b`, but RENAME COLUMN `a`
  // TO `b`.
  diagnostics.push_back(rename_moves_view_reads(
      fmt::format("ALTER TABLE `{}` ... {} `{}` {}`{}`", base_name_of(table), words, column.value,
                  words == "CHANGE" ? "" : "TO ", renamed.value),
      readers, fmt::format("column `{}` of table `{}`", column.value, base_name_of(table)), column.value));
}

}  // namespace

void report_renames_views_read(const std::vector<qsql::Statement>& statements, const DatabaseSection& section,
                               std::vector<Diagnostic>& diagnostics) {
  using Operation = qsql::AlterTableOperation;
  for (const qsql::Statement& statement : statements) {
    if (const auto* rename = qsql::get_if<qsql::Box<qsql::RenameTableStatement>>(&statement.kind)) {
      // Each pair is judged by its own old name. For `t` TO `t_old`, `t_new` TO `t`, a view that
      // reads only `t` gives one finding, from the first pair.
      for (const qsql::RenameTable& renamed : (*rename)->renames) {
        report_table_rename(fmt::format("RENAME TABLE `{}` TO `{}`", dotted_name(renamed.old_name),
                                        dotted_name(renamed.new_name)),
                            renamed.old_name, renamed.new_name, section, diagnostics);
      }
      continue;
    }
    const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
    if (alter == nullptr) continue;
    // One ALTER TABLE may give several findings. Each operation is looked up under the name the
    // statement opens with, even after a RENAME TO among them.
    for (const Operation& operation : (*alter)->operations) {
      if (const auto* renamed = qsql::get_if<Operation::RenameColumn>(&operation.kind)) {
        report_column_rename((*alter)->name, "RENAME COLUMN", renamed->old_column_name, renamed->new_column_name,
                             section, diagnostics);
      } else if (const auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
        report_column_rename((*alter)->name, "CHANGE", changed->old_name, changed->new_name, section, diagnostics);
      } else if (const qsql::ObjectName* renamed = new_table_name(operation)) {
        report_table_rename(fmt::format("ALTER TABLE `{}` ... RENAME TO `{}`", dotted_name((*alter)->name),
                                        dotted_name(*renamed)),
                            (*alter)->name, *renamed, section, diagnostics);
      }
    }
  }
}

}  // namespace qlint
