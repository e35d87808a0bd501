/*
 * Holds the syntax tree for one pipe stage as a tagged value: each kind of stage is a small
 * record, and a variant picks the one that was written. A query keeps its stages as a list in
 * written order, so a stage stores only its own operands and takes its input from what stands
 * before it. The types are mutually recursive: queries hold stages, and the set-operation stages
 * hold whole queries.
 */
#pragma once
// Pipe stages: "|> operation" after a query, each applied to the result of
// everything before it.

#include <optional>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/dml.h"
#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/query_items.h"
#include "ast/select.h"
#include "ast/table_functions.h"
#include "ast/table_ref.h"
#include "ast/table_sample.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// An AGGREGATE item: the expression with its alias, then its ordering.
struct ExprWithAliasAndOrderBy {
  ExprWithAlias expr;
  // With no ordering written, both optional parts inside are empty; `SUM(x) AS total DESC` sets
  // only the sort direction.
  OrderByOptions order_by;

  QSQL_MEMBERS(expr, order_by)
  bool operator==(const ExprWithAliasAndOrderBy&) const = default;
  void fmt(Writer& w) const;
};

struct PipeOperator {
  struct Limit {
    Expr expr;
    std::optional<Expr> offset;

    QSQL_MEMBERS(expr, offset)
    bool operator==(const Limit&) const = default;
  };
  struct Where {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Where&) const = default;
  };
  // Hides the namespace's own OrderBy inside this struct. It holds sort keys only, with no room
  // for the ALL form or INTERPOLATE.
  struct OrderBy {
    std::vector<OrderByExpr> exprs;

    QSQL_MEMBERS(exprs)
    bool operator==(const OrderBy&) const = default;
  };
  struct Select {
    std::vector<SelectItem> exprs;

    QSQL_MEMBERS(exprs)
    bool operator==(const Select&) const = default;
  };
  // Has the same payload as Select, so the alternative held is all that tells adding columns from
  // replacing them.
  struct Extend {
    std::vector<SelectItem> exprs;

    QSQL_MEMBERS(exprs)
    bool operator==(const Extend&) const = default;
  };
  struct Set {
    std::vector<Assignment> assignments;

    QSQL_MEMBERS(assignments)
    bool operator==(const Set&) const = default;
  };
  struct Drop {
    std::vector<Ident> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const Drop&) const = default;
  };
  struct As {
    Ident alias;

    QSQL_MEMBERS(alias)
    bool operator==(const As&) const = default;
  };
  struct Aggregate {
    // Items before GROUP BY and the grouping keys stay in separate lists of one item type, so a
    // grouping key can also carry an alias and an ordering.
    std::vector<ExprWithAliasAndOrderBy> full_table_exprs;
    std::vector<ExprWithAliasAndOrderBy> group_by_expr;

    QSQL_MEMBERS(full_table_exprs, group_by_expr)
    bool operator==(const Aggregate&) const = default;
  };
  struct TableSample {
    // The qualifier is required: unqualified, the name would mean the enclosing record.
    Box<qsql::TableSample> sample;

    QSQL_MEMBERS(sample)
    bool operator==(const TableSample&) const = default;
  };
  struct Rename {
    std::vector<IdentWithAlias> mappings;

    QSQL_MEMBERS(mappings)
    bool operator==(const Rename&) const = default;
  };
  struct Union {
    SetQuantifier set_quantifier = SetQuantifier::None;
    // Right-hand operands only; the left one is the pipe's input. One quantifier covers the whole
    // list.
    std::vector<Query> queries;

    QSQL_MEMBERS(set_quantifier, queries)
    bool operator==(const Union&) const = default;
  };
  struct Intersect {
    SetQuantifier set_quantifier = SetQuantifier::None;
    std::vector<Query> queries;

    QSQL_MEMBERS(set_quantifier, queries)
    bool operator==(const Intersect&) const = default;
  };
  struct Except {
    SetQuantifier set_quantifier = SetQuantifier::None;
    std::vector<Query> queries;

    QSQL_MEMBERS(set_quantifier, queries)
    bool operator==(const Except&) const = default;
  };
  struct Call {
    Function function;
    std::optional<Ident> alias;

    QSQL_MEMBERS(function, alias)
    bool operator==(const Call&) const = default;
  };
  struct Pivot {
    std::vector<ExprWithAlias> aggregate_functions;
    // The parts of one compound column name.
    std::vector<Ident> value_column;
    PivotValueSource value_source;
    std::optional<Ident> alias;

    QSQL_MEMBERS(aggregate_functions, value_column, value_source, alias)
    bool operator==(const Pivot&) const = default;
  };
  struct Unpivot {
    // For source columns q1 and q2, this names the output column for their values, and the next
    // field names the one that receives "q1" or "q2".
    Ident value_column;
    Ident name_column;
    std::vector<Ident> unpivot_columns;
    std::optional<Ident> alias;

    QSQL_MEMBERS(value_column, name_column, unpivot_columns, alias)
    bool operator==(const Unpivot&) const = default;
  };

  // Join is the one alternative declared outside this struct, so a join stage adds no fields of
  // its own.
  Variant<Limit, Where, OrderBy, Select, Extend, Set, Drop, As, Aggregate, TableSample, Rename,
          Union, Intersect, Except, Call, Pivot, Unpivot, Join>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(PipeOperator)
  void fmt(Writer& w) const;
};

}  // namespace qsql
