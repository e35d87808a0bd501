// ALTER TABLE operations that set a table-level option: MySQL's LOCK,
// ALGORITHM and AUTO_INCREMENT, clustering and sort keys, and the
// parenthesized option lists of SET.

#include "ast/alter_table.h"
#include "parser/common/common.h"
#include "parser/ddl/alter_table_parts.h"
#include "parser/ddl/create_table_clauses.h"
#include "parser/ddl/ddl.h"

namespace qsql {

namespace {

using Op = AlterTableOperation;

}  // namespace

// Reads settings of the table as a whole, each into one operation. The LOCK, ALGORITHM and
// AUTO_INCREMENT readers start after their keyword, take an optional equals sign and record
// whether it was written. The clustering and sort key readers take a parenthesized list of
// expressions. parse_alter_table_set_options may find nothing, and then gives an empty result
// instead of an error.
Result<AlterTableOperation> parse_alter_table_lock(Parser& p) {
  const bool equals = p.consume_token(TokenKind::Eq);
  const std::optional<Keyword> word = p.parse_one_of_keywords(
      {Keyword::DEFAULT, Keyword::EXCLUSIVE, Keyword::NONE, Keyword::SHARED});
  if (!word) {
    return p.expected("DEFAULT, EXCLUSIVE, NONE or SHARED after LOCK [=]", p.peek_token_ref());
  }
  switch (*word) {
    case Keyword::DEFAULT: return Op{Op::Lock{equals, AlterTableLock::Default}};
    case Keyword::NONE: return Op{Op::Lock{equals, AlterTableLock::None}};
    case Keyword::SHARED: return Op{Op::Lock{equals, AlterTableLock::Shared}};
    // Only EXCLUSIVE gets here, since the word is one of the four listed above.
    default: return Op{Op::Lock{equals, AlterTableLock::Exclusive}};
  }
}

Result<AlterTableOperation> parse_alter_table_algorithm(Parser& p) {
  const bool equals = p.consume_token(TokenKind::Eq);
  const std::optional<Keyword> word = p.parse_one_of_keywords(
      {Keyword::DEFAULT, Keyword::INSTANT, Keyword::INPLACE, Keyword::COPY});
  if (!word) {
    return p.expected("DEFAULT, INSTANT, INPLACE, or COPY after ALGORITHM [=]", p.peek_token_ref());
  }
  switch (*word) {
    case Keyword::DEFAULT: return Op{Op::Algorithm{equals, AlterTableAlgorithm::Default}};
    case Keyword::INSTANT: return Op{Op::Algorithm{equals, AlterTableAlgorithm::Instant}};
    case Keyword::INPLACE: return Op{Op::Algorithm{equals, AlterTableAlgorithm::Inplace}};
    // Only COPY gets here. A keyword added to the list above needs its own case, or it would be
    // stored as Copy.
    default: return Op{Op::Algorithm{equals, AlterTableAlgorithm::Copy}};
  }
}

Result<AlterTableOperation> parse_alter_table_auto_increment(Parser& p) {
  const bool equals = p.consume_token(TokenKind::Eq);
  return Op{Op::AutoIncrement{equals, TRY(parse_number_value(p))}};
}

Result<AlterTableOperation> parse_cluster_by(Parser& p) {
  return Op{Op::ClusterBy{TRY(parse_parenthesized_exprs(p))}};
}

Result<AlterTableOperation> parse_alter_sort_key(Parser& p) {
  // ALTER SORTKEY is read here, so the caller may look ahead at these words but must not take
  // them.
  TRY(p.expect_keyword_is(Keyword::ALTER));
  TRY(p.expect_keyword_is(Keyword::SORTKEY));
  return Op{Op::AlterSortKey{TRY(parse_parenthesized_exprs(p))}};
}

Result<std::optional<AlterTableOperation>> parse_alter_table_set_options(Parser& p) {
  using Found = std::optional<Op>;
  const Keyword set_tblproperties[] = {Keyword::SET, Keyword::TBLPROPERTIES};
  TRY_ASSIGN(std::vector<SqlOption> properties, parse_options_with_keywords(p, set_tblproperties));
  // An empty list counts as not found, and the next form is tried.
  if (!properties.empty()) return Found(Op{Op::SetTblProperties{std::move(properties)}});
  TRY_ASSIGN(std::vector<SqlOption> options, parse_options(p, Keyword::SET));
  if (!options.empty()) return Found(Op{Op::SetOptionsParens{std::move(options)}});
  // The options below have no SET before them and are read for MySQL alone.
  if (!p.is_dialect(DialectTypeId::MySql)) return Found();
  // The comma belongs to the operation list: ENGINE=InnoDB, ADD KEY (a).
  std::vector<SqlOption> table_options;
  // The loop takes no comma itself, so options written side by side join one operation.
  while (true) {
    TRY_ASSIGN(std::optional<SqlOption> option, parse_table_option(p));
    if (!option) break;
    table_options.push_back(std::move(*option));
  }
  if (!table_options.empty()) return Found(Op{Op::TableOptions{std::move(table_options)}});
  return Found();
}

}  // namespace qsql
