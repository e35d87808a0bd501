/*
 * Describes the parts of a privilege statement as data: a set of privileges, the objects they
 * cover and the grantees who receive or lose them. Each part is a variant over small records, so
 * the alternative held says which form was written and its fields carry only what that form needs.
 * Keyword enums become text through tables indexed by the enum value. DENY gathers the three parts
 * into one statement and adds an optional grantor and cascade choice.
 */
#pragma once
// What privilege statements grant, on which objects, to whom; DENY, which is
// built from the same parts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ast/data_type.h"
#include "ast/function_desc.h"
#include "ast/ident.h"
#include "ast/keyword_enums.h"
#include "ast/unit_kind.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// The enumerator order is also the index order of the text table below, so a new object type has
// to go in the same place in both.
enum class ActionCreateObjectType : std::uint8_t {
  Account,
  Application,
  ApplicationPackage,
  ComputePool,
  DataExchangeListing,
  Database,
  ExternalVolume,
  FailoverGroup,
  Integration,
  NetworkPolicy,
  OrganizationListing,
  ReplicationGroup,
  Role,
  Schema,
  Share,
  User,
  Warehouse
};
// Multi-word types are one entry with spaces inside: ApplicationPackage is 2 and picks
// "APPLICATION PACKAGE", the third text.
inline constexpr auto kActionCreateObjectTypeTexts = std::to_array<std::string_view>(
    {"ACCOUNT", "APPLICATION", "APPLICATION PACKAGE", "COMPUTE POOL", "DATA EXCHANGE LISTING",
     "DATABASE", "EXTERNAL VOLUME", "FAILOVER GROUP", "INTEGRATION", "NETWORK POLICY",
     "ORGANIZATION LISTING", "REPLICATION GROUP", "ROLE", "SCHEMA", "SHARE", "USER", "WAREHOUSE"});
// Warehouse is 16, so the table must have 17 entries. The check covers the count and not the
// order, and it relies on Warehouse staying last.
static_assert(kActionCreateObjectTypeTexts.size() ==
              static_cast<std::size_t>(ActionCreateObjectType::Warehouse) + 1);
constexpr std::string_view to_sql(ActionCreateObjectType value) {
  return kActionCreateObjectTypeTexts[static_cast<std::size_t>(value)];
}

// One privilege. The column lists of INSERT, REFERENCES, SELECT and UPDATE are
// absent when no list was written; a present empty list renders "()".
struct Action {
  // Privileges that are fully described by their name are declared with QSQL_UNIT_KIND; those that
  // carry a type, a name or columns are written out as structs.
  QSQL_UNIT_KIND(AddSearchOptimization);
  struct Apply {
    // Not optional, unlike the object types of Create, Exec and Execute: APPLY has to say what it
    // applies. The braces value-initialize it, so a default record never holds an indeterminate
    // value.
    ActionApplyType apply_type{};

    QSQL_MEMBERS(apply_type)
    bool operator==(const Apply&) const = default;
  };
  QSQL_UNIT_KIND(ApplyBudget);
  QSQL_UNIT_KIND(AttachListing);
  QSQL_UNIT_KIND(AttachPolicy);
  QSQL_UNIT_KIND(Audit);
  QSQL_UNIT_KIND(BindServiceEndpoint);
  QSQL_UNIT_KIND(Connect);
  struct Create {
    // Empty for CREATE written alone; CREATE DATABASE ROLE is not one of these types, while CREATE
    // ROLE sets Role.
    std::optional<ActionCreateObjectType> obj_type;

    QSQL_MEMBERS(obj_type)
    bool operator==(const Create&) const = default;
  };
  // The privilege here is membership of the named role, so it holds a name rather than a keyword
  // type. Role below does the same for an ordinary role.
  struct DatabaseRole {
    ObjectName role;

    QSQL_MEMBERS(role)
    bool operator==(const DatabaseRole&) const = default;
  };
  QSQL_UNIT_KIND(Delete);
  QSQL_UNIT_KIND(Drop);
  QSQL_UNIT_KIND(EvolveSchema);
  struct Exec {
    std::optional<ActionExecuteObjectType> obj_type;

    QSQL_MEMBERS(obj_type)
    bool operator==(const Exec&) const = default;
  };
  // Has the same payload as Exec but stays a separate alternative, which keeps the keyword that
  // was written.
  struct Execute {
    std::optional<ActionExecuteObjectType> obj_type;

