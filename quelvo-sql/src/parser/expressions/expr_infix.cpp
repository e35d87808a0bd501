// Infix and postfix forms: binary operators and their token mapping, the
// comparisons with ANY, ALL and SOME, "::" casts, the postfix factorial and
// the entry to JSON access. The keyword predicates live in
// expr_predicates.cpp.

#include <fmt/core.h>

#include "ast/ast.h"
#include "dialect/string_backslashes.h"
#include "parser/dialect_hooks.h"
#include "parser/common/name_building.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "util/log.h"

namespace qsql {

namespace {

using InfixOp = BinaryOperator;

// The operator a token stands for in every dialect, or none.
std::optional<BinaryOperator> common_binary_operator(const Token& token) {
  // Only a first answer, which parse_infix may replace or fill in. Tokens whose meaning depends on
  // the dialect, such as Caret, Sharp, Overlap and the shifts, are left out on purpose: a case
  // here would make them operators everywhere.
  switch (token.kind) {
    case TokenKind::Eq:
    // Both spellings give Eq, so the tree does not keep whether = or == was written.
    case TokenKind::DoubleEq: return InfixOp{InfixOp::Eq{}};
    case TokenKind::Neq: return InfixOp{InfixOp::NotEq{}};
    case TokenKind::Lt: return InfixOp{InfixOp::Lt{}};
    case TokenKind::Gt: return InfixOp{InfixOp::Gt{}};
    case TokenKind::LtEq: return InfixOp{InfixOp::LtEq{}};
    case TokenKind::GtEq: return InfixOp{InfixOp::GtEq{}};
    case TokenKind::Spaceship: return InfixOp{InfixOp::Spaceship{}};
    case TokenKind::Plus: return InfixOp{InfixOp::Plus{}};
    case TokenKind::Minus: return InfixOp{InfixOp::Minus{}};
    case TokenKind::Mul: return InfixOp{InfixOp::Multiply{}};
    case TokenKind::Div: return InfixOp{InfixOp::Divide{}};
    case TokenKind::Mod: return InfixOp{InfixOp::Modulo{}};
    case TokenKind::StringConcat: return InfixOp{InfixOp::StringConcat{}};
    case TokenKind::Assignment: return InfixOp{InfixOp::Assignment{}};
    case TokenKind::Ampersand: return InfixOp{InfixOp::BitwiseAnd{}};
    case TokenKind::Pipe: return InfixOp{InfixOp::BitwiseOr{}};
    case TokenKind::Tilde: return InfixOp{InfixOp::PGRegexMatch{}};
    case TokenKind::TildeAsterisk: return InfixOp{InfixOp::PGRegexIMatch{}};
    case TokenKind::ExclamationMarkTilde: return InfixOp{InfixOp::PGRegexNotMatch{}};
    case TokenKind::ExclamationMarkTildeAsterisk: return InfixOp{InfixOp::PGRegexNotIMatch{}};
    case TokenKind::DoubleTilde: return InfixOp{InfixOp::PGLikeMatch{}};
    case TokenKind::DoubleTildeAsterisk: return InfixOp{InfixOp::PGILikeMatch{}};
    case TokenKind::ExclamationMarkDoubleTilde: return InfixOp{InfixOp::PGNotLikeMatch{}};
    case TokenKind::ExclamationMarkDoubleTildeAsterisk: return InfixOp{InfixOp::PGNotILikeMatch{}};
    case TokenKind::Arrow: return InfixOp{InfixOp::Arrow{}};
    case TokenKind::LongArrow: return InfixOp{InfixOp::LongArrow{}};
    case TokenKind::HashArrow: return InfixOp{InfixOp::HashArrow{}};
    case TokenKind::HashLongArrow: return InfixOp{InfixOp::HashLongArrow{}};
    case TokenKind::AtArrow: return InfixOp{InfixOp::AtArrow{}};
    case TokenKind::ArrowAt: return InfixOp{InfixOp::ArrowAt{}};
    case TokenKind::HashMinus: return InfixOp{InfixOp::HashMinus{}};
    case TokenKind::AtQuestion: return InfixOp{InfixOp::AtQuestion{}};
    case TokenKind::AtAt: return InfixOp{InfixOp::AtAt{}};
    case TokenKind::Question: return InfixOp{InfixOp::Question{}};
    case TokenKind::QuestionAnd: return InfixOp{InfixOp::QuestionAnd{}};
    case TokenKind::QuestionPipe: return InfixOp{InfixOp::QuestionPipe{}};
    case TokenKind::CustomBinaryOperator: return InfixOp{InfixOp::Custom{std::string(*token.text())}};
    case TokenKind::Word:
      // Words other than these four give none, which lets parse_infix hand them to
      // parse_infix_keyword.
      switch (token.word()->keyword) {
        case Keyword::AND: return InfixOp{InfixOp::And{}};
        case Keyword::OR: return InfixOp{InfixOp::Or{}};
        case Keyword::XOR: return InfixOp{InfixOp::Xor{}};
        case Keyword::OVERLAPS: return InfixOp{InfixOp::Overlaps{}};
        default: return std::nullopt;
      }
    default: return std::nullopt;
  }
}

// Asked only from the default case of parse_infix, for a dialect with geometric types and a token
// the common table does not know. A token with a case of its own in that switch never gets here.
std::optional<BinaryOperator> geometric_binary_operator(TokenKind kind) {
  switch (kind) {
    case TokenKind::TwoWayArrow: return InfixOp{InfixOp::LtDashGt{}};
    case TokenKind::ShiftLeftVerticalBar: return InfixOp{InfixOp::LtLtPipe{}};
    case TokenKind::VerticalBarShiftRight: return InfixOp{InfixOp::PipeGtGt{}};
    case TokenKind::AmpersandLeftAngleBracket: return InfixOp{InfixOp::AndLt{}};
    case TokenKind::AmpersandRightAngleBracket: return InfixOp{InfixOp::AndGt{}};
    case TokenKind::AmpersandLeftAngleBracketVerticalBar: return InfixOp{InfixOp::AndLtPipe{}};
    case TokenKind::VerticalBarAmpersandRightAngleBracket: return InfixOp{InfixOp::PipeAndGt{}};
    case TokenKind::LeftAngleBracketCaret: return InfixOp{InfixOp::LtCaret{}};
    case TokenKind::RightAngleBracketCaret: return InfixOp{InfixOp::GtCaret{}};
    case TokenKind::QuestionMarkSharp: return InfixOp{InfixOp::QuestionHash{}};
    case TokenKind::QuestionMarkDash: return InfixOp{InfixOp::QuestionDash{}};
    case TokenKind::QuestionMarkDashVerticalBar: return InfixOp{InfixOp::QuestionDashPipe{}};
    case TokenKind::QuestionMarkDoubleVerticalBar: return InfixOp{InfixOp::QuestionDoublePipe{}};
    case TokenKind::AtSign: return InfixOp{InfixOp::At{}};
    case TokenKind::TildeEqual: return InfixOp{InfixOp::TildeEq{}};
    case TokenKind::DoubleSharp: return InfixOp{InfixOp::DoubleHash{}};
    default: return std::nullopt;
  }
}

// The operators that may stand before ANY, ALL or SOME. The error text in parse_binary_operator
// spells out the same fourteen, so a change to one list belongs in the other too.
bool is_list_comparison_operator(const BinaryOperator& op) {
  return qsql::visit(
      [](const auto& kind) {
        using K = std::decay_t<decltype(kind)>;
        // Each operator is a type of its own, so the test compares types. K has const and the
        // reference stripped; otherwise no comparison would match.
        return std::is_same_v<K, InfixOp::Gt> || std::is_same_v<K, InfixOp::Lt> ||
               std::is_same_v<K, InfixOp::GtEq> || std::is_same_v<K, InfixOp::LtEq> ||
               std::is_same_v<K, InfixOp::Eq> || std::is_same_v<K, InfixOp::NotEq> ||
               std::is_same_v<K, InfixOp::PGRegexMatch> || std::is_same_v<K, InfixOp::PGRegexIMatch> ||
               std::is_same_v<K, InfixOp::PGRegexNotMatch> ||
               std::is_same_v<K, InfixOp::PGRegexNotIMatch> || std::is_same_v<K, InfixOp::PGLikeMatch> ||
               std::is_same_v<K, InfixOp::PGILikeMatch> || std::is_same_v<K, InfixOp::PGNotLikeMatch> ||
               std::is_same_v<K, InfixOp::PGNotILikeMatch>;
      },
      op.kind);
}

// Shared by parse_infix and parse_infix_keyword for a token that cannot continue an expression in
// the current dialect. It only builds the error; the caller returns it.
ParserError no_infix_parser(const TokenWithSpan& token) {
  return ParserError::syntax(
      fmt::format("No infix parser for token {}{}", to_string(token), to_string(token.span.start)));
}

}  // namespace

// Takes the finished left operand, consumes the operator that follows and returns the larger
// expression built around both. The choices run in order: the dialect's own hook, a binary
// operator, a keyword form, then the postfix forms. The precedence is passed on to whatever reads
// a right operand.
Result<Expr> parse_infix(Parser& p, Expr left, std::uint8_t precedence) {
  // The hook is given left without a move, because the general path below still needs it when the
  // hook returns nothing. A result that is present is final, even when it holds an error.
  if (std::optional<Result<Expr>> own = hooks_of(p.dialect()).parse_infix(p, left, precedence)) {
    return std::move(*own);
  }
  const TokenWithSpan& token = p.next_token();
  QSQL_LOG_DEBUG(log::Target::Parser, "infix: {}", to_string(token));
  const bool postgres = p.is_dialect(DialectTypeId::PostgreSql);
  // The table's answer stands unless a case below changes it. A case that finds its dialect test
  // false leaves it as it was, which for tokens missing from the table means no operator.
  std::optional<BinaryOperator> op = common_binary_operator(token.token);
  switch (token.token.kind) {
    case TokenKind::Caret:
      // The same token is exponentiation in PostgreSQL and bitwise XOR elsewhere.
      op = postgres ? InfixOp{InfixOp::PGExp{}} : InfixOp{InfixOp::BitwiseXor{}};
      break;
    case TokenKind::Sharp:
      if (postgres) op = InfixOp{InfixOp::PGBitwiseXor{}};
      break;
    case TokenKind::CaretAt:
      if (postgres) op = InfixOp{InfixOp::PGStartsWith{}};
      break;
    case TokenKind::StringConcat:
      // The table has already made this StringConcat; here a || b turns into a logical OR for
      // dialects that read it so.
      if (p.dialect().supports_double_pipe_as_or()) op = InfixOp{InfixOp::Or{}};
      break;
    case TokenKind::Overlap:
      if (postgres) {
        op = InfixOp{InfixOp::PGOverlap{}};
      } else if (p.dialect().supports_double_ampersand_operator()) {
        return parse_double_ampersand(p, std::move(left), precedence, token);
      }
      break;
    case TokenKind::ShiftLeft:
      if (p.dialect().supports_bitwise_shift_operators()) op = InfixOp{InfixOp::PGBitwiseShiftLeft{}};
      break;
    case TokenKind::ShiftRight:
      if (p.dialect().supports_bitwise_shift_operators()) op = InfixOp{InfixOp::PGBitwiseShiftRight{}};
      break;
    case TokenKind::Word:
      // Other words keep the table's answer, so AND, OR, XOR and OVERLAPS stay binary operators.
      if (postgres && token.token.is_keyword(Keyword::OPERATOR)) {
        op = TRY(parse_pg_custom_operator_name(p));
      }
      break;
    default:
      if (!op && p.dialect().supports_geometric_types()) op = geometric_binary_operator(token.token.kind);
      break;
  }
  // Comes before the keyword test, so a word that is a binary operator never reaches
  // parse_infix_keyword.
  if (op) return parse_binary_operator(p, std::move(left), std::move(*op), precedence, token);
  if (token.token.kind == TokenKind::Word) return parse_infix_keyword(p, std::move(left), precedence, token);
  switch (token.token.kind) {
    case TokenKind::DoubleColon: {
      // What follows :: is read as a type and not as an operand, so precedence plays no part here.
      TRY_ASSIGN(DataType type, parse_data_type(p));
      return Expr{Box<Expr::Cast>(
          Expr::Cast{CastKind::DoubleColon, std::move(left), std::move(type), false, std::nullopt})};
    }
    case TokenKind::ExclamationMark:
      // Leaving the switch leads to the error at the end, as it does for every form the dialect
      // does not have.
      if (!p.dialect().supports_factorial_operator()) break;
      return Expr{Expr::UnaryOp{UnaryOperator::PGPostfixFactorial, std::move(left)}};
    case TokenKind::Colon:
    case TokenKind::LBracket:
      // A colon opens a JSON path whatever the dialect, a bracket only with PartiQL support. That
      // test comes before the PostgreSQL one, so it wins if both hold.
      if (token.token.kind == TokenKind::Colon || p.dialect().supports_partiql()) {
        // The path parser reads the opening colon or bracket itself, so the token is given back
        // first.
        p.prev_token();
        TRY_ASSIGN(JsonPath path, parse_json_path(p));
        return Expr{Expr::JsonAccess{std::move(left), std::move(path)}};
      }
      // PostgreSQL binds "[" after any form, as in (x::text[])[1] written
      // without the parentheses: the subscripts apply to what came before.
      if (!postgres) break;
      // Given back for the same reason: parse_compound_expr starts at the bracket.
      p.prev_token();
      return parse_compound_expr(p, std::move(left));
    default: break;
  }
  return no_infix_parser(token);
}

// "&&" is MySQL's AND, read at AND's binding power, below every comparison:
// a = 1 && b = 2 is (a = 1) AND (b = 2). The tree holds each one in
// parentheses, the rendering that the readings of NOT, BINARY, SELECT and WITH
// before it (expr_prefix.cpp) were made to read back.
Result<Expr> parse_double_ampersand(Parser& p, Expr left, std::uint8_t precedence,
                                            const TokenWithSpan& op_token) {
  // The shared function is used with And as the operator, so && followed by ANY, ALL or SOME is
  // refused there, And not being a list comparison. The token is handed on for the position in
  // that error.
  TRY_ASSIGN(Expr conjunction,
             parse_binary_operator(p, std::move(left), InfixOp{InfixOp::And{}}, precedence, op_token));
  return Expr{Expr::Nested{std::move(conjunction)}};
}

// Starts after the word OPERATOR and reads the parenthesised name, one token for each part between
// periods. OPERATOR(pg_catalog.+) gives the parts pg_catalog and +. The loop takes a token before
// it looks for a period, so there is at least one part.
Result<BinaryOperator> parse_pg_custom_operator_name(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  std::vector<std::string> parts;
  do {
    parts.push_back(token_as_read(p.next_token().token, string_backslashes_of(p.dialect())));
  } while (p.consume_token(TokenKind::Period));
  TRY(p.expect_token(TokenKind::RParen));
  return InfixOp{InfixOp::PGCustomBinaryOperator{std::move(parts)}};
}

// Builds a plain binary expression, or an AllOp or AnyOp when ALL, ANY or SOME comes right after
// the operator. The operator token itself is already consumed, and op_token serves only to place
// an error.
Result<Expr> parse_binary_operator(Parser& p, Expr left, BinaryOperator op, std::uint8_t precedence,
                                           const TokenWithSpan& op_token) {
  const Token& next = p.peek_token_ref().token;
  const bool all = next.is_keyword(Keyword::ALL);
  const bool any = next.is_keyword(Keyword::ANY);
  const bool some = next.is_keyword(Keyword::SOME);
  if (!all && !any && !some) {
    // The right operand is read with the precedence this operator was entered with, so that number
    // decides how far it reaches.
    TRY_ASSIGN(Expr right, parse_subexpr_with_stack_check(p, precedence));
    return Expr{Expr::BinaryOp{std::move(left), std::move(op), std::move(right)}};
  }
  p.next_token();
  TRY(p.expect_token(TokenKind::LParen));
  const Token& first = p.peek_token_ref().token;
  const bool query = first.is_keyword(Keyword::SELECT) || first.is_keyword(Keyword::WITH);
  // A subquery needs its opening parenthesis back, so that the sub-expression parser reads (SELECT
  // ...) whole, closing parenthesis included. For x = ANY (arr) the parenthesis stays consumed,
  // the right side is just arr, and the closing one is expected below.
  if (query) p.prev_token();
  TRY_ASSIGN(Expr right, parse_subexpr_with_stack_check(p, precedence));
  if (!query) TRY(p.expect_token(TokenKind::RParen));
  // Tested only after the right side is read, so a syntax error inside the parentheses is reported
  // ahead of an unsuitable operator. In a + ANY (b) the right side parses and the + is then
  // refused.
  if (!is_list_comparison_operator(op)) {
    return ParserError::syntax(fmt::format(
        "Expected one of [=, >, <, =>, =<, !=, ~, ~*, !~, !~*, ~~, ~~*, !~~, !~~*] as comparison "
        "operator, found: {}{}",
        to_string(op), to_string(op_token.span.start)));
  }
  if (all) return Expr{Expr::AllOp{std::move(left), std::move(op), std::move(right)}};
  // SOME shares the node with ANY; the last field records which of the two was written.
  return Expr{Expr::AnyOp{std::move(left), std::move(op), std::move(right), some}};
}

// Handles the words that are not binary operators. The keyword is already consumed on entry, which
// suits AT, IS, MEMBER and COLLATE, whose functions carry on from the token after it.
Result<Expr> parse_infix_keyword(Parser& p, Expr left, std::uint8_t precedence,
                                         const TokenWithSpan& token) {
  switch (token.token.word()->keyword) {
    case Keyword::AT: return parse_at_time_zone(p, std::move(left), precedence);
    case Keyword::NOT:
    case Keyword::IN:
    case Keyword::BETWEEN:
    case Keyword::LIKE:
    case Keyword::ILIKE:
    case Keyword::SIMILAR:
    case Keyword::REGEXP:
    case Keyword::RLIKE:
      // The predicate parser wants to see the keyword itself, because x NOT IN (...) and x IN
      // (...) both enter through it and it has to tell them apart.
      p.prev_token();
      return parse_negatable_predicate(p, std::move(left));
    case Keyword::IS: return parse_is(p, std::move(left));
    case Keyword::MEMBER: return parse_member_of(p, std::move(left));
    case Keyword::NOTNULL:
      if (!p.dialect().supports_notnull_operator()) break;
      // A postfix form: nothing is read after the word, and the node holds only the operand.
      return Expr{Expr::IsNotNull{std::move(left)}};
    case Keyword::COLLATE:
      // PostgreSQL binds COLLATE after any form, as in x::text COLLATE "C".
      if (!p.is_dialect(DialectTypeId::PostgreSql)) break;
      return parse_trailing_collate(p, std::move(left));
    default: break;
  }
  return no_infix_parser(token);
}

}  // namespace qsql
