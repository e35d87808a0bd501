#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ast/unit_kind.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

class Writer;

// The infix operator of a binary expression, and the comparison of ANY and ALL.
struct BinaryOperator {
  QSQL_UNIT_KIND(Plus);
  QSQL_UNIT_KIND(Minus);
  QSQL_UNIT_KIND(Multiply);
  QSQL_UNIT_KIND(Divide);
  QSQL_UNIT_KIND(Modulo);
  QSQL_UNIT_KIND(StringConcat);
  QSQL_UNIT_KIND(Gt);
  QSQL_UNIT_KIND(Lt);
  QSQL_UNIT_KIND(GtEq);
  QSQL_UNIT_KIND(LtEq);
  QSQL_UNIT_KIND(Spaceship);
  QSQL_UNIT_KIND(Eq);
  QSQL_UNIT_KIND(NotEq);
  QSQL_UNIT_KIND(And);
  QSQL_UNIT_KIND(Or);
  QSQL_UNIT_KIND(Xor);
  QSQL_UNIT_KIND(BitwiseOr);
  QSQL_UNIT_KIND(BitwiseAnd);
  QSQL_UNIT_KIND(BitwiseXor);
  QSQL_UNIT_KIND(DuckIntegerDivide);
  QSQL_UNIT_KIND(MyIntegerDivide);
  QSQL_UNIT_KIND(Match);
  QSQL_UNIT_KIND(Regexp);
  // An operator with no kind of its own, kept as written.
  struct Custom {
    std::string text;
    QSQL_MEMBERS(text)
    bool operator==(const Custom&) const = default;
  };
  QSQL_UNIT_KIND(PGBitwiseXor);
  QSQL_UNIT_KIND(PGBitwiseShiftLeft);
  QSQL_UNIT_KIND(PGBitwiseShiftRight);
  QSQL_UNIT_KIND(PGExp);
  QSQL_UNIT_KIND(PGOverlap);
  QSQL_UNIT_KIND(PGRegexMatch);
  QSQL_UNIT_KIND(PGRegexIMatch);
  QSQL_UNIT_KIND(PGRegexNotMatch);
  QSQL_UNIT_KIND(PGRegexNotIMatch);
  QSQL_UNIT_KIND(PGLikeMatch);
  QSQL_UNIT_KIND(PGILikeMatch);
  QSQL_UNIT_KIND(PGNotLikeMatch);
  QSQL_UNIT_KIND(PGNotILikeMatch);
  QSQL_UNIT_KIND(PGStartsWith);
  QSQL_UNIT_KIND(Arrow);
  QSQL_UNIT_KIND(LongArrow);
  QSQL_UNIT_KIND(HashArrow);
  QSQL_UNIT_KIND(HashLongArrow);
  QSQL_UNIT_KIND(AtAt);
  QSQL_UNIT_KIND(AtArrow);
  QSQL_UNIT_KIND(ArrowAt);
  QSQL_UNIT_KIND(HashMinus);
  QSQL_UNIT_KIND(AtQuestion);
  QSQL_UNIT_KIND(Question);
  QSQL_UNIT_KIND(QuestionAnd);
  QSQL_UNIT_KIND(QuestionPipe);
  // OPERATOR(schema.op): the name parts in order, the symbol last.
  struct PGCustomBinaryOperator {
    std::vector<std::string> parts;
    QSQL_MEMBERS(parts)
    bool operator==(const PGCustomBinaryOperator&) const = default;
  };
  QSQL_UNIT_KIND(Overlaps);
  QSQL_UNIT_KIND(DoubleHash);
  QSQL_UNIT_KIND(LtDashGt);
  QSQL_UNIT_KIND(AndLt);
  QSQL_UNIT_KIND(AndGt);
  QSQL_UNIT_KIND(LtLtPipe);
  QSQL_UNIT_KIND(PipeGtGt);
  QSQL_UNIT_KIND(AndLtPipe);
  QSQL_UNIT_KIND(PipeAndGt);
  QSQL_UNIT_KIND(LtCaret);
  QSQL_UNIT_KIND(GtCaret);
  QSQL_UNIT_KIND(QuestionHash);
  QSQL_UNIT_KIND(QuestionDash);
  QSQL_UNIT_KIND(QuestionDashPipe);
  QSQL_UNIT_KIND(QuestionDoublePipe);
  QSQL_UNIT_KIND(At);
  QSQL_UNIT_KIND(TildeEq);
  QSQL_UNIT_KIND(Assignment);

