/*
 * Supplies the MySQL side of the dialect interface: the yes/no answers, the binding power of each
 * precedence class, the characters of unquoted identifiers and the words that cannot start an
 * expression as a name. The answers are constant tables, the second of which is a copy of the
 * first with one answer changed, so the two cannot disagree elsewhere. The remaining functions
 * depend only on their argument, not on which table is in force.
 */
#include "dialect/mysql.h"
#include "util/ascii.h"

#include <array>

namespace qsql {
namespace {

// Indexed by the numeric value of Precedence, so the entries must stay in the order of that enum;
// the trailing names are not checked by the compiler. A missing last entry would still compile and
// read as 0, which get_next_precedence_full uses for no operator. Higher binds tighter: in `1 + 2
// * 3` the 40 of MulDivMod beats the 30 of PlusMinus, giving `1 + (2 * 3)`, while `1 << 2 + 3`
// groups as `1 << (2 + 3)` because Caret has 22. Pipe and Colon tie at 21, Between and Eq at 20.
constexpr std::array<std::uint8_t, PRECEDENCE_COUNT> kMySqlPrecedence = {
    100,  // Period
    50,   // DoubleColon
    41,   // AtTimeZone
    40,   // MulDivMod
    30,   // PlusMinus
    24,   // Xor
    23,   // Ampersand
    22,   // Caret
    21,   // Pipe
    21,   // Colon
    20,   // Between
    20,   // Eq
    19,   // Like
    17,   // Is
    16,   // OtherOperator
    15,   // UnaryNot
    10,   // And
    5,    // Or
};

}  // namespace

// constinit makes the compiler reject the table unless it can be initialized at compile time, so
// it is complete before any dynamic initializer runs and kPipesAsConcatAnswers can copy from it.
// An answer can steer code far from the tokenizer: supports_notnull_operator = false, for one,
// makes word_precedence return nullopt for NOTNULL. A change to an answer here carries over to the
// copy below, except for supports_double_pipe_as_or, which is set again there.
constinit const DialectAnswers MySqlDialect::kAnswers = {
    .supports_string_literal_backslash_escape = true,
    .keeps_wildcard_escapes = true,
    .supports_unicode_string_literal = false,
    .supports_filter_during_aggregation = false,
    .supports_named_window_reference = false,
    .idle_flag_a = false,
    .supports_partition_by_in_create_table = false,
    .join_operator_gate = false,
    .supports_group_by_expr = false,
    .supports_group_by_with_modifier = false,
    .supports_left_associative_joins_without_parens = true,
    .supports_outer_join_operator = false,
    .supports_cross_join_constraint = true,
    .idle_flag_b = false,
    .supports_execute_immediate = false,
    .supports_match_recognize = false,
    .supports_in_empty_list = false,
    .supports_start_transaction_modifier = false,
    .supports_end_transaction_modifier = false,
    .supports_named_fn_args_with_eq_operator = false,
    .supports_named_fn_args_with_colon_operator = false,
    .supports_named_fn_args_with_assignment_operator = false,
    .supports_named_fn_args_with_rarrow_operator = true,
    .supports_named_fn_args_with_expr_name = false,
    .supports_numeric_prefix = true,
    .supports_numeric_literal_underscores = false,
    .supports_null_treatment_in_function_args = false,
    .supports_dictionary_syntax = false,
    .supports_map_literal_syntax = false,
    .supports_lambda_functions = false,
    .supports_parenthesized_set_variables = false,
    .supports_comma_separated_set_assignments = true,
    .supports_order_by_in_update = true,
    .supports_select_wildcard_except = false,
    .convert_type_before_value = false,
    .supports_triple_quoted_string = false,
    .supports_trailing_commas = false,
    .supports_limit_comma = true,
    .supports_string_literal_concatenation = true,
    .supports_string_literal_concatenation_with_newline = false,
    .supports_from_trailing_commas = false,
    .supports_projection_trailing_commas = false,
    .supports_column_definition_trailing_commas = false,
    .supports_object_name_double_dot_notation = false,
    .supports_struct_literal = false,
    .supports_empty_projections = false,
    .supports_select_expr_star = false,
    .supports_from_first_select = false,
    .cte_gate = false,
    .supports_pipe_operator = false,
    .supports_user_host_grantee = true,
    .supports_match_against = true,
    .supports_select_wildcard_exclude = false,
    .supports_select_exclude = false,
    .idle_flag_c = false,
    .supports_select_modifiers = true,
    .describe_requires_table_keyword = false,
    .allows_custom_datetime_field = false,
    .allows_quoted_datetime_field = false,
    .supports_extract_comma_syntax = false,
    .supports_subquery_as_function_argument = false,
    .create_view_comment_gate = false,
    .data_type_unsigned_gate = false,
    .table_factor_paren_gate = false,
    .supports_values_as_table_factor = false,
    .supports_dollar_placeholder = false,
    .dollar_placeholder_dot_gate = false,
    .supports_create_index_with_clause = false,
    .requires_interval_qualifier = true,
    .supports_explain_with_utility_options = false,
    .supports_asc_desc_in_column_definition = false,
    .supports_factorial_operator = false,
    .supports_bitwise_shift_operators = true,
    .supports_nested_comments = false,
    .supports_multiline_comment_hints = true,
    .supports_eq_alias_assignment = false,
    .supports_try_convert = false,
    .supports_bang_not_operator = false,
    .supports_listen_notify = false,
    .supports_load_data = false,
    .supports_load_extension = false,
    .supports_top_before_distinct = false,
    .supports_boolean_literals = true,
    .supports_show_like_before_in = false,
    .supports_comment_on = false,
    .supports_tavro_keyra_grant_revoke = false,
    .supports_create_table_select = true,
    .supports_create_table_comma_options = false,
    .supports_partiql = false,
    .supports_constraint_keyword_without_name = true,
    .supports_key_after_unique_column_option = true,
    .supports_table_sample_before_alias = false,
    .supports_insert_set = true,
    .supports_insert_table_function = false,
    .supports_insert_target_query = false,
    .supports_insert_format = false,
    .supports_insert_table_alias = false,
    .supports_set_stmt_without_operator = false,
    .supports_timestamp_versioning = false,
    .supports_string_escape_constant = false,
    .supports_table_hints = true,
    .requires_single_line_comment_whitespace = true,
    .supports_array_typedef_with_brackets = false,
    .supports_geometric_types = false,
    .supports_order_by_all = false,
    .supports_order_by_using_operator = false,
    .supports_set_names = true,
    .create_view_gate = false,
    .supports_alter_column_type_using = false,
    .supports_comma_separated_drop_column_list = false,
    .supports_notnull_operator = false,
    .supports_data_type_signed_suffix = true,
    .supports_interval_options = false,
    .supports_create_table_like_parenthesized = false,
    .supports_semantic_view_table_factor = false,
    .supports_quote_delimited_string = false,
    .supports_comment_optimizer_hints = true,
    .supports_double_ampersand_operator = true,
    .supports_binary_keyword_as_cast = true,
    .supports_select_wildcard_replace = false,
    .supports_select_wildcard_ilike = false,
    .supports_select_wildcard_rename = false,
    .supports_select_wildcard_with_alias = false,
    .supports_optimize_table = false,
    .supports_install = false,
    .supports_detach_database = false,
    .supports_prewhere = false,
    .supports_with_fill = false,
    .supports_limit_by = false,
    .supports_interpolate = false,
    .supports_settings = false,
    .supports_select_format = false,
    .supports_trim_comma_syntax = false,
    .supports_cte_without_as = false,
    .supports_select_item_multi_column_alias = false,
    .supports_xml_typed_string = false,
    .create_table_storage_gate = false,
    .data_type_precision_gate = false,
    .data_type_late_gate = false,
    .supports_bare_array_type = false,
    .supports_long_as_bigint = false,
    .supports_map_type = false,
    .supports_double_pipe_as_or = true,
};

// The table for reading `||` as something other than OR. The lambda edits a local copy, so the
// finished object can be const and kAnswers stays as it was. An answer added to the list later has
// to be stated only in kAnswers and arrives here through the copy.
const DialectAnswers MySqlDialect::kPipesAsConcatAnswers = [] {
  DialectAnswers answers = kAnswers;
  answers.supports_double_pipe_as_or = false;
  return answers;
}();

// Digits are left out, so `1a` does not begin an identifier by this test; the table answers
// supports_numeric_prefix separately. Any code point above 0x7F is accepted without looking at its
// category: U+00E9 passes, while 0x7F itself does not. The argument must be a whole code point,
// not one byte of a multi-byte character.
bool MySqlDialect::is_identifier_start(char32_t c) const {
  return is_ascii_letter(c) || c == '$' || c == '@' || c == '_' || c > 0x7F;
}

// The same set as is_identifier_start plus the digits, so `t1` is one identifier. Keep the two in
// step: a character allowed only at the start would end the identifier when it appears again
// inside it.
bool MySqlDialect::is_identifier_part(char32_t c) const {
  return is_ascii_letter(c) || is_ascii_digit(c) || c == '$' || c == '@' || c == '_' || c > 0x7F;
}

// There is no range check, so the argument must be a named class. Or, the last one, has index 17
// and reads 5, the lowest power in the table.
std::uint8_t MySqlDialect::precedence_value(Precedence precedence) const {
  return kMySqlPrecedence[static_cast<std::size_t>(precedence)];
}

// These words introduce a form of their own where an expression starts, as in `EXISTS (SELECT 1)`
// or `INTERVAL 1 DAY`, so reading them as a column name would misparse what follows. Quoted names
// are unaffected, because lookup_keyword gives NoKeyword for them. This is not the full set of
// MySQL reserved words: SELECT, for example, gives false.
bool MySqlDialect::is_reserved_for_identifier(Keyword keyword) const {
  return keyword == Keyword::EXISTS || keyword == Keyword::INTERVAL || keyword == Keyword::STRUCT ||
         keyword == Keyword::TRIM;
}

}  // namespace qsql
