/*
 * Turns small enumerations into SQL text at compile time or run time. Each family has the same
 * four parts: the enumeration, a constexpr array of texts, a static_assert on the array's length,
 * and a to_sql overload that uses the enumerator's value as the index. Overload resolution on the
 * enumeration type picks the right array, so callers write to_sql(value) for any family. The
 * assertion compares only lengths, so two swapped texts still compile and print the wrong keyword.
 * Nothing here goes from text back to a value.
 */
#pragma once

// Keyword enumerations: members that take one of a few fixed keywords or
// keyword phrases. Each value has exactly one SQL text, kept in a table beside
// the enumeration in declaration order; `to_sql` reads it. Every enumeration is
// one byte wide so that earlier families can declare it opaquely
// (`enum class LockTableMode : std::uint8_t;`) and hold it by value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qsql {

// Apart from Tag, the texts already contain the word POLICY, so code that prints one must not add
// it again.
enum class ActionApplyType : std::uint8_t {
  AggregationPolicy,
  AuthenticationPolicy,
  JoinPolicy,
  MaskingPolicy,
  PackagesPolicy,
  PasswordPolicy,
  ProjectionPolicy,
  RowAccessPolicy,
  SessionPolicy,
  Tag
};
// The length comes from the list itself. With a hand-written, larger length a forgotten text would
// silently become an empty view. As an inline variable, the array is one object shared by all
// files that include it.
inline constexpr auto kActionApplyTypeTexts = std::to_array<std::string_view>(
    {"AGGREGATION POLICY", "AUTHENTICATION POLICY", "JOIN POLICY", "MASKING POLICY",
     "PACKAGES POLICY", "PASSWORD POLICY", "PROJECTION POLICY", "ROW ACCESS POLICY",
     "SESSION POLICY", "TAG"});
// Tag is the tenth enumerator with value 9, so 9 + 1 must equal the ten texts. Inserting an
// enumerator before Tag without a text gives 11 against 10 and stops the build. One appended after
// Tag goes unnoticed unless this line is changed to name it.
static_assert(kActionApplyTypeTexts.size() == static_cast<std::size_t>(ActionApplyType::Tag) + 1);
// The view refers to a string literal and so stays valid for the whole run. The index isn't
// range-checked: a value cast from an integer above 9 would read past the array.
constexpr std::string_view to_sql(ActionApplyType value) {
  return kActionApplyTypeTexts[static_cast<std::size_t>(value)];
}

// The enumerators are in alphabetical order, so a new one will often land in the middle. Its text
// must go to the same position: ManagedTask is 3 and reads the fourth text, "MANAGED TASK".
enum class ActionExecuteObjectType : std::uint8_t {
  Alert,
  DataMetricFunction,
  ManagedAlert,
  ManagedTask,
  Task
};
inline constexpr auto kActionExecuteObjectTypeTexts = std::to_array<std::string_view>(
    {"ALERT", "DATA METRIC FUNCTION", "MANAGED ALERT", "MANAGED TASK", "TASK"});
// Must name the last enumerator; Task is 4, which matches five texts.
static_assert(kActionExecuteObjectTypeTexts.size() ==
              static_cast<std::size_t>(ActionExecuteObjectType::Task) + 1);
constexpr std::string_view to_sql(ActionExecuteObjectType value) {
  return kActionExecuteObjectTypeTexts[static_cast<std::size_t>(value)];
}

// Names and texts differ by more than case: ListingAutoFulfillment becomes three words, "LISTING
// AUTO FULFILLMENT". The text can't be derived by upper-casing the name.
enum class ActionManageType : std::uint8_t {
  AccountSupportCases,
  EventSharing,
  Grants,
  ListingAutoFulfillment,
  OrganizationSupportCases,
  UserSupportCases,
  Warehouses
};
inline constexpr auto kActionManageTypeTexts = std::to_array<std::string_view>(
    {"ACCOUNT SUPPORT CASES", "EVENT SHARING", "GRANTS", "LISTING AUTO FULFILLMENT",
     "ORGANIZATION SUPPORT CASES", "USER SUPPORT CASES", "WAREHOUSES"});
