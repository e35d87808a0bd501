#pragma once

// The default MySQL gives an ENUM column that is NOT NULL and declares none.

#include <vector>

namespace qsql {
struct ColumnOptionDef;
struct DataType;
}  // namespace qsql

namespace qlint {

// MySQL fills an ENUM ... NOT NULL column that an INSERT leaves out with the
// first member; the VARCHAR it becomes would refuse that INSERT. So such a
// column, unless generated, gets DEFAULT its first member. `written` is the
// type as MySQL wrote it.
void add_enum_default(const qsql::DataType& written, std::vector<qsql::ColumnOptionDef>& options);

}  // namespace qlint
