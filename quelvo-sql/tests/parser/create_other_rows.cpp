/*
 * Supplies the sample statements for CREATE forms as two tables, one for functions, types,
 * databases, triggers, operators, users and similar objects, the other for views. A row joins a
 * dialect, the SQL to read and a third text which, where filled in, spells the statement as it is
 * written back. Nothing is parsed or compared here: a caller takes a span and runs the rows
 * itself. The two tables share no state and can be asked for in either order.
 */
#include "create_other_rows.h"

#include "parser_test_support.h"

namespace qsql::testing {

// The rows pin the writer's fixed order of clauses, which need not be the order read. STRICT
// STABLE comes back as STABLE STRICT, a function's LANGUAGE moves ahead of its AS body, and an
// operator's FUNCTION option moves ahead of LEFTARG and RIGHTARG. When a clause occurs twice the
// last one wins: LOCATION 'a' LOCATION 'b' leaves only LOCATION 'b', and CHARSET = latin1 CHARSET
// b leaves DEFAULT CHARACTER SET b. A change to the order or to the handling of repeats in the
// writer has to be matched in the third texts here.
std::span<const RoundTripRow> create_other_rows() {
  // Built on the first call, so postgres() and mysql() run then and not during program start-up,
  // where initialization order across source files is not fixed. The third texts also record small
  // spellings: known type names turn to upper case (int to INT) while void stays as typed, a
  // parameter's DEFAULT becomes =, and a trailing comma goes, so (a int,) gives (a INT). In one
  // type definition LIKE = int4 is kept but ELEMENT = int4 becomes INT4. Empty parentheses vanish
  // after a procedure name yet stay after a function name. The escapes \"\"\"\" spell a quoted
  // name holding a single quote mark.
  static const RoundTripRow rows[] = {
      // Functions as pg_dump writes them: the bodies come back byte for byte.
      {postgres(),
       "CREATE FUNCTION public.f(a integer, b text DEFAULT 'x'::text) RETURNS integer "
       "LANGUAGE sql IMMUTABLE AS $$select a$$",
       "CREATE FUNCTION public.f(a INTEGER, b TEXT = 'x'::TEXT) RETURNS INTEGER LANGUAGE sql "
       "IMMUTABLE AS $$select a$$"},
      {postgres(),
       "CREATE OR REPLACE FUNCTION public.trg() RETURNS trigger LANGUAGE plpgsql AS "
       "$_$\nBEGIN\n  NEW.t := now(); -- it's $ safe\n  RETURN NEW;\nEND;\n$_$",
       "CREATE OR REPLACE FUNCTION public.trg() RETURNS TRIGGER LANGUAGE plpgsql AS "
       "$_$\nBEGIN\n  NEW.t := now(); -- it's $ safe\n  RETURN NEW;\nEND;\n$_$"},
      {postgres(),
       "CREATE FUNCTION public.f(n integer) RETURNS TABLE(id integer, name text) LANGUAGE sql AS "
       "$$SELECT 1, 'a'$$",
       "CREATE FUNCTION public.f(n INTEGER) RETURNS TABLE(id INTEGER, name TEXT) LANGUAGE sql AS "
       "$$SELECT 1, 'a'$$"},
      {postgres(), "CREATE FUNCTION f() RETURNS void AS 'obj.so', 'f_sym' LANGUAGE c",
       "CREATE FUNCTION f() RETURNS void LANGUAGE c AS 'obj.so', 'f_sym'"},
      {postgres(), "CREATE FUNCTION f() RETURNS SETOF t", ""},
      {postgres(), "CREATE FUNCTION f(a \"t\"\"\"(\"\"\"\"))", ""},
      {postgres(), "CREATE FUNCTION f(IN a int, OUT b int, INOUT c int, VARIADIC d int[])",
       "CREATE FUNCTION f(IN a INT, OUT b INT, INOUT c INT, VARIADIC d INT[])"},
      {postgres(), "CREATE FUNCTION f(\"\"\"\"t)", "CREATE FUNCTION f(\"\"\"\" t)"},
      {postgres(), "CREATE FUNCTION f(integer, \"x y\" text = 1)",
       "CREATE FUNCTION f(INTEGER, \"x y\" TEXT = 1)"},
      {postgres(),
       "CREATE FUNCTION f() RETURNS int STRICT STABLE PARALLEL SAFE SECURITY DEFINER "
       "SET search_path = pg_catalog, public SET work_mem FROM CURRENT SET x TO DEFAULT "
       "RETURN 1",
       "CREATE FUNCTION f() RETURNS INT STABLE STRICT PARALLEL SAFE SECURITY DEFINER "
       "SET search_path = pg_catalog, public SET work_mem FROM CURRENT SET x = DEFAULT RETURN 1"},
      {postgres(), "CREATE TEMPORARY FUNCTION f() VOLATILE RETURNS NULL ON NULL INPUT AS 'x'", ""},
      {postgres(), "CREATE FUNCTION f() CALLED ON NULL INPUT PARALLEL RESTRICTED SECURITY INVOKER",
       ""},
      // RETURNS straight after the argument list would read as the return type.
      {postgres(), "CREATE FUNCTION f()RETURN e RETURNS NULL ON NULL INPUT",
       "CREATE FUNCTION f() RETURN e RETURNS NULL ON NULL INPUT"},
      {postgres(), "CREATE FUNCTION f() AS 'x' RETURNS NULL ON NULL INPUT PARALLEL SAFE SET a = 1",
       "CREATE FUNCTION f() PARALLEL SAFE SET a = 1 AS 'x' RETURNS NULL ON NULL INPUT"},
      {postgres(), "CREATE FUNCTION f() SECURITY DEFINER RETURNS NULL ON NULL INPUT", ""},
      // Procedures
      {postgres(), "CREATE PROCEDURE p AS BEGIN COMMIT; END", ""},
      // An empty block keeps the two blanks the block rendering writes around its statements.
      {postgres(), "CREATE PROCEDURE p() LANGUAGE plpgsql AS BEGIN END",
       "CREATE PROCEDURE p LANGUAGE plpgsql AS BEGIN  END"},
      {postgres(),
       "CREATE OR ALTER PROCEDURE p (IN a int, OUT b text, INOUT c int = 5) AS BEGIN COMMIT; END",
       "CREATE OR ALTER PROCEDURE p (IN a INT, OUT b TEXT, INOUT c INT = 5) AS BEGIN COMMIT; END"},
      {postgres(), "CREATE PROCEDURE p (a int,) AS BEGIN END",
       "CREATE PROCEDURE p (a INT) AS BEGIN  END"},
      {postgres(), "CREATE PROCEDURE p AS COMMIT; ROLLBACK;", ""},
      // Types
      {postgres(), "CREATE TYPE public.mood AS ENUM ('sad', 'ok', 'it''s')", ""},
      {postgres(), "CREATE TYPE e AS ENUM ()", ""},
      {postgres(), "CREATE TYPE public.pair AS (a integer, b text COLLATE pg_catalog.\"C\")",
       "CREATE TYPE public.pair AS (a INTEGER, b TEXT COLLATE pg_catalog.\"C\")"},
      {postgres(), "CREATE TYPE c AS ()", ""},
      {postgres(),
       "CREATE TYPE r AS RANGE (SUBTYPE = float8, SUBTYPE_OPCLASS = o, COLLATION = c, "
       "CANONICAL = f, SUBTYPE_DIFF = float8mi, MULTIRANGE_TYPE_NAME = m)",
       "CREATE TYPE r AS RANGE (SUBTYPE = FLOAT8, SUBTYPE_OPCLASS = o, COLLATION = c, "
       "CANONICAL = f, SUBTYPE_DIFF = float8mi, MULTIRANGE_TYPE_NAME = m)"},
      {postgres(),
       "CREATE TYPE box (INTERNALLENGTH = 16, INPUT = box_in, OUTPUT = box_out, "
       "ALIGNMENT = double, STORAGE = plain, PASSEDBYVALUE)",
       ""},
      {postgres(),
       "CREATE TYPE t (RECEIVE = r, SEND = s, TYPMOD_IN = ti, TYPMOD_OUT = to_, ANALYZE = a, "
       "SUBSCRIPT = sub, INTERNALLENGTH = VARIABLE, LIKE = int4, CATEGORY = 'U', "
       "PREFERRED = false, DEFAULT = 0, ELEMENT = int4, DELIMITER = ',', COLLATABLE = true)",
       "CREATE TYPE t (RECEIVE = r, SEND = s, TYPMOD_IN = ti, TYPMOD_OUT = to_, ANALYZE = a, "
       "SUBSCRIPT = sub, INTERNALLENGTH = VARIABLE, LIKE = int4, CATEGORY = 'U', "
       "PREFERRED = false, DEFAULT = 0, ELEMENT = INT4, DELIMITER = ',', COLLATABLE = true)"},
      {postgres(), "CREATE TYPE t (PREFERRED = , COLLATABLE = true)",
       "CREATE TYPE t (PREFERRED = true, COLLATABLE = true)"},
      {postgres(), "CREATE TYPE t (CATEGORY = '''', DELIMITER = '''')", ""},
      {postgres(), "CREATE TYPE t ()", ""},
      {postgres(), "CREATE TYPE t", ""},
      // Domains
      {postgres(), "CREATE DOMAIN d AS int", "CREATE DOMAIN d AS INT"},
      {postgres(), "CREATE DOMAIN d AS text COLLATE c1 DEFAULT 'x'",
       "CREATE DOMAIN d AS TEXT COLLATE c1 DEFAULT 'x'"},
      {postgres(), "CREATE DOMAIN public.d AS integer CONSTRAINT d_check CHECK ((VALUE > 0))",
       "CREATE DOMAIN public.d AS INTEGER CONSTRAINT d_check CHECK ((VALUE > 0))"},
      {postgres(), "CREATE DOMAIN d AS int CHECK (VALUE > 0) CHECK (VALUE < 9)",
       "CREATE DOMAIN d AS INT CHECK (VALUE > 0) CHECK (VALUE < 9)"},
      // Schemas and databases
      {postgres(), "CREATE SCHEMA s", ""},
      {postgres(), "CREATE SCHEMA AUTHORIZATION joe", ""},
      {postgres(), "CREATE SCHEMA IF NOT EXISTS s AUTHORIZATION joe", ""},
      {postgres(), "CREATE SCHEMA s DEFAULT COLLATE 'und' WITH () OPTIONS() CLONE t", ""},
      {postgres(), "CREATE DATABASE d LOCATION 'a' LOCATION 'b' MANAGEDLOCATION 'm'",
       "CREATE DATABASE d LOCATION 'b' MANAGEDLOCATION 'm'"},
      {mysql(), "CREATE DATABASE IF NOT EXISTS `d` DEFAULT CHARACTER SET utf8mb4 COLLATE "
                "utf8mb4_0900_ai_ci",
       "CREATE DATABASE IF NOT EXISTS `d` DEFAULT CHARACTER SET utf8mb4 DEFAULT COLLATE "
       "utf8mb4_0900_ai_ci"},
      {mysql(), "CREATE SCHEMA IF NOT EXISTS `d` DEFAULT CHARACTER SET utf8",
       "CREATE DATABASE IF NOT EXISTS `d` DEFAULT CHARACTER SET utf8"},
      {mysql(), "CREATE DATABASE d CHARSET = latin1 CHARSET b COLLATE = `c`",
       "CREATE DATABASE d DEFAULT CHARACTER SET b DEFAULT COLLATE `c`"},
      // The character set and collation keep their quotes
      {mysql(), "CREATE DATABASE d COLLATE `T c`", "CREATE DATABASE d DEFAULT COLLATE `T c`"},
      {mysql(), "CREATE DATABASE d CHARACTER SET `a b` COLLATE 'x''y'",
       "CREATE DATABASE d DEFAULT CHARACTER SET `a b` DEFAULT COLLATE 'x''y'"},
      {postgres(), "CREATE DATABASE d DEFAULT CHARSET \"a\"\"b\" COLLATE \"C\"",
       "CREATE DATABASE d DEFAULT CHARACTER SET \"a\"\"b\" DEFAULT COLLATE \"C\""},
      // Triggers
      {postgres(),
       "CREATE TRIGGER trg AFTER INSERT ON public.t FOR EACH ROW EXECUTE FUNCTION public.f()", ""},
      {postgres(),
       "CREATE TRIGGER trg BEFORE INSERT OR UPDATE OF a, b OR DELETE OR TRUNCATE ON t "
       "FOR STATEMENT EXECUTE PROCEDURE f(INT)",
       ""},
      {postgres(),
       "CREATE TRIGGER t INSTEAD OF DELETE ON v REFERENCING OLD TABLE AS o NEW TABLE n "
       "FOR ROW WHEN (OLD.a IS DISTINCT FROM NEW.a) EXECUTE FUNCTION f()",
       ""},
      {postgres(), "CREATE TRIGGER t UPDATE ON x EXECUTE FUNCTION f()", ""},
      {postgres(), "CREATE OR REPLACE TEMPORARY TRIGGER t UPDATE ON x EXECUTE FUNCTION f()", ""},
      {postgres(),
       "CREATE OR REPLACE OR ALTER TEMPORARY CONSTRAINT TRIGGER t AFTER UPDATE ON x EXECUTE "
       "FUNCTION f()",
       ""},
      {postgres(), "CREATE CONSTRAINT TRIGGER t AFTER UPDATE ON x FROM other_table "
                   "FOR EACH ROW EXECUTE FUNCTION f()",
       ""},
      // pg_dump writes the characteristics of every constraint trigger.
      {postgres(), "CREATE CONSTRAINT TRIGGER t AFTER INSERT ON x FROM o NOT DEFERRABLE "
                   "INITIALLY IMMEDIATE FOR EACH ROW EXECUTE FUNCTION f()",
       ""},
      {postgres(), "CREATE CONSTRAINT TRIGGER t AFTER UPDATE ON x FROM other_table DEFERRABLE "
                   "INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION f()",
       ""},
      {postgres(), "CREATE CONSTRAINT TRIGGER t AFTER DELETE ON x DEFERRABLE FOR EACH ROW "
                   "EXECUTE FUNCTION f()",
       ""},
      {mysql(), "CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW BEGIN SET NEW.a = 1; END", ""},
      // Extensions, collations, statistics, servers and connectors
      {postgres(), "CREATE EXTENSION IF NOT EXISTS plpgsql WITH SCHEMA pg_catalog", ""},
      {postgres(), "CREATE EXTENSION x WITH CASCADE", ""},
      {postgres(), "CREATE EXTENSION x WITH VERSION '1.0'", ""},
      {postgres(), "CREATE EXTENSION x WITH", "CREATE EXTENSION x"},
      {postgres(), "CREATE COLLATION c FROM \"C\"", ""},
      {postgres(), "CREATE COLLATION IF NOT EXISTS public.c (provider = icu, locale = 'und')", ""},
      {postgres(), "CREATE STATISTICS s (dependencies, ndistinct) ON a, b FROM t", ""},
      {postgres(), "CREATE STATISTICS ON (a + b), lower(c), CAST(a AS TEXT) FROM t", ""},
      {postgres(), "CREATE STATISTICS IF NOT EXISTS on ON a FROM t",
       "CREATE STATISTICS IF NOT EXISTS on ON a FROM t"},
      {postgres(),
       "CREATE SERVER srv FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host 'h', dbname 'd')", ""},
      {postgres(), "CREATE SERVER IF NOT EXISTS srv TYPE 'x' VERSION '1' FOREIGN DATA WRAPPER w",
       ""},
      {postgres(), "CREATE CONNECTOR c", ""},
      {postgres(), "CREATE CONNECTOR F COMMENT '' WITH DCPROPERTIES('')", ""},
      {postgres(),
       "CREATE CONNECTOR IF NOT EXISTS c TYPE 'hive' URL 'jdbc' COMMENT = 'it''s' WITH "
       "DCPROPERTIES ('a' = 1)",
       "CREATE CONNECTOR IF NOT EXISTS c TYPE 'hive' URL 'jdbc' COMMENT = 'it''s' WITH "
       "DCPROPERTIES('a' = 1)"},
      // Operators
      {postgres(),
       "CREATE OPERATOR public.< (LEFTARG = box, RIGHTARG = box, FUNCTION = box_lt, "
       "COMMUTATOR = >, NEGATOR = OPERATOR(public.>=), RESTRICT = scalarltsel, "
       "JOIN = scalarltjoinsel, HASHES, MERGES)",
       "CREATE OPERATOR public.< (FUNCTION = box_lt, LEFTARG = box, RIGHTARG = box, "
       "COMMUTATOR = >, NEGATOR = OPERATOR(public.>=), RESTRICT = scalarltsel, "
       "JOIN = scalarltjoinsel, HASHES, MERGES)"},
      // A qualified COMMUTATOR or NEGATOR is written in the OPERATOR form,
      // however it was read: PostgreSQL reads no bare app.> there.
      {postgres(), "CREATE OPERATOR app.< (FUNCTION = f, COMMUTATOR = app.>, NEGATOR = OPERATOR(>=))",
       "CREATE OPERATOR app.< (FUNCTION = f, COMMUTATOR = OPERATOR(app.>), NEGATOR = >=)"},
      {postgres(), "CREATE OPERATOR FAMILY f USING btree", ""},
      {postgres(), "CREATE OPERATOR 1 .< (FUNCTION = f, COMMUTATOR = OPERATOR(.. _))",
       "CREATE OPERATOR 1 .< (FUNCTION = f, COMMUTATOR = OPERATOR(. . _))"},
      // OPERATOR opens its form only with its "(": the bare name OPERATOR._
      // is written back bare.
      {postgres(), "CREATE OPERATOR 1(FUNCTION=f,COMMUTATOR=OPERATOR(OPERATOR._),NEGATOR=OPERATOR)",
       "CREATE OPERATOR 1 (FUNCTION = f, COMMUTATOR = OPERATOR(OPERATOR. _), NEGATOR = OPERATOR)"},
      {postgres(),
       "CREATE OPERATOR CLASS c DEFAULT FOR TYPE int4 USING btree FAMILY fam AS OPERATOR 1 <, "
       "OPERATOR 2 < (int4, int4) FOR ORDER BY integer_ops, OPERATOR 3 = FOR SEARCH, "
       "FUNCTION 1 btint4cmp(int4, int4), FUNCTION 2 () f(int4,), FUNCTION 3 (int4) g, "
       "STORAGE text",
       "CREATE OPERATOR CLASS c DEFAULT FOR TYPE INT4 USING btree FAMILY fam AS OPERATOR 1 <, "
       "OPERATOR 2 < (INT4, INT4) FOR ORDER BY integer_ops, OPERATOR 3 = FOR SEARCH, "
       "FUNCTION 1 btint4cmp(INT4, INT4), FUNCTION 2 () f(INT4), FUNCTION 3 (INT4) g, "
       "STORAGE TEXT"},
      {postgres(), "CREATE OPERATOR CLASS c FOR TYPE t USING gist AS",
       "CREATE OPERATOR CLASS c FOR TYPE t USING gist AS "},
      // Users, secrets and virtual tables
      {postgres(), "CREATE USER u", ""},
      // PostgreSQL's optional WITH is kept, also before options; WITH TAG is
      // the tag list's.
      {postgres(), "CREATE USER u WITH", ""},
      {postgres(), "CREATE USER u WITH a=1", ""},
      {postgres(), "CREATE USER u WITH TAG (t='x')", ""},
      {postgres(), "CREATE USER u WITH WITH TAG (t='x')", ""},
      // An option's quoted name or word keeps its quotes.
      {postgres(), "CREATE USER u\"x E\"=v \"\"\"\"=\"\"", "CREATE USER u \"x E\"=v \"\"\"\"=\"\""},
      {postgres(), "CREATE USER e t=\"\"", ""},
      {postgres(), "CREATE USER u a = \"x E\" b=\"q\"\"r\" c= v", "CREATE USER u a=\"x E\" b=\"q\"\"r\" c=v"},
      {postgres(), "CREATE OR REPLACE USER IF NOT EXISTS u", ""},
      {postgres(), "CREATE SECRET ( TYPE kind1 )", ""},
      {postgres(), "CREATE OR REPLACE TEMPORARY SECRET IF NOT EXISTS my IN store "
                   "( TYPE s3, opt1 value1, opt2 'v 2' )",
       ""},
      {postgres(), "CREATE SECRET IN store (TYPE s3)", "CREATE SECRET IN store ( TYPE s3 )"},
      {postgres(), "CREATE VIRTUAL TABLE IF NOT EXISTS v USING m(a, b)",
       "CREATE VIRTUAL TABLE IF NOT EXISTS v USING m (a, b)"},
      {postgres(), "CREATE VIRTUAL TABLE v USING m", ""},
  };
  // The array converts to a span that takes its length from the array type, so a new row needs no
  // count changed elsewhere. The span owns nothing. It stays valid after the return only because
  // the array is static; with an automatic array the caller would read rows already destroyed.
  // Each call hands out the same rows, const to the caller.
  return rows;
}

// View statements are kept apart from the other objects because several words may stand between
// CREATE and VIEW, and these rows cover their combinations: OR REPLACE, OR ALTER, TEMPORARY,
// ALGORITHM, SQL SECURITY, MATERIALIZED and RECURSIVE. The order matters, as TEMPORARY stands
// before ALGORITHM = MERGE, and ALGORITHM before SQL SECURITY INVOKER. IF NOT EXISTS is covered on
// both sides of the name, in VIEW IF NOT EXISTS s.m and in VIEW v IF NOT EXISTS. The one row with
// its third text filled in shows the short word TEMP written back as TEMPORARY.
std::span<const RoundTripRow> create_view_rows() {
  // A separate static array with the same lifetime as the one above, filled when this function is
  // first called. One row uses WITH twice in different roles: the bracketed options stand before
  // AS, while WITH LOCAL CHECK OPTION closes the statement after the query, so the SELECT must end
  // before that second WITH. In the column lists a comma separates columns and blanks separate the
  // options of one column: (a NOT NULL DEFAULT 1, b, c NULL) is three columns, the first with two
  // options, the second with none. Such lists appear under both dialects.
  static const RoundTripRow rows[] = {
      {postgres(), "CREATE VIEW public.v AS SELECT t.a, t.b FROM public.t", ""},
      {postgres(), "CREATE OR REPLACE TEMPORARY VIEW v (a, b) AS SELECT 1, 2", ""},
      {postgres(), "CREATE OR REPLACE OR ALTER VIEW v AS SELECT 1", ""},
      {postgres(), "CREATE OR ALTER TEMPORARY VIEW v AS SELECT 1", ""},
      // TEMPORARY is written back before the view's own words, where CREATE reads it.
      {postgres(), "CREATE OR REPLACE TEMPORARY MATERIALIZED VIEW v AS SELECT 2", ""},
      {postgres(), "CREATE TEMP RECURSIVE VIEW v (n) AS VALUES (1)",
       "CREATE TEMPORARY RECURSIVE VIEW v (n) AS VALUES (1)"},
      {mysql(), "CREATE TEMPORARY ALGORITHM = MERGE VIEW v AS SELECT 1", ""},
      {postgres(), "CREATE VIEW v WITH (security_barrier = true) AS SELECT 1 WITH LOCAL CHECK OPTION",
       ""},
      {postgres(), "CREATE MATERIALIZED VIEW IF NOT EXISTS s.m AS SELECT a FROM t", ""},
      {postgres(), "CREATE VIEW v IF NOT EXISTS AS SELECT 1", ""},
      {postgres(), "CREATE RECURSIVE VIEW v (n) AS VALUES (1)", ""},
      // Column options follow the column name blank-separated, as written.
      {postgres(), "CREATE VIEW v (a NOT NULL) AS SELECT 1", ""},
      {postgres(), "CREATE VIEW v (a NOT NULL DEFAULT 1, b, c NULL) AS SELECT 1, 2, 3", ""},
      {mysql(), "CREATE VIEW v (a NOT NULL, b) AS SELECT 1, 2", ""},
      {mysql(), "CREATE ALGORITHM = MERGE SQL SECURITY INVOKER VIEW v AS SELECT 1", ""},
  };
  // As in the function above, the span only points into the static array, so callers may keep it
  // but must not expect a copy of their own. A view row added to the table reaches callers through
  // the span's length without another edit.
  return rows;
}

}  // namespace qsql::testing
