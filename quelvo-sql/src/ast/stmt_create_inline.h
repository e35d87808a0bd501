#pragma once
// The parts of the CREATE statements that the statement writes itself:
// schemas, servers, secrets, macros and database contacts.

#include <optional>
#include <string>
#include <vector>

#include "ast/expr.h"
#include "ast/ident.h"
#include "ast/query.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// How CREATE SCHEMA names its schema: by name, by its owner, or both.
struct SchemaName {
  struct Simple {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Simple&) const = default;
  };
  struct UnnamedAuthorization {
    Ident authorization;

    QSQL_MEMBERS(authorization)
    bool operator==(const UnnamedAuthorization&) const = default;
  };
  struct NamedAuthorization {
    ObjectName name;
    Ident authorization;

    QSQL_MEMBERS(name, authorization)
    bool operator==(const NamedAuthorization&) const = default;
  };

  Variant<Simple, UnnamedAuthorization, NamedAuthorization> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const SchemaName&) const = default;
  void fmt(Writer& w) const;
};

struct CreateServerOption {
  Ident key;
  Ident value;

  QSQL_MEMBERS(key, value)
  bool operator==(const CreateServerOption&) const = default;
  void fmt(Writer& w) const;
};

struct CreateServerStatement {
  ObjectName name;
  bool if_not_exists = false;
  std::optional<Ident> server_type;
  std::optional<Ident> version;
  ObjectName foreign_data_wrapper;
  std::optional<std::vector<CreateServerOption>> options;

  QSQL_MEMBERS(name, if_not_exists, server_type, version, foreign_data_wrapper, options)
  bool operator==(const CreateServerStatement&) const = default;
  void fmt(Writer& w) const;
};

struct SecretOption {
  Ident key;
  Ident value;

  QSQL_MEMBERS(key, value)
  bool operator==(const SecretOption&) const = default;
  void fmt(Writer& w) const;
};

struct MacroArg {
  Ident name;
  std::optional<Expr> default_expr;

  QSQL_MEMBERS(name, default_expr)
  bool operator==(const MacroArg&) const = default;
  void fmt(Writer& w) const;
};

// What a macro stands for: an expression, or a table query (AS TABLE).
struct MacroDefinition {
  struct Table {
    Box<Query> query;

    QSQL_MEMBERS(query)
    bool operator==(const Table&) const = default;
  };

  Variant<Expr, Table> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const MacroDefinition&) const = default;
  void fmt(Writer& w) const;
};

// One entry of CREATE DATABASE ... WITH CONTACT (...).
struct ContactEntry {
  std::string purpose;
  std::string contact;

  QSQL_MEMBERS(purpose, contact)
  bool operator==(const ContactEntry&) const = default;
};

// The boxed types of this header, compiled once in special_members_statement_records.cpp.
#define QSQL_STMT_CREATE_INLINE_BOXES(X) X(CreateServerStatement)
QSQL_STMT_CREATE_INLINE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
