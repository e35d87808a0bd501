#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dialect/dialect.h"
#include "lexer/scanned_text.h"
#include "lexer/token.h"
#include "lexer/token_list.h"

namespace qsql {

// Either the tokens of a whole text or the error that stopped the run.
template <class T>
class [[nodiscard]] TokenizerResult {
 public:
  TokenizerResult(T value) : state_(std::move(value)) {}                  // NOLINT: implicit
  TokenizerResult(TokenizerError error) : state_(std::move(error)) {}     // NOLINT: implicit

  bool ok() const { return state_.index() == 0; }
  T& value() & { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const TokenizerError& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, TokenizerError> state_;
};

// The cursor of one run: the next byte to decode and the location of the next
// character. Every scanner moves it; only a line feed starts a new line, and
// every other character, whatever its UTF-8 length, is one column. Line and
// column stop at Location::MAX_POSITION.
struct TokenizerState {
  // What the peeks answer past the last character.
  static constexpr char32_t kEnd = 0xFFFFFFFF;

  TokenizerState(std::string_view text, TokenList& list, Location start = Location{1, 1})
      : text(text), list(list), line(start.line), column(start.column) {}

  std::string_view text;
  // Where the texts that scanning changed are kept.
  TokenList& list;
  std::size_t pos = 0;
  std::uint32_t line;
  std::uint32_t column;
  // Set by a scanner that fails; the run stops with it.
  std::optional<TokenizerError> error;

  Location location() const { return Location{line, column}; }
  bool at_end() const { return pos >= text.size(); }
  // Whether the byte `offset` bytes ahead is the ASCII character c.
  bool byte_is(std::size_t offset, char c) const {
    return pos + offset < text.size() && text[pos + offset] == c;
  }
  bool next_is(char c) const { return byte_is(0, c); }

  // Most characters of SQL are ASCII, answered without decoding.
  char32_t peek() const {
    if (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) {
      return static_cast<unsigned char>(text[pos]);
    }
    return peek_decoded();
  }
  char32_t peek_decoded() const;
  char32_t peek_second() const;
  char32_t next();
  // Consumes one ASCII character known not to be a line feed.
  void take() {
    ++pos;
    next_column();
  }
  // Consumes `count` ASCII characters known not to be line feeds.
  void take_ascii(std::size_t count) {
    pos += count;
    const std::size_t room = Location::MAX_POSITION - column;
    column = count >= room ? Location::MAX_POSITION : column + static_cast<std::uint32_t>(count);
  }
  void next_column() { column += column != Location::MAX_POSITION; }
  void next_line() {
    line += line != Location::MAX_POSITION;
    column = 1;
  }
  // Consumes every byte up to `end`, counting lines and columns.
  void advance_to(std::size_t end);

  // A token text: the source slice it started as when scanning changed nothing,
  // else a copy kept by the list.
  std::string_view keep(const ScannedText& scanned) {
    return scanned.changed() ? list.keep(scanned.view()) : scanned.view();
  }
  // `prefix` followed by the source from `start` to the cursor: a source slice
  // when the prefix stands right before `start`, else a copy kept by the list.
  std::string_view joined(std::string_view prefix, std::size_t start);

  bool fail(std::string message, Location at) {
    error = TokenizerError{std::move(message), at};
    return false;
  }
};

// Turns one SQL text into tokens under one dialect. Whitespace and comments are
// tokens of their own; every token carries the span it was read from. The
// tokenizer keeps nothing between runs.
class Tokenizer {
 public:
  // `unescape` resolves escapes and doubled quotes in quoted identifiers and
  // plain string literals; without it they keep their source spelling.
  Tokenizer(const Dialect& dialect, std::string_view query, bool unescape);

  // The tokens view the query and the list's own arena (see TokenList).
  TokenizerResult<TokenList> tokenize_with_location() const;
  // Appends the tokens to `buf`; on error the tokens read before it stay.
  [[nodiscard]] std::optional<TokenizerError> tokenize_with_location_into_buf(
      TokenList& buf) const;
  // The tokens own their texts.
  TokenizerResult<std::vector<Token>> tokenize() const;

 private:
  enum class Scan : std::uint8_t { Token, End, Error };

  // The dialect's answers, asked once per tokenizer instead of once per
  // character.
  struct Traits {
    bool postgresql = false;
    bool mysql = false;
    bool backslash_escapes = false;
    bool keeps_wildcard_escapes = false;
    bool unicode_strings = false;
    bool escape_strings = false;
    bool quote_delimited_strings = false;
    bool triple_quoted_strings = false;
    bool numeric_underscores = false;
    bool numeric_prefix = false;
    bool geometric = false;
    bool pipe_operator = false;
    bool comment_needs_whitespace = false;
    bool nested_comments = false;
    bool comment_hints = false;
    bool dollar_placeholder = false;
    bool dollar_placeholder_dot = false;
  };
  enum CharClass : std::uint8_t {
    kIdentifierStart = 1,
    kIdentifierPart = 2,
    kCustomOperatorPart = 4,
    kDelimitedIdentifierStart = 8,
  };

