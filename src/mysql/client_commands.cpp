#include "mysql/client_commands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "chunks/mysql_dialect.h"
#include "lexer/copy_data_block.h"
#include "lexer/tokenizer.h"
#include "mysql/line_comments.h"
#include "text/psql_script.h"
#include "util/ascii.h"
#include "util/line_ends.h"

namespace qlint {

namespace {

using Role = ClientCommand::Role;

constexpr std::string_view kStops =
    "the client stops reading the script there, and nothing after it is translated";

// The mysql client's commands, as its help lists them.
constexpr std::array kCommands = {
    ClientCommand{"?", '?', true, Role::Shows, "it shows the client's help"},
    ClientCommand{"charset", 'C', true, Role::Runs, "it changes the character set the client reads the script in"},
    ClientCommand{"clear", 'c', false, Role::Clear,
                  "it discards the statement typed before it, which MySQL never runs, and which is left out too"},
    ClientCommand{"connect", 'r', true, Role::Runs,
                  "it connects the client again, to the database and host it may name"},
    ClientCommand{"delimiter", 'd', true, Role::Delimiter, ""},
    ClientCommand{"edit", 'e', false, Role::Runs,
                  "it hands the statement being typed to an editor, which may change it"},
    ClientCommand{"ego", 'G', false, Role::Go, ""},
    ClientCommand{"go", 'g', false, Role::Go, ""},
    ClientCommand{"help", 'h', true, Role::Shows, "it shows the client's help"},
    ClientCommand{"nopager", 'n', false, Role::Shows, "it sends the client's output to the terminal again"},
    ClientCommand{"notee", 't', false, Role::Shows, "it stops copying the client's output to a file"},
    ClientCommand{"nowarning", 'w', false, Role::Shows, "it stops showing warnings after each statement"},
    ClientCommand{"pager", 'P', true, Role::Shows, "it sends the client's output through a pager"},
    ClientCommand{"print", 'p', false, Role::Shows, "it prints the statement being typed"},
    ClientCommand{"prompt", 'R', true, Role::Shows, "it changes the client's prompt"},
    ClientCommand{"query_attributes", 0, true, Role::Runs,
                  "it sets attributes that the next statement carries to the server"},
    ClientCommand{"quit", 'q', false, Role::Quit, kStops},
    // Found by its word alone: its letter is quit's.
    ClientCommand{"exit", 'q', false, Role::Quit, kStops},
    ClientCommand{"rehash", '#', false, Role::Shows, "it rebuilds the client's completion of names"},
    ClientCommand{"resetconnection", 'x', false, Role::Runs,
                  "it resets the session's variables, temporary tables and prepared statements on the server"},
    ClientCommand{"source", '.', true, Role::Runs,
                  "it runs the statements of the file it names, which are not translated"},
    ClientCommand{"ssl_session_data_print", 0, true, Role::Shows, "it prints the client's TLS session"},
    ClientCommand{"status", 's', false, Role::Shows, "it shows the connection's status"},
    ClientCommand{"system", '!', true, Role::Runs, "it runs a shell command on the client's machine"},
    ClientCommand{"tee", 'T', true, Role::Shows, "it copies the client's output to a file"},
    ClientCommand{"use", 'u', true, Role::Use, ""},
    ClientCommand{"warnings", 'W', false, Role::Shows, "it shows warnings after each statement"},
};

constexpr std::size_t kNone = std::string_view::npos;

constexpr std::size_t longest_name() {
  std::size_t longest = 0;
  for (const ClientCommand& command : kCommands) longest = std::max(longest, command.name.size());
  return longest;
}

// The long form's word is compared in any case; the short form's letter
// exactly.
const ClientCommand* command_named(std::string_view word) {
  for (const ClientCommand& command : kCommands) {
    if (qsql::ascii_eq_ignore_case(word, command.name)) return &command;
  }
  return nullptr;
}

const ClientCommand* command_of_letter(char letter) {
  for (const ClientCommand& command : kCommands) {
    if (command.letter != 0 && command.letter == letter) return &command;
  }
  return nullptr;
}

// White space within a line.
bool is_blank(char c) { return c != '\n' && c != '\r' && qsql::is_ascii_space(c); }

std::string_view skip_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  return text;
}

// The argument after a command's word or letter, as the client reads it: a
// quoted text (a doubled quote, or a backslash outside backticks, keeps the
// character after it), or the run up to the next blank, in which a backslash
// keeps the character after it; none when nothing follows, or a quote is left
// open. A short form's argument keeps only its backslashes' characters.
std::optional<std::string> command_argument(std::string_view rest, bool short_form) {
  rest = skip_blanks(rest);
  if (rest.empty()) return std::nullopt;
  char quote = 0;
  if (rest.front() == '\'' || rest.front() == '"' || rest.front() == '`') {
    quote = rest.front();
    rest.remove_prefix(1);
  }
  std::string argument;
  bool closed = quote == 0;
  for (std::size_t at = 0; at < rest.size(); ++at) {
    const bool has_next = at + 1 < rest.size();
    const bool escaped = has_next && (short_form ? rest[at] == '\\'
                                                 : (rest[at] == '\\' && quote != '`') ||
                                                       (quote != 0 && rest[at] == quote && rest[at + 1] == quote));
    if (escaped) {
      argument += rest[++at];
      continue;
    }
    if (quote != 0 ? rest[at] == quote : rest[at] == ' ') {
      closed = true;
      break;
    }
    argument += rest[at];
  }
  if (!closed || argument.empty()) return std::nullopt;
  return argument;
}

// The command a text names with its long form: its first word, up to a blank
// or tab, is a command's, and the command reads an argument where anything
// follows.
struct LongForm {
  const ClientCommand* command = nullptr;
  std::optional<std::string> argument;
};

LongForm long_form(std::string_view text) {
  const std::size_t word_end = std::min(text.find_first_of(" \t"), text.size());
  const ClientCommand* command = command_named(text.substr(0, word_end));
  if (command == nullptr) return {};
  const std::string_view rest = text.substr(word_end);
  std::optional<std::string> argument = command_argument(rest, false);
  if (!qsql::trim_ascii_space_end(skip_blanks(rest)).empty() && (!command->takes_argument || !argument)) return {};
  return LongForm{command, std::move(argument)};
}

// Whether a statement ended by ";" is a COPY ... FROM stdin, whose rows
// follow it as psql reads them: they are no part of the client's reading.
bool copy_data_follows(std::string_view statement_and_semicolon) {
  constexpr std::string_view kCopy = "copy";
  if (!qsql::ascii_eq_ignore_case(statement_and_semicolon.substr(0, kCopy.size()), kCopy)) return false;
  qsql::TokenizerResult<qsql::TokenList> tokens =
      qsql::Tokenizer(mysql_dialect(), statement_and_semicolon, true).tokenize_with_location();
  if (!tokens.ok()) return false;
  qsql::CopyDataWatch watch;
  for (const qsql::TokenWithSpan& token : tokens.value()) watch.see(token.token);
  return watch.block_due();
}

// Walks the text once; `statement_start_` is where the open statement began,
// kNone between statements. The walk reads the text as written, and the plain
// text is that same string: what leaves it is blanked after the walk, from the
// ranges noted on the way, so that no copy of the whole text is made.
class ClientReader {
 public:
  explicit ClientReader(std::string sql) {
    out_.plain = std::move(sql);
    text_ = out_.plain;
    for (const char c : std::string_view("\n \t\r\f\v#-/'\"`\\")) stops_[static_cast<unsigned char>(c)] = true;
    stops_[';'] = true;
  }

