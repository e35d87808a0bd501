#include "mysql/function_catalogue.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "util/ascii.h"

namespace qlint {

namespace {

using F = Faithfulness;
using G = PgResult;
using M = MysqlResult;

using Pg = PgType;

constexpr Parameter kCount{Pg::Integer, Refusal::Count};

// A signature whose last parameter is taken any number of times.
constexpr Signature any_number_of(std::initializer_list<Parameter> parameters, PgResult pg,
                                  MysqlResult mysql = MysqlResult::Postgres) {
  Signature signature = takes(parameters, pg, mysql);
  signature.variadic = true;
  return signature;
}

struct Traits {
  bool immutable = true;
  bool collated = false;
  Computes computes = Computes::AsGiven;
  Reads reads = Reads::Types;
};

constexpr FunctionRow function(std::string_view name, Verdict verdict, Traits traits,
                               std::initializer_list<Signature> signatures) {
  return {name, verdict, traits.immutable, traits.collated, traits.computes, traits.reads, Forms(signatures)};
}

constexpr Verdict kTimestamp{F::Rewritten, "LOCALTIMESTAMP(n)", Rewrite::LocalClock, "LOCALTIMESTAMP"};
constexpr Verdict kDate{F::Rewritten, "CURRENT_DATE", Rewrite::Keyword, "CURRENT_DATE"};
constexpr Verdict kTime{F::Rewritten, "LOCALTIME(n)", Rewrite::LocalClock, "LOCALTIME"};
constexpr Verdict kNoTimeForm{F::None, "PostgreSQL has no function of that name and meaning"};
constexpr Verdict kNullIgnored{F::Differs, "MySQL's result is NULL when an argument is NULL; PostgreSQL skips it"};
constexpr Verdict kOutsideTheDomain{
    F::Differs, "MySQL gives NULL outside the function's domain (the square root of a negative number, the logarithm "
                "of 0), PostgreSQL raises an error"};

constexpr Verdict renamed(std::string_view name) { return {F::Rewritten, name, Rewrite::Renamed, name}; }

// The forms of a function of numbers as PostgreSQL declares them.
constexpr Signature kOfSmallInt = takes({Pg::SmallInt}, G::FirstParameter);
constexpr Signature kOfInteger = takes({Pg::Integer}, G::FirstParameter);
constexpr Signature kOfBigInt = takes({Pg::BigInt}, G::FirstParameter);
constexpr Signature kOfNumeric = takes({Pg::Numeric}, G::FirstParameter);
constexpr Signature kWholeOfNumeric = takes({Pg::Numeric}, G::Whole);
constexpr Signature kOfDouble = takes({Pg::Double}, G::FirstParameter);
// A function PostgreSQL computes in DOUBLE PRECISION alone.
constexpr Signature kDoubleOfDouble = takes({Pg::Double}, G::Double);
constexpr Signature kTextOfText = takes({Pg::Text}, G::Text);
// A clock, of a precision or not.
constexpr Signature kNoPrecision = takes({}, G::Timestamp);
constexpr Signature kPrecision = takes({Pg::Integer}, G::Timestamp);
constexpr Signature kTimeNoPrecision = takes({}, G::Time);
constexpr Signature kTimePrecision = takes({Pg::Integer}, G::Time);
// PostgreSQL sums SMALLINT and INTEGER to a BIGINT, where MySQL gives a
// DECIMAL of the same value.
constexpr Signature sum_of(PgType number) {
  const bool narrow = number == Pg::SmallInt || number == Pg::Integer;
  return takes({number}, narrow ? G::BigInt : G::Sum, number == Pg::Double ? M::DoubleSum : M::Postgres);
}
constexpr Signature average_of(PgType number) {
  return takes({Parameter{number, Refusal::Averaged}}, G::Average, M::FourMorePlaces);
}
// GREATEST and LEAST: MySQL takes two values at least, where PostgreSQL
// takes one too.
constexpr Signature kTwoOrMore = any_number_of({Pg::Common, Pg::Common}, G::Common, M::LargestScale);
// SUM and AVG of an INTERVAL (and SUM of MONEY).
constexpr Signature kOfOtherCategory = takes({Pg::OtherCategory}, G::FirstParameter);
constexpr Signature kPolymorphicAlone = takes({Pg::Polymorphic}, G::FirstParameter);
// LAG and LEAD with a default give the common type of the value and the
// default, as MySQL does, with the larger scale where MySQL's decimal has it.
constexpr Signature kLagForms[] = {kPolymorphicAlone, takes({Pg::Polymorphic, kCount}, G::FirstParameter),
                                   takes({Pg::Common, kCount, Pg::Common}, G::Common, M::LargestScale)};

constexpr Traits kPure{};
constexpr Traits kStable{.immutable = false};
constexpr Traits kWindow{.immutable = false, .reads = Reads::InWindow};
constexpr Traits kCollated{.collated = true};
constexpr Traits kInDouble{.computes = Computes::InDouble};

// Sorted by name. Functions MySQL has and PostgreSQL has by no such name
// (IF, JSON_VALID, GROUP_CONCAT, ...) are not listed: like any name not here,
// they have no faithful form.
constexpr auto kFunctions = std::to_array<FunctionRow>({
    function("abs", kSame, {.reads = Reads::Negated}, {kOfSmallInt, kOfInteger, kOfBigInt, kOfNumeric, kOfDouble}),
    function("acos", kOutsideTheDomain, {.computes = Computes::InDouble, .reads = Reads::BoundedArgument},
             {kDoubleOfDouble}),
    function("asin", kOutsideTheDomain, {.computes = Computes::InDouble, .reads = Reads::BoundedArgument},
             {kDoubleOfDouble}),
    function("atan", kSame, {.computes = Computes::InDouble, .reads = Reads::OneOrTwoArguments},
             {kDoubleOfDouble, takes({Pg::Double, Pg::Double}, G::Double)}),
    function("avg", kSame, kStable,
             {average_of(Pg::SmallInt), average_of(Pg::Integer), average_of(Pg::BigInt), average_of(Pg::Numeric),
              takes({Parameter{Pg::Double, Refusal::Averaged}}, G::Average, M::DoubleAverage), kOfOtherCategory}),
    function("ceil", kSame, {.computes = Computes::Exactly}, {kWholeOfNumeric, kOfDouble}),
    function("ceiling", kSame, {.computes = Computes::Exactly}, {kWholeOfNumeric, kOfDouble}),
    function("char_length", kSame, kPure, {takes({Pg::Text}, G::Integer)}),
    function("character_length", kSame, kPure, {takes({Pg::Text}, G::Integer)}),
    function("coalesce", kSame, kPure, {any_number_of({Pg::Common}, G::Common, M::LargestScale)}),
    function("concat", {F::Differs, "MySQL's CONCAT() is NULL when an argument is NULL; PostgreSQL's skips it"},
             kStable, {any_number_of({Pg::AnyAsText}, G::Text)}),
    function("concat_ws", kSame, kStable, {any_number_of({Pg::Text, Pg::AnyAsText}, G::Text)}),
    function("cos", kSame, kInDouble, {kDoubleOfDouble}),
    // COUNT(*), whose wildcard is its argument, and COUNT(x); MySQL's
    // COUNT(DISTINCT x, y) is judged as a DISTINCT over several arguments,
    // which PostgreSQL's aggregates lack.
    function("count", kSame, kStable, {takes({Pg::Any}, G::BigInt)}),
    function("cume_dist", kSame, kWindow, {takes({}, G::Double)}),
    function("curdate", kDate, kStable, {takes({}, G::Date)}),
    function("current_date", kDate, kStable, {takes({}, G::Date)}),
    function("current_time", kTime, kStable, {kTimeNoPrecision, kTimePrecision}),
    function("current_timestamp", kTimestamp, kStable, {kNoPrecision, kPrecision}),
    function("curtime", kTime, kStable, {kTimeNoPrecision, kTimePrecision}),
    function("degrees",
             {F::Differs, "MySQL multiplies by 180/pi, PostgreSQL divides by pi/180: the last digit may differ"},
             kInDouble, {kDoubleOfDouble}),
    function("dense_rank", kSame, kWindow, {takes({}, G::BigInt)}),
    function("exp", kDoubleUnderflow, kInDouble, {kDoubleOfDouble, kOfNumeric}),
    function("first_value", kSame, kWindow, {kPolymorphicAlone}),
    function("floor", kSame, {.computes = Computes::Exactly}, {kWholeOfNumeric, kOfDouble}),
    function("greatest", kNullIgnored, kCollated, {kTwoOrMore}),
    function("ifnull", renamed("COALESCE"), kPure, {takes({Pg::Common, Pg::Common}, G::Common, M::LargestScale)}),
    function("lag", kSame, kWindow, {kLagForms[0], kLagForms[1], kLagForms[2]}),
    function("last_value", kSame, kWindow, {kPolymorphicAlone}),
    function("lcase", renamed("LOWER"), kCollated, {kTextOfText}),
    function("lead", kSame, kWindow, {kLagForms[0], kLagForms[1], kLagForms[2]}),
    function("least", kNullIgnored, kCollated, {kTwoOrMore}),
    function("left", kSame, {.reads = Reads::Length}, {takes({Pg::Text, Pg::Integer}, G::Text)}),
    function("length", {F::Differs, "MySQL's LENGTH() counts bytes, PostgreSQL's characters"}, kPure,
             {takes({Pg::Text}, G::Integer)}),
    function("ln", kOutsideTheDomain, {.computes = Computes::InDouble, .reads = Reads::PositiveArgument},
             {kDoubleOfDouble, kOfNumeric}),
    // MySQL's LOCALTIME is a date and time, PostgreSQL's a time of day.
    function("localtime", kTimestamp, kStable, {kNoPrecision, kPrecision}),
    function("localtimestamp", kTimestamp, kStable, {kNoPrecision, kPrecision}),
    // PostgreSQL's LOG() of a base takes NUMERIC alone.
    function("log", {F::Differs, "MySQL's LOG() of one argument is the natural logarithm, PostgreSQL's of base 10"},
             kPure, {kDoubleOfDouble, kOfNumeric, takes({Pg::Numeric, Pg::Numeric}, G::FirstParameter)}),
    function("log10", kOutsideTheDomain, {.computes = Computes::InDouble, .reads = Reads::PositiveArgument},
             {kDoubleOfDouble, kOfNumeric}),
    function("lower", kSame, kCollated, {kTextOfText}),
    function("lpad", kSame, {.reads = Reads::PaddedLength},
             {takes({Pg::Text, Pg::Integer}, G::Text), takes({Pg::Text, Pg::Integer, Pg::Text}, G::Text)}),
    function("ltrim", kSame, kPure, {kTextOfText}),
    function("max", kSame, kStable, {takes({Pg::Ordered}, G::FirstParameter, M::Argument)}),
    function("md5", kSame, {.reads = Reads::Bytes}, {kTextOfText}),
    function("min", kSame, kStable, {takes({Pg::Ordered}, G::FirstParameter, M::Argument)}),
    function("mod", kSame, {.reads = Reads::Remainder},
             {takes({Pg::SmallInt, Pg::SmallInt}, G::Operands), takes({Pg::Integer, Pg::Integer}, G::Operands),
              takes({Pg::BigInt, Pg::BigInt}, G::Operands), takes({Pg::Numeric, Pg::Numeric}, G::Operands)}),
    function("now", kTimestamp, kStable, {kNoPrecision, kPrecision}),
    function("nth_value", kSame, kWindow, {takes({Pg::Polymorphic, kCount}, G::FirstParameter)}),
    function("ntile", kSame, kWindow, {takes({kCount}, G::Integer)}),
    // Compared as an operator compares its operands, which the walk judges.
    function("nullif", kSame, {.collated = true, .reads = Reads::Compared}, {takes({Pg::Any, Pg::Any}, G::Compared)}),
    function("octet_length", kSame, {.reads = Reads::Bytes},
             {takes({Pg::Text}, G::Integer), takes({Pg::PaddedChar}, G::Integer)}),
    function("percent_rank", kSame, kWindow, {takes({}, G::Double)}),
    function("pi",
             {F::Differs, "MySQL shows PI() with six decimal places (3.141593), PostgreSQL with all of a double's "
                          "(3.141592653589793)"},
             kPure, {takes({}, G::Double)}),
    function("power", kDoubleUnderflow, kInDouble,
             {takes({Pg::Double, Pg::Double}, G::Double), takes({Pg::Numeric, Pg::Numeric}, G::FirstParameter)}),
    function("radians", kSame, kInDouble, {kDoubleOfDouble}),
    function("rank", kSame, kWindow, {takes({}, G::BigInt)}),
    function("repeat", kSame, {.reads = Reads::Count}, {takes({Pg::Text, Pg::Integer}, G::Text)}),
    function("replace", kSame, kCollated, {takes({Pg::Text, Pg::Text, Pg::Text}, G::Text)}),
    function("reverse", kSame, kPure, {kTextOfText}),
    function("right", kSame, {.reads = Reads::Length}, {takes({Pg::Text, Pg::Integer}, G::Text)}),
    function("round", kSame, {.computes = Computes::Exactly},
             {kWholeOfNumeric, kOfDouble,
              takes({Parameter{Pg::Numeric, Refusal::Rounded}, Parameter{Pg::Integer, Refusal::Places}}, G::FirstParameter,
                    M::Rounded)}),
    function("row_number", kSame, kWindow, {takes({}, G::BigInt)}),
    function("rpad", kSame, {.reads = Reads::PaddedLength},
             {takes({Pg::Text, Pg::Integer}, G::Text), takes({Pg::Text, Pg::Integer, Pg::Text}, G::Text)}),
    function("rtrim", kSame, kPure, {kTextOfText}),
    function("sign", kSame, kPure,
             {takes({Pg::Numeric}, G::Whole, M::WholeInt), takes({Pg::Double}, G::Double, M::WholeInt)}),
    function("sin", kSame, kInDouble, {kDoubleOfDouble}),
    function("sqrt", kOutsideTheDomain, {.computes = Computes::InDouble, .reads = Reads::PositiveArgument},
             {kDoubleOfDouble, kOfNumeric}),
    function("substr", kSame, {.reads = Reads::Substring},
             {takes({Pg::Text, Pg::Integer}, G::Text), takes({Pg::Text, Pg::Integer, Pg::Integer}, G::Text)}),
    function("sum", kSame, kStable,
             {sum_of(Pg::SmallInt), sum_of(Pg::Integer), sum_of(Pg::BigInt), sum_of(Pg::Numeric), sum_of(Pg::Double),
              kOfOtherCategory}),
    function("sysdate", kNoTimeForm, kStable, {}),
    function("tan", kSame, kInDouble, {kDoubleOfDouble}),
    function("ucase", renamed("UPPER"), kCollated, {kTextOfText}),
    function("unix_timestamp", kNoTimeForm, kStable, {}),
    function("upper", kSame, kCollated, {kTextOfText}),
    function("utc_date", kNoTimeForm, kStable, {}),
    function("utc_time", kNoTimeForm, kStable, {}),
    function("utc_timestamp", kNoTimeForm, kStable, {}),
});

constexpr bool function_rows_sorted() {
  for (std::size_t at = 1; at < kFunctions.size(); ++at) {
    if (!(kFunctions[at - 1].name < kFunctions[at].name)) return false;
  }
  return true;
}
static_assert(function_rows_sorted(), "the function rows are sorted by name, each once");

// Every row PostgreSQL may read the call of has a signature to resolve it by.
constexpr bool every_readable_row_has_a_signature() {
  for (const FunctionRow& row : kFunctions) {
    if (row.verdict.faithfulness != F::None && row.forms.all().empty()) return false;
  }
  return true;
}
static_assert(every_readable_row_has_a_signature(), "a function PostgreSQL reads has its signatures");

// The kind of place a parameter makes, whose verdict on an argument it
// gives: a number, text, or its own.
constexpr int place_kind(PgType type) {
  // A value of any type given back, alone or of one type with others.
  if (type == PgType::Common) type = PgType::Polymorphic;
  // A form over another category takes nothing the translation writes: the
  // numbers beside it say the place.
  if (is_number_parameter(type) || type == PgType::OtherCategory) return 0;
  if (type == PgType::Text || type == PgType::PaddedChar) return 1;
  return 2 + static_cast<int>(type);
}

// The forms of a function take one kind of place at each position, which
// the verdict on an argument there is given by.
constexpr bool one_kind_of_place_per_position() {
  for (const FunctionRow& row : kFunctions) {
    for (std::size_t index = 0; index <= 3; ++index) {
      int kind = -1;
      for (const Signature& signature : row.forms.all()) {
        const Parameter* parameter = signature.at(index);
        if (parameter == nullptr) continue;
        if (kind != -1 && kind != place_kind(parameter->type)) return false;
        kind = place_kind(parameter->type);
      }
    }
  }
  return true;
}
static_assert(one_kind_of_place_per_position(), "a function's forms take one kind of place at each position");

// MySQL's aggregates, sorted; ANY_VALUE is MySQL's own way of taking a
// column of some row of the group.
constexpr auto kAggregates = std::to_array<std::string_view>(
    {"any_value", "avg", "bit_and", "bit_or", "bit_xor", "count", "group_concat", "json_arrayagg", "json_objectagg",
     "max", "min", "std", "stddev", "stddev_pop", "stddev_samp", "sum", "var_pop", "var_samp", "variance"});
static_assert(std::is_sorted(kAggregates.begin(), kAggregates.end()), "the aggregates are sorted by name");

}  // namespace

const FunctionRow* function_row(std::string_view name) {
  const std::string lowered = qsql::ascii_lower(name);
  const auto* found = std::lower_bound(kFunctions.begin(), kFunctions.end(), lowered,
                                       [](const FunctionRow& row, std::string_view key) { return row.name < key; });
  return found != kFunctions.end() && found->name == lowered ? found : nullptr;
}

std::vector<std::string_view> catalogued_function_names() {
  std::vector<std::string_view> names;
  names.reserve(kFunctions.size());
  for (const FunctionRow& row : kFunctions) names.push_back(row.name);
  return names;
}

bool is_mysql_user_word(std::string_view name) {
  const std::string lowered = qsql::ascii_lower(name);
  return lowered == "current_user" || lowered == "session_user";
}

bool is_aggregate_function(std::string_view name) {
  return std::binary_search(kAggregates.begin(), kAggregates.end(), qsql::ascii_lower(name));
}

}  // namespace qlint
