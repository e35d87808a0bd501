#include "mysql/expression_catalogue.h"

#include <algorithm>
#include <array>

#include "ast/data_type.h"
#include "ast/expr.h"
#include "ast/operator.h"
#include "ast/value.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

using F = Faithfulness;

struct KindRow {
  std::string_view name;
  Verdict verdict;
};

constexpr Verdict kSame{F::Same, {}};
constexpr Verdict kByPart{F::ByPart, {}};

// One row per kind of `Expr::kind`, in its order.
constexpr auto kKinds = std::to_array<KindRow>({
    {"a name", kByPart},
    {"a qualified name", kSame},
    {"a field access", {F::None, "PostgreSQL reads no MySQL field or array access"}},
    {"a JSON path", {F::None, "MySQL's -> and ->> take JSON paths PostgreSQL does not read"}},
    {"IS FALSE", kSame},
    {"IS NOT FALSE", kSame},
    {"IS TRUE", kSame},
    {"IS NOT TRUE", kSame},
    {"IS NULL", kSame},
    {"IS NOT NULL", kSame},
    {"IS UNKNOWN", kSame},
    {"IS NOT UNKNOWN", kSame},
    {"IS DISTINCT FROM", kSame},
    {"IS NOT DISTINCT FROM", kSame},
    {"IS NORMALIZED", {F::None, "MySQL has no IS NORMALIZED"}},
    {"IN (...)", kSame},
    {"IN (SELECT ...)", kSame},
    {"IN UNNEST", {F::None, "MySQL has no UNNEST"}},
    {"BETWEEN", kSame},
    {"an operator", kByPart},
    {"LIKE", kSame},
    {"ILIKE", {F::None, "MySQL has no ILIKE"}},
    {"SIMILAR TO", {F::None, "MySQL has no SIMILAR TO"}},
    {"REGEXP", {F::None, "MySQL's regular expressions are not PostgreSQL's, and compare without regard to case"}},
    {"ANY", kSame},
    {"ALL", kSame},
    {"a prefix operator", kByPart},
    {"CONVERT()", {F::None, "CONVERT names MySQL character sets and types"}},
    {"CAST()", kByPart},
    {"AT TIME ZONE", {F::None, "MySQL has no AT TIME ZONE"}},
    {"EXTRACT()", {F::None, "MySQL's EXTRACT units and result types are not PostgreSQL's"}},
    {"CEIL()", kSame},
    {"FLOOR()", kSame},
    {"POSITION()", kSame},
    {"SUBSTRING()", kSame},
    {"TRIM()", kSame},
    {"OVERLAY()", {F::None, "MySQL has no OVERLAY"}},
    {"COLLATE", {F::None, "it names a MySQL collation"}},
    {"parentheses", kSame},
    {"a literal", kByPart},
    {"a character set introducer", kByPart},
    {"a typed literal", kByPart},
    {"a call", kByPart},
    {"CASE", kSame},
    {"EXISTS", kSame},
    {"a subquery", kSame},
    {"GROUPING SETS", {F::None, "MySQL has no GROUPING SETS"}},
    {"CUBE", {F::None, "MySQL has no CUBE"}},
    {"ROLLUP", {F::None, "MySQL writes WITH ROLLUP, which PostgreSQL does not read"}},
    {"a row", kSame},
    {"a STRUCT", {F::None, "MySQL has no STRUCT"}},
    {"a named argument", {F::None, "MySQL has no named arguments"}},
    {"a dictionary", {F::None, "MySQL has no dictionaries"}},
    {"a MAP", {F::None, "MySQL has no MAP"}},
    {"an ARRAY", {F::None, "MySQL has no ARRAY"}},
    {"INTERVAL", {F::None, "MySQL's INTERVAL n unit arithmetic is written otherwise in PostgreSQL"}},
    {"MATCH ... AGAINST", {F::None, "PostgreSQL has no MySQL full-text search"}},
    {"*", kSame},
    {"table.*", kSame},
    {"(+)", {F::None, "MySQL has no (+) join"}},
    {"PRIOR", {F::None, "MySQL has no PRIOR"}},
    {"a lambda", {F::None, "MySQL has no lambdas"}},
    {"MEMBER OF", {F::None, "PostgreSQL has no MEMBER OF on JSON arrays"}},
});
static_assert(kKinds.size() == qsql::variant_size_v<decltype(qsql::Expr::kind)>,
              "every kind of expression has its row in the catalogue");

constexpr Verdict kNoOperator{F::None, "not an operator PostgreSQL reads with MySQL's meaning"};

