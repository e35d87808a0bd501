#pragma once

// PostgreSQL builds a foreign key only to columns that a primary key or a
// unique constraint of the referenced table covers exactly; InnoDB takes any
// indexed column. A key the section's tables show PostgreSQL cannot build,
// once every key of the section is known, leaves the translation with a
// finding, and its table stays.

#include <cstdint>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct AlterTable;
struct CreateTable;
struct ForeignKeyConstraint;
struct ObjectName;
}  // namespace qsql

namespace qlint {

struct DatabaseSection;

// Whether PostgreSQL can build the key of `table`, as far as the section knows
// the table it references and the table itself; a finding when it cannot.
bool key_loads(const qsql::ForeignKeyConstraint& key, const qsql::ObjectName& table, const DatabaseSection& section,
               std::vector<Diagnostic>& diagnostics);

// Whether the table the key of `table` references stands once the whole
// section is read: a key written after every table that references a table
// no statement of the section creates, or one a DROP TABLE dropped, would be
// refused. A finding when it does not stand.
bool references_standing_table(const qsql::ForeignKeyConstraint& key, const qsql::ObjectName& table,
                               const DatabaseSection& section, std::vector<Diagnostic>& diagnostics);

// Takes to the end of the section, at `line`, each key of the table that the
// section does not yet show PostgreSQL can build: the key it references may be
// added later. A key to a table that is lost, or to a column only an ALTER
// TABLE passed on untranslated makes, and a column's own REFERENCES that
// PostgreSQL cannot build, leave now, with a finding.
void defer_keys_not_yet_loadable(qsql::CreateTable& table, DatabaseSection& section, std::uint64_t line,
                                 std::vector<Diagnostic>& diagnostics);

// The table an ALTER TABLE changes and the foreign keys it adds: names
// written as the CREATE TABLE writes them, and a key PostgreSQL cannot build
// yet taken to the end, or left out when it names a lost table or such a
// column, as above.
void adjust_added_foreign_keys(qsql::AlterTable& alter, DatabaseSection& section, std::uint64_t line,
                               std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
