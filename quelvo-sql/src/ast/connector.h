#pragma once
// CREATE CONNECTOR and the owner of ALTER CONNECTOR.

#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/ast_statement_parts.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct CreateConnector {
  Ident name;
  bool if_not_exists = false;
  std::optional<std::string> connector_type;
  std::optional<std::string> url;
  std::optional<CommentDef> comment;
  std::optional<std::vector<SqlOption>> with_dcproperties;

  QSQL_MEMBERS(name, if_not_exists, connector_type, url, comment, with_dcproperties)
  bool operator==(const CreateConnector&) const = default;
  void fmt(Writer& w) const;
};

// The new owner of ALTER CONNECTOR ... SET OWNER.
struct AlterConnectorOwner {
  struct User {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const User&) const = default;
  };
  struct Role {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const Role&) const = default;
  };

  Variant<User, Role> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterConnectorOwner&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_CONNECTOR_BOXES(X) X(CreateConnector)
QSQL_CONNECTOR_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
