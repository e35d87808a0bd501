/*
 * Holds the forms of SET, along with transaction modes, session parameters, and the words and
 * table entries used by FLUSH and LOCK TABLES. Set gathers its forms in one variant: some
 * alternatives are nested in it, others are records declared before it that bring their own fmt.
 * Each keyword enum here has a table of SQL texts, a compile-time check of the table's size and a
 * to_sql that indexes it. An enum and its table must therefore change together and keep the same
 * order.
 */
#pragma once
// The parts of transaction control, SET and the other session statements.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/expr.h"
#include "ast/ident.h"
#include "ast/keyword_enums.h"
#include "ast/short_clauses.h"
#include "ast/unit_kind.h"
#include "ast/value.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// The scope word of SET; each text carries its trailing blank.
enum class ContextModifier : std::uint8_t { Local, Session, Global };
// The blank lets a scope be written straight before a name: "SET ", "LOCAL " and "x" join into
// "SET LOCAL x". A missing scope then adds nothing and leaves no double blank.
inline constexpr auto kContextModifierTexts =
    std::to_array<std::string_view>({"LOCAL ", "SESSION ", "GLOBAL "});
static_assert(kContextModifierTexts.size() ==
              static_cast<std::size_t>(ContextModifier::Global) + 1);
// The result ends in a blank, unlike that of the other to_sql overloads in this header, so callers
// must not add one.
constexpr std::string_view to_sql(ContextModifier value) {
  return kContextModifierTexts[static_cast<std::size_t>(value)];
}

struct SetAssignment {
  std::optional<ContextModifier> scope;
  ObjectName name;
  Expr value;

  QSQL_MEMBERS(scope, name, value)
  bool operator==(const SetAssignment&) const = default;
  void fmt(Writer& w) const;
};

// DEFAULT has an alternative of its own, which keeps the keyword apart from a user name spelled
// the same way.
struct SetSessionAuthorizationParamKind {
  QSQL_UNIT_KIND(Default);

  Variant<Default, Ident> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const SetSessionAuthorizationParamKind&) const = default;
};

struct SetSessionAuthorizationParam {
  // Not optional, so a scope is always present; the empty braces start it at Local, the enumerator
  // with value 0.
  ContextModifier scope{};
  SetSessionAuthorizationParamKind kind;

  QSQL_MEMBERS(scope, kind)
  bool operator==(const SetSessionAuthorizationParam&) const = default;
  void fmt(Writer& w) const;
};

enum class SessionParamValue : std::uint8_t { On, Off };
inline constexpr auto kSessionParamValueTexts = std::to_array<std::string_view>({"ON", "OFF"});
static_assert(kSessionParamValueTexts.size() ==
              static_cast<std::size_t>(SessionParamValue::Off) + 1);
constexpr std::string_view to_sql(SessionParamValue value) {
  return kSessionParamValueTexts[static_cast<std::size_t>(value)];
}

enum class SessionParamStatsTopic : std::uint8_t { IO, Profile, Time, Xml };
inline constexpr auto kSessionParamStatsTopicTexts =
    std::to_array<std::string_view>({"IO", "PROFILE", "TIME", "XML"});
static_assert(kSessionParamStatsTopicTexts.size() ==
              static_cast<std::size_t>(SessionParamStatsTopic::Xml) + 1);
constexpr std::string_view to_sql(SessionParamStatsTopic value) {
  return kSessionParamStatsTopicTexts[static_cast<std::size_t>(value)];
}

struct SetSessionParamGeneric {
  // One value serves all the names: SET ANSI_NULLS, NOCOUNT ON holds two names and the single
  // value ON.
  std::vector<std::string> names;
  std::string value;

  QSQL_MEMBERS(names, value)
  bool operator==(const SetSessionParamGeneric&) const = default;
};

struct SetSessionParamIdentityInsert {
  ObjectName obj;
  SessionParamValue value{};

  QSQL_MEMBERS(obj, value)
  bool operator==(const SetSessionParamIdentityInsert&) const = default;
};

struct SetSessionParamOffsets {
  std::vector<std::string> keywords;
  // The empty braces give On, the zero enumerator, so code that means OFF has to set it.
  SessionParamValue value{};

