/*
 * Declares the tree's structs and enums by name only, so that function signatures can mention them
 * without their definitions. A declaration such as one returning Result<Statement> compiles with
 * the type incomplete, but defining or calling that function needs the full type, which is why
 * show.cpp includes ast/statement.h itself. The structs come first, then the enums, followed by
 * smaller groups for queries and for CREATE forms. Each entry must agree with its definition in
 * kind, name and namespace.
 */
#pragma once

// The syntax-tree types that the Parser's declarations name. Compiling the
// whole tree is costly, so parser.h only declares them; each parser file
// includes the tree headers it builds. A type used as a nested name in a
// declaration needs its defining header here instead.

#include <cstdint>

#include "ast/access_path.h"

namespace qsql {

// These types are incomplete here: they can be named in signatures, pointers and references, but
// not created, measured or looked into. Turning one into an alias or an enum means changing its
// line too, or the two declarations clash.
struct AccessExpr;
struct Action;
struct AlterCollation;
struct AlterColumnOperation;
struct AlterOperator;
struct AlterOperatorClass;
struct AlterOperatorFamily;
struct AlterPolicy;
struct AlterTableOperation;
struct AlterUser;
struct Analyze;
struct Assignment;
struct AssignmentTarget;
struct BinaryLength;
struct BinaryOperator;
struct CaseStatement;
struct CharacterLength;
struct CheckConstraint;
struct ColumnDef;
struct ColumnOption;
struct ConditionalStatementBlock;
struct ConditionalStatements;
struct ConstraintCharacteristics;
struct ConstraintUsingIndex;
struct CopyDataRow;
struct CopyLegacyCsvOption;
struct CopyLegacyOption;
struct CopyOption;
struct CreateIndex;
struct CreateView;
struct CreateViewParams;
struct DataType;
struct DateTimeField;
struct EnumMember;
// Signatures also name it inside templates, as in Result<std::optional<std::vector<Expr>>>. Merely
// naming such a type does not instantiate it, so the incomplete Expr is enough until a function is
// defined or called.
struct Expr;
struct ExprWithAlias;
struct FileSize;
struct Function;
struct FunctionArg;
struct FunctionArgumentClause;
struct FunctionArgumentList;
struct FunctionDesc;
struct GranteeName;
struct Grant;
struct GrantObjects;
struct Grantee;
struct HiveDistributionStyle;
struct HiveFormat;
struct HiveRowFormat;
struct Ident;
struct IndexColumn;
struct IndexOption;
struct IndexType;
struct InputFormatClause;
struct IfStatement;
struct Join;
struct JoinConstraint;
struct JsonPath;
struct JsonTableColumn;
struct KeyValueOption;
struct KeyValueOptions;
struct KeyraRoleKind;
struct ListAggOnOverflow;
struct Lock;
struct MatchRecognizePattern;
struct MatchRecognizeSymbol;
struct Merge;
struct MergeClause;
struct MySQLColumnPosition;
struct Msck;
struct NumericPrecision;
struct ObjectName;
struct OpenJsonTableColumn;
struct OperateFunctionArg;
struct OptimizerHint;
struct OrderByExpr;
struct OrderBySort;
struct OutputClause;
struct Owner;
struct Partition;
struct Privileges;
struct Query;
struct RaiseStatement;
struct ReplaceSelectElement;
struct ResetStatement;
struct Revoke;
struct RoleOption;
struct SequenceOptions;
struct SetAssignment;
// Its nested kinds, such as Like and Where, cannot be named from this declaration; code that
// builds them needs the definition.
struct ShowStatementFilter;
struct ShowStatementIn;
struct ShowStatementOptions;
struct SqlOption;
struct Statement;
struct SymbolDefinition;
struct TableAlias;
struct TableAliasColumnDef;
struct TableConstraint;
struct TableFactor;
struct TableFunctionArgs;
struct TableIndexHints;
struct TableObject;
struct TableSample;
struct TableSampleSeed;
struct TableVersion;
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
// A fixed underlying type is what allows an enum to be declared without its enumerators. It must
// be the same in the definition, so widening one of these enums means changing both places.
enum class AlterFunctionKind : std::uint8_t;
enum class AnalyzeFormat : std::uint8_t;
enum class CascadeOption : std::uint8_t;
enum class CastKind : std::uint8_t;
enum class ColumnStorage : std::uint8_t;
enum class ConstraintReferenceMatchKind : std::uint8_t;
enum class ContextModifier : std::uint8_t;
// The type can be passed by value with this line alone, but naming DescribeAlias::Desc takes the
// full definition.
enum class DescribeAlias : std::uint8_t;
enum class DropBehavior : std::uint8_t;
enum class DuplicateTreatment : std::uint8_t;
enum class FileFormat : std::uint8_t;
enum class FunctionArgOperator : std::uint8_t;
enum class GeometricTypeKind : std::uint8_t;
enum class IntervalFields : std::uint8_t;
enum class JsonNullClause : std::uint8_t;
enum class MfaMethodKind : std::uint8_t;
enum class ReferentialAction : std::uint8_t;
enum class SqliteOnConflict : std::uint8_t;
enum class TableSampleModifier : std::uint8_t;
enum class TableSampleSeedModifier : std::uint8_t;
enum class TimezoneSpec : std::uint8_t;
enum class TransactionModifier : std::uint8_t;
enum class TrimWhereField : std::uint8_t;
enum class UnaryOperator : std::uint8_t;
enum class WindowFrameUnits : std::uint8_t;

// Queries
struct Cte;
struct GroupByExpr;
// Join, TableAliasColumnDef and TableFactor are also in the list above. Repeating a declaration is
// legal and names the same type.
struct Join;
struct LimitClause;
struct Offset;
struct OrderBy;
struct ProjectionSelect;
struct Select;
struct SelectInto;
struct SelectItem;
struct SetExpr;
struct TableAliasColumnDef;
struct TableFactor;
struct Top;
enum class SetOperator : std::uint8_t;
enum class SetQuantifier : std::uint8_t;
// The CREATE forms beside tables, indexes and sequences.
struct CommentDef;
struct CreateFunctionBody;
struct ProcedureParam;
struct TriggerEvent;
struct TriggerExecBody;
struct TriggerReferencing;
struct UserDefinedTypeRangeOption;
struct UserDefinedTypeSqlDefinitionOption;
enum class TriggerPeriod : std::uint8_t;

}  // namespace qsql