static_assert(kActionManageTypeTexts.size() ==
              static_cast<std::size_t>(ActionManageType::Warehouses) + 1);
constexpr std::string_view to_sql(ActionManageType value) {
  return kActionManageTypeTexts[static_cast<std::size_t>(value)];
}

// The plain levels come first and the session levels after them. Swapping "LOG LEVEL" and "SESSION
// LOG LEVEL" in the array would pass the length check and still print a valid phrase, but for the
// other scope.
enum class ActionModifyType : std::uint8_t {
  LogLevel,
  TraceLevel,
  SessionLogLevel,
  SessionTraceLevel
};
inline constexpr auto kActionModifyTypeTexts = std::to_array<std::string_view>(
    {"LOG LEVEL", "TRACE LEVEL", "SESSION LOG LEVEL", "SESSION TRACE LEVEL"});
static_assert(kActionModifyTypeTexts.size() ==
              static_cast<std::size_t>(ActionModifyType::SessionTraceLevel) + 1);
constexpr std::string_view to_sql(ActionModifyType value) {
  return kActionModifyTypeTexts[static_cast<std::size_t>(value)];
}

// Single keywords; Security is 1 and reads "SECURITY".
enum class ActionMonitorType : std::uint8_t { Execution, Security, Usage };
inline constexpr auto kActionMonitorTypeTexts =
    std::to_array<std::string_view>({"EXECUTION", "SECURITY", "USAGE"});
static_assert(kActionMonitorTypeTexts.size() ==
              static_cast<std::size_t>(ActionMonitorType::Usage) + 1);
constexpr std::string_view to_sql(ActionMonitorType value) {
  return kActionMonitorTypeTexts[static_cast<std::size_t>(value)];
}

// The texts include the word PARTITIONS, so ADD prints as "ADD PARTITIONS" and the printing code
// must not append it.
enum class AddDropSync : std::uint8_t { ADD, DROP, SYNC };
inline constexpr auto kAddDropSyncTexts =
    std::to_array<std::string_view>({"ADD PARTITIONS", "DROP PARTITIONS", "SYNC PARTITIONS"});
static_assert(kAddDropSyncTexts.size() == static_cast<std::size_t>(AddDropSync::SYNC) + 1);
constexpr std::string_view to_sql(AddDropSync value) {
  return kAddDropSyncTexts[static_cast<std::size_t>(value)];
}

// The enumerators are spelled exactly like their texts, but the lookup still goes by position, so
// both lists must be reordered together.
enum class AnalyzeFormat : std::uint8_t { TEXT, GRAPHVIZ, JSON, TRADITIONAL, TREE };
inline constexpr auto kAnalyzeFormatTexts =
    std::to_array<std::string_view>({"TEXT", "GRAPHVIZ", "JSON", "TRADITIONAL", "TREE"});
static_assert(kAnalyzeFormatTexts.size() == static_cast<std::size_t>(AnalyzeFormat::TREE) + 1);
constexpr std::string_view to_sql(AnalyzeFormat value) {
  return kAnalyzeFormatTexts[static_cast<std::size_t>(value)];
}

// InOut is the single word "INOUT", without a blank. No enumerator stands for an omitted mode;
// ProcedureParam uses an empty optional for that.
enum class ArgMode : std::uint8_t { In, Out, InOut, Variadic };
inline constexpr auto kArgModeTexts =
    std::to_array<std::string_view>({"IN", "OUT", "INOUT", "VARIADIC"});
static_assert(kArgModeTexts.size() == static_cast<std::size_t>(ArgMode::Variadic) + 1);
constexpr std::string_view to_sql(ArgMode value) {
  return kArgModeTexts[static_cast<std::size_t>(value)];
}

// Records which noise word followed BEGIN. TRAN is kept apart from TRANSACTION, so the short
// spelling can be printed as it was written.
enum class BeginTransactionKind : std::uint8_t { Transaction, Work, Tran };
inline constexpr auto kBeginTransactionKindTexts =
    std::to_array<std::string_view>({"TRANSACTION", "WORK", "TRAN"});
