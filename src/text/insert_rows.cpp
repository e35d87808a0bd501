#include "text/insert_rows.h"

#include <array>

#include "util/ascii.h"

namespace qlint {

namespace {

bool is_head_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool is_head_word_byte(char c) {
  return qsql::is_ascii_letter(c) || qsql::is_ascii_digit(c) || c == '_' || c == '$' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Reads the head of a statement a piece at a time: blanks and comments are
// passed over, and every piece the head may hold is read whole.
class HeadReader {
 public:
  explicit HeadReader(std::string_view sql) : sql_(sql) {}

  std::size_t at() const { return at_; }
  void rewind(std::size_t at) { at_ = at; }
  bool done() { return skip_space() == sql_.size(); }

  // The unquoted word at the reader, read; empty where none stands.
  std::string_view word() {
    const std::size_t begin = skip_space();
    std::size_t end = begin;
    while (end < sql_.size() && is_head_word_byte(sql_[end])) ++end;
    if (end == begin || qsql::is_ascii_digit(sql_[begin])) return {};
    at_ = end;
    return sql_.substr(begin, end - begin);
  }

  bool word_is(std::string_view expected) {
    const std::size_t before = at_;
    if (qsql::ascii_eq_ignore_case(word(), expected)) return true;
    at_ = before;
    return false;
  }

  // A name: a word or a quoted name, its parts joined by dots.
  bool name() {
    const std::size_t before = at_;
    do {
      if (!name_part()) {
        at_ = before;
        return false;
      }
    } while (punctuation('.'));
    return true;
  }

  bool punctuation(char c) {
    const std::size_t begin = skip_space();
    if (begin == sql_.size() || sql_[begin] != c) return false;
    at_ = begin + 1;
    return true;
  }

 private:
  bool name_part() {
    const std::size_t begin = skip_space();
    if (begin < sql_.size() && (sql_[begin] == '"' || sql_[begin] == '`')) {
      const char quote = sql_[begin];
      for (std::size_t end = begin + 1; end < sql_.size(); ++end) {
        if (sql_[end] != quote) continue;
        if (end + 1 < sql_.size() && sql_[end + 1] == quote) {
          ++end;
          continue;
        }
        at_ = end + 1;
        return true;
      }
      return false;
    }
    return !word().empty();
  }

  std::size_t skip_space() {
    while (at_ < sql_.size()) {
      const std::string_view rest = sql_.substr(at_);
      if (is_head_space(sql_[at_])) {
        ++at_;
      } else if (rest.starts_with("--") || rest.starts_with('#')) {
        const std::size_t end = rest.find('\n');
        at_ = end == std::string_view::npos ? sql_.size() : at_ + end;
      } else if (rest.starts_with("/*")) {
        const std::size_t end = rest.find("*/", 2);
        at_ = end == std::string_view::npos ? sql_.size() : at_ + end + 2;
      } else {
        break;
      }
    }
    return at_;
  }

  std::string_view sql_;
  std::size_t at_ = 0;
};

// The words that may stand between INSERT and the table.
constexpr std::array<std::string_view, 5> kModifiers = {"LOW_PRIORITY", "DELAYED", "HIGH_PRIORITY", "IGNORE", "INTO"};
// The words that begin the rows, which the head keeps.
constexpr std::array<std::string_view, 6> kRowWords = {"VALUES", "VALUE", "SELECT", "SET", "TABLE", "WITH"};

bool is_modifier(std::string_view word) {
  for (const std::string_view modifier : kModifiers) {
    if (qsql::ascii_eq_ignore_case(word, modifier)) return true;
  }
  return false;
}

// A column list: names and commas alone between parentheses. A parenthesis
// that holds anything else (a query) begins the rows.
bool column_list(HeadReader& reader) {
  const std::size_t before = reader.at();
  if (!reader.punctuation('(')) return false;
  if (reader.punctuation(')')) return true;
  do {
    if (!reader.name()) {
      reader.rewind(before);
      return false;
    }
  } while (reader.punctuation(','));
  if (reader.punctuation(')')) return true;
  reader.rewind(before);
  return false;
}

}  // namespace

std::optional<std::size_t> insert_rows_begin(std::string_view sql) {
  HeadReader reader(sql);
  if (!reader.word_is("INSERT") && !reader.word_is("REPLACE")) return std::nullopt;
  std::size_t mark = reader.at();
  for (std::string_view word = reader.word(); is_modifier(word); word = reader.word()) mark = reader.at();
  reader.rewind(mark);
  // Prose that begins with the word ("insert, update"; "Insert the rows")
  // names no table, or no rows after it.
  if (!reader.name()) return std::nullopt;
  const std::size_t after_name = reader.at();
  if (reader.word_is("PARTITION")) column_list(reader);
  if (reader.word_is("AS") && !reader.name()) return reader.at();
  column_list(reader);
  if (reader.word_is("OVERRIDING")) {
    reader.word();
    reader.word_is("VALUE");
  }
  bool rows_word = false;
  if (reader.word_is("DEFAULT")) {
    rows_word = reader.word_is("VALUES");
  } else {
    for (const std::string_view row_word : kRowWords) {
      if (reader.word_is(row_word)) {
        rows_word = true;
        break;
      }
    }
  }
  const std::size_t head_end = reader.at();
  if (head_end == after_name && !rows_word && !reader.punctuation('(')) return std::nullopt;
  if (reader.done()) return std::nullopt;
  return head_end;
}

}  // namespace qlint
