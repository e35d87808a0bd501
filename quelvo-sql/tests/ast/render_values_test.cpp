/*
 * Checks the SQL text of literals, date-time fields, key-value options and stage parts. Tables of
 * values with their exact text cover the known forms. One test works the other way: it renders
 * awkward texts in many quoted kinds and reads them back with a small reader that shares no code
 * with the renderer, so an escaping mistake shows without a hand-written expectation. The option
 * helper serves both the option and the stage tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ast/date_time_field.h"
#include "ast/key_value_options.h"
#include "ast/stage.h"
#include "ast/value.h"
#include "render_test_support.h"

namespace qsql {
namespace {

using render_test::id;
using render_test::rendered;

// Several escaping schemes meet here. Plain quoted kinds double their own quote and leave
// backslashes alone; the E form puts a backslash before quotes and backslashes and writes tab and
// newline as letters, yet leaves a form feed raw. The U& form writes code points, not bytes: C3 A9
// is U+00E9 and takes four digits, while F0 9F 98 80 is U+1F600, which exceeds four digits and
// takes \+ with six.
TEST(RenderValue, WritesEachKindWithItsDelimiters) {
  struct Case {
    Value value;
    std::string sql;
  };
  // The dollar-quoted rows depend on where the closing mark would first be found. Untagged "x$"
  // would give $$x$$$, which closes right after the x and leaves a stray $, so single quotes are
  // used. "x$fn" under the tag fn has the same trouble, as $fn$x$fn$fn$ closes too early. "x$$"
  // under that tag is fine, because $$ is not $fn$.
  const Case cases[] = {
      {Value{Value::Number{"10", true}}, "10L"},
      {Value{Value::Number{"1.5e3"}}, "1.5e3"},
      {Value{Value::SingleQuotedString{"a'b"}}, "'a''b'"},
      {Value{Value::SingleQuotedString{"a''b"}}, "'a''''b'"},
      {Value{Value::SingleQuotedString{"'"}}, "''''"},
      {Value{Value::SingleQuotedString{"a\\'b"}}, "'a\\''b'"},
      {Value{Value::SingleQuotedString{"line\nbreak"}}, "'line\nbreak'"},
      {Value{Value::DoubleQuotedString{"a\"b"}}, "\"a\"\"b\""},
      {Value{Value::EscapedStringLiteral{"'\\\t\n\f"}}, "E'\\'\\\\\\t\\n\f'"},
      {Value{Value::UnicodeStringLiteral{"\xC3\xA9"}}, "U&'\\00E9'"},
      {Value{Value::UnicodeStringLiteral{"\xF0\x9F\x98\x80"}}, "U&'\\+01F600'"},
      {Value{Value::UnicodeStringLiteral{"it's"}}, "U&'it''s'"},
      {Value{Box<DollarQuotedString>(DollarQuotedString{"x", "fn"})}, "$fn$x$fn$"},
      {Value{Box<DollarQuotedString>(DollarQuotedString{"it's", std::nullopt})}, "$$it's$$"},
      {Value{Box<DollarQuotedString>(DollarQuotedString{"x$$", "fn"})}, "$fn$x$$$fn$"},
      // A value that would close its own dollar quotes is written single-quoted.
      {Value{Box<DollarQuotedString>(DollarQuotedString{"a$$b'", std::nullopt})}, "'a$$b'''"},
      {Value{Box<DollarQuotedString>(DollarQuotedString{"x$", std::nullopt})}, "'x$'"},
      {Value{Box<DollarQuotedString>(DollarQuotedString{"x$fn", "fn"})}, "'x$fn'"},
      {Value{Value::NationalStringLiteral{"it's"}}, "N'it''s'"},
      {Value{Value::HexStringLiteral{"DEADbeef"}}, "X'DEADbeef'"},
      {Value{Value::SingleQuotedByteStringLiteral{"0'1"}}, "B'0''1'"},
      {Value{Value::DoubleQuotedByteStringLiteral{"a\"b"}}, "B\"a\"\"b\""},
      // Not PostgreSQL literals, but their quotes are doubled all the same.
      {Value{Value::TripleSingleQuotedString{"a'b"}}, "'''a''b'''"},
      {Value{Value::TripleDoubleQuotedString{"a"}}, "\"\"\"a\"\"\""},
      {Value{Value::TripleSingleQuotedByteStringLiteral{"a"}}, "B'''a'''"},
      {Value{Value::TripleDoubleQuotedByteStringLiteral{"a"}}, "B\"\"\"a\"\"\""},
      {Value{Value::SingleQuotedRawStringLiteral{"a\\b"}}, "R'a\\b'"},
      {Value{Value::SingleQuotedRawStringLiteral{"it's"}}, "R'it''s'"},
      {Value{Value::DoubleQuotedRawStringLiteral{"a"}}, "R\"a\""},
      {Value{Value::TripleSingleQuotedRawStringLiteral{"a"}}, "R'''a'''"},
      {Value{Value::TripleDoubleQuotedRawStringLiteral{"a"}}, "R\"\"\"a\"\"\""},
      {Value{Box<Value::QuoteDelimitedStringLiteral>(
           Value::QuoteDelimitedStringLiteral{QuoteDelimitedString{'[', "a", ']'}})},
       "Q'[a]'"},
      {Value{Box<Value::QuoteDelimitedStringLiteral>(
           Value::QuoteDelimitedStringLiteral{QuoteDelimitedString{'[', "it's", ']'}})},
       "Q'[it''s]'"},
      {Value{Box<Value::NationalQuoteDelimitedStringLiteral>(
           Value::NationalQuoteDelimitedStringLiteral{QuoteDelimitedString{'(', "a", ')'}})},
       "NQ'(a)'"},
      {Value{Value::Boolean{true}}, "true"},
      {Value{Value::Boolean{false}}, "false"},
      {Value{Value::Null{}}, "NULL"},
      {Value{Value::Placeholder{"$1"}}, "$1"},
  };
  for (const Case& c : cases) EXPECT_EQ(rendered(c.value), c.sql);
}

// Reads `literal` as PostgreSQL does with standard-conforming strings: after
// the prefix, a doubled quote is one quote and the first lone quote closes.
// Nothing when the literal closes anywhere but at its end.
std::optional<std::string> read_back(std::string_view literal, std::string_view prefix,
                                     char quote) {
  // An empty prefix matches any literal, so for unprefixed kinds the check of the opening quote
  // below does the work.
  if (!literal.starts_with(prefix)) return std::nullopt;
  literal.remove_prefix(prefix.size());
  if (literal.empty() || literal[0] != quote) return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i < literal.size(); ++i) {
    if (literal[i] != quote) {
      text += literal[i];
    } else if (i + 1 < literal.size() && literal[i + 1] == quote) {
      // Takes the pair as one quote and skips its second half. For 'a''b' the pair sits at 2 and
      // 3, the loop goes on at 4, and the lone quote at 5 is the last of 6 characters, so the
      // result is a'b.
      text += quote;
      ++i;
    } else {
      // A lone quote before the end means that the remaining characters fall outside the literal,
      // which counts as a failed reading and not as a shorter text.
      return i + 1 == literal.size() ? std::optional(text) : std::nullopt;
    }
  }
  // No closing quote was found, as in 'a'' where the last two quotes form a pair.
  return std::nullopt;
}

// The tokenizer stores texts with their doubled quotes resolved; whatever the
// text holds, its literal must end at its own closing quote and read back as
// the same text, or the rest of the text would run as SQL.
TEST(RenderValue, EveryQuotedKindReadsBackAsItsText) {
  // The texts mix lone and doubled quotes of both sorts with backslashes, including one at the
  // very end, where a reader that honoured backslashes would miss the closing quote. None is
  // empty, which the check on `read` below relies on.
  const std::string texts[] = {"a'b", "a''b", "'", "''", "a\\'b", "a\\", "x'; DROP TABLE t; --",
                               "a\"b", "\"\"", "\\\""};
  for (const std::string& text : texts) {
    // Expected contents for the triple-quoted kinds. With the text a, the literal '''a''' reads as
    // an opening quote, a pair, a, another pair and the closing quote, which leaves 'a' with its
    // quotes.
    const std::string single_quoted = "'" + text + "'";
    const std::string double_quoted = "\"" + text + "\"";
    struct Kind {
      Value value;
      std::string_view prefix;
      char quote;
      std::string read;  // empty: its reader resolves more than quotes
    };
    // Two rows at the end change the text. The Q form keeps its parentheses inside the quotes, so
    // they come back as content; the appended $$ rules out untagged dollar quotes, so that value
    // must come back from a single-quoted literal.
    const Kind kinds[] = {
        {Value{Value::SingleQuotedString{text}}, "", '\'', text},
        {Value{Value::NationalStringLiteral{text}}, "N", '\'', text},
        // Read with backslash escapes in every dialect: its backslashes double.
        {Value{Value::HexStringLiteral{text}}, "X", '\'', {}},
        {Value{Value::SingleQuotedByteStringLiteral{text}}, "B", '\'', text},
        {Value{Value::SingleQuotedRawStringLiteral{text}}, "R", '\'', text},
        {Value{Value::UnicodeStringLiteral{text}}, "U&", '\'', {}},
        {Value{Value::DoubleQuotedString{text}}, "", '"', text},
        {Value{Value::DoubleQuotedByteStringLiteral{text}}, "B", '"', text},
        {Value{Value::DoubleQuotedRawStringLiteral{text}}, "R", '"', text},
        // Three quotes read as one quote inside a literal of one-quote delimiters.
        {Value{Value::TripleSingleQuotedString{text}}, "", '\'', single_quoted},
        {Value{Value::TripleSingleQuotedByteStringLiteral{text}}, "B", '\'', single_quoted},
        {Value{Value::TripleSingleQuotedRawStringLiteral{text}}, "R", '\'', single_quoted},
        {Value{Value::TripleDoubleQuotedString{text}}, "", '"', double_quoted},
        {Value{Value::TripleDoubleQuotedByteStringLiteral{text}}, "B", '"', double_quoted},
        {Value{Value::TripleDoubleQuotedRawStringLiteral{text}}, "R", '"', double_quoted},
        {Value{Box<Value::QuoteDelimitedStringLiteral>(
             Value::QuoteDelimitedStringLiteral{QuoteDelimitedString{'(', text, ')'}})},
         "Q", '\'', "(" + text + ")"},
        {Value{Box<DollarQuotedString>(DollarQuotedString{text + "$$", std::nullopt})}, "", '\'',
         text + "$$"},
    };
    for (const Kind& kind : kinds) {
      const std::string sql = rendered(kind.value);
      std::optional<std::string> back = read_back(sql, kind.prefix, kind.quote);
      // Must be fatal, because `back` is dereferenced below. It ends the whole test at the first
      // literal that does not close at its end, and prints that literal.
      ASSERT_TRUE(back.has_value()) << sql;
      // For the X and U& rows only the closing position is checked. An empty string added to the
      // texts would silently switch off the comparison for the rows that expect the text itself.
      if (!kind.read.empty()) {
        EXPECT_EQ(*back, kind.read) << sql;
      }
    }
  }
}

// The span is set to a real position to show that it leaves no trace in the text.
TEST(RenderValueWithSpan, WritesTheValueAlone) {
  ValueWithSpan v{Value{Value::Number{"7"}}, Span{Location{3, 4}, Location{3, 5}}};
  EXPECT_EQ(rendered(v), "7");
}

// Both spellings, MILLENIUM and MILLENNIUM, are separate fields and keep their own text. A custom
// field follows the identifier rules, so its quotes and lower case survive.
TEST(RenderDateTimeField, WritesUpperCaseNames) {
  struct Case {
    DateTimeField field;
    std::string sql;
  };
  const Case cases[] = {
      {DateTimeField{DateTimeField::Week{}}, "WEEK"},
      {DateTimeField{DateTimeField::Week{id("MONDAY")}}, "WEEK(MONDAY)"},
      {DateTimeField{DateTimeField::Millenium{}}, "MILLENIUM"},
      {DateTimeField{DateTimeField::Millennium{}}, "MILLENNIUM"},
      {DateTimeField{DateTimeField::TimezoneAbbr{}}, "TIMEZONE_ABBR"},
      {DateTimeField{DateTimeField::NoDateTime{}}, "NODATETIME"},
      {DateTimeField{DateTimeField::Custom{id("fortnight", '"')}}, "\"fortnight\""},
  };
  for (const Case& c : cases) EXPECT_EQ(rendered(c.field), c.sql);
}

KeyValueOption single(std::string option, Value v) {
  return KeyValueOption{std::move(option), KeyValueOptionKind{KeyValueOptionKind::Single{
                                               render_test::value(std::move(v))}}};
}

TEST(RenderKeyValueOptions, JoinsOptionsByTheirDelimiter) {
  KeyValueOptions options{{single("a", Value{Value::Number{"1"}}),
                           single("b", Value{Value::SingleQuotedString{"x"}})},
                          KeyValueOptionsDelimiter::Comma};
  EXPECT_EQ(rendered(options), "a=1, b='x'");
  options.delimiter = KeyValueOptionsDelimiter::Space;
  EXPECT_EQ(rendered(options), "a=1 b='x'");
  EXPECT_EQ(rendered(KeyValueOptions{}), "");

  KeyValueOption multi{"name", KeyValueOptionKind{KeyValueOptionKind::Multi{
                                   {render_test::number_value("1"), render_test::number_value("2")}}}};
  EXPECT_EQ(rendered(multi), "name=(1, 2)");
  // `options` has Space as its delimiter by now, so the nested list is parted by a blank, unlike
  // the comma in the list of values above.
  KeyValueOption nested_options{"outer", KeyValueOptionKind{Box<KeyValueOptions>(options)}};
  EXPECT_EQ(rendered(nested_options), "outer=(a=1 b='x')");
}

TEST(RenderStage, WritesThePresentParts) {
  // One object is filled step by step, so each expectation includes the parts set before it. Each
  // part brings its own leading blank, which is why an empty object gives "" and a lone URL starts
  // with a blank.
  StageParamsObject params;
  EXPECT_EQ(rendered(params), "");
  params.url = "s3://b/it's";
  EXPECT_EQ(rendered(params), " URL='s3://b/it''s'");
  params.storage_integration = "si";
  params.endpoint = "e";
  params.credentials = KeyValueOptions{{single("K", Value{Value::Number{"1"}})}};
  params.encryption = KeyValueOptions{{single("T", Value{Value::SingleQuotedString{"x"}})}};
  EXPECT_EQ(rendered(params),
            " URL='s3://b/it''s' STORAGE_INTEGRATION=si ENDPOINT='e' CREDENTIALS=(K=1)"
            " ENCRYPTION=(T='x')");

  // Optional pieces take their punctuation with them: without alias, element and item name, the
  // dot, the colon and AS all vanish and only $2 is left.
  EXPECT_EQ(rendered(StageLoadSelectItem{id("t"), 1, id("name"), id("n")}), "t.$1: name AS n");
  EXPECT_EQ(rendered(StageLoadSelectItem{std::nullopt, 2, std::nullopt, std::nullopt}), "$2");

  EXPECT_EQ(rendered(FileStagingCommand{render_test::name({"s", "st"}), std::nullopt}), "s.st");
  EXPECT_EQ(rendered(FileStagingCommand{render_test::name({"st"}), ".*'x"}),
            "st PATTERN='.*''x'");
}

}  // namespace
}  // namespace qsql
