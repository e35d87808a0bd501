#pragma once

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct ForeignKeyConstraint;
}  // namespace qsql

namespace qlint {

// One foreign key, wherever it was declared: MATCH PARTIAL is reported, and an
// explicit [NOT] ENFORCED goes, since the service always enforces.
void check_foreign_key(qsql::ForeignKeyConstraint& foreign_key, std::string_view statement_text,
                       std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
