#include "mysql/conditional_comments.h"
#include "util/ascii.h"
#include "util/line_ends.h"

#include <array>

namespace qlint {

namespace {

// The bytes that may open or close anything: quotes, comments and hints.
constexpr std::array<bool, 256> kStops = [] {
  std::array<bool, 256> stops{};
  for (const char c : std::string_view("*'\"`#-/")) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}();

// Reads one text; `pos` walks it, `inside_hint` is set between an opened
// "/*!" and its "*/".
class Opener {
 public:
  explicit Opener(std::string sql) : text_(std::move(sql)) {}

  std::string run() {
    while (true) {
      while (pos_ < text_.size() && !kStops[static_cast<unsigned char>(text_[pos_])]) ++pos_;
      if (pos_ == text_.size()) return std::move(text_);
      step();
    }
  }

 private:
  bool at(std::string_view prefix) const { return std::string_view(text_).substr(pos_).starts_with(prefix); }

  void blank(std::size_t count) {
    for (std::size_t end = pos_ + count; pos_ < end; ++pos_) text_[pos_] = ' ';
  }

  void skip_to_line_end() { pos_ = qsql::line_end_at(text_, pos_); }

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

  // A step starts at one of the stops; the bytes between them are passed over
  // with one look-up each.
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
