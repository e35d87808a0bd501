// Fix mode against destinations that are not plain files, outputs that would
// land on another input, and the modes of the files it writes: nothing but
// the destination's own bytes may change, and a device or FIFO stays what it
// is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "test_support.h"

namespace qlint::testing {
namespace {

namespace fs = std::filesystem;

// A script --fix writes back unchanged; its own name, since unity builds put
// test files with a shared anonymous namespace into one translation unit.
const std::string SCRIPT_LEFT_AS_IS = "COMMENT ON TABLE items IS 'catalogue';\n";

// Wherever the build lies, even below a directory that only its owner can
// enter, the unprivileged user can start the program the tests run.
TEST(UnprivilegedRun, StartsTheProgram) {
  TempDir dir;
  hand_to_unprivileged_user(dir);
  const RunResult result = run_quelvo_lint({.args = {"--version"}, .cwd = dir.path(), .unprivileged = true});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_TRUE(result.out.starts_with("quelvo-lint ")) << result.out;
}

std::string drain(int fd) {
  std::string data;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) data.append(buffer, static_cast<std::size_t>(got));
  return data;
}

struct FifoCase {
  std::string name;
  // What -o names: the FIFO itself or a symbolic link to it, as /dev/stdout is.
  std::string dest;
  friend void PrintTo(const FifoCase& c, std::ostream* os) { *os << c.name; }
};

class FifoDestination : public ::testing::TestWithParam<FifoCase> {};

TEST_P(FifoDestination, IsWrittenIntoAndStaysAFifo) {
  TempDir dir;
  write_file(dir / "schema.sql", SCRIPT_LEFT_AS_IS);
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_symlink("pipe", dir / "link");
  hand_to_unprivileged_user(dir);
  // The reader is there before the program opens the FIFO; the fixed SQL fits
  // in the pipe's buffer, so the program never waits for it.
  const int reader = open((dir / "pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const RunResult result =
      run_quelvo_lint({.args = {"--fix", "-o", GetParam().dest, "schema.sql"}, .cwd = dir.path(), .unprivileged = true});
  const std::string received = drain(reader);
  close(reader);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Fixed output written to: " + GetParam().dest + "\n");
  EXPECT_EQ(received, SCRIPT_LEFT_AS_IS);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "pipe")));
  EXPECT_TRUE(is_symlink(dir / "link"));
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link", "pipe", "schema.sql"}));
}

INSTANTIATE_TEST_SUITE_P(Paths, FifoDestination,
                         ::testing::Values(FifoCase{"TheFifo", "pipe"}, FifoCase{"ALinkToIt", "link"}),
                         [](const auto& info) { return info.param.name; });

TEST(FifoDestination, WithoutAReaderFailsInsteadOfWaiting) {
  TempDir dir;
  write_file(dir / "schema.sql", SCRIPT_LEFT_AS_IS);
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  hand_to_unprivileged_user(dir);
  const RunResult result =
      run_quelvo_lint({.args = {"--fix", "-o", "pipe", "schema.sql"}, .cwd = dir.path(), .unprivileged = true});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_TRUE(result.err.starts_with("Error writing 'pipe': No such device or address at path ")) << result.err;
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "pipe")));
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"pipe", "schema.sql"}));
}

// A link into /proc/self/fd, as /dev/stdout is, reaches the program's own
// standard output; the link is the system's and must stay. The run keeps the
// test's user: the standard-output pipe is the test's, which another user
// may not open again.
TEST(DescriptorAliasDestination, WritesToTheDescriptorAndKeepsTheLink) {
  TempDir dir;
  write_file(dir / "schema.sql", SCRIPT_LEFT_AS_IS);
  fs::create_symlink("/proc/self/fd/1", dir / "stdout");
  const RunResult result = run_quelvo_lint({.args = {"--fix", "-o", "stdout", "schema.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, SCRIPT_LEFT_AS_IS);
  EXPECT_TRUE(is_symlink(dir / "stdout"));
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"schema.sql", "stdout"}));
}

