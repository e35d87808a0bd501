/*
 * Holds the syntax tree nodes of three schema and collation statements as plain values. An ALTER
 * node pairs a target name with what to do to it, and each operation wraps a `kind` variant
 * holding exactly one of its nested structs, so code working on it has to dispatch on the
 * alternative. Equality is defaulted throughout and compares the fields in declaration order.
 */
#pragma once
// ALTER SCHEMA, ALTER COLLATION and CREATE COLLATION.

#include <optional>
#include <string>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/ast_statement_parts.h"
#include "ast/owner.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct AlterSchemaOperation {
  struct SetDefaultCollate {
    Expr collate;

    // The field names are listed by hand here and in the other structs. Defaulted equality picks
    // up a new field by itself; this list does not.
    QSQL_MEMBERS(collate)
    bool operator==(const SetDefaultCollate&) const = default;
  };
  struct AddReplica {
    Ident replica;
    // An absent list and an empty one are different values, and equality tells them apart.
    std::optional<std::vector<SqlOption>> options;

    QSQL_MEMBERS(replica, options)
    bool operator==(const AddReplica&) const = default;
  };
  struct DropReplica {
    Ident replica;

    QSQL_MEMBERS(replica)
    bool operator==(const DropReplica&) const = default;
  };
  struct SetOptionsParens {
    std::vector<SqlOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const SetOptionsParens&) const = default;
  };
  struct Rename {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Rename&) const = default;
  };
  struct OwnerTo {
    Owner owner;

    QSQL_MEMBERS(owner)
    bool operator==(const OwnerTo&) const = default;
  };

  Variant<SetDefaultCollate, AddReplica, DropReplica, SetOptionsParens, Rename, OwnerTo> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterSchemaOperation&) const = default;
  void fmt(Writer& w) const;
};

struct AlterSchema {
  ObjectName name;
  bool if_exists = false;
  // Holds any number of operations, while AlterCollation holds exactly one. Order counts: the same
  // two operations swapped compare unequal.
  std::vector<AlterSchemaOperation> operations;

  QSQL_MEMBERS(name, if_exists, operations)
  bool operator==(const AlterSchema&) const = default;
  void fmt(Writer& w) const;
};

struct AlterCollationOperation {
  struct RenameTo {
    Ident new_name;

    QSQL_MEMBERS(new_name)
    bool operator==(const RenameTo&) const = default;
  };
  // A separate type from AlterSchemaOperation::OwnerTo although the field is the same, so a
  // visitor for one variant does not cover the other.
  struct OwnerTo {
    Owner owner;

    QSQL_MEMBERS(owner)
    bool operator==(const OwnerTo&) const = default;
  };
  struct SetSchema {
    ObjectName schema_name;

    QSQL_MEMBERS(schema_name)
    bool operator==(const SetSchema&) const = default;
  };
  // Has no fields: being the chosen alternative is all it says.
  struct RefreshVersion {
    QSQL_MEMBERS()
    bool operator==(const RefreshVersion&) const = default;
  };

  Variant<RenameTo, OwnerTo, SetSchema, RefreshVersion> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterCollationOperation&) const = default;
  void fmt(Writer& w) const;
};

struct AlterCollation {
  ObjectName name;
  AlterCollationOperation operation;

  QSQL_MEMBERS(name, operation)
  bool operator==(const AlterCollation&) const = default;
  void fmt(Writer& w) const;
};

// A copy of an existing collation, or an option list.
struct CreateCollationDefinition {
  struct From {
    ObjectName collation;

    QSQL_MEMBERS(collation)
    bool operator==(const From&) const = default;
  };
  struct Options {
    std::vector<SqlOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const Options&) const = default;
  };

  // The order matters for default construction: a fresh definition is a From with a default name,
  // not an empty option list.
  Variant<From, Options> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CreateCollationDefinition&) const = default;
};

struct CreateCollation {
  bool if_not_exists = false;
  ObjectName name;
  CreateCollationDefinition definition;

  QSQL_MEMBERS(if_not_exists, name, definition)
  bool operator==(const CreateCollation&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_SCHEMA_DDL_BOXES(X) X(AlterSchema) X(AlterCollation) X(CreateCollation)
// Applies the macro to the three statement structs; the operation and definition types are held by
// value inside them and are not listed.
QSQL_SCHEMA_DDL_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
