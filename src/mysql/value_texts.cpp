#include "mysql/value_texts.h"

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

}  // namespace

bool text_reads_alike(std::string_view text, const TypeClass& type) {
  switch (type.kind) {
    case TypeClassKind::Integer:
      return decimal_text(text, false);
    case TypeClassKind::Exact:
    case TypeClassKind::Approximate:
      return decimal_text(text, true);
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
