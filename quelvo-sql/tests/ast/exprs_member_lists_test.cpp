// Every record of the expression family lists all of its fields, in every
// kind of every variant: equality, copies, walks and span folds read these
// lists, so a missing field would silently drop out of all of them.

#include "ast/ast.h"
#include "member_list_checks.h"

namespace qsql {
namespace {

static_assert(lists_every_member<Ident, ObjectNamePartFunction, ObjectName, ValueWithSpan,
                            KeyValueOption, KeyValueOptions, StageParamsObject,
                            StageLoadSelectItem, FileStagingCommand, StructField, UnionField,
                            WindowFrame, WindowSpec, HavingBound, FunctionArgumentList, Function,
                            OperateFunctionArg, LambdaFunctionParameter, LambdaFunction, JsonPath,
                            BeginEndStatements, ConditionalStatementBlock, CaseWhen, Interval,
                            TypedString, DictionaryField, MapEntry, Map, Array, MemberOf>());

static_assert(lists_every_member<ObjectNamePart>());
static_assert(lists_every_member<Value>());
static_assert(lists_every_member<DateTimeField>());
static_assert(lists_every_member<KeyValueOptionKind>());
static_assert(lists_every_member<BinaryOperator>());
static_assert(lists_every_member<CharacterLength>());
static_assert(lists_every_member<BinaryLength>());
static_assert(lists_every_member<NumericPrecision>());
static_assert(lists_every_member<EnumMember>());
static_assert(lists_every_member<ArrayTypeBrackets>());
static_assert(lists_every_member<DataType>());
static_assert(lists_every_member<OneOrMany<LambdaFunctionParameter>>());
static_assert(lists_every_member<OneOrMany<Expr>>());
static_assert(lists_every_member<WindowFrameBound>());
static_assert(lists_every_member<WindowType>());
static_assert(lists_every_member<FunctionArgExpr>());
static_assert(lists_every_member<FunctionArg>());
static_assert(lists_every_member<FunctionArgumentClause>());
static_assert(lists_every_member<FunctionArguments>());
static_assert(lists_every_member<Subscript>());
static_assert(lists_every_member<AccessExpr>());
static_assert(lists_every_member<JsonPathElem>());
static_assert(lists_every_member<ConditionalStatements>());
static_assert(lists_every_member<ValueWithTimeZone>());
static_assert(lists_every_member<CeilFloorKind>());
static_assert(lists_every_member<Expr>());

}  // namespace
}  // namespace qsql
