/*
 * Holds an ALTER TABLE statement as a tree. AlterTable has the table name, the flags written
 * around it and an ordered list of AlterTableOperation, each a variant with one kind of change.
 * Operations reuse smaller wrappers for partitions, replica identity, the new table name and
 * column changes. Several fields record only how something was spelled, such as an optional
 * keyword or equals sign, and they count when two operations of the same kind are compared. Each
 * wrapper has its own fmt, so rendering can descend from the statement through its operations to
 * their parts.
 */
#pragma once
// ALTER TABLE and its operations.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/alter_column.h"
#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/column.h"
#include "ast/constraint.h"
#include "ast/drop_behavior.h"
#include "ast/owner.h"
#include "lexer/token.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// Unlike the two enums below, this one has no text table here. AlterTable holds it as an optional,
// so a table without such a type needs no enumerator.
enum class AlterTableType : std::uint8_t { Iceberg, Dynamic, External };

// Default is the DEFAULT keyword as written. A statement without an ALGORITHM clause has no
// Algorithm operation at all.
enum class AlterTableAlgorithm : std::uint8_t { Default, Instant, Inplace, Copy };

// Indexed by enumerator value, so the order must follow AlterTableAlgorithm.
inline constexpr auto kAlterTableAlgorithmTexts =
    std::to_array<std::string_view>({"DEFAULT", "INSTANT", "INPLACE", "COPY"});
// Copy is 3, so four texts are needed. The check names the last enumerator and has to be changed
// if another follows it; it does not notice texts in the wrong order.
static_assert(kAlterTableAlgorithmTexts.size() ==
              static_cast<std::size_t>(AlterTableAlgorithm::Copy) + 1);
// Inplace has the value 2 and yields "INPLACE". An out-of-range value would index past the array,
// as there is no check.
constexpr std::string_view to_sql(AlterTableAlgorithm value) {
  return kAlterTableAlgorithmTexts[static_cast<std::size_t>(value)];
}

enum class AlterTableLock : std::uint8_t { Default, None, Shared, Exclusive };

// Indexed by enumerator value, in the order of AlterTableLock.
inline constexpr auto kAlterTableLockTexts =
    std::to_array<std::string_view>({"DEFAULT", "NONE", "SHARED", "EXCLUSIVE"});
// Exclusive is 3 and last, which makes four texts; the same limits apply as for the algorithm
// texts.
static_assert(kAlterTableLockTexts.size() ==
              static_cast<std::size_t>(AlterTableLock::Exclusive) + 1);
constexpr std::string_view to_sql(AlterTableLock value) {
  return kAlterTableLockTexts[static_cast<std::size_t>(value)];
}

// REPLICA IDENTITY of a table.
struct ReplicaIdentity {
  struct Nothing {
    QSQL_MEMBERS()
    bool operator==(const Nothing&) const = default;
  };
  struct Full {
    QSQL_MEMBERS()
    bool operator==(const Full&) const = default;
  };
  struct Default {
    QSQL_MEMBERS()
    bool operator==(const Default&) const = default;
  };
  struct Index {
    Ident index_name;

    QSQL_MEMBERS(index_name)
    bool operator==(const Index&) const = default;
  };

  // Nothing is the first kind, so a default-constructed value means REPLICA IDENTITY NOTHING and
  // not DEFAULT. Code that wants Default must assign it.
  Variant<Nothing, Full, Default, Index> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ReplicaIdentity&) const = default;
  void fmt(Writer& w) const;
};

// A partition named by ID, by expression, as a part, or as a list.
struct Partition {
  struct Identifier {
    Ident id;

