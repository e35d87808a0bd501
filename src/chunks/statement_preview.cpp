#include "chunks/statement_preview.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "chunks/parse_postgres.h"
#include "text/secret_masking.h"
#include "text/utf8.h"

namespace qlint {

namespace {

constexpr std::size_t PREVIEW_CHARACTERS = 80;

}  // namespace

std::string preview_statement(std::string_view source) {
  // Reports never show a password or secret value, whether or not the
  // statement parses; fixed SQL keeps them.
  const std::string masked = mask_secrets(source, postgres_dialect());
  const std::string_view statement = masked;
  const auto* s = reinterpret_cast<const std::uint8_t*>(statement.data());
  const std::size_t length = statement.size();
  std::string preview;
  std::size_t characters = 0;
  bool overflow = false;
  auto push = [&](std::string_view character) {
    overflow = characters == PREVIEW_CHARACTERS;
    if (overflow) return;
    preview.append(character);
    ++characters;
  };
  bool pending_blank = false;
  std::size_t i = 0;
  while (i < length && !overflow) {
    const std::size_t start = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (c >= 0 && u_isUWhiteSpace(c)) {
      pending_blank = !preview.empty();
      continue;
    }
    if (pending_blank) push(" ");
    pending_blank = false;
    push(c < 0 ? std::string_view(REPLACEMENT_CHARACTER) : statement.substr(start, i - start));
  }
  return overflow ? preview + "…" : preview;
}

}  // namespace qlint
