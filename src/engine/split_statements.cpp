#include "engine/split_statements.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "lexer/copy_data_block.h"
#include "lexer/location_cursor.h"
#include "lexer/tokenizer.h"
#include "text/psql_script.h"
#include "text/utf8.h"
#include "util/utf8.h"

namespace qlint {

namespace {

struct Position {
  std::uint64_t line = 0;
  std::uint64_t column = 0;
};

// The statement being read; it may run on over several tokenized pieces.
struct OpenChunk {
  bool open = false;
  Position start;
  std::size_t start_offset = 0;
  Position end;
  // Its first token that is no whitespace, and one past its last, in the
  // current piece; both are 0 when the statement began in an earlier piece
  // and the piece holds none of its tokens yet.
  std::size_t first_token = 0;
  std::size_t end_token = 0;
  // Its tokens from earlier pieces wait in the splitter's carry list, the
  // first `carried_end` of them up to its last token there; the rest is the
  // whitespace that followed, its own only if it goes on in a later piece.
  bool carried = false;
  std::size_t carried_end = 0;
  // Where it ends in the text, when that is in an earlier piece.
  std::size_t end_offset = 0;
  // The line of its last backslash, where psql runs a meta-command to the
  // line's end; 0 when it holds none.
  std::uint64_t psql_line = 0;
  // The tokenizer's own rule for when a data block follows.
  qsql::CopyDataWatch copy;
};

// Tokenizes the text piece by piece, so that a COPY data block is never
// tokenized beyond a piece and the token list of a large dump never exists
// whole. A piece starts at a line start or just after a ";", where tokenizing
// afresh gives the same tokens as tokenizing the whole text would, and ends
// before the next line that begins with a backslash, after any blanks and
// tabs (a meta-command does not tokenize as SQL), or at the first line start
// past its size budget; on a very long line, just after the last ";" before
// the budget's end. A piece whose end cuts a literal or comment fails, as does
// one cut inside a line that holds no ";"; it is tokenized again with twice
// the budget and twice as many backslash lines.
class Splitter {
 public:
  Splitter(std::string_view text, const qsql::Dialect& dialect, ScriptClient client, const ChunkSink* sink)
      : text_(text),
        dialect_(dialect),
        client_(client),
        sink_(sink),
        cursor_(text) {}

