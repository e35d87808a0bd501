#pragma once

// The clauses that only CREATE TABLE reads after its column list, each in a
// file of its own.

#include <optional>
#include <vector>

#include "ast/create_table.h"
#include "parser/parser.h"

namespace qsql {

// What INHERITS, WITH, TBLPROPERTIES, PARTITION BY and the plain options give.
struct CreateTableTrailingOptions {
  CreateTableOptions table_options;
  std::optional<Box<Expr>> partition_by;
  std::optional<WrappedCollection> cluster_by;
  std::optional<std::vector<ObjectName>> inherits;
};

Result<CreateTableTrailingOptions> parse_create_table_trailing_options(Parser& p);
// One MySQL-style table option (ENGINE=..., COMMENT '...', ...), or nothing
// when the next word starts none.
Result<std::optional<SqlOption>> parse_table_option(Parser& p);
// The MySQL-style options after the closing parenthesis, blank- or
// comma-separated; a word that starts no option ends the list unread.
Result<std::vector<SqlOption>> parse_table_options(Parser& p);
// DEFAULT, or FOR VALUES IN / FROM ... TO / WITH (MODULUS, REMAINDER).
Result<ForValues> parse_partition_bound(Parser& p);

}  // namespace qsql
