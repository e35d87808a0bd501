/*
 * Models the three policy statements as plain records that compare field by field and write
 * themselves back out as SQL. Optional fields keep a clause that was left out distinct from one
 * that spells out a value. Creating and altering share the role list and the two row conditions,
 * while the keyword enums turn into text through tables indexed by their values.
 */
#pragma once
// Row-level security policies: CREATE, ALTER and DROP POLICY.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/drop_behavior.h"
#include "ast/owner.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

enum class CreatePolicyType : std::uint8_t { Permissive, Restrictive };

// Entries follow the enumerator order, since to_sql uses the value as the index: Restrictive is 1
// and picks the second text.
inline constexpr auto kCreatePolicyTypeTexts =
    std::to_array<std::string_view>({"PERMISSIVE", "RESTRICTIVE"});
static_assert(kCreatePolicyTypeTexts.size() ==
              static_cast<std::size_t>(CreatePolicyType::Restrictive) + 1);
constexpr std::string_view to_sql(CreatePolicyType value) {
  return kCreatePolicyTypeTexts[static_cast<std::size_t>(value)];
}

enum class CreatePolicyCommand : std::uint8_t { All, Select, Insert, Update, Delete };

inline constexpr auto kCreatePolicyCommandTexts =
    std::to_array<std::string_view>({"ALL", "SELECT", "INSERT", "UPDATE", "DELETE"});
// Compares counts only: Delete is 4, so five texts are needed. If an enumerator is added after
// Delete, name the new last one here.
static_assert(kCreatePolicyCommandTexts.size() ==
              static_cast<std::size_t>(CreatePolicyCommand::Delete) + 1);
constexpr std::string_view to_sql(CreatePolicyCommand value) {
  return kCreatePolicyCommandTexts[static_cast<std::size_t>(value)];
}

struct CreatePolicy {
  Ident name;
  ObjectName table_name;
  std::optional<CreatePolicyType> policy_type;
  // Empty when no command was written, which does not compare equal to an explicit All.
  std::optional<CreatePolicyCommand> command;
  std::optional<std::vector<Owner>> to;
  // The trailing underscore avoids the C++ keyword.
  std::optional<Expr> using_;
  std::optional<Expr> with_check;

  QSQL_MEMBERS(name, table_name, policy_type, command, to, using_, with_check)
  bool operator==(const CreatePolicy&) const = default;
  void fmt(Writer& w) const;
};

struct AlterPolicyOperation {
  struct Rename {
    Ident new_name;

    QSQL_MEMBERS(new_name)
    bool operator==(const Rename&) const = default;
  };
  // Carries no policy type or command, because altering a policy cannot change them. An absent
  // field means its clause was not written, and that part of the policy stays as it was.
  struct Apply {
    std::optional<std::vector<Owner>> to;
    std::optional<Expr> using_;
    std::optional<Expr> with_check;

    QSQL_MEMBERS(to, using_, with_check)
    bool operator==(const Apply&) const = default;
  };

  Variant<Rename, Apply> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterPolicyOperation&) const = default;
  void fmt(Writer& w) const;
};

struct AlterPolicy {
  Ident name;
  ObjectName table_name;
  AlterPolicyOperation operation;

  QSQL_MEMBERS(name, table_name, operation)
  bool operator==(const AlterPolicy&) const = default;
  void fmt(Writer& w) const;
};

struct DropPolicy {
  bool if_exists = false;
  Ident name;
  ObjectName table_name;
  // Empty when neither CASCADE nor RESTRICT was written, so that the default is not mistaken for
  // an explicit choice.
  std::optional<DropBehavior> drop_behavior;

  QSQL_MEMBERS(if_exists, name, table_name, drop_behavior)
  bool operator==(const DropPolicy&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_POLICY_BOXES(X) X(CreatePolicy) X(AlterPolicy) X(DropPolicy)
QSQL_POLICY_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
