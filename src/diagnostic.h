/*
 * Defines a finding: the rule behind it, its line and texts, and what fixing does about it. A rule
 * is a small number that doubles as the index of its external text, so the enumeration and the
 * table must change together; compile-time checks guard the end of both. The fix result is one of
 * three alternatives, two of which carry a detail text, and the tallies and status texts are
 * derived from which one is held.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qlint {

// The rule behind a finding. The numeric value never leaves the process; the
// snake_case text is the only external form.
enum class RuleId : std::uint8_t {
  // Value 0, the first entry of RULE_ID_TEXTS. The values follow from position alone, so a rule
  // inserted here shifts all those after it, and its text must go in at the same place in the
  // table. Truncate, for example, has value 23 and finds "truncate" at index 23.
  SerialType,
  ArrayType,
  ForeignKey,
  ForeignKeyMatchPartial,
  ForeignKeyEnforced,
  ForeignKeyNotValid,
  CheckNotValid,
  TempTable,
  PartitionBy,
  Inherits,
  CreateTableAs,
  Tablespace,
  IdentityType,
  IdentityNotNull,
  IdentityCache,
  IdentityCacheMissing,
  NumericBounds,
  IndexAsync,
  IndexConcurrently,
  IndexUsing,
  IndexSortDirection,
  IndexPartial,
  IndexVolatileFunction,
  Truncate,
  SequenceType,
  SequenceCache,
  SequenceCacheMissing,
  StatisticsTarget,
  AddColumnConstraint,
  Collation,
  TransactionIsolation,
  SetTransaction,
  AtUnsupportedAlterColumnSetType,
  AtUnsupportedAlterColumnSetNotNull,
  AtUnsupportedAlterColumnAddGenerated,
  AtUnsupportedAddCheck,
  AtUnsupportedAddPrimaryKey,
  AtUnsupportedAddUnique,
  AtUnsupportedDropConstraint,
  AtUnsupportedPrimaryKeyUsingIndex,
  AtUnsupportedUniqueUsingIndex,
  AtUnsupportedRowLevelSecurity,
  AtUnsupportedReplicaIdentity,
  // Stands among the AtUnsupported rules without their prefix, and its text does the same at index
  // 43. Texts are matched to rules by position, not built from the names.
  ValidateConstraintAsync,
  AtUnsupportedRewriteRule,
  UnsupportedTempView,
  UnsupportedMaterializedView,
  UnsupportedCreateTrigger,
  UnsupportedCreateExtension,
  UnsupportedCreateFunctionNonSql,
  UnsupportedCreateProcedure,
  UnsupportedCreateDatabase,
  UnsupportedCreatePolicy,
  UnsupportedSavepoint,
  UnsupportedReleaseSavepoint,
  UnsupportedRollbackToSavepoint,
  UnsupportedDeclareCursor,
  UnsupportedCreateType,
  UnsupportedCreateServer,
  UnsupportedVacuum,
  UnsupportedAlterIndex,
  UnsupportedAlterViewAsQuery,
  UnsupportedCopyFromFile,
  UnsupportedLockTable,
  UnsupportedAlterAggregate,
  UnsupportedAlterFunctionProperty,
  UnsupportedAlterPolicy,
  UnsupportedAlterType,
  UnsupportedAlterRoleProperty,
  UnsupportedAlterRoleSet,
  UnsupportedAlterUser,
  UnsupportedDropMaterializedView,
  UnsupportedDropType,
  UnsupportedDropTrigger,
  UnsupportedDropPolicy,
  UnsupportedListen,
  UnsupportedUnlisten,
  UnsupportedNotify,
  UnsupportedLoad,
  UnsupportedPrepare,
  UnsupportedDeallocate,
  UnsupportedDiscard,
  UnsupportedPartitionOf,
  UnsupportedOnCommit,
  UnsupportedCreateTableWithStorageParameters,
  MultiDdlTransaction,
  MixedDdlDmlTransaction,
  SerialSequenceIdiom,
  AlterAddUniqueCollapse,
  AlterAddPrimaryKeyCollapse,
  PrimaryKeyRemoval,
  IdentityAddGeneratedCollapse,
  AlterColumnSetCompressionStrip,
  MysqlUnsignedWidened,
  MysqlEnumToVarchar,
  MysqlSetToText,
  MysqlAutoIncrementToIdentity,
  MysqlOnUpdateDropped,
  MysqlInvalidDefaultDropped,
  MysqlIndexPrefixDropped,
  MysqlIndexRenamed,
  MysqlDataStatementDropped,
  // Must stay last, with value 102: the checks below measure the enumeration by it. Add new rules
  // above it.
  ParseError,
};

// Raised by hand with each new rule. It sizes the table: one text too many does not compile, while
// one too few leaves an empty text at the end.
inline constexpr std::size_t RULE_ID_COUNT = 103;

// Indexed by the numeric value of RuleId.
inline constexpr std::array<std::string_view, RULE_ID_COUNT> RULE_ID_TEXTS = {
    "serial_type",
    "array_type",
    "foreign_key",
    "foreign_key_match_partial",
    "foreign_key_enforced",
    "foreign_key_not_valid",
    "check_not_valid",
    "temp_table",
    "partition_by",
    "inherits",
    "create_table_as",
    "tablespace",
    "identity_type",
    "identity_not_null",
    "identity_cache",
    "identity_cache_missing",
    "numeric_bounds",
    "index_async",
    "index_concurrently",
    "index_using",
    "index_sort_direction",
    "index_partial",
    "index_volatile_function",
    "truncate",
    "sequence_type",
    "sequence_cache",
    "sequence_cache_missing",
    "statistics_target",
    "add_column_constraint",
    "collation",
    "transaction_isolation",
    "set_transaction",
    "at_unsupported_alter_column_set_type",
    "at_unsupported_alter_column_set_not_null",
    "at_unsupported_alter_column_add_generated",
    "at_unsupported_add_check",
    "at_unsupported_add_primary_key",
    "at_unsupported_add_unique",
    "at_unsupported_drop_constraint",
    "at_unsupported_primary_key_using_index",
    "at_unsupported_unique_using_index",
    "at_unsupported_row_level_security",
    "at_unsupported_replica_identity",
    "validate_constraint_async",
    "at_unsupported_rewrite_rule",
    "unsupported_temp_view",
    "unsupported_materialized_view",
    "unsupported_create_trigger",
    "unsupported_create_extension",
    "unsupported_create_function_non_sql",
    "unsupported_create_procedure",
    "unsupported_create_database",
    "unsupported_create_policy",
    "unsupported_savepoint",
    "unsupported_release_savepoint",
    "unsupported_rollback_to_savepoint",
    "unsupported_declare_cursor",
    "unsupported_create_type",
    "unsupported_create_server",
    "unsupported_vacuum",
    "unsupported_alter_index",
    "unsupported_alter_view_as_query",
    "unsupported_copy_from_file",
    "unsupported_lock_table",
    "unsupported_alter_aggregate",
    "unsupported_alter_function_property",
    "unsupported_alter_policy",
    "unsupported_alter_type",
    "unsupported_alter_role_property",
    "unsupported_alter_role_set",
    "unsupported_alter_user",
    "unsupported_drop_materialized_view",
    "unsupported_drop_type",
    "unsupported_drop_trigger",
    "unsupported_drop_policy",
    "unsupported_listen",
    "unsupported_unlisten",
    "unsupported_notify",
    "unsupported_load",
    "unsupported_prepare",
    "unsupported_deallocate",
    "unsupported_discard",
    "unsupported_partition_of",
    "unsupported_on_commit",
    "unsupported_create_table_with_storage_parameters",
    "multi_ddl_transaction",
    "mixed_ddl_dml_transaction",
    "serial_sequence_idiom",
    "alter_add_unique_collapse",
    "alter_add_primary_key_collapse",
    "primary_key_removal",
    "identity_add_generated_collapse",
    "alter_column_set_compression_strip",
    "mysql_unsigned_widened",
    "mysql_enum_to_varchar",
    "mysql_set_to_text",
    "mysql_auto_increment_to_identity",
    "mysql_on_update_dropped",
    "mysql_invalid_default_dropped",
    "mysql_index_prefix_dropped",
    "mysql_index_renamed",
    "mysql_data_statement_dropped",
    "parse_error",
};

// Fails when a rule is added or removed without changing the count, since the last value plus one
// must equal it: 102 + 1 = 103.
static_assert(static_cast<std::size_t>(RuleId::ParseError) + 1 == RULE_ID_COUNT);
// A missing text leaves the last entry empty and fails here. Only the end is looked at, so two
// texts swapped further up would still compile; their order has to be kept by hand.
static_assert(RULE_ID_TEXTS.back() == "parse_error", "one text per RuleId, in order");

// The view refers to the static table, so it stays valid for the whole run. The value is used as
// an index without a range check, so it must be one of the enumerators.
std::string_view to_string(RuleId rule);

// What fix mode does, or would do, about a finding.
struct FixResult {
  // Counted as fixed in the fix tallies; on its own it leaves the exit code of fix mode at 0.
  struct Fixed {
    std::string detail;
    bool operator==(const Fixed&) const = default;
  };
  // Kept apart from Fixed although it holds the same data: it counts as a warning, and turns the
  // exit code of fix mode into 3 when there are no errors.
  struct FixedWithWarning {
    std::string detail;
    bool operator==(const FixedWithWarning&) const = default;
  };
  // Carries no detail, so two of them are equal whatever finding they belong to. Counts as an
  // error.
  struct Unfixable {
    bool operator==(const Unfixable&) const = default;
  };

  // Fixed comes first, so a default-constructed FixResult is Fixed with an empty detail; code that
  // means another outcome has to set it.
  std::variant<Fixed, FixedWithWarning, Unfixable> kind;

  // Compares the alternative first, then its detail: Fixed and FixedWithWarning with the same text
  // are different.
  bool operator==(const FixResult&) const = default;

  // False for a fix with a warning, so a caller that wants both kinds has to ask both questions.
  bool is_fixed() const { return std::holds_alternative<Fixed>(kind); }
  bool is_fixed_with_warning() const { return std::holds_alternative<FixedWithWarning>(kind); }
  bool is_unfixable() const { return std::holds_alternative<Unfixable>(kind); }
};

// "fixed", "fixed_with_warning" or "unfixable".
std::string_view status_text(const FixResult& result);
// The detail of a fixed or fixed-with-warning result; empty for unfixable.
std::string_view detail_text(const FixResult& result);

// Owns its texts, so it can outlive the input it was made from.
struct Diagnostic {
  RuleId rule = RuleId::ParseError;
  std::uint64_t line = 0;
  std::string message;
  std::string suggestion;
  // Starts as Fixed with an empty detail, as the default of the variant.
  FixResult fix_result;
  // The one-line preview of the statement concerned (`preview_statement`),
  // made once per statement: a copy of the statement itself in each of its
  // findings made memory grow with the square of their number. Never
  // serialized as such.
  std::string preview;

  // Takes in every field, `preview` too: a finding whose preview is filled in differs from the
  // same finding fresh from a constructor.
  bool operator==(const Diagnostic&) const = default;
};

// The finding constructors leave `preview` empty: the drivers fill it in
// from the text of the chunk concerned.
Diagnostic new_diagnostic(RuleId rule, std::uint64_t line, std::string_view message, std::string_view suggestion,
                          FixResult fix_result);
// Takes the message as a string of its own, so that a freshly formatted text can be moved in;
// `new_diagnostic` takes a view.
Diagnostic new_diagnostic_fmt(RuleId rule, std::uint64_t line, std::string message, std::string_view suggestion,
                              FixResult fix_result);
// Takes the finding by value: pass a temporary or move one in to spare copying its strings.
void push_diagnostic(std::vector<Diagnostic>& diagnostics, Diagnostic diagnostic);
// Appends the batch in its order; the batch is consumed.
void extend_diagnostics(std::vector<Diagnostic>& diagnostics, std::vector<Diagnostic>&& batch);

}  // namespace qlint
