#pragma once
// Small parts of INSERT, UPDATE and MERGE: assignment targets, conflict
// handling, the INSERT target and optimizer hints.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/expr.h"
#include "ast/function.h"
#include "ast/ident.h"
#include "ast/unit_kind.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct Assignment;
struct Query;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Query)

// The left side of a SET assignment: one column, or a parenthesized tuple.
struct AssignmentTarget {
  struct ColumnName {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const ColumnName&) const = default;
  };
  struct Tuple {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Tuple&) const = default;
  };

  Variant<ColumnName, Tuple> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AssignmentTarget&) const = default;
  void fmt(Writer& w) const;
};

enum class SqliteOnConflict : std::uint8_t { Rollback, Abort, Fail, Ignore, Replace };
inline constexpr auto kSqliteOnConflictTexts = std::to_array<std::string_view>(
    {"OR ROLLBACK", "OR ABORT", "OR FAIL", "OR IGNORE", "OR REPLACE"});
static_assert(kSqliteOnConflictTexts.size() ==
              static_cast<std::size_t>(SqliteOnConflict::Replace) + 1);
constexpr std::string_view to_sql(SqliteOnConflict value) {
  return kSqliteOnConflictTexts[static_cast<std::size_t>(value)];
}

enum class MysqlInsertPriority : std::uint8_t { LowPriority, Delayed, HighPriority };
inline constexpr auto kMysqlInsertPriorityTexts =
    std::to_array<std::string_view>({"LOW_PRIORITY", "DELAYED", "HIGH_PRIORITY"});
static_assert(kMysqlInsertPriorityTexts.size() ==
              static_cast<std::size_t>(MysqlInsertPriority::HighPriority) + 1);
constexpr std::string_view to_sql(MysqlInsertPriority value) {
  return kMysqlInsertPriorityTexts[static_cast<std::size_t>(value)];
}

struct DoUpdate {
  std::vector<Assignment> assignments;
  std::optional<Expr> selection;

  QSQL_MEMBERS(assignments, selection)
  bool operator==(const DoUpdate&) const = default;
};

struct OnConflictAction {
  QSQL_UNIT_KIND(DoNothing);

  Variant<DoNothing, DoUpdate> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OnConflictAction&) const = default;
  void fmt(Writer& w) const;
};

// The target of INSERT.
struct TableObject {
  struct TableName {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const TableName&) const = default;
  };
  struct TableFunction {
    Box<Function> function;

    QSQL_MEMBERS(function)
    bool operator==(const TableFunction&) const = default;
  };
  struct TableQuery {
    Box<Query> query;

    QSQL_MEMBERS(query)
    bool operator==(const TableQuery&) const = default;
  };

  Variant<TableName, TableFunction, TableQuery> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const TableObject&) const = default;
  void fmt(Writer& w) const;
};

// The comment an optimizer hint is written in; a line comment keeps its own
// line prefix.
struct OptimizerHintStyle {
  struct SingleLine {
    std::string prefix;

    QSQL_MEMBERS(prefix)
    bool operator==(const SingleLine&) const = default;
  };
  QSQL_UNIT_KIND(MultiLine);

  Variant<SingleLine, MultiLine> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OptimizerHintStyle&) const = default;
};

struct OptimizerHint {
  std::string prefix;
  std::string text;
  OptimizerHintStyle style;

  QSQL_MEMBERS(prefix, text, style)
  bool operator==(const OptimizerHint&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statement_parts.cpp.
#define QSQL_DML_PARTS_BOXES(X) X(OnConflictAction)
QSQL_DML_PARTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
