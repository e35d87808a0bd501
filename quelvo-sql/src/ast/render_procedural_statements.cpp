// The procedural statements: CASE, IF, WHILE, RAISE, RAISERROR, THROW, PRINT,
// RETURN and WAITFOR.
#include "ast/ast_statements.h"
#include "ast/wait_for_type.h"
#include "util/writer.h"

namespace qsql {

void CaseStatement::fmt(Writer& w) const {
  w.write("CASE");
  if (match_expr) w.fill(" {}", *match_expr);
  // The blocks write their own WHEN, condition and THEN, so a blank is enough between them.
  if (!when_blocks.empty()) w.fill(" {}", SeparatedList(when_blocks, " "));
  if (else_block) w.fill(" {}", *else_block);
  w.write(" END");
  // The statement may close with END or with END CASE. The token kept from the source decides:
  // CASE is added only if that token is a word with the keyword CASE, and any other token leaves
  // plain END.
  const std::optional<Word> closing = end_case_token.token.word();
  if (closing && closing->keyword == Keyword::CASE) w.write(" CASE");
}

void IfStatement::fmt(Writer& w) const {
  w.fill("{}", if_block);
  for (const ConditionalStatementBlock& block : elseif_blocks) w.fill(" {}", block);
  if (else_block) w.fill(" {}", *else_block);
  // The token is the word after END, as in "END IF". Without it the statement ends with its last
  // block and END is not written.
  if (end_token) w.fill(" END {}", *end_token);
}

void WhileStatement::fmt(Writer& w) const { w.fill("{}", while_block); }

void RaiseStatement::fmt(Writer& w) const {
  w.write("RAISE");
  // Without a value the statement is the bare keyword.
  if (!value) return;
  if (const auto* using_message = get_if<RaiseStatementValue::UsingMessage>(&value->kind)) {
    w.fill(" USING MESSAGE = {}", using_message->message);
  } else {
    w.fill(" {}", get<Expr>(value->kind));
  }
}

void RaisError::fmt(Writer& w) const {
  w.fill("RAISERROR({}, {}, {}", message, severity, state);
  if (!arguments.empty()) w.fill(", {}", SeparatedList(arguments, ", "));
  w.write(')');
  for (std::size_t i = 0; i < options.size(); ++i) {
    // WITH is written once, before the first option: two options give " WITH LOG, NOWAIT", and
    // none leaves the clause out.
    w.write(i == 0 ? " WITH " : ", ");
    w.write(to_sql(options[i]));
  }
}

void ThrowStatement::fmt(Writer& w) const {
  w.write("THROW");
  // The three arguments are written only as a full set; otherwise the statement is the bare THROW.
  if (error_number && message && state) w.fill(" {}, {}, {}", *error_number, *message, *state);
}

void PrintStatement::fmt(Writer& w) const { w.fill("PRINT {}", message); }

void ReturnStatement::fmt(Writer& w) const {
  w.write("RETURN");
  if (value) w.fill(" {}", get<Expr>(value->kind));
}

void WaitForStatement::fmt(Writer& w) const { w.fill("WAITFOR {} {}", to_sql(wait_type), expr); }

}  // namespace qsql
