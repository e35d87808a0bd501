#pragma once

// The part of MySQL's sql_mode that changes what a statement means to the
// translation: PIPES_AS_CONCAT (which ANSI holds) makes "||" join strings;
// without it "||" is a logical OR, as under the default mode that mysqldump's
// files are read under.

#include <optional>

#include "lexer/token_range.h"

namespace qlint {

// For a SET statement that sets the session's sql_mode: whether the new mode
// holds PIPES_AS_CONCAT or ANSI. A value the text does not spell out (a
// variable such as mysqldump's @OLD_SQL_MODE, DEFAULT) reads as the default
// mode. Nothing for any other statement, a SET GLOBAL included.
std::optional<bool> sets_pipes_as_concat(qsql::TokenRange tokens);

}  // namespace qlint
