#pragma once

#include "ast/create_table.h"

namespace qsql {

struct Statement;

// Every field of CreateTable but its rare clauses, in declaration order; each
// gets one setter.
#define QSQL_CREATE_TABLE_FIELDS(X)  \
  X(or_replace)                      \
  X(temporary)                       \
  X(external)                        \
  X(dynamic)                         \
  X(global)                          \
  X(if_not_exists)                   \
  X(transient)                       \
  X(volatile_)                       \
  X(iceberg)                         \
  X(snapshot)                        \
  X(name)                            \
  X(columns)                         \
  X(constraints)                     \
  X(table_options)                   \
  X(file_format)                     \
  X(query)                           \
  X(without_rowid)                   \
  X(like)                            \
  X(clone)                           \
  X(on_commit)                       \
  X(partition_by)                    \
  X(inherits)                        \
  X(partition_of)                    \
  X(for_values)                      \
  X(strict)                          \
  X(copy_grants)                     \
  X(enable_schema_evolution)         \
  X(change_tracking)                 \
  X(storage_serialization_policy)    \
  X(refresh_mode)                    \
  X(initialize)                      \
  X(require_user)                    \
  X(diststyle)                       \
  X(backup)                          \
  X(multiset)                        \
  X(fallback)                        \
  X(with_data)

// Every field of RareTableClauses, in declaration order; each gets one setter.
#define QSQL_RARE_TABLE_CLAUSES(X)   \
  X(hive_distribution)               \
  X(hive_formats)                    \
  X(location)                        \
  X(version)                         \
  X(comment)                         \
  X(on_cluster)                      \
  X(primary_key)                     \
  X(order_by)                        \
  X(cluster_by)                      \
  X(clustered_by)                    \
  X(data_retention_time_in_days)     \
  X(max_data_extension_time_in_days) \
  X(default_ddl_collation)           \
  X(with_aggregation_policy)         \
  X(with_row_access_policy)          \
  X(with_storage_lifecycle_policy)   \
  X(with_tags)                       \
  X(external_volume)                 \
  X(with_connection)                 \
  X(base_location)                   \
  X(catalog)                         \
  X(catalog_sync)                    \
  X(target_lag)                      \
  X(warehouse)                       \
  X(distkey)                         \
  X(sortkey)

// Assembles a CREATE TABLE statement while the parser reads its clauses, in
// whatever order they come. Every setter consumes the builder, replaces exactly
// one field (releasing what it held) and hands the builder on, so the parser
// chains them; `build` moves the finished table into its statement. A rare
// clause set to its empty value makes no box for the rare clauses, and a box
// that holds only empty values is dropped: the parser sets some of them on
// every table. A parse
// that fails midway simply drops the builder with everything it holds.
//
// The members are defined out of line: moving or destroying a whole table
// instantiates the special members of most of the tree, which every file that
// includes this header would otherwise compile again.
class CreateTableBuilder {
 public:
  // Every flag false, every list empty, every optional clause absent, no Hive
  // distribution and no table options.
  explicit CreateTableBuilder(ObjectName name);
  CreateTableBuilder(CreateTableBuilder&& other) noexcept;
  CreateTableBuilder& operator=(CreateTableBuilder&& other) noexcept;
  ~CreateTableBuilder();

  // One setter per field, taking exactly the field's type.
#define QSQL_CREATE_TABLE_SETTER(field) \
  CreateTableBuilder field(decltype(CreateTable::field) value)&&;
  QSQL_CREATE_TABLE_FIELDS(QSQL_CREATE_TABLE_SETTER)
#undef QSQL_CREATE_TABLE_SETTER
#define QSQL_RARE_TABLE_CLAUSE_SETTER(field) \
  CreateTableBuilder field(decltype(RareTableClauses::field) value)&&;
  QSQL_RARE_TABLE_CLAUSES(QSQL_RARE_TABLE_CLAUSE_SETTER)
#undef QSQL_RARE_TABLE_CLAUSE_SETTER

  // The CreateTable kind of Statement, holding every field as set.
  Statement build() &&;

 private:
  CreateTable table_;
};

}  // namespace qsql
