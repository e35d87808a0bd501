// ALTER TABLE in its three passes: added constraints NOT VALID, refused
// operations, VALIDATE CONSTRAINT made ASYNC, ADD COLUMN with inline
// constraints, ALTER COLUMN and identity CACHE, added keys.
#include <gtest/gtest.h>

#include "rule_test_support.h"

namespace qlint::testing {
namespace {

// Shared by the foreign key and CHECK findings, so a new wording here changes what both expect.
const std::string NOT_VALID_SUGGESTION =
    "Add NOT VALID, then validate existing rows with `ALTER TABLE ASYNC ... VALIDATE CONSTRAINT`, capture the "
    "returned job_id, and wait with `CALL sys.wait_for_job(job_id)`.";
// Begins with a full stop because it is joined to a clause naming the constraint: "Added NOT VALID
// to the foreign key" and then ". The constraint applies to new writes immediately".
const std::string NOT_VALID_TAIL =
    ". The constraint applies to new writes immediately, but existing rows are not validated until ALTER TABLE "
    "ASYNC ... VALIDATE CONSTRAINT completes";

RuleFinding foreign_key_not_valid(std::uint64_t line) {
  return RuleFinding{"foreign_key_not_valid", line,
                     "FOREIGN KEY constraints added with ALTER TABLE require NOT VALID in Quelvo.",
                     NOT_VALID_SUGGESTION, warned_as("Added NOT VALID to the foreign key" + NOT_VALID_TAIL)};
}
// Differs from the foreign key finding in its rule, message and first clause of the warning; the
// suggestion and the tail are the same strings.
RuleFinding check_not_valid(std::uint64_t line) {
  return RuleFinding{"check_not_valid", line, "CHECK constraints added with ALTER TABLE require NOT VALID in Quelvo.",
                     NOT_VALID_SUGGESTION, warned_as("Added NOT VALID to the CHECK constraint" + NOT_VALID_TAIL)};
}
// `name` goes into the message as the statement spells it, quotes included: passing "C1" with its
// double quotes expects them inside the single ones. One finding is expected for each VALIDATE
// CONSTRAINT, even where a single ASYNC fixes several.
RuleFinding validate_async(std::uint64_t line, const std::string& name) {
  return RuleFinding{"validate_constraint_async", line,
                     "VALIDATE CONSTRAINT '" + name + "' requires the ASYNC keyword in Quelvo.",
                     "Use `ALTER TABLE ASYNC ... VALIDATE CONSTRAINT` instead.",
                     warned_as("Added ASYNC to ALTER TABLE — VALIDATE CONSTRAINT runs as a background DDL job and is "
                               "NOT complete when the statement returns; wait via sys.jobs before relying on it, and "
                               "validation can still fail later if existing rows violate the constraint")};
}
// `operation` is the whole phrase after the table's name, such as NO FORCE ROW LEVEL SECURITY. The
// table is left out, which the case with a table called secret holds the rule to.
RuleFinding row_level_security(std::uint64_t line, const std::string& operation) {
  return RuleFinding{"at_unsupported_row_level_security", line,
                     "ALTER TABLE " + operation + " is not supported in Quelvo.",
                     "Implement row-level access control in the application layer.", not_fixed()};
}
// Here `operation` carries the rule's name as well, as in ENABLE ALWAYS RULE r2, so two operations
// in one statement give two different messages.
RuleFinding rewrite_rule(std::uint64_t line, const std::string& operation) {
  return RuleFinding{"at_unsupported_rewrite_rule", line, "ALTER TABLE " + operation + " is not supported in Quelvo.",
                     "Remove rewrite rules. Implement logic in the application layer.", not_fixed()};
}
// The message stops at REPLICA IDENTITY: the case written with FULL expects no mention of that
// word.
RuleFinding replica_identity(std::uint64_t line) {
  return RuleFinding{"at_unsupported_replica_identity", line, "ALTER TABLE REPLICA IDENTITY is not supported in Quelvo.",
                     "Quelvo does not support logical replication. Remove this statement.", not_fixed()};
}
// One finding covers DEFAULT and NOT NULL together, so a column with both expects it once. `name`
// is given without quotes, even for a column the statement quotes.
RuleFinding add_column_default(std::uint64_t line, const std::string& name) {
  return RuleFinding{"add_column_constraint", line,
                     "ADD COLUMN '" + name + "' with inline DEFAULT or NOT NULL constraint is not supported in Quelvo.",
                     "Split into steps: CREATE TABLE with the column, or ADD COLUMN without constraints then backfill.",
                     not_fixed()};
}
// Has the same rule as add_column_default, so the message and suggestion tell the two apart. A
// column with a default and a reference expects both, this one second.
RuleFinding add_column_foreign_key(std::uint64_t line, const std::string& name) {
  return RuleFinding{"add_column_constraint", line,
                     "ADD COLUMN '" + name + "' with an inline foreign key is not supported in Quelvo.",
                     "Add the column first. Then add the foreign key with NOT VALID and validate it asynchronously.",
                     not_fixed()};
}
// Only the SET form has a finding; DROP NOT NULL is expected to pass.
RuleFinding set_not_null(std::uint64_t line, const std::string& column) {
  return RuleFinding{"at_unsupported_alter_column_set_not_null", line,
                     "ALTER COLUMN '" + column + "' SET NOT NULL is not supported in Quelvo.",
                     "Add NOT NULL at table creation time.", not_fixed()};
}
// `column` keeps the quotes of the statement, unlike the name in add_column_default: the case for
// "C" passes them in.
RuleFinding set_type(std::uint64_t line, const std::string& column) {
  return RuleFinding{"at_unsupported_alter_column_set_type", line,
                     "ALTER COLUMN '" + column + "' TYPE is not supported in Quelvo.",
                     "Recreate the table with the desired column type.", not_fixed()};
}
// The constraint's name is not in the message. This is for UNIQUE with a column list; UNIQUE USING
// INDEX is expected to pass without a finding.
RuleFinding add_unique(std::uint64_t line) {
  return RuleFinding{"at_unsupported_add_unique", line, "ALTER TABLE ADD UNIQUE constraint is not supported in Quelvo.",
                     "Add UNIQUE constraints at table creation time.", not_fixed()};
}
// For PRIMARY KEY with a column list. The USING INDEX form has a rule of its own,
// at_unsupported_primary_key_using_index, written out in its single case.
RuleFinding add_primary_key(std::uint64_t line) {
  return RuleFinding{"at_unsupported_add_primary_key", line,
                     "ALTER TABLE ADD PRIMARY KEY constraint is not supported in Quelvo.",
                     "Add PRIMARY KEY constraints at table creation time.", not_fixed()};
}

INSTANTIATE_TEST_SUITE_P(
    AlterFirstPass, RuleCases,
    ::testing::Values(
        RuleCase{"ForeignKeyGainsNotValid", "ALTER TABLE t\n  ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u (b)",
                 {foreign_key_not_valid(2)},
                 "ALTER TABLE t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u(b) NOT VALID"},
        RuleCase{"ForeignKeyAlreadyNotValid", "ALTER TABLE t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u(b) NOT VALID",
                 {}, "ALTER TABLE t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u(b) NOT VALID"},
        RuleCase{"ForeignKeyChecksComeFirst",
                 "ALTER TABLE t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u(b) MATCH PARTIAL",
                 {RuleFinding{"foreign_key_match_partial", 1,
                              "PostgreSQL does not implement foreign key MATCH PARTIAL; Solvane Quelvo inherits this "
                              "behavior.",
                              "Use MATCH SIMPLE or MATCH FULL.", not_fixed()},
                  foreign_key_not_valid(1)},
                 "ALTER TABLE t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u(b) MATCH PARTIAL NOT VALID"},
        RuleCase{"CheckGainsNotValid", "ALTER TABLE t ADD CONSTRAINT c CHECK (a > 0)", {check_not_valid(1)},
                 "ALTER TABLE t ADD CONSTRAINT c CHECK (a > 0) NOT VALID"},
        RuleCase{"PrimaryKeyUsingIndex", "ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY USING INDEX i",
                 {RuleFinding{"at_unsupported_primary_key_using_index", 1,
                              "PRIMARY KEY USING INDEX is not supported in Quelvo.",
                              "Create a PRIMARY KEY constraint directly instead of promoting an index.", not_fixed()}},
                 "ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY USING INDEX i"},
        RuleCase{"UniqueUsingIndexPasses", "ALTER TABLE t ADD CONSTRAINT u UNIQUE USING INDEX i", {},
                 "ALTER TABLE t ADD CONSTRAINT u UNIQUE USING INDEX i"},
        RuleCase{"RowLevelSecurityNamesTheOperationNotTheTable", "ALTER TABLE secret ENABLE ROW LEVEL SECURITY",
                 {row_level_security(1, "ENABLE ROW LEVEL SECURITY")}, "ALTER TABLE secret ENABLE ROW LEVEL SECURITY"},
        RuleCase{"KeywordSplitOverLinesLandsOnLineOne", "ALTER TABLE t\n  ENABLE ROW\n  LEVEL SECURITY",
                 {row_level_security(1, "ENABLE ROW LEVEL SECURITY")}, "ALTER TABLE t ENABLE ROW LEVEL SECURITY"},
        RuleCase{"EveryRowLevelSecurityForm",
                 "ALTER TABLE t DISABLE ROW LEVEL SECURITY, FORCE ROW LEVEL SECURITY, NO FORCE ROW LEVEL SECURITY",
                 {row_level_security(1, "DISABLE ROW LEVEL SECURITY"), row_level_security(1, "FORCE ROW LEVEL SECURITY"),
                  row_level_security(1, "NO FORCE ROW LEVEL SECURITY")},
                 "ALTER TABLE t DISABLE ROW LEVEL SECURITY, FORCE ROW LEVEL SECURITY, NO FORCE ROW LEVEL SECURITY"},
        RuleCase{"RewriteRules", "ALTER TABLE t\nDISABLE RULE r1, ENABLE ALWAYS RULE r2",
                 {rewrite_rule(2, "DISABLE RULE r1"), rewrite_rule(2, "ENABLE ALWAYS RULE r2")},
                 "ALTER TABLE t DISABLE RULE r1, ENABLE ALWAYS RULE r2"},
        RuleCase{"TriggersPass", "ALTER TABLE t DISABLE TRIGGER trg", {}, "ALTER TABLE t DISABLE TRIGGER trg"},
        RuleCase{"ReplicaIdentity", "ALTER TABLE t REPLICA IDENTITY FULL", {replica_identity(1)},
                 "ALTER TABLE t REPLICA IDENTITY FULL"},
        RuleCase{"ValidateGainsAsync", "ALTER TABLE t VALIDATE CONSTRAINT c", {validate_async(1, "c")},
                 "ALTER TABLE ASYNC t VALIDATE CONSTRAINT c"},
        RuleCase{"ValidateAlreadyAsync", "ALTER TABLE ASYNC t VALIDATE CONSTRAINT c", {},
                 "ALTER TABLE ASYNC t VALIDATE CONSTRAINT c"},
        RuleCase{"TwoValidationsTwoFindingsOneAsync",
                 "ALTER TABLE t VALIDATE CONSTRAINT \"C1\", VALIDATE CONSTRAINT c2",
                 {validate_async(1, "\"C1\""), validate_async(1, "c2")},
                 "ALTER TABLE ASYNC t VALIDATE CONSTRAINT \"C1\", VALIDATE CONSTRAINT c2"}),
    rule_case_name);

INSTANTIATE_TEST_SUITE_P(
    AlterAddedColumns, RuleCases,
    ::testing::Values(
        RuleCase{"ColumnChecksThenInlineConstraints",
                 "ALTER TABLE t\n  ADD COLUMN c NUMERIC(1001) NOT NULL DEFAULT 0 REFERENCES u (id)",
                 {RuleFinding{"numeric_bounds", 2,
                              "Column `c` uses NUMERIC(1001), outside Quelvo's NUMERIC precision or scale limits.",
                              "Use NUMERIC precision from 1 through 1000 and scale from -1000 through 1000.",
                              not_fixed()},
                  add_column_default(2, "c"), add_column_foreign_key(2, "c")},
                 "ALTER TABLE t ADD COLUMN c NUMERIC(1001) NOT NULL DEFAULT 0 REFERENCES u (id)"},
        RuleCase{"SerialColumnIsLeftAsWritten", "ALTER TABLE t ADD COLUMN id serial",
                 {RuleFinding{"serial_type", 1, "Column `id` uses SERIAL, which is not supported in Quelvo.",
                              "Quelvo does not support ALTER TABLE ADD COLUMN with constraints. Define identity "
                              "columns at table creation time.",
                              not_fixed()}},
                 "ALTER TABLE t ADD COLUMN id serial"},
        RuleCase{"IdentityColumnOnceUnchanged",
                 "ALTER TABLE t ADD COLUMN id INT GENERATED ALWAYS AS IDENTITY ( CACHE 5 )",
                 {RuleFinding{"identity_type", 1,
                              "Column `id` uses GENERATED AS IDENTITY, which is not supported in ALTER TABLE ADD "
                              "COLUMN in Quelvo.",
                              "Quelvo does not support ALTER TABLE ADD COLUMN with constraints. Define identity "
                              "columns at table creation time.",
                              not_fixed()}},
                 "ALTER TABLE t ADD COLUMN id INT GENERATED ALWAYS AS IDENTITY ( CACHE 5 )"},
        RuleCase{"PlainColumnPasses", "ALTER TABLE t ADD COLUMN c TEXT", {}, "ALTER TABLE t ADD COLUMN c TEXT"},
        RuleCase{"UnicodeNameIsFoundWhateverItsCase", "ALTER TABLE t\n  ADD COLUMN \"Ärger\" INT NOT NULL",
                 {add_column_default(2, "Ärger")}, "ALTER TABLE t ADD COLUMN \"Ärger\" INT NOT NULL"}),
    rule_case_name);

INSTANTIATE_TEST_SUITE_P(
    AlterThirdPass, RuleCases,
    ::testing::Values(
        RuleCase{"DropNotNullPasses", "ALTER TABLE t ALTER COLUMN c DROP NOT NULL", {},
                 "ALTER TABLE t ALTER COLUMN c DROP NOT NULL"},
        RuleCase{"SetNotNull", "ALTER TABLE t ALTER COLUMN c SET NOT NULL", {set_not_null(1, "c")},
                 "ALTER TABLE t ALTER COLUMN c SET NOT NULL"},
        RuleCase{"SetType", "ALTER TABLE t\nALTER COLUMN \"C\" TYPE BIGINT", {set_type(2, "\"C\"")},
                 "ALTER TABLE t ALTER COLUMN \"C\" TYPE BIGINT"},
        RuleCase{"AddGeneratedGainsCache", "ALTER TABLE t ALTER COLUMN c\n  ADD GENERATED ALWAYS AS IDENTITY",
                 {identity_cache_missing(2, "c")},
                 "ALTER TABLE t ALTER COLUMN c ADD GENERATED ALWAYS AS IDENTITY ( CACHE 1 )"},
        RuleCase{"AddGeneratedCacheAppended", "ALTER TABLE t ALTER COLUMN c ADD GENERATED BY DEFAULT AS IDENTITY ( START WITH 10 )",
                 {identity_cache_missing(1, "c")},
                 "ALTER TABLE t ALTER COLUMN c ADD GENERATED BY DEFAULT AS IDENTITY ( START WITH 10 CACHE 1 )"},
        RuleCase{"AddGeneratedCacheChecked", "ALTER TABLE t ALTER COLUMN c ADD GENERATED ALWAYS AS IDENTITY ( CACHE 5 )",
                 {bad_cache("identity_cache", 1, "5")},
                 "ALTER TABLE t ALTER COLUMN c ADD GENERATED ALWAYS AS IDENTITY ( CACHE 1 )"},
        RuleCase{"AddUnique", "ALTER TABLE t\nADD CONSTRAINT u UNIQUE (a)", {add_unique(2)},
                 "ALTER TABLE t ADD CONSTRAINT u UNIQUE (a)"},
        RuleCase{"AddPrimaryKey", "ALTER TABLE ONLY t ADD CONSTRAINT pk PRIMARY KEY (a)", {add_primary_key(1)},
                 "ALTER TABLE ONLY t ADD CONSTRAINT pk PRIMARY KEY (a)"}),
    rule_case_name);

// One statement through all three passes: each pass's findings in operation
// order, pass after pass.
INSTANTIATE_TEST_SUITE_P(
    AlterPasses, RuleCases,
    ::testing::Values(RuleCase{
        "FindingsComePassByPass",
        "ALTER TABLE t\n  ALTER COLUMN a SET NOT NULL,\n  ADD COLUMN b INT DEFAULT 1,\n"
        "  VALIDATE CONSTRAINT v,\n  ADD CONSTRAINT k CHECK (b > 0)",
        {validate_async(4, "v"), check_not_valid(5), add_column_default(3, "b"), set_not_null(2, "a")},
        "ALTER TABLE ASYNC t ALTER COLUMN a SET NOT NULL, ADD COLUMN b INT DEFAULT 1, VALIDATE CONSTRAINT v, ADD "
        "CONSTRAINT k CHECK (b > 0) NOT VALID"}),
    rule_case_name);

}  // namespace
}  // namespace qlint::testing
