// Every record of the DDL family lists all of its fields, in every kind of
// every variant: equality, copies, walks and span folds read these lists, so a
// missing field would silently drop out of all of them.

#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

#include "ast/ast.h"
#include "ast/statement.h"
#include "util/field_count.h"

namespace qsql {
namespace {

template <class T>
struct Unboxed {
  using type = T;
};
template <class T>
struct Unboxed<Box<T>> {
  using type = T;
};

// A struct rather than a function so that a failure names the record.
template <class T>
struct CheckRecord {
  static_assert(lists_every_field<T>, "the member list misses a field");
  static constexpr bool ok = true;
};

// Wrappers with out-of-line special members are no aggregates and cannot be
// counted; their one field, `kind`, is what their member list names.
template <class T>
constexpr bool check_kind() {
  using Record = typename Unboxed<T>::type;
  if constexpr (std::is_class_v<Record> && std::is_aggregate_v<Record>) {
    return CheckRecord<Record>::ok;
  } else {
    return true;
  }
}

// The wrapper itself and every alternative of its `kind`.
template <class... Wrappers>
constexpr bool check_every_kind() {
  return ([]<class Wrapper>() {
    using Kind = decltype(Wrapper::kind);
    return check_kind<Wrapper>()&&[]<std::size_t... I>(std::index_sequence<I...>) {
      return (check_kind<std::variant_alternative_t<I, Kind>>() && ...);
    }
    (std::make_index_sequence<std::variant_size_v<Kind>>());
  }.template operator()<Wrappers>() &&
          ...);
}

template <class... Records>
constexpr bool check_records() {
  return (CheckRecord<Records>::ok && ...);
}

// Tables, columns, constraints and indexes. ClusteredBy is left out: its
// `Value` member has no default, so the count probe cannot construct it.
static_assert(check_records<
              Tag, ConstraintCharacteristics, IndexColumn, UniqueConstraint, PrimaryKeyConstraint,
              ForeignKeyConstraint, CheckConstraint, IndexConstraint, FullTextOrSpatialConstraint,
              ConstraintUsingIndex, IdentityParameters, IdentityProperty, ColumnPolicyProperty,
              TagsColumnOption, ColumnOptionDef, ColumnDef, ViewColumnDef, HiveRowDelimiter,
              HiveFormat, WithData, CreateTable, AlterTable, CreateIndex>());
static_assert(
    check_every_kind<Owner, IndexType, IndexOption, TableConstraint, IdentityPropertyFormatKind,
                     IdentityPropertyKind, ColumnPolicy, ColumnOption, ColumnOptions,
                     HiveDistributionStyle, HiveRowFormat, HiveIOFormat, CreateTableLikeKind,
                     PartitionBoundValue, ForValues, AlterColumnOperation, ReplicaIdentity,
                     Partition, RenameTableNameKind, AlterTableOperation>());

// Routines, operators and types.
static_assert(check_records<
              CreateFunction, DropFunction, ProcedureParam, AlterFunction, CreateOperator,
              AlterOperator, DropOperatorSignature, DropOperator, OperatorArgTypes,
              CreateOperatorFamily, AlterOperatorFamily, DropOperatorFamily, CreateOperatorClass,
              AlterOperatorClass, DropOperatorClass, UserDefinedTypeCompositeAttributeDef,
              AlterTypeRename, AlterTypeAddValue, AlterTypeRenameValue, CreateDomain>());
static_assert(check_every_kind<
              FunctionReturnType, CreateFunctionBody, AlterFunctionAction, AlterFunctionOperation,
              OperatorOption, AlterOperatorOperation, OperatorPurpose, OperatorFamilyItem,
              OperatorFamilyDropItem, OperatorClassItem, AlterOperatorFamilyOperation,
              AlterOperatorClassOperation, UserDefinedTypeRangeOption,
              UserDefinedTypeInternalLength, UserDefinedTypeSqlDefinitionOption,
              UserDefinedTypeRepresentation, AlterTypeAddValuePosition, AlterTypeOperation>());

// Schemas, policies, triggers, views and the other DDL statements.
static_assert(
    check_records<AlterSchema, AlterCollation, CreateCollation, CreatePolicy, AlterPolicy,
                  DropPolicy, CreateExtension, DropExtension, CreateConnector, TriggerReferencing,
                  TriggerExecBody, CreateTrigger, DropTrigger, CreateView, AlterSequence,
                  CreateStatistics, AlterStatistics, TruncateTableTarget, Truncate, Msck>());
static_assert(
    check_every_kind<AlterSchemaOperation, AlterCollationOperation, CreateCollationDefinition,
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
