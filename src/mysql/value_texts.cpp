#include "mysql/value_texts.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "mysql/time_texts.h"
#include "util/ascii.h"

namespace qlint {

namespace {

// An optional sign, digits, and, where `fraction`, a point and more digits.
bool decimal_text(std::string_view text, bool fraction) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  std::size_t digits = 0;
  bool point = false;
  for (const char c : text) {
    if (qsql::is_ascii_digit(c)) {
      ++digits;
    } else if (c == '.' && fraction && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits != 0;
}

// A decimal, with or without an exponent ("1e2", "-2.5E-3"), whose value a
// double holds: PostgreSQL refuses one past its range, and MySQL reads both
// forms as the same number.
bool approximate_text(std::string_view text) {
  const std::size_t exponent = text.find_first_of("eE");
  if (exponent == std::string_view::npos) return decimal_text(text, true);
  const std::string_view mantissa = text.substr(0, exponent);
  const std::string_view power = text.substr(exponent + 1);
  if (!decimal_text(mantissa, true) || !decimal_text(power, false)) return false;
  const std::string whole(text);
  errno = 0;
  const double value = std::strtod(whole.c_str(), nullptr);
  return errno != ERANGE && std::isfinite(value);
}

// Digits where the pattern has 'd', the pattern's own character elsewhere.
bool shaped(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (pattern[at] == 'd' ? !qsql::is_ascii_digit(text[at]) : text[at] != pattern[at]) return false;
  }
  return true;
}

}  // namespace

bool text_written_back(std::string_view text, const TypeClass& type) {
  switch (type.kind) {
    case TypeClassKind::Date:
      return shaped(text, "dddd-dd-dd") && date_text(text);
    case TypeClassKind::Time:
      return shaped(text, "dd:dd:dd") && time_of_day_text(text);
    case TypeClassKind::Timestamp:
      return shaped(text, "dddd-dd-dd dd:dd:dd") && date_time_text(text);
    default:
      return false;
  }
}

bool text_reads_alike(std::string_view text, const TypeClass& type) {
  switch (type.kind) {
    case TypeClassKind::Integer:
      return decimal_text(text, false);
    case TypeClassKind::Exact:
      return decimal_text(text, true);
    case TypeClassKind::Approximate:
      return approximate_text(text);
    case TypeClassKind::Boolean:
      return text == "0" || text == "1";
    case TypeClassKind::Text:
    case TypeClassKind::Null:
      return true;
    case TypeClassKind::Date:
      return date_text(text);
    case TypeClassKind::Time:
      return time_of_day_text(text);
    case TypeClassKind::Timestamp:
      return date_time_text(text);
    // PostgreSQL reads a backslash in bytes' text as an escape; MySQL reads
    // a BIT's text as a number.
    case TypeClassKind::Bytes:
      return !type.mysql.bit_number && text.find('\\') == std::string_view::npos;
    case TypeClassKind::Json:
    case TypeClassKind::Unknown:
      break;
  }
  return false;
}

}  // namespace qlint
