// A fix interrupted by SIGINT, SIGTERM or SIGHUP while it writes its output:
// the destination stays as it was, the temporary file goes with the run, and
// the run ends by the signal.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <regex>

#include "test_support.h"

namespace qlint::testing {
namespace {

// A COPY block is written back as it stands, so the fixed output is as large
// as the input, and writing it takes long enough to be caught in the act.
std::string large_copy_script(std::size_t rows) {
  std::string script = "COPY items (id, name) FROM stdin;\n";
  script.reserve(rows * 40);
  for (std::size_t row = 0; row < rows; ++row) {
    script += std::to_string(row);
    script += "\tan item of the catalogue, one of many\n";
  }
  return script + "\\.\n";
}

constexpr auto LONGEST_WAIT = std::chrono::seconds(60);

// Waits for a file whose name matches to be made in the watched directory;
// its name, or "" when none was made in time.
std::string wait_for_created(int watch, const std::regex& name) {
  const auto deadline = std::chrono::steady_clock::now() + LONGEST_WAIT;
  alignas(inotify_event) char buffer[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{watch, POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t got = read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && std::regex_match(event->name, name)) return event->name;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return "";
}

struct SignalCase {
  std::string name;
  int signal_number;
  friend void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }
};

class InterruptedFix : public ::testing::TestWithParam<SignalCase> {};

// The program is stopped as soon as its temporary file appears and is sent
// the signal while stopped, so that it cannot finish in between. Should it
// have renamed the file before the stop took hold, nothing was interrupted;
// the run is made again with an input twice as large, a bounded number of
// times.
TEST_P(InterruptedFix, RemovesTheTemporaryFileAndKeepsTheDestination) {
  const std::regex temporary_name("\\.out\\.sql\\.quelvo-lint\\.tmp[A-Za-z0-9]{6}");
  std::size_t rows = 1 << 20;
  for (int attempt = 0; attempt < 4; ++attempt, rows *= 2) {
    TempDir dir;
    write_file(dir / "big.sql", large_copy_script(rows));
    write_file(dir / "out.sql", "the old output\n");
    hand_to_unprivileged_user(dir);
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0) << std::strerror(errno);
    ASSERT_GE(inotify_add_watch(watch, dir.path().c_str(), IN_CREATE), 0) << std::strerror(errno);
    std::string seen;
    bool caught_writing = false;
    const RunResult result = run_quelvo_lint(
        {.args = {"--fix", "-o", "out.sql", "big.sql"},
         .cwd = dir.path(),
         .unprivileged = true,
         .while_running = [&](int pid) {
           seen = wait_for_created(watch, temporary_name);
           if (seen.empty()) {
             kill(pid, SIGKILL);
             return;
           }
           kill(pid, SIGSTOP);
           siginfo_t state{};
           // Peeks at the stop without reaping: the run's own wait does that.
           waitid(P_PID, static_cast<id_t>(pid), &state, WSTOPPED | WEXITED | WNOWAIT);
           caught_writing = state.si_code == CLD_STOPPED && std::filesystem::exists(dir / seen);
           kill(pid, GetParam().signal_number);
           kill(pid, SIGCONT);
         }});
    close(watch);
    ASSERT_FALSE(seen.empty()) << "no temporary file appeared; " << result.err;
    if (!caught_writing) continue;
    EXPECT_EQ(result.exit_code, 128 + GetParam().signal_number) << result.err;
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"big.sql", "out.sql"}));
    EXPECT_EQ(read_file(dir / "out.sql"), "the old output\n");
    return;
  }
  FAIL() << "every run finished its output before it could be stopped";
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedFix,
                         ::testing::Values(SignalCase{"Interrupt", SIGINT}, SignalCase{"Terminate", SIGTERM},
                                           SignalCase{"HangUp", SIGHUP}),
                         [](const auto& info) { return info.param.name; });

// A run started with a signal ignored, as nohup starts it, is not ended by
// that signal: the fix is written whole.
TEST(InterruptedFix, AnIgnoredHangUpStaysIgnored) {
  TempDir dir;
  write_file(dir / "big.sql", large_copy_script(1 << 16));
  hand_to_unprivileged_user(dir);
  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(watch, 0) << std::strerror(errno);
  ASSERT_GE(inotify_add_watch(watch, dir.path().c_str(), IN_CREATE), 0) << std::strerror(errno);
  std::string seen;
  const RunResult result = run_quelvo_lint(
      {.args = {"--fix", "-o", "out.sql", "big.sql"},
       .cwd = dir.path(),
       .unprivileged = true,
       .ignored_signals = {SIGHUP},
       .while_running = [&](int pid) {
         seen = wait_for_created(watch, std::regex("\\.out\\.sql\\.quelvo-lint\\.tmp[A-Za-z0-9]{6}"));
         kill(pid, seen.empty() ? SIGKILL : SIGHUP);
       }});
  close(watch);
  EXPECT_FALSE(seen.empty());
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(read_file(dir / "out.sql"), read_file(dir / "big.sql"));
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"big.sql", "out.sql"}));
}

}  // namespace
}  // namespace qlint::testing
