#pragma once

// The parse -> render -> parse rows of the privilege and role statements:
// GRANT, REVOKE, DENY, ALTER DEFAULT PRIVILEGES, the TAVRO KEYRA statements,
// CREATE and ALTER ROLE, ALTER USER and CREATE POLICY.

#include <span>

#include "utility_statement_rows.h"

namespace qsql::testing {

std::span<const RoundTripRow> privilege_statement_rows();

}  // namespace qsql::testing
