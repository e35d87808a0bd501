#pragma once

// The type each column of the section's tables was written with for
// PostgreSQL. A DEFAULT that an ALTER TABLE sets apart from the column's
// declaration is a literal PostgreSQL reads by that type, as a DEFAULT in
// the declaration is: MySQL's 0 is no boolean, nor its 0x41 a string.

#include <cstdint>
#include <string_view>

#include "mysql/name_model.h"
#include "mysql/table_records.h"

namespace qsql {
struct ObjectName;
}  // namespace qsql

namespace qlint {

// The written types as the tables' records hold them.
class WrittenColumnTypes {
 public:
  explicit WrittenColumnTypes(TableRecords& records) : records_(records) {}
  // `column` as MySQL declared it; `type` as it was written.
  void record(const qsql::ObjectName& table, std::string_view column, const qsql::DataType& type,
              std::uint64_t bit_bytes);
  // Null for a column no translated CREATE TABLE or ADD COLUMN declared.
  const WrittenColumnType* find(const qsql::ObjectName& table, std::string_view column) const;

 private:
  TableRecords& records_;
};

}  // namespace qlint