    QSQL_MEMBERS(id)
    bool operator==(const Identifier&) const = default;
  };
  struct Expr {
    // Qualified because the enclosing struct is itself called Expr. Plain Expr would name that
    // incomplete nested type here, and would still name it in Part and Partitions below.
    qsql::Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Expr&) const = default;
  };
  // Carries the same data as Expr; only the choice of alternative tells a part from a partition.
  struct Part {
    qsql::Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Part&) const = default;
  };
  struct Partitions {
    std::vector<qsql::Expr> exprs;

    QSQL_MEMBERS(exprs)
    bool operator==(const Partitions&) const = default;
  };

  Variant<Identifier, Expr, Part, Partitions> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const Partition&) const = default;
  void fmt(Writer& w) const;
};

// The new name of RENAME AS / RENAME TO.
struct RenameTableNameKind {
  struct As {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const As&) const = default;
  };
  struct To {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const To&) const = default;
  };

  // Both kinds hold just a name, so the alternative is what remembers whether AS or TO was
  // written.
  Variant<As, To> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const RenameTableNameKind&) const = default;
  void fmt(Writer& w) const;
};

// One operation of ALTER TABLE; also the trailing ALGORITHM and LOCK options
// of CREATE INDEX.
struct AlterTableOperation {
  struct AddConstraint {
    // No member initializers in a first kind: g++ takes such a nested struct for
    // not default-constructible while its wrapper is incomplete, which deletes
    // the variant's default constructor. The variant value-initializes it.
    TableConstraint constraint;
    // A plain local AddConstraint leaves this unset, since it has no initializer. Create one with
    // braces, as in AddConstraint{}, to get false.
    bool not_valid;

    QSQL_MEMBERS(constraint, not_valid)
    bool operator==(const AddConstraint&) const = default;
  };
  struct AlterConstraint {
    Ident name;
    ConstraintCharacteristics characteristics;

    QSQL_MEMBERS(name, characteristics)
    bool operator==(const AlterConstraint&) const = default;
  };
  struct AddColumn {
    // Whether the optional word COLUMN was written. ADD COLUMN a INT and ADD a INT therefore
    // compare unequal, though they mean the same.
    bool column_keyword = false;
    bool if_not_exists = false;
    ColumnDef column_def;
    // MySQL's FIRST or AFTER; unset when the statement gives no position.
    std::optional<MySQLColumnPosition> column_position;

    QSQL_MEMBERS(column_keyword, if_not_exists, column_def, column_position)
    bool operator==(const AddColumn&) const = default;
  };
  struct AddProjection {
    bool if_not_exists = false;
    Ident name;
    ProjectionSelect select;

    QSQL_MEMBERS(if_not_exists, name, select)
    bool operator==(const AddProjection&) const = default;
  };
  struct DropProjection {
    bool if_exists = false;
    Ident name;

    QSQL_MEMBERS(if_exists, name)
    bool operator==(const DropProjection&) const = default;
  };
  struct MaterializeProjection {
    bool if_exists = false;
    Ident name;
    // Unset when no partition was named, so the operation is not limited to one.
    std::optional<Ident> partition;

    QSQL_MEMBERS(if_exists, name, partition)
    bool operator==(const MaterializeProjection&) const = default;
  };
  struct ClearProjection {
    bool if_exists = false;
    Ident name;
    std::optional<Ident> partition;

