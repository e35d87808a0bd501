// A FROM item: one table factor and the joins after it. Every joined factor
// is read under the stack guard and the recursion budget (parse_table_factor).

#include <fmt/core.h>

#include "ast/ast_statements.h"
#include "ast/table_ref.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "util/stack_guard.h"

namespace qsql {

namespace {

// The constructors of the ordinary joins, which all wrap a constraint.
enum class OrdinaryJoin : std::uint8_t {
  // An enumerator is picked from the keywords alone, before the factor and the constraint have
  // been read; parse_ordinary_join holds it meanwhile and turns it into the JoinOperator
  // alternative of the same name at the end.
  Join, Inner, Left, LeftOuter, LeftSemi, LeftAnti, Right, RightOuter, RightSemi, RightAnti,
  FullOuter, Semi, Anti, StraightJoin,
};

// Called last in parse_ordinary_join, once the constraint is known. Only one case runs, so the
// constraint is moved exactly once, into the alternative that is returned.
JoinOperator ordinary_join_operator(OrdinaryJoin join, JoinConstraint constraint) {
  switch (join) {
    case OrdinaryJoin::Join: return {JoinOperator::Join{std::move(constraint)}};
    case OrdinaryJoin::Inner: return {JoinOperator::Inner{std::move(constraint)}};
    case OrdinaryJoin::Left: return {JoinOperator::Left{std::move(constraint)}};
    case OrdinaryJoin::LeftOuter: return {JoinOperator::LeftOuter{std::move(constraint)}};
    case OrdinaryJoin::LeftSemi: return {JoinOperator::LeftSemi{std::move(constraint)}};
    case OrdinaryJoin::LeftAnti: return {JoinOperator::LeftAnti{std::move(constraint)}};
    case OrdinaryJoin::Right: return {JoinOperator::Right{std::move(constraint)}};
    case OrdinaryJoin::RightOuter: return {JoinOperator::RightOuter{std::move(constraint)}};
    case OrdinaryJoin::RightSemi: return {JoinOperator::RightSemi{std::move(constraint)}};
    case OrdinaryJoin::RightAnti: return {JoinOperator::RightAnti{std::move(constraint)}};
    case OrdinaryJoin::FullOuter: return {JoinOperator::FullOuter{std::move(constraint)}};
    case OrdinaryJoin::Semi: return {JoinOperator::Semi{std::move(constraint)}};
    case OrdinaryJoin::Anti: return {JoinOperator::Anti{std::move(constraint)}};
    case OrdinaryJoin::StraightJoin: return {JoinOperator::StraightJoin{std::move(constraint)}};
  }
  // Each enumerator returns inside the switch, so this line only gives the function a result for a
  // value outside the enumeration.
  return {JoinOperator::Join{std::move(constraint)}};
}

// LEFT or RIGHT has been taken: OUTER, SEMI, ANTI or JOIN must follow.
Result<OrdinaryJoin> parse_side_join(Parser& p, bool left) {
  const Token& next = p.next_token().token;
  // A token that is not a word maps to NoKeyword and so ends in the default branch as a syntax
  // error. The token has been taken by then, so this function cannot report "no join" to its
  // caller.
  const Keyword keyword = next.word() ? next.word()->keyword : Keyword::NoKeyword;
  // Chooses between the two mirrored joins: after RIGHT, left is false, so RIGHT SEMI JOIN picks r
  // and gives RightSemi.
  const auto pick = [left](OrdinaryJoin l, OrdinaryJoin r) { return left ? l : r; };
  switch (keyword) {
    case Keyword::OUTER:
      TRY(p.expect_keyword_is(Keyword::JOIN));
      return pick(OrdinaryJoin::LeftOuter, OrdinaryJoin::RightOuter);
    case Keyword::SEMI:
      TRY(p.expect_keyword_is(Keyword::JOIN));
      return pick(OrdinaryJoin::LeftSemi, OrdinaryJoin::RightSemi);
    case Keyword::ANTI:
      TRY(p.expect_keyword_is(Keyword::JOIN));
      return pick(OrdinaryJoin::LeftAnti, OrdinaryJoin::RightAnti);
    case Keyword::JOIN: return pick(OrdinaryJoin::Left, OrdinaryJoin::Right);
    default:
      return ParserError::syntax(
          fmt::format("expected OUTER, SEMI, ANTI or JOIN after {}", left ? "LEFT" : "RIGHT"));
  }
}

// The ordinary join the next words begin, taken; none when they begin no join.
Result<std::optional<OrdinaryJoin>> parse_ordinary_join_keywords(Parser& p, bool natural) {
  const TokenWithSpan& next = p.peek_token_ref();
  // The keyword is copied out of the peeked token because some branches below call next_token and
  // still compare against it afterwards, as the LEFT/RIGHT and SEMI/ANTI cases do.
  const Keyword keyword = next.token.word() ? next.token.word()->keyword : Keyword::NoKeyword;
  switch (keyword) {
    case Keyword::INNER:
    case Keyword::JOIN: {
      // INNER is optional and JOIN is not. For a plain JOIN this call takes nothing and returns
      // false, and the next line takes the JOIN, so the two spellings stay apart as Inner and
      // Join.
      const bool inner = p.parse_keyword(Keyword::INNER);
      TRY(p.expect_keyword_is(Keyword::JOIN));
      return inner ? OrdinaryJoin::Inner : OrdinaryJoin::Join;
    }
    case Keyword::LEFT:
    case Keyword::RIGHT:
      p.next_token();
      return TRY(parse_side_join(p, keyword == Keyword::LEFT));
    case Keyword::FULL:
      p.next_token();
      // The result is dropped on purpose of the grammar: FULL JOIN and FULL OUTER JOIN both yield
      // FullOuter.
      p.parse_keyword(Keyword::OUTER);
      TRY(p.expect_keyword_is(Keyword::JOIN));
      return OrdinaryJoin::FullOuter;
    case Keyword::SEMI:
    case Keyword::ANTI:
      p.next_token();
      TRY(p.expect_keyword_is(Keyword::JOIN));
      return keyword == Keyword::SEMI ? OrdinaryJoin::Semi : OrdinaryJoin::Anti;
    case Keyword::STRAIGHT_JOIN:
      // STRAIGHT_JOIN is the whole join keyword, so no JOIN is expected after it.
      p.next_token();
      return OrdinaryJoin::StraightJoin;
    // parse_join takes a leading OUTER itself, as the start of OUTER APPLY, so this case is met
    // only when OUTER follows NATURAL.
    case Keyword::OUTER: return p.expected("LEFT, RIGHT, or FULL", next);
    default:
      // NATURAL has already been taken, so a join has to follow it. Without NATURAL the same
      // situation is simply the normal end of the join list, and nothing has been taken.
      if (natural) return p.expected("a join type after NATURAL", next);
      return std::optional<OrdinaryJoin>();
  }
}

// Decides whether parse_ordinary_join nests the rest of the chain, and takes nothing itself. Other
// openers such as CROSS, NATURAL or ASOF do not start a nest, though once one is started
// parse_joins reads them inside it too.
bool begins_a_chained_join(const Parser& p) {
  const Token& next = p.peek_token_ref().token;
  return next.is_keyword(Keyword::INNER) || next.is_keyword(Keyword::JOIN) ||
         next.is_keyword(Keyword::LEFT) || next.is_keyword(Keyword::RIGHT) ||
         next.is_keyword(Keyword::FULL);
}

// The global flag starts as false here; parse_joins overwrites it, since only that loop knows
// whether GLOBAL stood before the join.
Join join_of(TableFactor relation, JoinOperator op) { return Join{std::move(relation), false, std::move(op)}; }

// After CROSS: JOIN (with ON / USING where the dialect allows it) or APPLY.
Result<Join> parse_cross_join(Parser& p) {
  // Peeked before the keyword tests so that the error below can show the token that stood after
  // CROSS. It is used only when neither test has taken anything.
  const TokenWithSpan& after = p.peek_token_ref();
  if (p.parse_keyword(Keyword::APPLY)) return join_of(TRY(parse_table_factor(p)), {JoinOperator::CrossApply{}});
  if (!p.parse_keyword(Keyword::JOIN)) return p.expected("JOIN or APPLY after CROSS", after);
  TableFactor relation = TRY(parse_table_factor(p));
  JoinConstraint constraint{JoinConstraint::None{}};
  // Without dialect support the constraint stays None and an ON is left unread. Since ON begins no
  // join, the loop in parse_joins then stops in front of it.
  if (p.dialect().supports_cross_join_constraint()) constraint = TRY(parse_join_constraint(p, false));
  return join_of(std::move(relation), {JoinOperator::CrossJoin{std::move(constraint)}});
}

// After ASOF: JOIN factor MATCH_CONDITION (expr) [constraint].
Result<Join> parse_asof_join(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::JOIN));
  TableFactor relation = TRY(parse_table_factor(p));
  // MATCH_CONDITION is mandatory and comes before the constraint, whereas the ON or USING after it
  // may be missing, which gives None.
  TRY(p.expect_keyword_is(Keyword::MATCH_CONDITION));
  Expr match_condition = TRY(parse_parenthesized_expr(p));
  JoinConstraint constraint = TRY(parse_join_constraint(p, false));
  return join_of(std::move(relation), {JoinOperator::AsOf{std::move(match_condition), std::move(constraint)}});
}

