// {fmt} comes first on purpose: its namespace must not hide the free renderings.
#include <fmt/core.h>

#include "util/writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qsql {
namespace {

// A leaf that renders as its text.
struct Word {
  std::string text;
  void fmt(Writer& w) const { w.write(text); }
};

// A clause whose body is written in place and so follows the writer's mode.
struct Clause {
  std::string keyword;
  std::vector<Word> items;
  void fmt(Writer& w) const { w.put(keyword, IndentedList(items)); }
};

// A value that fills a template, so its member renders in plain mode.
struct Parenthesized {
  Clause inner;
  void fmt(Writer& w) const { w.fill("({})", inner); }
};

enum class Direction { Asc, Desc };

void fmt(Writer& w, Direction d) { w.write(d == Direction::Asc ? "ASC" : "DESC"); }

const std::vector<Word> NO_WORDS;
const std::vector<Word> ONE_WORD = {{"a"}};
const std::vector<Word> THREE_WORDS = {{"a"}, {"b"}, {"c"}};

struct LayoutCase {
  const char* name;
  std::function<void(Writer&)> render;
  std::string plain;
  std::string pretty;
};

std::string laid_out(const LayoutCase& c, RenderMode mode) {
  Writer w(mode);
  c.render(w);
  EXPECT_FALSE(w.failed());
  return w.output();
}

TEST(Writer, ListsAndLayoutInBothModes) {
  const LayoutCase cases[] = {
      {"empty separated list", [](Writer& w) { w.put(SeparatedList(NO_WORDS, " OR ")); }, "", ""},
      {"one-item separated list", [](Writer& w) { w.put(SeparatedList(ONE_WORD, ", ")); }, "a",
       "a"},
      {"separated list never breaks lines",
       [](Writer& w) { w.put(SeparatedList(THREE_WORDS, " OR ")); }, "a OR b OR c",
       "a OR b OR c"},
      {"separated texts", [](Writer& w) {
         std::vector<std::string> parts = {"s", "t"};
         w.put(SeparatedList(parts, "."));
       }, "s.t", "s.t"},
      {"empty comma list", [](Writer& w) { w.put(CommaList(NO_WORDS)); }, "", ""},
      {"comma list", [](Writer& w) { w.put(CommaList(THREE_WORDS)); }, "a, b, c", "a,\nb,\nc"},
      {"indented list", [](Writer& w) { w.put(IndentedList(THREE_WORDS)); }, " a, b, c",
       "\n  a,\n  b,\n  c"},
      {"empty indented list", [](Writer& w) { w.put(IndentedList(NO_WORDS)); }, " ", "\n  "},
      {"newline or space", [](Writer& w) { w.put(Word{"a"}, NewlineOrSpace{}, Word{"b"}); },
       "a b", "a\nb"},
      {"newline if pretty", [](Writer& w) { w.put(Word{"("}, NewlineIfPretty{}, Word{")"}); },
       "()", "(\n)"},
      {"indented value", [](Writer& w) { w.put(Word{"WHERE"}, NewlineOrSpace{}, Indented(Word{"x"})); },
       "WHERE x", "WHERE\n  x"},
      {"two indented levels indent by four",
       [](Writer& w) {
         w.put(Indented(Indented(SeparatedList(THREE_WORDS, ""))), NewlineOrSpace{},
               Indented(Indented(CommaList(THREE_WORDS))));
       },
       "abc a, b, c", "    abc\n    a,\n    b,\n    c"},
      {"nested layout breaks get the indentation of every level",
       [](Writer& w) {
         Clause inner{"FROM", {{"t"}, {"u"}}};
         w.put(Word{"SELECT"}, IndentedList(THREE_WORDS), NewlineOrSpace{}, Indented(inner));
       },
       "SELECT a, b, c FROM t, u", "SELECT\n  a,\n  b,\n  c\n  FROM\n    t,\n    u"},
      {"indented text", [](Writer& w) { w.put(Word{"CASE"}, NewlineOrSpace{}, Indented("ELSE")); },
       "CASE ELSE", "CASE\n  ELSE"},
      {"newlines inside texts are never indented",
       [](Writer& w) { w.put(Indented(Indented(Word{"'a\nb'"})), Indented(Word{"\n"})); },
       "'a\nb'\n", "    'a\nb'  \n"},
      {"a template member renders plain inside a pretty rendering",
       [](Writer& w) { w.put(Parenthesized{{"SELECT", THREE_WORDS}}, IndentedList(ONE_WORD)); },
       "(SELECT a, b, c) a", "(SELECT a, b, c)\n  a"},
      {"a pretty rendering resumes after a template",
       [](Writer& w) { w.fill("{} {}", Indented(Word{"x"}), Direction::Desc); w.put(NewlineOrSpace{}); },
       "x DESC ", "x DESC\n"},
  };
  for (const LayoutCase& c : cases) {
    EXPECT_EQ(laid_out(c, RenderMode::Plain), c.plain) << c.name;
    EXPECT_EQ(laid_out(c, RenderMode::Pretty), c.pretty) << c.name;
  }
}

TEST(Writer, FillsTemplatesWithEveryKindOfValue) {
  struct Case {
    std::function<void(Writer&)> render;
    std::string text;
  };
  const Case cases[] = {
      {[](Writer& w) { w.fill("LOCK TABLE {}", Word{"t"}); }, "LOCK TABLE t"},
      {[](Writer& w) { w.fill("{}={}", std::string("a"), 1); }, "a=1"},
      {[](Writer& w) { w.fill("${}:{}", -12, std::uint64_t{18446744073709551615u}); },
       "$-12: 18446744073709551615"},
      {[](Writer& w) { w.fill("{}{}{}", 'Q', U'é', U'😀'); }, "Q\xC3\xA9\xF0\x9F\x98\x80"},
      {[](Writer& w) { w.fill("{} {}", Box<Word>(Word{"boxed"}), Direction::Asc); }, "boxed ASC"},
      {[](Writer& w) { w.fill("ONLY"); }, "ONLY"},
      {[](Writer& w) { w.fill("{x{ }{}}", "y"); }, "{x{ }y}"},
  };
  for (const Case& c : cases) {
    Writer w(RenderMode::Pretty);
    c.render(w);
    EXPECT_EQ(w.output(), c.text);
  }
}

// A call whose clause has no rendering yet: it fails after writing part of it.
struct HalfBuiltCall {
  void fmt(Writer& w) const {
    w.write("f(a ");
    w.fail("ORDER BY items are not rendered yet");
    w.write("ORDER BY x)");
  }
};

TEST(Writer, RenderGivesTheWholeTextOrTheFailureNeverAPartialText) {
  Clause clause{"SELECT", THREE_WORDS};
  EXPECT_EQ(render(clause).value(), "SELECT a, b, c");
  EXPECT_EQ(render(clause, RenderMode::Pretty).value(), "SELECT\n  a,\n  b,\n  c");
  EXPECT_EQ(to_string(Direction::Desc), "DESC");

  const Result<std::string> failed = render(HalfBuiltCall{});
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "cannot render: ORDER BY items are not rendered yet");
  EXPECT_EQ(to_string(HalfBuiltCall{}), "<cannot render: ORDER BY items are not rendered yet>");

