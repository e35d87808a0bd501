#pragma once

// PostgreSQL builds a foreign key only to columns that a primary key or a
// unique constraint of the referenced table covers exactly; InnoDB takes any
// indexed column. A key the section's tables show PostgreSQL cannot build
// leaves the translation with a finding, and its table stays.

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
// the table it references; a finding when it cannot.
bool key_loads(const qsql::ForeignKeyConstraint& key, const qsql::ObjectName& table, const DatabaseSection& section,
               std::vector<Diagnostic>& diagnostics);

// Removes the table's keys that PostgreSQL cannot build.
void drop_keys_that_cannot_load(qsql::CreateTable& table, const DatabaseSection& section,
                                std::vector<Diagnostic>& diagnostics);

// The table an ALTER TABLE changes and the foreign keys it adds: names
// written as the CREATE TABLE writes them, and a key PostgreSQL cannot build
// left out.
void adjust_added_foreign_keys(qsql::AlterTable& alter, const DatabaseSection& section,
                               std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
