#pragma once

// MySQL statements that are another kind's other spelling, read as that kind
// before anything of the translation reads them, so that they are judged,
// named and written as it is.

#include <vector>

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// ALTER VIEW v AS ... replaces the view outright, its columns too: read as
// DROP VIEW v and CREATE VIEW v AS ..., which PostgreSQL runs whatever the
// columns become, where CREATE OR REPLACE VIEW keeps the old ones.
void read_synonyms(std::vector<qsql::Statement>& statements);

}  // namespace qlint
