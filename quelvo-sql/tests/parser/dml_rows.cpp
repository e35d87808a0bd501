#include "dml_rows.h"

#include "parser_test_support.h"
#include "query_test_support.h"

namespace qsql::testing {

std::span<const RoundTripRow> dml_rows() {
  static const RoundTripRow rows[] = {
      // INSERT: the shapes pg_dump writes
      {postgres(), "INSERT INTO public.t (a, b) VALUES (1, 'x'), (2, NULL)", ""},
      {postgres(), "INSERT INTO public.t VALUES (1, 'it''s') ON CONFLICT DO NOTHING", ""},
      // INSERT: sources
      {postgres(), "INSERT INTO t DEFAULT VALUES", ""},
      {postgres(), "INSERT INTO t SELECT * FROM u WHERE u.a > 1", ""},
      {postgres(), "INSERT INTO t (a) SELECT a FROM u", ""},
      {postgres(), "INSERT INTO t (SELECT 1)", ""},
      {postgres(), "INSERT INTO t WITH c AS (SELECT 1) SELECT * FROM c", ""},
      {postgres(), "INSERT INTO s.t (a, b) VALUES (DEFAULT, $1)", ""},
      {postgres(), "INSERT INTO t AS x (a) VALUES (1)", ""},
      {postgres(), "INSERT INTO t x VALUES (1)", ""},
      {postgres(), "INSERT INTO t AS x DEFAULT VALUES RETURNING x.id", ""},
      // INSERT: SETTINGS and FORMAT in place of the rows, where a dialect reads
      // them (straight after the target, PostgreSQL would take the word for
      // the target's alias)
      {open_query_gates(), "INSERT INTO t (a) FORMAT JSONEachRow", ""},
      {open_query_gates(), "INSERT INTO t (a, b) FORMAT CSV 1, 'x'", ""},
      // Without rows, DEFAULT VALUES comes first: it keeps the next word from
      // reading as the target's alias.
      {open_query_gates(), "INSERT INTO t AS x SETTINGS a = 1, b = 'x' FORMAT CSV",
       "INSERT INTO t AS x DEFAULT VALUES SETTINGS a = 1, b = 'x' FORMAT CSV"},
      {open_query_gates(), "INSERT INTO t DEFAULT VALUES SETTINGS a = 1",
       "INSERT INTO t DEFAULT VALUES SETTINGS a = 1 "},
      // A prefix operator keeps a blank before an operand that begins with an
      // operator byte: "|/?" would read as one user-defined operator.
      {open_query_gates(), "INSERT T S SETTINGS a=|/ ?", "INSERT T S DEFAULT VALUES SETTINGS a = |/ ? "},
      {open_query_gates(), "INSERT INTO t DEFAULT VALUES FORMAT CSV 1", ""},
      // INSERT: ON CONFLICT, ON DUPLICATE KEY UPDATE, RETURNING, OUTPUT
      {postgres(), "INSERT INTO t VALUES (1) ON CONFLICT (a) DO UPDATE SET b = 2 WHERE c > 0",
       "INSERT INTO t VALUES (1) ON CONFLICT(a) DO UPDATE SET b = 2 WHERE c > 0"},
      {postgres(), "INSERT INTO t VALUES (1) ON CONFLICT ON CONSTRAINT k DO NOTHING", ""},
      {postgres(),
       "INSERT INTO t (a, b) VALUES (1, 2) ON CONFLICT (a, b) DO UPDATE SET (c, d) = (1, 2), "
       "e = EXCLUDED.e RETURNING *",
       "INSERT INTO t (a, b) VALUES (1, 2) ON CONFLICT(a, b) DO UPDATE SET (c, d) = (1, 2), "
       "e = EXCLUDED.e RETURNING *"},
      {postgres(), "INSERT INTO t VALUES (1) ON DUPLICATE KEY UPDATE b = 2, c = 3", ""},
      {postgres(), "INSERT INTO t VALUES (1) RETURNING id, name AS n", ""},
      {postgres(), "INSERT INTO t (a) OUTPUT inserted.a INTO log VALUES (1)", ""},
      // INSERT: the OR words
      {postgres(), "INSERT OR REPLACE INTO t VALUES (1)", ""},
      {postgres(), "INSERT OR IGNORE INTO t (a) VALUES (1)", ""},
      {postgres(), "INSERT REPLACE INTO t VALUES (1)", "INSERT OR REPLACE INTO t VALUES (1)"},
      // The conflict form keeps INTO as written: without it the rendering reads
      // back as the same tree.
      {postgres(), "INSERT OR IGNORE t VALUES (1)", ""},
      {mysql(), "INSERT REPLACE t VALUES (1)", "INSERT OR REPLACE t VALUES (1)"},
      // A conflict option keeps every word read after it.
      {postgres(), "INSERT OR IGNORE table t(a) VALUE(1)", "INSERT OR IGNORE TABLE t (a) VALUE (1)"},
      {mysql(), "INSERT REPLACE tABLE t VALUE()", "INSERT OR REPLACE TABLE t VALUE ()"},
      {mysql(), "INSERT OR ABORT HIGH_PRIORITY IGNORE INTO t VALUES (1)", ""},
      {mysql(), "REPLACE OR IGNORE INTO t VALUES (1)", ""},
      // INSERT: MySQL's forms
      {mysql(), "INSERT INTO t PARTITION (p1, p2) VALUES (1)", ""},
      {mysql(), "INSERT LOW_PRIORITY IGNORE INTO t SET a = 1, b = 2", ""},
      // An empty column list is kept: without it a source in parentheses
      // would read back as the column list.
      {mysql(), "INSERT t () VALUES ()", ""},
      {mysql(), "INSERT t()(TABLE S)", "INSERT t () (TABLE S)"},
      {mysql(), "INSERT INTO t () (SELECT 1) UNION (SELECT 2)", ""},
      {mysql(), "INSERT INTO t VALUES (1) AS new ON DUPLICATE KEY UPDATE a = new.a", ""},
      {mysql(), "INSERT INTO t VALUES (1) AS new (x) ON DUPLICATE KEY UPDATE a = x", ""},
      {mysql(), "REPLACE DELAYED INTO t VALUES (1)", ""},
      {mysql(), "INSERT HIGH_PRIORITY INTO t SELECT 1", ""},
      // INSERT ... DIRECTORY
      {postgres(), "INSERT OVERWRITE LOCAL DIRECTORY '/out' STORED AS PARQUET SELECT * FROM t", ""},
      {postgres(), "INSERT DIRECTORY 'it''s' SELECT 1", ""},
      {postgres(), "INSERT INTO LOCAL DIRECTORY 'x' SELECT 1", "INSERT LOCAL DIRECTORY 'x' SELECT 1"},
      // UPDATE
      {postgres(), "UPDATE t SET a = 1 FROM u WHERE t.id = u.id RETURNING *", ""},
      {postgres(), "UPDATE public.t SET a = 'x', b = NULL WHERE id = 1", ""},
      {postgres(), "UPDATE t FROM u, v SET a = 1", ""},
      {postgres(), "UPDATE OR REPLACE t SET a = 1", ""},
      {postgres(), "UPDATE t SET a = 1 LIMIT 5", ""},
      {postgres(), "UPDATE t AS x SET (a, b) = (1, 2), c = DEFAULT WHERE x.id = 3", ""},
      {postgres(), "UPDATE t JOIN u ON t.id = u.id SET t.a = u.a", ""},
      {postgres(), "UPDATE t SET a = 1 OUTPUT inserted.a FROM u", ""},
      {mysql(), "UPDATE t SET a = 1 ORDER BY b DESC, c LIMIT 1", ""},
      // DELETE
      {postgres(), "DELETE FROM t WHERE a = 1 RETURNING *", ""},
      {postgres(), "DELETE FROM public.t AS x WHERE x.a = 1", ""},
      {postgres(), "DELETE t1, t2 FROM t1 JOIN t2 ON t1.id = t2.id", ""},
      {postgres(), "DELETE FROM t USING u, v WHERE t.id = u.id", ""},
      {postgres(), "DELETE FROM t ORDER BY a LIMIT 10", ""},
      {postgres(), "DELETE FROM t LIMIT ALL", "DELETE FROM t"},
      {postgres(), "DELETE FROM t OUTPUT deleted.* WHERE a = 1", ""},
      // MERGE: each action and each kind of clause
      {postgres(),
       "MERGE INTO t USING s ON t.id = s.id WHEN MATCHED THEN UPDATE SET a = s.a "
       "WHEN NOT MATCHED THEN INSERT (id, a) VALUES (s.id, s.a)",
       ""},
      {postgres(), "MERGE t USING s ON t.id = s.id", "MERGE t USING s ON t.id = s.id "},
      {postgres(),
       "MERGE INTO t AS x USING (SELECT * FROM s) AS y ON x.id = y.id "
       "WHEN MATCHED AND y.gone THEN DELETE WHEN MATCHED THEN UPDATE SET a = y.a",
       ""},
      {postgres(),
       "MERGE INTO t USING s ON t.id = s.id WHEN MATCHED AND s.flag THEN UPDATE SET * "
       "WHERE t.v < s.v DELETE WHERE s.gone WHEN NOT MATCHED THEN INSERT *",
       ""},
      {postgres(),
       "MERGE INTO t USING s ON t.id = s.id WHEN NOT MATCHED BY SOURCE THEN UPDATE SET a = 1 "
       "WHEN NOT MATCHED BY TARGET THEN INSERT VALUES (1), (2) WHERE s.ok",
       ""},
      {postgres(), "MERGE INTO t USING s ON t.id = s.id WHEN NOT MATCHED BY SOURCE THEN DELETE", ""},
      {postgres(), "MERGE INTO t USING s ON t.id = s.id WHEN MATCHED THEN DELETE RETURNING *", ""},
      {postgres(),
       "MERGE INTO t USING s ON t.id = s.id WHEN MATCHED THEN DELETE OUTPUT deleted.id INTO log",
       ""},
      {mysql(), "MERGE INTO t USING s ON t.id = s.id WHEN NOT MATCHED THEN INSERT () VALUES ()",
       "MERGE INTO t USING s ON t.id = s.id WHEN NOT MATCHED THEN INSERT VALUES ()"},
      // Optimizer hints stay where they were written
      {postgres(), "INSERT /*+ x */ INTO t VALUES (1)", ""},
      {postgres(), "INSERT /*+ x */ OR REPLACE INTO t VALUES (1)", ""},
      {postgres(), "UPDATE /*+ x */ t SET a = 1", ""},
      {postgres(), "DELETE /*+ x */ FROM t", ""},
      // A line comment keeps its line end, so that FROM stays outside it.
      {postgres(), "DELETE --+x\nFROM t", "DELETE --+x\n FROM t"},
      {postgres(), "MERGE /*+ x */ INTO t USING s ON a", "MERGE /*+ x */ INTO t USING s ON a "},
      // As the body of a query after WITH
      {postgres(), "WITH c AS (SELECT 1 AS a) INSERT INTO t SELECT a FROM c", ""},
      {postgres(), "WITH c AS (SELECT 1) UPDATE t SET a = 1", ""},
      {postgres(), "WITH c AS (SELECT 1) DELETE FROM t WHERE a IN (SELECT * FROM c)", ""},
      {postgres(), "WITH c AS (SELECT 1) MERGE INTO t USING c ON a WHEN MATCHED THEN DELETE", ""},
  };
  return rows;
}

}  // namespace qsql::testing
