#include "mysql/operator_catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <span>

#include "ast/operator.h"
#include "mysql/function_catalogue.h"
#include "mysql/signature_resolution.h"
#include "util/variant.h"

namespace qlint {

namespace {

using F = Faithfulness;
using K = TypeClassKind;
using B = qsql::BinaryOperator;
using G = PgResult;
using M = MysqlResult;
using Pg = PgType;

// What the verdict on an operator reads of its operands besides the form
// they resolve to.
enum class OperandReads : std::uint8_t {
  // The row's verdict holds: PostgreSQL has no form of MySQL's meaning.
  Nothing,
  // + - *: numbers written out too short to overflow, a number written out
  // added to an unsigned integer.
  Overflow,
  // /: a divisor written out that is not 0.
  Quotient,
  // %: a divisor written out that is not 0, as MOD's.
  Remainder,
  // & |: the operands' signs.
  Bits,
  // Prefix -: a number written out.
  Negated,
};

struct OperatorRow {
  // Same where the form the operands resolve to decides, or PostgreSQL's
  // lack of a form of MySQL's meaning.
  Verdict verdict;
  OperandReads reads = OperandReads::Nothing;
  // What MySQL gives where PostgreSQL has no form of the operator.
  TypeClass gives{};
  Forms forms;
};

constexpr OperatorRow operator_forms(Verdict verdict, OperandReads reads, std::initializer_list<Signature> forms) {
  return {verdict, reads, {}, Forms(forms)};
}

constexpr Verdict kTwoStrings{F::None, "PostgreSQL cannot tell the type of two strings written out alone"};
constexpr Verdict kStringAsDouble{F::Rewritten, "the number computed as DOUBLE PRECISION", Rewrite::AsDouble};
constexpr Verdict kNoBitwise{F::None,
                             "MySQL computes & and | of any numbers as 64-bit integers, PostgreSQL of "
                             "integers alone, not of {} and {}"};
constexpr Verdict kRemainderInDouble{
    F::Differs, "MySQL computes the remainder of a decimal and a string written out as a DOUBLE, PostgreSQL as a "
                "NUMERIC, whose last digits may differ"};
constexpr Verdict kRemainderInDoubleOrZero{
    F::Differs, "MySQL computes the remainder of a decimal and a string written out as a DOUBLE, PostgreSQL as a "
                "NUMERIC, whose last digits may differ; MySQL's remainder of a division by zero is NULL, "
                "PostgreSQL's an error"};
constexpr Verdict kIntegerTextBeyond{F::None, "PostgreSQL reads the string as a {} and refuses it past that type's "
                                              "range, where MySQL computes it as a DOUBLE"};
constexpr Verdict kDividedByZero{F::Differs, "MySQL's division by zero is NULL, PostgreSQL's an error"};
constexpr Verdict kDividedByZeroInDouble{F::Differs, kDividedByZero.note, Rewrite::AsDouble};
constexpr Verdict kIntegerQuotient{
    F::Differs, "PostgreSQL divides integers to an integer, MySQL to a decimal (7 / 2 is 3, not 3.5000)"};
constexpr Verdict kIntegerQuotientOrZero{
    F::Differs,
    "PostgreSQL divides integers to an integer, MySQL to a decimal (7 / 2 is 3, not 3.5000); MySQL's division by "
    "zero is NULL, PostgreSQL's an error"};
constexpr Verdict kQuotientScale{
    F::Differs,
    "MySQL's quotient has four decimal places more than the dividend, PostgreSQL's as many as its own "
    "rule gives (1.0 / 3 is 0.33333, not 0.33333333333333333333)"};
constexpr Verdict kQuotientScaleOrZero{
    F::Differs,
    "MySQL's quotient has four decimal places more than the dividend, PostgreSQL's as many as its own rule gives "
    "(1.0 / 3 is 0.33333, not 0.33333333333333333333); MySQL's division by zero is NULL, PostgreSQL's an error"};

// The forms of an operator over two numbers of one type, as PostgreSQL
// declares them, each giving its own type.
constexpr Signature pair_of(PgType type, PgResult pg, MysqlResult mysql) { return takes({type, type}, pg, mysql); }

constexpr OperatorRow kAddedOrSubtracted = operator_forms(
    kSame, OperandReads::Overflow,
    {pair_of(Pg::SmallInt, G::Operands, M::Integers64), pair_of(Pg::Integer, G::Operands, M::Integers64),
     pair_of(Pg::BigInt, G::Operands, M::Integers64), pair_of(Pg::Numeric, G::Operands, M::StringAsDouble),
     pair_of(Pg::Double, G::Operands, M::Postgres)});
constexpr OperatorRow kProduct = operator_forms(
    kSame, OperandReads::Overflow,
    {pair_of(Pg::SmallInt, G::Operands, M::Integers64), pair_of(Pg::Integer, G::Operands, M::Integers64),
     pair_of(Pg::BigInt, G::Operands, M::Integers64), pair_of(Pg::Numeric, G::ScalesAdded, M::StringAsDouble),
     pair_of(Pg::Double, G::Operands, M::Postgres)});
constexpr OperatorRow kQuotient = operator_forms(
    kSame, OperandReads::Quotient,
    {pair_of(Pg::SmallInt, G::Operands, M::FourMorePlaces), pair_of(Pg::Integer, G::Operands, M::FourMorePlaces),
     pair_of(Pg::BigInt, G::Operands, M::FourMorePlaces), pair_of(Pg::Numeric, G::Quotient, M::FourMorePlaces),
     pair_of(Pg::Double, G::Operands, M::Postgres)});
// PostgreSQL has no remainder of a floating-point number.
constexpr OperatorRow kRemainder =
    operator_forms(kSame, OperandReads::Remainder,
                   {pair_of(Pg::SmallInt, G::Operands, M::Postgres), pair_of(Pg::Integer, G::Operands, M::Postgres),
                    pair_of(Pg::BigInt, G::Operands, M::Postgres), pair_of(Pg::Numeric, G::Operands, M::Postgres)});
constexpr OperatorRow kBits = operator_forms(
    kSame, OperandReads::Bits,
    {pair_of(Pg::SmallInt, G::Operands, M::UnsignedBits), pair_of(Pg::Integer, G::Operands, M::UnsignedBits),
     pair_of(Pg::BigInt, G::Operands, M::UnsignedBits)});
constexpr OperatorRow no_form(std::string_view note) {
  OperatorRow row = operator_forms({F::None, note}, OperandReads::Nothing, {});
  row.gives = kBigInteger;
  return row;
}
// MySQL's DIV and ^ give a BIGINT, of which PostgreSQL has no form.
constexpr OperatorRow kIntegerDivision = no_form("PostgreSQL has no DIV operator");
constexpr OperatorRow kExclusiveBits = no_form("PostgreSQL reads ^ as a power");

constexpr OperatorRow kNegation = operator_forms(
    kSame, OperandReads::Negated,
    {takes({Pg::SmallInt}, G::Operands, M::Integers64), takes({Pg::Integer}, G::Operands, M::Integers64),
     takes({Pg::BigInt}, G::Operands, M::Integers64), takes({Pg::Numeric}, G::Operands, M::StringAsDouble),
     takes({Pg::Double}, G::Operands, M::Postgres)});
constexpr OperatorRow kInvertedBits = operator_forms(
    {F::None, "MySQL's ~ inverts 64 unsigned bits"}, OperandReads::Nothing,
    {takes({Pg::SmallInt}, G::Operands, M::UnsignedBits), takes({Pg::Integer}, G::Operands, M::UnsignedBits),
     takes({Pg::BigInt}, G::Operands, M::UnsignedBits)});

// The row of a binary operator; null for one the expression catalogue
// judges.
const OperatorRow* binary_row(const qsql::BinaryOperator& op) {
  const auto is = [&op]<class Op>(Op) { return qsql::holds_alternative<Op>(op.kind); };
  if (is(B::Plus{}) || is(B::Minus{})) return &kAddedOrSubtracted;
  if (is(B::Multiply{})) return &kProduct;
  if (is(B::Divide{})) return &kQuotient;
  if (is(B::Modulo{})) return &kRemainder;
  if (is(B::BitwiseAnd{}) || is(B::BitwiseOr{})) return &kBits;
  if (is(B::MyIntegerDivide{})) return &kIntegerDivision;
  if (is(B::BitwiseXor{})) return &kExclusiveBits;
  return nullptr;
}

const OperatorRow* prefix_row(qsql::UnaryOperator op) {
  if (op == qsql::UnaryOperator::Minus) return &kNegation;
  if (op == qsql::UnaryOperator::BitwiseNot) return &kInvertedBits;
  return nullptr;
}

const Signature* resolve_operands(const OperatorRow& row, const Operand& left, const Operand& right) {
  const std::array<Operand, 2> operands{left, right};
  return resolve(row.forms.all(), operands).signature;
}

// Operands of no type alone fit every form of an operator, which PostgreSQL
// declares over dates, intervals and money too: it finds no one form.
Verdict untyped_verdict(const Operand& left, const Operand& right) {
  return left.type.is(K::Null) || right.type.is(K::Null) ? bare_null_verdict() : kTwoStrings;
}

bool narrower_than_bigint(const Signature& form) { return form.parameters.front().type != Pg::BigInt; }

// Integers of a form narrower than BIGINT, which MySQL computes in 64 bits:
// the rewrite that casts to BIGINT, unless a NULL makes the value NULL or
// both are numbers written out of nine digits in all, such as 24 * 3600,
// which add or multiply to less than 2^31.
Verdict narrow_integers_verdict(const Signature* form, const TypeClass& left, const TypeClass& right) {
  if (form == nullptr || form->mysql != M::Integers64 || !narrower_than_bigint(*form) || left.is(K::Null) ||
      right.is(K::Null)) {
    return kSame;
  }
  if (left.precision != 0 && right.precision != 0 && left.precision + right.precision <= 9) return kSame;
  return {F::Rewritten, "the integers computed as BIGINT", Rewrite::InBigint};
}

// A string written out with a number takes the type of the form they
// resolve to, where MySQL computes both as a DOUBLE: whether that form is an
// exact number's, whose type the string's text is read as.
bool computes_string_in_double(const OperatorRow& row, const Operand& left, const Operand& right) {
  const Signature* form = resolve_operands(row, left, right);
  return form != nullptr && form->mysql != M::Postgres;
}

// The largest integer up to which a DOUBLE holds every one: 2^53.
constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;

// Whether a string written out is an integer PostgreSQL reads as one of the
// parameter's type, and MySQL's DOUBLE holds exactly.
bool integer_text_fits(std::string_view text, PgType parameter) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return false;
  const std::int64_t widest = parameter == Pg::SmallInt  ? std::numeric_limits<std::int16_t>::max()
                              : parameter == Pg::Integer ? std::numeric_limits<std::int32_t>::max()
                                                         : std::numeric_limits<std::int64_t>::max();
  const std::int64_t most = std::min(widest, kExactInDouble);
  return value <= most && value >= -most;
}

// A string written out in %, whose forms are exact numbers' alone: MySQL
// computes it as a DOUBLE, PostgreSQL reads it as the form's type. With a
// decimal, PostgreSQL's remainder is exact and MySQL's DOUBLE may differ in
// the last digits; with an integer, PostgreSQL refuses text that is no
// integer of its width ('10.5', or '70000' of a SMALLINT). None where the
// string is such an integer, or no form takes the operands.
std::optional<Verdict> remainder_text_verdict(const OperatorRow& row, const Operand& left, const Operand& right) {
  if (!left.text_literal && !right.text_literal) return std::nullopt;
  const Signature* form = resolve_operands(row, left, right);
  if (form == nullptr) return std::nullopt;
  const std::string_view text = (left.text_literal ? left : right).text;
  const PgType parameter = form->parameters.front().type;
  if (parameter == Pg::Numeric) return right.nonzero_literal() ? kRemainderInDouble : kRemainderInDoubleOrZero;
  const Verdict read = written_out_verdict(text, parameter_class(parameter));
  if (read.faithfulness != F::Same) return read;
  if (integer_text_fits(text, parameter)) return std::nullopt;
  return kIntegerTextBeyond.naming(parameter_class(parameter));
}

// + - *: MySQL computes a string written out with a number as a DOUBLE,
// integers in 64 bits, and with an unsigned integer in 64 unsigned bits.
Verdict overflow_verdict(const OperatorRow& row, bool added, const Operand& left, const Operand& right) {
  if (left.untyped() && right.untyped()) return untyped_verdict(left, right);
  if (left.text_literal || right.text_literal) {
    return computes_string_in_double(row, left, right) ? kStringAsDouble : kSame;
  }
  const Signature* form = resolve_operands(row, left, right);
  // A number of at most 18 digits, of no sign, added to an unsigned integer
  // narrower than BIGINT is as far from 0 and from 2^63 in both.
  const auto written_out_sum = [&](const Operand& unsigned_operand, const Operand& other) {
    return added && unsigned_operand.type.is(K::Integer) &&
           (other.sign == LiteralSign::Zero || other.sign == LiteralSign::Positive) && other.type.is(K::Integer) &&
           other.type.precision != 0 && other.type.precision <= 18;
  };
  const Operand* unsigned_operand = left.type.mysql.unsigned_integer    ? &left
                                    : right.type.mysql.unsigned_integer ? &right
                                                                        : nullptr;
  if (unsigned_operand != nullptr && !written_out_sum(*unsigned_operand, unsigned_operand == &left ? right : left)) {
    if (unsigned_operand->type.is(K::Exact)) {
      return {F::Differs,
              "MySQL computes with a BIGINT UNSIGNED in 64 unsigned bits and refuses a result past "
              "2^64 - 1 or below 0, which PostgreSQL's NUMERIC(20,0) gives"};
    }
    // Computed in BIGINT still, as far as PostgreSQL can follow.
    return {F::Differs,
            "MySQL computes with an unsigned integer in 64 unsigned bits: PostgreSQL's BIGINT refuses a result past "
            "2^63 - 1, and MySQL one below 0",
            narrow_integers_verdict(form, left.type, right.type).rewrite};
  }
  return narrow_integers_verdict(form, left.type, right.type);
}

// A value MySQL reads as a number where PostgreSQL has none may be an
// integer's: its place's verdict says what it lacks.
Operand read_as_number(const Operand& operand) {
  if (operand.untyped() || operand.type.is_number()) return operand;
  return Operand{kSmallInteger};
}

// /: MySQL divides to a decimal of four places more than the dividend's
// whatever the operands, PostgreSQL as the form they resolve to; and where
// PostgreSQL raises an error on a zero divisor, MySQL gives NULL.
Verdict quotient_verdict(const OperatorRow& row, const Operand& dividend, const Operand& divisor) {
  if (dividend.untyped() && divisor.untyped()) return untyped_verdict(dividend, divisor);
  const bool by_zero = !divisor.nonzero_literal();
  // PostgreSQL divides the string as the number's type, once the number is
  // cast to DOUBLE PRECISION as a DOUBLE, as MySQL does.
  if ((dividend.text_literal || divisor.text_literal) && computes_string_in_double(row, dividend, divisor)) {
    return by_zero ? kDividedByZeroInDouble : kStringAsDouble;
  }
  const Signature& form = *resolve_operands(row, read_as_number(dividend), read_as_number(divisor));
  if (form.mysql != M::FourMorePlaces) return by_zero ? kDividedByZero : kSame;
  if (form.pg != G::Quotient) return by_zero ? kIntegerQuotientOrZero : kIntegerQuotient;
  return by_zero ? kQuotientScaleOrZero : kQuotientScale;
}

// An operand of & or | as MySQL reads it: a boolean is the integer a number
// place casts it to; a string written out is text, which MySQL reads as a
// number of any kind and PostgreSQL's integer does not.
Operand bitwise_operand(const Operand& operand) {
  if (operand.type.is(K::Boolean)) return Operand{kInteger, operand.sign};
  if (operand.text_literal) return Operand{operand.type, operand.sign};
  return operand;
}

// & and |: MySQL computes them on 64 unsigned bits of any number,
// PostgreSQL on signed integers alone. Their bits agree; the value differs
// where the result is negative to PostgreSQL, which & of a number that
// cannot be negative never is.
enum class BitSign : std::uint8_t { NonNegative, Negative, Either };

BitSign bit_sign(const Operand& operand) {
  if (operand.sign == LiteralSign::Negative) return BitSign::Negative;
  if (operand.sign != LiteralSign::NotALiteral || operand.type.is(K::Boolean) || operand.type.is(K::Null)) {
    return BitSign::NonNegative;
  }
  return BitSign::Either;
}

// The form & or | resolves to for operands as MySQL reads them; null where
// none fits, or both are of no type.
const Signature* bits_form(const OperatorRow& row, const Operand& left, const Operand& right) {
  const Operand one = bitwise_operand(left);
  const Operand other = bitwise_operand(right);
  if (one.untyped() && other.untyped()) return nullptr;
  return resolve_operands(row, one, other);
}

Verdict bits_verdict(const OperatorRow& row, bool masked, const Operand& left, const Operand& right) {
  if (bits_form(row, left, right) == nullptr) return kNoBitwise.naming(left.type, right.type);
  const BitSign first = bit_sign(left);
  const BitSign second = bit_sign(right);
  if (masked ? first == BitSign::NonNegative || second == BitSign::NonNegative
             : first == BitSign::NonNegative && second == BitSign::NonNegative) {
    return kSame;
  }
  if (masked ? first == BitSign::Negative && second == BitSign::Negative
             : first == BitSign::Negative || second == BitSign::Negative) {
    return {F::None,
            "MySQL computes & and | on 64 unsigned bits, PostgreSQL on signed integers: a negative operand "
            "gives another value"};
  }
  return {F::Differs,
          "MySQL computes & and | on 64 unsigned bits, PostgreSQL on signed integers: a negative "
          "operand gives another value"};
}

// The class of what the form gives, for operands as MySQL computes them.
TypeClass form_class(const Signature& form, const TypeClass& left, const TypeClass& right) {
  if (form.mysql == M::FourMorePlaces) return {K::Exact, left.scale + 4};
  if (form.pg == G::ScalesAdded) return {K::Exact, left.scale + right.scale};
  const PgType parameter = form.parameters.front().type;
  if (parameter == Pg::Numeric) return {K::Exact, std::max(left.scale, right.scale)};
  TypeClass given = parameter_class(parameter);
  // MySQL's bits are a BIGINT UNSIGNED, which a piece above computes with
  // in 64 unsigned bits.
  given.mysql.unsigned_integer = form.mysql == M::UnsignedBits;
  return given;
}

}  // namespace

