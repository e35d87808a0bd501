// TABLESAMPLE / SAMPLE: a method, a quantity or a bucket, a seed and an offset.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

std::optional<TableSampleMethod> parse_sample_method(Parser& p) {
  // The method is optional: when none of the four words follows, nothing is taken and NoKeyword
  // leads to the empty result.
  switch (p.parse_one_of_keywords(
              {Keyword::BERNOULLI, Keyword::ROW, Keyword::SYSTEM, Keyword::BLOCK})
              .value_or(Keyword::NoKeyword)) {
    case Keyword::BERNOULLI: return TableSampleMethod::Bernoulli;
    case Keyword::ROW: return TableSampleMethod::Row;
    case Keyword::SYSTEM: return TableSampleMethod::System;
    case Keyword::BLOCK: return TableSampleMethod::Block;
    default: return std::nullopt;
  }
}

// After BUCKET.
Result<TableSampleBucket> parse_sample_bucket(Parser& p) {
  TableSampleBucket bucket;
  bucket.bucket = TRY(parse_number_value(p));
  // The full form is BUCKET n OUT OF m, with an optional ON expression; both numbers are required.
  TRY(p.expect_keyword_is(Keyword::OUT));
  TRY(p.expect_keyword_is(Keyword::OF));
  bucket.total = TRY(parse_number_value(p));
  if (p.parse_keyword(Keyword::ON)) bucket.on = TRY(parse_expr(p));
  return bucket;
}

// An expression, or failing that a single word such as 100M, kept as a
// placeholder.
Result<Expr> parse_sample_quantity_value(Parser& p) {
  // A failed attempt gives the position back, so the next_token below reads the same token the
  // expression began with.
  if (std::optional<Expr> expr = TRY(p.maybe_parse(parse_expr))) return std::move(*expr);
  const TokenWithSpan& token = p.next_token();
  if (const std::optional<Word> word = token.token.word()) {
    // The word's text is copied into a string of its own, and the span is that of the token it
    // came from.
    return Expr{ValueWithSpan{Value{Value::Placeholder{std::string(word->value)}}, token.span}};
  }
  return p.error_before_next_token("Expecting number or byte length e.g. 100M");
}

Result<TableSampleQuantity> parse_sample_quantity(Parser& p, bool parenthesized) {
  TableSampleQuantity quantity;
  // Kept in the tree because the parentheses around a quantity are optional. The unit likewise
  // stays unset when neither ROWS nor PERCENT follows.
  quantity.parenthesized = parenthesized;
  quantity.value = TRY(parse_sample_quantity_value(p));
  if (p.parse_keyword(Keyword::ROWS)) {
    quantity.unit = TableSampleUnit::Rows;
  } else if (p.parse_keyword(Keyword::PERCENT)) {
    quantity.unit = TableSampleUnit::Percent;
  }
  return quantity;
}

}  // namespace

Result<std::optional<Box<TableSample>>> parse_optional_table_sample(Parser& p) {
  if (p.parse_keyword(Keyword::TABLESAMPLE)) return TRY(parse_table_sample(p, TableSampleModifier::TableSample));
  if (p.parse_keyword(Keyword::SAMPLE)) return TRY(parse_table_sample(p, TableSampleModifier::Sample));
  return std::optional<Box<TableSample>>();
}

// The opening keyword has been taken and arrives as modifier. For TABLESAMPLE BERNOULLI (10
// PERCENT) REPEATABLE (5) the name is Bernoulli, the quantity is a parenthesized 10 with unit
// Percent, and the seed is 5 marked Repeatable.
Result<Box<TableSample>> parse_table_sample(Parser& p, TableSampleModifier modifier) {
  TableSample sample;
  sample.modifier = modifier;
  sample.name = parse_sample_method(p);
  const bool parenthesized = p.consume_token(TokenKind::LParen);
  // BUCKET is recognised only inside parentheses. Exactly one of bucket and quantity is filled in,
  // and one of them must be present.
  if (parenthesized && p.parse_keyword(Keyword::BUCKET)) {
    sample.bucket = TRY(parse_sample_bucket(p));
  } else {
    sample.quantity = TRY(parse_sample_quantity(p, parenthesized));
  }
  // The ")" is demanded only if a "(" was taken, and before the seed, which has parentheses of its
  // own.
  if (parenthesized) TRY(p.expect_token(TokenKind::RParen));
  // At most one seed is read, and its modifier remembers which of the two words introduced it.
  if (p.parse_keyword(Keyword::REPEATABLE)) {
    sample.seed = TRY(parse_sample_seed(p, TableSampleSeedModifier::Repeatable));
  } else if (p.parse_keyword(Keyword::SEED)) {
    sample.seed = TRY(parse_sample_seed(p, TableSampleSeedModifier::Seed));
  }
  // The offset comes last, so one written before the seed would leave the seed unread.
  if (p.parse_keyword(Keyword::OFFSET)) sample.offset = TRY(parse_expr(p));
  return Box<TableSample>(std::move(sample));
}

Result<TableSampleSeed> parse_sample_seed(Parser& p, TableSampleSeedModifier modifier) {
  TRY(p.expect_token(TokenKind::LParen));
  // The seed must be a number in parentheses; other expressions are refused.
  ValueWithSpan value = TRY(parse_number_value(p));
  TRY(p.expect_token(TokenKind::RParen));
  return TableSampleSeed{modifier, std::move(value)};
}

}  // namespace qsql
