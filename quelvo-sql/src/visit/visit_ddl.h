/*
 * Declares a pair of `visit` overloads for each DDL type from two macro lists, one per source file
 * that compiles them. Each list takes a macro `X` and applies it to every name, so the same list
 * can produce declarations here and definitions through `QSQL_DEFINE_VISIT`. When the generic
 * `walk` meets a member whose type has its own `visit`, it calls that function, leaves aside, and
 * the function walks the members in place and comes back through `walk` for each of them. The
 * definitions are ordinary functions, not inline ones, so a name belongs in one list only: a
 * second definition of the same `visit` fails to compile or to link.
 */
#pragma once
// The walks of the tables, columns, constraints and the other CREATE, ALTER and
// DROP payloads: `visit` of each type below, in both forms. A record added to
// the family goes into one of these lists, or it is walked inline in every walk
// that meets it.

#include "ast/ast_ddl.h"
#include "visit/declare_visit.h"

namespace qsql {

// Compiled in visit_table_ddl.cpp.
#define QSQL_VISIT_TABLE_DDL_TYPES(X) \
  X(Tag) X(Owner) X(ConstraintCharacteristics) X(IndexType) X(IndexOption) X(IndexColumn) \
  X(UniqueConstraint) X(PrimaryKeyConstraint) X(ForeignKeyConstraint) X(CheckConstraint) \
  X(IndexConstraint) X(FullTextOrSpatialConstraint) X(ConstraintUsingIndex) X(TableConstraint) \
  X(IdentityParameters) X(IdentityPropertyFormatKind) X(IdentityProperty) \
  X(IdentityPropertyKind) X(ColumnPolicyProperty) X(ColumnPolicy) X(TagsColumnOption) \
  X(ColumnOption) X(ColumnOptionDef) X(ColumnDef) X(ColumnOptions) X(ViewColumnDef) \
  X(HiveDistributionStyle) X(HiveRowDelimiter) X(HiveRowFormat) X(HiveIOFormat) X(HiveFormat) \
  X(CreateTableLikeKind) X(ClusteredBy) X(PartitionBoundValue) X(ForValues) X(WithData) \
  X(RareTableClauses) X(CreateTable) X(AlterColumnOperation) X(ReplicaIdentity) X(Partition) \
  X(RenameTableNameKind) X(AlterTableOperation) X(AlterTable) X(CreateIndex)

// Compiled in visit_object_ddl.cpp.
#define QSQL_VISIT_OBJECT_DDL_TYPES(X) \
  X(FunctionReturnType) X(CreateFunctionBody) X(CreateFunction) X(DropFunction) \
  X(ProcedureParam) X(AlterFunctionAction) X(AlterFunctionOperation) X(AlterFunction) \
  X(OperatorOption) X(CreateOperator) X(AlterOperatorOperation) X(AlterOperator) \
  X(DropOperatorSignature) X(DropOperator) X(OperatorPurpose) X(OperatorArgTypes) \
  X(OperatorFamilyItem) X(OperatorFamilyDropItem) X(OperatorClassItem) X(CreateOperatorFamily) \
  X(AlterOperatorFamilyOperation) X(AlterOperatorFamily) X(DropOperatorFamily) \
  X(CreateOperatorClass) X(AlterOperatorClassOperation) X(AlterOperatorClass) \
  X(DropOperatorClass) X(UserDefinedTypeCompositeAttributeDef) X(UserDefinedTypeRangeOption) \
  X(UserDefinedTypeInternalLength) X(UserDefinedTypeSqlDefinitionOption) \
  X(UserDefinedTypeRepresentation) X(AlterTypeRename) X(AlterTypeAddValuePosition) \
  X(AlterTypeAddValue) X(AlterTypeRenameValue) X(AlterTypeOperation) X(CreateDomain) \
  X(AlterSchemaOperation) X(AlterSchema) X(AlterCollationOperation) X(AlterCollation) \
  X(CreateCollationDefinition) X(CreateCollation) X(CreatePolicy) X(AlterPolicyOperation) \
  X(AlterPolicy) X(DropPolicy) X(CreateExtension) X(DropExtension) X(CreateConnector) \
  X(AlterConnectorOwner) X(TriggerEvent) X(TriggerObjectKind) X(TriggerReferencing) \
  X(TriggerExecBody) X(CreateTrigger) X(DropTrigger) X(CreateView) X(ViewOperation) \
  X(AlterSequenceOperation) X(AlterSequence) X(CreateStatistics) X(AlterStatisticsOperation) \
  X(AlterStatistics) X(TruncateTableTarget) X(Truncate) X(Msck) X(AlterIndexOperation) \
  X(Deduplicate)

// `X(Tag)` becomes `QSQL_DECLARE_VISIT(Tag)` here. Both lists are declared together, whichever
// file compiles them, so a table record that holds an object record, or the reverse, finds the
// other's `visit` already declared.
QSQL_VISIT_TABLE_DDL_TYPES(QSQL_DECLARE_VISIT)
QSQL_VISIT_OBJECT_DDL_TYPES(QSQL_DECLARE_VISIT)

}  // namespace qsql