// The array joins of the dialects that have them; none (nothing taken) otherwise.
Result<std::optional<Join>> parse_array_join(Parser& p) {
  JoinOperator op;
  // The words are taken as a whole sequence or not at all. That matters for INNER and LEFT, which
  // also begin ordinary joins: LEFT JOIN must still be intact when parse_ordinary_join looks at
  // it.
  if (p.parse_keywords({Keyword::INNER, Keyword::ARRAY, Keyword::JOIN})) {
    op.kind = JoinOperator::InnerArrayJoin{};
  } else if (p.parse_keywords({Keyword::LEFT, Keyword::ARRAY, Keyword::JOIN})) {
    op.kind = JoinOperator::LeftArrayJoin{};
  } else if (p.parse_keywords({Keyword::ARRAY, Keyword::JOIN})) {
    op.kind = JoinOperator::ArrayJoin{};
  } else {
    return std::optional<Join>();
  }
  // Array joins carry no constraint, so none is read after the factor.
  return join_of(TRY(parse_table_factor(p)), std::move(op));
}

// [NATURAL] join keywords, the factor and its constraint; none when no join
// begins here. Where joins do not chain left to right, the rest of the chain
// nests into the joined factor before its own constraint is read.
Result<std::optional<Join>> parse_ordinary_join(Parser& p) {
  const bool natural = p.parse_keyword(Keyword::NATURAL);
  const std::optional<OrdinaryJoin> ordinary = TRY(parse_ordinary_join_keywords(p, natural));
  // Only reached without NATURAL, because a NATURAL that no join follows has already failed.
  // Nothing has been taken, which lets parse_joins end its list here.
  if (!ordinary) return std::optional<Join>();
  TableFactor relation = TRY(parse_table_factor(p));
  // With a JOIN b JOIN c ON x ON y, the factor b is followed by JOIN, so parse_joins reads JOIN c
  // ON x and stops at the second ON. The relation becomes the nest (b JOIN c ON x), and ON y is
  // left for the outer join. With a JOIN b ON x JOIN c ON y, the factor b is followed by ON, so
  // nothing nests and parse_joins collects two joins side by side.
  if (!p.dialect().supports_left_associative_joins_without_parens() && begins_a_chained_join(p)) {
    std::vector<Join> joins = TRY(parse_joins(p));
    TableWithJoins nest{std::move(relation), std::move(joins)};
    relation = TableFactor::NestedJoin{Box<TableWithJoins>(std::move(nest)), {}};
  }
  // Has to come after the nesting above, or the innermost ON would be attached to the outer join.
  JoinConstraint constraint = TRY(parse_join_constraint(p, natural));
  return join_of(std::move(relation), ordinary_join_operator(*ordinary, std::move(constraint)));
}

