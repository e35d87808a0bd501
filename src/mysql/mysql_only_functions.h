#pragma once

// Functions that MySQL has and PostgreSQL has by no such name: a statement
// that calls one reads as PostgreSQL, and PostgreSQL refuses it when run.

#include <string_view>

namespace qlint {

// Whether `name`, compared without case, is such a function.
bool is_mysql_only_function(std::string_view name);

}  // namespace qlint
