#pragma once
// Roles and the privilege statements built from the parts of privileges.h:
// CREATE ROLE, the ALTER ROLE operation, GRANT, REVOKE, ALTER DEFAULT
// PRIVILEGES and USE.

#include <optional>
#include <vector>

#include "ast/expr.h"
#include "ast/ident.h"
#include "ast/keyword_enums.h"
#include "ast/privileges.h"
#include "ast/unit_kind.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// A role's password: an expression (normally a string literal) or NULL.
struct Password {
  QSQL_UNIT_KIND(NullPassword);

  Variant<Expr, NullPassword> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const Password&) const = default;
  void fmt(Writer& w) const;
};

// CREATE ROLE. Each optional flag is absent when neither the word nor its NO
// form was written.
struct CreateRole {
  std::vector<ObjectName> names;
  bool if_not_exists = false;
  std::optional<bool> login;
  std::optional<bool> inherit;
  std::optional<bool> bypassrls;
  std::optional<Password> password;
  std::optional<bool> superuser;
  std::optional<bool> create_db;
  std::optional<bool> create_role;
  std::optional<bool> replication;
  std::optional<Expr> connection_limit;
  std::optional<Expr> valid_until;
  std::vector<Ident> in_role;
  std::vector<Ident> in_group;
  std::vector<Ident> role;
  std::vector<Ident> user;
  std::vector<Ident> admin;
  std::optional<ObjectName> authorization_owner;

  QSQL_MEMBERS(names, if_not_exists, login, inherit, bypassrls, password, superuser, create_db,
               create_role, replication, connection_limit, valid_until, in_role, in_group, role,
               user, admin, authorization_owner)
  bool operator==(const CreateRole&) const = default;
  void fmt(Writer& w) const;
};

// One option of ALTER ROLE ... WITH; a NO form (NOLOGIN) is its kind with
// `value` false.
struct RoleOption {
  // The first alternative carries no default member initializers: the variant
  // below must find it default-constructible while this struct is still being
  // defined. A default-constructed value still starts with every flag false.
  struct BypassRLS {
    bool value;

    QSQL_MEMBERS(value)
    bool operator==(const BypassRLS&) const = default;
  };
  struct ConnectionLimit {
    Expr limit;

    QSQL_MEMBERS(limit)
    bool operator==(const ConnectionLimit&) const = default;
  };
  struct CreateDB {
    bool value = false;

    QSQL_MEMBERS(value)
    bool operator==(const CreateDB&) const = default;
  };
  struct CreateRole {
    bool value = false;

    QSQL_MEMBERS(value)
    bool operator==(const CreateRole&) const = default;
  };
  struct Inherit {
    bool value = false;

    QSQL_MEMBERS(value)
    bool operator==(const Inherit&) const = default;
  };
  struct Login {
    bool value = false;

    QSQL_MEMBERS(value)
    bool operator==(const Login&) const = default;
  };
  struct Replication {
    bool value = false;

    QSQL_MEMBERS(value)
    bool operator==(const Replication&) const = default;
  };
  struct SuperUser {
    bool value = false;

    QSQL_MEMBERS(value)
    bool operator==(const SuperUser&) const = default;
  };
  struct ValidUntil {
    Expr timestamp;

    QSQL_MEMBERS(timestamp)
    bool operator==(const ValidUntil&) const = default;
  };

  Variant<BypassRLS, ConnectionLimit, CreateDB, CreateRole, Inherit, Login, Password,
          Replication, SuperUser, ValidUntil>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(RoleOption)
  void fmt(Writer& w) const;
};

struct SetConfigValue {
  QSQL_UNIT_KIND(Default);
  QSQL_UNIT_KIND(FromCurrent);

  Variant<Default, FromCurrent, Expr> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const SetConfigValue&) const = default;
};

// RESET ALL, or RESET of one configuration parameter.
struct ResetConfig {
  QSQL_UNIT_KIND(ALL);

  Variant<ALL, ObjectName> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ResetConfig&) const = default;
};

struct AlterRoleOperation {
  struct RenameRole {
    Ident role_name;

