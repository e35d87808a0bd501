#pragma once

// The one text sink of SQL rendering, and the list and layout helpers that every
// rendering shares.
//
// How a type renders itself
//   A record gives itself a member `void fmt(Writer& w) const` that writes its
//   SQL straight into `w`. An enum class, which cannot have members, gives a
//   free `void fmt(Writer& w, E value)` in namespace qsql instead. A member is
//   never rendered by calling its `fmt`: it is handed to the writer, which
//   also renders texts, characters, integers and Box<T>:
//
//     w.put(x, y)               each in place: x and y keep the writer's mode
//     w.fill("LOCK TABLE {}", name)
//                               a template: its literal pieces are written as
//                               they stand; each "{}" is filled, in order, with
//                               an argument rendered in plain mode whatever the
//                               writer's mode. The count of "{}" must match the
//                               argument count (checked at compile time); "{}"
//                               is the template's only special sequence.
//     w.put_plain(x)            x alone in plain mode, as the template "{}"
//     w.write("text"), w.write(',')
//                               raw pieces
//
//   Lists borrow their items and render each in place:
//     SeparatedList(items, ", ")   CommaList(items)   IndentedList(items)
//   and layout is written with NewlineOrSpace{}, NewlineIfPretty{} and
//   Indented(value), all passed to put(). fmt_statements_semicolon_terminated
//   writes a statement list with its semicolons.
//
//   render(x) and render(x, RenderMode::Pretty) render a whole value for
//   output: the text, or the failure. A rendering for a reader that takes
//   backslash escapes in strings (MySQL) passes StringBackslashes::Escape, or
//   EscapeOutsideDoubleQuotedNames under ANSI_QUOTES (string_backslashes_of a
//   dialect says which).
//   to_string(x) is the plain text for messages and tests, with a failure
//   written as "<cannot render: ...>".
//
// Pieces
//   Every item of put(), every literal piece and argument of fill(), every
//   list separator and every name starts a piece. Where a piece would merge with the text
//   before it into other tokens ("-" then "-", a number then ".", "!" then
//   "!", ...; see token_joins.h), the writer puts a blank between them.
//   Successive write() calls inside one rendering continue a piece as it
//   stands, so the inside of a literal or a token is never changed.
//
// Modes and layout
//   A plain writer produces one-line SQL. A pretty writer breaks the layout
//   helpers (NewlineOrSpace, NewlineIfPretty, CommaList, IndentedList,
//   Indented) onto lines indented by two blanks per level; a layout line break
//   is "\n" followed by the indentation. Texts written with write()/put() are
//   never indented, whatever newlines they hold.
//
// Failure
//   The first failed write ends the rendering: the writer remembers it and
//   ignores every later write, so renderings never check or pass on results.
//   A writer built with failing_after() fails on its own; otherwise only a
//   rendering that calls fail() ends it: a renderer that meets a tree it
//   cannot render fails the writer with the reason, and never ends the process.

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/box.h"
#include "util/token_joins.h"
#include "util/result.h"
#include "util/stack_guard.h"

namespace qsql {

class Writer;

namespace render_detail {

// Stops the unqualified lookup of `fmt` here, so that only argument-dependent
// lookup finds the free renderings (and never the {fmt} library's namespace).
void fmt() = delete;

template <class T>
concept HasFmtMember = requires(const T& value, Writer& w) { value.fmt(w); };

template <class T>
concept HasFreeFmt = requires(const T& value, Writer& w) { fmt(w, value); };

template <class T>
void free_fmt(Writer& w, const T& value) {
  fmt(w, value);
}

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

template <class T>
concept Character = std::same_as<T, char> || std::same_as<T, char32_t>;

template <class T>
concept Number = std::integral<T> && !std::same_as<T, bool> && !Character<T>;

template <class T>
struct IsBox : std::false_type {};
template <class T>
struct IsBox<Box<T>> : std::true_type {};

}  // namespace render_detail

// What Writer::put, Writer::fill and the lists accept.
template <class T>
concept Renderable = render_detail::HasFmtMember<T> || render_detail::HasFreeFmt<T> ||
                     render_detail::Text<T> || render_detail::Number<T> ||
                     render_detail::Character<T> || render_detail::IsBox<T>::value;

enum class RenderMode : std::uint8_t { Plain, Pretty };

// How the reader of the rendering takes a backslash between the quotes of a
// single- or double-quoted string: as itself (PostgreSQL), or as the start of
// an escape (MySQL), so that a backslash in a value must be written doubled.
// MySQL under ANSI_QUOTES reads double quotes as a name's, as it reads
// backticks: a backslash between them is itself, and the quoted name is a
// word, after whose "." a name may begin with a digit.
enum class StringBackslashes : std::uint8_t { Plain, Escape, EscapeOutsideDoubleQuotedNames };

// A "{}" template whose placeholder count is checked against the argument count
// at compile time.
template <std::size_t PlaceholderCount>
class TemplateText {
 public:
  template <std::size_t Length>
  consteval TemplateText(const char (&text)[Length])  // NOLINT: implicit by design
      : text_(text, Length - 1) {
    if (count_placeholders(text_) != PlaceholderCount) {
      template_placeholders_do_not_match_the_arguments();
    }
  }

