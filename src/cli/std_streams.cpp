/*
 * Writes bytes to the two standard streams through one loop and sorts a failed report write into
 * broken pipe or failure.
 */
#include "cli/std_streams.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>

namespace qlint {

namespace {

std::error_code write_all(int fd, std::string_view bytes) {
  // `write` may take fewer bytes than offered, so the loop goes on with the rest; empty input
  // makes no call.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // Interrupted by a signal before a byte was written: try the same bytes again.
      if (errno == EINTR) continue;
      return std::error_code(errno, std::generic_category());
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

std::error_code write_stdout(std::string_view bytes) { return write_all(STDOUT_FILENO, bytes); }

void write_stderr(std::string_view text) { (void)write_all(STDERR_FILENO, text); }

StdoutOutcome write_report_stdout(std::string_view bytes, std::string_view failure_format) {
  const std::error_code error = write_stdout(bytes);
  if (!error) return StdoutOutcome::Written;
  if (error == std::errc::broken_pipe) return StdoutOutcome::BrokenPipe;
  write_stderr(fmt::format(fmt::runtime(failure_format), error.message()));
  return StdoutOutcome::Failed;
}

}  // namespace qlint
