/*
 * Defines the expression node of the syntax tree: a struct around one Variant, whose held
 * alternative says which kind of expression it is. Operands are owned through Box<Expr>, which
 * lets the type contain itself, so an expression forms a tree that is compared member by member
 * and rendered by fmt. Several kinds keep details of spelling, such as SOME for ANY, beside the
 * operands. Those details take part in equality, so two expressions that mean the same but were
 * written differently can compare unequal.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ast/access_path.h"
#include "ast/data_type.h"
#include "ast/date_time_field.h"
#include "ast/expr_parts.h"
#include "ast/function.h"
#include "ast/ident.h"
#include "ast/lambda.h"
#include "ast/operator.h"
#include "ast/value.h"
#include "lexer/token.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

class Writer;
// InSubquery, Exists and the plain subquery alternative hold a Query only through Box, so this
// declaration is enough and the query records need not be included.
struct Query;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Query)
enum class SearchModifier : std::uint8_t;

// An expression. Every sub-expression is owned by its parent; kinds whose
// payload is wider than a literal are boxed whole, so that an expression stays
// as small as the literal or identifier that most of them are.
struct Expr {
  struct CompoundIdentifier {
    // The parts of a dotted name in written order: a.b.c gives three identifiers. A lone name uses
    // the Ident alternative of the variant instead.
    std::vector<Ident> idents;
    QSQL_MEMBERS(idents)
    bool operator==(const CompoundIdentifier&) const = default;
    void fmt(Writer& w) const;
  };
  struct CompoundFieldAccess {
    Box<Expr> root;
    // Steps applied to root from left to right, so their order carries meaning: in a[1].b the
    // subscript comes before the field.
    std::vector<AccessExpr> access_chain;
    QSQL_MEMBERS(root, access_chain)
    bool operator==(const CompoundFieldAccess&) const = default;
    void fmt(Writer& w) const;
  };
  struct JsonAccess {
    Box<Expr> value;
    JsonPath path;
    QSQL_MEMBERS(value, path)
    bool operator==(const JsonAccess&) const = default;
    void fmt(Writer& w) const;
  };

  // Kinds whose only payload is one operand.
#define QSQL_ONE_OPERAND_KIND(Name)               \
  struct Name {                                   \
    Box<Expr> expr;                               \
    QSQL_MEMBERS(expr)                            \
    bool operator==(const Name&) const = default; \
    void fmt(Writer& w) const;                    \
  }
  // These eight tests have the same layout but are distinct types, so the alternative held in kind
  // is what tells IS NULL from IS NOT NULL. None of them stores a negated flag, so code that
  // negates a test has to switch the alternative.
  QSQL_ONE_OPERAND_KIND(IsFalse);
  QSQL_ONE_OPERAND_KIND(IsNotFalse);
  QSQL_ONE_OPERAND_KIND(IsTrue);
  QSQL_ONE_OPERAND_KIND(IsNotTrue);
  QSQL_ONE_OPERAND_KIND(IsNull);
  QSQL_ONE_OPERAND_KIND(IsNotNull);
  QSQL_ONE_OPERAND_KIND(IsUnknown);
  QSQL_ONE_OPERAND_KIND(IsNotUnknown);

  struct IsDistinctFrom {
    Box<Expr> left;
    Box<Expr> right;
    QSQL_MEMBERS(left, right)
    bool operator==(const IsDistinctFrom&) const = default;
    void fmt(Writer& w) const;
  };
  struct IsNotDistinctFrom {
    Box<Expr> left;
    Box<Expr> right;
    QSQL_MEMBERS(left, right)
    bool operator==(const IsNotDistinctFrom&) const = default;
    void fmt(Writer& w) const;
  };
  struct IsNormalized {
    Box<Expr> expr;
    // Empty when the test names no form. Otherwise to_sql gives the word by index: NFKC is 2 and
    // yields "NFKC".
    std::optional<NormalizationForm> form;
    bool negated = false;
    QSQL_MEMBERS(expr, form, negated)
    bool operator==(const IsNormalized&) const = default;
    void fmt(Writer& w) const;
  };
  struct InList {
    Box<Expr> expr;
    // A std::vector member may be declared while Expr is still incomplete, so the list can hold
    // expressions without a Box around each one. A bare Expr member would not compile here.
    std::vector<Expr> list;
    // Turns IN into NOT IN: x IN (1, 2) and x NOT IN (1, 2) are the same kind and differ only in
    // this flag, unlike the IS tests above.
    bool negated = false;
    QSQL_MEMBERS(expr, list, negated)
    bool operator==(const InList&) const = default;
    void fmt(Writer& w) const;
  };
  struct InSubquery {
    Box<Expr> expr;
    Box<Query> subquery;
    bool negated = false;
    QSQL_MEMBERS(expr, subquery, negated)
    bool operator==(const InSubquery&) const = default;
    void fmt(Writer& w) const;
  };
  struct InUnnest {
    Box<Expr> expr;
    Box<Expr> array_expr;
    bool negated = false;
    QSQL_MEMBERS(expr, array_expr, negated)
    bool operator==(const InUnnest&) const = default;
    void fmt(Writer& w) const;
  };
  struct Between {
    Box<Expr> expr;
    bool negated = false;
    // The bounds are two operands of their own, because the AND in x BETWEEN 1 AND 5 is part of
    // the syntax and not a logical operator. Here low is 1 and high is 5.
    Box<Expr> low;
    Box<Expr> high;
    QSQL_MEMBERS(expr, negated, low, high)
    bool operator==(const Between&) const = default;
    void fmt(Writer& w) const;
  };
  // The shape of the tree carries precedence. In 1 + 2 * 3 the outer node is the addition and its
  // right operand is another BinaryOp; in (1 + 2) * 3 the outer node is the multiplication and its
  // left operand is a Nested around the addition.
  struct BinaryOp {
    Box<Expr> left;
    BinaryOperator op;
    Box<Expr> right;
    QSQL_MEMBERS(left, op, right)
    bool operator==(const BinaryOp&) const = default;
    void fmt(Writer& w) const;
  };
  // The optional escape literal on top of two operands makes this wider than one literal, so the
  // variant holds Like, ILike and SimilarTo in a Box. RLike has no escape and is held directly.
  struct Like {
    bool negated = false;
    bool any = false;  // LIKE ANY (...)
    Box<Expr> expr;
    Box<Expr> pattern;
    std::optional<ValueWithSpan> escape_char;
    QSQL_MEMBERS(negated, any, expr, pattern, escape_char)
    bool operator==(const Like&) const = default;
    void fmt(Writer& w) const;
  };
  struct ILike {
    bool negated = false;
    bool any = false;
    Box<Expr> expr;
    Box<Expr> pattern;
    std::optional<ValueWithSpan> escape_char;
    QSQL_MEMBERS(negated, any, expr, pattern, escape_char)
    bool operator==(const ILike&) const = default;
    void fmt(Writer& w) const;
  };
  struct SimilarTo {
    bool negated = false;
    Box<Expr> expr;
    Box<Expr> pattern;
    std::optional<ValueWithSpan> escape_char;
    QSQL_MEMBERS(negated, expr, pattern, escape_char)
    bool operator==(const SimilarTo&) const = default;
    void fmt(Writer& w) const;
  };
  struct RLike {
    bool negated = false;
    Box<Expr> expr;
    Box<Expr> pattern;
    bool regexp = false;  // spelled REGEXP rather than RLIKE
    QSQL_MEMBERS(negated, expr, pattern, regexp)
    bool operator==(const RLike&) const = default;
    void fmt(Writer& w) const;
  };
  struct AnyOp {
    Box<Expr> left;
    // The comparison written before the keyword, such as the = in x = ANY (y). LIKE ANY is not
    // stored here but as a Like with its any flag set.
    BinaryOperator compare_op;
    Box<Expr> right;
    bool is_some = false;  // spelled SOME rather than ANY
    QSQL_MEMBERS(left, compare_op, right, is_some)
    bool operator==(const AnyOp&) const = default;
    void fmt(Writer& w) const;
  };
  struct AllOp {
    Box<Expr> left;
    BinaryOperator compare_op;
    Box<Expr> right;
    QSQL_MEMBERS(left, compare_op, right)
    bool operator==(const AllOp&) const = default;
    void fmt(Writer& w) const;
  };
  struct UnaryOp {
    // Only a defined starting value, so that a default-made node does not hold an indeterminate
    // operator; whoever builds the node sets the real one.
    UnaryOperator op = UnaryOperator::Plus;
    Box<Expr> expr;
    QSQL_MEMBERS(op, expr)
    bool operator==(const UnaryOp&) const = default;
    void fmt(Writer& w) const;
  };
  // CONVERT(x, t), CONVERT(t, x), CONVERT(x USING cs) and their TRY_ forms.
  struct Convert {
    bool is_try = false;
    Box<Expr> expr;
    // The two optionals serve different spellings: CONVERT(x, t) fills data_type, while CONVERT(x
    // USING cs) fills charset.
    std::optional<DataType> data_type;
    std::optional<ObjectName> charset;
    // True for CONVERT(t, x), false for CONVERT(x, t). The value is in expr either way, so only
    // code that cares about argument order has to look at this flag.
    bool target_before_value = false;
    std::vector<Expr> styles;
    QSQL_MEMBERS(is_try, expr, data_type, charset, target_before_value, styles)
    bool operator==(const Convert&) const = default;
    void fmt(Writer& w) const;
  };
  struct Cast {
    CastKind kind = CastKind::Cast;
    Box<Expr> expr;
    DataType data_type;
    bool array = false;  // CAST(x AS t ARRAY)
    std::optional<ValueWithTimeZone> format;
    QSQL_MEMBERS(kind, expr, data_type, array, format)
    bool operator==(const Cast&) const = default;
    void fmt(Writer& w) const;
  };
  struct AtTimeZone {
    Box<Expr> timestamp;
    Box<Expr> time_zone;
    QSQL_MEMBERS(timestamp, time_zone)
    bool operator==(const AtTimeZone&) const = default;
    void fmt(Writer& w) const;
  };
  struct Extract {
    DateTimeField field;
    // Keeps the separator that was written: EXTRACT(YEAR FROM x) and EXTRACT(YEAR, x) have the
    // same field and operand but compare unequal.
    ExtractSyntax syntax = ExtractSyntax::From;
    Box<Expr> expr;
    QSQL_MEMBERS(field, syntax, expr)
    bool operator==(const Extract&) const = default;
    void fmt(Writer& w) const;
  };
  struct Ceil {
    Box<Expr> expr;
    CeilFloorKind field;
    QSQL_MEMBERS(expr, field)
    bool operator==(const Ceil&) const = default;
    void fmt(Writer& w) const;
  };
  struct Floor {
    Box<Expr> expr;
    CeilFloorKind field;
    QSQL_MEMBERS(expr, field)
    bool operator==(const Floor&) const = default;
    void fmt(Writer& w) const;
  };
  struct Position {
    // In POSITION('b' IN 'abc') this is 'b', the text looked for, and in holds 'abc', the text
    // searched.
    Box<Expr> expr;
    Box<Expr> in;
    QSQL_MEMBERS(expr, in)
    bool operator==(const Position&) const = default;
    void fmt(Writer& w) const;
  };
  struct Substring {
    Box<Expr> expr;
    // The optional tells whether the operand was written, so no empty Box has to serve as a
    // marker. SUBSTRING(x FROM 2 FOR 3) sets both operands; SUBSTRING(x FROM 2) leaves
    // substring_for empty.
    std::optional<Box<Expr>> substring_from;
    std::optional<Box<Expr>> substring_for;
    bool special = false;    // written with commas instead of FROM and FOR
    bool shorthand = false;  // spelled SUBSTR
    QSQL_MEMBERS(expr, substring_from, substring_for, special, shorthand)
    bool operator==(const Substring&) const = default;
    void fmt(Writer& w) const;
  };
  struct Trim {
    std::optional<TrimWhereField> trim_where;
    // Used by the keyword form: TRIM('x' FROM y) puts 'x' here and y in expr. The comma form
    // TRIM(y, 'x') puts 'x' in trim_characters instead.
    std::optional<Box<Expr>> trim_what;
    Box<Expr> expr;
    std::optional<std::vector<Expr>> trim_characters;  // TRIM(x, chars...)
    QSQL_MEMBERS(trim_where, trim_what, expr, trim_characters)
    bool operator==(const Trim&) const = default;
    void fmt(Writer& w) const;
  };
  struct Overlay {
    Box<Expr> expr;
    Box<Expr> overlay_what;
    Box<Expr> overlay_from;
    std::optional<Box<Expr>> overlay_for;
    QSQL_MEMBERS(expr, overlay_what, overlay_from, overlay_for)
    bool operator==(const Overlay&) const = default;
    void fmt(Writer& w) const;
  };
  struct Collate {
    Box<Expr> expr;
    ObjectName collation;
    QSQL_MEMBERS(expr, collation)
    bool operator==(const Collate&) const = default;
    void fmt(Writer& w) const;
  };
  // A tree built or rewritten by hand must insert this node wherever grouping matters. A
  // multiplication whose left operand is a bare 1 + 2 would render as 1 + 2 * 3, which reads back
  // as a different expression.
  QSQL_ONE_OPERAND_KIND(Nested);  // the only source of parentheses for grouping
  // A value preceded by a keyword, such as a character-set introducer.
  struct Prefixed {
    Ident prefix;
    Box<Expr> value;
    QSQL_MEMBERS(prefix, value)
    bool operator==(const Prefixed&) const = default;
    void fmt(Writer& w) const;
  };
  // The tokens record where CASE and END stood; they are never rendered.
  struct Case {
    // Both tokens are members like the rest and so take part in operator==; whether a different
    // position makes two CASE nodes unequal is decided by TokenWithSpan's own comparison.
    TokenWithSpan case_token;
    TokenWithSpan end_token;
    // Set for CASE x WHEN 1 THEN ..., where each arm's condition is a value to match against x.
    // Empty for CASE WHEN x = 1 THEN ..., where each condition is a truth test, so code that reads
    // the arms must check this first.
    std::optional<Box<Expr>> operand;
    std::vector<CaseWhen> conditions;
    // Empty when there is no ELSE. SQL then yields NULL if no arm matches, so a missing ELSE and
    // an explicit ELSE NULL evaluate alike but compare unequal.
    std::optional<Box<Expr>> else_result;
    QSQL_MEMBERS(case_token, end_token, operand, conditions, else_result)
    bool operator==(const Case&) const = default;
    void fmt(Writer& w) const;
  };
  struct Exists {
    Box<Query> subquery;
    bool negated = false;
    QSQL_MEMBERS(subquery, negated)
    bool operator==(const Exists&) const = default;
    void fmt(Writer& w) const;
  };

  // Kinds that hold lists of expression lists.
#define QSQL_EXPR_SETS_KIND(Name)                 \
  struct Name {                                   \
    std::vector<std::vector<Expr>> sets;          \
    QSQL_MEMBERS(sets)                            \
    bool operator==(const Name&) const = default; \
    void fmt(Writer& w) const;                    \
  }
  // The outer vector holds the sets and each inner vector the expressions of one set: GROUPING
  // SETS ((a, b), (c), ()) gives three lists of sizes 2, 1 and 0. An empty inner list must not be
  // dropped, since it asks for the grand total.
  QSQL_EXPR_SETS_KIND(GroupingSets);
  QSQL_EXPR_SETS_KIND(Cube);
  QSQL_EXPR_SETS_KIND(Rollup);
#undef QSQL_EXPR_SETS_KIND

  // A parenthesized list such as (a, b); parentheses around a single expression, as in (a), are a
  // Nested instead.
  struct Tuple {
    std::vector<Expr> exprs;
    QSQL_MEMBERS(exprs)
    bool operator==(const Tuple&) const = default;
    void fmt(Writer& w) const;
  };
  struct Struct {
    std::vector<Expr> values;
    std::vector<StructField> fields;  // empty when no field types were written
    QSQL_MEMBERS(values, fields)
    bool operator==(const Struct&) const = default;
    void fmt(Writer& w) const;
  };
  struct Named {
    Box<Expr> expr;
    Ident name;
    QSQL_MEMBERS(expr, name)
    bool operator==(const Named&) const = default;
    void fmt(Writer& w) const;
  };
  struct Dictionary {
    std::vector<DictionaryField> fields;
    QSQL_MEMBERS(fields)
    bool operator==(const Dictionary&) const = default;
    void fmt(Writer& w) const;
  };
  struct MatchAgainst {
    // Plain names rather than expressions: MATCH (a, b) AGAINST ('text') stores a and b here and
    // the literal in match_value.
    std::vector<ObjectName> columns;
    ValueWithSpan match_value;
    // The opaque enum declaration near the top fixes the underlying type, which is enough to store
    // the value here without its list of enumerators.
    std::optional<SearchModifier> opt_search_modifier;
    QSQL_MEMBERS(columns, match_value, opt_search_modifier)
    bool operator==(const MatchAgainst&) const = default;
    void fmt(Writer& w) const;
  };
  // The token records where the "*" stood; it is never rendered.
  struct Wildcard {
    TokenWithSpan token;
    QSQL_MEMBERS(token)
    bool operator==(const Wildcard&) const = default;
    void fmt(Writer& w) const;
  };
  struct QualifiedWildcard {
    ObjectName name;
    TokenWithSpan token;
    QSQL_MEMBERS(name, token)
    bool operator==(const QualifiedWildcard&) const = default;
    void fmt(Writer& w) const;
  };
  QSQL_ONE_OPERAND_KIND(OuterJoin);  // expr (+)
  QSQL_ONE_OPERAND_KIND(Prior);
#undef QSQL_ONE_OPERAND_KIND

  // The 63 kinds in their declared order. Where a kind's payload is one
  // record of its own it is held directly: Identifier (Ident), Value
  // (ValueWithSpan), TypedString, Function, Subquery (Query), Map, Array,
  // Interval, Lambda (LambdaFunction) and MemberOf.
  Variant<Ident, CompoundIdentifier, CompoundFieldAccess, JsonAccess, IsFalse, IsNotFalse,
          IsTrue, IsNotTrue, IsNull, IsNotNull, IsUnknown, IsNotUnknown, IsDistinctFrom,
          IsNotDistinctFrom, IsNormalized, InList, InSubquery, InUnnest, Between, BinaryOp,
          Box<Like>, Box<ILike>, Box<SimilarTo>, RLike, AnyOp, AllOp, UnaryOp, Box<Convert>,
          Box<Cast>, AtTimeZone, Box<Extract>, Box<Ceil>, Box<Floor>, Position, Substring,
          Trim, Overlay, Collate, Nested, ValueWithSpan, Prefixed, Box<TypedString>,
          Box<Function>, Box<Case>, Exists, Box<Query>, GroupingSets, Cube, Rollup, Tuple,
          Struct, Named, Dictionary, Map, Array, Box<Interval>, Box<MatchAgainst>,
          Box<Wildcard>, Box<QualifiedWildcard>, OuterJoin, Prior, Box<LambdaFunction>,
          MemberOf>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(Expr)
  // Runs under the stack guard, so that however deep the parser let an
  // expression grow, it renders. Members go through placeholders, so pretty
  // mode reaches only the CASE layout and the window after OVER.
  void fmt(Writer& w) const;
};

// One identifier or literal wide: every larger payload is boxed.
static_assert(sizeof(Expr) <= 88);
// Adding or removing a kind stops the build here until the count is changed, which is the moment
// to check code that relies on the order of the alternatives.
static_assert(variant_size_v<decltype(Expr::kind)> == 63);

// The boxed types of this header, compiled once in special_members_exprs.cpp.
#define QSQL_EXPR_BOXES(X)                                                  \
  X(Expr) X(Expr::Like) X(Expr::ILike) X(Expr::SimilarTo) X(Expr::Convert)  \
  X(Expr::Cast) X(Expr::Extract) X(Expr::Ceil) X(Expr::Floor) X(Expr::Case) \
  X(Expr::MatchAgainst) X(Expr::Wildcard) X(Expr::QualifiedWildcard)
// Lists Expr and those kinds nested in it that the variant holds in a Box. TypedString, Interval
// and Function are listed by the headers that define them. A nested kind that becomes boxed
// belongs in this list as well.
QSQL_EXPR_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
