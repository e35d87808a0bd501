// The repository held to its own rules and documents, by tests that read its
// files: the include roots of its areas, and the README's example run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "test_support.h"

namespace qlint::testing {
namespace {

// Each area of the parsing package and of the linter reaches the headers of
// the areas below it through its include root, so that an include against the
// order does not compile. A quoted include is looked up first beside the file
// that writes it, and "../engine/..." from rules/ (or "rules/../engine/..."
// through the root's link) would find any area that way: no include of an
// area's sources names a path with a "." or ".." step.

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

// The MySQL road's modules (a header and its source) sit in layers: names
// and types at the bottom, tables and views above them, the driver on top. A
// module that includes, through its header or its source, one that reaches
// it back ties them into one, and the layers blur.

// Each module of the folder with the modules of the folder it includes.
std::map<std::string, std::set<std::string>> module_includes(const std::filesystem::path& folder,
                                                             std::string_view prefix) {
  std::map<std::string, std::set<std::string>> includes;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string module = entry.path().stem().string();
    std::set<std::string>& included = includes[module];
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      const std::optional<std::string> path = included_path(line);
      if (!path || !path->starts_with(prefix)) continue;
      const std::string target = std::filesystem::path(*path).stem().string();
      if (target != module) included.insert(target);
    }
  }
  return includes;
}

// The modules that reach themselves through the modules they include.
std::vector<std::string> modules_in_circles(const std::map<std::string, std::set<std::string>>& includes) {
  std::vector<std::string> circled;
  for (const auto& [module, direct] : includes) {
    std::set<std::string> seen;
    std::vector<std::string> next(direct.begin(), direct.end());
    while (!next.empty()) {
      const std::string at = next.back();
      next.pop_back();
      if (!seen.insert(at).second) continue;
      if (const auto found = includes.find(at); found != includes.end()) {
        next.insert(next.end(), found->second.begin(), found->second.end());
      }
    }
    if (seen.contains(module)) circled.push_back(module);
  }
  return circled;
}

TEST(ModuleLayers, FindsAModuleThatReachesItselfAndNoneInTheMysqlRoad) {
  const std::map<std::string, std::set<std::string>> tied{
      {"low", {}}, {"middle", {"low", "top"}}, {"top", {"middle"}}, {"beside", {"top"}}};
  EXPECT_EQ(modules_in_circles(tied), (std::vector<std::string>{"middle", "top"}));
  const std::filesystem::path folder = std::filesystem::path(QUELVO_README).parent_path() / "src" / "mysql";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  EXPECT_EQ(modules_in_circles(module_includes(folder, "mysql/")), std::vector<std::string>{})
      << "a lower module includes one above it";
}

// The README's example run, held to the program: the lint report and the
// --fix report of examples/schema.sql, and the fixed script, as the README
// shows them.

struct Fenced {
  std::string language;
  std::string text;
};

// The fenced blocks of the README's section `heading`, in order.
std::vector<Fenced> fenced_blocks(const std::string& readme, const std::string& heading) {
  std::istringstream lines(readme);
  std::string line;
  while (std::getline(lines, line) && line != heading) {
  }
  std::vector<Fenced> blocks;
  while (std::getline(lines, line) && !line.starts_with("## ")) {
    if (!line.starts_with("```")) continue;
    Fenced block{line.substr(3), ""};
    while (std::getline(lines, line) && line != "```") block.text += line + "\n";
    blocks.push_back(std::move(block));
  }
  return blocks;
}

TEST(ReadmeExample, RunsAsTheReadmeShowsIt) {
  const std::vector<Fenced> blocks = fenced_blocks(read_file(QUELVO_README), "## Run it on the example");
  std::vector<std::string> reports;
  std::vector<std::string> scripts;
  for (const Fenced& block : blocks) {
    if (block.language == "text") reports.push_back(block.text);
    if (block.language == "sql") scripts.push_back(block.text);
  }
  ASSERT_EQ(reports.size(), 2u) << "the lint report and the --fix report";
  ASSERT_EQ(scripts.size(), 1u) << "the fixed script";

  // Run where the README runs it, on a copy, so that --fix writes beside the copy.
  TempDir dir;
  const std::filesystem::path example = std::filesystem::path(QUELVO_README).parent_path() / "examples/schema.sql";
  write_file(dir / "examples/schema.sql", read_file(example.string()));

  const RunResult linted = run_quelvo_lint({.args = {"examples/schema.sql"}, .cwd = dir.path()});
  EXPECT_EQ(linted.exit_code, 1);
  EXPECT_EQ(linted.out, "");
  EXPECT_EQ(linted.err, reports[0]);

  const RunResult fixed = run_quelvo_lint({.args = {"--fix", "examples/schema.sql"}, .cwd = dir.path()});
  EXPECT_EQ(fixed.exit_code, 1);
  EXPECT_EQ(fixed.out, "");
  EXPECT_EQ(fixed.err, reports[1]);
  EXPECT_EQ(read_file(dir / "examples/schema-fixed.sql"), scripts[0]);
}

}  // namespace
}  // namespace qlint::testing