// Tries the forms in an order that matters: CROSS, OUTER and ASOF commit on their first word, and
// the array joins go before the ordinary ones because both can begin with INNER or LEFT. An empty
// result means that no join begins here.
Result<std::optional<Join>> parse_join(Parser& p) {
  if (p.parse_keyword(Keyword::CROSS)) return TRY(parse_cross_join(p));
  if (p.parse_keyword(Keyword::OUTER)) {
    TRY(p.expect_keyword_is(Keyword::APPLY));
    return join_of(TRY(parse_table_factor(p)), {JoinOperator::OuterApply{}});
  }
  if (p.parse_keyword(Keyword::ASOF)) return TRY(parse_asof_join(p));
  if (p.dialect().join_operator_gate()) {
    if (std::optional<Join> join = TRY(parse_array_join(p))) return join;
  }
  return parse_ordinary_join(p);
}

}  // namespace

// Also called for the contents of parentheses, which makes it part of the recursion through
// parse_table_factor; hence the stack guard. A lone factor gives an empty joins list, which
// parse_parenthesized_factor relies on to tell it from a join.
Result<TableWithJoins> parse_table_and_joins(Parser& p) {
  return stack_guarded([&]() -> Result<TableWithJoins> {
    TableWithJoins item;
    item.relation = TRY(parse_table_factor(p));
    item.joins = TRY(parse_joins(p));
    return item;
  });
}

