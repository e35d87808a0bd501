#pragma once
// ORDER BY and its items. The item record is shared by every ordered list:
// queries, window specifications, WITHIN GROUP, UPDATE and DELETE, and
// MATCH_RECOGNIZE.

#include <optional>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct OrderBySort {
  struct Asc {
    QSQL_MEMBERS()
    bool operator==(const Asc&) const = default;
  };
  struct Desc {
    QSQL_MEMBERS()
    bool operator==(const Desc&) const = default;
  };
  // ORDER BY ... USING with the comparison operator's name.
  struct Using {
    ObjectName operator_;

    QSQL_MEMBERS(operator_)
    bool operator==(const Using&) const = default;
  };

  Variant<Asc, Desc, Using> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OrderBySort&) const = default;
};

struct OrderByOptions {
  std::optional<OrderBySort> sort;
  // True for NULLS FIRST, false for NULLS LAST.
  std::optional<bool> nulls_first;

  QSQL_MEMBERS(sort, nulls_first)
  bool operator==(const OrderByOptions&) const = default;
  void fmt(Writer& w) const;
};

struct WithFill {
  std::optional<Expr> from;
  std::optional<Expr> to;
  std::optional<Expr> step;

  QSQL_MEMBERS(from, to, step)
  bool operator==(const WithFill&) const = default;
  void fmt(Writer& w) const;
};

struct OrderByExpr {
  Expr expr;
  OrderByOptions options;
  // Boxed: no dialect here writes it, and inline its three expressions made
  // every key of every kept index and constraint three times its size.
  std::optional<Box<WithFill>> with_fill;

  QSQL_MEMBERS(expr, options, with_fill)
  bool operator==(const OrderByExpr&) const = default;
  void fmt(Writer& w) const;
};

struct InterpolateExpr {
  Ident column;
  std::optional<Expr> expr;

  QSQL_MEMBERS(column, expr)
  bool operator==(const InterpolateExpr&) const = default;
  void fmt(Writer& w) const;
};

// No list means INTERPOLATE written alone.
struct Interpolate {
  std::optional<std::vector<InterpolateExpr>> exprs;

  QSQL_MEMBERS(exprs)
  bool operator==(const Interpolate&) const = default;
};

struct OrderByKind {
  // ORDER BY ALL with its options.
  struct All {
    OrderByOptions options;

    QSQL_MEMBERS(options)
    bool operator==(const All&) const = default;
  };
  struct Expressions {
    std::vector<OrderByExpr> exprs;

    QSQL_MEMBERS(exprs)
    bool operator==(const Expressions&) const = default;
  };

  Variant<All, Expressions> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OrderByKind&) const = default;
};

struct OrderBy {
  OrderByKind kind;
  std::optional<Interpolate> interpolate;

  QSQL_MEMBERS(kind, interpolate)
  bool operator==(const OrderBy&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_queries.cpp.
#define QSQL_ORDER_BY_BOXES(X) X(WithFill)
QSQL_ORDER_BY_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
