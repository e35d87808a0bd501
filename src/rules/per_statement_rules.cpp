/*
 * Sends one parsed statement to the checks for its kind, in two passes. Each pass asks `payload`
 * for one kind after another and takes the first that matches. The checks get mutable nodes of the
 * same statement and append to one shared list, so the second pass sees whatever the first
 * changed, and findings keep the order of the calls.
 */
#include "rules/per_statement_rules.h"

#include "ast/ast_statements.h"
#include "rules/alter_table_rules.h"
#include "rules/create_index_rules.h"
#include "rules/create_table_rules.h"
#include "rules/expression_collations.h"
#include "rules/sequence_rules.h"
#include "rules/unsupported_statements.h"

namespace qlint {

namespace {

// Returns null when the statement is of another kind. The first star reaches the box, the second
// the node inside it; the pointer refers into `statement`, so edits through it change the
// statement itself, and it must not be used after the kind is replaced.
template <class Kind>
Kind* payload(qsql::Statement& statement) {
  auto* boxed = qsql::get_if<qsql::Box<Kind>>(&statement.kind);
  return boxed == nullptr ? nullptr : &**boxed;
}

}  // namespace

// A statement is of one kind, so of the steps below only those of its kind
// act, in this order.
void check_statement_kinds(qsql::Statement& statement, std::string_view statement_text,
                           std::vector<Diagnostic>& diagnostics, const KnownTables* tables) {
  if (auto* table = payload<qsql::CreateTable>(statement)) {
    check_create_table(*table, statement_text, diagnostics, tables);
  } else if (auto* alter = payload<qsql::AlterTable>(statement)) {
    // Only this check is held back for an empty operation list; the one for added column
    // constraints runs either way, and after it.
    if (!alter->operations.empty()) check_alter_table_operations(*alter, statement_text, diagnostics);
    check_added_column_constraints(*alter, statement_text, diagnostics);
  } else if (auto* index = payload<qsql::CreateIndex>(statement)) {
    check_create_index(*index, statement_text, diagnostics, tables);
  } else if (auto* sequence = payload<qsql::CreateSequence>(statement)) {
    check_sequence_definition(sequence->data_type, sequence->sequence_options, "CREATE SEQUENCE", statement_text,
                              diagnostics);
  } else if (auto* alter_sequence = payload<qsql::AlterSequence>(statement)) {
    check_alter_sequence(*alter_sequence, statement_text, diagnostics);
  } else if (auto* statistics = payload<qsql::AlterStatistics>(statement)) {
    check_statistics_target(*statistics, statement_text, diagnostics);
  } else {
    // Reached only by kinds without a branch above, so giving a kind its own branch also takes it
    // out of this check.
    check_unsupported_statement(statement, statement_text, diagnostics);
  }
}

void check_after_transaction_settings(qsql::Statement& statement, std::string_view statement_text,
                                      std::vector<Diagnostic>& diagnostics) {
  if (auto* sequence = payload<qsql::CreateSequence>(statement)) {
    add_missing_sequence_cache(sequence->sequence_options, statement_text, diagnostics);
  } else if (auto* table = payload<qsql::CreateTable>(statement)) {
    add_missing_identity_caches(*table, statement_text, diagnostics);
  } else if (auto* alter = payload<qsql::AlterTable>(statement)) {
    check_alter_columns_and_keys(*alter, statement_text, diagnostics);
  }
  // Stands outside the chain, so it also runs for kinds that have no branch here, and comes last
  // to walk the statement as the steps above left it.
  check_expression_collations(statement, statement_text, diagnostics);
}

}  // namespace qlint
