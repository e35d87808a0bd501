#include "text/secret_masking.h"
#include "util/ascii.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "dialect/mysql.h"
#include "dialect/postgresql.h"
#include "lexer/location_cursor.h"
#include "lexer/token_list.h"
#include "lexer/tokenizer.h"
#include "text/insert_rows.h"
#include "text/psql_script.h"
#include "text/secret_names.h"
#include "text/token_shapes.h"
#include "util/writer.h"

namespace qlint {

namespace {

using qsql::Keyword;
using qsql::Token;
using qsql::TokenKind;
using qsql::TokenWithSpan;

// A byte range of the text and what it reads as once masked: a secret token
// becomes a literal of its own, a secret inside a literal or a line only
// loses its characters, so that the quotes around it still pair up.
struct ByteRange {
  std::size_t begin;
  std::size_t end;
  bool inside_text = false;
};

bool is_string_literal(const Token& token) {
  return token.kind >= TokenKind::SingleQuotedString &&
         token.kind <= TokenKind::HexStringLiteral;
}

constexpr std::string_view SCRAM_VERIFIER_PREFIX = "SCRAM-SHA-256$";
constexpr std::string_view MD5_VERIFIER_PREFIX = "md5";
constexpr std::string_view PASSWORD_WORD = "password";
constexpr std::string_view AUTHORIZATION_WORD = "authorization";
constexpr std::string_view URI_SEPARATOR = "://";

// The hash MySQL's mysql_native_password stores: "*" and 40 hex digits.
constexpr std::size_t NATIVE_PASSWORD_HASH_LENGTH = 41;

// A stored password verifier, as pg_dumpall and SHOW CREATE USER write it:
// secret wherever it stands, even where the statement around it is broken.
bool is_password_verifier(const Token& token) {
  if (!is_string_literal(token)) return false;
  const std::string_view text = token.text().value_or("");
  if (text.starts_with(SCRAM_VERIFIER_PREFIX)) return true;
  if (text.size() == NATIVE_PASSWORD_HASH_LENGTH && text.front() == '*') {
    return std::all_of(text.begin() + 1, text.end(), [](char c) { return qsql::is_hex_digit(c); });
  }
  if (text.size() != 35 || !text.starts_with(MD5_VERIFIER_PREFIX)) return false;
  for (char c : text.substr(3)) {
    if (!qsql::is_hex_digit(c)) return false;
  }
  return true;
}

bool ends_with_ignore_case(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         qsql::ascii_eq_ignore_case(text.substr(text.size() - suffix.size()), suffix);
}

// MySQL names the replication passwords MASTER_PASSWORD and SOURCE_PASSWORD
// (and a plugin may add its own); PASSWORD itself is a keyword.
bool is_password_option_word(const Token& token) {
  const std::optional<qsql::Word> word = token.word();
  return word && !word->quote_style && word->value.size() > PASSWORD_WORD.size() &&
         ends_with_ignore_case(word->value, "_password");
}

// The functions that take a key, a password or a passphrase, and the
// arguments (from 0) that hold it: MySQL's AES_, DES_ and ENCODE/DECODE,
// pgcrypto's raw, symmetric and public-key PGP ones, its HMAC, and crypt(),
// whose first argument is the password it hashes.
struct KeyFunction {
  std::string_view name;
  std::uint8_t secret_arguments;  // a bit per argument
};

constexpr std::uint8_t argument(unsigned at) { return static_cast<std::uint8_t>(1U << at); }

constexpr std::array<KeyFunction, 18> KEY_FUNCTIONS = {{
    {"aes_encrypt", argument(1)},
    {"aes_decrypt", argument(1)},
    {"des_encrypt", argument(1)},
    {"des_decrypt", argument(1)},
    {"encode", argument(1)},
    {"decode", argument(1)},
    {"encrypt", argument(1)},
    {"decrypt", argument(1)},
    {"encrypt_iv", argument(1)},
    {"decrypt_iv", argument(1)},
    {"hmac", argument(1)},
    {"crypt", argument(0)},
    {"pgp_sym_encrypt", argument(1)},
    {"pgp_sym_decrypt", argument(1)},
    {"pgp_sym_encrypt_bytea", argument(1)},
    {"pgp_sym_decrypt_bytea", argument(1)},
    {"pgp_pub_decrypt", argument(1) | argument(2)},
    {"pgp_pub_decrypt_bytea", argument(1) | argument(2)},
}};

// The secret arguments of the function `token` names; 0 when it names none.
std::uint8_t key_function_arguments(const Token& token) {
  const std::optional<qsql::Word> word = token.word();
  if (!word || word->quote_style) return 0;
  for (const KeyFunction& function : KEY_FUNCTIONS) {
    if (qsql::ascii_eq_ignore_case(word->value, function.name)) return function.secret_arguments;
  }
  return 0;
}

// PostgreSQL's encode and decode take a format's name where MySQL's take the
// key; a literal that names one is no secret.
bool names_encoding_format(const Token& token) {
  const std::string_view text = token.text().value_or("");
  for (const std::string_view format : {"base64", "base64url", "base32hex", "escape", "hex"}) {
    if (qsql::ascii_eq_ignore_case(text, format)) return true;
  }
  return false;
}

// A MySQL character set introducer (_utf8mb4'...'), which only says how the
// literal after it is encoded.
bool is_introducer(const Token& token) {
  const std::optional<qsql::Word> word = token.word();
  return word && !word->quote_style && word->value.size() > 1 && word->value.front() == '_';
}

// A format string that writes a secret into the statement it builds
// (format('... PASSWORD %L', pw)): every argument after it is the secret.
bool formats_secret(const Token& token) {
  const std::string_view text = token.text().value_or("");
  return text.find('%') != std::string_view::npos && may_hold_secrets(text);
}

constexpr std::uint8_t EVERY_ARGUMENT_AFTER_THE_FIRST = 0xFE;

// Fed the significant tokens of a text in order, tells which literals stand
// in the key argument of a key function's call, a call within it included:
// aes_encrypt(x, sha2('key', 256)); and in the arguments a format string
// writes a secret with.
class KeyArguments {
 public:
  bool is_key(const Token& token) {
    const std::uint8_t opens = std::exchange(function_arguments_, 0);
    const bool opens_format = std::exchange(names_format_, false);
    switch (token.kind) {
      case TokenKind::LParen:
        ++depth_;
        if (opens != 0 || opens_format) calls_.push_back({depth_, 0, opens, opens_format});
        return false;
      case TokenKind::RParen:
        if (!calls_.empty() && calls_.back().depth == depth_) calls_.pop_back();
        if (depth_ > 0) --depth_;
        return false;
      case TokenKind::Comma:
        if (!calls_.empty() && calls_.back().depth == depth_) ++calls_.back().argument;
        return false;
      case TokenKind::SemiColon:
        calls_.clear();
        depth_ = 0;
        return false;
      default:
        break;
    }
    function_arguments_ = key_function_arguments(token);
    names_format_ = is_format_function(token);
    if (!is_string_literal(token)) return false;
    if (!calls_.empty() && calls_.back().format && calls_.back().depth == depth_ && calls_.back().argument == 0 &&
        formats_secret(token)) {
      calls_.back().secret_arguments = EVERY_ARGUMENT_AFTER_THE_FIRST;
      return false;
    }
    return !names_encoding_format(token) && std::any_of(calls_.begin(), calls_.end(), [](const Call& call) {
             if (call.argument >= 8) return call.secret_arguments == EVERY_ARGUMENT_AFTER_THE_FIRST;
             return (call.secret_arguments & argument(call.argument)) != 0;
           });
  }

 private:
  static bool is_format_function(const Token& token) {
    const std::optional<qsql::Word> word = token.word();
    return word && !word->quote_style && qsql::ascii_eq_ignore_case(word->value, "format");
  }

  struct Call {
    // The parentheses' depth within the call's own.
    std::size_t depth;
    // Which argument the call has reached, from 0.
    std::size_t argument;
    std::uint8_t secret_arguments;
    // A call of format(), whose format string may make its arguments secret.
    bool format = false;
  };

  std::vector<Call> calls_;
  std::size_t depth_ = 0;
  std::uint8_t function_arguments_ = 0;
  bool names_format_ = false;
};

// Fed the significant tokens of a text in order, tells which are secrets.
class SecretScanner {
 public:
  bool is_secret(const Token& token) {
    const bool key = key_arguments_.is_key(token);
    const bool secret = is_account_secret(token);
    first_argument_ = token.kind == TokenKind::LParen && names_call_;
    names_call_ = names_call(token);
    return secret || key || (is_string_literal(token) && is_token_shaped_literal(token.text().value_or("")));
  }

  // Whether the next token would be a secret value: the text that could not
  // be tokenized after this point is one.
  bool awaits_secret() const {
    return state_ != State::Idle && state_ != State::AfterSecret && state_ != State::AfterSecretValue &&
           state_ != State::AfterSecretName && state_ != State::AfterSecretKey;
  }

