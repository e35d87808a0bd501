// COLLATE expressions anywhere in a statement: only C, POSIX and the default
// collation, bare or under pg_catalog, are available.
#include <gtest/gtest.h>

#include "rule_test_support.h"

namespace qlint::testing {
namespace {

// The collation goes into the message verbatim, so pass it as the statement spells it, qualifier
// and quotes included: public."C" keeps both.
RuleFinding unavailable(std::uint64_t line, const std::string& collation) {
  return RuleFinding{"collation", line, "Expression collation " + collation + " is not available in Quelvo.",
                     "Use C, POSIX, or default collation, or remove the COLLATE clause.", not_fixed()};
}

INSTANTIATE_TEST_SUITE_P(
    CollateExpressions, RuleCases,
    ::testing::Values(
        RuleCase{"AvailableOnes", "SELECT a COLLATE C, b COLLATE \"default\", c COLLATE PG_CATALOG.posix FROM t", {},
                 "SELECT a COLLATE C, b COLLATE \"default\", c COLLATE PG_CATALOG.posix FROM t"},
        RuleCase{"OtherSchema", "SELECT a COLLATE public.\"C\" FROM t", {unavailable(1, "public.\"C\"")},
                 "SELECT a COLLATE public.\"C\" FROM t"},
        RuleCase{"Locale", "SELECT * FROM t\nORDER BY name COLLATE \"en_US\"", {unavailable(2, "\"en_US\"")},
                 "SELECT * FROM t ORDER BY name COLLATE \"en_US\""},
        RuleCase{"ThreeParts", "SELECT a COLLATE db.pg_catalog.C FROM t", {unavailable(1, "db.pg_catalog.C")},
                 "SELECT a COLLATE db.pg_catalog.C FROM t"},
        RuleCase{"PgCatalogSpelledLonger", "SELECT a COLLATE pg_catalogs.C FROM t", {unavailable(1, "pg_catalogs.C")},
                 "SELECT a COLLATE pg_catalogs.C FROM t"},
        RuleCase{"EachOneAtTheFirstCollate",
                 "SELECT a COLLATE \"C\" FROM t\nWHERE b COLLATE \"de_DE\" = c\n  AND d = e COLLATE \"fr_FR\"",
                 {unavailable(1, "\"de_DE\""), unavailable(1, "\"fr_FR\"")},
                 "SELECT a COLLATE \"C\" FROM t WHERE b COLLATE \"de_DE\" = c AND d = e COLLATE \"fr_FR\""},
        RuleCase{"AfterTheStatementsOwnRules",
                 "ALTER TABLE t ALTER COLUMN a SET NOT NULL,\n  ALTER COLUMN c SET DEFAULT 'x' COLLATE \"sv_SE\"",
                 {RuleFinding{"at_unsupported_alter_column_set_not_null", 1,
                              "ALTER COLUMN 'a' SET NOT NULL is not supported in Quelvo.",
                              "Add NOT NULL at table creation time.", not_fixed()},
                  unavailable(2, "\"sv_SE\"")},
                 "ALTER TABLE t ALTER COLUMN a SET NOT NULL, ALTER COLUMN c SET DEFAULT 'x' COLLATE \"sv_SE\""}),
    rule_case_name);

}  // namespace
}  // namespace qlint::testing
