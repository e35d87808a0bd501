#pragma once

// Statements the service refuses (triggers, extensions, user-defined types,
// savepoints, cursors, LISTEN/NOTIFY, maintenance commands, ...) or accepts
// only in some forms (COPY with STDIN/STDOUT, DEALLOCATE ALL, ...).

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// One finding for a refused statement, unfixable but for CREATE TEMPORARY
// VIEW, which becomes a plain view.
void check_unsupported_statement(qsql::Statement& statement, std::string_view statement_text,
                                 std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
