#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qlint::testing {

// Where the program's standard output goes.
enum class StdoutMode {
  Capture,
  // A pipe whose reader has already gone away.
  ClosedPipe,
  // Every write fails with "No space left on device".
  DevFull,
};

struct RunOptions {
  std::vector<std::string> args{};
  // Piped to standard input; without it standard input is /dev/null.
  std::optional<std::string> stdin_data{};
  // Opened as standard input instead, as the shell's "< file" does.
  std::optional<std::string> stdin_file{};
  bool stdin_is_terminal = false;
  std::string cwd{};
  StdoutMode stdout_mode = StdoutMode::Capture;
  // Standard output appended to this file instead, as the shell's ">> file"
  // makes it; nothing is captured.
  std::optional<std::string> stdout_appended_to{};
  // Opened for reading as descriptor 3, as the shell's "3< file" does.
  std::optional<std::string> descriptor_3_file{};
  unsigned umask = 022;
  // Run as the unprivileged user "nobody" when the tests run as root, from a
  // copy of the program that user can reach wherever the build lies; the
  // files the program must reach are the test's to make reachable.
  bool unprivileged = false;
  // Bytes of address space the program may map (ulimit -v).
  std::optional<std::size_t> address_space_limit{};
  // Bytes of stack the program's main thread may grow to (ulimit -s).
  std::optional<std::size_t> stack_limit{};
  // Bytes the program may write into any one file (ulimit -f).
  std::optional<std::size_t> file_size_limit{};
  // Starts the program with no environment variables, whose strings would
  // otherwise take a tight stack limit's room before the program runs.
  bool without_environment = false;
  // Signals the program starts with ignored, as nohup starts it ignoring
  // SIGHUP.
  std::vector<int> ignored_signals{};
  // Called with the program's process id once it has started, before its
  // standard input is fed and its output read: what it waits for must need
  // neither. Each wait it makes must be bounded.
  std::function<void(int)> while_running{};
};

// The user and group an unprivileged run takes when the tests run as root.
inline constexpr unsigned NOBODY = 65534;

struct RunResult {
  // 128 + signal number when the process was killed by a signal.
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs the built quelvo-lint and collects what it printed.
RunResult run_quelvo_lint(const RunOptions& options);

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }
  // Sorted names of the entries of a directory below this one ("" for itself).
  std::vector<std::string> entries(const std::string& relative = "") const;

 private:
  std::string path_;
};

// Hands the directory and everything under it to the unprivileged user when
// the tests run as root, so that an unprivileged run can reach and change it.
void hand_to_unprivileged_user(const TempDir& dir);

std::string read_file(const std::string& path);
// Creates the parent directories too.
void write_file(const std::string& path, const std::string& contents);
std::string fixture(const std::string& name);
// Permission bits of a file, without following a last symbolic link.
unsigned file_mode(const std::string& path);
bool is_symlink(const std::string& path);

}  // namespace qlint::testing
