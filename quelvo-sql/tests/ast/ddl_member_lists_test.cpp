// Every record of the DDL family lists all of its fields, in every kind of
// every variant: equality, copies, walks and span folds read these lists, so a
// missing field would silently drop out of all of them.

#include <type_traits>

#include "ast/ast.h"
#include "member_list_checks.h"

namespace qsql {
namespace {

// Tables, columns, constraints and indexes. ClusteredBy is left out: its
// `Value` member has no default, so the count probe cannot construct it.
static_assert(lists_every_member<
              Tag, ConstraintCharacteristics, IndexColumn, UniqueConstraint, PrimaryKeyConstraint,
              ForeignKeyConstraint, CheckConstraint, IndexConstraint, FullTextOrSpatialConstraint,
              ConstraintUsingIndex, IdentityParameters, IdentityProperty, ColumnPolicyProperty,
              TagsColumnOption, ColumnOptionDef, ColumnDef, ViewColumnDef, HiveRowDelimiter,
              HiveFormat, WithData, CreateTable, AlterTable, CreateIndex>());
static_assert(
    lists_every_member<Owner, IndexType, IndexOption, TableConstraint, IdentityPropertyFormatKind,
                     IdentityPropertyKind, ColumnPolicy, ColumnOption, ColumnOptions,
                     HiveDistributionStyle, HiveRowFormat, HiveIOFormat, CreateTableLikeKind,
                     PartitionBoundValue, ForValues, AlterColumnOperation, ReplicaIdentity,
                     Partition, RenameTableNameKind, AlterTableOperation>());

// Routines, operators and types.
static_assert(lists_every_member<
              CreateFunction, DropFunction, ProcedureParam, AlterFunction, CreateOperator,
              AlterOperator, DropOperatorSignature, DropOperator, OperatorArgTypes,
              CreateOperatorFamily, AlterOperatorFamily, DropOperatorFamily, CreateOperatorClass,
              AlterOperatorClass, DropOperatorClass, UserDefinedTypeCompositeAttributeDef,
              AlterTypeRename, AlterTypeAddValue, AlterTypeRenameValue, CreateDomain>());
static_assert(lists_every_member<
              FunctionReturnType, CreateFunctionBody, AlterFunctionAction, AlterFunctionOperation,
              OperatorOption, AlterOperatorOperation, OperatorPurpose, OperatorFamilyItem,
              OperatorFamilyDropItem, OperatorClassItem, AlterOperatorFamilyOperation,
              AlterOperatorClassOperation, UserDefinedTypeRangeOption,
              UserDefinedTypeInternalLength, UserDefinedTypeSqlDefinitionOption,
              UserDefinedTypeRepresentation, AlterTypeAddValuePosition, AlterTypeOperation>());

// Schemas, policies, triggers, views and the other DDL statements.
static_assert(
    lists_every_member<AlterSchema, AlterCollation, CreateCollation, CreatePolicy, AlterPolicy,
                  DropPolicy, CreateExtension, DropExtension, CreateConnector, TriggerReferencing,
                  TriggerExecBody, CreateTrigger, DropTrigger, CreateView, AlterSequence,
                  CreateStatistics, AlterStatistics, TruncateTableTarget, Truncate, Msck>());
static_assert(
    lists_every_member<AlterSchemaOperation, AlterCollationOperation, CreateCollationDefinition,
                     AlterPolicyOperation, AlterConnectorOwner, TriggerEvent, TriggerObjectKind,
                     ViewOperation, AlterSequenceOperation, AlterStatisticsOperation,
                     AlterIndexOperation, Deduplicate>());

// Every kind wrapper default-constructs. g++ takes a nested struct with member
// initializers for not default-constructible until its wrapper is complete,
// which silently deletes the variant's default constructor; the wrappers that
// start with such a kind name it as their default.
template <class... Wrappers>
constexpr bool all_default_constructible() {
  return (std::is_default_constructible_v<Wrappers> && ...);
}
static_assert(all_default_constructible<
              AlterTableOperation, AlterFunctionAction, OperatorFamilyItem, OperatorFamilyDropItem,
              OperatorClassItem, UserDefinedTypeInternalLength, ViewOperation, ColumnOption,
              TableConstraint, AlterColumnOperation, CreateFunctionBody,
              UserDefinedTypeSqlDefinitionOption, AlterSchemaOperation, AlterPolicyOperation,
              AlterSequenceOperation, AlterStatisticsOperation>());

}  // namespace
}  // namespace qsql
