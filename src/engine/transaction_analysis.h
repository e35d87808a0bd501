#pragma once

// Explicit transaction blocks (BEGIN ... COMMIT) that hold more than one DDL
// statement, or DDL beside DML: the service refuses both.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chunks/diagnostic.h"
#include "engine/transaction_split.h"

namespace qlint {

// One open transaction while a driver walks the chunks. The lint road counts
// statements, the fix road chunks, and only the fix road records positions.
struct TransactionBlock {
  std::uint64_t begin_line = 0;
  SharedText begin_text;
  std::uint64_t ddl_count = 0;
  std::uint64_t dml_count = 0;
  std::vector<std::size_t> ddl_chunks{};
  std::vector<std::size_t> nested_begins{};
};

// The lint road's analysis, over every chunk as written, in order.
class TransactionAnalysis {
 public:
  void see(const OutputChunk& chunk, std::vector<Diagnostic>& diagnostics);

 private:
  // The transaction open at the chunks seen so far.
  std::optional<TransactionBlock> block_;
};

}  // namespace qlint
