#pragma once

#include <cstddef>
#include <utility>

namespace qsql {

// How many statements, queries, sub-expressions and table factors may be open
// at once before a parse gives up with "recursion limit exceeded".
inline constexpr std::size_t DEFAULT_RECURSION_LIMIT = 50;

// Proof that one unit of a parser's recursion budget is taken; the unit goes
// back when the guard ends, whether the guarded operation succeeded or not.
// Guards live inside the parser's own calls, so the budget always outlives
// them.
class DepthGuard {
 public:
  explicit DepthGuard(std::size_t& remaining) : remaining_(&remaining) {}
  DepthGuard(DepthGuard&& other) noexcept : remaining_(std::exchange(other.remaining_, nullptr)) {}
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  DepthGuard& operator=(DepthGuard&&) = delete;
  ~DepthGuard() {
    if (remaining_ != nullptr) ++*remaining_;
  }

 private:
  std::size_t* remaining_;
};

}  // namespace qsql