TEST(DeviceDestination, IsWrittenIntoAndStaysTheDevice) {
  TempDir dir;
  write_file(dir / "schema.sql", SCRIPT_LEFT_AS_IS);
  // The null device's numbers: whatever is written is discarded.
  const dev_t null_device = makedev(1, 3);
  if (mknod((dir / "null").c_str(), S_IFCHR | 0666, null_device) != 0) {
    GTEST_SKIP() << "making a device node needs root: " << std::strerror(errno);
  }
  const int probe = open((dir / "null").c_str(), O_WRONLY | O_CLOEXEC);
  if (probe < 0) GTEST_SKIP() << "devices cannot be opened on this file system: " << std::strerror(errno);
  close(probe);
  hand_to_unprivileged_user(dir);
  const RunResult result =
      run_quelvo_lint({.args = {"--fix", "-o", "null", "schema.sql"}, .cwd = dir.path(), .unprivileged = true});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Fixed output written to: null\n");
  struct stat after {};
  ASSERT_EQ(lstat((dir / "null").c_str(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_rdev, null_device);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"null", "schema.sql"}));
}

// A device that takes no bytes fails the write with its own error.
TEST(DeviceDestination, ThatRefusesTheBytesFailsWithItsError) {
  TempDir dir;
  write_file(dir / "schema.sql", SCRIPT_LEFT_AS_IS);
  const RunResult result = run_quelvo_lint({.args = {"--fix", "-o", "/dev/full", "schema.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "Error writing '/dev/full': No space left on device at path \"/dev/full\"\n");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"schema.sql"}));
}

class DirectoryDestination : public ::testing::TestWithParam<std::string> {};

// A directory is no file to replace, whether -o names it or a symbolic link
// to it; the link stays a link.
TEST_P(DirectoryDestination, IsRefusedAndLeftAsItWas) {
  TempDir dir;
  write_file(dir / "schema.sql", SCRIPT_LEFT_AS_IS);
  write_file(dir / "out/keep", "kept\n");
  fs::create_directory_symlink("out", dir / "link");
  hand_to_unprivileged_user(dir);
  const RunResult result =
      run_quelvo_lint({.args = {"--fix", "-o", GetParam(), "schema.sql"}, .cwd = dir.path(), .unprivileged = true});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "Error writing '" + GetParam() + "': Is a directory\n");
  EXPECT_TRUE(is_symlink(dir / "link"));
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link", "out", "schema.sql"}));
  EXPECT_EQ(dir.entries("out"), (std::vector<std::string>{"keep"}));
}

INSTANTIATE_TEST_SUITE_P(Paths, DirectoryDestination, ::testing::Values("out", "link"));

// How the input reaches the program.
enum class Source : std::uint8_t { File, FileAsStandardInput, Pipe };

struct OutputModeCase {
  std::string name;
  Source source;
  unsigned input_mode;
  unsigned umask;
  // -o names out.sql; else the destination is the one beside the input.
  bool named;
  // The destination is a file already, with this mode.
  std::optional<unsigned> existing_mode;
  unsigned expected_mode;
  friend void PrintTo(const OutputModeCase& c, std::ostream* os) { *os << c.name; }
};

class OutputMode : public ::testing::TestWithParam<OutputModeCase> {};

