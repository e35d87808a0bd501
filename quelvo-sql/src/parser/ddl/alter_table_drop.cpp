// ALTER TABLE ... DROP of partitions, constraints, keys, an index or a column;
// the partition renaming; the partition lists and RESTRICT / CASCADE they
// share.

#include "ast/alter_table.h"
#include "parser/common/common.h"
#include "parser/ddl/alter_table_parts.h"
#include "parser/ddl/ddl.h"

namespace qsql {

namespace {

using Op = AlterTableOperation;

// Turns the words after DROP into one operation, and a partition renaming into its old and new
// lists. parse_alter_table_drop tries the keyword forms first and leaves the rest to
// parse_drop_column, since COLUMN is optional and a bare name is enough. The constraint, primary
// key, foreign key and column forms end with parse_drop_behavior, which gives none when neither
// RESTRICT nor CASCADE follows.
Result<Op> parse_drop_column(Parser& p) {
  Op::DropColumn drop;
  drop.has_column_keyword = p.parse_keyword(Keyword::COLUMN);
  drop.if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  // With list support, DROP a, b fills two names in one operation; without it, one name is read
  // and the comma is left unread.
  if (p.dialect().supports_comma_separated_drop_column_list()) {
    drop.column_names =
        TRY(p.parse_comma_separated(parse_identifier, p.options().trailing_commas));
  } else {
    drop.column_names.push_back(TRY(parse_identifier(p)));
  }
  drop.drop_behavior = parse_drop_behavior(p);
  return Op{std::move(drop)};
}

}  // namespace

// PARTITION must be taken before the call, since reading starts at the opening parenthesis.
Result<Partition> parse_partition_list(Parser& p) {
  return Partition{Partition::Partitions{TRY(parse_parenthesized_exprs(p))}};
}

std::optional<DropBehavior> parse_drop_behavior(Parser& p) {
  if (p.parse_keyword(Keyword::RESTRICT)) return DropBehavior::Restrict;
  if (p.parse_keyword(Keyword::CASCADE)) return DropBehavior::Cascade;
  return std::nullopt;
}

Result<AlterTableOperation> parse_alter_table_drop(Parser& p) {
  // IF EXISTS belongs to this form only when PARTITION follows. For IF EXISTS a, the try must fail
  // without taking IF, because parse_drop_column reads those words itself.
  if (p.parse_keywords({Keyword::IF, Keyword::EXISTS, Keyword::PARTITION})) {
    return Op{Op::DropPartitions{TRY(parse_parenthesized_exprs(p)), true}};
  }
  if (p.parse_keyword(Keyword::PARTITION)) {
    return Op{Op::DropPartitions{TRY(parse_parenthesized_exprs(p)), false}};
  }
  if (p.parse_keyword(Keyword::CONSTRAINT)) {
    const bool if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
    TRY_ASSIGN(Ident name, parse_identifier(p));
    return Op{Op::DropConstraint{if_exists, std::move(name), parse_drop_behavior(p)}};
  }
  if (p.parse_keywords({Keyword::PRIMARY, Keyword::KEY})) {
    return Op{Op::DropPrimaryKey{parse_drop_behavior(p)}};
  }
  if (p.parse_keywords({Keyword::FOREIGN, Keyword::KEY})) {
    TRY_ASSIGN(Ident name, parse_identifier(p));
    return Op{Op::DropForeignKey{std::move(name), parse_drop_behavior(p)}};
  }
  if (p.parse_keyword(Keyword::INDEX)) return Op{Op::DropIndex{TRY(parse_identifier(p))}};
  if (p.parse_keywords({Keyword::CLUSTERING, Keyword::KEY})) return Op{Op::DropClusteringKey{}};
  return parse_drop_column(p);
}

// Entered at the old list's parenthesis: (a = 1) RENAME TO PARTITION (a = 2) gives a = 1 as old
// and a = 2 as new.
Result<AlterTableOperation> parse_rename_partitions(Parser& p) {
  TRY_ASSIGN(std::vector<Expr> old_partitions, parse_parenthesized_exprs(p));
  TRY(p.expect_keyword_is(Keyword::RENAME));
  TRY(p.expect_keyword_is(Keyword::TO));
  TRY(p.expect_keyword_is(Keyword::PARTITION));
  TRY_ASSIGN(std::vector<Expr> new_partitions, parse_parenthesized_exprs(p));
  return Op{Op::RenamePartitions{std::move(old_partitions), std::move(new_partitions)}};
}

}  // namespace qsql
