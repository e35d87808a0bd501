/*
 * Judges expressions read as MySQL against PostgreSQL and answers with a Verdict: same meaning, a
 * rewrite, a difference, no counterpart, or a matter for the parts. Tables of overloads, picked at
 * compile time by the type of the syntax node, settle expression kinds, operators and literals.
 * Where a table says "by part", the functions after it judge the operands from their TypeClass,
 * and sometimes from the text of a string written out. They build on one another: casts,
 * comparisons, choices and assignments share the answers for number places, text places and
 * written-out strings. Nothing here keeps state or changes a tree; the verdict only names the
 * rewrite to make.
 */
#include "mysql/expression_catalogue.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include <fmt/format.h>

#include "ast/data_type.h"
#include "ast/expr.h"
#include "ast/function.h"
#include "ast/lambda.h"
#include "ast/operator.h"
#include "mysql/value_texts.h"
#include "ast/query.h"
#include "ast/value.h"
#include "mysql/json_text.h"
#include "mysql/kind_lists.h"
#include "mysql/time_texts.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

using F = Faithfulness;
using K = TypeClassKind;
using E = qsql::Expr;

// The row of a kind is found by the kind's type: a kind without a row of its
// own has no overload, and the lookup does not compile.
template <class T>
struct Kind {};


// The name and the verdict sit in one row so that kind_name and kind_verdict, which each read one
// half, speak of the same kind.
struct KindRow {
  std::string_view name;
  Verdict verdict;
};

// Marks a kind the table cannot settle alone: its operator, operands or type decide, through
// functions such as operator_verdict, literal_verdict or cast_verdicts. The note is empty, so this
// verdict explains nothing when shown by itself.
constexpr Verdict kByPart{F::ByPart, {}};

// The argument is an empty tag that only steers overload resolution. A node the syntax tree holds
// in a Box needs its row under the Box type, because the lookup uses the alternative's own type
// and does not look inside the Box.
constexpr KindRow row(Kind<qsql::Ident>) { return {"a name", kByPart}; }
constexpr KindRow row(Kind<E::CompoundIdentifier>) { return {"a qualified name", kSame}; }
constexpr KindRow row(Kind<E::CompoundFieldAccess>) {
  return {"a field access", {F::None, "PostgreSQL reads no MySQL field or array access"}};
}
constexpr KindRow row(Kind<E::JsonAccess>) {
  return {"a JSON path", {F::None, "MySQL's -> and ->> take JSON paths PostgreSQL does not read"}};
}
constexpr KindRow row(Kind<E::IsFalse>) { return {"IS FALSE", kSame}; }
constexpr KindRow row(Kind<E::IsNotFalse>) { return {"IS NOT FALSE", kSame}; }
constexpr KindRow row(Kind<E::IsTrue>) { return {"IS TRUE", kSame}; }
constexpr KindRow row(Kind<E::IsNotTrue>) { return {"IS NOT TRUE", kSame}; }
constexpr KindRow row(Kind<E::IsNull>) { return {"IS NULL", kSame}; }
constexpr KindRow row(Kind<E::IsNotNull>) { return {"IS NOT NULL", kSame}; }
constexpr KindRow row(Kind<E::IsUnknown>) { return {"IS UNKNOWN", kSame}; }
constexpr KindRow row(Kind<E::IsNotUnknown>) { return {"IS NOT UNKNOWN", kSame}; }
constexpr KindRow row(Kind<E::IsDistinctFrom>) { return {"IS DISTINCT FROM", kSame}; }
constexpr KindRow row(Kind<E::IsNotDistinctFrom>) { return {"IS NOT DISTINCT FROM", kSame}; }
constexpr KindRow row(Kind<E::IsNormalized>) { return {"IS NORMALIZED", {F::None, "MySQL has no IS NORMALIZED"}}; }
constexpr KindRow row(Kind<E::InList>) { return {"IN (...)", kByPart}; }
constexpr KindRow row(Kind<E::InSubquery>) { return {"IN (SELECT ...)", kSame}; }
constexpr KindRow row(Kind<E::InUnnest>) { return {"IN UNNEST", {F::None, "MySQL has no UNNEST"}}; }
constexpr KindRow row(Kind<E::Between>) { return {"BETWEEN", kByPart}; }
constexpr KindRow row(Kind<E::BinaryOp>) { return {"an operator", kByPart}; }
constexpr KindRow row(Kind<qsql::Box<E::Like>>) { return {"LIKE", kSame}; }
constexpr KindRow row(Kind<qsql::Box<E::ILike>>) { return {"ILIKE", {F::None, "MySQL has no ILIKE"}}; }
constexpr KindRow row(Kind<qsql::Box<E::SimilarTo>>) { return {"SIMILAR TO", {F::None, "MySQL has no SIMILAR TO"}}; }
constexpr KindRow row(Kind<E::RLike>) {
  return {"REGEXP",
          {F::None, "MySQL's regular expressions are not PostgreSQL's, and compare without regard to case"}};
}
constexpr KindRow row(Kind<E::AnyOp>) { return {"ANY", kByPart}; }
constexpr KindRow row(Kind<E::AllOp>) { return {"ALL", kByPart}; }
constexpr KindRow row(Kind<E::UnaryOp>) { return {"a prefix operator", kByPart}; }
constexpr KindRow row(Kind<qsql::Box<E::Convert>>) {
  return {"CONVERT()", {F::None, "CONVERT names MySQL character sets and types"}};
}
constexpr KindRow row(Kind<qsql::Box<E::Cast>>) { return {"CAST()", kByPart}; }
constexpr KindRow row(Kind<E::AtTimeZone>) { return {"AT TIME ZONE", {F::None, "MySQL has no AT TIME ZONE"}}; }
constexpr KindRow row(Kind<qsql::Box<E::Extract>>) {
  return {"EXTRACT()", {F::None, "MySQL's EXTRACT units and result types are not PostgreSQL's"}};
}
constexpr KindRow row(Kind<qsql::Box<E::Ceil>>) { return {"CEIL()", kSame}; }
constexpr KindRow row(Kind<qsql::Box<E::Floor>>) { return {"FLOOR()", kSame}; }
constexpr KindRow row(Kind<E::Position>) { return {"POSITION()", kSame}; }
constexpr KindRow row(Kind<E::Substring>) { return {"SUBSTRING()", kByPart}; }
constexpr KindRow row(Kind<E::Trim>) { return {"TRIM()", kSame}; }
constexpr KindRow row(Kind<E::Overlay>) { return {"OVERLAY()", {F::None, "MySQL has no OVERLAY"}}; }
constexpr KindRow row(Kind<E::Collate>) { return {"COLLATE", {F::None, "it names a MySQL collation"}}; }
constexpr KindRow row(Kind<E::Nested>) { return {"parentheses", kSame}; }
constexpr KindRow row(Kind<qsql::ValueWithSpan>) { return {"a literal", kByPart}; }
constexpr KindRow row(Kind<E::Prefixed>) { return {"a character set introducer", kByPart}; }
constexpr KindRow row(Kind<qsql::Box<qsql::TypedString>>) { return {"a typed literal", kByPart}; }
constexpr KindRow row(Kind<qsql::Box<qsql::Function>>) { return {"a call", kByPart}; }
constexpr KindRow row(Kind<qsql::Box<E::Case>>) { return {"CASE", kSame}; }
constexpr KindRow row(Kind<E::Exists>) { return {"EXISTS", kSame}; }
constexpr KindRow row(Kind<qsql::Box<qsql::Query>>) { return {"a subquery", kSame}; }
constexpr KindRow row(Kind<E::GroupingSets>) { return {"GROUPING SETS", {F::None, "MySQL has no GROUPING SETS"}}; }
constexpr KindRow row(Kind<E::Cube>) { return {"CUBE", {F::None, "MySQL has no CUBE"}}; }
constexpr KindRow row(Kind<E::Rollup>) {
  return {"ROLLUP", {F::None, "MySQL writes WITH ROLLUP, which PostgreSQL does not read"}};
}
constexpr KindRow row(Kind<E::Tuple>) { return {"a row", kSame}; }
constexpr KindRow row(Kind<E::Struct>) { return {"a STRUCT", {F::None, "MySQL has no STRUCT"}}; }
constexpr KindRow row(Kind<E::Named>) { return {"a named argument", {F::None, "MySQL has no named arguments"}}; }
constexpr KindRow row(Kind<E::Dictionary>) { return {"a dictionary", {F::None, "MySQL has no dictionaries"}}; }
constexpr KindRow row(Kind<qsql::Map>) { return {"a MAP", {F::None, "MySQL has no MAP"}}; }
constexpr KindRow row(Kind<qsql::Array>) { return {"an ARRAY", {F::None, "MySQL has no ARRAY"}}; }
constexpr KindRow row(Kind<qsql::Box<qsql::Interval>>) {
  return {"INTERVAL", {F::None, "MySQL's INTERVAL n unit arithmetic is written otherwise in PostgreSQL"}};
}
constexpr KindRow row(Kind<qsql::Box<E::MatchAgainst>>) {
  return {"MATCH ... AGAINST", {F::None, "PostgreSQL has no MySQL full-text search"}};
}
constexpr KindRow row(Kind<qsql::Box<E::Wildcard>>) { return {"*", kSame}; }
constexpr KindRow row(Kind<qsql::Box<E::QualifiedWildcard>>) { return {"table.*", kSame}; }
constexpr KindRow row(Kind<E::OuterJoin>) { return {"(+)", {F::None, "MySQL has no (+) join"}}; }
constexpr KindRow row(Kind<E::Prior>) { return {"PRIOR", {F::None, "MySQL has no PRIOR"}}; }
constexpr KindRow row(Kind<qsql::Box<qsql::LambdaFunction>>) { return {"a lambda", {F::None, "MySQL has no lambdas"}}; }
constexpr KindRow row(Kind<qsql::MemberOf>) {
  return {"MEMBER OF", {F::None, "PostgreSQL has no MEMBER OF on JSON arrays"}};
}

