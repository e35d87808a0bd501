#pragma once

// The readers of the ALTER TABLE operations, each entered after the leading
// words that the operation dispatch has taken.

#include <optional>
#include <vector>

#include "parser/parser.h"

namespace qsql {

Result<AlterTableOperation> parse_alter_table_add(Parser& p);
Result<AlterTableOperation> parse_alter_table_drop(Parser& p);
Result<AlterTableOperation> parse_rename_partitions(Parser& p);
Result<AlterTableOperation> parse_alter_column(Parser& p);
Result<AlterTableOperation> parse_change_column(Parser& p);
Result<AlterTableOperation> parse_modify_column(Parser& p);
Result<AlterTableOperation> parse_alter_constraint(Parser& p);
Result<AlterTableOperation> parse_alter_table_lock(Parser& p);
Result<AlterTableOperation> parse_alter_table_algorithm(Parser& p);
Result<AlterTableOperation> parse_alter_table_auto_increment(Parser& p);
Result<AlterTableOperation> parse_cluster_by(Parser& p);
// SET TBLPROPERTIES ( ... ) or SET ( ... ); none when neither list holds an
// option.
Result<std::optional<AlterTableOperation>> parse_alter_table_set_options(Parser& p);

}  // namespace qsql
