// Clause pieces that several statement parsers share: assignments, the LIMIT
// operand, PARTITION lists, the subquery probe and MySQL index hints.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/dml/dml.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// Holds small parsers for clause pieces, which start at the parser's current token and leave it
// after what they read. The PARTITION list and the subquery probe return an empty optional, with
// nothing taken, when their opening keyword is absent; once begun, a piece that goes wrong is an
// error. Index hints differ: they are read as one attempt that can be undone, and the two tables
// here turn their keyword phrases into enum values.
constexpr std::array kHintTypes{
    phrase(TableIndexHintType::Use, Keyword::USE),
    phrase(TableIndexHintType::Ignore, Keyword::IGNORE),
    phrase(TableIndexHintType::Force, Keyword::FORCE),
};

constexpr std::array kHintForClauses{
    phrase(TableIndexHintForClause::Join, Keyword::JOIN),
    phrase(TableIndexHintForClause::OrderBy, Keyword::ORDER, Keyword::BY),
    phrase(TableIndexHintForClause::GroupBy, Keyword::GROUP, Keyword::BY),
};

// The USE, IGNORE or FORCE word is already taken when this runs. USE INDEX FOR ORDER BY (a, b)
// gives Use, Index, OrderBy and two names.
Result<TableIndexHints> parse_index_hint(Parser& p, TableIndexHintType hint_type) {
  TableIndexHints hint;
  hint.hint_type = hint_type;
  TRY_ASSIGN(Keyword index, p.expect_one_of_keywords({Keyword::INDEX, Keyword::KEY}));
  hint.index_type = index == Keyword::INDEX ? TableIndexType::Index : TableIndexType::Key;
  if (p.parse_keyword(Keyword::FOR)) {
    hint.for_clause = parse_keyword_phrase(p, kHintForClauses);
    if (!hint.for_clause) return p.expected("JOIN, ORDER BY or GROUP BY", p.peek_token_ref());
  }
  TRY(p.expect_token(TokenKind::LParen));
  // Empty parentheses are accepted and leave index_names empty. The false below refuses a trailing
  // comma whatever the parser's option says.
  if (p.peek_token_ref().token.kind != TokenKind::RParen) {
    hint.index_names = TRY(p.parse_comma_separated(parse_identifier, false));
  }
  TRY(p.expect_token(TokenKind::RParen));
  return hint;
}

}  // namespace

Result<Assignment> parse_assignment(Parser& p) {
  Assignment assignment;
  assignment.target = TRY(parse_assignment_target(p));
  TRY(p.expect_token(TokenKind::Eq));
  assignment.value = TRY(parse_expr(p));
  return assignment;
}

Result<AssignmentTarget> parse_assignment_target(Parser& p) {
  if (!p.consume_token(TokenKind::LParen)) {
    return AssignmentTarget{AssignmentTarget::ColumnName{TRY(parse_object_name(p, false, false))}};
  }
  AssignmentTarget::Tuple tuple;
  // A name is read before the end is looked for, so a tuple needs at least one; (a, b) gives two.
  do {
    tuple.names.push_back(TRY(parse_object_name(p, false, false)));
  } while (!p.is_comma_separated_end(p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return AssignmentTarget{std::move(tuple)};
}

Result<std::optional<Expr>> parse_limit(Parser& p) {
  // LIMIT ALL comes back empty, which the caller cannot tell from a statement with no LIMIT.
  if (p.parse_keyword(Keyword::ALL)) return std::optional<Expr>();
  TRY_ASSIGN(Expr limit, parse_expr(p));
  return std::optional<Expr>(std::move(limit));
}

Result<std::optional<std::vector<Expr>>> parse_insert_partition(Parser& p) {
  if (!p.parse_keyword(Keyword::PARTITION)) return std::optional<std::vector<Expr>>();
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(std::vector<Expr> partitions,
             p.parse_comma_separated(parse_expr, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return std::optional<std::vector<Expr>>(std::move(partitions));
}

Result<std::optional<Expr>> try_parse_subquery_expr(Parser& p) {
  const std::optional<Word> word = p.peek_token_ref().token.word();
  // A quoted word is a name even if it spells select, so it is left alone. Once SELECT or WITH is
  // seen the query has to parse: a failure is then an error, not an empty result.
  if (!word || word->quote_style ||
      (word->keyword != Keyword::SELECT && word->keyword != Keyword::WITH)) {
    return std::optional<Expr>();
  }
  TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check(p));
  return std::optional<Expr>(Expr{std::move(query)});
}

// Malformed hints are no hints: the table reference goes on from the first of them.
Result<std::optional<std::vector<TableIndexHints>>> parse_table_index_hints(Parser& p) {
  return p.maybe_parse([](Parser& p) -> Result<std::vector<TableIndexHints>> {
    std::vector<TableIndexHints> hints;
    // With no hint keyword ahead the loop ends at once and the attempt succeeds with an empty
    // list.
    while (std::optional<TableIndexHintType> hint_type = parse_keyword_phrase(p, kHintTypes)) {
      hints.push_back(TRY(parse_index_hint(p, *hint_type)));
    }
    return hints;
  });
}

}  // namespace qsql
