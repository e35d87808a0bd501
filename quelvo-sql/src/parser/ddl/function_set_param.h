#pragma once

// SET name { = | TO } { value, ... | DEFAULT } and SET name FROM CURRENT, as
// CREATE FUNCTION and ALTER FUNCTION both read it after SET.

#include "parser/parser.h"

namespace qsql {

struct FunctionDefinitionSetParam;

Result<FunctionDefinitionSetParam> parse_function_set_param(Parser& p);

}  // namespace qsql
