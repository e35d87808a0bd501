#include "text/secret_names.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "util/ascii.h"

namespace qlint {

namespace {

bool is_separator(char c) { return c == '_' || c == '-' || c == '.'; }

// The words a secret's name may end with, written without separators.
constexpr std::array<std::string_view, 18> kEndings = {
    "password",   "passwd",   "pwd",        "pw",         "passphrase", "secret",
    "token",      "apikey",   "accesskey",  "privatekey", "accountkey", "secretkey",
    "credential", "credentials", "signature", "authorization", "sshpass", "cookie",
};

// The words too short to be told apart inside a longer one (bypass, oauth,
// design): they count only as the name's last word.
constexpr std::array<std::string_view, 5> kLastWords = {"pass", "auth", "sig", "creds", "bearer"};

// What a command that prints a secret is named after it.
constexpr std::array<std::string_view, 2> kCommandWords = {"command", "cmd"};

constexpr std::array<std::string_view, 5> kKeyQualifiers = {"api", "access", "private", "account", "secret"};

// The length of `name`'s tail whose letters and digits, separators dropped,
// spell `word` (lowered); 0 when they do not.
std::size_t joined_ending(std::string_view name, std::string_view word) {
  std::size_t at = name.size();
  for (std::size_t left = word.size(); left > 0; --left) {
    while (at > 0 && is_separator(name[at - 1])) --at;
    if (at == 0 || qsql::ascii_lower(name[at - 1]) != word[left - 1]) return 0;
    --at;
  }
  return name.size() - at;
}

// As many of a name's last letters and digits as the longest ending holds.
constexpr std::size_t LONGEST_ENDING = 13;
static_assert(std::all_of(kEndings.begin(), kEndings.end(),
                          [](std::string_view word) { return word.size() <= LONGEST_ENDING; }));

// The name's last letters and digits, separators dropped, lowered: read once
// for every ending, where each ending read the name again.
std::string_view joined_tail(std::string_view name, std::array<char, LONGEST_ENDING>& buffer) {
  std::size_t size = 0;
  for (std::size_t at = name.size(); at > 0 && size < buffer.size(); --at) {
    if (is_separator(name[at - 1])) continue;
    buffer[buffer.size() - 1 - size++] = qsql::ascii_lower(name[at - 1]);
  }
  return {buffer.data() + buffer.size() - size, size};
}

bool ends_with_secret_word(std::string_view name) {
  std::array<char, LONGEST_ENDING> buffer;
  const std::string_view tail = joined_tail(name, buffer);
  for (const std::string_view word : kEndings) {
    if (tail.ends_with(word)) return true;
  }
  std::size_t end = name.size();
  while (end > 0 && is_separator(name[end - 1])) --end;
  std::size_t begin = end;
  while (begin > 0 && qsql::is_ascii_letter(name[begin - 1])) {
    --begin;
    // camelCase: an upper-case letter after a lower-case one begins a word.
    const bool upper = name[begin] >= 'A' && name[begin] <= 'Z';
    if (upper && begin > 0 && name[begin - 1] >= 'a' && name[begin - 1] <= 'z') break;
  }
  const std::string_view last = name.substr(begin, end - begin);
  for (const std::string_view word : kLastWords) {
    if (qsql::ascii_eq_ignore_case(last, word)) return true;
  }
  return false;
}

}  // namespace

bool is_name_byte(char c) { return qsql::is_ascii_letter(c) || qsql::is_ascii_digit(c) || is_separator(c); }

bool names_secret(std::string_view name) {
  std::size_t start = name.size();
  while (start > 0 && is_name_byte(name[start - 1])) --start;
  name.remove_prefix(start);
  if (ends_with_secret_word(name)) return true;
  for (const std::string_view word : kCommandWords) {
    const std::size_t length = joined_ending(name, word);
    if (length != 0 && length < name.size() && ends_with_secret_word(name.substr(0, name.size() - length))) {
      return true;
    }
  }
  return false;
}

bool names_secrets(std::string_view name) {
  if (names_secret(name)) return true;
  return name.size() > 1 && qsql::ascii_lower(name.back()) == 's' && names_secret(name.substr(0, name.size() - 1));
}

bool qualifies_key(std::string_view word) {
  for (const std::string_view qualifier : kKeyQualifiers) {
    if (qsql::ascii_eq_ignore_case(word, qualifier)) return true;
  }
  return false;
}

}  // namespace qlint
