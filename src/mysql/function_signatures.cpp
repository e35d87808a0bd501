#include "mysql/function_signatures.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ast/data_type.h"
#include "util/ascii.h"
#include "util/utf8.h"

namespace qlint {

namespace {

using F = Faithfulness;
using K = TypeClassKind;

// MySQL's decimals hold 65 digits at most, and so does the type its values
// are cast to.
constexpr std::uint64_t kDecimalDigits = 65;

qsql::DataType decimal_of_scale(std::int64_t scale) {
  return qsql::DataType{qsql::DataType::Numeric{
      qsql::NumericPrecision{qsql::NumericPrecision::PrecisionAndScale{kDecimalDigits, scale}}}};
}

}  // namespace

std::optional<qsql::DataType> shared_decimal_type(std::span<const TypeClass> values) {
  std::int64_t largest = 0;
  bool whole = false;
  std::optional<std::int64_t> first_scale;
  bool scales_differ = false;
  for (const TypeClass& value : values) {
    switch (value.kind) {
      case K::Null:
        continue;
      case K::Integer:
      case K::Boolean:
        whole = true;
        continue;
      case K::Exact:
        largest = std::max(largest, value.scale);
        scales_differ = scales_differ || (first_scale && *first_scale != value.scale);
        if (!first_scale) first_scale = value.scale;
        continue;
      default:
        // A floating-point number makes a double of all, in both; another
        // class shares none, which the verdict on the choice says.
        return std::nullopt;
    }
  }
  if (!first_scale || largest == 0 || (!whole && !scales_differ)) return std::nullopt;
  return decimal_of_scale(largest);
}

std::optional<qsql::DataType> mysql_result_type(std::string_view name, std::span<const Operand> arguments) {
  // MySQL's decimal of the values a call gives one of has the largest scale.
  if (gives_one_of_its_arguments(name)) {
    std::vector<TypeClass> values;
    for (const Operand& argument : arguments) values.push_back(argument.type);
    return shared_decimal_type(values);
  }
  if (qsql::ascii_lower(name) != "round" || arguments.size() < 2 ||
      function_verdict(name, arguments, false).rewrite != Rewrite::AsMysqlResult) {
    return std::nullopt;
  }
  const TypeClass& rounded = arguments.front().type;
  if (rounded.is(K::Integer)) return qsql::DataType{qsql::DataType::BigInt{}};
  return decimal_of_scale(rounded.scale);
}

Verdict trim_verdict(const Operand& removed) {
  if (removed.type.is(K::Null)) return {F::Same};
  if (removed.text_literal) {
    if (qsql::utf8_character_count(removed.text) <= 1) return {F::Same};
  }
  return {F::None, "MySQL removes the whole string, again and again, PostgreSQL any of its characters; only a "
                   "string of one character written out means the same"};
}

Verdict absolute_value_verdict(const Operand& argument) {
  // PostgreSQL reads -2147483648 written out as an INTEGER, whose absolute
  // value it cannot hold; a number of ten digits is cast alike.
  const TypeClass& type = argument.type;
  if (argument.sign == LiteralSign::Negative && type.is(K::Integer) && type.bytes == kInteger.bytes &&
      type.precision == 10) {
    return {F::Rewritten, "the integer made positive as a BIGINT", Rewrite::InBigint};
  }
  return negation_verdict(argument);
}

bool prints_argument(std::string_view name, std::size_t index) {
  const std::string lowered = qsql::ascii_lower(name);
  // CONCAT_WS's separator is read as text, which is unpadded.
  if (lowered == "concat_ws") return index > 0;
  return lowered == "concat" || lowered == "octet_length";
}

}  // namespace qlint
