#include "cli/driver.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include "cli/allocator_settings.h"
#include "text/text_position.h"
#include "text/utf8.h"

namespace qlint {

namespace {

int read_source(const InputSource& input, InputBytes& text) {
  if (input.is_stdin()) return text.read_all(STDIN_FILENO);
  const int fd = open(std::get<InputSource::Path>(input.kind).path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = text.read_all(fd);
  close(fd);
  return error;
}

std::string read_error_message(const InputSource& input, const ReadFailure& failure) {
  return fmt::format("Error reading '{}': {}", display_name(input), shown_path(failure.description));
}

// A leading byte-order mark is no SQL; the roads start after it.
std::string_view after_byte_order_mark(std::string_view text) {
  if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
  return text;
}

bool has_comment_marker(std::string_view text) {
  return text.find("--") != std::string_view::npos || text.find("/*") != std::string_view::npos;
}

// A fixed text that holds anything keeps the input's byte-order mark.
FixOutput run_fix_road(std::string_view text, const Args& args, const Engine& engine) {
  const std::string_view sql = after_byte_order_mark(text);
  FixOutput output = args.dialect == SourceDialect::Mysql ? engine.fix_mysql(sql) : engine.fix(sql);
  if (sql.size() != text.size()) output.fixed_sql.lead_with_byte_order_mark();
  return output;
}

// Refuses a destination that is the input itself, else writes the file.
// Returns the error line, if any.
std::optional<std::string> write_destination(const InputSource& input, const FixDest::Path& dest,
                                             const FixedScript& fixed_sql) {
  const std::string shown_dest = shown_path(to_utf8_lossy(dest.path));
  if (output_is_input(input, dest.path)) {
    return fmt::format("Error: output path '{}' is the same as input '{}'. Use a different output path.",
                       shown_dest, display_name(input));
  }
  if (const std::optional<std::string> failure = write_fixed_output(dest, new_output_mode(input), fixed_sql)) {
    // The failure may name the temporary file beside the destination.
    return fmt::format("Error writing '{}': {}", shown_dest, shown_path(*failure));
  }
  return std::nullopt;
}

// What an input was going through, for the message of a run out of memory.
enum class Step : std::uint8_t { Reading, Checking, Fixing, Writing };

// In the order of Step.
constexpr std::string_view STEP_TEXTS[] = {"reading", "checking", "fixing", "writing the fixed SQL of"};

std::string out_of_memory_message(const InputSource& input, Step step) {
  return fmt::format("Error: out of memory while {} '{}'", STEP_TEXTS[static_cast<std::size_t>(step)],
                     display_name(input));
}

FileLintResult lint_text(const InputSource& input, const std::string& name, const Engine& engine, Step& step) {
  step = Step::Reading;
  auto read = read_input(input);
  if (const auto* failure = std::get_if<ReadFailure>(&read)) {
    return FileLintResult{FileLintResult::ReadError{name, read_error_message(input, *failure)}};
  }
  const std::string_view text = std::get<InputBytes>(read).view();
  step = Step::Checking;
  prepare_heap_for(text.size());
  return FileLintResult{FileLintResult::Linted{name, engine.lint(after_byte_order_mark(text))}};
}

// The output file is written only once the whole fix has been made, so an
// allocation that fails on the way leaves no partial file. The script is
// joined into one text only for the reports that carry it; its chunks may
// hold views into the input, which ends here.
FileFixResult fix_text(const InputSource& input, const std::string& name, const Args& args, const Engine& engine,
                       Step& step) {
  step = Step::Reading;
  auto read = read_input(input);
  if (const auto* failure = std::get_if<ReadFailure>(&read)) {
    return FileFixResult{FileFixResult::ReadError{name, read_error_message(input, *failure)}};
  }
  const std::string_view text = std::get<InputBytes>(read).view();
  step = Step::Fixing;
  prepare_heap_for(text.size());
  const bool had_comments = has_comment_marker(text);
  FixOutput output = run_fix_road(text, args, engine);
  step = Step::Writing;
  FixDest dest = compute_fix_dest(input, args);
  if (const auto* path = std::get_if<FixDest::Path>(&dest.kind)) {
    if (std::optional<std::string> error = write_destination(input, *path, output.fixed_sql)) {
      return FileFixResult{FileFixResult::WriteError{name, std::move(*error)}};
    }
  }
  const bool to_report = !std::holds_alternative<FixDest::Path>(dest.kind);
  return FileFixResult{FileFixResult::Fixed{name, std::move(output.diagnostics),
                                            to_report ? output.fixed_sql.joined() : std::string(),
                                            std::move(dest), had_comments, output.fixed_sql.empty()}};
}

}  // namespace

std::variant<InputBytes, ReadFailure> read_input(const InputSource& input) {
  InputBytes bytes;
  int error = 0;
  // Running out of memory is the caller's to report, as for every later step.
  try {
    error = read_source(input, bytes);
  } catch (const std::bad_array_new_length&) {
    error = EFBIG;
  }
  if (error != 0) return ReadFailure{std::strerror(error)};
  const std::string_view text = bytes.view();
  if (const std::size_t bad = first_invalid_utf8(text); bad < text.size()) {
    const TextPosition at = position_of(text, bad);
    return ReadFailure{fmt::format("{} contained non-UTF-8 bytes, the first at line {}, column {}",
                                   input.is_stdin() ? "stdin" : "file", at.line, at.column)};
  }
  return bytes;
}

FileLintResult lint_file(const InputSource& input, const Engine& engine) {
  const std::string name = display_name(input);
  Step step = Step::Reading;
  try {
    return lint_text(input, name, engine, step);
  } catch (const std::bad_alloc&) {
    return FileLintResult{FileLintResult::ReadError{name, out_of_memory_message(input, step)}};
  }
}

FileFixResult fix_file(const InputSource& input, const Args& args, const Engine& engine) {
  const std::string name = display_name(input);
  Step step = Step::Reading;
  try {
    return fix_text(input, name, args, engine, step);
  } catch (const std::bad_alloc&) {
    return FileFixResult{FileFixResult::ReadError{name, out_of_memory_message(input, step)}};
  }
}

std::vector<FileLintResult> lint_all(const std::vector<InputSource>& files, const Engine& engine) {
  std::vector<FileLintResult> results;
  for (const InputSource& input : files) results.push_back(lint_file(input, engine));
  return results;
}

std::vector<FileFixResult> fix_all(const std::vector<InputSource>& files, const Args& args,
                                   const Engine& engine) {
  std::vector<FileFixResult> results;
  for (const InputSource& input : files) results.push_back(fix_file(input, args, engine));
  return results;
}

}  // namespace qlint