// A fixed script holds what its input held (a role's password, say): an
// output, new or replaced, is never more readable than the input, nor than
// the umask lets a new file be; the mode of a file replaced, which anyone who
// could write the directory may have set, counts for nothing.
TEST_P(OutputMode, IsTheInputsNarrowedByTheUmask) {
  const OutputModeCase& c = GetParam();
  TempDir dir;
  write_file(dir / "roles.sql", SCRIPT_LEFT_AS_IS);
  fs::permissions(dir / "roles.sql", fs::perms(c.input_mode));
  const std::string dest = c.named ? "out.sql" : "roles-fixed.sql";
  if (c.existing_mode) {
    write_file(dir / dest, "stale");
    fs::permissions(dir / dest, fs::perms(*c.existing_mode));
  }
  hand_to_unprivileged_user(dir);
  std::vector<std::string> args = {"--fix"};
  if (c.named) args.insert(args.end(), {"-o", dest});
  args.push_back(c.source == Source::File ? "roles.sql" : "-");
  const RunResult result = run_quelvo_lint(
      {.args = args,
       .stdin_data = c.source == Source::Pipe ? std::optional<std::string>(SCRIPT_LEFT_AS_IS) : std::nullopt,
       .stdin_file = c.source == Source::FileAsStandardInput ? std::optional<std::string>(dir / "roles.sql")
                                                             : std::nullopt,
       .cwd = dir.path(),
       .umask = c.umask,
       .unprivileged = true});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "Fixed output written to: " + dest + "\n");
  EXPECT_EQ(file_mode(dir / dest), c.expected_mode);
  EXPECT_EQ(read_file(dir / dest), SCRIPT_LEFT_AS_IS);
  EXPECT_EQ(file_mode(dir / "roles.sql"), c.input_mode);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OutputMode,
    ::testing::Values(
        OutputModeCase{"OwnerOnlyInput", Source::File, 0600, 022, false, std::nullopt, 0600},
        OutputModeCase{"OwnerOnlyInputToANamedPath", Source::File, 0600, 022, true, std::nullopt, 0600},
        OutputModeCase{"GroupReadableInput", Source::File, 0640, 022, false, std::nullopt, 0640},
        OutputModeCase{"ReadOnlyInput", Source::File, 0400, 022, false, std::nullopt, 0400},
        OutputModeCase{"InputReadableByAll", Source::File, 0644, 022, false, std::nullopt, 0644},
        OutputModeCase{"UmaskNarrowerThanTheInput", Source::File, 0644, 077, false, std::nullopt, 0600},
        OutputModeCase{"GroupWritableUnderItsUmask", Source::File, 0664, 002, true, std::nullopt, 0664},
        OutputModeCase{"NoUmask", Source::File, 0666, 0, false, std::nullopt, 0666},
        OutputModeCase{"ExecutableInputGivesNoExecuteBit", Source::File, 0755, 022, false, std::nullopt, 0644},
        OutputModeCase{"OwnerOnlyFileAsStandardInput", Source::FileAsStandardInput, 0600, 022, true,
                       std::nullopt, 0600},
        OutputModeCase{"ReadableFileAsStandardInput", Source::FileAsStandardInput, 0644, 022, true,
                       std::nullopt, 0644},
        // Whose bytes a pipe carried is not known: its reader's alone.
        OutputModeCase{"PipedStandardInput", Source::Pipe, 0644, 022, true, std::nullopt, 0600},
        OutputModeCase{"ReplacedOutputMoreReadableThanTheInput", Source::File, 0600, 022, false, 0644, 0600},
        OutputModeCase{"ReplacedNamedOutput", Source::File, 0600, 022, true, 0604, 0600},
        OutputModeCase{"ReplacedOutputWritableByAll", Source::File, 0600, 077, false, 0666, 0600},
        OutputModeCase{"ReplacedOutputNarrowerThanTheInput", Source::File, 0644, 022, true, 0400, 0644},
        OutputModeCase{"ReplacedOutputUnderANarrowUmask", Source::File, 0644, 077, false, 0460, 0600},
        OutputModeCase{"ReplacedOutputOfAPipedInput", Source::Pipe, 0644, 022, true, 0644, 0600}),
    [](const auto& info) { return info.param.name; });

// What stands at the name chosen beside the input is never followed nor
// written into: a repository may hold a link there to a device or anywhere.
// It is replaced by the fixed file, with the mode a new output gets, and what
// it led to stays as it was.
struct DefaultEntryCase {
  std::string name;
  // Makes roles-fixed.sql in the directory.
  std::function<void(const TempDir&)> plant;
  // Checks that what the entry led to is as it was.
  std::function<void(const TempDir&)> left_alone;
  friend void PrintTo(const DefaultEntryCase& c, std::ostream* os) { *os << c.name; }
};

class DefaultDestinationEntry : public ::testing::TestWithParam<DefaultEntryCase> {};

