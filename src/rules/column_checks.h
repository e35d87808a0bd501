#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct ColumnDef;
}  // namespace qsql

namespace qlint {

// One column of CREATE TABLE, or the column of ALTER TABLE ... ADD COLUMN
// (`in_alter_add_column`): SERIAL types, arrays, NUMERIC sizes, identity
// types and CACHE values, foreign keys and COLLATE options. Fixes what it can
// in place. `default_changed_at` is the line of a statement that sets or drops
// the column's default, which PostgreSQL refuses on an identity column: a
// SERIAL type then stays as written.
void check_column_defs(qsql::ColumnDef& column, std::string_view statement_text,
                       std::vector<Diagnostic>& diagnostics, bool in_alter_add_column,
                       std::optional<std::uint64_t> default_changed_at);

// Whether the column is declared with a SERIAL type, which becomes an
// identity column here.
bool has_serial_type(const qsql::ColumnDef& column);

// Whether PostgreSQL makes a sequence of the column's own: a SERIAL type or
// an identity.
bool has_own_sequence(const qsql::ColumnDef& column);

// Whether the column's identity is the one a SERIAL type became here. A
// serial counts with a sequence default, which the tables that inherit from
// its table take along and share; PostgreSQL gives no child an identity.
bool has_identity_from_serial(const qsql::ColumnDef& column);

}  // namespace qlint
