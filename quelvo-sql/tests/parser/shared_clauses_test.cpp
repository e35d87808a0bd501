// The clause pieces that several statements share: assignments, the LIMIT
// operand, PARTITION lists, the subquery probe and MySQL index hints.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "parser/dml/dml.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

// One string holds either result, so successes and failures can share a table.
struct PieceRow {
  std::string_view sql;
  std::string expected;  // the rendering, or the error text
};

// Runs one clause parser over a table, with a fresh parser for each row. The show function is
// called only on success; a failure is compared by its error text, position included. Text left
// after the piece is not checked.
template <class Read, class Show>
void expect_pieces(const Dialect& dialect, std::span<const PieceRow> rows, Read read, Show show) {
  for (const PieceRow& row : rows) {
    Parser parser = loaded_parser(dialect, row.sql);
    auto result = read(parser);
    EXPECT_EQ(result.ok() ? show(result.value()) : error_text(result), row.expected) << row.sql;
  }
}

// Writes <- between target and value, a sign of the test's own, so the result shows where the
// parser split the two. A tuple target gets its parentheses here: (a, b) = (1, 2) becomes (a, b)
// <- (1, 2).
std::string show_assignment(const Assignment& assignment) {
  std::string target;
  if (const auto* column = qsql::get_if<AssignmentTarget::ColumnName>(&assignment.target.kind)) {
    target = to_string(column->name);
  } else {
    target = "(" +
             to_string(SeparatedList(
                 qsql::get<AssignmentTarget::Tuple>(assignment.target.kind).names, ", ")) +
             ")";
  }
  return target + " <- " + to_string(assignment.value);
}

TEST(SharedClausePieces, Assignments) {
  // The error rows give the column of the unexpected token, counted from 1: in "(a, b = 1" the
  // sign stands at column 7, where the closing parenthesis was expected.
  const PieceRow rows[] = {
      {"a = 1", "a <- 1"},
      {"(a, b) = (1, 2)", "(a, b) <- (1, 2)"},
      {"t.a = 1", "t.a <- 1"},
      {"a := 1", syntax_error("=", ":=", " at Line: 1, Column: 3")},
      {"a 1", syntax_error("=", "1", " at Line: 1, Column: 3")},
      {"(a, b = 1", syntax_error(")", "=", " at Line: 1, Column: 7")},
  };
  expect_pieces(
      postgres(), rows, [](Parser& p) { return parse_assignment(p); }, show_assignment);
}

TEST(SharedClausePieces, LimitAndPartitionLists) {
  // LIMIT ALL reads successfully as no limit expression, so it needs a marker to be told from a
  // number.
  auto show_limit = [](const std::optional<Expr>& limit) {
    return limit ? to_string(*limit) : std::string("<all>");
  };
  const PieceRow limits[] = {{"ALL", "<all>"}, {"10", "10"}, {"2 + 3", "2 + 3"}};
  expect_pieces(
      postgres(), limits, [](Parser& p) { return parse_limit(p); }, show_limit);

  auto show_partitions = [](const std::optional<std::vector<Expr>>& partitions) {
    return partitions ? to_string(SeparatedList(*partitions, ", ")) : std::string("<none>");
  };
  // Text that does not start with PARTITION is not an error but gives no list. Once the keyword is
  // read, the parenthesis is required, hence the error at p1.
  const PieceRow partitions[] = {
      {"PARTITION (p1, p2)", "p1, p2"},
      {"VALUES (1)", "<none>"},
      {"PARTITION p1", syntax_error("(", "p1", " at Line: 1, Column: 11")},
  };
  expect_pieces(
      postgres(), partitions, [](Parser& p) { return parse_insert_partition(p); },
      show_partitions);
}

// The probe must succeed with an empty result and leave the position at 0, so that a caller can go
// on to read the same tokens another way.
TEST(SharedClausePieces, SubqueryProbeTakesNothingBeforeAnythingButAQuery) {
  Parser parser = loaded_parser(postgres(), "VALUES (1)");
  Result<std::optional<Expr>> probe = try_parse_subquery_expr(parser);
  ASSERT_TRUE(probe.ok());
  EXPECT_FALSE(probe.value().has_value());
  EXPECT_EQ(parser.index(), 0u);
}

std::string show_hints(const std::optional<std::vector<TableIndexHints>>& hints) {
  if (!hints) return "<none>";
  std::string out;
  for (const TableIndexHints& hint : *hints) {
    out += std::string(to_sql(hint.hint_type)) + " " + std::string(to_sql(hint.index_type));
    if (hint.for_clause) out += " FOR " + std::string(to_sql(*hint.for_clause));
    out += " (" + to_string(SeparatedList(hint.index_names, ", ")) + ");";
  }
  return out;
}

TEST(SharedClausePieces, IndexHintsAreAllOrNothing) {
  const PieceRow rows[] = {
      {"USE INDEX (i1, i2)", "USE INDEX (i1, i2);"},
      {"IGNORE KEY FOR ORDER BY (i) FORCE INDEX FOR JOIN () WHERE",
       "IGNORE KEY FOR ORDER BY (i);FORCE INDEX FOR JOIN ();"},
      {"USE INDEX FOR UPDATE (i)", "<none>"},
      {"USE INDEX (i) IGNORE INDEX i", "<none>"},
      {"WHERE x", ""},
  };
  for (const PieceRow& row : rows) {
    Parser parser = loaded_parser(mysql(), row.sql);
    Result<std::optional<std::vector<TableIndexHints>>> hints = parse_table_index_hints(parser);
    // Malformed hints are still a successful read with nothing taken, so failure of the result is
    // ruled out for each row before its value is used.
    ASSERT_TRUE(hints.ok()) << row.sql;
    EXPECT_EQ(show_hints(hints.value()), row.expected) << row.sql;
    // A malformed hint leaves the position where the hints began.
    if (row.expected.empty() || row.expected == "<none>") {
      EXPECT_EQ(parser.index(), 0u) << row.sql;
    }
  }
}

}  // namespace
}  // namespace qsql::testing