 private:
  bool is_account_secret(const Token& token) {
    switch (state_) {
      case State::AfterPassword:
        if (token.kind == TokenKind::Eq || token.kind == TokenKind::Assignment || token.kind == TokenKind::LParen) {
          return false;
        }
        if (token.is_keyword(Keyword::FOR)) return expect(State::AfterPasswordFor);
        [[fallthrough]];
      case State::AfterConnection:
        if (is_string_literal(token)) return take_secret();
        if (is_introducer(token)) return false;
        break;
      case State::AfterIdentifiedBy:
        // Read as PostgreSQL, MySQL's double-quoted password is a name.
        if (is_string_literal(token) || is_double_quoted_word(token)) return take_secret();
        if (is_introducer(token)) return false;
        break;
      case State::AfterPasswordFor:
        // SET PASSWORD FOR 'user'@'host' = '...': the account's quoted
        // parts are no secret.
        if (token.kind == TokenKind::Eq) return expect(State::AfterPassword);
        if (!token.is_keyword(Keyword::TO) && token.kind != TokenKind::SemiColon) return false;
        break;
      case State::AfterSecretValue:
        // Literals side by side are one (MySQL joins them, PostgreSQL across
        // a line break).
        if (is_string_literal(token)) return true;
        // ALTER USER ... IDENTIFIED BY 'new' REPLACE 'old' names the old
        // password too; MariaDB's IDENTIFIED VIA a USING 'x' OR b USING 'y'
        // gives a verifier to each plugin.
        if (token.is_keyword(Keyword::REPLACE)) return expect(State::AfterIdentifiedBy);
        if (token.is_keyword(Keyword::OR) && after_identified_) return expect(State::AfterIdentifiedWith);
        break;
      case State::AfterIdentified:
        if (token.is_keyword(Keyword::BY)) return expect(State::AfterIdentifiedBy);
        if (token.is_keyword(Keyword::WITH) || is_unquoted_word(token, "via")) {
          return expect(State::AfterIdentifiedWith);
        }
        break;
      case State::AfterIdentifiedWith:
        if (token.is_keyword(Keyword::BY) || token.is_keyword(Keyword::AS) || token.is_keyword(Keyword::USING)) {
          return expect(State::AfterIdentifiedBy);
        }
        if (token.kind == TokenKind::Word || is_string_literal(token)) return false;
        break;
      case State::AfterSecretName:
        // name = 'value', name := 'value', SET name TO 'value', and an
        // option's name 'value'.
        if (token.kind == TokenKind::Eq || token.kind == TokenKind::Assignment || token.is_keyword(Keyword::TO)) {
          return expect(State::AfterConnection);
        }
        if (is_string_literal(token)) return take_secret();
        break;
      case State::AfterSecretKey:
        // A call's first argument names what its second gives:
        // http_header('X-Api-Key', '...'), set_config('app.jwt_secret', ...).
        if (token.kind == TokenKind::Comma) return expect(State::AfterConnection);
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

  enum class State : std::uint8_t {
    Idle,
    AfterPassword,
    AfterPasswordFor,
    AfterIdentified,
    AfterIdentifiedBy,
    AfterIdentifiedWith,
    AfterSecretValue,
    AfterSecret,
    InSecretOptions,
    AfterConnection,
    AfterSecretName,
    AfterSecretKey,
  };

  static bool is_double_quoted_word(const Token& token) {
    const std::optional<qsql::Word> word = token.word();
    return word && word->quote_style == '"';
  }

  static bool is_unquoted_word(const Token& token, std::string_view text) {
    const std::optional<qsql::Word> word = token.word();
    return word && !word->quote_style && qsql::ascii_eq_ignore_case(word->value, text);
  }

  // A word before "(" that calls a function; ENUM and SET list values, not
  // a key and its value.
  static bool names_call(const Token& token) {
    const std::optional<qsql::Word> word = token.word();
    return word && !word->quote_style && !token.is_keyword(Keyword::ENUM) && !token.is_keyword(Keyword::SET);
  }

  bool expect(State next) {
    state_ = next;
    return false;
  }

  bool take_secret() {
    state_ = State::AfterSecretValue;
    return true;
  }

  // A name whose value is a secret: a setting, an option or a user variable
  // (MySQL reads @pw as one word, PostgreSQL as "@" and a name, and a quoted
  // name, @'pw' or @`pw`, follows "@" either way).
  bool is_secret_name(const Token& token) const {
    if (follows_at_sign_ && is_string_literal(token)) return names_secret(token.text().value_or(""));
    const std::optional<qsql::Word> word = token.word();
    return word && names_secret(word->value);
  }

  bool is_secret_when_idle(const Token& token) {
    const bool opens_secret = token.is_keyword(Keyword::SECRET) && follows_create_words_;
    const bool secret_name = is_secret_name(token);
    follows_at_sign_ = token.kind == TokenKind::AtSign;
    follows_create_words_ = token.is_keyword(Keyword::CREATE) ||
                            token.is_keyword(Keyword::REPLACE) ||
                            token.is_keyword(Keyword::TEMPORARY) ||
                            token.is_keyword(Keyword::PERSISTENT);
    if (token.is_keyword(Keyword::PASSWORD) || is_password_option_word(token)) {
      return expect(State::AfterPassword);
    }
    if (token.is_keyword(Keyword::IDENTIFIED)) {
      after_identified_ = true;
      return expect(State::AfterIdentified);
    }
    if (token.kind == TokenKind::SemiColon) after_identified_ = false;
    // A subscription's connection string may hold a password, and names the
    // host and user even where it does not.
    if (token.is_keyword(Keyword::CONNECTION)) return expect(State::AfterConnection);
    if (opens_secret) return expect(State::AfterSecret);
    if (secret_name) return expect(State::AfterSecretName);
    if (first_argument_ && is_string_literal(token) && names_secret(token.text().value_or(""))) {
      return expect(State::AfterSecretKey);
    }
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

  KeyArguments key_arguments_;
  State state_ = State::Idle;
  bool follows_create_words_ = false;
  bool follows_at_sign_ = false;
  // The statement has named an account's IDENTIFIED clause.
  bool after_identified_ = false;
  // The token before is a word that a "(" would call.
  bool names_call_ = false;
  // The token is the first of a call's arguments.
  bool first_argument_ = false;
  std::size_t depth_ = 0;
  std::size_t item_length_ = 0;
  bool item_is_type_ = false;
};

// The length of the word at `at` that introduces a secret, or 0. Its first
// letter names the only word that can stand there.
std::size_t secret_word_length(std::string_view text, std::size_t at) {
  std::string_view word;
  switch (qsql::ascii_lower(text[at])) {
    case 'p': word = PASSWORD_WORD; break;
    case 'i': word = "identified"; break;
    case 's': word = "secret"; break;
    case 'c': word = "connection"; break;
    default: return 0;
  }
  return qsql::ascii_eq_ignore_case(text.substr(at, word.size()), word) ? word.size() : 0;
}

// The bytes that may begin a word that introduces a secret, a verifier, a
// URI's "//", a key block or a psql meta-command that may take a connection
// string; every other byte is passed over at once.
constexpr std::array<bool, 256> kMayBeginSecret = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : std::string_view("pPiIsScCmaAdDeEhH@\\:/-*")) table[c] = true;
  return table;
}();

// The word that puts a command line inside a text: COPY's PROGRAM, whose
// options may give credentials.
bool may_begin_embedded_secret(std::string_view text, std::size_t at) {
  return qsql::ascii_eq_ignore_case(text.substr(at, 7), "program");
}

// The meta-commands that take a connection string are \c and \connect; a
// command line is run by \! and \copy, and by \g, \o and \w given a pipe;
// \set and \setenv give a variable its value.
bool may_begin_connect_command(std::string_view text, std::size_t at) {
  if (text[at] != '\\' || at + 1 == text.size()) return false;
  const char command = qsql::ascii_lower(text[at + 1]);
  return command == 'c' || command == '!' || command == 's' || command == 'g' || command == 'o' || command == 'w';
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_space(char c) { return is_blank(c) || c == '\n' || c == '\r'; }
bool is_quote(char c) { return c == '\'' || c == '"'; }

// A key function's name, whose call may hold a key; a user variable's
// value is a secret by its name, as any other.
bool may_begin_key(std::string_view text, std::size_t at) {
  const char first = qsql::ascii_lower(text[at]);
  return std::any_of(KEY_FUNCTIONS.begin(), KEY_FUNCTIONS.end(), [&](const KeyFunction& function) {
    const std::string_view name = function.name;
    const std::size_t end = at + name.size();
    return name.front() == first && qsql::ascii_eq_ignore_case(text.substr(at, name.size()), name) &&
           (end == text.size() || !qsql::is_word_byte(text[end]));
  });
}

// Whether the run of name bytes at `at` (its first) names a secret, alone or
// as the "key" of "api key", and stands where a value is given to it: before
// "=", ":", a quote or TO, as a quoted key before "," (a call's name and
// value), as a command line's long option, or as "Bearer"; where the run
// ends goes to `end`.
// Whether a literal begins at `at`, in any quoting the tokenizers read: quotes,
// a dollar quote, E'...', U&'...', N'...', B'...', X'...' and MySQL's
// introducer (_utf8mb4'...').
bool begins_literal(std::string_view text, std::size_t at) {
  const char first = text[at];
  if (is_quote(first) || first == '`' || first == '$') return true;
  std::size_t quote = at;
  while (quote < text.size() && (qsql::is_word_byte(text[quote]) || text[quote] == '&')) ++quote;
  return quote < text.size() && text[quote] == '\'' && (quote - at <= 2 || first == '_');
}

bool may_give_secret_at(std::string_view text, std::size_t at, std::size_t& end) {
  end = at;
  while (end < text.size() && is_name_byte(text[end])) ++end;
  const std::string_view name = text.substr(at, end - at);
  bool secret = names_secrets(name);
  if (!secret && qsql::ascii_eq_ignore_case(name, "key") && at >= 1 && (text[at - 1] == '?' || text[at - 1] == '&')) {
    secret = true;
  }
  if (!secret && qsql::ascii_eq_ignore_case(name, "key") && at >= 2 && is_blank(text[at - 1])) {
    std::size_t previous = at - 1;
    while (previous > 0 && is_name_byte(text[previous - 1])) --previous;
    secret = qualifies_key(text.substr(previous, at - 1 - previous));
  }
  if (!secret) return false;
  if (name.starts_with("--") || ends_with_ignore_case(name, "bearer")) return true;
  std::size_t after = end;
  const bool quoted = after < text.size() && (is_quote(text[after]) || text[after] == '`');
  if (quoted) ++after;
  if (after + 1 < text.size() && text[after] == '\\' && is_quote(text[after + 1])) after += 2;
  while (after < text.size() && is_space(text[after])) ++after;
  if (after == text.size()) return false;
  const char next = text[after];
  return next == '=' || next == ':' || begins_literal(text, after) || (quoted && next == ',') ||
         (qsql::ascii_eq_ignore_case(text.substr(after, 2), "to") &&
          (after + 2 == text.size() || !qsql::is_word_byte(text[after + 2])));
}

// A token a message may quote whole, and the form it quotes it in.
struct LongToken {
  ByteRange written;
  std::string quoted;
};

// What is found secret in a text.
struct FoundSecrets {
  std::vector<ByteRange> ranges;
  // The texts a message may quote a secret token by: as written, and as the
  // tokenizer gives it back.
  std::vector<std::string> token_texts;
  // The contents of the dollar-quoted literals the reading met, in text
  // order.
  std::vector<ByteRange> dollar_quoted;
  // The ranges from here on were found in text the reading could not
  // tokenize; all of them when it could.
  std::size_t unread_from = SIZE_MAX;
  // The tokens longer than a preview shows, which a message quoting one
  // shows cut: their place in the text, as written, and as the tokenizer
  // gives them back where that differs.
  std::vector<LongToken> long_tokens;
};

// Whether a piece of text is a shell command line, whose options may carry
// credentials too.
enum class Piece : std::uint8_t { Text, Command };

// Secrets written inside a piece of text that is not SQL itself (a
// literal's contents, a comment, a meta-command's line, a message): a URI's
// user information (scheme://user:password@host, //user:password@host, and
// the token an http URI takes as its user), the value given to a name that
// says it is a secret in the shapes connection strings, JSON, headers,
// query parameters, settings and the shell write (name=value, name: value,
// "name": value, name => value), a bearer token, and a private key's block.
// In a command line, the credentials its options give too. The piece keeps
// its quoting: a doubled quote or a backslash escape is read as one
// character, and only whole ones are masked.
class EmbeddedSecrets {
 public:
  // `cut` tells that the piece ends where reading stopped, not where its text
  // does: a URI's password then runs to its end.
  EmbeddedSecrets(std::string_view text, std::size_t begin, std::size_t end, bool cut, Piece piece = Piece::Text)
      : text_(text), begin_(begin), end_(end), cut_(cut), piece_(piece) {}

  void find(std::vector<ByteRange>& ranges) const {
    find_uri_user_information(ranges);
    find_named_values(ranges);
    find_key_blocks(ranges);
    find_token_shapes(ranges);
    if (piece_ == Piece::Command) find_command_credentials(ranges);
  }

 private:
  // Where `what` first stands whole within the piece from `from`, or its end.
  std::size_t find_in_piece(std::string_view what, std::size_t from) const {
    const std::size_t at = text_.substr(0, end_).find(what, from);
    return at == std::string_view::npos ? end_ : at;
  }

  // Where `c` first stands in [from, to), or `to`.
  std::size_t find_byte(char c, std::size_t from, std::size_t to) const {
    const std::size_t at = text_.substr(0, to).find(c, from);
    return at == std::string_view::npos ? to : at;
  }

  // Whether the "//" at `at` begins a URI's authority: after a scheme's ":",
  // or where a word begins (Oracle's //user:password@host).
  bool begins_authority(std::size_t at) const {
    if (at == begin_) return true;
    const char before = text_[at - 1];
    return before == ':' || is_space(before) || is_quote(before) || before == '=' || before == '(';
  }

  // Whether the URI whose "//" is at `at` is a web one (http, https,
  // git+https), whose user alone is the token a service gives.
  bool is_web_uri(std::size_t at) const {
    if (at == begin_ || text_[at - 1] != ':') return false;
    std::size_t scheme = at - 1;
    while (scheme > begin_ && (qsql::is_ascii_letter(text_[scheme - 1]) || text_[scheme - 1] == '+')) --scheme;
    const std::string_view name = text_.substr(scheme, at - 1 - scheme);
    return ends_with_ignore_case(name, "http") || ends_with_ignore_case(name, "https");
  }

  // libpq takes the user information up to the host's "@", before any "/",
  // "?" or "#"; a password written with one of them unencoded still runs to
  // the "@" after it, so that none of it shows.
  void find_uri_user_information(std::vector<ByteRange>& ranges) const {
    for (std::size_t at = find_in_piece("//", begin_); at < end_; at = find_in_piece("//", at)) {
      const std::size_t user = at + 2;
      if (!begins_authority(at)) {
        at = user;
        continue;
      }
      std::size_t word_end = user;
      while (word_end < end_ && !is_space(text_[word_end])) ++word_end;
      std::size_t authority_end = user;
      while (authority_end < word_end && text_[authority_end] != '/' && text_[authority_end] != '?' &&
             text_[authority_end] != '#') {
        ++authority_end;
      }
      const std::size_t in_authority = text_.substr(user, authority_end - user).rfind('@');
      const std::size_t host =
          in_authority == std::string_view::npos ? find_byte('@', authority_end, word_end) : user + in_authority;
      const std::size_t colon = find_byte(':', user, host);
      if (host < word_end && colon + 1 < host) {
        ranges.push_back({colon + 1, host, true});
      } else if (host == end_ && cut_ && colon + 1 < end_) {
        ranges.push_back({colon + 1, end_, true});
      } else if (in_authority != std::string_view::npos && colon == host && host > user && is_web_uri(at)) {
        ranges.push_back({user, host, true});
      }
      at = std::max(word_end, user);
    }
  }

  std::size_t skip_blanks_in_piece(std::size_t at) const {
    while (at < end_ && is_blank(text_[at])) ++at;
    return at;
  }

  // Where the value given to the name that ends at `name_end` begins, after
  // "=", "=>" or ":" (not "::" nor a URI's "://") and the blanks around
  // them; `end_` when no value is given there.
  std::size_t value_after(std::size_t name_end) const {
    const std::size_t at = skip_blanks_in_piece(name_end);
    if (at == end_) return end_;
    const std::string_view rest = text_.substr(at, end_ - at);
    std::size_t value = end_;
    if (rest.starts_with("=>")) {
      value = at + 2;
    } else if (rest.starts_with('=') && !rest.starts_with("==")) {
      value = at + 1;
    } else if (rest.starts_with(':') && !rest.starts_with("::") && !rest.starts_with("://")) {
      value = at + 1;
    }
    return value == end_ ? end_ : skip_blanks_in_piece(value);
  }

  // Where a JSON key's closing quote ends, the quote written plain or, in a
  // string that escapes its quotes (mysqldump's), after a backslash; the
  // piece's end where `at` stands at no such quote.
  std::size_t json_quote_end(std::size_t at) const {
    const std::size_t length = escaped_quote_length(at);
    return length == 0 ? end_ : at + length;
  }

  // The length of the JSON quote at `at`: a quote, after as many backslashes
  // as the literals around it escape it with; 0 where none stands.
  std::size_t escaped_quote_length(std::size_t at) const {
    std::size_t quote = at;
    while (quote < end_ && text_[quote] == '\\') ++quote;
    return quote < end_ && text_[quote] == '"' ? quote + 1 - at : 0;
  }

  // Whether the name at [begin, end) is a JSON key: within quotes, plain or
  // escaped.
  bool is_json_key(std::size_t begin, std::size_t end) const {
    const bool opened = begin > begin_ && text_[begin - 1] == '"';
    return opened && json_quote_end(end) != end_;
  }

  // Where a JSON value that opens with a bracket ends: at its closing
  // bracket, quoted strings passed over whole, or at the piece's end. In a
  // string that escapes its quotes, `escaped`, a string is quoted by \".
  std::size_t bracketed_value_end(std::size_t value, bool escaped) const {
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t at = value; at < end_; ++at) {
      const char c = text_[at];
      if (c == '\\') {
        if (escaped && at + 1 < end_ && text_[at + 1] == '"') in_string = !in_string;
        ++at;
      } else if (c == '"') {
        in_string = !in_string;
      } else if (!in_string && (c == '[' || c == '{')) {
        ++depth;
      } else if (!in_string && (c == ']' || c == '}') && --depth == 0) {
        return at + 1;
      }
    }
    return end_;
  }

  // Where the value given to a JSON key begins: after its ":" and any
  // white space, a line break among it.
  std::size_t json_value_after(std::size_t key_end) const {
    std::size_t at = key_end;
    while (at < end_ && is_space(text_[at])) ++at;
    if (at == end_ || text_[at] != ':') return end_;
    ++at;
    while (at < end_ && is_space(text_[at])) ++at;
    return at;
  }

  // Each run of name bytes whose name says it is a secret, and the value
  // given to it. A JSON key takes its value after its closing quote, whole
  // whatever its shape (a string, a list, an object); within a URI's query
  // "&" and "#" end a value, within JSON "," and a bracket. An Authorization
  // header keeps its scheme and loses its credentials, a Cookie header loses
  // every cookie; a bearer token is masked wherever "Bearer" stands before it.
  void find_named_values(std::vector<ByteRange>& ranges) const {
    const std::size_t uri = find_in_piece(URI_SEPARATOR, begin_);
    std::string_view previous;
    std::size_t previous_end = end_;
    for (std::size_t at = begin_; at < end_;) {
      if (!is_name_byte(text_[at])) {
        ++at;
        continue;
      }
      const std::size_t name_begin = at;
      while (at < end_ && is_name_byte(text_[at])) ++at;
      const std::string_view name = text_.substr(name_begin, at - name_begin);
      const bool key = qsql::ascii_eq_ignore_case(name, "key");
      const bool key_of_two_words =
          key && previous_end + 1 == name_begin && is_blank(text_[previous_end]) && qualifies_key(previous);
      // A query's bare "key" parameter is an API key (Google's ?key=).
      const bool query_key = key && name_begin > begin_ && (text_[name_begin - 1] == '?' || text_[name_begin - 1] == '&');
      previous = name;
      previous_end = at;
      if (!key_of_two_words && !query_key && !names_secrets(name)) continue;
      const bool quoted_key = is_json_key(name_begin, at);
      if (quoted_key && json_value_after(json_quote_end(at)) != end_) {
        const std::size_t value = json_value_after(json_quote_end(at));
        const char first = text_[value];
        if (first == '[' || first == '{') {
          ranges.push_back({value, bracketed_value_end(value, text_[at] == '\\'), true});
        } else if (first == '"' || first == '\'') {
          ranges.push_back({value, quoted_value_end(value), true});
        } else if (const std::size_t quote = escaped_quote_length(value); quote != 0) {
          const std::size_t close = find_in_piece(text_.substr(value, quote), value + quote);
          ranges.push_back({value, std::min(close + quote, end_), true});
        } else {
          mask_plain_value(value, ",}]", ranges);
        }
        at = std::max(at, ranges.empty() ? at : ranges.back().end);
        continue;
      }
      const std::size_t value = value_after(quoted_key ? json_quote_end(at) : at);
      if (value == end_) {
        if (ends_with_ignore_case(name, "bearer") && at < end_ && is_blank(text_[at])) {
          at = mask_plain_value(skip_blanks_in_piece(at), "", ranges);
        }
        continue;
      }
      if (is_quote(text_[value])) {
        ranges.push_back({value, quoted_value_end(value), true});
        at = std::max(at, ranges.back().end);
        continue;
      }
      if (ends_with_ignore_case(name, "cookie")) {
        at = std::max(at, mask_line_value(value, ranges));
        continue;
      }
      std::size_t credentials = value;
      if (ends_with_ignore_case(name, AUTHORIZATION_WORD)) {
        // Authorization: [scheme] credentials, as curl's -H or wget's
        // --header gives it.
        const std::size_t scheme_end = plain_value_end(value, "");
        const std::size_t second = skip_blanks_in_piece(scheme_end);
        if (scheme_end > value && second > scheme_end && second < end_ && !is_quote(text_[second])) {
          credentials = second;
        }
      }
      at = std::max(at, mask_plain_value(credentials, uri < value ? "&#" : "", ranges));
    }
  }

  // Masks a header's value that runs to its line's end or a lone quote.
  std::size_t mask_line_value(std::size_t value, std::vector<ByteRange>& ranges) const {
    std::size_t at = value;
    while (at < end_ && text_[at] != '\n' && text_[at] != '\r') {
      const std::size_t length = character_length(at);
      if (length == 1 && is_quote(text_[at])) break;
      at += length;
    }
    at = std::min(at, end_);
    if (at > value) ranges.push_back({value, at, true});
    return at;
  }

  // Masks the value without quotes at `value`; where it ends.
  std::size_t mask_plain_value(std::size_t value, std::string_view enders, std::vector<ByteRange>& ranges) const {
    const std::size_t value_end = plain_value_end(value, enders);
    if (value_end > value) ranges.push_back({value, value_end, true});
    return value_end;
  }

  // Each word of a credential's shape, wherever it stands in the piece.
  void find_token_shapes(std::vector<ByteRange>& ranges) const {
    for (std::size_t at = begin_; at < end_;) {
      if (at > begin_ && is_token_byte(text_[at - 1])) {
        ++at;
        continue;
      }
      const std::size_t length = token_shape_length(text_.substr(0, end_), at);
      if (length != 0) ranges.push_back({at, at + length, true});
      at += std::max<std::size_t>(length, 1);
    }
  }

  // A private key's PEM block (-----BEGIN RSA PRIVATE KEY-----, OpenSSH's,
  // PGP's PRIVATE KEY BLOCK): its body, up to its END line or, where that is
  // missing, the piece's end.
  void find_key_blocks(std::vector<ByteRange>& ranges) const {
    constexpr std::string_view begin_mark = "-----BEGIN ";
    constexpr std::string_view dashes = "-----";
    for (std::size_t at = find_in_piece(begin_mark, begin_); at < end_; at = find_in_piece(begin_mark, at)) {
      const std::size_t label = at + begin_mark.size();
      const std::size_t label_end = find_in_piece(dashes, label);
      at = label;
      if (label_end == end_) continue;
      const std::string_view label_text = text_.substr(label, label_end - label);
      if (label_text.find("PRIVATE KEY") == std::string_view::npos || label_text.find('\n') != std::string_view::npos) {
        continue;
      }
      const std::size_t body = label_end + dashes.size();
      const std::size_t body_end = find_in_piece("-----END", body);
      if (body_end > body) ranges.push_back({body, body_end, true});
      at = body_end;
    }
  }

  // A word of a command line: from its first to its last character that is
  // no quote, blank or separator of commands.
  struct CommandWord {
    ByteRange range;
    // Whether a separator (";", "|", "&", "(") ends the command after it.
    bool ends_command = false;
  };

  static bool separates_commands(char c) { return c == ';' || c == '|' || c == '&' || c == '(' || c == '`'; }

  // The length of the dollar quote ($$, $tag$) at `at`, or 0: a message
  // quotes a dollar-quoted command line with its quotes.
  std::size_t dollar_quote_length(std::size_t at) const {
    if (at >= end_ || text_[at] != '$') return 0;
    std::size_t close = at + 1;
    while (close < end_ && (qsql::is_ascii_letter(text_[close]) || text_[close] == '_')) ++close;
    return close < end_ && text_[close] == '$' ? close + 1 - at : 0;
  }

  std::optional<CommandWord> next_command_word(std::size_t& at) const {
    while (at < end_ && (is_space(text_[at]) || is_quote(text_[at]))) ++at;
    if (at == begin_ || (at > begin_ && is_space(text_[at - 1]))) at += dollar_quote_length(at);
    if (at >= end_) return std::nullopt;
    CommandWord word{{at, at, true}};
    while (at < end_ && !is_space(text_[at]) && !separates_commands(text_[at])) ++at;
    std::size_t last = at;
    while (last > word.range.begin && is_quote(text_[last - 1])) --last;
    if (last > word.range.begin && text_[last - 1] == '$') {
      const std::size_t open = text_.substr(word.range.begin, last - 1 - word.range.begin).rfind('$');
      if (open != std::string_view::npos && dollar_quote_length(word.range.begin + open) == last - word.range.begin - open) {
        last = word.range.begin + open;
      }
    }
    word.range.end = last;
    if (at < end_ && separates_commands(text_[at])) {
      word.ends_command = true;
      while (at < end_ && separates_commands(text_[at])) ++at;
    }
    return word;
  }

  std::string_view word_text(const ByteRange& range) const {
    return text_.substr(range.begin, range.end - range.begin);
  }

  // A short option that takes a password: glued to it (mysql -pSECRET, 7z
  // -pSECRET), as the next word (redis-cli -a SECRET), or either.
  struct PasswordFlag {
    std::string_view flag;
    bool glued;
    bool next_word;
  };

  // The programs whose short options give a password, each with those
  // options: the MySQL and MariaDB clients, sshpass, openssl (-pass pass:...,
  // and -k), redis-cli, unzip, 7-Zip, sqlcmd, MongoDB's tools and the LDAP
  // clients (ldapsearch -w).
  struct PasswordProgram {
    std::string_view name;
    // Whether the program's name only begins so (mysqldump, mongoexport).
    bool prefix;
    std::array<PasswordFlag, 4> flags;
  };

  static constexpr std::array<PasswordProgram, 10> kPasswordPrograms = {{
      {"mysql", true, {{{"-p", true, false}}}},
      {"mariadb", true, {{{"-p", true, false}}}},
      {"sshpass", false, {{{"-p", true, true}}}},
      {"openssl",
       false,
       {{{"-pass", false, true}, {"-passin", false, true}, {"-passout", false, true}, {"-k", false, true}}}},
      {"redis-cli", false, {{{"-a", false, true}}}},
      {"unzip", false, {{{"-P", false, true}}}},
      {"7z", true, {{{"-p", true, false}}}},
      {"sqlcmd", false, {{{"-P", true, true}}}},
      {"mongo", true, {{{"-p", false, true}}}},
      {"ldap", true, {{{"-w", false, true}}}},
  }};

  static const PasswordProgram* program_named(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (const PasswordProgram& program : kPasswordPrograms) {
      if (program.prefix ? name.starts_with(program.name) : name == program.name) return &program;
    }
    return nullptr;
  }

  // The user's password in a user option's value: after its first ":"
  // (curl's user:password), "," (lftp's) or "%" (smbclient's).
  void push_user_password(std::vector<ByteRange>& ranges, ByteRange value) const {
    const std::string_view text = word_text(value);
    const std::size_t separator = text.find_first_of(":,%");
    if (separator != std::string_view::npos && separator + 1 < text.size()) {
      ranges.push_back({value.begin + separator + 1, value.end, true});
    }
  }

  // Oracle's clients (sqlplus, sqlldr, Data Pump, rman) take a logon,
  // user/password@database, as an argument.
  static bool takes_logon(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (const std::string_view program : {"sqlplus", "sqlldr", "expdp", "impdp", "rman"}) {
      if (name == program) return true;
    }
    return false;
  }

  // The password of a logon: after its first "/", to the "@" of its
  // database or its end.
  void push_logon_password(std::vector<ByteRange>& ranges, ByteRange word) const {
    const std::string_view text = word_text(word);
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0) return;
    const std::size_t at = text.find('@', slash);
    const std::size_t end = at == std::string_view::npos ? text.size() : at;
    if (end > slash + 1) ranges.push_back({word.begin + slash + 1, word.begin + end, true});
  }

