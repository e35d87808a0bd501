#include "mysql/conditional_comments.h"
#include "mysql/line_comments.h"
#include "util/ascii.h"

#include <array>

namespace qlint {

namespace {

// Versions are written Mmmrr (80016 is 8.0.16), or with six digits for a
// MariaDB version. No MySQL 8 server is newer than 8.4, so a comment for a
// later version is run by none of them: the script meant for MySQL 8 keeps
// it a comment.
constexpr unsigned long NEWEST_MYSQL_8 = 80499;
constexpr std::size_t VERSION_DIGITS = 5;
constexpr std::size_t LONG_VERSION_DIGITS = 6;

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

  void skip_line_comment() { pos_ = line_comment_end(text_, pos_); }

  // The version the digits at `from` give, where they are one: five digits or
  // more; fewer are the comment's text, which the client runs whatever its
  // server.
  unsigned long version_at(std::size_t from) const {
    std::size_t digits = 0;
    while (from + digits < text_.size() && qsql::is_ascii_digit(text_[from + digits])) ++digits;
    if (digits < VERSION_DIGITS) return 0;
    const std::size_t length = digits >= LONG_VERSION_DIGITS ? LONG_VERSION_DIGITS : VERSION_DIGITS;
    unsigned long version = 0;
    for (std::size_t at = from; at < from + length; ++at) version = version * 10 + (text_[at] - '0');
    return version;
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
        return skip_line_comment();
      case '-':
        if (at("--") && pos_ + 2 < text_.size() && qsql::is_ascii_space(text_[pos_ + 2])) return skip_line_comment();
        break;
      case '/':
        if (!inside_hint_ && at("/*!") && version_at(pos_ + 3) > NEWEST_MYSQL_8) {
          // An ordinary comment now, which the tokenizer leaves one too.
          text_[pos_ + 2] = ' ';
          return skip_comment();
        }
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
