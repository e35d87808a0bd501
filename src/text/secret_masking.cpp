#include "text/secret_masking.h"
#include "util/ascii.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "lexer/location_cursor.h"
#include "lexer/token_list.h"
#include "lexer/tokenizer.h"
#include "text/psql_script.h"
#include "util/writer.h"

namespace qlint {

namespace {

using qsql::Keyword;
using qsql::Token;
using qsql::TokenKind;
using qsql::TokenWithSpan;

// A byte range of the text.
struct ByteRange {
  std::size_t begin;
  std::size_t end;
};

bool is_string_literal(const Token& token) {
  return token.kind >= TokenKind::SingleQuotedString &&
         token.kind <= TokenKind::HexStringLiteral;
}

constexpr std::string_view SCRAM_VERIFIER_PREFIX = "SCRAM-SHA-256$";
constexpr std::string_view MD5_VERIFIER_PREFIX = "md5";

// A stored password verifier, as pg_dumpall writes it: secret wherever it
// stands, even where the statement around it is broken.
bool is_password_verifier(const Token& token) {
  if (token.kind != TokenKind::SingleQuotedString) return false;
  const std::string_view text = token.text().value_or("");
  if (text.starts_with(SCRAM_VERIFIER_PREFIX)) return true;
  if (text.size() != 35 || !text.starts_with(MD5_VERIFIER_PREFIX)) return false;
  for (char c : text.substr(3)) {
    if (!qsql::is_hex_digit(c)) return false;
  }
  return true;
}

// Fed the significant tokens of a text in order, tells which are secrets.
class SecretScanner {
 public:
  bool is_secret(const Token& token) {
    switch (state_) {
      case State::AfterPassword:
        if (token.kind == TokenKind::Eq) return false;
        [[fallthrough]];
      case State::AfterIdentifiedBy:
      case State::AfterConnection:
        if (is_string_literal(token)) return take_secret();
        break;
      case State::AfterIdentified:
        if (token.is_keyword(Keyword::BY)) return expect(State::AfterIdentifiedBy);
        if (token.is_keyword(Keyword::WITH)) return expect(State::AfterIdentifiedWith);
        break;
      case State::AfterIdentifiedWith:
        if (token.is_keyword(Keyword::BY) || token.is_keyword(Keyword::AS)) {
          return expect(State::AfterIdentifiedBy);
        }
        if (token.kind == TokenKind::Word || is_string_literal(token)) return false;
        break;
      case State::AfterSecret:
        if (token.kind == TokenKind::LParen) return open_secret_options();
        if (token.kind != TokenKind::SemiColon) return false;
        break;
      case State::InSecretOptions:
        return is_secret_option_value(token);
      case State::Idle:
        break;
    }
    state_ = State::Idle;
    return is_secret_when_idle(token);
  }

  // Whether the next token would be a secret value: the text that could not
  // be tokenized after this point is one.
  bool awaits_secret() const { return state_ != State::Idle && state_ != State::AfterSecret; }

 private:
  enum class State : std::uint8_t {
    Idle,
    AfterPassword,
    AfterIdentified,
    AfterIdentifiedBy,
    AfterIdentifiedWith,
    AfterSecret,
    InSecretOptions,
    AfterConnection,
  };

  bool expect(State next) {
    state_ = next;
    return false;
  }

  bool take_secret() {
    state_ = State::Idle;
    return true;
  }

  bool is_secret_when_idle(const Token& token) {
    const bool opens_secret = token.is_keyword(Keyword::SECRET) && follows_create_words_;
    follows_create_words_ = token.is_keyword(Keyword::CREATE) ||
                            token.is_keyword(Keyword::REPLACE) ||
                            token.is_keyword(Keyword::TEMPORARY) ||
                            token.is_keyword(Keyword::PERSISTENT);
    if (token.is_keyword(Keyword::PASSWORD)) return expect(State::AfterPassword);
    if (token.is_keyword(Keyword::IDENTIFIED)) return expect(State::AfterIdentified);
    // A subscription's connection string may hold a password, and names the
    // host and user even where it does not.
    if (token.is_keyword(Keyword::CONNECTION)) return expect(State::AfterConnection);
    if (opens_secret) return expect(State::AfterSecret);
    return is_password_verifier(token);
  }

  bool open_secret_options() {
    depth_ = 1;
    item_length_ = 0;
    item_is_type_ = false;
    return expect(State::InSecretOptions);
  }