TEST_P(DefaultDestinationEntry, IsReplacedByTheFixedFile) {
  TempDir dir;
  write_file(dir / "roles.sql", SCRIPT_LEFT_AS_IS);
  fs::permissions(dir / "roles.sql", fs::perms(0600));
  GetParam().plant(dir);
  hand_to_unprivileged_user(dir);
  const RunResult result =
      run_quelvo_lint({.args = {"--fix", "roles.sql"}, .cwd = dir.path(), .unprivileged = true});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "Fixed output written to: roles-fixed.sql\n");
  // Read only once it is a file: a FIFO left there would block the read.
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "roles-fixed.sql")));
  EXPECT_EQ(read_file(dir / "roles-fixed.sql"), SCRIPT_LEFT_AS_IS);
  EXPECT_EQ(file_mode(dir / "roles-fixed.sql"), 0600u);
  GetParam().left_alone(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DefaultDestinationEntry,
    ::testing::Values(
        DefaultEntryCase{"ALinkToADevice", [](const TempDir& dir) { fs::create_symlink("/dev/null", dir / "roles-fixed.sql"); },
                         [](const TempDir&) { EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null"))); }},
        DefaultEntryCase{"ALinkToAFifo",
                         [](const TempDir& dir) {
                           ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
                           fs::create_symlink("pipe", dir / "roles-fixed.sql");
                         },
                         [](const TempDir& dir) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "pipe"))); }},
        DefaultEntryCase{"AFifo",
                         [](const TempDir& dir) { ASSERT_EQ(mkfifo((dir / "roles-fixed.sql").c_str(), 0600), 0); },
                         [](const TempDir& dir) {
                           EXPECT_EQ(dir.entries(), (std::vector<std::string>{"roles-fixed.sql", "roles.sql"}));
                         }},
        DefaultEntryCase{"ALinkToADirectory",
                         [](const TempDir& dir) {
                           write_file(dir / "out/keep", "kept\n");
                           fs::create_directory_symlink("out", dir / "roles-fixed.sql");
                         },
                         [](const TempDir& dir) {
                           EXPECT_EQ(dir.entries("out"), std::vector<std::string>{"keep"});
                           EXPECT_EQ(read_file(dir / "out/keep"), "kept\n");
                         }},
        // The new file takes the input's mode, not that of the file the link
        // led to.
        DefaultEntryCase{"ALinkToAFileReadableByAll",
                         [](const TempDir& dir) {
                           write_file(dir / "shared.sql", "shared\n");
                           fs::permissions(dir / "shared.sql", fs::perms(0644));
                           fs::create_symlink("shared.sql", dir / "roles-fixed.sql");
                         },
                         [](const TempDir& dir) {
                           EXPECT_EQ(read_file(dir / "shared.sql"), "shared\n");
                           EXPECT_EQ(file_mode(dir / "shared.sql"), 0644u);
                         }},
        DefaultEntryCase{"ALinkToNothing",
                         [](const TempDir& dir) { fs::create_symlink("missing.sql", dir / "roles-fixed.sql"); },
                         [](const TempDir& dir) { EXPECT_FALSE(fs::exists(dir / "missing.sql")); }}),
    [](const auto& info) { return info.param.name; });

// A stream the user names is written into and stays what it is.
struct NamedStreamCase {
  std::string name;
  std::string dest;
  std::string expected_out;
  friend void PrintTo(const NamedStreamCase& c, std::ostream* os) { *os << c.name; }
};

class NamedStreamDestination : public ::testing::TestWithParam<NamedStreamCase> {};

// The run keeps the test's user: standard output is the test's pipe, which
// another user may not open again.
TEST_P(NamedStreamDestination, IsWrittenInto) {
  const NamedStreamCase& c = GetParam();
  TempDir dir;
  write_file(dir / "schema.sql", SCRIPT_LEFT_AS_IS);
  const RunResult result = run_quelvo_lint({.args = {"--fix", "-o", c.dest, "schema.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Fixed output written to: " + c.dest + "\n");
  EXPECT_EQ(result.out, c.expected_out);
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null")));
  EXPECT_TRUE(is_symlink("/dev/stdout"));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"schema.sql"});
}

INSTANTIATE_TEST_SUITE_P(Paths, NamedStreamDestination,
                         ::testing::Values(NamedStreamCase{"DevNull", "/dev/null", ""},
                                           NamedStreamCase{"DevStdout", "/dev/stdout", SCRIPT_LEFT_AS_IS}),
                         [](const auto& info) { return info.param.name; });

// Root fixes its owner-only script in a shared directory where another user
// has already made the output, readable and writable by all: root may replace
// it, and the output root writes is its own, with the input's mode.
TEST(ReplacedOutputFile, OfAnotherUserInASharedDirectoryIsNoWiderThanTheInput) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  TempDir dir;
  fs::permissions(dir.path(), fs::perms(01777));
  write_file(dir / "roles.sql", SCRIPT_LEFT_AS_IS);
  fs::permissions(dir / "roles.sql", fs::perms(0600));
  write_file(dir / "roles-fixed.sql", "planted");
  ASSERT_EQ(chown((dir / "roles-fixed.sql").c_str(), NOBODY, NOBODY), 0);
  fs::permissions(dir / "roles-fixed.sql", fs::perms(0666));
  const RunResult result = run_quelvo_lint({.args = {"--fix", "roles.sql"}, .cwd = dir.path(), .umask = 077});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(read_file(dir / "roles-fixed.sql"), SCRIPT_LEFT_AS_IS);
  EXPECT_EQ(file_mode(dir / "roles-fixed.sql"), 0600u);
  struct stat output {};
  ASSERT_EQ(lstat((dir / "roles-fixed.sql").c_str(), &output), 0);
  EXPECT_EQ(output.st_uid, 0u);
}

