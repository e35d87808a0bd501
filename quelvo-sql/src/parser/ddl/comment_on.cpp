// COMMENT [IF EXISTS] ON <object> IS '<text>' | NULL.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// Maps the object word to the kind that parse_comment stores. An empty result, as for NoKeyword,
// becomes an error there. ROUTINE and MATERIALIZED have no case here because parse_comment deals
// with both before it asks.
std::optional<CommentObject> comment_object_of(Keyword keyword) {
  switch (keyword) {
    case Keyword::COLLATION: return CommentObject::Collation;
    case Keyword::COLUMN: return CommentObject::Column;
    case Keyword::DATABASE: return CommentObject::Database;
    case Keyword::DOMAIN: return CommentObject::Domain;
    case Keyword::EXTENSION: return CommentObject::Extension;
    case Keyword::FUNCTION: return CommentObject::Function;
    case Keyword::INDEX: return CommentObject::Index;
    case Keyword::PROCEDURE: return CommentObject::Procedure;
    case Keyword::ROLE: return CommentObject::Role;
    case Keyword::SCHEMA: return CommentObject::Schema;
    case Keyword::SEQUENCE: return CommentObject::Sequence;
    case Keyword::TABLE: return CommentObject::Table;
    case Keyword::TYPE: return CommentObject::Type;
    case Keyword::USER: return CommentObject::User;
    case Keyword::VIEW: return CommentObject::View;
    default: return std::nullopt;
  }
}

// The text after IS; NULL removes the comment.
Result<std::optional<std::string>> parse_comment_text(Parser& p) {
  // An empty optional stands for NULL, so a written text, even one without characters, stays
  // distinct from it.
  if (p.parse_keyword(Keyword::NULL_)) return std::optional<std::string>();
  TRY_ASSIGN(std::string text, parse_literal_string(p));
  return std::optional<std::string>(std::move(text));
}

}  // namespace

Result<Statement> parse_comment(Parser& p) {
  const bool if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  TRY(p.expect_keyword_is(Keyword::ON));
  // The object word is consumed at once and its token kept, so that the error below can point at
  // this word and not at the one after it.
  const TokenWithSpan object = p.next_token();
  const std::optional<Word> word = object.token.word();
  // A quoted word is a name even when it spells a keyword: ON "TABLE" gives NoKeyword and is
  // refused as an object type.
  const Keyword keyword = word && !word->quote_style ? word->keyword : Keyword::NoKeyword;
  // A routine is named by a function description, not by a plain object name, so it fills its own
  // statement type and returns early.
  if (keyword == Keyword::ROUTINE) {
    CommentRoutine comment;
    comment.routine = TRY(parse_function_desc(p));
    TRY(p.expect_keyword_is(Keyword::IS));
    comment.comment = TRY(parse_comment_text(p));
    comment.if_exists = if_exists;
    return Statement{Box<CommentRoutine>(std::move(comment))};
  }
  Comment comment;
  // MATERIALIZED means nothing alone; VIEW has to follow before the kind is settled.
  if (keyword == Keyword::MATERIALIZED) {
    TRY(p.expect_keyword_is(Keyword::VIEW));
    comment.object_type = CommentObject::MaterializedView;
  } else if (std::optional<CommentObject> kind = comment_object_of(keyword)) {
    comment.object_type = *kind;
  } else {
    return p.expected("comment object_type", object);
  }
  comment.object_name = TRY(parse_object_name(p, false, false));
  TRY(p.expect_keyword_is(Keyword::IS));
  comment.comment = TRY(parse_comment_text(p));
  comment.if_exists = if_exists;
  return Statement{Box<Comment>(std::move(comment))};
}

}  // namespace qsql