  // A long option named as a secret that takes it as the next word (wget's
  // --ftp-password PW, gpg's --passphrase, curl's --oauth2-bearer); one
  // written with "=" gives a named value. --no-password takes none.
  static bool is_secret_option(std::string_view word) {
    return word.starts_with("--") && !word.starts_with("--no-") && word.find('=') == std::string_view::npos &&
           names_secret(word);
  }

  // What the next word of a command line gives.
  enum class Pending : std::uint8_t { None, UserValue, PasswordValue };

  // Each simple command of the line, to a separator: its program is the
  // last word that names one whose options give a password (sudo, env, ssh
  // or sh -c may stand before it).
  void find_command_credentials(std::vector<ByteRange>& ranges) const {
    const PasswordProgram* program = nullptr;
    bool logon_program = false;
    Pending pending = Pending::None;
    std::size_t at = begin_;
    while (const std::optional<CommandWord> word = next_command_word(at)) {
      const std::string_view text = word_text(word->range);
      const Pending taken = std::exchange(pending, Pending::None);
      if (taken == Pending::UserValue) {
        push_user_password(ranges, word->range);
      } else if (taken == Pending::PasswordValue) {
        if (word->range.end > word->range.begin) ranges.push_back({word->range.begin, word->range.end, true});
      } else if (text == "-u" || text == "--user" || text == "-U" || text == "--proxy-user") {
        pending = Pending::UserValue;
      } else if (is_secret_option(text)) {
        pending = Pending::PasswordValue;
      } else if (text.starts_with("--user=") || text.starts_with("--proxy-user=")) {
        push_user_password(ranges, {word->range.begin + text.find('=') + 1, word->range.end});
      } else if (text.starts_with("-u") && text.size() > 2 && text[2] != '-') {
        push_user_password(ranges, {word->range.begin + 2, word->range.end});
      } else if (const std::optional<Pending> flag = password_flag(program, text, word->range, ranges)) {
        pending = *flag;
      } else if (const PasswordProgram* named = program_named(text)) {
        program = named;
      } else if (logon_program && !text.starts_with('-')) {
        push_logon_password(ranges, word->range);
      }
      logon_program = logon_program || takes_logon(text);
      if (word->ends_command) {
        logon_program = false;
        program = nullptr;
        pending = Pending::None;
      }
    }
  }

