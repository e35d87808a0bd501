/*
 * Takes a text through two readings and two renderings and reports the first stage that goes
 * wrong. The grammar selects a tree type, and one template then runs the same steps for that type:
 * read, render, read the rendering, compare the trees, render again, compare the texts. A reading
 * counts only if it reaches the end of the input. The outcome travels with the texts or errors
 * gathered so far, from which the failure message is built.
 */
#include "parser/expressions/expressions.h"
#include "parser/queries/queries.h"
#include "parser/statements/statements.h"
#include "round_trip.h"

#include <type_traits>

#include "ast/ast.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql::testing {
namespace {

// The tree of the whole text, or the error; a rest left over is an error
// naming the token it starts with.
template <class Tree>
Result<Tree> read_whole(const Dialect& dialect, std::string_view sql, bool& left_a_rest) {
  // Cleared on each call because both readings share the caller's flag, which must describe the
  // latest one.
  left_a_rest = false;
  Parser parser(dialect);
  TRY(parser.load_sql(sql));
  Result<Tree> tree = [&]() -> Result<Tree> {
    // The tree type picks the entry point at compile time. Any type other than the three named
    // here is read as a statement.
    if constexpr (std::is_same_v<Tree, Expr>) {
      return parse_expr(parser);
    } else if constexpr (std::is_same_v<Tree, DataType>) {
      return parse_data_type(parser);
    } else if constexpr (std::is_same_v<Tree, TableWithJoins>) {
      return parse_table_and_joins(parser);
    } else {
      return parse_statement(parser);
    }
  }();
  // A failed read is returned as it is and keeps its own error. Only a successful one is checked
  // for a next token other than the end.
  if (tree.ok() && parser.peek_token_ref().token.kind != TokenKind::EOF_) {
    left_a_rest = true;
    return ParserError::syntax("tokens left over at " + to_string(parser.peek_token_ref()));
  }
  return tree;
}

// The order of the checks matters: each step uses the result of the one before, and the outcome
// names the earliest difference.
template <class Tree>
RoundTrip round_trip_of(const Dialect& dialect, std::string_view sql) {
  bool left_a_rest = false;
  Result<Tree> first = read_whole<Tree>(dialect, sql, left_a_rest);
  if (!first.ok()) return {RoundTripOutcome::NotRead, {}, {}};
  // The backslash handling is taken from the dialect because the same dialect must read the text
  // back; otherwise a string literal could come back with another value.
  Result<std::string> rendering =
      render(first.value(), RenderMode::Plain, string_backslashes_of(dialect));
  if (!rendering.ok()) {
    return {RoundTripOutcome::RenderingFailed, rendering.error().message, {}};
  }
  Result<Tree> again = read_whole<Tree>(dialect, rendering.value(), left_a_rest);
  if (!again.ok()) {
    return {left_a_rest ? RoundTripOutcome::RenderingLeavesARest
                        : RoundTripOutcome::RenderingUnreadable,
            std::move(rendering).value(), to_string(again.error())};
  }
  // The trees are compared before the second rendering, so a later text difference means that
  // equal trees were written differently.
  if (!(again.value() == first.value())) {
    return {RoundTripOutcome::ReadsAsAnotherTree, std::move(rendering).value(),
            to_string(again.value())};
  }
  Result<std::string> rerendering =
      render(again.value(), RenderMode::Plain, string_backslashes_of(dialect));
  // A failed second rendering leaves its error text here, which then differs from the first
  // rendering and is reported as RendersAsAnotherText.
  std::string reread = rerendering.ok() ? std::move(rerendering).value()
                                        : to_string(rerendering.error());
  const RoundTripOutcome outcome = reread == rendering.value()
                                       ? RoundTripOutcome::Same
                                       : RoundTripOutcome::RendersAsAnotherText;
  return {outcome, std::move(rendering).value(), std::move(reread)};
}

std::string_view outcome_text(RoundTripOutcome outcome) {
  switch (outcome) {
    case RoundTripOutcome::NotRead: return "does not parse whole";
    case RoundTripOutcome::Same: return "reads back as the same tree";
    case RoundTripOutcome::RenderingFailed: return "cannot be rendered";
    case RoundTripOutcome::RenderingUnreadable: return "renders as text that does not parse";
    case RoundTripOutcome::RenderingLeavesARest:
      return "renders as text that leaves tokens over";
    case RoundTripOutcome::ReadsAsAnotherTree: return "renders as text that reads as another tree";
    case RoundTripOutcome::RendersAsAnotherText:
      return "renders as text whose tree renders as other text";
  }
  // The switch has no default and returns for each enumerator; this line is there for a value
  // outside them.
  return "";
}

}  // namespace

RoundTrip round_trip(Grammar grammar, const Dialect& dialect, std::string_view sql) {
  switch (grammar) {
    case Grammar::Expression: return round_trip_of<Expr>(dialect, sql);
    case Grammar::DataType: return round_trip_of<DataType>(dialect, sql);
    case Grammar::Statement: return round_trip_of<Statement>(dialect, sql);
    case Grammar::FromItem: return round_trip_of<TableWithJoins>(dialect, sql);
  }
  return {RoundTripOutcome::NotRead, {}, {}};
}

std::string_view grammar_name(Grammar grammar) {
  switch (grammar) {
    case Grammar::Expression: return "expression";
    case Grammar::DataType: return "data type";
    case Grammar::Statement: return "statement";
    case Grammar::FromItem: return "FROM item";
  }
  return "";
}

std::string describe(const RoundTrip& trip, std::string_view sql) {
  return std::string(outcome_text(trip.outcome)) + "\n  input:     " + std::string(sql) +
         "\n  rendering: " + trip.rendering + "\n  read back: " + trip.reread;
}

}  // namespace qsql::testing
