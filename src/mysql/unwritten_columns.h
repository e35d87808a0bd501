#pragma once

// An ALTER TABLE that the translation passes on untranslated (CHANGE COLUMN,
// MODIFY COLUMN, a column placed AFTER another, ...) does not load, whole:
// the columns it adds or renames to are not in the table PostgreSQL holds.
// The statements after it are written as MySQL reads them, with the new
// names, so that they hold once that ALTER TABLE is rewritten by hand; until
// then, a view or index that names such a column would fail at load with no
// finding at its own statement, and is named as PostgreSQL lacking it.

#include <string>
#include <string_view>
#include <vector>

#include "mysql/name_model.h"

namespace qsql {
struct AlterTableOperation;
struct Expr;
struct IndexColumn;
struct ObjectName;
}  // namespace qsql

namespace qlint {

// Why PostgreSQL has no faithful form of a statement that names such a column.
inline constexpr std::string_view kUnwrittenColumn =
    "only an ALTER TABLE passed on untranslated makes it, so the table PostgreSQL holds lacks it";

class TableRecords;

// Such columns as the tables' records hold them.
class UnwrittenColumns {
 public:
  explicit UnwrittenColumns(TableRecords& records) : records_(records) {}
  // The columns the statement adds or gives a new name: unwritten when it is
  // passed on untranslated, written again when it loads.
  void record(const qsql::ObjectName& table, const std::vector<qsql::AlterTableOperation>& operations, bool loads);
  bool contains(const qsql::ObjectName& table, std::string_view column) const;
  // Such columns of `table` that the key's columns and expressions, or the
  // expression, name, bare or qualified, each once, as written there, as
  // "column `c` (why)" joined by "; "; empty for none.
  std::string named_by_key(const qsql::ObjectName& table, const std::vector<qsql::IndexColumn>& key) const;
  std::string named_by_expression(const qsql::ObjectName& table, const qsql::Expr& expr) const;

 private:
  std::string named_by(const qsql::ObjectName& table, const std::vector<const qsql::Expr*>& expressions) const;

  TableRecords& records_;
};

}  // namespace qlint
