/*
 * Keeps the process-wide logger pointer that debug_enabled and write_debug read.
 */
#include "util/log.h"

namespace qsql::log {

namespace detail {
Logger installed_logger = nullptr;
}

void install_logger(Logger logger) { detail::installed_logger = logger; }

void write_debug(Target target, std::string_view message) {
  // Direct calls skip the macro's test.
  if (Logger logger = detail::installed_logger) logger(target_text(target), message);
}

}  // namespace qsql::log
