// Every record of the DDL family lists all of its fields, in every kind of
// every variant: equality, copies, walks and span folds read these lists, so a
// missing field would silently drop out of all of them. Each list names the
// fields in declaration order, each once.

#include "ast/ast.h"
#include "member_list_checks.h"

namespace qsql {
namespace {

// Tables, columns, constraints and indexes.
QSQL_CHECK_MEMBER_LISTS(
    DdlTableRecords, Tag, ConstraintCharacteristics, IndexColumn, UniqueConstraint,
    PrimaryKeyConstraint, ForeignKeyConstraint, CheckConstraint, IndexConstraint,
    FullTextOrSpatialConstraint, ConstraintUsingIndex, IdentityParameters, IdentityProperty,
    ColumnPolicyProperty, TagsColumnOption, ColumnOptionDef, ColumnDef, ViewColumnDef,
    HiveRowDelimiter, HiveFormat, WithData, ClusteredBy, CreateTable, AlterTable, CreateIndex)
QSQL_CHECK_MEMBER_LISTS(
    DdlTableKinds, Owner, IndexType, IndexOption, TableConstraint, IdentityPropertyFormatKind,
    IdentityPropertyKind, ColumnPolicy, ColumnOption, ColumnOptions, HiveDistributionStyle,
    HiveRowFormat, HiveIOFormat, CreateTableLikeKind, PartitionBoundValue, ForValues,
    AlterColumnOperation, ReplicaIdentity, Partition, RenameTableNameKind, AlterTableOperation)

// Routines, operators and types.
QSQL_CHECK_MEMBER_LISTS(
    DdlRoutineRecords, CreateFunction, DropFunction, ProcedureParam, AlterFunction, CreateOperator,
    AlterOperator, DropOperatorSignature, DropOperator, OperatorArgTypes, CreateOperatorFamily,
    AlterOperatorFamily, DropOperatorFamily, CreateOperatorClass, AlterOperatorClass,
    DropOperatorClass, UserDefinedTypeCompositeAttributeDef, AlterTypeRename, AlterTypeAddValue,
    AlterTypeRenameValue, CreateDomain)
QSQL_CHECK_MEMBER_LISTS(
    DdlRoutineKinds, FunctionReturnType, CreateFunctionBody, AlterFunctionAction,
    AlterFunctionOperation, OperatorOption, AlterOperatorOperation, OperatorPurpose,
    OperatorFamilyItem, OperatorFamilyDropItem, OperatorClassItem, AlterOperatorFamilyOperation,
    AlterOperatorClassOperation, UserDefinedTypeRangeOption, UserDefinedTypeInternalLength,
    UserDefinedTypeSqlDefinitionOption, UserDefinedTypeRepresentation, AlterTypeAddValuePosition,
    AlterTypeOperation)

// Schemas, policies, triggers, views and the other DDL statements.
QSQL_CHECK_MEMBER_LISTS(
    DdlSchemaRecords, AlterSchema, AlterCollation, CreateCollation, CreatePolicy, AlterPolicy,
    DropPolicy, CreateExtension, DropExtension, CreateConnector, TriggerReferencing,
    TriggerExecBody, CreateTrigger, DropTrigger, CreateView, AlterSequence, CreateStatistics,
    AlterStatistics, TruncateTableTarget, Truncate, Msck)
QSQL_CHECK_MEMBER_LISTS(
    DdlSchemaKinds, AlterSchemaOperation, AlterCollationOperation, CreateCollationDefinition,
    AlterPolicyOperation, AlterConnectorOwner, TriggerEvent, TriggerObjectKind, ViewOperation,
    AlterSequenceOperation, AlterStatisticsOperation, AlterIndexOperation, Deduplicate)

}  // namespace
}  // namespace qsql
