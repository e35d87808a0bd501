#pragma once
// Statement payloads that render in one fixed template each: LOCK, EXPORT
// DATA, PRINT, RAISE, RESET, RETURN, THROW, WAITFOR and WHILE.

#include <cstdint>
#include <optional>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/keyword_enums.h"
#include "ast/short_clauses.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct Query;
struct SqlOption;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Query)
enum class WaitForType : std::uint8_t;

// LOCK TABLE; no mode means the server's default lock.
struct Lock {
  std::vector<LockTableTarget> tables;
  std::optional<LockTableMode> lock_mode;
  bool nowait = false;

  QSQL_MEMBERS(tables, lock_mode, nowait)
  bool operator==(const Lock&) const = default;
  void fmt(Writer& w) const;
};

struct ExportData {
  std::vector<SqlOption> options;
  Box<Query> query;
  std::optional<ObjectName> connection;

  QSQL_MEMBERS(options, query, connection)
  bool operator==(const ExportData&) const = default;
  void fmt(Writer& w) const;
};

struct PrintStatement {
  Box<Expr> message;

  QSQL_MEMBERS(message)
  bool operator==(const PrintStatement&) const = default;
  void fmt(Writer& w) const;
};

struct RaiseStatementValue {
  struct UsingMessage {
    Expr message;

    QSQL_MEMBERS(message)
    bool operator==(const UsingMessage&) const = default;
  };

  Variant<UsingMessage, Expr> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const RaiseStatementValue&) const = default;
};

struct RaiseStatement {
  std::optional<RaiseStatementValue> value;

  QSQL_MEMBERS(value)
  bool operator==(const RaiseStatement&) const = default;
  void fmt(Writer& w) const;
};

// What RESET resets: everything, or one configuration parameter.
struct Reset {
  struct ALL {
    QSQL_MEMBERS()
    bool operator==(const ALL&) const = default;
  };
  struct ConfigurationParameter {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const ConfigurationParameter&) const = default;
  };

  Variant<ALL, ConfigurationParameter> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const Reset&) const = default;
};

struct ResetStatement {
  Reset reset;

  QSQL_MEMBERS(reset)
  bool operator==(const ResetStatement&) const = default;
  void fmt(Writer& w) const;
};

struct ReturnStatementValue {
  Variant<Expr> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ReturnStatementValue&) const = default;
};

struct ReturnStatement {
  std::optional<ReturnStatementValue> value;

  QSQL_MEMBERS(value)
  bool operator==(const ReturnStatement&) const = default;
  void fmt(Writer& w) const;
};

// THROW; the three arguments are written only when all are present.
struct ThrowStatement {
  std::optional<Box<Expr>> error_number;
  std::optional<Box<Expr>> message;
  std::optional<Box<Expr>> state;

  QSQL_MEMBERS(error_number, message, state)
  bool operator==(const ThrowStatement&) const = default;
  void fmt(Writer& w) const;
};

struct WaitForStatement {
  WaitForType wait_type{};
  Expr expr;

  QSQL_MEMBERS(wait_type, expr)
  bool operator==(const WaitForStatement&) const = default;
  void fmt(Writer& w) const;
};

struct WhileStatement {
  ConditionalStatementBlock while_block;

  QSQL_MEMBERS(while_block)
  bool operator==(const WhileStatement&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_clauses.cpp.
#define QSQL_SIMPLE_STATEMENTS_BOXES(X)                                       \
  X(Lock) X(ExportData) X(PrintStatement) X(RaiseStatement) X(ResetStatement) \
  X(ReturnStatement) X(ThrowStatement) X(WaitForStatement) X(WhileStatement)
QSQL_SIMPLE_STATEMENTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