// The visited alternative arrives as a const reference, so std::decay_t strips it to the plain
// type the tags above are written with; without that the lookup would ask for a tag no row has.
KindRow kind_row(const qsql::Expr& expr) {
  return qsql::visit([](const auto& kind) { return row(Kind<std::decay_t<decltype(kind)>>{}); }, expr.kind);
}

using B = qsql::BinaryOperator;

constexpr Verdict kBareNull{F::None, "PostgreSQL cannot tell the type of a bare NULL it is given"};
// For 10 % 0 MySQL goes on with NULL while PostgreSQL stops the query. It is the answer of
// remainder_verdict whenever the divisor is not known to be other than zero.
constexpr Verdict kRemainderOfZero{F::Differs,
                                   "MySQL's remainder of a division by zero is NULL, PostgreSQL's an error"};

// What PostgreSQL compares, or takes as one type, among the classes: a date
// with a timestamp, an integer with any other number.
enum class Family : std::uint8_t { Number, Text, Boolean, DateTime, Time, Bytes, Json, Null, Unknown };

// Null and Unknown are families of their own because callers treat them apart: a NULL goes with
// nearly everything, while an unknown type must be refused. Time is kept from DateTime, so a TIME
// against a DATE counts as two families. The switch has no default, which lets a compiler point
// out a class added later.
Family family_of(const TypeClass& type) {
  switch (type.kind) {
    case K::Integer:
    case K::Exact:
    case K::Approximate:
      return Family::Number;
    case K::Text:
      return Family::Text;
    case K::Boolean:
      return Family::Boolean;
    case K::Date:
    case K::Timestamp:
      return Family::DateTime;
    case K::Time:
      return Family::Time;
    case K::Bytes:
      return Family::Bytes;
    case K::Json:
      return Family::Json;
    case K::Null:
      return Family::Null;
    case K::Unknown:
      break;
  }
  return Family::Unknown;
}

// In this and the following notes each {} stands for a type name. naming() attaches the classes
// where the verdict is returned, and verdict_note fills them in order, so the first class passed
// must be the one the sentence mentions first.
constexpr Verdict kNotOrdered{F::None, "PostgreSQL orders no values of type {}"};
constexpr Verdict kFloatAsText{
    F::None, "MySQL writes a floating-point number in other digits than PostgreSQL (0.00001, not 1e-05)"};
constexpr Verdict kNoCast{F::None, "MySQL casts a value of type {} to {} by its own rules, PostgreSQL casts none"};
constexpr Verdict kCastsAString{F::None, "MySQL casts any value of type {} to {}, an ENUM by its place in the list, "
                                         "PostgreSQL refuses what is not written as one"};
constexpr Verdict kClipped{F::None, "MySQL clips a value of type {} beyond the digits of the {} it is cast to, "
                                    "PostgreSQL refuses the query"};
// Kept apart from kNoComparison: that one names two known classes that do not go together, this
// one says that no answer can be given because a class is unknown.
constexpr Verdict kComparisonNotKnown{F::None, "MySQL compares values of any two types, PostgreSQL those of one "
                                               "family alone, and an operand's type is not known here"};
constexpr Verdict kNoComparison{F::None, "PostgreSQL compares no {} with {}"};
constexpr Verdict kNoChoice{F::None, "MySQL takes values of any types as one, PostgreSQL takes no {} and {} as "
                                     "one type"};
constexpr Verdict kChoiceNotKnown{F::None, "MySQL takes values of any types as one, PostgreSQL takes values of one "
                                           "type alone, and the type of one of them is not known here"};

