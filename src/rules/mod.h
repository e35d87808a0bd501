#pragma once

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

class KnownTables;

// Checks one statement against the service's rules, appending findings (lines
// relative to the statement's chunk, no statement text) and fixing what it can
// in place. Both roads call it alike: lint mode drops the edited statement.
// `tables` holds the tables of the script before this statement, for a child
// table's INHERITS; without it no parent is known.
void check_statement(qsql::Statement& statement, std::string_view statement_text, std::vector<Diagnostic>& diagnostics,
                     const KnownTables* tables = nullptr);

}  // namespace qlint
