#pragma once

// MySQL renames the columns of one ALTER TABLE at once: RENAME COLUMN a TO b,
// RENAME COLUMN b TO a swaps the two. PostgreSQL renames one column a
// statement, onto a name no column holds, and the translation follows each
// rename in turn as PostgreSQL runs them.

#include <vector>

#include "mysql/name_model.h"

namespace qsql {
struct AlterTableOperation;
}  // namespace qsql

namespace qlint {

// Whether the statement renames more than one column: only then is there an
// order to choose, and the table's columns to read for it.
bool renames_several(const std::vector<qsql::AlterTableOperation>& operations);

// Puts the statement's renames, where they stand, in an order that frees each
// name before a column takes it; a ring of renames goes round through a name
// that neither `columns`, the table's, nor any of the renames holds.
void order_simultaneous_renames(std::vector<qsql::AlterTableOperation>& operations,
                                const std::vector<ColumnKey>& columns);

}  // namespace qlint
