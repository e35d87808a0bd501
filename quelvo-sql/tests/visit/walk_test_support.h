#pragma once
// Walkers that record what they are shown, and parsing for walk tests.

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_statements.h"
#include "ast/expr.h"
#include "dialect/postgresql.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/statements/statements.h"
#include "util/writer.h"
#include "visit/visit.h"

namespace qsql::test {

inline constexpr std::size_t NEVER = std::numeric_limits<std::size_t>::max();

// Records each expression it is handed, rendered, and answers `stop` on the
// hook call numbered `break_at` (counted from 1).
class RecordingVisitor : public Visitor {
 public:
  explicit RecordingVisitor(std::size_t break_at = NEVER, VisitFlow stop = VisitFlow::Break)
      : break_at_(break_at), stop_(stop) {}
  VisitFlow pre_visit_expr(const Expr& expr) override {
    seen.push_back(to_string(expr));
    return seen.size() == break_at_ ? stop_ : VisitFlow::Continue;
  }
  std::vector<std::string> seen;

 private:
  std::size_t break_at_;
  VisitFlow stop_;
};

// The same for the mutating walk.
class RecordingVisitorMut : public VisitorMut {
 public:
  explicit RecordingVisitorMut(std::size_t break_at = NEVER, VisitFlow stop = VisitFlow::Break)
      : break_at_(break_at), stop_(stop) {}
  VisitFlow post_visit_expr(Expr& expr) override {
    seen.push_back(to_string(expr));
    return seen.size() == break_at_ ? stop_ : VisitFlow::Continue;
  }
  std::vector<std::string> seen;

 private:
  std::size_t break_at_;
  VisitFlow stop_;
};

inline const PostgreSqlDialect& postgres() {
  static const PostgreSqlDialect dialect;
  return dialect;
}

// The one statement of `sql`; the test fails when it does not parse.
inline Statement parse_statement(std::string_view sql, const Dialect& dialect = postgres()) {
  Result<std::vector<Statement>> parsed = Parser::parse_sql(dialect, sql);
  if (!parsed.ok()) {
    ADD_FAILURE() << sql << ": " << to_string(parsed.error());
    return Statement{};
  }
  EXPECT_EQ(parsed.value().size(), 1u) << sql;
  return std::move(parsed.value().front());
}

inline Expr parse_expression(std::string_view sql) {
  Parser parser(postgres());
  if (!parser.load_sql(sql).ok()) ADD_FAILURE() << "could not tokenize " << sql;
  Result<Expr> parsed = parse_expr(parser);
  if (!parsed.ok()) {
    ADD_FAILURE() << sql << ": " << to_string(parsed.error());
    return Expr{};
  }
  return std::move(parsed).value();
}

}  // namespace qsql::test