static_assert(kBeginTransactionKindTexts.size() ==
              static_cast<std::size_t>(BeginTransactionKind::Tran) + 1);
constexpr std::string_view to_sql(BeginTransactionKind value) {
  return kBeginTransactionKindTexts[static_cast<std::size_t>(value)];
}

// Zero is Cascade, so a value-initialized CascadeOption means CASCADE, not "nothing written". A
// holder that needs the latter has to record it separately.
enum class CascadeOption : std::uint8_t { Cascade, Restrict };
inline constexpr auto kCascadeOptionTexts =
    std::to_array<std::string_view>({"CASCADE", "RESTRICT"});
static_assert(kCascadeOptionTexts.size() == static_cast<std::size_t>(CascadeOption::Restrict) + 1);
constexpr std::string_view to_sql(CascadeOption value) {
  return kCascadeOptionTexts[static_cast<std::size_t>(value)];
}

// Nest is 0 and Flatten is 1, matching "NEST" and "FLATTEN" in the array.
enum class CatalogSyncNamespaceMode : std::uint8_t { Nest, Flatten };
inline constexpr auto kCatalogSyncNamespaceModeTexts =
    std::to_array<std::string_view>({"NEST", "FLATTEN"});
static_assert(kCatalogSyncNamespaceModeTexts.size() ==
              static_cast<std::size_t>(CatalogSyncNamespaceMode::Flatten) + 1);
constexpr std::string_view to_sql(CatalogSyncNamespaceMode value) {
  return kCatalogSyncNamespaceModeTexts[static_cast<std::size_t>(value)];
}

// MATCH is part of each text: Partial gives "MATCH PARTIAL", ready to follow the REFERENCES target
// without another keyword.
enum class ConstraintReferenceMatchKind : std::uint8_t { Full, Partial, Simple };
inline constexpr auto kConstraintReferenceMatchKindTexts =
    std::to_array<std::string_view>({"MATCH FULL", "MATCH PARTIAL", "MATCH SIMPLE"});
static_assert(kConstraintReferenceMatchKindTexts.size() ==
              static_cast<std::size_t>(ConstraintReferenceMatchKind::Simple) + 1);
constexpr std::string_view to_sql(ConstraintReferenceMatchKind value) {
  return kConstraintReferenceMatchKindTexts[static_cast<std::size_t>(value)];
}

// The word DEFAULTS belongs to the text, so Excluding gives the complete phrase "EXCLUDING
// DEFAULTS".
enum class CreateTableLikeDefaults : std::uint8_t { Including, Excluding };
inline constexpr auto kCreateTableLikeDefaultsTexts =
    std::to_array<std::string_view>({"INCLUDING DEFAULTS", "EXCLUDING DEFAULTS"});
static_assert(kCreateTableLikeDefaultsTexts.size() ==
              static_cast<std::size_t>(CreateTableLikeDefaults::Excluding) + 1);
constexpr std::string_view to_sql(CreateTableLikeDefaults value) {
  return kCreateTableLikeDefaultsTexts[static_cast<std::size_t>(value)];
}

// TempTable is written as one word, "TEMPTABLE". Splitting it at the capital letter would produce
// a different keyword sequence.
enum class CreateViewAlgorithm : std::uint8_t { Undefined, Merge, TempTable };
inline constexpr auto kCreateViewAlgorithmTexts =
    std::to_array<std::string_view>({"UNDEFINED", "MERGE", "TEMPTABLE"});
static_assert(kCreateViewAlgorithmTexts.size() ==
              static_cast<std::size_t>(CreateViewAlgorithm::TempTable) + 1);
constexpr std::string_view to_sql(CreateViewAlgorithm value) {
  return kCreateViewAlgorithmTexts[static_cast<std::size_t>(value)];
}