  Variant<Plus, Minus, Multiply, Divide, Modulo, StringConcat, Gt, Lt, GtEq, LtEq, Spaceship,
          Eq, NotEq, And, Or, Xor, BitwiseOr, BitwiseAnd, BitwiseXor, DuckIntegerDivide,
          MyIntegerDivide, Match, Regexp, Custom, PGBitwiseXor, PGBitwiseShiftLeft,
          PGBitwiseShiftRight, PGExp, PGOverlap, PGRegexMatch, PGRegexIMatch, PGRegexNotMatch,
          PGRegexNotIMatch, PGLikeMatch, PGILikeMatch, PGNotLikeMatch, PGNotILikeMatch,
          PGStartsWith, Arrow, LongArrow, HashArrow, HashLongArrow, AtAt, AtArrow, ArrowAt,
          HashMinus, AtQuestion, Question, QuestionAnd, QuestionPipe, PGCustomBinaryOperator,
          Overlaps, DoubleHash, LtDashGt, AndLt, AndGt, LtLtPipe, PipeGtGt, AndLtPipe,
          PipeAndGt, LtCaret, GtCaret, QuestionHash, QuestionDash, QuestionDashPipe,
          QuestionDoublePipe, At, TildeEq, Assignment>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(BinaryOperator)
  void fmt(Writer& w) const;
};

// The text of every operator kind, indexed by the kind's position. The two
// kinds that carry their own text (`Custom`, `PGCustomBinaryOperator`) have an
// empty entry: their text comes from the payload. `BitwiseXor` and `PGExp`
// share "^"; only the parser can tell them apart.
inline constexpr std::array<std::string_view, 69> kBinaryOperatorTexts = {
    "+",   "-",   "*",   "/",   "%",   "||",  ">",    "<",   ">=",  "<=",  "<=>", "=",
    "<>",  "AND", "OR",  "XOR", "|",   "&",   "^",    "//",  "DIV", "MATCH", "REGEXP", "",
    "#",   "<<",  ">>",  "^",   "&&",  "~",   "~*",   "!~",  "!~*", "~~",  "~~*", "!~~",
    "!~~*", "^@", "->",  "->>", "#>",  "#>>", "@@",   "@>",  "<@",  "#-",  "@?",  "?",
    "?&",  "?|",  "",    "OVERLAPS", "##", "<->", "&<", "&>", "<<|", "|>>", "&<|", "|&>",
    "<^",  ">^",  "?#",  "?-",  "?-|", "?||", "@",    "~=",  ":=",
};
static_assert(kBinaryOperatorTexts.size() ==
              variant_size_v<decltype(BinaryOperator::kind)>);

// The prefix or postfix operator of a unary expression. Where it stands
// relative to its operand is decided by the expression, not here.
enum class UnaryOperator : std::uint8_t {
  AtDashAt,
  BangNot,
  BitwiseNot,
  DoubleAt,
  Hash,
  Plus,
  Minus,
  Not,
  PGAbs,
  PGCubeRoot,
  PGPostfixFactorial,
  PGPrefixFactorial,
  PGSquareRoot,
  QuestionDash,
  QuestionPipe,
};

inline constexpr std::array<std::string_view, 15> kUnaryOperatorTexts = {
    "@-@", "!", "~", "@@", "#", "+", "-", "NOT", "@", "||/", "!", "!!", "|/", "?-", "?|",
};
static_assert(kUnaryOperatorTexts.size() ==
              static_cast<std::size_t>(UnaryOperator::QuestionPipe) + 1);

constexpr std::string_view to_sql(UnaryOperator op) {
  return kUnaryOperatorTexts[static_cast<std::size_t>(op)];
}

void fmt(Writer& w, UnaryOperator op);

struct ObjectName;

// An operator name as OPERATOR(...), ORDER BY ... USING and the operator
// options write it: each "." between its parts takes blanks where a glued "."
// would merge with a part into another token.
struct OperatorNameText {
  const ObjectName& name;

  void fmt(Writer& w) const;
};

// How a cast was written: CAST(x AS t), TRY_CAST, SAFE_CAST or x::t. The kind
// picks the cast's whole template, so it has no text of its own.
enum class CastKind : std::uint8_t { Cast, TryCast, SafeCast, DoubleColon };

}  // namespace qsql