// One row per kind of `BinaryOperator::kind`, in its order (see
// `kBinaryOperatorTexts` for their texts).
constexpr auto kBinaryOperators = std::to_array<Verdict>({
    kSame,                                                                                   // +
    kSame,                                                                                   // -
    kSame,                                                                                   // *
    {F::Differs, "PostgreSQL divides integers to an integer, MySQL to a decimal (7 / 2 is 3, not 3.5000)"},
    kSame,                                                                                   // %
    kSame,                                                                                   // ||, as concatenation
    kSame, kSame, kSame, kSame,                                                              // > < >= <=
    {F::Rewritten, "IS NOT DISTINCT FROM"},                                                  // <=>
    kSame, kSame, kSame, kSame,                                                              // = <> AND OR
    {F::None, "PostgreSQL has no logical XOR"},                                              // XOR
    kSame, kSame,                                                                            // | &
    {F::None, "PostgreSQL reads ^ as a power"},                                              // ^
    kNoOperator,                                                                             // //
    {F::None, "PostgreSQL has no DIV operator"},                                             // DIV
    kNoOperator, {F::None, "MySQL's regular expressions are not PostgreSQL's"},              // MATCH REGEXP
    kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator,
    kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator,
    kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator,
    kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator,
    kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator,
    kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator, kNoOperator,
    kNoOperator, kNoOperator, kNoOperator, kNoOperator,
});
static_assert(kBinaryOperators.size() == qsql::variant_size_v<decltype(qsql::BinaryOperator::kind)>,
              "every operator has its row in the catalogue");

constexpr Verdict kNoLiteral{F::None, "not a MySQL literal PostgreSQL reads alike"};

// One row per kind of `Value::kind`, in its order.
constexpr auto kLiterals = std::to_array<Verdict>({
    kSame,                                                 // Number
    kSame,                                                 // 'text'
    kNoLiteral, kNoLiteral, kNoLiteral, kNoLiteral, kNoLiteral,
    {F::None, "b'...' is a bit string in PostgreSQL, a byte string in MySQL"},
    kNoLiteral, kNoLiteral, kNoLiteral, kNoLiteral, kNoLiteral, kNoLiteral, kNoLiteral,
    kSame,                                                 // N'text'
    kNoLiteral, kNoLiteral,
    {F::None, "X'...' and 0x... are bit strings in PostgreSQL, byte strings in MySQL"},
    {F::Rewritten, "a single-quoted string"},              // "text", a string in MySQL
    kSame,                                                 // TRUE, FALSE
    kSame,                                                 // NULL
    {F::None, "a placeholder has no value here"},
});
static_assert(kLiterals.size() == qsql::variant_size_v<decltype(qsql::Value::kind)>,
              "every literal form has its row in the catalogue");

constexpr Verdict kNoUnary{F::None, "not a MySQL operator PostgreSQL reads alike"};

// One row per `UnaryOperator`, in its order.
constexpr auto kUnaryOperators = std::to_array<Verdict>({
    kNoUnary,                                              // @-@
    {F::None, "PostgreSQL has no prefix !"},               // !
    {F::None, "MySQL's ~ inverts 64 unsigned bits"},       // ~
    kNoUnary, kNoUnary,                                    // @@ #
    kSame, kSame, kSame,                                   // + - NOT
    kNoUnary, kNoUnary, kNoUnary, kNoUnary, kNoUnary, kNoUnary, kNoUnary,
});
static_assert(kUnaryOperators.size() == qsql::kUnaryOperatorTexts.size(),
              "every prefix operator has its row in the catalogue");

struct FunctionRow {
  std::string_view name;  // lower case
  Verdict verdict;
  // PostgreSQL's function (or form) is immutable: a generated column or an
  // index expression may call it.
  bool immutable = true;
};

constexpr Verdict kTimestamp{F::Rewritten, "CURRENT_TIMESTAMP"};
constexpr Verdict kDate{F::Rewritten, "CURRENT_DATE"};
constexpr Verdict kTime{F::Rewritten, "CURRENT_TIME"};
constexpr Verdict kNoTimeForm{F::None, "PostgreSQL has no function of that name and meaning"};
constexpr Verdict kNullIgnored{F::Differs, "MySQL's result is NULL when an argument is NULL; PostgreSQL skips it"};

