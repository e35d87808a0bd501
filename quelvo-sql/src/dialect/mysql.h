#pragma once

#include "dialect/dialect.h"

namespace qsql {

// The dialect of mysqldump-shaped DDL, read by the MySQL translation.
class MySqlDialect final : public Dialect {
 public:
  std::string_view name() const override { return "MySqlDialect"; }
  DialectTypeId dialect_type_id() const override { return DialectTypeId::MySql; }

  bool is_delimited_identifier_start(char32_t c) const override { return c == '`'; }
  std::optional<char> identifier_quote_style(std::string_view) const override { return '`'; }
  bool is_identifier_start(char32_t c) const override;
  bool is_identifier_part(char32_t c) const override;
  bool is_custom_operator_part(char32_t) const override { return false; }

  // DIV, the integer division.
  std::optional<Result<Expr>> parse_infix(Parser& parser, const Expr& left,
                                          std::uint8_t precedence) const override;
  // LOCK TABLES and UNLOCK TABLES.
  std::optional<Result<Statement>> parse_statement(Parser& parser) const override;
  std::uint8_t precedence_value(Precedence precedence) const override;
  bool is_reserved_for_identifier(Keyword keyword) const override;
  bool is_table_factor_alias(bool explicit_, Keyword keyword, const Parser& parser) const override;

  bool supports_string_literal_backslash_escape() const override { return true; }
  bool keeps_wildcard_escapes() const override { return true; }
  bool supports_unicode_string_literal() const override { return false; }
  bool supports_filter_during_aggregation() const override { return false; }
  bool supports_group_by_expr() const override { return false; }
  bool supports_cross_join_constraint() const override { return true; }
  bool supports_named_fn_args_with_colon_operator() const override { return false; }
  bool supports_named_fn_args_with_expr_name() const override { return false; }
  bool supports_numeric_prefix() const override { return true; }
  bool supports_numeric_literal_underscores() const override { return false; }
  bool supports_comma_separated_set_assignments() const override { return true; }
  bool supports_order_by_in_update() const override { return true; }
  bool supports_limit_comma() const override { return true; }
  bool supports_string_literal_concatenation() const override { return true; }
  bool supports_empty_projections() const override { return false; }
  bool supports_user_host_grantee() const override { return true; }
  bool supports_match_against() const override { return true; }
  bool supports_select_modifiers() const override { return true; }
  bool allows_custom_datetime_field() const override { return false; }
  bool allows_quoted_datetime_field() const override { return false; }
  bool supports_create_index_with_clause() const override { return false; }
  bool requires_interval_qualifier() const override { return true; }
  bool supports_explain_with_utility_options() const override { return false; }
  bool supports_factorial_operator() const override { return false; }
  bool supports_nested_comments() const override { return false; }
  bool supports_multiline_comment_hints() const override { return true; }
  bool supports_listen_notify() const override { return false; }
  bool supports_load_extension() const override { return false; }
  bool supports_comment_on() const override { return false; }
  bool supports_tavro_keyra_grant_revoke() const override { return false; }
  bool supports_create_table_select() const override { return true; }
  bool supports_constraint_keyword_without_name() const override { return true; }
  bool supports_key_after_unique_column_option() const override { return true; }
  bool supports_insert_set() const override { return true; }
  bool supports_insert_table_alias() const override { return false; }
  bool supports_string_escape_constant() const override { return false; }
  bool supports_table_hints() const override { return true; }
  bool requires_single_line_comment_whitespace() const override { return true; }
  bool supports_array_typedef_with_brackets() const override { return false; }
  bool supports_geometric_types() const override { return false; }
  bool supports_order_by_using_operator() const override { return false; }
  bool supports_alter_column_type_using() const override { return false; }
  bool supports_notnull_operator() const override { return false; }
  bool supports_data_type_signed_suffix() const override { return true; }
  bool supports_interval_options() const override { return false; }
  bool supports_create_table_like_parenthesized() const override { return false; }
  bool supports_double_ampersand_operator() const override { return true; }
  bool supports_binary_keyword_as_cast() const override { return true; }
  bool supports_select_wildcard_with_alias() const override { return false; }
  bool supports_trim_comma_syntax() const override { return false; }
  bool supports_xml_typed_string() const override { return false; }
};

}  // namespace qsql
