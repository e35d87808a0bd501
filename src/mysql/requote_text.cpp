/*
 * Rewrites the backtick-quoted names inside a piece of SQL without parsing it. The text is cut
 * into tokens, each backtick word is written anew in its output quoting, and the stretches between
 * them are copied from the source by byte offset, so strings, comments and spacing survive as they
 * were.
 */
#include "mysql/requote_text.h"

#include "ast/ident.h"
#include "chunks/mysql_dialect.h"
#include "lexer/location_cursor.h"
#include "lexer/tokenizer.h"
#include "mysql/output_quoting.h"
#include "util/writer.h"

namespace qlint {

std::string requote_sql_text(std::string sql, const qsql::Dialect& reading) {
  // Only a text that holds a backtick can hold a backtick name; most texts
  // go on without a copy.
  if (sql.find('`') == std::string::npos) return sql;
  qsql::TokenizerResult<qsql::TokenList> tokens = qsql::Tokenizer(reading, sql, true).tokenize_with_location();
  if (!tokens.ok()) return sql;
  qsql::LocationCursor offsets(sql);
  std::string text;
  std::size_t copied = 0;
  for (const qsql::TokenWithSpan& token : tokens.value()) {
    const std::optional<qsql::Word> word = token.token.word();
    if (!word || word->quote_style != '`') continue;
    // For SELECT `a` FROM t, begin is 7 and end is 10: the seven bytes before the name are copied,
    // the name is written, and copying resumes at 10.
    const std::size_t begin = offsets.offset(token.span.start);
    const std::size_t end = offsets.offset(token.span.end);
    text.append(sql, copied, begin - copied);
    std::string name(word->value);
    const std::optional<char> quote = output_quote_style(name);
    text += qsql::to_string(qsql::Ident{std::move(name), quote, {}});
    copied = end;
  }
  text.append(sql, copied);
  return text;
}

std::string requote_rendered_text(std::string rendered) {
  return requote_sql_text(std::move(rendered), mysql_dialect(SqlMode{.ansi_quotes = true}));
}

}  // namespace qlint