  // Whether `text` is one of the program's password options: what it leaves
  // pending (the next word, or nothing when the password was glued to it and
  // is masked here), or nothing when it is none.
  std::optional<Pending> password_flag(const PasswordProgram* program, std::string_view text, ByteRange word,
                                       std::vector<ByteRange>& ranges) const {
    if (program == nullptr) return std::nullopt;
    for (const PasswordFlag& flag : program->flags) {
      if (flag.flag.empty() || !text.starts_with(flag.flag)) continue;
      if (text.size() == flag.flag.size()) return flag.next_word ? Pending::PasswordValue : Pending::None;
      if (flag.glued) {
        ranges.push_back({word.begin + flag.flag.size(), word.end, true});
        return Pending::None;
      }
    }
    return std::nullopt;
  }

  // A character of the piece, from `at`: a backslash escape or a doubled
  // quote is one.
  std::size_t character_length(std::size_t at) const {
    if (at + 1 < end_ && (text_[at] == '\\' || (is_quote(text_[at]) && text_[at + 1] == text_[at]))) return 2;
    return 1;
  }

  // A value in quotes runs to the same quote again, or to the piece's end.
  // Where the piece is itself a quoted literal its quotes are doubled, and
  // so are the value's.
  std::size_t quoted_value_end(std::size_t value) const {
    const char quote = text_[value];
    const std::size_t quotes = character_length(value);
    for (std::size_t at = value + quotes; at < end_;) {
      if (text_[at] == '\\') {
        at += 2;
      } else if (quotes == 2 && text_.substr(at, 2) == text_.substr(value, 2)) {
        return std::min(at + 2, end_);
      } else if (quotes == 1 && text_[at] == quote) {
        if (character_length(at) == 1) return at + 1;
        at += 2;
      } else {
        ++at;
      }
    }
    return end_;
  }

