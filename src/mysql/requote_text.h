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

}  // namespace qlint
