#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "dialect/keywords.h"
#include "lexer/location.h"
#include "lexer/string_literal.h"
#include "util/invariant.h"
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

// The payload of a word token, as a view of the token's text: valid while the
// token it was read from lives and is not moved. A quoted word is never a
// keyword.
struct Word {
  std::string_view value;
  std::optional<char> quote_style;
  Keyword keyword = Keyword::NoKeyword;

  bool operator==(const Word&) const = default;

  // The value, between its quotes when it has a quote style; nothing inside is
  // escaped.
  void fmt(Writer& w) const;
  // The closing character for an opening quote: " for ", ` for `, ] for [.
  static char matching_end_quote(char quote);
};

// The payload of a whitespace token: blanks, line breaks and comments, which the
// parser skips but the statement splitter and hint expansion see. The texts
// view the token's own, as Word does.
struct Whitespace {
  enum class Kind : std::uint8_t {
    Space,
    // A line feed, a lone carriage return, or both; always rendered "\n".
    Newline,
    Tab,
    SingleLineComment,
    MultiLineComment,
    // The inline rows after COPY ... STDIN, kept whole (see copy_data_block.h):
    // data, not SQL, so the grammar skips it as it skips a comment.
    CopyData,
  };

  Kind kind = Kind::Space;
  // A single-line comment: what follows the prefix, including the line break
  // that ended it, if any. A multi-line comment: the text between "/*" and the
  // final "*/". A data block: its lines as written, end marker included.
  std::string_view text{};
  // A single-line comment's "--" or "#".
  std::string_view prefix{};

  bool operator==(const Whitespace&) const = default;
  void fmt(Writer& w) const;
};

// The payload of a number token: its text as written, and whether an L suffix
// marked it long. The text views the token's, as Word does.
struct NumberToken {
  std::string_view value;
  bool long_ = false;

  bool operator==(const NumberToken&) const = default;
};

// One lexical token: its kind and the payload that kind carries (nothing for
// operators and punctuation). Two tokens are equal when both are.
//
// A token is 16 bytes, because a dump's token list holds millions of them: the
// payload is one text plus a few bits, and the structured payloads (words,
// numbers, comments, dollar-quoted and quote-delimited strings) are read out of
// that text by the accessors.
//
// Who owns the text:
// - A token made by the `make_*`, `of` and `with_text` factories, and every
//   copy of any token, owns its text (short texts inside the token itself,
//   longer ones on the heap). Such a token can outlive every other text, which
//   is what the syntax tree needs: a tree never views a text it does not own.
// - A token made by a `borrowed_*` factory views a text owned elsewhere. The
//   tokenizer makes only these: their texts live in the input text or in the
//   token list's arena (see TokenList), and stay valid while both do. Moving a
//   token keeps its kind of ownership; copying one always owns.
class Token {
 public:
  TokenKind kind = TokenKind::EOF_;

  Token() = default;
  Token(const Token& other) : kind(other.kind), form_(other.form_), tag_(other.tag_), size_(other.size_) {
    if (other.has_text()) own(other.raw_text());
  }
  Token(Token&& other) noexcept { steal(other); }
  Token& operator=(const Token& other) {
    if (this != &other) *this = Token(other);
    return *this;
  }
  Token& operator=(Token&& other) noexcept {
    if (this != &other) {
      release();
      steal(other);
    }
    return *this;
  }
  ~Token() { release(); }

  // An owning word token with the payload's text, quoting and keyword as given.
  explicit Token(const Word& word) : Token(owning(borrowed_word(word))) {}

  bool operator==(const Token& other) const {
    if (kind != other.kind || (form_ >> kStorageBits) != (other.form_ >> kStorageBits) ||
        tag_ != other.tag_) {
      return false;
    }
    return has_text() ? raw_text() == other.raw_text() : size_ == other.size_;
  }

  // ---- Owning factories ----------------------------------------------------

