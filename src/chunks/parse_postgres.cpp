/*
 * Parses text under one PostgreSQL dialect, built on first call and returned by reference, so
 * callers may hold on to it.
 */
#include "chunks/parse_postgres.h"

#include "ast/ast_statements.h"
#include "dialect/postgresql.h"
#include "parser/parser.h"

namespace qlint {

const qsql::Dialect& postgres_dialect() {
  static const qsql::PostgreSqlDialect dialect;
  return dialect;
}

qsql::Result<std::vector<qsql::Statement>> parse_postgres(std::string_view sql) {
  return qsql::Parser::parse_sql(postgres_dialect(), sql);
}

}  // namespace qlint
