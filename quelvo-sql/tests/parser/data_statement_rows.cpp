/*
 * Supplies a fixed table of COPY and UNLOAD statements for round-trip checking. A test loop walks
 * the table, parses each text under its row's dialect, compares the rendering with the expected
 * one, and requires the rendering to read back as the same tree. Most rows use PostgreSQL, and a
 * few repeat a plain statement under MySQL. The groups go from sources and targets through
 * parenthesized and legacy options to data blocks and UNLOAD, so a failing text points to the part
 * of the grammar involved.
 */
#include "data_statement_rows.h"

#include "parser_test_support.h"

namespace qsql::testing {

// The span stays usable after the call because the array behind it has static storage: it is built
// no later than the first call and lives until the program ends. With a plain local array the
// caller's loop would read dead memory. Later calls hand out the same rows, so the table must stay
// constant.
std::span<const RoundTripRow> data_statement_rows() {
  // Each row holds the dialect, the text to parse and the expected rendering. An empty third field
  // means that the text must come back unchanged, so it never stands for an empty rendering. Fill
  // it in whenever the writer normalizes something: "FREEZE TRUE" comes back as "FREEZE",
  // "PARALLEL OFF" as "PARALLEL FALSE", "QUOTE AS" as "QUOTE", and the bare file name in "FROM
  // myfile" as 'myfile'. In data blocks \t separates values and \n ends a row, and the final
  // newline after the end marker is not rendered.
  static const RoundTripRow rows[] = {
      // COPY: sources, directions and targets
      {postgres(), "COPY t FROM STDIN", ""},
      {postgres(), "COPY public.t (id, name) FROM stdin", "COPY public.t (id, name) FROM STDIN"},
      {postgres(), "COPY t TO STDOUT", ""},
      {postgres(), "COPY t TO STDIN", ""},
      {postgres(), "COPY t FROM '/tmp/it''s.csv'", ""},
      {postgres(), "COPY t FROM myfile", "COPY t FROM 'myfile'"},
      {postgres(), "COPY t TO PROGRAM 'gzip > /tmp/t.gz'", ""},
      {mysql(), "COPY t FROM STDIN", ""},
      // COPY: the parenthesized options
      {postgres(), "COPY t TO STDOUT WITH (FORMAT csv, HEADER)",
       "COPY t TO STDOUT (FORMAT csv, HEADER)"},
      {postgres(),
       "COPY t FROM 'f' (FREEZE, FREEZE TRUE, FREEZE FALSE, HEADER TRUE, HEADER FALSE, "
       "DELIMITER ',', NULL 'a''b', QUOTE '\"', ESCAPE '''', ENCODING 'UTF8')",
       "COPY t FROM 'f' (FREEZE, FREEZE, FREEZE FALSE, HEADER, HEADER FALSE, DELIMITER ',', "
       "NULL 'a''b', QUOTE '\"', ESCAPE '''', ENCODING 'UTF8')"},
      {postgres(), "COPY t FROM 'f' (FORCE_QUOTE (a, b), FORCE_NOT_NULL (a), FORCE_NULL (\"B\"))",
       ""},
      // COPY: the legacy options, alone and after the parenthesized ones
      {postgres(), "COPY t FROM 'f' WITH (FORMAT csv, HEADER) CSV", "COPY t FROM 'f' (FORMAT csv, HEADER) CSV"},
      {postgres(), "COPY t FROM 'f' CSV QUOTE AS '\"' FORCE NOT NULL a, b HEADER",
       "COPY t FROM 'f' CSV QUOTE '\"' FORCE NOT NULL a, b HEADER"},
      {postgres(), "COPY t FROM 'f' CSV FORCE QUOTE a ESCAPE AS '\\' DELIMITER ','",
       "COPY t FROM 'f' CSV FORCE QUOTE a ESCAPE '\\' DELIMITER ','"},
      // A HEADER of its own after CSV keeps the FORMAT that stops CSV from taking it.
      {postgres(), "COPY t FROM STDIN(FORMAT v)CSV FORMAT HEADER",
       "COPY t FROM STDIN (FORMAT v) CSV FORMAT HEADER"},
      {postgres(), "COPY t FROM 'f' CSV QUOTE 'q' FORMAT AS HEADER HEADER ESCAPE",
       "COPY t FROM 'f' CSV QUOTE 'q' FORMAT HEADER HEADER ESCAPE"},
      {postgres(), "UNLOAD('') TO '' CSV FORMAT HEADER", ""},
      {postgres(), "COPY t FROM 'f' FORMAT AS PARQUET FORMAT JSON 'auto' JSON AS 'p''q' JSON",
       "COPY t FROM 'f' PARQUET JSON AS 'auto' JSON AS 'p''q' JSON"},
      {postgres(),
       "COPY t FROM 's3://b/k' KEYRA_ROLE DEFAULT IGNOREHEADER AS 1 MAXFILESIZE AS 100 MB "
       "ROWGROUPSIZE 64 PARALLEL OFF PARALLEL ON PARALLEL STATUPDATE",
       "COPY t FROM 's3://b/k' KEYRA_ROLE DEFAULT IGNOREHEADER 1 MAXFILESIZE 100 MB "
       "ROWGROUPSIZE 64 PARALLEL FALSE PARALLEL TRUE PARALLEL STATUPDATE"},
      {postgres(),
       "COPY t FROM 'f' KEYRA_ROLE 'arn:x''y' ACCEPTINVCHARS AS '?' ACCEPTINVCHARS "
       "DATEFORMAT 'auto' TIMEFORMAT AS 'epochsecs' TIMEFORMAT COMPUPDATE PRESET ON "
       "COMPUPDATE OFF COMPUPDATE STATUPDATE FALSE",
       "COPY t FROM 'f' KEYRA_ROLE 'arn:x''y' ACCEPTINVCHARS '?' ACCEPTINVCHARS "
       "DATEFORMAT 'auto' TIMEFORMAT 'epochsecs' TIMEFORMAT COMPUPDATE PRESET TRUE "
       "COMPUPDATE FALSE COMPUPDATE STATUPDATE FALSE"},
      {postgres(),
       "COPY t TO 'f' MANIFEST VERBOSE MANIFEST ENCRYPTED AUTO ENCRYPTED REGION AS 'eu' "
       "CREDENTIALS 'k=v' EXTENSION 'csv' FIXEDWIDTH 'a:1' NULL AS 'x' ESCAPE REMOVEQUOTES",
       "COPY t TO 'f' MANIFEST VERBOSE MANIFEST ENCRYPTED AUTO ENCRYPTED REGION 'eu' "
       "CREDENTIALS 'k=v' EXTENSION 'csv' FIXEDWIDTH 'a:1' NULL 'x' ESCAPE REMOVEQUOTES"},
      {postgres(),
       "COPY t TO 'f' TRUNCATECOLUMNS ZSTD BZIP2 GZIP EMPTYASNULL BLANKSASNULL ADDQUOTES "
       "ALLOWOVERWRITE CLEANPATH ACCEPTANYDATE BINARY HEADER PARTITION BY (a, b) INCLUDE "
       "PARTITION BY (c) DELIMITER AS '|'",
       "COPY t TO 'f' TRUNCATECOLUMNS ZSTD BZIP2 GZIP EMPTYASNULL BLANKSASNULL ADDQUOTES "
       "ALLOWOVERWRITE CLEANPATH ACCEPTANYDATE BINARY HEADER PARTITION BY (a, b) INCLUDE "
       "PARTITION BY (c) DELIMITER '|'"},
      // COPY: data blocks, one row per line
      {postgres(), "COPY t (a, b) FROM stdin;\n1\tx\n2\t\\N\n\\.\n",
       "COPY t (a, b) FROM STDIN;\n1\tx\n2\t\\N\n\\."},
      {postgres(), "COPY t FROM stdin;\n\\.", "COPY t FROM STDIN;\n\\."},
      {postgres(), "COPY t FROM STDIN (FORMAT csv) CSV HEADER;\n\"a,b\",'c'\n\\.", ""},
      // UNLOAD
      {postgres(), "UNLOAD('select * from t') TO 'dest' KEYRA_ROLE DEFAULT CSV", ""},
      {postgres(), "UNLOAD('it''s') TO s KEYRA_ROLE 'r' PARALLEL OFF MAXFILESIZE 100 MB",
       "UNLOAD('it''s') TO s KEYRA_ROLE 'r' PARALLEL FALSE MAXFILESIZE 100 MB"},
      {mysql(), "UNLOAD('select 1') TO s", ""},
      // A KEYRA_ROLE option first in the list is not the statement's own.
      {postgres(), "UNLOAD('') TO '' FORMAT KEYRA_ROLE V", "UNLOAD('') TO '' FORMAT KEYRA_ROLE 'V'"},
      {postgres(), "UNLOAD('') TO '' FORMAT AS KEYRA_ROLE DEFAULT CSV",
       "UNLOAD('') TO '' FORMAT KEYRA_ROLE DEFAULT CSV"},
      {postgres(), "UNLOAD('') TO '' KEYRA_ROLE 'a' KEYRA_ROLE 'b'", ""},
  };
  // The array converts to a span that takes its length from the array type, so a new row is picked
  // up without a count to update.
  return rows;
}

}  // namespace qsql::testing
