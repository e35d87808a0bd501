/*
 * Declares the parse functions for utility statements and the smaller clause parsers they are
 * built from. They all work on one Parser passed by reference, whose position is the state they
 * share: what one call consumes, the next no longer sees, so the order of calls sets the accepted
 * word order. The transaction and TRUNCATE parsers start after their leading keyword, which the
 * caller must have consumed. Some functions return a finished Statement, others a concrete node
 * such as Truncate or Lock. Failures travel back through Result, while an optional inside it
 * stands for a clause that was not written.
 */
#pragma once

// The utility statements: transactions, SET and SHOW, EXPLAIN, cursors,
// prepared statements, maintenance and the procedural statements.

#include "parser/parser.h"

namespace qsql {

// ---- ALTER, DROP, GRANT and REVOKE -----------------------------------------

Result<std::optional<Ident>> parse_optional_on_cluster(Parser& p);

// ---- Utility statements ----------------------------------------------------

Result<Analyze> parse_analyze(Parser& p);
Result<Statement> parse_assert(Parser& p);
Result<Statement> parse_attach_database(Parser& p);
Result<Statement> parse_begin(Parser& p);
Result<Statement> parse_cache_table(Parser& p);
Result<Statement> parse_call(Parser& p);
Result<CaseStatement> parse_case_statement(Parser& p);
Result<Statement> parse_close(Parser& p);
Result<Statement> parse_commit(Parser& p);
Result<Statement> parse_deallocate(Parser& p);
Result<Statement> parse_declare(Parser& p);
Result<Statement> parse_explain(Parser& p, DescribeAlias describe_alias);
Result<Statement> parse_discard(Parser& p);
Result<Statement> parse_end(Parser& p);
Result<Statement> parse_execute(Parser& p);
Result<Statement> parse_export_data(Parser& p);
Result<Statement> parse_fetch_statement(Parser& p);
Result<Statement> parse_flush(Parser& p);
Result<IfStatement> parse_if_statement(Parser& p);
Result<Statement> parse_kill(Parser& p);
Result<Statement> parse_listen(Parser& p);
Result<Statement> parse_load(Parser& p);
Result<Lock> parse_lock(Parser& p);
Result<Msck> parse_msck(Parser& p);
Result<Statement> parse_notify(Parser& p);
Result<Statement> parse_open(Parser& p);
Result<Statement> parse_pragma(Parser& p);
Result<Statement> parse_prepare(Parser& p);
Result<Statement> parse_print(Parser& p);
Result<RaiseStatement> parse_raise(Parser& p);
Result<Statement> parse_raiserror(Parser& p);
// The word SAVEPOINT is optional and not recorded, so RELEASE sp and RELEASE SAVEPOINT sp give the
// same node.
Result<Statement> parse_release(Parser& p);
Result<Statement> parse_rename(Parser& p);
// Takes the token by value, span included, so the caller must hold it before the call.
Result<Statement> parse_replace(Parser& p, TokenWithSpan replace_token);
Result<ResetStatement> parse_reset(Parser& p);
Result<Statement> parse_return(Parser& p);
Result<Statement> parse_rollback(Parser& p);
Result<Statement> parse_savepoint(Parser& p);
Result<Statement> parse_set(Parser& p);
Result<Statement> parse_show(Parser& p);
// START must already be consumed. TRANSACTION has to come next or the parse fails, unlike after
// BEGIN, where the word may be absent.
Result<Statement> parse_start_transaction(Parser& p);
Result<ThrowStatement> parse_throw(Parser& p);
// Returns the bare node, so a caller that needs a Statement has to wrap it.
Result<Truncate> parse_truncate(Parser& p);
Result<Statement> parse_uncache_table(Parser& p);
Result<Statement> parse_unlisten(Parser& p);
Result<Statement> parse_use(Parser& p);
Result<Statement> parse_vacuum(Parser& p);
Result<Statement> parse_waitfor(Parser& p);
Result<WhileStatement> parse_while(Parser& p);

// ---- Pieces of the utility statements --------------------------------------

Result<std::vector<TransactionMode>> parse_transaction_modes(Parser& p);
// The one function here that returns no Result: a missing modifier and a dialect without modifiers
// both give an empty optional, and in the second case no token is even tried.
std::optional<TransactionModifier> parse_begin_modifier(Parser& p);
// Reads [TRANSACTION | WORK | TRAN] [AND [NO] CHAIN]; true for AND CHAIN.
Result<bool> parse_chain_clause(Parser& p);
// An empty optional means that no TO was found. After TO the word SAVEPOINT may be left out, but a
// name must follow or the parse fails.
Result<std::optional<Ident>> parse_rollback_savepoint(Parser& p);
Result<std::vector<Expr>> parse_set_values(Parser& p, bool parenthesized);
// MySQL's assignment list, or none with the position restored.
Result<std::optional<std::vector<SetAssignment>>> parse_set_assignments(Parser& p);
Result<ShowStatementOptions> parse_show_stmt_options(Parser& p);
Result<std::optional<ShowStatementIn>> parse_show_stmt_in(Parser& p);
Result<std::optional<ShowStatementFilter>> parse_show_statement_filter(Parser& p);
Result<Statement> parse_show_create(Parser& p);
Result<Statement> parse_show_databases(Parser& p, bool terse);
Result<Statement> parse_show_schemas(Parser& p, bool terse);
Result<Statement> parse_show_catalogs(Parser& p, bool terse);
Result<Statement> parse_show_charset(Parser& p, bool is_shorthand);
Result<AnalyzeFormat> parse_analyze_format(Parser& p);
Result<std::vector<UtilityOption>> parse_utility_options(Parser& p);
// The statements up to one of `terminals`, each closed by ";".
Result<std::vector<Statement>> parse_statement_list(Parser& p, std::span<const Keyword> terminals);
// The span only views the terminal keywords, so the caller's array must stay alive for the whole
// call.
Result<ConditionalStatements> parse_conditional_statements(Parser& p,
    std::span<const Keyword> terminals);
// A block whose opening keyword the caller has just taken.
Result<ConditionalStatementBlock> parse_conditional_statement_block(Parser& p,
    std::span<const Keyword> terminals);
// [AS] query of CACHE TABLE: whether AS was written, and the query.
Result<std::pair<bool, Box<Query>>> parse_as_query(Parser& p);

// ---- Shared clause pieces --------------------------------------------------

Result<Statement> parse_show_object(Parser& p, bool terse, bool global, bool session);
Result<Statement> parse_set_constraints(Parser& p);
Result<Statement> parse_set_time_zone(Parser& p, std::optional<ContextModifier> scope,
    bool hivevar);
Result<Statement> parse_set_names(Parser& p);
Result<Statement> parse_set_session_characteristics(Parser& p,
    std::optional<ContextModifier> scope);
Result<Statement> parse_set_transaction(Parser& p);
Result<Statement> parse_set_session_authorization(Parser& p, std::optional<ContextModifier> scope);

}  // namespace qsql
