// CACHE TABLE, UNCACHE TABLE, RENAME TABLE and ATTACH [DATABASE].

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// Parses the table caching, renaming and attaching statements, each function filling one node and
// boxing it into a Statement. Their leading keyword has been consumed by the caller. CACHE TABLE
// is the involved one: it looks for the end of the text between its parts to decide whether
// options or a query are still to come, and hands the query to parse_as_query.
bool at_end_of_text(const Parser& p) { return p.peek_token_ref().token.kind == TokenKind::EOF_; }

}  // namespace

Result<Statement> parse_cache_table(Parser& p) {
  Cache cache;
  // Anything before TABLE is read as a flag name, so `CACHE f TABLE t` sets table_flag to f and
  // `CACHE TABLE t` leaves it unset.
  if (!p.parse_keyword(Keyword::TABLE)) {
    cache.table_flag = TRY(parse_object_name(p, false, false));
    if (!p.parse_keyword(Keyword::TABLE)) {
      // At the end of the text the flag itself is named, not EOF.
      if (at_end_of_text(p)) p.prev_token();
      return p.expected("a `TABLE` keyword", p.peek_token_ref());
    }
  }
  cache.table_name = TRY(parse_object_name(p, false, false));
  if (at_end_of_text(p)) return Statement{Box<Cache>(std::move(cache))};
  const std::optional<Word> next = p.peek_token_ref().token.word();
  // A quoted word is a name and never the OPTIONS keyword, hence the quote_style test.
  if (next && !next->quote_style && next->keyword == Keyword::OPTIONS) {
    cache.options = TRY(parse_options(p, Keyword::OPTIONS));
  }
  // Whatever follows the name and options must be a query, with or without AS; leftover text is
  // not ignored.
  if (!at_end_of_text(p)) {
    TRY_ASSIGN(auto as_query, parse_as_query(p));
    cache.has_as = as_query.first;
    cache.query = std::move(as_query.second);
  }
  return Statement{Box<Cache>(std::move(cache))};
}

// The first of the pair tells whether AS was written, so that the statement can keep its spelling.
// The word test runs before AS is taken, so a query that opens with a parenthesis is refused
// unless AS precedes it.
Result<std::pair<bool, Box<Query>>> parse_as_query(Parser& p) {
  const TokenWithSpan& next = p.peek_token_ref();
  if (!next.token.word()) return p.expected("a QUERY statement", next);
  const bool has_as = p.parse_keyword(Keyword::AS);
  TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check(p));
  return std::pair<bool, Box<Query>>(has_as, std::move(query));
}

Result<Statement> parse_uncache_table(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::TABLE));
  UNCache uncache;
  uncache.if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  uncache.table_name = TRY(parse_object_name(p, false, false));
  return Statement{Box<UNCache>(std::move(uncache))};
}

// Peeks before consuming, so that the error can name what must follow RENAME. A quoted "TABLE" is
// refused as well.
Result<Statement> parse_rename(Parser& p) {
  const std::optional<Word> next = p.peek_token_ref().token.word();
  if (!next || next->quote_style || next->keyword != Keyword::TABLE) {
    return p.expected("KEYWORD `TABLE` after RENAME", p.peek_token_ref());
  }
  TRY(p.expect_keyword(Keyword::TABLE));
  RenameTableStatement rename;
  // Each comma-separated item is a whole `old TO new` pair: `a TO b, c TO d` gives two entries in
  // that order.
  rename.renames = TRY(p.parse_comma_separated(
      [](Parser& p) -> Result<RenameTable> {
        RenameTable pair;
        pair.old_name = TRY(parse_object_name(p, false, false));
        TRY(p.expect_keyword(Keyword::TO));
        pair.new_name = TRY(parse_object_name(p, false, false));
        return pair;
      },
      p.options().trailing_commas));
  return Statement{Box<RenameTableStatement>(std::move(rename))};
}

Result<Statement> parse_attach_database(Parser& p) {
  AttachDatabase attach;
  attach.database = p.parse_keyword(Keyword::DATABASE);
  // The file is read as a full expression, not just a string literal; AS and the schema name are
  // then mandatory.
  attach.database_file_name = TRY(parse_expr(p));
  TRY(p.expect_keyword_is(Keyword::AS));
  attach.schema_name = TRY(parse_identifier(p));
  return Statement{Box<AttachDatabase>(std::move(attach))};
}

}  // namespace qsql