  Writer refused = Writer::failing_after(2);
  refused.put(HalfBuiltCall{});
  refused.fail("a later reason");
  EXPECT_EQ(refused.failure(), "a write to the output failed");
  EXPECT_FALSE(std::move(refused).finish().ok());
}

// Where two pieces meet, a blank keeps them the tokens they were; inside a
// piece, successive writes are joined as they stand.
TEST(Writer, PiecesThatWouldMergeIntoOtherTokensKeepABlank) {
  struct Case {
    std::string_view before;
    std::string_view after;
    std::string joined;
  };
  const Case cases[] = {
      {"-", "-5", "- -5"},          // a comment
      {"/", "*x", "/ *x"},          // a comment
      {"1", ".5", "1 .5"},          // one number
      {"1.5e3", ".x", "1.5e3 .x"},  // one number
      {"5.e3", ".x", "5.e3 .x"},
      {"5.e3L", ".", "5.e3L ."},   // the long suffix ends the number too
      {"5.L", ".", "5.L ."},
      {"3t.false", ".x", "3t.false.x"},
      {"0x1F", ".", "0x1F ."},
      {"a.", "2", "a. 2"},          // a number .2
      {"s.t.", "1.5e3", "s.t. 1.5e3"},
      {"df!", "!", "df! !"},        // the operator !!
      {"int:", "b", "int: b"},      // the parameter :b
      {"a[NUMERIC:", "2", "a[NUMERIC: 2"},
      {"int:", "@b", "int: @b"},    // the parameter :@b
      {"a[NUMERIC:", ".2", "a[NUMERIC: .2"},
      {"a[:", ":2", "a[: :2"},      // a cast
      {"a[INT:", "\"\"]", "a[INT: \"\"]"},  // the parameter :""
      {"(x).", "_", "(x). _"},      // a number
      {"!", "=", "! ="},            // the operator !=
      {"ARRAY<", "@T>", "ARRAY< @T>"},  // the operator <@
      {"a = |/", "?", "a = |/ ?"},  // a user-defined operator |/?
      {"@", "-5", "@ -5"},          // the operator @-
      {"ARRAY<ARRAY<T>>", ">", "ARRAY<ARRAY<T>> >"},  // the operator >>>

      // Joins that read back as the same tokens.
      {"a1", ".x", "a1.x"},
      {"t", ".*", "t.*"},
      {"x::", "INT", "x::INT"},
      {"t.", "_c", "t._c"},
      {"-", "x", "-x"},
      {"ARRAY<INT>", ">", "ARRAY<INT>>"},  // the type readers split ">>"
      {"L*", "+", "L*+"},           // "*" and "+" take no byte after them
      {"=", "-1", "=-1"},           // "=" takes only "=" and ">"
      {"?", "=", "?="},             // "?" takes only "#", "&", "-" and "|"
      {"x", "!", "x!"},
      {"", "-", "-"},
  };
  for (const Case& c : cases) {
    Writer w;
    w.put(c.before, c.after);
    EXPECT_EQ(w.output(), c.joined) << c.before << " then " << c.after;
    Writer filled;
    filled.fill("({}{})", c.before, c.after);
    EXPECT_EQ(filled.output(), "(" + c.joined + ")") << c.before << " then " << c.after;
  }

  Writer separated;
  separated.put(SeparatedList(std::vector<std::string>{"1", "2"}, "."));
  EXPECT_EQ(separated.output(), "1 . 2");

  // MySQL reads t.5e3 as a table and a column named 5e3: a bare name keeps
  // its "." glued on both sides, where a number takes a blank.
  struct BareName {
    std::string_view text;
    void fmt(Writer& w) const { w.write_name(text); }
  };
  Writer names;
  names.put("t", ".", BareName{"5e3"}, ".", BareName{"1"}, ".", "5e3");
  EXPECT_EQ(names.output(), "t.5e3.1. 5e3");

  // Only a "." straight after a word is a step of its own: after anything
  // else ".2f" reads as a number and a word, so the name takes a blank.
  struct NameCase {
    std::string_view before;
    std::string_view name;
    std::string joined;
  };
  const NameCase name_cases[] = {
      {"t.", "2f", "t.2f"},
      {"(x).", "2y", "(x). 2y"},
      {"1 .", "2f", "1 . 2f"},
      {"5e3.", "1_", "5e3. 1_"},
      {"5.e3.", "1_", "5.e3. 1_"},
      {"'x'.", "5e3", "'x'. 5e3"},
      {"t.", ".5e3", "t..5e3"},  // MySQL reads .5e3 after a "." as a name
  };
  for (const NameCase& c : name_cases) {
    Writer w;
    w.put(c.before, BareName{c.name});
    EXPECT_EQ(w.output(), c.joined) << c.before << " then the name " << c.name;
  }

  // A name, bare or quoted, holds the "." after it as a step too; a number
  // after "." then "." keeps a blank, or it would read as a name.
  struct QuotedName {
    std::string text;
    void fmt(Writer& w) const { w.put_word(Word{text}); }
  };
  Writer after_names;
  after_names.put(QuotedName{"`t`"}, ".", BareName{"5e3"}, ".", BareName{"2f"}, ".",
                  BareName{"3g"}, ".", ".5e3");
  EXPECT_EQ(after_names.output(), "`t`.5e3.2f.3g. .5e3");

  // A name ending in ":" or "." (MySQL's variables @: and @.) keeps its "."
  // glued too, so a name after that "." stays glued to it; after a lone ":"
  // or "." the "." would be read with it.
  Writer odd_names;
  odd_names.put("a:", BareName{"@:"}, ".", BareName{"5e"}, " ", BareName{"@."}, ".",
                BareName{"5e"}, " :", ".", "x", " 1.", ".");
  EXPECT_EQ(odd_names.output(), "a: @:.5e @..5e : .x 1. .");

  // A name's last "@" after an operator byte, or after a ":" or "." that no
  // word opened by "@" took, opens a word of its own, which would take a
  // "(" or "." glued after it.
  Writer at_names;
  at_names.put(BareName{"@``=@"}, "(", " ", BareName{"@ .:@"}, ".", " ", BareName{"a@:@"}, "(",
               " ", BareName{"@:@"}, "(", " ", BareName{"@e@"}, ".", " ", BareName{"@(@"}, ".");
  EXPECT_EQ(at_names.output(), "@``=@ ( @ .:@ . a@:@ ( @:@( @e@. @(@.");

  // Where a name's last "@" stands is read from the name's start: "@@" takes
  // a quote after it into its word, where a quoted part ends before an "@";
  // a number ends after its exponent, where digits alone run on as a word.
  const NameCase at_after_quotes_and_numbers[] = {
      {"", "@@`@", "@@`@."},   {"", "`x@@`@", "`x@@`@ ."}, {"", "@@", "@@ ."},
      {"", "1e5@", "1e5@ ."},  {"", "1e5L@", "1e5L@ ."},  {"", "1@", "1@."},
      {"", "1.5@", "1.5@."},   {"", "@@ @", "@@ @ ."},
  };
  for (const NameCase& c : at_after_quotes_and_numbers) {
    Writer w;
    w.put(BareName{c.name}, ".");
    EXPECT_EQ(w.output(), c.joined) << "the name " << c.name << " then .";
  }

  Writer one_piece;
  one_piece.put(Word{"-"});
  one_piece.write("-x");
  one_piece.write('!');
  one_piece.write('!');
  EXPECT_EQ(one_piece.output(), "--x!!");
}

