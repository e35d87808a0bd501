#pragma once

#include <string>
#include <string_view>

namespace qsql {
class Dialect;
}  // namespace qsql

namespace qlint {

// The SQL text, read under `reading`, with every backtick-quoted name written
// as the translation writes names (see requote.h); everything else byte for
// byte. Statements the translation passes on unchanged, and the leftovers of
// those it rewrites, would otherwise reach the PostgreSQL fix road with MySQL
// quoting. A text that does not tokenize comes back unchanged.
std::string requote_sql_text(std::string sql, const qsql::Dialect& reading);

// The same for a text the translation rendered: the writer quotes strings in
// single quotes and names in double quotes, as MySQL reads them under
// ANSI_QUOTES.
std::string requote_rendered_text(std::string rendered);

}  // namespace qlint
