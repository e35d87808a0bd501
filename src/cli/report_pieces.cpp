#include "cli/report_pieces.h"

namespace qlint {

namespace {

// Large enough that a write carries many findings, small enough to stay in
// the cache between being made and being written.
constexpr std::size_t PIECE_BYTES = 64 * 1024;

}  // namespace

ReportPieces::ReportPieces(Write write) : write_(std::move(write)) { text_.reserve(2 * PIECE_BYTES); }

bool ReportPieces::piece_done() { return text_.size() < PIECE_BYTES ? !failed_ : hand_over(); }

bool ReportPieces::finish() { return text_.empty() ? !failed_ : hand_over(); }

bool ReportPieces::hand_over() {
  if (!failed_) failed_ = !write_(text_);
  text_.clear();
  return !failed_;
}

}  // namespace qlint
