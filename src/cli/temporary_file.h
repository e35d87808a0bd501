#pragma once

#include <string>

namespace qlint {

// The file a destination's bytes are written to before they are moved onto
// it: made exclusively in the destination's directory, with mode 0600, and
// named ".<destination's name>.quelvo-lint.tmp" plus six random letters and
// digits, so that whoever finds one left behind (after a SIGKILL or a power
// cut) can tell which tool made it and for what. Until it is moved onto the
// destination it is removed when the object goes (a failed write, memory run
// out on the way) and when SIGINT, SIGTERM or SIGHUP ends the run; the signal
// then ends the process as it would have. A signal the run was started with
// ignored stays ignored. One lives at a time in the process.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& dest_path);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // The open file, or -1 when it could not be made.
  int fd() const { return fd_; }
  // Why it could not be made: the system's error, EEXIST when every name
  // tried was taken.
  int creation_error() const { return creation_error_; }
  // The file's path, or the last one tried when it could not be made.
  const std::string& path() const { return path_; }

  // Renames the file onto `dest_path`; returns 0 or the system's error. Once
  // moved, the file is the destination's and is no longer removed.
  int move_onto(const std::string& dest_path);

 private:
  std::string path_;
  int fd_ = -1;
  int creation_error_ = 0;
  bool moved_ = false;
};

}  // namespace qlint
