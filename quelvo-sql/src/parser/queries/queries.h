#pragma once

// The query grammar: WITH, the query body and SELECT with its clauses, the
// FROM items with their joins, and the table functions.

#include "parser/parser.h"

namespace qsql {

// ---- Lists and speculative parsing -----------------------------------------

// The items of a FROM list.
Result<std::vector<TableWithJoins>> parse_comma_separated_with_trailing_commas(Parser& p,
    bool trailing_commas);

// ---- Queries and data manipulation -----------------------------------------

Result<Box<Query>> parse_query_with_stack_check(Parser& p);
Result<Box<Query>> parse_query(Parser& p);
Result<TableWithJoins> parse_table_and_joins(Parser& p);
Result<std::optional<Ident>> parse_optional_alias(Parser& p, std::span<const Keyword> reserved);
Result<ExprWithAlias> parse_expr_with_alias(Parser& p);
// A query body whose set operators bind tighter than `precedence`.
Result<Box<SetExpr>> parse_query_body(Parser& p, std::uint8_t precedence);
// The quantifier after a set operator; none given reads nothing.
SetQuantifier parse_set_quantifier(Parser& p, std::optional<SetOperator> op);
Result<Select> parse_select(Parser& p);
Result<std::vector<SelectItem>> parse_projection(Parser& p, bool trailing_commas);
Result<SelectItem> parse_select_item(Parser& p);
// After INTO.
Result<SelectInto> parse_select_into(Parser& p);
Result<std::optional<OrderBy>> parse_order_by(Parser& p);
Result<std::optional<GroupByExpr>> parse_group_by(Parser& p);
Result<std::optional<LimitClause>> parse_limit_clause(Parser& p);
// After OFFSET.
Result<Offset> parse_offset(Parser& p);
// After TOP.
Result<Top> parse_top(Parser& p);
Result<Cte> parse_cte(Parser& p);
Result<std::optional<Ident>> maybe_parse_select_item_alias(Parser& p);
Result<std::optional<Ident>> parse_identifier_optional_alias(Parser& p);
Result<ExprWithAlias> parse_function_call_with_alias(Parser& p);

// ---- Table references ------------------------------------------------------

// One FROM item without its joins; stack-guarded, one unit of the budget.
Result<TableFactor> parse_table_factor(Parser& p);
Result<std::vector<Join>> parse_joins(Parser& p);
Result<JoinConstraint> parse_join_constraint(Parser& p, bool natural);
Result<Expr> parse_parenthesized_expr(Parser& p);
Result<std::optional<TableAlias>> parse_optional_table_alias(Parser& p);
Result<std::vector<TableAliasColumnDef>> parse_table_alias_columns(Parser& p);
Result<std::optional<Box<TableSample>>> parse_optional_table_sample(Parser& p);
// After the TABLESAMPLE or SAMPLE keyword.
Result<Box<TableSample>> parse_table_sample(Parser& p, TableSampleModifier modifier);
Result<TableSampleSeed> parse_sample_seed(Parser& p, TableSampleSeedModifier modifier);
// After "(": the subquery, ")", the alias and a sample.
Result<TableFactor> parse_derived_table(Parser& p, bool lateral);
// After "(", through the closing ")".
Result<TableFunctionArgs> parse_table_function_args(Parser& p);
Result<std::vector<FunctionArg>> parse_lateral_function_args(Parser& p);
Result<std::vector<Ident>> parse_parenthesized_identifier_list(Parser& p);
Result<TableFactor> parse_stage_table(Parser& p);
Result<std::optional<TableVersion>> parse_table_version(Parser& p);
// After PIVOT / UNPIVOT: the clause wrapping `table`.
Result<TableFactor> parse_pivot(Parser& p, TableFactor table);
Result<TableFactor> parse_unpivot(Parser& p, TableFactor table);
// After the "(" that opens the list; the caller takes the ")".
Result<std::vector<JsonTableColumn>> parse_json_table_columns(Parser& p);
// At the "(" after OPENJSON / XMLTABLE.
Result<TableFactor> parse_open_json_table(Parser& p);
Result<OpenJsonTableColumn> parse_open_json_column(Parser& p);
Result<TableFactor> parse_xml_table(Parser& p);
// At SEMANTIC_VIEW.
Result<TableFactor> parse_semantic_view(Parser& p);
// After MATCH_RECOGNIZE: the clause wrapping `table`.
Result<TableFactor> parse_match_recognize(Parser& p, TableFactor table);
Result<MatchRecognizePattern> parse_row_pattern(Parser& p);
Result<MatchRecognizePattern> parse_repetition_pattern(Parser& p);
Result<std::vector<SymbolDefinition>> parse_symbol_definitions(Parser& p);
Result<std::vector<ExprWithAlias>> parse_expr_with_alias_list(Parser& p, bool trailing_commas);
Result<std::vector<Expr>> parse_wildcard_expr_list(Parser& p, bool trailing_commas);
Result<std::vector<MatchRecognizeSymbol>> parse_pattern_symbol_list(Parser& p,
    bool trailing_commas);
Result<std::uint32_t> parse_u32_text(std::string_view text, Location location);
// SELECT or WITH is next.
bool peek_subquery_start(const Parser& p);
Result<ReplaceSelectElement> parse_replace_select_element(Parser& p);

}  // namespace qsql
