/*
 * Models trigger definitions and their removal as values that compare by their members.
 * CreateTrigger is the root: it combines the period, the list of events, the referenced transition
 * tables, the row or statement level, the condition and the body. Choices without data are enums,
 * turned into SQL by indexing a text table; choices that can carry data are structs around a
 * Variant, whose active alternative is the choice. Optional parts are empty when they do not
 * apply, and fmt is declared on each struct that is written as a unit.
 */
#pragma once
// CREATE TRIGGER and DROP TRIGGER with the parts of a trigger definition.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/ast_statement_parts.h"
#include "ast/constraint.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

enum class TriggerPeriod : std::uint8_t { For, After, Before, InsteadOf };

inline constexpr auto kTriggerPeriodTexts =
    std::to_array<std::string_view>({"FOR", "AFTER", "BEFORE", "INSTEAD OF"});
// The texts must follow the order of the enumerators, and this compares only their number:
// InsteadOf has the value 3, so 4 texts are needed. INSTEAD OF is two words but a single entry.
static_assert(kTriggerPeriodTexts.size() == static_cast<std::size_t>(TriggerPeriod::InsteadOf) + 1);
constexpr std::string_view to_sql(TriggerPeriod value) {
  return kTriggerPeriodTexts[static_cast<std::size_t>(value)];
}

// One event that fires a trigger; UPDATE may name its columns (UPDATE OF).
struct TriggerEvent {
  // Carries nothing, so the active alternative is all there is to know and any two Insert values
  // are equal.
  struct Insert {
    QSQL_MEMBERS()
    bool operator==(const Insert&) const = default;
  };
  struct Update {
    // Empty when UPDATE names no columns. Equality follows the order, so `UPDATE OF a, b` and
    // `UPDATE OF b, a` differ.
    std::vector<Ident> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const Update&) const = default;
  };
  struct Delete {
    QSQL_MEMBERS()
    bool operator==(const Delete&) const = default;
  };
  struct Truncate {
    QSQL_MEMBERS()
    bool operator==(const Truncate&) const = default;
  };

  Variant<Insert, Update, Delete, Truncate> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const TriggerEvent&) const = default;
  void fmt(Writer& w) const;
};

enum class TriggerObject : std::uint8_t { Row, Statement };

inline constexpr auto kTriggerObjectTexts = std::to_array<std::string_view>({"ROW", "STATEMENT"});
static_assert(kTriggerObjectTexts.size() == static_cast<std::size_t>(TriggerObject::Statement) + 1);
constexpr std::string_view to_sql(TriggerObject value) {
  return kTriggerObjectTexts[static_cast<std::size_t>(value)];
}

// FOR [EACH] ROW / STATEMENT.
struct TriggerObjectKind {
  struct For {
    // Has no initializer because For is the first kind of the variant, the g++ case explained at
    // UserDefinedTypeInternalLength::Fixed. Value initialization still gives Row, the enumerator
    // with value 0.
    TriggerObject object;

    QSQL_MEMBERS(object)
    bool operator==(const For&) const = default;
  };
  struct ForEach {
    TriggerObject object;

    QSQL_MEMBERS(object)
    bool operator==(const ForEach&) const = default;
  };

  // The two kinds differ only in whether EACH was written, so `FOR ROW` and `FOR EACH ROW` compare
  // unequal although they hold the same object.
  Variant<For, ForEach> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const TriggerObjectKind&) const = default;
  void fmt(Writer& w) const;
};

enum class TriggerReferencingType : std::uint8_t { OldTable, NewTable };

inline constexpr auto kTriggerReferencingTypeTexts =
    std::to_array<std::string_view>({"OLD TABLE", "NEW TABLE"});
static_assert(kTriggerReferencingTypeTexts.size() ==
              static_cast<std::size_t>(TriggerReferencingType::NewTable) + 1);
constexpr std::string_view to_sql(TriggerReferencingType value) {
  return kTriggerReferencingTypeTexts[static_cast<std::size_t>(value)];
}

// One REFERENCING item: OLD TABLE / NEW TABLE [AS] name.
struct TriggerReferencing {
  TriggerReferencingType refer_type{};
  // Whether the optional AS was written; it counts in equality.
  bool is_as = false;
  ObjectName transition_relation_name;

  QSQL_MEMBERS(refer_type, is_as, transition_relation_name)
  bool operator==(const TriggerReferencing&) const = default;
  void fmt(Writer& w) const;
};

enum class TriggerExecBodyType : std::uint8_t { Function, Procedure };

inline constexpr auto kTriggerExecBodyTypeTexts =
    std::to_array<std::string_view>({"FUNCTION", "PROCEDURE"});
static_assert(kTriggerExecBodyTypeTexts.size() ==
              static_cast<std::size_t>(TriggerExecBodyType::Procedure) + 1);
constexpr std::string_view to_sql(TriggerExecBodyType value) {
  return kTriggerExecBodyTypeTexts[static_cast<std::size_t>(value)];
}

// EXECUTE FUNCTION / PROCEDURE routine(...).
struct TriggerExecBody {
  TriggerExecBodyType exec_type{};
  FunctionDesc func_desc;

  QSQL_MEMBERS(exec_type, func_desc)
  bool operator==(const TriggerExecBody&) const = default;
  void fmt(Writer& w) const;
};

struct CreateTrigger {
  bool or_alter = false;
  bool temporary = false;
  bool or_replace = false;
  bool is_constraint = false;
  ObjectName name;
  std::optional<TriggerPeriod> period;
  bool period_before_table = false;
  std::vector<TriggerEvent> events;
  ObjectName table_name;
  std::optional<ObjectName> referenced_table_name;
  // An empty list stands for no REFERENCING part, so no optional is needed around it.
  std::vector<TriggerReferencing> referencing;
  std::optional<TriggerObjectKind> trigger_object;
  std::optional<Expr> condition;
  // The body can be a routine call here or the statements below. The type excludes neither both
  // nor none, so code that reads it should test each optional.
  std::optional<TriggerExecBody> exec_body;
  bool statements_as = false;
  std::optional<ConditionalStatements> statements;
  std::optional<ConstraintCharacteristics> characteristics;

  // Names all 17 fields in the order of their declaration, so a new field belongs here too. The
  // defaulted operator== does not depend on this list; it picks up each field by itself.
  QSQL_MEMBERS(or_alter, temporary, or_replace, is_constraint, name, period, period_before_table,
               events, table_name, referenced_table_name, referencing, trigger_object, condition,
               exec_body, statements_as, statements, characteristics)
  bool operator==(const CreateTrigger&) const = default;
  void fmt(Writer& w) const;
};

struct DropTrigger {
  bool if_exists = false;
  ObjectName trigger_name;
  // Optional because SQL dialects differ on whether DROP TRIGGER names the table.
  std::optional<ObjectName> table_name;
  std::optional<ReferentialAction> option;

  QSQL_MEMBERS(if_exists, trigger_name, table_name, option)
  bool operator==(const DropTrigger&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_TRIGGER_BOXES(X) X(CreateTrigger) X(DropTrigger)
QSQL_TRIGGER_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
