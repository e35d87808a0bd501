#pragma once

// The service builds every index in the background (CREATE INDEX ASYNC), as a
// B-tree on ascending keys.

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct CreateIndex;
}  // namespace qsql

namespace qlint {

class KnownTables;

// ASYNC in place of CONCURRENTLY or added, the USING method removed, key sort
// directions removed, and volatile functions in keys and predicate reported.
// The types of the key columns come from the table's CREATE TABLE in
// `tables`, when it is there.
void check_create_index(qsql::CreateIndex& index, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics, const KnownTables* tables);

}  // namespace qlint
