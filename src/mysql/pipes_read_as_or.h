#pragma once

// Under MySQL's default sql_mode "||" is OR, and the translation writes it as
// OR, as MySQL reads it. A script written for PIPES_AS_CONCAT but dumped
// without its SET, or whose author meant concatenation, means otherwise.

#include <string_view>

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// Whether the statement, read from `text`, took a "||" of its text as OR.
bool reads_pipes_as_or(const qsql::Statement& statement, std::string_view text);

}  // namespace qlint
