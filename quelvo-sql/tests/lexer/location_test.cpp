#include "lexer/location.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>


namespace qsql {
namespace {

struct PositionCase {
  Location location;
  std::string_view expected;
};

// Messages put the position together by hand and renderings through a
// writer: both must write the same text, also where a message follows one.
TEST(PositionText, IsTheSameWrittenOrAppended) {
  const PositionCase cases[] = {
      {Location{}, ""},
      {Location{1, 1}, " at Line: 1, Column: 1"},
      {Location{12, 305}, " at Line: 12, Column: 305"},
      {Location{Location::MAX_POSITION, Location::MAX_POSITION},
       " at Line: 4294967295, Column: 4294967295"},
  };
  for (const PositionCase& c : cases) {
    std::string appended = "before";
    c.location.append_to(appended);
    EXPECT_EQ(appended, "before" + std::string(c.expected));
    EXPECT_EQ(to_string(c.location), c.expected);
  }
}

}  // namespace
}  // namespace qsql
