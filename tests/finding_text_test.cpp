// What a finding's texts keep: a literal as it stands, anything else copied
// once and shared by every copy of the finding.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/finding_text.h"
#include "chunks/statement_chunk.h"
#include "chunks/statement_preview.h"

namespace qlint {
namespace {

TEST(FindingText, ALiteralIsHeldWithoutACopy) {
  static constexpr char kSuggestion[] = "Remove the clause.";
  const FindingText text = kSuggestion;
  EXPECT_EQ(text.view().data(), kSuggestion);
  EXPECT_EQ(text.view(), "Remove the clause.");
  static constexpr std::string_view kTableEntry = "Add PRIMARY KEY constraints at table creation time.";
  const FindingText entry = FindingText::lasting(kTableEntry);
  const FindingText copy = entry;
  EXPECT_EQ(copy.view().data(), kTableEntry.data());
  EXPECT_EQ(copy.view().size(), kTableEntry.size());
}

// A text made at run time must outlive what it was made from: the rules hand
// over formatted strings and views of statements that end before the report.
TEST(FindingText, ARunTimeTextOutlivesItsSource) {
  std::vector<FindingText> texts;
  {
    std::string formatted = "Column `id` uses SERIAL.";
    std::string statement = "CREATE TABLE t (id serial)";
    const char* pointer = statement.c_str();
    texts.emplace_back(formatted);
    texts.emplace_back(std::string_view(statement).substr(0, 12));
    texts.push_back(pointer);
    formatted.assign(formatted.size(), 'x');
    statement.assign(statement.size(), 'y');
  }
  EXPECT_EQ(texts[0], "Column `id` uses SERIAL.");
  EXPECT_EQ(texts[1], "CREATE TABLE");
  EXPECT_EQ(texts[2], "CREATE TABLE t (id serial)");
}

TEST(FindingText, CopiesShareOneTextThatLastsAsLongAsTheLastOfThem) {
  std::optional<FindingText> first(std::string("ALTER TABLE t ADD PRIMARY KEY (id)"));
  FindingText second = *first;
  FindingText third;
  third = second;
  EXPECT_EQ(second.view().data(), first->view().data());
  EXPECT_EQ(third.view().data(), first->view().data());
  first.reset();
  second = FindingText("a literal");
  EXPECT_EQ(third, "ALTER TABLE t ADD PRIMARY KEY (id)");
  third = third;
  EXPECT_EQ(third, "ALTER TABLE t ADD PRIMARY KEY (id)");
  FindingText moved = std::move(third);
  EXPECT_EQ(moved, "ALTER TABLE t ADD PRIMARY KEY (id)");
  EXPECT_TRUE(third.empty());  // NOLINT(bugprone-use-after-move): moved-from texts are empty
}

TEST(FindingText, EqualityIsOfTheTextsWhateverTheirStorage) {
  EXPECT_EQ(FindingText("SELECT 1"), FindingText(std::string("SELECT 1")));
  EXPECT_NE(FindingText("SELECT 1"), FindingText(std::string("SELECT 2")));
  EXPECT_EQ(FindingText(std::string()), FindingText());
  EXPECT_TRUE(FindingText(std::string_view()).empty());
}

// The findings of one statement hold one preview between them.
TEST(PlaceInChunk, TheFindingsOfAChunkShareOnePreview) {
  const StatementChunk chunk{7, "CREATE INDEX i ON t\n  USING hash (c)", "", false};
  const FixResult unfixable{FixResult::Unfixable{}};
  std::vector<Diagnostic> findings{new_diagnostic(RuleId::IndexAsync, 1, "m", "s", unfixable),
                                   new_diagnostic(RuleId::IndexUsing, 2, "m", "s", unfixable)};
  place_in_chunk(findings, chunk);
  EXPECT_EQ(findings[0].preview, "CREATE INDEX i ON t USING hash (c)");
  EXPECT_EQ(findings[0].preview.view().data(), findings[1].preview.view().data());
  EXPECT_EQ(findings[0].line, 7u);
  EXPECT_EQ(findings[1].line, 8u);
}

// The preview is made in a buffer of fixed size: the longest one, eighty
// characters of four bytes each and the cut mark, fits.
TEST(PreviewStatement, EightyCharactersOfFourBytesAndTheCutMarkFit) {
  std::string statement;
  for (int n = 0; n < 100; ++n) statement += "\xF0\x9F\x98\x80";
  std::string expected;
  for (int n = 0; n < 80; ++n) expected += "\xF0\x9F\x98\x80";
  expected += "…";
  EXPECT_EQ(preview_statement(statement), expected);
}

}  // namespace
}  // namespace qlint