  // A bare word; its keyword looked up from the text.
  static Token make_keyword(std::string_view text);
  // A word with the given quoting; a quoted word carries no keyword.
  static Token make_word(std::string_view value, std::optional<char> quote_style);
  // A kind without payload (punctuation, operators, EOF_).
  static Token of(TokenKind kind) {
    Token token;
    token.kind = kind;
    return token;
  }
  // A kind whose payload is its text: the string literals, Placeholder and
  // CustomBinaryOperator.
  static Token with_text(TokenKind kind, std::string_view text) {
    return owning(borrowed_text(kind, text));
  }
  static Token make_number(std::string_view value, bool long_) {
    return owning(borrowed_number(value, long_));
  }
  static Token make_char(char32_t c) {
    Token token = of(TokenKind::Char);
    token.size_ = c;
    return token;
  }
  static Token make_whitespace(const Whitespace& ws);
  static Token make_dollar_quoted(const DollarQuotedString& s);
  // QuoteDelimitedStringLiteral or NationalQuoteDelimitedStringLiteral.
  static Token make_quote_delimited(TokenKind kind, const QuoteDelimitedString& s);

  // ---- Borrowing factories: the token views `text`, which must outlive it ---

  static Token borrowed_word(const Word& word) {
    Token token = borrowed(TokenKind::Word, word.value);
    if (word.quote_style) {
      token.form_ |= kQuotedFlag;
      token.tag_ = static_cast<unsigned char>(*word.quote_style);
    } else {
      token.tag_ = static_cast<std::uint16_t>(word.keyword);
    }
    return token;
  }
  static Token borrowed_text(TokenKind kind, std::string_view text) { return borrowed(kind, text); }
  static Token borrowed_number(std::string_view value, bool long_) {
    Token token = borrowed(TokenKind::Number, value);
    if (long_) token.form_ |= kLongFlag;
    return token;
  }
  static Token borrowed_whitespace(Whitespace::Kind kind) {
    Token token = of(TokenKind::Whitespace);
    token.set_whitespace_kind(kind);
    return token;
  }
  // `source` is the prefix directly followed by the comment.
  static Token borrowed_single_line_comment(std::string_view source, std::size_t prefix_length);
  static Token borrowed_multi_line_comment(std::string_view text) {
    Token token = borrowed(TokenKind::Whitespace, text);
    token.set_whitespace_kind(Whitespace::Kind::MultiLineComment);
    return token;
  }
  static Token borrowed_copy_data(std::string_view block) {
    Token token = borrowed(TokenKind::Whitespace, block);
    token.set_whitespace_kind(Whitespace::Kind::CopyData);
    return token;
  }
  // `source` is "tag$value" with a tag and "value" without; a tag holds no "$".
  static Token borrowed_dollar_quoted(std::string_view source, bool tagged) {
    Token token = borrowed(TokenKind::DollarQuotedString, source);
    if (tagged) token.form_ |= kTaggedFlag;
    return token;
  }
  // `source` is the start quote, the value and the end quote, as UTF-8.
  static Token borrowed_quote_delimited(TokenKind kind, std::string_view source) {
    return borrowed(kind, source);
  }

  // ---- Payloads --------------------------------------------------------------

  bool is_whitespace() const { return kind == TokenKind::Whitespace; }
  // The word payload, or nothing for any other kind.
  std::optional<Word> word() const {
    if (kind != TokenKind::Word) return std::nullopt;
    if ((form_ & kQuotedFlag) != 0) {
      return Word{raw_text(), static_cast<char>(tag_), Keyword::NoKeyword};
    }
    return Word{raw_text(), std::nullopt, static_cast<Keyword>(tag_)};
  }
  // True for a word carrying the keyword (NoKeyword for every quoted word).
  bool is_keyword(Keyword keyword) const {
    if (kind != TokenKind::Word) return false;
    const bool quoted = (form_ & kQuotedFlag) != 0;
    return (quoted ? Keyword::NoKeyword : static_cast<Keyword>(tag_)) == keyword;
  }
  // The text payload of the kinds built with `with_text`, else nothing.
  std::optional<std::string_view> text() const;
  std::optional<NumberToken> number() const {
    if (kind != TokenKind::Number) return std::nullopt;
    return NumberToken{raw_text(), (form_ & kLongFlag) != 0};
  }
  std::optional<Whitespace> whitespace() const;
  std::optional<DollarQuotedString> dollar_quoted() const;
  std::optional<QuoteDelimitedString> quote_delimited() const;
  // The code point of a Char token.
  char32_t character() const { return kind == TokenKind::Char ? size_ : 0; }

  // The SQL text this token stands for, as "found: {}" in parse errors shows it.
  void fmt(Writer& w) const;

