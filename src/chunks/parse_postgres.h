#pragma once

#include <string_view>
#include <vector>

#include "util/result.h"

namespace qsql {
class Dialect;
struct Statement;
}  // namespace qsql

namespace qlint {

// The dialect every chunk is parsed under, on both roads.
const qsql::Dialect& postgres_dialect();

// The statements of one chunk's text, or the first error.
qsql::Result<std::vector<qsql::Statement>> parse_postgres(std::string_view sql);

}  // namespace qlint
