// ALTER TABLE ... ALTER [COLUMN]: one change to one column.

#include "ast/alter_table.h"
#include "ast/sequence_options.h"
#include "parser/common/common.h"
#include "parser/ddl/alter_table_parts.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"

namespace qsql {

namespace {

using Op = AlterTableOperation;
using ColumnOp = AlterColumnOperation;

// Reads the one change that ALTER COLUMN makes to a column. parse_alter_column takes the optional
// COLUMN and the name, then parse_column_action tries the leading phrases in turn and builds the
// operation for the first that matches. Longer actions go on to their own readers, which start
// after the words already taken. parse_generated_as gives an empty value, not an error, when
// neither ALWAYS nor BY DEFAULT follows, so ADD GENERATED AS IDENTITY is accepted.
Result<std::optional<GeneratedAs>> parse_generated_as(Parser& p) {
  if (p.parse_keyword(Keyword::ALWAYS)) return std::optional<GeneratedAs>(GeneratedAs::Always);
  if (p.parse_keywords({Keyword::BY, Keyword::DEFAULT})) {
    return std::optional<GeneratedAs>(GeneratedAs::ByDefault);
  }
  return std::optional<GeneratedAs>();
}

// ADD GENERATED [ALWAYS | BY DEFAULT] AS IDENTITY [( options )], after ADD
// GENERATED.
Result<ColumnOp> parse_add_generated(Parser& p) {
  ColumnOp::AddGenerated generated;
  generated.generated_as = TRY(parse_generated_as(p));
  TRY(p.expect_keyword_is(Keyword::AS));
  TRY(p.expect_keyword_is(Keyword::IDENTITY));
  // The options are optional, but once the opening parenthesis is taken the closing one must
  // follow them.
  if (p.consume_token(TokenKind::LParen)) {
    generated.sequence_options = TRY(parse_sequence_options(p));
    TRY(p.expect_token(TokenKind::RParen));
  }
  return ColumnOp{std::move(generated)};
}

Result<ColumnOp> parse_column_action(Parser& p) {
  // Many phrases share a first word, so a failed try must leave the parser where it was: SET
  // DEFAULT 0 fails here and needs SET still unread two tries later.
  if (p.parse_keywords({Keyword::SET, Keyword::NOT, Keyword::NULL_})) return ColumnOp{ColumnOp::SetNotNull{}};
  if (p.parse_keywords({Keyword::DROP, Keyword::NOT, Keyword::NULL_})) {
    return ColumnOp{ColumnOp::DropNotNull{}};
  }
  if (p.parse_keywords({Keyword::SET, Keyword::DEFAULT})) return ColumnOp{ColumnOp::SetDefault{TRY(parse_expr(p))}};
  if (p.parse_keywords({Keyword::DROP, Keyword::DEFAULT})) return ColumnOp{ColumnOp::DropDefault{}};
  if (p.parse_keywords({Keyword::DROP, Keyword::IDENTITY})) {
    return ColumnOp{ColumnOp::DropIdentity{p.parse_keywords({Keyword::IF, Keyword::EXISTS})}};
  }
  if (p.parse_keywords({Keyword::DROP, Keyword::EXPRESSION})) {
    return ColumnOp{ColumnOp::DropExpression{p.parse_keywords({Keyword::IF, Keyword::EXISTS})}};
  }
  if (p.parse_keywords({Keyword::SET, Keyword::STORAGE})) {
    return ColumnOp{ColumnOp::SetStorage{TRY(parse_storage_type(p))}};
  }
  // SET DATA TYPE and plain TYPE give the same operation; the flag keeps which spelling was used.
  if (p.parse_keywords({Keyword::SET, Keyword::DATA, Keyword::TYPE})) return parse_set_data_type(p, true);
  if (p.parse_keyword(Keyword::TYPE)) return parse_set_data_type(p, false);
  if (p.parse_keywords({Keyword::ADD, Keyword::GENERATED})) return parse_add_generated(p);
  return p.expected(p.is_dialect(DialectTypeId::PostgreSql)
                        ? "SET/DROP NOT NULL, SET/DROP DEFAULT, DROP IDENTITY, DROP EXPRESSION, "
                          "SET STORAGE, SET DATA TYPE, or ADD GENERATED after ALTER COLUMN"
                        : "SET/DROP NOT NULL, SET/DROP DEFAULT, DROP IDENTITY, DROP EXPRESSION, "
                          "SET STORAGE, or SET DATA TYPE after ALTER COLUMN",
                    p.peek_token_ref());
}

}  // namespace

Result<AlterColumnOperation> parse_set_data_type(Parser& p, bool had_set) {
  ColumnOp::SetDataType set;
  set.data_type = TRY(parse_data_type(p));
  // The dialect is tested first, so where USING is not supported the word stays unread.
  if (p.dialect().supports_alter_column_type_using() && p.parse_keyword(Keyword::USING)) {
    set.using_ = TRY(parse_expr(p));
  }
  set.had_set = had_set;
  return ColumnOp{std::move(set)};
}

Result<AlterTableOperation> parse_alter_column(Parser& p) {
  // COLUMN is optional and not recorded: ALTER a and ALTER COLUMN a give the same result.
  p.parse_keyword(Keyword::COLUMN);
  TRY_ASSIGN(Ident column_name, parse_identifier(p));
  TRY_ASSIGN(ColumnOp op, parse_column_action(p));
  return Op{Op::AlterColumn{std::move(column_name), std::move(op)}};
}

}  // namespace qsql
