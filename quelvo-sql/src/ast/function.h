#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ast/ident.h"
#include "ast/unit_kind.h"
#include "ast/value.h"
#include "ast/window.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

class Writer;
struct Expr;
struct JsonReturningClause;
struct ListAggOnOverflow;
struct OrderByExpr;
struct Query;
struct WildcardAdditionalOptions;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Expr)
QSQL_BOX_COMPILED_ONCE(JsonReturningClause)
QSQL_BOX_COMPILED_ONCE(ListAggOnOverflow)
QSQL_BOX_COMPILED_ONCE(Query)
QSQL_BOX_COMPILED_ONCE(WildcardAdditionalOptions)
enum class FunctionArgOperator : std::uint8_t;
enum class JsonNullClause : std::uint8_t;

enum class NullTreatment : std::uint8_t { IgnoreNulls, RespectNulls };

inline constexpr std::array<std::string_view, 2> kNullTreatmentTexts = {"IGNORE NULLS",
                                                                        "RESPECT NULLS"};
static_assert(kNullTreatmentTexts.size() ==
              static_cast<std::size_t>(NullTreatment::RespectNulls) + 1);

constexpr std::string_view to_sql(NullTreatment treatment) {
  return kNullTreatmentTexts[static_cast<std::size_t>(treatment)];
}

void fmt(Writer& w, NullTreatment treatment);

// DISTINCT or ALL before the arguments of an aggregate.
enum class DuplicateTreatment : std::uint8_t { Distinct, All };

inline constexpr std::array<std::string_view, 2> kDuplicateTreatmentTexts = {"DISTINCT", "ALL"};
static_assert(kDuplicateTreatmentTexts.size() ==
              static_cast<std::size_t>(DuplicateTreatment::All) + 1);

constexpr std::string_view to_sql(DuplicateTreatment treatment) {
  return kDuplicateTreatmentTexts[static_cast<std::size_t>(treatment)];
}

void fmt(Writer& w, DuplicateTreatment treatment);

enum class HavingBoundKind : std::uint8_t { Min, Max };

inline constexpr std::array<std::string_view, 2> kHavingBoundKindTexts = {"MIN", "MAX"};
static_assert(kHavingBoundKindTexts.size() == static_cast<std::size_t>(HavingBoundKind::Max) + 1);

constexpr std::string_view to_sql(HavingBoundKind kind) {
  return kHavingBoundKindTexts[static_cast<std::size_t>(kind)];
}

// HAVING MIN expr / HAVING MAX expr inside an aggregate's parentheses.
struct HavingBound {
  HavingBoundKind kind = HavingBoundKind::Min;
  Box<Expr> expr;

  QSQL_MEMBERS(kind, expr)
  bool operator==(const HavingBound&) const = default;
};

// The value of one argument: an expression or one of the wildcard forms.
struct FunctionArgExpr {
  struct QualifiedWildcard {
    ObjectName name;  // the prefix of name.*
    QSQL_MEMBERS(name)
    bool operator==(const QualifiedWildcard&) const = default;
  };
  QSQL_UNIT_KIND(Wildcard);

  // Alternatives in order: Expr, QualifiedWildcard, Wildcard, WildcardWithOptions.
  Variant<Box<Expr>, QualifiedWildcard, Wildcard, Box<WildcardAdditionalOptions>> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const FunctionArgExpr&) const = default;
  void fmt(Writer& w) const;
};

// One argument of a call: positional, or named by an identifier or by an
// expression, with the symbol written between name and value.
struct FunctionArg {
  struct Named {
    // No member initializers in a first kind: they would make the wrapper
    // not default-constructible (see ViewOperation). The variant
    // value-initializes it.
    Ident name;
    FunctionArgExpr arg;
    FunctionArgOperator operator_;
    QSQL_MEMBERS(name, arg, operator_)
    bool operator==(const Named&) const = default;
  };
  struct ExprNamed {
    Box<Expr> name;
    FunctionArgExpr arg;
    FunctionArgOperator operator_{};
    QSQL_MEMBERS(name, arg, operator_)
    bool operator==(const ExprNamed&) const = default;
  };
  struct Unnamed {
    FunctionArgExpr arg;
    QSQL_MEMBERS(arg)
    bool operator==(const Unnamed&) const = default;
  };

