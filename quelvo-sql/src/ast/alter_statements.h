/*
 * Gathers the smaller ALTER statements and the KEYRA grants, each a plain struct that owns its
 * parts, compares member by member and has its own fmt. Most pair a name with an operation type
 * defined in another header, while AlterView and AlterConnector hold their clauses directly. The
 * list macro at the end names the statement types once, for the declarations of their boxes.
 */
#pragma once
// The ALTER statements of indexes, views, roles, connectors and default
// privileges, with the grants of KEYRA roles.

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

struct AlterIndex {
  ObjectName name;
  AlterIndexOperation operation;

  QSQL_MEMBERS(name, operation)
  bool operator==(const AlterIndex&) const = default;
  void fmt(Writer& w) const;
};

struct AlterView {
  ObjectName name;
  std::vector<Ident> columns;
  Box<Query> query;
  // Being a plain vector, it cannot tell an empty option list from none, whereas AlterConnector's
  // properties can.
  std::vector<SqlOption> with_options;

  QSQL_MEMBERS(name, columns, query, with_options)
  bool operator==(const AlterView&) const = default;
  void fmt(Writer& w) const;
};

struct AlterViewOperation {
  bool if_exists = false;
  ObjectName name;
  ViewOperation operation;

  QSQL_MEMBERS(if_exists, name, operation)
  bool operator==(const AlterViewOperation&) const = default;
  void fmt(Writer& w) const;
};

struct AlterRole {
  Ident name;
  AlterRoleOperation operation;

  QSQL_MEMBERS(name, operation)
  bool operator==(const AlterRole&) const = default;
  void fmt(Writer& w) const;
};

struct AlterConnector {
  Ident name;
  // The three clauses are independent optionals, and nothing here requires that one is set. A
  // present but empty property list differs from an absent one.
  std::optional<std::vector<SqlOption>> properties;
  std::optional<std::string> url;
  std::optional<AlterConnectorOwner> owner;

  QSQL_MEMBERS(name, properties, url, owner)
  bool operator==(const AlterConnector&) const = default;
  void fmt(Writer& w) const;
};

struct AlterDefaultPrivileges {
  std::vector<ObjectName> target_roles;
  std::vector<ObjectName> schemas;
  AlterDefaultPrivilegesOperation operation;

  QSQL_MEMBERS(target_roles, schemas, operation)
  bool operator==(const AlterDefaultPrivileges&) const = default;
  void fmt(Writer& w) const;
};

struct TavroKeyraGrant {
  std::vector<Ident> roles;
  std::vector<ValueWithSpan> pelks;

  QSQL_MEMBERS(roles, pelks)
  bool operator==(const TavroKeyraGrant&) const = default;
  void fmt(Writer& w) const;
};

// Has the same fields as TavroKeyraGrant but is a type of its own, so the type alone tells a
// revoke from a grant.
struct TavroKeyraRevoke {
  std::vector<Ident> roles;
  std::vector<ValueWithSpan> pelks;

  QSQL_MEMBERS(roles, pelks)
  bool operator==(const TavroKeyraRevoke&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_ALTER_STATEMENTS_BOXES(X) X(AlterIndex) X(AlterView) X(AlterViewOperation) \
  X(AlterRole) X(AlterConnector) X(AlterDefaultPrivileges) X(TavroKeyraGrant)           \
  X(TavroKeyraRevoke)
// Expands to one QSQL_BOX_COMPILED_ONCE(T) for each type in the list.
QSQL_ALTER_STATEMENTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
