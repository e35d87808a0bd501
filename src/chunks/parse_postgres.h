#pragma once

#include <string_view>
#include <vector>

#include "util/result.h"

namespace qsql {
class Dialect;
struct Statement;
class TokenList;
}  // namespace qsql

namespace qlint {

// The dialect every chunk is parsed under, on both roads.
const qsql::Dialect& postgres_dialect();

// The statements of one chunk's text, or the first error.
qsql::Result<std::vector<qsql::Statement>> parse_postgres(std::string_view sql);

// The same from the tokens the PostgreSQL tokenizer read from a chunk's text;
// the list comes back empty.
qsql::Result<std::vector<qsql::Statement>> parse_postgres(qsql::TokenList& tokens);

}  // namespace qlint
