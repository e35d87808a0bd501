#pragma once

// The type each column of the section's tables was written with for
// PostgreSQL. A DEFAULT that an ALTER TABLE sets apart from the column's
// declaration is a literal PostgreSQL reads by that type, as a DEFAULT in
// the declaration is: MySQL's 0 is no boolean, nor its 0x41 a string.

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "ast/data_type.h"
#include "mysql/name_model.h"

namespace qsql {
struct ObjectName;
}  // namespace qsql

namespace qlint {

struct WrittenColumnType {
  qsql::DataType type;
  // The bytes of the column's MySQL BIT type; zero for any other type.
  std::uint64_t bit_bytes = 0;
};

class WrittenColumnTypes {
 public:
  // A table created anew has the columns its CREATE TABLE declares.
  void forget_table(const qsql::ObjectName& table);
  // `column` as MySQL declared it; `type` as it was written.
  void record(const qsql::ObjectName& table, std::string_view column, const qsql::DataType& type,
              std::uint64_t bit_bytes);
  // An ALTER TABLE's changes: the column known by another name, or gone, and
  // the table by another name.
  void rename(const qsql::ObjectName& table, std::string_view column, std::string_view renamed);
  void drop(const qsql::ObjectName& table, std::string_view column);
  void rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed);
  // Null for a column no translated CREATE TABLE or ADD COLUMN declared.
  const WrittenColumnType* find(const qsql::ObjectName& table, std::string_view column) const;

 private:
  // By table, so that a table created anew forgets its own columns alone.
  std::unordered_map<TableKey, std::unordered_map<ColumnKey, WrittenColumnType>> tables_;
};

}  // namespace qlint