  std::variant<std::vector<StatementChunk>, std::string> run() {
    std::size_t pos = 0;
    Position base{1, 1};
    std::size_t search_from = 0;
    std::size_t count = 1;
    // One list for every piece: its blocks are faulted in once, not once a
    // piece.
    qsql::TokenList tokens;
    while (true) {
      const std::size_t budget = budget_end(pos, count);
      const std::size_t backslash_line = nth_backslash_line_within(budget, search_from, count);
      const std::size_t bound = std::min(backslash_line, budget);
      const OpenChunk saved = open_;
      const std::size_t saved_chunks = chunks_.size();
      cursor_.restart(pos, base.line, base.column);
      tokens.clear();
      const std::optional<qsql::TokenizerError> error =
          qsql::Tokenizer(dialect_, text_.substr(pos, bound - pos), true).tokenize_with_location_into_buf(tokens);
      // A piece that ends before any byte of it (a backslash line where it
      // starts) ends inside no line.
      const bool inside_line = !error && bound > pos && bound < text_.size() && text_[bound - 1] != '\n';
      if (inside_line && !keep_through_last_semicolon(tokens)) {
        count *= 2;
        continue;
      }
      const Stop stop = walk(tokens, base);
      if (stop.kind == Stop::Kind::CopyData) {
        const std::size_t data_end = copy_data_end(text_, stop.offset);
        chunks_[stop.copy_chunk].copy_data = SharedText::lasting(text_.substr(stop.offset, data_end - stop.offset));
        hand_over(tokens, base);
        pos = search_from = data_end;
        base = Position{cursor_.line_at(pos), 1};
        count = 1;
        continue;
      }
      if (stop.kind == Stop::Kind::MetaCommand) {
        const std::size_t end = line_end(text_, stop.offset);
        const std::string_view line = text_.substr(stop.offset, end - stop.offset);
        std::size_t next = std::min(end + 1, text_.size());
        SharedText rows;
        if (end < text_.size() && is_copy_from_script(line, dialect_)) {
          // The line feed goes with the rows, as a COPY's goes with its data,
          // so that nothing is written between the command and its rows.
          next = copy_data_end(text_, end);
          rows = SharedText::lasting(text_.substr(end, next - end));
        }
        chunks_.push_back(StatementChunk{cursor_.line_at(stop.offset), SharedText::lasting(line), std::move(rows), true});
        if (sink_ != nullptr) cuts_.push_back(Cut{});
        hand_over(tokens, base);
        pos = search_from = next;
        base = Position{cursor_.line_at(pos), 1};
        count = 1;
        continue;
      }
      if (error) {
        if (bound == text_.size()) return error_text(*error, base);
        open_ = saved;
        chunks_.resize(saved_chunks);
        if (sink_ != nullptr) cuts_.resize(saved_chunks);
        count *= 2;
        continue;
      }
      if (bound == text_.size()) {
        close(tokens, std::nullopt);
        hand_over(tokens, base);
        break;
      }
      if (inside_line) {
        // The piece ends just after its last ";", where tokenizing afresh
        // reads what tokenizing on would.
        const Position end = absolute(tokens.back().span.end, base);
        hand_over(tokens, base);
        pos = search_from = cursor_.offset(end.line, end.column);
        base = end;
        count = 1;
        continue;
      }
      hand_over(tokens, base);
      leave_piece();
      count = 1;
      pos = bound;
      base = Position{cursor_.line_at(pos), 1};
      // A backslash line inside an unfinished statement is read as SQL; the
      // next piece boundary is looked for from the line after it, never from
      // inside it, so that every piece starts at a line start.
      search_from = bound == backslash_line ? std::min(line_end(text_, bound) + 1, text_.size()) : bound;
    }
    return std::move(chunks_);
  }

 private:
  static constexpr std::size_t PIECE_BUDGET = std::size_t{1} << 16;

  // A line that runs on for more than this many budgets past a piece's
  // budget is cut inside. Shorter lines, such as the long INSERT lines of a
  // MySQL dump, end their piece whole and are tokenized once.
  static constexpr std::size_t LONG_LINE_BUDGETS = 16;

  // The `count`th backslash line from `from` when it starts no later than
  // `budget`, else the text's end. Looking on to the end of the text cost a
  // walk over every later line for each piece: quadratic in a text without
  // backslash lines. A `from` inside a line looks from the next line start.
  std::size_t nth_backslash_line_within(std::size_t budget, std::size_t from, std::size_t count) const {
    const std::string_view searched = text_.substr(0, std::min(budget + 1, text_.size()));
    if (from > 0 && from < searched.size() && text_[from - 1] != '\n') {
      from = std::min(line_end(searched, from) + 1, searched.size());
    }
    const std::size_t found = nth_backslash_line(searched, from, count);
    return found == searched.size() ? text_.size() : found;
  }

  // The first line start at least `count` budgets after `pos`. On a line that
  // runs on much further, the budget's end itself, at a character boundary:
  // that piece ends after its last ";" (`keep_through_last_semicolon`), so
  // that a text without line ends is not tokenized whole.
  std::size_t budget_end(std::size_t pos, std::size_t count) {
    const std::size_t room = PIECE_BUDGET * count;
    const std::size_t limit = pos + room;
    if (limit >= text_.size()) return text_.size();
    const std::size_t feed = line_feed_within(limit, std::min(limit + LONG_LINE_BUDGETS * room, text_.size()));
    if (feed < text_.size() && text_[feed] == '\n') return feed + 1;
    if (feed == text_.size()) return text_.size();
    return qsql::utf8_character_boundary(text_, limit);
  }

