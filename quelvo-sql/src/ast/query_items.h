#pragma once
// Small named items that query clauses list: expressions and identifiers with
// aliases, and the key = value pairs of SETTINGS.

#include <optional>

#include "ast/ast_exprs.h"
#include "util/members.h"

namespace qsql {

struct ExprWithAlias {
  Expr expr;
  std::optional<Ident> alias;

  QSQL_MEMBERS(expr, alias)
  bool operator==(const ExprWithAlias&) const = default;
  void fmt(Writer& w) const;
};

struct IdentWithAlias {
  Ident ident;
  Ident alias;

  QSQL_MEMBERS(ident, alias)
  bool operator==(const IdentWithAlias&) const = default;
  void fmt(Writer& w) const;
};

struct Setting {
  Ident key;
  Expr value;

  QSQL_MEMBERS(key, value)
  bool operator==(const Setting&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
