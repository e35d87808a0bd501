// MERGE [INTO] target USING source ON condition, its WHEN clauses and a
// trailing OUTPUT or RETURNING clause.

#include <fmt/core.h>

#include "ast/dml.h"
#include "parser/common/common.h"
#include "parser/dml/dml.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// Reads a MERGE statement from a token stream whose MERGE keyword the caller has already taken.
// The target, the source and the ON condition are read in that fixed order, then WHEN clauses are
// collected for as long as the next token is WHEN, and an OUTPUT or RETURNING clause may close the
// statement. A clause settles its kind first, because the kind decides which actions may follow
// THEN. The functions work on the same parser position, and a failed step hands its error up at
// once through TRY.
Result<MergeClauseKind> parse_merge_clause_kind(Parser& p) {
  const bool not_ = p.parse_keyword(Keyword::NOT);
  TRY(p.expect_keyword_is(Keyword::MATCHED));
  if (!not_) return MergeClauseKind::Matched;
  // BY SOURCE and BY TARGET are tried in turn. This works because a phrase that does not match in
  // full takes nothing, so BY is still there for the second try.
  if (p.parse_keywords({Keyword::BY, Keyword::SOURCE})) return MergeClauseKind::NotMatchedBySource;
  if (p.parse_keywords({Keyword::BY, Keyword::TARGET})) return MergeClauseKind::NotMatchedByTarget;
  return MergeClauseKind::NotMatched;
}

// Which actions a kind of clause may take: rows only the source has can only
// be inserted, rows the target has only updated or deleted.
bool allows(MergeClauseKind kind, Keyword action) {
  const bool source_only =
      kind == MergeClauseKind::NotMatched || kind == MergeClauseKind::NotMatchedByTarget;
  // The two sides must agree: INSERT with NotMatched is true == true and passes, INSERT with
  // Matched is false == true and fails, DELETE with NotMatched is true == false and fails.
  // Anything but INSERT counts as an update or delete here, so the caller has to rule out other
  // keywords first.
  return source_only == (action == Keyword::INSERT);
}

Result<MergeAction> parse_merge_insert(Parser& p, TokenWithSpan insert_token) {
  MergeInsertExpr insert;
  insert.insert_token = std::move(insert_token);
  // INSERT * ends here: no column list, VALUES or WHERE is read after the star.
  if (p.peek_token_ref().token.kind == TokenKind::Mul) {
    insert.kind_token = p.next_token();
    insert.kind = MergeInsertKind{MergeInsertKind::Wildcard{}};
    return MergeAction{std::move(insert)};
  }
  const bool mysql = p.is_dialect(DialectTypeId::MySql);
  insert.columns = TRY(parse_parenthesized_qualified_column_list(p, false, mysql));
  insert.kind_token = TRY(p.expect_keyword(Keyword::VALUES)).get();
  insert.kind = MergeInsertKind{TRY(parse_values(p, mysql))};
  if (p.parse_keyword(Keyword::WHERE)) insert.insert_predicate = TRY(parse_expr(p));
  return MergeAction{std::move(insert)};
}

Result<MergeAction> parse_merge_update(Parser& p, TokenWithSpan update_token) {
  MergeUpdateExpr update;
  update.update_token = std::move(update_token);
  TRY(p.expect_keyword_is(Keyword::SET));
  if (p.consume_token(TokenKind::Mul)) {
    update.kind = MergeUpdateKind{MergeUpdateKind::Wildcard{}};
  } else {
    update.kind = MergeUpdateKind{MergeUpdateKind::Set{TRY(p.parse_comma_separated(
        parse_assignment, p.options().trailing_commas))}};
  }
  if (p.parse_keyword(Keyword::WHERE)) update.update_predicate = TRY(parse_expr(p));
  // DELETE is a second step of the update action with a condition of its own, so WHERE must follow
  // it, as in UPDATE SET a = 1 DELETE WHERE b = 2.
  if (p.parse_keyword(Keyword::DELETE)) {
    TRY(p.expect_keyword_is(Keyword::WHERE));
    update.delete_predicate = TRY(parse_expr(p));
  }
  return MergeAction{std::move(update)};
}

Result<MergeAction> parse_merge_action(Parser& p, MergeClauseKind kind) {
  const TokenWithSpan& next = p.peek_token_ref();
  const std::optional<Word> word = next.token.word();
  // A token that is not a word becomes NoKeyword and so ends in the error below.
  const Keyword action = word ? word->keyword : Keyword::NoKeyword;
  if (action != Keyword::UPDATE && action != Keyword::DELETE && action != Keyword::INSERT) {
    return p.error_before_next_token("expected UPDATE, DELETE or INSERT in merge clause");
  }
  if (!allows(kind, action)) {
    const std::string_view name =
        action == Keyword::INSERT ? "INSERT" : action == Keyword::UPDATE ? "UPDATE" : "DELETE";
    return ParserError::syntax(fmt::format("{} is not allowed in a {} merge clause{}", name,
                                           to_sql(kind), to_string(next.span.start)));
  }
  TokenWithSpan action_token = p.next_token();
  switch (action) {
    case Keyword::INSERT: return parse_merge_insert(p, std::move(action_token));
    case Keyword::UPDATE: return parse_merge_update(p, std::move(action_token));
    default: return MergeAction{MergeAction::Delete{std::move(action_token)}};
  }
}

}  // namespace

Result<std::vector<MergeClause>> parse_merge_clauses(Parser& p) {
  std::vector<MergeClause> clauses;
  // With no WHEN ahead the result is an empty list, not an error.
  while (p.peek_token_ref().token.is_keyword(Keyword::WHEN)) {
    MergeClause clause;
    clause.when_token = p.next_token();
    clause.clause_kind = TRY(parse_merge_clause_kind(p));
    if (p.parse_keyword(Keyword::AND)) clause.predicate = TRY(parse_expr(p));
    TRY(p.expect_keyword_is(Keyword::THEN));
    clause.action = TRY(parse_merge_action(p, clause.clause_kind));
    clauses.push_back(std::move(clause));
  }
  return clauses;
}

Result<Merge> parse_merge(Parser& p, TokenWithSpan merge_token) {
  Merge merge;
  merge.merge_token = std::move(merge_token);
  merge.optimizer_hints = parse_optimizer_hints(p);
  merge.into = p.parse_keyword(Keyword::INTO);
  merge.table = TRY(parse_table_factor(p));
  TRY(p.expect_keyword_is(Keyword::USING));
  merge.source = TRY(parse_table_factor(p));
  TRY(p.expect_keyword_is(Keyword::ON));
  merge.on = Box<Expr>(TRY(parse_expr(p)));
  merge.clauses = TRY(parse_merge_clauses(p));
  const TokenWithSpan& next = p.peek_token_ref();
  // Settled before next_token moves on: the answer decides which keyword parse_output is told.
  const bool output = next.token.is_keyword(Keyword::OUTPUT);
  if (output || next.token.is_keyword(Keyword::RETURNING)) {
    TokenWithSpan token = p.next_token();
    merge.output =
        TRY(parse_output(p, output ? Keyword::OUTPUT : Keyword::RETURNING, std::move(token)));
  }
  return merge;
}

}  // namespace qsql
