/*
 * Finds the engine a CREATE TABLE names and, for MyISAM and Aria, the AUTO_INCREMENT columns whose
 * place in the table's keys makes them count per group. The engine is checked first, and only then
 * are each column's own options and the table's constraints looked through.
 */
#include "mysql/table_engines.h"

#include <algorithm>

#include "ast/ast_statements.h"
#include "ast/constraint.h"
#include "ast/create_table.h"
#include "ast/table_options.h"
#include "mysql/auto_increment.h"
#include "mysql/key_parts.h"
#include "mysql/name_model.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

// Null for any other constraint, such as a foreign key. The pointer is into the constraint and
// lasts no longer than it does.
const std::vector<qsql::IndexColumn>* key_parts_of(const qsql::TableConstraint& constraint) {
  if (const auto* primary = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind)) return &primary->columns;
  if (const auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) return &unique->columns;
  if (const auto* index = qsql::get_if<qsql::IndexConstraint>(&constraint.kind)) return &index->columns;
  return nullptr;
}

// A key whose first part is the column numbers it across the table, even
// when another key has it later: MyISAM takes its numbers from that key.
bool numbered_per_group(const qsql::CreateTable& table, const qsql::ColumnDef& column) {
  const bool keyed_alone = std::any_of(column.options.begin(), column.options.end(), [](const auto& def) {
    return qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(def.option.kind) ||
           qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(def.option.kind);
  });
  // A key declared on the column itself has it as its first part. MySQL's SERIAL implies UNIQUE,
  // so it counts as one too.
  if (keyed_alone || is_serial(column.data_type)) return false;
  const ColumnKey name(column.name.value);
  bool later = false;
  for (const qsql::TableConstraint& constraint : table.constraints) {
    const std::vector<qsql::IndexColumn>* parts = key_parts_of(constraint);
    if (parts == nullptr) continue;
    for (std::size_t at = 0; at < parts->size(); ++at) {
      const qsql::Ident* part = key_column((*parts)[at]);
      if (part == nullptr || ColumnKey(part->value) != name) continue;
      // The answer is final here, whatever the order of the keys: KEY (grp, id) alone makes id
      // count per group, but with KEY (id) before or after it the result is false.
      if (at == 0) return false;
      later = true;
    }
  }
  return later;
}

}  // namespace

std::string table_engine(const qsql::CreateTableOptions& options) {
  const auto* plain = qsql::get_if<qsql::CreateTableOptions::Plain>(&options.kind);
  if (plain == nullptr) return {};
  for (const qsql::SqlOption& option : plain->options) {
    const auto* engine = qsql::get_if<qsql::SqlOption::NamedParenthesizedList>(&option.kind);
    // The first ENGINE option that has a name decides; one without a name is passed over.
    if (engine != nullptr && qsql::ascii_eq_ignore_case(engine->key.value, "engine") && engine->name) {
      return qsql::ascii_lower(engine->name->value);
    }
  }
  return {};
}

std::vector<std::string> auto_increment_numbered_per_group(const qsql::CreateTable& table) {
  const std::string engine = table_engine(table.table_options);
  // table_engine returns lower case, so these plain comparisons also match ENGINE=MyISAM.
  if (engine != "myisam" && engine != "aria") return {};
  std::vector<std::string> columns;
  for (const qsql::ColumnDef& column : table.columns) {
    if (is_auto_increment_column(column) && numbered_per_group(table, column)) columns.push_back(column.name.value);
  }
  return columns;
}

}  // namespace qlint