// Operators of MySQL's: their rows. The arithmetic and bitwise operators'
// verdicts lie with their operands, by the forms of their rows in
// `mysql/operator_catalogue`.
constexpr Verdict operator_row(Kind<B::Plus>) { return kByPart; }
constexpr Verdict operator_row(Kind<B::Minus>) { return kByPart; }
constexpr Verdict operator_row(Kind<B::Multiply>) { return kByPart; }
constexpr Verdict operator_row(Kind<B::Divide>) { return kByPart; }
constexpr Verdict operator_row(Kind<B::Modulo>) { return kByPart; }
// Read as concatenation: the reading of || as OR is told apart before.
constexpr Verdict operator_row(Kind<B::StringConcat>) { return kSame; }
// Only the operator itself is judged here. Whether the two operands may stand on its sides is the
// answer of comparison_verdict, so = between a string and a number gets kSame from this table and
// a refusal from that one.
constexpr Verdict operator_row(Kind<B::Gt>) { return kSame; }
constexpr Verdict operator_row(Kind<B::Lt>) { return kSame; }
constexpr Verdict operator_row(Kind<B::GtEq>) { return kSame; }
constexpr Verdict operator_row(Kind<B::LtEq>) { return kSame; }
// MySQL's <=> is an equality that treats NULL as a value: NULL <=> NULL is true and 1 <=> NULL is
// false. IS NOT DISTINCT FROM gives the same two results, where a plain = would give NULL.
constexpr Verdict operator_row(Kind<B::Spaceship>) {
  return {F::Rewritten, "IS NOT DISTINCT FROM", Rewrite::IsNotDistinctFrom};
}
constexpr Verdict operator_row(Kind<B::Eq>) { return kSame; }
constexpr Verdict operator_row(Kind<B::NotEq>) { return kSame; }
// AND and OR mean the same in both, but MySQL also takes numbers as their operands;
// truth_place_verdict judges those.
constexpr Verdict operator_row(Kind<B::And>) { return kSame; }
constexpr Verdict operator_row(Kind<B::Or>) { return kSame; }
constexpr Verdict operator_row(Kind<B::Xor>) { return {F::None, "PostgreSQL has no logical XOR"}; }
constexpr Verdict operator_row(Kind<B::BitwiseOr>) { return kByPart; }
constexpr Verdict operator_row(Kind<B::BitwiseAnd>) { return kByPart; }
constexpr Verdict operator_row(Kind<B::BitwiseXor>) { return kByPart; }
constexpr Verdict operator_row(Kind<B::MyIntegerDivide>) { return kByPart; }
constexpr Verdict operator_row(Kind<B::Regexp>) {
  return {F::None, "MySQL's regular expressions are not PostgreSQL's"};
}

// Operators of other dialects, which MySQL's reading never makes.
template <class Op>
  requires is_any_of<Op, B::DuckIntegerDivide, B::Match, B::Custom, B::PGBitwiseXor, B::PGBitwiseShiftLeft,
                     B::PGBitwiseShiftRight, B::PGExp, B::PGOverlap, B::PGRegexMatch, B::PGRegexIMatch,
                     B::PGRegexNotMatch, B::PGRegexNotIMatch, B::PGLikeMatch, B::PGILikeMatch, B::PGNotLikeMatch,
                     B::PGNotILikeMatch, B::PGStartsWith, B::Arrow, B::LongArrow, B::HashArrow, B::HashLongArrow,
                     B::AtAt, B::AtArrow, B::ArrowAt, B::HashMinus, B::AtQuestion, B::Question, B::QuestionAnd,
                     B::QuestionPipe, B::PGCustomBinaryOperator, B::Overlaps, B::DoubleHash, B::LtDashGt,
                     B::AndLt, B::AndGt, B::LtLtPipe, B::PipeGtGt, B::AndLtPipe, B::PipeAndGt, B::LtCaret,
                     B::GtCaret, B::QuestionHash, B::QuestionDash, B::QuestionDashPipe, B::QuestionDoublePipe,
                     B::At, B::TildeEq, B::Assignment>
constexpr Verdict operator_row(Kind<Op>) {
  // The operators are listed by name instead of being caught by an open template. An operator
  // added to the syntax tree therefore has no overload, and operator_verdict does not compile
  // until someone decides its row.
  return {F::None, "not an operator PostgreSQL reads with MySQL's meaning"};
}

// One row per prefix operator: a switch that misses one does not compile in
// the check below.
constexpr Verdict unary_row(qsql::UnaryOperator op) {
  using U = qsql::UnaryOperator;
  constexpr Verdict kNoUnary{F::None, "not a MySQL operator PostgreSQL reads alike"};
  switch (op) {
    case U::BangNot:
      return {F::None, "PostgreSQL has no prefix !"};
    case U::BitwiseNot:
    // The class of the operand decides these two, so the table passes the question on.
    case U::Minus:
      return kByPart;
    // MySQL's prefix + leaves its operand as it is, so dropping the sign keeps the value.
    case U::Plus:
      return {F::Rewritten, "the operand alone", Rewrite::OperandAlone};
    case U::Not:
      return kSame;
    case U::AtDashAt:
    case U::DoubleAt:
    case U::Hash:
    case U::PGAbs:
    case U::PGCubeRoot:
    case U::PGPostfixFactorial:
    case U::PGPrefixFactorial:
    case U::PGSquareRoot:
    case U::QuestionDash:
    case U::QuestionPipe:
      return kNoUnary;
  }
  // A throw reached during constant evaluation is a compile error, which is how the static_assert
  // below catches an operator without a case. At run time only a value outside the enumeration
  // could get here.
  throw "a prefix operator without its row";
}

// Turns each index of kUnaryOperatorTexts into an operator and asks for its row. The check rests
// on two things: the enumerators count up from 0 without gaps, and that table has one entry for
// each of them.
constexpr bool every_unary_operator_has_a_row() {
  for (std::size_t at = 0; at < qsql::kUnaryOperatorTexts.size(); ++at) {
    (void)unary_row(static_cast<qsql::UnaryOperator>(at));
  }
  return true;
}
static_assert(every_unary_operator_has_a_row(), "every prefix operator has its row in the catalogue");

using V = qsql::Value;

constexpr Verdict kTextNotAValue{F::None,
                                 "MySQL reads any string as a value of type {} leniently, PostgreSQL refuses this one"};

constexpr Verdict kNoLiteral{F::None, "not a MySQL literal PostgreSQL reads alike"};

