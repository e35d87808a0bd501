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

// Used both for the bare word and for the word after NOT, so a keyword added here gets the Like
// class in both forms.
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
      // Place 0 is AT itself. Without both TIME and ZONE after it, AT continues no expression, and
      // the operand before it ends there.
      if (keyword_of(parser.peek_nth_token_ref(1)) == Keyword::TIME &&
          keyword_of(parser.peek_nth_token_ref(2)) == Keyword::ZONE) {
        return Precedence::AtTimeZone;
      }
      return std::nullopt;
    // NOT after an operand has no class of its own; it takes that of the operator it negates. "a
    // NOT IN (1)" is read as Between and "a NOT LIKE b" as Like, the same classes these operators
    // have without NOT.
    case Keyword::NOT: {
      Keyword next = keyword_of(parser.peek_nth_token_ref(1));
      if (next == Keyword::BETWEEN || next == Keyword::IN) return Precedence::Between;
      if (is_like_keyword(next)) return Precedence::Like;
      // In "c INT DEFAULT 1 NOT NULL" the default must end at 1, leaving NOT NULL to be read as a
      // column option. In the other modes "a NOT NULL" is a test on a and binds as IS does.
      if (next == Keyword::NULL_ && parser.mode() != ParserMode::ColumnDefinition) {
        return Precedence::Is;
      }
      return std::nullopt;
    }
    case Keyword::IS: return Precedence::Is;
    // Where the dialect lacks this operator, the word gets no class and ends the expression.
    case Keyword::NOTNULL:
      if (dialect.supports_notnull_operator()) return Precedence::Is;
      return std::nullopt;
    case Keyword::BETWEEN:
    case Keyword::IN:
    case Keyword::OPERATOR:
    case Keyword::OVERLAPS: return Precedence::Between;
    // The class is given without asking the dialect. The expression node for DIV in MySQL is built
    // by MySqlHooks::parse_infix, which reads the operator when its turn comes.
    case Keyword::DIV: return Precedence::MulDivMod;
    default:
      // The remaining pattern words are found in the list above, so they need no cases of their
      // own here.
      if (is_like_keyword(keyword)) return Precedence::Like;
      return std::nullopt;
  }
}

// The one table of operator tokens and their classes: the class every dialect
// reads a token at, and the one PostgreSQL reads it at, which binds most of
// its symbolic operators at one common level. The colon, whose class depends
// on what follows it, is read in colon_precedence.
struct OperatorClasses {
  // The lookup key. The search stops at the first row of a kind, so a second row for the same kind
  // would never be read.
  TokenKind kind;
  // Read for OperatorReading::Shared, the reading get_next_precedence_full uses.
  Precedence shared;
  // Read for OperatorReading::PostgreSql. It must be filled in even when it equals the shared
  // class, since the lookup does not fall back from one column to the other.
  Precedence postgresql;
};

// Where the two columns differ, the PostgreSQL one is OtherOperator: "||" moves there from
// MulDivMod, "<<" from Caret and "&&" from And. A kind with no row, such as a comma or a closing
// parenthesis, continues no expression. Row order does not affect the result as long as each kind
// has one row.
constexpr OperatorClasses kOperatorClasses[] = {
    {TokenKind::DoubleEq, Precedence::Eq, Precedence::Eq},
    {TokenKind::Eq, Precedence::Eq, Precedence::Eq},
    {TokenKind::Neq, Precedence::Eq, Precedence::Eq},
    {TokenKind::Lt, Precedence::Eq, Precedence::Eq},
    {TokenKind::Gt, Precedence::Eq, Precedence::Eq},
    {TokenKind::LtEq, Precedence::Eq, Precedence::Eq},
    {TokenKind::GtEq, Precedence::Eq, Precedence::Eq},
    {TokenKind::Spaceship, Precedence::Eq, Precedence::Eq},
    {TokenKind::Assignment, Precedence::Eq, Precedence::Eq},
    {TokenKind::Tilde, Precedence::Eq, Precedence::Eq},
    {TokenKind::TildeAsterisk, Precedence::Eq, Precedence::Eq},
    {TokenKind::ExclamationMarkTilde, Precedence::Eq, Precedence::Eq},
    {TokenKind::ExclamationMarkTildeAsterisk, Precedence::Eq, Precedence::Eq},
    {TokenKind::DoubleTilde, Precedence::Eq, Precedence::Eq},
    {TokenKind::DoubleTildeAsterisk, Precedence::Eq, Precedence::Eq},
    {TokenKind::ExclamationMarkDoubleTilde, Precedence::Eq, Precedence::Eq},
    {TokenKind::ExclamationMarkDoubleTildeAsterisk, Precedence::Eq, Precedence::Eq},
    {TokenKind::Plus, Precedence::PlusMinus, Precedence::PlusMinus},
    {TokenKind::Minus, Precedence::PlusMinus, Precedence::PlusMinus},
    {TokenKind::Mul, Precedence::MulDivMod, Precedence::MulDivMod},
    {TokenKind::Div, Precedence::MulDivMod, Precedence::MulDivMod},
    {TokenKind::DuckIntDiv, Precedence::MulDivMod, Precedence::MulDivMod},
    {TokenKind::Mod, Precedence::MulDivMod, Precedence::MulDivMod},
    {TokenKind::StringConcat, Precedence::MulDivMod, Precedence::OtherOperator},
    {TokenKind::Period, Precedence::Period, Precedence::Period},
    {TokenKind::DoubleColon, Precedence::DoubleColon, Precedence::DoubleColon},
    {TokenKind::LBracket, Precedence::DoubleColon, Precedence::DoubleColon},
    {TokenKind::ExclamationMark, Precedence::DoubleColon, Precedence::OtherOperator},
    {TokenKind::CaretAt, Precedence::DoubleColon, Precedence::OtherOperator},
    {TokenKind::Ampersand, Precedence::Ampersand, Precedence::Ampersand},
    {TokenKind::Caret, Precedence::Caret, Precedence::Caret},
    {TokenKind::Sharp, Precedence::Caret, Precedence::OtherOperator},
    {TokenKind::ShiftLeft, Precedence::Caret, Precedence::OtherOperator},
    {TokenKind::ShiftRight, Precedence::Caret, Precedence::OtherOperator},
    {TokenKind::Pipe, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::DoubleSharp, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::Overlap, Precedence::And, Precedence::OtherOperator},
    {TokenKind::AtSign, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::QuestionMarkDash, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::AmpersandLeftAngleBracket, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::AmpersandRightAngleBracket, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::AmpersandLeftAngleBracketVerticalBar, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::VerticalBarAmpersandRightAngleBracket, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::TwoWayArrow, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::LeftAngleBracketCaret, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::RightAngleBracketCaret, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::QuestionMarkSharp, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::QuestionMarkDashVerticalBar, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::QuestionMarkDoubleVerticalBar, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::TildeEqual, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::ShiftLeftVerticalBar, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::VerticalBarShiftRight, Precedence::Pipe, Precedence::Pipe},
    {TokenKind::QuestionPipe, Precedence::Pipe, Precedence::OtherOperator},
    {TokenKind::Arrow, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::LongArrow, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::HashArrow, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::HashLongArrow, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::AtArrow, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::ArrowAt, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::HashMinus, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::AtQuestion, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::AtAt, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::Question, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::QuestionAnd, Precedence::OtherOperator, Precedence::OtherOperator},
    {TokenKind::CustomBinaryOperator, Precedence::OtherOperator, Precedence::OtherOperator},
};

