#include "rules/per_statement_rules.h"

namespace qlint {

// The rule families of these steps have not landed yet: every statement
// passes them unreported and unchanged.

void check_statement_kinds(qsql::Statement&, std::string_view, std::vector<Diagnostic>&) {}

void check_after_transaction_settings(qsql::Statement&, std::string_view, std::vector<Diagnostic>&) {}

}  // namespace qlint