  std::string_view text() const { return text_; }

 private:
  static constexpr std::size_t count_placeholders(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("{}"); at != std::string_view::npos;
         at = text.find("{}", at + 2)) {
      ++count;
    }
    return count;
  }
  // Not constexpr: reaching it in a constant evaluation is the compile error.
  static void template_placeholders_do_not_match_the_arguments() {}

  std::string_view text_;
};

class Writer {
 public:
  explicit Writer(RenderMode mode = RenderMode::Plain,
                  StringBackslashes backslashes = StringBackslashes::Plain)
      : pretty_(mode == RenderMode::Pretty),
        backslashes_(backslashes) {}

  // For tests of failure paths: a write that would take the output beyond
  // `byte_limit` bytes fails and adds nothing; so does every write after it.
  static Writer failing_after(std::size_t byte_limit, RenderMode mode = RenderMode::Plain) {
    Writer w(mode);
    w.byte_limit_ = byte_limit;
    return w;
  }

  bool pretty() const { return pretty_; }
  StringBackslashes string_backslashes() const { return backslashes_; }
  // Whether the reader takes a backslash between `quote`s as an escape.
  bool backslash_escapes_within(char quote) const {
    if (quote == '\'') return backslashes_ != StringBackslashes::Plain;
    return quote == '"' && backslashes_ == StringBackslashes::Escape;
  }
  // Whether the reader takes a double-quoted name as a word, as MySQL does
  // under ANSI_QUOTES.
  bool double_quoted_names_are_words() const {
    return backslashes_ == StringBackslashes::EscapeOutsideDoubleQuotedNames;
  }
  bool failed() const { return failed_; }
  // Why the rendering failed; empty while it has not.
  std::string_view failure() const { return failure_; }
  const std::string& output() const { return out_; }
  // Room for `bytes` of output, for a caller that knows about how long the
  // rendering will be: grown by doubling, a rendering copied itself once per
  // doubling on its way.
  void reserve(std::size_t bytes) { out_.reserve(bytes); }
  // The whole text, or the failure: a failed rendering yields no text.
  Result<std::string> finish() &&;

  void write(std::string_view text) { write_joined(text, false); }
  // A bare name as a piece of its own: a name that begins with a digit stays
  // glued to a "." on either side of it, where a number would take a blank.
  void write_name(std::string_view name) {
    at_piece_start_ = true;
    write_joined(name, true);
  }
  // A piece that ends in a word to the reader, as a quoted name or a
  // placeholder such as :a does. Like a bare name, a "." after it keeps a
  // digit-led name after that glued.
  template <Renderable T>
  void put_word(const T& piece) {
    const std::size_t start = out_.size();
    put_piece(piece);
    name_start_ = start;
    name_end_ = out_.size();
  }
  // Marks the end of a stage name just written (@s/path): a piece glued after
  // it takes a blank unless the stage reader ends the name there.
  void end_stage_name() { stage_name_end_ = out_.size(); }
  // Ends the rendering as failed, as a failed write does: for a value whose
  // rendering does not exist, so that no partial text passes as a success.
  // `reason` is a text that lives as long as the program.
  void fail(std::string_view reason) {
    if (failed_) return;
    failed_ = true;
    failure_ = reason;
  }
  void write(char c) { write(std::string_view(&c, 1)); }
  void write(char32_t c);  // as its UTF-8 encoding

