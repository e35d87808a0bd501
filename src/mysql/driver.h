#pragma once

#include <string_view>

#include "engine/lint.h"

namespace qlint {

// Translates a whole mysqldump-shaped MySQL text into Quelvo-compatible SQL
// and runs it through the fix road. Never fails.
FixOutput fix_sql_mysql(std::string_view sql);

}  // namespace qlint
