#pragma once

// MySQL dumps quote names in backticks; the output writes a name bare where
// that is safe and in double quotes otherwise.

#include <optional>
#include <string_view>

namespace qsql {
struct Expr;
struct Ident;
struct ObjectName;
}  // namespace qsql

namespace qlint {

class ColumnSpellings;

// Whether `text` must stay quoted: anything but a lower-case ASCII name that
// is not a reserved word.
bool needs_quoting(std::string_view text);

// The quoting of a name the translation makes itself, or of a backtick name:
// none when bare is safe, the double quote otherwise. The output is read by
// PostgreSQL, which takes a backtick for an operator character, so no name
// keeps one; the rendering doubles any double quote inside.
std::optional<char> output_quote_style(std::string_view text);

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
