#include "mysql/delimiter_commands.h"

#include <array>
#include <utility>

#include "util/ascii.h"
#include "util/line_ends.h"

namespace qlint {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// White space within a line.
bool is_blank(char c) { return c != '\n' && qsql::is_ascii_space(c); }

// The argument of a DELIMITER command: the quoted text when it begins with a
// quote, else the run up to the next blank.
std::string_view delimiter_argument(std::string_view rest) {
  while (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
  if (rest.empty()) return {};
  const char quote = rest.front();
  if (quote == '\'' || quote == '"' || quote == '`') {
    rest.remove_prefix(1);
    return rest.substr(0, rest.find(quote));
  }
  std::size_t end = 0;
  while (end < rest.size() && !is_blank(rest[end])) ++end;
  return rest.substr(0, end);
}

constexpr std::string_view kCommand = "delimiter";

// Whether the text begins with the command word, in any case.
constexpr bool begins_with_command(std::string_view text) {
  return qsql::ascii_eq_ignore_case(text.substr(0, kCommand.size()), kCommand);
}

// A DELIMITER line needs the word, in any case; most dumps never spell it,
// and their text is taken as it stands without a walk.
bool spells_delimiter(std::string_view text) {
  for (std::size_t at = 0; at + kCommand.size() <= text.size(); ++at) {
    if (begins_with_command(text.substr(at))) return true;
  }
  return false;
}

// Walks the text once; `statement_start_` is where the open statement began,
// kNone between statements. The walk reads the text as written, and the plain
// text is that same string: what leaves it is blanked after the walk, from the
// ranges noted on the way, so that no copy of the whole text is made.
class DelimiterReader {
 public:
  explicit DelimiterReader(std::string sql) {
    out_.plain = std::move(sql);
    text_ = out_.plain;
    for (const char c : std::string_view("\n \t\r\f\v#-/'\"`")) stops_[static_cast<unsigned char>(c)] = true;
    stops_[';'] = true;
  }

  DelimitedText run() && {
    while (pos_ < text_.size()) step();
    close_statement(text_.size());
    for (const auto& [from, to] : blanked_) {
      for (std::size_t at = from; at < to; ++at) {
        if (out_.plain[at] != '\n' && out_.plain[at] != '\r') out_.plain[at] = ' ';
      }
    }
    return std::move(out_);
  }

 private:
  bool other_delimiter() const { return delimiter_ != ";"; }
  // Every prefix asked about is non-empty; its first byte decides almost every
  // time, and comparing the rest at each byte of the text cost more than the
  // rest of the walk.
  bool at(std::string_view prefix) const {
    return text_[pos_] == prefix.front() && text_.substr(pos_).starts_with(prefix);
  }
  bool at_line_start() const { return pos_ == 0 || qsql::ends_line(text_, pos_ - 1); }

  // Adjacent ranges join: a block of another delimiter is noted as one range
  // rather than one for each step through it.
  void blank(std::size_t from, std::size_t to) {
    if (from == to) return;
    if (!blanked_.empty() && blanked_.back().second == from) {
      blanked_.back().second = to;
    } else {
      blanked_.emplace_back(from, to);
    }
  }

  // Moves on to `end`; what a block of another delimiter holds leaves the
  // plain text.
  void pass_to(std::size_t end) {
    if (other_delimiter()) blank(pos_, end);
    pos_ = end;
  }

  void step() {
    if (at_line_start() && (statement_start_ == kNone || other_delimiter()) && read_delimiter_line()) return;
    if (at(delimiter_)) {
      close_statement(pos_);
      return pass_to(pos_ + delimiter_.size());
    }
    const char c = text_[pos_];
    if (c == '#' || (at("--") && pos_ + 2 < text_.size() && qsql::is_ascii_space(text_[pos_ + 2]))) {
      return pass_to(qsql::line_end_at(text_, pos_));
    }
    if (at("/*")) {
      const std::size_t end = text_.find("*/", pos_ + 2);
      return pass_to(end == kNone ? text_.size() : end + 2);
    }
    if (qsql::is_ascii_space(c)) return pass_to(pos_ + 1);
    if (statement_start_ == kNone) statement_start_ = pos_;
    if (c == '\'' || c == '"' || c == '`') return pass_to(quoted_end(c));
    pass_to(plain_run_end());
  }

  // Past the bytes after the cursor at which no step would stop: most of a
  // statement's words go at once instead of a step a byte.
  std::size_t plain_run_end() const {
    std::size_t end = pos_ + 1;
    while (end < text_.size() && !stops_[static_cast<unsigned char>(text_[end])]) ++end;
    return end;
  }

  // Past the closing quote of the quoted run at `pos_`: a doubled quote reads
  // as a closing and an opening one; in a string a backslash escapes the next
  // character, in a backtick name it does not.
  std::size_t quoted_end(char quote) const {
    for (std::size_t at = pos_ + 1; at < text_.size(); ++at) {
      if (text_[at] == '\\' && quote != '`') {
        ++at;
      } else if (text_[at] == quote) {
        return at + 1;
      }
    }
    return text_.size();
  }

  bool read_delimiter_line() {
    std::size_t word = pos_;
    while (word < text_.size() && is_blank(text_[word])) ++word;
    const std::string_view rest = text_.substr(word);
    if (!begins_with_command(rest)) return false;
    if (rest.size() > kCommand.size() && !qsql::is_ascii_space(rest[kCommand.size()])) return false;
    const std::size_t end = qsql::line_end_at(text_, pos_);
    const std::string_view argument =
        delimiter_argument(text_.substr(word + kCommand.size(), end - word - kCommand.size()));
    close_statement(pos_);
    blank(pos_, end);
    if (!argument.empty() && argument.find('\\') == kNone) {
      delimiter_ = argument;
      // The old delimiter's first byte stays a stop: a step at it only
      // takes it.
      stops_[static_cast<unsigned char>(delimiter_.front())] = true;
    }
    pos_ = end;
    return true;
  }

  void close_statement(std::size_t end) {
    if (statement_start_ == kNone) return;
    const std::size_t start = std::exchange(statement_start_, kNone);
    if (!other_delimiter()) return;
    const std::string_view text = qsql::trim_ascii_space_end(text_.substr(start, end - start));
    // Statements close in text order: the line ends are counted on from the
    // last one's start, each once.
    line_ += qsql::line_ends_between(text_, counted_to_, start);
    counted_to_ = start;
    out_.delimited.push_back(StatementChunk{line_, std::string(text), {}, false});
  }

  std::string_view text_;
  // The line of the byte at `counted_to_`.
  std::uint64_t line_ = 1;
  std::size_t counted_to_ = 0;
  DelimitedText out_;
  // The ranges of the text to blank once the walk is done, in text order.
  std::vector<std::pair<std::size_t, std::size_t>> blanked_;
  std::string delimiter_ = ";";
  // The bytes a step may do more at than take them: white space, the first
  // bytes of comments, quotes and delimiters.
  std::array<bool, 256> stops_{};
  std::size_t pos_ = 0;
  std::size_t statement_start_ = kNone;
};

}  // namespace

DelimitedText read_delimiter_commands(std::string sql) {
  if (!spells_delimiter(sql)) return DelimitedText{std::move(sql), {}};
  return DelimiterReader(std::move(sql)).run();
}

}  // namespace qlint
