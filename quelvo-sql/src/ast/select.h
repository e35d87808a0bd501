#pragma once
// The SELECT block with its clauses, the select items with their wildcard
// options, and the small SELECT of a table projection.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/ast_statement_parts.h"
#include "ast/order_by.h"
#include "ast/query_items.h"
#include "ast/table_ref.h"
#include "lexer/token.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct Distinct {
  struct All {
    QSQL_MEMBERS()
    bool operator==(const All&) const = default;
  };
  // Plain DISTINCT; the underscore keeps the name apart from the enclosing type.
  struct Distinct_ {
    QSQL_MEMBERS()
    bool operator==(const Distinct_&) const = default;
  };
  struct On {
    std::vector<Expr> exprs;

    QSQL_MEMBERS(exprs)
    bool operator==(const On&) const = default;
  };

  Variant<All, Distinct_, On> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const Distinct&) const = default;
  void fmt(Writer& w) const;
};

// The MySQL modifiers after SELECT.
struct SelectModifiers {
  bool high_priority = false;
  bool straight_join = false;
  bool sql_small_result = false;
  bool sql_big_result = false;
  bool sql_buffer_result = false;
  bool sql_no_cache = false;
  bool sql_calc_found_rows = false;

  QSQL_MEMBERS(high_priority, straight_join, sql_small_result, sql_big_result, sql_buffer_result,
               sql_no_cache, sql_calc_found_rows)
  bool operator==(const SelectModifiers&) const = default;
  void fmt(Writer& w) const;
};

// TOP (expr) or TOP n.
struct TopQuantity {
  struct Constant {
    std::uint64_t value = 0;

    QSQL_MEMBERS(value)
    bool operator==(const Constant&) const = default;
  };

  Variant<Expr, Constant> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const TopQuantity&) const = default;
};

struct Top {
  bool with_ties = false;
  bool percent = false;
  std::optional<TopQuantity> quantity;

  QSQL_MEMBERS(with_ties, percent, quantity)
  bool operator==(const Top&) const = default;
  void fmt(Writer& w) const;
};

// SELECT ... INTO a new table.
struct SelectInto {
  bool temporary = false;
  bool unlogged = false;
  bool table = false;
  ObjectName name;

  QSQL_MEMBERS(temporary, unlogged, table, name)
  bool operator==(const SelectInto&) const = default;
  void fmt(Writer& w) const;
};

// Hive LATERAL VIEW.
struct LateralView {
  Expr lateral_view;
  ObjectName lateral_view_name;
  std::vector<Ident> lateral_col_alias;
  bool outer = false;

  QSQL_MEMBERS(lateral_view, lateral_view_name, lateral_col_alias, outer)
  bool operator==(const LateralView&) const = default;
  void fmt(Writer& w) const;
};

// One CONNECT BY or START WITH clause of a hierarchical query.
struct ConnectByKind {
  struct ConnectBy {
    TokenWithSpan connect_token;
    bool nocycle;
    std::vector<Expr> relationships;

    QSQL_MEMBERS(connect_token, nocycle, relationships)
    bool operator==(const ConnectBy&) const = default;
  };
  struct StartWith {
    TokenWithSpan start_token;
    Box<Expr> condition;

    QSQL_MEMBERS(start_token, condition)
    bool operator==(const StartWith&) const = default;
  };

  // The first alternative has no member initializers, so that the wrapper stays
  // default-constructible (GCC does not treat a nested type with member
  // initializers as default-constructible while its enclosing type is open);
  // the variant value-initializes it.
  Variant<ConnectBy, StartWith> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ConnectByKind&) const = default;
  void fmt(Writer& w) const;
};

struct GroupByWithModifier {
  struct Rollup {
    QSQL_MEMBERS()
    bool operator==(const Rollup&) const = default;
  };
  struct Cube {
    QSQL_MEMBERS()
    bool operator==(const Cube&) const = default;
  };
  struct Totals {
    QSQL_MEMBERS()
    bool operator==(const Totals&) const = default;
  };
  struct GroupingSets {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const GroupingSets&) const = default;
  };

  Variant<Rollup, Cube, Totals, GroupingSets> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const GroupByWithModifier&) const = default;
  void fmt(Writer& w) const;
};