// Holds for plain digits and decimals. A number with an exponent is taken out by literal_verdict
// before it reaches this row.
constexpr Verdict literal_row(Kind<V::Number>) { return kSame; }
constexpr Verdict literal_row(Kind<V::SingleQuotedString>) { return kSame; }
constexpr Verdict literal_row(Kind<V::NationalStringLiteral>) { return kSame; }
constexpr Verdict literal_row(Kind<V::SingleQuotedByteStringLiteral>) {
  return {F::None, "b'...' is a bit string in PostgreSQL, a byte string in MySQL"};
}
constexpr Verdict literal_row(Kind<V::HexStringLiteral>) {
  return {F::None, "X'...' and 0x... are bit strings in PostgreSQL, byte strings in MySQL"};
}
// PostgreSQL reads "abc" as the name of a column, not as a string, so the quotes must change even
// though the text stays the same.
constexpr Verdict literal_row(Kind<V::DoubleQuotedString>) {
  return {F::Rewritten, "a single-quoted string", Rewrite::SingleQuoted};
}
constexpr Verdict literal_row(Kind<V::Boolean>) { return kSame; }
constexpr Verdict literal_row(Kind<V::Null>) { return kSame; }
constexpr Verdict literal_row(Kind<V::Placeholder>) { return {F::None, "a placeholder has no value here"}; }
// Literal forms of other dialects, which MySQL's reading never makes.
template <class L>
  requires is_any_of<L, qsql::Box<qsql::DollarQuotedString>, V::TripleSingleQuotedString,
                     V::TripleDoubleQuotedString, V::EscapedStringLiteral, V::UnicodeStringLiteral,
                     V::DoubleQuotedByteStringLiteral, V::TripleSingleQuotedByteStringLiteral,
                     V::TripleDoubleQuotedByteStringLiteral, V::SingleQuotedRawStringLiteral,
                     V::DoubleQuotedRawStringLiteral, V::TripleSingleQuotedRawStringLiteral,
                     V::TripleDoubleQuotedRawStringLiteral, qsql::Box<V::QuoteDelimitedStringLiteral>,
                     qsql::Box<V::NationalQuoteDelimitedStringLiteral>>
constexpr Verdict literal_row(Kind<L>) {
  return kNoLiteral;
}

}  // namespace

// The floating-point test comes first because PostgreSQL has no % for such numbers, whatever the
// divisor. After that only a divisor written out and not zero proves that the division cannot
// fail: n % 3 is the same in both, while n % m and n % 0 differ.
Verdict remainder_verdict(const Operand& dividend, const Operand& divisor) {
  if (dividend.type.is(K::Approximate) || divisor.type.is(K::Approximate)) {
    return {F::None, "PostgreSQL has no remainder of a floating-point number"};
  }
  return divisor.nonzero_literal() ? kSame : kRemainderOfZero;
}

Verdict kind_verdict(const qsql::Expr& expr) { return kind_row(expr).verdict; }

std::string_view kind_name(const qsql::Expr& expr) { return kind_row(expr).name; }

Verdict operator_verdict(const qsql::BinaryOperator& op) {
  return qsql::visit([](const auto& kind) { return operator_row(Kind<std::decay_t<decltype(kind)>>{}); }, op.kind);
}

Verdict unary_operator_verdict(qsql::UnaryOperator op) { return unary_row(op); }

Verdict bare_null_verdict() { return kBareNull; }

// For a NULL that a subquery gives. PostgreSQL types a bare NULL in a subquery's output as text,
// so it can stand beside a text value or another NULL; beside an integer or a date the two types
// would clash.
Verdict subquery_null_verdict(const TypeClass& value) {
  return value.is(K::Text) || value.is(K::Null) ? kSame : kBareNull;
}

Verdict quantified_verdict() {
  return {F::None, "MySQL compares with ANY and ALL the values of a subquery of one column alone"};
}

Verdict literal_verdict(const qsql::Value& value) {
  // MySQL reads a number with an exponent as a DOUBLE, PostgreSQL as a
  // NUMERIC, which it computes in other digits.
  if (const auto* number = qsql::get_if<V::Number>(&value.kind);
      number != nullptr && number->value.find_first_of("eE") != std::string::npos) {
    // 1e3 ends here, while 1000.5 goes on to the table. The test must stay ahead of the table,
    // whose row for numbers would pass 1e3 as the same.
    return {F::Rewritten, "the number as DOUBLE PRECISION", Rewrite::AsDouble};
  }
  return qsql::visit([](const auto& kind) { return literal_row(Kind<std::decay_t<decltype(kind)>>{}); }, value.kind);
}

// The one test for a string written out where a typed value is wanted. Comparisons, assignments
// and casts to dates and times all come here, so a given string and type get the same answer in
// each of them.
Verdict written_out_verdict(std::string_view text, const TypeClass& type) {
  if (text_reads_alike(text, type)) return kSame;
  return kTextNotAValue.naming(type);
}

namespace {

// A string read as a date or time: MySQL gives NULL, or what it makes of
// the text's start, where PostgreSQL refuses a text that is not one.
Verdict text_cast_verdict(const Operand& text, const TypeClass& to) {
  // Only a string written out can be checked now. The texts of a column are not known, and a
  // single one that is no date would stop PostgreSQL's query, so any other text is refused.
  if (text.text_literal) return written_out_verdict(text.text, to);
  return kCastsAString.naming(text.type, to);
}

}  // namespace

// A time with a fraction of a second cast to a time or timestamp: MySQL
// keeps the digits the type writes (none unless written), rounding the rest
// (MariaDB cuts them), where PostgreSQL's type without a precision keeps
// them all, and rounds to one written.
Verdict fraction_cast_verdict(const TypeClass& from, const TypeClass& to) {
  // A DATE keeps no time of day, so the fraction cannot matter there. Otherwise the scales count
  // digits of the fraction: from 3 to 6 nothing is lost, from 6 to 0 MySQL drops digits that
  // PostgreSQL would keep.
  if (to.is(K::Date) || from.scale <= to.scale) return kSame;
  return {F::Differs, "MySQL keeps the digits of a second's fraction its type writes, none unless written, and rounds "
                      "or cuts the rest; PostgreSQL keeps every digit unless a precision is written"};
}

