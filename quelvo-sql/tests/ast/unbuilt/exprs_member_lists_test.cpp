// Every record of the expression family lists all of its fields, in every
// kind of every variant: equality, copies, walks and span folds read these
// lists, so a missing field would silently drop out of all of them.

#include <cstddef>
#include <utility>
#include <variant>

#include "ast/ast.h"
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

// Kinds held here whose records belong to later families; those check their own.
template <class T>
constexpr bool declared_elsewhere = false;
template <>
constexpr bool declared_elsewhere<Query> = true;
template <>
constexpr bool declared_elsewhere<WildcardAdditionalOptions> = true;
template <>
constexpr bool declared_elsewhere<ListAggOnOverflow> = true;
template <>
constexpr bool declared_elsewhere<JsonReturningClause> = true;

// A struct rather than a function so that a failure names the record.
template <class T>
struct CheckRecord {
  static_assert(lists_every_field<T>, "the member list misses a field");
  static constexpr bool ok = true;
};

template <class T>
constexpr bool check_kind() {
  using Record = typename Unboxed<T>::type;
  if constexpr (std::is_class_v<Record> && !declared_elsewhere<Record>) {
    return CheckRecord<Record>::ok;
  } else {
    return true;
  }
}

// The wrapper itself and every alternative of its `kind`.
template <class Wrapper>
constexpr bool check_every_kind() {
  using Kind = decltype(Wrapper::kind);
  return CheckRecord<Wrapper>::ok &&
         []<std::size_t... I>(std::index_sequence<I...>) {
           return (check_kind<std::variant_alternative_t<I, Kind>>() && ...);
         }(std::make_index_sequence<std::variant_size_v<Kind>>());
}

template <class... Records>
constexpr bool check_records() {
  return (CheckRecord<Records>::ok && ...);
}

static_assert(check_records<Ident, ObjectNamePartFunction, ObjectName, ValueWithSpan,
                            KeyValueOption, KeyValueOptions, StageParamsObject,
                            StageLoadSelectItem, FileStagingCommand, StructField, UnionField,
                            WindowFrame, WindowSpec, HavingBound, FunctionArgumentList, Function,
                            OperateFunctionArg, LambdaFunctionParameter, LambdaFunction, JsonPath,
                            BeginEndStatements, ConditionalStatementBlock, CaseWhen, Interval,
                            TypedString, DictionaryField, MapEntry, Map, Array, MemberOf>());

static_assert(check_every_kind<ObjectNamePart>());
static_assert(check_every_kind<Value>());
static_assert(check_every_kind<DateTimeField>());
static_assert(check_every_kind<KeyValueOptionKind>());
static_assert(check_every_kind<BinaryOperator>());
static_assert(check_every_kind<CharacterLength>());
static_assert(check_every_kind<BinaryLength>());
static_assert(check_every_kind<NumericPrecision>());
static_assert(check_every_kind<EnumMember>());
static_assert(check_every_kind<ArrayTypeBrackets>());
static_assert(check_every_kind<DataType>());
static_assert(check_every_kind<OneOrMany<LambdaFunctionParameter>>());
static_assert(check_every_kind<OneOrMany<Expr>>());
static_assert(check_every_kind<WindowFrameBound>());
static_assert(check_every_kind<WindowType>());
static_assert(check_every_kind<FunctionArgExpr>());
static_assert(check_every_kind<FunctionArg>());
static_assert(check_every_kind<FunctionArgumentClause>());
static_assert(check_every_kind<FunctionArguments>());
static_assert(check_every_kind<Subscript>());
static_assert(check_every_kind<AccessExpr>());
static_assert(check_every_kind<JsonPathElem>());
static_assert(check_every_kind<ConditionalStatements>());
static_assert(check_every_kind<ValueWithTimeZone>());
static_assert(check_every_kind<CeilFloorKind>());
static_assert(check_every_kind<Expr>());

}  // namespace
}  // namespace qsql