Verdict binary_operator_verdict(const qsql::BinaryOperator& op, const Operand& left, const Operand& right) {
  const OperatorRow* row = binary_row(op);
  if (row == nullptr) return operator_verdict(op);
  switch (row->reads) {
    case OperandReads::Overflow:
      return overflow_verdict(*row, qsql::holds_alternative<B::Plus>(op.kind), left, right);
    case OperandReads::Quotient:
      return quotient_verdict(*row, left, right);
    case OperandReads::Remainder:
      if (left.untyped() && right.untyped()) return untyped_verdict(left, right);
      if (std::optional<Verdict> text = remainder_text_verdict(*row, left, right)) return *text;
      return remainder_verdict(left, right);
    case OperandReads::Bits:
      return bits_verdict(*row, qsql::holds_alternative<B::BitwiseAnd>(op.kind), left, right);
    case OperandReads::Nothing:
    case OperandReads::Negated:
      break;
  }
  return row->verdict;
}

TypeClass binary_operator_result(const qsql::BinaryOperator& op, const Operand& left, const Operand& right) {
  const OperatorRow* row = binary_row(op);
  if (row == nullptr) return {};
  if (row->verdict.faithfulness == F::None) return row->gives;
  if (row->reads == OperandReads::Bits) {
    const Signature* form = bits_form(*row, left, right);
    return form != nullptr ? form_class(*form, left.type, right.type) : TypeClass{};
  }
  // % has no form of a floating-point number: PostgreSQL reads a string
  // written out as the type of the form the other operand resolves it to,
  // and hands that on; what MySQL computes otherwise, the verdict says.
  if (row->reads == OperandReads::Remainder && (left.text_literal || right.text_literal)) {
    const Signature* form = resolve_operands(*row, left, right);
    return form != nullptr ? form_class(*form, left.type, right.type) : TypeClass{};
  }
  // MySQL computes a string written out as a floating-point number.
  const auto computed = [](const Operand& operand) {
    return operand.text_literal ? TypeClass{K::Approximate} : operand.type;
  };
  const TypeClass one = computed(left);
  const TypeClass other = computed(right);
  if (!one.is_number() || !other.is_number()) return {};
  // PostgreSQL has no remainder of a floating-point number, which the
  // verdict says: MySQL's is one.
  const Signature* form = resolve_operands(*row, Operand{one}, Operand{other});
  return form != nullptr ? form_class(*form, one, other) : TypeClass{K::Approximate};
}