  // In ( TYPE kind, key value, ... ) every value but the kind is a secret.
  bool is_secret_option_value(const Token& token) {
    if (token.kind == TokenKind::LParen) ++depth_;
    if (token.kind == TokenKind::RParen && --depth_ == 0) return expect(State::Idle);
    if (depth_ != 1) return item_length_ > 0 && !item_is_type_;
    if (token.kind == TokenKind::Comma) {
      item_length_ = 0;
      return false;
    }
    if (item_length_++ == 0) {
      item_is_type_ = token.is_keyword(Keyword::TYPE);
      return false;
    }
    return !item_is_type_;
  }

  State state_ = State::Idle;
  bool follows_create_words_ = false;
  std::size_t depth_ = 0;
  std::size_t item_length_ = 0;
  bool item_is_type_ = false;
};

// The length of the word at `at` that introduces a secret, or 0. Its first
// letter names the only word that can stand there.
std::size_t secret_word_length(std::string_view text, std::size_t at) {
  std::string_view word;
  switch (qsql::ascii_lower(text[at])) {
    case 'p': word = "password"; break;
    case 'i': word = "identified"; break;
    case 's': word = "secret"; break;
    case 'c': word = "connection"; break;
    default: return 0;
  }
  return qsql::ascii_eq_ignore_case(text.substr(at, word.size()), word) ? word.size() : 0;
}

// The bytes that may begin a word that introduces a secret, a verifier or a
// psql meta-command that may take a connection string; every other byte is
// passed over at once.
constexpr std::array<bool, 256> kMayBeginSecret = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : std::string_view("pPiIsScCm\\")) table[c] = true;
  return table;
}();

// The meta-commands that take a connection string are \c and \connect.
bool may_begin_connect_command(std::string_view text, std::size_t at) {
  return text[at] == '\\' && at + 1 < text.size() && qsql::ascii_lower(text[at + 1]) == 'c';
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// psql reads its first argument as a connection string when it holds "=" or
// begins as a URI does; its other arguments are the user, host and port.
bool is_connection_string(std::string_view argument) {
  if (!argument.empty() && (argument.front() == '\'' || argument.front() == '"')) argument.remove_prefix(1);
  return argument.find('=') != std::string_view::npos || argument.starts_with("postgresql://") ||
         argument.starts_with("postgres://");
}

// The arguments of a \connect (or \c) meta-command that begins at
// `backslash`, up to the end of its line, when the first of them is a
// connection string: it may hold a password, and every argument after it is
// masked with it, as psql may read any of them as part of it.
std::optional<ByteRange> connection_string_arguments(std::string_view text, std::size_t backslash) {
  const std::size_t end = line_end(text, backslash);
  std::string_view line = text.substr(backslash, end - backslash);
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (!is_connect_command(line)) return std::nullopt;
  std::size_t start = 1;
  while (start < line.size() && !is_blank(line[start])) ++start;
  while (start < line.size() && is_blank(line[start])) ++start;
  std::size_t stop = start;
  if (start < line.size() && (line[start] == '\'' || line[start] == '"')) {
    stop = std::min(line.find(line[start], start + 1), line.size());
  }
  while (stop < line.size() && !is_blank(line[stop])) ++stop;
  if (!is_connection_string(line.substr(start, stop - start))) return std::nullopt;
  std::size_t last = line.size();
  while (is_blank(line[last - 1])) --last;
  return ByteRange{backslash + start, backslash + last};
}

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() &&
         (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
    ++at;
  }
  return at;
}

// Where the text that could not be tokenized turns secret: at once when a
// secret value was due, else after the first word that introduces one.
std::optional<std::size_t> secret_start_in_tail(std::string_view text, std::size_t tail,
                                                bool awaits_secret) {
  std::size_t start = text.size();
  if (awaits_secret) {
    start = tail;
  } else {
    for (std::size_t at = tail; at < text.size() && start == text.size(); ++at) {
      if (const std::size_t length = secret_word_length(text, at)) start = at + length;
    }
  }
  start = skip_blanks(text, start);
  if (start >= text.size()) return std::nullopt;
  return start;
}

struct FoundSecrets {
  std::vector<ByteRange> ranges;
  std::vector<std::string> token_texts;
};

