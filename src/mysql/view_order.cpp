#include "mysql/view_order.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "ast/ast_statements.h"
#include "mysql/database_section.h"
#include "mysql/view_read_names.h"
#include "mysql/view_tables.h"
#include "rules/mysql_translation.h"
#include "util/variant.h"

namespace qlint {

namespace {

// A name of one section.
std::string section_key(const WaitingChunk& chunk, const TableKey& name) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(chunk.section)) + '\0' + name.text();
}

qsql::CreateView* created_view(WaitingChunk& chunk) {
  if (chunk.statements.size() != 1) return nullptr;
  auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&chunk.statements.front().kind);
  return view != nullptr ? &**view : nullptr;
}

// The view, or the stand-in table of one, the chunk writes.
std::optional<TableKey> written_view(WaitingChunk& chunk) {
  if (const qsql::CreateView* view = created_view(chunk)) return TableKey(view->name);
  if (chunk.stand_in == StandIn::Unreplaced) {
    if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&chunk.statements.front().kind)) {
      return TableKey((*table)->name);
    }
  }
  return std::nullopt;
}

// The tables and views a view's body reads, each once, its own name not.
std::vector<TableKey> read_by(WaitingChunk& chunk) {
  qsql::CreateView* view = created_view(chunk);
  if (view == nullptr) return {};
  drop_own_database_in_body(*view->query, chunk.section->database);
  const TableKey own(view->name);
  std::vector<TableKey> reads;
  std::unordered_set<TableKey> seen{own};
  for (const ReadName& name : names_read_by(*view->query)) {
    if (name.kind != ReadName::Kind::Table || name.table == nullptr) continue;
    TableKey key(*name.table);
    if (seen.insert(key).second) reads.push_back(std::move(key));
  }
  return reads;
}

class ViewOrder {
 public:
  explicit ViewOrder(std::vector<WaitingChunk>& waiting) {
    for (WaitingChunk& chunk : waiting) {
      if (chunk.stand_in == StandIn::Replaced) continue;
      if (std::optional<TableKey> view = written_view(chunk)) ++to_come_[section_key(chunk, *view)];
    }
  }

  void take(WaitingChunk chunk) {
    std::vector<TableKey> reads = read_by(chunk);
    std::size_t remaining = 0;
    for (const TableKey& read : reads) {
      const std::string key = section_key(chunk, read);
      const auto count = to_come_.find(key);
      if (count == to_come_.end() || count->second == 0) continue;
      ++remaining;
      waiting_on_[key].push_back(postponed_.size());
    }
    if (remaining == 0) {
      emit(std::move(chunk), reads, false);
      return;
    }
    postponed_.push_back(Postponed{std::move(chunk), std::move(reads), remaining});
  }

  // The views still postponed read one another: each is written where the
  // last chunk stands, in input order, and says which view it waited for.
  std::vector<WaitingChunk> finish() && {
    for (Postponed& view : postponed_) {
      if (!view.chunk) continue;
      const std::string name = written_view(*view.chunk)->text();
      for (const TableKey& read : view.reads) {
        const auto count = to_come_.find(section_key(*view.chunk, read));
        if (count != to_come_.end() && count->second > 0) {
          view.chunk->order_findings.push_back(view_in_cycle(name, read.text()));
          break;
        }
      }
      emit(std::move(*view.chunk), view.reads, true);
    }
    return std::move(ordered_);
  }

 private:
  struct Postponed {
    std::optional<WaitingChunk> chunk;
    std::vector<TableKey> reads;
    std::size_t remaining = 0;
  };

  void emit(WaitingChunk chunk, const std::vector<TableKey>& reads, bool moved) {
    if (moved && !ordered_.empty()) {
      chunk.chunks_before = ordered_.back().chunks_before;
      chunk.diagnostics_before = ordered_.back().diagnostics_before;
    }
    const std::optional<TableKey> view = written_view(chunk);
    for (const TableKey& read : reads) {
      if (unreplaced_.contains(section_key(chunk, read))) {
        chunk.order_findings.push_back(view_reads_stand_in(view->text(), read.text()));
      }
    }
    std::optional<std::string> written;
    if (view) {
      written = section_key(chunk, *view);
      if (chunk.stand_in == StandIn::Unreplaced) {
        unreplaced_.insert(*written);
      } else {
        unreplaced_.erase(*written);
      }
    }
    ordered_.push_back(std::move(chunk));
    if (written) release(*written);
  }

  // One view of the name less to come: the views that waited for its last
  // follow it.
  void release(const std::string& written) {
    const auto count = to_come_.find(written);
    if (count == to_come_.end() || --count->second > 0) return;
    const auto waiters = waiting_on_.find(written);
    if (waiters == waiting_on_.end()) return;
    const std::vector<std::size_t> released = std::move(waiters->second);
    waiting_on_.erase(waiters);
    for (const std::size_t at : released) {
      Postponed& view = postponed_[at];
      if (!view.chunk || --view.remaining > 0) continue;
      WaitingChunk chunk = std::move(*view.chunk);
      view.chunk.reset();
      emit(std::move(chunk), view.reads, true);
    }
  }

  // How many chunks still to come write each view of a section.
  std::unordered_map<std::string, std::size_t> to_come_;
  // The postponed views that wait for each name.
  std::unordered_map<std::string, std::vector<std::size_t>> waiting_on_;
  std::deque<Postponed> postponed_;
  // The names whose last view written is a stand-in never replaced.
  std::unordered_set<std::string> unreplaced_;
  std::vector<WaitingChunk> ordered_;
};

}  // namespace

std::vector<WaitingChunk> in_view_order(std::vector<WaitingChunk> waiting) {
  ViewOrder order(waiting);
  for (WaitingChunk& chunk : waiting) {
    if (chunk.stand_in != StandIn::Replaced) order.take(std::move(chunk));
  }
  return std::move(order).finish();
}

}  // namespace qlint
