// A chunk's statements written back as its text, whatever the length of the
// source they were read from.
#include "rules/rendered_chunk.h"

#include <gtest/gtest.h>

#include <string>

#include "ast/ast_statements.h"
#include "chunks/parse_postgres.h"

namespace qlint::testing {
namespace {

TEST(RenderChunkStatements, JoinsEachStatementsRenderingWhateverTheSourceSize) {
  struct Case {
    std::string name;
    std::string sql;
    std::string text;
  };
  const Case cases[] = {
      {"OneStatement", "create   table t (a int)", "CREATE TABLE t (a INT)"},
      {"Statements", "SET a = 1; SHOW a;SELECT 2", "SET a = 1;\nSHOW a;\nSELECT 2"},
  };
  for (const Case& c : cases) {
    auto statements = parse_postgres(c.sql);
    ASSERT_TRUE(statements.ok()) << c.name;
    // A rendering longer than its source, as long, and far shorter.
    for (const std::size_t source_size : {std::size_t{0}, c.text.size(), 100 * c.text.size()}) {
      SCOPED_TRACE(c.name + " from " + std::to_string(source_size) + " source bytes");
      const qsql::Result<std::string> text = render_chunk_statements(statements.value(), source_size);
      ASSERT_TRUE(text.ok());
      EXPECT_EQ(text.value(), c.text);
    }
  }
}

}  // namespace
}  // namespace qlint::testing
