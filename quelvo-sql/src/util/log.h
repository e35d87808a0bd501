#pragma once

// Debug records of the parsing package. Nothing is printed unless the program
// installs a logger, and none does; while none is installed a record costs one
// test of a pointer: its arguments are neither evaluated nor formatted.
//
//   QSQL_LOG_DEBUG(log::Target::Parser, "Parsing sql '{}'...", sql);
//   QSQL_LOG_DEBUG(log::Target::Dialect, "get_next_precedence_full() {}", to_string(token));

#include <cstdint>
#include <string_view>

#include <fmt/core.h>

namespace qsql::log {

enum class Target : std::uint8_t { Parser, Dialect, DialectPostgreSql };

inline constexpr std::string_view TARGET_TEXTS[] = {
    "quelvo_sql::parser",
    "quelvo_sql::dialect",
    "quelvo_sql::dialect::postgresql",
};

constexpr std::string_view target_text(Target target) {
  return TARGET_TEXTS[static_cast<std::size_t>(target)];
}

// Receives every debug record: the target's text and the formatted message.
using Logger = void (*)(std::string_view target, std::string_view message);

// Installs `logger`, or removes the installed one when given nullptr.
void install_logger(Logger logger);

namespace detail {
extern Logger installed_logger;
}

inline bool debug_enabled() { return detail::installed_logger != nullptr; }

void write_debug(Target target, std::string_view message);

}  // namespace qsql::log

#define QSQL_LOG_DEBUG(target, ...)                                      \
  do {                                                                   \
    if (::qsql::log::debug_enabled()) {                                  \
      ::qsql::log::write_debug((target), ::fmt::format(__VA_ARGS__));    \
    }                                                                    \
  } while (0)