// The stage reader ends a name's part at a blank, ";", a parenthesis or a
// ".", and refuses any other token glued to it.
TEST(Writer, AStageNameTakesABlankBeforeWhatItsReaderWouldRefuse) {
  const std::pair<std::string_view, std::string> cases[] = {
      {", t", "@s , t"}, {"=1", "@s =1"},  {"(1)", "@s(1)"},
      {")", "@s)"},      {".x", "@s.x"},   {" AS a", "@s AS a"},
      {";", "@s;"},
  };
  for (const auto& [after, joined] : cases) {
    Writer w;
    w.write_name("@s");
    w.end_stage_name();
    w.put(after);
    EXPECT_EQ(w.output(), joined) << "@s then " << after;
  }
  // Only the end of the name counts: what follows a later piece joins as usual.
  Writer later;
  later.write_name("@s");
  later.end_stage_name();
  later.put("(1)", ", t");
  EXPECT_EQ(later.output(), "@s(1), t");
}

TEST(Writer, TheFirstFailedWriteEndsTheRendering) {
  struct Case {
    const char* name;
    std::size_t byte_limit;
    std::string left;
  };
  // Renders "a, b" then " x": the separator, the second item and everything
  // after a failure must be dropped.
  const Case cases[] = {
      {"fails on the first write", 0, ""},
      {"fails on the separator", 1, "a"},
      {"fails on the second item", 3, "a, "},
      {"a later write that would fit is still refused", 4, "a, b"},
  };
  for (const Case& c : cases) {
    Writer w = Writer::failing_after(c.byte_limit);
    std::vector<Word> two = {{"a"}, {"b"}};
    w.put(SeparatedList(two, ", "));
    w.write(" x");
    w.write("");
    w.write('y');
    EXPECT_TRUE(w.failed()) << c.name;
    EXPECT_EQ(w.output(), c.left) << c.name;
  }

  Writer enough = Writer::failing_after(6);
  enough.put(SeparatedList(std::vector<Word>{{"a"}, {"b"}}, ", "));
  enough.write(" x");
  EXPECT_FALSE(enough.failed());
  EXPECT_EQ(enough.output(), "a, b x");
}

TEST(Writer, FailureInsidePrettyLayoutKeepsWhatWasWritten) {
  Writer w = Writer::failing_after(5, RenderMode::Pretty);
  w.put(IndentedList(THREE_WORDS));
  EXPECT_TRUE(w.failed());
  EXPECT_EQ(w.output(), "\n  a,");
}

}  // namespace
}  // namespace qsql
