/*
 * Hands out one lasting MySQL dialect for each pairing of ansi_quotes and pipes_as_concat, built
 * on first call.
 */
#include "chunks/mysql_dialect.h"

#include "dialect/mysql.h"

namespace qlint {

const qsql::Dialect& mysql_dialect() {
  static const qsql::MySqlDialect dialect;
  return dialect;
}

const qsql::Dialect& mysql_dialect(SqlMode mode) {
  static const qsql::MySqlDialect pipes(qsql::MySqlDialect::kPipesAsConcatAnswers);
  static const qsql::MySqlAnsiQuotesDialect quotes;
  static const qsql::MySqlAnsiQuotesDialect quotes_and_pipes(qsql::MySqlDialect::kPipesAsConcatAnswers);
  // real_as_float picks no dialect: set alone, it yields the default one.
  if (mode.ansi_quotes) return mode.pipes_as_concat ? quotes_and_pipes : quotes;
  return mode.pipes_as_concat ? pipes : mysql_dialect();
}

}  // namespace qlint