  ClientReading run() && {
    while (pos_ < text_.size()) step();
    close_statement(text_.size());
    for (const auto& [from, to] : blanked_) {
      for (std::size_t at = from; at < to; ++at) {
        if (out_.plain[at] != '\n' && out_.plain[at] != '\r') out_.plain[at] = ' ';
      }
    }
    for (const std::size_t at : sent_at_) out_.plain[at] = ';';
    return std::move(out_);
  }

 private:
  bool other_delimiter() const { return delimiter_ != ";"; }
  bool statement_open() const { return statement_start_ != kNone; }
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
    if (at_line_start() && read_command_line()) return;
    const char c = text_[pos_];
    if (c == '\\') return read_short_form();
    if (at(delimiter_)) return end_statement();
    if (c == '#' || (at("--") && pos_ + 2 < text_.size() && qsql::is_ascii_space(text_[pos_ + 2]))) {
      return pass_to(line_comment_end(text_, pos_));
    }
    if (at("/*")) {
      const std::size_t end = text_.find("*/", pos_ + 2);
      return pass_to(end == kNone ? text_.size() : end + 2);
    }
    if (qsql::is_ascii_space(c)) return pass_to(pos_ + 1);
    if (!statement_open()) statement_start_ = pos_;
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

  // A line whose first word is a command's. DELIMITER is read inside a block
  // of another delimiter even where a statement is open; every other command
  // only where none is, as the client reads a line before it adds it to a
  // statement. A line that holds "\g", or the delimiter (but for DELIMITER's
  // own), is added to the statement, where its short forms and its end are
  // read.
  bool read_command_line() {
    if (statement_open() && !other_delimiter()) return false;
    // Most lines begin with no command's word: the line is searched only
    // once its first word could be one.
    std::size_t word = pos_;
    while (word < text_.size() && is_blank(text_[word])) ++word;
    std::size_t word_end = word;
    while (word_end < text_.size() && word_end - word <= longest_name() && !qsql::is_ascii_space(text_[word_end])) {
      ++word_end;
    }
    if (command_named(text_.substr(word, word_end - word)) == nullptr) return false;
    const std::size_t end = qsql::line_end_at(text_, word);
    const std::string_view line = text_.substr(word, end - word);
    const LongForm form = long_form(line);
    if (form.command == nullptr) return false;
    if (form.command->role != Role::Delimiter) {
      if (statement_open() || line.find("\\g") != kNone || line.find(delimiter_) != kNone) return false;
    }
    take(*form.command, form.argument, pos_, end);
    return true;
  }

