#pragma once

// The parse -> render -> parse rows of the utility statements, in one table
// so that the round-trip fuzzer can take them as seeds.

#include <span>
#include <string_view>

#include "dialect/dialect.h"

namespace qsql::testing {

struct RoundTripRow {
  const Dialect& dialect;
  std::string_view sql;
  // The plain rendering; empty when it is `sql` itself.
  std::string_view rendering;
};

std::span<const RoundTripRow> utility_statement_rows();

}  // namespace qsql::testing
