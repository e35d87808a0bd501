#pragma once

// Every index name the translation writes, whatever statement it stands in (a
// translated CREATE TABLE's keys, a CREATE INDEX, an ALTER TABLE that adds a
// key), is claimed in its section's names as the statement goes out: one that
// another table, view, index or constraint of the section took, or one longer
// than PostgreSQL keeps, is written under another name, with a finding.

#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

class RelationNames;

void claim_written_index_names(qsql::Statement& statement, RelationNames& names,
                               std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
