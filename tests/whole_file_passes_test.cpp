// The whole-file passes on pg_dump-shaped scripts: what each road reports,
// and the script the fix passes leave for the per-statement checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ast/ast_statements.h"
#include "chunks/parse_postgres.h"
#include "chunks/parsed_chunk.h"
#include "engine/check_chunks.h"
#include "engine/lint.h"
#include "engine/split_statements.h"
#include "engine/statement_class.h"
#include "engine_test_support.h"
#include "rules/whole_file_passes.h"

namespace qlint::testing {
namespace {

// Cuts a script into statement chunks, the unit the parser and the passes work on. The splitter
// answers with a variant, and std::get throws std::bad_variant_access when it holds the other
// alternative, so a case whose SQL cannot be split fails here by exception instead of going on
// without chunks. The line numbers expected further down count from 1 within this string and name
// the line where a statement starts.
std::vector<StatementChunk> statement_chunks_of(const std::string& sql) {
  auto split = split_statements(sql, postgres_dialect());
  // std::get on the local variant gives an lvalue reference, so without the move the vector would
  // be copied on return. Moving out is harmless because `split` ends with this function.
  return std::move(std::get<std::vector<StatementChunk>>(split));
}

// The chunks as `road` parses them: the trees its passes do not read are let
// go, so each case shows that the passes find all they need in what is kept.
std::vector<ParsedChunk> chunks_of(const std::string& sql, Road road) {
  // The predicate takes its road as a template argument while callers pass the road at run time,
  // so the conditional picks one of two instantiations of the same function type. A call of
  // parse_chunks without this argument keeps all the trees, which is how
  // ReadNoTreeTheirRowsDoNotName gets its baseline.
  return parse_chunks(statement_chunks_of(sql),
                      road == Road::Lint ? read_by_whole_file_passes<Road::Lint> : read_by_whole_file_passes<Road::Fix>);
}

// The chunks joined the way the fix road joins its output.
std::string script_of(const std::vector<ParsedChunk>& chunks) {
  // Two chunks `A` and `B` come out as `A;`, a blank line, then `B;` and one newline. A chunk that
  // a pass drops has to leave the vector, because one with empty text would still add a lone
  // semicolon here. Meta-command chunks get a semicolon as well, so the Databases cases expect
  // `\connect b;`.
  std::string script;
  for (const ParsedChunk& parsed : chunks) script += std::string(parsed.chunk.text) + ";\n\n";
  // Turns the blank line after the last statement into a single newline. The test for an empty
  // script is needed because pop_back on an empty string is undefined behaviour.
  if (!script.empty()) script.pop_back();
  return script;
}

// Builds the fix text for a change made without reservations, so `Removed x.` becomes `fixed:
// Removed x.`. The other outcomes in the expected findings go through `warned` for a change with
// something left to check, and `unfixable` where the script is left for a person to change.
std::string fixed_detail(const std::string& detail) { return "fixed: " + detail; }

// Texts of the serial-sequence idiom.
const std::string SERIAL_LINT_DETAIL =
    "`fix_sql` rewrites the CREATE TABLE column to an inline identity and removes the sequence wiring; the identity "
    "counter is NOT advanced to the max existing id, so reset it after loading data if the table is pre-populated.";

Finding serial_idiom(std::uint64_t line, const std::string& column, bool done) {
  return Finding{"serial_sequence_idiom", line,
                 "Column `" + column +
                     "` is populated by a sequence via `SET DEFAULT nextval(...)`, which is not supported in Quelvo.",
                 warned(done ? "Replaced the sequence/default wiring on column `" + column +
                                   "` with an inline identity column; the identity counter is NOT advanced to the max "
                                   "existing id, so reset it after loading data if the table is pre-populated."
                             : SERIAL_LINT_DETAIL)};
}

// Expected on the fix road alone, directly before the `serial_idiom` of the same column and at the
// same CREATE TABLE line. It appears when the folded sequence had another name than the one the
// identity gets: for table t, column id and sequence ids the pair is `t_id_seq` and `ids`. Both
// names carry the schema when the table is qualified, and are shown without quotes.
Finding serial_rename(std::uint64_t line, const std::string& column, const std::string& new_name,
                      const std::string& old_name) {
  return Finding{"serial_sequence_idiom", line,
                 "Column `" + column + "` gets the identity sequence `" + new_name + "` in place of `" + old_name + "`.",
                 unfixable()};
}

// Sits at the line of the statement that was rewritten, so one fold can give several of these. The
// old name is the sequence's full name even where the statement wrote less: `REVOKE ALL ON
// SEQUENCE ids` is reported as naming `public.ids`. The default rule belongs to the serial fold;
// the identity fold passes its own rule, because a setval can follow a sequence renamed by either
// one.
Finding sequence_renamed(std::uint64_t line, const std::string& old_name, const std::string& new_name,
                         const std::string& rule = "serial_sequence_idiom") {
  return Finding{rule, line,
                 "Statement names the sequence `" + old_name +
                     "`, which the fix replaces with the identity sequence `" + new_name + "`.",
                 fixed_detail("Renamed the sequence `" + old_name + "` to `" + new_name + "` in this statement.")};
}

// Shared wording for both kinds of key; `kind` goes into the message twice and into the fix text
// once. Here the line is that of the ALTER TABLE, unlike the serial findings, which sit at the
// CREATE TABLE. `table` is the bare name, so a key on public.t is reported as `t`. Lint and fix
// expect the very same finding, including the text that says the key was folded.
Finding collapse(const std::string& rule, const std::string& kind, std::uint64_t line, const std::string& table) {
  return Finding{rule, line,
                 "ALTER TABLE ADD CONSTRAINT ... " + kind + " on `" + table +
                     "` is not supported in Quelvo. Define " + kind + " inline on the CREATE TABLE.",
                 fixed_detail("Folded `" + table + "` " + kind + " constraint into the CREATE TABLE definition.")};
}

Finding primary_key_collapse(std::uint64_t line, const std::string& table) {
  return collapse("alter_add_primary_key_collapse", "PRIMARY KEY", line, table);
}

Finding unique_collapse(std::uint64_t line, const std::string& table) {
  return collapse("alter_add_unique_collapse", "UNIQUE", line, table);
}

// The finding when the ALTER names its sequence just as the identity's own will be named, so a
// later setval still reaches the right counter and no warning is needed. It sits at the ALTER
// TABLE's line and is the same on both roads.
Finding identity_fold(std::uint64_t line, const std::string& column) {
  return Finding{"identity_add_generated_collapse", line,
                 "Column `" + column +
                     "` is made an identity column via a standalone `ALTER TABLE ... ADD GENERATED ... AS IDENTITY`, "
                     "which is not supported in Quelvo. Define the identity inline on the CREATE TABLE.",
                 fixed_detail("Folded the identity clause for `" + column + "` into the CREATE TABLE definition.")};
}

// The variant for a sequence whose name differs from the generated one. Both names are given
// without their schema: for `public.orders_seq` on column id of t the pair is `orders_seq` and
// `t_id_seq`.
Finding identity_fold_renamed(std::uint64_t line, const std::string& column, const std::string& sequence,
                              const std::string& expected) {
  Finding finding = identity_fold(line, column);
  // Rule, line and message stay those of the plain fold; the name mismatch changes just the fix
  // text, from a finished fix to a warning.
  finding.fix = warned("Folded the identity clause for `" + column +
                       "` into the CREATE TABLE definition. The source sequence `" + sequence +
                       "` does not match the auto-generated name `" + expected +
                       "` that Quelvo will assign to the inline identity, so the dump's trailing `setval(...)` may "
                       "not advance this column's counter — verify the next insert does not collide on the primary "
                       "key, and reset the counter if needed.");
  return finding;
}

Finding compression(std::uint64_t line) {
  return Finding{"alter_column_set_compression_strip", line,
                 "ALTER TABLE ... ALTER COLUMN ... SET COMPRESSION is not supported in Quelvo. Column compression is "
                 "managed automatically.",
                 fixed_detail("Removed unsupported SET COMPRESSION statement.")};
}

// Reported at the ALTER TABLE that drops the key, once for each dropped key column or constraint,
// so one statement can produce several equal findings. It never changes the script.
Finding key_removal(std::uint64_t line) {
  return Finding{"primary_key_removal", line, "Removing a primary key is not supported in Quelvo.", unfixable()};
}

// `type` is the rendered type in capitals: a column written `integer` is reported as `INTEGER`.
// The line is that of the ALTER TABLE that adds the identity, not of the CREATE TABLE that
// declares the type.
Finding identity_type(std::uint64_t line, const std::string& column, const std::string& type) {
  return Finding{"identity_type", line,
                 "Identity column `" + column + "` must use BIGINT type in Quelvo. Found: " + type + ".", unfixable()};
}

Finding identity_not_null(std::uint64_t line, const std::string& column) {
  return Finding{"identity_not_null", line,
                 "Identity column `" + column + "` must be NOT NULL before adding the identity property in Quelvo.",
                 unfixable()};
}

// One script with what both roads must report and what the fix passes must leave. The findings are
// compared as vectors, so their order is part of the expectation: it follows the order in which
// the passes run, and not simply the lines of the script. A script that changes nothing still
// needs its `fixed_script`, since chunks are joined with a blank line between them.
struct PassCase {
  std::string name;
  std::string sql;
  // Expected from the passes alone. The per-statement checks do not run in these cases, so what
  // they would say about the same script has no place in either list.
  std::vector<Finding> lint;
  std::vector<Finding> fix;
  // The chunks as the fix passes leave them.
  std::string fixed_script;
  // GoogleTest finds this by argument-dependent lookup and uses it to show the parameter of a
  // failed test. Printing the name keeps whole scripts and finding lists out of the output.
  friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture holds no state, so cases cannot influence each other and everything comes from
// GetParam(). Each suite instantiated on it sends its cases through all four TEST_P bodies below:
// one new PassCase is checked for its findings on both roads, for the folded script, for the trees
// the passes may read and for parses that match their text.
class Passes : public ::testing::TestWithParam<PassCase> {};

// Looks at the findings alone. That lint comes out the same with all trees kept, its joined script
// included, is compared in ReadNoTreeTheirRowsDoNotName.
TEST_P(Passes, LintReports) {
  std::vector<ParsedChunk> chunks = chunks_of(GetParam().sql, Road::Lint);
  std::vector<Diagnostic> diagnostics;
  run_whole_file_passes(chunks, Road::Lint, diagnostics);
  EXPECT_EQ(findings_of(diagnostics), GetParam().lint);
}

// Findings and script are taken from one run, so a fold that is reported but not made, or made but
// not reported, fails here. The passes change `chunks` in place, which is why the script is joined
// after the run.
TEST_P(Passes, FixFoldsAndReports) {
  std::vector<ParsedChunk> chunks = chunks_of(GetParam().sql, Road::Fix);
  std::vector<Diagnostic> diagnostics;
  run_whole_file_passes(chunks, Road::Fix, diagnostics);
  EXPECT_EQ(findings_of(diagnostics), GetParam().fix);
  EXPECT_EQ(script_of(chunks), GetParam().fixed_script);
}

// What a road's passes find and leave of a script.
struct PassOutcome {
  // Holding the findings next to the script lets one comparison cover both, on the lint road too,
  // where PassCase states no expected script.
  std::vector<Finding> findings;
  std::string script;