namespace {

// The row of a type named by CAST(... AS type) or a typed literal: how
// PostgreSQL writes the type, the class of what the cast gives, and whether
// the cast is immutable whatever it casts.
struct CastTarget {
  // Judges the name of the type alone; whether the value survives the cast is for
  // cast_value_verdict.
  Verdict verdict;
  // Left empty where the type has no counterpart. cast_verdicts returns before reading it in that
  // case.
  TypeClass type;
  // Speaks for the target alone. cast_verdicts may still turn it to false because of the value
  // being cast.
  bool immutable = true;
};

CastTarget cast_target(const qsql::DataType& type) {
  using T = qsql::DataType;
  const auto& kind = type.kind;
  // MySQL's CHAR cast makes a string of any length, or of at most n
  // characters, unpadded; PostgreSQL's a single character, or n padded with
  // blanks.
  if (const auto* character = qsql::get_if<T::Char>(&kind)) {
    // The class is plain text with no mark of padding, since what PostgreSQL gets is a VARCHAR or
    // TEXT. This lets matched_verdict accept the result in a LIKE, which it would not do for a
    // padded CHAR(n).
    return {character->length ? Verdict{F::Rewritten, "VARCHAR(n)", Rewrite::CastToVarchar}
                              : Verdict{F::Rewritten, "TEXT", Rewrite::CastToText},
            {K::Text}};
  }
  if (const qsql::NumericPrecision* precision = exact_precision(type)) {
    if (qsql::holds_alternative<qsql::NumericPrecision::PrecisionAndScale>(precision->kind)) {
      return {kSame, type_class_of(type)};
    }
    // A bare DECIMAL is DECIMAL(10,0) to MySQL but a number of any scale to PostgreSQL: CAST(1.5
    // AS DECIMAL) gives 2 in the first and 1.5 in the second. The scale therefore has to be
    // written out.
    return {{F::Rewritten, "DECIMAL(p,0), of precision 10 unless written", Rewrite::CastToWholeDecimal},
            type_class_of(type)};
  }
  // A text read as a date or time depends on the session's settings.
  if (qsql::holds_alternative<T::Date>(kind) || qsql::holds_alternative<T::Time>(kind) ||
      qsql::holds_alternative<T::Timestamp>(kind)) {
    // The flag is false whatever is cast, because the value is not seen here; a generated column
    // with such a cast is refused through computed_verdict.
    return {kSame, type_class_of(type), false};
  }
  return {{F::None, "it names a MySQL type PostgreSQL has not, or reads otherwise"}, {}};
}

// The value cast to a target of class `to`: MySQL clips a number beyond the
// type's digits where PostgreSQL refuses the query, reads strings and dates
// as numbers, and writes floating-point numbers and booleans as text
// otherwise.
Verdict cast_value_verdict(const Operand& value, const TypeClass& to) {
  const TypeClass& from = value.type;
  // NULL cast to any type stays NULL in both, so it passes before the target is looked at. An
  // unknown class must be turned away next: further down it would be reported as a cast PostgreSQL
  // lacks, which is not known.
  if (from.is(K::Null)) return kSame;
  if (from.is(K::Unknown)) return {F::None, "MySQL casts a value of any type, and its type is not known here"};
  switch (to.kind) {
    case K::Text:
      // Asked before text_place_verdict, which also refuses a BIT but with a note about reading
      // it, not about casting it.
      if (from.mysql.bit_number) {
        return {F::None, "MySQL writes a BIT as text as its bytes, PostgreSQL as a number or in hexadecimal"};
      }
      // A cast accepts a value of any class, hence the true: integers, dates and whole-second
      // times pass, while floating-point numbers, JSON and bytes are still refused for their
      // different spelling.
      return text_place_verdict(from, true);
    case K::Exact: {
      // PostgreSQL has no cast from boolean to numeric, so the boolean has to become an integer
      // first.
      if (from.is(K::Boolean)) return number_place_verdict(from);
      // Refused even for a string written out, such as '12': unlike the date and time branches,
      // this one does not look at the text.
      if (from.is(K::Text)) return kCastsAString.naming(from, to);
      if (!from.is_number()) return kNoCast.naming(from, to);
      // MySQL's DECIMAL is DECIMAL(10,0) unless written. A value rounded to
      // fewer places may carry into one more whole digit: 9999999999.99 is
      // 10000000000 to DECIMAL(10,0).
      const std::int64_t precision = to.precision != 0 ? to.precision : 10;
      const std::optional<std::int64_t> digits = whole_digits(from);
      const std::int64_t carry = from.scale > to.scale ? 1 : 0;
      // A value with three whole digits and two decimals fits DECIMAL(6,2), as 3 + 0 <= 4. For
      // DECIMAL(4,1) a decimal is rounded away, so one digit is added for the carry, and 3 + 1 <=
      // 3 fails. Where the count of whole digits is not known the cast is refused as well.
      if (digits && *digits + carry <= precision - to.scale) return kSame;
      return kClipped.naming(from, to);
    }
    case K::Date:
    case K::Timestamp:
      if (from.is(K::Text)) return text_cast_verdict(value, to);
      if (from.is(K::Date) || from.is(K::Timestamp)) return fraction_cast_verdict(from, to);
      // A TIME ends here along with the numbers: MySQL completes it with the current date, and
      // PostgreSQL has no cast from time to timestamp.
      return kNoCast.naming(from, to);
    case K::Time:
      if (from.is(K::Text)) return text_cast_verdict(value, to);
      // A timestamp holds a time of day and can be cut down to it. A DATE holds none, so it falls
      // to the refusal below.
      if (from.is(K::Time) || from.is(K::Timestamp)) return fraction_cast_verdict(from, to);
      return kNoCast.naming(from, to);
    case K::Integer:
    case K::Approximate:
    case K::Boolean:
    case K::Bytes:
    case K::Json:
    case K::Null:
    case K::Unknown:
      break;
  }
  return kNoCast.naming(from, to);
}

}  // namespace

// Answers three questions at once: whether the value survives the cast, how the type is written,
// and whether the cast may stand in a generated column or an index. A caller has to heed both
// verdicts, since a value may pass while its type still needs a rewrite.
CastVerdicts cast_verdicts(const Operand& value, const qsql::DataType& type) {
  const CastTarget target = cast_target(type);
  // Both places get the refusal, so it is found whichever is read first, and cast_value_verdict is
  // not asked about an empty class.
  if (target.verdict.faithfulness == F::None) return {target.verdict, target.verdict, target.immutable};
  // A date or timestamp written as text depends on the session's DateStyle
  // (a time does not).
  const bool dated = value.type.is(K::Date) || value.type.is(K::Timestamp);
  // Both sides have a say: CAST(d AS CHAR) of a DATE has an immutable target but a value whose
  // text follows DateStyle, while the same cast of an integer stays immutable.
  const bool immutable = target.immutable && !(target.type.is(K::Text) && dated);
  return {cast_value_verdict(value, target.type), target.verdict, immutable};
}

Verdict cast_form_verdict(bool mysql_cast) { return mysql_cast ? kSame : Verdict{F::None, "not a MySQL cast"}; }

// Outside a stored value both databases cut the text, so only a cast whose result goes into a row
// can differ. `fits` must be true only where the caller knows that the value is no longer than n;
// when in doubt, false gives the refusal.
Verdict cut_cast_verdict(bool stored, bool fits) {
  if (!stored || fits) return kSame;
  return {F::None, "MySQL refuses the row where a value is longer than the CHAR(n) it is cast to, PostgreSQL cuts it "
                   "short"};
}

Verdict computed_verdict(bool immutable) {
  if (immutable) return kSame;
  return {F::None, "PostgreSQL computes a generated column or an index expression from immutable functions alone, and "
                   "this one is not"};
}

Verdict collation_verdict(bool written_out_alone) {
  if (!written_out_alone) return kSame;
  return {F::None, "PostgreSQL compares text in a generated column by the collation of a column it reads, and strings "
                   "written out alone have none"};
}

// Matters where a string stands among dates or times and is itself the result. Beside a DATE,
// '2024-1-5' comes out of PostgreSQL as 2024-01-05 but out of MySQL unchanged. Where the text is
// already in PostgreSQL's own spelling there is nothing to tell apart.
Verdict given_text_verdict(std::string_view text, const TypeClass& other) {
  if (!other.is_temporal() || text_written_back(text, other)) return kSame;
  return {F::Differs, "MySQL gives the string as written, PostgreSQL the date or time it reads, as it writes one"};
}

