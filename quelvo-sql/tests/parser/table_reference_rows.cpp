#include "table_reference_rows.h"

#include "expr_test_support.h"
#include "parser_test_support.h"

namespace qsql::testing {

std::span<const RoundTripRow> table_reference_rows() {
  static const RoundTripRow rows[] = {
      // Named tables and aliases
      {postgres(), "t", ""},
      {postgres(), "public.t AS x", ""},
      {postgres(), "t x", ""},
      {postgres(), "t AS select", ""},
      {postgres(), "t \"limit\"", ""},
      {postgres(), "t 'x'", ""},
      {postgres(), "t u(a, b)", "t u (a, b)"},
      {postgres(), "t AS u (a, b int, c text)", "t AS u (a, b INT, c TEXT)"},
      {postgres(), "t force", ""},
      {mysql(), "t AS force", ""},
      {postgres(), "json_table j", ""},
      {postgres(), "xmltable", ""},
      {postgres(), "SEMANTIC_VIEW(x)", ""},
      {mysql(), "UNNEST(a, b)", ""},
      // Table-valued functions and their options
      {postgres(), "f(1, 'a')", ""},
      {postgres(), "f()", ""},
      {postgres(), "f(SETTINGS)", ""},
      {postgres(), "f(1) WITH ORDINALITY AS r", ""},
      {postgres(), "t WITH (NOLOCK)", ""},
      {postgres(), "LATERAL generate_series(1, 3) WITH ORDINALITY AS g(n, i)",
       "LATERAL generate_series(1, 3) WITH ORDINALITY AS g (n, i)"},
      {postgres(), "LATERAL f()", ""},
      {postgres(), "TABLE(f(x)) t", ""},
      {postgres(), "UNNEST(a, b) WITH ORDINALITY AS u", ""},
      {postgres(), "@stage", ""},
      {postgres(), "@db.stage(1) AS s", ""},
      // A quote inside a quoted part stays doubled
      {postgres(), "@\"a\"/p.\"csv\"", ""},
      {postgres(), "@\"a\"\"b\"", ""},
      {postgres(), "@\"\"\"\"", ""},
      // Whitespace ends only a part: a number that ends one keeps a blank
      // before the "." after it, which would else read as the number's own
      {postgres(), "@\"\"1 .", ""},
      {postgres(), "@x/1 .y", ""},
      {postgres(), "@x/5.e3 .y", ""},
      {postgres(), "@x/1.y", ""},
      {postgres(), "@s .t", "@s.t"},
      {postgres(), "@x/1 ..1", ""},
      {mysql(), "@5.5e3", ""},
      {postgres(), "@5LL", ""},
      {postgres(), "@5.L1 .", ""},
      {postgres(), "@\"\"5.e3L1 .", ""},
      // MySQL reads 1. as a number, but 1a. as a word then "."
      {mysql(), "@ .c.1 .", ""},
      {mysql(), "@ .c.12 .x", ""},
      {postgres(), "@ .c.1 .", ""},
      {mysql(), "@ .c.1a .", "@ .c.1a."},
      // MySQL reads "@." and "@(" as words: a lone "@" keeps its blank, an
      // "@" that ends a word needs none
      {mysql(), "@ .", ""},
      {mysql(), "@ ()", ""},
      {mysql(), "@``@ ()", ""},
      {mysql(), "@``=@ (``)", ""},
      {mysql(), "@ .:@ .", ""},
      {mysql(), "@(@.5e", ""},
      {mysql(), "@]@.5e", ""},
      {mysql(), "@:@.5e", ""},
      {mysql(), "@e@.5e", ""},
      {mysql(), "@@@.5e", ""},
      // "@@" takes a quote after it into its word as it takes any byte
      {mysql(), "@@`@.5e", ""},
      {mysql(), "@@`@ (1)", "@@`@(1)"},
      {mysql(), "@ .`x@@`@ .x", ""},
      {mysql(), "@|.5e", ""},
      // Under ANSI_QUOTES a double-quoted name is a name as a backticked one
      // is: no backslash escapes in it, and a word before the "." after it
      {mysql_ansi_quotes(), "\"a\\b\"", ""},
      {mysql_ansi_quotes(), "\"t\".1e5", ""},
      {mysql_ansi_quotes(), "\"s\\\".\"t\".1e5 AS \"x\\y\"", ""},
      {mysql_ansi_quotes(), "\"t\".1x", ""},
      {mysql(), "`t`.1e5", ""},
      {mysql(), "`a\\b`", ""},
      // MySQL partitions and index hints
      {mysql(), "t PARTITION (p1, p2) AS x FORCE INDEX (i)", ""},
      {mysql(), "t PARTITION ()", "t"},
      {mysql(), "t USE INDEX FOR JOIN (i, j) IGNORE KEY FOR ORDER BY (k)", ""},
      {mysql(), "t AS x USE KEY FOR GROUP BY (i)", ""},
      // Samples
      {postgres(), "t TABLESAMPLE BERNOULLI (10)", ""},
      {postgres(), "t TABLESAMPLE SYSTEM (5 PERCENT) REPEATABLE (42)", ""},
      {postgres(), "t SAMPLE 10 ROWS", ""},
      {postgres(), "t AS x TABLESAMPLE (BUCKET 3 OUT OF 16 ON id)", ""},
      {postgres(), "t TABLESAMPLE ROW (10) OFFSET 5", ""},
      {postgres(), "t TABLESAMPLE BLOCK 1 + 2", ""},
      // A bucket renders inside its parentheses, before the seed that follows them
      {postgres(), "t TABLESAMPLE (BUCKET 1 OUT OF 2) REPEATABLE (3)", ""},
      {postgres(), "t AS x TABLESAMPLE BERNOULLI (BUCKET 1 OUT OF 4 ON id) SEED (9) OFFSET 2", ""},
      {postgres(), "(SELECT 1) AS s SAMPLE (BUCKET 3 OUT OF 16) REPEATABLE (42)", ""},
      // Joins
      {postgres(), "a JOIN b ON a.x = b.x JOIN c USING (k)",
       "a JOIN b ON a.x = b.x JOIN c USING(k)"},
      {postgres(), "a JOIN b", ""},
      {postgres(), "a INNER JOIN b ON true", ""},
      {postgres(), "a LEFT JOIN b ON x LEFT OUTER JOIN c ON y", ""},
      {postgres(), "a RIGHT JOIN b USING (k, s.l) RIGHT OUTER JOIN c ON y",
       "a RIGHT JOIN b USING(k, s.l) RIGHT OUTER JOIN c ON y"},
      {postgres(), "a FULL OUTER JOIN b ON x FULL JOIN c ON y",
       "a FULL JOIN b ON x FULL JOIN c ON y"},
      {postgres(), "a NATURAL JOIN b NATURAL LEFT JOIN c NATURAL FULL OUTER JOIN d",
       "a NATURAL JOIN b NATURAL LEFT JOIN c NATURAL FULL JOIN d"},
      {postgres(), "a NATURAL INNER JOIN b NATURAL RIGHT OUTER JOIN c", ""},
      {postgres(), "a CROSS JOIN b", ""},
      {mysql(), "a CROSS JOIN b ON a.x = b.x", ""},
      {postgres(), "a CROSS APPLY f(a.x) OUTER APPLY b", ""},
      {postgres(), "a SEMI JOIN b ON x ANTI JOIN c", ""},
      {postgres(), "a LEFT SEMI JOIN b ON x RIGHT SEMI JOIN c ON y", ""},
      {postgres(), "a LEFT ANTI JOIN b ON x RIGHT ANTI JOIN c ON y", ""},
      {mysql(), "a STRAIGHT_JOIN b ON x", ""},
      {mysql(), "a NATURAL STRAIGHT_JOIN b", ""},
      {postgres(), "a ASOF JOIN b MATCH_CONDITION (a.t >= b.t)", ""},
      {postgres(), "a ASOF JOIN b MATCH_CONDITION (a.t >= b.t) ON a.k = b.k", ""},
      {postgres(), "a GLOBAL JOIN b ON x GLOBAL LEFT JOIN c ON y", ""},
      // Join nests
      {postgres(), "(a JOIN b ON x) AS j", ""},
      {postgres(), "((a JOIN b))", ""},
      {postgres(), "(a JOIN b) JOIN c ON x", ""},
      {postgres(), "a JOIN (b JOIN c ON y) ON x", ""},
      {postgres(), "(a NATURAL JOIN (b CROSS JOIN c)) j (x, y)", "(a NATURAL JOIN (b CROSS JOIN c)) j (x, y)"},
      // JSON_TABLE, OPENJSON, XMLTABLE
      {postgres(),
       "JSON_TABLE(doc, '$[*]' COLUMNS (id FOR ORDINALITY, name varchar(20) PATH '$.name', "
       "flag int EXISTS PATH '$.x', v int PATH '$.v' DEFAULT 0 ON EMPTY NULL ON ERROR, "
       "NESTED '$.items[*]' COLUMNS (x int PATH '$.x' ERROR ON ERROR NULL ON ERROR))) AS j",
       "JSON_TABLE(doc, '$[*]' COLUMNS(id FOR ORDINALITY, name VARCHAR(20) PATH '$.name', "
       "flag INT EXISTS PATH '$.x', v INT PATH '$.v' DEFAULT 0 ON EMPTY NULL ON ERROR, "
       "NESTED PATH '$.items[*]' COLUMNS (x INT PATH '$.x' NULL ON ERROR))) AS j"},
      {mysql(), "JSON_TABLE(doc, '$' COLUMNS(NESTED PATH '$.a' COLUMNS (NESTED PATH '$.b' COLUMNS (c FOR ORDINALITY))))", ""},
      {postgres(), "OPENJSON(doc)", ""},
      {postgres(), "OPENJSON(doc, '$.a') WITH (id INT '$.id', obj TEXT AS JSON, q TEXT 'it''s') AS j",
       ""},
      {postgres(), "XMLTABLE('/r/row' PASSING x COLUMNS id INT PATH '@id')", ""},
      {postgres(),
       "XMLTABLE(XMLNAMESPACES('urn:a' AS a), '/a:r' PASSING BY VALUE doc AS d, e "
       "COLUMNS n FOR ORDINALITY, v TEXT DEFAULT 'x' NOT NULL, w INT NULL) AS t",
       "XMLTABLE(XMLNAMESPACES('urn:a' AS a), '/a:r' PASSING BY VALUE doc AS d, e "
       "COLUMNS n FOR ORDINALITY, v TEXT DEFAULT 'x' NOT NULL, w INT) AS t"},
      // An argument that begins with the word BY reads as one.
      {postgres(), "XMLTABLE('' PASSING \"BY\", BY VALUE \"BY\".x + 1 COLUMNS T L)",
       "XMLTABLE('' PASSING \"BY\", BY VALUE \"BY\".x + 1 COLUMNS T L)"},
      // PIVOT
      {postgres(), "t AS t1 PIVOT (SUM(a) FOR b IN (1, 2))", "t AS t1 PIVOT(SUM(a) FOR b IN (1, 2))"},
      {postgres(), "t PIVOT (SUM(a) s, COUNT(*) FOR (b, c) IN ('a' x, 'b' AS y) DEFAULT ON NULL (0)) AS p",
       "t PIVOT(SUM(a) AS s, COUNT(*) FOR (b, c) IN ('a' AS x, 'b' AS y) DEFAULT ON NULL (0)) AS p"},
      {mysql(), "t PIVOT (MAX(v) FOR k IN (ANY)) PIVOT (MIN(w) FOR j IN (1))",
       "t PIVOT(MAX(v) FOR k IN (ANY)) PIVOT(MIN(w) FOR j IN (1))"},
      // A lone value column goes bare only as a name that opens with no
      // keyword; anything else keeps the list's parentheses
      {postgres(), "t PIVOT(N() FOR (b) IN (1))", "t PIVOT(N() FOR b IN (1))"},
      {postgres(), "t PIVOT(N() FOR \"not\".b IN (1))", ""},
      {postgres(), "t PIVOT(N() FOR ((b)) IN (1))", ""},
      // An aggregate's quoted name keeps its quotes.
      {postgres(), "t PIVOT(\"n r\"()FOR((1))IN(1))", "t PIVOT(\"n r\"() FOR ((1)) IN (1))"},
      {mysql(), "t PIVOT(`MAX`(v) FOR k IN (1))", ""},
      {postgres(), "t PIVOT(N() FOR ((b).c) IN (1))", ""},
      {postgres(), "t PIVOT(N() FOR ((SELECT 1)) IN (1))", ""},
      {postgres(), "t PIVOT(N() FOR (NOT (SELECT 1)) IN (1))", ""},
      {postgres(), "t PIVOT(N()FOR(NOT)IN(1))", "t PIVOT(N() FOR (NOT) IN (1))"},
      {mysql(), "t PIVOT(N() FOR f(x) IN (1))", "t PIVOT(N() FOR (f(x)) IN (1))"},
  };
  return rows;
}

std::span<const RoundTripRow> gated_table_reference_rows() {
  static const RoundTripRow rows[] = {
      // MATCH_RECOGNIZE
      {kOpenGates,
       "t MATCH_RECOGNIZE (PARTITION BY a MEASURES FIRST(x) AS f, y z ONE ROW PER MATCH "
       "AFTER MATCH SKIP PAST LAST ROW PATTERN (A B+ | C) DEFINE B AS x > 0) m",
       "t MATCH_RECOGNIZE(PARTITION BY a MEASURES FIRST(x) AS f, y AS z ONE ROW PER MATCH "
       "AFTER MATCH SKIP PAST LAST ROW PATTERN (A B+ | C) DEFINE B AS x > 0) m"},
      {kOpenGates,
       "t MATCH_RECOGNIZE (ALL ROWS PER MATCH AFTER MATCH SKIP TO NEXT ROW "
       "PATTERN ({- G -} ^ A* C{3} D{2,} E{,5} F{2,4} PERMUTE(H, I) (J | K)+ L*+) "
       "DEFINE A AS true, B AS false)",
       "t MATCH_RECOGNIZE(ALL ROWS PER MATCH AFTER MATCH SKIP TO NEXT ROW "
       "PATTERN ({- G -} ^ A* C{3} D{2,} E{,5} F{2,4} PERMUTE(H, I) ( J | K )+ L*+) "
       "DEFINE A AS true, B AS false)"},
      {kOpenGates,
       "t MATCH_RECOGNIZE (ALL ROWS PER MATCH WITH UNMATCHED ROWS AFTER MATCH SKIP TO LAST x "
       "PATTERN (a | b | c) DEFINE a AS 1 = 1)",
       "t MATCH_RECOGNIZE(ALL ROWS PER MATCH WITH UNMATCHED ROWS AFTER MATCH SKIP TO LAST x "
       "PATTERN (a | b | c) DEFINE a AS 1 = 1)"},
      {kOpenGates,
       "t MATCH_RECOGNIZE (ALL ROWS PER MATCH OMIT EMPTY MATCHES AFTER MATCH SKIP TO FIRST x "
       "PATTERN (a) DEFINE a AS 1 = 1)",
       "t MATCH_RECOGNIZE(ALL ROWS PER MATCH OMIT EMPTY MATCHES AFTER MATCH SKIP TO FIRST x "
       "PATTERN (a) DEFINE a AS 1 = 1)"},
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN (^ a $) DEFINE a AS true)",
       "t MATCH_RECOGNIZE(PATTERN (^ a $) DEFINE a AS true)"},
      // SEMANTIC_VIEW
      {kOpenGates, "SEMANTIC_VIEW(m METRICS total DIMENSIONS region, c.* WHERE year = 2024) AS v",
       "SEMANTIC_VIEW(m DIMENSIONS region, c.* METRICS total WHERE year = 2024) AS v"},
      {kOpenGates, "SEMANTIC_VIEW(db.m FACTS f, *)", ""},
      {kOpenGates, "SEMANTIC_VIEW(m)", ""},
      // Table versions
      {kOpenGates, "t FOR SYSTEM_TIME AS OF '2020-01-01'", ""},
      {kOpenGates, "t TIMESTAMP AS OF x", ""},
      {kOpenGates, "t VERSION AS OF 42", ""},
      {kOpenGates, "t AT(TIMESTAMP => x)", ""},
      {kOpenGates, "t BEFORE(STATEMENT => y)", ""},
      {kOpenGates, "t CHANGES(INFORMATION => DEFAULT) AT(OFFSET => -60) END(TIMESTAMP => z)", ""},
      // The version renders where it is read: after the name and partitions,
      // before the arguments and the alias
      {kOpenGates, "t VERSION AS OF 1 AS x", ""},
      {kOpenGates, "t FOR SYSTEM_TIME AS OF '2020-01-01' TABLESAMPLE (5) AS x WITH (NOLOCK)", ""},
      {kOpenGates, "f AT(TIMESTAMP => x)(1) WITH ORDINALITY y", ""},
      {kOpenGates, "t TIMESTAMP AS OF now() TABLESAMPLE (1) AS x", ""},
      // SETTINGS in table-function arguments
      {kOpenGates, "f(1, SETTINGS a = 1, b = 'x')", ""},
      {kOpenGates, "f(SETTINGS a = 1)", ""},
      // Array joins
      {kOpenGates, "a ARRAY JOIN b LEFT ARRAY JOIN c INNER ARRAY JOIN d", ""},
      // A lone factor in parentheses takes the alias after them
      {kOpenGates, "(t) AS x", "t AS x"},
      {kOpenGates, "(f(1) AS y)", "f(1) AS y"},
      // Written after the bare table, such an alias must not open a version
      {kOpenGates, "(t) At", "t At"},
      {kOpenGates, "(t) before", "t before"},
      {kOpenGates, "(t) Changes", "t Changes"},
      {kOpenGates, "(t) AS At (a)", "t AS At (a)"},
      // The sample before the alias; PartiQL paths and AT names
      {kOpenGates, "t TABLESAMPLE BERNOULLI (1) AS x", ""},
      {kOpenGates, "t AS u AT v", ""},
  };
  return rows;
}

}  // namespace qsql::testing