    QSQL_MEMBERS(if_exists, name, partition)
    bool operator==(const ClearProjection&) const = default;
  };
  // In PostgreSQL, enabling and forcing row-level security are separate switches. That gives two
  // pairs of kinds, this one with EnableRowLevelSecurity and ForceRowLevelSecurity with
  // NoForceRowLevelSecurity.
  struct DisableRowLevelSecurity {
    QSQL_MEMBERS()
    bool operator==(const DisableRowLevelSecurity&) const = default;
  };
  struct DisableRule {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const DisableRule&) const = default;
  };
  struct DisableTrigger {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const DisableTrigger&) const = default;
  };
  struct DropConstraint {
    bool if_exists = false;
    Ident name;
    // Unset when neither CASCADE nor RESTRICT was written. A written RESTRICT stays distinct from
    // that, even where it is the database's default.
    std::optional<DropBehavior> drop_behavior;

    QSQL_MEMBERS(if_exists, name, drop_behavior)
    bool operator==(const DropConstraint&) const = default;
  };
  struct DropColumn {
    bool has_column_keyword = false;
    std::vector<Ident> column_names;
    // One flag for the whole list: DROP COLUMN IF EXISTS a, b has two names and a single IF
    // EXISTS.
    bool if_exists = false;
    std::optional<DropBehavior> drop_behavior;

    QSQL_MEMBERS(has_column_keyword, column_names, if_exists, drop_behavior)
    bool operator==(const DropColumn&) const = default;
  };
  struct AttachPartition {
    qsql::Partition partition;

    QSQL_MEMBERS(partition)
    bool operator==(const AttachPartition&) const = default;
  };
  struct DetachPartition {
    qsql::Partition partition;

    QSQL_MEMBERS(partition)
    bool operator==(const DetachPartition&) const = default;
  };
  struct FreezePartition {
    qsql::Partition partition;
    std::optional<Ident> with_name;

    QSQL_MEMBERS(partition, with_name)
    bool operator==(const FreezePartition&) const = default;
  };
  struct UnfreezePartition {
    qsql::Partition partition;
    std::optional<Ident> with_name;

    QSQL_MEMBERS(partition, with_name)
    bool operator==(const UnfreezePartition&) const = default;
  };
  // Needs no name, because a table has at most one primary key.
  struct DropPrimaryKey {
    std::optional<DropBehavior> drop_behavior;

    QSQL_MEMBERS(drop_behavior)
    bool operator==(const DropPrimaryKey&) const = default;
  };
  struct DropForeignKey {
    Ident name;
    std::optional<DropBehavior> drop_behavior;

    QSQL_MEMBERS(name, drop_behavior)
    bool operator==(const DropForeignKey&) const = default;
  };
  struct DropIndex {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const DropIndex&) const = default;
  };
  // The firing modes of rules and triggers are separate kinds, not one kind with a mode field. A
  // new mode therefore needs its own struct and its own entry in the variant.
  struct EnableAlwaysRule {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const EnableAlwaysRule&) const = default;
  };
  struct EnableAlwaysTrigger {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const EnableAlwaysTrigger&) const = default;
  };
  struct EnableReplicaRule {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const EnableReplicaRule&) const = default;
  };
  struct EnableReplicaTrigger {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const EnableReplicaTrigger&) const = default;
  };
  struct EnableRowLevelSecurity {
    QSQL_MEMBERS()
    bool operator==(const EnableRowLevelSecurity&) const = default;
  };
  struct ForceRowLevelSecurity {
    QSQL_MEMBERS()
    bool operator==(const ForceRowLevelSecurity&) const = default;
  };
  struct NoForceRowLevelSecurity {
    QSQL_MEMBERS()
    bool operator==(const NoForceRowLevelSecurity&) const = default;
  };
  struct EnableRule {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const EnableRule&) const = default;
  };
  struct EnableTrigger {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const EnableTrigger&) const = default;
  };
  struct RenamePartitions {
    // Each list describes a partition by its expressions, for example old (a = 1) and new (a = 2).
    // The type does not require the two lists to have equal length.
    std::vector<Expr> old_partitions;
    std::vector<Expr> new_partitions;

    QSQL_MEMBERS(old_partitions, new_partitions)
    bool operator==(const RenamePartitions&) const = default;
  };
  struct ReplicaIdentity {
    // Qualified because this nested struct hides the namespace-level ReplicaIdentity; unqualified,
    // the member would have the type of the struct that contains it.
    qsql::ReplicaIdentity identity;

    QSQL_MEMBERS(identity)
    bool operator==(const ReplicaIdentity&) const = default;
  };
  struct AddPartitions {
    bool if_not_exists = false;
    // Each element is a complete Partition of its own, whereas DropPartitions below keeps a flat
    // list of expressions.
    std::vector<qsql::Partition> new_partitions;

    QSQL_MEMBERS(if_not_exists, new_partitions)
    bool operator==(const AddPartitions&) const = default;
  };
  struct DropPartitions {
    std::vector<Expr> partitions;
    bool if_exists = false;

    QSQL_MEMBERS(partitions, if_exists)
    bool operator==(const DropPartitions&) const = default;
  };
  struct RenameColumn {
    Ident old_column_name;
    Ident new_column_name;

    QSQL_MEMBERS(old_column_name, new_column_name)
    bool operator==(const RenameColumn&) const = default;
  };
  struct RenameTable {
    RenameTableNameKind table_name;

    QSQL_MEMBERS(table_name)
    bool operator==(const RenameTable&) const = default;
  };
  // MySQL's CHANGE, which always takes two names. To alter only the type it repeats the name, so
  // CHANGE a a BIGINT has a in both fields. ModifyColumn is the form with a single name.
  struct ChangeColumn {
    Ident old_name;
    Ident new_name;
    DataType data_type;
    std::vector<ColumnOption> options;
    std::optional<MySQLColumnPosition> column_position;

    QSQL_MEMBERS(old_name, new_name, data_type, options, column_position)
    bool operator==(const ChangeColumn&) const = default;
  };
  struct ModifyColumn {
    Ident col_name;
    DataType data_type;
    std::vector<ColumnOption> options;
    std::optional<MySQLColumnPosition> column_position;

    QSQL_MEMBERS(col_name, data_type, options, column_position)
    bool operator==(const ModifyColumn&) const = default;
  };
  struct RenameConstraint {
    Ident old_name;
    Ident new_name;

    QSQL_MEMBERS(old_name, new_name)
    bool operator==(const RenameConstraint&) const = default;
  };
  struct AlterColumn {
    Ident column_name;
    // Says what happens to the column; the name above says which column, as the operation does not
    // know it.
    AlterColumnOperation op;

    QSQL_MEMBERS(column_name, op)
    bool operator==(const AlterColumn&) const = default;
  };
  struct SwapWith {
    ObjectName table_name;

    QSQL_MEMBERS(table_name)
    bool operator==(const SwapWith&) const = default;
  };
  // Shares its payload with SetOptionsParens and TableOptions. The three differ only in how the
  // options are written around the list, so the alternative must be chosen by syntax.
  struct SetTblProperties {
    std::vector<SqlOption> table_properties;

    QSQL_MEMBERS(table_properties)
    bool operator==(const SetTblProperties&) const = default;
  };
  struct OwnerTo {
    Owner new_owner;

    QSQL_MEMBERS(new_owner)
    bool operator==(const OwnerTo&) const = default;
  };
  struct ClusterBy {
    std::vector<Expr> exprs;

    QSQL_MEMBERS(exprs)
    bool operator==(const ClusterBy&) const = default;
  };
  struct DropClusteringKey {
    QSQL_MEMBERS()
    bool operator==(const DropClusteringKey&) const = default;
  };
  struct AlterSortKey {
    std::vector<Expr> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const AlterSortKey&) const = default;
  };
  struct SuspendRecluster {
    QSQL_MEMBERS()
    bool operator==(const SuspendRecluster&) const = default;
  };
  struct ResumeRecluster {
    QSQL_MEMBERS()
    bool operator==(const ResumeRecluster&) const = default;
  };
  struct Refresh {
    // Unset when no path was given, which differs from a path that is an empty string.
    std::optional<std::string> subpath;

    QSQL_MEMBERS(subpath)
    bool operator==(const Refresh&) const = default;
  };
  struct Suspend {
    QSQL_MEMBERS()
    bool operator==(const Suspend&) const = default;
  };
  struct Resume {
    QSQL_MEMBERS()
    bool operator==(const Resume&) const = default;
  };
  struct Algorithm {
    // Whether "=" was written: ALGORITHM=COPY sets it, ALGORITHM COPY does not. Lock and
    // AutoIncrement have the same flag.
    bool equals = false;
    AlterTableAlgorithm algorithm{};

    QSQL_MEMBERS(equals, algorithm)
    bool operator==(const Algorithm&) const = default;
  };
  struct Lock {
    bool equals = false;
    AlterTableLock lock{};

    QSQL_MEMBERS(equals, lock)
    bool operator==(const Lock&) const = default;
  };
  struct AutoIncrement {
    bool equals = false;
    ValueWithSpan value;

    QSQL_MEMBERS(equals, value)
    bool operator==(const AutoIncrement&) const = default;
  };
  struct ValidateConstraint {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const ValidateConstraint&) const = default;
  };
  struct SetOptionsParens {
    std::vector<SqlOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const SetOptionsParens&) const = default;
  };

  // MySQL's table options (ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 ...), as
  // CREATE TABLE writes them after its columns, blank-separated.
  struct TableOptions {
    std::vector<SqlOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const TableOptions&) const = default;
  };

  // A struct above can be stored only if it is listed here. AddConstraint is first and is what a
  // default-constructed operation holds. Moving a kind with member initializers, such as
  // AddColumn, to the front would run into the constructor problem described at AddConstraint.
  Variant<AddConstraint, AlterConstraint, AddColumn, AddProjection, DropProjection,
          MaterializeProjection, ClearProjection, DisableRowLevelSecurity, DisableRule,
          DisableTrigger, DropConstraint, DropColumn, AttachPartition, DetachPartition,
          FreezePartition, UnfreezePartition, DropPrimaryKey, DropForeignKey, DropIndex,
          EnableAlwaysRule, EnableAlwaysTrigger, EnableReplicaRule, EnableReplicaTrigger,
          EnableRowLevelSecurity, ForceRowLevelSecurity, NoForceRowLevelSecurity, EnableRule,
          EnableTrigger, RenamePartitions, ReplicaIdentity, AddPartitions, DropPartitions,
          RenameColumn, RenameTable, ChangeColumn, ModifyColumn, RenameConstraint, AlterColumn,
          SwapWith, SetTblProperties, OwnerTo, ClusterBy, DropClusteringKey, AlterSortKey,
          SuspendRecluster, ResumeRecluster, Refresh, Suspend, Resume, Algorithm, Lock,
          AutoIncrement, ValidateConstraint, SetOptionsParens, TableOptions>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(AlterTableOperation)
  void fmt(Writer& w) const;
};

