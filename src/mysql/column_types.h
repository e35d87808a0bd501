#pragma once

// MySQL column types mapped onto types Quelvo accepts.

#include <cstdint>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct DataType;
}  // namespace qsql

namespace qlint {

// Rewrites the type in place; a mapping that loses a guarantee (unsigned
// range, ENUM or SET values) adds its finding about `column`.
void map_column_type(qsql::DataType& type, std::string_view column, std::vector<Diagnostic>& diagnostics);

// The name of a type, as MySQL writes it and as the translation keeps it,
// that PostgreSQL's btree has no order for: the geometric types MySQL's POINT
// and POLYGON are kept as, and json. PostgreSQL builds no primary key, unique
// key or plain index on such a column. Empty for every other type.
std::string_view unordered_type_name(const qsql::DataType& type);

// MySQL's YEAR, which the translation writes as an INTEGER.
bool is_mysql_year(const qsql::DataType& type);

// How many bytes a BIT(w) default fills (w capped at 64); 1 for every other
// type. Read from the type as written, before mapping.
std::uint64_t bit_byte_count(const qsql::DataType& type);

}  // namespace qlint
