/*
 * Decides whether PostgreSQL can read a name back when it is written bare, and so which quote the
 * output gives it. A name passes two tests in turn: its shape (lower-case ASCII letters, digits
 * and underscores, no digit in front), then a binary search among the reserved words. That search
 * runs over a copy of the word list sorted by length at compile time, so a lookup only reads
 * constant data.
 */
#include "mysql/output_quoting.h"

#include <algorithm>
#include <array>

#include "util/ascii.h"

namespace qlint {

namespace {

// PostgreSQL's reserved words, sorted: a bare name equal to one of them would
// not read back as a name.
constexpr auto kReservedWords = std::to_array<std::string_view>({
    "all",          "analyse",           "analyze",        "and",
    "any",          "array",             "as",             "asc",
    "asymmetric",   "authorization",     "binary",         "both",
    "case",         "cast",              "check",          "collate",
    "collation",    "column",            "concurrently",   "constraint",
    "create",       "cross",             "current_catalog", "current_date",
    "current_role", "current_schema",    "current_time",   "current_timestamp",
    "current_user", "default",           "deferrable",     "desc",
    "distinct",     "do",                "else",           "end",
    "except",       "false",             "fetch",          "for",
    "foreign",      "freeze",            "from",           "full",
    "grant",        "group",             "having",         "ilike",
    "in",           "initially",         "inner",          "intersect",
    "into",         "is",                "isnull",         "join",
    "lateral",      "leading",           "left",           "like",
    "limit",        "localtime",         "localtimestamp", "natural",
    "not",          "notnull",           "null",           "offset",
    "on",           "only",              "or",             "order",
    "outer",        "overlaps",          "placing",        "primary",
    "references",   "returning",         "right",          "select",
    "session_user", "similar",           "some",           "symmetric",
    "system_user",  "table",             "tablesample",    "then",
    "to",           "trailing",          "true",           "union",
    "unique",       "user",              "using",          "variadic",
    "verbose",      "when",              "where",          "window",
    "with",
});
// Pins the count, so a word added to or dropped from the list stops the build until the number is
// changed with it.
static_assert(kReservedWords.size() == 101);

// Lengths compare first: most names differ in length from most words, and
// a search that compared texts in word order cost a string comparison at
// every step for each name the translation writes.
constexpr bool shorter_or_before(std::string_view a, std::string_view b) {
  // "user" (4 letters) comes before "group" (5); "from" and "full" tie on length and fall back to
  // text order.
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The search in is_reserved_word must use the comparison this sort used: with another order it
// would step past words that are there.
constexpr auto kReservedByLength = [] {
  auto words = kReservedWords;
  std::sort(words.begin(), words.end(), shorter_or_before);
  return words;
}();

bool is_lower_ascii_letter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

// Bytes are compared as they are, so "SELECT" is not found where "select" is.
bool is_reserved_word(std::string_view text) {
  return std::binary_search(kReservedByLength.begin(), kReservedByLength.end(), text, shorter_or_before);
}

bool needs_quoting(std::string_view text) {
  // Must come first: front() and begin() + 1 below need at least one character.
  if (text.empty()) return true;
  if (text.front() != '_' && !is_lower_ascii_letter(text.front())) return true;
  const bool plain = std::all_of(text.begin() + 1, text.end(),
                                 [](char c) {
                                   // A capital fails here because PostgreSQL folds bare names to
                                   // lower case: Orders would read back as orders.
                                   return c == '_' || is_lower_ascii_letter(c) || qsql::is_ascii_digit(c);
                                 });
  // The word search runs only on a plain name, which is already in the lower case it needs.
  return !plain || is_reserved_word(text);
}

std::optional<char> output_quote_style(std::string_view text) {
  if (!needs_quoting(text)) return std::nullopt;
  return '"';
}

}  // namespace qlint
