#pragma once

// The DEFAULT or generated value of a YEAR column, which the translation
// writes as an INTEGER.

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct ColumnOptionDef;
struct DataType;
}  // namespace qsql

namespace qlint {

// MySQL stores a value of 1 to 99 given to a YEAR as a year of its own
// choosing (1 + 1 is 2002, '0' is 2000), where PostgreSQL's INTEGER keeps
// the number. A DEFAULT stays only where both store the same number: NULL,
// the number 0 or the text '0000' (YEAR's zero), or a year from 1901 to 2155
// written with its four digits.
// Any other leaves, with its finding about `column`. `written` is the type
// as MySQL wrote it.
void drop_year_default_read_otherwise(const qsql::DataType& written, std::vector<qsql::ColumnOptionDef>& options,
                                      std::string_view column, std::vector<Diagnostic>& diagnostics);

// MySQL reads the number a generated YEAR column computes as a year too
// (3 is stored 2003, a number past 2155 refused), where PostgreSQL's INTEGER
// keeps it: the column stays as written, with its finding about `column` of
// `table`.
void keep_generated_year_as_written(const qsql::DataType& written, const std::vector<qsql::ColumnOptionDef>& options,
                                    std::string_view column, std::string_view table,
                                    std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