// The texts are bare, so the words around them come from the printing code. FunctionSecurity has
// the same two enumerators but puts SECURITY in its texts, so the two aren't interchangeable when
// printing.
enum class CreateViewSecurity : std::uint8_t { Definer, Invoker };
inline constexpr auto kCreateViewSecurityTexts =
    std::to_array<std::string_view>({"DEFINER", "INVOKER"});
static_assert(kCreateViewSecurityTexts.size() ==
              static_cast<std::size_t>(CreateViewSecurity::Invoker) + 1);
constexpr std::string_view to_sql(CreateViewSecurity value) {
  return kCreateViewSecurityTexts[static_cast<std::size_t>(value)];
}

// Both texts are whole phrases; CopyCurrentGrants gives "COPY CURRENT GRANTS" with nothing left
// for the caller to add but spacing.
enum class CurrentGrantsKind : std::uint8_t { CopyCurrentGrants, RevokeCurrentGrants };
inline constexpr auto kCurrentGrantsKindTexts =
    std::to_array<std::string_view>({"COPY CURRENT GRANTS", "REVOKE CURRENT GRANTS"});
static_assert(kCurrentGrantsKindTexts.size() ==
              static_cast<std::size_t>(CurrentGrantsKind::RevokeCurrentGrants) + 1);
constexpr std::string_view to_sql(CurrentGrantsKind value) {
  return kCurrentGrantsKindTexts[static_cast<std::size_t>(value)];
}

// ResultSet is the single word "RESULTSET", although its name has two capitals.
enum class DeclareType : std::uint8_t { Cursor, ResultSet, Exception };
inline constexpr auto kDeclareTypeTexts =
    std::to_array<std::string_view>({"CURSOR", "RESULTSET", "EXCEPTION"});
static_assert(kDeclareTypeTexts.size() == static_cast<std::size_t>(DeclareType::Exception) + 1);
constexpr std::string_view to_sql(DeclareType value) {
  return kDeclareTypeTexts[static_cast<std::size_t>(value)];
}

// Three spellings of one statement keyword. Describe and Desc stay separate values, so they
// compare unequal and each prints back as itself.
enum class DescribeAlias : std::uint8_t { Describe, Explain, Desc };
inline constexpr auto kDescribeAliasTexts =
    std::to_array<std::string_view>({"DESCRIBE", "EXPLAIN", "DESC"});
static_assert(kDescribeAliasTexts.size() == static_cast<std::size_t>(DescribeAlias::Desc) + 1);
constexpr std::string_view to_sql(DescribeAlias value) {
  return kDescribeAliasTexts[static_cast<std::size_t>(value)];
}

// TEMP has only this one text; the long spelling TEMPORARY can't be represented as a value of its
// own.
enum class DiscardObject : std::uint8_t { ALL, PLANS, SEQUENCES, TEMP };
inline constexpr auto kDiscardObjectTexts =
    std::to_array<std::string_view>({"ALL", "PLANS", "SEQUENCES", "TEMP"});
static_assert(kDiscardObjectTexts.size() == static_cast<std::size_t>(DiscardObject::TEMP) + 1);
constexpr std::string_view to_sql(DiscardObject value) {
  return kDiscardObjectTexts[static_cast<std::size_t>(value)];
}

// FROM and IN are interchangeable before a cursor name in FETCH, so the value preserves the
// spelling rather than a difference in meaning.
enum class FetchPosition : std::uint8_t { From, In };
inline constexpr auto kFetchPositionTexts = std::to_array<std::string_view>({"FROM", "IN"});
static_assert(kFetchPositionTexts.size() == static_cast<std::size_t>(FetchPosition::In) + 1);
constexpr std::string_view to_sql(FetchPosition value) {
  return kFetchPositionTexts[static_cast<std::size_t>(value)];
}

