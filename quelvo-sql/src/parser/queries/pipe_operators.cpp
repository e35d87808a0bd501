// Pipe operators: "|>" stages after a query, each transforming the result of
// everything before it. Only dialects that tokenize "|>" reach them.

#include <fmt/core.h>

#include "ast/ast_queries.h"
#include "parser/common/common.h"
#include "parser/dialect_hooks.h"
#include "parser/dml/dml.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/queries/query_clauses.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// The words that may follow the pipe token. JOIN, INNER, LEFT, RIGHT, FULL and CROSS have no case
// in parse_pipe_operator and fall to its default, so a keyword added here without a case of its
// own would be parsed as a join.
constexpr Keyword kPipeKeywords[] = {
    Keyword::SELECT,    Keyword::EXTEND, Keyword::SET,    Keyword::DROP,        Keyword::AS,
    Keyword::WHERE,     Keyword::LIMIT,  Keyword::AGGREGATE, Keyword::ORDER,    Keyword::TABLESAMPLE,
    Keyword::RENAME,    Keyword::UNION,  Keyword::INTERSECT, Keyword::EXCEPT,   Keyword::CALL,
    Keyword::PIVOT,     Keyword::UNPIVOT, Keyword::JOIN,  Keyword::INNER,       Keyword::LEFT,
    Keyword::RIGHT,     Keyword::FULL,   Keyword::CROSS,
};

// Passes on the parser's own trailing comma option, so the stages that read lists through it treat
// a trailing comma alike.
template <class ItemParser>
auto comma_separated(Parser& p, ItemParser&& item) {
  return p.parse_comma_separated(std::forward<ItemParser>(item), p.options().trailing_commas);
}

// Words that must not be read as an alias without AS. In SUM(x) GROUP BY y, GROUP starts the next
// clause, and in SUM(x) DESC the last word is the sort order.
constexpr Keyword kAggregateAliasReserved[] = {Keyword::ASC, Keyword::DESC, Keyword::GROUP};

// The alias is read before the sort order, as in SUM(x) AS s DESC. With neither ASC nor DESC the
// sort stays unset, which keeps "not written" apart from a written ASC.
Result<ExprWithAliasAndOrderBy> parse_expr_with_alias_and_order_by(Parser& p) {
  ExprWithAliasAndOrderBy item;
  item.expr.expr = TRY(parse_expr(p));
  item.expr.alias = TRY(parse_optional_alias(p, kAggregateAliasReserved));
  if (p.parse_keyword(Keyword::ASC)) {
    item.order_by.sort = OrderBySort{OrderBySort::Asc{}};
  } else if (p.parse_keyword(Keyword::DESC)) {
    item.order_by.sort = OrderBySort{OrderBySort::Desc{}};
  }
  return item;
}

// Both parts can be missing. GROUP is only peeked at, so AGGREGATE GROUP BY y leaves the first
// list empty and the second step still finds its keywords. AGGREGATE SUM(x) AS s GROUP BY y DESC
// gives one entry in each list, the second sorted descending.
Result<PipeOperator> parse_aggregate(Parser& p) {
  PipeOperator::Aggregate aggregate;
  if (!p.peek_token_ref().token.is_keyword(Keyword::GROUP)) {
    aggregate.full_table_exprs = TRY(comma_separated(p, parse_expr_with_alias_and_order_by));
  }
  if (p.parse_keywords({Keyword::GROUP, Keyword::BY})) {
    aggregate.group_by_expr = TRY(comma_separated(p, parse_expr_with_alias_and_order_by));
  }
  return PipeOperator{std::move(aggregate)};
}

// Reads old name, then new name. AS may be left out but the new name may not, so a AS b and a b
// give the same mapping.
Result<IdentWithAlias> parse_rename_mapping(Parser& p) {
  IdentWithAlias mapping;
  mapping.ident = TRY(parse_identifier(p));
  p.parse_keyword(Keyword::AS);
  mapping.alias = TRY(parse_identifier(p));
  return mapping;
}

Result<Query> parse_parenthesized_query(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check(p));
  TRY(p.expect_token(TokenKind::RParen));
  // The query is moved out of its box, because the set stages hold their queries by value in a
  // vector.
  return std::move(*query);
}

// Loops on the comma itself and not through comma_separated, so a trailing comma is an error
// whatever the options say: after each comma another parenthesized query must follow.
Result<std::vector<Query>> parse_parenthesized_query_list(Parser& p) {
  std::vector<Query> queries;
  do {
    queries.push_back(TRY(parse_parenthesized_query(p)));
  } while (p.consume_token(TokenKind::Comma));
  return queries;
}

