// The bound of CREATE TABLE ... PARTITION OF: DEFAULT, or FOR VALUES with a
// list, a range or a hash remainder.

#include "ast/create_table.h"
#include "parser/ddl/create_table_clauses.h"
#include "parser/expressions/expressions.h"

namespace qsql {

namespace {

// Reads one partition bound from the token stream and returns it as a ForValues.
// parse_partition_bound picks the form by keyword: DEFAULT stands alone, while the other forms
// need FOR VALUES and then IN, FROM ... TO or WITH. The IN list and both ends of a range share
// parse_bound_list and differ only in the item parser they pass: plain expressions for IN, and
// MINVALUE, MAXVALUE or an expression for a range. Those two words are tested before parse_expr
// runs, so they become markers of their own.
Result<PartitionBoundValue> parse_bound_value(Parser& p) {
  if (p.parse_keyword(Keyword::MINVALUE)) return PartitionBoundValue{PartitionBoundValue::MinValue{}};
  if (p.parse_keyword(Keyword::MAXVALUE)) return PartitionBoundValue{PartitionBoundValue::MaxValue{}};
  TRY_ASSIGN(Expr expr, parse_expr(p));
  return PartitionBoundValue{PartitionBoundValue::Expr{std::move(expr)}};
}

// "(", at least one item, ")".
template <class ItemParser>
auto parse_bound_list(Parser& p, ItemParser&& item)
    -> Result<std::vector<ParsedValue<ItemParser>>> {
  TRY(p.expect_token(TokenKind::LParen));
  // The ")" is only peeked, so the error for IN () points at it and the item parser is not called.
  if (p.peek_token_ref().token.kind == TokenKind::RParen) {
    return p.expected("at least one value", p.peek_token_ref());
  }
  TRY_ASSIGN(auto items, p.parse_comma_separated(item, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return items;
}

// The order is fixed and both numbers are unsigned literals, not expressions: (MODULUS 4,
// REMAINDER 1) gives With{4, 1}.
Result<ForValues> parse_hash_bound(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY(p.expect_keyword_is(Keyword::MODULUS));
  TRY_ASSIGN(std::uint64_t modulus, parse_literal_uint(p));
  TRY(p.expect_token(TokenKind::Comma));
  TRY(p.expect_keyword_is(Keyword::REMAINDER));
  TRY_ASSIGN(std::uint64_t remainder, parse_literal_uint(p));
  TRY(p.expect_token(TokenKind::RParen));
  return ForValues{ForValues::With{modulus, remainder}};
}

}  // namespace

Result<ForValues> parse_partition_bound(Parser& p) {
  if (p.parse_keyword(Keyword::DEFAULT)) return ForValues{ForValues::Default{}};
  TRY(p.expect_keyword_is(Keyword::FOR));
  TRY(p.expect_keyword_is(Keyword::VALUES));
  if (p.parse_keyword(Keyword::IN)) {
    TRY_ASSIGN(std::vector<Expr> values, parse_bound_list(p, parse_expr));
    return ForValues{ForValues::In{std::move(values)}};
  }
  if (p.parse_keyword(Keyword::FROM)) {
    TRY_ASSIGN(std::vector<PartitionBoundValue> from, parse_bound_list(p, parse_bound_value));
    TRY(p.expect_keyword(Keyword::TO));
    TRY_ASSIGN(std::vector<PartitionBoundValue> to, parse_bound_list(p, parse_bound_value));
    return ForValues{ForValues::From{std::move(from), std::move(to)}};
  }
  if (p.parse_keyword(Keyword::WITH)) return parse_hash_bound(p);
  return p.expected("IN, FROM, or WITH after FOR VALUES", p.peek_token_ref());
}

}  // namespace qsql
