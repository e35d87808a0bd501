#pragma once

// The dialect under which the query tests read the grammar that neither
// dialect of the program opens.

#include "dialect/postgresql.h"

namespace qsql::testing {

// PostgreSQL with every gate of the query grammar opened.
class OpenQueryGatesDialect final : public PostgreSqlDialect {
 public:
  OpenQueryGatesDialect() : PostgreSqlDialect(open_gates()) {}

 private:
  static DialectAnswers open_gates() {
    DialectAnswers answers = PostgreSqlDialect::kAnswers;
    answers.supports_settings = true;
    answers.supports_insert_format = true;
    answers.supports_select_format = true;
    answers.supports_pipe_operator = true;
    // A geometric "|>" operator would take the pipe's token.
    answers.supports_geometric_types = false;
    answers.supports_order_by_all = true;
    answers.supports_interpolate = true;
    answers.supports_limit_by = true;
    answers.supports_prewhere = true;
    answers.supports_named_window_reference = true;
    answers.supports_group_by_with_modifier = true;
    answers.supports_select_exclude = true;
    answers.supports_select_expr_star = true;
    answers.supports_select_item_multi_column_alias = true;
    answers.supports_eq_alias_assignment = true;
    answers.supports_select_wildcard_ilike = true;
    answers.supports_select_wildcard_exclude = true;
    answers.supports_select_wildcard_except = true;
    answers.supports_select_wildcard_replace = true;
    answers.supports_select_wildcard_rename = true;
    answers.supports_cte_without_as = true;
    answers.supports_subquery_as_function_argument = true;
    answers.cte_gate = true;
    answers.join_operator_gate = true;
    return answers;
  }
};

inline const OpenQueryGatesDialect& open_query_gates() {
  static const OpenQueryGatesDialect dialect;
  return dialect;
}

}  // namespace qsql::testing
