// Every row of every family's round-trip tables that parses whole renders to
// a text that parses whole as the same tree.

#include <gtest/gtest.h>

#include "round_trip.h"
#include "round_trip_seeds.h"

namespace qsql::testing {
namespace {

TEST(RoundTripTables, EveryRowReadWholeReadsBackAsTheSameTree) {
  for (const Seed& seed : round_trip_seeds()) {
    const RoundTrip trip = round_trip(seed.grammar, *seed.dialect, seed.sql);
    EXPECT_TRUE(trip.outcome == RoundTripOutcome::NotRead ||
                trip.outcome == RoundTripOutcome::Same)
        << seed.dialect->name() << ": " << describe(trip, seed.sql);
  }
}

}  // namespace
}  // namespace qsql::testing
