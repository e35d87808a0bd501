// CACHE TABLE, UNCACHE TABLE, RENAME TABLE and ATTACH [DATABASE].

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

namespace {

bool at_end_of_text(const Parser& p) { return p.peek_token_ref().token.kind == TokenKind::EOF_; }

}  // namespace

Result<Statement> Parser::parse_cache_table() {
  Statement::Cache cache;
  if (!parse_keyword(Keyword::TABLE)) {
    cache.table_flag = TRY(parse_object_name(false, false));
    if (!parse_keyword(Keyword::TABLE)) {
      // At the end of the text the flag itself is named, not EOF.
      if (at_end_of_text(*this)) prev_token();
      return expected("a `TABLE` keyword", peek_token_ref());
    }
  }
  cache.table_name = TRY(parse_object_name(false, false));
  if (at_end_of_text(*this)) return Statement{Box<Statement::Cache>(std::move(cache))};
  const std::optional<Word> next = peek_token_ref().token.word();
  if (next && !next->quote_style && next->keyword == Keyword::OPTIONS) {
    cache.options = TRY(parse_options(Keyword::OPTIONS));
  }
  if (!at_end_of_text(*this)) {
    TRY_ASSIGN(auto as_query, parse_as_query());
    cache.has_as = as_query.first;
    cache.query = std::move(as_query.second);
  }
  return Statement{Box<Statement::Cache>(std::move(cache))};
}

Result<std::pair<bool, Box<Query>>> Parser::parse_as_query() {
  const TokenWithSpan& next = peek_token_ref();
  if (!next.token.word()) return expected("a QUERY statement", next);
  const bool has_as = parse_keyword(Keyword::AS);
  TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check());
  return std::pair<bool, Box<Query>>(has_as, std::move(query));
}

Result<Statement> Parser::parse_uncache_table() {
  TRY(expect_keyword_is(Keyword::TABLE));
  Statement::UNCache uncache;
  uncache.if_exists = parse_keywords({Keyword::IF, Keyword::EXISTS});
  uncache.table_name = TRY(parse_object_name(false, false));
  return Statement{Box<Statement::UNCache>(std::move(uncache))};
}

Result<Statement> Parser::parse_rename() {
  const std::optional<Word> next = peek_token_ref().token.word();
  if (!next || next->quote_style || next->keyword != Keyword::TABLE) {
    return expected("KEYWORD `TABLE` after RENAME", peek_token_ref());
  }
  TRY(expect_keyword(Keyword::TABLE));
  Statement::RenameTable rename;
  rename.renames = TRY(parse_comma_separated(
      [](Parser& p) -> Result<RenameTable> {
        RenameTable pair;
        pair.old_name = TRY(p.parse_object_name(false, false));
        TRY(p.expect_keyword(Keyword::TO));
        pair.new_name = TRY(p.parse_object_name(false, false));
        return pair;
      },
      options_.trailing_commas));
  return Statement{Box<Statement::RenameTable>(std::move(rename))};
}

Result<Statement> Parser::parse_attach_database() {
  Statement::AttachDatabase attach;
  attach.database = parse_keyword(Keyword::DATABASE);
  attach.database_file_name = TRY(parse_expr());
  TRY(expect_keyword_is(Keyword::AS));
  attach.schema_name = TRY(parse_identifier());
  return Statement{Box<Statement::AttachDatabase>(std::move(attach))};
}

}  // namespace qsql
