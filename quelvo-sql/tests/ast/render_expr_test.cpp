/*
 * Checks the SQL text of expression nodes, from names and predicates to lambdas and JSON paths. A
 * test builds trees with the short helpers of render_test, pairs each with its exact text and
 * hands the list to expect_plain, which renders and compares them one by one. Where a node has
 * flags or optional parts, the rows vary them to pin down the spellings. One test goes the other
 * way and expects a rendering to fail with a given message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ast/expr.h"
#include "ast/keyword_enums.h"
#include "ast/table_options.h"
#include "render_test_support.h"

namespace qsql {
namespace {

using render_test::binary;
using render_test::col;
using render_test::eq;
using render_test::id;
using render_test::int_type;
using render_test::name;
using render_test::nested;
using render_test::num;
using render_test::render_failure;
using render_test::rendered;
using render_test::str;
using render_test::string_value;

struct Case {
  Expr expr;
  std::string sql;
};

// No mode is passed to rendered, and the texts are the one-line form. A mismatch is reported at
// the line of this loop, so tell the rows apart by the strings in the message.
void expect_plain(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(rendered(c.expr), c.sql);
}

// The false leaves out the ARRAY keyword and gives [1, 2]; rows that pass true give ARRAY[1].
Expr unnamed_array(std::vector<Expr> elements) { return Expr{Array{std::move(elements), false}}; }

// An identifier keeps the quote character it was built with and is bare without one. In the slice,
// the missing upper bound still leaves its blank between the colons: 1, nothing and 2 give [1: :
// 2].
TEST(RenderExpr, NamesAndAccessPaths) {
  expect_plain({
      {col("a"), "a"},
      {Expr{Expr::CompoundIdentifier{{id("s"), id("T", '"'), id("c")}}}, "s.\"T\".c"},
      {Expr{Expr::CompoundFieldAccess{
           col("a"), {AccessExpr{AccessExpr::Dot{col("b")}},
                      AccessExpr{Subscript{Subscript::Index{num("1")}}},
                      AccessExpr{Subscript{Subscript::Slice{num("1"), std::nullopt, num("2")}}}}}},
       "a.b[1][1: : 2]"},
      {Expr{Box<Expr::Wildcard>()}, "*"},
      {Expr{Box<Expr::QualifiedWildcard>(Expr::QualifiedWildcard{name({"s", "t"}), {}})}, "s.t.*"},
  });
}

// The flag for negation is last in InList and InUnnest but second in Between. An empty list keeps
// its parentheses, as in x NOT IN (), and NOT stands before the normalization form.
TEST(RenderExpr, Predicates) {
  expect_plain({
      {Expr{Expr::IsFalse{col("x")}}, "x IS FALSE"},
      {Expr{Expr::IsNotFalse{col("x")}}, "x IS NOT FALSE"},
      {Expr{Expr::IsTrue{col("x")}}, "x IS TRUE"},
      {Expr{Expr::IsNotTrue{col("x")}}, "x IS NOT TRUE"},
      {Expr{Expr::IsNull{col("x")}}, "x IS NULL"},
      {Expr{Expr::IsNotNull{col("x")}}, "x IS NOT NULL"},
      {Expr{Expr::IsUnknown{col("x")}}, "x IS UNKNOWN"},
      {Expr{Expr::IsNotUnknown{col("x")}}, "x IS NOT UNKNOWN"},
      {Expr{Expr::IsDistinctFrom{col("a"), col("b")}}, "a IS DISTINCT FROM b"},
      {Expr{Expr::IsNotDistinctFrom{col("a"), col("b")}}, "a IS NOT DISTINCT FROM b"},
      {Expr{Expr::IsNormalized{col("s"), std::nullopt, false}}, "s IS NORMALIZED"},
      {Expr{Expr::IsNormalized{col("s"), NormalizationForm::NFKC, true}}, "s IS NOT NFKC NORMALIZED"},
      {Expr{Expr::InList{col("x"), {num("1"), num("2")}, false}}, "x IN (1, 2)"},
      {Expr{Expr::InList{col("x"), {}, true}}, "x NOT IN ()"},
      {Expr{Expr::InUnnest{col("x"), col("arr"), true}}, "x NOT IN UNNEST(arr)"},
      {Expr{Expr::Between{col("x"), false, num("1"), num("2")}}, "x BETWEEN 1 AND 2"},
      {Expr{Expr::Between{col("x"), true, num("1"), num("2")}}, "x NOT BETWEEN 1 AND 2"},
      {Expr{MemberOf{num("3"), col("j")}}, "3 MEMBER OF(j)"},
  });
}

TEST(RenderExpr, PatternMatching) {
  // The tuple brings its own parentheses, so the ANY forms must add none.
  Expr any_list = Expr{Expr::Tuple{{str("x"), str("y")}}};
  // In Like and ILike the first flag negates and the second adds ANY. The last flag of RLike
  // chooses the keyword: REGEXP for true, RLIKE for false. A backslash as the escape character is
  // written once, not doubled.
  expect_plain({
      {Expr{Expr::Like{false, true, col("a"), any_list, std::nullopt}}, "a LIKE ANY ('x', 'y')"},
      {Expr{Expr::Like{true, true, col("a"), any_list, string_value("!")}},
       "a NOT LIKE ANY ('x', 'y') ESCAPE '!'"},
      {Expr{Expr::ILike{false, true, col("a"), any_list, std::nullopt}}, "a ILIKE ANY ('x', 'y')"},
      // The escape form of ILIKE writes no blank after ANY.
      {Expr{Expr::ILike{false, true, col("a"), any_list, string_value("!")}},
       "a ILIKE ANY('x', 'y') ESCAPE '!'"},
      {Expr{Expr::ILike{true, false, col("a"), str("%x"), std::nullopt}}, "a NOT ILIKE '%x'"},
      {Expr{Expr::SimilarTo{true, col("a"), str("x"), string_value("\\")}},
       "a NOT SIMILAR TO 'x' ESCAPE '\\'"},
      {Expr{Expr::RLike{false, col("a"), str("^x"), true}}, "a REGEXP '^x'"},
      {Expr{Expr::RLike{true, col("a"), str("^x"), false}}, "a NOT RLIKE '^x'"},
  });
}

// A sum as the left operand of a product renders as a + b * c, which reads as a different tree.
// Grouping appears only where a nested node asks for it, as in (a + b) * c, so code that builds
// trees must insert those nodes itself.
TEST(RenderExpr, OperatorsAddNoParentheses) {
  BinaryOperator gt{BinaryOperator::Gt{}};
  expect_plain({
      {binary(binary(col("a"), {BinaryOperator::Plus{}}, col("b")), {BinaryOperator::Multiply{}},
              col("c")),
       "a + b * c"},
      {binary(nested(binary(col("a"), {BinaryOperator::Plus{}}, col("b"))),
              {BinaryOperator::Multiply{}}, col("c")),
       "(a + b) * c"},
      {Expr{Expr::AnyOp{col("x"), {BinaryOperator::Eq{}}, col("arr"), false}}, "x = ANY(arr)"},
      {Expr{Expr::AnyOp{col("x"), {BinaryOperator::Eq{}}, col("arr"), true}}, "x = SOME(arr)"},
      {Expr{Expr::AllOp{col("x"), gt, col("arr")}}, "x > ALL(arr)"},
      {Expr{Expr::AtTimeZone{col("t"), str("UTC")}}, "t AT TIME ZONE 'UTC'"},
      {Expr{Expr::Collate{col("s"), name({"pg_catalog", "C"})}}, "s COLLATE pg_catalog.C"},
      {Expr{Expr::Prefixed{id("_utf8mb4"), str("x")}}, "_utf8mb4 'x'"},
      {Expr{Expr::Named{num("1"), id("a")}}, "1 AS a"},
      {Expr{Expr::OuterJoin{col("a")}}, "a (+)"},
      {Expr{Expr::Prior{col("a")}}, "PRIOR a"},
  });
}

TEST(RenderExpr, CastsAndConversions) {
  // The operand and type are fixed, so rows differ only in cast form, array flag and format. The
  // :: form writes neither of the last two: with both given, the text is still x::INT.
  auto cast = [](CastKind kind, bool array, std::optional<ValueWithTimeZone> format) {
    return Expr{Box<Expr::Cast>(Expr::Cast{kind, col("x"), int_type(), array, std::move(format)})};
  };
  ValueWithTimeZone format{string_value("YYYY")};
  ValueWithTimeZone format_at{
      ValueWithTimeZone::ValueAtTimeZone{string_value("YYYY"), string_value("UTC")}};
  // The optional parts decide the layout. A character set alone follows USING; with a type it
  // follows CHARACTER SET after that type. With target_first the type comes before the value, so
  // one style value gives CONVERT(INT, x, 1).
  auto convert = [](bool is_try, std::optional<DataType> type, std::optional<ObjectName> charset,
                    bool target_first, std::vector<Expr> styles) {
    return Expr{Box<Expr::Convert>(
        Expr::Convert{is_try, col("x"), std::move(type), std::move(charset), target_first,
                      std::move(styles)})};
  };
  expect_plain({
      {cast(CastKind::Cast, false, std::nullopt), "CAST(x AS INT)"},
      {cast(CastKind::Cast, true, format), "CAST(x AS INT ARRAY FORMAT 'YYYY')"},
      {cast(CastKind::TryCast, true, std::nullopt), "TRY_CAST(x AS INT ARRAY)"},
      {cast(CastKind::SafeCast, false, format_at),
       "SAFE_CAST(x AS INT FORMAT 'YYYY' AT TIME ZONE 'UTC')"},
      {cast(CastKind::DoubleColon, true, format), "x::INT"},
      {convert(false, std::nullopt, std::nullopt, false, {}), "CONVERT(x)"},
      {convert(true, std::nullopt, name({"utf8mb4"}), false, {}), "TRY_CONVERT(x USING utf8mb4)"},
      {convert(false, int_type(), std::nullopt, false, {}), "CONVERT(x, INT)"},
      {convert(false, int_type(), std::nullopt, true, {num("1")}), "CONVERT(INT, x, 1)"},
      {convert(false, DataType{DataType::Char{}}, name({"latin1"}), false, {}),
       "CONVERT(x, CHAR CHARACTER SET latin1)"},
  });
}

TEST(RenderExpr, KeywordFunctions) {
  // With NoDateTime the TO part disappears and CEIL(t) remains.
  auto ceil_to = [](DateTimeField field) {
    return Expr{Box<Expr::Ceil>(Expr::Ceil{col("t"), CeilFloorKind{std::move(field)}})};
  };
  // The first flag switches from the words FROM and FOR to commas, and the second shortens the
  // name to SUBSTR. Without a start, the text goes straight from the value to FOR: SUBSTRING(s FOR
  // 2).
  auto substring = [](bool special, bool shorthand) {
    return Expr{Expr::Substring{col("s"), num("1"), num("2"), special, shorthand}};
  };
  // TRIM has two ways to name its characters: before the value with FROM, or as a list after a
  // comma. With neither, as in TRIM(LEADING s), there must be no stray FROM.
  expect_plain({
      {Expr{Box<Expr::Extract>(Expr::Extract{DateTimeField{DateTimeField::Year{}},
                                             ExtractSyntax::From, col("t")})},
       "EXTRACT(YEAR FROM t)"},
      {Expr{Box<Expr::Extract>(Expr::Extract{DateTimeField{DateTimeField::Epoch{}},
                                             ExtractSyntax::Comma, col("t")})},
       "EXTRACT(EPOCH, t)"},
      {ceil_to(DateTimeField{DateTimeField::NoDateTime{}}), "CEIL(t)"},
      {ceil_to(DateTimeField{DateTimeField::Day{}}), "CEIL(t TO DAY)"},
      {Expr{Box<Expr::Floor>(
           Expr::Floor{col("x"), CeilFloorKind{CeilFloorKind::Scale{render_test::number_value("2")}}})},
       "FLOOR(x, 2)"},
      {Expr{Expr::Position{str("a"), col("s")}}, "POSITION('a' IN s)"},
      {substring(false, false), "SUBSTRING(s FROM 1 FOR 2)"},
      {substring(true, false), "SUBSTRING(s, 1, 2)"},
      {substring(true, true), "SUBSTR(s, 1, 2)"},
      {Expr{Expr::Substring{col("s"), std::nullopt, num("2"), false, false}}, "SUBSTRING(s FOR 2)"},
      {Expr{Expr::Trim{TrimWhereField::Both, str("x"), col("s"), std::nullopt}},
       "TRIM(BOTH 'x' FROM s)"},
      {Expr{Expr::Trim{std::nullopt, std::nullopt, col("s"), std::vector<Expr>{str("x")}}},
       "TRIM(s, 'x')"},
      {Expr{Expr::Trim{TrimWhereField::Leading, std::nullopt, col("s"), std::nullopt}},
       "TRIM(LEADING s)"},
      {Expr{Expr::Overlay{col("s"), str("ab"), num("2"), std::nullopt}},
       "OVERLAY(s PLACING 'ab' FROM 2)"},
      {Expr{Expr::Overlay{col("s"), str("ab"), num("2"), num("3")}},
       "OVERLAY(s PLACING 'ab' FROM 2 FOR 3)"},
      {Expr{Box<Expr::MatchAgainst>(
           Expr::MatchAgainst{{name({"a"}), name({"t", "b"})}, string_value("x"), std::nullopt})},
       "MATCH (a, t.b) AGAINST ('x')"},
      {Expr{Box<Expr::MatchAgainst>(Expr::MatchAgainst{
           {name({"a"})}, string_value("x"), SearchModifier::InBooleanMode})},
       "MATCH (a) AGAINST ('x' IN BOOLEAN MODE)"},
  });
}

TEST(RenderExpr, LiteralsAndTypedStrings) {
  // With odbc set, the type turns into a marker inside braces: d for Date, t for Time, ts for
  // Timestamp, and a question mark for Text. The value is not matched against the type, so one
  // date string serves all rows.
  auto typed = [](DataType type, bool odbc) {
    return Expr{Box<TypedString>(TypedString{std::move(type), string_value("2020-01-01"), odbc})};
  };
  expect_plain({
      {str("it's"), "'it''s'"},
      {typed(DataType{DataType::Date{}}, false), "DATE '2020-01-01'"},
      {typed(DataType{DataType::Date{}}, true), "{d '2020-01-01'}"},
      {typed(DataType{DataType::Time{}}, true), "{t '2020-01-01'}"},
      {typed(DataType{DataType::Timestamp{}}, true), "{ts '2020-01-01'}"},
      {typed(DataType{DataType::Text{}}, true), "{? '2020-01-01'}"},
  });
}

TEST(RenderExpr, ListsAndContainers) {
  // The sets have one, two and no elements because the first case is special. GROUPING SETS writes
  // (a), (b, c) and (), while CUBE and ROLLUP write the single element bare, as a.
  std::vector<std::vector<Expr>> sets = {{col("a")}, {col("b"), col("c")}, {}};
  StructField typed_field{id("f"), int_type(), std::nullopt};
  // The option list is present but empty, which is not the same as absent: it gives INT OPTIONS(),
  // while typed_field has no OPTIONS at all.
  StructField options_field{std::nullopt, int_type(), std::vector<SqlOption>{}};
  expect_plain({
      {Expr{Expr::GroupingSets{sets}}, "GROUPING SETS ((a), (b, c), ())"},
      {Expr{Expr::Cube{sets}}, "CUBE (a, (b, c), ())"},
      {Expr{Expr::Rollup{sets}}, "ROLLUP (a, (b, c), ())"},
      {Expr{Expr::GroupingSets{}}, "GROUPING SETS ()"},
      {Expr{Expr::Tuple{{col("a"), num("1")}}}, "(a, 1)"},
      {Expr{Expr::Tuple{}}, "()"},
      {Expr{Expr::Struct{{num("1"), str("a")}, {}}}, "STRUCT(1, 'a')"},
      {Expr{Expr::Struct{{num("1"), num("2")}, {typed_field, options_field}}},
       "STRUCT<f INT, INT OPTIONS()>(1, 2)"},
      {Expr{Expr::Dictionary{{DictionaryField{id("k"), num("1")}, DictionaryField{id("v"), str("x")}}}},
       "{k: 1, v: 'x'}"},
      {Expr{Map{{MapEntry{str("k"), num("1")}, MapEntry{str("j"), num("2")}}}}, "MAP {'k': 1, 'j': 2}"},
      {Expr{Map{}}, "MAP {}"},
      {unnamed_array({num("1"), num("2")}), "[1, 2]"},
      {Expr{Array{{num("1")}, true}}, "ARRAY[1]"},
      {Expr{Array{{}, true}}, "ARRAY[]"},
  });
}

Expr interval(std::optional<DateTimeField> leading, std::optional<std::uint64_t> leading_precision,
              std::optional<DateTimeField> last, std::optional<std::uint64_t> fractional) {
  return Expr{Box<Interval>(Interval{str("1.5"), std::move(leading), leading_precision,
                                     std::move(last), fractional})};
}

TEST(RenderExpr, Intervals) {
  DateTimeField second{DateTimeField::Second{}};
  // A leading SECOND takes both precisions as one pair, SECOND (2, 3). With a last field they are
  // split: the leading one follows the first unit, as in DAY (2) TO HOUR, and the fractional one
  // follows the last, as in DAY TO SECOND (6).
  expect_plain({
      {interval(std::nullopt, std::nullopt, std::nullopt, std::nullopt), "INTERVAL '1.5'"},
      {interval(second, 2, std::nullopt, 3), "INTERVAL '1.5' SECOND (2, 3)"},
      {interval(second, 2, std::nullopt, std::nullopt), "INTERVAL '1.5' SECOND (2)"},
      {interval(DateTimeField{DateTimeField::Day{}}, 2, DateTimeField{DateTimeField::Hour{}},
                std::nullopt),
       "INTERVAL '1.5' DAY (2) TO HOUR"},
      {interval(DateTimeField{DateTimeField::Day{}}, std::nullopt, second, 6),
       "INTERVAL '1.5' DAY TO SECOND (6)"},
  });
}

TEST(RenderExpr, IntervalSecondWithBothPrecisionsAndALastFieldFailsTheRendering) {
  // SECOND with both precisions uses the pair form, which has no place for a TO field. The extra
  // field must stop the rendering with a message, not vanish from the text.
  Expr bad = interval(DateTimeField{DateTimeField::Second{}}, 2,
                      DateTimeField{DateTimeField::Second{}}, 3);
  EXPECT_EQ(render_failure(bad), "cannot render: INTERVAL SECOND (p, f) cannot have a last field");
}

Expr lambda(OneOrMany<LambdaFunctionParameter> params, Expr body, LambdaSyntax syntax) {
  return Expr{Box<LambdaFunction>(LambdaFunction{std::move(params), std::move(body), syntax})};
}

TEST(RenderExpr, Lambdas) {
  using Params = OneOrMany<LambdaFunctionParameter>;
  // With an arrow, One is written bare and Many gets parentheses. The lambda keyword form uses
  // parentheses for neither.
  Params one{Params::One{LambdaFunctionParameter{id("x"), std::nullopt}}};
  Params two{Params::Many{{LambdaFunctionParameter{id("x"), std::nullopt},
                           LambdaFunctionParameter{id("y"), int_type()}}}};
  Expr x_plus_1 = binary(col("x"), {BinaryOperator::Plus{}}, num("1"));
  expect_plain({
      {lambda(one, x_plus_1, LambdaSyntax::Arrow), "x -> x + 1"},
      {lambda(two, x_plus_1, LambdaSyntax::Arrow), "(x, y INT) -> x + 1"},
      {lambda(one, x_plus_1, LambdaSyntax::LambdaKeyword), "lambda x : x + 1"},
      {lambda(two, x_plus_1, LambdaSyntax::LambdaKeyword), "lambda x, y INT : x + 1"},
  });
}

TEST(RenderExpr, JsonPaths) {
  // The quote character decides how the key is written. Without one the key is copied as it is,
  // such as 5e3; with one, that character is doubled inside the key, so say "hi" becomes "say
  // ""hi""". A backslash before the quote does not prevent the doubling.
  auto dot = [](std::string key, std::optional<char> quote) {
    return JsonPathElem{JsonPathElem::Dot{std::move(key), quote}};
  };
  JsonPathElem bracket{JsonPathElem::Bracket{num("0")}};
  JsonPathElem colon_bracket{JsonPathElem::ColonBracket{str("k")}};
  auto access = [](std::vector<JsonPathElem> path) {
    return Expr{Expr::JsonAccess{col("v"), JsonPath{std::move(path)}}};
  };
  // The first step decides how the path is joined to the value. A key in front follows a colon and
  // a blank, and later keys follow a dot: v: a[0]."b c". A bracket in front needs no colon, as in
  // v[0].a, unless it is a ColonBracket, which gives v:['k'].
  expect_plain({
      {access({dot("a", std::nullopt), bracket, dot("b c", '"')}), "v: a[0].\"b c\""},
      {access({bracket, dot("a", std::nullopt)}), "v[0].a"},
      {access({dot("say \"hi\"", '"')}), "v: \"say \"\"hi\"\"\""},
      {access({dot("a\\\"", '"')}), "v: \"a\\\"\"\""},
      {access({dot("b`c", '`'), dot("5e3", std::nullopt)}), "v: `b``c`.5e3"},
      {access({colon_bracket}), "v:['k']"},
  });
}

}  // namespace
}  // namespace qsql
