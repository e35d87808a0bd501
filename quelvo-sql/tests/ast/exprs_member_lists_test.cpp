// Every record of the expression family lists all of its fields, in every
// kind of every variant: equality, copies, walks and span folds read these
// lists, so a missing field would silently drop out of all of them. Each list
// names the fields in declaration order, each once.

#include "ast/ast.h"
#include "member_list_checks.h"

namespace qsql {
namespace {

// Names, values, calls, windows and the other records of expressions.
QSQL_CHECK_MEMBER_LISTS(
    ExprRecords, Ident, ObjectNamePartFunction, ObjectName, ValueWithSpan, KeyValueOption,
    KeyValueOptions, StageParamsObject, StageLoadSelectItem, FileStagingCommand, StructField,
    UnionField, WindowFrame, WindowSpec, HavingBound, FunctionArgumentList, Function,
    OperateFunctionArg, LambdaFunctionParameter, LambdaFunction, JsonPath, BeginEndStatements,
    ConditionalStatementBlock, CaseWhen, Interval, TypedString, DictionaryField, MapEntry, Map,
    Array, MemberOf)

// Every kind of every variant of the family.
QSQL_CHECK_MEMBER_LISTS(
    ExprKinds, ObjectNamePart, Value, DateTimeField, KeyValueOptionKind, BinaryOperator,
    CharacterLength, BinaryLength, NumericPrecision, EnumMember, ArrayTypeBrackets, DataType,
    OneOrMany<LambdaFunctionParameter>, OneOrMany<Expr>, WindowFrameBound, WindowType,
    FunctionArgExpr, FunctionArg, FunctionArgumentClause, FunctionArguments, Subscript, AccessExpr,
    JsonPathElem, ConditionalStatements, ValueWithTimeZone, CeilFloorKind, Expr)

}  // namespace
}  // namespace qsql
