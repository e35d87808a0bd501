// What a report shows of its inputs: a statement's preview, the bytes read
// from a file or a pipe, and text made safe for a terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "chunks/statement_preview.h"
#include "cli/driver.h"
#include "cli/terminal_text.h"
#include "test_support.h"

namespace qlint {
namespace {

using testing::TempDir;
using testing::write_file;

struct PreviewCase {
  // Also becomes the generated test's name, so it must be unique within its suite and hold only
  // characters GoogleTest accepts there.
  std::string name;
  std::string statement;
  std::string expected;
  // GoogleTest finds this by argument-dependent lookup and prints the short name, not the raw
  // bytes of a long or ill-formed statement.
  friend void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }
};

class Preview : public ::testing::TestWithParam<PreviewCase> {};

// The expected texts fix an order: white space and secrets are dealt with first, and the 80
// characters are counted on the result. The ellipsis comes on top of the 80, and only if something
// other than white space was cut off.
TEST_P(Preview, CollapsesWhitespaceAndCutsAfterEightyCharacters) {
  EXPECT_EQ(preview_statement(GetParam().statement), GetParam().expected);
}

// The runs of x and a place a token at a chosen distance from the cut. In SecretCutInside, 62 x's
// and the 11 characters up to the opening quote make 73, so 7 stars fit before the ellipsis. In
// UriPasswordAcrossTheCut, 60 and 17 make 77, which leaves room for the 3 stars. Changing a run's
// length moves the cut and needs the expected text counted again.
INSTANTIATE_TEST_SUITE_P(
    Statements, Preview,
    ::testing::Values(
        PreviewCase{"WhitespaceRuns", " \tCREATE  TABLE\n\n\tt\r\n(id int)\n ", "CREATE TABLE t (id int)"},
        PreviewCase{"UnicodeWhitespace", "SELECT\u00a0\u30001\u2028FROM\u0085t", "SELECT 1 FROM t"},
        // Vertical tab and form feed are white space; the separators below
        // the blank are not.
        PreviewCase{"AsciiControls", "SELECT\v1\f\x1c\x1f", "SELECT 1 \x1c\x1f"},
        PreviewCase{"OnlyWhitespace", " \n\t ", ""},
        PreviewCase{"Empty", "", ""},
        PreviewCase{"ExactlyEighty", std::string(80, 'x'), std::string(80, 'x')},
        PreviewCase{"EightyOne", std::string(81, 'x'), std::string(80, 'x') + "…"},
        PreviewCase{"CountsCharactersNotBytes", [] {
                      // 81 characters of two bytes each make 162 bytes; a cut by bytes would keep
                      // only 40 of them.
                      std::string s;
                      for (int i = 0; i < 81; ++i) s += "é";
                      return s;
                    }(),
                    [] {
                      // The expected text keeps 80 whole characters, 160 bytes, before the
                      // ellipsis.
                      std::string s;
                      for (int i = 0; i < 80; ++i) s += "é";
                      return s + "…";
                    }()},
        // The mask is made before the cut: a secret that runs past the 80th
        // character shows none of its own characters.
        PreviewCase{"SecretAcrossTheCut", "ALTER ROLE app_user WITH LOGIN PASSWORD\n    'hunter2hunter2hunter2hunter2hunter2hunter2hunter2'",
                    "ALTER ROLE app_user WITH LOGIN PASSWORD '********'"},
        PreviewCase{"SecretCutInside", std::string(62, 'x') + " PASSWORD 'hunter2hunter2'",
                    std::string(62, 'x') + " PASSWORD '*******…"},
        // A verifier is masked from its quote: one whose quote is the 79th
        // character shows a star, not its first letter, though its prefix
        // runs far past the cut.
        PreviewCase{"VerifierAtTheCut", std::string(77, 'x') + " 'SCRAM-SHA-256$4096:abc'",
                    std::string(77, 'x') + " '*…"},
        PreviewCase{"Md5VerifierAtTheCut", std::string(77, 'x') + " 'md5a3556571e93b0d20722ba62be61e8c2d'",
                    std::string(77, 'x') + " '*…"},
        // A password inside a literal is masked before the cut too.
        PreviewCase{"UriPasswordAcrossTheCut", std::string(60, 'x') + " 'postgresql://u:hunter2hunter2@h/db'",
                    std::string(60, 'x') + " 'postgresql://u:***…"},
        PreviewCase{"SubscriptionConnectionString",
                    "CREATE SUBSCRIPTION s\n  CONNECTION 'host=db user=u password=hunter2'\n  PUBLICATION p",
                    "CREATE SUBSCRIPTION s CONNECTION '********' PUBLICATION p"},
        PreviewCase{"ConnectMetaCommand", "\\connect \"host=db password=hunter2\"", "\\connect '********'"},
        PreviewCase{"SecretFarPastTheCut", std::string(100, 'x') + " PASSWORD 'hunter2'",
                    std::string(80, 'x') + "…"},
        // A run's blank is a character: it may be the 80th, and the cut
        // follows it.
        PreviewCase{"BlankIsTheEightiethCharacter", std::string(79, 'a') + " \n b", std::string(79, 'a') + " …"},
        PreviewCase{"WhitespaceAfterTheEightiethIsNoCut", std::string(80, 'a') + " \u3000\n", std::string(80, 'a')},
        PreviewCase{"WideWhitespaceBeforeACutCharacter", std::string(80, 'a') + "\u3000b", std::string(80, 'a') + "…"},
        PreviewCase{"InvalidBytesAreReplaced", "SELECT \xff\xfe 1 \xc3",
                    "SELECT \xEF\xBF\xBD\xEF\xBF\xBD 1 \xEF\xBF\xBD"},
        PreviewCase{"MixedWidthsKeptWhole", "SELECT 'é€𝄞' FROM t", "SELECT 'é€𝄞' FROM t"},
        PreviewCase{"CollapsedBlankCounts", std::string(40, 'a') + "\n\n\n" + std::string(40, 'b'),
                    std::string(40, 'a') + " " + std::string(39, 'b') + "…"}),
    [](const auto& info) { return info.param.name; });

TEST(ReadInput, KeepsByteOrderMarkAndNulBytes) {
  TempDir dir;
  // The length is given because a constructor from a plain literal would stop at the NUL. It
  // counts 3 bytes of mark, 9 of statement, the NUL and the line end's 2: 15.
  const std::string text = std::string("\xEF\xBB\xBFSELECT 1;\0\r\n", 15);
  write_file(dir / "bom.sql", text);
  const auto read = read_input(InputSource{InputSource::Path{dir / "bom.sql"}});
  // This has to stop the test on a failed read, since std::get on the other alternative would
  // throw.
  ASSERT_TRUE(std::holds_alternative<InputBytes>(read));
  EXPECT_EQ(std::get<InputBytes>(read).view(), text);
}

// A regular file is read into a buffer of its size, a pipe into one that
// grows; the sizes are those around the growth step.
TEST(ReadInput, ReadsFilesAndPipesWholeAtEverySize) {
  TempDir dir;
  // Besides the sizes around 65536, 0 checks input that ends at once and 300001 one that needs
  // several growth steps.
  for (const std::size_t size : {0, 1, 65535, 65536, 65537, 300001}) {
    std::string text(size, ' ');
    // The letters repeat every 26 bytes, and 65536 is not a multiple of 26, so a block of that
    // size lost or read twice shifts the pattern and shows in the comparison.
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    write_file(dir / "in.sql", text);
    const int file = open((dir / "in.sql").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    // A new object for each size and each source, so that no buffer from an earlier read hides a
    // fault in growing.
    InputBytes from_file;
    // Zero means success. The descriptor stays the caller's: the test closes it after the read.
    EXPECT_EQ(from_file.read_all(file), 0);
    close(file);
    EXPECT_EQ(from_file.view(), text) << size;

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // A pipe holds a limited amount, so a large write blocks until someone reads. Writing from
    // this thread before the read would hang at the larger sizes, hence a second thread.
    std::thread writer([&] {
      ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
      // The reader sees the end of its input only once the write end is closed; without this,
      // read_all would wait for more.
      close(ends[1]);
    });
    InputBytes from_pipe;
    EXPECT_EQ(from_pipe.read_all(ends[0]), 0);
    // The thread uses text and ends by reference, so it must finish before this round's variables
    // go. Joining before the read end is closed also keeps the writer from writing to a pipe
    // without a reader.
    writer.join();
    close(ends[0]);
    EXPECT_EQ(from_pipe.view(), text) << size;
  }
}

TEST(ReadInput, RejectsEncodedSurrogatesAndOverlongForms) {
  TempDir dir;
  // In turn an encoded surrogate, an overlong form of the slash, and a value above U+10FFFF. Each
  // has the bit layout of UTF-8 but is not valid in it, so checking lead and continuation bytes
  // alone would let them in.
  for (const std::string bytes : {"\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80"}) {
    write_file(dir / "bad.sql", "SELECT '" + bytes + "'");
    const auto read = read_input(InputSource{InputSource::Path{dir / "bad.sql"}});
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(read));
    // The 8 characters before the sequence put its first byte at column 9, whichever of its bytes
    // proves it wrong.
    EXPECT_EQ(std::get<ReadFailure>(read).description, "file contained non-UTF-8 bytes, the first at line 1, column 9");
  }
}

struct BadBytePositionCase {
  std::string name;
  std::string text;
  std::string position;
  friend void PrintTo(const BadBytePositionCase& c, std::ostream* os) { *os << c.name; }
};

class BadBytePosition : public ::testing::TestWithParam<BadBytePositionCase> {};

// Lines end at a line feed, a carriage return and line feed, or a lone
// carriage return; columns count characters, not bytes.
TEST_P(BadBytePosition, NamesTheLineAndColumnOfTheFirstBadByte) {
  TempDir dir;
  write_file(dir / "bad.sql", GetParam().text);
  const auto read = read_input(InputSource{InputSource::Path{dir / "bad.sql"}});
  ASSERT_TRUE(std::holds_alternative<ReadFailure>(read));
  EXPECT_EQ(std::get<ReadFailure>(read).description,
            "file contained non-UTF-8 bytes, the first at " + GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadBytePosition,
    ::testing::Values(BadBytePositionCase{"FirstByte", "\xff", "line 1, column 1"},
                      BadBytePositionCase{"AfterLineFeeds", "SELECT 1;\n\nSELECT 'ab\x80\xff';", "line 3, column 11"},
                      BadBytePositionCase{"AfterCarriageReturnLineFeed", "SELECT 1;\r\nX\xc3", "line 2, column 2"},
                      BadBytePositionCase{"AfterLoneCarriageReturns", "a\rb\r\r\xfe", "line 1, column 6"},
                      BadBytePositionCase{"MultiByteCharactersCountOnce", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xc0",
                                          "line 1, column 4"},
                      BadBytePositionCase{"TruncatedAtTheEnd", "SELECT 1;\n--\xe2\x82", "line 2, column 3"}),
    [](const auto& info) { return info.param.name; });

struct EscapeCase {
  std::string name;
  std::string text;
  // Leaves out the "> " that the test puts in front.
  std::string shown;
  friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
};

class TerminalText : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(TerminalText, ShowsEveryControlAndFormatCharacterButTabEscaped) {
  // Starting from text already in the string shows that the function appends and leaves what was
  // there alone.
  std::string out = "> ";
  append_escaped_controls(out, GetParam().text);
  EXPECT_EQ(out, "> " + GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalText,
    ::testing::Values(EscapeCase{"TitleSequence", "a\x1b]0;pwned\x07" "b", "a\\x1b]0;pwned\\x07b"},
                      EscapeCase{"ClearScreen", "\x1b[2J", "\\x1b[2J"},
                      EscapeCase{"LineBreaksAndNul", std::string("a\r\nb\0", 5), "a\\x0d\\x0ab\\x00"},
                      EscapeCase{"Delete", "\x7f", "\\x7f"},
                      EscapeCase{"EightBitControlSequenceIntroducer", "\xc2\x9b" "2J", "\\u009b2J"},
                      EscapeCase{"TabAndPrintableTextKept", "a\tb \xc2\xa0\xc3\xa9\xe2\x80\x94", "a\tb \xc2\xa0\xc3\xa9\xe2\x80\x94"},
                      EscapeCase{"ControlsAtBothEndsAndSideBySide", "\x01\x02" "ab\xc2\x80\xc2\x9f" "c\x1f", "\\x01\\x02ab\\u0080\\u009fc\\x1f"},
                      EscapeCase{"LeadByteOfNoControlKept", "a\xc2\xc2\x85\xc2", "a\xc2\\u0085\xc2"},
                      EscapeCase{"RightToLeftOverride", "a\xe2\x80\xae" "cba", "a\\u202ecba"},
                      EscapeCase{"IsolatesAndMarks",
                                 "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9\xe2\x80\x8e\xe2\x80\x8f",
                                 "\\u2066\\u2067\\u2068\\u2069\\u200e\\u200f"},
                      EscapeCase{"LineAndParagraphSeparators", "a\xe2\x80\xa8" "b\xe2\x80\xa9" "c",
                                 "a\\u2028b\\u2029c"},
                      EscapeCase{"FormatCharactersOfEveryLength", "\xc2\xad\xd8\x80\xef\xbb\xbf\xf3\xa0\x80\x81",
                                 "\\u00ad\\u0600\\ufeff\\U000e0001"},
                      EscapeCase{"IllFormedBytesKept", "\xe2\x80" "a\xf3\xa0", "\xe2\x80" "a\xf3\xa0"},
                      EscapeCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

// Plain text is passed over several bytes at a time; a control character is
// escaped wherever it falls, and what only resembles one is kept.
TEST(TerminalTextRuns, EscapesAControlAfterAnyLengthOfPlainText) {
  // The tab and the no-break space are the lookalikes: one is below the blank, the other shares
  // its lead byte c2 with U+0085, and both must come out unchanged.
  const std::pair<std::string, std::string> characters[] = {
      {"\x1b", "\\x1b"},  {"\x7f", "\\x7f"},         {"\xc2\x85", "\\u0085"},
      {"\t", "\t"},        {"\xc2\xa0", "\xc2\xa0"}, {"\xe2\x80\xae", "\\u202e"}};
  for (const auto& [character, shown] : characters) {
    std::string plain;
    for (std::size_t length = 0; length <= 20; ++length) {
      std::string out;
      // Plain text on both sides shows that the scan also resumes correctly after the character,
      // not just that it stops there.
      append_escaped_controls(out, plain + character + plain);
      EXPECT_EQ(out, plain + shown + plain) << length;
      // Every fifth step adds a two-byte character, so the plain text is not all ASCII and byte
      // offsets run ahead of the count: after 20 steps it is 24 bytes long.
      plain += length % 5 == 4 ? "\xc3\xa9" : "x";
    }
  }
}

}  // namespace
}  // namespace qlint