  // A line break of the pretty layout: "\n", then two blanks per open
  // indentation level. Only the layout helpers call it.
  void line_break();

  template <Renderable... Items>
  void put(const Items&... items) {
    (put_piece(items), ...);
  }

  template <Renderable... Args>
  void fill(std::type_identity_t<TemplateText<sizeof...(Args)>> tmpl, const Args&... args) {
    std::string_view rest = tmpl.text();
    [[maybe_unused]] auto literal_then_argument = [&](const auto& arg) {
      std::size_t at = rest.find("{}");
      // TemplateText counted the placeholders; telling the compiler so keeps
      // it from warning about a missing one.
      if (at == std::string_view::npos) __builtin_unreachable();
      put_piece(rest.substr(0, at));
      put_plain(arg);
      rest.remove_prefix(at + 2);
    };
    (literal_then_argument(args), ...);
    put_piece(rest);
  }

  // Renders one value in plain mode, whatever this writer's mode.
  template <Renderable T>
  void put_plain(const T& value) {
    bool saved = std::exchange(pretty_, false);
    put_piece(value);
    pretty_ = saved;
  }

 private:
  friend class IndentWriter;

  template <class T>
  void put_piece(const T& value) {
    at_piece_start_ = true;
    put_one(value);
  }

  template <class T>
  void put_one(const T& value) {
    using namespace render_detail;
    if constexpr (HasFmtMember<T>) {
      value.fmt(*this);
    } else if constexpr (IsBox<T>::value) {
      // Every recursion of the tree passes through a box, so the guard here
      // keeps a chain of any depth (a UNION of a hundred thousand SELECTs)
      // from exhausting the stack.
      stack_guarded([&] { put_one(*value); });
    } else if constexpr (Text<T>) {
      write(std::string_view(value));
    } else if constexpr (Number<T>) {
      char digits[std::numeric_limits<T>::digits10 + 3];
      auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
      write(std::string_view(digits, end - digits));
    } else if constexpr (Character<T>) {
      write(value);
    } else {
      static_assert(HasFreeFmt<T>, "not renderable: give the type a fmt(Writer&) const");
      free_fmt(*this, value);
    }
  }

  void write_joined(std::string_view text, bool is_name) {
    if (failed_ || text.empty()) return;
    const std::string_view ending_name =
        out_.size() == name_end_ ? std::string_view(out_).substr(name_start_) : std::string_view();
    const PieceJoin join{ending_name,
                         name_end_ != std::string::npos && out_.size() == name_end_ + 1, is_name,
                         out_.size() == stage_name_end_};
    if (std::exchange(at_piece_start_, false) && !out_.empty() &&
        pieces_would_merge(out_, text, join)) {
      append(" ");
    }
    if (is_name) name_start_ = out_.size();
    append(text);
    if (is_name) name_end_ = out_.size();
  }

  void append(std::string_view text) {
    if (text.size() > byte_limit_ - out_.size()) {
      fail("a write to the output failed");
      return;
    }
    out_.append(text);
  }

  std::string out_;
  std::string_view failure_;
  std::size_t byte_limit_ = std::numeric_limits<std::size_t>::max();
  std::size_t depth_ = 0;
  bool pretty_;
  StringBackslashes backslashes_;
  bool failed_ = false;
  bool at_piece_start_ = false;
  // Where the last name written starts and ends; its end is npos while none
  // was.
  std::size_t name_start_ = 0;
  std::size_t name_end_ = std::string::npos;
  // Where the last stage name written ends; npos while none was.
  std::size_t stage_name_end_ = std::string::npos;
};

// Opens one indentation level for its lifetime: every layout line break written
// meanwhile is followed by two more blanks. Levels nest.
class IndentWriter {
 public:
  explicit IndentWriter(Writer& w) : w_(w) { ++w_.depth_; }
  ~IndentWriter() { --w_.depth_; }
  IndentWriter(const IndentWriter&) = delete;
  IndentWriter& operator=(const IndentWriter&) = delete;

