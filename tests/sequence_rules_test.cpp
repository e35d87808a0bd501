// Sequences (type, CACHE value, missing CACHE) and statistics targets, and
// the integer literal reading both rely on.
#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "chunks/parse_postgres.h"
#include "rule_test_support.h"
#include "rules/integer_literal.h"

namespace qlint::testing {
namespace {

// Checks which findings the sequence and statistics-target rules report for a statement and what
// SQL comes out, then tests the integer reader directly. The small builders hold the expected
// wording of each finding, and the case tables pass them to the shared RuleCases fixture next to
// the input and the expected output. A statement that passes has an empty findings list and the
// same text on both sides. The later tests skip SQL text and build expression trees by hand for
// expr_as_i64, so they can reach forms that the tables don't cover.
RuleFinding sequence_type(std::uint64_t line, const std::string& label, const std::string& type) {
  return RuleFinding{"sequence_type", line,
                     label + " with type " + type + " is not supported in Quelvo. Only BIGINT is supported.",
                     "Use AS BIGINT or omit the type clause (defaults to BIGINT).",
                     warned_as("Changed sequence type from " + type +
                               " to BIGINT — verify application code consuming this sequence handles the wider 8-byte "
                               "range")};
}
// Takes no label, unlike the type finding: the wording is fixed to CREATE SEQUENCE because an
// ALTER SEQUENCE without CACHE is expected to give no finding.
RuleFinding cache_missing(std::uint64_t line) {
  return RuleFinding{"sequence_cache_missing", line,
                     "CREATE SEQUENCE without explicit CACHE clause is not supported in Quelvo.",
                     "Add an explicit CACHE 1 or CACHE 65536 clause.", fixed_as("Added CACHE 1 to CREATE SEQUENCE")};
}
// The value is text so that its sign shows in the message as written, as in "-2". The line is
// fixed at 1, so this helper suits one-line statements only.
RuleFinding target_out_of_range(const std::string& value) {
  return RuleFinding{"statistics_target", 1,
                     "The statistics target " + value + " is outside Quelvo's range of -1 to 100.",
                     "Use a statistics target from 0 to 100, or -1 for the default target.", not_fixed()};
}

INSTANTIATE_TEST_SUITE_P(
    CreateSequence, RuleCases,
    ::testing::Values(
        RuleCase{"CacheAddedAtTheEnd", "CREATE SEQUENCE s START WITH 5 INCREMENT BY 2", {cache_missing(1)},
                 "CREATE SEQUENCE s START WITH 5 INCREMENT BY 2 CACHE 1"},
        RuleCase{"TypeThenCacheValueNoMissingCache", "CREATE SEQUENCE s\n  AS INTEGER\n  CACHE 20",
                 {sequence_type(1, "CREATE SEQUENCE", "INTEGER"), bad_cache("sequence_cache", 3, "20")},
                 "CREATE SEQUENCE s AS BIGINT CACHE 1"},
        RuleCase{"BigintAndValidCachePass", "CREATE SEQUENCE s AS BIGINT CACHE 65536", {},
                 "CREATE SEQUENCE s AS BIGINT CACHE 65536"},
        RuleCase{"Int8Passes", "CREATE SEQUENCE s AS INT8 CACHE 1", {}, "CREATE SEQUENCE s AS INT8 CACHE 1"},
        RuleCase{"TypeThenMissingCache", "CREATE SEQUENCE s AS smallint", {sequence_type(1, "CREATE SEQUENCE", "SMALLINT"), cache_missing(1)},
                 "CREATE SEQUENCE s AS BIGINT CACHE 1"}),
    rule_case_name);

// Only clauses that are written get checked here: RESTART alone passes, and the AS INT case gains
// no CACHE clause in its output.
INSTANTIATE_TEST_SUITE_P(
    AlterSequence, RuleCases,
    ::testing::Values(
        RuleCase{"CacheValueChecked", "ALTER SEQUENCE s CACHE 10", {bad_cache("sequence_cache", 1, "10")},
                 "ALTER SEQUENCE s CACHE 1"},
        RuleCase{"TypeWithItsLabel", "ALTER SEQUENCE s AS INT", {sequence_type(1, "ALTER SEQUENCE", "INT")},
                 "ALTER SEQUENCE s AS BIGINT"},
        RuleCase{"NoCacheIsNoFinding", "ALTER SEQUENCE s RESTART WITH 1", {}, "ALTER SEQUENCE s RESTART WITH 1"},
        RuleCase{"RenameIsNotExamined", "ALTER SEQUENCE s RENAME TO t", {}, "ALTER SEQUENCE s RENAME TO t"}),
    rule_case_name);

// The cases sit on both sides of each limit: -2 and 101 are reported, while -1, 0 and 100 pass.
// Only DEFAULT is rewritten, to -1; an out-of-range number is reported and left as it was.
INSTANTIATE_TEST_SUITE_P(
    StatisticsTarget, RuleCases,
    ::testing::Values(
        RuleCase{"DefaultBecomesMinusOne", "ALTER STATISTICS st SET STATISTICS DEFAULT",
                 {RuleFinding{"statistics_target", 1, "SET STATISTICS DEFAULT is not supported in Quelvo.",
                              "Use SET STATISTICS -1 to restore the default statistics target.",
                              fixed_as("Changed SET STATISTICS DEFAULT to SET STATISTICS -1")}},
                 "ALTER STATISTICS st SET STATISTICS -1"},
        RuleCase{"InRange", "ALTER STATISTICS st SET STATISTICS -1", {}, "ALTER STATISTICS st SET STATISTICS -1"},
        RuleCase{"Zero", "ALTER STATISTICS st SET STATISTICS 0", {}, "ALTER STATISTICS st SET STATISTICS 0"},
        RuleCase{"Hundred", "ALTER STATISTICS st SET STATISTICS 100", {}, "ALTER STATISTICS st SET STATISTICS 100"},
        RuleCase{"BelowRange", "ALTER STATISTICS st SET STATISTICS -2", {target_out_of_range("-2")},
                 "ALTER STATISTICS st SET STATISTICS -2"},
        RuleCase{"AboveRange", "ALTER STATISTICS st SET STATISTICS 101", {target_out_of_range("101")},
                 "ALTER STATISTICS st SET STATISTICS 101"},
        RuleCase{"OtherOperationsPass", "ALTER STATISTICS st RENAME TO su", {}, "ALTER STATISTICS st RENAME TO su"}),
    rule_case_name);

// The text goes into the node unchecked, so a test can supply an empty string or a sign inside the
// literal. The false is the long-suffix flag, which LongSuffixIsIgnored sets to true.
qsql::Expr number(const std::string& text) {
  return qsql::Expr{qsql::ValueWithSpan{qsql::Value{qsql::Value::Number{text, false}}, {}}};
}
// Takes the operand by value and moves it in, so calls can be nested: two Minus nodes around 3 are
// expected to read as 3.
qsql::Expr unary(qsql::UnaryOperator op, qsql::Expr operand) {
  return qsql::Expr{qsql::Expr::UnaryOp{op, std::move(operand)}};
}

TEST(ExprAsI64, LiteralsWithSigns) {
  using qsql::UnaryOperator;
  // The limits are uneven: -9223372036854775808 fits in 64 bits, but the same digits without the
  // sign are one above the maximum and give no value. Minus over that lowest number is expected to
  // return it unchanged, since its positive counterpart can't be held. Fractions, exponents,
  // doubled signs, quoted digits and parentheses give no value either, even where a person would
  // read a whole number, as in 1.0.
  const std::vector<std::pair<qsql::Expr, std::optional<std::int64_t>>> cases = {
      {number("65536"), 65536},
      {number("+7"), 7},
      {number("-9223372036854775808"), INT64_MIN},
      {unary(UnaryOperator::Minus, number("5")), -5},
      {unary(UnaryOperator::Plus, number("7")), 7},
      {unary(UnaryOperator::Minus, unary(UnaryOperator::Minus, number("3"))), 3},
      {unary(UnaryOperator::Minus, number("-9223372036854775808")), INT64_MIN},
      {number("9223372036854775808"), std::nullopt},
      {number("1.0"), std::nullopt},
      {number("1e3"), std::nullopt},
      {number(""), std::nullopt},
      {number("-"), std::nullopt},
      {number("+-1"), std::nullopt},
      {unary(UnaryOperator::Not, number("1")), std::nullopt},
      {qsql::Expr{qsql::ValueWithSpan{qsql::Value{qsql::Value::SingleQuotedString{"7"}}, {}}}, std::nullopt},
      {qsql::Expr{qsql::Expr::Nested{number("7")}}, std::nullopt},
  };
  // An empty optional differs from one holding 0, so a failed reading can't pass as zero. The
  // printed expression tells which entry failed.
  for (const auto& [expr, expected] : cases) EXPECT_EQ(expr_as_i64(expr), expected) << qsql::to_string(expr);
}

TEST(ExprAsI64, LongSuffixIsIgnored) {
  // Built by hand because number() always clears the suffix flag.
  EXPECT_EQ(expr_as_i64(qsql::Expr{qsql::ValueWithSpan{qsql::Value{qsql::Value::Number{"12", true}}, {}}}), 12);
}

}  // namespace
}  // namespace qlint::testing