    QSQL_MEMBERS(obj_type)
    bool operator==(const Execute&) const = default;
  };
  QSQL_UNIT_KIND(Failover);
  QSQL_UNIT_KIND(ImportedPrivileges);
  QSQL_UNIT_KIND(ImportShare);
  struct Insert {
    std::optional<std::vector<Ident>> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const Insert&) const = default;
  };
  struct Manage {
    ActionManageType manage_type{};

    QSQL_MEMBERS(manage_type)
    bool operator==(const Manage&) const = default;
  };
  // A kind of its own, not a value of Manage's type field; code that looks for MANAGE privileges
  // has to test for this, ManageVersions and Manage.
  QSQL_UNIT_KIND(ManageReleases);
  QSQL_UNIT_KIND(ManageVersions);
  struct Modify {
    // Empty when MODIFY was written without saying what may be modified; Monitor treats its type
    // the same way.
    std::optional<ActionModifyType> modify_type;

    QSQL_MEMBERS(modify_type)
    bool operator==(const Modify&) const = default;
  };
  struct Monitor {
    std::optional<ActionMonitorType> monitor_type;

    QSQL_MEMBERS(monitor_type)
    bool operator==(const Monitor&) const = default;
  };
  QSQL_UNIT_KIND(Operate);
  QSQL_UNIT_KIND(OverrideShareRestrictions);
  QSQL_UNIT_KIND(Ownership);
  QSQL_UNIT_KIND(PurchaseDataExchangeListing);
  QSQL_UNIT_KIND(Read);
  QSQL_UNIT_KIND(ReadSession);
  struct References {
    std::optional<std::vector<Ident>> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const References&) const = default;
  };
  QSQL_UNIT_KIND(Replicate);
  QSQL_UNIT_KIND(ResolveAll);
  struct Role {
    ObjectName role;

    QSQL_MEMBERS(role)
    bool operator==(const Role&) const = default;
  };
  struct Select {
    std::optional<std::vector<Ident>> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const Select&) const = default;
  };
  QSQL_UNIT_KIND(Temporary);
  QSQL_UNIT_KIND(Trigger);
  QSQL_UNIT_KIND(Truncate);
  struct Update {
    std::optional<std::vector<Ident>> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const Update&) const = default;
  };
  QSQL_UNIT_KIND(Usage);

  // Lists the alternatives in the order they are declared above. A privilege has to appear here as
  // well as above before an Action can hold it.
  Variant<AddSearchOptimization, Apply, ApplyBudget, AttachListing, AttachPolicy, Audit,
          BindServiceEndpoint, Connect, Create, DatabaseRole, Delete, Drop, EvolveSchema, Exec,
          Execute, Failover, ImportedPrivileges, ImportShare, Insert, Manage, ManageReleases,
          ManageVersions, Modify, Monitor, Operate, OverrideShareRestrictions, Ownership,
          PurchaseDataExchangeListing, Read, ReadSession, References, Replicate, ResolveAll,
          Role, Select, Temporary, Trigger, Truncate, Update, Usage>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(Action)
  void fmt(Writer& w) const;
};

// Either everything or an explicit list, never both. An explicit list that happens to name every
// privilege is still Actions and does not equal All.
struct Privileges {
  // The first alternative carries no default member initializers: the variant
  // below must find it default-constructible while this struct is still being
  // defined. A default-constructed value still starts with every flag false.
  struct All {
    // True for ALL PRIVILEGES and false for ALL alone, so that either spelling can be written
    // back.
    bool with_privileges_keyword;

    QSQL_MEMBERS(with_privileges_keyword)
    bool operator==(const All&) const = default;
  };
  struct Actions {
    // In written order. `SELECT (a, b), INSERT` gives two entries: a Select whose columns are a
    // and b, and an Insert whose column list is absent.
    std::vector<Action> actions;

    QSQL_MEMBERS(actions)
    bool operator==(const Actions&) const = default;
  };

  Variant<All, Actions> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const Privileges&) const = default;
  void fmt(Writer& w) const;
};

