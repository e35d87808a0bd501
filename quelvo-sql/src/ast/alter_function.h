/*
 * Represents one ALTER FUNCTION, ALTER AGGREGATE or ALTER ROUTINE statement. AlterFunction pairs
 * the keyword and the function's description with a single operation: a rename, a new owner or
 * schema, an extension dependency, or a list of attribute actions. Only that last form reaches
 * AlterFunctionAction, whose variant holds one attribute per element. Each level has its own fmt,
 * and the keyword's text comes from a table indexed by the enum.
 */
#pragma once
// ALTER FUNCTION, ALTER AGGREGATE and ALTER ROUTINE.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/ast_statement_parts.h"
#include "ast/owner.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

enum class AlterFunctionKind : std::uint8_t { Function, Aggregate, Routine };

// Indexed by enumerator value, so the texts must stay in the order of the enum.
inline constexpr auto kAlterFunctionKindTexts =
    std::to_array<std::string_view>({"FUNCTION", "AGGREGATE", "ROUTINE"});
// Routine is 2, so three texts are required. Only the count is checked: swapped texts would still
// pass, and an enumerator added after Routine must take its place here.
static_assert(kAlterFunctionKindTexts.size() ==
              static_cast<std::size_t>(AlterFunctionKind::Routine) + 1);
// Aggregate has the value 1 and yields "AGGREGATE". The index is not range-checked, so the value
// must be a declared enumerator.
constexpr std::string_view to_sql(AlterFunctionKind value) {
  return kAlterFunctionKindTexts[static_cast<std::size_t>(value)];
}

// One attribute change of ALTER FUNCTION.
struct AlterFunctionAction {
  struct CalledOnNull {
    // No member initializers in a first kind: g++ takes such a nested struct for
    // not default-constructible while its wrapper is incomplete, which deletes
    // the variant's default constructor. The variant value-initializes it.
    FunctionCalledOnNull called_on_null;

    QSQL_MEMBERS(called_on_null)
    bool operator==(const CalledOnNull&) const = default;
  };
  struct Behavior {
    FunctionBehavior behavior{};

    QSQL_MEMBERS(behavior)
    bool operator==(const Behavior&) const = default;
  };
  struct Leakproof {
    // False stands for a written NOT LEAKPROOF, not for a missing attribute; an unmentioned
    // attribute has no action in the list.
    bool leakproof = false;

    QSQL_MEMBERS(leakproof)
    bool operator==(const Leakproof&) const = default;
  };
  struct Security {
    bool external = false;
    FunctionSecurity security{};

    QSQL_MEMBERS(external, security)
    bool operator==(const Security&) const = default;
  };
  struct Parallel {
    FunctionParallel parallel{};

    QSQL_MEMBERS(parallel)
    bool operator==(const Parallel&) const = default;
  };
  struct Cost {
    Expr cost;

    QSQL_MEMBERS(cost)
    bool operator==(const Cost&) const = default;
  };
  struct Rows {
    Expr rows;

    QSQL_MEMBERS(rows)
    bool operator==(const Rows&) const = default;
  };
  struct Support {
    ObjectName function;

    QSQL_MEMBERS(function)
    bool operator==(const Support&) const = default;
  };
  struct Set {
    FunctionDefinitionSetParam param;

    QSQL_MEMBERS(param)
    bool operator==(const Set&) const = default;
  };
  struct Reset {
    ResetConfig config;

    QSQL_MEMBERS(config)
    bool operator==(const Reset&) const = default;
  };

  // CalledOnNull comes first and so must stay free of member initializers; the later kinds may
  // have them.
  Variant<CalledOnNull, Behavior, Leakproof, Security, Parallel, Cost, Rows, Support, Set,
          Reset>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(AlterFunctionAction)
  void fmt(Writer& w) const;
};

struct AlterFunctionOperation {
  struct RenameTo {
    Ident new_name;

    QSQL_MEMBERS(new_name)
    bool operator==(const RenameTo&) const = default;
  };
  struct OwnerTo {
    Owner owner;

    QSQL_MEMBERS(owner)
    bool operator==(const OwnerTo&) const = default;
  };
  struct SetSchema {
    ObjectName schema_name;

    QSQL_MEMBERS(schema_name)
    bool operator==(const SetSchema&) const = default;
  };
  struct DependsOnExtension {
    // True for NO DEPENDS ON EXTENSION, which removes the dependency instead of adding it.
    bool no = false;
    ObjectName extension_name;

    QSQL_MEMBERS(no, extension_name)
    bool operator==(const DependsOnExtension&) const = default;
  };
  struct Actions {
    std::vector<AlterFunctionAction> actions;
    // One RESTRICT belongs to the whole list, not to its last action.
    bool restrict = false;

    QSQL_MEMBERS(actions, restrict)
    bool operator==(const Actions&) const = default;
  };

  Variant<RenameTo, OwnerTo, SetSchema, DependsOnExtension, Actions> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterFunctionOperation&) const = default;
  void fmt(Writer& w) const;
};

// ALTER FUNCTION, ALTER AGGREGATE or ALTER ROUTINE.
struct AlterFunction {
  AlterFunctionKind kind{};
  FunctionDesc function;
  // In PostgreSQL's grammar, this and the star below belong to aggregate signatures. The type
  // itself does not tie them to the Aggregate kind.
  std::optional<std::vector<OperateFunctionArg>> aggregate_order_by;
  bool aggregate_star = false;
  AlterFunctionOperation operation;

  QSQL_MEMBERS(kind, function, aggregate_order_by, aggregate_star, operation)
  bool operator==(const AlterFunction&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_ALTER_FUNCTION_BOXES(X) X(AlterFunction)
QSQL_ALTER_FUNCTION_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
