#pragma once

#include <optional>
#include <vector>

#include "ast/alter_table.h"
#include "ast/ast_exprs.h"
#include "ast/constraint.h"
#include "util/members.h"

namespace qsql {

// One CREATE INDEX statement. `async` is the target service's background
// index build, which the fix road adds in place of CONCURRENTLY.
struct CreateIndex {
  std::optional<ObjectName> name;
  ObjectName table_name;
  std::optional<IndexType> using_;
  std::vector<IndexColumn> columns;
  bool unique = false;
  bool concurrently = false;
  bool async = false;
  bool if_not_exists = false;
  std::vector<Ident> include;
  // true: NULLS DISTINCT, false: NULLS NOT DISTINCT.
  std::optional<bool> nulls_distinct;
  // WITH (storage parameters), each an expression such as an assignment.
  std::vector<Expr> with;
  // WHERE of a partial index.
  std::optional<Expr> predicate;
  std::vector<IndexOption> index_options;
  // Trailing ALGORITHM / LOCK options, written as ALTER TABLE operations.
  std::vector<AlterTableOperation> alter_options;

  QSQL_MEMBERS(name, table_name, using_, columns, unique, concurrently, async, if_not_exists,
               include, nulls_distinct, with, predicate, index_options, alter_options)
  bool operator==(const CreateIndex&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_table_ddl.cpp.
#define QSQL_CREATE_INDEX_BOXES(X) X(CreateIndex)
QSQL_CREATE_INDEX_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
