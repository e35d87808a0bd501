#pragma once
// The walks of the names, values, data types, function calls and the other
// parts of expressions: `visit` of each type below, in both forms, compiled in
// visit_exprs.cpp. A record added to the family goes into this list, or it is
// walked inline in every walk that meets it.

#include "ast/ast_exprs.h"
#include "visit/declare_visit.h"

namespace qsql {

#define QSQL_VISIT_EXPRS_TYPES(X) \
  X(Ident) X(ObjectNamePartFunction) X(ObjectNamePart) X(ObjectName) X(Value) X(ValueWithSpan) \
  X(DateTimeField) X(KeyValueOptionKind) X(KeyValueOption) X(KeyValueOptions) \
  X(StageParamsObject) X(StageLoadSelectItem) X(FileStagingCommand) X(BinaryOperator) \
  X(CharacterLength) X(BinaryLength) X(NumericPrecision) X(EnumMember) X(ArrayTypeBrackets) \
  X(DataType) X(StructField) X(UnionField) X(WindowFrameBound) X(WindowFrame) X(WindowSpec) \
  X(WindowType) X(HavingBound) X(FunctionArgExpr) X(FunctionArg) X(FunctionArgumentClause) \
  X(FunctionArgumentList) X(FunctionArguments) X(Function) X(OperateFunctionArg) \
  X(LambdaFunctionParameter) X(LambdaFunction) X(Subscript) X(AccessExpr) X(JsonPathElem) \
  X(JsonPath) X(CaseWhen) X(Interval) X(TypedString) X(ValueWithTimeZone) X(CeilFloorKind) \
  X(DictionaryField) X(MapEntry) X(Map) X(Array) X(MemberOf) X(BeginEndStatements) \
  X(ConditionalStatements) X(ConditionalStatementBlock)
QSQL_VISIT_EXPRS_TYPES(QSQL_DECLARE_VISIT)
// Written by hand, since it calls the walkers' hooks.
QSQL_DECLARE_VISIT(Expr)

}  // namespace qsql
