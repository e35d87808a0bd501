#pragma once

// The value after PASSWORD in CREATE ROLE and ALTER ROLE: NULL or a literal.

#include "ast/roles.h"
#include "parser/parser.h"

namespace qsql {

Result<Password> parse_password_value(Parser& p);

}  // namespace qsql
