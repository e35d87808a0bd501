// The table clauses CREATE TABLE may not keep, and identity columns without
// CACHE.
#include <gtest/gtest.h>

#include "rule_test_support.h"

namespace qlint::testing {
namespace {

// One finding serves TEMP and TEMPORARY, with or without GLOBAL or LOCAL. Its line is that of the
// TEMP word itself: for `CREATE LOCAL` followed by `TEMP TABLE` on the next line it is 2. It is a
// warning because the table outlives the session once the keyword is gone.
RuleFinding temp_table(std::uint64_t line) {
  return RuleFinding{"temp_table", line, "TEMPORARY tables are not supported in Quelvo.",
                     "Use regular tables or application-level caching.",
                     warned_as("Removed TEMPORARY keyword — the table is now persistent, shares one fixed name across "
                               "all sessions (concurrent sessions will collide), and is not auto-dropped. Give it a "
                               "unique name and drop it explicitly, or rewrite as a CTE/subquery.")};
}
// The line is where PARTITION BY begins, not where the table does. The whole clause is dropped
// with its key list, so what stands inside it is not reported separately.
RuleFinding partition_by(std::uint64_t line) {
  return RuleFinding{"partition_by", line, "PARTITION BY is not supported in Quelvo.",
                     "Omit — Quelvo manages distribution automatically.", warned_as("Removed PARTITION BY clause")};
}
// A statement alone knows no parent: the clause stays (the engine tests show
// the parent in the same script).
RuleFinding inherits_kept(std::uint64_t line, const std::string& parents) {
  // The parents come already formatted, each in backquotes and joined by a comma and a blank, as
  // in "`p`, `s.q`"; the helper adds nothing around them.
  return RuleFinding{"inherits", line, "INHERITS clause is not supported in Quelvo.",
                     "Declare the columns inherited from " + parents +
                         " on the table explicitly: the parent's CREATE TABLE does not come earlier in this script, so "
                         "they cannot be copied.",
                     not_fixed()};
}
// The line is that of the AS keyword: 2 when AS opens the second line, 1 when the line break comes
// after it. The statement is left as it was, query included.
RuleFinding create_table_as(std::uint64_t line) {
  return RuleFinding{"create_table_as", line, "CREATE TABLE AS (SELECT ...) is not supported in Quelvo.",
                     "Create the table with explicit column definitions, then INSERT INTO ... SELECT ....", not_fixed()};
}
// TABLESPACE has a finding of its own and does not count as a storage parameter: a table with no
// other option gets this one alone.
RuleFinding tablespace(std::uint64_t line) {
  return RuleFinding{"tablespace", line, "TABLESPACE clause is not supported in Quelvo.",
                     "Remove the TABLESPACE clause. Quelvo manages storage automatically.",
                     warned_as("Removed TABLESPACE clause")};
}
RuleFinding storage_parameters(std::uint64_t line) {
  return RuleFinding{"unsupported_create_table_with_storage_parameters", line,
                     "CREATE TABLE WITH (...) storage parameters are not supported in Quelvo.",
                     "Remove the WITH clause. Quelvo manages storage parameters automatically.",
                     warned_as("Removed WITH (...) storage parameters — Quelvo manages storage automatically")};
}
// Not fixed: a partition such as `p PARTITION OF q` has no column list of its own, so taking the
// clause away would leave nothing to define the table by.
RuleFinding partition_of(std::uint64_t line) {
  return RuleFinding{"unsupported_partition_of", line, "CREATE TABLE ... PARTITION OF is not supported in Quelvo.",
                     "Quelvo manages distribution automatically; create the table without PARTITION OF.", not_fixed()};
}
// Removed with a warning, since rows or a table meant to go at commit now stay. On a temporary
// table it comes after the finding for the TEMP keyword, and both clauses go.
RuleFinding on_commit(std::uint64_t line) {
  return RuleFinding{"unsupported_on_commit", line, "CREATE TABLE ... ON COMMIT is not supported in Quelvo.",
                     "Remove the ON COMMIT clause.",
                     warned_as("Removed ON COMMIT clause — temporary-table semantics are not preserved")};
}

INSTANTIATE_TEST_SUITE_P(
    TableClauses, RuleCases,
    ::testing::Values(
        RuleCase{"Temporary", "CREATE TEMPORARY TABLE t (id BIGINT)", {temp_table(1)}, "CREATE TABLE t (id BIGINT)"},
        RuleCase{"TempAtItsOwnLine", "CREATE\nTEMP TABLE t (id BIGINT)", {temp_table(2)}, "CREATE TABLE t (id BIGINT)"},
        RuleCase{"GlobalTemporary", "CREATE GLOBAL TEMPORARY TABLE t (id BIGINT)", {temp_table(1)},
                 "CREATE TABLE t (id BIGINT)"},
        RuleCase{"LocalTemporary", "CREATE LOCAL TEMPORARY TABLE t (id BIGINT)", {temp_table(1)},
                 "CREATE TABLE t (id BIGINT)"},
        RuleCase{"GlobalTemp", "CREATE GLOBAL TEMP TABLE t (id BIGINT)", {temp_table(1)}, "CREATE TABLE t (id BIGINT)"},
        RuleCase{"LocalTempAtItsOwnLine", "CREATE LOCAL\nTEMP TABLE t (id BIGINT)", {temp_table(2)},
                 "CREATE TABLE t (id BIGINT)"},
        RuleCase{"PartitionBy", "CREATE TABLE t (a INT)\nPARTITION BY RANGE (a)", {partition_by(2)},
                 "CREATE TABLE t (a INT)"},
        RuleCase{"CollationOfARemovedClauseIsNotReported",
                 "CREATE TABLE t (a TEXT) PARTITION BY LIST (a COLLATE \"en_US\")", {partition_by(1)},
                 "CREATE TABLE t (a TEXT)"},
        RuleCase{"InheritsFromAnUnknownParent", "CREATE TABLE c (a INT)\nINHERITS (p, s.q)",
                 {inherits_kept(2, "`p`, `s.q`")}, "CREATE TABLE c (a INT) INHERITS (p, s.q)"},
        RuleCase{"AsQueryIsKept", "CREATE TABLE t\nAS SELECT 1 AS a", {create_table_as(2)},
                 "CREATE TABLE t AS SELECT 1 AS a"},
        RuleCase{"AsBeforeALineBreak", "CREATE TABLE t AS\n  SELECT 1", {create_table_as(1)},
                 "CREATE TABLE t AS SELECT 1"},
        // The emptied option list keeps its form, which renders as a blank.
        RuleCase{"TablespaceAloneLeavesNoStorageParameters", "CREATE TABLE t (a INT) TABLESPACE fast", {tablespace(1)},
                 "CREATE TABLE t (a INT) "},
        RuleCase{"TablespaceThenTheOtherOptions", "CREATE TABLE t (a INT)\nTABLESPACE fast COMMENT 'x'",
                 {tablespace(2), storage_parameters(1)}, "CREATE TABLE t (a INT)"},
        RuleCase{"StorageParameters", "CREATE TABLE t (a INT)\nWITH (fillfactor = 70, autovacuum_enabled = false)",
                 {storage_parameters(2)}, "CREATE TABLE t (a INT)"},
        RuleCase{"PartitionOfIsKept", "CREATE TABLE p PARTITION OF q FOR VALUES IN (1)", {partition_of(1)},
                 "CREATE TABLE p PARTITION OF q FOR VALUES IN (1)"},
        RuleCase{"OnCommitAfterTemporary", "CREATE TEMP TABLE t (a INT) ON COMMIT DROP",
                 {temp_table(1), on_commit(1)}, "CREATE TABLE t (a INT)"},
        RuleCase{"PlainTablePasses", "CREATE TABLE public.t (a BIGINT NOT NULL, b TEXT, PRIMARY KEY (a))", {},
                 "CREATE TABLE public.t (a BIGINT NOT NULL, b TEXT, PRIMARY KEY (a))"}),
    rule_case_name);

INSTANTIATE_TEST_SUITE_P(
    TableIdentityCache, RuleCases,
    ::testing::Values(
        RuleCase{"AlwaysWithoutOptions", "CREATE TABLE t (\n  id BIGINT GENERATED ALWAYS AS IDENTITY\n)",
                 {identity_cache_missing(2, "id")}, "CREATE TABLE t (id BIGINT GENERATED ALWAYS AS IDENTITY ( CACHE 1 ))"},
        RuleCase{"AppendedToTheOptions",
                 "CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( START WITH 10 ))",
                 {identity_cache_missing(1, "id")},
                 "CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( START WITH 10 CACHE 1 ))"},
        RuleCase{"ExplicitCachePasses", "CREATE TABLE t (id BIGINT GENERATED ALWAYS AS IDENTITY ( CACHE 65536 ))", {},
                 "CREATE TABLE t (id BIGINT GENERATED ALWAYS AS IDENTITY ( CACHE 65536 ))"},
        RuleCase{"DelimitedNameSearchedWithItsQuotes",
                 "CREATE TABLE t (\n  Id INT,\n  \"Id\" BIGINT GENERATED ALWAYS AS IDENTITY\n)",
                 {identity_cache_missing(3, "\"Id\"")},
                 "CREATE TABLE t (Id INT, \"Id\" BIGINT GENERATED ALWAYS AS IDENTITY ( CACHE 1 ))"}),
    rule_case_name);

// Findings of one statement come in the checker's order, whatever their lines.
INSTANTIATE_TEST_SUITE_P(
    TableOrder, RuleCases,
    ::testing::Values(RuleCase{
        "ColumnsClausesThenIdentityCache",
        "CREATE TEMP TABLE t (\n  id INT GENERATED ALWAYS AS IDENTITY,\n  a TEXT[]\n)\nPARTITION BY LIST (a)",
        {identity_type(2, "id", "INT"),
         RuleFinding{"array_type", 3, "Column `a` uses an array type, which is not supported in Quelvo.",
                     "Use a join table for relational data, or store as JSON text.", not_fixed()},
         temp_table(1), partition_by(5), identity_cache_missing(2, "id")},
        "CREATE TABLE t (id BIGINT GENERATED ALWAYS AS IDENTITY ( CACHE 1 ), a TEXT[])"}),
    rule_case_name);

}  // namespace
}  // namespace qlint::testing
