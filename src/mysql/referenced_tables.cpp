#include "mysql/referenced_tables.h"

#include <algorithm>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "ast/data_type.h"
#include "mysql/auto_increment.h"
#include "mysql/constraints.h"
#include "mysql/identity_columns.h"
#include "mysql/relation_names.h"
#include "mysql/requote.h"
#include "mysql/table_names.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

std::string joined_key(std::vector<std::string> columns) {
  std::sort(columns.begin(), columns.end());
  std::string key;
  for (const std::string& column : columns) {
    key += column;
    key += '\0';
  }
  return key;
}

// The key's columns in lower case, or nothing when a part is an expression.
std::optional<std::string> key_of(const std::vector<qsql::IndexColumn>& parts) {
  std::vector<std::string> columns;
  for (const qsql::IndexColumn& part : parts) {
    const qsql::Ident* column = key_column(part);
    if (column == nullptr) return std::nullopt;
    columns.push_back(qsql::ascii_lower(column->value));
  }
  return joined_key(std::move(columns));
}

std::string key_of(const std::vector<qsql::Ident>& idents) {
  std::vector<std::string> columns;
  for (const qsql::Ident& ident : idents) columns.push_back(qsql::ascii_lower(ident.value));
  return joined_key(std::move(columns));
}

}  // namespace

qsql::Ident declared_spelling(const qsql::Ident& declaration) {
  std::string name = postgres_name(declaration);
  std::optional<char> quote = output_quote_style(name);
  return qsql::Ident{std::move(name), quote, declaration.span};
}

ColumnSpellings::ColumnSpellings(const qsql::CreateTable& table) {
  for (const qsql::ColumnDef& column : table.columns) {
    columns_.try_emplace(qsql::ascii_lower(column.name.value), declared_spelling(column.name));
  }
}

void ColumnSpellings::respell(qsql::Ident& reference) const {
  std::string lower = qsql::ascii_lower(reference.value);
  const auto found = columns_.find(lower);
  if (found != columns_.end()) {
    reference.value = found->second.value;
    reference.quote_style = found->second.quote_style;
  } else if (others_in_lower_case_) {
    reference.value = std::move(lower);
    reference.quote_style = output_quote_style(reference.value);
  }
}

void ReferencedTables::record_column_keys(const std::vector<qsql::ColumnOptionDef>& options,
                                          const std::string& column, Shape& shape) {
  for (const qsql::ColumnOptionDef& option : options) {
    if (qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind)) {
      shape.primary_key = joined_key({column});
      shape.unique_keys.push_back(*shape.primary_key);
    } else if (qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind)) {
      shape.unique_keys.push_back(joined_key({column}));
    }
  }
}

void ReferencedTables::record_table_key(const qsql::TableConstraint& constraint, Shape& shape) {
  std::optional<std::string> key;
  if (const auto* primary = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind)) {
    key = key_of(primary->columns);
    shape.primary_key = key;
  } else if (const auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
    key = key_of(unique->columns);
  }
  if (key) shape.unique_keys.push_back(std::move(*key));
}

void ReferencedTables::record(const qsql::CreateTable& table) {
  Shape shape;
  for (const qsql::ColumnDef& column : table.columns) {
    const std::string lower = qsql::ascii_lower(column.name.value);
    std::string spelled = declared_spelling(column.name).value;
    if (spelled != lower) shape.spelled.push_back(std::move(spelled));
    if (qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(column.data_type.kind) &&
        !has_auto_increment(column.options)) {
      shape.unsigned_bigints.push_back(lower);
    }
    record_column_keys(column.options, lower, shape);
    if (is_serial(column.data_type)) shape.unique_keys.push_back(joined_key({lower}));
    shape.columns += lower;
    shape.columns += '\0';
  }
  for (const qsql::TableConstraint& constraint : table.constraints) record_table_key(constraint, shape);
  tables_.insert_or_assign(table_key(table.name), std::move(shape));
}

void ReferencedTables::record_added_keys(const qsql::AlterTable& alter) {
  const auto found = tables_.find(table_key(alter.name));
  if (found == tables_.end()) return;
  for (const qsql::AlterTableOperation& operation : alter.operations) {
    if (const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind)) {
      record_table_key(add->constraint, found->second);
    } else if (const auto* column = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind)) {
      const std::string lower = qsql::ascii_lower(column->column_def.name.value);
      record_column_keys(column->column_def.options, lower, found->second);
      found->second.columns += lower;
      found->second.columns += '\0';
    }
  }
}

void ReferencedTables::record_view(const qsql::ObjectName& view) { views_.insert(table_key(view)); }

bool ReferencedTables::declares(const qsql::ObjectName& table) const {
  const std::string key = table_key(table);
  return tables_.contains(key) || views_.contains(key);
}

std::optional<DeclaredColumns> ReferencedTables::columns_of(const qsql::ObjectName& table) const {
  const auto found = tables_.find(table_key(table));
  if (found == tables_.end()) return std::nullopt;
  const auto split = [](std::string_view joined) {
    std::vector<std::string> names;
    for (std::size_t end = joined.find('\0'); end != std::string_view::npos; end = joined.find('\0')) {
      names.emplace_back(joined.substr(0, end));
      joined.remove_prefix(end + 1);
    }
    return names;
  };
  const Shape& shape = found->second;
  return DeclaredColumns{split(shape.columns), shape.primary_key ? split(*shape.primary_key) : std::vector<std::string>{}};
}

bool ReferencedTables::accepts_key(const qsql::ObjectName& table, const std::vector<qsql::Ident>& columns) const {
  const auto found = tables_.find(table_key(table));
  if (found == tables_.end()) return true;
  const Shape& shape = found->second;
  if (columns.empty()) return shape.primary_key.has_value();
  const std::string key = key_of(columns);
  return std::find(shape.unique_keys.begin(), shape.unique_keys.end(), key) != shape.unique_keys.end();
}

void ReferencedTables::respell(const qsql::ObjectName& table, qsql::Ident& column) const {
  const auto found = tables_.find(table_key(table));
  if (found == tables_.end()) return;
  const std::vector<std::string>& spelled = found->second.spelled;
  const auto declared = std::find_if(spelled.begin(), spelled.end(), [&](const std::string& name) {
    return qsql::ascii_eq_ignore_case(name, column.value);
  });
  column.value = declared == spelled.end() ? qsql::ascii_lower(column.value) : *declared;
  column.quote_style = output_quote_style(column.value);
}

ColumnSpellings ReferencedTables::spellings_of(const qsql::ObjectName& table) const {
  ColumnSpellings spellings;
  const auto found = tables_.find(table_key(table));
  if (found == tables_.end()) return spellings;
  for (const std::string& name : found->second.spelled) {
    spellings.columns_.try_emplace(qsql::ascii_lower(name), qsql::Ident{name, output_quote_style(name), {}});
  }
  spellings.others_in_lower_case_ = true;
  return spellings;
}

bool ReferencedTables::is_plain_unsigned_bigint(const qsql::ObjectName& table, std::string_view column) const {
  const auto found = tables_.find(table_key(table));
  if (found == tables_.end()) return false;
  const std::vector<std::string>& columns = found->second.unsigned_bigints;
  return std::find(columns.begin(), columns.end(), qsql::ascii_lower(column)) != columns.end();
}

}  // namespace qlint
