#pragma once
// CREATE TABLE, with the clauses of every dialect family the grammar knows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/column.h"
#include "ast/constraint.h"
#include "ast/hive_format.h"
#include "ast/tag.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

enum class OnCommit : std::uint8_t { DeleteRows, PreserveRows, Drop };

inline constexpr auto kOnCommitTexts = std::to_array<std::string_view>(
    {"ON COMMIT DELETE ROWS", "ON COMMIT PRESERVE ROWS", "ON COMMIT DROP"});
static_assert(kOnCommitTexts.size() == static_cast<std::size_t>(OnCommit::Drop) + 1);
constexpr std::string_view to_sql(OnCommit value) {
  return kOnCommitTexts[static_cast<std::size_t>(value)];
}

enum class DistStyle : std::uint8_t { Auto, Even, Key, All };

inline constexpr auto kDistStyleTexts =
    std::to_array<std::string_view>({"AUTO", "EVEN", "KEY", "ALL"});
static_assert(kDistStyleTexts.size() == static_cast<std::size_t>(DistStyle::All) + 1);
constexpr std::string_view to_sql(DistStyle value) {
  return kDistStyleTexts[static_cast<std::size_t>(value)];
}

// LIKE source: inside the column parentheses, or written plainly.
struct CreateTableLikeKind {
  struct Parenthesized {
    CreateTableLike like;

    QSQL_MEMBERS(like)
    bool operator==(const Parenthesized&) const = default;
  };
  struct Plain {
    CreateTableLike like;

    QSQL_MEMBERS(like)
    bool operator==(const Plain&) const = default;
  };

  Variant<Parenthesized, Plain> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CreateTableLikeKind&) const = default;
};

// CLUSTERED BY (...) [SORTED BY (...)] INTO n BUCKETS.
struct ClusteredBy {
  std::vector<Ident> columns;
  std::optional<std::vector<OrderByExpr>> sorted_by;
  Value num_buckets;

  QSQL_MEMBERS(columns, sorted_by, num_buckets)
  bool operator==(const ClusteredBy&) const = default;
  void fmt(Writer& w) const;
};

// One bound of FOR VALUES FROM (...) TO (...).
struct PartitionBoundValue {
  struct MinValue {
    QSQL_MEMBERS()
    bool operator==(const MinValue&) const = default;
  };
  struct Expr {
    qsql::Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Expr&) const = default;
  };
  struct MaxValue {
    QSQL_MEMBERS()
    bool operator==(const MaxValue&) const = default;
  };

  Variant<MinValue, Expr, MaxValue> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const PartitionBoundValue&) const = default;
  void fmt(Writer& w) const;
};

// The partition bound of CREATE TABLE ... PARTITION OF.
struct ForValues {
  struct In {
    std::vector<Expr> values;

    QSQL_MEMBERS(values)
    bool operator==(const In&) const = default;
  };
  struct From {
    std::vector<PartitionBoundValue> from;
    std::vector<PartitionBoundValue> to;

    QSQL_MEMBERS(from, to)
    bool operator==(const From&) const = default;
  };
  struct With {
    std::uint64_t modulus = 0;
    std::uint64_t remainder = 0;

    QSQL_MEMBERS(modulus, remainder)
    bool operator==(const With&) const = default;
  };
  struct Default {
    QSQL_MEMBERS()
    bool operator==(const Default&) const = default;
  };

  Variant<In, From, With, Default> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ForValues&) const = default;
  void fmt(Writer& w) const;
};

// WITH [NO] DATA [AND [NO] STATISTICS] after CREATE TABLE ... AS.
struct WithData {
  bool data = false;
  std::optional<bool> statistics;

  QSQL_MEMBERS(data, statistics)
  bool operator==(const WithData&) const = default;
  void fmt(Writer& w) const;
};