// The order isn't alphabetical, and TEXTFILE has value zero. HiveIOFormat::FileFormat
// value-initializes its field, so moving another enumerator to the front would change that
// starting value.
enum class FileFormat : std::uint8_t {
  TEXTFILE,
  SEQUENCEFILE,
  ORC,
  PARQUET,
  AVRO,
  RCFILE,
  JSONFILE
};
inline constexpr auto kFileFormatTexts = std::to_array<std::string_view>(
    {"TEXTFILE", "SEQUENCEFILE", "ORC", "PARQUET", "AVRO", "RCFILE", "JSONFILE"});
static_assert(kFileFormatTexts.size() == static_cast<std::size_t>(FileFormat::JSONFILE) + 1);
constexpr std::string_view to_sql(FileFormat value) {
  return kFileFormatTexts[static_cast<std::size_t>(value)];
}

// The values are array positions, 0 for MB and 1 for GB, not multipliers. Size arithmetic needs
// its own factors.
enum class FileSizeUnit : std::uint8_t { MB, GB };
inline constexpr auto kFileSizeUnitTexts = std::to_array<std::string_view>({"MB", "GB"});
static_assert(kFileSizeUnitTexts.size() == static_cast<std::size_t>(FileSizeUnit::GB) + 1);
constexpr std::string_view to_sql(FileSizeUnit value) {
  return kFileSizeUnitTexts[static_cast<std::size_t>(value)];
}

// What stands between an argument's name and its value, as in a => 1. Most texts are symbols, but
// Value is a word, so it needs blanks around it to remain a token of its own.
enum class FunctionArgOperator : std::uint8_t { Equals, RightArrow, Assignment, Colon, Value };
inline constexpr auto kFunctionArgOperatorTexts =
    std::to_array<std::string_view>({"=", "=>", ":=", ":", "VALUE"});
static_assert(kFunctionArgOperatorTexts.size() ==
              static_cast<std::size_t>(FunctionArgOperator::Value) + 1);
constexpr std::string_view to_sql(FunctionArgOperator value) {
  return kFunctionArgOperatorTexts[static_cast<std::size_t>(value)];
}

// Zero is Immutable, the strongest promise about a function. CreateFunction therefore holds this
// in an optional, where empty means no such clause, instead of relying on a value-initialized one.
enum class FunctionBehavior : std::uint8_t { Immutable, Stable, Volatile };
inline constexpr auto kFunctionBehaviorTexts =
    std::to_array<std::string_view>({"IMMUTABLE", "STABLE", "VOLATILE"});
static_assert(kFunctionBehaviorTexts.size() ==
              static_cast<std::size_t>(FunctionBehavior::Volatile) + 1);
constexpr std::string_view to_sql(FunctionBehavior value) {
  return kFunctionBehaviorTexts[static_cast<std::size_t>(value)];
}

// STRICT is the short form of RETURNS NULL ON NULL INPUT. They are separate values, so two
// definitions that differ only in this spelling compare unequal.
enum class FunctionCalledOnNull : std::uint8_t {
  CalledOnNullInput,
  ReturnsNullOnNullInput,
  Strict
};
inline constexpr auto kFunctionCalledOnNullTexts = std::to_array<std::string_view>(
    {"CALLED ON NULL INPUT", "RETURNS NULL ON NULL INPUT", "STRICT"});
static_assert(kFunctionCalledOnNullTexts.size() ==
              static_cast<std::size_t>(FunctionCalledOnNull::Strict) + 1);
constexpr std::string_view to_sql(FunctionCalledOnNull value) {
  return kFunctionCalledOnNullTexts[static_cast<std::size_t>(value)];
}

// The negative form carries its own NOT: NotDeterministic is 1 and reads "NOT DETERMINISTIC".
enum class FunctionDeterminismSpecifier : std::uint8_t { Deterministic, NotDeterministic };
inline constexpr auto kFunctionDeterminismSpecifierTexts =
    std::to_array<std::string_view>({"DETERMINISTIC", "NOT DETERMINISTIC"});
static_assert(kFunctionDeterminismSpecifierTexts.size() ==
              static_cast<std::size_t>(FunctionDeterminismSpecifier::NotDeterministic) + 1);
