/*
 * Recognises credentials by their text alone and measures how many bytes they span. The first byte
 * picks the path: "$" goes to the verifier check, "e" to the web token check, and other bytes to a
 * table of prefixes. Each path measures runs of accepted bytes and gives 0 when the shape does not
 * hold. The literal check wants a match over the whole text, then falls back to the 40-character
 * key.
 */
#include "text/token_shapes.h"

#include <algorithm>
#include <array>

#include "util/ascii.h"

namespace qlint {

namespace {

bool is_alphanumeric(char c) { return qsql::is_ascii_letter(c) || qsql::is_ascii_digit(c); }
bool is_upper_or_digit(char c) { return (c >= 'A' && c <= 'Z') || qsql::is_ascii_digit(c); }
bool is_base64url(char c) { return is_alphanumeric(c) || c == '_' || c == '-'; }
bool is_base64(char c) { return is_alphanumeric(c) || c == '/' || c == '+'; }

// How many bytes from `at` satisfy `accepts`.
template <class Accepts>
std::size_t run_length(std::string_view text, std::size_t at, Accepts accepts) {
  std::size_t end = at;
  while (end < text.size() && accepts(text[end])) ++end;
  return end - at;
}

// A prefix and the run of bytes after it that makes the credential; shorter
// runs are words that merely begin so.
struct PrefixShape {
  std::string_view prefix;
  std::size_t shortest_rest;
  bool (*accepts)(char);
};

// No prefix here begins another, so at most one row can match at a position. None begins with "$"
// or "e" either: token_shape_length returns before the table for those two, and such a row would
// not be reached.
constexpr std::array<PrefixShape, 17> kPrefixShapes = {{
    {"AKIA", 16, is_upper_or_digit},
    {"ASIA", 16, is_upper_or_digit},
    {"ghp_", 30, is_alphanumeric},
    {"gho_", 30, is_alphanumeric},
    {"ghu_", 30, is_alphanumeric},
    {"ghs_", 30, is_alphanumeric},
    {"ghr_", 30, is_alphanumeric},
    {"github_pat_", 20, is_base64url},
    {"xoxb-", 10, is_base64url},
    {"xoxp-", 10, is_base64url},
    {"xoxa-", 10, is_base64url},
    {"xoxs-", 10, is_base64url},
    {"sk_live_", 10, is_alphanumeric},
    {"rk_live_", 10, is_alphanumeric},
    {"sk_test_", 10, is_alphanumeric},
    {"rk_test_", 10, is_alphanumeric},
    {"AIza", 30, is_base64url},
}};

// A JSON web token: two base64url parts that each begin with an encoded "{",
// joined by dots, and a signature that "none" leaves empty.
std::size_t json_web_token_length(std::string_view text, std::size_t at) {
  std::size_t end = at;
  for (int part = 0; part < 2; ++part) {
    // `end` is at most the text's size here, so substr gives a short or empty view rather than
    // throwing.
    if (text.substr(end, 3) != "eyJ") return 0;
    end += run_length(text, end, is_base64url);
    if (end == text.size() || text[end] != '.') return 0;
    ++end;
  }
  // The signature may be empty: "eyJ.eyJ." has length 8.
  return end + run_length(text, end, is_base64url) - at;
}

bool is_verifier_byte(char c) { return is_alphanumeric(c) || c == '.' || c == '/' || c == '+' || c == '$' || c == '=' || c == ','; }

// A bcrypt verifier ($2b$12$ and 53 characters) or an argon2 one
// ($argon2id$v=19$m=...,t=...,p=...$salt$hash).
std::size_t verifier_length(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  const bool argon2 = rest.starts_with("$argon2i$") || rest.starts_with("$argon2d$") || rest.starts_with("$argon2id$");
  bool bcrypt = false;
  if (rest.size() > 7 && rest.starts_with("$2")) {
    std::size_t cost = 2;
    // The variant letter is optional. In "$2b$12$" `cost` becomes 3, the digits are at 4 and 5 and
    // the closing "$" at 6; in "$2$12$" each is one lower.
    if (rest[cost] != '$') ++cost;
    bcrypt = rest[cost] == '$' && qsql::is_ascii_digit(rest[cost + 1]) && cost + 3 < rest.size() &&
             qsql::is_ascii_digit(rest[cost + 2]) && rest[cost + 3] == '$';
  }
  if (!argon2 && !bcrypt) return 0;
  const std::size_t length = run_length(text, at, is_verifier_byte);
  // The opening alone is not enough: "$argon2id$" with nothing after it is 10 bytes long and gives
  // 0.
  return length >= 20 ? length : 0;
}

}  // namespace

bool is_token_byte(char c) { return is_verifier_byte(c) || c == '_' || c == '-'; }

std::size_t token_shape_length(std::string_view text, std::size_t at) {
  // `at` must be less than the text's size, as this read is unchecked.
  const char first = text[at];
  if (first == '$') return verifier_length(text, at);
  if (first == 'e') return json_web_token_length(text, at);
  for (const PrefixShape& shape : kPrefixShapes) {
    if (shape.prefix.front() != first || text.substr(at, shape.prefix.size()) != shape.prefix) continue;
    // The run is taken to its end, not to the minimum: "AKIA" and 20 capitals give 24, while
    // "AKIA" and 15 give 0.
    const std::size_t rest = run_length(text, at + shape.prefix.size(), shape.accepts);
    if (rest >= shape.shortest_rest) return shape.prefix.size() + rest;
  }
  return 0;
}

bool is_token_shaped_literal(std::string_view text) {
  // Must come first, since token_shape_length reads the byte at 0.
  if (text.empty()) return false;
  if (token_shape_length(text, 0) == text.size()) return true;
  if (text.size() != CLOUD_SECRET_KEY_LENGTH || !std::all_of(text.begin(), text.end(), is_base64)) return false;
  const auto has = [&](auto accepts) { return std::any_of(text.begin(), text.end(), accepts); };
  return has([](char c) { return c >= 'A' && c <= 'Z'; }) && has([](char c) { return c >= 'a' && c <= 'z'; }) &&
         has([](char c) { return qsql::is_ascii_digit(c); });
}

}  // namespace qlint
