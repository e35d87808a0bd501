#pragma once

// The parse -> render -> parse rows of CREATE TABLE, CREATE INDEX and CREATE
// SEQUENCE, in one table so that the round-trip fuzzer can take them as seeds.

#include <span>

#include "utility_statement_rows.h"

namespace qsql::testing {

std::span<const RoundTripRow> create_table_rows();

}  // namespace qsql::testing
