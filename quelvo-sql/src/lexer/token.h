#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "lexer/string_literal.h"
#include "lexer/keywords.h"
#include "lexer/location.h"
#include "util/box.h"
#include "util/members.h"
#include "util/writer.h"

namespace qsql {

// The token kinds in their fixed order, each with the text it renders as. An
// empty text marks a kind whose rendering comes from its payload.
#define QSQL_TOKEN_KINDS(X)                                                              \
  X(EOF_, "EOF")                                                                         \
  X(Word, "")                                                                            \
  X(Number, "")                                                                          \
  X(Char, "")                                                                            \
  X(SingleQuotedString, "")                                                              \
  X(DoubleQuotedString, "")                                                              \
  X(TripleSingleQuotedString, "")                                                        \
  X(TripleDoubleQuotedString, "")                                                        \
  X(DollarQuotedString, "")                                                              \
  X(SingleQuotedByteStringLiteral, "")                                                   \
  X(DoubleQuotedByteStringLiteral, "")                                                   \
  X(TripleSingleQuotedByteStringLiteral, "")                                             \
  X(TripleDoubleQuotedByteStringLiteral, "")                                             \
  X(SingleQuotedRawStringLiteral, "")                                                    \
  X(DoubleQuotedRawStringLiteral, "")                                                    \
  X(TripleSingleQuotedRawStringLiteral, "")                                              \
  X(TripleDoubleQuotedRawStringLiteral, "")                                              \
  X(NationalStringLiteral, "")                                                           \
  X(QuoteDelimitedStringLiteral, "")                                                     \
  X(NationalQuoteDelimitedStringLiteral, "")                                             \
  X(EscapedStringLiteral, "")                                                            \
  X(UnicodeStringLiteral, "")                                                            \
  X(HexStringLiteral, "")                                                                \
  X(Comma, ",")                                                                          \
  X(Whitespace, "")                                                                      \
  X(DoubleEq, "==")                                                                      \
  X(Eq, "=")                                                                             \
  X(Neq, "<>")                                                                           \
  X(Lt, "<")                                                                             \
  X(Gt, ">")                                                                             \
  X(LtEq, "<=")                                                                          \
  X(GtEq, ">=")                                                                          \
  X(Spaceship, "<=>")                                                                    \
  X(Plus, "+")                                                                           \
  X(Minus, "-")                                                                          \
  X(Mul, "*")                                                                            \
  X(Div, "/")                                                                            \
  X(DuckIntDiv, "//")                                                                    \
  X(Mod, "%")                                                                            \
  X(StringConcat, "||")                                                                  \
  X(LParen, "(")                                                                         \
  X(RParen, ")")                                                                         \
  X(Period, ".")                                                                         \
  X(Colon, ":")                                                                          \
  X(DoubleColon, "::")                                                                   \
  X(Assignment, ":=")                                                                    \
  X(SemiColon, ";")                                                                      \
  X(Backslash, "\\")                                                                     \
  X(LBracket, "[")                                                                       \
  X(RBracket, "]")                                                                       \
  X(Ampersand, "&")                                                                      \
  X(Pipe, "|")                                                                           \
  X(Caret, "^")                                                                          \
  X(LBrace, "{")                                                                         \
  X(RBrace, "}")                                                                         \
  X(RArrow, "=>")                                                                        \
  X(Sharp, "#")                                                                          \
  X(DoubleSharp, "##")                                                                   \
  X(Tilde, "~")                                                                          \
  X(TildeAsterisk, "~*")                                                                 \
  X(ExclamationMarkTilde, "!~")                                                          \
  X(ExclamationMarkTildeAsterisk, "!~*")                                                 \
  X(DoubleTilde, "~~")                                                                   \
  X(DoubleTildeAsterisk, "~~*")                                                          \
  X(ExclamationMarkDoubleTilde, "!~~")                                                   \
  X(ExclamationMarkDoubleTildeAsterisk, "!~~*")                                          \
  X(ShiftLeft, "<<")                                                                     \
  X(ShiftRight, ">>")                                                                    \
  X(Overlap, "&&")                                                                       \
  X(ExclamationMark, "!")                                                                \
  X(DoubleExclamationMark, "!!")                                                         \
  X(AtSign, "@")                                                                         \
  X(CaretAt, "^@")                                                                       \
  X(PGSquareRoot, "|/")                                                                  \
  X(PGCubeRoot, "||/")                                                                   \
  X(Placeholder, "")                                                                     \
  X(Arrow, "->")                                                                         \
  X(LongArrow, "->>")                                                                    \
  X(HashArrow, "#>")                                                                     \
  X(AtDashAt, "@-@")                                                                     \
  X(QuestionMarkDash, "?-")                                                              \
  X(AmpersandLeftAngleBracket, "&<")                                                     \
  X(AmpersandRightAngleBracket, "&>")                                                    \
  X(AmpersandLeftAngleBracketVerticalBar, "&<|")                                         \
  X(VerticalBarAmpersandRightAngleBracket, "|&>")                                        \
  X(TwoWayArrow, "<->")                                                                  \
  X(LeftAngleBracketCaret, "<^")                                                         \
  X(RightAngleBracketCaret, ">^")                                                        \
  X(QuestionMarkSharp, "?#")                                                             \
  X(QuestionMarkDashVerticalBar, "?-|")                                                  \
  X(QuestionMarkDoubleVerticalBar, "?||")                                                \
  X(TildeEqual, "~=")                                                                    \
  X(ShiftLeftVerticalBar, "<<|")                                                         \
  X(VerticalBarShiftRight, "|>>")                                                        \
  X(VerticalBarRightAngleBracket, "|>")                                                  \
  X(HashLongArrow, "#>>")                                                                \
  X(AtArrow, "@>")                                                                       \
  X(ArrowAt, "<@")                                                                       \
  X(HashMinus, "#-")                                                                     \
  X(AtQuestion, "@?")                                                                    \
  X(AtAt, "@@")                                                                          \
  X(Question, "?")                                                                       \
  X(QuestionAnd, "?&")                                                                   \
  X(QuestionPipe, "?|")                                                                  \
  X(CustomBinaryOperator, "")

enum class TokenKind : std::uint8_t {
#define QSQL_TOKEN_KIND_ENUMERATOR(name, text) name,
  QSQL_TOKEN_KINDS(QSQL_TOKEN_KIND_ENUMERATOR)
#undef QSQL_TOKEN_KIND_ENUMERATOR
};

inline constexpr std::size_t TOKEN_KIND_COUNT =
    static_cast<std::size_t>(TokenKind::CustomBinaryOperator) + 1;
static_assert(TOKEN_KIND_COUNT == 105);

// "Comma", "Word", ...: the kind's own name, for test output and debugging.
std::string_view token_kind_name(TokenKind kind);

// The payload of a word token. A quoted word is never a keyword.
struct Word {
  std::string value;
  std::optional<char> quote_style;
  Keyword keyword = Keyword::NoKeyword;

