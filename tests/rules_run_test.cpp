// A pg_dump-shaped script through the built program: the exact report of the
// per-statement rules in lint mode and in fix mode, and the fixed script.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace qlint::testing {
namespace {

const std::string LINT_REPORT = R"report(pg_dump.sql:5: WARNING — \restrict is a psql meta-command, not SQL.
  → Run the file with psql, or remove the line before running it with another client.
  | \restrict Fx7q2
pg_dump.sql:11: ERROR — CREATE EXTENSION is not supported in Quelvo.
  → Extensions not available in Quelvo.
  | CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA public
pg_dump.sql:13: ERROR — CREATE TYPE is not supported in Quelvo.
  → Use CHECK constraints for enum-like validation, or TEXT with application-layer validation.
  | CREATE TYPE public.mood AS ENUM ( 'sad', 'ok' )
pg_dump.sql:18: ERROR — CREATE FUNCTION (LANGUAGE plpgsql) is not supported in Quelvo. Only LANGUAGE SQL is allowed.
  → Use LANGUAGE SQL or implement in application layer.
  | CREATE FUNCTION public.touch() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN NEW.…
pg_dump.sql:27: WARNING — CREATE SEQUENCE with type INTEGER is not supported in Quelvo. Only BIGINT is supported.
  → Use AS BIGINT or omit the type clause (defaults to BIGINT).
  | CREATE SEQUENCE public.ticket_seq AS integer START WITH 1 INCREMENT BY 1 NO MINV…
pg_dump.sql:33: WARNING — CACHE value 20 is invalid in Quelvo. Only CACHE 1 or CACHE >= 65536 are allowed.
  → Use CACHE 1 for sequential behavior or CACHE 65536+ for high-throughput.
  | CREATE SEQUENCE public.ticket_seq AS integer START WITH 1 INCREMENT BY 1 NO MINV…
pg_dump.sql:37: WARNING — Column `name` uses a COLLATE clause, which is not supported in Quelvo.
  → Remove the COLLATE clause. Quelvo's database collation is C (byte-order); locale-aware ordering and comparison are not available.
  | CREATE TABLE public.accounts ( id bigint GENERATED ALWAYS AS IDENTITY, name text…
pg_dump.sql:38: ERROR — Column `tags` uses an array type, which is not supported in Quelvo.
  → Use a join table for relational data, or store as JSON text.
  | CREATE TABLE public.accounts ( id bigint GENERATED ALWAYS AS IDENTITY, name text…
pg_dump.sql:39: ERROR — Column `balance` uses NUMERIC(1001,2), outside Quelvo's NUMERIC precision or scale limits.
  → Use NUMERIC precision from 1 through 1000 and scale from -1000 through 1000.
  | CREATE TABLE public.accounts ( id bigint GENERATED ALWAYS AS IDENTITY, name text…
pg_dump.sql:41: WARNING — CREATE TABLE WITH (...) storage parameters are not supported in Quelvo.
  → Remove the WITH clause. Quelvo manages storage parameters automatically.
  | CREATE TABLE public.accounts ( id bigint GENERATED ALWAYS AS IDENTITY, name text…
pg_dump.sql:36: INFO — Identity column `id` without explicit CACHE clause is not supported in Quelvo.
  → Add an explicit CACHE 1 or CACHE 65536 clause to the identity definition.
  | CREATE TABLE public.accounts ( id bigint GENERATED ALWAYS AS IDENTITY, name text…
pg_dump.sql:48: WARNING — PARTITION BY is not supported in Quelvo.
  → Omit — Quelvo manages distribution automatically.
  | CREATE TABLE public.events ( id bigint NOT NULL, account_id bigint, at timestamp…
pg_dump.sql:51: WARNING — FOREIGN KEY constraints added with ALTER TABLE require NOT VALID in Quelvo.
  → Add NOT VALID, then validate existing rows with `ALTER TABLE ASYNC ... VALIDATE CONSTRAINT`, capture the returned job_id, and wait with `CALL sys.wait_for_job(job_id)`.
  | ALTER TABLE public.events ADD CONSTRAINT events_account_fk FOREIGN KEY (account_…
pg_dump.sql:53: WARNING — CREATE INDEX without ASYNC is not supported in Quelvo. Index: accounts_name_idx
  → Use `CREATE INDEX ASYNC ...` instead.
  | CREATE INDEX accounts_name_idx ON public.accounts USING btree (name DESC)
pg_dump.sql:53: INFO — Quelvo does not support the USING clause in CREATE INDEX (found USING BTREE). Remove it — btree is used automatically.
  → Remove the USING clause. Quelvo uses btree indexes by default.
  | CREATE INDEX accounts_name_idx ON public.accounts USING btree (name DESC)
pg_dump.sql:53: WARNING — Index key sort direction DESC is not supported in Quelvo.
  → Remove explicit ASC or DESC. NULLS FIRST/LAST may be retained.
  | CREATE INDEX accounts_name_idx ON public.accounts USING btree (name DESC)
pg_dump.sql:55: ERROR — CREATE TRIGGER is not supported in Quelvo.
  → Implement trigger logic in application layer.
  | CREATE TRIGGER accounts_touch BEFORE UPDATE ON public.accounts FOR EACH ROW EXEC…
pg_dump.sql:57: ERROR — ALTER TABLE ENABLE ROW LEVEL SECURITY is not supported in Quelvo.
  → Implement row-level access control in the application layer.
  | ALTER TABLE public.accounts ENABLE ROW LEVEL SECURITY
pg_dump.sql:63: WARNING — \unrestrict is a psql meta-command, not SQL.
  → Run the file with psql, or remove the line before running it with another client.
  | \unrestrict Fx7q2

19 issue(s) found.
)report";

const std::string FIX_REPORT = R"report(pg_dump.sql:5: WARNING — Kept the psql meta-command \restrict as written, for psql to run
pg_dump.sql:11: ERROR (unfixable) — CREATE EXTENSION is not supported in Quelvo.
  → Extensions not available in Quelvo.
  | CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA public
pg_dump.sql:13: ERROR (unfixable) — CREATE TYPE is not supported in Quelvo.
  → Use CHECK constraints for enum-like validation, or TEXT with application-layer validation.
  | CREATE TYPE public.mood AS ENUM ( 'sad', 'ok' )
pg_dump.sql:18: ERROR (unfixable) — CREATE FUNCTION (LANGUAGE plpgsql) is not supported in Quelvo. Only LANGUAGE SQL is allowed.
  → Use LANGUAGE SQL or implement in application layer.
  | CREATE FUNCTION public.touch() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN NEW.…
pg_dump.sql:27: WARNING — Changed sequence type from INTEGER to BIGINT — verify application code consuming this sequence handles the wider 8-byte range
pg_dump.sql:33: WARNING — Changed CACHE 20 to CACHE 1 — consider CACHE 65536 for high-throughput workloads
pg_dump.sql:37: WARNING — Removed COLLATE pg_catalog."default" from column `name` — Quelvo uses C collation; ORDER BY and LIKE semantics may differ from the source database
pg_dump.sql:38: ERROR (unfixable) — Column `tags` uses an array type, which is not supported in Quelvo.
  → Use a join table for relational data, or store as JSON text.
  | CREATE TABLE public.accounts ( id bigint GENERATED ALWAYS AS IDENTITY, name text…
pg_dump.sql:39: ERROR (unfixable) — Column `balance` uses NUMERIC(1001,2), outside Quelvo's NUMERIC precision or scale limits.
  → Use NUMERIC precision from 1 through 1000 and scale from -1000 through 1000.
  | CREATE TABLE public.accounts ( id bigint GENERATED ALWAYS AS IDENTITY, name text…
pg_dump.sql:41: WARNING — Removed WITH (...) storage parameters — Quelvo manages storage automatically
pg_dump.sql:36: FIXED — Added CACHE 1 to identity column `id`
pg_dump.sql:48: WARNING — Removed PARTITION BY clause
pg_dump.sql:51: WARNING — Added NOT VALID to the foreign key. The constraint applies to new writes immediately, but existing rows are not validated until ALTER TABLE ASYNC ... VALIDATE CONSTRAINT completes
pg_dump.sql:53: WARNING — Added ASYNC keyword to CREATE INDEX — the index builds in the background and is NOT ready when the statement returns; wait via sys.jobs before relying on it, and a UNIQUE build can still fail later on a duplicate
pg_dump.sql:53: FIXED — Removed USING BTREE clause (btree is the default)
pg_dump.sql:53: WARNING — Removed DESC index-key direction; Quelvo does not support descending index keys
pg_dump.sql:55: ERROR (unfixable) — CREATE TRIGGER is not supported in Quelvo.
  → Implement trigger logic in application layer.
  | CREATE TRIGGER accounts_touch BEFORE UPDATE ON public.accounts FOR EACH ROW EXEC…
pg_dump.sql:57: ERROR (unfixable) — ALTER TABLE ENABLE ROW LEVEL SECURITY is not supported in Quelvo.
  → Implement row-level access control in the application layer.
  | ALTER TABLE public.accounts ENABLE ROW LEVEL SECURITY
pg_dump.sql:63: WARNING — Kept the psql meta-command \unrestrict as written, for psql to run
Note: SQL comments in modified statements were not preserved.
Partial fix written to: pg_dump-fixed.sql (7 unfixable error(s) remain)

Fix complete: 1 file(s) had unfixable errors and require manual review.
)report";

const std::string FIXED_SCRIPT = R"report(\restrict Fx7q2

SET statement_timeout = 0;

SET client_encoding = 'UTF8';

SELECT pg_catalog.set_config('search_path', '', false);

CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA public;

CREATE TYPE public.mood AS ENUM (
    'sad',
    'ok'
);

CREATE FUNCTION public.touch() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
  NEW.updated_at := now();
  RETURN NEW;
END
$$;

CREATE SEQUENCE public.ticket_seq AS BIGINT START WITH 1 INCREMENT BY 1 NO MINVALUE NO MAXVALUE CACHE 1;

CREATE TABLE public.accounts (id BIGINT GENERATED ALWAYS AS IDENTITY ( CACHE 1 ), name TEXT NOT NULL, tags TEXT[], balance NUMERIC(1001,2));

CREATE TABLE public.events (id BIGINT NOT NULL, account_id BIGINT, at TIMESTAMP WITH TIME ZONE);

ALTER TABLE public.events ADD CONSTRAINT events_account_fk FOREIGN KEY (account_id) REFERENCES public.accounts(id) NOT VALID;

CREATE INDEX ASYNC accounts_name_idx ON public.accounts(name);

CREATE TRIGGER accounts_touch BEFORE UPDATE ON public.accounts FOR EACH ROW EXECUTE FUNCTION public.touch();

ALTER TABLE public.accounts ENABLE ROW LEVEL SECURITY;

COPY public.accounts (id, name) FROM stdin;
1	it's; fine
\.

\unrestrict Fx7q2
)report";

struct DumpRun {
  TempDir dir;
  RunResult result;

  explicit DumpRun(std::vector<std::string> args) {
    std::filesystem::copy_file(fixture("pg_dump.sql"), dir / "pg_dump.sql");
    result = run_quelvo_lint({.args = std::move(args), .cwd = dir.path()});
  }
};

TEST(RulesRun, LintReportsEveryRuleOfTheDump) {
  const DumpRun run({"pg_dump.sql"});
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_EQ(run.result.err, LINT_REPORT);
  EXPECT_EQ(run.result.out, "");
}

TEST(RulesRun, FixRewritesWhatItCanAndKeepsTheRest) {
  const DumpRun run({"--fix", "pg_dump.sql"});
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_EQ(run.result.err, FIX_REPORT);
  EXPECT_EQ(read_file(run.dir / "pg_dump-fixed.sql"), FIXED_SCRIPT);
}

// Another method's index becomes a btree index only where every key has a
// bounded width below a btree entry's: a btree index refuses a row whose key
// is wider, where a hash, GIN or GiST index takes it, and a COPY of such a
// table would then load no row.
struct IndexMethodCase {
  std::string name;
  std::string index;
  // The index as the fixed script writes it.
  std::string fixed;
  // A part of the finding's suggestion where the method stays.
  std::string kept_because;
  friend void PrintTo(const IndexMethodCase& c, std::ostream* os) { *os << c.name; }
};

class IndexMethodRun : public ::testing::TestWithParam<IndexMethodCase> {};

const std::string INDEXED_TABLE =
    "CREATE TABLE docs (id bigint NOT NULL, body text, meta jsonb, words tsvector, tags text[], code varchar(20), "
    "at timestamptz, price numeric(10,2), amount numeric, range tstzrange);\n";

TEST_P(IndexMethodRun, KeepsTheMethodWhereBtreeWouldRefuseRows) {
  const IndexMethodCase& c = GetParam();
  const RunResult fixed = run_quelvo_lint({.args = {"--fix", "-"}, .stdin_data = INDEXED_TABLE + c.index + "\n"});
  EXPECT_NE(fixed.out.find("\n" + c.fixed + ";\n"), std::string::npos) << fixed.out;
  if (c.kept_because.empty()) {
    EXPECT_NE(fixed.err.find("Quelvo only supports btree indexes"), std::string::npos) << fixed.err;
  } else {
    EXPECT_NE(fixed.err.find(c.kept_because + " may hold values wider than a btree index entry takes (2704 bytes)"),
              std::string::npos)
        << fixed.err;
    EXPECT_EQ(fixed.err.find("Quelvo only supports btree indexes"), std::string::npos) << fixed.err;
    EXPECT_EQ(fixed.exit_code, 1) << fixed.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, IndexMethodRun,
    ::testing::Values(
        IndexMethodCase{"HashOfText", "CREATE INDEX i ON docs USING hash (body);",
                        "CREATE INDEX ASYNC i ON docs USING HASH (body)", "Column `body` of type TEXT"},
        IndexMethodCase{"GinOfJsonb", "CREATE INDEX i ON docs USING gin (meta);",
                        "CREATE INDEX ASYNC i ON docs USING GIN (meta)", "Column `meta` of type JSONB"},
        IndexMethodCase{"GistOfTsvector", "CREATE INDEX i ON docs USING gist (words);",
                        "CREATE INDEX ASYNC i ON docs USING GIST (words)", "Column `words` of type TSVECTOR"},
        IndexMethodCase{"GinOfAnArray", "CREATE INDEX i ON docs USING gin (tags);",
                        "CREATE INDEX ASYNC i ON docs USING GIN (tags)", "Column `tags` of type TEXT[]"},
        IndexMethodCase{"HashOfNumericWithoutPrecision", "CREATE INDEX i ON docs USING hash (amount);",
                        "CREATE INDEX ASYNC i ON docs USING HASH (amount)", "Column `amount` of type NUMERIC"},
        IndexMethodCase{"GinOfAnExpression", "CREATE INDEX i ON docs USING gin (to_tsvector('english', body));",
                        "CREATE INDEX ASYNC i ON docs USING GIN (to_tsvector('english', body))",
                        "Key `to_tsvector('english', body)`"},
        IndexMethodCase{"WideIncludedColumn", "CREATE INDEX i ON docs USING gist (range) INCLUDE (body);",
                        "CREATE INDEX ASYNC i ON docs USING GIST (range) INCLUDE (body)", "Column `body` of type TEXT"},
        IndexMethodCase{"ColumnNotInTheTable", "CREATE INDEX i ON docs USING hash (missing);",
                        "CREATE INDEX ASYNC i ON docs USING HASH (missing)",
                        "Column `missing`, whose type is not known here,"},
        IndexMethodCase{"TableNotInTheScript", "CREATE INDEX i ON other USING hash (a);",
                        "CREATE INDEX ASYNC i ON other USING HASH (a)",
                        "The table `other`, whose column types are not known here,"},
        // Keys of a bounded width: the method goes.
        IndexMethodCase{"HashOfACharacterVaryingOfALength", "CREATE INDEX i ON docs USING hash (code);",
                        "CREATE INDEX ASYNC i ON docs(code)", ""},
        IndexMethodCase{"BrinOfATimestamp", "CREATE INDEX i ON docs USING brin (at);",
                        "CREATE INDEX ASYNC i ON docs(at)", ""},
        IndexMethodCase{"GistOfARangeAndANumericOfAPrecision", "CREATE INDEX i ON docs USING gist (range, price);",
                        "CREATE INDEX ASYNC i ON docs(range, price)", ""},
        IndexMethodCase{"FillfactorGoesWithTheKeys", "CREATE INDEX i ON docs USING hash (id) WITH (fillfactor = 70);",
                        "CREATE INDEX ASYNC i ON docs(id) WITH (fillfactor = 70)", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
