#pragma once

#include <string_view>
#include <system_error>

namespace qlint {

// The one routine that writes to standard output. Adds nothing to the bytes;
// returns the error of the failed write, or an empty error code.
std::error_code write_stdout(std::string_view bytes);

// Report lines and messages. A failure to write them has nowhere to be told,
// so it is ignored.
void write_stderr(std::string_view text);

// How a report's write to standard output ended.
enum class StdoutOutcome { Written, BrokenPipe, Failed };

// Writes a report's bytes to standard output. A broken pipe stays silent (the
// reader went away on purpose); any other failure is told on standard error
// through `failure_format`, whose one "{}" takes the error's description.
StdoutOutcome write_report_stdout(std::string_view bytes, std::string_view failure_format);

}  // namespace qlint