  // A value without quotes runs to a blank, a lone quote or one of `enders`
  // (within a URI's query "&" and "#", within JSON "," and a closing bracket).
  std::size_t plain_value_end(std::size_t value, std::string_view enders) const {
    std::size_t at = value;
    while (at < end_ && !is_space(text_[at])) {
      const std::size_t length = character_length(at);
      if (length == 1 && is_quote(text_[at])) break;
      if (enders.find(text_[at]) != std::string_view::npos) break;
      at += length;
    }
    return std::min(at, end_);
  }

  std::string_view text_;
  std::size_t begin_;
  std::size_t end_;
  bool cut_;
  Piece piece_;
};

// The contents of a literal token, from its opening quote or dollar tag to
// its closing one.
ByteRange literal_contents(std::string_view text, const Token& token, std::size_t begin, std::size_t end) {
  const std::string_view written = text.substr(begin, end - begin);
  if (token.kind == TokenKind::DollarQuotedString) {
    const std::size_t tag_end = written.find('$', 1);
    if (tag_end == std::string_view::npos || 2 * (tag_end + 1) > written.size()) return {end, end};
    return {begin + tag_end + 1, end - (tag_end + 1)};
  }
  const std::size_t quote = written.find_first_of("'\"");
  if (quote == std::string_view::npos) return {end, end};
  const bool closed = written.size() > quote + 1 && written.back() == written[quote];
  return {begin + quote + 1, closed ? end - 1 : end};
}

std::string_view contents_text(std::string_view text, ByteRange contents) {
  return text.substr(contents.begin, contents.end - contents.begin);
}

// psql reads its first argument as a connection string when it holds "=" or
// begins as a URI does; its other arguments are the user, host and port.
bool is_connection_string(std::string_view argument) {
  if (!argument.empty() && is_quote(argument.front())) argument.remove_prefix(1);
  return argument.find('=') != std::string_view::npos || argument.starts_with("postgresql://") ||
         argument.starts_with("postgres://");
}

// A meta-command's line, split at blanks: its command word, then its
// arguments, a quoted one taken whole.
class MetaCommandLine {
 public:
  explicit MetaCommandLine(std::string_view line) : line_(line) {
    while (last_ > 0 && is_blank(line_[last_ - 1])) --last_;
  }

