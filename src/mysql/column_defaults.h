#pragma once

// The DEFAULT values and MySQL-only options of one translated column.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct ColumnOptionDef;
struct DataType;
struct Expr;
}  // namespace qsql

namespace qlint {

class ColumnSpellings;
class ReadColumns;

// After the type was mapped: writes the column's DEFAULT, CHECK and
// generated expressions by the catalogue of MySQL expressions, converts the
// defaults MySQL writes in a form the new type reads differently, drops the
// defaults it cannot hold, writes every option as the catalogue of column
// options judges it (CHARACTER SET, COLLATE and COMMENT go quietly, ON
// UPDATE and INVISIBLE with a finding), and re-quotes the names inside the
// remaining expressions, writing the table's `columns` as they are declared.
// The expressions read the type classes of the columns `read` holds. `table`
// is the table's name, for the findings.
void translate_column_options(std::vector<qsql::ColumnOptionDef>& options, const qsql::DataType& type,
                              std::uint64_t bit_bytes, std::string_view column, const ColumnSpellings& columns,
                              const ReadColumns& read, std::string_view table, std::vector<Diagnostic>& diagnostics);

// Converts the convertible DEFAULTs in place; true when one of them cannot be
// held by `type`.
bool fix_column_defaults(std::vector<qsql::ColumnOptionDef>& options, const qsql::DataType& type,
                         std::uint64_t bit_bytes);

// Converts one DEFAULT value in place, as above; false when `type` cannot
// hold it.
bool fix_default_value(qsql::Expr& value, const qsql::DataType& type, std::uint64_t bit_bytes);

// "\x" and the hexadecimal digits, padded with zeros in front to at least
// `bytes` bytes.
std::string bytes_to_hex_literal(std::string_view digits, std::uint64_t bytes);

}  // namespace qlint