struct AlterTable {
  ObjectName name;
  // The target service runs the change as a background job.
  bool async = false;
  bool if_exists = false;
  // PostgreSQL's ONLY, which keeps the change from reaching child tables. A "*" after the name
  // asks for the opposite and has its own flag below.
  bool only = false;
  // A "*" followed the name.
  bool has_asterisk = false;
  // In the order written. The order is part of equality, so the same changes listed in another
  // order make a different statement.
  std::vector<AlterTableOperation> operations;
  // Boxed: no dialect here writes them, and inline they made every kept
  // ALTER TABLE half as large again.
  std::optional<Box<HiveSetLocation>> location;
  std::optional<Box<Ident>> on_cluster;
  std::optional<AlterTableType> table_type;
  // The token that ended the statement, kept for its span; never rendered.
  TokenWithSpan end_token;

  // Lists end_token although equality skips it, so this list and the comparison below deliberately
  // differ. Because operator== is not defaulted, a new member takes part in comparison only once
  // it is added to that definition by hand.
  QSQL_MEMBERS(name, async, if_exists, only, has_asterisk, operations, location, on_cluster,
               table_type, end_token)
  // Every member but `end_token`: like a span, the position it carries is no
  // part of the statement, and the last token read may be gone from a
  // rendering that says the same (two adjacent strings written as one).
  bool operator==(const AlterTable& other) const;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_table_ddl.cpp.
#define QSQL_ALTER_TABLE_BOXES(X) X(AlterTable) X(HiveSetLocation) X(Ident)
// HiveSetLocation and Ident are in the list because AlterTable holds them boxed in location and
// on_cluster.
QSQL_ALTER_TABLE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
