/*
 * Holds the parsed form of several DROP statements as plain value records. Each record names its
 * fields in QSQL_MEMBERS, compares them with a defaulted operator== and declares a fmt that writes
 * it to a Writer. The list macro at the end applies the box declaration to these records, so a new
 * boxed record belongs in that list too.
 */
#pragma once
// The DROP statements whose records the statement writes itself.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/stmt_alter_inline.h"
#include "util/box.h"
#include "util/members.h"

namespace qsql {

struct Drop {
  ObjectType object_type{};
  bool if_exists = false;
  std::vector<ObjectName> names;
  // Two independent flags, where the records below use one optional DropBehavior; both false means
  // that neither word is present.
  bool cascade = false;
  bool restrict = false;
  bool purge = false;
  bool temporary = false;
  std::optional<ObjectName> table;

  QSQL_MEMBERS(object_type, if_exists, names, cascade, restrict, purge, temporary, table)
  bool operator==(const Drop&) const = default;
  void fmt(Writer& w) const;
};

struct DropRoutine {
  bool if_exists = false;
  std::vector<FunctionDesc> routine_desc;
  // Empty when neither word was given. A held value gets its text from to_sql by index: Cascade is
  // 1 and yields "CASCADE".
  std::optional<DropBehavior> drop_behavior;

  QSQL_MEMBERS(if_exists, routine_desc, drop_behavior)
  bool operator==(const DropRoutine&) const = default;
  void fmt(Writer& w) const;
};

struct DropProcedure {
  bool if_exists = false;
  std::vector<FunctionDesc> proc_desc;
  std::optional<DropBehavior> drop_behavior;

  QSQL_MEMBERS(if_exists, proc_desc, drop_behavior)
  bool operator==(const DropProcedure&) const = default;
  void fmt(Writer& w) const;
};

struct DropSecret {
  bool if_exists = false;
  // Has three states, so a statement that says nothing stays distinct from one that holds an
  // explicit false.
  std::optional<bool> temporary;
  Ident name;
  std::optional<Ident> storage_specifier;

  QSQL_MEMBERS(if_exists, temporary, name, storage_specifier)
  bool operator==(const DropSecret&) const = default;
  void fmt(Writer& w) const;
};

struct DropConnector {
  bool if_exists = false;
  Ident name;

  QSQL_MEMBERS(if_exists, name)
  bool operator==(const DropConnector&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_DROP_STATEMENTS_BOXES(X) X(Drop) X(DropRoutine) X(DropProcedure) X(DropSecret) \
  X(DropConnector)
QSQL_DROP_STATEMENTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
