#include "rules/mod.h"

#include "rules/per_statement_rules.h"
#include "rules/rule_report.h"
#include "rules/transaction_settings.h"

namespace qlint {

void check_statement(qsql::Statement& statement, std::string_view statement_text,
                     std::vector<Diagnostic>& diagnostics, const KnownTables* tables) {
  StatementLines lines(statement_text);
  check_statement_kinds(statement, statement_text, diagnostics, tables);
  check_transaction_settings(statement, statement_text, diagnostics);
  check_after_transaction_settings(statement, statement_text, diagnostics);
}

}  // namespace qlint
