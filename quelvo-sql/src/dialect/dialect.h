#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "lexer/keywords.h"
#include "util/result.h"

namespace qsql {

class Parser;
struct ColumnOption;
struct Expr;
struct Ident;
struct ObjectNamePart;
struct Statement;

enum class DialectTypeId : std::uint8_t { PostgreSql, MySql };

// The operator-precedence classes; each dialect maps them to binding powers
// (higher binds tighter).
enum class Precedence : std::uint8_t {
  Period,
  DoubleColon,
  AtTimeZone,
  MulDivMod,
  PlusMinus,
  Xor,
  Ampersand,
  Caret,
  Pipe,
  Colon,
  Between,
  Eq,
  Like,
  Is,
  OtherOperator,
  UnaryNot,
  And,
  Or,
};

inline constexpr std::size_t PRECEDENCE_COUNT = static_cast<std::size_t>(Precedence::Or) + 1;

// The quotes of a nested quoted identifier: the outer one and, optionally, the
// inner one.
struct NestedIdentifierQuotes {
  char32_t outer = 0;
  std::optional<char32_t> inner;
};

// What the tokenizer and the parser ask the SQL dialect in force. Dialects hold
// no state; one object may serve any number of runs. Where both dialects of
// this program answer alike, that answer is the default here; where they
// differ, each dialect answers for itself. Operations that read the parser see
// only its tokens, position and mode, and change nothing.
class Dialect {
 public:
  virtual ~Dialect() = default;

  // The type name, for debugging: "PostgreSqlDialect", "MySqlDialect".
  virtual std::string_view name() const = 0;

