// CREATE ROLE, ALTER ROLE, GRANT, REVOKE and ALTER DEFAULT PRIVILEGES.
#include "ast/ast_statements.h"
#include "ast/roles.h"
#include "util/writer.h"

namespace qsql {

namespace {

// An unset flag writes nothing, which differs from false: superuser unset leaves the option out,
// while false gives " NOSUPERUSER". No space is added here, so both texts must bring their own.
void write_flag(Writer& w, const std::optional<bool>& flag, std::string_view on,
                std::string_view off) {
  if (flag) w.write(*flag ? on : off);
}

// An empty list drops the whole clause. The clause text carries its leading and trailing space, so
// " IN ROLE " with a and b gives " IN ROLE a, b".
void write_names(Writer& w, std::string_view clause, const std::vector<Ident>& names) {
  if (!names.empty()) w.fill("{}{}", clause, SeparatedList(names, ", "));
}

// Visitor with one overload for each kind of option, so a kind without an overload fails to
// compile. The texts have no leading space, unlike the flags of CREATE ROLE, because the ALTER
// ROLE list puts the spaces between options.
struct RoleOptionWriter {
  Writer& w;

  void operator()(const RoleOption::BypassRLS& o) const {
    w.write(o.value ? "BYPASSRLS" : "NOBYPASSRLS");
  }
  void operator()(const RoleOption::ConnectionLimit& o) const {
    w.fill("CONNECTION LIMIT {}", o.limit);
  }
  void operator()(const RoleOption::CreateDB& o) const {
    w.write(o.value ? "CREATEDB" : "NOCREATEDB");
  }
  void operator()(const RoleOption::CreateRole& o) const {
    w.write(o.value ? "CREATEROLE" : "NOCREATEROLE");
  }
  void operator()(const RoleOption::Inherit& o) const {
    w.write(o.value ? "INHERIT" : "NOINHERIT");
  }
  void operator()(const RoleOption::Login& o) const { w.write(o.value ? "LOGIN" : "NOLOGIN"); }
  // Password::fmt writes the keyword as well as the value, so nothing is added around it here.
  void operator()(const Password& password) const { w.put(password); }
  void operator()(const RoleOption::Replication& o) const {
    w.write(o.value ? "REPLICATION" : "NOREPLICATION");
  }
  void operator()(const RoleOption::SuperUser& o) const {
    w.write(o.value ? "SUPERUSER" : "NOSUPERUSER");
  }
  void operator()(const RoleOption::ValidUntil& o) const {
    w.fill("VALID UNTIL {}", o.timestamp);
  }
};

// The trailing space belongs to the prefix, so that SET or RESET can follow directly whether or
// not a database is given.
void write_in_database(Writer& w, const std::optional<ObjectName>& database) {
  if (database) w.fill("IN DATABASE {} ", *database);
}

// Writes what follows the role name in ALTER ROLE; AlterRole::fmt has already written the
// separating space, so no overload starts with one.
struct AlterRoleOperationWriter {
  Writer& w;