struct CollisionCase {
  std::string name;
  std::vector<std::string> inputs;
  std::string message;
  friend void PrintTo(const CollisionCase& c, std::ostream* os) { *os << c.name; }
};

class OutputOntoAnotherInput : public ::testing::TestWithParam<CollisionCase> {};

// The directory holds a.sql to g.sql, a-fixed.sql, a hard link to b.sql named
// c-fixed.sql, a link named alias.sql to d-fixed.sql (not there yet), the
// links e-fixed.sql to e.sql, f-fixed.sql to b.sql and g-fixed.sql to a file
// not there, a link named linked to the directory itself and a subdirectory;
// no run here may change any of them or add a file.
TEST_P(OutputOntoAnotherInput, IsAUsageErrorAndNothingIsWritten) {
  TempDir dir;
  const std::vector<std::pair<std::string, std::string>> files = {
      {"a.sql", "CREATE SEQUENCE a;\n"},
      {"a-fixed.sql", "CREATE TABLE precious (id int PRIMARY KEY);\n"},
      {"b.sql", "CREATE TABLE kept (id int PRIMARY KEY);\n"},
      {"c.sql", "CREATE SEQUENCE c;\n"},
      {"d.sql", "CREATE SEQUENCE d;\n"},
      {"e.sql", "CREATE SEQUENCE e;\n"},
      {"f.sql", "CREATE SEQUENCE f;\n"},
      {"g.sql", "CREATE SEQUENCE g;\n"}};
  for (const auto& [name, contents] : files) write_file(dir / name, contents);
  fs::create_hard_link(dir / "b.sql", dir / "c-fixed.sql");
  const std::vector<std::string> links = {"alias.sql", "e-fixed.sql", "f-fixed.sql", "g-fixed.sql"};
  fs::create_symlink("d-fixed.sql", dir / "alias.sql");
  fs::create_symlink("e.sql", dir / "e-fixed.sql");
  fs::create_symlink("b.sql", dir / "f-fixed.sql");
  fs::create_symlink("nowhere.sql", dir / "g-fixed.sql");
  fs::create_directory_symlink(".", dir / "linked");
  fs::create_directory(dir / "sub");
  hand_to_unprivileged_user(dir);
  std::vector<std::string> args = {"--fix"};
  args.insert(args.end(), GetParam().inputs.begin(), GetParam().inputs.end());
  const RunResult result = run_quelvo_lint({.args = args, .cwd = dir.path(), .unprivileged = true});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.err, GetParam().message);
  EXPECT_EQ(result.out, "");
  for (const auto& [name, contents] : files) EXPECT_EQ(read_file(dir / name), contents) << name;
  for (const std::string& link : links) EXPECT_TRUE(is_symlink(dir / link)) << link;
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a-fixed.sql", "a.sql", "alias.sql", "b.sql", "c-fixed.sql",
                                                     "c.sql", "d.sql", "e-fixed.sql", "e.sql", "f-fixed.sql",
                                                     "f.sql", "g-fixed.sql", "g.sql", "linked", "sub"}));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, OutputOntoAnotherInput,
    ::testing::Values(
        CollisionCase{"ALaterInput",
                      {"b.sql", "a.sql", "a-fixed.sql"},
                      "Error: output path 'a-fixed.sql' for input 'a.sql' would overwrite input 'a-fixed.sql'. "
                      "Nothing was written.\n"},
        CollisionCase{"AnEarlierInput",
                      {"a-fixed.sql", "a.sql"},
                      "Error: output path 'a-fixed.sql' for input 'a.sql' would overwrite input 'a-fixed.sql'. "
                      "Nothing was written.\n"},
        CollisionCase{"AnInputByAnotherPath",
                      {"sub/../a-fixed.sql", "./a.sql"},
                      "Error: output path './a-fixed.sql' for input './a.sql' would overwrite input "
                      "'sub/../a-fixed.sql'. Nothing was written.\n"},
        CollisionCase{"AHardLinkToAnInput",
                      {"c.sql", "b.sql"},
                      "Error: output path 'c-fixed.sql' for input 'c.sql' would overwrite input 'b.sql'. "
                      "Nothing was written.\n"},
        // The first output would be made, then read back as the second input.
        CollisionCase{"ALaterInputNotMadeYet",
                      {"d.sql", "d-fixed.sql"},
                      "Error: output path 'd-fixed.sql' for input 'd.sql' would overwrite input 'd-fixed.sql'. "
                      "Nothing was written.\n"},
        CollisionCase{"ALaterInputNotMadeYetByAnotherPath",
                      {"./d.sql", "sub/../d-fixed.sql"},
                      "Error: output path './d-fixed.sql' for input './d.sql' would overwrite input "
                      "'sub/../d-fixed.sql'. Nothing was written.\n"},
        CollisionCase{"ALaterInputNotMadeYetThroughALinkedDirectory",
                      {"linked/d.sql", "d-fixed.sql"},
                      "Error: output path 'linked/d-fixed.sql' for input 'linked/d.sql' would overwrite input "
                      "'d-fixed.sql'. Nothing was written.\n"},
        CollisionCase{"ALinkToALaterOutput",
                      {"d.sql", "alias.sql"},
                      "Error: output path 'd-fixed.sql' for input 'd.sql' would overwrite input 'alias.sql'. "
                      "Nothing was written.\n"},
        // The first output would replace the link the second input is read
        // through, which would then read the fixed text.
        CollisionCase{"ALinkToItsInputThatIsALaterInput",
                      {"e.sql", "e-fixed.sql"},
                      "Error: output path 'e-fixed.sql' for input 'e.sql' would overwrite input 'e-fixed.sql'. "
                      "Nothing was written.\n"},
        CollisionCase{"ALinkToItsInputThatIsAnEarlierInput",
                      {"e-fixed.sql", "e.sql"},
                      "Error: output path 'e-fixed.sql' for input 'e.sql' would overwrite input 'e-fixed.sql'. "
                      "Nothing was written.\n"},
        CollisionCase{"ALinkToAnotherInput",
                      {"f.sql", "b.sql"},
                      "Error: output path 'f-fixed.sql' for input 'f.sql' would overwrite input 'b.sql'. "
                      "Nothing was written.\n"},
        CollisionCase{"ALinkAnInputIsReadThroughThatLeadsNowhere",
                      {"g.sql", "g-fixed.sql"},
                      "Error: output path 'g-fixed.sql' for input 'g.sql' would overwrite input 'g-fixed.sql'. "
                      "Nothing was written.\n"},
        // Each would be written over the one before, and only the last
        // input's fixes would be left.
        CollisionCase{"TwoInputsWithOneDefaultOutput",
                      {"b.sql", "c", "c."},
                      "Error: inputs 'c' and 'c.' would both be fixed into 'c-fixed'. Nothing was written.\n"},
        CollisionCase{"OneInputTwiceByTwoPaths",
                      {"b.sql", "sub/../b.sql"},
                      "Error: inputs 'b.sql' and 'sub/../b.sql' would both be fixed into 'sub/../b-fixed.sql'. "
                      "Nothing was written.\n"},
        CollisionCase{"TwoInputsWhoseOutputsMeetThroughALinkedDirectory",
                      {"linked/d.sql", "d.sql"},
                      "Error: inputs 'linked/d.sql' and 'd.sql' would both be fixed into 'd-fixed.sql'. "
                      "Nothing was written.\n"}),
    [](const auto& info) { return info.param.name; });