constexpr std::string_view to_sql(FunctionDeterminismSpecifier value) {
  return kFunctionDeterminismSpecifierTexts[static_cast<std::size_t>(value)];
}

// The order runs from most restrictive to least, and the texts include PARALLEL. Safe is 2 and
// reads "PARALLEL SAFE".
enum class FunctionParallel : std::uint8_t { Unsafe, Restricted, Safe };
inline constexpr auto kFunctionParallelTexts =
    std::to_array<std::string_view>({"PARALLEL UNSAFE", "PARALLEL RESTRICTED", "PARALLEL SAFE"});
static_assert(kFunctionParallelTexts.size() ==
              static_cast<std::size_t>(FunctionParallel::Safe) + 1);
constexpr std::string_view to_sql(FunctionParallel value) {
  return kFunctionParallelTexts[static_cast<std::size_t>(value)];
}

// SECURITY is included here, so Definer prints as "SECURITY DEFINER"; a printer that adds the word
// itself would double it.
enum class FunctionSecurity : std::uint8_t { Definer, Invoker };
inline constexpr auto kFunctionSecurityTexts =
    std::to_array<std::string_view>({"SECURITY DEFINER", "SECURITY INVOKER"});
static_assert(kFunctionSecurityTexts.size() ==
              static_cast<std::size_t>(FunctionSecurity::Invoker) + 1);
constexpr std::string_view to_sql(FunctionSecurity value) {
  return kFunctionSecurityTexts[static_cast<std::size_t>(value)];
}

// Extended is 0 and Formatted is 1; neither stands for a plain DESCRIBE, so a holder must record
// that case on its own.
enum class HiveDescribeFormat : std::uint8_t { Extended, Formatted };
inline constexpr auto kHiveDescribeFormatTexts =
    std::to_array<std::string_view>({"EXTENDED", "FORMATTED"});
static_assert(kHiveDescribeFormatTexts.size() ==
              static_cast<std::size_t>(HiveDescribeFormat::Formatted) + 1);
constexpr std::string_view to_sql(HiveDescribeFormat value) {
  return kHiveDescribeFormatTexts[static_cast<std::size_t>(value)];
}

// These keywords are joined by underscores: OnCreate gives "ON_CREATE", not "ON CREATE". Replacing
// the underscore with a blank would turn one token into two.
enum class InitializeKind : std::uint8_t { OnCreate, OnSchedule };
inline constexpr auto kInitializeKindTexts =
    std::to_array<std::string_view>({"ON_CREATE", "ON_SCHEDULE"});
static_assert(kInitializeKindTexts.size() ==
              static_cast<std::size_t>(InitializeKind::OnSchedule) + 1);
constexpr std::string_view to_sql(InitializeKind value) {
  return kInitializeKindTexts[static_cast<std::size_t>(value)];
}

// Decides what happens to a null input when JSON is built: NULL ON NULL keeps it as a JSON null,
// ABSENT ON NULL leaves the entry out.
enum class JsonNullClause : std::uint8_t { NullOnNull, AbsentOnNull };
inline constexpr auto kJsonNullClauseTexts =
    std::to_array<std::string_view>({"NULL ON NULL", "ABSENT ON NULL"});
static_assert(kJsonNullClauseTexts.size() ==
              static_cast<std::size_t>(JsonNullClause::AbsentOnNull) + 1);
constexpr std::string_view to_sql(JsonNullClause value) {
  return kJsonNullClauseTexts[static_cast<std::size_t>(value)];
}

// CONNECTION ends a whole session, while QUERY stops only its running statement, so a swap of
// these texts would compile and change the effect of a KILL.
enum class KillType : std::uint8_t { Connection, Query, Mutation };
inline constexpr auto kKillTypeTexts =
    std::to_array<std::string_view>({"CONNECTION", "QUERY", "MUTATION"});
static_assert(kKillTypeTexts.size() == static_cast<std::size_t>(KillType::Mutation) + 1);
constexpr std::string_view to_sql(KillType value) {
  return kKillTypeTexts[static_cast<std::size_t>(value)];
}

