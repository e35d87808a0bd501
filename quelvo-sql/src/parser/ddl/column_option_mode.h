#pragma once

// One column option read the way a column definition reads it: the dialect's
// hook first, otherwise in column-definition mode, with the caller's mode back
// afterwards whether the option parsed or not. CREATE TABLE's columns and the
// column redefinitions of ALTER TABLE share it.

#include <optional>

#include "parser/parser.h"

namespace qsql {

Result<std::optional<ColumnOption>> parse_option_in_column_mode(Parser& p);

// The same without the dialect's hook: the options a view column may carry.
Result<std::optional<ColumnOption>> parse_common_option_in_column_mode(Parser& p);

}  // namespace qsql
