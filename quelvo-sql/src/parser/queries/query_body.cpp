// The body of a query: one operand (SELECT, a parenthesised query, VALUES or
// TABLE) and the set operations after it, combined by binding power: UNION,
// EXCEPT and MINUS group from the left, INTERSECT binds tighter.

#include "ast/ast_queries.h"
#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// A set operator with its strength; the higher binding_power groups first. parse_query_body
// compares it with the precedence it was called with.
struct SetOperatorWord {
  Keyword keyword;
  SetOperator op;
  std::uint8_t binding_power;
};

// With these powers "a UNION b INTERSECT c" becomes a UNION (b INTERSECT c), since 20 beats 10.
// UNION, EXCEPT and MINUS share one value and so group in the order written. Changing a number
// changes how queries nest.
constexpr SetOperatorWord kSetOperators[] = {
    {Keyword::UNION, SetOperator::Union, 10},
    {Keyword::EXCEPT, SetOperator::Except, 10},
    {Keyword::MINUS, SetOperator::Minus, 10},
    {Keyword::INTERSECT, SetOperator::Intersect, 20},
};

// Takes nothing, so the caller can weigh the operator's power before deciding to read it. The
// pointer refers to the constant table above; null means no set operator follows.
const SetOperatorWord* peek_set_operator(const Parser& p) {
  for (const SetOperatorWord& candidate : kSetOperators) {
    if (p.peek_token_ref().token.is_keyword(candidate.keyword)) return &candidate;
  }
  return nullptr;
}

// Phrases that begin with the same word stand longest first. If ALL were matched ahead of ALL BY
// NAME, BY NAME would be left unread and would break the operand that follows.
constexpr std::array kQuantifiers{
    phrase(SetQuantifier::DistinctByName, Keyword::DISTINCT, Keyword::BY, Keyword::NAME),
    phrase(SetQuantifier::ByName, Keyword::BY, Keyword::NAME),
    phrase(SetQuantifier::AllByName, Keyword::ALL, Keyword::BY, Keyword::NAME),
    phrase(SetQuantifier::All, Keyword::ALL),
    phrase(SetQuantifier::Distinct, Keyword::DISTINCT),
};

// Keeps the quote style and position along with a copy of the text, so a quoted name stays
// distinguishable from a bare one.
Ident ident_of(const Word& word, const TokenWithSpan& token) {
  return Ident{std::string(word.value), word.quote_style, token.span};
}

// TABLE [schema.]name: any words, keywords included.
Result<Table> parse_table_query_body(Parser& p) {
  const TokenWithSpan& first = p.next_token();
  const std::optional<Word> first_word = first.token.word();
  // Whether the first word is a schema or a table is known once a period is seen or not, so its
  // check waits until here and the error can name the right part. TABLE s.t gives schema s and
  // table t; TABLE t leaves the schema unset.
  if (p.peek_token_ref().token.kind == TokenKind::Period) {
    if (!first_word) return p.expected("Schema name", first);
    Table table;
    table.schema_name = ident_of(*first_word, first);
    p.next_token();
    const TokenWithSpan& second = p.next_token();
    const std::optional<Word> second_word = second.token.word();
    if (!second_word) return p.expected("Table name", second);
    table.table_name = ident_of(*second_word, second);
    return table;
  }
  if (!first_word) return p.expected("Table name", first);
  Table table;
  table.table_name = ident_of(*first_word, first);
  return table;
}

// The opening parenthesis is already taken. A whole query is read inside, so it may have its own
// WITH, ORDER BY and LIMIT, and nested parentheses go through the stack check.
Result<Box<SetExpr>> parse_parenthesized_query_body(Parser& p) {
  TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check(p));
  TRY(p.expect_token(TokenKind::RParen));
  return Box<SetExpr>(SetExpr{std::move(query)});
}

// VALUES and VALUE share this path; value_keyword records which was written, true for VALUE.
Result<Box<SetExpr>> parse_values_body(Parser& p, bool value_keyword) {
  TRY_ASSIGN(Values values, parse_values(p, p.is_dialect(DialectTypeId::MySql)));
  values.value_keyword = value_keyword;
  return Box<SetExpr>(SetExpr{std::move(values)});
}

// Reads one operand without any set operator after it. Each branch is chosen by the next token;
// SELECT and FROM are left in place for parse_select, while the other openers are taken here.
Result<Box<SetExpr>> parse_query_operand(Parser& p) {
  const Token& next = p.peek_token_ref().token;
  if (next.is_keyword(Keyword::SELECT) ||
      (next.is_keyword(Keyword::FROM) && p.dialect().supports_from_first_select())) {
    TRY_ASSIGN(Select select, parse_select(p));
    return Box<SetExpr>(SetExpr{Box<Select>(std::move(select))});
  }
  if (p.consume_token(TokenKind::LParen)) return parse_parenthesized_query_body(p);
  if (p.parse_keyword(Keyword::VALUES)) return parse_values_body(p, false);
  if (p.parse_keyword(Keyword::VALUE)) return parse_values_body(p, true);
  if (p.parse_keyword(Keyword::TABLE)) {
    TRY_ASSIGN(Table table, parse_table_query_body(p));
    return Box<SetExpr>(SetExpr{Box<Table>(std::move(table))});
  }
  // Right-hand operands come through here too, so a query that ends just after UNION fails with
  // this message.
  return p.expected("SELECT, VALUES, or a subquery in the query body", p.peek_token_ref());
}

}  // namespace

// A set operator without a quantifier also gives None, which keeps a plain UNION apart from UNION
// DISTINCT in the tree.
SetQuantifier parse_set_quantifier(Parser& p, std::optional<SetOperator> op) {
  if (!op) return SetQuantifier::None;
  return parse_keyword_phrase(p, kQuantifiers).value_or(SetQuantifier::None);
}

// Precedence climbing: the loop extends the left side while operators bind tighter than the
// precedence given, and each right side is read by a recursive call at its operator's own power.
// parse_query starts it at the lowest level.
Result<Box<SetExpr>> parse_query_body(Parser& p, std::uint8_t precedence) {
  TRY_ASSIGN(Box<SetExpr> expr, parse_query_operand(p));
  while (const SetOperatorWord* op = peek_set_operator(p)) {
    // Stopping on equality is what groups from the left. In "a UNION b UNION c" the call reading b
    // runs at 10, meets the second UNION and stops as 10 >= 10, so the outer loop builds (a UNION
    // b) UNION c. For INTERSECT, 10 >= 20 is false and b keeps it.
    if (precedence >= op->binding_power) break;
    p.next_token();
    const SetQuantifier quantifier = parse_set_quantifier(p, op->op);
    TRY_ASSIGN(Box<SetExpr> right, parse_query_body(p, op->binding_power));
    // The tree built so far becomes the left child, so earlier operations end up deeper.
    expr = Box<SetExpr>(
        SetExpr{SetExpr::SetOperation{std::move(expr), op->op, quantifier, std::move(right)}});
    // The operation and the SELECT it usually joins on.
    TRY(p.take_tree_bytes(sizeof(SetExpr) + sizeof(Select)));
  }
  return expr;
}

}  // namespace qsql
