/*
 * Runs the program under test as a child process and gives the tests helpers for temporary
 * directories and files. A run opens the child's descriptors first, forks, lets the child set up
 * its descriptors, limits, user and signals before exec, then feeds and drains the pipes until
 * both outputs end, and only then reaps the child. Failed checks in the parent throw, while a
 * failed limit, user switch, chdir or exec in the child ends it with exit code 127.
 */
#include "test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <stdexcept>

namespace qlint::testing {

namespace {

// Reads errno, so it must directly follow the call it judges. In a chain joined by && the first
// failure stops the rest, which leaves that call's errno in place.
void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe make_pipe() {
  int fds[2];
  // Close-on-exec keeps the parent's ends out of the program. If the child kept the write end of
  // its own standard input, it would never see end of file there.
  check(pipe2(fds, O_CLOEXEC) == 0, "pipe");
  return {fds[0], fds[1]};
}

int open_terminal() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  check(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0, "pty");
  return master;
}

// Runs in the forked child, where a throw would unwind into a second copy of the test process, so
// failure exits at once. Soft and hard limit are set alike, so an unprivileged program cannot
// raise the limit again.
void set_limit(int resource, std::optional<std::size_t> bytes) {
  if (!bytes) return;
  const rlimit limit{*bytes, *bytes};
  if (setrlimit(resource, &limit) != 0) _exit(127);
}

bool runs_unprivileged(const RunOptions& options) { return options.unprivileged && geteuid() == 0; }

// The build may lie below a directory that only its owner can enter (a clone
// in root's home, mode 0700), where the unprivileged user cannot execute it.
// That user runs a copy in a directory of its own under the temporary
// directory, made once for the test process and removed when it ends.
class ReachableProgramCopy {
 public:
  ReachableProgramCopy() {
    std::string directory = (std::filesystem::temp_directory_path() / "quelvo-lint-program-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself and creates the directory with mode 0700, so
    // the chmod below is what lets the other user enter it.
    check(mkdtemp(directory.data()) != nullptr, "mkdtemp");
    directory_ = directory;
    check(chmod(directory_.c_str(), 0755) == 0, "chmod");
    path_ = directory_ + "/quelvo-lint";
    std::filesystem::copy_file(QUELVO_LINT_BIN, path_);
    std::filesystem::permissions(path_, std::filesystem::perms(0755));
  }
  ~ReachableProgramCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  ReachableProgramCopy(const ReachableProgramCopy&) = delete;
  ReachableProgramCopy& operator=(const ReachableProgramCopy&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string directory_;
  std::string path_;
};

std::string program_path(const RunOptions& options) {
  if (!runs_unprivileged(options)) return QUELVO_LINT_BIN;
  static const ReachableProgramCopy copy;
  return copy.path();
}

// Gives the child `fd` as descriptor `number`, open across exec even where
// it is that descriptor already.
void place_descriptor(int fd, int number) {
  // dup2 onto the same number does nothing and would leave close-on-exec set, so exec would close
  // the descriptor; the flag is cleared by hand instead. A real dup2 copy starts with the flag
  // clear.
  if (fd == number) {
    fcntl(fd, F_SETFD, 0);
  } else {
    dup2(fd, number);
  }
}

[[noreturn]] void exec_child(const RunOptions& options, const std::string& program, int in, int out, int err,
                             int descriptor_3) {
  place_descriptor(in, STDIN_FILENO);
  place_descriptor(out, STDOUT_FILENO);
  place_descriptor(err, STDERR_FILENO);
  if (descriptor_3 >= 0) place_descriptor(descriptor_3, 3);
  umask(options.umask);
  set_limit(RLIMIT_AS, options.address_space_limit);
  set_limit(RLIMIT_STACK, options.stack_limit);
  set_limit(RLIMIT_FSIZE, options.file_size_limit);
  if (runs_unprivileged(options)) {
    // setuid comes last because it gives up the root rights that setgroups and setgid need.
    if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(127);
  }
  // The program must cope with a closed reader on its own; an ignored
  // SIGPIPE inherited from this test process would hide that. The signals
  // that end a run start as a terminal would send them, whatever this
  // process was started with (a shell starts background jobs ignoring
  // SIGINT).
  for (const int signal_number : {SIGPIPE, SIGINT, SIGTERM, SIGHUP}) signal(signal_number, SIG_DFL);
  // Must follow the reset to defaults above, or a listed SIGINT would be set back to its default.
  // Ignored signals stay ignored across exec.
  for (const int signal_number : options.ignored_signals) signal(signal_number, SIG_IGN);
  if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(127);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("quelvo-lint"));
  for (const std::string& arg : options.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  char* no_environment[] = {nullptr};
  execve(program.c_str(), argv.data(), options.without_environment ? no_environment : environ);
  // Reached only when execve fails. _exit skips the exit handlers and buffered output that the
  // child inherited from the test process, which would otherwise run or be written twice.
  _exit(127);
}

// Feeds standard input and drains both outputs together, so that no pipe
// fills up and stalls the child.
void pump(int in, std::string_view data, int out, int err, RunResult& result) {
  std::size_t fed = 0;
  if (in >= 0 && data.empty()) close(std::exchange(in, -1));
  while (in >= 0 || out >= 0 || err >= 0) {
    // poll skips an entry whose descriptor is -1 and reports no events for it, so a closed stream
    // can keep its slot.
    pollfd fds[3] = {{in, POLLOUT, 0}, {out, POLLIN, 0}, {err, POLLIN, 0}};
    // After EINTR the events are still the zeros set above, so the passes below do nothing and the
    // loop polls again.
    check(poll(fds, 3, -1) >= 0 || errno == EINTR, "poll");
    if (in >= 0 && fds[0].revents != 0) {
      const ssize_t n = write(in, data.data() + fed, data.size() - fed);
      if (n > 0) fed += static_cast<std::size_t>(n);
      // A write error, such as EPIPE from a child that stopped reading, ends the feeding just as
      // complete delivery does; the outputs are still drained.
      if (n < 0 || fed == data.size()) close(std::exchange(in, -1));
    }
    std::pair<int*, std::string*> readers[] = {{&out, &result.out}, {&err, &result.err}};
    for (int k = 0; k < 2; ++k) {
      int& fd = *readers[k].first;
      // Tests for any event, not just POLLIN, because a pipe whose writers are gone may report
      // only a hang-up. The read then returns 0 and the descriptor is closed.
      if (fd < 0 || fds[k + 1].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n > 0) {
        readers[k].second->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(std::exchange(fd, -1));
      }
    }
  }
}

}  // namespace

RunResult run_quelvo_lint(const RunOptions& options) {
  RunResult result;
  int child_in = -1;
  int parent_in = -1;
  int terminal = -1;
  if (options.stdin_is_terminal) {
    terminal = open_terminal();
    child_in = open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
  } else if (options.stdin_file) {
    // Opened by the parent, so a relative path is resolved against the test process's directory
    // and not against options.cwd.
    child_in = open(options.stdin_file->c_str(), O_RDONLY | O_CLOEXEC);
  } else if (options.stdin_data) {
    const Pipe in = make_pipe();
    child_in = in.read;
    parent_in = in.write;
  } else {
    child_in = open("/dev/null", O_RDONLY | O_CLOEXEC);
  }
  check(child_in >= 0, "stdin");

  int child_out = -1;
  int parent_out = -1;
  if (options.stdout_appended_to) {
    child_out = open(options.stdout_appended_to->c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  } else if (options.stdout_mode == StdoutMode::DevFull) {
    child_out = open("/dev/full", O_WRONLY | O_CLOEXEC);
  } else {
    const Pipe out = make_pipe();
    child_out = out.write;
    parent_out = out.read;
    // Closed before the fork, so the child's very first write already finds no reader.
    if (options.stdout_mode == StdoutMode::ClosedPipe) close(std::exchange(parent_out, -1));
  }
  check(child_out >= 0, "stdout");
  int descriptor_3 = -1;
  if (options.descriptor_3_file) {
    descriptor_3 = open(options.descriptor_3_file->c_str(), O_RDONLY | O_CLOEXEC);
    check(descriptor_3 >= 0, "descriptor 3");
  }
  const Pipe err = make_pipe();
  // Resolved before the fork so that the static program copy is made in the parent and shared by
  // later runs; made in a child, it would be unknown to the parent.
  const std::string program = program_path(options);

  const pid_t pid = fork();
  check(pid >= 0, "fork");
  if (pid == 0) exec_child(options, program, child_in, child_out, err.write, descriptor_3);
  // The parent must drop its copies of the child's ends. While it held a write end, the matching
  // output would never reach end of file and pump would not return.
  close(child_in);
  close(child_out);
  if (descriptor_3 >= 0) close(descriptor_3);
  close(err.write);
  if (options.while_running) options.while_running(pid);

  // The child gets EPIPE, not a dead parent, when it writes into closed pipes.
  signal(SIGPIPE, SIG_IGN);
  pump(parent_in, options.stdin_data.value_or(""), parent_out, err.read, result);
  int status = 0;
  check(waitpid(pid, &status, 0) == pid, "waitpid");
  if (terminal >= 0) close(terminal);
  // A child killed by SIGKILL, signal 9, gives 128 + 9 = 137.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quelvo-lint-test-XXXXXX").string();
  check(mkdtemp(pattern.data()) != nullptr, "mkdtemp");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempDir::entries(const std::string& relative) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(relative.empty() ? path_ : *this / relative)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void hand_to_unprivileged_user(const TempDir& dir) {
  if (geteuid() != 0) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    // lchown changes a symbolic link itself, so a link pointing out of the directory does not give
    // away its target.
    check(lchown(entry.path().c_str(), NOBODY, NOBODY) == 0, "lchown");
  }
  check(chown(dir.path().c_str(), NOBODY, NOBODY) == 0, "chown");
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

void write_file(const std::string& path, const std::string& contents) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << contents;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string fixture(const std::string& name) { return std::string(QUELVO_FIXTURES) + "/" + name; }

unsigned file_mode(const std::string& path) {
  struct stat info {};
  check(lstat(path.c_str(), &info) == 0, "lstat");
  // Drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100644 becomes
  // 0644.
  return info.st_mode & 07777;
}

bool is_symlink(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace qlint::testing