  // A backslash outside strings and comments: a short form where the letter
  // after it names a command, which takes the rest of its line up to the
  // delimiter as its argument where it reads one; the delimiter goes with it.
  void read_short_form() {
    const std::size_t from = pos_;
    if (from + 1 == text_.size() || text_[from + 1] == '\n' || text_[from + 1] == '\r') {
      blank(from, from + 1);
      pos_ = from + 1;
      return;
    }
    const ClientCommand* command = command_of_letter(text_[from + 1]);
    if (command == nullptr) {
      if (!statement_open()) statement_start_ = from;
      return pass_to(from + 2);
    }
    std::size_t end = from + 2;
    std::optional<std::string> argument;
    if (command->takes_argument) {
      const std::string_view line = text_.substr(0, qsql::line_end_at(text_, from));
      // The delimiter the argument runs to is the one the command leaves;
      // any other command's argument stops short of it ("\u shop;").
      if (command->role == Role::Delimiter) {
        argument = command_argument(line.substr(end), true);
        change_delimiter(argument, from);
      }
      const std::size_t delimiter = line.find(delimiter_, end);
      if (command->role != Role::Delimiter) argument = command_argument(line.substr(end, delimiter - end), true);
      end = delimiter == kNone ? line.size() : delimiter + delimiter_.size();
    }
    take(*command, argument, from, end);
  }

  // A statement left open ends where the delimiter changes: a routine that
  // lacks its closing delimiter ends there instead of taking in the rest of
  // the file, and no part of a statement is read under two delimiters.
  void change_delimiter(const std::optional<std::string>& argument, std::size_t at) {
    send_statement(at);
    if (!argument || argument->find('\\') != kNone) return;
    delimiter_ = *argument;
    // The old delimiter's first byte stays a stop: a step at it only takes
    // it.
    stops_[static_cast<unsigned char>(delimiter_.front())] = true;
  }

