#pragma once

// A MySQL CREATE VIEW: its privilege clauses go, its body is written as
// PostgreSQL reads it where the translation knows how, and what it does not
// know is reported.

#include <vector>

#include "chunks/diagnostic.h"
#include "mysql/query_body.h"

namespace qsql {
struct CreateView;
}  // namespace qsql

namespace qlint {

// Rewrites the view in place. ALGORITHM, DEFINER and SQL SECURITY leave it
// with a finding; the tables of the section it reads, and their columns it
// names, take their declared spellings, and its body is written as every
// query is (mysql/query_body.h). A body that holds a
// piece with no faithful form (a function PostgreSQL lacks, a stored
// function, XOR, a column its grouping does not fix, a table its section
// does not declare before it as MySQL names it, ...) stays as it is, with an
// unfixable finding that names them; one PostgreSQL reads otherwise is kept
// with a warning that says what differs. The view is recorded for the views
// after it.
void translate_create_view(qsql::CreateView& view, const QuerySection& section, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
