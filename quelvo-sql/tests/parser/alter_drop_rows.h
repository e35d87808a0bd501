#pragma once

// The parse -> render -> parse rows of the ALTER and DROP statements, shared
// by their tests and the round-trip fuzzer's seeds.

#include <span>

#include "utility_statement_rows.h"

namespace qsql::testing {

std::span<const RoundTripRow> alter_drop_rows();

}  // namespace qsql::testing
