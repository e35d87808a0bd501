/*
 * Answers, for PostgreSQL, the questions that a dialect is asked while SQL is read and written.
 * Yes-or-no questions of grammar are settled by one constant table, which the default constructor
 * in the header hands to Dialect, while characters, operator ranks and reserved words are settled
 * by the functions at the end. A dialect derived from this one can pass a changed table through
 * the protected constructor and still inherit those functions, so an edit to either part can reach
 * it too. Nothing here changes after start-up, and the functions may be called in any order.
 */
#include "dialect/postgresql.h"
#include "util/ascii.h"

#include <array>
#include <string_view>


namespace qsql {
namespace {

// Indexed by the numeric value of Precedence, so the rows must stand in the order of that enum,
// not sorted by rank: Caret with 100 stands between two rows of 70. The names at the right are not
// checked by the compiler, and a row left out at the end would silently become 0. A higher number
// binds tighter: in a + b * c the 90 of MulDivMod beats the 80 of PlusMinus, giving a + (b * c),
// and with 30, 20 and 10, NOT a AND b OR c groups as ((NOT a) AND b) OR c. Operators that share a
// number, as Ampersand, Pipe and OtherOperator share 70, have no rank among themselves.
constexpr std::array<std::uint8_t, PRECEDENCE_COUNT> kPostgreSqlPrecedence = {
    200,  // Period
    140,  // DoubleColon
    110,  // AtTimeZone
    90,   // MulDivMod
    80,   // PlusMinus
    75,   // Xor
    70,   // Ampersand
    100,  // Caret
    70,   // Pipe
    70,   // Colon
    60,   // Between
    50,   // Eq
    60,   // Like
    40,   // Is
    70,   // OtherOperator
    30,   // UnaryNot
    20,   // And
    10,   // Or
};

}  // namespace

// Filled in at compile time, which constinit enforces, so a dialect object built during the static
// initialization of another source file already finds its answers here. The designators must
// follow the member order of DialectAnswers, and a member left out takes its default without an
// error, so a new question deserves a line of its own. An answer can act far from the parser: with
// backslash escapes false, string_backslashes_of returns Plain before it looks at the quote
// characters.
constinit const DialectAnswers PostgreSqlDialect::kAnswers = {
    .supports_string_literal_backslash_escape = false,
    .keeps_wildcard_escapes = false,
    .supports_unicode_string_literal = true,
    .supports_filter_during_aggregation = true,
    .supports_named_window_reference = false,
    .idle_flag_a = false,
    .supports_partition_by_in_create_table = false,
    .join_operator_gate = false,
    .supports_group_by_expr = true,
    .supports_group_by_with_modifier = false,
    .supports_left_associative_joins_without_parens = true,
    .supports_outer_join_operator = false,
    .supports_cross_join_constraint = false,
    .idle_flag_b = false,
    .supports_execute_immediate = false,
    .supports_match_recognize = false,
    .supports_in_empty_list = false,
    .supports_start_transaction_modifier = false,
    .supports_end_transaction_modifier = false,
    .supports_named_fn_args_with_eq_operator = false,
    .supports_named_fn_args_with_colon_operator = true,
    .supports_named_fn_args_with_assignment_operator = false,
    .supports_named_fn_args_with_rarrow_operator = true,
    .supports_named_fn_args_with_expr_name = true,
    .supports_numeric_prefix = false,
    .supports_numeric_literal_underscores = true,
    .supports_null_treatment_in_function_args = false,
    .supports_dictionary_syntax = false,
    .supports_map_literal_syntax = false,
    .supports_lambda_functions = false,
    .supports_parenthesized_set_variables = false,
    .supports_comma_separated_set_assignments = false,
    .supports_order_by_in_update = false,
    .supports_select_wildcard_except = false,
    .convert_type_before_value = false,
    .supports_triple_quoted_string = false,
    .supports_trailing_commas = false,
    .supports_limit_comma = false,
    .supports_string_literal_concatenation = false,
    .supports_string_literal_concatenation_with_newline = false,
    .supports_from_trailing_commas = false,
    .supports_projection_trailing_commas = false,
    .supports_column_definition_trailing_commas = false,
    .supports_object_name_double_dot_notation = false,
    .supports_struct_literal = false,
    .supports_empty_projections = true,
    .supports_select_expr_star = false,
    .supports_from_first_select = false,
    .cte_gate = false,
    .supports_pipe_operator = false,
    .supports_user_host_grantee = false,
    .supports_match_against = false,
    .supports_select_wildcard_exclude = false,
    .supports_select_exclude = false,
    .idle_flag_c = false,
    .supports_select_modifiers = false,
    .describe_requires_table_keyword = false,
    .allows_custom_datetime_field = true,
    .allows_quoted_datetime_field = true,
    .supports_extract_comma_syntax = false,
    .supports_subquery_as_function_argument = false,
    .create_view_comment_gate = false,
    .data_type_unsigned_gate = false,
    .table_factor_paren_gate = false,
    .supports_values_as_table_factor = false,
    .supports_dollar_placeholder = false,
    .dollar_placeholder_dot_gate = false,
    .supports_create_index_with_clause = true,
    .requires_interval_qualifier = false,
    .supports_explain_with_utility_options = true,
    .supports_asc_desc_in_column_definition = false,
    .supports_factorial_operator = true,
    .supports_bitwise_shift_operators = true,
    .supports_nested_comments = true,
    .supports_multiline_comment_hints = false,
    .supports_eq_alias_assignment = false,
    .supports_try_convert = false,
    .supports_bang_not_operator = false,
    .supports_listen_notify = true,
    .supports_load_data = false,
    .supports_load_extension = true,
    .supports_top_before_distinct = false,
    .supports_boolean_literals = true,
    .supports_show_like_before_in = false,
    .supports_comment_on = true,
    .supports_tavro_keyra_grant_revoke = true,
    .supports_create_table_select = false,
    .supports_create_table_comma_options = false,
    .supports_partiql = false,
    .supports_constraint_keyword_without_name = false,
    .supports_key_after_unique_column_option = false,
    .supports_table_sample_before_alias = false,
    .supports_insert_set = false,
    .supports_insert_table_function = false,
    .supports_insert_target_query = false,
    .supports_insert_format = false,
    .supports_insert_table_alias = true,
    .supports_set_stmt_without_operator = false,
    .supports_timestamp_versioning = false,
    .supports_string_escape_constant = true,
    .supports_table_hints = false,
    .requires_single_line_comment_whitespace = false,
    .supports_array_typedef_with_brackets = true,
    .supports_geometric_types = true,
    .supports_order_by_all = false,
    .supports_order_by_using_operator = true,
    .supports_set_names = true,
    .create_view_gate = false,
    .supports_alter_column_type_using = true,
    .supports_comma_separated_drop_column_list = false,
    .supports_notnull_operator = true,
    .supports_data_type_signed_suffix = false,
    .supports_interval_options = true,
    .supports_create_table_like_parenthesized = true,
    .supports_semantic_view_table_factor = false,
    .supports_quote_delimited_string = false,
    .supports_comment_optimizer_hints = true,
    .supports_double_ampersand_operator = false,
    .supports_binary_keyword_as_cast = false,
    .supports_select_wildcard_replace = false,
    .supports_select_wildcard_ilike = false,
    .supports_select_wildcard_rename = false,
    .supports_select_wildcard_with_alias = true,
    .supports_optimize_table = false,
    .supports_install = false,
    .supports_detach_database = false,
    .supports_prewhere = false,
    .supports_with_fill = false,
    .supports_limit_by = false,
    .supports_interpolate = false,
    .supports_settings = false,
    .supports_select_format = false,
    .supports_trim_comma_syntax = true,
    .supports_cte_without_as = false,
    .supports_select_item_multi_column_alias = false,
    .supports_xml_typed_string = true,
    .create_table_storage_gate = false,
    .data_type_precision_gate = false,
    .data_type_late_gate = false,
    .supports_bare_array_type = false,
    .supports_long_as_bigint = false,
    .supports_map_type = false,
    .supports_double_pipe_as_or = false,
};

// Takes each code point above 0x7F without asking whether it is a letter, so accented letters
// pass, and so do signs such as U+00A0. Digits and "$" are refused here and accepted only further
// on in a word.
bool PostgreSqlDialect::is_identifier_start(char32_t c) const {
  return is_ascii_letter(c) || c == '_' || c > 0x7F;
}

// Must accept whatever may start an identifier, plus digits and "$": a$1 stays one word, while $1
// cannot begin one.
bool PostgreSqlDialect::is_identifier_part(char32_t c) const {
  return is_ascii_letter(c) || is_ascii_digit(c) || c == '$' || c == '_' || c > 0x7F;
}

bool PostgreSqlDialect::is_custom_operator_part(char32_t c) const {
  // A string_view of this literal leaves out its terminating zero, so a NUL character is not found
  // and counts as no operator part.
  constexpr std::string_view kOperatorChars = "!#%&*+-/<=>?@^|~`";
  // The range test has to come before the cast, which keeps only the low byte of the code point:
  // U+012B would turn into 0x2B and pass for "+".
  return c < 0x80 && kOperatorChars.find(static_cast<char>(c)) != std::string_view::npos;
}

std::uint8_t PostgreSqlDialect::precedence_value(Precedence precedence) const {
  // The index is not checked, so the argument must be a real Precedence below PRECEDENCE_COUNT. A
  // value added to the enum needs its row in the table at the same position.
  return kPostgreSqlPrecedence[static_cast<std::size_t>(precedence)];
}

// Only these three keywords are reserved here. A quoted word is looked up as NoKeyword, so
// "exists" in double quotes is not held back by this test.
bool PostgreSqlDialect::is_reserved_for_identifier(Keyword keyword) const {
  return keyword == Keyword::EXISTS || keyword == Keyword::STRUCT || keyword == Keyword::TRIM;
}

}  // namespace qsql
