// The README's example run, held to the program: the lint report and the
// --fix report of examples/schema.sql, and the fixed script, as the README
// shows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace qlint::testing {
namespace {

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
