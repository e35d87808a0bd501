#pragma once

#include "ast/ast_exprs.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// The new owner of OWNER TO, or a grantee of a policy: a role name or one of
// the session-role keywords.
struct Owner {
  struct CurrentRole {
    QSQL_MEMBERS()
    bool operator==(const CurrentRole&) const = default;
  };
  struct CurrentUser {
    QSQL_MEMBERS()
    bool operator==(const CurrentUser&) const = default;
  };
  struct SessionUser {
    QSQL_MEMBERS()
    bool operator==(const SessionUser&) const = default;
  };

  Variant<Ident, CurrentRole, CurrentUser, SessionUser> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const Owner&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