  bool operator==(const PassOutcome&) const = default;
};

// Without a printer of its own GoogleTest would show this type as raw bytes. The script is written
// as it is rather than as an escaped string, so that a difference between two outcomes can be read
// line by line.
void PrintTo(const PassOutcome& outcome, std::ostream* out) {
  *out << ::testing::PrintToString(outcome.findings) << "\nscript:\n" << outcome.script;
}

// Takes the chunks by value because the passes rewrite and remove them. A caller that wants a
// second run, or another road, has to parse the script again.
PassOutcome run_passes(std::vector<ParsedChunk> chunks, Road road) {
  std::vector<Diagnostic> diagnostics;
  run_whole_file_passes(chunks, road, diagnostics);
  return PassOutcome{findings_of(diagnostics), script_of(chunks)};
}

// Each row of the pass table names the trees its pass reads, and only those
// are kept: a pass that read another would find its chunk empty. With every
// tree kept, every case comes out the same.
TEST_P(Passes, ReadNoTreeTheirRowsDoNotName) {
  for (const Road road : {Road::Lint, Road::Fix}) {
    // The baseline: without a predicate no tree is let go, so a pass can read whatever it likes.
    // The chunks are parsed anew for each road because the run before has already folded its own.
    const PassOutcome every_tree = run_passes(parse_chunks(statement_chunks_of(GetParam().sql)), road);
    // A pass that needs a tree its row leaves out does not crash, it just misses the statement.
    // That shows up as a missing finding or an unfolded statement compared with the baseline.
    EXPECT_EQ(run_passes(chunks_of(GetParam().sql, road), road), every_tree)
        << (road == Road::Lint ? "lint" : "fix")
        << ": a whole-file pass read a tree that its row of WHOLE_FILE_PASSES does not name, and found it let go";
  }
}

// Every chunk keeps a parse of its current text, or lets it go until the
// chunk loop reads it again, so the checks that follow see the folded
// statements.
TEST_P(Passes, FixKeepsEachParseInStepWithItsText) {
  std::vector<ParsedChunk> chunks = chunks_of(GetParam().sql, Road::Fix);
  std::vector<Diagnostic> diagnostics;
  run_whole_file_passes(chunks, Road::Fix, diagnostics);
  // The reference is not const because restore_parse below may have to fill in the chunk's parse.
  for (ParsedChunk& parsed : chunks) {
    // psql reads a meta-command line, no parser does.
    if (parsed.chunk.meta_command) continue;
    // Has to come before the comparison: a chunk whose tree was let go has nothing to compare
    // until its present text is parsed again. A chunk that still holds a tree is the interesting
    // one, for a pass that rewrote the text and left the old tree would be caught by the reparse
    // below.
    restore_parse(parsed);
    const ChunkParse reparsed = parse_postgres(parsed.chunk.text);
    // Success is compared first, because scripts in these suites hold statements that do not parse
    // on purpose, such as `CREATE TABLE parent (a integer NOT NULL,)` and the DO block. Both sides
    // must then agree on the failure. ASSERT ends the case at the first mismatch, before a value
    // is asked of a parse that has none.
    ASSERT_EQ(parsed.parse.ok(), reparsed.ok()) << parsed.chunk.text.view();
    if (reparsed.ok()) {
      // Compares the trees themselves, not rendered SQL, so a column still held as INTEGER in the
      // tree while the text says BIGINT is found. The text is printed on failure to show which
      // chunk fell out of step.
      EXPECT_TRUE(parsed.parse.value() == reparsed.value()) << parsed.chunk.text.view();
    }
  }
}

// A script the passes leave as it is, each statement as written; both roads
// report the same findings.
PassCase untouched(const std::string& name, const std::string& sql, const std::string& fixed_script,
                   const std::vector<Finding>& findings = {}) {
  // Hands the one findings list to both roads. By default that list is empty, which makes the case
  // state that neither road says anything at all, and not merely that the script survives.
  return PassCase{name, sql, findings, findings, fixed_script};
}

// A serial column's sequence wiring as pg_dump writes it for public.t.id.
const std::string PG_DUMP_SEQUENCE =
    "CREATE SEQUENCE public.t_id_seq\n"
    "    AS integer\n"
    "    START WITH 1\n"
    "    INCREMENT BY 1\n"
    "    NO MINVALUE\n"
    "    NO MAXVALUE\n"
    "    CACHE 1;\n"
    "\n"
    "ALTER SEQUENCE public.t_id_seq OWNED BY public.t.id;\n"
    "\n"
    "ALTER TABLE ONLY public.t ALTER COLUMN id SET DEFAULT nextval('public.t_id_seq'::regclass);\n";

// Joined from a string defined just above. Constants like these are initialised in the order they
// stand in the file, so PG_DUMP_SEQUENCE has to stay before this one and before PG_DUMP_TABLE;
// moved below, it would still be empty when read here.
const std::string PG_DUMP_SERIAL =
    "CREATE TABLE public.t (\n"
    "    id integer NOT NULL,\n"
    "    name text\n"
    ");\n"
    "\n" +
    PG_DUMP_SEQUENCE;

// A fold renders the whole CREATE TABLE anew: the layout of PG_DUMP_SERIAL collapses to one line,
// `text` becomes `TEXT` and the integer column becomes BIGINT. The sequence's START WITH 1,
// INCREMENT BY 1 and its absent bounds are what an identity has anyway, so CACHE 1 is all that is
// written. The string ends in one newline, and a test that expects more chunks adds the blank line
// itself.
const std::string SERIAL_TABLE = "CREATE TABLE public.t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), name TEXT);\n";

// A default pairs with a table and a sequence wherever these stand in the script, and the
// identity's sequence is named from table and column. In QuotedNamesAndAnotherSequenceName, table
// `Order` and column `Id` give `Order_Id_seq`; the dump used `order_ids`, so the rename finding
// comes first. In WithoutCastAndSequenceAfterTheDefault the name is `t_id_seq` already and there
// is none. Case names must be unique in their suite and made of letters, digits and underscores,
// since the last argument turns them into test names.
INSTANTIATE_TEST_SUITE_P(
    SerialSequences, Passes,
    ::testing::Values(
        PassCase{"PgDumpShape", PG_DUMP_SERIAL, {serial_idiom(1, "id", false)}, {serial_idiom(1, "id", true)}, SERIAL_TABLE},
        PassCase{"WithoutCastAndSequenceAfterTheDefault",
                 "CREATE TABLE t (id integer DEFAULT 0 NOT NULL);\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n"
                 "CREATE SEQUENCE t_id_seq;",
                 {serial_idiom(1, "id", false)},
                 {serial_idiom(1, "id", true)},
                 "CREATE TABLE t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n"},
        PassCase{"QuotedNamesAndAnotherSequenceName",
                 "CREATE TABLE \"Sales\".\"Order\" (\"Id\" integer NOT NULL);\n"
                 "CREATE SEQUENCE \"Sales\".order_ids;\n"
                 "ALTER SEQUENCE \"Sales\".order_ids OWNER TO app;\n"
                 "ALTER TABLE ONLY \"Sales\".\"Order\" ALTER COLUMN \"Id\" SET DEFAULT "
                 "nextval('\"Sales\".order_ids'::regclass);",
                 {serial_idiom(1, "Id", false)},
                 {serial_rename(1, "Id", "Sales.Order_Id_seq", "Sales.order_ids"), serial_idiom(1, "Id", true)},
                 "CREATE TABLE \"Sales\".\"Order\" (\"Id\" BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 "
                 "));\n"},
        PassCase{"TwoSerialColumnsOfOneTable",
                 "CREATE TABLE t (a integer, b integer);\nCREATE SEQUENCE t_a_seq;\nCREATE SEQUENCE t_b_seq;\n"
                 "ALTER TABLE t ALTER COLUMN a SET DEFAULT nextval('t_a_seq');\n"
                 "ALTER TABLE t ALTER COLUMN b SET DEFAULT nextval('t_b_seq');",
                 {serial_idiom(1, "a", false), serial_idiom(1, "b", false)},
                 {serial_idiom(1, "a", true), serial_idiom(1, "b", true)},
                 "CREATE TABLE t (a BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), b BIGINT GENERATED BY "
                 "DEFAULT AS IDENTITY ( CACHE 1 ));\n"},
        PassCase{"UnqualifiedAlterPairsWithQualifiedTable",
                 "CREATE TABLE s.t (id integer);\nCREATE SEQUENCE s.t_id_seq;\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('s.t_id_seq');",
                 {serial_idiom(1, "id", false)},
                 {serial_idiom(1, "id", true)},
                 "CREATE TABLE s.t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n"},
        PassCase{"QualifiedAlterPrefersItsSchema",
                 "CREATE TABLE t (id integer);\nCREATE TABLE s.t (id integer);\nCREATE SEQUENCE s.q;\n"
                 "ALTER TABLE s.t ALTER COLUMN id SET DEFAULT nextval('s.q');",
                 {serial_idiom(2, "id", false)},
                 {serial_rename(2, "id", "s.t_id_seq", "s.q"), serial_idiom(2, "id", true)},
                 "CREATE TABLE t (id integer);\n\n"
                 "CREATE TABLE s.t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n"},
        // Every other statement pg_dump writes about the sequence names the
        // identity's own sequence, which has the same name, and stays; the
        // owner of that sequence is its table's, so its OWNER TO goes.
        PassCase{"StatementsAboutTheSequence",
                 "CREATE TABLE public.t (id integer NOT NULL);\n"
                 "CREATE SEQUENCE public.t_id_seq CACHE 1;\n"
                 "ALTER TABLE public.t_id_seq OWNER TO u;\n"
                 "ALTER SEQUENCE public.t_id_seq OWNED BY public.t.id;\n"
                 "ALTER TABLE ONLY public.t ALTER COLUMN id SET DEFAULT nextval('public.t_id_seq'::regclass);\n"
                 "ALTER TABLE public.t OWNER TO u;\n"
                 "GRANT SELECT,USAGE ON SEQUENCE public.t_id_seq TO u;\n"
                 "COMMENT ON SEQUENCE public.t_id_seq IS 'ids';\n"
                 "SELECT pg_catalog.setval('public.t_id_seq', 42, true);",
                 {serial_idiom(1, "id", false)},
                 {serial_idiom(1, "id", true)},
                 "CREATE TABLE public.t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n\n"
                 "ALTER TABLE public.t OWNER TO u;\n\n"
                 "GRANT SELECT,USAGE ON SEQUENCE public.t_id_seq TO u;\n\n"
                 "COMMENT ON SEQUENCE public.t_id_seq IS 'ids';\n\n"
                 "SELECT pg_catalog.setval('public.t_id_seq', 42, true);\n"},
        // Under another name the statements would name a sequence that no
        // longer exists: they name the identity's.
        PassCase{"StatementsAboutARenamedSequence",
                 "CREATE TABLE public.t (id integer NOT NULL);\n"
                 "CREATE SEQUENCE public.ids CACHE 1;\n"
                 "ALTER TABLE public.ids OWNER TO u;\n"
                 "ALTER TABLE ONLY public.t ALTER COLUMN id SET DEFAULT nextval('public.ids'::regclass);\n"
                 "GRANT SELECT,USAGE ON SEQUENCE public.ids TO u;\n"
                 "REVOKE ALL ON SEQUENCE ids FROM PUBLIC;\n"
                 "COMMENT ON SEQUENCE public.ids IS 'ids';\n"
                 "SELECT pg_catalog.setval('public.ids', 42, true);\n"
                 "ALTER SEQUENCE public.ids RESTART WITH 5;\n"
                 "GRANT ALL ON SEQUENCE public.other TO u;",
                 {serial_idiom(1, "id", false)},
                 {serial_rename(1, "id", "public.t_id_seq", "public.ids"), serial_idiom(1, "id", true),
                  sequence_renamed(5, "public.ids", "public.t_id_seq"), sequence_renamed(6, "public.ids", "public.t_id_seq"),
                  sequence_renamed(7, "public.ids", "public.t_id_seq"), sequence_renamed(8, "public.ids", "public.t_id_seq"),
                  sequence_renamed(9, "public.ids", "public.t_id_seq")},
                 "CREATE TABLE public.t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n\n"
                 "GRANT SELECT, USAGE ON SEQUENCE \"public\".\"t_id_seq\" TO u;\n\n"
                 "REVOKE ALL ON SEQUENCE \"public\".\"t_id_seq\" FROM PUBLIC;\n\n"
                 "COMMENT ON SEQUENCE \"public\".\"t_id_seq\" IS 'ids';\n\n"
                 "SELECT pg_catalog.setval('\"public\".\"t_id_seq\"', 42, true);\n\n"
                 "ALTER SEQUENCE \"public\".\"t_id_seq\" RESTART WITH 5;\n\n"
                 "GRANT ALL ON SEQUENCE public.other TO u;\n"},
        // Copies of one dump: every copy's default pairs with the first
        // CREATE TABLE and its first CREATE SEQUENCE, and every copy's wiring
        // of the sequence goes with them.
        PassCase{"ACopiedDumpFoldsIntoTheFirstTable",
                 PG_DUMP_SERIAL + PG_DUMP_SERIAL,
                 {serial_idiom(1, "id", false), serial_idiom(1, "id", false)},
                 {serial_idiom(1, "id", true), serial_idiom(1, "id", true)},
                 SERIAL_TABLE + "\n" + "CREATE TABLE public.t (\n    id integer NOT NULL,\n    name text\n);\n\n" +
                     "CREATE SEQUENCE public.t_id_seq\n    AS integer\n    START WITH 1\n    INCREMENT BY 1\n"
                     "    NO MINVALUE\n    NO MAXVALUE\n    CACHE 1;\n"},
        PassCase{"OptionsOnlyAlterSequenceStays",
                 "CREATE TABLE t (id integer);\nCREATE SEQUENCE t_id_seq;\nALTER SEQUENCE t_id_seq RESTART WITH 5;\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');",
                 {serial_idiom(1, "id", false)},
                 {serial_idiom(1, "id", true)},
                 "CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n\n"
                 "ALTER SEQUENCE t_id_seq RESTART WITH 5;\n"}),
    [](const auto& info) { return info.param.name; });

// A serial column kept as written: its sequence, its default and what names
// them stay, and the finding says why at the CREATE TABLE.
Finding serial_kept(std::uint64_t line, const std::string& column) {
  // Has the message of `serial_idiom` but no fix, on both roads alike: lint must not promise a
  // rewrite that the fix road will refuse. The cases that use it therefore expect every statement
  // of the wiring back unchanged.
  return Finding{"serial_sequence_idiom", line,
                 "Column `" + column +
                     "` is populated by a sequence via `SET DEFAULT nextval(...)`, which is not supported in Quelvo.",
                 unfixable()};
}

// For a column widened by a serial fold; column `id` and INTEGER are fixed in the wording. The
// line is the view's. `table` is the real table even where the view uses an alias, so a read of
// `x.id` from `public.f x` names `f`, while `reading` is the expression as rendered:
// `f.id::boolean` is quoted as `f.id::BOOLEAN`.
Finding widened_read(std::uint64_t line, const std::string& table, const std::string& reading) {
  return Finding{"serial_sequence_idiom", line,
                 "View reads column `id` of `" + table + "` in `" + reading +
                     "`; the fix makes the column BIGINT in place of INTEGER, for which PostgreSQL may refuse this or "
                     "resolve it otherwise.",
                 unfixable()};
}

// The counterpart for columns declared with a serial type, which no fold touches here. The old
// type depends on the declaration: `serial` reads INTEGER and `smallserial` reads SMALLINT, so
// both column and type are arguments.
Finding serial_type_read(std::uint64_t line, const std::string& table, const std::string& column,
                         const std::string& type, const std::string& reading) {
  return Finding{"serial_type", line,
                 "View reads column `" + column + "` of `" + table + "` in `" + reading +
                     "`; the fix makes the column BIGINT in place of " + type +
                     ", for which PostgreSQL may refuse this or resolve it otherwise.",
                 unfixable()};
}

// Names `t_id_seq1`, the name PostgreSQL hands out when `t_id_seq` is already taken. The case
// using it creates both sequences, so that a fold which assumed the plain name would mix up the
// two setval calls.
const std::string SERIAL_T_WIRING =
    "ALTER SEQUENCE public.t_id_seq1 OWNED BY public.t.id;\n"
    "ALTER TABLE ONLY public.t ALTER COLUMN id SET DEFAULT nextval('public.t_id_seq1'::regclass);\n";

// What a fold changes is followed to the statements that name it: the name
// PostgreSQL gives the identity's sequence where the script holds one of that
// name already, a sequence another table's DEFAULT draws from, and views
// that read the column the fold makes BIGINT.
INSTANTIATE_TEST_SUITE_P(
    SerialSequencesFollowed, Passes,
    ::testing::Values(
        // PostgreSQL names the identity's sequence t_id_seq1, the folded
        // sequence's own name: each setval keeps its own counter.
        PassCase{"IdentityNameTakenBeforeTheTable",
                 "CREATE SEQUENCE public.t_id_seq START WITH 500;\n"
                 "CREATE TABLE public.t (id integer NOT NULL, v text);\n"
                 "CREATE SEQUENCE public.t_id_seq1 AS integer START WITH 1;\n" +
                     SERIAL_T_WIRING +
                     "SELECT pg_catalog.setval('public.t_id_seq', 502, true);\n"
                     "SELECT pg_catalog.setval('public.t_id_seq1', 3, true);",
                 {serial_idiom(2, "id", false)},
                 {serial_idiom(2, "id", true)},
                 "CREATE SEQUENCE public.t_id_seq START WITH 500;\n\n"
                 "CREATE TABLE public.t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), v TEXT);\n\n"
                 "SELECT pg_catalog.setval('public.t_id_seq', 502, true);\n\n"
                 "SELECT pg_catalog.setval('public.t_id_seq1', 3, true);\n"},
        // Another name: the statements about it name t_id_seq1, not the
        // sequence of the name taken.
        PassCase{"IdentityNameTakenRenamesToTheNumberedName",
                 "CREATE SEQUENCE t_id_seq;\nCREATE TABLE t (id integer);\nCREATE SEQUENCE ids;\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('ids');\n"
                 "SELECT setval('ids', 7);\nSELECT setval('t_id_seq', 9);",
                 {serial_idiom(2, "id", false)},
                 {serial_rename(2, "id", "t_id_seq1", "ids"), serial_idiom(2, "id", true),
                  sequence_renamed(5, "ids", "t_id_seq1")},
                 "CREATE SEQUENCE t_id_seq;\n\nCREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n\n"
                 "SELECT setval('\"t_id_seq1\"', 7);\n\nSELECT setval('t_id_seq', 9);\n"},
        // pg_dump's order for a table renamed to t_old, whose serial stays
        // for its inheriting child, and a new t: the identity of t would take
        // t_id_seq, which t_old's sequence is created as after it.
        PassCase{"RenamedTableWhoseSerialStays",
                 "CREATE TABLE t (id integer NOT NULL);\nCREATE SEQUENCE t_id_seq;\nCREATE SEQUENCE t_id_seq1;\n"
                 "CREATE TABLE t_old (id integer NOT NULL);\nCREATE TABLE t_old_child () INHERITS (t_old);\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq1');\n"
                 "ALTER TABLE t_old ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n"
                 "ALTER TABLE t_old_child ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n"
                 "SELECT setval('t_id_seq', 51);\nSELECT setval('t_id_seq1', 2);",
                 {serial_kept(1, "id"), serial_kept(4, "id")},
                 {serial_kept(1, "id"), serial_kept(4, "id")},
                 "CREATE TABLE t (id integer NOT NULL);\n\nCREATE SEQUENCE t_id_seq;\n\nCREATE SEQUENCE t_id_seq1;\n\n"
                 "CREATE TABLE t_old (id integer NOT NULL);\n\nCREATE TABLE t_old_child () INHERITS (t_old);\n\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq1');\n\n"
                 "ALTER TABLE t_old ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n\n"
                 "ALTER TABLE t_old_child ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n\n"
                 "SELECT setval('t_id_seq', 51);\n\nSELECT setval('t_id_seq1', 2);\n"},
        // The identity would take t_id_seq, which a later statement creates.
        PassCase{"IdentityNameCreatedLater",
                 "CREATE TABLE t (id integer);\nCREATE SEQUENCE ids;\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('ids');\nCREATE SEQUENCE t_id_seq START 50;",
                 {serial_kept(1, "id")},
                 {serial_kept(1, "id")},
                 "CREATE TABLE t (id integer);\n\nCREATE SEQUENCE ids;\n\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('ids');\n\nCREATE SEQUENCE t_id_seq START 50;\n"},
        // b's CREATE TABLE draws from s: the fold would leave it naming a
        // sequence that is gone.
        PassCase{"SequenceAnotherTableDrawsFromInline",
                 "CREATE TABLE public.a (id integer NOT NULL);\n"
                 "CREATE SEQUENCE public.s AS integer;\n"
                 "ALTER SEQUENCE public.s OWNED BY public.a.id;\n"
                 "CREATE TABLE public.b (id integer DEFAULT nextval('public.s'::regclass) NOT NULL);\n"
                 "ALTER TABLE ONLY public.a ALTER COLUMN id SET DEFAULT nextval('public.s'::regclass);",
                 {serial_kept(1, "id")},
                 {serial_kept(1, "id")},
                 "CREATE TABLE public.a (id integer NOT NULL);\n\nCREATE SEQUENCE public.s AS integer;\n\n"
                 "ALTER SEQUENCE public.s OWNED BY public.a.id;\n\n"
                 "CREATE TABLE public.b (id integer DEFAULT nextval('public.s'::regclass) NOT NULL);\n\n"
                 "ALTER TABLE ONLY public.a ALTER COLUMN id SET DEFAULT nextval('public.s'::regclass);\n"},
        // The serial's own table may write the same default inline too.
        PassCase{"ItsOwnInlineDefaultSharesNothing",
                 "CREATE TABLE t (id integer DEFAULT nextval('t_id_seq'));\nCREATE SEQUENCE t_id_seq;\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');",
                 {serial_idiom(1, "id", false)},
                 {serial_idiom(1, "id", true)},
                 "CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n"},
        // PostgreSQL casts an integer to boolean, not a bigint, and finds no
        // is_first(bigint); count, max and a plain read are the same either way.
        PassCase{"ViewsReadingTheWidenedColumn",
                 "CREATE TABLE public.f (id integer NOT NULL);\nCREATE SEQUENCE public.f_id_seq;\n"
                 "ALTER TABLE public.f ALTER COLUMN id SET DEFAULT nextval('public.f_id_seq');\n"
                 "CREATE VIEW v1 AS SELECT f.id::boolean AS flag FROM public.f f;\n"
                 "CREATE VIEW v2 AS SELECT is_first(x.id), count(x.id), max(id), id FROM public.f x GROUP BY x.id;\n"
                 "CREATE VIEW v3 AS SELECT is_first(g.id) FROM public.g g;",
                 {serial_idiom(1, "id", false), widened_read(4, "f", "f.id::BOOLEAN"),
                  widened_read(5, "f", "is_first(x.id)")},
                 {serial_idiom(1, "id", true), widened_read(4, "f", "f.id::BOOLEAN"),
                  widened_read(5, "f", "is_first(x.id)")},
                 "CREATE TABLE public.f (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n\n"
                 "CREATE VIEW v1 AS SELECT f.id::boolean AS flag FROM public.f f;\n\n"
                 "CREATE VIEW v2 AS SELECT is_first(x.id), count(x.id), max(id), id FROM public.f x GROUP BY x.id;\n\n"
                 "CREATE VIEW v3 AS SELECT is_first(g.id) FROM public.g g;\n"},
        // A SERIAL column becomes a BIGINT identity in the chunk loop; one
        // that stays SERIAL (its default set again) reads as before.
        PassCase{"ViewsReadingASerialTypeColumn",
                 "CREATE TABLE f (id serial PRIMARY KEY, n smallserial);\n"
                 "CREATE TABLE g (id serial);\nALTER TABLE g ALTER COLUMN id SET DEFAULT 7;\n"
                 "CREATE VIEW v1 AS SELECT f.id::boolean, is_first(f.n), is_first(g.id) FROM f, g;",
                 {serial_type_read(4, "f", "id", "INTEGER", "f.id::BOOLEAN"),
                  serial_type_read(4, "f", "n", "SMALLINT", "is_first(f.n)")},
                 {serial_type_read(4, "f", "id", "INTEGER", "f.id::BOOLEAN"),
                  serial_type_read(4, "f", "n", "SMALLINT", "is_first(f.n)")},
                 "CREATE TABLE f (id serial PRIMARY KEY, n smallserial);\n\nCREATE TABLE g (id serial);\n\n"
                 "ALTER TABLE g ALTER COLUMN id SET DEFAULT 7;\n\n"
                 "CREATE VIEW v1 AS SELECT f.id::boolean, is_first(f.n), is_first(g.id) FROM f, g;\n"},
        // A view of a BIGINT serial reads what it read.
        PassCase{"ViewOfAColumnThatWasBigint",
                 "CREATE TABLE f (id bigint NOT NULL);\nCREATE SEQUENCE f_id_seq;\n"
                 "ALTER TABLE f ALTER COLUMN id SET DEFAULT nextval('f_id_seq');\n"
                 "CREATE VIEW v1 AS SELECT is_first(f.id) FROM f;",
                 {serial_idiom(1, "id", false)},
                 {serial_idiom(1, "id", true)},
                 "CREATE TABLE f (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n\n"
                 "CREATE VIEW v1 AS SELECT is_first(f.id) FROM f;\n"},
        // PostgreSQL refuses a later OWNED BY NONE, SET SCHEMA or DROP
        // SEQUENCE on an identity's sequence: the serial stays.
        PassCase{"OwnedByNoneLater",
                 "CREATE TABLE t (id integer);\nCREATE SEQUENCE t_id_seq;\n"
                 "ALTER SEQUENCE t_id_seq OWNED BY t.id;\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n"
                 "ALTER SEQUENCE public.t_id_seq OWNED BY NONE;",
                 {serial_kept(1, "id")},
                 {serial_kept(1, "id")},
                 "CREATE TABLE t (id integer);\n\nCREATE SEQUENCE t_id_seq;\n\n"
                 "ALTER SEQUENCE t_id_seq OWNED BY t.id;\n\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n\n"
                 "ALTER SEQUENCE public.t_id_seq OWNED BY NONE;\n"},
        PassCase{"OwnedByAnotherColumnLater",
                 "CREATE TABLE t (id integer);\nCREATE SEQUENCE t_id_seq;\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n"
                 "ALTER SEQUENCE t_id_seq OWNED BY u.id;",
                 {serial_kept(1, "id")},
                 {serial_kept(1, "id")},
                 "CREATE TABLE t (id integer);\n\nCREATE SEQUENCE t_id_seq;\n\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n\n"
                 "ALTER SEQUENCE t_id_seq OWNED BY u.id;\n"},
        PassCase{"SetSchemaLater",
                 "CREATE TABLE t (id integer);\nCREATE SEQUENCE t_id_seq;\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n"
                 "ALTER SEQUENCE t_id_seq SET SCHEMA archive;",
                 {serial_kept(1, "id")},
                 {serial_kept(1, "id")},
                 "CREATE TABLE t (id integer);\n\nCREATE SEQUENCE t_id_seq;\n\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n\n"
                 "ALTER SEQUENCE t_id_seq SET SCHEMA archive;\n"},
        PassCase{"DropSequenceLater",
                 "CREATE TABLE t (id integer);\nCREATE SEQUENCE t_id_seq;\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n"
                 "DROP SEQUENCE IF EXISTS other_seq, t_id_seq CASCADE;",
                 {serial_kept(1, "id")},
                 {serial_kept(1, "id")},
                 "CREATE TABLE t (id integer);\n\nCREATE SEQUENCE t_id_seq;\n\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n\n"
                 "DROP SEQUENCE IF EXISTS other_seq, t_id_seq CASCADE;\n"},
        // Before the table there is no identity yet.
        PassCase{"DropSequenceBeforeTheTableFolds",
                 "DROP SEQUENCE IF EXISTS t_id_seq;\nCREATE TABLE t (id integer);\nCREATE SEQUENCE t_id_seq;\n"
                 "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');",
                 {serial_idiom(2, "id", false)},
                 {serial_idiom(2, "id", true)},
                 "DROP SEQUENCE IF EXISTS t_id_seq;\n\n"
                 "CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n"},
        // The identity fold names the sequence as PostgreSQL will, after the
        // sequence of the name taken: its setval stays with its own counter.
        PassCase{"AddedIdentityNameTaken",
                 "CREATE SEQUENCE t_id_seq START 500;\nCREATE TABLE t (id bigint NOT NULL);\n"
                 "ALTER TABLE t ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (SEQUENCE NAME t_id_seq1 "
                 "CACHE 1);\n"
                 "SELECT setval('t_id_seq', 502);\nSELECT setval('t_id_seq1', 3);",
                 {identity_fold(3, "id")},
                 {identity_fold(3, "id")},
                 "CREATE SEQUENCE t_id_seq START 500;\n\n"
                 "CREATE TABLE t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n\n"
                 "SELECT setval('t_id_seq', 502);\n\nSELECT setval('t_id_seq1', 3);\n"}),
    [](const auto& info) { return info.param.name; });
// A use of a column the fix makes BIGINT: `reader` ("View", "Function")
// reads `column` of `table` in `reading`.
Finding widened_use(const std::string& rule, std::uint64_t line, const std::string& reader, const std::string& table,
                    const std::string& column, const std::string& type, const std::string& reading) {
  // The general form behind the narrower helpers: rule, kind of reader, column and old type all
  // vary. `table` can be a view or a copied table as well, because a widened column is followed
  // through them: once view v hands on t.id as k, a reader of v is reported for column `k` of `v`,
  // and t is not mentioned.
  return Finding{rule, line,
                 reader + " reads column `" + column + "` of `" + table + "` in `" + reading +
                     "`; the fix makes the column BIGINT in place of " + type +
                     ", for which PostgreSQL may refuse this or resolve it otherwise.",
                 unfixable()};
}

// Sits at the line of the CREATE TABLE that has the LIKE clause. The copying is itself a finding,
// whether or not something later reads the copy; readers of the copy get findings of their own.
Finding widened_copy(std::uint64_t line, const std::string& table) {
  return Finding{"serial_type", line,
                 "Table copies column `id` of `" + table +
                     "` by LIKE; the fix makes the column BIGINT in place of INTEGER, and the copy with it.",
                 unfixable()};
}

// Each script as the passes leave it: they change none of these statements.
std::string as_chunks(const std::vector<std::string>& statements) {
  // Gives the same shape as `script_of`, built from the statements instead of the chunks: {`A`,
  // `B`} becomes `A;`, a blank line, `B;` and a newline. The separator goes in front of a
  // statement when something is already there, so no trailing blank line has to be taken off.
  std::string script;
  for (const std::string& statement : statements) script += (script.empty() ? "" : "\n") + statement + ";\n";
  return script;
}

const std::string WIDE_T = "CREATE TABLE t (id serial, name text, created date, tags integer[])";

// Puts each statement on a line of its own, so the position in the list, counted from 1, is the
// line a finding must name. A statement with a newline inside would shift all the lines after it.
// Both roads get the same findings and the same unchanged script: these passes report the reads,
// while the column's own type is still as written when they finish.
PassCase widened_case(std::string name, const std::vector<std::string>& statements, std::vector<Finding> findings) {
  std::string sql;
  for (const std::string& statement : statements) sql += statement + ";\n";
  // `findings` is needed twice and so is copied, not moved, while the name is used once and can be
  // moved.
  return PassCase{std::move(name), sql, findings, findings, as_chunks(statements)};
}

// The shortest form, for a view that reads `id` of WIDE_T directly; a read through another view, a
// copy or a child table needs `widened_use`.
Finding serial_read(std::uint64_t line, const std::string& reading) {
  return widened_use("serial_type", line, "View", "t", "id", "INTEGER", reading);
}

INSTANTIATE_TEST_SUITE_P(
    WidenedColumnsFollowed, Passes,
    ::testing::Values(
        // PostgreSQL has no date + BIGINT, no BIGINT in an INTEGER array, and
        // no substr, overlay or make_interval of a BIGINT: each view would not
        // load.
        widened_case("OperatorsArraysAndCalls",
                     {WIDE_T, "CREATE VIEW a AS SELECT created + id AS x FROM t",
                      "CREATE VIEW b AS SELECT id + created AS x FROM t",
                      "CREATE VIEW c AS SELECT tags @> ARRAY[id] AS x FROM t",
                      "CREATE VIEW d AS SELECT substr(name, id) AS x FROM t",
                      "CREATE VIEW e AS SELECT overlay(name placing 'x' from id) AS x FROM t",
                      "CREATE VIEW f AS SELECT make_interval(days => id) AS x FROM t",
                      "CREATE VIEW g AS SELECT lpad(name, coalesce(id, 0) + 1) AS x FROM t"},
                     {serial_read(2, "created + id"), serial_read(3, "id + created"), serial_read(4, "ARRAY[id]"),
                      serial_read(5, "SUBSTR(name, id)"), serial_read(6, "OVERLAY(name PLACING 'x' FROM id)"),
                      serial_read(7, "make_interval(days => id)"), serial_read(8, "lpad(name, coalesce(id, 0) + 1)")}),
        // Comparison, arithmetic with a number, aggregates, casts to numbers
        // and text, ordering, grouping and joins take a BIGINT as they took
        // an INTEGER.
        widened_case("FormsThatTakeBigint",
                     {WIDE_T, "CREATE TABLE u (t_id integer)",
                      "CREATE VIEW a AS SELECT t.id + 1 AS x, id * 2.5 AS y, id::text AS z, id::numeric AS w, count(id) "
                      "AS n, max(id) - 1 AS m, to_char(id, '999') || name AS s FROM t JOIN u ON u.t_id = t.id WHERE "
                      "id = 3 AND id IN (SELECT t_id FROM u) AND id BETWEEN 1 AND 9 GROUP BY t.id, name ORDER BY id",
                      "CREATE VIEW b AS SELECT row_number() OVER (PARTITION BY id ORDER BY id) AS r FROM t"},
                     {}),
        // What a view hands on of the column whole is widened too, and so is
        // what LIKE copies and a child of INHERITS has.
        widened_case("FollowedThroughViewsAndCopies",
                     {WIDE_T, "CREATE VIEW v AS SELECT t.id AS k, t.name FROM t",
                      "CREATE VIEW w AS SELECT lpad(name, k) AS x FROM v", "CREATE VIEW s AS SELECT * FROM t",
                      "CREATE VIEW s2 AS SELECT repeat(name, s.id) AS x FROM s", "CREATE TABLE h (LIKE t)",
                      "CREATE VIEW hv AS SELECT repeat(name, h.id) AS x FROM h", "CREATE TABLE c () INHERITS (t)",
                      "CREATE VIEW cv AS SELECT repeat(name, id) AS x FROM c",
                      "CREATE VIEW q AS SELECT lpad(x.name, x.id) AS x FROM (SELECT id, name FROM t) x"},
                     {widened_use("serial_type", 3, "View", "v", "k", "INTEGER", "lpad(name, k)"),
                      widened_use("serial_type", 5, "View", "s", "id", "INTEGER", "repeat(name, s.id)"),
                      widened_copy(6, "t"),
                      widened_use("serial_type", 7, "View", "h", "id", "INTEGER", "repeat(name, h.id)"),
                      widened_use("serial_type", 9, "View", "c", "id", "INTEGER", "repeat(name, id)"),
                      serial_read(10, "lpad(x.name, x.id)")}),
        // A LANGUAGE sql body is read as PostgreSQL reads it, when the
        // function is created or, under check_function_bodies = false, first
        // called; another language's body is not read.
        widened_case("SqlFunctionBodies",
                     {WIDE_T, "CREATE FUNCTION f() RETURNS SETOF text LANGUAGE sql AS $$ SELECT lpad(name, id) FROM t $$",
                      "CREATE FUNCTION g() RETURNS integer LANGUAGE sql AS 'SELECT max(id) FROM t'",
                      "CREATE FUNCTION h() RETURNS text LANGUAGE plpgsql AS $$ BEGIN RETURN repeat('x', 1); END $$"},
                     {widened_use("serial_type", 2, "Function", "t", "id", "INTEGER", "lpad(name, id)")}),
        // An INTEGER identity becomes BIGINT too.
        widened_case("IdentityType",
                     {"CREATE TABLE a (id integer GENERATED BY DEFAULT AS IDENTITY, name text)",
                      "CREATE VIEW v AS SELECT lpad(a.name, a.id) AS x FROM a"},
                     {widened_use("identity_type", 2, "View", "a", "id", "INTEGER", "lpad(a.name, a.id)")})));


// The identity numbers the rows as the sequence did: it takes the sequence's
// start, step, bounds and cycle, and only CACHE is the fold's own.
PassCase serial_with(const std::string& name, const std::string& sequence_options, const std::string& identity) {
  // Puts the options on the CREATE SEQUENCE and expects them, reduced, between the parentheses of
  // the identity. The sequence is already called `t_id_seq`, the name the identity will get, so no
  // rename finding joins in. Column and wiring are the same each time, so a failing case points at
  // the options alone.
  return PassCase{name,
                  "CREATE TABLE t (id integer NOT NULL);\nCREATE SEQUENCE t_id_seq " + sequence_options +
                      ";\nALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');",
                  {serial_idiom(1, "id", false)},
                  {serial_idiom(1, "id", true)},
                  "CREATE TABLE t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( " + identity + " ));\n"};
}

// The identity writes its options in a fixed order, START, INCREMENT, MINVALUE, MAXVALUE, CYCLE,
// CACHE, however the sequence ordered them. In CountingDownAndCycling the step is -1, so counting
// begins at MAXVALUE 5 by default and START WITH 5 is left out, and CACHE 20 turns into CACHE 1.
// In CyclingInSmallint the start 32766 differs from the default 1 and stays, and MAXVALUE 32767 is
// added so that the wrap comes at the same value as before. NotCyclingInSmallint gets no bound.
INSTANTIATE_TEST_SUITE_P(
    SerialSequenceOptions, Passes,
    ::testing::Values(
        serial_with("StartAndStep", "AS integer START WITH 100 INCREMENT BY 5 NO MINVALUE NO MAXVALUE CACHE 1",
                    "START WITH 100 INCREMENT BY 5 CACHE 1"),
        serial_with("CountingDownAndCycling", "START WITH 5 INCREMENT BY -1 MINVALUE 1 MAXVALUE 5 CACHE 20 CYCLE",
                    "INCREMENT BY -1 MINVALUE 1 MAXVALUE 5 CYCLE CACHE 1"),
        serial_with("WordsLeftOutAndSignsWritten", "INCREMENT 3 START +7 MINVALUE -10 MAXVALUE 90",
                    "START WITH 7 INCREMENT BY 3 MINVALUE -10 MAXVALUE 90 CACHE 1"),
        // What the identity takes by itself is not written: a start at the
        // end it counts from, a step of 1, the bounds of its direction.
        serial_with("DefaultsCountingUp", "START WITH 1 INCREMENT BY 1 MINVALUE 1 NO MAXVALUE NO CYCLE", "CACHE 1"),
        serial_with("DefaultsCountingDown", "INCREMENT BY -1 START WITH -1 MAXVALUE -1 NO MINVALUE",
                    "INCREMENT BY -1 CACHE 1"),
        serial_with("StartAtAGivenLowestValue", "MINVALUE 10 START WITH 10", "MINVALUE 10 CACHE 1"),
        serial_with("StartAtAGivenHighestValue", "INCREMENT BY -2 MAXVALUE 50 START 50", "INCREMENT BY -2 MAXVALUE 50 CACHE 1"),
        // The BIGINT identity would wrap round where bigint ends; a sequence
        // of a narrower type wraps round where its type ends. One that does
        // not cycle stops there, and the column's old type too.
        serial_with("CyclingInSmallint", "AS smallint START WITH 32766 CYCLE", "START WITH 32766 MAXVALUE 32767 CYCLE CACHE 1"),
        serial_with("CyclingDownInInteger", "AS int4 INCREMENT BY -2 CYCLE",
                    "INCREMENT BY -2 MINVALUE -2147483648 CYCLE CACHE 1"),
        serial_with("CyclingInBigint", "AS bigint CYCLE", "CYCLE CACHE 1"),
        serial_with("NotCyclingInSmallint", "AS smallint INCREMENT BY -1", "INCREMENT BY -1 CACHE 1"),
        // A value that is no 64-bit integer is not judged: it goes as written.
        serial_with("ValueNoIntegerGoesAsWritten", "START WITH 1.5 INCREMENT BY 1", "START WITH 1.5 CACHE 1")),
    [](const auto& info) { return info.param.name; });

// A pg_dumpall script: each database's names are its own.
INSTANTIATE_TEST_SUITE_P(
    Databases, Passes,
    ::testing::Values(
        untouched("PairsNeverCrossAConnectLine",
                  "CREATE TABLE t (id integer);\n\\connect b\nCREATE SEQUENCE t_id_seq;\n"
                  "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');",
                  "CREATE TABLE t (id integer);\n\n\\connect b;\n\nCREATE SEQUENCE t_id_seq;\n\n"
                  "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n"),
        PassCase{"EachDatabaseFoldsItsOwn",
                 "\\connect a\nCREATE TABLE u (id integer);\n\\connect b\nCREATE TABLE t (id integer);\n"
                 "CREATE SEQUENCE t_id_seq;\nALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');",
                 {serial_idiom(4, "id", false)},
                 {serial_idiom(4, "id", true)},
                 "\\connect a;\n\nCREATE TABLE u (id integer);\n\n\\connect b;\n\n"
                 "CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n"}),
    [](const auto& info) { return info.param.name; });

// Each script keeps every statement: the idiom is not the pg_dump one.
const std::string NOT_SERIAL_TABLE = "CREATE TABLE t (id integer, ID2 integer);\nCREATE SEQUENCE q;\n";

// Takes the ALTER TABLE without its semicolon, because the same text ends the source, where none
// is needed, and the expected script, where joining adds one. Silence is expected on both roads,
// so a case also fails if the statement is left alone but reported.
PassCase unchanged(const std::string& name, const std::string& alter) {
  return untouched(name, NOT_SERIAL_TABLE + alter,
                   "CREATE TABLE t (id integer, ID2 integer);\n\nCREATE SEQUENCE q;\n\n" + alter + ";\n");
}

// Each ALTER TABLE misses one condition of the pairing, with the table and the sequence q present
// throughout, so it is that condition which must refuse it. A second operation in the same
// statement is enough, as removing the statement would lose that operation. Column names are
// compared as written in this pairing: `id2` does not find the declared `ID2`.
INSTANTIATE_TEST_SUITE_P(
    SerialSequencesRefused, Passes,
    ::testing::Values(unchanged("OtherFunction", "ALTER TABLE t ALTER COLUMN id SET DEFAULT currval('q')"),
                      unchanged("TwoArguments", "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('q', 1)"),
                      unchanged("NotALiteral", "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval(q)"),
                      unchanged("SecondOperation",
                                "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('q'), ALTER COLUMN id SET NOT NULL"),
                      unchanged("NoSuchSequence", "ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('p')"),
                      unchanged("NoSuchColumn", "ALTER TABLE t ALTER COLUMN other SET DEFAULT nextval('q')"),
                      unchanged("ColumnCaseAsWritten", "ALTER TABLE t ALTER COLUMN id2 SET DEFAULT nextval('q')")),
    [](const auto& info) { return info.param.name; });

const std::string PG_DUMP_PRIMARY_KEY =
    "CREATE TABLE public.t (\n"
    "    id integer NOT NULL\n"
    ");\n"
    "\n"
    "ALTER TABLE ONLY public.t\n"
    "    ADD CONSTRAINT t_pkey PRIMARY KEY (id);\n";

INSTANTIATE_TEST_SUITE_P(
    ConstraintCollapses, Passes,
    ::testing::Values(
        PassCase{"PgDumpPrimaryKey", PG_DUMP_PRIMARY_KEY, {primary_key_collapse(5, "t")}, {primary_key_collapse(5, "t")},
                 "CREATE TABLE public.t (id INTEGER NOT NULL, CONSTRAINT t_pkey PRIMARY KEY (id));\n"},
        PassCase{"TwoUniqueInScriptOrder",
                 "CREATE TABLE t (a int, b int);\n"
                 "ALTER TABLE ONLY t ADD CONSTRAINT t_a_key UNIQUE (a);\n"
                 "ALTER TABLE ONLY t ADD CONSTRAINT t_b_key UNIQUE (b);",
                 {unique_collapse(2, "t"), unique_collapse(3, "t")},
                 {unique_collapse(2, "t"), unique_collapse(3, "t")},
                 "CREATE TABLE t (a INT, b INT, CONSTRAINT t_a_key UNIQUE (a), CONSTRAINT t_b_key UNIQUE (b));\n"},
        PassCase{"UniqueAndPrimaryKeyOfOneTable",
                 "CREATE TABLE T (a int, b int);\n"
                 "ALTER TABLE t ADD PRIMARY KEY (a);\n"
                 "ALTER TABLE t ADD UNIQUE (b);",
                 {unique_collapse(3, "t"), primary_key_collapse(2, "t")},
                 {unique_collapse(3, "t"), primary_key_collapse(2, "t")},
                 "CREATE TABLE T (a INT, b INT, UNIQUE (b), PRIMARY KEY (a));\n"},
        PassCase{"FirstOfTwoTablesOfTheName",
                 "CREATE TABLE t (a int);\nCREATE TABLE t (a int);\nALTER TABLE t ADD CONSTRAINT k UNIQUE (a);",
                 {unique_collapse(3, "t")},
                 {unique_collapse(3, "t")},
                 "CREATE TABLE t (a INT, CONSTRAINT k UNIQUE (a));\n\nCREATE TABLE t (a int);\n"},
        // Each table takes its keys in script order, whatever comes between;
        // the findings keep the order of the ALTER TABLEs.
        PassCase{"TablesTakeTheirKeysInScriptOrder",
                 "CREATE TABLE t (a int, b int);\nCREATE TABLE u (a int);\n"
                 "ALTER TABLE t ADD UNIQUE (b);\nALTER TABLE u ADD UNIQUE (a);\nALTER TABLE t ADD UNIQUE (a);\n"
                 "CREATE TABLE t (a int, b int);\nALTER TABLE t ADD UNIQUE (b, a);",
                 {unique_collapse(3, "t"), unique_collapse(4, "u"), unique_collapse(5, "t"), unique_collapse(7, "t")},
                 {unique_collapse(3, "t"), unique_collapse(4, "u"), unique_collapse(5, "t"), unique_collapse(7, "t")},
                 "CREATE TABLE t (a INT, b INT, UNIQUE (b), UNIQUE (a), UNIQUE (b, a));\n\n"
                 "CREATE TABLE u (a INT, UNIQUE (a));\n\nCREATE TABLE t (a int, b int);\n"},
        PassCase{"QualifiedAlterFallsBackToUnqualifiedTable",
                 "CREATE TABLE t (a int);\nALTER TABLE s1.t ADD UNIQUE (a);",
                 {unique_collapse(2, "t")},
                 {unique_collapse(2, "t")},
                 "CREATE TABLE t (a INT, UNIQUE (a));\n"},
        PassCase{"DelimitedNameShownAsWritten",
                 "CREATE TABLE \"T\" (a int);\nALTER TABLE \"T\" ADD UNIQUE (a);",
                 {unique_collapse(2, "T")},
                 {unique_collapse(2, "T")},
                 "CREATE TABLE \"T\" (a INT, UNIQUE (a));\n"},
        // The table would not load with a key over a column it does not
        // declare: the key stays in its ALTER TABLE.
        PassCase{"KeyOverAColumnAddedLaterStays",
                 "CREATE TABLE t (a int);\nALTER TABLE t ADD COLUMN b int;\nALTER TABLE t ADD UNIQUE (b);",
                 {},
                 {},
                 "CREATE TABLE t (a int);\n\nALTER TABLE t ADD COLUMN b int;\n\nALTER TABLE t ADD UNIQUE (b);\n"},
        PassCase{"KeyOverAColumnOfAnotherCaseStays",
                 "CREATE TABLE t (\"A\" int, b int);\nALTER TABLE t ADD PRIMARY KEY (a, B);",
                 {primary_key_collapse(2, "t")},
                 {},
                 "CREATE TABLE t (\"A\" int, b int);\n\nALTER TABLE t ADD PRIMARY KEY (a, B);\n"}),
    [](const auto& info) { return info.param.name; });

// A script of one statement a line, as the passes leave it when they change
// nothing.
std::string as_written(const std::string& sql) {
  // Relies on each line being one whole statement with its semicolon: `A;` and `B;` on two lines
  // become `A;`, a blank line, `B;` and a newline. A statement spread over two lines would be torn
  // apart by the blank line and never match.
  std::string script;
  std::istringstream lines(sql);
  // getline drops the newline and gives the last line even when nothing ends it, so scripts with
  // and without a final newline come out the same.
  for (std::string line; std::getline(lines, line);) {
    if (!script.empty()) script += "\n";
    script += line + "\n";
  }
  return script;
}

// For scripts on which both roads must stay silent. Since the expected script is derived from the
// source, the source has to follow the one-line form of `as_written`, with a semicolon after the
// last statement too.
PassCase kept_in_place(const std::string& name, const std::string& sql) {
  return untouched(name, sql, as_written(sql));
}

// A key goes into its table's CREATE TABLE only where the statements between
// them leave the table's rows and columns as they are, but for rows added
// (which held the key where they were dumped), and only into the CREATE
// TABLE that made the table the ALTER TABLE names at its line.
INSTANTIATE_TEST_SUITE_P(
    ConstraintCollapsesFollowHistory, Passes,
    ::testing::Values(
        // Backfill, then constrain: folded, the INSERT of (1, NULL) fails.
        kept_in_place("UpdateBeforeTheKeyKeepsIt",
                      "CREATE TABLE t (a integer, b integer);\n"
                      "INSERT INTO t VALUES (1, NULL), (2, 5);\n"
                      "UPDATE t SET b = 0 WHERE b IS NULL;\n"
                      "ALTER TABLE t ADD PRIMARY KEY (a, b);"),
        kept_in_place("DeleteOfDuplicatesBeforeTheKeyKeepsIt",
                      "CREATE TABLE t (a integer);\n"
                      "INSERT INTO t VALUES (1), (1);\n"
                      "DELETE FROM t WHERE ctid <> (SELECT min(ctid) FROM t);\n"
                      "ALTER TABLE t ADD CONSTRAINT t_a_key UNIQUE (a);"),
        kept_in_place("TruncateBeforeTheKeyKeepsIt",
                      "CREATE TABLE t (a integer);\nTRUNCATE t;\nALTER TABLE t ADD UNIQUE (a);"),
        // With the key in place sooner, ON CONFLICT skips the second row.
        kept_in_place("InsertOnConflictBeforeTheKeyKeepsIt",
                      "CREATE TABLE t (a integer, b integer);\n"
                      "INSERT INTO t VALUES (1, 1), (1, 2) ON CONFLICT DO NOTHING;\n"
                      "ALTER TABLE t ADD UNIQUE (a);"),
        // A cascading foreign key or a trigger carries a change of one table
        // into another.
        kept_in_place("UpdateOfAnotherTableBeforeTheKeyKeepsIt",
                      "CREATE TABLE t (a integer);\nUPDATE u SET b = 1;\nALTER TABLE t ADD UNIQUE (a);"),
        // A procedure, a data-changing WITH or a DO block, which does not
        // parse, may change any rows.
        kept_in_place("CallBeforeTheKeyKeepsIt", "CREATE TABLE t (a integer);\nCALL dedupe();\nALTER TABLE t ADD UNIQUE (a);"),
        kept_in_place("DeletingWithBeforeTheKeyKeepsIt",
                      "CREATE TABLE t (a integer);\nWITH d AS (DELETE FROM t RETURNING a) SELECT count(*) FROM d;\n"
                      "ALTER TABLE t ADD UNIQUE (a);"),
        kept_in_place("DoBlockBeforeTheKeyKeepsIt",
                      "CREATE TABLE t (a integer);\nDO $$ BEGIN DELETE FROM t; END $$;\nALTER TABLE t ADD UNIQUE (a);"),
        kept_in_place("SetNotNullBeforeTheKeyKeepsIt",
                      "CREATE TABLE t (a integer);\nALTER TABLE t ALTER COLUMN a SET NOT NULL;\n"
                      "ALTER TABLE t ADD PRIMARY KEY (a);"),
        kept_in_place("RetypedColumnBeforeTheKeyKeepsIt",
                      "CREATE TABLE t (a json);\nALTER TABLE t ALTER COLUMN a TYPE integer USING 1;\n"
                      "ALTER TABLE t ADD UNIQUE (a);"),
        kept_in_place("DroppedColumnBeforeTheKeyKeepsIt",
                      "CREATE TABLE t (a integer, b integer);\nALTER TABLE t DROP COLUMN b;\n"
                      "ALTER TABLE t ADD UNIQUE (a);"),
        PassCase{"RowsAddedAndChangesBeforeTheTableStillFold",
                 "UPDATE u SET b = 1;\nCREATE TABLE t (a integer);\nINSERT INTO t VALUES (1);\n"
                 "ALTER TABLE t OWNER TO app;\nALTER TABLE t ADD COLUMN b integer;\n"
                 "ALTER TABLE ONLY t ADD CONSTRAINT t_pkey PRIMARY KEY (a);",
                 {primary_key_collapse(6, "t")},
                 {primary_key_collapse(6, "t")},
                 "UPDATE u SET b = 1;\n\nCREATE TABLE t (a INTEGER, CONSTRAINT t_pkey PRIMARY KEY (a));\n\n"
                 "INSERT INTO t VALUES (1);\n\nALTER TABLE t OWNER TO app;\n\nALTER TABLE t ADD COLUMN b integer;\n"},
        // The first t is t_old at the ALTER TABLE's line.
        PassCase{"KeyGoesToTheTableThatTookARenamedTablesName",
                 "CREATE TABLE t (id integer, v integer);\nALTER TABLE t RENAME TO t_old;\n"
                 "CREATE TABLE t (id integer, v integer);\nALTER TABLE t ADD CONSTRAINT t_v_key UNIQUE (v);",
                 {unique_collapse(4, "t")},
                 {unique_collapse(4, "t")},
                 "CREATE TABLE t (id integer, v integer);\n\nALTER TABLE t RENAME TO t_old;\n\n"
                 "CREATE TABLE t (id INTEGER, v INTEGER, CONSTRAINT t_v_key UNIQUE (v));\n"},
        PassCase{"KeyGoesToTheTableCreatedAgainAfterADrop",
                 "CREATE TABLE public.t (v integer);\nDROP TABLE public.t;\n"
                 "CREATE TABLE public.t (v integer, w integer);\nALTER TABLE ONLY public.t ADD UNIQUE (w);",
                 {unique_collapse(4, "t")},
                 {unique_collapse(4, "t")},
                 "CREATE TABLE public.t (v integer);\n\nDROP TABLE public.t;\n\n"
                 "CREATE TABLE public.t (v INTEGER, w INTEGER, UNIQUE (w));\n"},
        // Folded into the CREATE TABLE of a, the unnamed key would be a_v_key.
        kept_in_place("KeyOfARenamedTableStays",
                      "CREATE TABLE a (v integer);\nALTER TABLE a RENAME TO b;\nALTER TABLE b ADD UNIQUE (v);"),
        kept_in_place("KeyOfADroppedTableStays",
                      "CREATE TABLE t (v integer);\nDROP TABLE IF EXISTS t;\nALTER TABLE t ADD UNIQUE (v);"),
        kept_in_place("KeyOfATableInADroppedSchemaStays",
                      "CREATE TABLE s.t (v integer);\nDROP SCHEMA s CASCADE;\nALTER TABLE s.t ADD UNIQUE (v);"),
        PassCase{"KeyGoesToTheTableOfItsSchema",
                 "CREATE TABLE s1.t (v integer);\nCREATE TABLE s2.t (v integer);\nALTER TABLE s2.t ADD UNIQUE (v);",
                 {unique_collapse(3, "t")},
                 {unique_collapse(3, "t")},
                 "CREATE TABLE s1.t (v integer);\n\nCREATE TABLE s2.t (v INTEGER, UNIQUE (v));\n"},
        // The serial pair of the second t stays: folded, it went to the first.
        kept_in_place("SerialPairOfATableThatTookARenamedTablesNameStays",
                      "CREATE TABLE t (id integer NOT NULL);\nALTER TABLE t RENAME TO r;\n"
                      "CREATE TABLE t (id integer NOT NULL);\nCREATE SEQUENCE t_id_seq;\n"
                      "ALTER TABLE ONLY t ALTER COLUMN id SET DEFAULT nextval('t_id_seq'::regclass);"),
        kept_in_place("KeyOfANameTwoSchemasHoldStays",
                      "CREATE TABLE s1.t (v integer);\nCREATE TABLE s2.t (v integer);\nALTER TABLE t ADD UNIQUE (v);")),
    [](const auto& info) { return info.param.name; });

// PostgreSQL makes one index of a CREATE TABLE's keys over the same columns,
// the primary key if one is, under one of their names: a key that would merge
// so stays in its ALTER TABLE, where it has an index of its own.
INSTANTIATE_TEST_SUITE_P(
    ConstraintCollapsesThatWouldMerge, Passes,
    ::testing::Values(
        PassCase{"PrimaryKeyAndUniqueOnTheSameColumns",
                 "CREATE TABLE workers (id integer NOT NULL, name text NOT NULL);\n"
                 "ALTER TABLE ONLY workers ADD CONSTRAINT workers_pkey PRIMARY KEY (name);\n"
                 "ALTER TABLE ONLY workers ADD CONSTRAINT constraint_workers_name_unique UNIQUE (name);",
                 {unique_collapse(3, "workers")},
                 {unique_collapse(3, "workers")},
                 "CREATE TABLE workers (id INTEGER NOT NULL, name TEXT NOT NULL, CONSTRAINT "
                 "constraint_workers_name_unique UNIQUE (name));\n\n"
                 "ALTER TABLE ONLY workers ADD CONSTRAINT workers_pkey PRIMARY KEY (name);\n"},
        kept_in_place("PrimaryKeyOnAColumnDeclaredUnique",
                      "CREATE TABLE t (a integer UNIQUE);\nALTER TABLE t ADD PRIMARY KEY (a);"),
        kept_in_place("UniqueOnTheColumnsOfADeclaredPrimaryKey",
                      "CREATE TABLE t (a integer, b integer, PRIMARY KEY (a, b));\nALTER TABLE t ADD UNIQUE (a, b);"),
        PassCase{"SecondUniqueOnTheSameColumnsStays",
                 "CREATE TABLE t (a integer, b integer);\nALTER TABLE t ADD CONSTRAINT u1 UNIQUE (a, b);\n"
                 "ALTER TABLE t ADD CONSTRAINT u2 UNIQUE (a, b);",
                 {unique_collapse(2, "t")},
                 {unique_collapse(2, "t")},
                 "CREATE TABLE t (a INTEGER, b INTEGER, CONSTRAINT u1 UNIQUE (a, b));\n\n"
                 "ALTER TABLE t ADD CONSTRAINT u2 UNIQUE (a, b);\n"},
        // PostgreSQL keeps keys over the same columns in another order apart.
        PassCase{"KeysOverTheColumnsInAnotherOrderFold",
                 "CREATE TABLE t (a integer, b integer, UNIQUE (a, b));\nALTER TABLE t ADD PRIMARY KEY (b, a);",
                 {primary_key_collapse(2, "t")},
                 {primary_key_collapse(2, "t")},
                 "CREATE TABLE t (a INTEGER, b INTEGER, UNIQUE (a, b), PRIMARY KEY (b, a));\n"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    ConstraintCollapsesRefused, Passes,
    ::testing::Values(
        untouched("OtherSchema", "CREATE TABLE s1.t (a int);\nALTER TABLE s2.t ADD UNIQUE (a)",
                  "CREATE TABLE s1.t (a int);\n\nALTER TABLE s2.t ADD UNIQUE (a);\n"),
        untouched("TwoOperations", "CREATE TABLE t (a int);\nALTER TABLE t ADD UNIQUE (a), ADD PRIMARY KEY (a)",
                  "CREATE TABLE t (a int);\n\nALTER TABLE t ADD UNIQUE (a), ADD PRIMARY KEY (a);\n"),
        // After a column is dropped, renamed or retyped, a key over its name
        // is over another column than the CREATE TABLE declared.
        untouched("ColumnDroppedAndAddedAgain",
                  "CREATE TABLE t (a json);\nALTER TABLE t DROP COLUMN a;\nALTER TABLE t ADD COLUMN a int;\n"
                  "ALTER TABLE t ADD UNIQUE (a)",
                  "CREATE TABLE t (a json);\n\nALTER TABLE t DROP COLUMN a;\n\nALTER TABLE t ADD COLUMN a int;\n\n"
                  "ALTER TABLE t ADD UNIQUE (a);\n"),
        untouched("ColumnRenamedOntoTheName",
                  "CREATE TABLE t (a int, b int);\nALTER TABLE t RENAME COLUMN a TO c;\n"
                  "ALTER TABLE t RENAME COLUMN b TO a;\nALTER TABLE t ADD PRIMARY KEY (a)",
                  "CREATE TABLE t (a int, b int);\n\nALTER TABLE t RENAME COLUMN a TO c;\n\n"
                  "ALTER TABLE t RENAME COLUMN b TO a;\n\nALTER TABLE t ADD PRIMARY KEY (a);\n"),
        // A table has one primary key: a later one replaces the first, gone
        // with its column or dropped, and beside it the table would fail.
        untouched("SecondPrimaryKeyAfterItsColumnWent",
                  "CREATE TABLE t (id int PRIMARY KEY, code int);\nALTER TABLE t DROP COLUMN id;\n"
                  "ALTER TABLE t ADD PRIMARY KEY (code)",
                  "CREATE TABLE t (id int PRIMARY KEY, code int);\n\nALTER TABLE t DROP COLUMN id;\n\n"
                  "ALTER TABLE t ADD PRIMARY KEY (code);\n", {key_removal(2)}),
        untouched("SecondPrimaryKeyAfterItWasDropped",
                  "CREATE TABLE t (id int, code int, PRIMARY KEY (id));\nALTER TABLE t DROP CONSTRAINT t_pkey;\n"
                  "ALTER TABLE t ADD PRIMARY KEY (code)",
                  "CREATE TABLE t (id int, code int, PRIMARY KEY (id));\n\nALTER TABLE t DROP CONSTRAINT t_pkey;\n\n"
                  "ALTER TABLE t ADD PRIMARY KEY (code);\n", {key_removal(2)}),
        // Folded before the drop, the key added again would clash with the
        // one dropped.
        untouched("KeyAddedAgainAfterADrop",
                  "CREATE TABLE t (a int, CONSTRAINT u UNIQUE (a));\nALTER TABLE t DROP CONSTRAINT u;\n"
                  "ALTER TABLE t ADD CONSTRAINT u UNIQUE (a)",
                  "CREATE TABLE t (a int, CONSTRAINT u UNIQUE (a));\n\nALTER TABLE t DROP CONSTRAINT u;\n\n"
                  "ALTER TABLE t ADD CONSTRAINT u UNIQUE (a);\n"),
        untouched("ColumnRetyped",
                  "CREATE TABLE t (a json);\nALTER TABLE t ALTER COLUMN a TYPE int;\nALTER TABLE t ADD UNIQUE (a)",
                  "CREATE TABLE t (a json);\n\nALTER TABLE t ALTER COLUMN a TYPE int;\n\n"
                  "ALTER TABLE t ADD UNIQUE (a);\n"),
        untouched("Check", "CREATE TABLE t (a int);\nALTER TABLE t ADD CONSTRAINT c CHECK (a > 0)",
                  "CREATE TABLE t (a int);\n\nALTER TABLE t ADD CONSTRAINT c CHECK (a > 0);\n"),
        untouched("ForeignKey", "CREATE TABLE t (a int);\nALTER TABLE t ADD CONSTRAINT f FOREIGN KEY (a) REFERENCES u (a)",
                  "CREATE TABLE t (a int);\n\nALTER TABLE t ADD CONSTRAINT f FOREIGN KEY (a) REFERENCES u (a);\n"),
        untouched("UndelimitedDoesNotMatchDelimitedUpperCase", "CREATE TABLE \"T\" (a int);\nALTER TABLE T ADD UNIQUE (a)",
                  "CREATE TABLE \"T\" (a int);\n\nALTER TABLE T ADD UNIQUE (a);\n"),
        untouched("AlterBeforeItsTable", "ALTER TABLE t ADD UNIQUE (a);\nCREATE TABLE t (a int);",
                  "ALTER TABLE t ADD UNIQUE (a);\n\nCREATE TABLE t (a int);\n")),
    [](const auto& info) { return info.param.name; });

// A child that loses INHERITS is written with its parents' columns, so a key
// over them is over columns its CREATE TABLE declares once fixed.
const std::string PARENT_TABLE = "CREATE TABLE parent (a integer NOT NULL, b integer NOT NULL, c text);\n";

INSTANTIATE_TEST_SUITE_P(
    ConstraintCollapsesIntoChildren, Passes,
    ::testing::Values(
        PassCase{"PrimaryKeyOverInheritedColumns",
                 PARENT_TABLE +
                     "CREATE TABLE child () INHERITS (parent);\n"
                     "ALTER TABLE ONLY child ADD CONSTRAINT child_pkey PRIMARY KEY (a, b);",
                 {primary_key_collapse(3, "child")},
                 {primary_key_collapse(3, "child")},
                 PARENT_TABLE + "\nCREATE TABLE child (CONSTRAINT child_pkey PRIMARY KEY (a, b)) INHERITS (parent);\n"},
        PassCase{"UniqueOverOwnAndInheritedColumns",
                 PARENT_TABLE +
                     "CREATE TABLE child (d int) INHERITS (parent);\n"
                     "ALTER TABLE ONLY child ADD CONSTRAINT child_a_d_key UNIQUE (d, A);",
                 {unique_collapse(3, "child")},
                 {unique_collapse(3, "child")},
                 PARENT_TABLE + "\nCREATE TABLE child (d INT, CONSTRAINT child_a_d_key UNIQUE (d, A)) INHERITS (parent);\n"},
        // The fix writes the parent's columns into the child first, and the
        // grandchild inherits them from the child.
        PassCase{"PrimaryKeyOverAGrandparentsColumn",
                 PARENT_TABLE +
                     "CREATE TABLE child (d int) INHERITS (parent);\n"
                     "CREATE TABLE grandchild () INHERITS (child);\n"
                     "ALTER TABLE ONLY grandchild ADD CONSTRAINT grandchild_pkey PRIMARY KEY (a, d);",
                 {primary_key_collapse(4, "grandchild")},
                 {primary_key_collapse(4, "grandchild")},
                 PARENT_TABLE +
                     "\nCREATE TABLE child (d int) INHERITS (parent);\n\n"
                     "CREATE TABLE grandchild (CONSTRAINT grandchild_pkey PRIMARY KEY (a, d)) INHERITS (child);\n"},
        // Neither declared nor inherited: the table would not load with it.
        PassCase{"KeyOverAColumnNoParentHasStays",
                 PARENT_TABLE +
                     "CREATE TABLE child () INHERITS (parent);\n"
                     "ALTER TABLE ONLY child ADD CONSTRAINT child_pkey PRIMARY KEY (a, e);",
                 {primary_key_collapse(3, "child")},
                 {},
                 PARENT_TABLE +
                     "\nCREATE TABLE child () INHERITS (parent);\n\n"
                     "ALTER TABLE ONLY child ADD CONSTRAINT child_pkey PRIMARY KEY (a, e);\n"},
        // The fix keeps INHERITS where it cannot copy the parent's columns,
        // and declares none.
        PassCase{"KeyOfAChildOfAnUnknownParentStays",
                 "CREATE TABLE child () INHERITS (parent);\n"
                 "ALTER TABLE ONLY child ADD CONSTRAINT child_pkey PRIMARY KEY (a);",
                 {primary_key_collapse(2, "child")},
                 {},
                 "CREATE TABLE child () INHERITS (parent);\n\n"
                 "ALTER TABLE ONLY child ADD CONSTRAINT child_pkey PRIMARY KEY (a);\n"},
        PassCase{"KeyOfAChildOfAParentDeclaredAfterItStays",
                 "CREATE TABLE child () INHERITS (parent);\n" + PARENT_TABLE +
                     "ALTER TABLE ONLY child ADD CONSTRAINT child_pkey PRIMARY KEY (a);",
                 {primary_key_collapse(3, "child")},
                 {},
                 "CREATE TABLE child () INHERITS (parent);\n\n" + PARENT_TABLE +
                     "\nALTER TABLE ONLY child ADD CONSTRAINT child_pkey PRIMARY KEY (a);\n"},
        // A CREATE TABLE that does not parse hides the parent of its name.
        PassCase{"KeyOfAChildOfAnUnparsedParentStays",
                 PARENT_TABLE +
                     "DROP TABLE parent;\n"
                     "CREATE TABLE parent (a integer NOT NULL,);\n"
                     "CREATE TABLE child () INHERITS (parent);\n"
                     "ALTER TABLE ONLY child ADD CONSTRAINT child_pkey PRIMARY KEY (a);",
                 {primary_key_collapse(5, "child")},
                 {},
                 PARENT_TABLE +
                     "\nDROP TABLE parent;\n\nCREATE TABLE parent (a integer NOT NULL,);\n\n"
                     "CREATE TABLE child () INHERITS (parent);\n\n"
                     "ALTER TABLE ONLY child ADD CONSTRAINT child_pkey PRIMARY KEY (a);\n"}),
    [](const auto& info) { return info.param.name; });

const std::string PG_DUMP_IDENTITY =
    "CREATE TABLE public.t (\n"
    "    id bigint NOT NULL,\n"
    "    name text\n"
    ");\n"
    "\n"
    "ALTER TABLE public.t ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (\n"
    "    SEQUENCE NAME public.t_id_seq\n"
    "    START WITH 1\n"
    "    INCREMENT BY 1\n"
    "    NO MINVALUE\n"
    "    NO MAXVALUE\n"
    "    CACHE 1\n"
    ");\n";

// Where two tables share a name, the identity goes to the latest one before the ALTER TABLE,
// whereas a serial default in the copied dump above goes to the first. A missing CACHE is written
// as CACHE 1 and a given one is kept, as CACHE 20 shows. SetvalOfARenamedSequence has one finding
// more on the fix road, since rewriting the setval is work lint does not do. In
// SequenceNameAmidTheOptions the quoted name holds a parenthesis, which must not be taken for the
// end of the options.
INSTANTIATE_TEST_SUITE_P(
    IdentityClauses, Passes,
    ::testing::Values(
        PassCase{"PgDumpShape", PG_DUMP_IDENTITY, {identity_fold(6, "id")}, {identity_fold(6, "id")},
                 "CREATE TABLE public.t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), name "
                 "TEXT);\n"},
        PassCase{"OtherSequenceNameAndCache",
                 "CREATE TABLE t (id int8 NOT NULL GENERATED ALWAYS AS (1) STORED DEFAULT 0);\n"
                 "ALTER TABLE ONLY t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (SEQUENCE NAME public.orders_seq "
                 "CACHE 20);",
                 {identity_fold_renamed(2, "id", "orders_seq", "t_id_seq")},
                 {identity_fold_renamed(2, "id", "orders_seq", "t_id_seq")},
                 "CREATE TABLE t (id INT8 NOT NULL DEFAULT 0 GENERATED ALWAYS AS IDENTITY ( CACHE 20 ));\n"},
        // The dump's setval of the old sequence sets the identity's counter.
        PassCase{"SetvalOfARenamedSequence",
                 "CREATE TABLE app.c (id bigint NOT NULL);\n"
                 "ALTER TABLE app.c ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (SEQUENCE NAME app.c_ids CACHE 1);\n"
                 "SELECT pg_catalog.setval('app.c_ids', 399, true);",
                 {identity_fold_renamed(2, "id", "c_ids", "c_id_seq")},
                 {identity_fold_renamed(2, "id", "c_ids", "c_id_seq"),
                  sequence_renamed(3, "app.c_ids", "app.c_id_seq", "identity_add_generated_collapse")},
                 "CREATE TABLE app.c (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n\n"
                 "SELECT pg_catalog.setval('\"app\".\"c_id_seq\"', 399, true);\n"},
        PassCase{"LatestOfTwoTablesTwoColumns",
                 "CREATE TABLE t (a bigint NOT NULL, \"B\" bigint NOT NULL);\n"
                 "CREATE TABLE t (a bigint NOT NULL, \"B\" bigint NOT NULL);\n"
                 "ALTER TABLE t ALTER COLUMN A ADD GENERATED ALWAYS AS IDENTITY (SEQUENCE NAME t_a_seq);\n"
                 "ALTER TABLE t ALTER COLUMN \"B\" ADD GENERATED ALWAYS AS IDENTITY (SEQUENCE NAME \"t_B_seq\");",
                 {identity_fold(3, "a"), identity_fold(4, "B")},
                 {identity_fold(3, "a"), identity_fold(4, "B")},
                 "CREATE TABLE t (a bigint NOT NULL, \"B\" bigint NOT NULL);\n\n"
                 "CREATE TABLE t (a BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY ( CACHE 1 ), \"B\" BIGINT NOT NULL "
                 "GENERATED ALWAYS AS IDENTITY ( CACHE 1 ));\n"},
        // The fold keeps the column's type and nullability. (The grammar does not
        // read SEQUENCE NAME, so the column checks never see this statement.)
        PassCase{"IntegerNullableColumnFoldedAsItIs",
                 "CREATE TABLE t (id integer);\n"
                 "ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (SEQUENCE NAME t_id_seq);",
                 {identity_fold(2, "id")},
                 {identity_fold(2, "id")},
                 "CREATE TABLE t (id INTEGER GENERATED ALWAYS AS IDENTITY ( CACHE 1 ));\n"},
        // The identity numbers the rows as the ALTER's would.
        PassCase{"StartAndStep",
                 "CREATE TABLE public.t (id bigint NOT NULL, v text);\n"
                 "ALTER TABLE public.t ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (\n"
                 "    SEQUENCE NAME public.t_id_seq START WITH 1000 INCREMENT BY 10 NO MINVALUE NO MAXVALUE CACHE 1);",
                 {identity_fold(2, "id")},
                 {identity_fold(2, "id")},
                 "CREATE TABLE public.t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( START WITH 1000 "
                 "INCREMENT BY 10 CACHE 1 ), v TEXT);\n"},
        PassCase{"SequenceNameAmidTheOptions",
                 "CREATE TABLE t (id bigint NOT NULL);\n"
                 "ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (START 7 SEQUENCE NAME \"odd) "
                 "name\" INCREMENT 3);",
                 {identity_fold_renamed(2, "id", "odd) name", "t_id_seq")},
                 {identity_fold_renamed(2, "id", "odd) name", "t_id_seq")},
                 "CREATE TABLE t (id BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY ( START WITH 7 INCREMENT BY 3 "
                 "CACHE 1 ));\n"}),
    [](const auto& info) { return info.param.name; });

// The identity takes the ALTER's start, step, bounds and cycle, and its CACHE
// for the CACHE rule to judge; it counts in its column's type, as the ALTER's
// did, so that type's bounds are not written.
PassCase identity_with(const std::string& name, const std::string& type, const std::string& alter_options,
                       const std::string& identity) {
  // The type is put into the source and into the expected table alike, so it has to be given in
  // capitals: the folded statement is rendered anew and would turn `integer` into `INTEGER`.
  // SEQUENCE NAME is fixed to `t_id_seq`, the generated name, which keeps the rename warning out
  // of these cases. The column is NOT NULL so that just the options vary.
  return PassCase{name,
                  "CREATE TABLE t (id " + type + " NOT NULL);\nALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS "
                  "AS IDENTITY (SEQUENCE NAME t_id_seq " + alter_options + ");",
                  {identity_fold(2, "id")},
                  {identity_fold(2, "id")},
                  "CREATE TABLE t (id " + type + " NOT NULL GENERATED ALWAYS AS IDENTITY ( " + identity + " ));\n"};
}

// The same MAXVALUE 32767 is dropped for a SMALLINT column, where it is the type's own upper end,
// and written for a BIGINT one, where leaving it out would let the cycle run far beyond it. In
// IntegerBoundsInInteger the step is -1, so MAXVALUE -1 and START WITH -1 are the defaults of
// counting down and -2147483648 is INTEGER's lowest value: nothing but the step and the cache is
// left. Unlike a serial fold, CACHE 20 survives.
INSTANTIATE_TEST_SUITE_P(
    IdentityClauseOptions, Passes,
    ::testing::Values(
        identity_with("CountingDownAndCycling", "BIGINT",
                      "START WITH 5 INCREMENT BY -1 MINVALUE 1 MAXVALUE 5 CACHE 20 CYCLE",
                      "INCREMENT BY -1 MINVALUE 1 MAXVALUE 5 CYCLE CACHE 20"),
        identity_with("IntegerBoundsInInteger", "INTEGER", "INCREMENT BY -1 MINVALUE -2147483648 MAXVALUE -1 START WITH -1",
                      "INCREMENT BY -1 CACHE 1"),
        identity_with("SmallintBoundInSmallint", "SMALLINT", "MAXVALUE 32767 CYCLE", "CYCLE CACHE 1"),
        identity_with("SmallintBoundInBigint", "BIGINT", "MAXVALUE 32767 CYCLE", "MAXVALUE 32767 CYCLE CACHE 1")),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    IdentityChecks, Passes,
    ::testing::Values(
        // Without SEQUENCE NAME the fold leaves the statement alone; the checks still read it.
        PassCase{"IntegerNotNull",
                 "CREATE TABLE t (id integer NOT NULL);\nALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY",
                 {identity_type(2, "id", "INTEGER")},
                 {identity_type(2, "id", "INTEGER")},
                 "CREATE TABLE t (id integer NOT NULL);\n\nALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS "
                 "IDENTITY;\n"},
        PassCase{"KeyColumnsCountAsNotNull",
                 "CREATE TABLE t (id bigint, PRIMARY KEY (id));\nCREATE TABLE u (ID bigint PRIMARY KEY);\n"
                 "CREATE TABLE v (id bigint, PRIMARY KEY ((lower(id))));\n"
                 "ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY;\n"
                 "ALTER TABLE u ALTER COLUMN ID ADD GENERATED ALWAYS AS IDENTITY;\n"
                 "ALTER TABLE v ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY",
                 {identity_not_null(6, "id")},
                 {identity_not_null(6, "id")},
                 script_of(chunks_of("CREATE TABLE t (id bigint, PRIMARY KEY (id));\nCREATE TABLE u (ID bigint "
                                     "PRIMARY KEY);\nCREATE TABLE v (id bigint, PRIMARY KEY ((lower(id))));\n"
                                     "ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY;\n"
                                     "ALTER TABLE u ALTER COLUMN ID ADD GENERATED ALWAYS AS IDENTITY;\n"
                                     "ALTER TABLE v ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY",
                                     Road::Fix))},
        untouched("OnlyTheAlteredTablesColumns",
                  "CREATE TABLE t (id integer NOT NULL);\nCREATE TABLE u (id bigint, v integer);\n"
                  "ALTER TABLE u ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY",
                  "CREATE TABLE t (id integer NOT NULL);\n\nCREATE TABLE u (id bigint, v integer);\n\n"
                  "ALTER TABLE u ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY;\n",
                  {identity_not_null(3, "id")}),
        PassCase{"UnknownTableOrColumn",
                 "ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY;\nCREATE TABLE t (x integer);\n"
                 "ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY",
                 {},
                 {},
                 "ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY;\n\nCREATE TABLE t (x integer);\n\n"
                 "ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY;\n"}),
    [](const auto& info) { return info.param.name; });

// Unlike the folds, this one pairs with nothing: the first ALTER TABLE names public.t while the
// script creates t, and the second names a column that is not declared, and both go. The
// statements leave the script entirely, so the one chunk left is the CREATE TABLE in its own text.
INSTANTIATE_TEST_SUITE_P(
    SetCompression, Passes,
    ::testing::Values(PassCase{"TwoStripped",
                               "CREATE TABLE t (body text);\n"
                               "ALTER TABLE ONLY public.t ALTER COLUMN body SET COMPRESSION lz4;\n"
                               "alter table t alter column \"my col\" set compression pglz;",
                               {compression(2), compression(3)},
                               {compression(2), compression(3)},
                               "CREATE TABLE t (body text);\n"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    PrimaryKeyRemoval, Passes,
    ::testing::Values(
        untouched("DefaultName", "CREATE TABLE t (id int PRIMARY KEY);\nALTER TABLE t DROP CONSTRAINT T_PKEY;",
                  "CREATE TABLE t (id int PRIMARY KEY);\n\nALTER TABLE t DROP CONSTRAINT T_PKEY;\n", {key_removal(2)}),
        untouched("NamedKeyHasNoDefaultName",
                  "CREATE TABLE t (id int, CONSTRAINT t_id_key PRIMARY KEY (id));\n"
                  "ALTER TABLE t DROP CONSTRAINT t_pkey;\nALTER TABLE t DROP CONSTRAINT t_id_key;",
                  "CREATE TABLE t (id int, CONSTRAINT t_id_key PRIMARY KEY (id));\n\n"
                  "ALTER TABLE t DROP CONSTRAINT t_pkey;\n\nALTER TABLE t DROP CONSTRAINT t_id_key;\n",
                  {key_removal(3)}),
        untouched("NamedColumnKeyHasNoDefaultName",
                  "CREATE TABLE t (id int CONSTRAINT t_id_key PRIMARY KEY);\n"
                  "ALTER TABLE t DROP CONSTRAINT t_pkey;\nALTER TABLE t DROP CONSTRAINT t_id_key;",
                  "CREATE TABLE t (id int CONSTRAINT t_id_key PRIMARY KEY);\n\n"
                  "ALTER TABLE t DROP CONSTRAINT t_pkey;\n\nALTER TABLE t DROP CONSTRAINT t_id_key;\n",
                  {key_removal(3)}),
        untouched("QuotedMixedCaseDoesNotMatch",
                  "CREATE TABLE t (id int PRIMARY KEY);\nALTER TABLE t DROP CONSTRAINT \"T_pkey\";",
                  "CREATE TABLE t (id int PRIMARY KEY);\n\nALTER TABLE t DROP CONSTRAINT \"T_pkey\";\n"),
        untouched("KeyColumns",
                  "CREATE TABLE s.t (id int, k int, x int, CONSTRAINT c PRIMARY KEY (id, k));\n"
                  "ALTER TABLE t DROP COLUMN id, DROP COLUMN k, DROP COLUMN x;\nALTER TABLE s.t DROP COLUMN x;",
                  "CREATE TABLE s.t (id int, k int, x int, CONSTRAINT c PRIMARY KEY (id, k));\n\n"
                  "ALTER TABLE t DROP COLUMN id, DROP COLUMN k, DROP COLUMN x;\n\nALTER TABLE s.t DROP COLUMN x;\n",
                  {key_removal(2), key_removal(2)}),
        untouched("LaterTableIsCompared",
                  "CREATE TABLE t (a int PRIMARY KEY);\nCREATE TABLE t (b int PRIMARY KEY);\n"
                  "ALTER TABLE s.t DROP COLUMN a;\nALTER TABLE s.t DROP COLUMN b;",
                  "CREATE TABLE t (a int PRIMARY KEY);\n\nCREATE TABLE t (b int PRIMARY KEY);\n\n"
                  "ALTER TABLE s.t DROP COLUMN a;\n\nALTER TABLE s.t DROP COLUMN b;\n",
                  {key_removal(4)}),
        untouched("AlterBeforeTheTable",
                  "ALTER TABLE t DROP CONSTRAINT t_pkey;\nCREATE TABLE t (id int PRIMARY KEY);",
                  "ALTER TABLE t DROP CONSTRAINT t_pkey;\n\nCREATE TABLE t (id int PRIMARY KEY);\n"),
        untouched("OnlyTheTablesDroppedFrom",
                  "CREATE TABLE t (id int PRIMARY KEY);\nCREATE TABLE u (id int PRIMARY KEY);\n"
                  "ALTER TABLE u DROP COLUMN x;\nALTER TABLE t DROP COLUMN id;\nALTER TABLE u ADD COLUMN id int;",
                  "CREATE TABLE t (id int PRIMARY KEY);\n\nCREATE TABLE u (id int PRIMARY KEY);\n\n"
                  "ALTER TABLE u DROP COLUMN x;\n\nALTER TABLE t DROP COLUMN id;\n\nALTER TABLE u ADD COLUMN id int;\n",
                  {key_removal(4)}),
        untouched("NoKey", "CREATE TABLE t (id int);\nALTER TABLE t DROP CONSTRAINT t_pkey;",
                  "CREATE TABLE t (id int);\n\nALTER TABLE t DROP CONSTRAINT t_pkey;\n")),
    [](const auto& info) { return info.param.name; });

// pg_dump's usual table: a serial key column, its sequence wiring, the key
// added afterwards and a column's compression.
const std::string PG_DUMP_TABLE =
    "CREATE TABLE public.t (\n"
    "    id integer NOT NULL,\n"
    "    body text\n"
    ");\n"
    "\n"
    "ALTER TABLE ONLY public.t ALTER COLUMN body SET COMPRESSION lz4;\n"
    "\n" +
    PG_DUMP_SEQUENCE +
    "\n"
    "ALTER TABLE ONLY public.t\n"
    "    ADD CONSTRAINT t_pkey PRIMARY KEY (id);\n"
    "\n"
    "ALTER TABLE public.t DROP CONSTRAINT t_pkey;\n";

INSTANTIATE_TEST_SUITE_P(
    IdiomsTogether, Passes,
    ::testing::Values(PassCase{
        "PgDumpTable",
        PG_DUMP_TABLE,
        // The key exists only once the fix road folded it into the table.
        {serial_idiom(1, "id", false), primary_key_collapse(20, "t"), compression(6)},
        {serial_idiom(1, "id", true), primary_key_collapse(20, "t"), compression(6), key_removal(23)},
        "CREATE TABLE public.t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), body TEXT, "
        "CONSTRAINT t_pkey PRIMARY KEY (id));\n\nALTER TABLE public.t DROP CONSTRAINT t_pkey;\n"}),
    [](const auto& info) { return info.param.name; });

// A copy of the script pairs its defaults with the first CREATE TABLE of the
// name too: each finding shows that table as the folds before it left it.
TEST(SerialFolds, EachFindingShowsTheTableAsTheFoldsBeforeItLeftIt) {
  // One complete serial wiring for column id, used twice in the script below with the wiring of a
  // second column in between.
  const std::string copy =
      "CREATE TABLE t (id integer, n integer);\n"
      "CREATE SEQUENCE t_id_seq;\nALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('t_id_seq');\n";
  // Gives three defaults in script order: id, then n, then id again from the second copy. All
  // three pair with the first CREATE TABLE, so that table is reported three times in three
  // different states.
  std::vector<ParsedChunk> chunks =
      chunks_of(copy + "CREATE SEQUENCE t_n_seq;\nALTER TABLE t ALTER COLUMN n SET DEFAULT nextval('t_n_seq');\n" + copy,
                Road::Fix);
  std::vector<Diagnostic> diagnostics;
  run_whole_file_passes(chunks, Road::Fix, diagnostics);
  std::vector<std::string> previews;
  for (const Diagnostic& finding : diagnostics) previews.emplace_back(finding.preview);
  // A preview shows the statement as it was before its own fold. The first is the table as
  // written. The second has id folded and n still INTEGER. The third comes from the second copy's
  // default, by which time both columns are BIGINT. Long statements are cut after 80 characters
  // and end in an ellipsis, which is why the second breaks off at `INTEGE` and the third at
  // `BIGINT`.
  EXPECT_EQ(previews, (std::vector<std::string>{
                          "CREATE TABLE t (id integer, n integer)",
                          "CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), n INTEGE…",
                          "CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), n BIGINT…",
                      }));
  // The second copy loses its ALTER TABLE but keeps its CREATE TABLE and CREATE SEQUENCE as
  // written, because its default was paired with the first table and the first sequence. Folding
  // the same column twice must not write the identity clause twice either.
  EXPECT_EQ(script_of(chunks),
            "CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), n BIGINT GENERATED BY DEFAULT "
            "AS IDENTITY ( CACHE 1 ));\n\nCREATE TABLE t (id integer, n integer);\n\nCREATE SEQUENCE t_id_seq;\n");
}

// The roads run the passes before the per-chunk checks, which see the folded
// chunks; the whole-file findings come first.
TEST(Roads, RunThePassesFirst) {
  // Goes through the public entry point instead of calling the passes, so the order in which the
  // road itself puts its steps is under test.
  const FixOutput output = fix_sql(PG_DUMP_TABLE);
  const std::vector<Finding> findings = findings_of(output.diagnostics);
  // The per-statement checks may add findings after these four, so the count is a lower bound. It
  // has to be an ASSERT: with fewer than four, `begin() + 4` in the next statement would run past
  // the end of the vector.
  ASSERT_GE(findings.size(), 4u);
  EXPECT_EQ(std::vector<Finding>(findings.begin(), findings.begin() + 4),
            (std::vector<Finding>{serial_idiom(1, "id", true), primary_key_collapse(20, "t"), compression(6),
                                  key_removal(23)}));
  // Compares the beginning alone, because the statements after it have been through the
  // per-statement checks and may have been changed there. The beginning is enough to show that
  // those checks received the folded table: unfolded, the sequence statements and the added key
  // would still follow the CREATE TABLE as statements of their own.
  EXPECT_TRUE(output.fixed_sql.joined().starts_with(
      "CREATE TABLE public.t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), body TEXT, "
      "CONSTRAINT t_pkey PRIMARY KEY (id));\n\n"))
      << output.fixed_sql.joined();

  // Three findings here against four on the fix road: lint does not fold the key into the table,
  // so the later DROP CONSTRAINT is not seen to remove one.
  const std::vector<Finding> linted = findings_of(lint_sql(PG_DUMP_TABLE));
  ASSERT_GE(linted.size(), 3u);
  EXPECT_EQ(std::vector<Finding>(linted.begin(), linted.begin() + 3),
            (std::vector<Finding>{serial_idiom(1, "id", false), primary_key_collapse(20, "t"), compression(6)}));
}

// A chunk whose tree the passes let go is checked at its parse: which chunks
// the chunk loop may then take without parsing them again, and that both
// roads come out as they do when every tree stays.

// What `check_ahead` keeps of a chunk on one road: its classes, the rules of
// its findings and the text a fix gave it; nothing when it keeps none.
struct KeptAhead {
  // One class for each statement of the chunk, in order, so its length also tells how many
  // statements the chunk holds.
  std::vector<StatementClass> classes;
  // Names instead of whole diagnostics: the table of cases is about whether the results were kept,
  // and rule names keep its rows short.
  std::vector<std::string> rules;
  // Empty means there is no text to put in place of the chunk's own, either because nothing was
  // fixed or because this is the lint road. It does not mean that there were no findings.
  std::optional<std::string> fixed_text;

  bool operator==(const KeptAhead&) const = default;
};

void PrintTo(const KeptAhead& kept, std::ostream* out) {
  *out << kept.classes.size() << " statement(s), findings";
  for (const std::string& rule : kept.rules) *out << " " << rule;
  *out << ", " << (kept.fixed_text ? *kept.fixed_text : "no fixed text");
}

// The outer optional separates two answers that are easily confused. No value means nothing was
// kept ahead and the chunk loop has to check the chunk itself; a value with an empty rule list
// means the checks ran and found nothing, which the loop can take over.
struct AheadCase {
  std::string name;
  std::string sql;
  std::optional<KeptAhead> lint;
  std::optional<KeptAhead> fix;
};

// The road is a template parameter because `check_ahead` is one function per road, so the test
// calls both forms by name and needs no switch at run time.
template <Road road>
std::optional<KeptAhead> kept_ahead(const std::string& sql) {
  // Parsed with all trees kept, since check_ahead reads the tree and it is called by hand here,
  // after parse_chunks has returned.
  std::vector<ParsedChunk> parsed = parse_chunks(statement_chunks_of(sql));
  // The cases are one statement each. With more than one chunk the result of front() would speak
  // for a part of the script alone and the comparison would mean little.
  EXPECT_EQ(parsed.size(), 1u);
  check_ahead<road>(parsed.front());
  const CheckedAhead& checked = parsed.front().checked_ahead;
  // Must be asked first: the classes and findings of a chunk that was not checked ahead say
  // nothing about it.
  if (!checked.ran()) return std::nullopt;
  KeptAhead kept{checked.classes(), {}, std::nullopt};
  // `found` is a pointer that stays null when the checks had nothing to report, so chunks without
  // findings, the usual kind in a dump, carry their classes and no more.
  if (!checked.found) return kept;
  // Holds up the other half of that rule: a non-null `found` has at least one finding. Otherwise
  // null and empty would both mean that nothing was found, and code that looks at the pointer
  // alone would go wrong.
  EXPECT_FALSE(checked.found->findings.empty()) << sql;
  kept.fixed_text = checked.found->fixed_text;
  for (const Diagnostic& finding : checked.found->findings) kept.rules.emplace_back(to_string(finding.rule));
  return kept;
}

TEST(CheckAhead, KeepsWhatTheChecksMadeUnlessTheyAskedAboutATable) {
  // Used for the lint side of the Index row, whose fix side has the same class and rule and
  // differs in the rendered text alone.
  const KeptAhead index_lint{{StatementClass::Ddl}, {"index_async"}, std::nullopt};
  // Between them the rows cover the ways a chunk can come out: kept with no findings, kept with
  // findings and no new text, kept with a text on the fix road, and not kept. The last group has
  // three reasons, a check that asked about a table, a statement that does not parse and a
  // meta-command line, and each must leave the chunk to the loop on both roads.
  const std::vector<AheadCase> cases = {
      {"Setting", "SET client_encoding = 'UTF8'", KeptAhead{{StatementClass::Other}, {}, std::nullopt},
       KeptAhead{{StatementClass::Other}, {}, std::nullopt}},
      {"Opening", "BEGIN", KeptAhead{{StatementClass::Open}, {}, std::nullopt},
       KeptAhead{{StatementClass::Open}, {}, std::nullopt}},
      {"Rows", "INSERT INTO t VALUES (1)", KeptAhead{{StatementClass::Dml}, {}, std::nullopt},
       KeptAhead{{StatementClass::Dml}, {}, std::nullopt}},
      // Found, with no fix to apply: the chunk goes out as written.
      {"Unfixable", "CREATE EXTENSION foo", KeptAhead{{StatementClass::Ddl}, {"unsupported_create_extension"}, std::nullopt},
       KeptAhead{{StatementClass::Ddl}, {"unsupported_create_extension"}, std::nullopt}},
      // Fixed: only the fix road renders what the fix left.
      {"Index", "CREATE INDEX i ON t (a)", index_lint,
       KeptAhead{{StatementClass::Ddl}, {"index_async"}, "CREATE INDEX ASYNC i ON t(a)"}},
      {"BtreeIndex", "CREATE INDEX i ON public.t USING btree (a)",
       KeptAhead{{StatementClass::Ddl}, {"index_async", "index_using"}, std::nullopt},
       KeptAhead{{StatementClass::Ddl}, {"index_async", "index_using"}, "CREATE INDEX ASYNC i ON public.t(a)"}},
      // Whether a hash index can lose its method depends on its table's
      // column types, which only the chunk loop knows.
      {"AsksTable", "CREATE INDEX i ON t USING hash (a)", std::nullopt, std::nullopt},
      {"ParseFailure", "SELECT (", std::nullopt, std::nullopt},
      {"MetaCommand", "\\connect db", std::nullopt, std::nullopt},
  };
  // Each row is parsed afresh for each road inside `kept_ahead`, so the text rendered by the fix
  // road cannot reach the lint result.
  for (const AheadCase& c : cases) {
    EXPECT_EQ(kept_ahead<Road::Lint>(c.sql), c.lint) << c.name;
    EXPECT_EQ(kept_ahead<Road::Fix>(c.sql), c.fix) << c.name;
  }
}

// Few chunks hold more than one statement; those that do keep every class,
// in order, through a copy too.
TEST(CheckAhead, KeepsTheClassOfEachStatementOfAChunk) {
  std::vector<StatementChunk> chunks;
  // Built by hand instead of through `statement_chunks_of`, whose purpose is to cut a script at
  // such semicolons. Here three statements have to share one text.
  chunks.push_back(StatementChunk{1, "SET a = 1; BEGIN; INSERT INTO t VALUES (1)", {}, false});
  std::vector<ParsedChunk> parsed = parse_chunks(std::move(chunks));
  check_ahead<Road::Lint>(parsed.front());
  const std::vector<StatementClass> classes = {StatementClass::Other, StatementClass::Open, StatementClass::Dml};
  EXPECT_EQ(parsed.front().checked_ahead.classes(), classes);
  // The copy is taken before the original goes away and read after it, so it has to own its
  // classes. If it shared storage with the original, the comparison after clear() would read freed
  // memory, or lose the classes past the first.
  const CheckedAhead copy = parsed.front().checked_ahead;
  parsed.clear();
  EXPECT_EQ(copy.classes(), classes);
}

// What a road hands on: its findings, and each chunk with its outline.
struct RoadOutcome {
  // Whole diagnostics, not the reduced Finding the pass cases use: the claim is that nothing at
  // all differs between the two ways of running a road, so every field that takes part in the
  // comparison should count.
  std::vector<Diagnostic> diagnostics;
  std::vector<StatementChunk> chunks;
  // Parallel to `chunks`: entry i of both lists comes from the same output chunk, because the
  // callback in run_road appends to the two together.
  std::vector<ChunkOutline> outlines;

  bool operator==(const RoadOutcome&) const = default;
};

// Repeats what a road does: the whole-file passes first, then the chunk loop, both appending to
// one diagnostics list, so the order of findings across the two steps is compared too. Takes the
// chunks by value, since the passes change them and the loop consumes them.
RoadOutcome run_road(std::vector<ParsedChunk> chunks, Road road) {
  RoadOutcome outcome;
  run_whole_file_passes(chunks, road, outcome.diagnostics);
  // The lambda holds `outcome` by reference while `outcome.diagnostics` is being filled by the
  // same call, which works because the callback touches the other two members alone. Each output
  // chunk arrives by value, so its parts can be moved out.
  check_chunks(std::move(chunks), road, outcome.diagnostics, [&outcome](OutputChunk out) {
    outcome.chunks.push_back(std::move(out.chunk));
    outcome.outlines.push_back(std::move(out.outline));
  });
  return outcome;
}

// Statements the checks find nothing in, beside some they do; a pass renames
// the sequence in chunks whose trees were let go, which must then be checked
// as their new text.
const std::string CHECKED_AHEAD_SCRIPT =
    "BEGIN;\n"
    "SET client_encoding = 'UTF8';\n"
    "CREATE TABLE public.t (id integer NOT NULL, body text);\n"
    "CREATE SEQUENCE public.ids CACHE 1;\n"
    "ALTER TABLE ONLY public.t ALTER COLUMN id SET DEFAULT nextval('public.ids'::regclass);\n"
    "ALTER TABLE public.ids OWNER TO u;\n"
    "ALTER SEQUENCE public.ids OWNED BY public.t.id;\n"
    "ALTER TABLE public.t OWNER TO u;\n"
    "ALTER TABLE ONLY public.t ADD CONSTRAINT t_fkey FOREIGN KEY (id) REFERENCES public.t (id);\n"
    "COMMENT ON SEQUENCE public.ids IS 'ids';\n"
    "SELECT pg_catalog.setval('public.ids', 42, true);\n"
    "INSERT INTO public.t VALUES (1, 'a');\n"
    "CREATE INDEX t_body ON public.t USING hash (body);\n"
    "CREATE INDEX t_id ON public.t USING btree (id);\n"
    "CREATE UNIQUE INDEX CONCURRENTLY t_id_body ON public.t (id, body);\n"
    "COMMENT ON INDEX public.t_id IS 'ids';\n"
    "COMMIT;\n"
    "SELECT (;\n"
    "CREATE EXTENSION foo;\n";

TEST(CheckAhead, BothRoadsComeOutAsWhenEveryTreeStays) {
  for (const Road road : {Road::Lint, Road::Fix}) {
    // The plain way: all trees stay and nothing is checked at the parse, so the chunk loop does
    // all the checking. Parsed again for each road because run_road uses up what it is given.
    const RoadOutcome every_tree = run_road(parse_chunks(statement_chunks_of(CHECKED_AHEAD_SCRIPT)), road);
    // The other way, with two hooks at the parse: the predicate decides whether a tree must stay
    // for the passes, and the check makes the per-statement results while the tree is still there.
    // The renamed sequence is the hard part: the COMMENT and the setval name `public.ids` when
    // they are checked, and name the identity's sequence once the passes are done, so results made
    // from the old text must not be used.
    std::vector<ParsedChunk> released = parse_chunks(statement_chunks_of(CHECKED_AHEAD_SCRIPT),
                                                     road == Road::Lint ? read_by_whole_file_passes<Road::Lint>
                                                                        : read_by_whole_file_passes<Road::Fix>,
                                                     road == Road::Lint ? check_ahead<Road::Lint> : check_ahead<Road::Fix>);
    // Guards the comparison against passing for nothing. The script has to contain at least one
    // chunk that was let go and checked ahead without findings, and at least one with findings;
    // otherwise both runs could agree simply because the chunk loop did all the work in each.
    for (const bool found : {false, true}) {
      // `found` is the wanted state and the chunk's pointer the actual one: comparing `!= nullptr`
      // with the flag lets one predicate serve both turns of the loop. The ASSERT must stand
      // before the run below, which moves `released` away.
      ASSERT_TRUE(std::any_of(released.begin(), released.end(), [found](const ParsedChunk& parsed) {
        return parsed.released && parsed.checked_ahead.ran() && (parsed.checked_ahead.found != nullptr) == found;
      }));
    }
    // Equality covers diagnostics, chunk texts and outlines in one step, and the road's name in
    // the message tells which of the two turns failed.
    EXPECT_EQ(run_road(std::move(released), road), every_tree) << (road == Road::Lint ? "lint" : "fix");
  }
}

// One statement and, for each road, whether its tree has to be kept for the whole-file passes. A
// false here means the tree may go right after the parse, so a wrong false costs a finding or a
// fold, while a wrong true costs memory.
struct KeptTree {
  std::string sql;
  bool lint;
  bool fix;
};

// Each road keeps the trees its passes read and lets the others go before the
// passes run; a serial fold, which only the fix road makes, also removes the
// sequence's OWNER TO. Both roads read the views a fold's widened column may
// break, the statements that keep a serial: OWNED BY, SET SCHEMA and DROP
// SEQUENCE, those that keep a key in its ALTER TABLE (rows changed other than
// by adding them), and those that change the tables a later child inherits.
TEST(ReadByWholeFilePasses, EachRoadKeepsWhatItsPassesRead) {
  // Neighbouring rows differ in one point. `OWNER TO` alone is kept by the fix road only, but with
  // `DROP COLUMN` in the same statement both roads keep it, so one operation the passes read is
  // enough to keep the whole tree. A plain INSERT is let go and the same INSERT with ON CONFLICT
  // is kept, as it may skip rows depending on the keys in place. A CHECK constraint is kept where
  // a foreign key is not.
  const std::vector<KeptTree> cases = {
      {"CREATE TABLE t (id integer)", true, true},
      {"CREATE SEQUENCE s", true, true},
      {"ALTER TABLE ONLY t ADD CONSTRAINT t_pkey PRIMARY KEY (id)", true, true},
      {"ALTER TABLE t ADD UNIQUE (id)", true, true},
      {"ALTER TABLE t ALTER COLUMN id SET DEFAULT nextval('s')", true, true},
      {"ALTER TABLE t ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY", true, true},
      {"ALTER TABLE t DROP CONSTRAINT t_pkey", true, true},
      {"ALTER TABLE t DROP COLUMN id", true, true},
      {"ALTER TABLE t OWNER TO u, DROP COLUMN id", true, true},
      {"ALTER TABLE t OWNER TO u", false, true},
      {"ALTER SEQUENCE s OWNED BY t.id", true, true},
      {"ALTER SEQUENCE s SET SCHEMA archive", true, true},
      {"DROP SEQUENCE s", true, true},
      {"DROP TABLE t", true, true},
      {"ALTER TABLE t RENAME TO u", true, true},
      {"CREATE VIEW v AS SELECT id FROM t", false, false},
      {"ALTER TABLE ONLY t ADD CONSTRAINT f FOREIGN KEY (id) REFERENCES u (id)", false, false},
      {"ALTER TABLE t ADD CONSTRAINT c CHECK (id > 0)", true, true},
      {"ALTER TABLE t ALTER COLUMN id SET NOT NULL", true, true},
      {"ALTER TABLE t ENABLE ROW LEVEL SECURITY", false, false},
      {"INSERT INTO t VALUES (1)", false, false},
      {"INSERT INTO t VALUES (1) ON CONFLICT DO NOTHING", true, true},
      {"UPDATE t SET id = 2", true, true},
      {"DELETE FROM t", true, true},
      {"TRUNCATE t", true, true},
  };
  for (const KeptTree& c : cases) {
    const ChunkParse parse = parse_postgres(c.sql);
    // The predicate judges one statement's tree, so each row must parse into exactly one. The `&&`
    // keeps value() from being asked of a failed parse, and ASSERT stops before front() is called
    // on a list that might be empty.
    ASSERT_TRUE(parse.ok() && parse.value().size() == 1) << c.sql;
    // Both instantiations read the same tree in turn, so a difference between the two columns of a
    // row comes from the road alone and not from the parse.
    EXPECT_EQ(read_by_whole_file_passes<Road::Lint>(parse.value().front()), c.lint) << c.sql;
    EXPECT_EQ(read_by_whole_file_passes<Road::Fix>(parse.value().front()), c.fix) << c.sql;
  }
}

}  // namespace
}  // namespace qlint::testing