  // The first line feed in [from, to), else `to`. The pieces ask with ever
  // later `from`; what an earlier search found free of line feeds is not
  // searched again, so that a long line is searched once, not once a piece.
  std::size_t line_feed_within(std::size_t from, std::size_t to) {
    if (from < feedless_from_ || from > feedless_to_) feedless_from_ = feedless_to_ = from;
    if (feedless_to_ < to && (feedless_to_ == text_.size() || text_[feedless_to_] != '\n')) {
      const void* feed = std::memchr(text_.data() + feedless_to_, '\n', to - feedless_to_);
      feedless_to_ = feed == nullptr ? to : static_cast<std::size_t>(static_cast<const char*>(feed) - text_.data());
    }
    return std::min(feedless_to_, to);
  }

  // Drops the tokens after the piece's last ";", which a cut inside a line
  // may have read short; false when the piece holds no ";".
  static bool keep_through_last_semicolon(qsql::TokenList& tokens) {
    std::size_t kept = tokens.size();
    while (kept > 0 && tokens[kept - 1].token.kind != qsql::TokenKind::SemiColon) --kept;
    if (kept == 0) return false;
    while (tokens.size() > kept) tokens.pop_back();
    return true;
  }

  // A piece that starts inside a line (see `budget_end`) shifts the columns of
  // its first line.
  static Position absolute(const qsql::Location& location, Position base) {
    if (location.line == 1) return Position{base.line, base.column + location.column - 1};
    return Position{base.line + location.line - 1, location.column};
  }

  // A location of a piece's token as the tokenizer would place it in the text
  // of the chunk that starts at `start`.
  static qsql::Location placed(const qsql::Location& location, Position base, Position start) {
    if (location.is_empty()) return location;
    const Position at = absolute(location, base);
    if (at.line == start.line) return qsql::Location{1, static_cast<std::uint32_t>(at.column - start.column + 1)};
    return qsql::Location{static_cast<std::uint32_t>(at.line - start.line + 1), location.column};
  }

  static void place(qsql::TokenWithSpan& token, Position base, Position start) {
    token.span.start = placed(token.span.start, base, start);
    token.span.end = placed(token.span.end, base, start);
  }

  // Hands the chunks the piece completed to the sink, each with its tokens,
  // and keeps the tokens of a statement the piece leaves open for the next.
  // A chunk's tokens are placed where they lie and handed over there; only
  // one that began in an earlier piece has them gathered in the carry list.
  // A token kept past its piece is copied, since it may view the piece's
  // list; only a statement that crosses a piece boundary pays that.
  void hand_over(qsql::TokenList& tokens, Position base) {
    if (sink_ == nullptr) return;
    for (std::size_t n = 0; n < chunks_.size(); ++n) {
      const Cut& cut = cuts_[n];
      qsql::TokenRange chunk_tokens;
      if (!chunks_[n].meta_command) {
        for (std::size_t i = cut.first_token; i < cut.end_token; ++i) place(tokens[i], base, cut.start);
        if (cut.carried) {
          if (cut.end_token == 0) {
            while (carry_.size() > cut.carried_end) carry_.pop_back();
          }
          for (std::size_t i = cut.first_token; i < cut.end_token; ++i) carry_.push_back(std::move(tokens[i]));
          chunk_tokens = carry_;
        } else {
          chunk_tokens = qsql::TokenRange(tokens, cut.first_token, cut.end_token - cut.first_token);
        }
      }
      (*sink_)(std::move(chunks_[n]), chunk_tokens);
    }
    chunks_.clear();
    cuts_.clear();
    if (!open_.open) {
      carry_.clear();
      return;
    }
    if (!open_.carried) carry_.clear();
    const std::size_t kept_before = carry_.size();
    for (std::size_t i = open_.first_token; i < tokens.size(); ++i) {
      carry_.push_back(tokens[i]);
      place(carry_.back(), base, open_.start);
    }
    if (open_.end_token > open_.first_token) open_.carried_end = kept_before + open_.end_token - open_.first_token;
    open_.carried = true;
  }

