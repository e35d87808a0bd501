/*
 * Holds CREATE STATISTICS and ALTER STATISTICS as value records that compare member by member and
 * render through const fmt methods. The ALTER record keeps the object's name and its IF EXISTS
 * flag apart from the operation, a variant with one alternative for each action. Both statements
 * end up in the box list, because the statement holds its payloads through a Box.
 */
#pragma once
// CREATE STATISTICS and ALTER STATISTICS.

#include <optional>
#include <string>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/owner.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct CreateStatistics {
  bool if_not_exists = false;
  // Empty when the statement gives no name; the table, by contrast, is required.
  std::optional<ObjectName> name;
  std::vector<Ident> kinds;
  std::vector<Expr> expressions;
  ObjectName table;

  QSQL_MEMBERS(if_not_exists, name, kinds, expressions, table)
  bool operator==(const CreateStatistics&) const = default;
  void fmt(Writer& w) const;
};

// The operation of ALTER STATISTICS; an absent SET STATISTICS target is DEFAULT.
struct AlterStatisticsOperation {
  struct OwnerTo {
    Owner owner;

    QSQL_MEMBERS(owner)
    bool operator==(const OwnerTo&) const = default;
  };
  struct RenameTo {
    Ident new_name;

    QSQL_MEMBERS(new_name)
    bool operator==(const RenameTo&) const = default;
  };
  struct SetSchema {
    ObjectName schema_name;

    QSQL_MEMBERS(schema_name)
    bool operator==(const SetSchema&) const = default;
  };
  struct SetStatistics {
    // SET STATISTICS 100 keeps the expression 100, while DEFAULT leaves this empty, so the two
    // never compare equal.
    std::optional<Expr> target;

    QSQL_MEMBERS(target)
    bool operator==(const SetStatistics&) const = default;
  };

  Variant<OwnerTo, RenameTo, SetSchema, SetStatistics> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterStatisticsOperation&) const = default;
  void fmt(Writer& w) const;
};

struct AlterStatistics {
  bool if_exists = false;
  ObjectName name;
  AlterStatisticsOperation operation;

  QSQL_MEMBERS(if_exists, name, operation)
  bool operator==(const AlterStatistics&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_STATISTICS_BOXES(X) X(CreateStatistics) X(AlterStatistics)
QSQL_STATISTICS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
