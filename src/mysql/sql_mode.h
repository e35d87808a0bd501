#pragma once

// The part of MySQL's sql_mode that changes how a statement reads:
// PIPES_AS_CONCAT makes "||" join strings, ANSI_QUOTES makes a double quote
// delimit an identifier, REAL_AS_FLOAT makes REAL a FLOAT, and ANSI holds all
// three. Without them "||" is a logical OR, "..." a string and REAL a DOUBLE,
// as under the default mode that mysqldump's files are read under.

#include <optional>

#include "chunks/mysql_dialect.h"
#include "lexer/token_range.h"

namespace qlint {

// For a SET statement that sets the session's sql_mode: the new mode. A value
// the text does not spell out (a variable such as mysqldump's @OLD_SQL_MODE,
// DEFAULT) reads as the default mode. Nothing for any other statement, a SET
// GLOBAL included.
std::optional<SqlMode> set_sql_mode(qsql::TokenRange tokens);

}  // namespace qlint