  // The next argument's range within the line; empty at its end.
  ByteRange next() {
    std::size_t start = at_;
    while (start < last_ && is_blank(line_[start])) ++start;
    std::size_t stop = start;
    if (start < last_ && is_quote(line_[start])) stop = std::min(line_.find(line_[start], start + 1), last_);
    while (stop < last_ && !is_blank(line_[stop])) ++stop;
    at_ = stop;
    return {start, stop};
  }

  std::string_view text(ByteRange range) const { return line_.substr(range.begin, range.end - range.begin); }
  std::size_t last() const { return last_; }

 private:
  std::string_view line_;
  std::size_t at_ = 0;
  std::size_t last_ = line_.size();
};

// Where the next meta-command of a meta-command's line begins: psql ends a
// command's arguments at a backslash outside quotes, save those of \copy and
// \!, which take the rest of the line whole. The line's end when there is none.
std::size_t next_meta_command(std::string_view line) {
  std::size_t command_end = 1;
  while (command_end < line.size() && !is_blank(line[command_end]) && line[command_end] != '\\') ++command_end;
  const std::string_view command = line.substr(0, command_end);
  if (command == "\\!" || qsql::ascii_eq_ignore_case(command, "\\copy")) return line.size();
  std::optional<char> quote;
  for (std::size_t at = command_end; at < line.size(); ++at) {
    if (quote) {
      if (line[at] == *quote) quote.reset();
    } else if (is_quote(line[at])) {
      quote = line[at];
    } else if (line[at] == '\\') {
      return at;
    }
  }
  return line.size();
}

// The secrets of one meta-command, `line` from its backslash at `backslash`
// to the next command on its line or the line's end. A \connect (or \c)
// whose first argument is a connection string has every argument from there
// masked, as psql may read any of them as part of it; a \set or \setenv of a
// variable named as a secret has its value masked; any other is read as a command
// line (\! and \copy ... program run one) for the secrets written in it.
void find_one_command_secrets(std::string_view text, std::size_t backslash, std::string_view line,
                              FoundSecrets& found) {
  MetaCommandLine arguments(line);
  const std::string_view command = arguments.text(arguments.next());
  std::optional<ByteRange> masked;
  if (is_connect_command(line)) {
    const ByteRange first = arguments.next();
    if (is_connection_string(arguments.text(first))) masked = ByteRange{first.begin, arguments.last()};
  } else if (qsql::ascii_eq_ignore_case(command, "\\setenv") || qsql::ascii_eq_ignore_case(command, "\\set")) {
    std::string_view name = arguments.text(arguments.next());
    while (!name.empty() && is_quote(name.back())) name.remove_suffix(1);
    const ByteRange value = arguments.next();
    if (names_secret(name) && value.begin < arguments.last()) {
      masked = ByteRange{value.begin, arguments.last()};
    }
  }
  if (!masked) {
    EmbeddedSecrets(text, backslash, backslash + line.size(), false, Piece::Command).find(found.ranges);
    return;
  }
  found.ranges.push_back({backslash + masked->begin, backslash + masked->end});
  found.token_texts.emplace_back(line.substr(masked->begin, masked->end - masked->begin));
}

// The secrets of the meta-commands of the line that begins at `backslash`.
void find_meta_command_secrets(std::string_view text, std::size_t backslash, FoundSecrets& found) {
  std::string_view line = text.substr(backslash, line_end(text, backslash) - backslash);
  if (line.ends_with('\r')) line.remove_suffix(1);
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t next = at + next_meta_command(line.substr(at));
    find_one_command_secrets(text, backslash + at, line.substr(at, next - at), found);
    at = next;
  }
  // A backslash inside an argument (an escaped JSON quote) ends the command
  // for psql, not the secret: the line is read whole too.
  if (line.find('\\', 1) != std::string_view::npos) {
    EmbeddedSecrets(text, backslash, backslash + line.size(), false, Piece::Command).find(found.ranges);
  }
}

// Whether a backslash at `at` stands where psql reads a meta-command: at a
// line's start or after a statement's ";", blanks before it; elsewhere
// (MySQL's \N) it is not one.
bool begins_command(std::string_view text, std::size_t at) {
  while (at > 0 && is_blank(text[at - 1])) --at;
  return at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r' || text[at - 1] == ';';
}

// Whether a backslash at `at` within a statement's line is a meta-command
// that sends the query or its output elsewhere (\g |cmd, \o file, \w file),
// whose line psql reads as a command line.
bool sends_query(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && qsql::is_ascii_letter(text[end])) ++end;
  const std::string_view command = text.substr(at + 1, end - at - 1);
  if (command != "g" && command != "gx" && command != "o" && command != "w" && command != "out" &&
      command != "write") {
    return false;
  }
  return end == text.size() || is_space(text[end]) || text[end] == '|';
}

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() && is_space(text[at])) ++at;
  return at;
}

// Where the text that could not be tokenized turns secret: at once when a
// secret value was due, else after the first word that introduces one. A
// key's "password=" is no such word: its value alone is masked, as inside a
// literal.
std::optional<std::size_t> secret_start_in_tail(std::string_view text, std::size_t tail,
                                                bool awaits_secret) {
  std::size_t start = text.size();
  if (awaits_secret) {
    start = tail;
  } else {
    for (std::size_t at = tail; at < text.size() && start == text.size(); ++at) {
      const std::size_t length = secret_word_length(text, at);
      // A word within a longer one (CONNECTIONS, PASSWORDS) is none of them.
      if (length == 0 || (at > 0 && qsql::is_word_byte(text[at - 1])) ||
          (at + length < text.size() && qsql::is_word_byte(text[at + length]))) {
        continue;
      }
      const std::size_t after = skip_blanks(text, at + length);
      if (after == text.size() || text[after] != '=') start = at + length;
    }
  }
  start = skip_blanks(text, start);
  if (start >= text.size()) return std::nullopt;
  return start;
}

const qsql::PostgreSqlDialect kPostgreSql;
const qsql::MySqlDialect kMySql;

bool is_comment(const Token& token) {
  const std::optional<qsql::Whitespace> whitespace = token.whitespace();
  if (!whitespace) return false;
  const qsql::Whitespace::Kind kind = whitespace->kind;
  return kind == qsql::Whitespace::Kind::SingleLineComment || kind == qsql::Whitespace::Kind::MultiLineComment;
}

// Literals whose text is SQL in turn (a routine's body, the statement an
// EXECUTE runs, and a literal within those) are read as SQL as deep as this.
constexpr int NESTED_READINGS = 4;

void find_secrets_as(std::string_view sql, const qsql::Dialect& dialect, int depth, FoundSecrets& found);

// The secrets of a literal's text read as SQL, its doubled quotes undone, as
// EXECUTE or a routine's language reads it. Only what the readings read whole
// counts: a literal that is no SQL gives no secret on a guess. Each secret is
// masked within the literal, whose quotes stay.
void find_secrets_in_literal_sql(std::string_view sql, ByteRange contents, std::optional<char> quote, int depth,
                                 FoundSecrets& found) {
  if (depth >= NESTED_READINGS || !may_hold_secrets(sql.substr(contents.begin, contents.end - contents.begin))) {
    return;
  }
  const std::string_view written = sql.substr(contents.begin, contents.end - contents.begin);
  // The text with its doubled quotes undone, and where in it each undone
  // pair stands: a byte of the text stands in `sql` after as many bytes more
  // as pairs were undone before it. Most literals double no quote and are
  // read where they stand.
  std::string undone;
  std::vector<std::size_t> pairs;
  if (quote && written.find(std::string(2, *quote)) != std::string_view::npos) {
    undone.reserve(written.size());
    for (std::size_t at = 0; at < written.size(); ++at) {
      undone.push_back(written[at]);
      if (written[at] == *quote && at + 1 < written.size() && written[at + 1] == *quote) {
        ++at;
        pairs.push_back(undone.size());
      }
    }
  }
  const std::string_view text = pairs.empty() ? written : std::string_view(undone);
  const auto source = [&](std::size_t at) {
    return contents.begin + at + static_cast<std::size_t>(std::upper_bound(pairs.begin(), pairs.end(), at) - pairs.begin());
  };
  for (const qsql::Dialect* reading : {static_cast<const qsql::Dialect*>(&kPostgreSql),
                                       static_cast<const qsql::Dialect*>(&kMySql)}) {
    FoundSecrets inner;
    find_secrets_as(text, *reading, depth + 1, inner);
    for (std::size_t at = 0; at < std::min(inner.unread_from, inner.ranges.size()); ++at) {
      found.ranges.push_back({source(inner.ranges[at].begin), source(inner.ranges[at].end), true});
    }
    for (std::string& token_text : inner.token_texts) found.token_texts.push_back(std::move(token_text));
  }
}