// Listed from the weakest lock to the strongest. The numbers still don't decide conflicts: SHARE
// is compatible with itself, while the lower-numbered SHARE UPDATE EXCLUSIVE is not.
enum class LockTableMode : std::uint8_t {
  AccessShare,
  RowShare,
  RowExclusive,
  ShareUpdateExclusive,
  Share,
  ShareRowExclusive,
  Exclusive,
  AccessExclusive
};
// "SHARE" is also the start of "SHARE UPDATE EXCLUSIVE" and "SHARE ROW EXCLUSIVE", so code that
// matches input against these texts must try the longer phrases first.
inline constexpr auto kLockTableModeTexts = std::to_array<std::string_view>(
    {"ACCESS SHARE", "ROW SHARE", "ROW EXCLUSIVE", "SHARE UPDATE EXCLUSIVE", "SHARE",
     "SHARE ROW EXCLUSIVE", "EXCLUSIVE", "ACCESS EXCLUSIVE"});
// AccessExclusive is 7, so eight texts are required.
static_assert(kLockTableModeTexts.size() ==
              static_cast<std::size_t>(LockTableMode::AccessExclusive) + 1);
constexpr std::string_view to_sql(LockTableMode value) {
  return kLockTableModeTexts[static_cast<std::size_t>(value)];
}

// PassKey is one word in SQL, "PASSKEY", despite the capital in the middle of its name.
enum class MfaMethodKind : std::uint8_t { PassKey, Totp, Duo };
inline constexpr auto kMfaMethodKindTexts =
    std::to_array<std::string_view>({"PASSKEY", "TOTP", "DUO"});
static_assert(kMfaMethodKindTexts.size() == static_cast<std::size_t>(MfaMethodKind::Duo) + 1);
constexpr std::string_view to_sql(MfaMethodKind value) {
  return kMfaMethodKindTexts[static_cast<std::size_t>(value)];
}

// NULLS is part of the text; IncludeNulls gives "INCLUDE NULLS". Zero means include, so an omitted
// clause must be recorded by the holder.
enum class NullInclusion : std::uint8_t { IncludeNulls, ExcludeNulls };
inline constexpr auto kNullInclusionTexts =
    std::to_array<std::string_view>({"INCLUDE NULLS", "EXCLUDE NULLS"});
static_assert(kNullInclusionTexts.size() ==
              static_cast<std::size_t>(NullInclusion::ExcludeNulls) + 1);
constexpr std::string_view to_sql(NullInclusion value) {
  return kNullInclusionTexts[static_cast<std::size_t>(value)];
}

// Neither alphabetical nor grouped by length, so the array has to be checked entry by entry after
// a change: MaterializedView is 3 and must meet the fourth text, "MATERIALIZED VIEW".
enum class ObjectType : std::uint8_t {
  Collation,
  Table,
  View,
  MaterializedView,
  Index,
  Schema,
  Database,
  Role,
  Sequence,
  Statistics,
  Stage,
  Type,
  User,
  Stream
};
inline constexpr auto kObjectTypeTexts = std::to_array<std::string_view>(
    {"COLLATION", "TABLE", "VIEW", "MATERIALIZED VIEW", "INDEX", "SCHEMA", "DATABASE", "ROLE",
     "SEQUENCE", "STATISTICS", "STAGE", "TYPE", "USER", "STREAM"});
// Stream is 13, which calls for fourteen texts. A new type appended after it must replace Stream
// in this line.
static_assert(kObjectTypeTexts.size() == static_cast<std::size_t>(ObjectType::Stream) + 1);
constexpr std::string_view to_sql(ObjectType value) {
  return kObjectTypeTexts[static_cast<std::size_t>(value)];
}

// Auto is zero, so a value-initialized mode reads "AUTO". That is an explicit keyword, not the
// absence of one.
enum class RefreshModeKind : std::uint8_t { Auto, Full, Incremental };
inline constexpr auto kRefreshModeKindTexts =
    std::to_array<std::string_view>({"AUTO", "FULL", "INCREMENTAL"});