  // The statement left open has none of the next piece's tokens yet. Where it
  // ends so far is found now: the cursor cannot go back before the piece it
  // restarts at.
  void leave_piece() {
    if (!open_.open) return;
    open_.end_offset = cursor_.offset(open_.end.line, open_.end.column);
    open_.first_token = 0;
    open_.end_token = 0;
  }

  // Why a walk stopped before the end of its tokens, and the offset where
  // what follows begins.
  struct Stop {
    enum class Kind : std::uint8_t { None, CopyData, MetaCommand };
    Kind kind = Kind::None;
    std::size_t offset = 0;
    // The COPY chunk a data block belongs to.
    std::size_t copy_chunk = 0;
  };

  // Reads the tokens into chunks. Stops just after the ";" of a COPY ... FROM
  // stdin, where its data block starts, and, in a psql script, at a backslash
  // where a statement would begin, which starts a meta-command that runs to
  // the line's end: psql reads one so after blanks and after a statement's
  // ";" on its line.
  Stop walk(const qsql::TokenList& tokens, Position base) {
    for (std::size_t index = 0; index < tokens.size(); ++index) {
      const qsql::TokenWithSpan& token = tokens[index];
      if (token.token.is_whitespace()) continue;
      if (token.token.kind == qsql::TokenKind::SemiColon) {
        open_.copy.see(token.token);
        const bool copy_data_follows = open_.open && open_.copy.block_due();
        close(tokens, absolute(token.span.start, base).line);
        if (copy_data_follows) return stop_at_copy_data(tokens, index, base);
        continue;
      }
      if (!open_.open && client_ == ScriptClient::Psql && token.token.kind == qsql::TokenKind::Backslash) {
        return stop_at(Stop::Kind::MetaCommand, token.span.start, base);
      }
      extend(tokens, index, base);
    }
    return Stop{};
  }

  // Adds a token that is no whitespace and no ";" to the statement being read.
  void extend(const qsql::TokenList& tokens, std::size_t index, Position base) {
    const qsql::TokenWithSpan& token = tokens[index];
    if (!open_.open) {
      open_.open = true;
      open_.start = absolute(token.span.start, base);
      // Asked now, while the cursor is short of it: the statement may close
      // in a later piece.
      open_.start_offset = cursor_.offset(open_.start.line, open_.start.column);
      open_.first_token = index;
    }
    open_.end = absolute(token.span.end, base);
    open_.end_token = index + 1;
    open_.copy.see(token.token);
    if (token.token.kind == qsql::TokenKind::Backslash) open_.psql_line = absolute(token.span.start, base).line;
  }

  // psql runs what follows a COPY's ";" on its line once it has read the data
  // block. Statements that end on that line are cut as chunks of their own
  // after the COPY, so they are checked like any other, and the block starts
  // after the last of them; anything else (a statement left open, another
  // COPY) stays at the head of the block as written.
  Stop stop_at_copy_data(const qsql::TokenList& tokens, std::size_t semicolon, Position base) {
    const std::size_t copy_chunk = chunks_.size() - 1;
    const Stop after_copy{Stop::Kind::CopyData, offset_of(tokens[semicolon].span.end, base), copy_chunk};
    const std::uint32_t line = tokens[semicolon].span.end.line;
    std::optional<std::size_t> last_semicolon;
    bool kept = true;
    for (std::size_t index = semicolon + 1; index < tokens.size(); ++index) {
      const qsql::TokenWithSpan& token = tokens[index];
      if (token.span.start.line != line || qsql::is_copy_data(token.token)) break;
      if (token.token.is_whitespace()) continue;
      if (!open_.open && token.token.is_keyword(qsql::Keyword::COPY)) {
        kept = false;
        break;
      }
      if (token.token.kind == qsql::TokenKind::SemiColon) {
        close(tokens, absolute(token.span.start, base).line);
        last_semicolon = index;
        continue;
      }
      extend(tokens, index, base);
    }
    if (!kept || open_.open) {
      open_ = OpenChunk{};
      chunks_.resize(copy_chunk + 1);
      if (sink_ != nullptr) cuts_.resize(copy_chunk + 1);
      return after_copy;
    }
    if (!last_semicolon) return after_copy;
    return Stop{Stop::Kind::CopyData, offset_of(tokens[*last_semicolon].span.end, base), copy_chunk};
  }

