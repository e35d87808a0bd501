// ALTER TYPE: rename the type, add an enumeration label, or rename one.

#include "ast/ast_statements.h"
#include "ast/user_type.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// Reads ALTER TYPE from the type's name on. parse_alter_type takes the name and hands over to
// parse_alter_type_operation, which picks one of three forms by its first two words and reports an
// error for others. parse_add_value_position gives an empty value when neither BEFORE nor AFTER
// follows, so a new label needs no stated place.
Result<std::optional<AlterTypeAddValuePosition>> parse_add_value_position(Parser& p) {
  using Position = std::optional<AlterTypeAddValuePosition>;
  if (p.parse_keyword(Keyword::BEFORE)) {
    return Position(AlterTypeAddValuePosition{AlterTypeAddValuePosition::Before{TRY(parse_identifier(p))}});
  }
  if (p.parse_keyword(Keyword::AFTER)) {
    return Position(AlterTypeAddValuePosition{AlterTypeAddValuePosition::After{TRY(parse_identifier(p))}});
  }
  return Position();
}

Result<AlterTypeOperation> parse_alter_type_operation(Parser& p) {
  // RENAME TO and RENAME VALUE share a word, so a failed try here must leave RENAME unread for the
  // later one.
  if (p.parse_keywords({Keyword::RENAME, Keyword::TO})) {
    return AlterTypeOperation{AlterTypeRename{TRY(parse_identifier(p))}};
  }
  if (p.parse_keywords({Keyword::ADD, Keyword::VALUE})) {
    AlterTypeAddValue add;
    add.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
    add.value = TRY(parse_identifier(p));
    // ADD VALUE b AFTER a gives the value b with the position After a.
    add.position = TRY(parse_add_value_position(p));
    return AlterTypeOperation{std::move(add)};
  }
  if (p.parse_keywords({Keyword::RENAME, Keyword::VALUE})) {
    TRY_ASSIGN(Ident from, parse_identifier(p));
    TRY(p.expect_keyword(Keyword::TO));
    TRY_ASSIGN(Ident to, parse_identifier(p));
    return AlterTypeOperation{AlterTypeRenameValue{std::move(from), std::move(to)}};
  }
  return p.expected("{RENAME TO | { RENAME | ADD } VALUE}", p.peek_token_ref());
}

}  // namespace

Result<Statement> parse_alter_type(Parser& p) {
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  TRY_ASSIGN(AlterTypeOperation operation, parse_alter_type_operation(p));
  return Statement{Box<AlterType>(AlterType{std::move(name), std::move(operation)})};
}

}  // namespace qsql
