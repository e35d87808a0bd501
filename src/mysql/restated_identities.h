#pragma once

// phpMyAdmin writes each table without its AUTO_INCREMENT and gives it the
// attribute after the keys: ALTER TABLE t MODIFY id INT NOT NULL
// AUTO_INCREMENT, AUTO_INCREMENT=5. PostgreSQL has no MODIFY, and refuses it
// inside the export's transaction, which takes every table with it. MySQL's
// MODIFY restates the whole column, so the restated column takes the place of
// the declared one in the CREATE TABLE, where AUTO_INCREMENT becomes an
// identity seeded by N as the table option would seed it.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ast/column.h"
#include "ast/value.h"

namespace qsql {
struct AlterTable;
struct CreateTable;
struct ObjectName;
struct Statement;
}  // namespace qsql

namespace qlint {

// A MODIFY that gives its column AUTO_INCREMENT, as a column definition, with
// the statement's AUTO_INCREMENT=N.
struct RestatedIdentity {
  qsql::ColumnDef column;
  std::optional<qsql::ValueWithSpan> seed;
};

std::vector<RestatedIdentity> restated_identities(const qsql::AlterTable& alter);

// Takes the MODIFY of the column out of the statement, and its
// AUTO_INCREMENT=N with it: both are said by the CREATE TABLE now.
void drop_restatement(qsql::AlterTable& alter, std::string_view column);

// The declared column of a table not yet translated gives way to the restated
// one; false when the table declares no such column.
bool fold_restatement(qsql::CreateTable& table, const RestatedIdentity& restated);

class IdentityColumns;

// Folds the column of `table` into its CREATE TABLE, waiting or written;
// false when it finds no such table or column.
using FoldRestatement = std::function<bool(const qsql::ObjectName& table, const RestatedIdentity& restated)>;

// Each MODIFY that gives a column of an earlier table AUTO_INCREMENT leaves
// its statement for that table's CREATE TABLE, where `fold` makes the column
// an identity; a MODIFY whose table or column `fold` does not find stays, and
// is reported as any other.
void fold_restated_identities(std::vector<qsql::Statement>& statements, IdentityColumns& identities,
                              const FoldRestatement& fold);

}  // namespace qlint
