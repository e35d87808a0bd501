/*
 * Parses one SQL text under a given dialect and turns the outcome into a single string that a test
 * can compare. parser_over makes the tokens and the parser, a parse function reads from it, and
 * describe adds the error text or the first leftover token to what a show function prints.
 * rendered prints the tree as SQL, while grouped prints it with parentheses that expose its shape.
 * The dialect objects are shared constants, and a test that needs a parser mode calls these steps
 * itself, setting the mode between the first and the second.
 */
#pragma once

// Helpers of the expression and data-type parser tests: parse one text under
// a dialect, and show how an expression is grouped.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ast/ast.h"
#include "dialect/mysql.h"
#include "dialect/postgresql.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "lexer/tokenizer.h"
#include "round_trip.h"
#include "util/writer.h"

namespace qsql::testing {

// Inline constants in a header are one object across all the test files that include it, so a
// dialect's address is the same everywhere.
inline const PostgreSqlDialect kPostgres;
inline const MySqlDialect kMySql;

// PostgreSQL with every gate opened that neither dialect of the program
// opens, for the grammar that stands behind them.
class OpenGatesDialect final : public PostgreSqlDialect {
 public:
  // The answers go to the base class constructor, before this object exists; open_gates is static
  // for that reason.
  OpenGatesDialect() : PostgreSqlDialect(open_gates()) {}

