#pragma once

// Helpers of the expression and data-type parser tests: parse one text under
// a dialect, and show how an expression is grouped.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ast/ast.h"
#include "dialect/mysql.h"
#include "dialect/postgresql.h"
#include "parser/parser.h"
#include "lexer/tokenizer.h"
#include "util/writer.h"

namespace qsql::testing {

inline const PostgreSqlDialect kPostgres;
inline const MySqlDialect kMySql;

// PostgreSQL with every gate opened that neither dialect of the program
// opens, for the grammar that stands behind them.
class OpenGatesDialect final : public Dialect {
 public:
  // Everything else as PostgreSQL answers it.
  std::string_view name() const override { return inner_.name(); }
  DialectTypeId dialect_type_id() const override { return inner_.dialect_type_id(); }
  bool is_delimited_identifier_start(char32_t c) const override
      { return inner_.is_delimited_identifier_start(c); }
  bool is_nested_delimited_identifier_start(char32_t c) const override
      { return inner_.is_nested_delimited_identifier_start(c); }
  std::optional<NestedIdentifierQuotes> peek_nested_delimited_identifier_quotes(std::string_view rest) const override
      { return inner_.peek_nested_delimited_identifier_quotes(rest); }
  std::optional<char> identifier_quote_style(std::string_view identifier) const override
      { return inner_.identifier_quote_style(identifier); }
  bool is_identifier_start(char32_t c) const override { return inner_.is_identifier_start(c); }
  bool is_identifier_part(char32_t c) const override { return inner_.is_identifier_part(c); }
  bool is_custom_operator_part(char32_t c) const override
      { return inner_.is_custom_operator_part(c); }
  bool supports_string_literal_backslash_escape() const override
      { return inner_.supports_string_literal_backslash_escape(); }
  bool keeps_wildcard_escapes() const override { return inner_.keeps_wildcard_escapes(); }
  bool supports_unicode_string_literal() const override
      { return inner_.supports_unicode_string_literal(); }
  bool supports_filter_during_aggregation() const override
      { return inner_.supports_filter_during_aggregation(); }
  bool supports_named_window_reference() const override
      { return inner_.supports_named_window_reference(); }
  bool idle_flag_a() const override { return inner_.idle_flag_a(); }
  bool supports_partition_by_in_create_table() const override
      { return inner_.supports_partition_by_in_create_table(); }
  bool join_operator_gate() const override { return inner_.join_operator_gate(); }
  bool supports_group_by_expr() const override { return inner_.supports_group_by_expr(); }
  bool supports_group_by_with_modifier() const override
      { return inner_.supports_group_by_with_modifier(); }
  bool supports_left_associative_joins_without_parens() const override
      { return inner_.supports_left_associative_joins_without_parens(); }
  bool supports_outer_join_operator() const override
      { return inner_.supports_outer_join_operator(); }
  bool supports_cross_join_constraint() const override
      { return inner_.supports_cross_join_constraint(); }
  bool idle_flag_b() const override { return inner_.idle_flag_b(); }
  bool supports_execute_immediate() const override { return inner_.supports_execute_immediate(); }
  bool supports_match_recognize() const override { return inner_.supports_match_recognize(); }
  bool supports_start_transaction_modifier() const override
      { return inner_.supports_start_transaction_modifier(); }
  bool supports_end_transaction_modifier() const override
      { return inner_.supports_end_transaction_modifier(); }
  bool supports_named_fn_args_with_colon_operator() const override
      { return inner_.supports_named_fn_args_with_colon_operator(); }
  bool supports_named_fn_args_with_rarrow_operator() const override
      { return inner_.supports_named_fn_args_with_rarrow_operator(); }
  bool supports_named_fn_args_with_expr_name() const override
      { return inner_.supports_named_fn_args_with_expr_name(); }
  bool supports_numeric_prefix() const override { return inner_.supports_numeric_prefix(); }
  bool supports_numeric_literal_underscores() const override
      { return inner_.supports_numeric_literal_underscores(); }
  bool supports_dictionary_syntax() const override { return inner_.supports_dictionary_syntax(); }
  bool supports_map_literal_syntax() const override { return inner_.supports_map_literal_syntax(); }
  bool supports_lambda_functions() const override { return inner_.supports_lambda_functions(); }
  bool supports_parenthesized_set_variables() const override
      { return inner_.supports_parenthesized_set_variables(); }
  bool supports_comma_separated_set_assignments() const override
      { return inner_.supports_comma_separated_set_assignments(); }
  bool supports_order_by_in_update() const override { return inner_.supports_order_by_in_update(); }
  bool supports_select_wildcard_except() const override
      { return inner_.supports_select_wildcard_except(); }
  bool convert_type_before_value() const override { return inner_.convert_type_before_value(); }
  bool supports_triple_quoted_string() const override
      { return inner_.supports_triple_quoted_string(); }
  bool supports_trailing_commas() const override { return inner_.supports_trailing_commas(); }
  bool supports_limit_comma() const override { return inner_.supports_limit_comma(); }
  bool supports_string_literal_concatenation() const override
      { return inner_.supports_string_literal_concatenation(); }
  bool supports_string_literal_concatenation_with_newline() const override
      { return inner_.supports_string_literal_concatenation_with_newline(); }
  bool supports_from_trailing_commas() const override
      { return inner_.supports_from_trailing_commas(); }
  bool supports_projection_trailing_commas() const override
      { return inner_.supports_projection_trailing_commas(); }
  bool supports_column_definition_trailing_commas() const override
      { return inner_.supports_column_definition_trailing_commas(); }
  bool supports_object_name_double_dot_notation() const override
      { return inner_.supports_object_name_double_dot_notation(); }
  bool supports_struct_literal() const override { return inner_.supports_struct_literal(); }
  bool supports_empty_projections() const override { return inner_.supports_empty_projections(); }
  bool supports_select_expr_star() const override { return inner_.supports_select_expr_star(); }
  bool supports_from_first_select() const override { return inner_.supports_from_first_select(); }
  bool cte_gate() const override { return inner_.cte_gate(); }
  bool supports_pipe_operator() const override { return inner_.supports_pipe_operator(); }
  bool supports_user_host_grantee() const override { return inner_.supports_user_host_grantee(); }
  bool supports_match_against() const override { return inner_.supports_match_against(); }
  bool supports_select_wildcard_exclude() const override
      { return inner_.supports_select_wildcard_exclude(); }
  bool supports_select_exclude() const override { return inner_.supports_select_exclude(); }
  bool idle_flag_c() const override { return inner_.idle_flag_c(); }
  bool supports_select_modifiers() const override { return inner_.supports_select_modifiers(); }
  std::optional<std::uint8_t> get_next_precedence(const Parser& parser) const override
      { return inner_.get_next_precedence(parser); }
  std::uint8_t precedence_value(Precedence precedence) const override
      { return inner_.precedence_value(precedence); }
  std::uint8_t unknown_precedence() const override { return inner_.unknown_precedence(); }
  bool describe_requires_table_keyword() const override
      { return inner_.describe_requires_table_keyword(); }
  bool allows_custom_datetime_field() const override
      { return inner_.allows_custom_datetime_field(); }
  bool allows_quoted_datetime_field() const override
      { return inner_.allows_quoted_datetime_field(); }
  bool supports_subquery_as_function_argument() const override
      { return inner_.supports_subquery_as_function_argument(); }
  bool create_view_comment_gate() const override { return inner_.create_view_comment_gate(); }
  bool data_type_unsigned_gate() const override { return inner_.data_type_unsigned_gate(); }
  bool table_factor_paren_gate() const override { return inner_.table_factor_paren_gate(); }
  bool supports_values_as_table_factor() const override
      { return inner_.supports_values_as_table_factor(); }
  bool supports_dollar_placeholder() const override { return inner_.supports_dollar_placeholder(); }
  bool dollar_placeholder_dot_gate() const override { return inner_.dollar_placeholder_dot_gate(); }
  bool supports_create_index_with_clause() const override
      { return inner_.supports_create_index_with_clause(); }
  bool requires_interval_qualifier() const override { return inner_.requires_interval_qualifier(); }
  bool supports_explain_with_utility_options() const override
      { return inner_.supports_explain_with_utility_options(); }
  bool supports_asc_desc_in_column_definition() const override
      { return inner_.supports_asc_desc_in_column_definition(); }
  bool supports_factorial_operator() const override { return inner_.supports_factorial_operator(); }
  bool supports_bitwise_shift_operators() const override
      { return inner_.supports_bitwise_shift_operators(); }
  bool supports_nested_comments() const override { return inner_.supports_nested_comments(); }
  bool supports_multiline_comment_hints() const override
      { return inner_.supports_multiline_comment_hints(); }
  bool supports_eq_alias_assignment() const override
      { return inner_.supports_eq_alias_assignment(); }
  bool supports_bang_not_operator() const override { return inner_.supports_bang_not_operator(); }
  bool supports_listen_notify() const override { return inner_.supports_listen_notify(); }
  bool supports_load_data() const override { return inner_.supports_load_data(); }
  bool supports_load_extension() const override { return inner_.supports_load_extension(); }
  bool supports_top_before_distinct() const override
      { return inner_.supports_top_before_distinct(); }
  bool supports_boolean_literals() const override { return inner_.supports_boolean_literals(); }
  bool supports_show_like_before_in() const override
      { return inner_.supports_show_like_before_in(); }
  bool supports_comment_on() const override { return inner_.supports_comment_on(); }
  bool supports_tavro_keyra_grant_revoke() const override
      { return inner_.supports_tavro_keyra_grant_revoke(); }
  bool supports_create_table_select() const override
      { return inner_.supports_create_table_select(); }
  bool supports_create_table_comma_options() const override
      { return inner_.supports_create_table_comma_options(); }
  bool supports_constraint_keyword_without_name() const override
      { return inner_.supports_constraint_keyword_without_name(); }
  bool supports_key_after_unique_column_option() const override
      { return inner_.supports_key_after_unique_column_option(); }
  bool is_reserved_for_identifier(Keyword keyword) const override
      { return inner_.is_reserved_for_identifier(keyword); }
  std::span<const Keyword> reserved_keywords_for_select_item_operator() const override
      { return inner_.reserved_keywords_for_select_item_operator(); }
  bool supports_table_sample_before_alias() const override
      { return inner_.supports_table_sample_before_alias(); }
  bool supports_insert_set() const override { return inner_.supports_insert_set(); }
  bool supports_insert_table_function() const override
      { return inner_.supports_insert_table_function(); }
  bool supports_insert_target_query() const override
      { return inner_.supports_insert_target_query(); }
  bool supports_insert_format() const override { return inner_.supports_insert_format(); }
  bool supports_insert_table_alias() const override { return inner_.supports_insert_table_alias(); }
  bool supports_set_stmt_without_operator() const override
      { return inner_.supports_set_stmt_without_operator(); }
  bool supports_timestamp_versioning() const override
      { return inner_.supports_timestamp_versioning(); }
  bool supports_string_escape_constant() const override
      { return inner_.supports_string_escape_constant(); }
  bool supports_table_hints() const override { return inner_.supports_table_hints(); }
  bool requires_single_line_comment_whitespace() const override
      { return inner_.requires_single_line_comment_whitespace(); }
  bool supports_array_typedef_with_brackets() const override
      { return inner_.supports_array_typedef_with_brackets(); }
  bool supports_geometric_types() const override { return inner_.supports_geometric_types(); }
  bool supports_order_by_all() const override { return inner_.supports_order_by_all(); }
  bool supports_order_by_using_operator() const override
      { return inner_.supports_order_by_using_operator(); }
  bool supports_set_names() const override { return inner_.supports_set_names(); }
  bool create_view_gate() const override { return inner_.create_view_gate(); }
  bool supports_alter_column_type_using() const override
      { return inner_.supports_alter_column_type_using(); }
  bool supports_comma_separated_drop_column_list() const override
      { return inner_.supports_comma_separated_drop_column_list(); }
  bool is_identifier_generating_function_name(const Ident& ident, std::span<const ObjectNamePart> parts) const override
      { return inner_.is_identifier_generating_function_name(ident, parts); }
  bool supports_notnull_operator() const override { return inner_.supports_notnull_operator(); }
  bool supports_data_type_signed_suffix() const override
      { return inner_.supports_data_type_signed_suffix(); }
  bool supports_interval_options() const override { return inner_.supports_interval_options(); }
  bool supports_create_table_like_parenthesized() const override
      { return inner_.supports_create_table_like_parenthesized(); }
  bool supports_semantic_view_table_factor() const override
      { return inner_.supports_semantic_view_table_factor(); }
  bool supports_quote_delimited_string() const override
      { return inner_.supports_quote_delimited_string(); }
  bool supports_comment_optimizer_hints() const override
      { return inner_.supports_comment_optimizer_hints(); }
  bool supports_double_ampersand_operator() const override
      { return inner_.supports_double_ampersand_operator(); }
  bool supports_binary_keyword_as_cast() const override
      { return inner_.supports_binary_keyword_as_cast(); }
  bool supports_select_wildcard_replace() const override
      { return inner_.supports_select_wildcard_replace(); }
  bool supports_select_wildcard_ilike() const override
      { return inner_.supports_select_wildcard_ilike(); }
  bool supports_select_wildcard_rename() const override
      { return inner_.supports_select_wildcard_rename(); }
  bool supports_select_wildcard_with_alias() const override
      { return inner_.supports_select_wildcard_with_alias(); }
  bool supports_optimize_table() const override { return inner_.supports_optimize_table(); }
  bool supports_install() const override { return inner_.supports_install(); }
  bool supports_detach_database() const override { return inner_.supports_detach_database(); }
  bool supports_prewhere() const override { return inner_.supports_prewhere(); }
  bool supports_with_fill() const override { return inner_.supports_with_fill(); }
  bool supports_limit_by() const override { return inner_.supports_limit_by(); }
  bool supports_interpolate() const override { return inner_.supports_interpolate(); }
  bool supports_settings() const override { return inner_.supports_settings(); }
  bool supports_select_format() const override { return inner_.supports_select_format(); }
  bool supports_trim_comma_syntax() const override { return inner_.supports_trim_comma_syntax(); }
  bool supports_cte_without_as() const override { return inner_.supports_cte_without_as(); }
  bool supports_select_item_multi_column_alias() const override
      { return inner_.supports_select_item_multi_column_alias(); }
  bool supports_xml_typed_string() const override { return inner_.supports_xml_typed_string(); }
  bool create_table_storage_gate() const override { return inner_.create_table_storage_gate(); }
  bool data_type_precision_gate() const override { return inner_.data_type_precision_gate(); }
  bool data_type_late_gate() const override { return inner_.data_type_late_gate(); }

