// The binding power of the token after an operand, in the table both dialects
// share; each dialect maps the classes to its own powers.

#include <algorithm>
#include <array>

#include "parser/dialect_hooks.h"
#include "parser/parser.h"
#include "parser/token_keyword.h"
#include "util/log.h"

namespace qsql {
namespace {

constexpr std::array<Keyword, 7> kLikeKeywords = {Keyword::ILIKE,  Keyword::LIKE,  Keyword::MATCH,
                                                  Keyword::MEMBER, Keyword::REGEXP, Keyword::RLIKE,
                                                  Keyword::SIMILAR};

bool is_like_keyword(Keyword keyword) {
  return std::ranges::find(kLikeKeywords, keyword) != kLikeKeywords.end();
}

// The class of a word at the head of the rest of an expression; nullopt when
// the word continues no expression.
std::optional<Precedence> word_precedence(const Dialect& dialect, const Parser& parser,
                                          Keyword keyword) {
  switch (keyword) {
    case Keyword::OR: return Precedence::Or;
    case Keyword::AND: return Precedence::And;
    case Keyword::XOR: return Precedence::Xor;
    case Keyword::AT:
      if (keyword_of(parser.peek_nth_token_ref(1)) == Keyword::TIME &&
          keyword_of(parser.peek_nth_token_ref(2)) == Keyword::ZONE) {
        return Precedence::AtTimeZone;
      }
      return std::nullopt;
    case Keyword::NOT: {
      Keyword next = keyword_of(parser.peek_nth_token_ref(1));
      if (next == Keyword::BETWEEN || next == Keyword::IN) return Precedence::Between;
      if (is_like_keyword(next)) return Precedence::Like;
      if (next == Keyword::NULL_ && parser.mode() != ParserMode::ColumnDefinition) {
        return Precedence::Is;
      }
      return std::nullopt;
    }
    case Keyword::IS: return Precedence::Is;
    case Keyword::NOTNULL:
      if (dialect.supports_notnull_operator()) return Precedence::Is;
      return std::nullopt;
    case Keyword::BETWEEN:
    case Keyword::IN:
    case Keyword::OPERATOR:
    case Keyword::OVERLAPS: return Precedence::Between;
    case Keyword::DIV: return Precedence::MulDivMod;
    default:
      if (is_like_keyword(keyword)) return Precedence::Like;
      return std::nullopt;
  }
}

std::optional<Precedence> operator_precedence(const Parser& parser, TokenKind kind) {
  switch (kind) {
    case TokenKind::DoubleEq:
    case TokenKind::Eq:
    case TokenKind::Neq:
    case TokenKind::Lt:
    case TokenKind::Gt:
    case TokenKind::LtEq:
    case TokenKind::GtEq:
    case TokenKind::Spaceship:
    case TokenKind::Assignment:
    case TokenKind::Tilde:
    case TokenKind::TildeAsterisk:
    case TokenKind::ExclamationMarkTilde:
    case TokenKind::ExclamationMarkTildeAsterisk:
    case TokenKind::DoubleTilde:
    case TokenKind::DoubleTildeAsterisk:
    case TokenKind::ExclamationMarkDoubleTilde:
    case TokenKind::ExclamationMarkDoubleTildeAsterisk: return Precedence::Eq;
    case TokenKind::Plus:
    case TokenKind::Minus: return Precedence::PlusMinus;
    case TokenKind::Mul:
    case TokenKind::Div:
    case TokenKind::DuckIntDiv:
    case TokenKind::Mod:
    case TokenKind::StringConcat: return Precedence::MulDivMod;
    case TokenKind::Period: return Precedence::Period;
    case TokenKind::Colon: {
      // A colon is a path operator only before what starts a path: a name, a
      // double-quoted key or "[". Before anything else it is a slice's or a
      // named argument's colon. Read as a path there, it would fail the bound
      // before it, which then reads otherwise than its rendering, where the
      // colon stands elsewhere or not at all.
      const Token& next = parser.peek_nth_token_ref(1).token;
      if (next.kind == TokenKind::Word || next.kind == TokenKind::DoubleQuotedString ||
          next.kind == TokenKind::LBracket) {
        return Precedence::Colon;
      }
      return std::nullopt;
    }
    case TokenKind::DoubleColon:
    case TokenKind::LBracket:
    case TokenKind::ExclamationMark:
    case TokenKind::CaretAt: return Precedence::DoubleColon;
    case TokenKind::Ampersand: return Precedence::Ampersand;
    case TokenKind::Caret:
    case TokenKind::Sharp:
    case TokenKind::ShiftLeft:
    case TokenKind::ShiftRight: return Precedence::Caret;
    case TokenKind::Pipe:
    case TokenKind::DoubleSharp:
    case TokenKind::Overlap:
    case TokenKind::AtSign:
    case TokenKind::QuestionMarkDash:
    case TokenKind::AmpersandLeftAngleBracket:
    case TokenKind::AmpersandRightAngleBracket:
    case TokenKind::AmpersandLeftAngleBracketVerticalBar:
    case TokenKind::VerticalBarAmpersandRightAngleBracket:
    case TokenKind::TwoWayArrow:
    case TokenKind::LeftAngleBracketCaret:
    case TokenKind::RightAngleBracketCaret:
    case TokenKind::QuestionMarkSharp:
    case TokenKind::QuestionMarkDashVerticalBar:
    case TokenKind::QuestionMarkDoubleVerticalBar:
    case TokenKind::TildeEqual:
    case TokenKind::ShiftLeftVerticalBar:
    case TokenKind::VerticalBarShiftRight:
    case TokenKind::QuestionPipe: return Precedence::Pipe;
    case TokenKind::Arrow:
    case TokenKind::LongArrow:
    case TokenKind::HashArrow:
    case TokenKind::HashLongArrow:
    case TokenKind::AtArrow:
    case TokenKind::ArrowAt:
    case TokenKind::HashMinus:
    case TokenKind::AtQuestion:
    case TokenKind::AtAt:
    case TokenKind::Question:
    case TokenKind::QuestionAnd:
    case TokenKind::CustomBinaryOperator: return Precedence::OtherOperator;
    default: return std::nullopt;
  }
}

}  // namespace

std::uint8_t DialectHooks::get_next_precedence_full(const Parser& parser) const {
  if (std::optional<std::uint8_t> own = get_next_precedence(parser)) return *own;
  const Dialect& dialect = parser.dialect();
  const Token& token = parser.peek_token_ref().token;
  QSQL_LOG_DEBUG(log::Target::Dialect, "get_next_precedence_full() {}", to_string(token));
  std::optional<Precedence> precedence =
      token.kind == TokenKind::Word ? word_precedence(dialect, parser, token.word()->keyword)
                                    : operator_precedence(parser, token.kind);
  return precedence ? dialect.precedence_value(*precedence) : 0;
}

}  // namespace qsql
