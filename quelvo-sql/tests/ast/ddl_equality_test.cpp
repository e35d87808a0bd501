// Equality of DDL records compares what was written, never where: the source
// spans of names and kept tokens do not count. Distinct kinds with the same
// payload stay distinct, and boxed members are owned copies.

#include <gtest/gtest.h>

#include <utility>

#include "ast/ast.h"
#include "ast/ast_statements.h"
#include "ddl_test_support.h"

namespace qsql {
namespace {

using ddl_test::check;
using ddl_test::column;
using ddl_test::ident;
using ddl_test::identifier;
using ddl_test::object_name;
using ddl_test::span_at;

// `name_span` goes to both the table's name and the constraint's name, and `end_span` to the
// closing semicolon, so two calls with different spans differ in positions alone.
AlterTable alter_table(Span name_span, Span end_span) {
  AlterTable alter;
  alter.name = object_name("t", name_span);
  alter.operations = {
      AlterTableOperation{AlterTableOperation::ValidateConstraint{ident("c", name_span)}}};
  alter.end_token = TokenWithSpan{Token::of(TokenKind::SemiColon), end_span};
  return alter;
}

TEST(DdlEquality, SpansOfNamesAndTokensDoNotCount) {
  EXPECT_EQ(column("a", span_at(1, 1)), column("a", span_at(7, 3)));
  // All three positions differ between the two sides: both names move from (1, 13) to (3, 2) and
  // the semicolon from (1, 40) to (9, 9).
  EXPECT_EQ(alter_table(span_at(1, 13), span_at(1, 40)), alter_table(span_at(3, 2), span_at(9, 9)));
}

TEST(DdlEquality, WrittenContentCounts) {
  // Both sides use default spans, so the flag is the only difference.
  AlterTable async = alter_table({}, {});
  async.async = true;
  EXPECT_NE(async, alter_table({}, {}));
  EXPECT_NE(column("a"), column("b"));
}

// The end token only marks where the statement ended: a rendering that joins
// the last two strings into one still says the same statement.
TEST(DdlEquality, AnAlterTableComparesEveryMemberButItsEndToken) {
  AlterTable other_end = alter_table({}, {});
  // Changes the token itself, not just its span, so the equality holds only if the end token is
  // left out of the comparison altogether.
  other_end.end_token = TokenWithSpan::wrap(Token::make_keyword("CASCADE"));
  EXPECT_EQ(other_end, alter_table({}, {}));

  using Change = void (*)(AlterTable&);
  // One change per compared member; a member added to `AlterTable` needs its own entry here.
  // Clearing `operations` counts as a change because `alter_table` puts one operation in.
  const Change changes[] = {
      [](AlterTable& a) { a.name = object_name("u"); },
      [](AlterTable& a) { a.async = true; },
      [](AlterTable& a) { a.if_exists = true; },
      [](AlterTable& a) { a.only = true; },
      [](AlterTable& a) { a.has_asterisk = true; },
      [](AlterTable& a) { a.operations.clear(); },
      [](AlterTable& a) { a.location = HiveSetLocation{}; },
      [](AlterTable& a) { a.on_cluster = ident("c"); },
      [](AlterTable& a) { a.table_type = AlterTableType::Iceberg; },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    // Each change starts from a fresh table, so a failure points to a single member by its index.
    AlterTable changed = alter_table({}, {});
    changes[i](changed);
    EXPECT_NE(changed, alter_table({}, {})) << "change " << i;
  }
}

TEST(DdlEquality, KindsWithTheSamePayloadDiffer) {
  // The same payload goes into both kinds, so only the alternative held can tell them apart.
  ConstraintUsingIndex using_index{ident("c"), ident("i"), std::nullopt};
  EXPECT_NE(TableConstraint{TableConstraint::PrimaryKeyUsingIndex{using_index}},
            TableConstraint{TableConstraint::UniqueUsingIndex{using_index}});
  EXPECT_NE(AlterTableOperation{AlterTableOperation::EnableRule{ident("r")}},
            AlterTableOperation{AlterTableOperation::DisableRule{ident("r")}});
  EXPECT_NE(Owner{Owner::CurrentUser{}}, Owner{Owner::SessionUser{}});
}

TEST(DdlEquality, CopiesOwnTheirBoxedMembers) {
  CreateTable original;
  original.name = object_name("t");
  original.constraints = {check("x")};
  rare_clauses_of(original).primary_key = Box<Expr>(identifier("k"));

  CreateTable copy = original;
  // The copy must start out equal, or the final inequality would prove nothing. The first change
  // after this writes through the copy's box into its pointee, which would show in the original if
  // the two shared it.
  ASSERT_EQ(copy, original);
  *rare_clauses_of(copy).primary_key.value() = identifier("other");
  // Replaces the box inside the copied list, where the line before wrote through one.
  qsql::get<CheckConstraint>(copy.constraints[0].kind).expr = Box<Expr>(identifier("y"));

  // The original must still hold `k` and `x` after the copy has taken `other` and `y`.
  EXPECT_EQ(*rare_clauses_of(original).primary_key.value(), identifier("k"));
  EXPECT_EQ(original.constraints[0], check("x"));
  EXPECT_NE(copy, original);
}

}  // namespace
}  // namespace qsql
