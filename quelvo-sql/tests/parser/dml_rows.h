#pragma once

// The parse -> render -> parse rows of INSERT, UPDATE, DELETE and MERGE, in
// one table so that the round-trip fuzzer can take them as seeds.

#include <span>

#include "utility_statement_rows.h"

namespace qsql::testing {

std::span<const RoundTripRow> dml_rows();

}  // namespace qsql::testing