// Alone in its run, an input's default destination that is a link to that
// input is replaced by the fixed file, as any destination that is not the
// input's own entry is; the input is left as it was.
TEST(OutputOntoALinkToItsOnlyInput, ReplacesTheLink) {
  TempDir dir;
  write_file(dir / "e.sql", "CREATE SEQUENCE e;\n");
  fs::create_symlink("e.sql", dir / "e-fixed.sql");
  const RunResult result = run_quelvo_lint({.args = {"--fix", "e.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(read_file(dir / "e.sql"), "CREATE SEQUENCE e;\n");
  EXPECT_FALSE(is_symlink(dir / "e-fixed.sql"));
  EXPECT_EQ(read_file(dir / "e-fixed.sql"), "CREATE SEQUENCE e CACHE 1;\n");
}

// A pipe read through a path has no file that a destination could replace:
// its fix is written wherever -o says.
class PipedInput : public ::testing::TestWithParam<std::string> {};

TEST_P(PipedInput, IsFixedIntoTheOutputFile) {
  TempDir dir;
  const RunResult result = run_quelvo_lint(
      {.args = {"--fix", "-o", "out.sql", GetParam()}, .stdin_data = SCRIPT_LEFT_AS_IS, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "Fixed output written to: out.sql\n");
  EXPECT_EQ(read_file(dir / "out.sql"), SCRIPT_LEFT_AS_IS);
}

INSTANTIATE_TEST_SUITE_P(Paths, PipedInput, ::testing::Values("/dev/stdin", "/dev/fd/0", "/proc/self/fd/0"));

// Written into, the pipe would hold the fix for nobody to read.
TEST(PipedInput, IsNotItsOwnOutput) {
  TempDir dir;
  const RunResult result = run_quelvo_lint(
      {.args = {"--fix", "-o", "/dev/stdin", "/dev/stdin"}, .stdin_data = SCRIPT_LEFT_AS_IS, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            "Error: output path '/dev/stdin' is the same as input '/dev/stdin'. Use a different output path.\n");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{});
}

// A descriptor's name as -o is written into at the end of whatever the
// descriptor is open on: where that is the input, by whatever path or
// descriptor the input is read, the fix would be appended to it.
struct DescriptorOntoInputCase {
  std::string name;
  std::string dest;
  std::string input;
  // Where in.sql is open besides the input's own reading.
  bool standard_input = false;
  bool descriptor_3 = false;
  bool standard_output = false;
  friend void PrintTo(const DescriptorOntoInputCase& c, std::ostream* os) { *os << c.name; }
};

class OutputOntoItsInput : public ::testing::TestWithParam<DescriptorOntoInputCase> {};

TEST_P(OutputOntoItsInput, IsRefusedAndTheInputKept) {
  const DescriptorOntoInputCase& c = GetParam();
  TempDir dir;
  const std::string script = "CREATE SEQUENCE s;\n";
  write_file(dir / "in.sql", script);
  const std::string in = dir / "in.sql";
  const RunResult result = run_quelvo_lint(
      {.args = {"--fix", "-o", c.dest, c.input},
       .stdin_file = c.standard_input ? std::optional<std::string>(in) : std::nullopt,
       .cwd = dir.path(),
       .stdout_appended_to = c.standard_output ? std::optional<std::string>(in) : std::nullopt,
       .descriptor_3_file = c.descriptor_3 ? std::optional<std::string>(in) : std::nullopt});
  EXPECT_EQ(result.exit_code, 1);
  const std::string shown_input = c.input == "-" ? "<stdin>" : c.input;
  EXPECT_EQ(result.err, "Error: output path '" + c.dest + "' is the same as input '" + shown_input +
                            "'. Use a different output path.\n");
  EXPECT_EQ(read_file(in), script);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"in.sql"});
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OutputOntoItsInput,
    ::testing::Values(
        DescriptorOntoInputCase{
            .name = "DevStdinOpenOnIt", .dest = "/dev/stdin", .input = "in.sql", .standard_input = true},
        DescriptorOntoInputCase{.name = "DevFdOpenOnIt", .dest = "/dev/fd/3", .input = "in.sql", .descriptor_3 = true},
        DescriptorOntoInputCase{
            .name = "ProcSelfFdOpenOnIt", .dest = "/proc/self/fd/3", .input = "in.sql", .descriptor_3 = true},
        DescriptorOntoInputCase{
            .name = "DevStdoutAppendedToIt", .dest = "/dev/stdout", .input = "in.sql", .standard_output = true},
        DescriptorOntoInputCase{.name = "ReadThroughOneDescriptorWrittenThroughAnother",
                                .dest = "/dev/fd/3",
                                .input = "/dev/stdin",
                                .standard_input = true,
                                .descriptor_3 = true},
        DescriptorOntoInputCase{.name = "StandardInputWrittenThroughADescriptor",
                                .dest = "/dev/fd/3",
                                .input = "-",
                                .standard_input = true,
                                .descriptor_3 = true},
        // The rename would put the fix where the input was, as the same-file
        // refusal keeps from an input read by its path.
        DescriptorOntoInputCase{
            .name = "StandardInputsFileByItsPath", .dest = "in.sql", .input = "-", .standard_input = true}),
    [](const auto& info) { return info.param.name; });

// An input that is no file (a pipe), or that is read through an open
// descriptor's name, has nothing beside it: without -o its fix goes to
// standard output, or into the JSON document, as standard input's does, and
// nothing is made beside its name in /dev or /proc.
struct StreamInputCase {
  std::string name;
  std::string input;
  // Standard input is the file in.sql, as "< in.sql" makes it, not a pipe.
  bool from_file;
  bool json;
  friend void PrintTo(const StreamInputCase& c, std::ostream* os) { *os << c.name; }
};

class StreamInput : public ::testing::TestWithParam<StreamInputCase> {};

TEST_P(StreamInput, IsFixedToStandardOutput) {
  const StreamInputCase& c = GetParam();
  TempDir dir;
  write_file(dir / "in.sql", "CREATE SEQUENCE s;\n");
  hand_to_unprivileged_user(dir);
  std::vector<std::string> args = {"--fix", c.input};
  if (c.json) args.insert(args.begin(), {"--format", "json"});
  // A file is opened for the unprivileged user, who may not make files in
  // /dev; a pipe the tests make opens by its name for their own user only.
  const RunResult result = run_quelvo_lint(
      {.args = args,
       .stdin_data = c.from_file ? std::nullopt : std::optional<std::string>("CREATE SEQUENCE s;\n"),
       .stdin_file = c.from_file ? std::optional<std::string>(dir / "in.sql") : std::nullopt,
       .cwd = dir.path(),
       .unprivileged = c.from_file});
  EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
  const std::string fixed = "CREATE SEQUENCE s CACHE 1;\n";
  if (c.json) {
    const nlohmann::json file = nlohmann::json::parse(result.out)["files"][0];
    EXPECT_EQ(file["fixed_sql"], fixed) << result.out;
    EXPECT_TRUE(file["error"].is_null()) << result.out;
    EXPECT_TRUE(file["output_file"].is_null()) << result.out;
  } else {
    EXPECT_EQ(result.out, fixed);
    EXPECT_EQ(result.err, c.input + ":1: FIXED — Added CACHE 1 to CREATE SEQUENCE\n");
  }
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"in.sql"});
  EXPECT_FALSE(fs::exists(fs::path(c.input).parent_path() / (fs::path(c.input).filename().string() + "-fixed")));
}

