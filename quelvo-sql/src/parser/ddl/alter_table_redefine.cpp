// ALTER TABLE ... CHANGE and MODIFY, which redefine a column in the MySQL
// manner, and ALTER CONSTRAINT, which changes when a constraint is checked.

#include "ast/alter_table.h"
#include "parser/common/common.h"
#include "parser/ddl/alter_table_parts.h"
#include "parser/ddl/column_option_mode.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"

namespace qsql {

namespace {

using Op = AlterTableOperation;

// Reads CHANGE and MODIFY as a fixed run of parts: names, data type, options, then the column
// position. parse_column_options gathers options until none begins, so an empty list is valid.
// parse_alter_constraint stands apart and reads a name and its checking characteristics.
Result<std::vector<ColumnOption>> parse_column_options(Parser& p) {
  std::vector<ColumnOption> options;
  while (true) {
    TRY_ASSIGN(std::optional<ColumnOption> option, parse_option_in_column_mode(p));
    if (!option) return options;
    options.push_back(std::move(*option));
  }
}

}  // namespace

Result<AlterTableOperation> parse_change_column(Parser& p) {
  p.parse_keyword(Keyword::COLUMN);
  Op::ChangeColumn change;
  change.old_name = TRY(parse_identifier(p));
  // Both names are required, so a column that keeps its name has it twice: CHANGE a a INT.
  change.new_name = TRY(parse_identifier(p));
  change.data_type = TRY(parse_data_type(p));
  change.options = TRY(parse_column_options(p));
  change.column_position = TRY(parse_column_position(p));
  return Op{std::move(change)};
}

Result<AlterTableOperation> parse_modify_column(Parser& p) {
  p.parse_keyword(Keyword::COLUMN);
  Op::ModifyColumn modify;
  modify.col_name = TRY(parse_identifier(p));
  modify.data_type = TRY(parse_data_type(p));
  modify.options = TRY(parse_column_options(p));
  modify.column_position = TRY(parse_column_position(p));
  return Op{std::move(modify)};
}

Result<AlterTableOperation> parse_alter_constraint(Parser& p) {
  TRY_ASSIGN(Ident name, parse_identifier(p));
  TRY_ASSIGN(std::optional<ConstraintCharacteristics> characteristics,
             parse_constraint_characteristics(p));
  // A name with no characteristics is refused, and so is a clause with enforced set, even beside
  // DEFERRABLE. The test also guarantees a value for the dereference below.
  if (!characteristics || characteristics->enforced) {
    return p.expected("DEFERRABLE, NOT DEFERRABLE, or INITIALLY after ALTER CONSTRAINT",
                      p.peek_token_ref());
  }
  return Op{Op::AlterConstraint{std::move(name), std::move(*characteristics)}};
}

}  // namespace qsql