  QSQL_MEMBERS(value, quote_style, keyword)
  bool operator==(const Word&) const = default;

  // The value, between its quotes when it has a quote style; nothing inside is
  // escaped.
  void fmt(Writer& w) const;
  // The closing character for an opening quote: " for ", ` for `, ] for [.
  static char matching_end_quote(char quote);
};

// The payload of a whitespace token: blanks, line breaks and comments, which the
// parser skips but the statement splitter and hint expansion see.
struct Whitespace {
  struct Space {
    bool operator==(const Space&) const = default;
  };
  // A line feed, a lone carriage return, or both; always rendered "\n".
  struct Newline {
    bool operator==(const Newline&) const = default;
  };
  struct Tab {
    bool operator==(const Tab&) const = default;
  };
  // `comment` is what follows the prefix ("--" or "#"), including the line break
  // that ended it, if any.
  struct SingleLineComment {
    std::string comment;
    std::string prefix;
    QSQL_MEMBERS(comment, prefix)
    bool operator==(const SingleLineComment&) const = default;
  };
  // The text between "/*" and the final "*/".
  struct MultiLineComment {
    std::string text;
    QSQL_MEMBERS(text)
    bool operator==(const MultiLineComment&) const = default;
  };

  // Single-line comments are boxed: they are rare, and every whitespace token
  // pays for the largest variant.
  std::variant<Space, Newline, Tab, Box<SingleLineComment>, MultiLineComment> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const Whitespace&) const = default;
  void fmt(Writer& w) const;

