#pragma once

// ALTER TABLE: the service accepts few operations, some only in a safe form
// (constraints added NOT VALID, VALIDATE CONSTRAINT as ASYNC, identities with
// an explicit CACHE). The operations are examined in three passes, each at its
// place in the checker's order.

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct AlterTable;
}  // namespace qsql

namespace qlint {

// Added constraints and columns, row-level security, rewrite rules, REPLICA
// IDENTITY and VALIDATE CONSTRAINT; ASYNC is added when validation needs it.
void check_alter_table_operations(qsql::AlterTable& alter, std::string_view statement_text,
                                  std::vector<Diagnostic>& diagnostics);

// ADD COLUMN with an inline DEFAULT, NOT NULL or foreign key.
void check_added_column_constraints(const qsql::AlterTable& alter, std::string_view statement_text,
                                    std::vector<Diagnostic>& diagnostics);

// ALTER COLUMN SET NOT NULL / TYPE / ADD GENERATED, and ADD UNIQUE or PRIMARY
// KEY constraints.
void check_alter_columns_and_keys(qsql::AlterTable& alter, std::string_view statement_text,
                                  std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