// Sorted by name. Functions MySQL has and PostgreSQL has by no such name
// (IF, JSON_VALID, GROUP_CONCAT, ...) are not listed: like any name not here,
// they have no faithful form.
constexpr auto kFunctions = std::to_array<FunctionRow>({
    {"abs", kSame},
    {"acos", kSame},
    {"asin", kSame},
    {"atan", kSame},
    {"avg", kSame, false},
    {"ceil", kSame},
    {"ceiling", kSame},
    {"char_length", kSame},
    {"character_length", kSame},
    {"coalesce", kSame},
    {"concat", {F::Differs, "MySQL's CONCAT() is NULL when an argument is NULL; PostgreSQL's skips it"}, false},
    {"concat_ws", kSame, false},
    {"cos", kSame},
    {"count", kSame, false},
    {"curdate", kDate, false},
    {"current_date", kDate, false},
    {"current_time", kTime, false},
    {"current_timestamp", kTimestamp, false},
    {"curtime", kTime, false},
    {"degrees", kSame},
    {"exp", kSame},
    {"floor", kSame},
    {"greatest", kNullIgnored},
    {"ifnull", {F::Rewritten, "COALESCE"}},
    {"lcase", {F::Rewritten, "LOWER"}},
    {"least", kNullIgnored},
    {"left", kSame},
    {"length", {F::Differs, "MySQL's LENGTH() counts bytes, PostgreSQL's characters"}},
    {"ln", kSame},
    // MySQL's LOCALTIME is a date and time, PostgreSQL's a time of day.
    {"localtime", kTimestamp, false},
    {"localtimestamp", kTimestamp, false},
    {"log", {F::Differs, "MySQL's LOG() of one argument is the natural logarithm, PostgreSQL's of base 10"}},
    {"log10", kSame},
    {"lower", kSame},
    {"lpad", kSame},
    {"ltrim", kSame},
    {"max", kSame, false},
    {"md5", kSame},
    {"min", kSame, false},
    {"mod", kSame},
    {"now", kTimestamp, false},
    {"nullif", kSame},
    {"octet_length", kSame},
    {"pi", kSame},
    {"power", kSame},
    {"radians", kSame},
    {"repeat", kSame},
    {"replace", kSame},
    {"reverse", kSame},
    {"right", kSame},
    {"round", kSame},
    {"rpad", kSame},
    {"rtrim", kSame},
    {"sign", kSame},
    {"sin", kSame},
    {"sqrt", kSame},
    {"substr", kSame},
    {"sum", kSame, false},
    {"sysdate", kNoTimeForm},
    {"tan", kSame},
    {"ucase", {F::Rewritten, "UPPER"}},
    {"unix_timestamp", kNoTimeForm},
    {"upper", kSame},
    {"utc_date", kNoTimeForm},
    {"utc_time", kNoTimeForm},
    {"utc_timestamp", kNoTimeForm},
});

constexpr bool function_rows_sorted() {
  for (std::size_t at = 1; at < kFunctions.size(); ++at) {
    if (!(kFunctions[at - 1].name < kFunctions[at].name)) return false;
  }
  return true;
}
static_assert(function_rows_sorted(), "the function rows are sorted by name, each once");

// The row of the function of that name, compared without case; null for a
// name not listed.
const FunctionRow* function_row(std::string_view name) {
  const std::string lowered = qsql::ascii_lower(name);
  const auto* found = std::lower_bound(kFunctions.begin(), kFunctions.end(), lowered,
                                       [](const FunctionRow& row, std::string_view key) { return row.name < key; });
  return found != kFunctions.end() && found->name == lowered ? found : nullptr;
}

}  // namespace

Verdict kind_verdict(const qsql::Expr& expr) { return kKinds[expr.kind.index()].verdict; }

std::string_view kind_name(const qsql::Expr& expr) { return kKinds[expr.kind.index()].name; }

Verdict binary_operator_verdict(const qsql::BinaryOperator& op) { return kBinaryOperators[op.kind.index()]; }

Verdict unary_operator_verdict(qsql::UnaryOperator op) { return kUnaryOperators[static_cast<std::size_t>(op)]; }

Verdict literal_verdict(const qsql::Value& value) { return kLiterals[value.kind.index()]; }

Verdict cast_type_verdict(const qsql::DataType& type) {
  using T = qsql::DataType;
  const auto& kind = type.kind;
  // MySQL's CHAR cast makes a string of any length, or of at most n
  // characters, unpadded; PostgreSQL's a single character, or n padded with
  // blanks.
  if (const auto* character = qsql::get_if<T::Char>(&kind)) {
    return {F::Rewritten, character->length ? "VARCHAR(n)" : "TEXT"};
  }
  if (qsql::holds_alternative<T::Date>(kind) || qsql::holds_alternative<T::Time>(kind) ||
      qsql::holds_alternative<T::Timestamp>(kind) || qsql::holds_alternative<T::Decimal>(kind) ||
      qsql::holds_alternative<T::Numeric>(kind) || qsql::holds_alternative<T::Dec>(kind)) {
    return kSame;
  }
  return {F::None, "it names a MySQL type PostgreSQL has not, or reads otherwise"};
}

Verdict function_verdict(std::string_view name) {
  if (const FunctionRow* row = function_row(name)) return row->verdict;
  return {F::None, "PostgreSQL has no function of that name and meaning, and the translation leaves out every "
                   "stored routine"};
}

bool is_immutable_function(std::string_view name) {
  const FunctionRow* row = function_row(name);
  return row != nullptr && row->immutable;
}

bool is_immutable_cast(const qsql::DataType& type) {
  using T = qsql::DataType;
  return !qsql::holds_alternative<T::Date>(type.kind) && !qsql::holds_alternative<T::Time>(type.kind) &&
         !qsql::holds_alternative<T::Timestamp>(type.kind);
}

bool is_mysql_user_word(std::string_view name) {
  const std::string lowered = qsql::ascii_lower(name);
  return lowered == "current_user" || lowered == "session_user";
}

}  // namespace qlint
