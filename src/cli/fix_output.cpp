#include "cli/fix_output.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

#include "cli/path_parts.h"
#include "cli/temporary_file.h"
#include "cli/terminal_text.h"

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

// Whether a symbolic link in the last component is followed, as reading the
// path does, or kept, as the rename that writes a destination replaces the
// link and not what it points to.
enum class LastLink : std::uint8_t { Followed, Kept };

// More links in a row than the system follows when it opens a path.
constexpr int LINKS_FOLLOWED_AT_MOST = 40;

// Where a path leads, whether or not a file is there: its directory resolved
// (".", ".." and symbolic links), then its last component. Nothing when the
// directory does not exist, or the links loop: such a path is neither read
// nor written.
std::optional<std::string> resolved_location(std::string path, LastLink last) {
  for (int links = 0; links <= LINKS_FOLLOWED_AT_MOST; ++links) {
    const std::optional<std::string_view> name = file_name(path);
    if (!name) return canonical_path(path);
    const std::string parent = parent_path(path);
    const std::optional<std::string> directory = canonical_path(parent.empty() ? "." : parent);
    if (!directory) return std::nullopt;
    std::string location = join_path(*directory, *name);
    if (last == LastLink::Kept) return location;
    char target[PATH_MAX];
    const ssize_t length = readlink(location.c_str(), target, sizeof target);
    if (length < 0) return location;
    const std::string_view link(target, static_cast<std::size_t>(length));
    path = link.starts_with('/') ? std::string(link) : join_path(*directory, link);
  }
  return std::nullopt;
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
  TemporaryFile temporary(dest_path);
  if (temporary.fd() < 0) {
    if (temporary.creation_error() == EEXIST) {
      const std::string parent = parent_path(dest_path);
      return fmt::format("too many temporary files exist at path {}",
                         quoted(absolute_path(parent.empty() ? "." : parent)));
    }
    return os_error_at(temporary.creation_error(), temporary.path());
  }
  if (const int error = write_all(temporary.fd(), sql); error != 0) return os_error_at(error, temporary.path());
  if (fchmod(temporary.fd(), mode) != 0 || fsync(temporary.fd()) != 0) return std::string(std::strerror(errno));
  if (const int error = temporary.move_onto(dest_path); error != 0) return std::string(std::strerror(error));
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
  const std::optional<std::string> dest = resolved_location(dest_path, LastLink::Kept);
  return (dest && *dest == *input) || is_existing_same_file(input_path, dest_path);
}

std::optional<std::string> destination_collision(const std::vector<InputSource>& files, const Args& args) {
  // An input's destination that is that input itself is the same-file
  // refusal of its own write; only the other inputs are looked at here. An
  // input is found by where its path leads, whether or not a file is there
  // yet (a destination written earlier in the run would be read back as
  // that input), and by identity (a hard link, a bind mount).
  std::unordered_map<std::string, std::size_t> input_locations;
  std::map<std::pair<dev_t, ino_t>, std::size_t> input_files;
  for (std::size_t at = 0; at < files.size(); ++at) {
    const auto* path = std::get_if<InputSource::Path>(&files[at].kind);
    if (path == nullptr) continue;
    if (std::optional<std::string> location = resolved_location(path->path, LastLink::Followed)) {
      input_locations.emplace(std::move(*location), at);
    }
    struct stat info {};
    if (stat(path->path.c_str(), &info) == 0) input_files.emplace(std::pair{info.st_dev, info.st_ino}, at);
  }
  // The destinations met so far, found the same two ways: two inputs fixed
  // into one file would leave only the last one's fixes there.
  std::unordered_map<std::string, std::size_t> dest_locations;
  std::map<std::pair<dev_t, ino_t>, std::size_t> dest_files;
  for (std::size_t at = 0; at < files.size(); ++at) {
    const FixDest dest = compute_fix_dest(files[at], args);
    const auto* dest_path = std::get_if<FixDest::Path>(&dest.kind);
    if (dest_path == nullptr) continue;
    std::optional<std::size_t> overwritten;
    std::optional<std::size_t> shared;
    const std::optional<std::string> location = resolved_location(dest_path->path, LastLink::Kept);
    if (location) {
      const auto found = input_locations.find(*location);
      if (found != input_locations.end() && found->second != at) overwritten = found->second;
      const auto [earlier, first] = dest_locations.emplace(*location, at);
      if (!first) shared = earlier->second;
    }
    struct stat info {};
    if (lstat(dest_path->path.c_str(), &info) == 0) {
      const std::pair identity{info.st_dev, info.st_ino};
      const auto found = input_files.find(identity);
      if (!overwritten && found != input_files.end() && found->second != at) overwritten = found->second;
      const auto [earlier, first] = dest_files.emplace(identity, at);
      if (!shared && !first) shared = earlier->second;
    }
    if (overwritten) {
      return fmt::format("Error: output path '{}' for input '{}' would overwrite input '{}'. Nothing was written.\n",
                         terminal_safe(dest_path->path), terminal_safe(display_name(files[at])),
                         terminal_safe(display_name(files[*overwritten])));
    }
    if (shared) {
      return fmt::format("Error: inputs '{}' and '{}' would both be fixed into '{}'. Nothing was written.\n",
                         terminal_safe(display_name(files[*shared])), terminal_safe(display_name(files[at])),
                         terminal_safe(dest_path->path));
    }
  }
  return std::nullopt;
}

std::optional<std::string> write_fixed_output(const std::string& dest_path, const FixedScript& sql) {
  struct stat entry {};
  if (lstat(dest_path.c_str(), &entry) != 0) return replace_with_temporary(dest_path, sql, new_file_mode());
  if (S_ISREG(entry.st_mode)) return replace_with_temporary(dest_path, sql, entry.st_mode & 0777);
  if (S_ISDIR(entry.st_mode)) return std::string(std::strerror(EISDIR));
  if (!S_ISLNK(entry.st_mode)) return write_in_place(dest_path, sql, 0);
  struct stat target {};
  if (stat(dest_path.c_str(), &target) != 0) return replace_with_temporary(dest_path, sql, new_file_mode());
  // Named through a link, a directory is still one: replacing the link would
  // put a file where the user reaches a directory.
  if (S_ISDIR(target.st_mode)) return std::string(std::strerror(EISDIR));
  if (!S_ISREG(target.st_mode)) return write_in_place(dest_path, sql, 0);
  if (is_descriptor_alias(dest_path)) return write_in_place(dest_path, sql, O_APPEND);
  return replace_with_temporary(dest_path, sql, new_file_mode());
}

}  // namespace qlint
