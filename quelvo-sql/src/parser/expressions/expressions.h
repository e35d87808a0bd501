#pragma once

// The expression and data-type grammar: the precedence-climbing loop, the
// prefix and infix forms, function calls, windows and the data types.

#include "parser/parser.h"

namespace qsql {

// ---- Lists and speculative parsing -----------------------------------------

// Expressions up to `end`, possibly none; `end` is left for the caller.
Result<std::vector<Expr>> parse_comma_separated_until(Parser& p, TokenKind end);

// ---- Expressions and data types --------------------------------------------

// A whole expression, stack-guarded.
Result<Expr> parse_expr(Parser& p);
Result<Expr> parse_subexpr_with_stack_check(Parser& p, std::uint8_t precedence);
Result<Expr> parse_subexpr(Parser& p, std::uint8_t precedence);
Result<DataType> parse_data_type(Parser& p);

// ---- Prefix forms ----------------------------------------------------------

Result<Expr> parse_prefix(Parser& p);
// A special form introduced by the word just taken; none when the word
// introduces no form (nothing consumed then).
Result<std::optional<Expr>> parse_prefix_by_reserved_word(Parser& p, const Word& word,
    const Span& span);
// A function call, a character-set introducer or a plain identifier.
Result<Expr> parse_prefix_by_unreserved_word(Parser& p, const Word& word, const Span& span);
// After "[": the elements and the closing "]".
Result<Expr> parse_array_expr(Parser& p, bool named);

// ---- Infix forms and predicates --------------------------------------------

Result<Expr> parse_infix(Parser& p, Expr left, std::uint8_t precedence);
// After IN, after BETWEEN, after IS.
Result<Expr> parse_in(Parser& p, Expr left, bool negated);
Result<Expr> parse_between(Parser& p, Expr left, bool negated);
Result<std::optional<ValueWithSpan>> parse_escape_char(Parser& p);
Result<Expr> parse_is_normalized(Parser& p, Expr left);

// ---- Compound access, JSON paths and wildcards -----------------------------

Result<Expr> parse_compound_expr(Parser& p, Expr root);
Result<JsonPath> parse_json_path(Parser& p);
Result<JsonPathElem::Dot> parse_json_path_key(Parser& p);
// "*", a dotted name ending in ".*", or any expression.
Result<Expr> parse_wildcard_expr(Parser& p);

// ---- Function calls --------------------------------------------------------

// At the "(" after the name.
Result<Function> parse_function_call(Parser& p, ObjectName name);
// After "(", through the closing ")".
Result<FunctionArgumentList> parse_function_argument_list(Parser& p);
Result<FunctionArg> parse_function_arg(Parser& p);
Result<FunctionArgOperator> parse_function_named_arg_operator(Parser& p);
Result<std::optional<ListAggOnOverflow>> parse_listagg_on_overflow(Parser& p);
std::optional<JsonNullClause> parse_json_null_clause(Parser& p);

// ---- Windows and ORDER BY items --------------------------------------------

// After "(", through the closing ")".
Result<WindowSpec> parse_window_spec(Parser& p);
Result<WindowFrame> parse_window_frame(Parser& p);
Result<WindowFrameUnits> parse_window_frame_units(Parser& p);
Result<WindowFrameBound> parse_window_frame_bound(Parser& p);
// The item and, when asked for (index columns), its operator class.
Result<std::pair<OrderByExpr, std::optional<ObjectName>>> parse_order_by_expr(Parser& p,
    bool with_operator_class);
// One or more items without operator classes.
Result<std::vector<OrderByExpr>> parse_order_by_items(Parser& p);
std::optional<bool> parse_nulls_first_last(Parser& p);

// ---- CASE, SUBSTRING, TRIM, EXTRACT, date/time fields ----------------------

Result<Expr> parse_case_expr(Parser& p);
Result<Expr> parse_substring(Parser& p);
Result<Expr> parse_trim(Parser& p);
Result<TrimWhereField> parse_trim_where(Parser& p);
Result<Expr> parse_extract(Parser& p);
Result<DateTimeField> parse_date_time_field(Parser& p);

// ---- INTERVAL --------------------------------------------------------------

// At the first token of the value.
Result<Expr> parse_interval(Parser& p);
bool next_token_is_temporal_unit(const Parser& p);
Result<std::pair<std::optional<std::uint64_t>, std::optional<std::uint64_t>>> parse_optional_precision_scale(
    Parser& p);

// ---- CONVERT, ODBC escapes, CAST -------------------------------------------

Result<Expr> parse_convert(Parser& p, bool is_try);
// At the "{".
Result<Expr> parse_odbc_escape(Parser& p);
Result<Expr> parse_cast(Parser& p, CastKind kind);
Result<std::optional<ValueWithTimeZone>> parse_optional_cast_format(Parser& p);
Result<std::optional<ValueWithSpan>> parse_optional_cast_time_zone(Parser& p);

// ---- Keyword special forms -------------------------------------------------

Result<Expr> parse_exists(Parser& p, bool negated);
Result<Expr> parse_not(Parser& p);
Result<Expr> parse_ceil_floor(Parser& p, bool is_ceil);
Result<Expr> parse_position(Parser& p, Ident name);
Result<Expr> parse_overlay(Parser& p);
Result<Expr> parse_match_against(Parser& p);
Result<Expr> parse_time_function(Parser& p, ObjectName name);
Result<Expr> parse_geometric_literal(Parser& p, GeometricTypeKind kind);

// ---- Data types ------------------------------------------------------------

// The type and whether a ">" of a consumed ">>" is still owed to an
// enclosing angle bracket.
Result<std::pair<DataType, bool>> parse_data_type_body(Parser& p);
Result<std::optional<std::uint64_t>> parse_optional_type_size(Parser& p);
Result<std::optional<CharacterLength>> parse_optional_char_size(Parser& p);
Result<CharacterLength> parse_char_size(Parser& p);
Result<std::optional<BinaryLength>> parse_optional_binary_size(Parser& p);
Result<BinaryLength> parse_binary_size(Parser& p);
Result<NumericPrecision> parse_optional_numeric_size(Parser& p);
Result<std::optional<IntervalFields>> parse_interval_fields(Parser& p);
Result<DataType> parse_datetime64_arguments(Parser& p);
Result<std::optional<std::vector<std::string>>> parse_type_modifier_list(Parser& p);
Result<std::uint64_t> parse_literal_uint(Parser& p);
// Takes the ">" or ">>" closing an angle-bracketed element type.
Result<bool> expect_type_angle_close(Parser& p, bool trailing_angle);
Result<std::vector<EnumMember>> parse_enum_members(Parser& p);
Result<std::vector<std::string>> parse_set_members(Parser& p);

// ---- Expression internals --------------------------------------------------

Result<Expr> parse_subexpr_body(Parser& p, std::uint8_t precedence);
Result<Expr> parse_trailing_collate(Parser& p, Expr expr);
// The typed-literal reading of the operand, or none.
Result<std::optional<Expr>> parse_typed_literal(Parser& p);
Result<Expr> parse_prefix_word(Parser& p, const TokenWithSpan& token);
Result<Expr> parse_prefix_operator(Parser& p, UnaryOperator op, Precedence operand_precedence);
Result<Expr> parse_parenthesized_prefix(Parser& p);
Result<Expr> parse_binary_operator(Parser& p, Expr left, BinaryOperator op, std::uint8_t precedence,
    const TokenWithSpan& op_token);
Result<Expr> parse_double_ampersand(Parser& p, Expr left, std::uint8_t precedence,
    const TokenWithSpan& op_token);
Result<BinaryOperator> parse_pg_custom_operator_name(Parser& p);
Result<Expr> parse_infix_keyword(Parser& p, Expr left, std::uint8_t precedence,
    const TokenWithSpan& token);
Result<Expr> parse_negatable_predicate(Parser& p, Expr left);
Result<Expr> parse_like_pattern(Parser& p, Expr left, bool negated, Keyword keyword);
Result<Expr> parse_is(Parser& p, Expr left);
Result<Expr> parse_member_of(Parser& p, Expr left);
Result<Expr> parse_at_time_zone(Parser& p, Expr left, std::uint8_t precedence);
Result<std::optional<Expr>> parse_field_step(Parser& p);
Result<void> parse_subscript(Parser& p, std::vector<AccessExpr>& chain);
// What parse_wildcard_expr makes of the tokens at the index without parsing
// an expression: a wildcard, its error, or none when it reads an expression.
Result<std::optional<Expr>> scan_wildcard(Parser& p);
Result<std::vector<FunctionArgumentClause>> parse_json_clauses(Parser& p);
Result<std::optional<DuplicateTreatment>> parse_duplicate_treatment(Parser& p);
Result<FunctionArg> parse_named_or_unnamed_arg(Parser& p);
Result<OrderBySort> parse_using_sort_operator(Parser& p);
Result<DataType> parse_keyword_data_type(Parser& p, const Word& word, bool& custom);
Result<DataType> parse_custom_data_type(Parser& p);
Result<DataType> parse_array_data_type(Parser& p, bool& trailing_angle);
Result<DataType> parse_map_data_type(Parser& p, bool& trailing_angle);
Result<DataType> parse_array_suffixes(Parser& p, DataType type);
Result<TimezoneSpec> parse_timezone_suffix(Parser& p);
Result<std::vector<ColumnDef>> parse_table_type_columns(Parser& p);

}  // namespace qsql
