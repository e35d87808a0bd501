// The program under the limits a shell or a batch system may set (ulimit -f,
// ulimit -s): each is met with a clear error for what it stops, or not felt
// at all, never a process killed without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "test_support.h"

namespace qlint::testing {
namespace {

// Past the file-size limit a write fails as on a full disk: that output is
// given up, its temporary file removed, and the next input goes on.
TEST(FileSizeLimit, FailsThatOutputAloneAndTheRunGoesOn) {
  TempDir dir;
  std::string big = "COPY items (id) FROM stdin;\n";
  for (int row = 0; row < 2000; ++row) big += std::to_string(row) + "\n";
  write_file(dir / "big.sql", big + "\\.\n");
  write_file(dir / "after.sql", "CREATE SEQUENCE s;\n");
  hand_to_unprivileged_user(dir);
  const RunResult result = run_quelvo_lint({.args = {"--fix", "big.sql", "after.sql"},
                                            .cwd = dir.path(),
                                            .unprivileged = true,
                                            .file_size_limit = 4096});
  EXPECT_EQ(result.exit_code, 1);
  const std::regex expected(
      "Error writing 'big-fixed\\.sql': File too large at path \"" + std::filesystem::canonical(dir.path()).string() +
      "/\\.big-fixed\\.sql\\.quelvo-lint\\.tmp[A-Za-z0-9]{6}\"\n"
      "after\\.sql:1: FIXED — Added CACHE 1 to CREATE SEQUENCE\n"
      "Fixed output written to: after-fixed\\.sql\n");
  EXPECT_TRUE(std::regex_match(result.err, expected)) << result.err;
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"after-fixed.sql", "after.sql", "big.sql"}));
  EXPECT_EQ(read_file(dir / "after-fixed.sql"), "CREATE SEQUENCE s CACHE 1;\n");
}

struct StackCase {
  std::string name;
  std::vector<std::string> args;
  std::string input;
  friend void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }
};

std::string nested(int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); }

std::string long_sum(int terms) {
  std::string sum = "1";
  for (int term = 1; term < terms; ++term) sum += "+1";
  return sum;
}

// What the program wrote, without the note AddressSanitizer prints
// ("==<pid>==WARNING: ...") the first time a run switches stacks.
std::string without_sanitizer_notes(const std::string& err) {
  std::string kept;
  std::size_t at = 0;
  while (at < err.size()) {
    const std::size_t end = std::min(err.find('\n', at), err.size() - 1) + 1;
    if (err.compare(at, 2, "==") != 0) kept.append(err, at, end - at);
    at = end;
  }
  return kept;
}

class SmallStackLimit : public ::testing::TestWithParam<StackCase> {};

// However small the stack limit, the run does what it does under the usual
// one; deep input goes on the guard's own stack segments as ever.
TEST_P(SmallStackLimit, ChangesNothingInTheRun) {
  TempDir dir;
  write_file(dir / "in.sql", GetParam().input);
  const RunResult usual = run_quelvo_lint({.args = GetParam().args, .cwd = dir.path()});
  const auto output = [&dir] { return std::filesystem::exists(dir / "out.sql") ? read_file(dir / "out.sql") : ""; };
  const std::string usual_output = output();
  for (const std::size_t kib : {16, 20, 24}) {
    std::filesystem::remove(dir / "out.sql");
    const RunResult limited = run_quelvo_lint(
        {.args = GetParam().args, .cwd = dir.path(), .stack_limit = kib * 1024, .without_environment = true});
    EXPECT_EQ(limited.exit_code, usual.exit_code) << kib << " KiB: " << limited.err;
    EXPECT_EQ(without_sanitizer_notes(limited.err), without_sanitizer_notes(usual.err)) << kib << " KiB";
    EXPECT_EQ(output(), usual_output) << kib << " KiB";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SmallStackLimit,
    ::testing::Values(
        StackCase{"Lint", {"in.sql"}, "CREATE TABLE t (id serial PRIMARY KEY);\nSELECT 1;\n"},
        StackCase{"Fix", {"--fix", "-o", "out.sql", "in.sql"}, "CREATE SEQUENCE s;\nSELECT 1;\n"},
        StackCase{"FixDeepNesting",
                  {"--fix", "-o", "out.sql", "in.sql"},
                  "CREATE SEQUENCE s;\nSELECT " + nested(40) + ", " + long_sum(5000) + ";\n"},
        StackCase{"FixMysql",
                  {"--fix", "--dialect", "mysql", "-o", "out.sql", "in.sql"},
                  "CREATE TABLE `t` (`id` int NOT NULL AUTO_INCREMENT, PRIMARY KEY (`id`));\n"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