static_assert(kRefreshModeKindTexts.size() ==
              static_cast<std::size_t>(RefreshModeKind::Incremental) + 1);
constexpr std::string_view to_sql(RefreshModeKind value) {
  return kRefreshModeKindTexts[static_cast<std::size_t>(value)];
}

// The first text is the beginning of the second, so a matcher that accepts "IN NATURAL LANGUAGE
// MODE" must still look for WITH QUERY EXPANSION. Those trailing words alone are a separate value,
// WithQueryExpansion.
enum class SearchModifier : std::uint8_t {
  InNaturalLanguageMode,
  InNaturalLanguageModeWithQueryExpansion,
  InBooleanMode,
  WithQueryExpansion
};
inline constexpr auto kSearchModifierTexts = std::to_array<std::string_view>(
    {"IN NATURAL LANGUAGE MODE", "IN NATURAL LANGUAGE MODE WITH QUERY EXPANSION", "IN BOOLEAN MODE",
     "WITH QUERY EXPANSION"});
static_assert(kSearchModifierTexts.size() ==
              static_cast<std::size_t>(SearchModifier::WithQueryExpansion) + 1);
constexpr std::string_view to_sql(SearchModifier value) {
  return kSearchModifierTexts[static_cast<std::size_t>(value)];
}

// Shares names with ObjectType but not numbers: Table is 3 here and 1 there. Casting from one to
// the other would select the wrong text.
enum class ShowStatementInParentType : std::uint8_t { Account, Database, Schema, Table, View };
inline constexpr auto kShowStatementInParentTypeTexts =
    std::to_array<std::string_view>({"ACCOUNT", "DATABASE", "SCHEMA", "TABLE", "VIEW"});
static_assert(kShowStatementInParentTypeTexts.size() ==
              static_cast<std::size_t>(ShowStatementInParentType::View) + 1);
constexpr std::string_view to_sql(ShowStatementInParentType value) {
  return kShowStatementInParentTypeTexts[static_cast<std::size_t>(value)];
}

// Compatible is 0 and Optimized is 1; both texts are bare, so the name of the setting has to be
// printed separately.
enum class StorageSerializationPolicy : std::uint8_t { Compatible, Optimized };
inline constexpr auto kStorageSerializationPolicyTexts =
    std::to_array<std::string_view>({"COMPATIBLE", "OPTIMIZED"});
static_assert(kStorageSerializationPolicyTexts.size() ==
              static_cast<std::size_t>(StorageSerializationPolicy::Optimized) + 1);
constexpr std::string_view to_sql(StorageSerializationPolicy value) {
  return kStorageSerializationPolicyTexts[static_cast<std::size_t>(value)];
}

// The texts are two words each: ReadOnly gives "READ ONLY", which is already the complete access
// mode.
enum class TransactionAccessMode : std::uint8_t { ReadOnly, ReadWrite };
inline constexpr auto kTransactionAccessModeTexts =
    std::to_array<std::string_view>({"READ ONLY", "READ WRITE"});
static_assert(kTransactionAccessModeTexts.size() ==
              static_cast<std::size_t>(TransactionAccessMode::ReadWrite) + 1);
constexpr std::string_view to_sql(TransactionAccessMode value) {
  return kTransactionAccessModeTexts[static_cast<std::size_t>(value)];
}

// Bare kinds, without the POLICY that ActionApplyType includes in its texts. The numbers differ
// too: Password is 1 here, while PasswordPolicy is 5.
enum class UserPolicyKind : std::uint8_t { Authentication, Password, Session };
inline constexpr auto kUserPolicyKindTexts =
    std::to_array<std::string_view>({"AUTHENTICATION", "PASSWORD", "SESSION"});
static_assert(kUserPolicyKindTexts.size() == static_cast<std::size_t>(UserPolicyKind::Session) + 1);
constexpr std::string_view to_sql(UserPolicyKind value) {
  return kUserPolicyKindTexts[static_cast<std::size_t>(value)];
}

}  // namespace qsql
