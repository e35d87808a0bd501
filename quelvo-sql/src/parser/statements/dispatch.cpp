// Which parser reads a statement: the dialect's own hook first, then the first
// word alone decides. Keywords whose statements a dialect lacks are gated here,
// so that they fail like any word that starts no statement.

#include "ast/ast_statements.h"
#include "parser/ddl/ddl.h"
#include "parser/dialect_hooks.h"
#include "parser/dml/dml.h"
#include "parser/parser.h"
#include "parser/payload_statement.h"
#include "parser/queries/queries.h"
#include "parser/statements/statements.h"
#include "parser/utility/utility.h"
#include "util/ascii.h"

namespace qsql {

namespace {

// A query is a statement kind of its own, held without a further box.
Result<Statement> payload_statement(Result<Box<Query>> query) {
  // The error has to be passed on first, since value() may be read only from a successful result.
  if (!query.ok()) return std::move(query).error();
  return Statement{std::move(query).value()};
}

}  // namespace

// For words that the keyword list does not hold and that must be told by their text. Case is
// ignored, so TAVRO and Tavro both match "tavro", but a quoted word never does.
bool is_unquoted_word_spelling(const Word& word, std::string_view lowercase) {
  return !word.quote_style.has_value() && ascii_eq_ignore_case(word.value, lowercase);
}

bool is_tavro_word(const Word& word) { return is_unquoted_word_spelling(word, "tavro"); }

Result<Statement> parse_statement(Parser& p) {
  // The guard is a named local so that its unit is held until this statement is read. Statements
  // nested inside it then add to the same depth, and a failure here returns before a token is
  // taken.
  TRY_ASSIGN(DepthGuard guard, p.take_depth_unit());
  // The hook runs while the first token is still unread. A result from it is final, even when it
  // holds an error; only an empty optional lets the common grammar go on.
  if (std::optional<Result<Statement>> hooked = hooks_of(p.dialect()).parse_statement(p)) {
    return std::move(*hooked);
  }
  const TokenWithSpan& first = p.next_token();
  if (const std::optional<Word> word = first.token.word()) {
    // Such a word can start a statement only through the dialect's extra form below, which is
    // recognised by its spelling.
    if (word->keyword == Keyword::NoKeyword) {
      if (p.dialect().supports_tavro_keyra_grant_revoke() && is_tavro_word(*word)) {
        return parse_tavro_keyra_statement(p);
      }
      return p.expected("an SQL statement", first);
    }
    return dispatch_keyword_statement(p, first);
  }
  // The parenthesis belongs to the query, as in (SELECT 1) UNION (SELECT 2), so it is put back for
  // the query parser to read.
  if (first.token.kind == TokenKind::LParen) {
    p.prev_token();
    return payload_statement(parse_query_with_stack_check(p));
  }
  return p.expected("an SQL statement", first);
}

// `first` must be a word token: word() is dereferenced below without a check, and parse_statement
// calls this only after making one. Each case follows what its parser expects: most go on after
// the keyword, while those that call prev_token first hand over to a parser that reads the keyword
// itself. Adding or dropping that call shifts the parser by one token.
Result<Statement> dispatch_keyword_statement(Parser& p, const TokenWithSpan& first) {
  switch (first.token.word()->keyword) {
    case Keyword::ALTER:
      return parse_alter(p);
    case Keyword::ANALYZE:
      return payload_statement(parse_analyze(p));
    case Keyword::ASSERT:
      return parse_assert(p);
    case Keyword::ATTACH:
      // No dialect here has an ATTACH form of its own.
      return parse_attach_database(p);
    case Keyword::BEGIN:
      return parse_begin(p);
    case Keyword::CACHE:
      return parse_cache_table(p);
    case Keyword::CALL:
      return parse_call(p);
    case Keyword::CASE:
      p.prev_token();
      return payload_statement(parse_case_statement(p));
    case Keyword::CLOSE:
      return parse_close(p);
    case Keyword::COMMENT:
      // A break from a gated case leads to the error after the switch, the same one that an
      // unknown word gets.
      if (!p.dialect().supports_comment_on()) break;
      return parse_comment(p);
    case Keyword::COMMIT:
      return parse_commit(p);
    case Keyword::COPY:
      return parse_copy(p);
    case Keyword::CREATE:
      return parse_create(p);
    case Keyword::DEALLOCATE:
      return parse_deallocate(p);
    case Keyword::DECLARE:
      return parse_declare(p);
    case Keyword::DELETE:
      // The keyword's own token goes along, as it does for INSERT, MERGE, REPLACE and UPDATE,
      // because it is already behind the parser's position.
      return parse_delete(p, first);
    case Keyword::DENY:
      p.prev_token();
      return parse_deny(p);
    case Keyword::DESC:
      // DESC, DESCRIBE and EXPLAIN share one parser; the alias tells it which word was written.
      return parse_explain(p, DescribeAlias::Desc);
    case Keyword::DESCRIBE:
      return parse_explain(p, DescribeAlias::Describe);
    case Keyword::DISCARD:
      return parse_discard(p);
    case Keyword::DROP:
      return parse_drop(p);
    case Keyword::END:
      return parse_end(p);
    // Both spellings run the same parser, which is not told which one was used.
    case Keyword::EXEC:
    case Keyword::EXECUTE:
      return parse_execute(p);
    case Keyword::EXPLAIN:
      return parse_explain(p, DescribeAlias::Explain);
    case Keyword::EXPORT:
      p.prev_token();
      return parse_export_data(p);
    case Keyword::FETCH:
      return parse_fetch_statement(p);
    case Keyword::FLUSH:
      return parse_flush(p);
    // Any of these four words can open a query. The word is put back because the query parser has
    // to see which one it is.
    case Keyword::FROM:
    case Keyword::SELECT:
    case Keyword::VALUES:
    case Keyword::WITH:
      p.prev_token();
      return payload_statement(parse_query_with_stack_check(p));
    case Keyword::GRANT:
      return payload_statement(parse_grant(p));
    case Keyword::IF:
      p.prev_token();
      return payload_statement(parse_if_statement(p));
    case Keyword::INSERT:
      return parse_insert(p, first);
    case Keyword::KILL:
      return parse_kill(p);
    case Keyword::LISTEN:
      // LISTEN, NOTIFY and UNLISTEN hang on the same dialect flag, so a dialect has all three or
      // none.
      if (!p.dialect().supports_listen_notify()) break;
      return parse_listen(p);
    case Keyword::LOAD:
      return parse_load(p);
    case Keyword::LOCK:
      p.prev_token();
      return payload_statement(parse_lock(p));
    case Keyword::MERGE:
      return payload_statement(parse_merge(p, first));
    case Keyword::MSCK:
      return payload_statement(parse_msck(p));
    case Keyword::NOTIFY:
      if (!p.dialect().supports_listen_notify()) break;
      return parse_notify(p);
    case Keyword::OPEN:
      p.prev_token();
      return parse_open(p);
    case Keyword::PRAGMA:
      return parse_pragma(p);
    case Keyword::PREPARE:
      return parse_prepare(p);
    case Keyword::PRINT:
      return parse_print(p);
    case Keyword::RAISE:
      p.prev_token();
      return payload_statement(parse_raise(p));
    case Keyword::RAISERROR:
      return parse_raiserror(p);
    case Keyword::RELEASE:
      return parse_release(p);
    case Keyword::RENAME:
      return parse_rename(p);
    // `first` is passed on here as well, so the parser still has the REPLACE token although the
    // position is past it.
    case Keyword::REPLACE:
      return parse_replace(p, first);
    case Keyword::RESET:
      return payload_statement(parse_reset(p));
    case Keyword::RETURN:
      return parse_return(p);
    case Keyword::REVOKE:
      return payload_statement(parse_revoke(p));
    case Keyword::ROLLBACK:
      return parse_rollback(p);
    case Keyword::SAVEPOINT:
      return parse_savepoint(p);
    case Keyword::SET:
      return parse_set(p);
    case Keyword::SHOW:
      return parse_show(p);
    case Keyword::START:
      return parse_start_transaction(p);
    case Keyword::THROW:
      p.prev_token();
      return payload_statement(parse_throw(p));
    case Keyword::TRUNCATE:
      return payload_statement(parse_truncate(p));
    case Keyword::UNCACHE:
      return parse_uncache_table(p);
    case Keyword::UNLISTEN:
      if (!p.dialect().supports_listen_notify()) break;
      return parse_unlisten(p);
    case Keyword::UNLOAD:
      p.prev_token();
      return parse_unload(p);
    case Keyword::UPDATE:
      return parse_update(p, first);
    case Keyword::USE:
      return parse_use(p);
    case Keyword::VACUUM:
      p.prev_token();
      return parse_vacuum(p);
    case Keyword::WAITFOR:
      return parse_waitfor(p);
    case Keyword::WHILE:
      p.prev_token();
      return payload_statement(parse_while(p));
    default:
      // OPTIMIZE, INSTALL and DETACH among them: no dialect here has them.
      break;
  }
  // The gated cases and the default all end here. The error is given `first` and not the next
  // token, since the offending word has already been taken.
  return p.expected("an SQL statement", first);
}

}  // namespace qsql
