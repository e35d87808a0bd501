// Each area of the parsing package and of the linter reaches the headers of
// the areas below it through its include root, so that an include against the
// order does not compile. A quoted include is looked up first beside the file
// that writes it, and "../engine/..." from rules/ (or "rules/../engine/..."
// through the root's link) would find any area that way: no include of an
// area's sources names a path with a "." or ".." step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlint::testing {
namespace {

// The path an include line names; nothing for any other line.
std::optional<std::string> included_path(std::string_view line) {
  const auto skip_blanks = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skip_blanks();
  if (!line.starts_with("#")) return std::nullopt;
  line.remove_prefix(1);
  skip_blanks();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(7);
  skip_blanks();
  if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
  const char close = line.front() == '"' ? '"' : '>';
  line.remove_prefix(1);
  return std::string(line.substr(0, line.find(close)));
}

bool steps_in_place_or_up(const std::string& path) {
  for (const auto& step : std::filesystem::path(path)) {
    if (step == "." || step == "..") return true;
  }
  return false;
}

// "file:line: path" for every include whose path steps up or in place.
std::vector<std::string> relative_includes(const std::filesystem::path& root) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".inc")) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::optional<std::string> path = included_path(line);
      if (path && steps_in_place_or_up(*path)) {
        found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + *path);
      }
    }
  }
  return found;
}

TEST(IncludeRoots, NoIncludeOfAnAreaStepsAroundThem) {
  for (const char* areas : {"src", "quelvo-sql/src"}) {
    // The README sits at the top of the tree.
    const std::filesystem::path root = std::filesystem::path(QUELVO_README).parent_path() / areas;
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    EXPECT_EQ(relative_includes(root), std::vector<std::string>{}) << "include through the area's root instead";
  }
}

}  // namespace
}  // namespace qlint::testing
