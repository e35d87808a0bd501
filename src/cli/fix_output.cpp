#include "cli/fix_output.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include "cli/path_parts.h"
#include "text/utf8.h"

namespace qlint {

namespace {

std::string fixed_file_name(std::string_view stem, std::string_view extension) {
  if (extension.empty()) return fmt::format("{}-fixed", stem);
  return fmt::format("{}-fixed.{}", stem, extension);
}

std::string sibling_fixed_path(const std::string& input_path) {
  const std::optional<std::string_view> name = file_name(input_path);
  if (!name) return join_path(input_path, fixed_file_name("", ""));
  const NameParts parts = split_extension(*name);
  return join_path(parent_path(input_path), fixed_file_name(parts.stem, parts.extension));
}

std::optional<std::string> canonical_path(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

// Catches what path comparison cannot see: a hard link, or the input reached
// through a bind mount. The destination's last component is not followed, as
// the rename replaces that entry and not what it points to.
bool is_existing_same_file(const std::string& input_path, const std::string& dest_path) {
  struct stat input_stat {};
  struct stat dest_stat {};
  if (stat(input_path.c_str(), &input_stat) != 0) return false;
  if (lstat(dest_path.c_str(), &dest_stat) != 0) return false;
  return input_stat.st_dev == dest_stat.st_dev && input_stat.st_ino == dest_stat.st_ino;
}

std::string absolute_path(const std::string& path) {
  if (path.starts_with('/')) return path;
  char cwd[PATH_MAX];
  if (getcwd(cwd, sizeof cwd) == nullptr) return path;
  return join_path(cwd, path);
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string os_error_at(int error, const std::string& path) {
  return fmt::format("{} at path {}", std::strerror(error), quoted(absolute_path(path)));
}

// Writes every byte, going on after interrupted writes; returns 0 or errno.
int write_bytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int write_all(int fd, const FixedScript& sql) {
  int error = 0;
  sql.write_in_batches([fd, &error](std::string_view batch) {
    error = write_bytes(fd, batch);
    return error == 0;
  });
  return error;
}

std::string discard_temporary(int fd, const std::string& temp_path, std::string description) {
  unlink(temp_path.c_str());
  close(fd);
  return description;
}

// What a file created with open(..., 0666) would get under the process's
// file-creation mask.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The destination is either left as it was or replaced whole by a fully
// written and synced file.
std::optional<std::string> replace_with_temporary(const std::string& dest_path, const FixedScript& sql, mode_t mode) {
  const std::string parent = parent_path(dest_path);
  const std::string directory = parent.empty() ? "." : parent;
  std::string temp_path = join_path(parent, ".tmpXXXXXX");
  const int fd = mkostemp(temp_path.data(), O_CLOEXEC);
  if (fd < 0) {
    if (errno == EEXIST) {
      return fmt::format("too many temporary files exist at path {}", quoted(absolute_path(directory)));
    }
    return os_error_at(errno, temp_path);
  }
  if (const int error = write_all(fd, sql); error != 0) {
    return discard_temporary(fd, temp_path, os_error_at(error, temp_path));
  }
  if (fchmod(fd, mode) != 0 || fsync(fd) != 0 || rename(temp_path.c_str(), dest_path.c_str()) != 0) {
    return discard_temporary(fd, temp_path, std::strerror(errno));
  }
  close(fd);
  return std::nullopt;
}

// A link into /proc/<pid>/fd, as /dev/stdout is, names an open descriptor of
// the process: replacing the link would replace a node the system owns, even
// where the descriptor leads to a regular file (standard output redirected to
// one). Such a file is written at its end, as the shell's redirection would.
bool is_descriptor_alias(const std::string& dest_path) {
  char target[PATH_MAX];
  const ssize_t length = readlink(dest_path.c_str(), target, sizeof target - 1);
  if (length > 0 && std::string_view(target, static_cast<std::size_t>(length)).starts_with("/proc/")) return true;
  const std::string parent = parent_path(dest_path);
  const std::optional<std::string> directory = canonical_path(parent.empty() ? "." : parent);
  return directory && directory->starts_with("/proc/");
}

// A device or a FIFO is not ours to replace: renaming over it would swap a
// node the system owns for a regular file. A FIFO without a reader fails
// instead of waiting for one.
std::optional<std::string> write_in_place(const std::string& dest_path, const FixedScript& sql, int flags) {
  const int fd = open(dest_path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
  if (fd < 0) return os_error_at(errno, dest_path);
  int error = fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 ? write_all(fd, sql) : errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return os_error_at(error, dest_path);
  return std::nullopt;
}

}  // namespace

FixDest compute_fix_dest(const InputSource& input, const Args& args) {
  if (args.output) return FixDest{FixDest::Path{*args.output}};
  if (input.is_stdin()) {
    if (args.format == OutputFormat::Json) return FixDest{FixDest::Json{}};
    return FixDest{FixDest::Stdout{}};
  }
  return FixDest{FixDest::Path{sibling_fixed_path(std::get<InputSource::Path>(input.kind).path)}};
}

bool output_is_input(const std::string& input_path, const std::string& dest_path) {
  const std::optional<std::string> input = canonical_path(input_path);
  if (!input) return true;
  const std::optional<std::string_view> name = file_name(dest_path);
  if (!name) return false;
  const std::string parent = parent_path(dest_path);
  const std::optional<std::string> directory = canonical_path(parent.empty() ? "." : parent);
  if (!directory) return false;
  return join_path(*directory, *name) == *input || is_existing_same_file(input_path, dest_path);
}

std::optional<std::string> destination_collision(const std::vector<InputSource>& files, const Args& args) {
  // An input's destination that is that input itself is the same-file
  // refusal of its own write; only the other inputs are looked at here.
  std::map<std::pair<dev_t, ino_t>, std::size_t> inputs;
  for (std::size_t at = 0; at < files.size(); ++at) {
    const auto* path = std::get_if<InputSource::Path>(&files[at].kind);
    struct stat info {};
    if (path != nullptr && stat(path->path.c_str(), &info) == 0) inputs.emplace(std::pair{info.st_dev, info.st_ino}, at);
  }
  for (std::size_t at = 0; at < files.size(); ++at) {
    const FixDest dest = compute_fix_dest(files[at], args);
    const auto* dest_path = std::get_if<FixDest::Path>(&dest.kind);
    struct stat info {};
    if (dest_path == nullptr || lstat(dest_path->path.c_str(), &info) != 0) continue;
    const auto found = inputs.find(std::pair{info.st_dev, info.st_ino});
    if (found == inputs.end() || found->second == at) continue;
    return fmt::format("Error: output path '{}' for input '{}' would overwrite input '{}'. Nothing was written.\n",
                       to_utf8_lossy(dest_path->path), to_utf8_lossy(display_name(files[at])),
                       to_utf8_lossy(display_name(files[found->second])));
  }
  return std::nullopt;
}

std::optional<std::string> write_fixed_output(const std::string& dest_path, const FixedScript& sql) {
  struct stat entry {};
  if (lstat(dest_path.c_str(), &entry) != 0) return replace_with_temporary(dest_path, sql, new_file_mode());
  if (S_ISDIR(entry.st_mode)) return std::string(std::strerror(EISDIR));
  if (S_ISREG(entry.st_mode)) return replace_with_temporary(dest_path, sql, entry.st_mode & 0777);
  struct stat target {};
  if (S_ISLNK(entry.st_mode) && stat(dest_path.c_str(), &target) == 0 && S_ISREG(target.st_mode) &&
      is_descriptor_alias(dest_path)) {
    return write_in_place(dest_path, sql, O_APPEND);
  }
  if (S_ISLNK(entry.st_mode) && (stat(dest_path.c_str(), &target) != 0 || S_ISREG(target.st_mode) ||
                                 S_ISDIR(target.st_mode))) {
    return replace_with_temporary(dest_path, sql, new_file_mode());
  }
  return write_in_place(dest_path, sql, 0);
}

}  // namespace qlint
