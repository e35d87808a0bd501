/*
 * Holds one plain record per SHOW form, filled in as data and turned back into text by its own
 * fmt, which writes to the given Writer without changing the record. Equality is memberwise, so
 * two records match only when every flag, name and filter matches. The records share no state and
 * depend on no call order. The box list at the end ties each one to a single compiled copy of its
 * Box operations.
 */
#pragma once
// The SHOW statements of the session, the server and the catalog.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/stmt_show.h"
#include "util/box.h"
#include "util/members.h"

namespace qsql {

struct ShowFunctions {
  // Empty when there is no filter; an empty optional never equals one that holds a filter.
  std::optional<ShowStatementFilter> filter;

  QSQL_MEMBERS(filter)
  bool operator==(const ShowFunctions&) const = default;
  void fmt(Writer& w) const;
};

struct ShowVariable {
  // The name as a sequence of identifiers; their order counts in equality, and the type itself
  // allows an empty list.
  std::vector<Ident> variable;

  QSQL_MEMBERS(variable)
  bool operator==(const ShowVariable&) const = default;
  void fmt(Writer& w) const;
};

struct ShowStatus {
  std::optional<ShowStatementFilter> filter;
  // Independent of session: the struct accepts both flags set, and with both false neither scope
  // is recorded.
  bool global = false;
  bool session = false;

  QSQL_MEMBERS(filter, global, session)
  bool operator==(const ShowStatus&) const = default;
  void fmt(Writer& w) const;
};

// Has the same fields as ShowStatus but stays a separate type, so the two cannot be compared or
// mixed up.
struct ShowVariables {
  std::optional<ShowStatementFilter> filter;
  bool global = false;
  bool session = false;

  QSQL_MEMBERS(filter, global, session)
  bool operator==(const ShowVariables&) const = default;
  void fmt(Writer& w) const;
};

struct ShowCreate {
  // The braces value-initialize the enum; without them a default-built record would hold an
  // indeterminate value.
  ShowCreateObject obj_type{};
  ObjectName obj_name;

  QSQL_MEMBERS(obj_type, obj_name)
  bool operator==(const ShowCreate&) const = default;
  void fmt(Writer& w) const;
};

struct ShowColumns {
  bool extended = false;
  bool full = false;
  ShowStatementOptions show_options;

  QSQL_MEMBERS(extended, full, show_options)
  bool operator==(const ShowColumns&) const = default;
  void fmt(Writer& w) const;
};

struct ShowCatalogs {
  bool terse = false;
  bool history = false;
  ShowStatementOptions show_options;

  QSQL_MEMBERS(terse, history, show_options)
  bool operator==(const ShowCatalogs&) const = default;
  void fmt(Writer& w) const;
};

struct ShowDatabases {
  bool terse = false;
  bool history = false;
  ShowStatementOptions show_options;

  QSQL_MEMBERS(terse, history, show_options)
  bool operator==(const ShowDatabases&) const = default;
  void fmt(Writer& w) const;
};

struct ShowProcessList {
  bool full = false;

  QSQL_MEMBERS(full)
  bool operator==(const ShowProcessList&) const = default;
  void fmt(Writer& w) const;
};

struct ShowSchemas {
  bool terse = false;
  bool history = false;
  ShowStatementOptions show_options;

  QSQL_MEMBERS(terse, history, show_options)
  bool operator==(const ShowSchemas&) const = default;
  void fmt(Writer& w) const;
};

struct ShowTables {
  bool terse = false;
  bool history = false;
  bool extended = false;
  // The five flags are independent, giving 32 combinations that all compare unequal; none is
  // rejected here.
  bool full = false;
  bool external = false;
  ShowStatementOptions show_options;

  QSQL_MEMBERS(terse, history, extended, full, external, show_options)
  bool operator==(const ShowTables&) const = default;
  void fmt(Writer& w) const;
};

struct ShowViews {
  bool terse = false;
  // Stands where ShowSchemas has history, so code that relies on field position cannot be shared
  // between the two.
  bool materialized = false;
  ShowStatementOptions show_options;

  QSQL_MEMBERS(terse, materialized, show_options)
  bool operator==(const ShowViews&) const = default;
  void fmt(Writer& w) const;
};

struct ShowCollation {
  std::optional<ShowStatementFilter> filter;

  QSQL_MEMBERS(filter)
  bool operator==(const ShowCollation&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_SHOW_STATEMENTS_BOXES(X) X(ShowFunctions) X(ShowVariable) X(ShowStatus) \
  X(ShowVariables) X(ShowCreate) X(ShowColumns) X(ShowCatalogs) X(ShowDatabases)     \
  X(ShowProcessList) X(ShowSchemas) X(ShowTables) X(ShowViews) X(ShowCollation)
// Applies the list here, while special_members_statements.cpp applies it with QSQL_COMPILE_BOX; a
// record added to the list therefore gets both halves.
QSQL_SHOW_STATEMENTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
