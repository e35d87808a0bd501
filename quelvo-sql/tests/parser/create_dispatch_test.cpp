// The CREATE dispatch: the modifiers are read in their one order, the rules
// that span forms (OR REPLACE, CREATE STATISTICS) refuse exactly what they
// name, and a word that names no object is reported where it stands.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

// One bad CREATE statement paired with the complete message expected for it, position suffix
// included.
struct DispatchErrorRow {
  // The view needs its text to outlive the row, which the string literals below do.
  std::string_view sql;
  // Owned rather than viewed, because the rows build it at run time from pieces that are gone once
  // the row is made.
  std::string error;
};

// Expected wherever the dispatch meets a word that opens no object, a misplaced modifier included.
const std::string kObjectType = "an object type after CREATE";

TEST(CreateDispatch, ExactErrors) {
  // Columns count from 1: in CREATE OR REPLACE INDEX the word INDEX starts at 19. The STATISTICS
  // rows point past that keyword, at the name s (29 after TEMPORARY, 23 after SET), and carry no
  // position when the input ends there.
  const DispatchErrorRow rows[] = {
      {"CREATE OR REPLACE INDEX i ON t (a)",
       syntax_error("[EXTERNAL] TABLE or [MATERIALIZED] VIEW or FUNCTION after CREATE OR REPLACE",
                    "INDEX", at(1, 19))},
      {"CREATE OR REPLACE SEQUENCE s",
       syntax_error("[EXTERNAL] TABLE or [MATERIALIZED] VIEW or FUNCTION after CREATE OR REPLACE",
                    "SEQUENCE", at(1, 19))},
      {"CREATE TEMPORARY STATISTICS s ON a FROM t",
       "sql parser error: CREATE STATISTICS does not take table or view modifiers" + at(1, 29)},
      {"CREATE SET STATISTICS s ON a FROM t",
       "sql parser error: CREATE STATISTICS does not take table or view modifiers" + at(1, 23)},
      {"CREATE ALGORITHM = MERGE STATISTICS",
       "sql parser error: CREATE STATISTICS does not take table or view modifiers"},
      {"CREATE UNLOGGED TABLE t (a int)", syntax_error(kObjectType, "UNLOGGED", at(1, 8))},
      {"CREATE TEMPORARY OR REPLACE VIEW v AS SELECT 1",
       syntax_error(kObjectType, "OR", at(1, 18))},
      {"CREATE GLOBAL LOCAL TEMP TABLE t (a int)", syntax_error(kObjectType, "LOCAL", at(1, 15))},
      {"CREATE VOLATILE TEMP TABLE t (a int)", syntax_error(kObjectType, "TEMP", at(1, 17))},
      {"CREATE ALGORITHM MERGE VIEW v AS SELECT 1", syntax_error("=", "MERGE", at(1, 18))},
      {"CREATE ALGORITHM = FAST VIEW v AS SELECT 1",
       syntax_error("one of UNDEFINED or MERGE or TEMPTABLE", "FAST", at(1, 20))},
      {"CREATE SQL SECURITY NOBODY VIEW v AS SELECT 1",
       syntax_error("one of DEFINER or INVOKER", "NOBODY", at(1, 21))},
      {"CREATE SQL VIEW v AS SELECT 1", syntax_error(kObjectType, "SQL", at(1, 8))},
      {"CREATE MACRO m(a) AS a", syntax_error(kObjectType, "MACRO", at(1, 8))},
      {"CREATE UNIQUE TABLE t (a int)", syntax_error(kObjectType, "UNIQUE", at(1, 8))},
      {"CREATE \"TABLE\" t (a int)", syntax_error(kObjectType, "\"TABLE\"", at(1, 8))},
      {"CREATE", syntax_error(kObjectType, "EOF")},
      {"CREATE OR REPLACE", syntax_error(
           "[EXTERNAL] TABLE or [MATERIALIZED] VIEW or FUNCTION after CREATE OR REPLACE", "EOF")},
  };
  // The casts give both pointers one type, which the braced list needs for its element type to be
  // deduced. Every row must therefore yield identical text in both dialects.
  for (const Dialect* dialect : {static_cast<const Dialect*>(&postgres()),
                                 static_cast<const Dialect*>(&mysql())}) {
    for (const DispatchErrorRow& row : rows) {
      // EXPECT_EQ lets later rows run after a mismatch, so the message names the dialect and
      // statement.
      EXPECT_EQ(error_text(Parser::parse_sql(*dialect, row.sql)), row.error)
          << dialect->name() << ": " << row.sql;
    }
  }
}

}  // namespace
}  // namespace qsql::testing