FoundSecrets find_secrets(std::string_view sql, const qsql::Dialect& dialect) {
  FoundSecrets found;
  if (!may_hold_secrets(sql)) return found;
  qsql::TokenList tokens;
  const std::optional<qsql::TokenizerError> error =
      qsql::Tokenizer(dialect, sql, false).tokenize_with_location_into_buf(tokens);
  qsql::LocationCursor cursor(sql);
  SecretScanner scanner;
  // The line of a meta-command whose arguments are masked: its tokens are
  // psql's, not SQL, and are all hidden.
  std::optional<std::uint64_t> masked_line;
  for (const TokenWithSpan& token : tokens) {
    if (token.token.is_whitespace() || token.span.start.line == masked_line) continue;
    if (token.token.kind == TokenKind::Backslash) {
      const std::size_t begin = cursor.offset(token.span.start);
      if (const std::optional<ByteRange> arguments = connection_string_arguments(sql, begin)) {
        found.ranges.push_back(*arguments);
        found.token_texts.emplace_back(sql.substr(arguments->begin, arguments->end - arguments->begin));
        masked_line = token.span.start.line;
        continue;
      }
    }
    if (!scanner.is_secret(token.token)) continue;
    const std::size_t begin = cursor.offset(token.span.start);
    found.ranges.push_back({begin, cursor.offset(token.span.end)});
    found.token_texts.push_back(to_string(token));
  }
  if (error) {
    std::size_t tail = tokens.empty() ? 0 : cursor.offset(tokens.back().span.end);
    if (!found.ranges.empty()) tail = std::max(tail, found.ranges.back().end);
    if (const std::optional<std::size_t> start =
            secret_start_in_tail(sql, tail, scanner.awaits_secret())) {
      found.ranges.push_back({*start, sql.size()});
      found.token_texts.emplace_back(sql.substr(*start));
    }
  }
  return found;
}

void replace_all(std::string& text, std::string_view secret) {
  if (secret.empty()) return;
  for (std::size_t at = text.find(secret); at != std::string::npos;
       at = text.find(secret, at + kMaskedLiteral.size())) {
    text.replace(at, secret.size(), kMaskedLiteral);
  }
}

}  // namespace

// A secret follows one of the words, which the tokenizer reads as keywords
// only where they stand unquoted, in ASCII letters of either case, or it is a
// literal that begins like a verifier, and its text is the source's own.
bool may_hold_secrets(std::string_view sql) {
  for (std::size_t at = 0; at < sql.size(); ++at) {
    const char c = sql[at];
    if (!kMayBeginSecret[static_cast<unsigned char>(c)]) continue;
    if (secret_word_length(sql, at) != 0 || may_begin_connect_command(sql, at)) return true;
    if (c == 'S' && sql.substr(at).starts_with(SCRAM_VERIFIER_PREFIX)) return true;
    if (c == 'm' && sql.substr(at).starts_with(MD5_VERIFIER_PREFIX)) return true;
  }
  return false;
}

// A secret value begins after the word that introduces it, so only a word
// whole within the first bytes can mask one of them; a verifier's mask begins
// at its quote, the byte before its prefix, so the words are looked for as far
// as a verifier begun within those bytes reaches with its prefix.
bool may_hold_secrets_in_first(std::string_view sql, std::size_t length) {
  return may_hold_secrets(sql.substr(0, length + SCRAM_VERIFIER_PREFIX.size()));
}

std::string mask_secrets(std::string_view sql, const qsql::Dialect& dialect) {
  const FoundSecrets found = find_secrets(sql, dialect);
  std::string masked;
  masked.reserve(sql.size());
  std::size_t copied = 0;
  for (const ByteRange& range : found.ranges) {
    masked.append(sql.substr(copied, range.begin - copied));
    masked.append(kMaskedLiteral);
    copied = range.end;
  }
  masked.append(sql.substr(copied));
  return masked;
}

std::string mask_secrets_in_message(std::string_view message, std::string_view sql,
                                    const qsql::Dialect& dialect) {
  const FoundSecrets found = find_secrets(sql, dialect);
  std::string masked(message);
  for (std::size_t i = 0; i < found.ranges.size(); ++i) {
    replace_all(masked, found.token_texts[i]);
    const ByteRange& range = found.ranges[i];
    replace_all(masked, sql.substr(range.begin, range.end - range.begin));
  }
  return masked;
}

}  // namespace qlint
