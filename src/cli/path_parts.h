#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qlint {

// Path pieces by the system's rules, on the bytes as typed: trailing slashes
// and "." components do not count as a last component, and ".." or the root
// has no file name.
std::optional<std::string_view> file_name(std::string_view path);

// The path before the file name ("" when there is none before it, "/" for a
// name under the root). For a path without a file name, the path itself.
std::string parent_path(std::string_view path);

// Appends a name with one separator; an empty base gives the name alone.
std::string join_path(std::string_view base, std::string_view name);

// A file name split at its last dot. A leading dot does not start an
// extension, so ".env" has the stem ".env" and no extension.
struct NameParts {
  std::string_view stem;
  std::string_view extension;
};
NameParts split_extension(std::string_view name);

}  // namespace qlint