  // The gates.
  bool supports_in_empty_list() const override { return true; }
  bool supports_named_fn_args_with_eq_operator() const override { return true; }
  bool supports_named_fn_args_with_assignment_operator() const override { return true; }
  bool supports_try_convert() const override { return true; }
  bool supports_extract_comma_syntax() const override { return true; }
  bool supports_null_treatment_in_function_args() const override { return true; }
  bool supports_partiql() const override { return true; }

 private:
  PostgreSqlDialect inner_;
};

inline const OpenGatesDialect kOpenGates;

// A parser over the tokens of `sql`; over none when the text does not
// tokenize, which fails the test.
inline Parser parser_over(const Dialect& dialect, std::string_view sql) {
  auto tokens = Tokenizer(dialect, sql, true).tokenize_with_location();
  if (!tokens.ok()) {
    ADD_FAILURE() << "could not tokenize: " << sql;
    return Parser(dialect, std::vector<TokenWithSpan>{});
  }
  return Parser(dialect, std::move(tokens).value());
}

// The expression, or the error's text; "<rest: ...>" is appended when tokens
// are left over.
inline std::string describe(const Parser& parser, const Result<Expr>& result,
                            std::string (*show)(const Expr&)) {
  if (!result.ok()) return "ERROR " + to_string(result.error());
  std::string text = show(result.value());
  const TokenWithSpan& next = parser.peek_token_ref();
  if (next.token.kind != TokenKind::EOF_) text += " <rest: " + to_string(next) + ">";
  return text;
}

inline std::string rendered(const Expr& expr) { return to_string(expr); }

inline std::string binary_operator_text(const BinaryOperator& op) {
  if (const auto* custom = std::get_if<BinaryOperator::Custom>(&op.kind)) return custom->text;
  if (const auto* pg = std::get_if<BinaryOperator::PGCustomBinaryOperator>(&op.kind)) {
    std::string text = "OPERATOR(";
    for (std::size_t i = 0; i < pg->parts.size(); ++i) text += (i ? "." : "") + pg->parts[i];
    return text + ")";
  }
  return std::string(kBinaryOperatorTexts[op.kind.index()]);
}

// Every operator application in parentheses, so that the grouping shows;
// everything else as it renders.
inline std::string grouped(const Expr& expr) {
  if (const auto* op = std::get_if<Expr::BinaryOp>(&expr.kind)) {
    return "(" + grouped(*op->left) + " " + binary_operator_text(op->op) + " " +
           grouped(*op->right) + ")";
  }
  if (const auto* op = std::get_if<Expr::UnaryOp>(&expr.kind)) {
    const bool postfix = op->op == UnaryOperator::PGPostfixFactorial;
    if (postfix) return "(" + grouped(*op->expr) + "!)";
    return "(" + std::string(to_sql(op->op)) + " " + grouped(*op->expr) + ")";
  }
  if (const auto* at = std::get_if<Expr::AtTimeZone>(&expr.kind)) {
    return "(" + grouped(*at->timestamp) + " AT TIME ZONE " + grouped(*at->time_zone) + ")";
  }
  if (const auto* cast = std::get_if<Box<Expr::Cast>>(&expr.kind)) {
    if ((*cast)->kind == CastKind::DoubleColon) {
      return "(" + grouped(*(*cast)->expr) + "::" + to_string((*cast)->data_type) + ")";
    }
  }
  if (const auto* is = std::get_if<Expr::IsNull>(&expr.kind)) {
    return "(" + grouped(*is->expr) + " IS NULL)";
  }
  if (const auto* is = std::get_if<Expr::IsNotNull>(&expr.kind)) {
    return "(" + grouped(*is->expr) + " IS NOT NULL)";
  }
  if (const auto* is = std::get_if<Expr::IsTrue>(&expr.kind)) {
    return "(" + grouped(*is->expr) + " IS TRUE)";
  }
  if (const auto* is = std::get_if<Expr::IsNotDistinctFrom>(&expr.kind)) {
    return "(" + grouped(*is->left) + " IS NOT DISTINCT FROM " + grouped(*is->right) + ")";
  }
  if (const auto* between = std::get_if<Expr::Between>(&expr.kind)) {
    return "(" + grouped(*between->expr) + (between->negated ? " NOT" : "") + " BETWEEN " +
           grouped(*between->low) + " AND " + grouped(*between->high) + ")";
  }
  return to_string(expr);
}

inline std::string parse_rendered(const Dialect& dialect, std::string_view sql) {
  Parser parser = parser_over(dialect, sql);
  Result<Expr> result = parser.parse_expr();
  return describe(parser, result, rendered);
}

inline std::string parse_grouped(const Dialect& dialect, std::string_view sql) {
  Parser parser = parser_over(dialect, sql);
  Result<Expr> result = parser.parse_expr();
  return describe(parser, result, grouped);
}

inline std::string parse_type_rendered(const Dialect& dialect, std::string_view sql) {
  Parser parser = parser_over(dialect, sql);
  Result<DataType> result = parser.parse_data_type();
  if (!result.ok()) return "ERROR " + to_string(result.error());
  std::string text = to_string(result.value());
  const TokenWithSpan& next = parser.peek_token_ref();
  if (next.token.kind != TokenKind::EOF_) text += " <rest: " + to_string(next) + ">";
  return text;
}

}  // namespace qsql::testing