// INTERSECT and EXCEPT, keyword taken: they keep duplicates only when told.
template <class Kind>
Result<PipeOperator> parse_distinct_set_pipe(Parser& p, std::string_view name) {
  const SetQuantifier quantifier = parse_set_quantifier(p, SetOperator::Intersect);
  // UNION hands on whatever quantifier was read, but these two accept only the DISTINCT forms. The
  // check comes before any query is read, so the message names the missing word and not some later
  // token.
  if (quantifier != SetQuantifier::Distinct && quantifier != SetQuantifier::DistinctByName) {
    return ParserError::syntax(fmt::format("{} pipe operator requires DISTINCT modifier", name));
  }
  return PipeOperator{Kind{quantifier, TRY(parse_parenthesized_query_list(p))}};
}

// The name is read first because parse_function_call takes it as an argument and goes on from
// there. The alias is optional, with or without AS.
Result<PipeOperator> parse_call_stage(Parser& p) {
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  PipeOperator::Call call;
  call.function = TRY(parse_function_call(p, std::move(name)));
  call.alias = TRY(parse_identifier_optional_alias(p));
  return PipeOperator{std::move(call)};
}

// Reads what stands inside the parentheses after IN: ANY with an optional ORDER BY, a subquery, or
// a list of expressions with aliases. Both parentheses are left to parse_pivot_stage.
Result<PivotValueSource> parse_pivot_value_source(Parser& p) {
  if (p.parse_keyword(Keyword::ANY)) {
    PivotValueSource::Any any;
    if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
      any.order_by = TRY(comma_separated(p, parse_order_by_item));
    }
    return PivotValueSource{std::move(any)};
  }
  const Token& next = p.peek_token_ref().token;
  // SELECT and WITH are only peeked at, since the query parser has to see them itself. Any other
  // start is taken as a list.
  if (next.is_keyword(Keyword::SELECT) || next.is_keyword(Keyword::WITH)) {
    return PivotValueSource{PivotValueSource::Subquery{TRY(parse_query_with_stack_check(p))}};
  }
  return PivotValueSource{
      PivotValueSource::List{TRY(comma_separated(p, parse_expr_with_alias))}};
}

// PIVOT (SUM(amount) FOR t.quarter IN ('Q1', 'Q2')) AS p gives one aggregate, the value column
// parts t and quarter, a list of two values and the alias p.
Result<PipeOperator> parse_pivot_stage(Parser& p) {
  PipeOperator::Pivot pivot;
  TRY(p.expect_token(TokenKind::LParen));
  pivot.aggregate_functions = TRY(comma_separated(p, parse_function_call_with_alias));
  TRY(p.expect_keyword_is(Keyword::FOR));
  do {
    pivot.value_column.push_back(TRY(parse_identifier(p)));
  } while (p.consume_token(TokenKind::Period));
  TRY(p.expect_keyword_is(Keyword::IN));
  TRY(p.expect_token(TokenKind::LParen));
  pivot.value_source = TRY(parse_pivot_value_source(p));
  // The first parenthesis closes the IN source, the second the whole stage. The alias follows only
  // after both.
  TRY(p.expect_token(TokenKind::RParen));
  TRY(p.expect_token(TokenKind::RParen));
  pivot.alias = TRY(parse_identifier_optional_alias(p));
  return PipeOperator{std::move(pivot)};
}

// UNPIVOT (v FOR n IN (a, b)) sets the value column to v, the name column to n and the unpivoted
// columns to a and b. Each of these is a single identifier, so a dotted name is not accepted here,
// unlike in PIVOT's value column.
Result<PipeOperator> parse_unpivot_stage(Parser& p) {
  PipeOperator::Unpivot unpivot;
  TRY(p.expect_token(TokenKind::LParen));
  unpivot.value_column = TRY(parse_identifier(p));
  TRY(p.expect_keyword(Keyword::FOR));
  unpivot.name_column = TRY(parse_identifier(p));
  TRY(p.expect_keyword(Keyword::IN));
  TRY(p.expect_token(TokenKind::LParen));
  unpivot.unpivot_columns = TRY(comma_separated(p, parse_identifier));
  TRY(p.expect_token(TokenKind::RParen));
  TRY(p.expect_token(TokenKind::RParen));
  unpivot.alias = TRY(parse_identifier_optional_alias(p));
  return PipeOperator{std::move(unpivot)};
}

// Must be called right after the join's first keyword was consumed. It steps back over that one
// token so that parse_joins sees the join from its start, LEFT or CROSS included.
Result<PipeOperator> parse_join_operator(Parser& p) {
  p.prev_token();
  TRY_ASSIGN(std::vector<Join> joins, parse_joins(p));
  // parse_joins gathers as many joins as follow one another, but a stage holds just one. A second
  // join needs its own pipe token.
  if (joins.size() != 1) return ParserError::syntax("Join pipe operator must have a single join");
  return PipeOperator{std::move(joins.front())};
}

// Only the LIMIT n OFFSET m order is read; the comma form and a leading OFFSET of
// parse_limit_clause do not exist here.
Result<PipeOperator> parse_limit_stage(Parser& p) {
  PipeOperator::Limit limit;
  limit.expr = TRY(parse_expr(p));
  if (p.parse_keyword(Keyword::OFFSET)) limit.offset = TRY(parse_expr(p));
  return PipeOperator{std::move(limit)};
}

