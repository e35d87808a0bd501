#pragma once

// The syntax-tree types that the Parser's declarations name. Compiling the
// whole tree is costly, so parser.h only declares them; each parser file
// includes the tree headers it builds. A type used as a nested name in a
// declaration needs its defining header here instead.

#include <cstdint>

#include "ast/access_path.h"

namespace qsql {

struct AccessExpr;
struct Analyze;
struct Assignment;
struct AssignmentTarget;
struct BinaryLength;
struct BinaryOperator;
struct CaseStatement;
struct CharacterLength;
struct ColumnDef;
struct ConditionalStatementBlock;
struct ConditionalStatements;
struct CopyDataRow;
struct CopyLegacyCsvOption;
struct CopyLegacyOption;
struct CopyOption;
struct DataType;
struct DateTimeField;
struct EnumMember;
struct Expr;
struct ExprWithAlias;
struct FileSize;
struct Function;
struct FunctionArg;
struct FunctionArgumentClause;
struct FunctionArgumentList;
struct FunctionDesc;
struct Grant;
struct Ident;
struct IfStatement;
struct JsonPath;
struct KeyValueOption;
struct KeyValueOptions;
struct KeyraRoleKind;
struct ListAggOnOverflow;
struct Lock;
struct Merge;
struct MergeClause;
struct Msck;
struct NumericPrecision;
struct ObjectName;
struct OperateFunctionArg;
struct OptimizerHint;
struct OrderByExpr;
struct OrderBySort;
struct OutputClause;
struct Query;
struct RaiseStatement;
struct ResetStatement;
struct Revoke;
struct SetAssignment;
struct ShowStatementFilter;
struct ShowStatementIn;
struct ShowStatementOptions;
struct SqlOption;
struct Statement;
struct TableIndexHints;
struct TableObject;
struct TableWithJoins;
struct ThrowStatement;
struct TransactionMode;
struct Truncate;
struct UtilityOption;
struct ValueWithSpan;
struct ValueWithTimeZone;
struct Values;
struct WhileStatement;
struct WindowFrame;
struct WindowFrameBound;
struct WindowSpec;
enum class AnalyzeFormat : std::uint8_t;
enum class CastKind : std::uint8_t;
enum class ColumnStorage : std::uint8_t;
enum class ContextModifier : std::uint8_t;
enum class DescribeAlias : std::uint8_t;
enum class DuplicateTreatment : std::uint8_t;
enum class FileFormat : std::uint8_t;
enum class FunctionArgOperator : std::uint8_t;
enum class GeometricTypeKind : std::uint8_t;
enum class IntervalFields : std::uint8_t;
enum class JsonNullClause : std::uint8_t;
enum class SqliteOnConflict : std::uint8_t;
enum class TimezoneSpec : std::uint8_t;
enum class TransactionModifier : std::uint8_t;
enum class TrimWhereField : std::uint8_t;
enum class UnaryOperator : std::uint8_t;
enum class WindowFrameUnits : std::uint8_t;

}  // namespace qsql