 private:
  // How the text is held, in the low bits of form_.
  enum Storage : std::uint8_t { kNoText = 0, kViewed = 1, kInline = 2, kHeap = 3 };
  static constexpr int kStorageBits = 2;
  static constexpr std::uint8_t kStorageMask = 3;
  // Payload bits above the storage bits; each kind uses its own.
  static constexpr std::uint8_t kQuotedFlag = 1 << 2;  // Word
  static constexpr std::uint8_t kLongFlag = 1 << 2;    // Number
  static constexpr std::uint8_t kTaggedFlag = 1 << 2;  // DollarQuotedString
  static constexpr int kWhitespaceShift = 2;           // Whitespace: its Kind

  // A copy, which owns its text.
  static Token owning(const Token& token) { return token; }
  static Token borrowed(TokenKind kind, std::string_view text) {
    if (text.size() > UINT32_MAX) invariant_violated("token text of 4 GiB or more");
    Token token = of(kind);
    token.form_ = kViewed;
    token.ptr_ = text.data();
    token.size_ = static_cast<std::uint32_t>(text.size());
    return token;
  }

  Storage storage() const { return static_cast<Storage>(form_ & kStorageMask); }
  bool has_text() const { return storage() != kNoText; }
  std::string_view raw_text() const {
    if (!has_text()) return {};
    return {storage() == kInline ? inline_ : ptr_, size_};
  }
  Whitespace::Kind whitespace_kind() const {
    return static_cast<Whitespace::Kind>(form_ >> kWhitespaceShift);
  }
  void set_whitespace_kind(Whitespace::Kind kind) {
    form_ = static_cast<std::uint8_t>((form_ & kStorageMask) |
                                      (static_cast<unsigned>(kind) << kWhitespaceShift));
  }

  void own(std::string_view text) {
    form_ = static_cast<std::uint8_t>(form_ & ~kStorageMask);
    if (text.size() <= sizeof(inline_)) {
      form_ |= kInline;
      // An empty view may hold a null pointer, which memcpy must never get.
      if (!text.empty()) std::memcpy(inline_, text.data(), text.size());
    } else {
      char* heap = new char[text.size()];
      std::memcpy(heap, text.data(), text.size());
      form_ |= kHeap;
      ptr_ = heap;
    }
  }
  void release() {
    if (storage() == kHeap) delete[] ptr_;
  }
  void steal(Token& other) {
    kind = other.kind;
    form_ = other.form_;
    tag_ = other.tag_;
    size_ = other.size_;
    std::memcpy(inline_, other.inline_, sizeof(inline_));
    other.kind = TokenKind::EOF_;
    other.form_ = kNoText;
    other.tag_ = 0;
    other.size_ = 0;
  }

  std::uint8_t form_ = kNoText;
  // A bare word's Keyword, a quoted word's quote character, a single-line
  // comment's prefix length.
  std::uint16_t tag_ = 0;
  // The text's length, or a Char token's code point.
  std::uint32_t size_ = 0;
  union {
    const char* ptr_ = nullptr;
    char inline_[sizeof(const char*)];
  };
};

static_assert(sizeof(Token) == 16);

// True when both are bare words of one keyword, whatever their case.
inline bool same_keyword(const Token& a, const Token& b) {
  return a.kind == TokenKind::Word && b.kind == TokenKind::Word &&
         !a.is_keyword(Keyword::NoKeyword) && b.is_keyword(a.word()->keyword);
}

// A token with the source range it was read from. The span is not part of its
// identity, and neither is the case of a keyword: the tree keeps such tokens
// for their position, renderings write keywords in capitals, and a tree must
// read back equal to the tree it was rendered from.
struct TokenWithSpan {
  Token token;
  Span span;

  QSQL_MEMBERS(token, span)
  bool operator==(const TokenWithSpan& other) const {
    return same_keyword(token, other.token) || token == other.token;
  }

  // A token that was not read from the text (empty span).
  static TokenWithSpan wrap(Token token) { return TokenWithSpan{std::move(token), Span{}}; }
  // The token's text; the span is not shown.
  void fmt(Writer& w) const { token.fmt(w); }
};

// A dump's token list holds one of these per token: every byte counts.
static_assert(sizeof(TokenWithSpan) <= 32);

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
