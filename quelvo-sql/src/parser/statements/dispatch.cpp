// Which parser reads a statement: the dialect's own hook first, then the first
// word alone decides. Keywords whose statements a dialect lacks are gated here,
// so that they fail like any word that starts no statement.

#include "ast/statement.h"
#include "parser/dialect_hooks.h"
#include "parser/parser.h"
#include "parser/payload_statement.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// A query is a statement kind of its own, held without a further box.
Result<Statement> payload_statement(Result<Box<Query>> query) {
  if (!query.ok()) return std::move(query).error();
  return Statement{std::move(query).value()};
}

}  // namespace

bool is_unquoted_word_spelling(const Word& word, std::string_view lowercase) {
  if (word.quote_style.has_value() || word.value.size() != lowercase.size()) return false;
  for (std::size_t i = 0; i < lowercase.size(); ++i) {
    char c = word.value[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowercase[i]) return false;
  }
  return true;
}

bool is_tavro_word(const Word& word) { return is_unquoted_word_spelling(word, "tavro"); }

Result<Statement> Parser::parse_statement() {
  TRY_ASSIGN(DepthGuard guard, take_depth_unit());
  if (std::optional<Result<Statement>> hooked = hooks_of(dialect_).parse_statement(*this)) {
    return std::move(*hooked);
  }
  const TokenWithSpan& first = next_token();
  if (const std::optional<Word> word = first.token.word()) {
    if (word->keyword == Keyword::NoKeyword) {
      if (dialect_.supports_tavro_keyra_grant_revoke() && is_tavro_word(*word)) {
        return parse_tavro_keyra_statement();
      }
      return expected("an SQL statement", first);
    }
    return dispatch_keyword_statement(first);
  }
  if (first.token.kind == TokenKind::LParen) {
    prev_token();
    return payload_statement(parse_query_with_stack_check());
  }
  return expected("an SQL statement", first);
}

Result<Statement> Parser::dispatch_keyword_statement(const TokenWithSpan& first) {
  switch (first.token.word()->keyword) {
    case Keyword::ALTER:
      return parse_alter();
    case Keyword::ANALYZE:
      return payload_statement(parse_analyze(*this));
    case Keyword::ASSERT:
      return parse_assert(*this);
    case Keyword::ATTACH:
      // No dialect here has an ATTACH form of its own.
      return parse_attach_database(*this);
    case Keyword::BEGIN:
      return parse_begin(*this);
    case Keyword::CACHE:
      return parse_cache_table(*this);
    case Keyword::CALL:
      return parse_call(*this);
    case Keyword::CASE:
      prev_token();
      return payload_statement(parse_case_statement(*this));
    case Keyword::CLOSE:
      return parse_close(*this);
    case Keyword::COMMENT:
      if (!dialect_.supports_comment_on()) break;
      return parse_comment();
    case Keyword::COMMIT:
      return parse_commit(*this);
    case Keyword::COPY:
      return parse_copy();
    case Keyword::CREATE:
      return parse_create();
    case Keyword::DEALLOCATE:
      return parse_deallocate(*this);
    case Keyword::DECLARE:
      return parse_declare(*this);
    case Keyword::DELETE:
      return parse_delete(first);
    case Keyword::DENY:
      prev_token();
      return parse_deny();
    case Keyword::DESC:
      return parse_explain(*this, DescribeAlias::Desc);
    case Keyword::DESCRIBE:
      return parse_explain(*this, DescribeAlias::Describe);
    case Keyword::DISCARD:
      return parse_discard(*this);
    case Keyword::DROP:
      return parse_drop();
    case Keyword::END:
      return parse_end(*this);
    case Keyword::EXEC:
    case Keyword::EXECUTE:
      return parse_execute(*this);
    case Keyword::EXPLAIN:
      return parse_explain(*this, DescribeAlias::Explain);
    case Keyword::EXPORT:
      prev_token();
      return parse_export_data(*this);
    case Keyword::FETCH:
      return parse_fetch_statement(*this);
    case Keyword::FLUSH:
      return parse_flush(*this);
    case Keyword::FROM:
    case Keyword::SELECT:
    case Keyword::VALUES:
    case Keyword::WITH:
      prev_token();
      return payload_statement(parse_query_with_stack_check());
    case Keyword::GRANT:
      return payload_statement(parse_grant());
    case Keyword::IF:
      prev_token();
      return payload_statement(parse_if_statement(*this));
    case Keyword::INSERT:
      return parse_insert(first);
    case Keyword::KILL:
      return parse_kill(*this);
    case Keyword::LISTEN:
      if (!dialect_.supports_listen_notify()) break;
      return parse_listen(*this);
    case Keyword::LOAD:
      return parse_load(*this);
    case Keyword::LOCK:
      prev_token();
      return payload_statement(parse_lock(*this));
    case Keyword::MERGE:
      return payload_statement(parse_merge(first));
    case Keyword::MSCK:
      return payload_statement(parse_msck(*this));
    case Keyword::NOTIFY:
      if (!dialect_.supports_listen_notify()) break;
      return parse_notify(*this);
    case Keyword::OPEN:
      prev_token();
      return parse_open(*this);
    case Keyword::PRAGMA:
      return parse_pragma(*this);
    case Keyword::PREPARE:
      return parse_prepare(*this);
    case Keyword::PRINT:
      return parse_print(*this);
    case Keyword::RAISE:
      prev_token();
      return payload_statement(parse_raise(*this));
    case Keyword::RAISERROR:
      return parse_raiserror(*this);
    case Keyword::RELEASE:
      return parse_release(*this);
    case Keyword::RENAME:
      return parse_rename(*this);
    case Keyword::REPLACE:
      return parse_replace(*this, first);
    case Keyword::RESET:
      return payload_statement(parse_reset(*this));
    case Keyword::RETURN:
      return parse_return(*this);
    case Keyword::REVOKE:
      return payload_statement(parse_revoke());
    case Keyword::ROLLBACK:
      return parse_rollback(*this);
    case Keyword::SAVEPOINT:
      return parse_savepoint(*this);
    case Keyword::SET:
      return parse_set(*this);
    case Keyword::SHOW:
      return parse_show(*this);
    case Keyword::START:
      return parse_start_transaction(*this);
    case Keyword::THROW:
      prev_token();
      return payload_statement(parse_throw(*this));
    case Keyword::TRUNCATE:
      return payload_statement(parse_truncate(*this));
    case Keyword::UNCACHE:
      return parse_uncache_table(*this);
    case Keyword::UNLISTEN:
      if (!dialect_.supports_listen_notify()) break;
      return parse_unlisten(*this);
    case Keyword::UNLOAD:
      prev_token();
      return parse_unload();
    case Keyword::UPDATE:
      return parse_update(first);
    case Keyword::USE:
      return parse_use(*this);
    case Keyword::VACUUM:
      prev_token();
      return parse_vacuum(*this);
    case Keyword::WAITFOR:
      return parse_waitfor(*this);
    case Keyword::WHILE:
      prev_token();
      return payload_statement(parse_while(*this));
    default:
      // OPTIMIZE, INSTALL and DETACH among them: no dialect here has them.
      break;
  }
  return expected("an SQL statement", first);
}

}  // namespace qsql
