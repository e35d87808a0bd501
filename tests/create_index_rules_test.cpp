// CREATE INDEX: ASYNC, the USING method, key sort directions.
#include <gtest/gtest.h>

#include "rule_test_support.h"

namespace qlint::testing {
namespace {

// Shared tail of the two warnings below, for CONCURRENTLY replaced and for ASYNC added: both leave
// an index that is still building when the statement returns. It opens with its own blank and
// dash, so the text put before it ends without punctuation.
const std::string BACKGROUND = " — the index builds in the background and is NOT ready when the statement returns; "
                               "wait via sys.jobs before relying on it, and a UNIQUE build can still fail later on a "
                               "duplicate";

// The line is that of the CONCURRENTLY keyword, not of CREATE. Unlike the finding for a missing
// ASYNC, the message carries no index name.
RuleFinding concurrently(std::uint64_t line) {
  return RuleFinding{"index_concurrently", line, "CREATE INDEX CONCURRENTLY is not supported in Quelvo.",
                     "Use CREATE INDEX ASYNC instead of CONCURRENTLY.",
                     warned_as("Replaced CONCURRENTLY with ASYNC" + BACKGROUND)};
}
// The suffix follows the message's full stop directly, so it must bring its own leading blank, as
// in " Index: public.i". An index without a name takes an empty suffix.
RuleFinding async(std::uint64_t line, const std::string& suffix) {
  return RuleFinding{"index_async", line, "CREATE INDEX without ASYNC is not supported in Quelvo." + suffix,
                     "Use `CREATE INDEX ASYNC ...` instead.",
                     warned_as("Added ASYNC keyword to CREATE INDEX" + BACKGROUND)};
}
// The method is given in upper case, as the rule reports it even when the statement says `btree`;
// the comparison with "BTREE" is case-sensitive, so "btree" would pick the wrong outcome. Dropping
// the default method changes nothing and counts as a plain fix, while dropping another one changes
// the kind of index and is a warning.
RuleFinding using_method(std::uint64_t line, const std::string& method) {
  const std::string message = "Quelvo does not support the USING clause in CREATE INDEX (found USING " + method +
                              "). Remove it — btree is used automatically.";
  return RuleFinding{"index_using", line, message, "Remove the USING clause. Quelvo uses btree indexes by default.",
                     method == "BTREE" ? fixed_as("Removed USING BTREE clause (btree is the default)")
                                       : warned_as("Removed USING " + method + " clause — Quelvo only supports btree indexes")};
}
// Another method's index whose keys or parameters btree cannot take keeps
// its method.
RuleFinding method_kept(std::uint64_t line, const std::string& method, const std::string& what,
                        const std::string& name) {
  // The message is the same as for a method that is removed; a kept method shows in the suggestion
  // and in the outcome.
  const std::string message = "Quelvo does not support the USING clause in CREATE INDEX (found USING " + method +
                              "). Remove it — btree is used automatically.";
  // The argument `what` opens the sentence, so it is capitalised: "Operator class" or "Storage
  // parameter". The name is quoted as the statement writes it, with its schema if it has one, as
  // in `public.gin__int_ops`.
  return RuleFinding{"index_using", line, message,
                     what + " `" + name + "` belongs to " + method +
                         " and cannot be used by a btree index: rewrite the index without it, or leave the index out.",
                     not_fixed()};
}
// Another method's index whose keys btree would refuse rows of keeps its
// method; with no table at hand, no key's type is known.
RuleFinding method_kept_unknown(std::uint64_t line, const std::string& method, const std::string& table) {
  // Same message again, so a change to its wording has to be made in three helpers.
  const std::string message = "Quelvo does not support the USING clause in CREATE INDEX (found USING " + method +
                              "). Remove it — btree is used automatically.";
  // The suggestion names the table rather than a key, because without column types no single key
  // can be blamed. For `USING gin (a)` on t the finding is not fixed and the output still reads
  // `USING GIN (a)`.
  return RuleFinding{"index_using", line, message,
                     "The table `" + table + "`, whose column types are not known here, may hold values wider than a "
                     "btree index entry takes (2704 bytes), which a " + method + " index takes: as a btree index it "
                     "would refuse those rows, so the index keeps its method; rewrite the index over keys of bounded "
                     "width, or leave the index out.",
                     not_fixed()};
}
// The name is passed without parentheses, which the message adds, and in the letter case of the
// statement: NOW() is reported as "NOW", not "now".
RuleFinding volatile_call(std::uint64_t line, const std::string& name) {
  return RuleFinding{"index_volatile_function", line,
                     "Index expression uses volatile function " + name + "(), which is not supported in Quelvo.",
                     "Remove the volatile function from the index expression.", not_fixed()};
}
// Ascending is the default order, so dropping ASC is a plain fix. Dropping DESC changes the order
// of the key, so that is a warning although the keyword is removed just the same.
RuleFinding direction(std::uint64_t line, bool descending) {
  return RuleFinding{"index_sort_direction", line,
                     std::string("Index key sort direction ") + (descending ? "DESC" : "ASC") +
                         " is not supported in Quelvo.",
                     "Remove explicit ASC or DESC. NULLS FIRST/LAST may be retained.",
                     descending ? warned_as("Removed DESC index-key direction; Quelvo does not support descending index keys")
                                : fixed_as("Removed explicit ASC index-key direction")};
}

// Each case gives a name, the statement, the findings in order and the statement rendered after
// the fixes. CONCURRENTLY yields a single finding: the missing ASYNC is not reported on top of it.
// It stands on the second line of its statement, hence concurrently(2).
INSTANTIATE_TEST_SUITE_P(
    IndexAsync, RuleCases,
    ::testing::Values(
        RuleCase{"ConcurrentlyBecomesAsync", "CREATE INDEX\nCONCURRENTLY i ON t (a)", {concurrently(2)},
                 "CREATE INDEX ASYNC i ON t(a)"},
        RuleCase{"AsyncAddedWithTheName", "CREATE UNIQUE INDEX public.i ON t (a)", {async(1, " Index: public.i")},
                 "CREATE UNIQUE INDEX ASYNC public.i ON t(a)"},
        RuleCase{"UnnamedIndexHasNoSuffix", "CREATE INDEX ON t (a)", {async(1, "")}, "CREATE INDEX ASYNC ON t(a)"},
        RuleCase{"AsyncPasses", "CREATE INDEX ASYNC i ON t (a)", {}, "CREATE INDEX ASYNC i ON t(a)"}),
    rule_case_name);

// The table is unknown in these cases, yet an operator class or a method's own parameter is named
// first as the reason to keep the method; the unknown table is the reason when neither is there.
// FILLFACTOR is a btree parameter too, so the hash case falls through to the unknown table. A
// USING before the keys and another after them give one finding, for the first, and with btree
// there both go.
INSTANTIATE_TEST_SUITE_P(
    IndexMethod, RuleCases,
    ::testing::Values(
        RuleCase{"BtreeIsFixed", "CREATE INDEX ASYNC i ON t USING btree (a)", {using_method(1, "BTREE")},
                 "CREATE INDEX ASYNC i ON t(a)"},
        RuleCase{"ClauseAndOptionReportedOnceBothGone", "CREATE INDEX ASYNC i ON t USING btree (a) USING hash",
                 {using_method(1, "BTREE")}, "CREATE INDEX ASYNC i ON t(a)"},
        RuleCase{"GinOfAnUnknownTableKeepsItsMethod", "CREATE INDEX ASYNC i ON t\n  USING gin (a)",
                 {method_kept_unknown(2, "GIN", "t")}, "CREATE INDEX ASYNC i ON t USING GIN (a)"},
        RuleCase{"OperatorClassKeepsTheMethod", "CREATE INDEX ASYNC i ON t USING gin (doc jsonb_path_ops)",
                 {method_kept(1, "GIN", "Operator class", "jsonb_path_ops")},
                 "CREATE INDEX ASYNC i ON t USING GIN (doc jsonb_path_ops)"},
        RuleCase{"QualifiedOperatorClassOfALaterKey",
                 "CREATE INDEX ASYNC i ON t USING gin (a, tags public.gin__int_ops)",
                 {method_kept(1, "GIN", "Operator class", "public.gin__int_ops")},
                 "CREATE INDEX ASYNC i ON t USING GIN (a, tags public.gin__int_ops)"},
        RuleCase{"MethodParameterKeepsTheMethod",
                 "CREATE INDEX ASYNC i ON t USING brin (t) WITH (pages_per_range = 32)",
                 {method_kept(1, "BRIN", "Storage parameter", "pages_per_range")},
                 "CREATE INDEX ASYNC i ON t USING BRIN (t) WITH (pages_per_range = 32)"},
        RuleCase{"FillfactorWithAnUnknownTable", "CREATE INDEX ASYNC i ON t USING hash (a) WITH (FILLFACTOR = 70)",
                 {method_kept_unknown(1, "HASH", "t")}, "CREATE INDEX ASYNC i ON t USING HASH (a) WITH (FILLFACTOR = 70)"},
        RuleCase{"BtreeOperatorClassStays", "CREATE INDEX ASYNC i ON t USING btree (a text_pattern_ops)",
                 {using_method(1, "BTREE")}, "CREATE INDEX ASYNC i ON t(a text_pattern_ops)"}),
    rule_case_name);

INSTANTIATE_TEST_SUITE_P(
    IndexSortDirection, RuleCases,
    ::testing::Values(
        RuleCase{"EachKeyInOrderAtTheFirstOccurrence", "CREATE INDEX ASYNC i ON t (a DESC,\n  b ASC, c,\n  d DESC)",
                 {direction(1, true), direction(2, false), direction(1, true)}, "CREATE INDEX ASYNC i ON t(a, b, c, d)"},
        RuleCase{"NullsOrderStays", "CREATE INDEX ASYNC i ON t (a DESC NULLS LAST)", {direction(1, true)},
                 "CREATE INDEX ASYNC i ON t(a NULLS LAST)"}),
    rule_case_name);

// Calls of now() and random() only, one-part names in any letter case, in keys
// and in the predicate; a partial index as such is accepted.
INSTANTIATE_TEST_SUITE_P(
    IndexVolatileFunctions, RuleCases,
    ::testing::Values(
        RuleCase{"EveryCallInKeysThenPredicate",
                 "CREATE INDEX ASYNC i ON t (created_at + now(),\n  random())\n  WHERE NOW() > x",
                 {volatile_call(1, "now"), volatile_call(2, "random"), volatile_call(1, "NOW")},
                 "CREATE INDEX ASYNC i ON t(created_at + now(), random()) WHERE NOW() > x"},
        RuleCase{"StableFunctionsAndQualifiedNamesPass",
                 "CREATE INDEX ASYNC i ON t (lower(name)) WHERE pg_catalog.now() > x AND deleted IS NULL", {},
                 "CREATE INDEX ASYNC i ON t(lower(name)) WHERE pg_catalog.now() > x AND deleted IS NULL"}),
    rule_case_name);

// One statement that breaks three rules fixes their order: ASYNC, then the method, then the key
// directions. The method that is kept does not hold back the other two fixes, so ASYNC is added
// and ASC removed while USING HASH stays.
INSTANTIATE_TEST_SUITE_P(
    IndexOrder, RuleCases,
    ::testing::Values(RuleCase{"AsyncMethodThenKeys", "CREATE INDEX i ON t USING hash (a ASC)",
                               {async(1, " Index: i"), method_kept_unknown(1, "HASH", "t"), direction(1, false)},
                               "CREATE INDEX ASYNC i ON t USING HASH (a)"}),
    rule_case_name);

}  // namespace
}  // namespace qlint::testing
