#pragma once

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"
#include "rules/auto_increment_seed.h"

namespace qsql {
struct ColumnDef;
struct CreateTable;
struct Statement;
}  // namespace qsql

namespace qlint {

class ColumnFindings;
class ColumnSpellings;
class IdentityColumns;
struct DatabaseSection;

// Whether the table translates now as it would once every table of the file
// is recorded in `identities`: a column is known to reference an identity
// for good, while one not known yet may turn out to.
bool translation_settled(const qsql::CreateTable& table, const IdentityColumns& identities);

// Rewrites one MySQL CREATE TABLE in place into a form Quelvo accepts and
// returns the CREATE INDEX statements lifted out of it, in clause order. A
// column whose foreign key references one of the section's identities takes
// its type; every reference to a column is written as its declaration is; the
// index names are claimed in the section's names. Each finding the
// translation of a column makes is recorded as about that column.
std::vector<qsql::Statement> translate_create_table(qsql::CreateTable& table, DatabaseSection& section,
                                                   std::vector<Diagnostic>& diagnostics,
                                                   ColumnFindings& column_findings);

// Rewrites one column of a table as the table's own columns are, for a column
// restated after its CREATE TABLE, with the table's AUTO_INCREMENT seed;
// `table` is the table's name without database, for the findings.
void translate_restated_column(qsql::ColumnDef& column, const AutoIncrementSeed& seed, const ColumnSpellings& columns,
                               std::string_view table, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
