#include "mysql/create_table.h"

#include "ast/create_table.h"
#include "ast/statement.h"
#include "mysql/auto_increment.h"
#include "mysql/column_defaults.h"
#include "mysql/column_types.h"
#include "mysql/constraints.h"
#include "mysql/diagnostics.h"
#include "mysql/requote.h"

namespace qlint {

namespace {

void translate_column(qsql::ColumnDef& column, const AutoIncrementSeed& seed, std::vector<Diagnostic>& diagnostics) {
  const std::string label = column.name.value;
  requote_identifier(column.name);
  const std::uint64_t bit_bytes = bit_byte_count(column.data_type);
  if (has_auto_increment(column.options)) {
    drop_auto_increment_options(column.options);
    column.data_type = qsql::DataType{qsql::DataType::BigInt{}};
    column.options.push_back(identity_option(seed));
    diagnostics.push_back(auto_increment_to_identity(label, seed));
  } else {
    map_column_type(column.data_type, label, diagnostics);
  }
  translate_column_options(column.options, column.data_type, bit_bytes, label, diagnostics);
}

std::string base_name_of(const qsql::ObjectName& name) {
  for (auto part = name.parts.rbegin(); part != name.parts.rend(); ++part) {
    if (const auto* ident = qsql::get_if<qsql::Ident>(&part->kind)) return ident->value;
  }
  return {};
}

}  // namespace

std::vector<qsql::Statement> translate_create_table(qsql::CreateTable& table, std::vector<Diagnostic>& diagnostics) {
  requote_object_name(table.name);
  const AutoIncrementSeed seed = auto_increment_seed(table.table_options);
  for (qsql::ColumnDef& column : table.columns) translate_column(column, seed, diagnostics);
  std::vector<qsql::Statement> lifted =
      translate_table_constraints(table.constraints, table.name, base_name_of(table.name), diagnostics);
  table.table_options = qsql::CreateTableOptions{qsql::CreateTableOptions::None{}};
  return lifted;
}

}  // namespace qlint
