/*
 * Represents an ALTER SEQUENCE statement: a sequence name, an IF EXISTS flag and exactly one
 * operation. The operation either changes the sequence's own options or gives it a new owner, name
 * or schema, so two of these need two statements.
 */
#pragma once
// ALTER SEQUENCE.

#include <optional>
#include <string>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/owner.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct SequenceOptions;

struct AlterSequenceOperation {
  struct Options {
    std::optional<DataType> data_type;
    // Not optional, unlike the list in AlterColumnOperation::AddGenerated: the options stand
    // without parentheses here, so an empty list and no list are the same thing.
    std::vector<SequenceOptions> sequence_options;
    std::optional<ObjectName> owned_by;

    QSQL_MEMBERS(data_type, sequence_options, owned_by)
    bool operator==(const Options&) const = default;
  };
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

  Variant<Options, OwnerTo, RenameTo, SetSchema> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterSequenceOperation&) const = default;
  void fmt(Writer& w) const;
};

struct AlterSequence {
  bool if_exists = false;
  ObjectName name;
  AlterSequenceOperation operation;

  QSQL_MEMBERS(if_exists, name, operation)
  bool operator==(const AlterSequence&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_table_ddl.cpp.
#define QSQL_ALTER_SEQUENCE_BOXES(X) X(AlterSequence)
QSQL_ALTER_SEQUENCE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