  // Compared for equality only: the tokenizer and the parser test for a named
  // dialect with it.
  virtual DialectTypeId dialect_type_id() const = 0;
  // The character opens a quoted identifier.
  virtual bool is_delimited_identifier_start(char32_t c) const = 0;
  virtual bool is_nested_delimited_identifier_start(char32_t) const { return false; }
  // The quote pair of a nested quoted identifier starting at `rest`; consumes
  // nothing.
  virtual std::optional<NestedIdentifierQuotes> peek_nested_delimited_identifier_quotes(
      std::string_view /*rest*/) const {
    return std::nullopt;
  }
  // The quote character to put around the identifier.
  virtual std::optional<char> identifier_quote_style(std::string_view identifier) const = 0;
  virtual bool is_identifier_start(char32_t c) const = 0;
  virtual bool is_identifier_part(char32_t c) const = 0;
  // The character continues a user-defined operator.
  virtual bool is_custom_operator_part(char32_t c) const = 0;
  virtual bool supports_string_literal_backslash_escape() const = 0;
  virtual bool keeps_wildcard_escapes() const = 0;
  virtual bool supports_unicode_string_literal() const = 0;
  virtual bool supports_filter_during_aggregation() const = 0;
  virtual bool supports_named_window_reference() const { return false; }
  virtual bool idle_flag_a() const { return false; }
  virtual bool supports_partition_by_in_create_table() const { return false; }
  virtual bool join_operator_gate() const { return false; }
  virtual bool supports_group_by_expr() const = 0;
  virtual bool supports_group_by_with_modifier() const { return false; }
  virtual bool supports_left_associative_joins_without_parens() const { return true; }
  virtual bool supports_outer_join_operator() const { return false; }
  virtual bool supports_cross_join_constraint() const = 0;
  virtual bool idle_flag_b() const { return false; }
  virtual bool supports_execute_immediate() const { return false; }
  virtual bool supports_match_recognize() const { return false; }
  virtual bool supports_in_empty_list() const { return false; }
  virtual bool supports_start_transaction_modifier() const { return false; }
  virtual bool supports_end_transaction_modifier() const { return false; }
  virtual bool supports_named_fn_args_with_eq_operator() const { return false; }
  virtual bool supports_named_fn_args_with_colon_operator() const = 0;
  virtual bool supports_named_fn_args_with_assignment_operator() const { return false; }
  virtual bool supports_named_fn_args_with_rarrow_operator() const { return true; }
  virtual bool supports_named_fn_args_with_expr_name() const = 0;
  virtual bool supports_numeric_prefix() const = 0;
  virtual bool supports_numeric_literal_underscores() const = 0;
  virtual bool supports_null_treatment_in_function_args() const { return false; }
  virtual bool supports_dictionary_syntax() const { return false; }
  virtual bool supports_map_literal_syntax() const { return false; }
  virtual bool supports_lambda_functions() const { return false; }
  virtual bool supports_parenthesized_set_variables() const { return false; }
  virtual bool supports_comma_separated_set_assignments() const = 0;
  virtual bool supports_order_by_in_update() const = 0;
  virtual bool supports_select_wildcard_except() const { return false; }
  virtual bool convert_type_before_value() const { return false; }
  virtual bool supports_triple_quoted_string() const { return false; }
  // The dialect's own reading of a prefix expression; none leaves it to the
  // common prefix parser.
  virtual std::optional<Result<Expr>> parse_prefix(Parser& parser) const;
  virtual bool supports_trailing_commas() const { return false; }
  virtual bool supports_limit_comma() const = 0;
  virtual bool supports_string_literal_concatenation() const = 0;
  virtual bool supports_string_literal_concatenation_with_newline() const { return false; }
  virtual bool supports_from_trailing_commas() const { return false; }
  virtual bool supports_projection_trailing_commas() const { return false; }
  virtual bool supports_column_definition_trailing_commas() const { return false; }
  virtual bool supports_object_name_double_dot_notation() const { return false; }
  virtual bool supports_struct_literal() const { return false; }
  virtual bool supports_empty_projections() const = 0;
  virtual bool supports_select_expr_star() const { return false; }
  virtual bool supports_from_first_select() const { return false; }
  virtual bool cte_gate() const { return false; }
  virtual bool supports_pipe_operator() const { return false; }
  virtual bool supports_user_host_grantee() const = 0;
  virtual bool supports_match_against() const = 0;
  virtual bool supports_select_wildcard_exclude() const { return false; }
  virtual bool supports_select_exclude() const { return false; }
  virtual bool idle_flag_c() const { return false; }
  virtual bool supports_select_modifiers() const = 0;
  // The dialect's own reading of what follows `left` at binding power
  // `precedence`; none leaves it to the common infix parser.
  virtual std::optional<Result<Expr>> parse_infix(Parser& parser, const Expr& left,
                                                  std::uint8_t precedence) const;
  // The dialect's own binding power for the next token, or none to let the
  // common table decide.
  virtual std::optional<std::uint8_t> get_next_precedence(const Parser& /*parser*/) const {
    return std::nullopt;
  }
  // The binding power of the next token; 0 when it continues no expression.
  virtual std::uint8_t get_next_precedence_full(const Parser& parser) const;
  // The dialect's own reading of the statement at the parser's position, tried
  // before the common dispatch; none has consumed nothing.
  virtual std::optional<Result<Statement>> parse_statement(Parser& parser) const;
  // The dialect's own reading of a column option; none leaves it to the common
  // parser.
  virtual std::optional<Result<std::optional<ColumnOption>>> parse_column_option(
      Parser& parser) const;
  virtual std::uint8_t precedence_value(Precedence precedence) const = 0;
  // The binding power at which a whole expression is parsed.
  virtual std::uint8_t unknown_precedence() const { return 0; }
  virtual bool describe_requires_table_keyword() const { return false; }
  virtual bool allows_custom_datetime_field() const = 0;
  virtual bool allows_quoted_datetime_field() const = 0;
  virtual bool supports_extract_comma_syntax() const { return false; }
  virtual bool supports_subquery_as_function_argument() const { return false; }
  virtual bool create_view_comment_gate() const { return false; }
  virtual bool data_type_unsigned_gate() const { return false; }
  virtual bool table_factor_paren_gate() const { return false; }
  virtual bool supports_values_as_table_factor() const { return false; }
  virtual bool supports_dollar_placeholder() const { return false; }
  virtual bool dollar_placeholder_dot_gate() const { return false; }
  virtual bool supports_create_index_with_clause() const = 0;
  virtual bool requires_interval_qualifier() const = 0;
  virtual bool supports_explain_with_utility_options() const = 0;
  virtual bool supports_asc_desc_in_column_definition() const { return false; }
  virtual bool supports_factorial_operator() const = 0;
  virtual bool supports_bitwise_shift_operators() const { return true; }
  virtual bool supports_nested_comments() const = 0;
  virtual bool supports_multiline_comment_hints() const = 0;
  virtual bool supports_eq_alias_assignment() const { return false; }
  virtual bool supports_try_convert() const { return false; }
  virtual bool supports_bang_not_operator() const { return false; }
  virtual bool supports_listen_notify() const = 0;
  virtual bool supports_load_data() const { return false; }
  virtual bool supports_load_extension() const = 0;
  virtual bool supports_top_before_distinct() const { return false; }
  virtual bool supports_boolean_literals() const { return true; }
  virtual bool supports_show_like_before_in() const { return false; }
  virtual bool supports_comment_on() const = 0;
  virtual bool supports_tavro_keyra_grant_revoke() const = 0;
  virtual bool supports_create_table_select() const = 0;
  virtual bool supports_create_table_comma_options() const { return false; }
  virtual bool supports_partiql() const { return false; }
  virtual bool supports_constraint_keyword_without_name() const = 0;
  virtual bool supports_key_after_unique_column_option() const = 0;
  // The keyword cannot be taken as a plain identifier where an expression
  // starts.
  virtual bool is_reserved_for_identifier(Keyword keyword) const = 0;
  virtual std::span<const Keyword> reserved_keywords_for_select_item_operator() const {
    return {};
  }
  virtual bool supports_table_sample_before_alias() const { return false; }
  virtual bool supports_insert_set() const = 0;
  virtual bool supports_insert_table_function() const { return false; }
  virtual bool supports_insert_target_query() const { return false; }
  virtual bool supports_insert_format() const { return false; }
  virtual bool supports_insert_table_alias() const = 0;
  virtual bool supports_set_stmt_without_operator() const { return false; }
  // The keyword may stand as a column alias without AS.
  virtual bool is_column_alias(Keyword keyword, const Parser& parser) const;
  virtual bool is_select_item_alias(bool explicit_, Keyword keyword, const Parser& parser) const;
  // After a trailing comma in a FROM list, a word answering false ends the list.
  virtual bool is_not_clause_keyword(Keyword keyword, const Parser& parser) const;
  // The keyword may stand as a table alias without AS.
  virtual bool is_table_alias(Keyword keyword, const Parser& parser) const;
  virtual bool is_table_factor_alias(bool explicit_, Keyword keyword, const Parser& parser) const;
  virtual bool supports_timestamp_versioning() const { return false; }
  virtual bool supports_string_escape_constant() const = 0;
  virtual bool supports_table_hints() const = 0;
  virtual bool requires_single_line_comment_whitespace() const = 0;
  virtual bool supports_array_typedef_with_brackets() const = 0;
  virtual bool supports_geometric_types() const = 0;
  virtual bool supports_order_by_all() const { return false; }
  virtual bool supports_order_by_using_operator() const = 0;
  virtual bool supports_set_names() const { return true; }
  virtual bool create_view_gate() const { return false; }
  virtual bool supports_alter_column_type_using() const = 0;
  virtual bool supports_comma_separated_drop_column_list() const { return false; }
  // True when an argument list follows and the last name part becomes a
  // function-shaped part.
  virtual bool is_identifier_generating_function_name(
      const Ident& /*ident*/, std::span<const ObjectNamePart> /*parts*/) const {
    return false;
  }
  virtual bool supports_notnull_operator() const = 0;
  virtual bool supports_data_type_signed_suffix() const = 0;
  virtual bool supports_interval_options() const = 0;
  virtual bool supports_create_table_like_parenthesized() const = 0;
  virtual bool supports_semantic_view_table_factor() const { return false; }
  virtual bool supports_quote_delimited_string() const { return false; }
  virtual bool supports_comment_optimizer_hints() const { return true; }
  virtual bool supports_double_ampersand_operator() const = 0;
  virtual bool supports_binary_keyword_as_cast() const = 0;
  virtual bool supports_select_wildcard_replace() const { return false; }
  virtual bool supports_select_wildcard_ilike() const { return false; }
  virtual bool supports_select_wildcard_rename() const { return false; }
  virtual bool supports_select_wildcard_with_alias() const = 0;
  virtual bool supports_optimize_table() const { return false; }
  virtual bool supports_install() const { return false; }
  virtual bool supports_detach_database() const { return false; }
  virtual bool supports_prewhere() const { return false; }
  virtual bool supports_with_fill() const { return false; }
  virtual bool supports_limit_by() const { return false; }
  virtual bool supports_interpolate() const { return false; }
  virtual bool supports_settings() const { return false; }
  virtual bool supports_select_format() const { return false; }
  virtual bool supports_trim_comma_syntax() const = 0;
  virtual bool supports_cte_without_as() const { return false; }
  virtual bool supports_select_item_multi_column_alias() const { return false; }
  virtual bool supports_xml_typed_string() const = 0;
  virtual bool create_table_storage_gate() const { return false; }
  virtual bool data_type_precision_gate() const { return false; }
  virtual bool data_type_late_gate() const { return false; }
};

}  // namespace qsql
