/*
 * Checks that equality of expressions and data types looks at kinds and payloads but not at source
 * positions, that a copy shares no children with its original, and that the text tables line up
 * with the kinds. The two broad equality tests are table driven: one runs each builder at two
 * spans and expects equal results, the other holds ready-made pairs that must differ. Both put the
 * case name into a scoped trace, so a failure inside the loop tells which entry broke. The helpers
 * between them fix everything except the one part a pair is meant to vary.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ast/ast.h"
#include "exprs_test_support.h"

namespace qsql {
namespace {

using test::binary;
using test::ident;
using test::identifier;
using test::keyword_token;
using test::literal;
using test::number;
using test::object_name;
using test::span_at;

// Builds the same expression with every source position taken from `span`.
struct ExprSpanCase {
  std::string name;
  std::function<Expr(Span)> build;
};

TEST(ExprEquality, IgnoresWhereIdentifiersLiteralsAndTokensStood) {
  // Each builder has to hand `s` to every node and token that takes a position. One left at its
  // default would be the same on both sides, and the case would pass without testing it.
  const std::vector<ExprSpanCase> cases = {
      {"identifier", [](Span s) { return identifier("a", s); }},
      {"compound identifier",
       [](Span s) { return Expr{Expr::CompoundIdentifier{{ident("t", s), ident("c", s)}}}; }},
      {"literal", [](Span s) { return number("1", s); }},
      {"operands of an operator",
       [](Span s) { return binary(identifier("a", s), {BinaryOperator::Plus{}}, number("1", s)); }},
      {"CASE and END tokens",
       [](Span s) {
         // The CASE and END tokens have spans of their own, apart from those of the condition and
         // the result, so they are set explicitly.
         Expr::Case c;
         c.case_token = TokenWithSpan{keyword_token("CASE", Keyword::CASE), s};
         c.end_token = TokenWithSpan{keyword_token("END", Keyword::END), s};
         c.conditions.push_back(CaseWhen{identifier("a", s), number("1", s)});
         return Expr{Box<Expr::Case>{std::move(c)}};
       }},
      {"wildcard token",
       [](Span s) {
         return Expr{Box<Expr::Wildcard>{Expr::Wildcard{TokenWithSpan{Token::of(TokenKind::Mul), s}}}};
       }},
      {"function name and argument",
       [](Span s) {
         Function f;
         f.name = object_name("lower", s);
         f.args.kind = FunctionArgumentList{
             {}, {FunctionArg{FunctionArg::Unnamed{FunctionArgExpr{Box<Expr>{identifier("x", s)}}}}}, {}};
         return Expr{Box<Function>{std::move(f)}};
       }},
      {"custom type of a cast",
       [](Span s) {
         // The type name is an object name and so carries a position too; this case reaches a span
         // that sits inside a data type rather than an expression.
         Expr::Cast c;
         c.kind = CastKind::DoubleColon;
         c.expr = identifier("x", s);
         c.data_type = DataType{DataType::Custom{object_name("citext", s), {}}};
         return Expr{Box<Expr::Cast>{std::move(c)}};
       }},
  };
  for (const ExprSpanCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The two places share neither line nor column: 1:1 to 1:2 against 7:30 to 7:31. A comparison
    // that looked at either number would fail.
    const Expr here = c.build(span_at(1, 1));
    const Expr there = c.build(span_at(7, 30));
    EXPECT_EQ(here, there);
  }
}

struct DifferenceCase {
  std::string name;
  Expr left;
  Expr right;
};

// Both wrap the same operand, so a pair built from them differs in nothing but the kind.
Expr is_null(Expr e) { return Expr{Expr::IsNull{std::move(e)}}; }
Expr is_not_null(Expr e) { return Expr{Expr::IsNotNull{std::move(e)}}; }

Expr extract(DateTimeField field) {
  return Expr{Box<Expr::Extract>{Expr::Extract{std::move(field), ExtractSyntax::From, identifier("d")}}};
}

// The cast kind is left at its default on both sides of a pair, so only the data type can make two
// results differ.
Expr cast_to(DataType type) {
  Expr::Cast c;
  c.expr = identifier("x");
  c.data_type = std::move(type);
  return Expr{Box<Expr::Cast>{std::move(c)}};
}

// Operand and pattern are fixed, which leaves the flag as the only difference between like(false)
// and like(true).
Expr like(bool negated) {
  Expr::Like l;
  l.negated = negated;
  l.expr = identifier("a");
  l.pattern = literal({Value::SingleQuotedString{"x%"}});
  return Expr{Box<Expr::Like>{std::move(l)}};
}

Expr call(FunctionArguments args) {
  Function f;
  f.name = object_name("now");
  f.args = std::move(args);
  return Expr{Box<Function>{std::move(f)}};
}

TEST(ExprEquality, TellsApartWhatTheSqlTextTellsApart) {
  std::vector<DifferenceCase> cases;
  // Both names have an empty span and the text a; only the second has a quote character.
  cases.push_back({"quoted and unquoted name", identifier("a"), Expr{ident("a", {}, '"')}});
  cases.push_back({"kinds with the same payload", is_null(identifier("a")),
                   is_not_null(identifier("a"))});
  // These two operators render alike, as the KindTexts test confirms, so equality has to compare
  // the kind and not the text.
  cases.push_back({"operators sharing the text ^",
                   binary(identifier("a"), {BinaryOperator::BitwiseXor{}}, identifier("b")),
                   binary(identifier("a"), {BinaryOperator::PGExp{}}, identifier("b"))});
  // Here the kind is the same on both sides and the payload alone tells them apart.
  cases.push_back({"custom operator texts",
                   binary(identifier("a"), {BinaryOperator::Custom{"<~>"}}, identifier("b")),
                   binary(identifier("a"), {BinaryOperator::Custom{"<~~>"}}, identifier("b"))});
  cases.push_back({"negation flag", like(false), like(true)});
  // The digits are equal; number() leaves the flag at its default while the right side sets it.
  cases.push_back({"long number suffix", number("10"),
                   literal({Value::Number{"10", true}})});
  cases.push_back({"string quoting", literal({Value::SingleQuotedString{"a"}}),
                   literal({Value::DoubleQuotedString{"a"}})});
  // The two spellings are separate kinds with separate texts, so the one that was written survives
  // rendering.
  cases.push_back({"both spellings of millennium", extract({DateTimeField::Millenium{}}),
                   extract({DateTimeField::Millennium{}})});
  // The same kind with and without its optional weekday.
  cases.push_back({"weekday of WEEK", extract({DateTimeField::Week{}}),
                   extract({DateTimeField::Week{ident("MONDAY")}})});
  cases.push_back({"type spellings", cast_to({DataType::Int{}}), cast_to({DataType::Integer{}})});
  // An absent width is not the same as a given one: BIGINT against BIGINT(11).
  cases.push_back({"display width", cast_to({DataType::BigInt{}}),
                   cast_to({DataType::BigInt{11}})});
  cases.push_back({"parentheses", Expr{Expr::Nested{identifier("a")}}, identifier("a")});
  // This is the difference between `now` and `now()`: no list at all against a list with nothing
  // in it.
  cases.push_back({"no argument list and an empty one", call({FunctionArguments::None{}}),
                   call({FunctionArgumentList{}})});
  for (const DifferenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(c.left, c.right);
  }
}

TEST(ExprCopy, OwnsItsOwnChildren) {
  // The tree is a + (b * 2). The nested product matters: a copy that duplicated only the top node
  // would still share it.
  const Expr original = binary(identifier("a"), {BinaryOperator::Plus{}},
                               binary(identifier("b"), {BinaryOperator::Multiply{}}, number("2")));
  Expr copy = original;
  // Fatal on purpose, since the checks after the change mean nothing unless the two were equal
  // before it.
  ASSERT_EQ(copy, original);

  // Bound by reference, so the assignment below changes `copy` itself, to a + (b * 3). A plain
  // `auto` would change a detached product instead.
  auto& product = qsql::get<Expr::BinaryOp>(qsql::get<Expr::BinaryOp>(copy.kind).right->kind);
  product.right = number("3");

  EXPECT_NE(copy, original);
  const auto& untouched =
      qsql::get<Expr::BinaryOp>(qsql::get<Expr::BinaryOp>(original.kind).right->kind);
  // Looks straight at the original's literal. The inequality above shows only that the trees
  // differ, not which of them was changed.
  EXPECT_EQ(*untouched.right, number("2"));
}

TEST(DataTypeEquality, ComparesNestedTypesByValue) {
  // Wraps an element type in square brackets; without a size this gives T[], with size 4 it gives
  // T[4].
  auto array_of = [](DataType element, std::optional<std::uint64_t> size) {
    return DataType{DataType::Array{
        ArrayTypeBrackets{ArrayTypeBrackets::SquareBracket{std::move(element), size}}}};
  };
  const DataType int_array = array_of(DataType{DataType::Int{}}, std::nullopt);
  // Two levels, INT[][], so that the differences below lie in the inner type and not at the top.
  const DataType nested = array_of(int_array, std::nullopt);

  // Built afresh rather than copied from `nested`, so equality has to come from comparing the
  // contents of both levels.
  EXPECT_EQ(nested, array_of(array_of(DataType{DataType::Int{}}, std::nullopt), std::nullopt));
  // The inner array alone has a size, then the innermost element alone is another type; the outer
  // level matches in both checks.
  EXPECT_NE(nested, array_of(array_of(DataType{DataType::Int{}}, 4), std::nullopt));
  EXPECT_NE(nested, array_of(array_of(DataType{DataType::BigInt{}}, std::nullopt), std::nullopt));
}

// The renderers index these tables by kind; a shifted entry would render every
// later kind with its neighbour's text.
TEST(KindTexts, LineUpWithTheirKinds) {
  // The position of the kind within its variant is the subscript, so adding or moving an
  // alternative needs the same change in the table. The probes below are spread over the kinds
  // because a shift shows only in the entries after it.
  auto binary_text = [](BinaryOperator op) { return kBinaryOperatorTexts[op.kind.index()]; };
  EXPECT_EQ(binary_text({BinaryOperator::Plus{}}), "+");
  EXPECT_EQ(binary_text({BinaryOperator::Regexp{}}), "REGEXP");
  // The table entry is empty although the operator holds "~>": the text of a custom operator lives
  // in its payload, and the table knows only the kind.
  EXPECT_EQ(binary_text({BinaryOperator::Custom{"~>"}}), "");
  EXPECT_EQ(binary_text({BinaryOperator::PGBitwiseXor{}}), "#");
  EXPECT_EQ(binary_text({BinaryOperator::QuestionPipe{}}), "?|");
  EXPECT_EQ(binary_text({BinaryOperator::PGCustomBinaryOperator{}}), "");
  EXPECT_EQ(binary_text({BinaryOperator::Overlaps{}}), "OVERLAPS");
  EXPECT_EQ(binary_text({BinaryOperator::Assignment{}}), ":=");
  EXPECT_EQ(binary_text({BinaryOperator::BitwiseXor{}}), binary_text({BinaryOperator::PGExp{}}));

  // These are plain enumerations, so the enumerator goes straight to to_sql with no variant index
  // in between.
  EXPECT_EQ(to_sql(UnaryOperator::AtDashAt), "@-@");
  EXPECT_EQ(to_sql(UnaryOperator::Not), "NOT");
  EXPECT_EQ(to_sql(UnaryOperator::PGPostfixFactorial), "!");
  EXPECT_EQ(to_sql(UnaryOperator::PGPrefixFactorial), "!!");
  EXPECT_EQ(to_sql(UnaryOperator::QuestionPipe), "?|");

  auto field_text = [](DateTimeField field) { return kDateTimeFieldTexts[field.kind.index()]; };
  EXPECT_EQ(field_text({DateTimeField::Year{}}), "YEAR");
  // The weekday does not show here, because the table text depends on the kind alone.
  EXPECT_EQ(field_text({DateTimeField::Week{ident("MONDAY")}}), "WEEK");
  EXPECT_EQ(field_text({DateTimeField::Weeks{}}), "WEEKS");
  EXPECT_EQ(field_text({DateTimeField::Millenium{}}), "MILLENIUM");
  EXPECT_EQ(field_text({DateTimeField::Millennium{}}), "MILLENNIUM");
  EXPECT_EQ(field_text({DateTimeField::TimezoneAbbr{}}), "TIMEZONE_ABBR");
  EXPECT_EQ(field_text({DateTimeField::NoDateTime{}}), "NODATETIME");

  EXPECT_EQ(to_sql(IntervalFields::Second), "SECOND");
  EXPECT_EQ(to_sql(IntervalFields::MinuteToSecond), "MINUTE TO SECOND");
  // The empty text is the expected result for a type written without a time zone part.
  EXPECT_EQ(to_sql(TimezoneSpec::None), "");
  EXPECT_EQ(to_sql(TimezoneSpec::Tz), "TZ");
  EXPECT_EQ(to_sql(GeometricTypeKind::LineSegment), "lseg");
  EXPECT_EQ(to_sql(GeometricTypeKind::Circle), "circle");
}

}  // namespace
}  // namespace qsql
