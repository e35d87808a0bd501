#include "util/token_joins.h"
#include "util/ascii.h"

#include <algorithm>

namespace qsql {
namespace {

// Whether the text ends with a number: a run of word bytes that starts with a
// digit ("12", "1e5", "0x1F"), or an exponent, the long suffix L or both
// straight after a number's "." ("5.e3", "5.e3L", "5.L"); not a name that
// merely ends in digits ("a1") or a word after a "." ("3t.false"). The number
// ends after its suffix, so digits glued after it start a number of their
// own ("5.L1", "5.e3L1").
bool ends_with_number(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0 && is_word_byte(text[start - 1])) --start;
  std::string_view run = text.substr(start);
  if (run.empty()) return false;
  if (is_ascii_digit(run[0])) return true;
  if (run.size() > 1 && (run[0] == 'e' || run[0] == 'E') && is_ascii_digit(run[1])) {
    run.remove_prefix(std::min(run.size(), run.find_first_not_of("0123456789", 1)));
  }
  if (run.starts_with('L')) run.remove_prefix(1);
  const std::string_view before = text.substr(0, start);
  return (run.empty() || is_ascii_digit(run[0])) && before.size() > 1 && before.back() == '.' &&
         is_ascii_digit(before[before.size() - 2]) &&
         ends_with_number(before.substr(0, before.size() - 1));
}

// A single ":" (not the end of "::") before a name, quoted or bare, a
// number, "@" or "." would start a parameter, and before another ":" would
// make "::".
bool ends_with_single_colon(std::string_view text) {
  return text.ends_with(':') && !text.ends_with("::");
}

// Whether the "." that ends the text stands straight after a word: a name,
// quoted or bare, or a run of word bytes that is no number. The reader takes
// such a "." as a step of its own whatever follows it; any other "." starts a
// number before a digit and is refused before "_". A "$" that ends a text not
// written as a name closes a dollar-quoted string ($$x$$), which is no word.
bool period_follows_word(std::string_view written, PieceJoin join) {
  if (join.period_follows_name) return true;
  const std::string_view before = written.substr(0, written.size() - 1);
  return !before.empty() && is_word_byte(before.back()) && before.back() != '$' &&
         !ends_with_number(before);
}

// After a ".": a digit is read into a number unless the next piece is a name
// that the "." keeps whole (see PieceJoin). A number such as ".5e3" straight
// after a "." is read as a name, so only a name of that spelling stays glued.
bool merges_after_period(std::string_view written, char first, PieceJoin join) {
  if (is_ascii_digit(first)) return !(join.next_is_name && period_follows_word(written, join));
  if (first == '.') return !join.next_is_name;
  return first == '_' && !period_follows_word(written, join);
}

// Where the run of "@" that ends at `end` begins.
std::size_t at_run_start(std::string_view written, std::size_t end) {
  while (end > 0 && written[end - 1] == '@') --end;
  return end;
}

// Whether the "@" that ends the text opens a token. MySQL reads one or two
// such "@" with a "." or "(" straight after them as a word ("@.", "@@("), even
// where a name ends with them after a quoted part (@``@) or an operator byte
// (a stage name @``=@); an "@" inside a word (@:@, @e@), or a third one, is
// part of that word already. A word opened by "@" takes the one byte after
// it, whatever it is (@:@, @(@ and @]@ are one word each); a word of other
// bytes takes no operator byte (a@:@ reads a@, ":", @).
bool ends_with_opening_at(std::string_view written, PieceJoin join) {
  if (!join.written_ends_with_name) return true;
  const std::size_t start = at_run_start(written, written.size());
  if (written.size() - start > 2 || start == 0) return false;
  const char before = written[start - 1];
  if (before == '`' || before == '"' || before == '\'') return true;
  if (is_word_byte(before)) return false;
  const std::size_t opener = at_run_start(written, start - 1);
  if (opener == start - 1) return true;
  return opener > 0 && is_word_byte(written[opener - 1]);
}

// The bytes of which a reader may make one operator token, as long as it
// runs: PostgreSQL's operator characters, of which a fixed pair ("<@",
// "=>", "^@") or a user-defined operator ("|/?", "@-+") is made.
constexpr std::string_view kOperatorBytes = "+-*/<>=~!@#%^&|?";

bool is_operator_byte(char c) {
  return kOperatorBytes.find(c) != std::string_view::npos;
}

// Whether an operator byte that ends the text and one that begins the next
// piece would be read as one operator ("<" then "@T" as "<@", "|/" then "?"
// as "|/?"). A word's scan stops before an operator byte, so one that ends a
// name counts only where it opens a token of its own (@``@). A lone operator
// byte takes only the bytes of the fixed tokens it begins ("!=", "=>",
// "^@", "?|"), or none ("*", "+"); a longer run may be a user-defined
// operator, which takes any. The one pair that stays glued is a lone ">"
// then a lone ">": the type readers split the ">>" that closes two type
// argument lists (ARRAY<ARRAY<INT>>), but not a longer run (">>>").
bool operators_would_merge(std::string_view written, std::string_view next, PieceJoin join) {
  const char last = written.back();
  const char first = next.front();
  if (!is_operator_byte(last) || !is_operator_byte(first)) return false;
  if (join.written_ends_with_name && !(last == '@' && ends_with_opening_at(written, join))) {
    return false;
  }
  if (written.size() > 1 && is_operator_byte(written[written.size() - 2])) return true;
  switch (last) {
    case '>': return next != ">";
    case '*':
    case '+': return false;
    case '/': return first == '*';
    case '=': return first == '=' || first == '>';
    case '!': return first == '!' || first == '=' || first == '~';
    case '^': return first == '@';
    case '?': return first == '#' || first == '&' || first == '-' || first == '|';
    default: return true;
  }
}

}  // namespace

bool pieces_would_merge(std::string_view written, std::string_view next, PieceJoin join) {
  const char last = written.back();
  const char first = next.front();
  if (last == '@' && (first == '.' || first == '(') && ends_with_opening_at(written, join)) {
    return true;
  }
  // A word's scan stops before a ".", even that of a word ending in ":" or
  // "." itself (MySQL's variables @: and @.).
  if (first == '.' && join.written_ends_with_name) return false;
  if (last == '.') return merges_after_period(written, first, join);
  if (operators_would_merge(written, next, join)) return true;
  switch (first) {
    case '-': return last == '-';
    case '*': return last == '/';
    case '!': return last == '!';
    case '.': return ends_with_number(written) || ends_with_single_colon(written);
    default: break;
  }
  return ends_with_single_colon(written) && (is_word_byte(first) || first == ':' || first == '@' ||
                                             first == '.' || first == '"' || first == '`');
}

namespace {

bool is_quote(char c) { return c == '"' || c == '`' || c == '\'' || c == '[' || c == ']'; }

bool opens_word(char c) {
  return is_ascii_letter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

bool period_may_follow_operator_part(std::string_view part) {
  if (part.empty()) return false;
  if (is_quote(part.back()) || part.find_first_not_of(kOperatorBytes) == std::string_view::npos) {
    return true;
  }
  if (!opens_word(part.front())) return false;
  for (const char c : part) {
    if (!is_word_byte(c)) return false;
  }
  return true;
}

bool period_may_precede_operator_part(std::string_view part) {
  if (part.empty()) return false;
  const char first = part.front();
  if (is_quote(first) || (opens_word(first) && first != '_')) return true;
  return part.find_first_not_of(kOperatorBytes) == std::string_view::npos;
}

}  // namespace qsql
