#pragma once

// The seeds of the round-trip fuzzer: every row of every family's round-trip
// tables, once for each dialect that reads it. A family that lands adds its
// tables to round_trip_seeds.cpp.

#include <string_view>
#include <vector>

#include "dialect/dialect.h"
#include "round_trip.h"

namespace qsql::testing {

struct Seed {
  Grammar grammar;
  const Dialect* dialect;
  std::string_view sql;
  // The row expects an error or tokens left over ("ERROR ..." or "<rest: ...>"
  // as its rendering): it is not read whole.
  bool not_read_whole = false;
};

std::vector<Seed> round_trip_seeds();

}  // namespace qsql::testing
