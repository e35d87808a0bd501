#pragma once
// A query: everything that can stand where a SELECT can stand. The WITH clause,
// the body (a SELECT, a nested query, a set operation, VALUES, a
// data-modification statement or TABLE) and the trailing clauses.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/order_by.h"
#include "ast/query_items.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "lexer/token.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

struct PipeOperator;
struct Query;
struct Statement;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Query)
QSQL_BOX_COMPILED_ONCE(Statement)

enum class CteAsMaterialized : std::uint8_t { Materialized, NotMaterialized };
inline constexpr auto kCteAsMaterializedTexts =
    std::to_array<std::string_view>({"MATERIALIZED", "NOT MATERIALIZED"});
static_assert(kCteAsMaterializedTexts.size() ==
              static_cast<std::size_t>(CteAsMaterialized::NotMaterialized) + 1);
constexpr std::string_view to_sql(CteAsMaterialized value) {
  return kCteAsMaterializedTexts[static_cast<std::size_t>(value)];
}

struct Cte {
  // The CTE's name with its optional column list.
  TableAlias alias;
  Box<Query> query;
  std::optional<Ident> from;
  std::optional<CteAsMaterialized> materialized;
  // Kept for its source span; not rendered.
  TokenWithSpan closing_paren_token;

  QSQL_MEMBERS(alias, query, from, materialized, closing_paren_token)
  bool operator==(const Cte&) const = default;
  void fmt(Writer& w) const;
};

struct With {
  // Kept for its source span; not rendered.
  TokenWithSpan with_token;
  bool recursive = false;
  std::vector<Cte> cte_tables;

  QSQL_MEMBERS(with_token, recursive, cte_tables)
  bool operator==(const With&) const = default;
  void fmt(Writer& w) const;
};

enum class SetOperator : std::uint8_t { Union, Except, Intersect, Minus };
inline constexpr auto kSetOperatorTexts =
    std::to_array<std::string_view>({"UNION", "EXCEPT", "INTERSECT", "MINUS"});
static_assert(kSetOperatorTexts.size() == static_cast<std::size_t>(SetOperator::Minus) + 1);
constexpr std::string_view to_sql(SetOperator value) {
  return kSetOperatorTexts[static_cast<std::size_t>(value)];
}

// `None` is a set operation written without a quantifier; it has no text.
enum class SetQuantifier : std::uint8_t { All, Distinct, ByName, AllByName, DistinctByName, None };
inline constexpr auto kSetQuantifierTexts = std::to_array<std::string_view>(
    {"ALL", "DISTINCT", "BY NAME", "ALL BY NAME", "DISTINCT BY NAME", ""});
static_assert(kSetQuantifierTexts.size() == static_cast<std::size_t>(SetQuantifier::None) + 1);
constexpr std::string_view to_sql(SetQuantifier value) {
  return kSetQuantifierTexts[static_cast<std::size_t>(value)];
}

// A parenthesised row of VALUES, with its parentheses kept for source spans.
struct Parens {
  TokenWithSpan opening_token;
  std::vector<Expr> content;
  TokenWithSpan closing_token;

  QSQL_MEMBERS(opening_token, content, closing_token)
  bool operator==(const Parens&) const = default;
};

struct Values {
  // The rows were written ROW(...).
  bool explicit_row = false;
  // The list began with VALUE instead of VALUES.
  bool value_keyword = false;
  std::vector<Parens> rows;

  QSQL_MEMBERS(explicit_row, value_keyword, rows)
  bool operator==(const Values&) const = default;
  void fmt(Writer& w) const;
};

// TABLE [schema.]name as a query body. The names keep their quotes, so that
// a name such as "x E" renders as written.
struct Table {
  std::optional<Ident> table_name;
  std::optional<Ident> schema_name;

  QSQL_MEMBERS(table_name, schema_name)
  bool operator==(const Table&) const = default;
};

struct SetExpr {
  struct SetOperation {
    Box<SetExpr> left;
    SetOperator op{};
    SetQuantifier set_quantifier = SetQuantifier::None;
    Box<SetExpr> right;

    QSQL_MEMBERS(left, op, set_quantifier, right)
    bool operator==(const SetOperation&) const = default;
  };
  // The data-modification bodies each hold the whole statement.
  struct Insert {
    Box<Statement> statement;

    QSQL_MEMBERS(statement)
    bool operator==(const Insert&) const = default;
  };
  struct Update {
    Box<Statement> statement;

    QSQL_MEMBERS(statement)
    bool operator==(const Update&) const = default;
  };
  struct Delete {
    Box<Statement> statement;

    QSQL_MEMBERS(statement)
    bool operator==(const Delete&) const = default;
  };
  struct Merge {
    Box<Statement> statement;

    QSQL_MEMBERS(statement)
    bool operator==(const Merge&) const = default;
  };

  Variant<Box<Select>, Box<Query>, SetOperation, Values, Insert, Update, Delete, Merge,
          Box<Table>>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(SetExpr)
  void fmt(Writer& w) const;
};

enum class OffsetRows : std::uint8_t { None, Row, Rows };
inline constexpr auto kOffsetRowsTexts = std::to_array<std::string_view>({"", "ROW", "ROWS"});
static_assert(kOffsetRowsTexts.size() == static_cast<std::size_t>(OffsetRows::Rows) + 1);
constexpr std::string_view to_sql(OffsetRows value) {
  return kOffsetRowsTexts[static_cast<std::size_t>(value)];
}

struct Offset {
  Expr value;
  OffsetRows rows = OffsetRows::None;