 private:
  Writer& w_;
};

// A line break in pretty mode, one blank in plain mode.
struct NewlineOrSpace {
  void fmt(Writer& w) const {
    if (w.pretty()) {
      w.line_break();
    } else {
      w.write(' ');
    }
  }
};

// A line break in pretty mode, nothing in plain mode.
struct NewlineIfPretty {
  void fmt(Writer& w) const {
    if (w.pretty()) w.line_break();
  }
};

// The items in order, each in place, with `separator` between two items.
template <class T>
class SeparatedList {
 public:
  SeparatedList(std::span<const T> items, std::string_view separator)
      : items_(items), separator_(separator) {}
  SeparatedList(const std::vector<T>& items, std::string_view separator)
      : items_(items), separator_(separator) {}

  void fmt(Writer& w) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (i != 0) w.put(separator_);
      w.put(items_[i]);
    }
  }

 private:
  std::span<const T> items_;
  std::string_view separator_;
};

template <class T>
SeparatedList(const std::vector<T>&, std::string_view) -> SeparatedList<T>;

// The items in order, each in place; "," and NewlineOrSpace between two items.
template <class T>
class CommaList {
 public:
  explicit CommaList(std::span<const T> items) : items_(items) {}
  explicit CommaList(const std::vector<T>& items) : items_(items) {}

  void fmt(Writer& w) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (i != 0) w.put(',', NewlineOrSpace{});
      w.put(items_[i]);
    }
  }

 private:
  std::span<const T> items_;
};

template <class T>
CommaList(const std::vector<T>&) -> CommaList<T>;

// In plain mode the value in place. In pretty mode two blanks, then the value
// one indentation level deeper.
template <class T>
class Indented {
 public:
  explicit Indented(const T& value) : value_(value) {}

  void fmt(Writer& w) const {
    if (!w.pretty()) {
      w.put(value_);
      return;
    }
    w.write("  ");
    IndentWriter indent(w);
    w.put(value_);
  }

 private:
  // Views and other small plain values are kept by value, so that a wrapper
  // around a temporary list view stays valid; tree values are borrowed.
  using Held = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T&>;
  Held value_;
};

template <class T>
Indented(const T&) -> Indented<T>;
// Without this, Indented(Indented(x)) would deduce a copy of the inner wrapper
// and lose a level.
template <class T>
Indented(const Indented<T>&) -> Indented<Indented<T>>;
Indented(const char*) -> Indented<std::string_view>;

// A clause body: NewlineOrSpace, then the items as an indented CommaList.
template <class T>
class IndentedList {
 public:
  explicit IndentedList(std::span<const T> items) : items_(items) {}
  explicit IndentedList(const std::vector<T>& items) : items_(items) {}

  void fmt(Writer& w) const { w.put(NewlineOrSpace{}, Indented(CommaList<T>(items_))); }

 private:
  std::span<const T> items_;
};

template <class T>
IndentedList(const std::vector<T>&) -> IndentedList<T>;

// A statement list as the body of a statement: the statements joined by "; ",
// each in place, then ";". No statements write ";" alone; a rendering that
// writes nothing for an empty body does not call this.
template <class Statement>
void fmt_statements_semicolon_terminated(Writer& w, const std::vector<Statement>& statements) {
  w.put(SeparatedList(statements, "; "), ';');
}

// A whole value rendered for output: the text, or the failure that ended the
// rendering. `room` is what a caller that knows about how long the text will
// be reserves for it.
template <Renderable T>
Result<std::string> render(const T& value, RenderMode mode = RenderMode::Plain,
                           StringBackslashes backslashes = StringBackslashes::Plain, std::size_t room = 0) {
  Writer w(mode, backslashes);
  w.reserve(room);
  w.put(value);
  return std::move(w).finish();
}

// The plain text of a value for messages and tests. A rendering that fails
// gives "<cannot render: ", the reason and ">", never a partial text.
template <Renderable T>
std::string to_string(const T& value) {
  Result<std::string> text = render(value);
  if (text.ok()) return std::move(text).value();
  std::string failure = "<";
  failure += text.error().message;
  failure += '>';
  return failure;
}

}  // namespace qsql