// MySQL's TIME is also a length of time, so '25:00:00' and '-01:00:00' are values to it, while
// PostgreSQL's time is a time of day.
Verdict time_text_verdict(std::string_view text, const TypeClass& other) {
  if (!other.is_temporal() || !time_beyond_the_day(text)) return kSame;
  return {F::None, "MySQL reads a time below 0 or beyond 24 hours, which PostgreSQL's dates and times cannot hold"};
}

// An empty `value` means the constant could not be worked out, and it is refused. The bounds
// differ at zero: the string '0' means the year 2000 to MySQL and is refused, the number 0 stays 0
// and passes. A constant of 100 or more, such as 2024, or one below 0 passes in either form.
Verdict year_constant_verdict(const TypeClass& year, std::optional<double> value, bool text) {
  if (!year.mysql.year_constants) return kSame;
  if (value && !(text ? *value >= 0 && *value < 100 : *value > 0 && *value < 100)) return kSame;
  return {F::None, "MySQL reads a constant from 1 to 99 compared with a YEAR as a year, 1 as 2001"};
}

Verdict column_verdict(bool in_default) {
  return in_default ? Verdict{F::None, "PostgreSQL's DEFAULT reads no column"} : kSame;
}

Verdict user_word_verdict() { return {F::None, "PostgreSQL's is the role alone, without MySQL's @host"}; }

// _utf8mb4'abc' becomes 'abc', since the prefix only tells the character set. _binary, in any case
// of letters, makes bytes of the string and cannot be dropped, and neither can a prefix before
// something other than text.
Verdict introducer_verdict(std::string_view prefix, bool text) {
  if (text && qsql::ascii_lower(prefix) != "_binary") {
    return {F::Rewritten, "the string alone", Rewrite::OperandAlone};
  }
  return {F::None, "PostgreSQL's strings are text in the database's encoding, not bytes"};
}

Verdict bytes_as_text_verdict(bool spells_text) {
  if (spells_text) return {F::Rewritten, "the text its bytes spell", Rewrite::BytesAsText};
  return {F::None, "its bytes are no text PostgreSQL stores in the column"};
}

// Judges DATE '2024-01-05' as if it were CAST('2024-01-05' AS DATE), by handing the cast a made-up
// operand that stands for the string. The operand only views `text`, which must outlive the call.
Verdict typed_literal_verdict(std::string_view text, const qsql::DataType& type) {
  const CastVerdicts verdicts = cast_verdicts(Operand{{K::Text}, LiteralSign::NotALiteral, !text.empty(), true, text}, type);
  // A rewritten target is refused along with an unreadable one, so a type that a CAST could
  // respell, such as CHAR, does not pass as the prefix of a typed literal.
  if (verdicts.target.faithfulness != F::Same) return {F::None, "PostgreSQL reads no such typed literal"};
  return verdicts.value;
}

// A note without a place is copied and not formatted. Both type names are passed for every other
// note; fmt ignores an argument the text does not use, so a note with one {} works too.
// fmt::runtime is needed because the note is not known at compile time.
std::string verdict_note(const Verdict& verdict) {
  if (verdict.note.find("{}") == std::string_view::npos) return std::string(verdict.note);
  return fmt::format(fmt::runtime(verdict.note), type_class_name(verdict.types[0]),
                     type_class_name(verdict.types[1]));
}

// The shared answer for any place that wants a number; casts, comparisons, choices and assignments
// use it for their booleans. It sees the class alone, so a string is refused even when it is
// written out as '5'.
Verdict number_place_verdict(const TypeClass& operand) {
  switch (operand.kind) {
    case K::Integer:
    case K::Exact:
    case K::Approximate:
    case K::Null:
      return kSame;
    case K::Boolean:
      return {F::Rewritten, "the boolean as an integer", Rewrite::BooleanAsInteger};
    case K::Text:
      return {F::None, "MySQL reads a string as a number here, PostgreSQL does not"};
    case K::Date:
    case K::Time:
    case K::Timestamp:
      return {F::None, "MySQL reads a date or time as a number here, PostgreSQL does not"};
    case K::Json:
      return {F::None, "MySQL reads JSON as a number here, PostgreSQL does not"};
    case K::Bytes:
      return {F::None, "MySQL reads bytes as a number here, PostgreSQL does not"};
    case K::Unknown:
      break;
  }
  return {F::None, "MySQL reads a value of any type as a number here, and its type is not known"};
}

Verdict truth_place_verdict(const TypeClass& operand) {
  switch (operand.kind) {
    case K::Boolean:
    case K::Null:
      return kSame;
    case K::Integer:
    case K::Exact:
    case K::Approximate:
      // PostgreSQL wants a boolean in WHERE or beside AND. Comparing the number with 0 makes 0
      // false and any other number true, and a NULL stays NULL, as MySQL has it.
      return {F::Rewritten, "the number compared with 0", Rewrite::NumberAsTruth};
    case K::Text:
    case K::Date:
    case K::Time:
    case K::Timestamp:
    case K::Bytes:
    case K::Json:
    case K::Unknown:
      break;
  }
  return {F::None, "MySQL takes a string or a number as a truth value, PostgreSQL does not"};
}

// The order of the tests is part of the answer. JSON goes before NULL because it fails even
// against one, NULL before the rest because it then goes with any family, and booleans before the
// unknown types so that they get a note of their own.
Verdict comparison_verdict(const Operand& left, const Operand& right) {
  const Family one = family_of(left.type);
  const Family other = family_of(right.type);
  // PostgreSQL has no equality of json, not even with a bare NULL.
  if (one == Family::Json || other == Family::Json) return kNoComparison.naming(left.type, right.type);
  if (one == Family::Null || other == Family::Null) return kSame;
  if (one == Family::Boolean || other == Family::Boolean) {
    const Operand& boolean = one == Family::Boolean ? left : right;
    const Operand& compared = one == Family::Boolean ? right : left;
    // TRUE = 1 stays valid once the boolean side is cast to an integer. The verdict is about the
    // boolean operand, whichever side it stands on.
    if (compared.type.is_number()) return number_place_verdict(boolean.type);
    if (compared.type.is(K::Unknown)) {
      return {F::None, "MySQL compares a boolean with a number as numbers, PostgreSQL compares booleans alone, and "
                       "the other operand's type is not known here"};
    }
    // MySQL reads the string as a number, PostgreSQL as a boolean: 'true'
    // is 0 to one and true to the other, and only '0' and '1' agree.
    if (compared.text_literal && compared.text != "0" && compared.text != "1") {
      return {F::None, "MySQL compares a boolean with a string as numbers, PostgreSQL reads the string as a boolean; "
                       "only '0' and '1' mean the same"};
    }
  }
  // What leaves the block above is a boolean beside a boolean, beside '0' or '1', or beside a
  // known class that is no number. The first passes as one family, the strings are tested as
  // written-out text, and the rest end in the refusal at the bottom.
  if (one == Family::Unknown || other == Family::Unknown) return kComparisonNotKnown;
  // Stands ahead of the test for strings written out, so n = '5' is refused too and not judged by
  // its text.
  if ((one == Family::Text && other == Family::Number) || (one == Family::Number && other == Family::Text)) {
    return {F::None, "MySQL compares a string with a number as numbers, PostgreSQL does not compare them"};
  }
  if (one == other) return kSame;
  // A string written out is read as the type it is compared with: alike
  // only where its text is a value of that type to both.
  if (left.text_literal || right.text_literal) {
    const Operand& text = left.text_literal ? left : right;
    const Operand& typed = left.text_literal ? right : left;
    if (typed.type.is(K::Bytes) && typed.type.mysql.bit_number) {
      return {F::None, "MySQL compares a BIT with a string as the number its bits make, PostgreSQL compares bytes"};
    }
    return written_out_verdict(text.text, typed.type);
  }
  // Reached by two known families with no string written out between them, such as a text column
  // against a date column, or a DATE against a TIME.
  return kNoComparison.naming(left.type, right.type);
}

