// The expression forms as each dialect reads them: the rendered tree or the
// exact error. The form tests check every row, and each accepted row is also a
// round trip through its rendering, in the tests and as a seed of the
// round-trip fuzzer.

#include "expr_form_rows.h"

namespace qsql::testing {
namespace {

const FormCase kPrefixRows[] = {
    {Under::Both, "DATE '2024-01-01'", "DATE '2024-01-01'"},
    {Under::Both, "date", "date"},
    {Under::Postgres, "xml '<a/>'", "xml '<a/>'"},
    {Under::Both, "foo 'x'", "foo <rest: 'x'>"},
    {Under::MySql, "BINARY 'abc'", "CAST('abc' AS BINARY)"},
    // MySQL binds BINARY tighter than every operator but INTERVAL and
    // COLLATE, and reads no length after it: what follows is its operand.
    {Under::MySql, "BINARY code = UPPER(code)", "CAST(code AS BINARY) = UPPER(code)"},
    {Under::MySql, "BINARY a * b || c", "CAST(a AS BINARY) * b OR c"},
    {Under::MySql, "BINARY(1) + b", "CAST((1) AS BINARY) + b"},
    {Under::MySql, "BINARY -a", "CAST(-a AS BINARY)"},
    {Under::Postgres, "BINARY 'abc'", "BINARY 'abc'"},
    {Under::Both, "(1)", "(1)"},
    {Under::Both, "(1, 2)", "(1, 2)"},
    {Under::Both, "()", "ERROR sql parser error: Expected: an expression, found: ) at Line: 1, Column: 2"},
    {Under::Both, "(1", "ERROR sql parser error: Expected: ), found: EOF"},
    {Under::Both, "", "ERROR sql parser error: Expected: an expression, found: EOF"},
    {Under::Both, "[]", "[]"},
    {Under::Both, "ARRAY[1, 2]", "ARRAY[1, 2]"},
    {Under::Postgres, "CURRENT_USER", "CURRENT_USER"},
    {Under::Postgres, "CURRENT_USER()", "CURRENT_USER <rest: (>"},
    {Under::MySql, "CURRENT_USER()", "CURRENT_USER()"},
    {Under::MySql, "CURRENT_USER", "CURRENT_USER"},
    {Under::Both, "PRIOR a", "PRIOR <rest: a>"},
    {Under::Both, "_utf8mb4'abc'", "_utf8mb4 'abc'"},
    {Under::Both, "_x 1", "_x <rest: 1>"},
    {Under::Postgres, "E'a\\nb'", "E'a\\nb'"},
    // A string read with backslash escapes is written so that it reads back
    // as the same text, its backslashes doubled: '\b' alone would read as a
    // backspace, and a value ending in a backslash would run on past its
    // closing quote.
    {Under::MySql, R"('\\b')", R"('\\b')"},
    {Under::MySql, R"('a\\')", R"('a\\')"},
    {Under::MySql, R"('a\'b\nc')", "'a''b\nc'"},
    {Under::MySql, R"('a\%b\_c')", R"('a\\%b\\_c')"},
    {Under::MySql, R"("a\\\"b")", R"("a\\""b")"},
    {Under::MySql, R"(N'a\\')", R"(N'a\\')"},
    {Under::Postgres, R"('a\')", R"('a\')"},
    {Under::Postgres, R"(N'a\')", R"(N'a\')"},
    {Under::Postgres, R"(E'a\\b\'c')", R"(E'a\\b\'c')"},
    {Under::Both, R"(X'a\\')", R"(X'a\\')"},
    {Under::Both, R"(X'a\'b')", R"(X'a''b')"},
    {Under::MySql, R"(B'a\')", R"(B'a\')"},
    {Under::Postgres, "|/ 25", "|/25"},
    // A prefix operator before another keeps a blank: "--5" would be a
    // comment, "@-5" another operator.
    {Under::Postgres, "@ -5", "@ -5"},
    {Under::Both, "- -5", "- -5"},
    {Under::Both, "- - - x", "- - -x"},
    {Under::Postgres, "~ -x + 1", "~ -x + 1"},
    {Under::Both, "-(-x)", "-(-x)"},
    {Under::Both, "-x", "-x"},
    {Under::Postgres, "~ 1 + 2", "~1 + 2"},
    {Under::MySql, "|/ 25", "ERROR sql parser error: Expected: an expression, found: |/ at Line: 1, Column: 1"},
    {Under::Postgres, "interval", "interval"},
    {Under::MySql, "interval", "ERROR sql parser error: Expected: an expression, found: EOF"},
    {Under::Both, "NULL", "NULL"},
    {Under::Postgres, ":\"b \"+1", ":\"b \" + 1"},
    {Under::Both, "TRUE", "true"},
    {Under::Postgres, "POINT '(1,2)'", "point '(1,2)'"},
    {Under::Postgres, "point", "point"},
    {Under::Both, ",", "ERROR sql parser error: Expected: an expression, found: , at Line: 1, Column: 1"},
};

const FormCase kInfixRows[] = {
    {Under::Both, "a = ANY (ARRAY[1, 2])", "a = ANY(ARRAY[1, 2])"},
    {Under::Both, "a = SOME (b)", "a = SOME(b)"},
    {Under::Both, "a + ANY (b)",
     "ERROR sql parser error: Expected one of [=, >, <, =>, =<, !=, ~, ~*, !~, !~*, ~~, ~~*, !~~, "
     "!~~*] as comparison operator, found: + at Line: 1, Column: 3"},
    {Under::Both, "a <=> ANY (b)",
     "ERROR sql parser error: Expected one of [=, >, <, =>, =<, !=, ~, ~*, !~, !~*, ~~, ~~*, !~~, "
     "!~~*] as comparison operator, found: <=> at Line: 1, Column: 3"},
    {Under::Both, "a = ANY b", "ERROR sql parser error: Expected: (, found: b at Line: 1, Column: 9"},
    {Under::Both, "a = ANY (b", "ERROR sql parser error: Expected: ), found: EOF"},
    {Under::Both, "x::int::text", "x::INT::TEXT"},
    {Under::Both, "x::", "ERROR sql parser error: Expected: a data type name, found: EOF"},
    {Under::Postgres, "a <-> b", "a <-> b"},
    {Under::MySql, "a <-> b", "ERROR sql parser error: Expected: an expression, found: -> at Line: 1, Column: 4"},
    {Under::Postgres, "a ^@ b", "a ^@ b"},
    {Under::Postgres, "a # b", "a # b"},
    {Under::Both, "a << 2", "a << 2"},
    {Under::Postgres, "a @> b", "a @> b"},
    {Under::Postgres, "a ->> 'k'", "a ->> 'k'"},
    {Under::Postgres, "a ~* 'x'", "a ~* 'x'"},
    {Under::Postgres, "a OPERATOR(pg_catalog.+ b",
     "ERROR sql parser error: Expected: ), found: b at Line: 1, Column: 25"},
    // A quoted part of an operator name keeps its inner quote doubled
    {Under::Postgres, "a OPERATOR(\"a\"\"b\".+) b", "a OPERATOR(\"a\"\"b\".+) b"},
    // So does a quoted literal, whatever its kind
    {Under::Postgres, "a OPERATOR(b\"\"\"\".'it''s'.E'\\\\') b",
     "a OPERATOR(B\"\"\"\".'it''s'.E'\\\\') b"},
    // Its parts may be any token: a "." glued to a number, another "." or a
    // "_" would read as a number or not at all
    {Under::Postgres, "a OPERATOR(.. _) b", "a OPERATOR(. . _) b"},
    {Under::Postgres, "a OPERATOR(\"\". 0) b", "a OPERATOR(\"\". 0) b"},
    {Under::Postgres, "a OPERATOR(1 . 5 . 1e3) b", "a OPERATOR(1 . 5 . 1e3) b"},
    {Under::Postgres, "a NOTNULL", "a IS NOT NULL"},
    {Under::MySql, "a NOTNULL", "a <rest: NOTNULL>"},
    {Under::Both, "a XOR b", "a XOR b"},
    {Under::Both, "a OVERLAPS b", "a OVERLAPS b"},
    // The postfix factorial follows its operand, whatever that begins with.
    {Under::Postgres, "-x!", "-x!"},
    {Under::Postgres, "-a + b !", "-a + b!"},
    {Under::Postgres, "df! !", "df! !"},
    // "&&" is AND, below every comparison; the tree keeps it in parentheses.
    // "||" is OR under MySQL's default sql_mode.
    {Under::MySql, "a && b >= c", "(a AND b >= c)"},
    {Under::MySql, "a = b && c", "(a = b AND c)"},
    {Under::MySql, "a = 1 && b = 2", "(a = 1 AND b = 2)"},
    {Under::MySql, "NOT a && b", "(NOT a AND b)"},
    {Under::MySql, "a || b = c", "a OR b = c"},
    {Under::MySql, "a || b && c", "a OR (b AND c)"},
    // NOT and BINARY before "&&" would take the AND written for it as their
    // operand, so they are no names there.
    {Under::MySql, "NOT&&c", "ERROR sql parser error: Expected: an expression, found: && at Line: 1, Column: 4"},
    {Under::MySql, "NOT || c", "ERROR sql parser error: Expected: an expression, found: || at Line: 1, Column: 5"},
    {Under::MySql, "BINARY || c", "ERROR sql parser error: Expected: an expression, found: || at Line: 1, Column: 8"},
    {Under::MySql, "x + BINARY && ''",
     "ERROR sql parser error: Expected: an expression, found: && at Line: 1, Column: 12"},
    // SELECT and WITH would open a query after the "(" written for "&&".
    {Under::MySql, "SELECT&&c", "ERROR sql parser error: Expected: an expression, found: SELECT at Line: 1, Column: 1"},
    {Under::MySql, "WITH&T&&''", "ERROR sql parser error: Expected: an expression, found: WITH at Line: 1, Column: 1"},
    {Under::MySql, "x + SELECT", "ERROR sql parser error: Expected: an expression, found: SELECT at Line: 1, Column: 5"},
    {Under::Postgres, "SELECT&T&&c", "SELECT & T && c"},
    {Under::MySql, "c && NOT", "(c AND NOT)"},
    // A name NOT or BINARY written before the AS of a cast takes no AS as its
    // operand: AS starts no expression.
    {Under::MySql, "BINARY NOT", "CAST(NOT AS BINARY)"},
    {Under::MySql, "BINARY Y&NOT", "CAST(Y AS BINARY) & NOT"},
    {Under::MySql, "BINARY BINARY", "CAST(BINARY AS BINARY)"},
    {Under::Both, "NOT AS", "NOT <rest: AS>"},
    {Under::Both, "AS", "ERROR sql parser error: Expected: an expression, found: AS at Line: 1, Column: 1"},
    // Under MySQL SELECT and WITH start no expression anywhere, on either
    // side of "&&"; quoted, they are names.
    {Under::MySql, "WITH && a", "ERROR sql parser error: Expected: an expression, found: WITH at Line: 1, Column: 1"},
    {Under::MySql, "select.x + 1 && a",
     "ERROR sql parser error: Expected: an expression, found: select at Line: 1, Column: 1"},
    {Under::MySql, "x = with(1) && a",
     "ERROR sql parser error: Expected: an expression, found: with at Line: 1, Column: 5"},
    {Under::MySql, "NOT with && a", "NOT <rest: with>"},
    // The AND written for "&&" is no name after a BINARY(1) that would cast it.
    {Under::MySql, "BINARY(1)&&''", "(CAST((1) AS BINARY) AND '')"},
    {Under::MySql, "x + BINARY(1) && ''", "(x + CAST((1) AS BINARY) AND '')"},
    {Under::MySql, "BINARY AND", "ERROR sql parser error: Expected: an expression, found: EOF"},
    {Under::MySql, "NOT AND", "ERROR sql parser error: Expected: an expression, found: EOF"},
    {Under::Postgres, "NOT AND", "NOT AND"},
    {Under::MySql, "`with` && a", "(`with` AND a)"},
    {Under::MySql, "-with && a", "ERROR sql parser error: Expected: an expression, found: with at Line: 1, Column: 2"},
    {Under::MySql, "a && with", "ERROR sql parser error: Expected: an expression, found: with at Line: 1, Column: 6"},
    {Under::Postgres, "with && a", "with && a"},
    {Under::MySql, "NOT = 1", "NOT = 1"},
    {Under::MySql, "a[NOT-2:a[1:b:]]", "ERROR sql parser error: Expected: ], found: : at Line: 1, Column: 14"},
    {Under::MySql, "NOT - 2", "NOT -2"},
};

const FormCase kCompoundRows[] = {
    {Under::Both, "a.b.c", "a.b.c"},
    {Under::Both, "a.'x'", "a.'x'"},
    {Under::Both, "pg_catalog.now()", "pg_catalog.now()"},
    {Under::Both, "a.b.f(x)", "a.b.f(x)"},
    {Under::Both, "a.b[1]", "a.b[1]"},
    // A call after a subscript is a field step: no name is made of the chain.
    {Under::Both, "a[1].b(2)", "a[1].b(2)"},
    {Under::Both, "arr[1:2][3]", "arr[1: 2][3]"},
    {Under::Both, "a[:]", "a[:]"},
    {Under::Both, "a[1:]", "a[1:]"},
    {Under::Both, "a[:2]", "a[: 2]"},
    {Under::Both, "a[1:2:]", "a[1: 2]"},
    {Under::Both, "a[1:2:3]", "a[1: 2: 3]"},
    {Under::Both, "(t).x", "(t).x"},
    // MySQL names may begin with digits after a "."; a blank would make them numbers.
    {Under::MySql, "t.5e3", "t.5e3"},
    {Under::MySql, "a.5e3.1", "a.5e3. 1"},
    {Under::MySql, "s.5e3()", "s.5e3()"},
    {Under::Both, "f(x).y", "f(x).y"},
    {Under::Postgres, "t.*", "t.*"},
    {Under::Postgres, "(t).*",
     "ERROR sql parser error: Expected: an identifier or a '*' after '.', found: EOF"},
    {Under::MySql, "t.*", "t <rest: .>"},
    {Under::Both, "a.b COLLATE \"C\"", "a.b COLLATE \"C\""},
    {Under::Postgres, "a[i + 1]", "a[i + 1]"},
    {Under::Both, "a[x = 1]", "ERROR sql parser error: Expected: :, found: = at Line: 1, Column: 5"},
    {Under::Both, "a[1", "ERROR sql parser error: Expected: :, found: EOF"},
    {Under::Postgres, "a.1", "a <rest: .1>"},
    {Under::MySql, "a.1", "a. 1"},
    {Under::MySql, "a:b.c[0]", "a: b.c[0]"},
    {Under::MySql, "a:[0]", "a:[0]"},
    {Under::MySql, "a:\"b\"", "a: \"b\""},
    {Under::MySql, "a:1", "a <rest: :>"},
    {Under::MySql, "a:(", "a <rest: :>"},
    {Under::MySql, "a:b.(", "ERROR sql parser error: Expected: variant object key name, found: ( at Line: 1, Column: 5"},
    // Pieces that would merge into other tokens keep a blank between them.
    {Under::MySql, "a1 . 2", "a1. 2"},
    {Under::Both, "f. 1", "f. 1"},
    {Under::Both, "s.t. 1.5e3", "s.t. 1.5e3"},
    {Under::MySql, "int: b", "int: b"},
    {Under::MySql, "s.5e3", "s.5e3"},
    {Under::MySql, "NOT: a IN (2)", "NOT: a IN (2)"},
    {Under::Both, "a[: :5]", "a[: :5]"},
    // Under MySQL a ":" before "]" is the empty stride, no path after the
    // upper bound: NOT reads -2 alone whether the stride's ":" is written.
    {Under::Both, "a[:NOT-2:]", "a[: NOT -2]"},
    {Under::Both, "a[NOT-2:]", "a[NOT -2:]"},
    {Under::MySql, "a[1:b:]", "a[1: b]"},
    {Under::MySql, "a[1:b:c]", "a[1: b: c]"},
    {Under::MySql, "a:]", "a <rest: :>"},
    // NOT before "[" is the operator over an array, never a name with a
    // subscript, which would be written back as that operator.
    {Under::MySql, "NOT[1:b:]", "ERROR sql parser error: Expected: ], found: : at Line: 1, Column: 8"},
    {Under::MySql, "[NOT[1:b:]]", "ERROR sql parser error: Expected: ], found: : at Line: 1, Column: 9"},
    {Under::Both, "NOT[1]", "NOT [1]"},
    // Nor is ARRAY, nor MySQL's BINARY: each reads the "[" as an array. A
    // "(" after BINARY opens its operand, which the subscript is of.
    {Under::MySql, "ARRAY [1:b:]", "ERROR sql parser error: Expected: ], found: : at Line: 1, Column: 11"},
    {Under::MySql, "NOT BINARY [1:b:]", "ERROR sql parser error: Expected: ], found: : at Line: 1, Column: 16"},
    {Under::MySql, "BINARY(1)[1:b:]", "CAST((1)[1: b] AS BINARY)"},
    {Under::MySql, "BINARY [1]", "CAST([1] AS BINARY)"},
    // Nor is NOT or BINARY a name before a word that its own reading failed
    // on: written back, "&&" turns into a parenthesized AND that makes the
    // word before it a call, and that call the operand.
    {Under::MySql, "NOT RLIKE ILIKE &&c", "ERROR sql parser error: Expected: an expression, found: && at Line: 1, Column: 17"},
    {Under::MySql, "BINARY OVERLAPS REGEXP&&''", "ERROR sql parser error: Expected: an expression, found: && at Line: 1, Column: 23"},
    {Under::MySql, "NOT = 1", "NOT = 1"},
    {Under::MySql, "a[NOT-2:a[1:b:]]", "ERROR sql parser error: Expected: ], found: : at Line: 1, Column: 14"},
    {Under::MySql, "NOT - 2", "NOT -2"},
    {Under::MySql, "BINARY = 1", "BINARY = 1"},
    {Under::Both, "ARRAY[1]", "ARRAY[1]"},
    // A colon is a path operator only before a name, a double-quoted key or
    // "[": before anything else it ends the bound, which keeps its own reading.
    {Under::MySql, "a[:NOT 2:''&&T]", "a[: NOT 2:('' AND T)]"},
    {Under::MySql, "a[:NOT 2:(x)]", "a[: NOT 2:(x)]"},
    {Under::Both, "a[x:-1]", "a[x:-1]"},
    {Under::Both, "a[x:y]", "a[x: y]"},
    // After a period, MySQL reads a number whose e starts no exponent as one
    // name, the e included, so it is written back whole.
    {Under::MySql, "t.5ESCAPE", "t.5ESCAPE"},
    {Under::MySql, "t.5e&x", "t.5e & x"},
    {Under::MySql, "a:@:.5e", "a: @:.5e"},
    {Under::MySql, "a:@..5e", "a: @..5e"},
    {Under::MySql, "a LIKE '':a.5ESCAPE ''", "a LIKE '': a.5ESCAPE <rest: ''>"},
    {Under::Both, "a[NUMERIC: 2]", "a[NUMERIC: 2]"},
    {Under::MySql, "a[NUMERIC: ``]", "a[NUMERIC: ``]"},
    {Under::Postgres, "a[INT: \"\"]", "a[INT: \"\"]"},
    {Under::Postgres, "(x). _", "(x). _"},
    // A "." holds a digit-led name glued only straight after a word; after
    // anything else ".2" would start a number.
    {Under::MySql, "1 . 2f", "1 . 2f"},
    {Under::MySql, "(x). 2y", "(x). 2y"},
    {Under::MySql, "[]. 2r[3]", "[]. 2r[3]"},
    {Under::MySql, "5e3. 1_", "5e3 . 1_"},
    {Under::MySql, "a.2 . 1a", "a. 2 . 1a"},
    {Under::MySql, "2f.3g", "2f.3g"},
    {Under::MySql, "5.e3. 1_", "5.e3 . 1_"},
    {Under::MySql, "5.e3L. 1_", "5.e3L . 1_"},
    {Under::Postgres, "5.L. 1", "5.L . 1"},
    {Under::MySql, "3t.FALSE.5e3", "3t.false.5e3"},
    {Under::MySql, "b COLLATE\"\". 2r", "b COLLATE \"\". 2r"},  // "" is a string to MySQL
    {Under::MySql, "a.''. 1a", "a.''. 1a"},  // a name in single quotes is no word
    {Under::MySql, "(x).''. _", "(x).''. _"},
    {Under::MySql, "`t`.5e3", "`t`.5e3"},
    {Under::MySql, "t. .5e3", "t. .5e3"},
    {Under::MySql, "t..5e3", "t..5e3"},
    {Under::MySql, "T:a.5e3", "T: a.5e3"},
    {Under::MySql, "a: ts11.5e3[0]", "a: ts11.5e3[0]"},
    // A placeholder that ends in a name is a word too; one that ends in a
    // number is not.
    {Under::MySql, ":3a.5e3", ":3a.5e3"},
    {Under::MySql, ":0s.5e3()", ":0s.5e3()"},
    {Under::MySql, "@``.5e3", "@``.5e3"},
    {Under::MySql, ":3.5e3", ":3.5e3"},
    {Under::MySql, ":3e5. 2x", ":3e5 . 2x"},
    // After a placeholder, a name step is read as after a word.
    {Under::Postgres, "$x . _", "$x._"},
    {Under::Postgres, "(x) <-$ . _", "(x) < -$._"},
    {Under::Postgres, "$able . _options", "$able._options"},
    // A dollar-quoted string is no word: a "." after it is no step of its own.
    {Under::Postgres, "(x)<$$$$. _", "(x) < $$$$. _"},
    {Under::Postgres, "$t$a$t$ . _b", "$t$a$t$. _b"},
    {Under::MySql, "a. ?2 . 1a", "a.?2.1a"},
    {Under::MySql, ".5.?2. 2x", ".5 .?2.2x"},
    {Under::MySql, "?2 . 1a", "?2.1a"},
    {Under::MySql, "?.5e3", "?.5e3"},
    {Under::MySql, "?2.5e3 . _", "?2.5e3._"},
    {Under::MySql, "a.?.5e3", "a.?.5e3"},
    {Under::MySql, "?.?.?.5e", "?.?.?.5e"},
    {Under::MySql, ":.5. 2x", ":.5 . 2x"},
    // A backtick-quoted JSON key keeps its backticks: MySQL reads "" as a
    // string, and a "." after a string starts a number.
    {Under::MySql, "T:``.5e3", "T: ``.5e3"},
    {Under::MySql, "a:`b``c`.d", "a: `b``c`.d"},
};

const FormCase kPredicateRows[] = {
    {Under::Both, "a NOT IN (1, 2)", "a NOT IN (1, 2)"},
    {Under::Both, "NOT a IN (1, 2)", "NOT a IN (1, 2)"},
    {Under::Both, "a IN UNNEST(arr)", "a IN UNNEST(arr)"},
    {Under::Both, "a IN ()", "ERROR sql parser error: Expected: an expression, found: ) at Line: 1, Column: 7"},
    {Under::Both, "a NOT BETWEEN x AND y", "a NOT BETWEEN x AND y"},
    {Under::Both, "a BETWEEN x y", "ERROR sql parser error: Expected: AND, found: y at Line: 1, Column: 13"},
    {Under::Both, "a LIKE 'x%' ESCAPE '!'", "a LIKE 'x%' ESCAPE '!'"},
    {Under::Both, "a ILIKE ANY ('a%', 'b%')", "a ILIKE ANY ('a%', 'b%')"},
    // With ESCAPE, ANY runs straight into a parenthesized pattern, and keeps a
    // blank before any other, which would join it into another word.
    {Under::Both, "a ILIKE ANY ('a%', 'b%') ESCAPE '!'", "a ILIKE ANY('a%', 'b%') ESCAPE '!'"},
    {Under::Both, "a ILIKE ANY CASE ('x' + 'y') ESCAPE '!'",
     "a ILIKE ANY CASE('x' + 'y') ESCAPE '!'"},
    {Under::MySql, "a ILIKE ANY $$x$$ ('x', 'y') ESCAPE '!'",
     "a ILIKE ANY $$x$$('x', 'y') ESCAPE '!'"},
    {Under::Both, "a ILIKE ANY b ESCAPE '!'", "a ILIKE ANY b ESCAPE '!'"},
    {Under::Both, "a NOT SIMILAR TO 'x'", "a NOT SIMILAR TO 'x'"},
    {Under::Both, "a REGEXP '^x'", "a REGEXP '^x'"},
    {Under::Both, "a NOT RLIKE 'x'", "a NOT RLIKE 'x'"},
    {Under::Both, "a REGEXP NULL", "a REGEXP NULL"},
    // REGEXP takes an RLIKE after it, so a pattern that begins with a name
    // RLIKE keeps one before it; after RLIKE, REGEXP is a name like any
    {Under::Both, "a REGEXP RLIKE RLIKE", "a REGEXP RLIKE RLIKE"},
    {Under::Both, "a REGEXP RLIKE 'x'", "a REGEXP 'x'"},
    {Under::Postgres, "a NOT REGEXP RLIKE rlike(1) || 'x'", "a NOT REGEXP RLIKE rlike(1) || 'x'"},
    {Under::MySql, "a NOT REGEXP RLIKE rlike(1) || 'x'", "a NOT REGEXP RLIKE rlike(1) OR 'x'"},
    {Under::Both, "a RLIKE REGEXP", "a RLIKE REGEXP"},
    {Under::Both, "a REGEXP RLIKE rlikes", "a REGEXP rlikes"},
    {Under::Both, "a NOT MEMBER OF ('[1]')",
     "ERROR sql parser error: Expected: IN or BETWEEN after NOT, found: MEMBER at Line: 1, Column: 7"},
    {Under::Both, "a IS NOT NFKC NORMALIZED", "a IS NOT NFKC NORMALIZED"},
    {Under::Both, "a IS NORMALIZED", "a IS NORMALIZED"},
    {Under::Both, "a IS UNKNOWN", "a IS UNKNOWN"},
    {Under::Both, "a IS NOT FALSE", "a IS NOT FALSE"},
    {Under::Both, "a IS DISTINCT FROM b", "a IS DISTINCT FROM b"},
    {Under::Both, "a IS BANANA",
     "ERROR sql parser error: Expected: [NOT] NULL | TRUE | FALSE | DISTINCT | [form] NORMALIZED "
     "FROM after IS, found: BANANA at Line: 1, Column: 6"},
    {Under::Both, "a IS NOT BANANA",
     "ERROR sql parser error: Expected: [NOT] NULL | TRUE | FALSE | DISTINCT | [form] NORMALIZED "
     "FROM after IS, found: BANANA at Line: 1, Column: 10"},
    {Under::Both, "a MEMBER OF('[1, 2]')", "a MEMBER OF('[1, 2]')"},
    {Under::Both, "a MEMBER ('x')",
     "ERROR sql parser error: Expected: OF after MEMBER, found: ( at Line: 1, Column: 10"},
    {Under::Both, "ts AT TIME ZONE 'UTC'", "ts AT TIME ZONE 'UTC'"},
};

const FormCase kCallRows[] = {
    {Under::Both, "count(*)", "count(*)"},
    {Under::Both, "count(t.*)", "count(t.*)"},
    {Under::Both, "f()", "f()"},
    {Under::Both, "f(ALL DISTINCT x)",
     "ERROR sql parser error: Cannot specify both ALL and DISTINCT at Line: 1, Column: 3"},
    {Under::Both, "f(DISTINCT ALL)", "f(DISTINCT ALL)"},
    {Under::Postgres, "f(a => 1, b : 2)", "f(a => 1, b : 2)"},
    {Under::MySql, "f(a => 1)", "f(a => 1)"},
    {Under::MySql, "f(b : 2)", "ERROR sql parser error: Expected: ), found: : at Line: 1, Column: 5"},
    {Under::Both, "f(x VALUE 1)", "f(x VALUE 1)"},
    {Under::MySql, "f(t.a => 1)", "ERROR sql parser error: Expected: ), found: => at Line: 1, Column: 7"},
    {Under::Postgres, "f(a := 1)", "f(a := 1)"},
    {Under::Postgres, "f(a = 1)", "f(a = 1)"},
    {Under::Postgres, "GROUP_CONCAT(DISTINCT x ORDER BY y DESC SEPARATOR ';')",
     "ERROR sql parser error: Expected: ), found: SEPARATOR at Line: 1, Column: 41"},
    {Under::Both, "LISTAGG(x ON OVERFLOW TRUNCATE COUNT)",
     "ERROR sql parser error: Expected: either filler, WITH, or WITHOUT in LISTAGG, found: COUNT "
     "at Line: 1, Column: 32"},
    {Under::Both, "LISTAGG(x ON OVERFLOW TRUNCATE 'a' COUNT)",
     "ERROR sql parser error: Expected: either WITH or WITHOUT in LISTAGG, found: COUNT at Line: "
     "1, Column: 36"},
    {Under::Both, "LISTAGG(x ON OVERFLOW x)",
     "ERROR sql parser error: Expected: TRUNCATE, found: x at Line: 1, Column: 23"},
    {Under::Both, "f(NULL ON NULL)", "f(NULL ON NULL)"},
    // JSON clauses read before the arguments are written there again: after
    // the argument, INT NULL would read as a typed literal.
    {Under::Postgres, "f(NULL ON NULL INT)", "f(NULL ON NULL INT)"},
    // MySQL's && is written back in parentheses, which a RETURNING type just
    // before would take as its size or modifiers.
    {Under::MySql, "f(ABSENT ON NULL RETURNING INT D&&L)",
     "ERROR sql parser error: An argument written in parentheses cannot follow a RETURNING type at Line: 1, Column: 32"},
    {Under::MySql, "f(ABSENT ON NULL RETURNING T b&&x NULL ON NULL)",
     "ERROR sql parser error: An argument written in parentheses cannot follow a RETURNING type at Line: 1, Column: 30"},
    {Under::MySql, "f(RETURNING T DISTINCT b&&x)", "f(RETURNING T DISTINCT (b AND x))"},
    {Under::MySql, "f(RETURNING T b, c&&x)", "f(RETURNING T b, (c AND x))"},
    {Under::Postgres, "f(ABSENT ON NULL RETURNING INT D&&L)", "f(ABSENT ON NULL RETURNING INT D && L)"},
    // MySQL joins adjacent strings into one literal; a wildcard name is read
    // over the joined strings as the expression is, so that its rendering
    // fails or succeeds as the input did.
    {Under::MySql, "f(''\"\". 1)",
     "ERROR sql parser error: Expected: an identifier or a '*' after '.', found: 1 at Line: 1, Column: 9"},
    {Under::MySql, "f(''. 1)",
     "ERROR sql parser error: Expected: an identifier or a '*' after '.', found: 1 at Line: 1, Column: 7"},
    {Under::MySql, "f('a' \"b\".*)", "f('ab'.*)"},
    {Under::MySql, "f('a' 'b'.c)", "f('ab'.c)"},
    {Under::Postgres, "f('a'.*)", "f('a'.*)"},
    {Under::Both, "f(ABSENT ON NULL RETURNING INT DISTINCT x NULL ON NULL)",
     "f(ABSENT ON NULL RETURNING INT DISTINCT x NULL ON NULL)"},
    {Under::Both, "f(x ABSENT ON NULL)", "f(x ABSENT ON NULL)"},
    {Under::MySql, "JSON_OBJECT('a' : 1)",
     "ERROR sql parser error: Expected: ), found: : at Line: 1, Column: 17"},
    {Under::Postgres, "JSON_OBJECT('a' : 1 NULL ON NULL)", "JSON_OBJECT('a' : 1 NULL ON NULL)"},
    {Under::Both, "f(x LIMIT 1 ORDER BY y)",
     "ERROR sql parser error: Expected: ), found: ORDER at Line: 1, Column: 13"},
    {Under::Both, "f(x) WITHIN y", "f(x) <rest: WITHIN>"},
    {Under::Postgres, "count(*) FILTER (WHERE x > 0) OVER w",
     "count(*) FILTER (WHERE x > 0) OVER w"},
    {Under::MySql, "count(*) FILTER (WHERE x > 0)", "count(*) <rest: FILTER>"},
    {Under::Postgres, "count(*) FILTER x", "count(*) <rest: x>"},
    {Under::Both, "first_value(x) IGNORE NULLS OVER (PARTITION BY y)",
     "first_value(x) IGNORE NULLS OVER (PARTITION BY y)"},
    {Under::Both, "f(x) RESPECT y", "ERROR sql parser error: Expected: NULLS, found: y at Line: 1, Column: 14"},
    {Under::Both, "f(a, )", "ERROR sql parser error: Expected: an expression, found: ) at Line: 1, Column: 6"},
    {Under::Both, "f(x) OVER 1", "ERROR sql parser error: Expected: identifier, found: 1 at Line: 1, Column: 11"},
    {Under::Both, "f(a ORDER BY x)", "f(a ORDER BY x)"},
};

const FormCase kWindowRows[] = {
    {Under::Both, "f() OVER ()", "f() OVER ()"},
    {Under::Both, "f() OVER (w)", "f() OVER (w)"},
    {Under::Both, "f() OVER (ROWS BETWEEN 1 PRECEDING AND CURRENT ROW)",
     "f() OVER (ROWS BETWEEN 1 PRECEDING AND CURRENT ROW)"},
    {Under::Both, "f() OVER (GROUPS 2 FOLLOWING)", "f() OVER (GROUPS 2 FOLLOWING)"},
    {Under::Both, "f() OVER (ROWS 5)",
     "ERROR sql parser error: Expected: PRECEDING or FOLLOWING, found: ) at Line: 1, Column: 17"},
    {Under::Both, "f() OVER (PARTITION x)",
     "ERROR sql parser error: Expected: ROWS, RANGE, GROUPS, found: PARTITION at Line: 1, Column: 11"},
    {Under::Both, "f() OVER (ROWS BETWEEN x AND y)",
     "ERROR sql parser error: Expected: PRECEDING or FOLLOWING, found: ) at Line: 1, Column: 31"},
    {Under::Both, "f() OVER (ROWS BETWEEN 1 PRECEDING 2 FOLLOWING)",
     "ERROR sql parser error: Expected: AND, found: 2 at Line: 1, Column: 36"},
    {Under::Both, "f() OVER (ROWS CURRENT ROW x)",
     "ERROR sql parser error: Expected: ), found: x at Line: 1, Column: 28"},
    {Under::Postgres, "f() OVER (RANGE BETWEEN '1 day' PRECEDING AND CURRENT ROW)",
     "f() OVER (RANGE BETWEEN INTERVAL '1 day' PRECEDING AND CURRENT ROW)"},
    {Under::MySql, "f() OVER (RANGE BETWEEN '1 day' PRECEDING AND CURRENT ROW)",
     "ERROR sql parser error: INTERVAL requires a unit after the literal value at Line: 1, Column: "
     "33"},
    {Under::Both, "f() OVER (ORDER BY x NULLS y)",
     "ERROR sql parser error: Expected: ROWS, RANGE, GROUPS, found: NULLS at Line: 1, Column: 22"},
    {Under::MySql, "f() OVER (ORDER BY x USING <)",
     "ERROR sql parser error: Expected: ROWS, RANGE, GROUPS, found: USING at Line: 1, Column: 22"},
    {Under::Postgres, "f() OVER (ORDER BY x USING < DESC)",
     "ERROR sql parser error: Expected: ROWS, RANGE, GROUPS, found: DESC at Line: 1, Column: 30"},
};

const FormCase kSpecialRows[] = {
    {Under::Both, "CASE WHEN a THEN 1 END", "CASE WHEN a THEN 1 END"},
    {Under::Both, "CASE x WHEN 1 THEN 'a' WHEN 2 THEN 'b' ELSE 'c' END",
     "CASE x WHEN 1 THEN 'a' WHEN 2 THEN 'b' ELSE 'c' END"},
    // A failed form leaves the word to be read as a name.
    {Under::Both, "CASE x THEN 1 END", "CASE <rest: x>"},
    {Under::Both, "SUBSTR(s, 2)", "SUBSTR(s, 2)"},
    {Under::Both, "SUBSTRING(s FROM 2 FOR 3)", "SUBSTRING(s FROM 2 FOR 3)"},
    {Under::Both, "SUBSTRING(s, 1, 2)", "SUBSTRING(s, 1, 2)"},
    {Under::Both, "SUBSTRING(s FOR 2)", "SUBSTRING(s FOR 2)"},
    {Under::Both, "SUBSTRING(s FROM 1 2)",
     "ERROR sql parser error: Expected: ), found: 2 at Line: 1, Column: 20"},
    {Under::Both, "TRIM(s)", "TRIM(s)"},
    {Under::Both, "TRIM(BOTH 'x' FROM s)", "TRIM(BOTH 'x' FROM s)"},
    {Under::Both, "TRIM('x' FROM s)", "TRIM('x' FROM s)"},
    {Under::Postgres, "TRIM(s, 'xy', 'z')", "TRIM(s, 'xy', 'z')"},
    {Under::Postgres, "TRIM(BOTH s, 'x')", "TRIM(s, 'x')"},
    // The comma form drops the side, so a string named like a side after one
    // would be written back as the side.
    {Under::Postgres, "TRIM(BOTH BOTH,'')", "ERROR sql parser error: Expected: ), found: , at Line: 1, Column: 15"},
    {Under::Postgres, "TRIM(LEADING trailing - 1, 'x')", "ERROR sql parser error: Expected: ), found: , at Line: 1, Column: 26"},
    {Under::Postgres, "TRIM(LEADING \"both\", 'x')", "TRIM(\"both\", 'x')"},
    {Under::Postgres, "TRIM(BOTH BOTH)", "TRIM(BOTH BOTH)"},
    {Under::MySql, "TRIM(s, 'x')", "ERROR sql parser error: Expected: ), found: , at Line: 1, Column: 7"},
    {Under::Both, "TRIM s", "ERROR sql parser error: Expected: (, found: s at Line: 1, Column: 6"},
    {Under::Both, "EXTRACT(YEAR FROM d)", "EXTRACT(YEAR FROM d)"},
    {Under::Both, "EXTRACT(YEAR, d)", "EXTRACT(YEAR, d)"},
    {Under::Postgres, "EXTRACT(foo FROM d)", "EXTRACT(foo FROM d)"},
    {Under::Postgres, "EXTRACT('dow' FROM d)", "EXTRACT('dow' FROM d)"},
    {Under::MySql, "EXTRACT(foo FROM d)",
     "ERROR sql parser error: Expected: date/time field, found: foo at Line: 1, Column: 9"},
    {Under::MySql, "EXTRACT(DAY_HOUR FROM d)",
     "ERROR sql parser error: Expected: date/time field, found: DAY_HOUR at Line: 1, Column: 9"},
    {Under::Both, "EXTRACT(DATE FROM d)", "EXTRACT(DATE FROM d)"},
    {Under::Both, "EXTRACT(TIME FROM d)", "EXTRACT(TIME FROM d)"},
    {Under::Both, "EXTRACT(1 FROM d)",
     "ERROR sql parser error: Expected: date/time field, found: 1 at Line: 1, Column: 9"},
};

const FormCase kIntervalRows[] = {
    {Under::Postgres, "INTERVAL '1 day'", "INTERVAL '1 day'"},
    {Under::Both, "INTERVAL '1' DAY", "INTERVAL '1' DAY"},
    {Under::Both, "INTERVAL '1:2' HOUR TO MINUTE", "INTERVAL '1:2' HOUR TO MINUTE"},
    {Under::Both, "INTERVAL '1.5' SECOND (3, 2)", "INTERVAL '1.5' SECOND (3, 2)"},
    {Under::Both, "INTERVAL '1 2:3:4' DAY(2) TO SECOND(3)", "INTERVAL '1 2:3:4' DAY (2) TO SECOND (3)"},
    {Under::Both, "INTERVAL '1' MINUTE TO HOUR(3)", "INTERVAL '1' MINUTE TO HOUR <rest: (>"},
    {Under::Postgres, "INTERVAL '1' (3)", "INTERVAL '1' (3)"},
    {Under::Postgres, "INTERVAL '1' TO DAY", "INTERVAL '1' TO DAY"},
    {Under::Postgres, "INTERVAL '1' ISOWEEK", "INTERVAL '1' <rest: ISOWEEK>"},
    {Under::Postgres, "INTERVAL '5 days' > INTERVAL '1 day'", "INTERVAL '5 days' > INTERVAL '1 day'"},
    {Under::MySql, "INTERVAL 1 + 1 DAY", "INTERVAL 1 + 1 DAY"},
    {Under::MySql, "INTERVAL '1'", "ERROR sql parser error: INTERVAL requires a unit after the literal value"},
    {Under::MySql, "INTERVAL 1 DAYOFWEEK",
     "ERROR sql parser error: INTERVAL requires a unit after the literal value at Line: 1, Column: "
     "12"},
    {Under::Postgres, "INTERVAL '1' DAY (x)", "INTERVAL <rest: '1'>"},
    {Under::MySql, "INTERVAL '1' DAY (x)",
     "ERROR sql parser error: Expected: literal int, found: x at Line: 1, Column: 19"},
    {Under::MySql, "INTERVAL '1' DAY (99999999999999999999)",
     "ERROR sql parser error: Could not parse '99999999999999999999' as u64: number too large to "
     "fit in target type at Line: 1, Column: 19"},
    {Under::MySql, "INTERVAL '1' DAY TO 5",
     "ERROR sql parser error: Expected: date/time field, found: 5 at Line: 1, Column: 21"},
};

const FormCase kConvertAndCastRows[] = {
    {Under::Both, "CONVERT(x, CHAR)", "CONVERT(x, CHAR)"},
    {Under::Both, "CONVERT(x USING utf8mb4)", "CONVERT(x USING utf8mb4)"},
    {Under::Both, "CONVERT(x, CHAR CHARACTER SET utf8mb4)", "CONVERT(x, CHAR CHARACTER SET utf8mb4)"},
    {Under::Both, "CONVERT(x CHAR)", "ERROR sql parser error: Expected: ,, found: CHAR at Line: 1, Column: 11"},
    // A call of the form's shape whose second argument is no type is no
    // function either: written back, the argument may read as a type.
    {Under::MySql, "CONVERT(x,BINARY R)", "ERROR sql parser error: Expected: ), found: R at Line: 1, Column: 18"},
    {Under::Both, "CONVERT(x, 'utf8')",
     "ERROR sql parser error: Expected: a data type name, found: 'utf8' at Line: 1, Column: 12"},
    {Under::Both, "CONVERT(x, y, z)", "CONVERT(x, y, z)"},
    {Under::MySql, "CONVERT(x, BINARY R, z)", "CONVERT(x, CAST(R AS BINARY), z)"},
    {Under::Both, "CONVERT(x)", "CONVERT(x)"},
    {Under::Both, "CONVERT(x, CHAR CHARACTER y)",
     "ERROR sql parser error: Expected: ), found: CHARACTER at Line: 1, Column: 17"},
    {Under::Both, "{fn UCASE('a')}", "{fn UCASE('a')}"},
    {Under::Both, "{fn UCASE('a')", "ERROR sql parser error: Expected: }, found: EOF"},
    {Under::Both, "{d '2020-01-01'}", "{d '2020-01-01'}"},
    {Under::Both, "{ts '2020-01-01 10:00:00'}", "{ts '2020-01-01 10:00:00'}"},
    {Under::Both, "{t '10:00:00'}", "{t '10:00:00'}"},
    {Under::Both, "{t 5}", "{t 5}"},
    {Under::Both, "{D '2020-01-01'}",
     "ERROR sql parser error: Expected: an expression, found: { at Line: 1, Column: 1"},
    {Under::Both, "{}", "ERROR sql parser error: Expected: an expression, found: { at Line: 1, Column: 1"},
    {Under::Both, "TRY_CONVERT(x, INT)", "TRY_CONVERT(x, INT)"},
    {Under::Both, "CAST(x AS INT)", "CAST(x AS INT)"},
    {Under::Both, "TRY_CAST(x AS INT)", "TRY_CAST(x AS INT)"},
    {Under::Both, "SAFE_CAST(x AS INT)", "SAFE_CAST(x AS INT)"},
    {Under::Both, "TRY_CAST(x AS INT ARRAY)", "TRY_CAST(x AS INT ARRAY)"},
    {Under::Both, "CAST(a + b AS NUMERIC(10,2))", "CAST(a + b AS NUMERIC(10,2))"},
    {Under::Both, "CAST(x AS INT ARRAY)", "CAST(x AS INT ARRAY)"},
    {Under::Postgres, "CAST(x AS INT[])", "CAST(x AS INT[])"},
    {Under::Both, "CAST(x AS DATE FORMAT 'YYYY')", "CAST(x AS DATE FORMAT 'YYYY')"},
    {Under::Both, "CAST(x AS TIMESTAMP FORMAT 'HH24' AT TIME ZONE 'UTC')",
     "CAST(x AS TIMESTAMP FORMAT 'HH24' AT TIME ZONE 'UTC')"},
    {Under::Both, "CAST(x AS DATE FORMAT 'YYYY' AT LOCAL)",
     "ERROR sql parser error: Expected: ), found: AT at Line: 1, Column: 30"},
    {Under::Both, "CAST(x INT)", "ERROR sql parser error: Expected: AS, found: INT at Line: 1, Column: 8"},
    {Under::Both, "CAST(x AS INT", "ERROR sql parser error: Expected: ), found: EOF"},
    {Under::Both, "CAST(x AS ARRAY<INT>>)",
     "ERROR sql parser error: unmatched > after parsing data type ARRAY<INT>)"},
};

const FormCase kKeywordRows[] = {
    {Under::Both, "EXISTS SELECT 1", "ERROR sql parser error: Expected: (, found: SELECT at Line: 1, Column: 8"},
    {Under::Both, "CEIL(x)", "CEIL(x)"},
    {Under::Both, "CEIL(ts TO DAY)", "CEIL(ts TO DAY)"},
    {Under::Both, "FLOOR(x, 2)", "FLOOR(x, 2)"},
    {Under::Both, "FLOOR(x, 'a')", "FLOOR(x, 'a')"},
    {Under::Both, "POSITION('a' IN s)", "POSITION('a' IN s)"},
    {Under::Both, "POSITION('a', s)", "POSITION('a', s)"},
    {Under::Both, "POSITION('a' IN)",
     "ERROR sql parser error: Expected: (, found: ) at Line: 1, Column: 16"},
    {Under::Both, "position", "position"},
    {Under::Both, "OVERLAY(s PLACING 'x' FROM 2 FOR 3)", "OVERLAY(s PLACING 'x' FROM 2 FOR 3)"},
    {Under::Both, "OVERLAY(s PLACING 'x' FROM 2)", "OVERLAY(s PLACING 'x' FROM 2)"},
    {Under::Both, "OVERLAY(s 'x')",
     "ERROR sql parser error: Expected: PLACING, found: 'x' at Line: 1, Column: 11"},
    {Under::MySql, "MATCH (a, t.b) AGAINST ('x' IN BOOLEAN MODE)",
     "MATCH (a, t.b) AGAINST ('x' IN BOOLEAN MODE)"},
    {Under::MySql, "MATCH (a) AGAINST ('x' IN NATURAL LANGUAGE MODE WITH QUERY EXPANSION)",
     "MATCH (a) AGAINST ('x' IN NATURAL LANGUAGE MODE WITH QUERY EXPANSION)"},
    {Under::MySql, "MATCH (a) AGAINST ('x' IN BOOLEAN)", "MATCH(a) <rest: AGAINST>"},
    {Under::Both, "CURRENT_TIMESTAMP", "CURRENT_TIMESTAMP"},
    {Under::Both, "CURRENT_TIMESTAMP(3)", "CURRENT_TIMESTAMP(3)"},
    {Under::Both, "current_timestamp", "current_timestamp"},
    {Under::Postgres, "POINT '(1,2)'", "point '(1,2)'"},
    {Under::Postgres, "CIRCLE '<(0,0),1>'", "circle '<(0,0),1>'"},
};

// Grammar that stands behind gates neither dialect of the program opens.
const FormCase kGatedRows[] = {
    {Under::OpenGates, "a IN ()", "a IN ()"},
    {Under::OpenGates, "TRY_CONVERT(x, INT)", "TRY_CONVERT(x, INT)"},
    {Under::OpenGates, "EXTRACT(YEAR, d)", "EXTRACT(YEAR, d)"},
    {Under::OpenGates, "f(x IGNORE NULLS)", "f(x IGNORE NULLS)"},
    {Under::OpenGates, "a.b[0].c", "a.b[0].c"},
};

// The data types, as each dialect reads them.
const TypeCase kDataTypeRows[] = {
    {"1", "ERROR sql parser error: Expected: a data type name, found: 1 at Line: 1, Column: 1",
     ""},
    {"", "ERROR sql parser error: Expected: a data type name, found: EOF", ""},
    {"\"int\"", "\"int\"", "ERROR sql parser error: Expected: a data type name, found: \"int\" at Line: 1, Column: 1"},
    {"public.my_enum", "public.my_enum", ""},
    {"my_type(10, 'x', y)", "my_type(10, 'x', y)", ""},
    {"my_type('a''); DROP TABLE t; --')", "my_type('a''); DROP TABLE t; --')", ""},
    // A quoted modifier keeps its backslashes as the dialect reads them.
    {R"(my_type('a\\'))", R"(my_type('a\\'))", ""},
    // A quoted word keeps its inner quote doubled, or it would end the word.
    {"my_type(\"a\"\"b\")", "my_type(\"a\"\"b\")",
     "ERROR sql parser error: Expected: type modifiers, found: \"a\"b\" at Line: 1, Column: 9"},
    {"my_type(`c``d`)", "ERROR sql parser error: Expected: type modifiers, found: ` at Line: 1, Column: 9",
     "my_type(`c``d`)"},
    {"text", "TEXT", ""},
    {"text(10)", "TEXT(10)", ""},
    {"text()", "TEXT", ""},
    {"character varying(255)", "CHARACTER VARYING(255)", ""},
    {"nvarchar(max)", "NVARCHAR(MAX)", ""},
    {"varchar(10 octets)", "VARCHAR(10 OCTETS)", ""},
    {"double precision(10)", "DOUBLE PRECISION <rest: (>", ""},
    {"double(10,2)", "DOUBLE(10,2)", ""},
    {"numeric(10,-2)", "NUMERIC(10,-2)", ""},
    {"numeric(10,+2)", "NUMERIC(10,2)", ""},
    {"numeric(10,x)",
     "ERROR sql parser error: Expected: number, found: x at Line: 1, Column: 12", ""},
    {"numeric(10,99999999999999999999)",
     "ERROR sql parser error: Could not parse '99999999999999999999' as i64: number too large "
     "to fit in target type at Line: 1, Column: 12",
     ""},
    {"timestamp(6) without time zone", "TIMESTAMP(6) WITHOUT TIME ZONE", ""},
    {"timestamp with local time zone",
     "ERROR sql parser error: Expected: TIME, found: local at Line: 1, Column: 16", ""},
    {"timestamptz", "TIMESTAMPTZ", ""},
    {"INT(11) UNSIGNED", "INT(11) UNSIGNED", ""},
    {"INT UNSIGNED (11)", "INT UNSIGNED <rest: (>", ""},
    {"int signed", "INT <rest: signed>", "INT"},
    {"int4 signed", "INT4 <rest: signed>", ""},
    {"interval day to second(3)", "INTERVAL DAY TO SECOND(3)", "INTERVAL <rest: day>"},
    {"interval(6)", "INTERVAL(6)", "INTERVAL <rest: (>"},
    {"interval day to year",
     "ERROR sql parser error: Expected: one of HOUR or MINUTE or SECOND, found: year at Line: "
     "1, Column: 17",
     "INTERVAL <rest: day>"},
    {"tsvector", "TSVECTOR", "tsvector"},
    {"any type", "ANY TYPE", ""},
    {"datetime64(3, 'UTC')", "DateTime64(3, 'UTC')", ""},
    {"binary(max)",
     "ERROR sql parser error: Expected: literal int, found: max at Line: 1, Column: 8", ""},
    {"varbinary(max)", "VARBINARY(MAX)", ""},
    {"INT[]", "INT[]", "INT <rest: [>"},
    {"INT[3]", "INT[3]", "INT <rest: [>"},
    {"TEXT[][]", "TEXT[][]", "TEXT <rest: [>"},
    {"INT[x]", "ERROR sql parser error: Expected: ], found: x at Line: 1, Column: 5",
     "INT <rest: [>"},
    {"ARRAY<ARRAY<INT>>", "ARRAY<ARRAY<INT>>", ""},
    // The type readers split ">>", not ">>>".
    {"ARRAY<ARRAY<ARRAY<INT> > >", "ARRAY<ARRAY<ARRAY<INT>> >", ""},
    {"ARRAY<ARRAY<ARRAY<ARRAY<INT> > > >[]", "ARRAY<ARRAY<ARRAY<ARRAY<INT>> >>[]",
     "ARRAY<ARRAY<ARRAY<ARRAY<INT>> >> <rest: [>"},
    // The "[]" after a ">>" belongs to the outer type.
    {"ARRAY<ARRAY<INT> >[3]", "ARRAY<ARRAY<INT>>[3]", "ARRAY<ARRAY<INT>> <rest: [>"},
    {"ARRAY<ARRAY<INT>[]>[]", "ARRAY<ARRAY<INT>[]>[]",
     "ERROR sql parser error: Expected: >, found: [ at Line: 1, Column: 17"},
    {"ARRAY<INT>>", "ERROR sql parser error: unmatched > after parsing data type ARRAY<INT>EOF",
     ""},
    {"ARRAY", "ERROR sql parser error: Expected: <, found: EOF", ""},
    {"ARRAY<INT", "ERROR sql parser error: Expected: >, found: EOF", ""},
    // "<" then "@" would read as the operator "<@".
    {"ARRAY< @T>", "ERROR sql parser error: Expected: a data type name, found: @ at Line: 1, Column: 8",
     "ARRAY< @T>"},
    // LONG and MAP are custom type names unless a dialect opens their forms.
    {"LONG", "LONG", ""},
    {"MAP<INT, TEXT>", "MAP <rest: <>", ""},
    {"ENUM('a', 'b')", "ENUM('a', 'b')", ""},
    {"ENUM('a',)",
     "ERROR sql parser error: Expected: literal string, found: ) at Line: 1, Column: 10", ""},
    {"SET('a','b')", "SET('a', 'b')", ""},
    {"SET()", "ERROR sql parser error: Expected: a string, found: ) at Line: 1, Column: 5", ""},
};

}  // namespace

const std::span<const FormCase> kPrefixForms = kPrefixRows;
const std::span<const FormCase> kInfixForms = kInfixRows;
const std::span<const FormCase> kCompoundForms = kCompoundRows;
const std::span<const FormCase> kPredicateForms = kPredicateRows;
const std::span<const FormCase> kCallForms = kCallRows;
const std::span<const FormCase> kWindowForms = kWindowRows;
const std::span<const FormCase> kSpecialForms = kSpecialRows;
const std::span<const FormCase> kIntervalForms = kIntervalRows;
const std::span<const FormCase> kConvertAndCastForms = kConvertAndCastRows;
const std::span<const FormCase> kKeywordForms = kKeywordRows;
const std::span<const FormCase> kGatedForms = kGatedRows;
const std::span<const TypeCase> kDataTypeForms = kDataTypeRows;

}  // namespace qsql::testing
