// Clause pieces that several statement parsers share: assignments, the LIMIT
// operand, PARTITION lists, the subquery probe and MySQL index hints.

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

namespace {

std::optional<TableIndexHintType> parse_hint_type(Parser& p) {
  // NoKeyword stands in for "no match", so the switch can fall to its default and return nullopt,
  // which is what ends the loop in parse_table_index_hints.
  switch (p.parse_one_of_keywords({Keyword::USE, Keyword::IGNORE, Keyword::FORCE})
              .value_or(Keyword::NoKeyword)) {
    case Keyword::USE: return TableIndexHintType::Use;
    case Keyword::IGNORE: return TableIndexHintType::Ignore;
    case Keyword::FORCE: return TableIndexHintType::Force;
    default: return std::nullopt;
  }
}

Result<TableIndexHints> parse_index_hint(Parser& p, TableIndexHintType hint_type) {
  TableIndexHints hint;
  hint.hint_type = hint_type;
  // Once USE, IGNORE or FORCE is taken, INDEX or KEY has to follow; anything else is an error, and
  // that error makes the caller give up the whole list of hints.
  TRY_ASSIGN(Keyword index, p.expect_one_of_keywords({Keyword::INDEX, Keyword::KEY}));
  hint.index_type = index == Keyword::INDEX ? TableIndexType::Index : TableIndexType::Key;
  if (p.parse_keyword(Keyword::FOR)) {
    if (p.parse_keyword(Keyword::JOIN)) {
      hint.for_clause = TableIndexHintForClause::Join;
    } else if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
      hint.for_clause = TableIndexHintForClause::OrderBy;
    } else if (p.parse_keywords({Keyword::GROUP, Keyword::BY})) {
      hint.for_clause = TableIndexHintForClause::GroupBy;
    } else {
      return p.expected("JOIN, ORDER BY or GROUP BY", p.peek_token_ref());
    }
  }
  TRY(p.expect_token(TokenKind::LParen));
  // USE INDEX () is accepted and leaves index_names empty. The peek is needed because the list
  // parser would otherwise be sent to read an identifier at the closing parenthesis.
  if (p.peek_token_ref().token.kind != TokenKind::RParen) {
    // The false refuses a trailing comma here whatever the parser's options say.
    hint.index_names = TRY(p.parse_comma_separated(&Parser::parse_identifier, false));
  }
  TRY(p.expect_token(TokenKind::RParen));
  return hint;
}

}  // namespace

Result<Assignment> Parser::parse_assignment() {
  Assignment assignment;
  assignment.target = TRY(parse_assignment_target());
  TRY(expect_token(TokenKind::Eq));
  assignment.value = TRY(parse_expr());
  return assignment;
}

Result<AssignmentTarget> Parser::parse_assignment_target() {
  if (!consume_token(TokenKind::LParen)) {
    return AssignmentTarget{AssignmentTarget::ColumnName{TRY(parse_object_name(false, false))}};
  }
  AssignmentTarget::Tuple tuple;
  // The body runs before the end test, so a tuple needs at least one name: (a, b) gives two names,
  // while () fails in parse_object_name.
  do {
    tuple.names.push_back(TRY(parse_object_name(false, false)));
  } while (!is_comma_separated_end(options_.trailing_commas));
  TRY(expect_token(TokenKind::RParen));
  return AssignmentTarget{std::move(tuple)};
}

Result<std::optional<Expr>> Parser::parse_limit() {
  // LIMIT itself is already taken by the caller. ALL gives an empty optional, so a caller that
  // stores the result cannot tell LIMIT ALL from no limit.
  if (parse_keyword(Keyword::ALL)) return std::optional<Expr>();
  TRY_ASSIGN(Expr limit, parse_expr());
  return std::optional<Expr>(std::move(limit));
}

Result<std::optional<std::vector<Expr>>> Parser::parse_insert_partition() {
  if (!parse_keyword(Keyword::PARTITION)) return std::optional<std::vector<Expr>>();
  TRY(expect_token(TokenKind::LParen));
  TRY_ASSIGN(std::vector<Expr> partitions,
             parse_comma_separated(&Parser::parse_expr, options_.trailing_commas));
  TRY(expect_token(TokenKind::RParen));
  return std::optional<std::vector<Expr>>(std::move(partitions));
}

Result<std::optional<Expr>> Parser::try_parse_subquery_expr() {
  // This only peeks: SELECT or WITH stays in place for the query parser to read. A quoted "select"
  // is an identifier, so it gives an empty optional like any other token.
  const std::optional<Word> word = peek_token_ref().token.word();
  if (!word || word->quote_style ||
      (word->keyword != Keyword::SELECT && word->keyword != Keyword::WITH)) {
    return std::optional<Expr>();
  }
  TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check());
  return std::optional<Expr>(Expr{std::move(query)});
}

// Malformed hints are no hints: the table reference goes on from the first of them.
Result<std::optional<std::vector<TableIndexHints>>> Parser::parse_table_index_hints() {
  // One bad hint discards the good ones before it: in USE INDEX (a) IGNORE b, the missing INDEX or
  // KEY fails the lambda as a whole. With no hint word the loop ends at once and the lambda
  // succeeds with an empty list.
  return maybe_parse([](Parser& p) -> Result<std::vector<TableIndexHints>> {
    std::vector<TableIndexHints> hints;
    while (std::optional<TableIndexHintType> hint_type = parse_hint_type(p)) {
      hints.push_back(TRY(parse_index_hint(p, *hint_type)));
    }
    return hints;
  });
}

}  // namespace qsql