  static Whitespace make_single_line_comment(std::string comment, std::string prefix) {
    return Whitespace{Box<SingleLineComment>(SingleLineComment{std::move(comment), std::move(prefix)})};
  }
  // The comment payloads, or null for the other variants.
  const SingleLineComment* single_line_comment() const {
    const auto* comment = std::get_if<Box<SingleLineComment>>(&kind);
    return comment ? &comment->get() : nullptr;
  }
  const MultiLineComment* multi_line_comment() const { return std::get_if<MultiLineComment>(&kind); }
};

// The payload of a number token: its text as written, and whether an L suffix
// marked it long.
struct NumberToken {
  std::string value;
  bool long_ = false;

  QSQL_MEMBERS(value, long_)
  bool operator==(const NumberToken&) const = default;
};

// One lexical token: its kind and the payload that kind carries (nothing for
// operators and punctuation). The factories below keep kind and payload in
// step; two tokens are equal when both are. The rare large payloads are boxed,
// because a dump's token list holds millions of tokens.
struct Token {
  using Payload = std::variant<std::monostate, std::string, char32_t, Word, NumberToken, Whitespace,
                               Box<DollarQuotedString>, Box<QuoteDelimitedString>>;

  TokenKind kind = TokenKind::EOF_;
  Payload payload;

  QSQL_MEMBERS(kind, payload)
  bool operator==(const Token&) const = default;

  // A bare word; its keyword looked up from the text.
  static Token make_keyword(std::string_view text);
  // A word with the given quoting; a quoted word carries no keyword.
  static Token make_word(std::string value, std::optional<char> quote_style);
  // A kind without payload (punctuation, operators, EOF_).
  static Token of(TokenKind kind) { return Token{kind, {}}; }
  // A kind whose payload is its text: the string literals, Placeholder and
  // CustomBinaryOperator.
  static Token with_text(TokenKind kind, std::string text) { return Token{kind, std::move(text)}; }
  static Token make_number(std::string value, bool long_) {
    return Token{TokenKind::Number, NumberToken{std::move(value), long_}};
  }
  static Token make_char(char32_t c) { return Token{TokenKind::Char, c}; }
  static Token make_whitespace(Whitespace ws) { return Token{TokenKind::Whitespace, std::move(ws)}; }
  static Token make_dollar_quoted(DollarQuotedString s) {
    return Token{TokenKind::DollarQuotedString, Box<DollarQuotedString>(std::move(s))};
  }
  // QuoteDelimitedStringLiteral or NationalQuoteDelimitedStringLiteral.
  static Token make_quote_delimited(TokenKind kind, QuoteDelimitedString s) {
    return Token{kind, Box<QuoteDelimitedString>(std::move(s))};
  }

  bool is_whitespace() const { return kind == TokenKind::Whitespace; }
  // The word payload, or null for any other kind.
  const Word* word() const { return std::get_if<Word>(&payload); }
  // True for a bare word spelling the keyword.
  bool is_keyword(Keyword keyword) const {
    const Word* w = word();
    return w != nullptr && w->keyword == keyword;
  }
  // The text payload of the kinds built with `with_text`, else null.
  const std::string* text() const { return std::get_if<std::string>(&payload); }
  const NumberToken* number() const { return std::get_if<NumberToken>(&payload); }
  const Whitespace* whitespace() const { return std::get_if<Whitespace>(&payload); }
  const DollarQuotedString* dollar_quoted() const {
    const auto* s = std::get_if<Box<DollarQuotedString>>(&payload);
    return s ? &s->get() : nullptr;
  }
  const QuoteDelimitedString* quote_delimited() const {
    const auto* s = std::get_if<Box<QuoteDelimitedString>>(&payload);
    return s ? &s->get() : nullptr;
  }

  // The SQL text this token stands for, as "found: {}" in parse errors shows it.
  void fmt(Writer& w) const;
};

// A token with the source range it was read from. The span is not part of its
// identity.
struct TokenWithSpan {
  Token token;
  Span span;

  QSQL_MEMBERS(token, span)
  bool operator==(const TokenWithSpan& other) const { return token == other.token; }

  // A token that was not read from the text (empty span).
  static TokenWithSpan wrap(Token token) { return TokenWithSpan{std::move(token), Span{}}; }
  // The token's text; the span is not shown.
  void fmt(Writer& w) const { token.fmt(w); }
};

// Why and where the tokenizer stopped.
struct TokenizerError {
  std::string message;
  Location location;

  QSQL_MEMBERS(message, location)
  bool operator==(const TokenizerError&) const = default;
  // The message directly followed by the location's text.
  void fmt(Writer& w) const;
};

}  // namespace qsql
