/*
 * Works out how tightly the next token binds as an infix operator, and whether a keyword may stand
 * as an alias. For precedence, get_next_precedence_full lets get_next_precedence answer first.
 * Otherwise it sorts the token into a Precedence class, by keyword for words and by token kind for
 * the rest, and precedence_value turns that class into a number. The alias checks only test a
 * keyword against fixed lists of reserved words. Nothing here keeps state; the parser is only
 * peeked at, to tell apart words and colons whose meaning depends on what follows.
 */
#include "dialect/dialect.h"

#include <algorithm>
#include <array>

#include "parser/parser.h"
#include "util/log.h"

namespace qsql {
namespace {

// N is deduced from the array, so one linear search serves keyword lists of different lengths.
// NoKeyword is in none of the lists here, so a name that is not a keyword is never found.
template <std::size_t N>
bool is_one_of(Keyword keyword, const std::array<Keyword, N>& keywords) {
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

// Keywords that end a select item instead of naming it.
constexpr std::array<Keyword, 27> kReservedForColumnAlias = {
    Keyword::ANALYZE, Keyword::CLUSTER,   Keyword::DISTRIBUTE, Keyword::END,
    Keyword::EXCEPT,  Keyword::EXCLUDE,   Keyword::EXPLAIN,    Keyword::FETCH,
    Keyword::FROM,    Keyword::GROUP,     Keyword::HAVING,     Keyword::INTERSECT,
    Keyword::INTO,    Keyword::LATERAL,   Keyword::LIMIT,      Keyword::MINUS,
    Keyword::OFFSET,  Keyword::ORDER,     Keyword::RETURNING,  Keyword::SELECT,
    Keyword::SORT,    Keyword::TOP,       Keyword::UNION,      Keyword::VALUES,
    Keyword::VIEW,    Keyword::WHERE,     Keyword::WITH,
};

// Keywords that continue a FROM clause instead of naming a table.
constexpr std::array<Keyword, 57> kReservedForTableAlias = {
    Keyword::ANALYZE,         Keyword::ANTI,      Keyword::ARRAY,      Keyword::ASOF,
    Keyword::CLUSTER,         Keyword::CONNECT,   Keyword::CROSS,      Keyword::DISTRIBUTE,
    Keyword::END,             Keyword::EXCEPT,    Keyword::EXPLAIN,    Keyword::FETCH,
    Keyword::FOR,             Keyword::FORMAT,    Keyword::FROM,       Keyword::FULL,
    Keyword::GLOBAL,          Keyword::GROUP,     Keyword::HAVING,     Keyword::INNER,
    Keyword::INTERSECT,       Keyword::JOIN,      Keyword::LATERAL,    Keyword::LEFT,
    Keyword::LIMIT,           Keyword::MATCH_CONDITION, Keyword::MATCH_RECOGNIZE,
    Keyword::MINUS,           Keyword::NATURAL,   Keyword::OFFSET,     Keyword::ON,
    Keyword::OPEN,            Keyword::ORDER,     Keyword::OUTER,      Keyword::OUTPUT,
    Keyword::PARTITION,       Keyword::PIVOT,     Keyword::PREWHERE,   Keyword::QUALIFY,
    Keyword::RETURNING,       Keyword::RIGHT,     Keyword::SAMPLE,     Keyword::SELECT,
    Keyword::SEMI,            Keyword::SET,       Keyword::SETTINGS,   Keyword::SORT,
    Keyword::START,           Keyword::TABLESAMPLE, Keyword::TOP,      Keyword::UNION,
    Keyword::UNPIVOT,         Keyword::USING,     Keyword::VIEW,       Keyword::WHERE,
    Keyword::WINDOW,          Keyword::WITH,
};

// Kept apart from the alias lists because is_not_clause_keyword asks a narrower question: ORDER,
// for example, is refused as an alias but is not a clause keyword here.
constexpr std::array<Keyword, 4> kClauseKeywords = {Keyword::HAVING, Keyword::INTO, Keyword::LIMIT,
                                                     Keyword::WHERE};

// Shared by the plain and the negated form in word_precedence, so `a LIKE b` and `a NOT LIKE b`
// cannot drift into different classes.
constexpr std::array<Keyword, 7> kLikeKeywords = {Keyword::ILIKE,  Keyword::LIKE,  Keyword::MATCH,
                                                  Keyword::MEMBER, Keyword::REGEXP, Keyword::RLIKE,
                                                  Keyword::SIMILAR};

// The keyword of an unquoted word, else NoKeyword.
Keyword keyword_of(const TokenWithSpan& token) {
  const std::optional<Word> word = token.token.word();
  return word ? word->keyword : Keyword::NoKeyword;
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
      // AT counts as an operator only with both TIME and ZONE behind it. Index 1 is the token
      // after AT, since AT itself is still unconsumed. In `ts AT x` the result is nullopt and AT
      // is left for whoever reads on.
      if (keyword_of(parser.peek_nth_token_ref(1)) == Keyword::TIME &&
          keyword_of(parser.peek_nth_token_ref(2)) == Keyword::ZONE) {
        return Precedence::AtTimeZone;
      }
      return std::nullopt;
    // After an operand, NOT has no class of its own and takes that of the operator it negates: `a
    // NOT IN (1)` gives Between and `a NOT LIKE 'x'` gives Like. The word after it therefore has
    // to be peeked at before NOT is consumed.
    case Keyword::NOT: {
      Keyword next = keyword_of(parser.peek_nth_token_ref(1));
      if (next == Keyword::BETWEEN || next == Keyword::IN) return Precedence::Between;
      if (is_one_of(next, kLikeKeywords)) return Precedence::Like;
      // In a column definition NOT NULL is a constraint, not a test on the value before it. In
      // `DEFAULT 1 NOT NULL` the default has to end at 1; classing NOT as an operator there would
      // pull the constraint into the expression.
      if (next == Keyword::NULL_ && parser.mode() != ParserMode::ColumnDefinition) {
        return Precedence::Is;
      }
      return std::nullopt;
    }
    case Keyword::IS: return Precedence::Is;
    // Only a dialect with this operator may treat the word as a postfix test. The MySQL table
    // answers false, so there NOTNULL continues no expression.
    case Keyword::NOTNULL:
      if (dialect.supports_notnull_operator()) return Precedence::Is;
      return std::nullopt;
    case Keyword::BETWEEN:
    case Keyword::IN:
    case Keyword::OPERATOR:
    case Keyword::OVERLAPS: return Precedence::Between;
    case Keyword::DIV: return Precedence::MulDivMod;
    default:
      // The pattern-matching words are tested here rather than as cases so that kLikeKeywords
      // remains their single list. A word added to it gains both its plain and its negated form.
      if (is_one_of(keyword, kLikeKeywords)) return Precedence::Like;
      return std::nullopt;
  }
}

// Picks a class only; how the classes rank is up to each dialect's precedence_value. The parser is
// needed just for the colon, which takes one token of lookahead. A kind that is not listed, such
// as a comma or a closing parenthesis, gives nullopt and so ends the operand before it.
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
    // StringConcat shares the class of multiplication, so with a table that ranks MulDivMod above
    // PlusMinus, `a || b + c` groups as `(a || b) + c` unless get_next_precedence answers first.
    case TokenKind::StringConcat: return Precedence::MulDivMod;
    case TokenKind::Period: return Precedence::Period;
    case TokenKind::Colon: {
      // A colon before a number or string is a slice or a named argument, not an
      // operator.
      TokenKind next = parser.peek_nth_token_ref(1).token.kind;
      // In `arr[1:2]` the colon is followed by a number, so the lower bound ends at 1. In `a:b` a
      // word follows and the colon is an operator.
      if (next == TokenKind::Number || next == TokenKind::SingleQuotedString) return std::nullopt;
      return Precedence::Colon;
    }
    // A subscript or a trailing exclamation mark applies to the operand directly before it, hence
    // the same tight class as a cast: in `a + b[1]` the subscript belongs to b alone.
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

std::uint8_t Dialect::get_next_precedence_full(const Parser& parser) const {
  // The test is for presence, not for a nonzero value, so an answer of 0 from get_next_precedence
  // is final too and skips the general rules.
  if (std::optional<std::uint8_t> own = get_next_precedence(parser)) return *own;
  const Token& token = parser.peek_token_ref().token;
  QSQL_LOG_DEBUG(log::Target::Dialect, "get_next_precedence_full() {}", to_string(token));
  // The word() result may be dereferenced unchecked because the kind was just found to be Word.
  std::optional<Precedence> precedence =
      token.kind == TokenKind::Word ? word_precedence(*this, parser, token.word()->keyword)
                                    : operator_precedence(parser, token.kind);
  // 0 means that the token continues no expression. A dialect's table should therefore give every
  // class a power above 0, or that class could not be told from no operator at all.
  return precedence ? precedence_value(*precedence) : 0;
}

// In `SELECT a FROM t` FROM is on the list, so it is not taken as the name of a. LEFT is not on it
// and passes, although is_table_alias refuses it.
bool Dialect::is_column_alias(Keyword keyword, const Parser& /*parser*/) const {
  return !is_one_of(keyword, kReservedForColumnAlias);
}

// With explicit_ set the reserved list is not consulted and even FROM is accepted; otherwise the
// keyword has to pass is_column_alias.
bool Dialect::is_select_item_alias(bool explicit_, Keyword keyword, const Parser& parser) const {
  return explicit_ || is_column_alias(keyword, parser);
}

bool Dialect::is_not_clause_keyword(Keyword keyword, const Parser& /*parser*/) const {
  return !is_one_of(keyword, kClauseKeywords);
}

// The list is longer than the one for columns because joins and table modifiers may follow a
// table: in `FROM a LEFT JOIN b`, taking LEFT as the alias of a would lose the join type.
bool Dialect::is_table_alias(Keyword keyword, const Parser& /*parser*/) const {
  return !is_one_of(keyword, kReservedForTableAlias);
}

// Mirrors is_select_item_alias: explicit_ overrides the list, and without it a word such as JOIN
// or ON is refused.
bool Dialect::is_table_factor_alias(bool explicit_, Keyword keyword, const Parser& parser) const {
  return explicit_ || is_table_alias(keyword, parser);
}

}  // namespace qsql
