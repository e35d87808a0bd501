#pragma once

// The statement loop's grammar: one statement, chosen by the dialect's
// hook and then by its first word.

#include "parser/parser.h"

namespace qsql {

// ---- Entry and statement loop ----------------------------------------------

Result<std::vector<Statement>> parse_statements(Parser& p);

// ---- Statements ------------------------------------------------------------

Result<Statement> parse_statement(Parser& p);

// ---- Shared clause pieces --------------------------------------------------

// The dispatch on a statement's first word, `first` already taken.
Result<Statement> dispatch_keyword_statement(Parser& p, const TokenWithSpan& first);

}  // namespace qsql