  QSQL_MEMBERS(value, rows)
  bool operator==(const Offset&) const = default;
  void fmt(Writer& w) const;
};

struct LimitClause {
  struct LimitOffset {
    std::optional<Expr> limit;
    std::optional<Offset> offset;
    std::vector<Expr> limit_by;

    QSQL_MEMBERS(limit, offset, limit_by)
    bool operator==(const LimitOffset&) const = default;
  };
  // MySQL's LIMIT offset, count.
  struct OffsetCommaLimit {
    Expr offset;
    Expr limit;

    QSQL_MEMBERS(offset, limit)
    bool operator==(const OffsetCommaLimit&) const = default;
  };

  Variant<LimitOffset, OffsetCommaLimit> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const LimitClause&) const = default;
  void fmt(Writer& w) const;
};

struct Fetch {
  bool with_ties = false;
  bool percent = false;
  std::optional<Expr> quantity;

  QSQL_MEMBERS(with_ties, percent, quantity)
  bool operator==(const Fetch&) const = default;
  void fmt(Writer& w) const;
};

enum class LockType : std::uint8_t { KeyShare, Share, Update };
inline constexpr auto kLockTypeTexts =
    std::to_array<std::string_view>({"KEY SHARE", "SHARE", "UPDATE"});
static_assert(kLockTypeTexts.size() == static_cast<std::size_t>(LockType::Update) + 1);
constexpr std::string_view to_sql(LockType value) {
  return kLockTypeTexts[static_cast<std::size_t>(value)];
}

enum class NonBlock : std::uint8_t { Nowait, SkipLocked };
inline constexpr auto kNonBlockTexts = std::to_array<std::string_view>({"NOWAIT", "SKIP LOCKED"});
static_assert(kNonBlockTexts.size() == static_cast<std::size_t>(NonBlock::SkipLocked) + 1);
constexpr std::string_view to_sql(NonBlock value) {
  return kNonBlockTexts[static_cast<std::size_t>(value)];
}

// FOR UPDATE / FOR SHARE [OF name] [NOWAIT | SKIP LOCKED].
struct LockClause {
  LockType lock_type{};
  std::optional<ObjectName> of;
  std::optional<NonBlock> nonblock;

  QSQL_MEMBERS(lock_type, of, nonblock)
  bool operator==(const LockClause&) const = default;
  void fmt(Writer& w) const;
};

enum class ForJson : std::uint8_t { Auto, Path };
inline constexpr auto kForJsonTexts = std::to_array<std::string_view>({"AUTO", "PATH"});
static_assert(kForJsonTexts.size() == static_cast<std::size_t>(ForJson::Path) + 1);
constexpr std::string_view to_sql(ForJson value) {
  return kForJsonTexts[static_cast<std::size_t>(value)];
}

// The mode of FOR XML; RAW and PATH may name the row element.
struct ForXml {
  struct Raw {
    std::optional<std::string> element;

    QSQL_MEMBERS(element)
    bool operator==(const Raw&) const = default;
  };
  struct Auto {
    QSQL_MEMBERS()
    bool operator==(const Auto&) const = default;
  };
  struct Explicit {
    QSQL_MEMBERS()
    bool operator==(const Explicit&) const = default;
  };
  struct Path {
    std::optional<std::string> element;

    QSQL_MEMBERS(element)
    bool operator==(const Path&) const = default;
  };

  Variant<Raw, Auto, Explicit, Path> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ForXml&) const = default;
  void fmt(Writer& w) const;
};

// FOR BROWSE, FOR JSON or FOR XML after a query.
struct ForClause {
  struct Browse {
    QSQL_MEMBERS()
    bool operator==(const Browse&) const = default;
  };
  struct Json {
    ForJson for_json{};
    std::optional<std::string> root;
    bool include_null_values = false;
    bool without_array_wrapper = false;

    QSQL_MEMBERS(for_json, root, include_null_values, without_array_wrapper)
    bool operator==(const Json&) const = default;
  };
  struct Xml {
    ForXml for_xml;
    bool elements = false;
    bool binary_base64 = false;
    std::optional<std::string> root;
    bool type = false;

    QSQL_MEMBERS(for_xml, elements, binary_base64, root, type)
    bool operator==(const Xml&) const = default;
  };

  Variant<Browse, Json, Xml> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ForClause&) const = default;
  void fmt(Writer& w) const;
};

// FORMAT name or FORMAT NULL after a query.
struct FormatClause {
  struct Identifier {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const Identifier&) const = default;
  };
  struct Null {
    QSQL_MEMBERS()
    bool operator==(const Null&) const = default;
  };

  Variant<Identifier, Null> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const FormatClause&) const = default;
  void fmt(Writer& w) const;
};

struct Query {
  std::optional<With> with;
  Box<SetExpr> body;
  std::optional<OrderBy> order_by;
  std::optional<LimitClause> limit_clause;
  std::optional<Fetch> fetch;
  std::vector<LockClause> locks;
  std::optional<ForClause> for_clause;
  std::optional<std::vector<Setting>> settings;
  std::optional<FormatClause> format_clause;
  // Declared after this header (the stages hold queries themselves).
  std::vector<PipeOperator> pipe_operators;

  QSQL_MEMBERS(with, body, order_by, limit_clause, fetch, locks, for_clause, settings,
               format_clause, pipe_operators)
  bool operator==(const Query&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_queries.cpp.
#define QSQL_QUERY_BOXES(X) X(Table) X(SetExpr) X(Query)
QSQL_QUERY_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
