#pragma once

// How a table's columns are written for PostgreSQL: each declaration's name
// as PostgreSQL reads it, cut to 63 bytes, quoted where it must be; a name
// the cut makes an earlier column's moves to a name of its own, numbered as a
// table's is.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ast/ident.h"
#include "mysql/name_model.h"

namespace qsql {
struct CreateTable;
}  // namespace qsql

namespace qlint {

class TableColumns;

// A column PostgreSQL's cut would have made an earlier column of its table:
// its MySQL name, and the name it is written with instead.
struct MovedColumn {
  std::string declared;
  std::string written;
};

// A column whose PostgreSQL name differs from its key.
struct SpelledColumn {
  ColumnKey key;
  std::string written;
};

struct WrittenColumnName {
  std::string name;
  // Set where PostgreSQL's cut made the name another column's.
  bool moved = false;
};

// The name `column` is written with among the names `taken` that the other
// columns of its table are written with, which it joins.
WrittenColumnName spell_column(const qsql::Ident& column, std::unordered_set<std::string>& taken);

// The columns of one table, each spelled as declared.
class ColumnSpellings {
 public:
  // A table the section does not declare: no name is respelled.
  ColumnSpellings() = default;
  explicit ColumnSpellings(const qsql::CreateTable& table);
  // A table known by its columns' records: a declared column is written as
  // its record spells it, any other name as its key. The records are read
  // where they stand, not copied: a statement about a table of thousands of
  // columns costs what it names.
  explicit ColumnSpellings(const TableColumns& declared);
  // Writes a reference to a column of the table as the column's declaration
  // is written; a name the table does not declare is left alone.
  void respell(qsql::Ident& reference) const;
  // An ALTER TABLE's changes, for its operations after: the column `name`
  // is written as `written`, or is no longer found by that name.
  void learn(std::string_view name, const qsql::Ident& written);
  void forget(std::string_view name);
  // The columns that moved, in declaration order.
  const std::vector<MovedColumn>& moved() const { return moved_; }

 private:
  std::unordered_map<ColumnKey, qsql::Ident> columns_;
  std::vector<MovedColumn> moved_;
  // Null where the table is not known by its records.
  const TableColumns* declared_ = nullptr;
  // The names forgotten since, which the records may still spell.
  std::unordered_set<ColumnKey> forgotten_;
};

}  // namespace qlint
