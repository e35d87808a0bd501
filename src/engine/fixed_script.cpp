#include "engine/fixed_script.h"

#include <utility>

namespace qlint {

namespace {

constexpr std::size_t BATCH_BYTES = 64 * 1024;

}  // namespace

FixedScript::FixedScript(ScriptChunks chunks) : chunks_(std::move(chunks)) {}

FixedScript::FixedScript(std::string text) : text_(std::move(text)) {}

void FixedScript::lead_with_byte_order_mark() { byte_order_mark_ = !empty(); }

bool FixedScript::empty() const { return chunks_.empty() && text_.empty() && !byte_order_mark_; }

// `take` gets each part in order and returns false to stop; the answer is
// whether every part was taken. A chunk's script piece is never empty (it
// ends with ";" or a line feed), so the line feeds go between chunks alone.
template <class Take>
bool FixedScript::each_part(Take take) const {
  if (byte_order_mark_ && !take(BYTE_ORDER_MARK)) return false;
  if (!text_.empty() && !take(text_)) return false;
  for (std::size_t at = 0; at < chunks_.size(); ++at) {
    if (at > 0 && !take("\n")) return false;
    for (const std::string_view part : script_piece(chunks_[at])) {
      if (!take(part)) return false;
    }
  }
  return true;
}

std::size_t FixedScript::size() const {
  std::size_t size = 0;
  each_part([&size](std::string_view part) {
    size += part.size();
    return true;
  });
  return size;
}

std::string FixedScript::joined() const {
  std::string script;
  script.reserve(size());
  each_part([&script](std::string_view part) {
    script += part;
    return true;
  });
  return script;
}

bool FixedScript::write_in_batches(const std::function<bool(std::string_view)>& write) const {
  std::string batch;
  batch.reserve(BATCH_BYTES);
  const bool all_taken = each_part([&](std::string_view part) {
    if (batch.size() + part.size() <= BATCH_BYTES) {
      batch += part;
      return true;
    }
    if (!batch.empty() && !write(batch)) return false;
    batch.clear();
    if (part.size() >= BATCH_BYTES) return write(part);
    batch += part;
    return true;
  });
  return all_taken && (batch.empty() || write(batch));
}

}  // namespace qlint
