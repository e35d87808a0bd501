#include "lexer/tokenizer.h"

#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "lexer/copy_data_block.h"
#include "util/byte_words.h"
#include "util/line_ends.h"
#include "util/utf8.h"

namespace qsql {
char32_t TokenizerState::peek_decoded() const {
  if (at_end()) return kEnd;
  std::size_t length;
  return decode_utf8(text, pos, length);
}

char32_t TokenizerState::peek_second() const {
  if (at_end()) return kEnd;
  std::size_t length;
  decode_utf8(text, pos, length);
  if (pos + length >= text.size()) return kEnd;
  return decode_utf8(text, pos + length, length);
}

char32_t TokenizerState::next() {
  if (at_end()) return kEnd;
  std::size_t length;
  char32_t c = decode_utf8(text, pos, length);
  pos += length;
  if (c == '\n') {
    next_line();
  } else {
    next_column();
  }
  return c;
}

void TokenizerState::advance_to(std::size_t end) {
  while (pos < end) {
    // Comments and COPY data are mostly ASCII lines of many bytes: eight
    // bytes without a line feed or a multi-byte character are eight columns.
    if (end - pos >= BYTE_WORD_SIZE) {
      const std::uint64_t word = byte_word_at(text, pos);
      if (!has_non_ascii(word) && !has_byte(word, '\n')) {
        take_ascii(BYTE_WORD_SIZE);
        continue;
      }
    }
    auto b = static_cast<unsigned char>(text[pos]);
    if (b == '\n') {
      next_line();
    } else if (!is_utf8_continuation(static_cast<char>(b))) {
      next_column();
    }
    ++pos;
  }
}

std::string_view TokenizerState::joined(std::string_view prefix, std::size_t start) {
  if (start >= prefix.size() && text.substr(start - prefix.size(), prefix.size()) == prefix) {
    return text.substr(start - prefix.size(), pos - start + prefix.size());
  }
  std::string copy(prefix);
  copy += text.substr(start, pos - start);
  return list.keep(copy);
}

Tokenizer::Tokenizer(const Dialect& dialect, std::string_view query, bool unescape)
    : dialect_(dialect), query_(query), unescape_(unescape), ascii_classes_(ascii_classes_of(dialect)) {
  traits_.postgresql = dialect.dialect_type_id() == DialectTypeId::PostgreSql;
  traits_.mysql = dialect.dialect_type_id() == DialectTypeId::MySql;
  traits_.backslash_escapes = dialect.supports_string_literal_backslash_escape();
  traits_.keeps_wildcard_escapes = dialect.keeps_wildcard_escapes();
  traits_.unicode_strings = dialect.supports_unicode_string_literal();
  traits_.escape_strings = dialect.supports_string_escape_constant();
  traits_.quote_delimited_strings = dialect.supports_quote_delimited_string();
  traits_.triple_quoted_strings = dialect.supports_triple_quoted_string();
  traits_.numeric_underscores = dialect.supports_numeric_literal_underscores();
  traits_.numeric_prefix = dialect.supports_numeric_prefix();
  traits_.geometric = dialect.supports_geometric_types();
  traits_.pipe_operator = dialect.supports_pipe_operator();
  traits_.comment_needs_whitespace = dialect.requires_single_line_comment_whitespace();
  traits_.nested_comments = dialect.supports_nested_comments();
  traits_.comment_hints = dialect.supports_multiline_comment_hints();
  traits_.dollar_placeholder = dialect.supports_dollar_placeholder();
  traits_.dollar_placeholder_dot = dialect.dollar_placeholder_dot_gate();
}

// Asking the dialect about each ASCII character takes more than scanning a
// short statement, and a tokenizer is made for each statement that is parsed
// again. The answers are the dialect class's own, so each class is asked once
// (per thread).
Tokenizer::AsciiClasses Tokenizer::ascii_classes_of(const Dialect& dialect) {
  thread_local std::vector<std::pair<std::type_index, AsciiClasses>> known;
  const std::type_index type = typeid(dialect);
  for (const auto& [known_type, classes] : known) {
    if (known_type == type) return classes;
  }
  AsciiClasses classes{};
  for (char32_t c = 0; c < classes.size(); ++c) {
    if (dialect.is_identifier_start(c)) classes[c] |= kIdentifierStart;
    if (dialect.is_identifier_part(c)) classes[c] |= kIdentifierPart;
    if (dialect.is_custom_operator_part(c)) classes[c] |= kCustomOperatorPart;
    if (dialect.is_delimited_identifier_start(c)) classes[c] |= kDelimitedIdentifierStart;
  }
  known.emplace_back(type, classes);
  return classes;
}

bool Tokenizer::has_class_beyond_ascii(char32_t c, CharClass cls) const {
  if (c == TokenizerState::kEnd) return false;
  switch (cls) {
    case kIdentifierStart: return dialect_.is_identifier_start(c);
    case kIdentifierPart: return dialect_.is_identifier_part(c);
    case kCustomOperatorPart: return dialect_.is_custom_operator_part(c);
    case kDelimitedIdentifierStart: return dialect_.is_delimited_identifier_start(c);
  }
  return false;
}

TokenizerResult<TokenList> Tokenizer::tokenize_with_location() const {
  TokenList tokens;
  if (std::optional<TokenizerError> error = tokenize_with_location_into_buf(tokens)) {
    return std::move(*error);
  }
  return tokens;
}

std::optional<TokenizerError> Tokenizer::tokenize_with_location_into_buf(TokenList& buf) const {
  // A token's text length is 32 bits.
  if (query_.size() > UINT32_MAX) {
    return TokenizerError{"SQL text of 4 GiB or more is not supported", Location{}};
  }
  TokenizerState state(query_, buf);
  return run(state, traits_.comment_hints);
}

TokenizerResult<std::vector<Token>> Tokenizer::tokenize() const {
  TokenizerResult<TokenList> tokens = tokenize_with_location();
  if (!tokens.ok()) return tokens.error();
  return strip_token_spans(tokens.value());
}

namespace {

// The text of a version-comment hint ("/*!40101 SET x=1 */") after its "!" and
// version digits, or nullopt for any other token.
std::optional<std::string_view> hint_text(const Token& token) {
  const std::optional<Whitespace> whitespace = token.whitespace();
  if (!whitespace || whitespace->kind != Whitespace::Kind::MultiLineComment ||
      whitespace->text.empty() || whitespace->text[0] != '!') {
    return std::nullopt;
  }
  std::string_view rest = whitespace->text;
  rest.remove_prefix(1);
  while (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') rest.remove_prefix(1);
  return rest;
}

// Whether the cursor stands at the start of a line other than the first.
bool at_line_start(const TokenizerState& state) {
  if (state.pos == 0) return false;
  return ends_line(state.text, state.pos - 1);
}

}  // namespace

std::optional<TokenizerError> Tokenizer::run(TokenizerState& state, bool expand_hints) const {
  TokenList& buf = state.list;
  CopyDataWatch copy_data;
  // Tokens never move in the list, so the one before the next is kept at hand.
  const Token* prev = buf.empty() ? nullptr : &buf.back().token;
  for (;;) {
    // Each token is scanned straight into its place in the list.
    TokenWithSpan& slot = buf.emplace_back();
    slot.span.start = state.location();
    Scan scanned = Scan::Token;
    if (copy_data.block_due() && at_line_start(state)) {
      copy_data.block_taken();
      scanned = scan_copy_data(state, slot.token);
    } else {
      scanned = next_token(state, prev, slot.token);
    }
    if (scanned != Scan::Token) {
      buf.pop_back();
      if (scanned == Scan::End) return std::nullopt;
      return std::move(state.error);
    }
    slot.span.end = state.location();
    copy_data.see(slot.token);
    prev = &slot.token;
    if (!expand_hints) continue;
    // The hint's text views the query, so it outlives the comment's token.
    if (std::optional<std::string_view> hint = hint_text(slot.token)) {
      Location start = slot.span.start;
      buf.pop_back();
      if (std::optional<TokenizerError> error = expand_hint(*hint, start, buf)) return error;
      prev = buf.empty() ? nullptr : &buf.back().token;
    }
  }
}

Tokenizer::Scan Tokenizer::scan_copy_data(TokenizerState& s, Token& out) {
  if (s.at_end()) return Scan::End;
  const std::string_view block = s.text.substr(s.pos, copy_data_block_length(s.text.substr(s.pos)));
  s.advance_to(s.pos + block.size());
  out = Token::borrowed_copy_data(block);
  return Scan::Token;
}

// The hint's SQL joins the token list as if written in place of the comment;
// locations count from the comment's start. Hints inside it stay comments.
std::optional<TokenizerError> Tokenizer::expand_hint(std::string_view hint, Location start,
                                                     TokenList& buf) const {
  TokenizerState nested(hint, buf, start);
  return run(nested, /*expand_hints=*/false);
}

}  // namespace qsql
