#include "mysql/requote_text.h"

#include <cstdint>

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

// The byte offsets of a text's token locations, asked for in text order: each
// walks on from the one before. Counting every location from its line's start
// went over a rendered statement, all one line, once for each of its names.
class ForwardOffsets {
 public:
  explicit ForwardOffsets(std::string_view text) : text_(text) {}

  std::size_t offset(const qsql::Location& location) {
    while (offset_ < text_.size() &&
           (line_ < location.line || (line_ == location.line && column_ < location.column))) {
      step();
    }
    return offset_;
  }

 private:
  // One character: a line feed starts the next line; a character's UTF-8
  // continuation bytes go with it.
  void step() {
    if (text_[offset_++] == '\n') {
      ++line_;
      column_ = 1;
      return;
    }
    ++column_;
    while (offset_ < text_.size() && (static_cast<unsigned char>(text_[offset_]) & 0xC0) == 0x80) ++offset_;
  }

  std::string_view text_;
  std::uint64_t line_ = 1;
  std::uint64_t column_ = 1;
  std::size_t offset_ = 0;
};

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
