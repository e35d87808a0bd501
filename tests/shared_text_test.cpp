// What chunks and findings keep of their texts: bytes that outlive them as
// they stand, anything else copied once and shared by every copy.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/shared_text.h"
#include "chunks/statement_chunk.h"
#include "chunks/statement_preview.h"

namespace qlint {
namespace {

TEST(SharedText, ALiteralIsHeldWithoutACopy) {
  static constexpr char kSuggestion[] = "Remove the clause.";
  const SharedText text = kSuggestion;
  EXPECT_EQ(text.view().data(), kSuggestion);
  EXPECT_EQ(text.view(), "Remove the clause.");
  static constexpr std::string_view kTableEntry = "Add PRIMARY KEY constraints at table creation time.";
  const SharedText entry = SharedText::lasting(kTableEntry);
  const SharedText copy = entry;
  EXPECT_EQ(copy.view().data(), kTableEntry.data());
  EXPECT_EQ(copy.view().size(), kTableEntry.size());
}

// A text made at run time must outlive what it was made from: the rules hand
// over formatted strings and views of statements that end before the report.
TEST(SharedText, ARunTimeTextOutlivesItsSource) {
  std::vector<SharedText> texts;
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

TEST(SharedText, CopiesShareOneTextThatLastsAsLongAsTheLastOfThem) {
  std::optional<SharedText> first(std::string("ALTER TABLE t ADD PRIMARY KEY (id)"));
  SharedText second = *first;
  SharedText third;
  third = second;
  EXPECT_EQ(second.view().data(), first->view().data());
  EXPECT_EQ(third.view().data(), first->view().data());
  first.reset();
  second = SharedText("a literal");
  EXPECT_EQ(third, "ALTER TABLE t ADD PRIMARY KEY (id)");
  third = third;
  EXPECT_EQ(third, "ALTER TABLE t ADD PRIMARY KEY (id)");
  SharedText moved = std::move(third);
  EXPECT_EQ(moved, "ALTER TABLE t ADD PRIMARY KEY (id)");
  EXPECT_TRUE(third.empty());  // NOLINT(bugprone-use-after-move): moved-from texts are empty
}

// A chunk's text loses its trailing ";" on the fix road while a copy of the
// chunk may still hold the whole text.
TEST(SharedText, RemovingASuffixShortensOneHolderOnly) {
  std::optional<SharedText> copy;
  {
    std::string rendered = "CREATE INDEX ASYNC i ON t(a);;";
    SharedText text(rendered);
    rendered.assign(rendered.size(), 'x');
    copy = text;
    text.remove_suffix(2);
    EXPECT_EQ(text.view(), "CREATE INDEX ASYNC i ON t(a)");
    text = std::move(text);
    EXPECT_EQ(text.view(), "CREATE INDEX ASYNC i ON t(a)");
  }
  EXPECT_EQ(copy->view(), "CREATE INDEX ASYNC i ON t(a);;");
}

TEST(SharedText, EqualityIsOfTheTextsWhateverTheirStorage) {
  EXPECT_EQ(SharedText("SELECT 1"), SharedText(std::string("SELECT 1")));
  EXPECT_NE(SharedText("SELECT 1"), SharedText(std::string("SELECT 2")));
  EXPECT_EQ(SharedText(std::string()), SharedText());
  EXPECT_TRUE(SharedText(std::string_view()).empty());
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