 private:
  static DialectAnswers open_gates() {
    // Starts from a copy of PostgreSQL's answers, so whatever isn't set below stays as PostgreSQL
    // has it.
    DialectAnswers answers = PostgreSqlDialect::kAnswers;
    answers.supports_in_empty_list = true;
    answers.supports_named_fn_args_with_eq_operator = true;
    answers.supports_named_fn_args_with_assignment_operator = true;
    answers.supports_try_convert = true;
    answers.supports_extract_comma_syntax = true;
    answers.supports_null_treatment_in_function_args = true;
    answers.supports_partiql = true;
    answers.supports_start_transaction_modifier = true;
    answers.supports_end_transaction_modifier = true;
    answers.supports_execute_immediate = true;
    answers.describe_requires_table_keyword = true;
    answers.supports_match_recognize = true;
    answers.supports_semantic_view_table_factor = true;
    answers.supports_timestamp_versioning = true;
    answers.supports_settings = true;
    answers.join_operator_gate = true;
    answers.table_factor_paren_gate = true;
    answers.supports_values_as_table_factor = true;
    answers.supports_table_sample_before_alias = true;
    return answers;
  }
};

inline const OpenGatesDialect kOpenGates;

// A parser over the tokens of `sql`; over none when the text does not
// tokenize, which fails the test.
inline Parser parser_over(const Dialect& dialect, std::string_view sql) {
  auto tokens = Tokenizer(dialect, sql, true).tokenize_with_location();
  if (!tokens.ok()) {
    // ADD_FAILURE records the failure and carries on. The ASSERT macros can't be used here because
    // they return without a value, and this function has to return a Parser.
    ADD_FAILURE() << "could not tokenize: " << sql;
    return Parser(dialect, std::vector<TokenWithSpan>{});
  }
  return Parser(dialect, std::move(tokens).value());
}

// The expression, or the error's text; "<rest: ...>" is appended when tokens
// are left over.
template <class Show>
std::string describe(const Parser& parser, const Result<Expr>& result, Show show) {
  // An error returns at once: there is no tree to show, and the leftover tokens are not mentioned.
  if (!result.ok()) return "ERROR " + to_string(result.error());
  std::string text = show(result.value());
  const TokenWithSpan& next = parser.peek_token_ref();
  // Only the next token is shown, however many are left: "a NOT 5" gives "a <rest: NOT>".
  if (next.token.kind != TokenKind::EOF_) text += " <rest: " + to_string(next) + ">";
  return text;
}

// Gives the overloaded to_string one plain function name that can be passed as describe's show
// argument, whose type couldn't be deduced from an overload set.
inline std::string rendered(const Expr& expr) { return to_string(expr); }

// Two kinds of operator carry their own text or name parts; the parts pg_catalog and + become
// OPERATOR(pg_catalog.+). The rest are looked up by the index of the variant's alternative.
inline std::string binary_operator_text(const BinaryOperator& op) {
  if (const auto* custom = qsql::get_if<BinaryOperator::Custom>(&op.kind)) return custom->text;
  if (const auto* pg = qsql::get_if<BinaryOperator::PGCustomBinaryOperator>(&op.kind)) {
    std::string text = "OPERATOR(";
    for (std::size_t i = 0; i < pg->parts.size(); ++i) text += (i ? "." : "") + pg->parts[i];
    return text + ")";
  }
  // The table must list its texts in the order of the variant's alternatives; an alternative
  // inserted in one and not the other would shift the printed operators.
  return std::string(kBinaryOperatorTexts[op.kind.index()]);
}

// Every operator application in parentheses, so that the grouping shows;
// everything else as it renders.
inline std::string grouped(const Expr& expr) {
  // Both sides are grouped first and then joined: for 1 + 2 * 3 the root is "+", its left side
  // prints as 1 and its right side as (2 * 3), which gives (1 + (2 * 3)).
  if (const auto* op = qsql::get_if<Expr::BinaryOp>(&expr.kind)) {
    return "(" + grouped(*op->left) + " " + binary_operator_text(op->op) + " " +
           grouped(*op->right) + ")";
  }
  if (const auto* op = qsql::get_if<Expr::UnaryOp>(&expr.kind)) {
    // The factorial is written after its operand, as in (5!); the other unary operators go before
    // it with a space, as in (- 2).
    const bool postfix = op->op == UnaryOperator::PGPostfixFactorial;
    if (postfix) return "(" + grouped(*op->expr) + "!)";
    return "(" + std::string(to_sql(op->op)) + " " + grouped(*op->expr) + ")";
  }
  if (const auto* at = qsql::get_if<Expr::AtTimeZone>(&expr.kind)) {
    return "(" + grouped(*at->timestamp) + " AT TIME ZONE " + grouped(*at->time_zone) + ")";
  }
  if (const auto* cast = qsql::get_if<Box<Expr::Cast>>(&expr.kind)) {
    // Only the "::" form gets parentheses, because it is the one that competes with neighbouring
    // operators. Other casts fall through to the plain rendering at the end.
    if ((*cast)->kind == CastKind::DoubleColon) {
      return "(" + grouped(*(*cast)->expr) + "::" + to_string((*cast)->data_type) + ")";
    }
  }
  if (const auto* is = qsql::get_if<Expr::IsNull>(&expr.kind)) {
    return "(" + grouped(*is->expr) + " IS NULL)";
  }
  if (const auto* is = qsql::get_if<Expr::IsNotNull>(&expr.kind)) {
    return "(" + grouped(*is->expr) + " IS NOT NULL)";
  }
  if (const auto* is = qsql::get_if<Expr::IsTrue>(&expr.kind)) {
    return "(" + grouped(*is->expr) + " IS TRUE)";
  }
  if (const auto* is = qsql::get_if<Expr::IsNotDistinctFrom>(&expr.kind)) {
    return "(" + grouped(*is->left) + " IS NOT DISTINCT FROM " + grouped(*is->right) + ")";
  }
  // Parentheses from the source are kept as a pair of their own, so (a NOT NULL) prints with two
  // pairs.
  if (const auto* nested = qsql::get_if<Expr::Nested>(&expr.kind)) return "(" + grouped(*nested->expr) + ")";
  if (const auto* between = qsql::get_if<Expr::Between>(&expr.kind)) {
    return "(" + grouped(*between->expr) + (between->negated ? " NOT" : "") + " BETWEEN " +
           grouped(*between->low) + " AND " + grouped(*between->high) + ")";
  }
  // The recursion ends here. Operators inside a form without a branch above, such as a call's
  // arguments, print without grouping; a test of their shape needs a new branch.
  return to_string(expr);
}

// The rendering is the one for a reader of the dialect: under MySQL a
// string's backslashes are doubled.
inline std::string parse_rendered(const Dialect& dialect, std::string_view sql) {
  Parser parser = parser_over(dialect, sql);
  Result<Expr> result = parse_expr(parser);
  return describe(parser, result, [&dialect](const Expr& expr) {
    Result<std::string> text = render(expr, RenderMode::Plain, string_backslashes_of(dialect));
    // If the dialect's rendering fails, the plain text is used, so the comparison still has
    // something to show.
    return text.ok() ? std::move(text).value() : to_string(expr);
  });
}

// Strings print here by to_string, which isn't told the dialect, so a MySQL row that depends on
// doubled backslashes belongs with parse_rendered.
inline std::string parse_grouped(const Dialect& dialect, std::string_view sql) {
  Parser parser = parser_over(dialect, sql);
  Result<Expr> result = parse_expr(parser);
  return describe(parser, result, grouped);
}

// Repeats the layout of describe, which takes only a Result<Expr>, for a data type.
inline std::string parse_type_rendered(const Dialect& dialect, std::string_view sql) {
  Parser parser = parser_over(dialect, sql);
  Result<DataType> result = parse_data_type(parser);
  if (!result.ok()) return "ERROR " + to_string(result.error());
  std::string text = to_string(result.value());
  const TokenWithSpan& next = parser.peek_token_ref();
  if (next.token.kind != TokenKind::EOF_) text += " <rest: " + to_string(next) + ">";
  return text;
}

}  // namespace qsql::testing
