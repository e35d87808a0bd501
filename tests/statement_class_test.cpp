// The transaction analysis reads each statement through its class, taken from
// the class column of the statement kinds' list.

#include "engine/statement_class.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "ast/statement.h"
#include "chunks/parse_postgres.h"

namespace qlint {
namespace {

// The SQL is held as a view, not a copy. That works because each case is built from a string
// literal, which lives as long as the program; text built at run time could be gone before the
// test reads it.
struct ClassCase {
  std::string_view sql;
  StatementClass expected;
};

// Names each case by its SQL in the test list.
void PrintTo(const ClassCase& c, std::ostream* out) { *out << c.sql; }

class StatementClassOf : public ::testing::TestWithParam<ClassCase> {};

TEST_P(StatementClassOf, ClassOfTheStatementsKind) {
  const ClassCase& c = GetParam();
  const ChunkOutline outline = outline_of_chunk(c.sql, parse_postgres(c.sql));
  // The message dereferences the error only when the assertion fails, and then the error is set.
  // Stopping here also keeps a parse failure from showing up as a wrong number of classes below.
  ASSERT_FALSE(outline.parse_error) << *outline.parse_error;
  // Each case is one statement and so must give exactly one class. The assertion ends the test
  // before front() could be called on an empty list, which is undefined.
  ASSERT_EQ(outline.classes.size(), 1U);
  EXPECT_EQ(outline.classes.front(), c.expected) << c.sql;
}

// The telling cases are near neighbours: ROLLBACK TO SAVEPOINT s is a Rollback although SAVEPOINT
// s is Other, and COPY t FROM STDIN is Other although INSERT is Dml.
INSTANTIATE_TEST_SUITE_P(
    EveryClass, StatementClassOf,
    ::testing::Values(ClassCase{"BEGIN", StatementClass::Open},
                      ClassCase{"START TRANSACTION ISOLATION LEVEL SERIALIZABLE", StatementClass::Open},
                      ClassCase{"COMMIT", StatementClass::Commit}, ClassCase{"END", StatementClass::Commit},
                      ClassCase{"ROLLBACK", StatementClass::Rollback},
                      ClassCase{"ROLLBACK TO SAVEPOINT s", StatementClass::Rollback},
                      // Kinds with a record of their own and kinds written by the statement itself.
                      ClassCase{"CREATE TABLE t (a int)", StatementClass::Ddl},
                      ClassCase{"ALTER TABLE t ADD COLUMN b int", StatementClass::Ddl},
                      ClassCase{"DROP TABLE t", StatementClass::Ddl},
                      ClassCase{"TRUNCATE t", StatementClass::Ddl},
                      ClassCase{"ALTER INDEX i RENAME TO j", StatementClass::Ddl},
                      ClassCase{"COMMENT ON TABLE t IS 'x'", StatementClass::Ddl},
                      ClassCase{"CREATE SEQUENCE s", StatementClass::Ddl},
                      ClassCase{"CREATE SCHEMA s", StatementClass::Ddl},
                      ClassCase{"GRANT SELECT ON t TO r", StatementClass::Ddl},
                      ClassCase{"INSERT INTO t VALUES (1)", StatementClass::Dml},
                      ClassCase{"UPDATE t SET a = 1", StatementClass::Dml},
                      ClassCase{"DELETE FROM t", StatementClass::Dml},
                      ClassCase{"SELECT 1", StatementClass::Other},
                      ClassCase{"SET search_path = x", StatementClass::Other},
                      ClassCase{"SAVEPOINT s", StatementClass::Other},
                      ClassCase{"COPY t FROM STDIN", StatementClass::Other},
                      ClassCase{"SHOW search_path", StatementClass::Other}));

}  // namespace
}  // namespace qlint
