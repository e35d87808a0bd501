/*
 * Holds whole payloads for some maintenance and DDL statements, and smaller parts, such as a
 * RENAME TABLE pair or an ATTACH option, that larger statements are built from. The records store
 * what was written, with flags and optionals for the clauses that may be missing, and give it back
 * through fmt. The COMMENT ON object kinds are an enum whose SQL words come from a table indexed
 * by enumerator.
 */
#pragma once
// The parts of the ALTER, DROP, COMMENT, ATTACH and maintenance statements
// that the statement writes itself, and the ANALYZE and VACUUM payloads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ast/ast_ddl.h"
#include "ast/expr.h"
#include "ast/ident.h"
#include "ast/value.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct Analyze {
  std::optional<ObjectName> table_name;
  // An absent clause and an empty list are different values here, in equality too.
  std::optional<std::vector<Expr>> partitions;
  bool for_columns = false;
  // The flag above, not the size of this list, records FOR COLUMNS, so the clause can stand
  // without names.
  std::vector<Ident> columns;
  bool cache_metadata = false;
  bool noscan = false;
  bool compute_statistics = false;
  bool has_table_keyword = false;

  QSQL_MEMBERS(table_name, partitions, for_columns, columns, cache_metadata, noscan,
               compute_statistics, has_table_keyword)
  bool operator==(const Analyze&) const = default;
  void fmt(Writer& w) const;
};

struct VacuumStatement {
  bool full = false;
  bool sort_only = false;
  bool delete_only = false;
  bool reindex = false;
  bool recluster = false;
  std::optional<ObjectName> table_name;
  std::optional<ValueWithSpan> threshold;
  bool boost = false;

  QSQL_MEMBERS(full, sort_only, delete_only, reindex, recluster, table_name, threshold, boost)
  bool operator==(const VacuumStatement&) const = default;
  void fmt(Writer& w) const;
};

// The kind of object COMMENT ON names.
enum class CommentObject : std::uint8_t {
  Collation,
  Column,
  Database,
  Domain,
  Extension,
  Function,
  Index,
  MaterializedView,
  Procedure,
  Role,
  Schema,
  Sequence,
  Table,
  Type,
  User,
  View
};
// Follows the order of CommentObject exactly: MaterializedView has the value 7 and picks the
// eighth text.
inline constexpr auto kCommentObjectTexts =
    std::to_array<std::string_view>({"COLLATION", "COLUMN", "DATABASE", "DOMAIN", "EXTENSION",
                                     "FUNCTION", "INDEX", "MATERIALIZED VIEW", "PROCEDURE", "ROLE",
                                     "SCHEMA", "SEQUENCE", "TABLE", "TYPE", "USER", "VIEW"});
// View is 15, so 16 texts are required. A kind added after View must replace it in this check, and
// the order of the texts has to be kept by hand.
static_assert(kCommentObjectTexts.size() == static_cast<std::size_t>(CommentObject::View) + 1);
// The value must be a declared enumerator, since it is used directly as the index.
constexpr std::string_view to_sql(CommentObject value) {
  return kCommentObjectTexts[static_cast<std::size_t>(value)];
}

struct AlterType {
  ObjectName name;
  AlterTypeOperation operation;

  QSQL_MEMBERS(name, operation)
  bool operator==(const AlterType&) const = default;
  void fmt(Writer& w) const;
};

struct DropDomain {
  bool if_exists = false;
  ObjectName name;
  std::optional<DropBehavior> drop_behavior;

  QSQL_MEMBERS(if_exists, name, drop_behavior)
  bool operator==(const DropDomain&) const = default;
  void fmt(Writer& w) const;
};

// One pair of RENAME TABLE.
struct RenameTable {
  ObjectName old_name;
  ObjectName new_name;

  QSQL_MEMBERS(old_name, new_name)
  bool operator==(const RenameTable&) const = default;
  void fmt(Writer& w) const;
};

// An option of ATTACH: READ_ONLY (with an optional truth value) or TYPE.
struct AttachDuckDBDatabaseOption {
  struct ReadOnly {
    // Three states: empty for READ_ONLY written alone, otherwise the truth value given, so a bare
    // option is not turned into an explicit true.
    std::optional<bool> value;

    QSQL_MEMBERS(value)
    bool operator==(const ReadOnly&) const = default;
  };
  struct Type {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const Type&) const = default;
  };

  Variant<ReadOnly, Type> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AttachDuckDBDatabaseOption&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statement_records.cpp.
#define QSQL_STMT_ALTER_INLINE_BOXES(X) X(Analyze) X(VacuumStatement) X(AlterType) X(DropDomain)
// The four listed types are statement kinds; RenameTable and AttachDuckDBDatabaseOption are not
// kinds themselves and stay out of the list.
QSQL_STMT_ALTER_INLINE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
