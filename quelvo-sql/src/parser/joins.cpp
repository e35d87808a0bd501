// A FROM item: one table factor and the joins after it, each join with its
// operator and its ON, USING or NATURAL constraint.

#include <fmt/core.h>

#include "ast/ast_queries.h"
#include "parser/parser.h"
#include "util/stack_guard.h"

namespace qsql {

namespace {

// Turns a FROM item into a table factor and the list of joins after it. The loop in parse_joins
// tries the special joins first, then the ordinary ones, whose keywords select a constructor
// before the factor and constraint are read; the constraint is then handed to that constructor. An
// empty optional from either reader means no such join starts here, while an error ends the parse.
// Joined factors are read under the stack guard because they can nest.
Result<TableFactor> parse_table_factor_with_stack_check(Parser& p) {
  return stack_guarded([&] { return p.parse_table_factor(); });
}

// NATURAL stands before the join keywords, so the caller has already taken it and passes it as a
// flag. It then replaces ON and USING, which are not looked for. A join with neither clause gets
// None rather than an error.
Result<JoinConstraint> parse_join_constraint(Parser& p, bool natural) {
  if (natural) return JoinConstraint{JoinConstraint::Natural{}};
  if (p.parse_keyword(Keyword::ON)) return JoinConstraint{JoinConstraint::On{TRY(p.parse_expr())}};
  if (p.parse_keyword(Keyword::USING)) {
    return JoinConstraint{
        JoinConstraint::Using{TRY(p.parse_parenthesized_qualified_column_list(true, false))}};
  }
  return JoinConstraint{JoinConstraint::None{}};
}

Result<Expr> parse_parenthesized_expr(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(Expr expr, p.parse_expr());
  TRY(p.expect_token(TokenKind::RParen));
  return expr;
}

// How a join operator wraps the constraint read after its table factor.
using JoinConstructor = JoinOperator (*)(JoinConstraint);

// One instance per operator kind gives them all the same signature, so the operator can be chosen
// from its keywords and built later, once the constraint is known.
template <class Kind>
JoinOperator with_constraint(JoinConstraint constraint) {
  return JoinOperator{Kind{std::move(constraint)}};
}

// LEFT or RIGHT, keyword taken: OUTER, SEMI, ANTI or JOIN follows.
Result<JoinConstructor> parse_left_or_right_join(Parser& p, bool left) {
  const std::optional<Keyword> kind =
      p.parse_one_of_keywords({Keyword::OUTER, Keyword::SEMI, Keyword::ANTI, Keyword::JOIN});
  if (!kind) {
    return ParserError::syntax(
        fmt::format("expected OUTER, SEMI, ANTI or JOIN after {}", left ? "LEFT" : "RIGHT"));
  }
  // For LEFT JOIN the word JOIN is already taken as the kind; for LEFT ANTI JOIN the kind is ANTI
  // and JOIN must still follow.
  if (*kind != Keyword::JOIN) TRY(p.expect_keyword_is(Keyword::JOIN));
  switch (*kind) {
    case Keyword::OUTER:
      return left ? &with_constraint<JoinOperator::LeftOuter>
                  : &with_constraint<JoinOperator::RightOuter>;
    case Keyword::SEMI:
      return left ? &with_constraint<JoinOperator::LeftSemi>
                  : &with_constraint<JoinOperator::RightSemi>;
    case Keyword::ANTI:
      return left ? &with_constraint<JoinOperator::LeftAnti>
                  : &with_constraint<JoinOperator::RightAnti>;
    // Only JOIN is left here, as the kind is one of the four words asked for above.
    default:
      return left ? &with_constraint<JoinOperator::Left>
                  : &with_constraint<JoinOperator::Right>;
  }
}

// The ordinary join keywords; none when the next token starts no join.
Result<std::optional<JoinConstructor>> parse_join_keywords(Parser& p) {
  using Constructor = std::optional<JoinConstructor>;
  const TokenWithSpan& next = p.peek_token_ref();
  const std::optional<Word> word = next.token.word();
  // A quoted word is treated as no keyword, so a name spelled like LEFT in quotes starts no join.
  switch (word && !word->quote_style ? word->keyword : Keyword::NoKeyword) {
    case Keyword::INNER:
    case Keyword::JOIN: {
      // When the word is JOIN this takes nothing, and the next line takes the JOIN in both cases.
      const bool inner = p.parse_keyword(Keyword::INNER);
      TRY(p.expect_keyword_is(Keyword::JOIN));
      return Constructor(inner ? &with_constraint<JoinOperator::Inner>
                               : &with_constraint<JoinOperator::Join>);
    }
    case Keyword::LEFT:
    case Keyword::RIGHT: {
      const bool left = p.parse_keyword(Keyword::LEFT);
      // A failed LEFT leaves RIGHT unread, so it has to be skipped before the words after it are
      // read.
      if (!left) p.next_token();
      return Constructor(TRY(parse_left_or_right_join(p, left)));
    }
    case Keyword::FULL:
      p.next_token();
      // OUTER is optional here, so the result is ignored: FULL JOIN and FULL OUTER JOIN give the
      // same operator.
      p.parse_keyword(Keyword::OUTER);
      TRY(p.expect_keyword_is(Keyword::JOIN));
      return Constructor(&with_constraint<JoinOperator::FullOuter>);
    case Keyword::SEMI:
      p.next_token();
      TRY(p.expect_keyword_is(Keyword::JOIN));
      return Constructor(&with_constraint<JoinOperator::Semi>);
    case Keyword::ANTI:
      p.next_token();
      TRY(p.expect_keyword_is(Keyword::JOIN));
      return Constructor(&with_constraint<JoinOperator::Anti>);
    // The single word is the whole operator, so no JOIN is expected after it.
    case Keyword::STRAIGHT_JOIN:
      p.next_token();
      return Constructor(&with_constraint<JoinOperator::StraightJoin>);
    // An OUTER in first place is taken earlier by parse_special_join, so this is reached for one
    // after NATURAL, as in NATURAL OUTER JOIN.
    case Keyword::OUTER:
      return p.expected("LEFT, RIGHT, or FULL", next);
    default:
      return Constructor();
  }
}

// Only these words begin nesting. CROSS or NATURAL does not, though parse_joins accepts such joins
// once a nested chain has begun.
bool starts_nested_join(const Parser& p) {
  const Token& next = p.peek_token_ref().token;
  for (Keyword keyword :
       {Keyword::INNER, Keyword::JOIN, Keyword::LEFT, Keyword::RIGHT, Keyword::FULL}) {
    if (next.is_keyword(keyword)) return true;
  }
  return false;
}

// The joined factor of an ordinary join; without left-associative chains the
// rest of the chain nests under it.
Result<TableFactor> parse_joined_factor(Parser& p) {
  TRY_ASSIGN(TableFactor relation, parse_table_factor_with_stack_check(p));
  if (p.dialect().supports_left_associative_joins_without_parens() || !starts_nested_join(p)) {
    return relation;
  }
  // In "a JOIN b JOIN c ON x ON y" the factor b is followed by JOIN, so b JOIN c ON x is nested
  // and ON y is left for the outer join. In "a JOIN b ON x JOIN c ON y" the word after b is ON, so
  // nothing nests and the joins stay in one flat list.
  TRY_ASSIGN(std::vector<Join> joins, p.parse_joins());
  return TableFactor{TableFactor::NestedJoin{TableWithJoins{std::move(relation), std::move(joins)},
                                             std::nullopt}};
}

// The array has room for the longest form; length says how many of its words count, so the unused
// third word of ARRAY JOIN is not matched.
struct ArrayJoinForm {
  std::array<Keyword, 3> words;
  std::size_t length;
  JoinOperator (*make)();
};

template <class Kind>
JoinOperator without_constraint() {
  return JoinOperator{Kind{}};
}

// Each row starts with a different word, so at most one can match and their order does not matter.
constexpr ArrayJoinForm kArrayJoins[] = {
    {{Keyword::INNER, Keyword::ARRAY, Keyword::JOIN}, 3,
     &without_constraint<JoinOperator::InnerArrayJoin>},
    {{Keyword::LEFT, Keyword::ARRAY, Keyword::JOIN}, 3,
     &without_constraint<JoinOperator::LeftArrayJoin>},
    {{Keyword::ARRAY, Keyword::JOIN}, 2, &without_constraint<JoinOperator::ArrayJoin>},
};

// The joins that carry no ordinary constraint reading: CROSS, OUTER APPLY,
// ASOF and the array joins. None when the next tokens start none of them.
Result<std::optional<Join>> parse_special_join(Parser& p, bool global) {
  using Found = std::optional<Join>;
  if (p.parse_keyword(Keyword::CROSS)) {
    const std::optional<Keyword> kind = p.parse_one_of_keywords({Keyword::JOIN, Keyword::APPLY});
    if (!kind) return p.expected("JOIN or APPLY after CROSS", p.peek_token_ref());
    TRY_ASSIGN(TableFactor relation, parse_table_factor_with_stack_check(p));
    if (*kind == Keyword::APPLY) {
      return Found(Join{std::move(relation), global, JoinOperator{JoinOperator::CrossApply{}}});
    }
    // Where the dialect has no constraint on CROSS JOIN, this stays None and a following ON is
    // left unread.
    JoinConstraint constraint{JoinConstraint::None{}};
    if (p.dialect().supports_cross_join_constraint()) {
      constraint = TRY(parse_join_constraint(p, false));
    }
    return Found(Join{std::move(relation), global,
                      JoinOperator{JoinOperator::CrossJoin{std::move(constraint)}}});
  }
  // Taking OUTER commits to OUTER APPLY; any other word after it is an error.
  if (p.parse_keyword(Keyword::OUTER)) {
    TRY(p.expect_keyword_is(Keyword::APPLY));
    TRY_ASSIGN(TableFactor relation, parse_table_factor_with_stack_check(p));
    return Found(Join{std::move(relation), global, JoinOperator{JoinOperator::OuterApply{}}});
  }
  if (p.parse_keyword(Keyword::ASOF)) {
    TRY(p.expect_keyword_is(Keyword::JOIN));
    TRY_ASSIGN(TableFactor relation, parse_table_factor_with_stack_check(p));
    // The order is fixed: the factor, the required MATCH_CONDITION in parentheses, then an
    // optional ON or USING.
    TRY(p.expect_keyword_is(Keyword::MATCH_CONDITION));
    TRY_ASSIGN(Expr match_condition, parse_parenthesized_expr(p));
    TRY_ASSIGN(JoinConstraint constraint, parse_join_constraint(p, false));
    return Found(Join{std::move(relation), global,
                      JoinOperator{JoinOperator::AsOf{std::move(match_condition),
                                                      std::move(constraint)}}});
  }
  if (p.dialect().join_operator_gate()) {
    for (const ArrayJoinForm& form : kArrayJoins) {
      // INNER and LEFT also begin ordinary joins, so a form that does not match in full must leave
      // its words unread for parse_join_keywords.
      if (!p.parse_keywords(std::span(form.words.data(), form.length))) continue;
      TRY_ASSIGN(TableFactor relation, parse_table_factor_with_stack_check(p));
      return Found(Join{std::move(relation), global, form.make()});
    }
  }
  return Found();
}

}  // namespace

Result<std::vector<Join>> Parser::parse_joins() {
  std::vector<Join> joins;
  while (true) {
    // Read before the kind of join is known and stored with whichever join follows, special or
    // ordinary.
    const bool global = parse_keyword(Keyword::GLOBAL);
    if (std::optional<Join> join = TRY(parse_special_join(*this, global))) {
      joins.push_back(std::move(*join));
      continue;
    }
    // Looked for after the special joins, so NATURAL never applies to them: NATURAL CROSS JOIN
    // ends in the error below.
    const bool natural = parse_keyword(Keyword::NATURAL);
    TRY_ASSIGN(std::optional<JoinConstructor> constructor, parse_join_keywords(*this));
    if (!constructor) {
      // NATURAL is already consumed, so the list cannot simply end here as it does without it.
      if (natural) return expected("a join type after NATURAL", peek_token_ref());
      return joins;
    }
    TRY_ASSIGN(TableFactor relation, parse_joined_factor(*this));
    TRY_ASSIGN(JoinConstraint constraint, parse_join_constraint(*this, natural));
    joins.push_back(Join{std::move(relation), global, (*constructor)(std::move(constraint))});
  }
}

Result<TableWithJoins> Parser::parse_table_and_joins() {
  // The guard covers the first factor and the whole join chain, both of which can lead to nested
  // items.
  return stack_guarded([&]() -> Result<TableWithJoins> {
    TableWithJoins item;
    item.relation = TRY(parse_table_factor());
    item.joins = TRY(parse_joins());
    return item;
  });
}

}  // namespace qsql
