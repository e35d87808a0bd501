/*
 * Models what ALTER TABLE ... ALTER COLUMN changes, as one wrapper around a variant with an
 * alternative for each form. Forms that need no data are empty structs, so the type alone carries
 * their meaning. The operation does not name its column; AlterTableOperation::AlterColumn pairs
 * the two.
 */
#pragma once

#include <optional>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/column.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// Incomplete here, which std::vector permits for its element type. The full definition must be
// visible wherever members of such a vector are instantiated, for example to copy or destroy it.
struct SequenceOptions;

// What ALTER TABLE ... ALTER COLUMN does to the column.
struct AlterColumnOperation {
  struct SetNotNull {
    QSQL_MEMBERS()
    bool operator==(const SetNotNull&) const = default;
  };
  struct DropNotNull {
    QSQL_MEMBERS()
    bool operator==(const DropNotNull&) const = default;
  };
  struct SetDefault {
    Expr value;

    QSQL_MEMBERS(value)
    bool operator==(const SetDefault&) const = default;
  };
  struct DropDefault {
    QSQL_MEMBERS()
    bool operator==(const DropDefault&) const = default;
  };
  struct DropIdentity {
    bool if_exists = false;

    QSQL_MEMBERS(if_exists)
    bool operator==(const DropIdentity&) const = default;
  };
  struct DropExpression {
    bool if_exists = false;

    QSQL_MEMBERS(if_exists)
    bool operator==(const DropExpression&) const = default;
  };
  struct SetStorage {
    ColumnStorage storage{};

    QSQL_MEMBERS(storage)
    bool operator==(const SetStorage&) const = default;
  };
  struct SetDataType {
    DataType data_type;
    std::optional<Expr> using_;
    // SET DATA TYPE rather than TYPE was written.
    bool had_set = false;

    QSQL_MEMBERS(data_type, using_, had_set)
    bool operator==(const SetDataType&) const = default;
  };
  // ADD GENERATED ... AS IDENTITY; a present option list renders its
  // parentheses even when empty.
  struct AddGenerated {
    std::optional<GeneratedAs> generated_as;
    std::optional<std::vector<SequenceOptions>> sequence_options;

    QSQL_MEMBERS(generated_as, sequence_options)
    bool operator==(const AddGenerated&) const = default;
  };

  // A default-constructed operation holds the first alternative, so one that was never assigned
  // reads as SET NOT NULL.
  Variant<SetNotNull, DropNotNull, SetDefault, DropDefault, DropIdentity, DropExpression,
          SetStorage, SetDataType, AddGenerated>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(AlterColumnOperation)
  void fmt(Writer& w) const;
};

}  // namespace qsql
