/*
 * Renders identifiers and dotted object names and compares the exact text. Two tests take bare
 * identifiers, one for text that can be written and one for a quote style that must be refused.
 * The last places identifiers inside name parts, so it also rests on the quoting rules pinned
 * before it.
 */
#include <gtest/gtest.h>

#include "ast/ident.h"
#include "render_test_support.h"

namespace qsql {
namespace {

using render_test::id;
using render_test::render_failure;
using render_test::rendered;

TEST(RenderIdent, WritesTheValueInItsQuoting) {
  struct Case {
    Ident ident;
    std::string sql;
  };
  const Case cases[] = {
      {id("Order Total"), "Order Total"},  // unquoted: as stored, blanks and case kept
      {id("a\"b", '"'), "\"a\"\"b\""},
      {id("a`b", '`'), "`a``b`"},
      {id("it's", '\''), "'it''s'"},
      {id("a\"\"b", '"'), "\"a\"\"\"\"b\""},  // two stored quotes, four written
      {id("a\\\"", '"'), "\"a\\\"\"\""},        // a backslash escapes no quote
      {id("x]y", '['), "[x]y]"},              // brackets: nothing is escaped
      {id("", '"'), "\"\""},
  };
  for (const Case& c : cases) {
    // Pretty layout may not change an identifier, so both modes share one expected text.
    EXPECT_EQ(rendered(c.ident), c.sql);
    EXPECT_EQ(rendered(c.ident, RenderMode::Pretty), c.sql);
  }
}

TEST(RenderIdent, AQuoteStyleOfNoKnownQuoteFailsTheRendering) {
  EXPECT_EQ(render_failure(id("x", '(')),
            "cannot render: an identifier's quote style is no known quote");
}

TEST(RenderObjectName, JoinsItsPartsWithDots) {
  ObjectName three{{ObjectNamePart{id("db")}, ObjectNamePart{id("My Schema", '"')},
                    ObjectNamePart{id("t", '`')}}};
  EXPECT_EQ(rendered(three), "db.\"My Schema\".`t`");
  // A name with no parts is no error; it renders as empty text.
  EXPECT_EQ(rendered(ObjectName{}), "");

  // A function part keeps its parentheses even without arguments.
  ObjectNamePartFunction no_args{id("f"), {}};
  EXPECT_EQ(rendered(ObjectName{{ObjectNamePart{id("s")}, ObjectNamePart{no_args}}}), "s.f()");
  ObjectNamePartFunction two_args{id("g"), {render_test::arg(render_test::num("1")),
                                            render_test::arg(render_test::col("x"))}};
  EXPECT_EQ(rendered(ObjectName{{ObjectNamePart{two_args}}}), "g(1, x)");
}

}  // namespace
}  // namespace qsql