  using AsciiClasses = std::array<std::uint8_t, 128>;
  static AsciiClasses ascii_classes_of(const Dialect& dialect);
  bool has_class(char32_t c, CharClass cls) const {
    if (c < ascii_classes_.size()) return (ascii_classes_[c] & cls) != 0;
    return has_class_beyond_ascii(c, cls);
  }
  bool has_class_beyond_ascii(char32_t c, CharClass cls) const;
  bool is_identifier_start(char32_t c) const { return has_class(c, kIdentifierStart); }
  bool is_identifier_part(char32_t c) const { return has_class(c, kIdentifierPart); }

  // Driver (tokenizer.cpp).
  std::optional<TokenizerError> run(TokenizerState& state, bool expand_hints) const;
  // The COPY data block at the cursor (copy_data_block.h), as one token.
  static Scan scan_copy_data(TokenizerState& s, Token& out);
  std::optional<TokenizerError> expand_hint(std::string_view hint, Location start,
                                            TokenList& buf) const;

  // Dispatch, words and numbers (tokenizer_scan.cpp).
  Scan next_token(TokenizerState& s, const Token* prev, Token& out) const;
  Scan scan_general(TokenizerState& s, const Token* prev, Token& out) const;
  Scan scan_national(TokenizerState& s, Token& out) const;
  Scan scan_byte_string(TokenizerState& s, Token& out) const;
  void scan_identifier_parts(TokenizerState& s) const;
  static Token word_from(TokenizerState& s, std::size_t start);
  Token tokenize_word(TokenizerState& s, std::size_t start) const;
  Scan tokenize_number(TokenizerState& s, const Token* prev, Token& out) const;
  void scan_digits(TokenizerState& s, bool hex) const;

  // Operators, comments and custom operators (tokenizer_operators.cpp).
  static Scan emit(Token& out, TokenKind kind);
  static bool is_operator_start(char c);
  Scan scan_operator(TokenizerState& s, const Token* prev, Token& out) const;
  Scan scan_minus(TokenizerState& s, Token& out) const;
  Scan scan_less(TokenizerState& s, Token& out) const;
  Scan scan_pipe(TokenizerState& s, Token& out) const;
  Scan scan_ampersand(TokenizerState& s, Token& out) const;
  Scan scan_tilde(TokenizerState& s, Token& out) const;
  Scan scan_sharp(TokenizerState& s, Token& out) const;
  Scan scan_question(TokenizerState& s, Token& out) const;
  Scan scan_at(TokenizerState& s, Token& out) const;
  Scan scan_exclamation(TokenizerState& s, Token& out) const;
  Scan scan_period(TokenizerState& s, const Token* prev, Token& out) const;
  Scan consume_custom_operator(TokenizerState& s, std::string_view prefix,
                               std::optional<TokenKind> default_kind, Token& out) const;
  bool starts_comment_at(const TokenizerState& s, std::size_t offset) const;
  Token single_line_comment(TokenizerState& s, std::string_view prefix) const;
  void tokenize_single_line_comment(TokenizerState& s) const;
  Scan tokenize_multiline_comment(TokenizerState& s, Token& out) const;

  // Quoted identifiers and string literals (tokenizer_strings.cpp).
  bool tokenize_single_quoted_string(TokenizerState& s, char quote, bool backslash_escapes,
                                     bool triple, bool consume_opening, ScannedText& text) const;
  void append_backslash_escape(ScannedText& text, std::size_t backslash,
                               std::string_view escaped) const;
  bool tokenize_triple_run(TokenizerState& s, char quote, bool backslash_escapes,
                           Location opening, ScannedText& text) const;
  Scan tokenize_possibly_triple_quoted(TokenizerState& s, char quote, bool backslash_escapes,
                                       TokenKind single_kind, TokenKind triple_kind,
                                       Token& out) const;
  Scan scan_quoted_string(TokenizerState& s, char quote, bool backslash_escapes, TokenKind kind,
                          Token& out) const;
  bool tokenize_quoted_identifier(TokenizerState& s, char quote, ScannedText& text) const;

  // Escaped, Unicode, dollar-quoted and quote-delimited strings
  // (tokenizer_special_strings.cpp).
  bool tokenize_escaped_string(TokenizerState& s, Location prefix, ScannedText& text) const;
  bool tokenize_unicode_string(TokenizerState& s, ScannedText& text) const;
  Scan tokenize_dollar_preceded_value(TokenizerState& s, Token& out) const;
  Scan tokenize_quote_delimited_string(TokenizerState& s, std::string_view prefix, TokenKind kind,
                                       Token& out) const;

  const Dialect& dialect_;
  std::string_view query_;
  bool unescape_;
  Traits traits_;
  AsciiClasses ascii_classes_{};
};

}  // namespace qsql
