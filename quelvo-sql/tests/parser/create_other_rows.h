#pragma once

// The parse -> render -> parse rows of the CREATE forms beside tables,
// indexes and sequences, in one table so that the round-trip fuzzer can take
// them as seeds.

#include <span>

#include "utility_statement_rows.h"

namespace qsql::testing {

std::span<const RoundTripRow> create_other_rows();
// Views lay their query out on lines of its own in pretty mode.
std::span<const RoundTripRow> create_view_rows();

}  // namespace qsql::testing
