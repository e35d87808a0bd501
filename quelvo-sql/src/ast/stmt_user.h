/*
 * Holds the parsed form of CREATE USER and ALTER USER so that the statements can be compared and
 * written back as SQL. CreateUser keeps its two option lists beside flags for optional words.
 * AlterUser is one flat record with a member per possible alteration, and the small structs before
 * it group the operands of alterations that need more than one value or an optional one. Those
 * structs declare no `fmt`; AlterUser's own `fmt` covers the whole statement.
 */
#pragma once
// CREATE USER and ALTER USER.

#include <optional>
#include <string>
#include <vector>

#include "ast/ident.h"
#include "ast/key_value_options.h"
#include "ast/keyword_enums.h"
#include "ast/short_clauses.h"
#include "ast/value.h"
#include "util/members.h"

namespace qsql {

struct CreateUser {
  bool or_replace = false;
  bool if_not_exists = false;
  Ident name;
  // WITH before the options (PostgreSQL's optional word), kept as written.
  bool with_keyword = false;
  KeyValueOptions options;
  // Stored separately from `tags`, so neither implies the other: code that fills the tag list has
  // to set this flag itself when the WITH form is wanted.
  bool with_tags = false;
  KeyValueOptions tags;

  QSQL_MEMBERS(or_replace, if_not_exists, name, with_keyword, options, with_tags, tags)
  bool operator==(const CreateUser&) const = default;
  void fmt(Writer& w) const;
};

struct AlterUserAddRoleDelegation {
  Ident role;
  Ident integration;

  QSQL_MEMBERS(role, integration)
  bool operator==(const AlterUserAddRoleDelegation&) const = default;
};

// An absent role removes every delegated authorization.
struct AlterUserRemoveRoleDelegation {
  std::optional<Ident> role;
  Ident integration;

  QSQL_MEMBERS(role, integration)
  bool operator==(const AlterUserRemoveRoleDelegation&) const = default;
};

struct AlterUserModifyMfaMethod {
  // The braces matter: they value-initialize the enum to its zero value, where a bare member would
  // be indeterminate in a default-initialized object.
  MfaMethodKind method{};
  std::string comment;

  QSQL_MEMBERS(method, comment)
  bool operator==(const AlterUserModifyMfaMethod&) const = default;
};

struct AlterUserAddMfaMethodOtp {
  // Optional, so the alteration can be present without a number. AlterUser wraps this struct in an
  // optional as well, which keeps "not requested" apart from "requested without a count".
  std::optional<ValueWithSpan> count;

  QSQL_MEMBERS(count)
  bool operator==(const AlterUserAddMfaMethodOtp&) const = default;
};

struct AlterUserSetPolicy {
  UserPolicyKind policy_kind{};
  Ident policy;

  QSQL_MEMBERS(policy_kind, policy)
  bool operator==(const AlterUserSetPolicy&) const = default;
};

// ALTER USER: any combination of alterations, always written in this order.
struct AlterUser {
  // No member excludes another: `set_policy` and `unset_policy`, for example, can both be filled.
  // Code that builds a statement decides which combinations make sense.
  bool if_exists = false;
  Ident name;
  std::optional<Ident> rename_to;
  bool reset_password = false;
  bool abort_all_queries = false;
  std::optional<AlterUserAddRoleDelegation> add_role_delegation;
  std::optional<AlterUserRemoveRoleDelegation> remove_role_delegation;
  bool enroll_mfa = false;
  std::optional<MfaMethodKind> set_default_mfa_method;
  std::optional<MfaMethodKind> remove_mfa_method;
  std::optional<AlterUserModifyMfaMethod> modify_mfa_method;
  std::optional<AlterUserAddMfaMethodOtp> add_mfa_method_otp;
  std::optional<AlterUserSetPolicy> set_policy;
  std::optional<UserPolicyKind> unset_policy;
  KeyValueOptions set_tag;
  // A plain list and not an optional one, so an empty list is the sole way to say that the clause
  // is absent. The same holds for `unset_props`.
  std::vector<std::string> unset_tag;
  KeyValueOptions set_props;
  std::vector<std::string> unset_props;
  std::optional<AlterUserPassword> password;

  // A new alteration needs a member above and an entry here. The defaulted comparison picks the
  // member up by itself, but this list is kept by hand.
  QSQL_MEMBERS(if_exists, name, rename_to, reset_password, abort_all_queries, add_role_delegation,
               remove_role_delegation, enroll_mfa, set_default_mfa_method, remove_mfa_method,
               modify_mfa_method, add_mfa_method_otp, set_policy, unset_policy, set_tag, unset_tag,
               set_props, unset_props, password)
  bool operator==(const AlterUser&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statement_records.cpp.
#define QSQL_STMT_USER_BOXES(X) X(CreateUser) X(AlterUser)
QSQL_STMT_USER_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