  void operator()(const AlterRoleOperation::RenameRole& o) const {
    w.fill("RENAME TO {}", o.role_name);
  }
  void operator()(const AlterRoleOperation::AddMember& o) const {
    w.fill("ADD MEMBER {}", o.member_name);
  }
  void operator()(const AlterRoleOperation::DropMember& o) const {
    w.fill("DROP MEMBER {}", o.member_name);
  }
  void operator()(const AlterRoleOperation::WithOptions& o) const {
    // Options are separated by spaces, not commas: "WITH LOGIN NOCREATEDB".
    w.fill("WITH {}", SeparatedList(o.options, " "));
  }
  void operator()(const AlterRoleOperation::Set& o) const {
    write_in_database(w, o.in_database);
    // DEFAULT and FROM CURRENT are states of their own and not expressions. Once both are ruled
    // out the value must be an Expr, so a new kind of value needs a branch before the last one.
    // With database d and setting x, the first form gives "IN DATABASE d SET x TO DEFAULT".
    if (holds_alternative<SetConfigValue::Default>(o.config_value.kind)) {
      w.fill("SET {} TO DEFAULT", o.config_name);
    } else if (holds_alternative<SetConfigValue::FromCurrent>(o.config_value.kind)) {
      w.fill("SET {} FROM CURRENT", o.config_name);
    } else {
      w.fill("SET {} TO {}", o.config_name, get<Expr>(o.config_value.kind));
    }
  }
  void operator()(const AlterRoleOperation::Reset& o) const {
    write_in_database(w, o.in_database);
    // Without a specific setting name the operation covers every setting, written as RESET ALL.
    if (const auto* name = get_if<ObjectName>(&o.config_name.kind)) {
      w.fill("RESET {}", *name);
    } else {
      w.write("RESET ALL");
    }
  }
};

}  // namespace

void Password::fmt(Writer& w) const {
  // The null password is a separate alternative and not an expression, hence the fixed text.
  if (const auto* value = get_if<Expr>(&kind)) {
    w.fill("PASSWORD {}", *value);
  } else {
    w.write("PASSWORD NULL");
  }
}

// The flags render in a fixed order, whatever order the input had.
void CreateRole::fmt(Writer& w) const {
  w.fill("CREATE ROLE {}{}", if_not_exists ? "IF NOT EXISTS " : "", SeparatedList(names, ", "));
  write_flag(w, superuser, " SUPERUSER", " NOSUPERUSER");
  write_flag(w, create_db, " CREATEDB", " NOCREATEDB");
  write_flag(w, create_role, " CREATEROLE", " NOCREATEROLE");
  write_flag(w, inherit, " INHERIT", " NOINHERIT");
  write_flag(w, login, " LOGIN", " NOLOGIN");
  write_flag(w, replication, " REPLICATION", " NOREPLICATION");
  write_flag(w, bypassrls, " BYPASSRLS", " NOBYPASSRLS");
  if (connection_limit) w.fill(" CONNECTION LIMIT {}", *connection_limit);
  // Password::fmt starts with the PASSWORD keyword and no space, so the space is supplied here.
  if (password) w.fill(" {}", *password);
  if (valid_until) w.fill(" VALID UNTIL {}", *valid_until);
  // The five name lists share one helper, and each vanishes when empty, so a role with only admin
  // x ends in " ADMIN x".
  write_names(w, " IN ROLE ", in_role);
  write_names(w, " IN GROUP ", in_group);
  write_names(w, " ROLE ", role);
  write_names(w, " USER ", user);
  write_names(w, " ADMIN ", admin);
  if (authorization_owner) w.fill(" AUTHORIZATION {}", *authorization_owner);
}

// The writer object only borrows w for the duration of the visit.
void RoleOption::fmt(Writer& w) const { qsql::visit(RoleOptionWriter{w}, kind); }

void AlterRoleOperation::fmt(Writer& w) const { qsql::visit(AlterRoleOperationWriter{w}, kind); }

void AlterRole::fmt(Writer& w) const { w.fill("ALTER ROLE {} {}", name, operation); }

// WITH GRANT OPTION comes before the current-grants clause, the order in which
// GRANT reads them, so that the text reads back as the same statement.
void Grant::fmt(Writer& w) const {
  w.fill("GRANT {}", privileges);
  // The ON part is optional because a grant of role membership names no object: "GRANT a TO b".
  if (objects) w.fill(" ON {}", *objects);
  w.fill(" TO {}", SeparatedList(grantees, ", "));
  if (with_grant_option) w.write(" WITH GRANT OPTION");
  if (current_grants) w.fill(" {}", to_sql(*current_grants));
  if (as_grantor) w.fill(" AS {}", *as_grantor);
  if (granted_by) w.fill(" GRANTED BY {}", *granted_by);
}

void Revoke::fmt(Writer& w) const {
  w.fill("REVOKE {}", privileges);
  if (objects) w.fill(" ON {}", *objects);
  w.fill(" FROM {}", SeparatedList(grantees, ", "));
  if (granted_by) w.fill(" GRANTED BY {}", *granted_by);
  if (cascade) w.fill(" {}", to_sql(*cascade));
}

void AlterDefaultPrivilegesOperation::fmt(Writer& w) const {
  // The statement reuses the Grant and Revoke types but not their fmt methods: here the target is
  // the fixed text ON TABLES, while those methods would take it from the objects field.
  if (const auto* grant = get_if<Grant>(&kind)) {
    w.fill("GRANT {} ON TABLES TO {}", grant->privileges, SeparatedList(grant->grantees, ", "));
    if (grant->with_grant_option) w.write(" WITH GRANT OPTION");
    return;
  }
  const Revoke& revoke = get<Revoke>(kind);
  // The prefix carries its own trailing space, so the privileges follow REVOKE correctly with or
  // without it, as in "REVOKE GRANT OPTION FOR SELECT ON TABLES FROM a".
  w.fill("REVOKE {}{} ON TABLES FROM {}", revoke.grant_option_for ? "GRANT OPTION FOR " : "",
         revoke.privileges, SeparatedList(revoke.grantees, ", "));
  if (revoke.cascade) w.fill(" {}", to_sql(*revoke.cascade));
}

void AlterDefaultPrivileges::fmt(Writer& w) const {
  w.write("ALTER DEFAULT PRIVILEGES");
  // Empty lists leave their clause out altogether. With role r, no schemas and a grant, the text
  // runs "ALTER DEFAULT PRIVILEGES FOR ROLE r GRANT ...".
  if (!target_roles.empty()) w.fill(" FOR ROLE {}", SeparatedList(target_roles, ", "));
  if (!schemas.empty()) w.fill(" IN SCHEMA {}", SeparatedList(schemas, ", "));
  w.fill(" {}", operation);
}

}  // namespace qsql