// The secrets of `sql` as `dialect` reads it, `depth` readings within a
// literal's text.
void find_secrets_as(std::string_view text, const qsql::Dialect& dialect, int depth, FoundSecrets& found) {
  // An INSERT's rows are masked whole, and only its head is read further.
  const std::optional<std::size_t> rows = insert_rows_begin(text);
  const std::string_view sql = rows ? text.substr(0, *rows) : text;
  if (rows) found.ranges.push_back({skip_blanks(text, *rows), text.size(), true});
  qsql::TokenList tokens;
  const std::optional<qsql::TokenizerError> error =
      qsql::Tokenizer(dialect, sql, false).tokenize_with_location_into_buf(tokens);
  qsql::LocationCursor cursor(sql);
  SecretScanner scanner;
  std::size_t read_to = 0;
  // The line of a meta-command: its tokens are psql's, not SQL.
  std::optional<std::uint64_t> meta_command_line;
  // COPY ... PROGRAM names a command line for the server's shell.
  bool after_program = false;
  for (const TokenWithSpan& token : tokens) {
    if (token.span.start.line == meta_command_line) continue;
    if (is_comment(token.token)) {
      EmbeddedSecrets(sql, cursor.offset(token.span.start), cursor.offset(token.span.end), false)
          .find(found.ranges);
    }
    if (token.token.is_whitespace()) continue;
    const std::size_t begin = cursor.offset(token.span.start);
    if (token.token.kind == TokenKind::Backslash && (begins_command(sql, begin) || sends_query(sql, begin))) {
      find_meta_command_secrets(sql, begin, found);
      meta_command_line = token.span.start.line;
      read_to = line_end(sql, begin);
      continue;
    }
    const std::size_t end = cursor.offset(token.span.end);
    read_to = end;
    const bool names_command = std::exchange(after_program, token.token.is_keyword(Keyword::PROGRAM));
    if (end - begin > PREVIEW_CHARACTERS) found.long_tokens.push_back({{begin, end}, to_string(token)});
    // A dollar-quoted literal's text is its contents as written.
    const bool shaped_body = token.token.kind == TokenKind::DollarQuotedString &&
                             is_token_shaped_literal(contents_text(sql, literal_contents(sql, token.token, begin, end)));
    if (scanner.is_secret(token.token) || shaped_body) {
      found.ranges.push_back({begin, end});
      found.token_texts.push_back(to_string(token));
    } else if (is_string_literal(token.token)) {
      const ByteRange contents = literal_contents(sql, token.token, begin, end);
      const bool dollar_quoted = token.token.kind == TokenKind::DollarQuotedString;
      if (dollar_quoted) found.dollar_quoted.push_back(contents);
      EmbeddedSecrets(sql, contents.begin, contents.end, false, names_command ? Piece::Command : Piece::Text)
          .find(found.ranges);
      std::optional<char> quote;
      if (contents.begin > begin && !dollar_quoted) quote = sql[contents.begin - 1];
      find_secrets_in_literal_sql(sql, contents, quote, depth, found);
    }
  }
  if (!error) return;
  found.unread_from = found.ranges.size();
  const std::size_t tail = std::min(read_to, sql.size());
  const std::optional<std::size_t> start = secret_start_in_tail(sql, tail, scanner.awaits_secret());
  EmbeddedSecrets(sql, tail, sql.size(), true).find(found.ranges);
  if (start) {
    found.ranges.push_back({*start, sql.size()});
    found.token_texts.emplace_back(sql.substr(*start));
  }
}

// Ranges in text order, those that overlap joined: a joined range is a
// literal of its own when any of its parts was.
std::vector<ByteRange> joined_ranges(std::vector<ByteRange> ranges) {
  std::sort(ranges.begin(), ranges.end(),
            [](const ByteRange& a, const ByteRange& b) { return a.begin < b.begin; });
  std::vector<ByteRange> result;
  for (const ByteRange& range : ranges) {
    if (!result.empty() && range.begin < result.back().end) {
      result.back().end = std::max(result.back().end, range.end);
      result.back().inside_text = result.back().inside_text && range.inside_text;
    } else {
      result.push_back(range);
    }
  }
  return result;
}

// Whether `range` begins within one of the `bodies` and runs past its end.
bool leaves_body(const std::vector<ByteRange>& bodies, const ByteRange& range) {
  const auto after = std::upper_bound(bodies.begin(), bodies.end(), range.begin,
                                      [](std::size_t at, const ByteRange& body) { return at < body.begin; });
  return after != bodies.begin() && range.begin < std::prev(after)->end && range.end > std::prev(after)->end;
}

// A text is read both as PostgreSQL and as MySQL, and what either reading
// finds is masked: a report may show a MySQL statement that the PostgreSQL
// road failed to parse, or the PostgreSQL text the MySQL road wrote, and a
// MySQL string's backslash escape or double quotes read otherwise as
// PostgreSQL. The MySQL reading misreads a text PostgreSQL reads whole where
// the two differ otherwise: MySQL has no dollar quotes, and a secret it finds
// in a dollar-quoted body is masked only while it ends there, never with the
// quote that ends the body; where it cannot read on (a "#" or "/*" that
// PostgreSQL reads otherwise) nothing is masked for it.
FoundSecrets find_secrets(std::string_view sql, bool long_tokens = false) {
  FoundSecrets found;
  if (!long_tokens && !may_hold_secrets(sql)) return found;
  find_secrets_as(sql, kPostgreSql, 0, found);
  const bool read_whole = found.unread_from == SIZE_MAX;
  FoundSecrets as_mysql;
  find_secrets_as(sql, kMySql, 0, as_mysql);
  for (std::size_t at = 0; at < as_mysql.ranges.size(); ++at) {
    const ByteRange& range = as_mysql.ranges[at];
    if (read_whole && at >= as_mysql.unread_from) break;
    if (!leaves_body(found.dollar_quoted, range)) found.ranges.push_back(range);
  }
  for (std::string& text : as_mysql.token_texts) found.token_texts.push_back(std::move(text));
  for (LongToken& token : as_mysql.long_tokens) found.long_tokens.push_back(std::move(token));
  found.ranges = joined_ranges(std::move(found.ranges));
  return found;
}

// A secret's text shorter than this is no secret a message can be told to
// quote: a letter or two of the tool's own words would match it.
constexpr std::size_t SHORTEST_QUOTED_SECRET = 3;

// Whether `text` holds `piece` at `at` whole: not glued to a word on either
// side where the piece itself begins or ends with a word's byte.
bool stands_whole(std::string_view text, std::size_t at, std::string_view piece) {
  const std::size_t end = at + piece.size();
  const bool open_before = at == 0 || !qsql::is_word_byte(piece.front()) || !qsql::is_word_byte(text[at - 1]);
  const bool open_after = end == text.size() || !qsql::is_word_byte(piece.back()) || !qsql::is_word_byte(text[end]);
  return open_before && open_after;
}

// Each place where `text` quotes `secret` whole, masked.
void replace_all(std::string& text, std::string_view secret) {
  if (secret.size() < SHORTEST_QUOTED_SECRET) return;
  for (std::size_t at = text.find(secret); at != std::string::npos;) {
    if (stands_whole(text, at, secret)) {
      text.replace(at, secret.size(), kMaskedLiteral);
      at = text.find(secret, at + kMaskedLiteral.size());
    } else {
      at = text.find(secret, at + 1);
    }
  }
}

std::string masked_ranges(std::string_view text, const std::vector<ByteRange>& ranges) {
  std::string masked;
  masked.reserve(text.size());
  std::size_t copied = 0;
  for (const ByteRange& range : ranges) {
    masked.append(text.substr(copied, range.begin - copied));
    masked.append(range.inside_text ? kMaskedText : kMaskedLiteral);
    copied = range.end;
  }
  masked.append(text.substr(copied));
  return masked;
}

}  // namespace

