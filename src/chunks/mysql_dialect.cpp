#include "chunks/mysql_dialect.h"

#include "dialect/mysql.h"

namespace qlint {

const qsql::Dialect& mysql_dialect() {
  static const qsql::MySqlDialect dialect;
  return dialect;
}

const qsql::Dialect& mysql_pipes_as_concat_dialect() {
  static const qsql::MySqlDialect dialect(qsql::MySqlDialect::kPipesAsConcatAnswers);
  return dialect;
}

}  // namespace qlint