// A colon is a path operator only before what starts a path: a name, a
// double-quoted key or "[". Before anything else it is a slice's or a named
// argument's colon. Read as a path there, it would fail the bound before it,
// which then reads otherwise than its rendering, where the colon stands
// elsewhere or not at all.
std::optional<Precedence> colon_precedence(const Parser& parser) {
  // Place 0 is the colon, so place 1 is what follows it, with whitespace skipped. In "a:b" a word
  // follows and the colon is a path operator; in "a[1:2]" a number follows, so the colon gets no
  // class and the lower bound ends at 1.
  const Token& next = parser.peek_nth_token_ref(1).token;
  if (next.kind == TokenKind::Word || next.kind == TokenKind::DoubleQuotedString ||
      next.kind == TokenKind::LBracket) {
    return Precedence::Colon;
  }
  return std::nullopt;
}

}  // namespace

// A plain search through the table, choosing the column by the reading asked for. The colon is not
// in the table, so asking for it here gives nullopt; callers that may meet one need
// colon_precedence, which can see the token after it.
std::optional<Precedence> operator_class(TokenKind kind, OperatorReading reading) {
  for (const OperatorClasses& row : kOperatorClasses) {
    if (row.kind == kind) {
      return reading == OperatorReading::PostgreSql ? row.postgresql : row.shared;
    }
  }
  return std::nullopt;
}

// Works out how strongly the next token binds, without moving the parser: the dialect's own answer
// first, then the class of the token, then the dialect's number for that class. Everything it
// calls on the parser only peeks, so the token is still there for whoever reads the operator.
std::uint8_t DialectHooks::get_next_precedence_full(const Parser& parser) const {
  // An own answer of 0 counts as an answer too: the optional then holds a value, and the shared
  // rules below are not asked. Only nullopt passes the token on to them.
  if (std::optional<std::uint8_t> own = get_next_precedence(parser)) return *own;
  const Dialect& dialect = parser.dialect();
  const Token& token = parser.peek_token_ref().token;
  QSQL_LOG_DEBUG(log::Target::Dialect, "get_next_precedence_full() {}", to_string(token));
  // The special cases must come before the table. Words are classed by keyword, the colon needs
  // the token after it, and "||" has a table row of MulDivMod that would win in a dialect where it
  // means OR. The word can be dereferenced unchecked because the kind was tested first.
  std::optional<Precedence> precedence =
      token.kind == TokenKind::Word    ? word_precedence(dialect, parser, token.word()->keyword)
      : token.kind == TokenKind::Colon ? colon_precedence(parser)
      : token.kind == TokenKind::StringConcat && dialect.supports_double_pipe_as_or()
          ? Precedence::Or
          : operator_class(token.kind, OperatorReading::Shared);
  // Classes become numbers only here, so dialects can rank the same class differently. No class
  // gives 0, the value for a token that does not continue the expression, such as a comma or the
  // end of the text.
  return precedence ? dialect.precedence_value(*precedence) : 0;
}

}  // namespace qsql
