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

// A statement of the database that PostgreSQL refuses on the identity a
// SERIAL type would become: a SERIAL type then stays as written.
struct SerialRefusedAt {
  enum class Why : std::uint8_t {
    // It sets or drops the column's default.
    DefaultChanged,
    // It changes the owner or schema of the column's sequence, or drops it.
    SequenceNamed,
    // It copies the column's default with LIKE ... INCLUDING DEFAULTS, which
    // copies no identity: the copy would lose its numbering.
    DefaultCopied,
  };
  std::uint64_t line = 0;
  Why why = Why::DefaultChanged;
};

// One column of CREATE TABLE, or the column of ALTER TABLE ... ADD COLUMN
// (`in_alter_add_column`): SERIAL types, arrays, NUMERIC sizes, identity
// types and CACHE values, foreign keys and COLLATE options. Fixes what it can
// in place.
void check_column_defs(qsql::ColumnDef& column, std::string_view statement_text,
                       std::vector<Diagnostic>& diagnostics, bool in_alter_add_column,
                       std::optional<SerialRefusedAt> serial_refused_at);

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