  // The command, from `from` to `end`, leaves the plain text, and does to the
  // reading what it does in the client.
  void take(const ClientCommand& command, const std::optional<std::string>& argument, std::size_t from,
            std::size_t end) {
    blank(from, end);
    pos_ = end;
    switch (command.role) {
      case Role::Delimiter:
        change_delimiter(argument, from);
        return;
      case Role::Go:
        send_statement(from);
        return;
      case Role::Clear:
        discard_statement(from);
        break;
      case Role::Quit:
        // The client sends a statement left open, as at the end of a script.
        send_statement(from);
        blank(from, text_.size());
        pos_ = text_.size();
        break;
      case Role::Use:
        if (!argument) return;
        break;
      case Role::Runs:
      case Role::Shows:
        break;
    }
    const std::string_view written = qsql::trim_ascii_space_end(text_.substr(from, end - from));
    out_.apart.push_back(ReadApart{StatementChunk{line_at(from), std::string(written), {}, false}, &command,
                                   command.role == Role::Use ? *argument : std::string()});
  }

  // The statement open before `at` is sent as written; under ";" the plain
  // text ends it there.
  void send_statement(std::size_t at) {
    if (!statement_open()) return;
    if (other_delimiter()) return close_statement(at);
    statement_start_ = kNone;
    sent_at_.push_back(at);
  }

  // The statement open before `at` is never sent.
  void discard_statement(std::size_t at) {
    if (!statement_open()) return;
    blank(std::exchange(statement_start_, kNone), at);
  }

  // At the delimiter: the statement ends, and is a command where its first
  // word is one but USE, which the server reads alike, and GO and EGO, which
  // the client sends as they stand. After a COPY ... FROM stdin the rows up
  // to "\." are no part of the client's reading.
  void end_statement() {
    const std::size_t end = pos_ + delimiter_.size();
    if (statement_open()) {
      const std::string_view statement = text_.substr(statement_start_, pos_ - statement_start_);
      const LongForm form = long_form(statement);
      if (form.command != nullptr && form.command->role != Role::Use && form.command->role != Role::Go &&
          form.command->role != Role::Delimiter) {
        return take(*form.command, form.argument, std::exchange(statement_start_, kNone), end);
      }
      if (!other_delimiter() && copy_data_follows(text_.substr(statement_start_, end - statement_start_))) {
        statement_start_ = kNone;
        pos_ = copy_data_end(text_, end);
        return;
      }
    }
    close_statement(pos_);
    pass_to(end);
  }

  void close_statement(std::size_t end) {
    if (!statement_open()) return;
    const std::size_t start = std::exchange(statement_start_, kNone);
    if (!other_delimiter()) return;
    const std::string_view text = qsql::trim_ascii_space_end(text_.substr(start, end - start));
    out_.apart.push_back(ReadApart{StatementChunk{line_at(start), std::string(text), {}, false}, nullptr, {}});
  }

  // The line of the byte at `offset`. What is taken apart comes mostly in
  // text order, and the line ends are counted on from the last one asked
  // about; a statement a command stood inside of comes after the command, and
  // the count goes back.
  std::uint64_t line_at(std::size_t offset) {
    if (offset >= counted_to_) {
      line_ += qsql::line_feeds_between(text_, counted_to_, offset);
    } else {
      line_ -= qsql::line_feeds_between(text_, offset, counted_to_);
    }
    counted_to_ = offset;
    return line_;
  }

  std::string_view text_;
  // The line of the byte at `counted_to_`.
  std::uint64_t line_ = 1;
  std::size_t counted_to_ = 0;
  ClientReading out_;
  // The ranges of the text to blank once the walk is done.
  std::vector<std::pair<std::size_t, std::size_t>> blanked_;
  // Where a short form sent the statement before it under ";".
  std::vector<std::size_t> sent_at_;
  std::string delimiter_ = ";";
  // The bytes a step may do more at than take them: white space, the first
  // bytes of comments, quotes, short forms and delimiters.
  std::array<bool, 256> stops_{};
  std::size_t pos_ = 0;
  std::size_t statement_start_ = kNone;
};

}  // namespace

ClientReading read_client_commands(std::string sql) { return ClientReader(std::move(sql)).run(); }

}  // namespace qlint
