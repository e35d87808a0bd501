// ALTER TABLE ... ADD of a table constraint, of partitions or of a column;
// and MySQL's column position, which CHANGE and MODIFY read too.

#include "ast/alter_table.h"
#include "parser/common/common.h"
#include "parser/ddl/alter_table_parts.h"
#include "parser/ddl/ddl.h"

namespace qsql {

namespace {

using Op = AlterTableOperation;

Result<Op> parse_add_column(Parser& p, bool if_not_exists_first) {
  Op::AddColumn add;
  add.column_keyword = p.parse_keyword(Keyword::COLUMN);
  // Only PostgreSQL reads IF NOT EXISTS after COLUMN, and only it keeps either.
  if (p.is_dialect(DialectTypeId::PostgreSql)) {
    const bool if_not_exists_second = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
    add.if_not_exists = if_not_exists_first || if_not_exists_second;
  }
  add.column_def = TRY(parse_column_def(p, false));
  add.column_position = TRY(parse_column_position(p));
  return Op{std::move(add)};
}

}  // namespace

Result<std::optional<MySQLColumnPosition>> parse_column_position(Parser& p) {
  using Found = std::optional<MySQLColumnPosition>;
  if (!p.is_dialect(DialectTypeId::MySql)) return Found();
  if (p.parse_keyword(Keyword::FIRST)) return Found(MySQLColumnPosition{MySQLColumnPosition::First{}});
  if (p.parse_keyword(Keyword::AFTER)) {
    return Found(MySQLColumnPosition{MySQLColumnPosition::After{TRY(parse_identifier(p))}});
  }
  return Found();
}

Result<AlterTableOperation> parse_alter_table_add(Parser& p) {
  TRY_ASSIGN(std::optional<TableConstraint> constraint, parse_table_constraint(p));
  if (constraint) {
    const bool not_valid = p.parse_keywords({Keyword::NOT, Keyword::VALID});
    return Op{Op::AddConstraint{std::move(*constraint), not_valid}};
  }
  const bool if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  Op::AddPartitions partitions{if_not_exists, {}};
  while (p.parse_keyword(Keyword::PARTITION)) {
    partitions.new_partitions.push_back(TRY(parse_partition_list(p)));
  }
  if (!partitions.new_partitions.empty()) return Op{std::move(partitions)};
  return parse_add_column(p, if_not_exists);
}

}  // namespace qsql
