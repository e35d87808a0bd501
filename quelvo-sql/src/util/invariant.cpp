/*
 * Prints by explicit length, since a string_view need not be null-terminated, then aborts.
 */
#include "util/invariant.h"

#include <cstdio>
#include <cstdlib>

namespace qsql {

void invariant_violated(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  std::abort();
}

}  // namespace qsql