// The clauses of CREATE TABLE that neither dialect here writes: storage
// formats and locations, ordering, distribution and sort keys, retention,
// policies and tags. A dump keeps its tables by the thousand, so they are held
// apart, in a box that only a table with one of them has.
struct RareTableClauses {
  HiveDistributionStyle hive_distribution;
  std::optional<Box<HiveFormat>> hive_formats;
  std::optional<std::string> location;
  std::optional<Box<TableVersion>> version;
  std::optional<CommentDef> comment;
  std::optional<Ident> on_cluster;
  std::optional<Box<Expr>> primary_key;
  std::optional<Box<OneOrManyWithParens>> order_by;
  // Expressions, so that a walk reaches whatever a CLUSTER BY item holds;
  // plain column names are identifier expressions.
  std::optional<WrappedCollection> cluster_by;
  std::optional<Box<ClusteredBy>> clustered_by;
  std::optional<std::uint64_t> data_retention_time_in_days;
  std::optional<std::uint64_t> max_data_extension_time_in_days;
  std::optional<std::string> default_ddl_collation;
  std::optional<ObjectName> with_aggregation_policy;
  std::optional<Box<RowAccessPolicy>> with_row_access_policy;
  std::optional<Box<StorageLifecyclePolicy>> with_storage_lifecycle_policy;
  std::optional<std::vector<Tag>> with_tags;
  std::optional<std::string> external_volume;
  std::optional<ObjectName> with_connection;
  std::optional<std::string> base_location;
  std::optional<std::string> catalog;
  std::optional<std::string> catalog_sync;
  std::optional<std::string> target_lag;
  std::optional<Ident> warehouse;
  std::optional<Box<Expr>> distkey;
  std::optional<std::vector<Expr>> sortkey;

  QSQL_MEMBERS(hive_distribution, hive_formats, location, version, comment, on_cluster, primary_key,
               order_by, cluster_by, clustered_by, data_retention_time_in_days,
               max_data_extension_time_in_days, default_ddl_collation, with_aggregation_policy,
               with_row_access_policy, with_storage_lifecycle_policy, with_tags, external_volume,
               with_connection, base_location, catalog, catalog_sync, target_lag, warehouse, distkey,
               sortkey)
  bool operator==(const RareTableClauses&) const = default;
};

// One CREATE TABLE statement. The lint rules clear flags and optional clauses
// in place; whatever is cleared is not rendered. The large clauses that
// neither dialect here writes are boxed: inline, they made every kept table
// twice its size.
struct CreateTable {
  bool or_replace = false;
  bool temporary = false;
  bool external = false;
  bool dynamic = false;
  // true: GLOBAL, false: LOCAL.
  std::optional<bool> global;
  bool if_not_exists = false;
  bool transient = false;
  bool volatile_ = false;
  bool iceberg = false;
  bool snapshot = false;
  ObjectName name;
  std::vector<ColumnDef> columns;
  std::vector<TableConstraint> constraints;
  // Absent when the table has none of them (`rare_clauses_of` makes it).
  std::optional<Box<RareTableClauses>> rare;
  CreateTableOptions table_options;
  std::optional<FileFormat> file_format;
  std::optional<Box<Query>> query;
  bool without_rowid = false;
  std::optional<CreateTableLikeKind> like;
  std::optional<ObjectName> clone;
  std::optional<OnCommit> on_commit;
  std::optional<Box<Expr>> partition_by;
  std::optional<std::vector<ObjectName>> inherits;
  std::optional<ObjectName> partition_of;
  std::optional<ForValues> for_values;
  bool strict = false;
  bool copy_grants = false;
  std::optional<bool> enable_schema_evolution;
  std::optional<bool> change_tracking;
  std::optional<StorageSerializationPolicy> storage_serialization_policy;
  std::optional<RefreshModeKind> refresh_mode;
  std::optional<InitializeKind> initialize;
  bool require_user = false;
  std::optional<DistStyle> diststyle;
  std::optional<bool> backup;
  // true: MULTISET, false: SET.
  std::optional<bool> multiset;
  // true: FALLBACK, false: NO FALLBACK.
  std::optional<bool> fallback;
  std::optional<WithData> with_data;

  QSQL_MEMBERS(or_replace, temporary, external, dynamic, global, if_not_exists, transient,
               volatile_, iceberg, snapshot, name, columns, constraints, rare, table_options,
               file_format, query, without_rowid, like, clone, on_commit, partition_by, inherits,
               partition_of, for_values, strict, copy_grants, enable_schema_evolution,
               change_tracking, storage_serialization_policy, refresh_mode, initialize,
               require_user, diststyle, backup, multiset, fallback, with_data)
  bool operator==(const CreateTable&) const = default;
  void fmt(Writer& w) const;
};

// The table's rare clauses, made empty when it has none.
inline RareTableClauses& rare_clauses_of(CreateTable& table) {
  if (!table.rare) table.rare.emplace();
  return **table.rare;
}

// The boxed types of this header, compiled once in special_members_table_ddl.cpp.
#define QSQL_CREATE_TABLE_BOXES(X) X(CreateTable) X(RareTableClauses) X(HiveFormat) X(TableVersion) X(OneOrManyWithParens) \
  X(ClusteredBy) X(RowAccessPolicy) X(StorageLifecyclePolicy)
QSQL_CREATE_TABLE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
