// A call is resolved among its row's signatures as PostgreSQL resolves it:
// the form with the most arguments of its own type, then the one that casts
// to the preferred type of a category; a string written out or a bare NULL
// takes any parameter's type. What the call gives, and the verdict on a call
// no form takes, follow from the form.
#include <gtest/gtest.h>

#include <vector>

#include "mysql/function_signatures.h"

namespace qlint::testing {
namespace {

using K = TypeClassKind;

const Operand kNull{TypeClass{K::Null}};
const Operand kWhole{kInteger};
const Operand kBig{kBigInteger};
const Operand kSmall{kSmallInteger};
const Operand kMoney{TypeClass{K::Exact, 2, 0, 10}};
const Operand kReal{TypeClass{K::Approximate}};
const Operand kText{TypeClass{K::Text}};

TypeClass gives(const char* name, std::vector<Operand> arguments) { return function_result(name, arguments); }
Verdict judged(const char* name, std::vector<Operand> arguments) { return function_verdict(name, arguments, false); }

TEST(FunctionResolution, GivesTheTypeOfTheFormResolved) {
  // MOD(integer, bigint) is mod(bigint, bigint): the integer is cast.
  EXPECT_EQ(gives("mod", {kWhole, kBig}), kBigInteger);
  EXPECT_EQ(gives("mod", {kSmall, kSmall}), kSmallInteger);
  // An integer casts to NUMERIC and to DOUBLE PRECISION: the preferred.
  EXPECT_EQ(gives("sign", {kWhole}).kind, K::Approximate);
  // ROUND, CEIL, FLOOR and SIGN of a NUMERIC give no places.
  for (const char* whole : {"sign", "round", "ceil", "floor"}) {
    EXPECT_EQ(gives(whole, {kMoney}).kind, K::Exact) << whole;
    EXPECT_EQ(gives(whole, {kMoney}).scale, 0) << whole;
  }
  // MOD of an integer and a decimal has the decimal's places.
  EXPECT_EQ(gives("mod", {kWhole, kMoney}).scale, 2);
  // A bare NULL takes the preferred type, unless a form of more arguments
  // names it.
  EXPECT_EQ(gives("round", {kNull}).kind, K::Approximate);
  EXPECT_EQ(gives("round", {kNull, kWhole}).kind, K::Exact);
  EXPECT_EQ(gives("octet_length", {kText}), kInteger);
}

TEST(FunctionResolution, NamesWhatNoFormTakes) {
  struct Case {
    const char* what;
    Verdict verdict;
    Faithfulness expected;
    std::string_view note;
  };
  const std::vector<Case> cases = {
      {"no UPPER of two strings", judged("upper", {kText, kText}), Faithfulness::None,
       "PostgreSQL's function of that name takes no call of this many arguments"},
      {"no LOG of a base of doubles", judged("log", {kReal, kReal}), Faithfulness::None,
       "PostgreSQL's function takes no argument of type double precision there"},
      {"no ROUND to places of a BIGINT", judged("round", {kMoney, kBig}), Faithfulness::None,
       "PostgreSQL rounds to a count of places of type INTEGER alone, not of type bigint"},
      {"no NTILE of a BIGINT", function_verdict("ntile", std::vector<Operand>{kBig}, true), Faithfulness::None,
       "PostgreSQL takes a count of type INTEGER alone, not of type bigint"},
      {"ROUND of an integer gives MySQL's integer", judged("round", {kWhole, kWhole}), Faithfulness::Rewritten,
       "the rounded integer cast back to an integer, as MySQL gives it"},
      {"LOG of a base of decimals is PostgreSQL's", judged("log", {kMoney, kMoney}), Faithfulness::Differs,
       "MySQL's LOG() of one argument is the natural logarithm, PostgreSQL's of base 10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.verdict.faithfulness, c.expected) << c.what;
    EXPECT_EQ(verdict_note(c.verdict), c.note) << c.what;
  }
}

// Arguments of no type that forms of several categories take, or several
// forms of one category none of which is its preferred type, leave
// PostgreSQL no one form: it refuses the call as not unique.
TEST(FunctionResolution, RefusesACallSeveralFormsTakeAlike) {
  const Operand written{TypeClass{K::Text}, LiteralSign::NotALiteral, true, true, "3"};
  struct Case {
    const char* what;
    const char* name;
    std::vector<Operand> arguments;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"MOD of two NULLs: four forms of numbers, none preferred", "mod", {kNull, kNull}, true},
      {"MOD of two strings", "mod", {written, written}, true},
      {"SUM of a string: numbers and intervals", "sum", {written}, true},
      {"AVG of a string", "avg", {written}, true},
      {"MOD of a string and an integer: the integer's form", "mod", {written, kWhole}, false},
      {"ABS of a string: DOUBLE PRECISION, the preferred", "abs", {written}, false},
      {"ROUND of a NULL: DOUBLE PRECISION", "round", {kNull}, false},
      {"OCTET_LENGTH of a string: TEXT before CHARACTER", "octet_length", {written}, false},
      {"SUM of an integer", "sum", {kWhole}, false},
  };
  for (const Case& c : cases) {
    const Verdict verdict = judged(c.name, c.arguments);
    EXPECT_EQ(verdict.faithfulness == Faithfulness::None, c.refused) << c.what << ": " << verdict_note(verdict);
    if (c.refused) {
      EXPECT_EQ(verdict_note(verdict),
                "PostgreSQL finds no one form of the function for arguments of no type, and refuses the call")
          << c.what;
    }
  }
  EXPECT_EQ(gives("octet_length", {written}), kInteger);
}

TEST(FunctionResolution, KnowsWhichArgumentsArePrintedWithTheirPadding) {
  EXPECT_TRUE(prints_argument("octet_length", 0));
  EXPECT_TRUE(prints_argument("concat", 4));
  EXPECT_TRUE(prints_argument("concat_ws", 1));
  EXPECT_FALSE(prints_argument("concat_ws", 0));
  EXPECT_FALSE(prints_argument("char_length", 0));
}

}  // namespace
}  // namespace qlint::testing
