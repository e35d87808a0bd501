/*
 * Marks columns that MySQL's later statements may name but the loaded table lacks, and words the
 * reason for a key or expression that names one. The marks live on the tables' shared records.
 * record must see ALTER TABLE statements in their order, since one passed on sets the mark that a
 * later one that loads clears. named_by_key and named_by_expression both hand their expressions to
 * named_by, which collects the names in them and keeps those contains confirms.
 */
#include "mysql/unwritten_columns.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "ast/alter_table.h"
#include "ast/constraint.h"
#include "ast/expr.h"
#include "mysql/table_records.h"
#include "util/variant.h"
#include "visit/visit.h"

namespace qlint {

namespace {

// The names the operation gives columns the table did not have by them.
std::vector<const qsql::Ident*> new_names(const qsql::AlterTableOperation& operation) {
  using Operation = qsql::AlterTableOperation;
  // The pointers returned here and below point into the operation, which must outlive their use.
  if (const auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) return {&added->column_def.name};
  if (const auto* renamed = qsql::get_if<Operation::RenameColumn>(&operation.kind)) {
    // A new name with the same key as the old one makes no new column, so the column's mark stays
    // as it is.
    if (ColumnKey(renamed->old_column_name.value) != ColumnKey(renamed->new_column_name.value)) {
      return {&renamed->new_column_name};
    }
  } else if (const auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
    if (ColumnKey(changed->old_name.value) != ColumnKey(changed->new_name.value)) return {&changed->new_name};
  } else if (const auto* dropped = qsql::get_if<Operation::DropColumn>(&operation.kind)) {
    // Dropped names are returned as well, so that record can clear their marks.
    std::vector<const qsql::Ident*> names;
    for (const qsql::Ident& name : dropped->column_names) names.push_back(&name);
    return names;
  }
  return {};
}

// The column names an expression holds, bare or qualified, as written.
class ColumnNamesAsWritten final : public qsql::Visitor {
 public:
  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override {
    if (const auto* bare = qsql::get_if<qsql::Ident>(&expr.kind)) {
      names.push_back(bare->value);
    } else if (const auto* qualified = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
      // The last part is the column: `shop`.`orders`.`total` gives `total`.
      if (!qualified->idents.empty()) names.push_back(qualified->idents.back().value);
    }
    // Going on into the parts of an expression finds names inside calls and operators too.
    return qsql::VisitFlow::Continue;
  }

  std::vector<std::string> names;
};

}  // namespace

void UnwrittenColumns::record(const qsql::ObjectName& table, const std::vector<qsql::AlterTableOperation>& operations,
                              bool loads) {
  for (const qsql::AlterTableOperation& operation : operations) {
    for (const qsql::Ident* name : new_names(operation)) {
      const ColumnKey key(name->value);
      // A dropped column is gone either way: no later statement of MySQL's
      // names it.
      if (!loads && !qsql::holds_alternative<qsql::AlterTableOperation::DropColumn>(operation.kind)) {
        // A column of the name that a refused statement dropped is still
        // there.
        ColumnRecord& column = records_.at(table).columns.at(key);
        column.unwritten = !column.undropped;
      } else if (TableRecord* record = records_.find(table)) {
        // Reached when the statement loads, and for a dropped column even when it does not. A
        // table or column without a record has no mark to clear and is passed over.
        if (ColumnRecord* column = record->columns.find(key)) column->unwritten = false;
      }
    }
  }
}

// A table or column without a record counts as written.
bool UnwrittenColumns::contains(const qsql::ObjectName& table, std::string_view column) const {
  const TableRecord* record = std::as_const(records_).find(table);
  if (record == nullptr) return false;
  const ColumnRecord* found = record->columns.find(ColumnKey(column));
  return found != nullptr && found->unwritten;
}

std::string UnwrittenColumns::named_by_key(const qsql::ObjectName& table,
                                           const std::vector<qsql::IndexColumn>& key) const {
  std::vector<const qsql::Expr*> expressions;
  expressions.reserve(key.size());
  for (const qsql::IndexColumn& column : key) expressions.push_back(&column.column.expr);
  return named_by(table, expressions);
}

std::string UnwrittenColumns::named_by_expression(const qsql::ObjectName& table, const qsql::Expr& expr) const {
  return named_by(table, {&expr});
}

std::string UnwrittenColumns::named_by(const qsql::ObjectName& table,
                                       const std::vector<const qsql::Expr*>& expressions) const {
  std::string named;
  const TableRecord* record = std::as_const(records_).find(table);
  // With no marked column in the table nothing could be named, so the expressions are not walked.
  if (record == nullptr || std::none_of(record->columns.records().begin(), record->columns.records().end(),
                                       [](const ColumnRecord& column) { return column.unwritten; })) {
    return named;
  }
  // Shared by all the expressions, so a column named in two of them is reported once, in its first
  // spelling. With `a` and `b` marked, a key on (a, b, a) gives two entries joined by "; ".
  std::vector<ColumnKey> met;
  for (const qsql::Expr* expr : expressions) {
    ColumnNamesAsWritten walk;
    (void)qsql::visit(*expr, walk);
    for (const std::string& name : walk.names) {
      const ColumnKey column_key(name);
      if (!contains(table, name) || std::find(met.begin(), met.end(), column_key) != met.end()) continue;
      met.push_back(column_key);
      if (!named.empty()) named += "; ";
      named += fmt::format("column `{}` ({})", name, kUnwrittenColumn);
    }
  }
  return named;
}

}  // namespace qlint
