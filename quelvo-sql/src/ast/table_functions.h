/*
 * Describes what goes inside the parentheses of PIVOT's IN and the column lists of JSON_TABLE,
 * OPENJSON and XMLTABLE. The table factors in table_ref.h hold these types by value or in vectors,
 * so this header comes first and merely declares Query. JSON_TABLE columns form a tree, since a
 * nested column holds further columns, while the other two column lists are flat.
 */
#pragma once
// The sources of PIVOT values and the column definitions of the table
// functions JSON_TABLE, OPENJSON and XMLTABLE.

#include <optional>
#include <string>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/order_by.h"
#include "ast/query_items.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// An incomplete type is enough here because Subquery reaches the query through a Box. Holding it
// by value would need the full definition at this point.
struct Query;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Query)

// The IN ( ... ) of PIVOT.
struct PivotValueSource {
  struct List {
    std::vector<ExprWithAlias> values;

    QSQL_MEMBERS(values)
    bool operator==(const List&) const = default;
  };
  struct Any {
    // An empty list is a plain `ANY`; entries are the ORDER BY that follows it.
    std::vector<OrderByExpr> order_by;

    QSQL_MEMBERS(order_by)
    bool operator==(const Any&) const = default;
  };
  struct Subquery {
    Box<Query> query;

    QSQL_MEMBERS(query)
    bool operator==(const Subquery&) const = default;
  };

  Variant<List, Any, Subquery> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const PivotValueSource&) const = default;
  void fmt(Writer& w) const;
};

// ON EMPTY / ON ERROR of a JSON_TABLE column.
struct JsonTableColumnErrorHandling {
  struct Null {
    QSQL_MEMBERS()
    bool operator==(const Null&) const = default;
  };
  struct Default {
    ValueWithSpan value;

    QSQL_MEMBERS(value)
    bool operator==(const Default&) const = default;
  };
  struct Error {
    QSQL_MEMBERS()
    bool operator==(const Error&) const = default;
  };

  // The value does not say whether it belongs to ON EMPTY or ON ERROR. The member of
  // JsonTableNamedColumn that holds it decides, so moving a value between `on_empty` and
  // `on_error` changes its meaning.
  Variant<Null, Default, Error> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const JsonTableColumnErrorHandling&) const = default;
  void fmt(Writer& w) const;
};

struct JsonTableNamedColumn {
  Ident name;
  DataType type;
  ValueWithSpan path;
  bool exists = false;
  std::optional<JsonTableColumnErrorHandling> on_empty;
  std::optional<JsonTableColumnErrorHandling> on_error;

  QSQL_MEMBERS(name, type, path, exists, on_empty, on_error)
  bool operator==(const JsonTableNamedColumn&) const = default;
  void fmt(Writer& w) const;
};

// Declared ahead to break a cycle: a nested column holds a vector of columns, and a column holds a
// nested column by value. std::vector accepts an incomplete element type as a member, so
// JsonTableNestedColumn must be defined first and JsonTableColumn second; the reverse order does
// not compile.
struct JsonTableColumn;

// NESTED PATH path COLUMNS ( ... ).
struct JsonTableNestedColumn {
  ValueWithSpan path;
  std::vector<JsonTableColumn> columns;

  QSQL_MEMBERS(path, columns)
  bool operator==(const JsonTableNestedColumn&) const = default;
  void fmt(Writer& w) const;
};

struct JsonTableColumn {
  struct ForOrdinality {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const ForOrdinality&) const = default;
  };

  Variant<JsonTableNamedColumn, ForOrdinality, JsonTableNestedColumn> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const JsonTableColumn&) const = default;
  void fmt(Writer& w) const;
};

struct OpenJsonTableColumn {
  Ident name;
  DataType type;
  // Absent when the column gives no path, in which case OPENJSON matches the JSON property by the
  // column's name. An empty string is a different value from an absent path.
  std::optional<std::string> path;
  bool as_json = false;

  QSQL_MEMBERS(name, type, path, as_json)
  bool operator==(const OpenJsonTableColumn&) const = default;
  void fmt(Writer& w) const;
};

struct XmlTableColumnOption {
  struct ForOrdinality {
    QSQL_MEMBERS()
    bool operator==(const ForOrdinality&) const = default;
  };
  struct NamedInfo {
    DataType type;
    std::optional<Expr> path;
    // The trailing underscore avoids the C++ keyword `default`.
    std::optional<Expr> default_;
    // Starts as false, so code that builds a column which accepts nulls must set it explicitly.
    bool nullable = false;

    QSQL_MEMBERS(type, path, default_, nullable)
    bool operator==(const NamedInfo&) const = default;
  };

  Variant<ForOrdinality, NamedInfo> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const XmlTableColumnOption&) const = default;
};

struct XmlTableColumn {
  Ident name;
  // Has no `fmt` of its own; the column's `fmt` is the one that writes the name and the option
  // together.
  XmlTableColumnOption option;

  QSQL_MEMBERS(name, option)
  bool operator==(const XmlTableColumn&) const = default;
  void fmt(Writer& w) const;
};

struct XmlNamespaceDefinition {
  Expr uri;
  Ident name;

  QSQL_MEMBERS(uri, name)
  bool operator==(const XmlNamespaceDefinition&) const = default;
  void fmt(Writer& w) const;
};

struct XmlPassingArgument {
  Expr expr;
  std::optional<Ident> alias;
  bool by_value = false;

  QSQL_MEMBERS(expr, alias, by_value)
  bool operator==(const XmlPassingArgument&) const = default;
  void fmt(Writer& w) const;
};

struct XmlPassingClause {
  // XmlTable holds this clause by value and not as an optional, so an empty list is how a missing
  // PASSING clause is represented.
  std::vector<XmlPassingArgument> arguments;

  QSQL_MEMBERS(arguments)
  bool operator==(const XmlPassingClause&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