// The objects a privilege applies to.
struct GrantObjects {
  // The All... records hold the containers, not the objects: ALL SEQUENCES IN SCHEMA s1, s2 stores
  // s1 and s2, and no sequence is named.
  struct AllSequencesInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const AllSequencesInSchema&) const = default;
  };
  struct AllTablesInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const AllTablesInSchema&) const = default;
  };
  struct AllViewsInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const AllViewsInSchema&) const = default;
  };
  struct AllMaterializedViewsInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const AllMaterializedViewsInSchema&) const = default;
  };
  struct AllExternalTablesInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const AllExternalTablesInSchema&) const = default;
  };
  struct AllFunctionsInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const AllFunctionsInSchema&) const = default;
  };
  // The Future... records cover objects that are created later, so they too can name only the
  // container. This one names databases; the other Future... records name schemas.
  struct FutureSchemasInDatabase {
    std::vector<ObjectName> databases;

    QSQL_MEMBERS(databases)
    bool operator==(const FutureSchemasInDatabase&) const = default;
  };
  struct FutureTablesInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const FutureTablesInSchema&) const = default;
  };
  struct FutureViewsInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const FutureViewsInSchema&) const = default;
  };
  struct FutureExternalTablesInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const FutureExternalTablesInSchema&) const = default;
  };
  struct FutureMaterializedViewsInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const FutureMaterializedViewsInSchema&) const = default;
  };
  struct FutureSequencesInSchema {
    std::vector<ObjectName> schemas;

    QSQL_MEMBERS(schemas)
    bool operator==(const FutureSequencesInSchema&) const = default;
  };
  // From here to ExternalVolumes, the names are those of the objects themselves. The records share
  // one shape, so only the alternative tells a list of schemas from a list of tables.
  struct Databases {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Databases&) const = default;
  };
  struct Schemas {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Schemas&) const = default;
  };
  struct Sequences {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Sequences&) const = default;
  };
  struct Tables {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Tables&) const = default;
  };
  struct Views {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Views&) const = default;
  };
  struct Warehouses {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Warehouses&) const = default;
  };
  struct Integrations {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Integrations&) const = default;
  };
  struct ResourceMonitors {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const ResourceMonitors&) const = default;
  };
  struct Users {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Users&) const = default;
  };
  struct ComputePools {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const ComputePools&) const = default;
  };
  struct Connections {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Connections&) const = default;
  };
  // Singular in name, like ReplicationGroup, but it still holds a list.
  struct FailoverGroup {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const FailoverGroup&) const = default;
  };
  struct ReplicationGroup {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const ReplicationGroup&) const = default;
  };
  struct ExternalVolumes {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const ExternalVolumes&) const = default;
  };
  // One routine of an ON FUNCTION or ON PROCEDURE list. `arg_types` is absent
  // when no parenthesized list was written: the only routine of that name. A
  // present empty list names the one without arguments.
  struct RoutineSignature {
    ObjectName name;
    std::optional<std::vector<DataType>> arg_types;

    QSQL_MEMBERS(name, arg_types)
    bool operator==(const RoutineSignature&) const = default;
  };
  // `f(INT), g` becomes two routines: f with one argument type, and g with the type list absent.
  // Each routine carries its own list, so overloads of one name can be given side by side.
  struct Procedure {
    std::vector<RoutineSignature> routines;

    QSQL_MEMBERS(routines)
    bool operator==(const Procedure&) const = default;
  };
  struct Function {
    std::vector<RoutineSignature> routines;

    QSQL_MEMBERS(routines)
    bool operator==(const Function&) const = default;
  };

  // FunctionDesc is the one alternative declared outside this struct. It is distinct from
  // Function, so code that handles functions has to consider both.
  Variant<AllSequencesInSchema, AllTablesInSchema, AllViewsInSchema,
          AllMaterializedViewsInSchema, AllExternalTablesInSchema, AllFunctionsInSchema,
          FutureSchemasInDatabase, FutureTablesInSchema, FutureViewsInSchema,
          FutureExternalTablesInSchema, FutureMaterializedViewsInSchema,
          FutureSequencesInSchema, Databases, Schemas, Sequences, Tables, Views, Warehouses,
          Integrations, ResourceMonitors, Users, ComputePools, Connections, FailoverGroup,
          ReplicationGroup, ExternalVolumes, Procedure, Function, FunctionDesc>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(GrantObjects)
  void fmt(Writer& w) const;
};

// None stays last because the size check below counts from it. It is a real value with its own
// table entry, so to_sql can take it like the others.
enum class GranteesType : std::uint8_t {
  Role,
  Share,
  User,
  Group,
  Public,
  DatabaseRole,
  Application,
  ApplicationRole,
  None
};
// The keyword that introduces a grantee of each type; `None` writes none.
inline constexpr auto kGranteesTypeTexts =
    std::to_array<std::string_view>({"ROLE", "SHARE", "USER", "GROUP", "PUBLIC", "DATABASE ROLE",
                                     "APPLICATION", "APPLICATION ROLE", ""});
static_assert(kGranteesTypeTexts.size() == static_cast<std::size_t>(GranteesType::None) + 1);
constexpr std::string_view to_sql(GranteesType value) {
  return kGranteesTypeTexts[static_cast<std::size_t>(value)];
}

// An object name can have several dotted parts, while UserHost holds the user@host form of MySQL
// accounts, with each side as its own identifier so that its quoting is kept apart.
struct GranteeName {
  struct UserHost {
    Ident user;
    Ident host;

    QSQL_MEMBERS(user, host)
    bool operator==(const UserHost&) const = default;
  };

  Variant<ObjectName, UserHost> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const GranteeName&) const = default;
  void fmt(Writer& w) const;
};

struct Grantee {
  // Value-initialization gives the first enumerator, Role, and not None. A grantee written without
  // a keyword needs None set explicitly.
  GranteesType grantee_type{};
  // Absent when the keyword alone identifies the grantee, as with PUBLIC.
  std::optional<GranteeName> name;

  QSQL_MEMBERS(grantee_type, name)
  bool operator==(const Grantee&) const = default;
  void fmt(Writer& w) const;
};

// Holds its parts by value, so copying a statement copies its privileges, objects and grantees
// along with it.
struct DenyStatement {
  Privileges privileges;
  GrantObjects objects;
  std::vector<Grantee> grantees;
  // Absent when the statement names no grantor.
  std::optional<Ident> granted_by;
  // Absent when no cascade option was written, which is distinct from each option that can be
  // spelled out.
  std::optional<CascadeOption> cascade;

  QSQL_MEMBERS(privileges, objects, grantees, granted_by, cascade)
  bool operator==(const DenyStatement&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statement_parts.cpp.
#define QSQL_PRIVILEGES_BOXES(X) X(DenyStatement)
// Only the whole statement is listed, since the privileges, objects and grantees are held directly
// and not through boxes. A type of this header that becomes boxed belongs in the list above.
QSQL_PRIVILEGES_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
