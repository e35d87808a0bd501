// ALTER SCHEMA, read from its first word: owner, name, options, default
// collation or a replica.

#include "ast/ast_statements.h"
#include "ast/schema_ddl.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

Result<AlterSchemaOperation> parse_add_replica(Parser& p) {
  AlterSchemaOperation::AddReplica add;
  add.replica = TRY(parse_identifier(p));
  // OPTIONS is only peeked at, because parse_options is given the keyword and reads it itself.
  if (p.peek_token_ref().token.is_keyword(Keyword::OPTIONS)) {
    add.options = TRY(parse_options(p, Keyword::OPTIONS));
  }
  return AlterSchemaOperation{std::move(add)};
}

// Each phrase is matched whole or not at all, so SET DEFAULT COLLATE can still match after SET
// OPTIONS has failed on its second word.
Result<AlterSchemaOperation> parse_alter_schema_operation(Parser& p) {
  using Op = AlterSchemaOperation;
  if (p.parse_keywords({Keyword::SET, Keyword::OPTIONS})) {
    // Steps back over OPTIONS, which parse_options expects to read itself; SET stays consumed.
    p.prev_token();
    return Op{Op::SetOptionsParens{TRY(parse_options(p, Keyword::OPTIONS))}};
  }
  if (p.parse_keywords({Keyword::SET, Keyword::DEFAULT, Keyword::COLLATE})) {
    return Op{Op::SetDefaultCollate{TRY(parse_expr(p))}};
  }
  if (p.parse_keywords({Keyword::ADD, Keyword::REPLICA})) return parse_add_replica(p);
  if (p.parse_keywords({Keyword::DROP, Keyword::REPLICA})) {
    return Op{Op::DropReplica{TRY(parse_identifier(p))}};
  }
  if (p.parse_keywords({Keyword::RENAME, Keyword::TO})) {
    return Op{Op::Rename{TRY(parse_object_name(p, false, false))}};
  }
  if (p.parse_keywords({Keyword::OWNER, Keyword::TO})) return Op{Op::OwnerTo{TRY(parse_owner(p))}};
  return p.expected("ALTER SCHEMA operation", p.peek_token_ref());
}

}  // namespace

// Reads ALTER and SCHEMA itself, so the caller must leave the parser on ALTER, not after it.
Result<Statement> parse_alter_schema(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::ALTER));
  TRY(p.expect_keyword_is(Keyword::SCHEMA));
  AlterSchema alter;
  alter.if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  alter.name = TRY(parse_object_name(p, false, false));
  // One operation is read for each statement, though the tree holds a list; a comma after it is
  // left unread.
  alter.operations.push_back(TRY(parse_alter_schema_operation(p)));
  return Statement{Box<AlterSchema>(std::move(alter))};
}

}  // namespace qsql
