// The blocks of procedural statements: IF / ELSEIF / ELSE / WHEN arms and
// BEGIN ... END bodies.
#include "ast/ast_statements.h"
#include "ast/expr.h"
#include "ast/procedural_block.h"
#include "util/writer.h"

namespace qsql {
namespace {

bool written(const TokenWithSpan& keyword) { return keyword.token.kind != TokenKind::EOF_; }

// The statements joined by "; " and closed by ";"; nothing for no statements.
void write_statements(Writer& w, const std::vector<Statement>& statements) {
  if (statements.empty()) return;
  w.fill("{};", SeparatedList(statements, "; "));
}

}  // namespace

void BeginEndStatements::fmt(Writer& w) const {
  if (written(begin_token)) w.fill("{} ", begin_token);
  write_statements(w, statements);
  if (written(end_token)) w.fill(" {}", end_token);
}

void ConditionalStatements::fmt(Writer& w) const {
  if (const auto* sequence = get_if<Sequence>(&kind)) {
    write_statements(w, sequence->statements);
  } else {
    w.put(get<BeginEndStatements>(kind));
  }
}

void ConditionalStatementBlock::fmt(Writer& w) const {
  w.fill("{}", start_token);
  if (condition) w.fill(" {}", *condition);
  if (then_token) w.write(" THEN");
  // An empty BEGIN ... END is still written: the parser reads it, and the
  // block without it is another statement, or none.
  const auto* sequence = get_if<ConditionalStatements::Sequence>(&conditional_statements.kind);
  if (!sequence || !sequence->statements.empty()) w.fill(" {}", conditional_statements);
}

}  // namespace qsql
