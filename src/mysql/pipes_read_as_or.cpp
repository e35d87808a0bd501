#include "mysql/pipes_read_as_or.h"

#include <algorithm>

#include "ast/ast_statements.h"
#include "ast/expr.h"
#include "chunks/mysql_dialect.h"
#include "lexer/tokenizer.h"
#include "util/variant.h"
#include "visit/visit.h"

namespace qlint {

namespace {

class ConcatenationFinder final : public qsql::Visitor {
 public:
  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override {
    const auto* op = qsql::get_if<qsql::Expr::BinaryOp>(&expr.kind);
    if (op == nullptr || !qsql::holds_alternative<qsql::BinaryOperator::StringConcat>(op->op.kind)) {
      return qsql::VisitFlow::Continue;
    }
    found_ = true;
    return qsql::VisitFlow::Break;
  }

  bool found() const { return found_; }

 private:
  bool found_ = false;
};

}  // namespace

// The tree cannot tell OR from "||" read as OR, so the text is tokenized
// again, but only where its bytes hold "||" at all: rarely.
bool reads_pipes_as_or(const qsql::Statement& statement, std::string_view text) {
  if (text.find("||") == std::string_view::npos) return false;
  qsql::TokenizerResult<std::vector<qsql::Token>> tokens = qsql::Tokenizer(mysql_dialect(), text, false).tokenize();
  if (!tokens.ok() || std::none_of(tokens.value().begin(), tokens.value().end(), [](const qsql::Token& token) {
        return token.kind == qsql::TokenKind::StringConcat;
      })) {
    return false;
  }
  // Under PIPES_AS_CONCAT every "||" is a concatenation in the tree.
  ConcatenationFinder finder;
  (void)qsql::visit(statement, finder);
  return !finder.found();
}

}  // namespace qlint
