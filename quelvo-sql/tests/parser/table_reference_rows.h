#pragma once

// The parse -> render -> parse rows of FROM items (a table factor and its
// joins), in one table so that the round-trip fuzzer can take them as seeds.

#include <span>

#include "utility_statement_rows.h"

namespace qsql::testing {

// Read under PostgreSQL or MySQL.
std::span<const RoundTripRow> table_reference_rows();
// Read under the test dialect that opens every gate of the FROM-item grammar.
std::span<const RoundTripRow> gated_table_reference_rows();

}  // namespace qsql::testing