  std::size_t offset_of(const qsql::Location& location, Position base) {
    const Position at = absolute(location, base);
    return cursor_.offset(at.line, at.column);
  }

  Stop stop_at(Stop::Kind kind, const qsql::Location& location, Position base) {
    return Stop{kind, offset_of(location, base)};
  }

  // Ends the statement being read at its ";" on `semicolon_line`, or at the
  // end of the text; `tokens` are the current piece's.
  void close(const qsql::TokenList& tokens, std::optional<std::uint64_t> semicolon_line) {
    if (!open_.open) return;
    const std::size_t start = open_.start_offset;
    std::size_t end = open_.end_token > 0 ? cursor_.offset(open_.end.line, open_.end.column) : open_.end_offset;
    if (open_.psql_line == open_.end.line && (!semicolon_line || *semicolon_line != open_.end.line)) {
      end = keep_psql_line_end(tokens, end);
    }
    const std::string_view text = text_.substr(start, end - start);
    if (!is_blank(text)) {
      chunks_.push_back(StatementChunk{open_.start.line, SharedText::lasting(text), {}, false});
      if (sink_ != nullptr) {
        cuts_.push_back(Cut{open_.start, open_.first_token, open_.end_token, open_.carried, open_.carried_end});
      }
    }
    open_ = OpenChunk{};
  }

  // A statement whose last line psql reads as a meta-command keeps the rest
  // of that line, its line end included: a ";" written after the command on
  // its line would be read as the command's argument ("on;"), and the
  // statement would run on into the next. Takes the statement's tokens on
  // through that line's end, in the piece or in the carry list, and returns
  // the statement's new end; where no line end follows (the end of the text,
  // a block comment running on) it stays.
  std::size_t keep_psql_line_end(const qsql::TokenList& tokens, std::size_t end) {
    if (open_.end_token > 0) {
      if (const std::optional<std::size_t> kept = through_line_end(tokens, open_.end_token)) {
        open_.end_token = *kept;
        return line_end(text_, end) + 1;
      }
    } else if (open_.carried && open_.carried_end > 0) {
      if (const std::optional<std::size_t> kept = through_line_end(carry_, open_.carried_end)) {
        open_.carried_end = *kept;
        return line_end(text_, end) + 1;
      }
    }
    return end;
  }

  // One past the white space after `list[last - 1]` that runs to the start of
  // the next line, when only white space on its line lies between.
  static std::optional<std::size_t> through_line_end(const qsql::TokenList& list, std::size_t last) {
    const std::uint32_t line = list[last - 1].span.end.line;
    for (std::size_t at = last; at < list.size() && list[at].token.is_whitespace(); ++at) {
      const qsql::Location& token_end = list[at].span.end;
      if (token_end.line == line + 1 && token_end.column == 1) return at + 1;
      if (token_end.line != line) return std::nullopt;
    }
    return std::nullopt;
  }

  static std::string error_text(const qsql::TokenizerError& error, Position base) {
    qsql::TokenizerError shifted = error;
    if (!error.location.is_empty()) {
      const Position at = absolute(error.location, base);
      shifted.location.line = static_cast<std::uint32_t>(std::min<std::uint64_t>(at.line, qsql::Location::MAX_POSITION));
      shifted.location.column =
          static_cast<std::uint32_t>(std::min<std::uint64_t>(at.column, qsql::Location::MAX_POSITION));
    }
    return qsql::to_string(shifted);
  }

