// The clauses INSERT, UPDATE, DELETE and MERGE share: the OR conflict words
// and the OUTPUT / RETURNING clause.

#include "ast/dml.h"
#include "parser/common/keyword_phrases.h"
#include "parser/dml/dml.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// OR REPLACE and a bare REPLACE lead to the same value, so the result does not tell which of them
// was written.
constexpr std::array kConflictResolutions = {
    phrase(SqliteOnConflict::Replace, Keyword::OR, Keyword::REPLACE),
    phrase(SqliteOnConflict::Rollback, Keyword::OR, Keyword::ROLLBACK),
    phrase(SqliteOnConflict::Abort, Keyword::OR, Keyword::ABORT),
    phrase(SqliteOnConflict::Fail, Keyword::OR, Keyword::FAIL),
    phrase(SqliteOnConflict::Ignore, Keyword::OR, Keyword::IGNORE),
    phrase(SqliteOnConflict::Replace, Keyword::REPLACE),
};

}  // namespace

std::optional<SqliteOnConflict> parse_conflict_resolution(Parser& p) {
  return parse_keyword_phrase(p, kConflictResolutions);
}

Result<std::optional<OutputClause>> parse_output_clause(Parser& p) {
  // Peeking first means that a statement without OUTPUT gives none and loses no token; once the
  // word is there, a failure in the clause is an error.
  if (!p.peek_token_ref().token.is_keyword(Keyword::OUTPUT)) return std::optional<OutputClause>();
  TokenWithSpan output_token = p.next_token();
  TRY_ASSIGN(OutputClause clause, parse_output(p, Keyword::OUTPUT, std::move(output_token)));
  return std::optional<OutputClause>(std::move(clause));
}

Result<OutputClause> parse_output(Parser& p, Keyword keyword, TokenWithSpan token) {
  // A trailing comma is accepted if either the parser's options or the dialect allow it.
  TRY_ASSIGN(std::vector<SelectItem> items,
             parse_projection(p, p.options().trailing_commas ||
                              p.dialect().supports_projection_trailing_commas()));
  // RETURNING leaves before the INTO check, so an INTO after its items stays unread; only OUTPUT
  // can name a table that receives the rows.
  if (keyword == Keyword::RETURNING) {
    return OutputClause{OutputClause::Returning{std::move(token), std::move(items)}};
  }
  OutputClause::Output output{std::move(token), std::move(items), std::nullopt};
  if (p.parse_keyword(Keyword::INTO)) output.into_table = TRY(parse_select_into(p));
  return OutputClause{std::move(output)};
}

}  // namespace qsql
