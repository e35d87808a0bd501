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
#include <vector>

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

// More links in a row than the system follows when it opens a path.
constexpr int LINKS_FOLLOWED_AT_MOST = 40;

// The directory of a path resolved (".", ".." and symbolic links), and its
// last component. Nothing when the directory does not exist.
std::optional<std::string> entry_location(const std::string& path) {
  const std::optional<std::string_view> name = file_name(path);
  if (!name) return canonical_path(path);
  const std::string parent = parent_path(path);
  const std::optional<std::string> directory = canonical_path(parent.empty() ? "." : parent);
  if (!directory) return std::nullopt;
  return join_path(*directory, *name);
}

// Every directory entry that reading the path goes through, whether or not a
// file is there: the path's own entry, then each symbolic link's target in
// turn. Replacing any of them changes what the path reads.
std::vector<std::string> entries_read_through(std::string path) {
  std::vector<std::string> entries;
  for (int links = 0; links <= LINKS_FOLLOWED_AT_MOST; ++links) {
    std::optional<std::string> location = entry_location(path);
    if (!location) break;
    entries.push_back(std::move(*location));
    char target[PATH_MAX];
    const ssize_t length = readlink(entries.back().c_str(), target, sizeof target);
    if (length < 0) break;
    const std::string_view link(target, static_cast<std::size_t>(length));
    path = link.starts_with('/') ? std::string(link) : join_path(parent_path(entries.back()), link);
  }
  return entries;
}

// A file by its device and inode.
using FileIdentity = std::pair<dev_t, ino_t>;