  // Where a chunk's tokens lie: in the current piece from `first_token` up to
  // `end_token`, after the first `carried_end` of the carry list when
  // `carried` (and after the whitespace that followed them there, when the
  // piece holds some of them).
  struct Cut {
    Position start;
    std::size_t first_token = 0;
    std::size_t end_token = 0;
    bool carried = false;
    std::size_t carried_end = 0;
  };

  std::string_view text_;
  const qsql::Dialect& dialect_;
  const ScriptClient client_;
  // Without a sink the chunks are gathered whole and their tokens dropped;
  // with one, `chunks_` holds only those of the current piece.
  const ChunkSink* sink_;
  std::vector<Cut> cuts_;
  qsql::TokenList carry_;
  qsql::LocationCursor cursor_;
  // No line feed lies in [feedless_from_, feedless_to_); one lies at
  // `feedless_to_` unless a search stopped short there.
  std::size_t feedless_from_ = 0;
  std::size_t feedless_to_ = 0;
  OpenChunk open_;
  std::vector<StatementChunk> chunks_;
};

// Where on a line a ";" may first end a chunk. A line that begins with "--"
// is a comment, or lies inside a literal, a quoted name or a block comment;
// before the first character that could close one, none of its ";" ends a
// chunk. A dump's comment lines ("-- Name: t; Type: TABLE; Schema: public;
// ...") hold most of its ";".
std::size_t first_possible_chunk_end(std::string_view line) {
  if (!line.starts_with("--")) return 0;
  const auto may_close = [](char c) { return c == '\'' || c == '"' || c == '$' || c == '/'; };
  return static_cast<std::size_t>(std::find_if(line.begin(), line.end(), may_close) - line.begin());
}

}  // namespace

std::size_t chunk_count_bound(std::string_view text) {
  std::size_t ends = 1;
  for (std::size_t at = nth_backslash_line(text, 0, 1); at < text.size();
       at = nth_backslash_line(text, line_end(text, at) + 1, 1)) {
    ++ends;
  }
  // The end of the line of the last ";" seen, where on that line a ";" may
  // end a chunk, and whether a meta-command after a ";" of that line was
  // counted: one takes the rest of its line, so a line holds one at most.
  std::size_t end_of_line = 0;
  std::size_t counted_from = 0;
  bool meta_command_looked_for = false;
  for (std::size_t at = text.find(';'); at != std::string_view::npos; at = text.find(';', at + 1)) {
    if (at >= end_of_line) {
      const void* newline = memrchr(text.data(), '\n', at);
      const std::size_t line_start =
          newline == nullptr ? 0 : static_cast<std::size_t>(static_cast<const char*>(newline) - text.data()) + 1;
      end_of_line = line_end(text, at);
      counted_from = line_start + first_possible_chunk_end(text.substr(line_start, end_of_line - line_start));
      meta_command_looked_for = false;
    }
    if (at < counted_from) {
      at = counted_from - 1;
      continue;
    }
    ++ends;
    if (!meta_command_looked_for) {
      meta_command_looked_for = true;
      if (std::memchr(text.data() + at, '\\', end_of_line - at) != nullptr) ++ends;
    }
  }
  return ends;
}

std::variant<std::vector<StatementChunk>, std::string> split_statements(std::string_view text,
                                                                        const qsql::Dialect& dialect) {
  auto split = Splitter(text, dialect, ScriptClient::Psql, nullptr).run();
  if (auto* chunks = std::get_if<std::vector<StatementChunk>>(&split)) {
    for (StatementChunk& chunk : *chunks) {
      chunk.text = SharedText(chunk.text.view());
      chunk.copy_data = SharedText(chunk.copy_data.view());
    }
  }
  return split;
}

std::optional<std::string> split_statements(std::string_view text, const qsql::Dialect& dialect,
                                            ScriptClient client, const ChunkSink& sink) {
  auto split = Splitter(text, dialect, client, &sink).run();
  if (auto* error = std::get_if<std::string>(&split)) return std::move(*error);
  return std::nullopt;
}

}  // namespace qlint
