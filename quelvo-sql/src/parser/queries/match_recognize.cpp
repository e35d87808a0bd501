// MATCH_RECOGNIZE ( [PARTITION BY] [ORDER BY] [MEASURES] [rows per match]
// [AFTER MATCH SKIP] PATTERN (...) DEFINE ... ) after a named table.

#include "ast/ast_statements.h"
#include "ast/order_by.h"
#include "ast/table_ref.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// AS may be left out, but the alias may not: a measure without a name is an error.
Result<Measure> parse_measure(Parser& p) {
  Measure measure;
  measure.expr = TRY(parse_expr(p));
  p.parse_keyword(Keyword::AS);
  measure.alias = TRY(parse_identifier(p));
  return measure;
}

// Returns no Result because nothing here is an error: words that do not match are left for the
// next clause. After ALL ROWS PER MATCH the mode stays unset unless one of the three options
// follows.
std::optional<RowsPerMatch> parse_rows_per_match(Parser& p) {
  if (p.parse_keywords({Keyword::ONE, Keyword::ROW, Keyword::PER, Keyword::MATCH})) {
    return RowsPerMatch{RowsPerMatch::OneRow{}};
  }
  if (!p.parse_keywords({Keyword::ALL, Keyword::ROWS, Keyword::PER, Keyword::MATCH})) {
    return std::nullopt;
  }
  RowsPerMatch::AllRows all;
  if (p.parse_keywords({Keyword::SHOW, Keyword::EMPTY, Keyword::MATCHES})) {
    all.mode = EmptyMatchesMode::Show;
  } else if (p.parse_keywords({Keyword::OMIT, Keyword::EMPTY, Keyword::MATCHES})) {
    all.mode = EmptyMatchesMode::Omit;
  } else if (p.parse_keywords({Keyword::WITH, Keyword::UNMATCHED, Keyword::ROWS})) {
    all.mode = EmptyMatchesMode::WithUnmatched;
  }
  return RowsPerMatch{all};
}

// Without AFTER MATCH SKIP the clause is simply absent. Once those words are taken a target must
// follow, and anything else is an error.
Result<std::optional<AfterMatchSkip>> parse_after_match_skip(Parser& p) {
  if (!p.parse_keywords({Keyword::AFTER, Keyword::MATCH, Keyword::SKIP})) {
    return std::optional<AfterMatchSkip>();
  }
  if (p.parse_keywords({Keyword::PAST, Keyword::LAST, Keyword::ROW})) {
    return AfterMatchSkip{AfterMatchSkip::PastLastRow{}};
  }
  // Three of the targets begin with TO, so each failed parse_keywords must give TO back for the
  // next try. For TO LAST b the NEXT ROW and FIRST tries fail first, then TO LAST matches and b is
  // read as the symbol.
  if (p.parse_keywords({Keyword::TO, Keyword::NEXT, Keyword::ROW})) {
    return AfterMatchSkip{AfterMatchSkip::ToNextRow{}};
  }
  if (p.parse_keywords({Keyword::TO, Keyword::FIRST})) {
    return AfterMatchSkip{AfterMatchSkip::ToFirst{TRY(parse_identifier(p))}};
  }
  if (p.parse_keywords({Keyword::TO, Keyword::LAST})) {
    return AfterMatchSkip{AfterMatchSkip::ToLast{TRY(parse_identifier(p))}};
  }
  return p.expected("after match skip option", p.peek_token_ref());
}

// Reads symbol AS condition. Unlike in a measure, AS is required here.
Result<SymbolDefinition> parse_symbol_definition(Parser& p) {
  SymbolDefinition definition;
  definition.symbol = TRY(parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::AS));
  definition.definition = TRY(parse_expr(p));
  return definition;
}

}  // namespace

// Starts at the opening parenthesis, with the table already parsed and handed over to be boxed.
// The clauses are tried once each in a fixed order, so one written out of place, such as PARTITION
// BY after ORDER BY, is not picked up later and fails at the check for PATTERN. PATTERN and DEFINE
// are required, the others optional.
Result<TableFactor> parse_match_recognize(Parser& p, TableFactor table) {
  const bool trailing_commas = p.options().trailing_commas;
  TableFactor::MatchRecognize match;
  match.table = Box<TableFactor>(std::move(table));
  TRY(p.expect_token(TokenKind::LParen));
  if (p.parse_keywords({Keyword::PARTITION, Keyword::BY})) {
    match.partition_by = TRY(p.parse_comma_separated(parse_expr, trailing_commas));
  }
  if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
    match.order_by = TRY(parse_order_by_items(p));
  }
  if (p.parse_keyword(Keyword::MEASURES)) {
    match.measures = TRY(p.parse_comma_separated(parse_measure, trailing_commas));
  }
  match.rows_per_match = parse_rows_per_match(p);
  match.after_match_skip = TRY(parse_after_match_skip(p));
  TRY(p.expect_keyword_is(Keyword::PATTERN));
  TRY(p.expect_token(TokenKind::LParen));
  // parse_row_pattern reads only what stands between the parentheses, which are checked here on
  // both sides.
  match.pattern = TRY(parse_row_pattern(p));
  TRY(p.expect_token(TokenKind::RParen));
  TRY(p.expect_keyword_is(Keyword::DEFINE));
  match.symbols = TRY(parse_symbol_definitions(p));
  TRY(p.expect_token(TokenKind::RParen));
  // The alias comes after the closing parenthesis and names the result of the whole clause, not
  // the inner table, which was parsed before the call.
  match.alias = TRY(parse_optional_table_alias(p));
  return TableFactor{std::move(match)};
}

// Reads the list after DEFINE, which the caller has already taken. At least one definition is
// needed, because the list parser reads an item before it looks for the end.
Result<std::vector<SymbolDefinition>> parse_symbol_definitions(Parser& p) {
  return p.parse_comma_separated(parse_symbol_definition, p.options().trailing_commas);
}

}  // namespace qsql