// For places where several values become one, as the branches of a CASE do. An empty list, or one
// of NULLs alone, finds no family to clash with and is the same in both.
Verdict choice_verdict(std::span<const TypeClass> values) {
  const auto any = [&](const auto& holds) { return std::any_of(values.begin(), values.end(), holds); };
  const auto of_family = [](Family family) {
    return [family](const TypeClass& value) { return family_of(value) == family; };
  };
  const bool booleans = any(of_family(Family::Boolean));
  const bool numbers = any(of_family(Family::Number));
  // Booleans alone, or with NULLs, pass this test, and booleans with numbers are left for the end.
  // It runs before the test for unknown types so that a boolean among them gets the more exact
  // note.
  if (booleans && !numbers &&
      any([](const TypeClass& value) { return !value.is(K::Boolean) && !value.is(K::Null); })) {
    return {F::None, "MySQL takes a boolean among values of another type as that type, PostgreSQL takes values of "
                     "one type alone, and the other values are no numbers or not known here"};
  }
  if (any(of_family(Family::Unknown))) return kChoiceNotKnown;
  // Booleans among numbers are read as numbers, once each is cast to one.
  const TypeClass* first = nullptr;
  // Comparing each value with the first that counts is enough, since belonging to one family
  // carries over. For a boolean, an integer and a NULL only the integer counts, so the loop finds
  // no clash. For a text and a date it stops at the date and names both.
  for (const TypeClass& value : values) {
    const Family family = family_of(value);
    if (family == Family::Null || (numbers && family == Family::Boolean)) continue;
    if (first == nullptr) first = &value;
    if (family != family_of(*first)) return kNoChoice.naming(*first, value);
  }
  // The rewrite concerns the booleans in the list; the numbers beside them stay as they are.
  if (booleans && numbers) return number_place_verdict({K::Boolean});
  return kSame;
}

Verdict case_value_verdict(const TypeClass& value) {
  if (!value.is(K::Bytes) || !value.mysql.bit_number) return kSame;
  return {F::None, "MySQL's CASE gives a BIT as the number its bits make, PostgreSQL as its bytes"};
}

Verdict set_branches_verdict(std::span<const TypeClass> branches) {
  const bool year = std::any_of(branches.begin(), branches.end(),
                                [](const TypeClass& branch) { return branch.mysql.year_constants; });
  const bool other_integer = std::any_of(branches.begin(), branches.end(), [](const TypeClass& branch) {
    return branch.is(K::Integer) && !branch.mysql.year_constants;
  });
  // MySQL takes a BIT among values of another type as a string of its bytes,
  // which equal no number: b'0' and 0.00 are two values to it.
  const bool bit = std::any_of(branches.begin(), branches.end(),
                               [](const TypeClass& branch) { return branch.mysql.bit_number; });
  const bool not_bit = std::any_of(branches.begin(), branches.end(), [](const TypeClass& branch) {
    return !branch.mysql.bit_number && !branch.is(K::Null);
  });
  // A NULL beside a BIT does not count as another type, so those two pass, while a BIT beside an
  // integer is refused. This refusal comes before the YEAR test because it is the stronger of the
  // two answers.
  if (bit && not_bit) {
    return {F::None, "MySQL takes a BIT among values of another type as the string of its bytes, PostgreSQL as the "
                     "number it holds"};
  }
  // Only another integer type can take over from YEAR here. A YEAR beside a decimal, or beside
  // YEARs alone, goes through.
  if (!year || !other_integer) return kSame;
  return {F::Differs, "MySQL gives a YEAR among integers of another type that type, which may cut it short (a "
                      "TINYINT's makes 2024 255)"};
}

// DISTINCT has to tell equal values from different ones, and PostgreSQL's json type has no =
// operator to do so.
Verdict deduplicated_verdict(const TypeClass& values) {
  if (values.is(K::Json)) return {F::None, "PostgreSQL has no equality of json values, which it needs here"};
  return kSame;
}

// An ENUM('small','large') sorts small first by its places but large first as text. The mark is
// asked about before the class, since by class alone such a column would pass.
Verdict ordering_verdict(const TypeClass& values) {
  if (values.mysql.member_places) {
    return {F::Differs, "MySQL may order an ENUM or SET by its members' places in the list, PostgreSQL orders the "
                        "text"};
  }
  return values.is(K::Json) ? kNotOrdered.naming(values) : kSame;
}

// Stricter than ordering_verdict, which it ends in: bytes pass there as a sort key but are refused
// here, and booleans must become integers before MIN or MAX can take them.
Verdict ordered_place_verdict(const TypeClass& operand) {
  if (operand.is(K::Boolean)) return number_place_verdict(operand);
  if (operand.is(K::Unknown)) {
    return {F::None, "PostgreSQL has no MIN or MAX of booleans, which MySQL reads as numbers, and the argument's type "
                     "is not known here"};
  }
  if (operand.is(K::Json) || operand.is(K::Bytes)) return kNotOrdered.naming(operand);
  return ordering_verdict(operand);
}

// An integer written out, as in ORDER BY 2, names an output column in both, so it is judged like
// any other key. Other constants put no row before another, and PostgreSQL refuses them in this
// place, so dropping a NULL, a string or a 1.5 keeps the order and makes the query run.
Verdict sort_key_verdict(const Operand& key, bool literal) {
  if (!literal || (key.type.is(K::Integer) && key.sign != LiteralSign::NotALiteral)) {
    return ordering_verdict(key.type);
  }
  if (key.type.is(K::Null) || key.text_literal || key.type.is(K::Exact) || key.type.is(K::Approximate)) {
    return {F::Rewritten, "left out: MySQL sorts nothing by a constant", Rewrite::Dropped};
  }
  return {F::None, "PostgreSQL refuses a constant of this kind in ORDER BY"};
}

