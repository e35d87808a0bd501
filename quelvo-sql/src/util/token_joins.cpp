#include "util/token_joins.h"

namespace qsql {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A byte of an unquoted word: ASCII letters, digits, "_", "$" and every byte
// of a multi-byte character.
bool is_word_byte(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Whether the text ends with a number: a run of word bytes that starts with a
// digit ("12", "1e5", "0x1F"), and not a name that merely ends in digits
// ("a1").
bool ends_with_number(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0 && is_word_byte(text[start - 1])) --start;
  return start < text.size() && is_digit(text[start]);
}

// A single ":" (not the end of "::") before a name, a number, "@" or "."
// would start a parameter, and before another ":" would make "::".
bool ends_with_single_colon(std::string_view text) {
  return text.ends_with(':') && !text.ends_with("::");
}

// A "." that follows no name, such as the one after ")", would start a number
// with a digit or "_" after it.
bool ends_with_period_after_no_name(std::string_view text) {
  return text.ends_with('.') && (text.size() == 1 || !is_word_byte(text[text.size() - 2]));
}

}  // namespace

bool pieces_would_merge(std::string_view written, std::string_view next, PieceJoin join) {
  const char last = written.back();
  const char first = next.front();
  switch (first) {
    case '-': return last == '-';
    case '*': return last == '/';
    case '!': return last == '!';
    case '.':
      return (!join.written_ends_with_name && ends_with_number(written)) ||
             ends_with_single_colon(written);
    default: break;
  }
  if (last == '.' && is_digit(first)) return !join.next_is_name;
  if (first == '_' && ends_with_period_after_no_name(written)) return true;
  return ends_with_single_colon(written) &&
         (is_word_byte(first) || first == ':' || first == '@' || first == '.');
}

}  // namespace qsql
