#pragma once

// MySQL dumps quote names in backticks; the output writes a name bare where
// that is safe and in double quotes otherwise.

namespace qsql {
struct Expr;
struct Ident;
struct ObjectName;
}  // namespace qsql

namespace qlint {

class ColumnSpellings;

// A backtick-quoted identifier takes its output quoting; a bare reserved word
// is written quoted, in lower case as PostgreSQL would fold it; any other is
// left alone.
void requote_identifier(qsql::Ident& ident);
void requote_object_name(qsql::ObjectName& name);

// Re-quotes every backtick identifier and every part of a compound identifier
// in the expression and all that it holds; a plain name that is one of
// `columns` is written as its declaration is.
void requote_expression(qsql::Expr& expr, const ColumnSpellings* columns = nullptr);

}  // namespace qlint