  QSQL_MEMBERS(keywords, value)
  bool operator==(const SetSessionParamOffsets&) const = default;
};

struct SetSessionParamStatistics {
  SessionParamStatsTopic topic{};
  SessionParamValue value{};

  QSQL_MEMBERS(topic, value)
  bool operator==(const SetSessionParamStatistics&) const = default;
};

// The four alternatives have no fmt of their own; this wrapper's fmt is where they are rendered.
struct SetSessionParamKind {
  Variant<SetSessionParamGeneric, SetSessionParamIdentityInsert, SetSessionParamOffsets,
          SetSessionParamStatistics>
      kind;

  QSQL_MEMBERS(kind)
  bool operator==(const SetSessionParamKind&) const = default;
  void fmt(Writer& w) const;
};

enum class TransactionIsolationLevel : std::uint8_t {
  ReadUncommitted,
  ReadCommitted,
  RepeatableRead,
  Serializable,
  Snapshot
};
// Serializable has the value 3 and picks the fourth text. Inserting a level in the middle means
// inserting its text at the same position.
inline constexpr auto kTransactionIsolationLevelTexts = std::to_array<std::string_view>(
    {"READ UNCOMMITTED", "READ COMMITTED", "REPEATABLE READ", "SERIALIZABLE", "SNAPSHOT"});
static_assert(kTransactionIsolationLevelTexts.size() ==
              static_cast<std::size_t>(TransactionIsolationLevel::Snapshot) + 1);
constexpr std::string_view to_sql(TransactionIsolationLevel value) {
  return kTransactionIsolationLevelTexts[static_cast<std::size_t>(value)];
}

// One mode of a transaction: its access mode or its isolation level.
struct TransactionMode {
  // Access mode and isolation level are separate alternatives, so a statement that sets both needs
  // two TransactionMode entries.
  Variant<TransactionAccessMode, TransactionIsolationLevel> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const TransactionMode&) const = default;
  void fmt(Writer& w) const;
};

// SET in its forms. An absent role name is SET ROLE NONE; absent
// constraints are SET CONSTRAINTS ALL.
struct Set {
  // The first alternative carries no default member initializers: the variant
  // below must find it default-constructible while this struct is still being
  // defined. A default-constructed value still starts with every flag false.
  struct SingleAssignment {
    std::optional<ContextModifier> scope;
    // Starts as false only under value-initialization, such as SingleAssignment{}. A plain local
    // declaration without braces leaves it indeterminate, so create the struct with braces or
    // assign the flag.
    bool hivevar;
    ObjectName variable;
    std::vector<Expr> values;

    QSQL_MEMBERS(scope, hivevar, variable, values)
    bool operator==(const SingleAssignment&) const = default;
  };
  struct ParenthesizedAssignments {
    // Names and values are two lists matched by position: SET (a, b) = (1, 2) holds a and b here
    // and 1 and 2 below. The type does not tie their lengths together.
    std::vector<ObjectName> variables;
    std::vector<Expr> values;

    QSQL_MEMBERS(variables, values)
    bool operator==(const ParenthesizedAssignments&) const = default;
  };
  struct MultipleAssignments {
    // Each entry carries its own optional scope, so SET SESSION a = 1, GLOBAL b = 2 keeps both
    // scopes where they were written.
    std::vector<SetAssignment> assignments;

    QSQL_MEMBERS(assignments)
    bool operator==(const MultipleAssignments&) const = default;
  };
  struct SetRole {
    std::optional<ContextModifier> context_modifier;
    std::optional<Ident> role_name;

    QSQL_MEMBERS(context_modifier, role_name)
    bool operator==(const SetRole&) const = default;
  };
  struct SetConstraints {
    std::optional<std::vector<ObjectName>> constraints;
    // SET CONSTRAINTS ends in DEFERRED or IMMEDIATE, so false stands for IMMEDIATE.
    bool deferred = false;

    QSQL_MEMBERS(constraints, deferred)
    bool operator==(const SetConstraints&) const = default;
  };
  struct SetTimeZone {
    bool local = false;
    Expr value;

    QSQL_MEMBERS(local, value)
    bool operator==(const SetTimeZone&) const = default;
  };
  struct SetNames {
    Ident charset_name;
    std::optional<std::string> collation_name;

