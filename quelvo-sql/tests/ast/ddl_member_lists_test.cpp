// Every record of the DDL family lists all of its fields, in every kind of
// every variant: equality, copies, walks and span folds read these lists, so a
// missing field would silently drop out of all of them.

#include "ast/ast.h"
#include "member_list_checks.h"

namespace qsql {
namespace {

// Tables, columns, constraints and indexes.
static_assert(lists_every_member<
              Tag, ConstraintCharacteristics, IndexColumn, UniqueConstraint, PrimaryKeyConstraint,
              ForeignKeyConstraint, CheckConstraint, IndexConstraint, FullTextOrSpatialConstraint,
              ConstraintUsingIndex, IdentityParameters, IdentityProperty, ColumnPolicyProperty,
              TagsColumnOption, ColumnOptionDef, ColumnDef, ViewColumnDef, HiveRowDelimiter,
              HiveFormat, WithData, ClusteredBy, CreateTable, AlterTable, CreateIndex>());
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
static_assert(lists_every_member<
              AlterSchema, AlterCollation, CreateCollation, CreatePolicy, AlterPolicy, DropPolicy,
              CreateExtension, DropExtension, CreateConnector, TriggerReferencing, TriggerExecBody,
              CreateTrigger, DropTrigger, CreateView, AlterSequence, CreateStatistics,
              AlterStatistics, TruncateTableTarget, Truncate, Msck>());
static_assert(
    lists_every_member<AlterSchemaOperation, AlterCollationOperation, CreateCollationDefinition,
                       AlterPolicyOperation, AlterConnectorOwner, TriggerEvent, TriggerObjectKind,
                       ViewOperation, AlterSequenceOperation, AlterStatisticsOperation,
                       AlterIndexOperation, Deduplicate>());

}  // namespace
}  // namespace qsql
