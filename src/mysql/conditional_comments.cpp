#include "mysql/conditional_comments.h"
#include "util/ascii.h"

namespace qlint {

namespace {

// Reads one text; `pos` walks it, `inside_hint` is set between an opened
// "/*!" and its "*/".
class Opener {
 public:
  explicit Opener(std::string sql) : text_(std::move(sql)) {}

  std::string run() {
    while (pos_ < text_.size()) step();
    return std::move(text_);
  }

 private:
  bool at(std::string_view prefix) const { return std::string_view(text_).substr(pos_).starts_with(prefix); }

  void blank(std::size_t count) {
    for (std::size_t end = pos_ + count; pos_ < end; ++pos_) text_[pos_] = ' ';
  }

  void skip_to_line_end() {
    const std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string::npos ? text_.size() : end;
  }

  // A quoted run whose quote is escaped by doubling it or, for strings, by a
  // backslash.
  void skip_quoted(char quote) {
    for (++pos_; pos_ < text_.size(); ++pos_) {
      if (text_[pos_] == '\\' && quote != '`') {
        ++pos_;
      } else if (text_[pos_] == quote) {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == quote) {
          ++pos_;
        } else {
          ++pos_;
          return;
        }
      }
    }
  }

  void skip_comment() {
    const std::size_t end = text_.find("*/", pos_ + 2);
    pos_ = end == std::string::npos ? text_.size() : end + 2;
  }

  // Only a few bytes can open or close anything; every other byte is passed
  // over without a comparison.
  void step() {
    const char c = text_[pos_];
    switch (c) {
      case '*':
        if (inside_hint_ && at("*/")) {
          blank(2);
          inside_hint_ = false;
          return;
        }
        break;
      case '\'':
      case '"':
      case '`':
        return skip_quoted(c);
      case '#':
        return skip_to_line_end();
      case '-':
        if (at("--")) return skip_to_line_end();
        break;
      case '/':
        if (!inside_hint_ && at("/*!")) {
          blank(3);
          while (pos_ < text_.size() && qsql::is_ascii_digit(text_[pos_])) blank(1);
          inside_hint_ = true;
          return;
        }
        if (at("/*")) return skip_comment();
        break;
      default:
        break;
    }
    ++pos_;
  }

  std::string text_;
  std::size_t pos_ = 0;
  bool inside_hint_ = false;
};

}  // namespace

std::string open_conditional_comments(std::string sql) {
  if (sql.find("/*!") == std::string::npos) return sql;
  return Opener(std::move(sql)).run();
}

}  // namespace qlint
