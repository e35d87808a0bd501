#include "mysql/requote_text.h"

#include "engine/split_statements.h"
#include "lexer/tokenizer.h"
#include "chunks/mysql_dialect.h"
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

std::string requote_sql_text(std::string_view sql) {
  qsql::TokenizerResult<qsql::TokenList> tokens = qsql::Tokenizer(mysql_dialect(), sql, false).tokenize_with_location();
  if (!tokens.ok()) return std::string(sql);
  const LineStarts starts = line_starts(sql);
  std::string text;
  std::size_t copied = 0;
  for (const qsql::TokenWithSpan& token : tokens.value()) {
    const std::optional<qsql::Word> word = token.token.word();
    if (!word || word->quote_style != '`') continue;
    const std::size_t begin = location_to_offset(sql, starts, token.span.start.line, token.span.start.column);
    const std::size_t end = location_to_offset(sql, starts, token.span.end.line, token.span.end.column);
    text.append(sql, copied, begin - copied);
    text += requoted(sql.substr(begin, end - begin));
    copied = end;
  }
  text.append(sql, copied);
  return text;
}

}  // namespace qlint