  Variant<Named, ExprNamed, Unnamed> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const FunctionArg&) const = default;
  void fmt(Writer& w) const;
};

// A clause written inside the parentheses after the arguments.
struct FunctionArgumentClause {
  struct IgnoreOrRespectNulls {
    // No member initializers in a first kind: they would make the wrapper
    // not default-constructible (see ViewOperation). The variant
    // value-initializes it.
    NullTreatment treatment;
    QSQL_MEMBERS(treatment)
    bool operator==(const IgnoreOrRespectNulls&) const = default;
  };
  struct OrderBy {
    std::vector<OrderByExpr> exprs;
    QSQL_MEMBERS(exprs)
    bool operator==(const OrderBy&) const = default;
  };
  struct Limit {
    Box<Expr> limit;
    QSQL_MEMBERS(limit)
    bool operator==(const Limit&) const = default;
  };
  struct OnOverflow {
    Box<ListAggOnOverflow> action;
    QSQL_MEMBERS(action)
    bool operator==(const OnOverflow&) const = default;
  };
  struct Separator {
    ValueWithSpan value;
    QSQL_MEMBERS(value)
    bool operator==(const Separator&) const = default;
  };

  // Alternatives in order: IgnoreOrRespectNulls, OrderBy, Limit, OnOverflow,
  // Having, Separator, JsonNullClause, JsonReturningClause.
  Variant<IgnoreOrRespectNulls, OrderBy, Limit, OnOverflow, HavingBound, Separator,
          JsonNullClause, Box<JsonReturningClause>>
      kind;

  QSQL_MEMBERS(kind)
  bool operator==(const FunctionArgumentClause&) const = default;
  void fmt(Writer& w) const;
};

// The inside of a call's parentheses.
struct FunctionArgumentList {
  std::optional<DuplicateTreatment> duplicate_treatment;
  std::vector<FunctionArg> args;
  std::vector<FunctionArgumentClause> clauses;
  // How many of the first clauses stood before the arguments, as JSON clauses
  // may: f(NULL ON NULL x). They are written there again, because after the
  // last argument they could be read into it (x NULL reads as a typed literal
  // when x is INT).
  std::size_t clauses_before_args = 0;

  QSQL_MEMBERS(duplicate_treatment, args, clauses, clauses_before_args)
  bool operator==(const FunctionArgumentList&) const = default;
  // [clauses before the arguments] [DISTINCT or ALL] args [clauses], without
  // the parentheses.
  void fmt(Writer& w) const;
};

// A parenthesized argument list, a subquery in its place, or no parentheses
// at all (CURRENT_TIMESTAMP).
struct FunctionArguments {
  QSQL_UNIT_KIND(None);

  // Alternatives in order: None, Subquery, List.
  Variant<None, Box<Query>, FunctionArgumentList> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const FunctionArguments&) const = default;
  // Nothing for None; otherwise the subquery or the list in parentheses.
  void fmt(Writer& w) const;
};

// A function call with everything that may follow its arguments.
struct Function {
  ObjectName name;
  bool uses_odbc_syntax = false;  // written as {fn ...}
  FunctionArguments parameters;   // the first list of name(p)(x); None otherwise
  FunctionArguments args;
  std::optional<Box<Expr>> filter;
  std::optional<NullTreatment> null_treatment;
  std::optional<WindowType> over;
  std::vector<OrderByExpr> within_group;

  QSQL_MEMBERS(name, uses_odbc_syntax, parameters, args, filter, null_treatment, over,
               within_group)
  bool operator==(const Function&) const = default;
  // Pretty mode reaches only the window after OVER.
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_exprs.cpp.
#define QSQL_FUNCTION_BOXES(X) X(Function)
QSQL_FUNCTION_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
