/*
 * Takes paths apart and joins them purely as text: no call reaches the file system, so links and
 * ".." stay unresolved. The functions that return views point into the caller's string, which must
 * outlive them.
 */
#include "cli/path_parts.h"

namespace qlint {

namespace {

// Drops trailing slashes and "." components that follow a separator, which
// name no file of their own.
std::string_view trim_trailing_current_dirs(std::string_view path) {
  // Each removal can expose another: "a/./" becomes "a/.", then "a/", then "a". A bare "." has no
  // separator before it and stays, and the size check keeps the root's "/".
  while (true) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    if (!path.ends_with("/.")) return path;
    path.remove_suffix(1);
  }
}

std::string_view trim_trailing_slashes(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return path;
}

}  // namespace

std::optional<std::string_view> file_name(std::string_view path) {
  const std::string_view trimmed = trim_trailing_current_dirs(path);
  const std::size_t slash = trimmed.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? trimmed : trimmed.substr(slash + 1);
  if (last.empty() || last == "." || last == "..") return std::nullopt;
  return last;
}

std::string parent_path(std::string_view path) {
  // Past this check the trimmed path ends in a real name, so cutting at its last slash is sound.
  if (!file_name(path)) return std::string(path);
  const std::string_view trimmed = trim_trailing_current_dirs(path);
  const std::size_t slash = trimmed.rfind('/');
  if (slash == std::string_view::npos) return "";
  if (slash == 0) return "/";
  // Doubled separators go too: "a//b" gives "a", and "//b" gives "/".
  return std::string(trim_trailing_slashes(trimmed.substr(0, slash)));
}

std::string join_path(std::string_view base, std::string_view name) {
  if (base.empty()) return std::string(name);
  std::string joined(base);
  if (!joined.ends_with('/')) joined += '/';
  return joined.append(name);
}

NameParts split_extension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace qlint
