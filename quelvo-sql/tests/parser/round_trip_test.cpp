// Every row of every family's round-trip tables parses whole, unless its
// expected rendering is an error or leaves a rest, and renders to a text that
// parses whole as the same tree. A row that reads otherwise than it says was
// mistyped or tests a form that is not read.

#include <gtest/gtest.h>

#include "round_trip.h"
#include "round_trip_seeds.h"

namespace qsql::testing {
namespace {

TEST(RoundTripTables, EveryRowReadWholeReadsBackAsTheSameTree) {
  for (const Seed& seed : round_trip_seeds()) {
    const RoundTrip trip = round_trip(seed.grammar, *seed.dialect, seed.sql);
    if (seed.not_read_whole) {
      EXPECT_EQ(trip.outcome, RoundTripOutcome::NotRead)
          << seed.dialect->name() << ": expected not to parse whole: " << seed.sql;
    } else {
      EXPECT_EQ(trip.outcome, RoundTripOutcome::Same) << seed.dialect->name() << ": " << describe(trip, seed.sql);
    }
  }
}

}  // namespace
}  // namespace qsql::testing
