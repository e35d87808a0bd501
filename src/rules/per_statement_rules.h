#pragma once

// The per-statement rule families around the transaction settings, in the
// checker's order. Each family tests the statement kind itself.

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

class KnownTables;

// CREATE TABLE, the first ALTER TABLE pass, TRUNCATE, CREATE INDEX, sequences,
// statistics targets, unsupported statements, the second ALTER TABLE pass.
void check_statement_kinds(qsql::Statement& statement, std::string_view statement_text,
                           std::vector<Diagnostic>& diagnostics, const KnownTables* tables);

// Missing sequence CACHE, identity columns without CACHE, the third ALTER
// TABLE pass, and the COLLATE walk over every statement.
void check_after_transaction_settings(qsql::Statement& statement, std::string_view statement_text,
                                      std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