// A secret follows one of the words, which the tokenizer reads as keywords
// only where they stand unquoted, in ASCII letters of either case, or a key
// function's name, or a name that says it is a secret; or it is a literal
// that begins like a verifier, a URI's user information, after its "//", or
// a key block, or a credential's shape; and its text is the source's own.
// An INSERT's rows are masked whole.
bool may_hold_secrets(std::string_view sql) {
  if (insert_rows_begin(sql)) return true;
  for (std::size_t at = 0; at < sql.size(); ++at) {
    const char c = sql[at];
    if (is_name_byte(c) && (at == 0 || !is_name_byte(sql[at - 1]))) {
      std::size_t end = at;
      if (may_give_secret_at(sql, at, end)) return true;
    }
    // A dollar quote's "$" stands right before the text it quotes.
    if ((at == 0 || !is_token_byte(sql[at - 1]) || sql[at - 1] == '$') && token_shape_length(sql, at) != 0) {
      return true;
    }
    // A literal whose text is an INSERT, which EXECUTE runs.
    if (is_quote(c) && (qsql::ascii_eq_ignore_case(sql.substr(at + 1, 6), "insert") ||
                        qsql::ascii_eq_ignore_case(sql.substr(at + 1, 7), "replace")) &&
        insert_rows_begin(sql.substr(at + 1))) {
      return true;
    }
    // A literal of a cloud secret key alone, in quotes or a dollar quote.
    if ((is_quote(c) || c == '$') && at + 1 + CLOUD_SECRET_KEY_LENGTH < sql.size() &&
        sql[at + 1 + CLOUD_SECRET_KEY_LENGTH] == c &&
        is_token_shaped_literal(sql.substr(at + 1, CLOUD_SECRET_KEY_LENGTH))) {
      return true;
    }
    if (!kMayBeginSecret[static_cast<unsigned char>(c)]) continue;
    if (secret_word_length(sql, at) != 0 || may_begin_connect_command(sql, at) ||
        may_begin_embedded_secret(sql, at) || may_begin_key(sql, at)) {
      return true;
    }
    const std::string_view rest = sql.substr(at);
    if (c == '/' && rest.starts_with("//")) return true;
    if (c == '-' && rest.starts_with("-----BEGIN")) return true;
    if (c == '*' && at > 0 && sql[at - 1] == '\'' && rest.size() > 1 && qsql::is_hex_digit(rest[1])) return true;
    if (c == 'S' && rest.starts_with(SCRAM_VERIFIER_PREFIX)) return true;
    if (c == 'm' && rest.starts_with(MD5_VERIFIER_PREFIX)) return true;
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

std::string mask_secrets(std::string_view sql) { return masked_ranges(sql, find_secrets(sql).ranges); }

namespace {

// The first PREVIEW_CHARACTERS characters of `text`, and the cut mark when
// that is not all of it.
std::string cut_to_preview(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < text.size() && characters < PREVIEW_CHARACTERS; ++characters) {
    std::size_t length = 1;
    while (end + length < text.size() && (static_cast<unsigned char>(text[end + length]) & 0xC0) == 0x80) ++length;
    end += length;
  }
  if (end == text.size()) return std::string(text);
  return std::string(text.substr(0, end)) + std::string(PREVIEW_CUT_MARK);
}

// Where the parser's messages quote the token they found.
constexpr std::string_view FOUND_MARK = "found: ";

// `sql`'s text from `begin` to `end`, its secrets masked as mask_secrets
// masks them.
std::string masked_piece(std::string_view sql, const std::vector<ByteRange>& ranges, ByteRange piece) {
  std::vector<ByteRange> within;
  const auto first = std::lower_bound(ranges.begin(), ranges.end(), piece.begin,
                                      [](const ByteRange& range, std::size_t at) { return range.end <= at; });
  for (auto range = first; range != ranges.end() && range->begin < piece.end; ++range) {
    within.push_back({std::max(range->begin, piece.begin) - piece.begin,
                      std::min(range->end, piece.end) - piece.begin, range->inside_text});
  }
  return masked_ranges(sql.substr(piece.begin, piece.end - piece.begin), within);
}

// `message` with each long token it quotes after "found: " cut as a preview
// cuts the statement, its secrets masked first. Each quotation is compared
// with each long token once: the work is bounded by the statement's length.
std::string cut_quoted_tokens(std::string_view message, std::string_view sql, const FoundSecrets& found) {
  if (found.long_tokens.empty()) return std::string(message);
  std::string cut;
  std::size_t copied = 0;
  for (std::size_t mark = message.find(FOUND_MARK); mark != std::string_view::npos;
       mark = message.find(FOUND_MARK, copied)) {
    const std::size_t quote = mark + FOUND_MARK.size();
    const std::string_view rest = message.substr(quote);
    std::size_t quoted_length = 0;
    const LongToken* quoted = nullptr;
    for (const LongToken& token : found.long_tokens) {
      const std::string_view written = sql.substr(token.written.begin, token.written.end - token.written.begin);
      for (const std::string_view form : {written, std::string_view(token.quoted)}) {
        if (form.size() > quoted_length && rest.starts_with(form)) {
          quoted_length = form.size();
          quoted = &token;
        }
      }
    }
    cut.append(message.substr(copied, quote - copied));
    copied = quote;
    if (quoted == nullptr) continue;
    cut.append(cut_to_preview(masked_piece(sql, found.ranges, quoted->written)));
    copied = quote + quoted_length;
  }
  cut.append(message.substr(copied));
  return cut;
}

}  // namespace

namespace {

// Where the parser's messages go on after the token they quote.
constexpr std::string_view POSITION_MARK = " at Line: ";

// Whether the quote at `at` opens a quotation rather than stands within a
// word (the tool's own "statement's").
bool opens_quotation(std::string_view message, std::size_t at) {
  return at == 0 || !qsql::is_word_byte(message[at - 1]) || message[at] == '`';
}

// The pieces of a message that quote the statement: the token after each
// "found: ", to the position the parser gives after it, and each text
// within quotes or backticks. Everything else is the tool's own words.
std::vector<ByteRange> quotations(std::string_view message) {
  std::vector<ByteRange> pieces;
  for (std::size_t mark = message.find(FOUND_MARK); mark != std::string_view::npos;
       mark = message.find(FOUND_MARK, mark + 1)) {
    const std::size_t begin = mark + FOUND_MARK.size();
    const std::size_t end = std::min(message.find(POSITION_MARK, begin), message.size());
    pieces.push_back({begin, end});
  }
  for (std::size_t at = 0; at < message.size(); ++at) {
    const char quote = message[at];
    if ((!is_quote(quote) && quote != '`') || !opens_quotation(message, at)) continue;
    const std::size_t close = message.find(quote, at + 1);
    const std::size_t end = close == std::string_view::npos ? message.size() : close + 1;
    pieces.push_back({at, end});
    at = end - 1;
  }
  return joined_ranges(std::move(pieces));
}

// A quoted piece of a message with every secret of the statement it quotes
// masked: a secret token it quotes whole, a row of an INSERT, and the
// secrets the piece shows by its own form.
std::string masked_quotation(std::string_view piece, std::string_view sql, const FoundSecrets& found,
                             std::optional<std::size_t> rows) {
  std::string masked(piece);
  for (const std::string& text : found.token_texts) replace_all(masked, text);
  for (const ByteRange& range : found.ranges) {
    if (!range.inside_text) replace_all(masked, sql.substr(range.begin, range.end - range.begin));
  }
  if (rows && !masked.empty() && sql.substr(0, *rows).find(masked) == std::string_view::npos &&
      sql.find(masked, *rows) != std::string_view::npos) {
    return std::string(kMaskedText);
  }
  std::vector<ByteRange> inside;
  EmbeddedSecrets(masked, 0, masked.size(), false, Piece::Command).find(inside);
  return masked_ranges(masked, joined_ranges(std::move(inside)));
}

}  // namespace

// The message is the tool's own text: only what it quotes of the statement
// is masked, a token it quotes whole (a secret, or a long one cut as a
// preview is), a row value, and the secrets a quoted piece of text shows by
// its form.
std::string mask_secrets_in_message(std::string_view message, std::string_view sql) {
  const std::size_t mark = message.find(FOUND_MARK);
  const bool quotes_long_token =
      mark != std::string_view::npos && message.size() - mark - FOUND_MARK.size() > PREVIEW_CHARACTERS;
  const FoundSecrets found = find_secrets(sql, quotes_long_token);
  const std::string cut = cut_quoted_tokens(message, sql, found);
  const std::optional<std::size_t> rows = insert_rows_begin(sql);
  std::string masked;
  std::size_t copied = 0;
  for (const ByteRange& piece : quotations(cut)) {
    masked.append(cut, copied, piece.begin - copied);
    masked.append(masked_quotation(std::string_view(cut).substr(piece.begin, piece.end - piece.begin), sql, found, rows));
    copied = piece.end;
  }
  masked.append(cut, copied);
  return masked;
}

std::string mask_quotation(std::string_view text) { return cut_to_preview(mask_secrets(text)); }

std::optional<std::string> mask_secrets_in_quotations(std::string_view message) {
  std::vector<ByteRange> found;
  for (const ByteRange& piece : quotations(message)) {
    EmbeddedSecrets(message, piece.begin, piece.end, false, Piece::Command).find(found);
  }
  if (found.empty()) return std::nullopt;
  return masked_ranges(message, joined_ranges(std::move(found)));
}

std::string mask_secrets_in_text(std::string_view text) {
  std::vector<ByteRange> found;
  EmbeddedSecrets(text, 0, text.size(), false, Piece::Command).find(found);
  return masked_ranges(text, joined_ranges(std::move(found)));
}

}  // namespace qlint