// Expects the stage's keyword to be consumed already, so each case goes on with the word after it.
// Only the join case needs the keyword back.
Result<PipeOperator> parse_pipe_operator(Parser& p, Keyword keyword) {
  switch (keyword) {
    case Keyword::SELECT:
      return PipeOperator{PipeOperator::Select{TRY(comma_separated(p, parse_select_item))}};
    case Keyword::EXTEND:
      return PipeOperator{PipeOperator::Extend{TRY(comma_separated(p, parse_select_item))}};
    case Keyword::SET:
      return PipeOperator{PipeOperator::Set{TRY(comma_separated(p, parse_assignment))}};
    case Keyword::DROP: return PipeOperator{PipeOperator::Drop{parse_identifiers(p)}};
    case Keyword::AS: return PipeOperator{PipeOperator::As{TRY(parse_identifier(p))}};
    case Keyword::WHERE: return PipeOperator{PipeOperator::Where{TRY(parse_expr(p))}};
    case Keyword::LIMIT: return parse_limit_stage(p);
    case Keyword::AGGREGATE: return parse_aggregate(p);
    case Keyword::ORDER:
      TRY(p.expect_one_of_keywords({Keyword::BY}));
      return PipeOperator{PipeOperator::OrderBy{TRY(comma_separated(p, parse_order_by_item))}};
    case Keyword::RENAME:
      return PipeOperator{PipeOperator::Rename{TRY(comma_separated(p, parse_rename_mapping))}};
    case Keyword::UNION: {
      const SetQuantifier quantifier = parse_set_quantifier(p, SetOperator::Union);
      return PipeOperator{PipeOperator::Union{quantifier, TRY(parse_parenthesized_query_list(p))}};
    }
    case Keyword::INTERSECT: return parse_distinct_set_pipe<PipeOperator::Intersect>(p, "INTERSECT");
    case Keyword::EXCEPT: return parse_distinct_set_pipe<PipeOperator::Except>(p, "EXCEPT");
    case Keyword::CALL: return parse_call_stage(p);
    case Keyword::PIVOT: return parse_pivot_stage(p);
    case Keyword::UNPIVOT: return parse_unpivot_stage(p);
    // The keyword is gone by now, so the modifier is passed in to tell parse_table_sample how the
    // clause was introduced.
    case Keyword::TABLESAMPLE:
      return PipeOperator{
          PipeOperator::TableSample{TRY(parse_table_sample(p, TableSampleModifier::TableSample))}};
    default: return parse_join_operator(p);
  }
}

}  // namespace

// Stages are kept in the order written, which is the order they apply in: |> WHERE a > 1 |> LIMIT
// 5 gives Where, then Limit. With no pipe token the list is empty. After one, a word from
// kPipeKeywords is required.
Result<std::vector<PipeOperator>> parse_pipe_operators(Parser& p) {
  std::vector<PipeOperator> operators;
  while (p.consume_token(TokenKind::VerticalBarRightAngleBracket)) {
    TRY_ASSIGN(Keyword keyword, p.expect_one_of_keywords(kPipeKeywords));
    operators.push_back(TRY(parse_pipe_operator(p, keyword)));
  }
  return operators;
}

// AS commits to an alias, so a bad name after it is an error. Without AS the name is only tried:
// on failure maybe_parse rewinds and the alias is empty.
Result<std::optional<Ident>> parse_identifier_optional_alias(Parser& p) {
  if (p.parse_keyword(Keyword::AS)) return std::optional<Ident>(TRY(parse_identifier(p)));
  return p.maybe_parse(parse_identifier);
}

// Reads one aggregate of PIVOT. The function name is a single word, with its quote style kept, so
// a name with several parts is not put together here.
Result<ExprWithAlias> parse_function_call_with_alias(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  const std::optional<Word> word = token.token.word();
  // The token is already consumed at this point, so the error names that token and not the one
  // after it.
  if (!word) return p.expected("a function identifier", token);
  ObjectName name;
  name.parts.push_back(ObjectNamePart{Ident{std::string(word->value), word->quote_style, {}}});
  ExprWithAlias item;
  item.expr = Expr{Box<Function>(TRY(parse_function_call(p, std::move(name))))};
  const DialectHooks& hooks = hooks_of(p.dialect());
  item.alias = TRY(parse_alias_if(p, [&](bool explicit_, Keyword keyword) {
    // FOR is refused before the dialect is asked, explicit_ or not, because in SUM(x) FOR quarter
    // IN it opens the next part of PIVOT. If it were taken as an alias, parse_pivot_stage would
    // not find the FOR it expects.
    return keyword != Keyword::FOR && hooks.is_select_item_alias(explicit_, keyword, p);
  }));
  return item;
}

}  // namespace qsql
