#pragma once

// A MySQL CREATE VIEW: its privilege clauses go, its body is written as
// PostgreSQL reads it where the translation knows how, and what it does not
// know is reported.

#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct CreateView;
}  // namespace qsql

namespace qlint {

// Rewrites the view in place. ALGORITHM, DEFINER and SQL SECURITY leave it
// with a finding; a double-quoted string of its body, a string in MySQL,
// becomes a single-quoted one, and a cast to CHAR a cast to TEXT. A body that
// calls a function PostgreSQL lacks (a MySQL function of no PostgreSQL name,
// or a stored function), compares with <=>, casts to a MySQL-only type, or
// uses CONVERT or a character set introducer stays as it is, with an
// unfixable finding that names them.
void translate_create_view(qsql::CreateView& view, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
