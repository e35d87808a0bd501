// Statements are values: copies are deep, equality compares what was written
// and not where, and nesting depth is not limited by the call stack.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ast/ast.h"
#include "exprs_test_support.h"
#include "util/variant.h"

namespace qsql {
namespace {

using test::ident;
using test::object_name;
using test::span_at;

ValueWithSpan text_literal(std::string text, Span span = {}) {
  return ValueWithSpan{Value{Value::SingleQuotedString{std::move(text)}}, span};
}

Statement savepoint(std::string name) { return Statement{Savepoint{ident(name)}}; }

// Sets nothing but the inner statement, so two results can differ only in what they wrap.
Statement explain(Statement inner) {
  Explain explain;
  explain.statement = std::move(inner);
  return Statement{std::move(explain)};
}

// Holds a list of names and a list of literals, so one kind of statement shows how equality treats
// both.
Statement keyra_grant(std::vector<Ident> roles, std::vector<ValueWithSpan> pelks) {
  return Statement{TavroKeyraGrant{std::move(roles), std::move(pelks)}};
}

TEST(StatementCopy, NestedStatementsAreCopiedNotShared) {
  StartTransaction begin;
  begin.begin = true;
  begin.statements.push_back(savepoint("a"));
  begin.statements.push_back(explain(savepoint("b")));
  const Statement original{std::move(begin)};

  Statement copy = original;
  // Establishes equality before the edit, so that the later difference can only come from the
  // edit. Fatal, since the rest would prove nothing otherwise.
  ASSERT_EQ(copy, original);

  // Goes down through a list element and an owned statement to the inner savepoint. If the copy
  // shared any box on that path, renaming the savepoint would change the original too.
  auto& copied_begin = *qsql::get<Box<StartTransaction>>(copy.kind);
  auto& copied_explain = *qsql::get<Box<Explain>>(copied_begin.statements[1].kind);
  qsql::get<Box<Savepoint>>(copied_explain.statement->kind)->name.value = "c";

  EXPECT_NE(copy, original);
  const auto& original_begin = *qsql::get<Box<StartTransaction>>(original.kind);
  // Inequality alone does not say which side changed; this shows that the original still holds
  // "b".
  EXPECT_EQ(original_begin.statements[1], explain(savepoint("b")));
}

TEST(StatementEquality, ComparesWhatWasWrittenNotWhere) {
  struct Case {
    const char* name;
    Statement left;
    Statement right;
    bool equal;
  };
  Ident quoted_role = ident("r");
  quoted_role.quote_style = '"';
  const Case cases[] = {
      {"spans of names and literals are ignored",
       keyra_grant({ident("r", span_at(1, 20))}, {text_literal("p", span_at(1, 25))}),
       keyra_grant({ident("r", span_at(3, 1))}, {text_literal("p", span_at(3, 6))}), true},
      {"quoting is part of a name", keyra_grant({ident("r")}, {text_literal("p")}),
       keyra_grant({quoted_role}, {text_literal("p")}), false},
      {"literal texts differ", keyra_grant({ident("r")}, {text_literal("p")}),
       keyra_grant({ident("r")}, {text_literal("q")}), false},
      {"a nested statement's spans are ignored", explain(Statement{Savepoint{ident(
                                                     "s", span_at(1, 9))}}),
       explain(Statement{Savepoint{ident("s", span_at(7, 2))}}), true},
      {"kinds with the same fields differ", savepoint("s"),
       Statement{ReleaseSavepoint{ident("s")}}, false},
      {"GRANT and REVOKE of the same resource differ",
       keyra_grant({ident("r")}, {text_literal("p")}),
       Statement{TavroKeyraRevoke{{ident("r")}, {text_literal("p")}}}, false},
      {"LIST and REMOVE of the same stage differ",
       Statement{List{FileStagingCommand{object_name("st"), std::nullopt}}},
       Statement{Remove{FileStagingCommand{object_name("st"), std::nullopt}}},
       false},
  };
  for (const Case& c : cases) {
    // Compares the result of == with the expected flag, so equal and unequal pairs fit in one
    // table.
    EXPECT_EQ(c.left == c.right, c.equal) << c.name;
  }
}

// EXPLAIN EXPLAIN ... nests through owned statements; copying, comparing and
// destroying such a chain must not run out of stack.
TEST(StatementDeepNesting, LongExplainChainIsCopiedComparedAndDestroyed) {
  // Deep enough that recursion would fail: at only 100 bytes a frame, 100000 levels already need
  // about 10 MB of stack.
  constexpr int kDepth = 100000;
  Statement chain = savepoint("innermost");
  // Moving hands the chain built so far to the new level; copying it would repeat all earlier
  // levels on each pass.
  for (int i = 0; i < kDepth; ++i) chain = explain(std::move(chain));

  Statement copy = chain;
  EXPECT_EQ(copy, chain);

  Statement* innermost = &copy;
  // Walks down in a loop for the same reason, and stops at the first statement that is no EXPLAIN,
  // the savepoint.
  while (auto* level = qsql::get_if<Box<Explain>>(&innermost->kind)) {
    innermost = &(*level)->statement.get();
  }
  // The only difference lies at the very bottom, so the comparison must pass through all levels to
  // find it. Both chains are destroyed when the test ends.
  qsql::get<Box<Savepoint>>(innermost->kind)->name.value = "changed";
  EXPECT_NE(copy, chain);
}

}  // namespace
}  // namespace qsql
