#pragma once

// An index expression may not call a volatile function: now() or random().

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"
#include "visit/visit.h"

namespace qsql {
struct CreateIndex;
}  // namespace qsql

namespace qlint {

// Reports every call of now() or random() (a one-part name, any letter case)
// in a walked expression; changes nothing.
class IndexVolatileFunctionVisitor : public qsql::Visitor {
 public:
  IndexVolatileFunctionVisitor(std::vector<Diagnostic>& diagnostics, std::string_view statement_text)
      : diagnostics_(diagnostics), statement_text_(statement_text) {}

  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override;

 private:
  std::vector<Diagnostic>& diagnostics_;
  std::string_view statement_text_;
};

// Walks the key expressions, then the predicate.
void check_index_volatile_functions(const qsql::CreateIndex& index, std::string_view statement_text,
                                    std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