struct GroupByExpr {
  struct All {
    std::vector<GroupByWithModifier> modifiers;

    QSQL_MEMBERS(modifiers)
    bool operator==(const All&) const = default;
  };
  struct Expressions {
    std::vector<Expr> exprs;
    std::vector<GroupByWithModifier> modifiers;

    QSQL_MEMBERS(exprs, modifiers)
    bool operator==(const Expressions&) const = default;
  };

  // A query without GROUP BY holds an empty `Expressions`; mind that a
  // default-constructed value is `All`, GROUP BY ALL.
  Variant<All, Expressions> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const GroupByExpr&) const = default;
  void fmt(Writer& w) const;
};

struct NamedWindowExpr {
  // The window is defined by another window's name.
  struct NamedWindow {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const NamedWindow&) const = default;
  };

  Variant<NamedWindow, WindowSpec> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const NamedWindowExpr&) const = default;
};

// WINDOW name AS (...).
struct NamedWindowDefinition {
  Ident name;
  NamedWindowExpr window;

  QSQL_MEMBERS(name, window)
  bool operator==(const NamedWindowDefinition&) const = default;
  void fmt(Writer& w) const;
};

enum class ValueTableMode : std::uint8_t { AsStruct, AsValue, DistinctAsStruct, DistinctAsValue };
inline constexpr auto kValueTableModeTexts = std::to_array<std::string_view>(
    {"AS STRUCT", "AS VALUE", "DISTINCT AS STRUCT", "DISTINCT AS VALUE"});
static_assert(kValueTableModeTexts.size() ==
              static_cast<std::size_t>(ValueTableMode::DistinctAsValue) + 1);
constexpr std::string_view to_sql(ValueTableMode value) {
  return kValueTableModeTexts[static_cast<std::size_t>(value)];
}

// Where FROM stands: after the projection, before it, or alone.
enum class SelectFlavor : std::uint8_t { Standard, FromFirst, FromFirstNoSelect };

struct IlikeSelectItem {
  std::string pattern;

  QSQL_MEMBERS(pattern)
  bool operator==(const IlikeSelectItem&) const = default;
  void fmt(Writer& w) const;
};

struct ExcludeSelectItem {
  struct Single {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Single&) const = default;
  };
  struct Multiple {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Multiple&) const = default;
  };

  Variant<Single, Multiple> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ExcludeSelectItem&) const = default;
  void fmt(Writer& w) const;
};

struct ExceptSelectItem {
  Ident first_element;
  std::vector<Ident> additional_elements;

  QSQL_MEMBERS(first_element, additional_elements)
  bool operator==(const ExceptSelectItem&) const = default;
  void fmt(Writer& w) const;
};

struct ReplaceSelectElement {
  Expr expr;
  Ident column_name;
  bool as_keyword = false;

  QSQL_MEMBERS(expr, column_name, as_keyword)
  bool operator==(const ReplaceSelectElement&) const = default;
  void fmt(Writer& w) const;
};

struct ReplaceSelectItem {
  std::vector<Box<ReplaceSelectElement>> items;

  QSQL_MEMBERS(items)
  bool operator==(const ReplaceSelectItem&) const = default;
  void fmt(Writer& w) const;
};

struct RenameSelectItem {
  struct Single {
    IdentWithAlias mapping;

    QSQL_MEMBERS(mapping)
    bool operator==(const Single&) const = default;
  };
  struct Multiple {
    std::vector<IdentWithAlias> mappings;

    QSQL_MEMBERS(mappings)
    bool operator==(const Multiple&) const = default;
  };

  Variant<Single, Multiple> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const RenameSelectItem&) const = default;
  void fmt(Writer& w) const;
};

