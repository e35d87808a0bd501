/*
 * Defines one small value type for each session or server statement. Each type carries just the
 * operands of its statement, with optional fields for parts that may be missing and flags for
 * yes-or-no choices. The types do not refer to one another; they share only a pattern of a member
 * list, defaulted equality and a const fmt that writes to a Writer.
 */
#pragma once
// The statements that act on the session or the server: extensions, locks,
// notifications, FLUSH, DISCARD, KILL, PRAGMA and ALTER SESSION.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/stmt_session.h"
#include "util/box.h"
#include "util/members.h"

namespace qsql {

struct Install {
  Ident extension_name;

  QSQL_MEMBERS(extension_name)
  bool operator==(const Install&) const = default;
  void fmt(Writer& w) const;
};

struct Load {
  Ident extension_name;

  QSQL_MEMBERS(extension_name)
  bool operator==(const Load&) const = default;
  void fmt(Writer& w) const;
};

struct AlterSession {
  bool set = false;
  KeyValueOptions session_params;

  QSQL_MEMBERS(set, session_params)
  bool operator==(const AlterSession&) const = default;
  void fmt(Writer& w) const;
};

struct Flush {
  // The braces value-initialize the field; without them a scalar or enum type would be left
  // indeterminate in a default-initialized Flush.
  FlushType object_type{};
  std::optional<FlushLocation> location;
  std::optional<std::string> channel;
  bool read_lock = false;
  // The trailing underscore is needed because `export` is a C++ keyword.
  bool export_ = false;
  std::vector<ObjectName> tables;

  QSQL_MEMBERS(object_type, location, channel, read_lock, export_, tables)
  bool operator==(const Flush&) const = default;
  void fmt(Writer& w) const;
};

struct Discard {
  DiscardObject object_type{};

  QSQL_MEMBERS(object_type)
  bool operator==(const Discard&) const = default;
  void fmt(Writer& w) const;
};

struct Kill {
  std::optional<KillType> modifier;
  // Unsigned, so a negative id cannot be stored. Zero is also the default, so an id that was never
  // set looks the same as a given 0.
  std::uint64_t id = 0;

  QSQL_MEMBERS(modifier, id)
  bool operator==(const Kill&) const = default;
  void fmt(Writer& w) const;
};

struct Pragma {
  ObjectName name;
  std::optional<ValueWithSpan> value;
  bool is_eq = false;

  QSQL_MEMBERS(name, value, is_eq)
  bool operator==(const Pragma&) const = default;
  void fmt(Writer& w) const;
};

struct LockTables {
  std::vector<LockTable> tables;

  QSQL_MEMBERS(tables)
  bool operator==(const LockTables&) const = default;
  void fmt(Writer& w) const;
};

// With no fields, any two values compare equal.
struct UnlockTables {
  QSQL_MEMBERS()
  bool operator==(const UnlockTables&) const = default;
  void fmt(Writer& w) const;
};

struct LISTEN {
  Ident channel;

  QSQL_MEMBERS(channel)
  bool operator==(const LISTEN&) const = default;
  void fmt(Writer& w) const;
};

struct UNLISTEN {
  Ident channel;

  QSQL_MEMBERS(channel)
  bool operator==(const UNLISTEN&) const = default;
  void fmt(Writer& w) const;
};

struct NOTIFY {
  Ident channel;
  // An absent payload differs from an empty string, so code reading it should test for presence,
  // not for emptiness.
  std::optional<std::string> payload;

  QSQL_MEMBERS(channel, payload)
  bool operator==(const NOTIFY&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_SESSION_STATEMENTS_BOXES(X) X(Install) X(Load) X(AlterSession) X(Flush) X(Discard) \
  X(Kill) X(Pragma) X(LockTables) X(UnlockTables) X(LISTEN) X(UNLISTEN) X(NOTIFY)
QSQL_SESSION_STATEMENTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
