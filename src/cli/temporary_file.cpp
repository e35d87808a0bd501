#include "cli/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "cli/path_parts.h"
#include "util/utf8.h"

namespace qlint {

namespace {

constexpr std::string_view TOOL_MARK = ".quelvo-lint.tmp";
constexpr std::string_view RANDOM_PART = "XXXXXX";
// What most file systems allow when the directory cannot be asked.
constexpr long USUAL_NAME_MAX = 255;

constexpr int REMOVING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// What the signal handler reads: only these, set while the signals are held
// off, so that it never sees a path half written.
char armed_path[PATH_MAX];
volatile std::sig_atomic_t armed = 0;

extern "C" void remove_temporary_and_die(int signal_number) {
  if (armed != 0) unlink(armed_path);
  // SA_RESETHAND has put the default action back; the signal, pending until
  // the handler returns, ends the process as it would have.
  raise(signal_number);
}

sigset_t removing_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : REMOVING_SIGNALS) sigaddset(&set, signal_number);
  return set;
}

void install_handlers_once() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = remove_temporary_and_die;
    action.sa_mask = removing_signals();
    action.sa_flags = SA_RESETHAND;
    for (const int signal_number : REMOVING_SIGNALS) {
      struct sigaction current {};
      // A run started under nohup keeps ignoring the hangup.
      if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
      sigaction(signal_number, &action, nullptr);
    }
    return true;
  }();
  (void)installed;
}

// Holds the signals off for a scope: a file is made and armed, moved and
// disarmed, or removed and disarmed as one step, never half of it.
class SignalsHeld {
 public:
  SignalsHeld() {
    const sigset_t set = removing_signals();
    sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// The destination's name is cut where the whole name would not fit, at a
// character's first byte.
std::string temporary_name_template(std::string_view dest_name, long name_max) {
  const long room = name_max - 1 - static_cast<long>(TOOL_MARK.size() + RANDOM_PART.size());
  if (room < static_cast<long>(dest_name.size())) {
    const std::size_t keep = room > 0 ? static_cast<std::size_t>(room) : 0;
    dest_name = dest_name.substr(0, qsql::utf8_character_boundary(dest_name, keep));
  }
  std::string name = ".";
  name += dest_name;
  name += TOOL_MARK;
  name += RANDOM_PART;
  return name;
}

long directory_name_max(const std::string& directory) {
  const long name_max = pathconf(directory.empty() ? "." : directory.c_str(), _PC_NAME_MAX);
  return name_max > 0 ? name_max : USUAL_NAME_MAX;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& dest_path) {
  const std::string directory = parent_path(dest_path);
  path_ = join_path(directory, temporary_name_template(file_name(dest_path).value_or(""),
                                                       directory_name_max(directory)));
  install_handlers_once();
  const SignalsHeld held;
  fd_ = mkostemp(path_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    creation_error_ = errno;
    return;
  }
  // The system takes no longer path, so a file made always fits.
  if (path_.size() < sizeof armed_path) {
    std::memcpy(armed_path, path_.c_str(), path_.size() + 1);
    armed = 1;
  }
}

TemporaryFile::~TemporaryFile() {
  if (fd_ < 0) return;
  if (!moved_) {
    const SignalsHeld held;
    unlink(path_.c_str());
    armed = 0;
  }
  close(fd_);
}

int TemporaryFile::move_onto(const std::string& dest_path) {
  const SignalsHeld held;
  if (rename(path_.c_str(), dest_path.c_str()) != 0) return errno;
  moved_ = true;
  armed = 0;
  return 0;
}

}  // namespace qlint
