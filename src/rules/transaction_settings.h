#pragma once

// The service runs every transaction at REPEATABLE READ and lets no session
// change its isolation level.

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// BEGIN / START TRANSACTION and SET SESSION CHARACTERISTICS: other isolation
// levels become REPEATABLE READ. SET TRANSACTION and SET of the isolation
// parameters are reported, unchanged.
void check_transaction_settings(qsql::Statement& statement, std::string_view statement_text,
                                std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
