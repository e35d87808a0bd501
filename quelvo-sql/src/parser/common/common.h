#pragma once

// The pieces every grammar family reads: names, literals, option lists,
// keyword choices, column lists and optimizer hints.

#include "parser/parser.h"

namespace qsql {

// ---- Names -----------------------------------------------------------------

Result<Ident> parse_identifier(Parser& p);
Result<ObjectName> parse_object_name(Parser& p, bool in_table_clause, bool allow_wildcards);
// Every word up to "=", ";", "|>" or the end; other tokens are skipped.
std::vector<Ident> parse_identifiers(Parser& p);
Result<ObjectName> parse_stage_name(Parser& p);
ObjectName parse_operator_name(Parser& p);
Result<FunctionDesc> parse_function_desc(Parser& p);

// ---- Literals --------------------------------------------------------------

Result<ValueWithSpan> parse_value(Parser& p);
// Under dialects that join adjacent string literals, `text` with theirs.
std::string concat_adjacent_string_literals(Parser& p, std::string text);
Result<ValueWithSpan> parse_number_value(Parser& p);
Result<Expr> parse_number(Parser& p);
Result<ValueWithSpan> parse_pragma_value(Parser& p);
Result<std::uint64_t> parse_u64_text(std::string_view text, Location location);
Result<std::string> parse_literal_string(Parser& p);
Result<std::string> parse_comment_value(Parser& p);

// ---- Option lists, keyword choices and optimizer hints ---------------------

Result<std::vector<SqlOption>> parse_options(Parser& p, Keyword keyword);
Result<std::vector<SqlOption>> parse_options_with_keywords(Parser& p,
    std::span<const Keyword> keywords);
Result<SqlOption> parse_sql_option(Parser& p);
Result<KeyValueOptions> parse_key_value_options(Parser& p, bool parenthesized,
    std::span<const Keyword> end_words);
Result<FileFormat> parse_file_format(Parser& p);
Result<ColumnStorage> parse_storage_type(Parser& p);
std::vector<OptimizerHint> parse_optimizer_hints(Parser& p);

// ---- Column lists and VALUES rows ------------------------------------------

Result<std::vector<Ident>> parse_parenthesized_column_list(Parser& p, bool mandatory,
    bool allow_empty);
Result<std::vector<ObjectName>> parse_parenthesized_qualified_column_list(Parser& p, bool mandatory,
    bool allow_empty);
// The rows after VALUES; the caller sets value_keyword.
Result<Values> parse_values(Parser& p, bool allow_empty);

// ---- Column definitions, constraints and sequence options ------------------

// The "= value" of one KEY = value setting whose name was already taken.
Result<KeyValueOption> parse_key_value_option(Parser& p, std::string name);
Result<std::string> parse_stage_name_part(Parser& p);

}  // namespace qsql
