#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qlint {

// A report made and handed over in pieces: the report of a large input runs
// to tens of megabytes, which are never held (and faulted in) whole. Text is
// appended to `text()`; `piece_done` hands it over once it fills a piece.
class ReportPieces {
 public:
  // Takes one piece; false when the destination failed and the report ends.
  using Write = std::function<bool(std::string_view)>;

  explicit ReportPieces(Write write);
  ReportPieces(const ReportPieces&) = delete;
  ReportPieces& operator=(const ReportPieces&) = delete;

  std::string& text() { return text_; }
  // False once a write failed: nothing more is handed over.
  bool piece_done();
  // Hands over what is left.
  bool finish();

 private:
  bool hand_over();

  Write write_;
  std::string text_;
  bool failed_ = false;
};

}  // namespace qlint
