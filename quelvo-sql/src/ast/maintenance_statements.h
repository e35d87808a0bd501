/*
 * Each statement is a plain value: the parser's result goes into its fields, the defaulted ==
 * compares them all, and fmt writes the statement out through a Writer. Optional keywords are kept
 * as flags, so two spellings of one statement compare unequal. The macro list at the end passes
 * each statement struct to QSQL_BOX_COMPILED_ONCE, so a new boxed statement needs an entry there.
 */
#pragma once
// The maintenance statements: ATTACH and DETACH, COMMENT ON, CACHE, OPTIMIZE,
// RENAME TABLE and RAISERROR.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/stmt_alter_inline.h"
#include "ast/stmt_block.h"
#include "util/box.h"
#include "util/members.h"

namespace qsql {

struct AttachDatabase {
  Ident schema_name;
  // A full expression, since SQLite accepts one as the file name, not just a string literal.
  Expr database_file_name;
  bool database = false;

  QSQL_MEMBERS(schema_name, database_file_name, database)
  bool operator==(const AttachDatabase&) const = default;
  void fmt(Writer& w) const;
};

struct AttachDuckDBDatabase {
  bool if_not_exists = false;
  bool database = false;
  Ident database_path;
  // Absent when no AS name is written, which is distinct from an empty Ident.
  std::optional<Ident> database_alias;
  std::vector<AttachDuckDBDatabaseOption> attach_options;

  QSQL_MEMBERS(if_not_exists, database, database_path, database_alias, attach_options)
  bool operator==(const AttachDuckDBDatabase&) const = default;
  void fmt(Writer& w) const;
};

struct DetachDuckDBDatabase {
  bool if_exists = false;
  bool database = false;
  Ident database_alias;

  QSQL_MEMBERS(if_exists, database, database_alias)
  bool operator==(const DetachDuckDBDatabase&) const = default;
  void fmt(Writer& w) const;
};

struct Comment {
  // The braces value-initialize the type, so a default-built Comment starts from a defined value.
  CommentObject object_type{};
  ObjectName object_name;
  // An absent text and an empty string compare unequal, which keeps IS NULL apart from IS ''.
  std::optional<std::string> comment;
  bool if_exists = false;

  QSQL_MEMBERS(object_type, object_name, comment, if_exists)
  bool operator==(const Comment&) const = default;
  void fmt(Writer& w) const;
};

struct CommentRoutine {
  FunctionDesc routine;
  std::optional<std::string> comment;
  bool if_exists = false;

  QSQL_MEMBERS(routine, comment, if_exists)
  bool operator==(const CommentRoutine&) const = default;
  void fmt(Writer& w) const;
};

struct Cache {
  std::optional<ObjectName> table_flag;
  ObjectName table_name;
  // Held apart from query because AS is optional before it: CACHE TABLE t SELECT 1 has a query but
  // leaves this false.
  bool has_as = false;
  std::vector<SqlOption> options;
  std::optional<Box<Query>> query;

  QSQL_MEMBERS(table_flag, table_name, has_as, options, query)
  bool operator==(const Cache&) const = default;
  void fmt(Writer& w) const;
};

struct UNCache {
  ObjectName table_name;
  bool if_exists = false;

  QSQL_MEMBERS(table_name, if_exists)
  bool operator==(const UNCache&) const = default;
  void fmt(Writer& w) const;
};

// Serves two dialects: ClickHouse's OPTIMIZE TABLE t FINAL DEDUPLICATE sets include_final and
// deduplicate, while Delta's OPTIMIZE t WHERE p ZORDER BY (a) sets predicate and zorder.
struct OptimizeTable {
  ObjectName name;
  bool has_table_keyword = false;
  std::optional<Ident> on_cluster;
  std::optional<Partition> partition;
  bool include_final = false;
  std::optional<Deduplicate> deduplicate;
  std::optional<Expr> predicate;
  std::optional<std::vector<Expr>> zorder;

  QSQL_MEMBERS(name, has_table_keyword, on_cluster, partition, include_final, deduplicate,
               predicate, zorder)
  bool operator==(const OptimizeTable&) const = default;
  void fmt(Writer& w) const;
};

struct RenameTableStatement {
  // One entry per pair, in written order: RENAME TABLE a TO b, c TO d gives two.
  std::vector<qsql::RenameTable> renames;

  QSQL_MEMBERS(renames)
  bool operator==(const RenameTableStatement&) const = default;
  void fmt(Writer& w) const;
};

// RAISERROR('x %d', 16, 1, 5) puts 16 in severity, 1 in state and 5 in arguments, which fill the
// message's placeholders in order.
struct RaisError {
  Box<Expr> message;
  Box<Expr> severity;
  Box<Expr> state;
  std::vector<Expr> arguments;
  std::vector<RaisErrorOption> options;

  QSQL_MEMBERS(message, severity, state, arguments, options)
  bool operator==(const RaisError&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_MAINTENANCE_STATEMENTS_BOXES(X) X(AttachDatabase) X(AttachDuckDBDatabase)      \
  X(DetachDuckDBDatabase) X(Comment) X(CommentRoutine) X(Cache) X(UNCache) X(OptimizeTable) \
  X(RenameTableStatement) X(RaisError)
QSQL_MAINTENANCE_STATEMENTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