// GROUP BY 2 names a place in both. The minus of -2 is a prefix operator outside the literal, so
// it comes in as `negated`; without it -2 would pass for place 2. Such a key cannot be dropped
// like a sort key, because grouping by a constant still makes a single group, so it is cast
// instead.
Verdict group_key_verdict(const qsql::Value& literal, bool negated) {
  const auto* number = qsql::get_if<V::Number>(&literal.kind);
  if (!negated && number != nullptr && number->value.find_first_not_of("0123456789") == std::string::npos) {
    return kSame;
  }
  return {F::Rewritten, "the constant cast to TEXT, which PostgreSQL reads as no place", Rewrite::CastToText};
}

Verdict matched_verdict(const TypeClass& value) {
  if (!value.padded) return kSame;
  return {F::Differs, "PostgreSQL matches a CHAR(n) with the spaces that pad it to n, MySQL without them: 'ab' is "
                      "not LIKE 'ab' in a CHAR(3)"};
}

// `takes_any_type` tells a place that turns whatever it is given into text, such as a cast, from
// one where PostgreSQL accepts text alone. In the second kind only text and NULL pass, and even an
// integer is refused.
Verdict text_place_verdict(const TypeClass& operand, bool takes_any_type) {
  if (operand.mysql.bit_number) {
    return {F::None, "MySQL reads a BIT as its bytes here, PostgreSQL as the number or truth value it holds"};
  }
  switch (operand.kind) {
    case K::Text:
    case K::Null:
      return kSame;
    case K::Boolean:
      if (takes_any_type) return {F::Rewritten, "the boolean as an integer", Rewrite::BooleanAsInteger};
      return {F::None, "MySQL reads a boolean as the number 1 or 0 here, and PostgreSQL reads neither as text"};
    case K::Time:
    case K::Timestamp:
      // Half a second past ten is 10:00:00.500 to MySQL with three digits declared and 10:00:00.5
      // to PostgreSQL. Without a fraction both write the same, and the case goes on to the one for
      // integers and dates.
      if (takes_any_type && operand.scale > 0) {
        return {F::Differs, "MySQL writes every digit of a time's fraction of a second, PostgreSQL drops the "
                            "trailing zeros"};
      }
      [[fallthrough]];
    case K::Integer:
    case K::Exact:
    case K::Date:
      if (takes_any_type) return kSame;
      break;
    case K::Approximate:
      if (takes_any_type) return kFloatAsText;
      break;
    case K::Json:
      if (takes_any_type) return {F::None, "MySQL writes JSON as it stores it, spaced its own way, PostgreSQL as written"};
      break;
    case K::Bytes:
      if (takes_any_type) return {F::None, "MySQL reads bytes as characters, PostgreSQL writes them in hexadecimal"};
      break;
    case K::Unknown:
      return {F::None, "MySQL reads a value of any type as its text here, and its type is not known"};
  }
  return {F::None, "MySQL reads a number, date or JSON value as its text here, and PostgreSQL takes text alone"};
}

// Tests run from what needs the least knowledge to what needs the most. NULL is stored alike
// whatever the column; a string written out needs the column's class, so an unknown column is
// refused first; any other value needs its own class as well.
Verdict assignment_verdict(const Operand& value, const TypeClass& column) {
  if (value.type.is(K::Null)) return kSame;
  if (column.is(K::Unknown)) {
    return {F::None, "MySQL converts a value to its column's type, and the column's type is not known here"};
  }
  if (value.text_literal) {
    if (column.is(K::Json)) {
      // PostgreSQL checks a json value as it is stored, so the text itself has to be parsed here;
      // a string that is not JSON would make the statement fail.
      return is_json_text(value.text)
                 ? kSame
                 : Verdict{F::None, "the string is no JSON, which PostgreSQL's json column refuses"};
    }
    return written_out_verdict(value.text, column);
  }
  if (value.type.is(K::Unknown)) {
    return {F::None, "MySQL stores a value of any type in its column, and its type is not known here"};
  }
  bool assigned = false;
  switch (column.kind) {
    case K::Text:
      // A text column takes a value of any class, so the answers are those of a cast to text: an
      // integer passes, a floating-point number does not.
      return text_place_verdict(value.type, true);
    case K::Exact:
      if (value.type.is(K::Approximate)) {
        // PostgreSQL turns a double straight into NUMERIC with 15 significant digits, so
        // 0.30000000000000004 would be stored as 0.3. Going through text keeps the shortest digits
        // that give back the same double.
        return {F::Rewritten, "the number cast to text and then to NUMERIC", Rewrite::ByShortestDigits};
      }
      [[fallthrough]];
    case K::Integer:
    case K::Approximate:
      // PostgreSQL does not assign a boolean to a number column by itself, so TRUE has to be cast
      // to become 1.
      if (value.type.is(K::Boolean)) return number_place_verdict(value.type);
      // MySQL's bound is BIGINT's largest value as a double, which rounds
      // up to 2^63: that double alone passes it, and is stored clipped.
      if (column.is(K::Integer) && column.bytes == kBigInteger.bytes && column.mysql == MysqlReading{} &&
          value.type.is(K::Approximate)) {
        return {F::Differs, "MySQL stores a floating-point number of 2^63 in a BIGINT as 9223372036854775807, "
                            "PostgreSQL refuses it as out of range"};
      }
      assigned = value.type.is_number();
      break;
    case K::Date:
    case K::Timestamp:
      assigned = value.type.is(K::Date) || value.type.is(K::Timestamp);
      break;
    case K::Time:
      // A timestamp can give its time of day to the column; a DATE has none to give and is
      // refused.
      assigned = value.type.is(K::Time) || value.type.is(K::Timestamp);
      break;
    case K::Boolean:
    case K::Bytes:
    case K::Json:
      // These columns take their own class alone, so the integer 1 is refused for a BOOLEAN
      // column.
      assigned = value.type.is(column.kind);
      break;
    case K::Null:
    case K::Unknown:
      break;
  }
  if (assigned) return kSame;
  return Verdict{F::None, "MySQL converts a value of type {} to its column's type {}, PostgreSQL stores none such "
                          "there"}
      .naming(value.type, column);
}

Verdict default_literal_verdict(const qsql::Value& value, const qsql::DataType& column) {
  using T = qsql::DataType;
  // Answered ahead of literal_verdict, whose rows refuse X'...' and b'...' without looking at the
  // column.
  if (qsql::holds_alternative<T::Bytea>(column.kind) || qsql::holds_alternative<T::Boolean>(column.kind)) {
    return kSame;
  }
  const bool bytes =
      qsql::holds_alternative<V::HexStringLiteral>(value.kind) ||
      qsql::holds_alternative<V::SingleQuotedByteStringLiteral>(value.kind);
  const TypeClass type = type_class_of(column);
  // X'61' in a text column becomes 'a'. The true passed here takes it as settled that the bytes
  // spell text, so that has to be established before this verdict is acted on.
  if (bytes && type.is(K::Text)) return bytes_as_text_verdict(true);
  // Hexadecimal in a number column passes, against its row in the literal table. A b'...' in the
  // same column does not, and gets the table's refusal below.
  if (qsql::holds_alternative<V::HexStringLiteral>(value.kind) && type.is_number()) return kSame;
  return literal_verdict(value);
}

}  // namespace qlint
