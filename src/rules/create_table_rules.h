#pragma once

// CREATE TABLE: its columns and foreign keys, the clauses the service does not
// accept, and identity columns without CACHE.

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct CreateTable;
}  // namespace qsql

namespace qlint {

class KnownTables;

// Columns, foreign keys, then TEMPORARY, PARTITION BY, INHERITS, AS query,
// TABLESPACE, WITH storage parameters, PARTITION OF and ON COMMIT. A child
// table's parents are looked up in `tables`.
void check_create_table(qsql::CreateTable& table, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics, const KnownTables* tables);

// Every identity column gets an explicit CACHE; runs after the other families.
void add_missing_identity_caches(qsql::CreateTable& table, std::string_view statement_text,
                                 std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
