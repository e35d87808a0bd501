#pragma once

// The data-modification grammar: INSERT, UPDATE, DELETE, MERGE, COPY and
// UNLOAD, and the clause pieces they share.

#include "parser/parser.h"

namespace qsql {

// ---- Queries and data manipulation -----------------------------------------

Result<Statement> parse_insert(Parser& p, TokenWithSpan insert_token);
Result<TableObject> parse_table_object(Parser& p);
// After FORMAT: the format name and the values that follow it, if they read.
Result<InputFormatClause> parse_input_format_clause(Parser& p);
// OR ROLLBACK | ABORT | FAIL | IGNORE | REPLACE, or a bare REPLACE.
std::optional<SqliteOnConflict> parse_conflict_resolution(Parser& p);
Result<std::optional<OutputClause>> parse_output_clause(Parser& p);
// The items of OUTPUT or RETURNING, whose keyword `token` was just taken.
Result<OutputClause> parse_output(Parser& p, Keyword keyword, TokenWithSpan token);
Result<Statement> parse_update(Parser& p, TokenWithSpan update_token);
Result<Statement> parse_delete(Parser& p, TokenWithSpan delete_token);
Result<Merge> parse_merge(Parser& p, TokenWithSpan merge_token);
Result<std::vector<MergeClause>> parse_merge_clauses(Parser& p);
Result<Statement> parse_copy(Parser& p);
// After a STDIN target: the end of the text, or ";" and the data block
// right after it, if the tokenizer kept one there: both are taken.
Result<std::optional<std::vector<CopyDataRow>>> parse_copy_data_rows(Parser& p);
Result<CopyOption> parse_copy_option(Parser& p);
// One legacy option word with its value.
Result<CopyLegacyOption> parse_copy_legacy_options(Parser& p);
// Legacy options up to the first word that is none.
Result<std::vector<CopyLegacyOption>> parse_copy_legacy_option_list(Parser& p);
Result<CopyLegacyCsvOption> parse_copy_legacy_csv_option(Parser& p);
// A string of exactly one byte.
Result<char32_t> parse_literal_char(Parser& p);
Result<KeyraRoleKind> parse_keyra_role_kind(Parser& p);
Result<FileSize> parse_file_size(Parser& p);
Result<Statement> parse_unload(Parser& p);

// ---- Shared clause pieces --------------------------------------------------

Result<Assignment> parse_assignment(Parser& p);
Result<AssignmentTarget> parse_assignment_target(Parser& p);
// The operand after LIMIT; none for LIMIT ALL.
Result<std::optional<Expr>> parse_limit(Parser& p);
Result<std::optional<std::vector<Expr>>> parse_insert_partition(Parser& p);
// A bare SELECT or WITH query as a subquery expression, or none.
Result<std::optional<Expr>> try_parse_subquery_expr(Parser& p);
Result<std::optional<std::vector<TableIndexHints>>> parse_table_index_hints(Parser& p);

}  // namespace qsql
