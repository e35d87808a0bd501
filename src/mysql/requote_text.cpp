#include "mysql/requote_text.h"

#include "lexer/tokenizer.h"
#include "chunks/mysql_dialect.h"
#include "mysql/forward_offsets.h"
#include "mysql/requote.h"

namespace qlint {

namespace {

// The name inside backticks, with each doubled backtick read as one.
std::string backtick_name(std::string_view quoted) {
  std::string name;
  for (std::size_t at = 1; at + 1 < quoted.size(); ++at) {
    name += quoted[at];
    if (quoted[at] == '`' && quoted[at + 1] == '`') ++at;
  }
  return name;
}

std::string requoted(std::string_view quoted) {
  const std::string name = backtick_name(quoted);
  const std::optional<char> quote = output_quote_style(name);
  if (!quote) return name;
  std::string text = "\"";
  for (char c : name) {
    text += c;
    if (c == '"') text += '"';
  }
  text += '"';
  return text;
}

}  // namespace

std::string requote_sql_text(std::string sql) {
  // Only a text that holds a backtick can hold a backtick name; most of the
  // translation's renderings hold none and go on without a copy.
  if (sql.find('`') == std::string::npos) return sql;
  qsql::TokenizerResult<qsql::TokenList> tokens = qsql::Tokenizer(mysql_dialect(), sql, false).tokenize_with_location();
  if (!tokens.ok()) return sql;
  ForwardOffsets offsets(sql);
  std::string text;
  std::size_t copied = 0;
  for (const qsql::TokenWithSpan& token : tokens.value()) {
    const std::optional<qsql::Word> word = token.token.word();
    if (!word || word->quote_style != '`') continue;
    const std::size_t begin = offsets.offset(token.span.start);
    const std::size_t end = offsets.offset(token.span.end);
    text.append(sql, copied, begin - copied);
    text += requoted(std::string_view(sql).substr(begin, end - begin));
    copied = end;
  }
  text.append(sql, copied);
  return text;
}

}  // namespace qlint
