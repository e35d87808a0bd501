#include "rules/mod.h"

#include "rules/per_statement_rules.h"
#include "rules/rule_report.h"
#include "rules/transaction_settings.h"

namespace qlint {

void check_statement(qsql::Statement& statement, std::string_view statement_text,
                     std::vector<Diagnostic>& diagnostics, const KnownTables* tables) {
  // The checks place each finding at the line of a keyword (`line_of`); while
  // this lives, those look-ups answer from one index of the statement's words
  // instead of a scan of the text each. It is installed rather than handed
  // down, so that the rules keep their one text argument at every call.
  const StatementLines keyword_index(statement_text);
  check_statement_kinds(statement, statement_text, diagnostics, tables);
  check_transaction_settings(statement, statement_text, diagnostics);
  check_after_transaction_settings(statement, statement_text, diagnostics);
}

}  // namespace qlint
