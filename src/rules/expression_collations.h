#pragma once

// A COLLATE expression may name only a collation the service has: C, POSIX
// or the default, bare or under pg_catalog.

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"
#include "visit/visit.h"

namespace qlint {

// Reports every COLLATE expression of a walked tree whose collation the
// service lacks; changes nothing.
class ExprCollationVisitor : public qsql::Visitor {
 public:
  ExprCollationVisitor(std::vector<Diagnostic>& diagnostics, std::string_view statement_text)
      : diagnostics_(diagnostics), statement_text_(statement_text) {}

  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override;

 private:
  std::vector<Diagnostic>& diagnostics_;
  std::string_view statement_text_;
};

// Walks the whole statement.
void check_expression_collations(const qsql::Statement& statement, std::string_view statement_text,
                                 std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