    QSQL_MEMBERS(charset_name, collation_name)
    bool operator==(const SetNames&) const = default;
  };
  // A form of its own because SetNames requires a character set, leaving it no way to express
  // DEFAULT.
  QSQL_UNIT_KIND(SetNamesDefault);
  struct SetTransaction {
    std::vector<TransactionMode> modes;
    // The value given to SET TRANSACTION SNAPSHOT, not the Snapshot isolation level, which belongs
    // in modes.
    std::optional<ValueWithSpan> snapshot;
    bool session = false;

    QSQL_MEMBERS(modes, snapshot, session)
    bool operator==(const SetTransaction&) const = default;
  };

  // SingleAssignment must stay first, for the reason given at its definition. The nested
  // alternatives have no fmt, so Set::fmt has to handle them itself, while the two session records
  // declared earlier can render themselves.
  Variant<SingleAssignment, ParenthesizedAssignments, MultipleAssignments,
          SetSessionAuthorizationParam, SetSessionParamKind, SetRole, SetConstraints,
          SetTimeZone, SetNames, SetNamesDefault, SetTransaction>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(Set)
  void fmt(Writer& w) const;
};

// The first three follow BEGIN in SQLite; Try and Catch serve the BEGIN TRY and BEGIN CATCH blocks
// of Transact-SQL.
enum class TransactionModifier : std::uint8_t { Deferred, Immediate, Exclusive, Try, Catch };
inline constexpr auto kTransactionModifierTexts =
    std::to_array<std::string_view>({"DEFERRED", "IMMEDIATE", "EXCLUSIVE", "TRY", "CATCH"});
static_assert(kTransactionModifierTexts.size() ==
              static_cast<std::size_t>(TransactionModifier::Catch) + 1);
constexpr std::string_view to_sql(TransactionModifier value) {
  return kTransactionModifierTexts[static_cast<std::size_t>(value)];
}

enum class FlushType : std::uint8_t {
  BinaryLogs,
  EngineLogs,
  ErrorLogs,
  GeneralLogs,
  Hosts,
  Logs,
  Privileges,
  OptimizerCosts,
  RelayLogs,
  SlowLogs,
  Status,
  UserResources,
  Tables
};
// The texts cannot be derived from the enumerator names: OPTIMIZER_COSTS and USER_RESOURCES take
// an underscore where the log kinds take a blank.
inline constexpr auto kFlushTypeTexts = std::to_array<std::string_view>(
    {"BINARY LOGS", "ENGINE LOGS", "ERROR LOGS", "GENERAL LOGS", "HOSTS", "LOGS", "PRIVILEGES",
     "OPTIMIZER_COSTS", "RELAY LOGS", "SLOW LOGS", "STATUS", "USER_RESOURCES", "TABLES"});
// Tables is 12, so 13 texts are required; a kind added after it must take its place in this check.
static_assert(kFlushTypeTexts.size() == static_cast<std::size_t>(FlushType::Tables) + 1);
constexpr std::string_view to_sql(FlushType value) {
  return kFlushTypeTexts[static_cast<std::size_t>(value)];
}

// MySQL treats the two words as synonyms. Keeping both lets the rendering give back the one that
// was written.
enum class FlushLocation : std::uint8_t { NoWriteToBinlog, Local };
inline constexpr auto kFlushLocationTexts =
    std::to_array<std::string_view>({"NO_WRITE_TO_BINLOG", "LOCAL"});
static_assert(kFlushLocationTexts.size() == static_cast<std::size_t>(FlushLocation::Local) + 1);
constexpr std::string_view to_sql(FlushLocation value) {
  return kFlushLocationTexts[static_cast<std::size_t>(value)];
}

// One table of MySQL's LOCK TABLES.
struct LockTable {
  Ident table;
  // Empty when the table is locked without an alias.
  std::optional<Ident> alias;
  LockTableType lock_type;

  QSQL_MEMBERS(table, alias, lock_type)
  bool operator==(const LockTable&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_STMT_SESSION_BOXES(X) X(Set)
// Set alone is boxed here, being the one statement kind this header defines; the other records are
// parts held by statements.
QSQL_STMT_SESSION_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