Verdict decimal_zero_as_text_verdict(const TypeClass& result) {
  if (!result.is(K::Exact) || result.scale == 0) return kSame;
  return {F::Differs, "MySQL writes a decimal result of 0 as 0 in text, without its places, PostgreSQL with them"};
}

Verdict prefix_operator_verdict(qsql::UnaryOperator op, const Operand& operand) {
  const OperatorRow* row = prefix_row(op);
  if (row == nullptr) return unary_operator_verdict(op);
  if (row->reads != OperandReads::Negated) return row->verdict;
  // MySQL negates a string written out as a DOUBLE, where PostgreSQL finds
  // no one form for it.
  if (operand.text_literal) return {F::Rewritten, "the string negated as DOUBLE PRECISION", Rewrite::AsDouble};
  if (operand.type.is(K::Null)) return bare_null_verdict();
  if (operand.type.mysql.unsigned_integer && operand.type.is(K::Exact)) {
    return {F::Differs, "MySQL negates a BIGINT UNSIGNED as a BIGINT and refuses one past 2^63, which PostgreSQL's "
                        "NUMERIC negates"};
  }
  const std::array<Operand, 1> operands{operand};
  const Signature* form = resolve(row->forms.all(), operands).signature;
  // A number written out is negated as written.
  if (form == nullptr || form->mysql != M::Integers64 || !narrower_than_bigint(*form) || operand.type.precision != 0) {
    return kSame;
  }
  return {F::Rewritten, "the integer negated as a BIGINT", Rewrite::InBigint};
}

Verdict integer_arithmetic_verdict(const TypeClass& left, const TypeClass& right) {
  return narrow_integers_verdict(resolve_operands(kAddedOrSubtracted, Operand{left}, Operand{right}), left, right);
}

}  // namespace qlint
