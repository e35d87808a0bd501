// CREATE SCHEMA with its elements, and CREATE DATABASE with the locations and
// the default character set and collation that mysqldump writes.

#include "ast/ast_statements.h"
#include "ast/privileges.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// Builds the nodes for CREATE SCHEMA and CREATE DATABASE. Both read IF NOT EXISTS and a name
// first, then optional clauses in a fixed order. A schema ends with nested statements, gathered
// until parse_schema_element returns none; a database ends with character set and collation
// clauses, gathered until parse_database_default_clause returns false. Both helpers leave the word
// that stopped them unread, so whatever follows the statement is still there for the caller.
Result<SchemaName> parse_schema_name(Parser& p) {
  if (p.parse_keyword(Keyword::AUTHORIZATION)) {
    return SchemaName{SchemaName::UnnamedAuthorization{TRY(parse_identifier(p))}};
  }
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  // With AUTHORIZATION after the name both are kept; the branch above covers a schema given only
  // by its owner.
  if (p.parse_keyword(Keyword::AUTHORIZATION)) {
    TRY_ASSIGN(Ident authorization, parse_identifier(p));
    return SchemaName{SchemaName::NamedAuthorization{std::move(name), std::move(authorization)}};
  }
  return SchemaName{SchemaName::Simple{std::move(name)}};
}

// One schema element, or none when the next word starts none.
Result<std::optional<Statement>> parse_schema_element(Parser& p) {
  if (p.parse_keyword(Keyword::CREATE)) {
    // CREATE is already consumed here, so another object after it is an error and not the quiet
    // end of the element list. The false passed below means the sequence is not temporary.
    TRY(p.expect_keyword(Keyword::SEQUENCE));
    return std::optional(TRY(parse_create_sequence(p, false)));
  }
  if (p.parse_keyword(Keyword::GRANT)) return std::optional(Statement{Box<Grant>(TRY(parse_grant(p)))});
  if (p.parse_keyword(Keyword::REVOKE)) {
    return std::optional(Statement{Box<Revoke>(TRY(parse_revoke(p)))});
  }
  return std::optional<Statement>();
}

// [=] name after CHARACTER SET, CHARSET or COLLATE.
Result<Ident> parse_database_default(Parser& p) {
  // The equals sign is optional and not recorded: CHARSET=utf8 and CHARSET utf8 give the same
  // node.
  p.consume_token(TokenKind::Eq);
  return parse_identifier(p);
}

// One [DEFAULT] character-set or collation clause; false when none starts.
Result<bool> parse_database_default_clause(Parser& p, CreateDatabase& database) {
  // Remembered because DEFAULT is taken before it is known what follows. If neither clause does,
  // the parser goes back here and DEFAULT is unread again.
  const std::size_t start = p.index();
  p.parse_keyword(Keyword::DEFAULT);
  const bool charset =
      (!database.default_charset && p.parse_keywords({Keyword::CHARACTER, Keyword::SET})) ||
      p.parse_keyword(Keyword::CHARSET);
  if (charset) {
    database.default_charset = TRY(parse_database_default(p));
  } else if (p.parse_keyword(Keyword::COLLATE)) {
    database.default_collation = TRY(parse_database_default(p));
  } else {
    p.set_index(start);
    return false;
  }
  return true;
}

}  // namespace

Result<Statement> parse_create_schema(Parser& p) {
  CreateSchema schema;
  schema.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  schema.schema_name = TRY(parse_schema_name(p));
  if (p.parse_keywords({Keyword::DEFAULT, Keyword::COLLATE})) {
    schema.default_collate_spec = TRY(parse_expr(p));
  }
  // The word is only peeked at, since parse_options takes the keyword itself. The field is
  // assigned only when the word is present; OPTIONS works the same way.
  if (p.peek_token().token.is_keyword(Keyword::WITH)) schema.with = TRY(parse_options(p, Keyword::WITH));
  if (p.peek_token().token.is_keyword(Keyword::OPTIONS)) {
    schema.options = TRY(parse_options(p, Keyword::OPTIONS));
  }
  if (p.parse_keyword(Keyword::CLONE)) schema.clone = TRY(parse_object_name(p, false, false));
  // Elements need no separator between them; the first word that starts none ends the schema.
  while (true) {
    TRY_ASSIGN(std::optional<Statement> element, parse_schema_element(p));
    if (!element) break;
    schema.statements.push_back(std::move(*element));
  }
  return Statement{Box<CreateSchema>(std::move(schema))};
}

Result<Statement> parse_create_database(Parser& p) {
  CreateDatabase database;
  database.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  database.db_name = TRY(parse_object_name(p, false, false));
  // The two locations may come in either order. A repeated one replaces the earlier: LOCATION 'a'
  // LOCATION 'b' keeps 'b'.
  while (true) {
    if (p.parse_keyword(Keyword::LOCATION)) {
      database.location = TRY(parse_literal_string(p));
    } else if (p.parse_keyword(Keyword::MANAGEDLOCATION)) {
      database.managed_location = TRY(parse_literal_string(p));
    } else {
      break;
    }
  }
  if (p.parse_keyword(Keyword::CLONE)) database.clone = TRY(parse_object_name(p, false, false));
  // The body is empty because the call does the work. Each true means at least one keyword was
  // consumed, so the loop cannot stand still.
  while (TRY(parse_database_default_clause(p, database))) {
  }
  return Statement{Box<CreateDatabase>(std::move(database))};
}

}  // namespace qsql