INSTANTIATE_TEST_SUITE_P(
    Names, StreamInput,
    ::testing::Values(StreamInputCase{"DevStdinOfAFile", "/dev/stdin", true, false},
                      StreamInputCase{"DevFdOfAFile", "/dev/fd/0", true, false},
                      StreamInputCase{"ProcFdOfAFileAsJson", "/proc/self/fd/0", true, true},
                      StreamInputCase{"DevFdOfAPipe", "/dev/fd/0", false, false},
                      StreamInputCase{"ProcFdOfAPipeAsJson", "/proc/self/fd/0", false, true}),
    [](const auto& info) { return info.param.name; });

// The input is a FIFO whose directory is removed while the program reads it:
// the path it was read by leads nowhere when the fix is written.
TEST(VanishedInput, IsFixedIntoTheOutputFile) {
  TempDir dir;
  fs::create_directory(dir / "gone");
  ASSERT_EQ(mkfifo((dir / "gone/schema.sql").c_str(), 0600), 0);
  const auto feed_then_remove = [&](int) {
    int writer = -1;
    // The program opens the FIFO soon after it starts; a writer opened
    // without waiting succeeds once it has.
    for (int tries = 0; writer < 0 && tries < 1000; ++tries) {
      writer = open((dir / "gone/schema.sql").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer < 0) usleep(10'000);
    }
    ASSERT_GE(writer, 0) << "the program never opened its input";
    ASSERT_EQ(write(writer, SCRIPT_LEFT_AS_IS.data(), SCRIPT_LEFT_AS_IS.size()),
              static_cast<ssize_t>(SCRIPT_LEFT_AS_IS.size()));
    fs::remove_all(dir / "gone");
    close(writer);
  };
  const RunResult result = run_quelvo_lint(
      {.args = {"--fix", "-o", "out.sql", "gone/schema.sql"}, .cwd = dir.path(), .while_running = feed_then_remove});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "Fixed output written to: out.sql\n");
  EXPECT_EQ(read_file(dir / "out.sql"), SCRIPT_LEFT_AS_IS);
}

}  // namespace
}  // namespace qlint::testing
