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

bool is_quote_opener(char c) { return c == '`' || c == '"' || c == '\''; }

// Where the quoted part that opens at `at` ends: after its closing quote, a
// doubled quote inside it standing for one.
std::size_t quoted_part_end(std::string_view text, std::size_t at) {
  const char quote = text[at];
  std::size_t end = at + 1;
  while (end < text.size()) {
    if (text[end++] != quote) continue;
    if (end == text.size() || text[end] != quote) return end;
    ++end;
  }
  return end;
}

// MySQL's word bytes, which include "@".
std::size_t word_end(std::string_view text, std::size_t at) {
  while (at < text.size() && (is_word_byte(text[at]) || text[at] == '@')) ++at;
  return at;
}

// Where the number or word that opens with a digit at `at` ends. A number
// ends after its exponent, and its long suffix L (1e5@ is a number, then
// "@"); without an exponent the digits run on as a word (1@, 1.5@).
std::size_t digit_run_end(std::string_view text, std::size_t at) {
  auto digits_end = [&text](std::size_t i) {
    while (i < text.size() && is_ascii_digit(text[i])) ++i;
    return i;
  };
  at = digits_end(at);
  if (at < text.size() && text[at] == '.') at = digits_end(at + 1);
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    const std::size_t sign = at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-');
    if (at + 1 + sign < text.size() && is_ascii_digit(text[at + 1 + sign])) {
      at = digits_end(at + 1 + sign);
      return at < text.size() && text[at] == 'L' ? at + 1 : at;
    }
  }
  return word_end(text, at);
}

// Where the token that opens with "@" at `at` ends. An "@" before a blank or
// a quote, or at the end, is a token of its own, and so is "@@" before a blank
// or at the end; "@>" and "@?" are operators. Any other "@" or "@@" opens a
// word that takes the one byte after it, whatever it is, and then every word
// byte (@:@, @(@, @@`@).
std::size_t at_token_end(std::string_view text, std::size_t at) {
  auto is = [&text](std::size_t i, char c) { return i < text.size() && text[i] == c; };
  if (at + 1 == text.size() || is(at + 1, ' ') || is_quote_opener(text[at + 1])) return at + 1;
  if (is(at + 1, '>') || is(at + 1, '?')) return at + 2;
  std::size_t opener = at + 1;
  if (is(at + 1, '@')) {
    if (at + 2 == text.size() || is(at + 2, ' ')) return at + 2;
    opener = at + 2;
  }
  return word_end(text, opener + 1);
}

// Where the token that ends `name` starts, as MySQL reads the name from its
// start. Any byte that opens no word, quoted part or number counts as a token
// of its own: no operator that MySQL reads takes an "@" after it into one.
std::size_t last_token_start(std::string_view name) {
  std::size_t start = 0;
  for (std::size_t at = 0; at < name.size();) {
    start = at;
    const char c = name[at];
    if (c == '@') {
      at = at_token_end(name, at);
    } else if (is_quote_opener(c)) {
      at = quoted_part_end(name, at);
    } else if (is_ascii_digit(c)) {
      at = digit_run_end(name, at);
    } else if (is_word_byte(c)) {
      at = word_end(name, at);
    } else {
      ++at;
    }
  }
  return start;
}

// Whether the "@" that ends the written text opens a token, which MySQL reads
// as a word with a "." or "(" straight after it ("@.", "@@("). One that ends
// a name does so only as a lone "@" or "@@" token (@``@, a@:@, a name @@ of
// its own); inside a word (@:@, @@`@, a@) it takes nothing after it.
bool ends_with_opening_at(PieceJoin join) {
  if (join.ending_name.empty()) return true;
  const std::string_view last = join.ending_name.substr(last_token_start(join.ending_name));
  return last == "@" || last == "@@";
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
  if (!join.ending_name.empty() && !(last == '@' && ends_with_opening_at(join))) return false;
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

bool may_follow_stage_name(char c) {
  return c == ' ' || c == '\n' || c == ';' || c == '(' || c == ')' || c == '.';
}

}  // namespace

bool pieces_would_merge(std::string_view written, std::string_view next, PieceJoin join) {
  const char last = written.back();
  const char first = next.front();
  if (join.written_ends_with_stage_name && !may_follow_stage_name(first)) return true;
  if (last == '@' && (first == '.' || first == '(') && ends_with_opening_at(join)) return true;
  // A word's scan stops before a ".", even that of a word ending in ":" or
  // "." itself (MySQL's variables @: and @.).
  if (first == '.' && !join.ending_name.empty()) return false;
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