// The identity of what `path` names, by `stat` (links followed) or `lstat`
// (the entry itself); nothing when there is no such file.
std::optional<FileIdentity> identity_of(const std::string& path, int (*stat_of)(const char*, struct stat*)) {
  struct stat info {};
  if (stat_of(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino};
}

// The first input in `found` other than input `at`, if any.
template <class Range>
std::optional<std::size_t> other_input(const Range& found, std::size_t at) {
  for (auto it = found.first; it != found.second; ++it) {
    if (it->second != at) return it->second;
  }
  return std::nullopt;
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

// The permission bits the process's file-creation mask leaves of `mode`.
mode_t under_umask(mode_t mode) {
  const mode_t mask = umask(0);
  umask(mask);
  return mode & ~mask;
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

// An input read through an open descriptor's name (/dev/stdin, /dev/fd/N,
// /proc/self/fd/N, a process substitution), or that is no file at all (a
// pipe, a terminal, a device), has nothing beside it where a fixed file could
// go: beside its name lie /dev or /proc, which are no place for one.
bool has_nothing_beside(const std::string& input_path) {
  struct stat input {};
  if (stat(input_path.c_str(), &input) != 0) return false;
  return (!S_ISREG(input.st_mode) && !S_ISDIR(input.st_mode)) || is_descriptor_alias(input_path);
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
  if (args.output) return FixDest{FixDest::Path{*args.output, true}};
  if (input.is_stdin() || has_nothing_beside(std::get<InputSource::Path>(input.kind).path)) {
    if (args.format == OutputFormat::Json) return FixDest{FixDest::Json{}};
    return FixDest{FixDest::Stdout{}};
  }
  return FixDest{FixDest::Path{sibling_fixed_path(std::get<InputSource::Path>(input.kind).path), false}};
}

bool output_is_input(const InputSource& input, const std::string& dest_path) {
  struct stat read_from {};
  // The input was read whole before anything is written. Where its path no
  // longer leads to a file (it or its directory went during the run, or it
  // is a pipe's name in /proc, which no path reaches), no destination can be
  // that file.
  const auto* path = std::get_if<InputSource::Path>(&input.kind);
  const int found = path == nullptr ? fstat(STDIN_FILENO, &read_from) : stat(path->path.c_str(), &read_from);
  if (found != 0) return false;
  const FileIdentity identity{read_from.st_dev, read_from.st_ino};
  // A stream is written into, not replaced: only a destination that leads to
  // the stream itself is the input.
  if (!S_ISREG(read_from.st_mode)) return identity_of(dest_path, stat) == identity;
  // A descriptor's name is written into at the end of whatever the
  // descriptor is open on, which may be the input by another path.
  if (is_descriptor_alias(dest_path) && identity_of(dest_path, stat) == identity) return true;
  if (identity_of(dest_path, lstat) == identity) return true;
  if (path == nullptr) return false;
  const std::optional<std::string> canonical = canonical_path(path->path);
  const std::optional<std::string> dest = entry_location(dest_path);
  return canonical && dest && *dest == *canonical;
}

std::optional<std::string> destination_collision(const std::vector<InputSource>& files, const Args& args) {
  // An input's destination that is that input itself is the same-file
  // refusal of its own write; only the other inputs are looked at here. An
  // input is found by every entry its path is read through, whether or not a
  // file is there yet (a destination written earlier in the run would be read
  // back as that input, and one written over a link it is read through would
  // replace the link), and by identity, links followed (another name or link
  // for its file, a hard link, a bind mount).
  std::unordered_multimap<std::string, std::size_t> input_locations;
  std::multimap<FileIdentity, std::size_t> input_files;
  for (std::size_t at = 0; at < files.size(); ++at) {
    const auto* path = std::get_if<InputSource::Path>(&files[at].kind);
    if (path == nullptr) continue;
    for (std::string& location : entries_read_through(path->path)) input_locations.emplace(std::move(location), at);
    if (const std::optional<FileIdentity> identity = identity_of(path->path, stat)) input_files.emplace(*identity, at);
  }
  // The destinations met so far, found by their entry and by the identity of
  // what is there: two inputs fixed into one file would leave only the last
  // one's fixes there.
  std::unordered_map<std::string, std::size_t> dest_locations;
  std::map<FileIdentity, std::size_t> dest_files;
  for (std::size_t at = 0; at < files.size(); ++at) {
    const FixDest dest = compute_fix_dest(files[at], args);
    const auto* dest_path = std::get_if<FixDest::Path>(&dest.kind);
    if (dest_path == nullptr) continue;
    std::optional<std::size_t> overwritten;
    std::optional<std::size_t> shared;
    const std::optional<std::string> location = entry_location(dest_path->path);
    if (location) {
      overwritten = other_input(input_locations.equal_range(*location), at);
      const auto [earlier, first] = dest_locations.emplace(*location, at);
      if (!first) shared = earlier->second;
    }
    const std::optional<FileIdentity> entry = identity_of(dest_path->path, lstat);
    // Where the destination is a link, what it leads to counts too: a link
    // to another input, or the link another input is read through.
    for (const std::optional<FileIdentity>& identity : {entry, identity_of(dest_path->path, stat)}) {
      if (!overwritten && identity) overwritten = other_input(input_files.equal_range(*identity), at);
    }
    if (entry) {
      const auto [earlier, first] = dest_files.emplace(*entry, at);
      if (!shared && !first) shared = earlier->second;
    }
    if (overwritten) {
      return fmt::format("Error: output path '{}' for input '{}' would overwrite input '{}'. Nothing was written.\n",
                         terminal_safe(shown_path(dest_path->path)), terminal_safe(display_name(files[at])),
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

mode_t new_output_mode(const InputSource& input) {
  // What a pipe is made with: its reader alone may read what it carried.
  constexpr mode_t STREAM_MODE = 0600;
  constexpr mode_t NEW_FILE_MODE = 0666;
  struct stat read_from {};
  const int found = input.is_stdin() ? fstat(STDIN_FILENO, &read_from)
                                     : stat(std::get<InputSource::Path>(input.kind).path.c_str(), &read_from);
  const mode_t input_mode = found == 0 && S_ISREG(read_from.st_mode) ? read_from.st_mode : STREAM_MODE;
  return under_umask(input_mode & NEW_FILE_MODE);
}

std::optional<std::string> write_fixed_output(const FixDest::Path& dest, mode_t new_mode, const FixedScript& sql) {
  const std::string& dest_path = dest.path;
  struct stat entry {};
  if (lstat(dest_path.c_str(), &entry) != 0) return replace_with_temporary(dest_path, sql, new_mode);
  if (S_ISREG(entry.st_mode)) return replace_with_temporary(dest_path, sql, new_mode);
  if (S_ISDIR(entry.st_mode)) return std::string(std::strerror(EISDIR));
  // A name chosen beside the input is never resolved: a link planted there
  // (a repository may hold one, to a device or to anywhere) is replaced, as
  // is a device or FIFO, never written through.
  if (!dest.named_by_user) return replace_with_temporary(dest_path, sql, new_mode);
  if (!S_ISLNK(entry.st_mode)) return write_in_place(dest_path, sql, 0);
  struct stat target {};
  if (stat(dest_path.c_str(), &target) != 0) return replace_with_temporary(dest_path, sql, new_mode);
  // Named through a link, a directory is still one: replacing the link would
  // put a file where the user reaches a directory.
  if (S_ISDIR(target.st_mode)) return std::string(std::strerror(EISDIR));
  if (!S_ISREG(target.st_mode)) return write_in_place(dest_path, sql, 0);
  if (is_descriptor_alias(dest_path)) return write_in_place(dest_path, sql, O_APPEND);
  return replace_with_temporary(dest_path, sql, new_mode);
}

}  // namespace qlint