    QSQL_MEMBERS(role_name)
    bool operator==(const RenameRole&) const = default;
  };
  struct AddMember {
    Ident member_name;

    QSQL_MEMBERS(member_name)
    bool operator==(const AddMember&) const = default;
  };
  struct DropMember {
    Ident member_name;

    QSQL_MEMBERS(member_name)
    bool operator==(const DropMember&) const = default;
  };
  struct WithOptions {
    std::vector<RoleOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const WithOptions&) const = default;
  };
  struct Set {
    ObjectName config_name;
    SetConfigValue config_value;
    std::optional<ObjectName> in_database;

    QSQL_MEMBERS(config_name, config_value, in_database)
    bool operator==(const Set&) const = default;
  };
  struct Reset {
    ResetConfig config_name;
    std::optional<ObjectName> in_database;

    QSQL_MEMBERS(config_name, in_database)
    bool operator==(const Reset&) const = default;
  };

  Variant<RenameRole, AddMember, DropMember, WithOptions, Set, Reset> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterRoleOperation&) const = default;
  void fmt(Writer& w) const;
};

struct Grant {
  Privileges privileges;
  std::optional<GrantObjects> objects;
  std::vector<Grantee> grantees;
  bool with_grant_option = false;
  std::optional<Ident> as_grantor;
  std::optional<Ident> granted_by;
  std::optional<CurrentGrantsKind> current_grants;

  QSQL_MEMBERS(privileges, objects, grantees, with_grant_option, as_grantor, granted_by,
               current_grants)
  bool operator==(const Grant&) const = default;
  void fmt(Writer& w) const;
};

struct Revoke {
  Privileges privileges;
  std::optional<GrantObjects> objects;
  std::vector<Grantee> grantees;
  std::optional<Ident> granted_by;
  std::optional<CascadeOption> cascade;

  QSQL_MEMBERS(privileges, objects, grantees, granted_by, cascade)
  bool operator==(const Revoke&) const = default;
  void fmt(Writer& w) const;
};

// The GRANT or REVOKE ... ON TABLES part of ALTER DEFAULT PRIVILEGES.
struct AlterDefaultPrivilegesOperation {
  // The first alternative carries no default member initializers: the variant
  // below must find it default-constructible while this struct is still being
  // defined. A default-constructed value still starts with every flag false.
  struct Grant {
    Privileges privileges;
    std::vector<Grantee> grantees;
    bool with_grant_option;

    QSQL_MEMBERS(privileges, grantees, with_grant_option)
    bool operator==(const Grant&) const = default;
  };
  struct Revoke {
    bool grant_option_for = false;
    Privileges privileges;
    std::vector<Grantee> grantees;
    std::optional<CascadeOption> cascade;

    QSQL_MEMBERS(grant_option_for, privileges, grantees, cascade)
    bool operator==(const Revoke&) const = default;
  };

  Variant<Grant, Revoke> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterDefaultPrivilegesOperation&) const = default;
  void fmt(Writer& w) const;
};

struct SecondaryRoles {
  QSQL_UNIT_KIND(All);
  QSQL_UNIT_KIND(None);
  struct List {
    std::vector<Ident> names;

    QSQL_MEMBERS(names)
    bool operator==(const List&) const = default;
  };

  Variant<All, None, List> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const SecondaryRoles&) const = default;
  void fmt(Writer& w) const;
};

// USE in its forms; `Object` is a bare name with no object keyword.
struct Use {
  struct Catalog {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Catalog&) const = default;
  };
  struct Schema {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Schema&) const = default;
  };
  struct Database {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Database&) const = default;
  };
  struct Warehouse {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Warehouse&) const = default;
  };
  struct Role {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Role&) const = default;
  };
  struct Object {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Object&) const = default;
  };
  QSQL_UNIT_KIND(Default);

  Variant<Catalog, Schema, Database, Warehouse, Role, SecondaryRoles, Object, Default> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const Use&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statement_parts.cpp.
#define QSQL_ROLES_BOXES(X) X(CreateRole) X(Grant) X(Revoke) X(Use)
QSQL_ROLES_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