// Collects joins until parse_join finds none, so an empty list is a valid result.
// parse_ordinary_join calls back into this loop for nested chains, in which case the loop ends at
// the ON or USING belonging to the outer join.
Result<std::vector<Join>> parse_joins(Parser& p) {
  std::vector<Join> joins;
  while (true) {
    const bool global = p.parse_keyword(Keyword::GLOBAL);
    std::optional<Join> join = TRY(parse_join(p));
    if (!join) {
      // A GLOBAL that no join follows is left unread, for the statement to
      // refuse: dropped, it would vanish from the rewritten statement.
      if (global) p.prev_token();
      return joins;
    }
    // Set after parsing because the join readers build every Join with global as false.
    join->global = global;
    joins.push_back(std::move(*join));
    // Accounts for each stored join by its size; a refusal ends the parse with an error, so a long
    // join list cannot grow without being counted.
    TRY(p.take_tree_bytes(sizeof(Join)));
  }
}

Result<JoinConstraint> parse_join_constraint(Parser& p, bool natural) {
  // NATURAL replaces a written constraint, so an ON or USING after such a join is not read here.
  if (natural) return JoinConstraint{JoinConstraint::Natural{}};
  if (p.parse_keyword(Keyword::ON)) return JoinConstraint{JoinConstraint::On{TRY(parse_expr(p))}};
  if (p.parse_keyword(Keyword::USING)) {
    return JoinConstraint{
        JoinConstraint::Using{TRY(parse_parenthesized_qualified_column_list(p, true, false))}};
  }
  // A missing constraint is not an error at this level: the join is built with None.
  return JoinConstraint{JoinConstraint::None{}};
}

// Both parentheses are required, and only the expression between them is returned.
Result<Expr> parse_parenthesized_expr(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  Expr expr = TRY(parse_expr(p));
  TRY(p.expect_token(TokenKind::RParen));
  return expr;
}

}  // namespace qsql
