#pragma once
// TRUNCATE, MSCK, the operation of ALTER INDEX and the DEDUPLICATE clause of
// OPTIMIZE TABLE.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// One table of TRUNCATE: [ONLY] name [*].
struct TruncateTableTarget {
  ObjectName name;
  bool only = false;
  bool has_asterisk = false;

  QSQL_MEMBERS(name, only, has_asterisk)
  bool operator==(const TruncateTableTarget&) const = default;
  void fmt(Writer& w) const;
};

enum class TruncateIdentityOption : std::uint8_t { Restart, Continue };

struct Truncate {
  std::vector<TruncateTableTarget> table_names;
  std::optional<std::vector<Expr>> partitions;
  bool table = false;
  bool if_exists = false;
  std::optional<TruncateIdentityOption> identity;
  std::optional<CascadeOption> cascade;
  std::optional<Ident> on_cluster;

  QSQL_MEMBERS(table_names, partitions, table, if_exists, identity, cascade, on_cluster)
  bool operator==(const Truncate&) const = default;
  void fmt(Writer& w) const;
};

struct Msck {
  ObjectName table_name;
  bool repair = false;
  std::optional<AddDropSync> partition_action;

  QSQL_MEMBERS(table_name, repair, partition_action)
  bool operator==(const Msck&) const = default;
  void fmt(Writer& w) const;
};

// The operation of ALTER INDEX.
struct AlterIndexOperation {
  struct RenameIndex {
    ObjectName index_name;

    QSQL_MEMBERS(index_name)
    bool operator==(const RenameIndex&) const = default;
  };

  Variant<RenameIndex> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterIndexOperation&) const = default;
  void fmt(Writer& w) const;
};

// The DEDUPLICATE clause of OPTIMIZE TABLE.
struct Deduplicate {
  struct All {
    QSQL_MEMBERS()
    bool operator==(const All&) const = default;
  };
  struct ByExpression {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const ByExpression&) const = default;
  };

  Variant<All, ByExpression> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const Deduplicate&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_table_ddl.cpp.
#define QSQL_DDL_MISC_BOXES(X) X(Truncate) X(Msck)
QSQL_DDL_MISC_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