// The options that may follow a "*" in the select list.
struct WildcardAdditionalOptions {
  TokenWithSpan wildcard_token;
  std::optional<IlikeSelectItem> opt_ilike;
  std::optional<ExcludeSelectItem> opt_exclude;
  std::optional<ExceptSelectItem> opt_except;
  std::optional<ReplaceSelectItem> opt_replace;
  std::optional<RenameSelectItem> opt_rename;
  std::optional<Ident> opt_alias;

  QSQL_MEMBERS(wildcard_token, opt_ilike, opt_exclude, opt_except, opt_replace, opt_rename,
               opt_alias)
  bool operator==(const WildcardAdditionalOptions&) const = default;
  void fmt(Writer& w) const;
};

// What stands before ".*": a table name or an expression.
struct QualifiedWildcardKind {
  Variant<ObjectName, Expr> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const QualifiedWildcardKind&) const = default;
};

struct SelectItem {
  struct UnnamedExpr {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const UnnamedExpr&) const = default;
  };
  struct ExprWithAlias {
    Expr expr;
    Ident alias;

    QSQL_MEMBERS(expr, alias)
    bool operator==(const ExprWithAlias&) const = default;
  };
  struct ExprWithAliases {
    Expr expr;
    std::vector<Ident> aliases;

    QSQL_MEMBERS(expr, aliases)
    bool operator==(const ExprWithAliases&) const = default;
  };
  // The wildcard options are boxed: they are several times the size of the
  // other kinds, and select lists are long.
  struct QualifiedWildcard {
    QualifiedWildcardKind qualifier;
    Box<WildcardAdditionalOptions> options;

    QSQL_MEMBERS(qualifier, options)
    bool operator==(const QualifiedWildcard&) const = default;
  };
  struct Wildcard {
    Box<WildcardAdditionalOptions> options;

    QSQL_MEMBERS(options)
    bool operator==(const Wildcard&) const = default;
  };

  Variant<UnnamedExpr, ExprWithAlias, ExprWithAliases, QualifiedWildcard, Wildcard> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const SelectItem&) const = default;
  void fmt(Writer& w) const;
};

struct Select {
  // Kept for its source span; not rendered.
  TokenWithSpan select_token;
  std::vector<OptimizerHint> optimizer_hints;
  std::optional<Distinct> distinct;
  std::optional<SelectModifiers> select_modifiers;
  std::optional<Top> top;
  bool top_before_distinct = false;
  std::vector<SelectItem> projection;
  std::optional<ExcludeSelectItem> exclude;
  std::optional<SelectInto> into;
  std::vector<TableWithJoins> from;
  std::vector<LateralView> lateral_views;
  std::optional<Expr> prewhere;
  std::optional<Expr> selection;
  // CONNECT BY and START WITH, in source order.
  std::vector<ConnectByKind> connect_by;
  GroupByExpr group_by;
  std::vector<Expr> cluster_by;
  std::vector<Expr> distribute_by;
  std::vector<OrderByExpr> sort_by;
  std::optional<Expr> having;
  std::vector<NamedWindowDefinition> named_window;
  std::optional<Expr> qualify;
  bool window_before_qualify = false;
  std::optional<ValueTableMode> value_table_mode;
  SelectFlavor flavor = SelectFlavor::Standard;

  QSQL_MEMBERS(select_token, optimizer_hints, distinct, select_modifiers, top, top_before_distinct,
               projection, exclude, into, from, lateral_views, prewhere, selection, connect_by,
               group_by, cluster_by, distribute_by, sort_by, having, named_window, qualify,
               window_before_qualify, value_table_mode, flavor)
  bool operator==(const Select&) const = default;
  void fmt(Writer& w) const;
};

// The SELECT of a table projection.
struct ProjectionSelect {
  std::vector<SelectItem> projection;
  std::optional<OrderBy> order_by;
  std::optional<GroupByExpr> group_by;

  QSQL_MEMBERS(projection, order_by, group_by)
  bool operator==(const ProjectionSelect&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_queries.cpp.
#define QSQL_SELECT_BOXES(X) X(ReplaceSelectElement) X(WildcardAdditionalOptions) X(Select)
QSQL_SELECT_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
