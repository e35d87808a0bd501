#include "mysql/second_pass.h"

#include <iterator>
#include <optional>
#include <utility>

#include "lexer/token_range.h"
#include "mysql/chunk_translation.h"
#include "mysql/database_section.h"
#include "mysql/view_order.h"

namespace qlint {

namespace {

// Moves what the first pass made into the translation in input order, up to
// each waiting chunk in turn.
class InputOrder {
 public:
  InputOrder(Translation& first, const std::unordered_set<std::size_t>& withdrawn, Translation& out)
      : first_(first), withdrawn_(withdrawn), out_(out) {}

  void move_up_to(std::size_t chunk_end, std::size_t diagnostic_end) {
    move_chunks(chunk_end);
    for (; diagnostics_taken_ < diagnostic_end; ++diagnostics_taken_) {
      if (!withdrawn_.contains(diagnostics_taken_)) {
        out_.diagnostics.push_back(std::move(first_.diagnostics[diagnostics_taken_]));
      }
    }
  }

 private:
  // The statements among them move with their chunks.
  void move_chunks(std::size_t end) {
    const std::size_t shift = out_.chunks.size() - chunks_taken_;
    for (; starts_moved_ < first_.statement_starts.size() && first_.statement_starts[starts_moved_].first_chunk < end;
         ++starts_moved_) {
      const StatementStart& start = first_.statement_starts[starts_moved_];
      out_.start_statement(start.statement, start.first_chunk + shift);
    }
    const auto begin = first_.chunks.begin();
    out_.chunks.insert(out_.chunks.end(), std::make_move_iterator(begin + static_cast<std::ptrdiff_t>(chunks_taken_)),
                       std::make_move_iterator(begin + static_cast<std::ptrdiff_t>(end)));
    chunks_taken_ = end;
  }

  Translation& first_;
  const std::unordered_set<std::size_t>& withdrawn_;
  Translation& out_;
  std::size_t chunks_taken_ = 0;
  std::size_t diagnostics_taken_ = 0;
  // How many of the first pass's statements have moved to their final places.
  std::size_t starts_moved_ = 0;
};

// Whether each waiting table or view that a chunk translated at once
// created again is lost, as the first pass left it.
struct SupersededState {
  DatabaseSection* section = nullptr;
  TableKey name;
  bool lost = false;
};

std::vector<SupersededState> superseded_states(const std::vector<WaitingChunk>& waiting) {
  std::vector<SupersededState> states;
  std::unordered_set<const DatabaseSection*> read;
  for (const WaitingChunk& chunk : waiting) {
    if (!read.insert(chunk.section).second) continue;
    for (const TableKey& name : chunk.section->waiting.superseded()) {
      states.push_back(SupersededState{chunk.section, name, chunk.section->lost.contains(name)});
    }
  }
  return states;
}

}  // namespace

Translation translate_waiting_chunks(Translation first, std::vector<WaitingChunk> waiting,
                                     const std::unordered_set<std::size_t>& withdrawn) {
  Translation out;
  out.refused_tables = std::move(first.refused_tables);
  // The waiting chunks' statements are known after every statement of the
  // first pass.
  out.start_of.resize(first.start_of.size());
  out.chunks.reserve(first.chunks.size() + waiting.size());
  InputOrder order(first, withdrawn, out);
  const std::vector<SupersededState> superseded = superseded_states(waiting);
  for (WaitingChunk& chunk : in_view_order(std::move(waiting))) {
    order.move_up_to(chunk.chunks_before, chunk.diagnostics_before);
    const std::uint64_t line = chunk.chunk.line;
    const SharedText text = chunk.chunk.text;
    chunk.section->foreign_keys.translate_waiting_chunk(chunk.renames_before);
    translate_chunk(std::move(chunk.chunk), std::move(chunk.statements), chunk.first_table, std::nullopt,
                    *chunk.section, out);
    const std::size_t mark = out.diagnostics.size();
    extend_diagnostics(out.diagnostics, std::move(chunk.order_findings));
    place_findings(out.diagnostics, mark, line, text.view());
  }
  order.move_up_to(first.chunks.size(), first.diagnostics.size());
  for (const SupersededState& state : superseded) {
    if (state.lost) {
      state.section->lost.record(state.name);
    } else {
      state.section->lost.forget(state.name);
    }
  }
  return out;
}

}  // namespace qlint
