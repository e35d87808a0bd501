#include "chunks/mysql_dialect.h"

#include "dialect/mysql.h"

namespace qlint {

const qsql::Dialect& mysql_dialect() {
  static const qsql::MySqlDialect dialect;
  return dialect;
}

}  // namespace qlint
