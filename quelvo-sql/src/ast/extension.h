/*
 * Holds the parsed form of creating and dropping extensions as two plain records that compare
 * member by member and write themselves through fmt.
 */
#pragma once
// CREATE EXTENSION and DROP EXTENSION.

#include <optional>
#include <string>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/constraint.h"
#include "util/members.h"

namespace qsql {

struct CreateExtension {
  Ident name;
  bool if_not_exists = false;
  bool cascade = false;
  // Empty when the clause was not written, as with version, so an omitted schema differs from any
  // named one.
  std::optional<Ident> schema;
  std::optional<Ident> version;

  QSQL_MEMBERS(name, if_not_exists, cascade, schema, version)
  bool operator==(const CreateExtension&) const = default;
  void fmt(Writer& w) const;
};

struct DropExtension {
  std::vector<Ident> names;
  bool if_exists = false;
  // One optional action, so the two words cannot both be set; empty when neither was written.
  std::optional<ReferentialAction> cascade_or_restrict;

  QSQL_MEMBERS(names, if_exists, cascade_or_restrict)
  bool operator==(const DropExtension&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_EXTENSION_BOXES(X) X(CreateExtension) X(DropExtension)
QSQL_EXTENSION_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
