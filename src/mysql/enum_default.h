#pragma once

// The DEFAULT of an ENUM or SET column, which the translation writes as a
// VARCHAR or TEXT: MySQL stores the members a DEFAULT names, spelled as the
// type declares them, where PostgreSQL's text stores the DEFAULT as written.

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct ColumnOptionDef;
struct DataType;
struct Expr;
}  // namespace qsql

namespace qlint {

// Writes the DEFAULT of an ENUM or SET column as MySQL stores it: the member
// a string names (matched without case, its trailing spaces aside) or a
// number counts from 1, spelled as declared; a SET's members once each, in
// declared order, a number's bits counting them. One that names no member
// leaves, with its finding about `column`, and so does one whose member
// depends on the column's collation or on a value computed. An ENUM ... NOT
// NULL column that an INSERT leaves out holds its first member, where the
// VARCHAR it becomes would refuse that INSERT: such a column, unless
// generated, gets DEFAULT its first member. `written` is the type as MySQL
// wrote it.
void write_member_default(const qsql::DataType& written, std::vector<qsql::ColumnOptionDef>& options,
                          std::string_view column, std::vector<Diagnostic>& diagnostics);

// A DEFAULT an ALTER TABLE sets apart from an ENUM or SET column (`members`
// says which the column is), where its members are not known: it stays only
// where it is NULL; otherwise false, with its finding about `column`.
bool keeps_member_default_set_apart(bool members, const qsql::Expr& value, std::string_view column,
                                    std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
