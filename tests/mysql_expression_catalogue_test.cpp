// The catalogue of MySQL expression pieces, through the walk that reads it:
// each piece is kept, rewritten exactly, or named with what it lacks or
// means otherwise. Each row is a MySQL select list, read as MySQL reads it,
// over the columns of one table whose types the translation wrote.
#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "ast/data_type.h"
#include "chunks/mysql_dialect.h"
#include "mysql/column_classes.h"
#include "mysql/expression_catalogue.h"
#include "mysql/expression_writer.h"
#include "mysql/function_signatures.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qlint::testing {
namespace {

// One row holds several comma-separated pieces, and may go on with FROM, WHERE or a UNION. The
// last two fields are the notes of the pieces joined by "; ", in the order met, and an empty
// string says that nothing was reported.
struct PieceCase {
  std::string mysql;    // after SELECT
  std::string written;  // after SELECT, as PostgreSQL gets it
  std::string unfaithful;
  std::string differing;
};

// a to e, hits and views are integers.
TableColumns table_columns() {
  using T = qsql::DataType;
  // Names left out matter as much as those recorded: `id` and `unknown_column` are absent, so rows
  // use them for a column whose class is not known.
  TableColumns columns;
  // Goes through type_class_of() so that the test's columns get their classes by the same route as
  // a type the translation wrote, not by classes set by hand.
  const auto record = [&columns](const char* name, const T& type) { columns.record(name, type_class_of(type)); };
  for (const char* integer : {"a", "b", "c", "d", "e", "hits", "views", "n"}) record(integer, T{T::Int{}});
  record("flag", T{T::Boolean{}});
  // DECIMAL(10,2), an exact number with two decimal places, which is what the rows on rounding and
  // on the scale of a quotient rely on.
  record("price", T{T::Decimal{qsql::NumericPrecision{qsql::NumericPrecision::PrecisionAndScale{10, 2}}}});
  record("ratio", T{T::DoublePrecision{}});
  // `user` is here because PostgreSQL reserves the word: the row that selects it shows a column's
  // name gaining quotes.
  for (const char* text : {"s", "p", "name", "state", "doc", "user"}) record(text, T{T::Text{}});
  record("day", T{T::Date{}});
  return columns;
}

// Parses one select list, lets the writer change the tree, then compares the printed SQL and both
// note lists. The ASSERT macros return from this helper alone, so a row that does not parse fails
// by itself and the caller's loop goes on to the next.
void check_pieces(const PieceCase& c) {
  const TableColumns columns = table_columns();
  // The columns are offered under the table name t, which is what lets `t.a` be read. Rows without
  // a FROM see them too, as the BIGINT cast on a bare `a` shows.
  const ReadColumns read("t", columns);
  // Read in the MySQL dialect, so that double quotes make strings and backticks make names. The
  // result is not const because the writer below changes the statement it holds.
  qsql::Result<std::vector<qsql::Statement>> parsed = qsql::Parser::parse_sql(mysql_dialect(), "SELECT " + c.mysql);
  // Exactly one statement is required, since the lines below look at the front one alone and would
  // pass over a second.
  ASSERT_TRUE(parsed.ok() && parsed.value().size() == 1) << c.mysql;
  // get_if() gives a null pointer when the statement is of another kind, so the pointer is checked
  // before it is dereferenced twice, through the pointer and then the box.
  auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&parsed.value().front().kind);
  ASSERT_NE(query, nullptr) << c.mysql;
  // This call has to come before the printing below: it rewrites the query in place, and the same
  // parsed statement is then turned back into text.
  const ExpressionPieces pieces = write_query_for_postgres(**query, read);
  EXPECT_EQ(qsql::to_string(parsed.value().front()), "SELECT " + c.written) << c.mysql;
  EXPECT_EQ(pieces.unfaithful, c.unfaithful) << c.mysql;
  EXPECT_EQ(pieces.differing, c.differing) << c.mysql;
}

// "The same" covers a cast that keeps MySQL's result. 2147483647 + 1 is 2147483648 in MySQL but
// out of range for PostgreSQL's INTEGER, so one operand is cast to BIGINT and the other follows.
// The remainder needs no cast, being no larger than its operands.
TEST(ExpressionCatalogue, KeepsWhatMeansTheSame) {
  // The row with `ratio / n` has notes because n may be 0 and a double may underflow, while `n %
  // 2` beside it has none, its divisor being a written-out number other than 0. The string
  // functions pass because their lengths are written out, and repeat(s, -1) is an empty string on
  // both sides.
  const std::vector<PieceCase> cases = {
      // MySQL adds, subtracts and multiplies integers in BIGINT.
      {"a + 1, b - c * 2, d % 3, -e", "(a)::BIGINT + 1, b - (c)::BIGINT * 2, d % 3, -(e)::BIGINT", "", ""},
      {"a = 1 AND b <> 2 OR NOT flag", "a = 1 AND b <> 2 OR NOT flag", "", ""},
      {"a IN (1, 2), b BETWEEN 1 AND 2, c IS NULL, s LIKE 'x%'", "a IN (1, 2), b BETWEEN 1 AND 2, c IS NULL, "
                                                                 "s LIKE 'x%'", "", ""},
      {"CASE WHEN flag THEN 1 ELSE 2 END, coalesce(a, b), upper(s), count(*)",
       "CASE WHEN flag THEN 1 ELSE 2 END, coalesce(a, b), upper(s), count(*)", "", ""},
      {"rank() OVER (ORDER BY a), row_number() OVER (PARTITION BY s ORDER BY b), lag(price, 1) OVER w",
       "rank() OVER (ORDER BY a), row_number() OVER (PARTITION BY s ORDER BY b), lag(price, 1) OVER w", "", ""},
      {"substring(s, 2), substr(s, 1, 3), round(price, 1), round(ratio), sum(price), max(s)",
       "SUBSTRING(s, 2), SUBSTR(s, 1, 3), round(price, 1), round(ratio), sum(price), max(s)", "", ""},
      {"ratio / n, n % 2, CAST(price AS DECIMAL(10,2))", "ratio / n, n % 2, CAST(price AS DECIMAL(10,2))", "",
       "/ (MySQL gives 0 where the result is too small for a double, PostgreSQL raises an error); / (MySQL's "
       "division by zero is NULL, PostgreSQL's an error)"},
      {"left(s, 2), right(s, 0), lpad(s, 5, '0'), rpad(s, 3), repeat(s, 3), repeat(s, -1), substring(s, 2, 0)",
       "left(s, 2), right(s, 0), lpad(s, 5, '0'), rpad(s, 3), repeat(s, 3), repeat(s, -1), SUBSTRING(s, 2, 0)", "",
       ""},
      {"t.a, N'x', NULL, TRUE, CAST(price AS DECIMAL(10,2)), CAST(day AS DATE)",
       "t.a, N'x', NULL, true, CAST(price AS DECIMAL(10,2)), CAST(day AS DATE)", "", ""},
  };
  // check_pieces() names the row's MySQL text in each failure, which is what tells rows apart
  // inside a single test.
  for (const PieceCase& c : cases) check_pieces(c);
}

// These rows change the SQL and expect no notes, as the new form gives MySQL's result.
TEST(ExpressionCatalogue, RewritesWhatHasAnExactPostgresForm) {
  // MySQL's now() has whole seconds and now(3) has milliseconds, while LOCALTIMESTAMP carries
  // microseconds, hence the two date_trunc() units. CHAR becomes TEXT because a bare CHAR in a
  // PostgreSQL cast is a single character, and CHAR(4) becomes VARCHAR(4) because CHAR would pad
  // with blanks. atan() changes its name with two arguments and keeps it with one.
  const std::vector<PieceCase> cases = {
      {"_utf8mb4'open', _latin1 \"x\"", "'open', 'x'", "", ""},
      {"\"web\", \"it's\"", "'web', 'it''s'", "", ""},
      {"current_timestamp(), now(3), curdate(), curtime(), localtime, CURRENT_DATE",
       "date_trunc('second', LOCALTIMESTAMP), date_trunc('milliseconds', LOCALTIMESTAMP), CURRENT_DATE, "
       "(date_trunc('second', LOCALTIMESTAMP))::TIME, date_trunc('second', LOCALTIMESTAMP), CURRENT_DATE",
       "",
       ""},
      {"ifnull(a, 0), lcase(s), ucase(p)", "COALESCE(a, 0), LOWER(s), UPPER(p)", "", ""},
      {"atan(ratio), atan(a, b)", "atan(ratio), ATAN2(a, b)", "", ""},
      {"a <=> b, flag <=> 1", "a IS NOT DISTINCT FROM b, (flag)::INTEGER IS NOT DISTINCT FROM 1", "", ""},
      {"CAST(a AS CHAR), CAST(b AS CHAR(4))", "CAST(a AS TEXT), CAST(b AS VARCHAR(4))", "", ""},
      // A bare name PostgreSQL reserves would be read as the word.
      {"id, user FROM s WHERE user <> 'guest'", "id, \"user\" FROM s WHERE \"user\" <> 'guest'", "", ""},
  };
  for (const PieceCase& c : cases) check_pieces(c);
}

// A piece without a faithful form is left as it was written and named in the first note list, so
// the SQL can still be printed and the caller can decide what to do with the expression.
TEST(ExpressionCatalogue, NamesWhatHasNoFaithfulForm) {
  // Some of these would run in PostgreSQL with another meaning: 5 ^ 1 is 4 in MySQL, which
  // combines bits, and 5 in PostgreSQL, which raises to a power. A name in backticks or with a
  // schema counts as a stored function, whatever it is called. In the last row the two
  // json_valid() calls share one note, and OR is named as well because its operands are not known
  // to be booleans.
  const std::vector<PieceCase> cases = {
      {"json_valid(doc)", "json_valid(doc)",
       "json_valid() (PostgreSQL has no function of that name and meaning, and the translation leaves out every "
       "stored routine)",
       ""},
      {"`twice`(id), app.f(1)", "`twice`(id), app.f(1)",
       "twice() (a stored function, left out of the translation with every routine); app.f() (a stored "
       "function, left out of the translation with every routine)",
       ""},
      {"a XOR b", "a XOR b", "XOR (PostgreSQL has no logical XOR)", ""},
      {"a DIV 2, b ^ 1", "a DIV 2, b ^ 1",
       "DIV (PostgreSQL has no DIV operator); ^ (PostgreSQL reads ^ as a power)", ""},
      {"_binary'x'", "_binary 'x'",
       "_binary introducer (PostgreSQL's strings are text in the database's encoding, not bytes)", ""},
      {"X'41'", "X'41'", "X'41' (X'...' and 0x... are bit strings in PostgreSQL, byte strings in MySQL)", ""},
      {"CAST(a AS SIGNED)", "CAST(a AS SIGNED)",
       "CAST(... AS SIGNED) (it names a MySQL type PostgreSQL has not, or reads otherwise)", ""},
      {"utc_timestamp(), now(1, 2)", "utc_timestamp(), now(1, 2)",
       "utc_timestamp() (PostgreSQL has no function of that name and meaning); now() (PostgreSQL's form takes a "
       "precision at most)",
       ""},
      {"CURRENT_USER", "CURRENT_USER", "CURRENT_USER (PostgreSQL's is the role alone, without MySQL's @host)", ""},
      {"p OR '-' OR s", "p OR '-' OR s",
       "OR (MySQL takes a string or a number as a truth value, PostgreSQL does not)", ""},
      {"a COLLATE utf8mb4_bin", "a COLLATE utf8mb4_bin", "COLLATE (it names a MySQL collation)", ""},
      // What a piece of no faithful form gives has no known class either.
      {"d + INTERVAL 1 DAY", "d + INTERVAL 1 DAY",
       "INTERVAL (MySQL's INTERVAL n unit arithmetic is written otherwise in PostgreSQL); + (MySQL reads a value of "
       "any type as a number here, and its type is not known)",
       ""},
      // Each piece once, however often it stands.
      {"json_valid(a) OR json_valid(b)", "json_valid(a) OR json_valid(b)",
       "json_valid() (PostgreSQL has no function of that name and meaning, and the translation leaves out every "
       "stored routine); OR (MySQL takes a string or a number as a truth value, PostgreSQL does not)",
       ""},
  };
  for (const PieceCase& c : cases) check_pieces(c);
}

// These pieces go to the second list: PostgreSQL accepts them as they stand, but some values give
// another result or an error.
TEST(ExpressionCatalogue, SaysWhatMeansOtherwise) {
  // Two reasons for one piece share its parentheses, as for `hits / views`, while separate pieces
  // get entries of their own. ln(2.5) gains a cast because PostgreSQL reads 2.5 as a NUMERIC and
  // would answer with one, where MySQL computes a double; sqrt(2) needs none, as an integer
  // already goes to the double version. log10(0) is noted although its argument is written out,
  // since 0 lies outside a logarithm's domain.
  const std::vector<PieceCase> cases = {
      {"hits / views", "hits / views", "",
       "/ (PostgreSQL divides integers to an integer, MySQL to a decimal (7 / 2 is 3, not 3.5000); MySQL's division "
       "by zero is NULL, PostgreSQL's an error)"},
      {"concat(a, b), length(s)", "concat(a, b), length(s)", "",
       "concat() (MySQL's CONCAT() is NULL when an argument is NULL; PostgreSQL's skips it); length() (MySQL's "
       "LENGTH() counts bytes, PostgreSQL's characters)"},
      {"repeat(s, n)", "repeat(s, n)", "",
       "repeat() (MySQL gives NULL for a result longer than max_allowed_packet, PostgreSQL raises an error)"},
      {"greatest(a, b), log(ratio)", "greatest(a, b), log(ratio)", "",
       "greatest() (MySQL's result is NULL when an argument is NULL; PostgreSQL skips it); log() (MySQL's LOG() of "
       "one argument is the natural logarithm, PostgreSQL's of base 10)"},
      // Outside its domain MySQL's function is NULL; a positive literal, or
      // 0 for ACOS and ASIN, is inside.
      {"sqrt(a), ln(ratio), log10(0), acos(a), sqrt(2), ln(2.5), asin(0)",
       "sqrt(a), ln(ratio), log10(0), acos(a), sqrt(2), ln((2.5)::DOUBLE PRECISION), asin(0)", "",
       "sqrt() (MySQL gives NULL outside the function's domain (the square root of a negative number, the logarithm "
       "of 0), PostgreSQL raises an error); ln() (MySQL gives NULL outside the function's domain (the square root of "
       "a negative number, the logarithm of 0), PostgreSQL raises an error); log10() (MySQL gives NULL outside the "
       "function's domain (the square root of a negative number, the logarithm of 0), PostgreSQL raises an error); "
       "acos() (MySQL gives NULL outside the function's domain (the square root of a negative number, the logarithm "
       "of 0), PostgreSQL raises an error)"},
  };
  // The same helper serves both lists, so a note that moved from one list to the other fails
  // twice, once for each.
  for (const PieceCase& c : cases) check_pieces(c);
}

// MySQL turns booleans and numbers into one another wherever they meet;
// PostgreSQL is given the conversion where its class is known.
TEST(ExpressionCatalogue, WritesBooleansAndNumbersAsMysqlReadsThem) {
  // Conversions go both ways. A boolean among numbers becomes ::INTEGER, since PostgreSQL has no
  // sum() of booleans, and a number in a condition becomes `<> 0`. `NOT b <> 0` needs no
  // parentheses because NOT binds more loosely than the comparison. `flag = '1'` is left alone:
  // PostgreSQL reads the untyped string as a boolean. Set operations are judged column by column,
  // so in `0, a ... UNION SELECT flag, flag` both flags are cast, while two boolean columns stay
  // as they are.
  const std::vector<PieceCase> cases = {
      {"flag = 1, flag IN (0, 1), flag BETWEEN 0 AND 1, flag + 1",
       "(flag)::INTEGER = 1, (flag)::INTEGER IN (0, 1), (flag)::INTEGER BETWEEN 0 AND 1, (flag)::INTEGER + 1", "",
       ""},
      {"sum(flag), avg(a = b), max(flag), sum(state = 'done')",
       "sum((flag)::INTEGER), avg((a = b)::INTEGER), max((flag)::INTEGER), sum((state = 'done')::INTEGER)", "",
       "avg() (MySQL's average of exact numbers has four decimal places more than they have, PostgreSQL's as many "
       "as its division gives (the average of 1, 2 and 2 is 1.6667, not 1.6666666666666667))"},
      {"1 FROM t WHERE n HAVING sum(a) AND NOT b", "1 FROM t WHERE n <> 0 HAVING sum(a) <> 0 AND NOT b <> 0", "", ""},
      {"1 FROM t JOIN t AS u ON t.n LEFT JOIN t AS v ON flag",
       "1 FROM t JOIN t AS u ON t.n <> 0 LEFT JOIN t AS v ON flag", "", ""},
      {"CASE WHEN a % 2 THEN 1 END, flag = TRUE, flag = '1', flag = NULL",
       "CASE WHEN (a % 2) <> 0 THEN 1 END, flag = true, flag = '1', flag = NULL", "", ""},
      {"CASE flag WHEN 1 THEN 'y' END, CASE WHEN a > 0 THEN flag ELSE 0 END, coalesce(flag, 0), coalesce(flag, FALSE)",
       "CASE (flag)::INTEGER WHEN 1 THEN 'y' END, CASE WHEN a > 0 THEN (flag)::INTEGER ELSE 0 END, "
       "coalesce((flag)::INTEGER, 0), coalesce(flag, false)",
       "", ""},
      // A scalar subquery's value is its select item's.
      {"(SELECT flag FROM t LIMIT 1) = 1, (SELECT max(a) FROM t) + 1",
       "((SELECT flag FROM t LIMIT 1))::INTEGER = 1, ((SELECT max(a) FROM t))::BIGINT + 1", "", ""},
      // A set operation, IN (SELECT ...) and NULLIF compare or unite their
      // operands as numbers.
      {"flag FROM t UNION ALL SELECT 0", "(flag)::INTEGER FROM t UNION ALL SELECT 0", "", ""},
      {"0, a FROM t UNION SELECT flag, flag FROM t", "0, a FROM t UNION SELECT (flag)::INTEGER, (flag)::INTEGER FROM t",
       "", ""},
      {"flag FROM t UNION SELECT flag = 1 FROM t", "flag FROM t UNION SELECT (flag)::INTEGER = 1 FROM t", "", ""},
      {"flag, CASE WHEN a > 0 THEN flag ELSE unknown_column END FROM t UNION SELECT s, a FROM t",
       "flag, CASE WHEN a > 0 THEN flag ELSE unknown_column END FROM t UNION SELECT s, a FROM t",
       "CASE (MySQL takes a boolean among values of another type as that type, PostgreSQL takes values of one type "
       "alone, and the other values are no numbers or not known here); UNION (MySQL takes a boolean among values of "
       "another type as that type, PostgreSQL takes values of one type alone, and the other values are no numbers or "
       "not known here); UNION (MySQL takes values of any types as one, PostgreSQL takes values of one type alone, "
       "and the type of one of them is not known here)",
       ""},
      {"nullif(flag, 0), nullif(a, flag) FROM t WHERE flag IN (SELECT 1)",
       "nullif((flag)::INTEGER, 0), nullif(a, (flag)::INTEGER) FROM t WHERE (flag)::INTEGER IN (SELECT 1)", "", ""},
      // MySQL reads a boolean as the digit 1 or 0 where it reads a string;
      // PostgreSQL writes a number as text only where it takes any type.
      {"concat_ws('-', s, flag), left(s, 1)", "concat_ws('-', s, (flag)::INTEGER), left(s, 1)", "", ""},
      {"upper(flag), left(flag, 1), s LIKE 'a%'", "upper(flag), left(flag, 1), s LIKE 'a%'",
       "upper() (MySQL reads a boolean as the number 1 or 0 here, and PostgreSQL reads neither as text); left() "
       "(MySQL reads a boolean as the number 1 or 0 here, and PostgreSQL reads neither as text)",
       ""},
      {"1 FROM t WHERE flag LIKE '1'", "1 FROM t WHERE flag LIKE '1'",
       "LIKE (MySQL reads a boolean as the number 1 or 0 here, and PostgreSQL reads neither as text)", ""},
  };
  // Rows may hold their own FROM clause here; the column classes still come from the one table
  // that check_pieces() sets up.
  for (const PieceCase& c : cases) check_pieces(c);
}

// Where the verdict depends on a class the walk does not know, or on one
// PostgreSQL reads otherwise, the piece has no faithful form.
TEST(ExpressionCatalogue, NamesWhatDependsOnATypeOrValue) {
  // A literal can settle what a column leaves open. MySQL's substring('abcdef', -3) is 'def',
  // while PostgreSQL gives the whole string, so a start of n has no faithful form although many
  // values of n would agree. Likewise left('abc', -1) is empty in MySQL and 'ab' in PostgreSQL.
  // The avg() row shows that an inner piece may be rewritten, to a sum over a count, even though
  // the round() around it is reported.
  const std::vector<PieceCase> cases = {
      {"substring(s, -3), substr(s, 0, 2), substring(s, n)", "SUBSTRING(s, -3), SUBSTR(s, 0, 2), SUBSTRING(s, n)",
       "SUBSTRING() (MySQL counts a negative start from the end and gives no characters from 0, PostgreSQL counts "
       "from before the first character; only a positive start means the same)",
       ""},
      {"substring(s, 2, -1), substr(s, 1, n), substring(s, 2.5)", "SUBSTRING(s, 2, -1), SUBSTR(s, 1, n), "
       "SUBSTRING(s, 2.5)",
       "SUBSTRING() (MySQL gives no characters for a negative length, PostgreSQL raises an error; only a length "
       "written as a whole number of 0 or more means the same); SUBSTRING() (MySQL counts a negative start from the "
       "end and gives no characters from 0, PostgreSQL counts from before the first character; only a positive "
       "start means the same)",
       ""},
      // MySQL gives no characters, or NULL, where PostgreSQL counts from the
      // other end or pads with nothing.
      {"left(s, n), right(s, -1), left(s, 1.5)", "left(s, n), right(s, -1), left(s, 1.5)",
       "left() (MySQL gives no characters for a negative length, PostgreSQL drops that many from the other end; "
       "only a length written as a whole number of 0 or more means the same); right() (MySQL gives no characters "
       "for a negative length, PostgreSQL drops that many from the other end; only a length written as a whole "
       "number of 0 or more means the same)",
       ""},
      {"lpad(s, -1, 'x'), rpad(s, 5, ''), lpad(s, n, 'x'), repeat(s, price)",
       "lpad(s, -1, 'x'), rpad(s, 5, ''), lpad(s, n, 'x'), repeat(s, price)",
       "lpad() (MySQL gives NULL for a negative length or an empty pad, PostgreSQL an empty or unpadded string; "
       "only a length written as a whole number of 0 or more, padded by a string written out, means the same); "
       "rpad() (MySQL gives NULL for a negative length or an empty pad, PostgreSQL an empty or unpadded string; "
       "only a length written as a whole number of 0 or more, padded by a string written out, means the same); "
       "repeat() (MySQL repeats by a count of any type, rounded, PostgreSQL by an integer alone)",
       ""},
      {"round(ratio, 1), round(avg(ratio), 2)", "round(ratio, 1), round((sum(ratio) / count(ratio)), 2)",
       "round() (PostgreSQL rounds a floating-point number to whole numbers alone)", ""},
      {"round(unknown_column, 1)", "round(unknown_column, 1)",
       "round() (MySQL reads a value of any type as a number here, and its type is not known); round() (PostgreSQL "
       "rounds to decimal places a NUMERIC alone, and the rounded value's type is not known here)",
       ""},
      {"sum(name), day + 1", "sum(name), day + 1",
       "sum() (MySQL reads a string as a number here, PostgreSQL does not); + (MySQL reads a date or time as a "
       "number here, PostgreSQL does not)",
       ""},
      {"flag = unknown_column, name = 5", "flag = unknown_column, name = 5",
       "= (MySQL compares a boolean with a number as numbers, PostgreSQL compares booleans alone, and the other "
       "operand's type is not known here); = (MySQL compares a string with a number as numbers, PostgreSQL does "
       "not compare them)",
       ""},
      {"1 FROM t WHERE name", "1 FROM t WHERE name",
       "WHERE (MySQL takes a string or a number as a truth value, PostgreSQL does not)", ""},
      {"ratio % 2, rank()", "ratio % 2, rank()",
       "% (PostgreSQL has no remainder of a floating-point number); rank() (a window function, called without "
       "OVER)",
       ""},
  };
  // Both the text and the notes are checked, so a row also proves that an unfaithful piece was not
  // altered on the way, apart from the casing the printer gives SUBSTRING and SUBSTR.
  for (const PieceCase& c : cases) check_pieces(c);
}

// What MySQL's division gives depends on its operands' classes.
TEST(ExpressionCatalogue, SaysWhatADivisionChanges) {
  // The note on division by zero appears when the divisor is a column and not when it is a number
  // written out, as `hits / 2` and `hits / views` show. The minus in `a / -4` does not hide the
  // literal. An exact dividend brings the note on decimal places, an approximate one the note on
  // underflow, and two integers the note on the lost fraction.
  const std::vector<PieceCase> cases = {
      {"hits / 2", "hits / 2", "",
       "/ (PostgreSQL divides integers to an integer, MySQL to a decimal (7 / 2 is 3, not 3.5000))"},
      {"price / 3", "price / 3", "",
       "/ (MySQL's quotient has four decimal places more than the dividend, PostgreSQL's as many as its own rule "
       "gives (1.0 / 3 is 0.33333, not 0.33333333333333333333))"},
      {"ratio / 2.5, a / -4", "ratio / 2.5, a / -4", "",
       "/ (MySQL gives 0 where the result is too small for a double, PostgreSQL raises an error); / (PostgreSQL "
       "divides integers to an integer, MySQL to a decimal (7 / 2 is 3, not 3.5000))"},
      {"price / b, n % b", "price / b, n % b", "",
       "/ (MySQL's quotient has four decimal places more than the dividend, PostgreSQL's as many as its own rule "
       "gives (1.0 / 3 is 0.33333, not 0.33333333333333333333); MySQL's division by zero is NULL, PostgreSQL's an "
       "error); % (MySQL's remainder of a division by zero is NULL, PostgreSQL's an error)"},
  };
  for (const PieceCase& c : cases) check_pieces(c);
}

// An unlisted name must fall to None instead of passing as the same function, or a call that
// PostgreSQL lacks would be written out without a word.
TEST(ExpressionCatalogue, ANameNotListedHasNoFaithfulForm) {
  // The first three are real MySQL functions and the fourth is made up; the lookup treats them
  // alike, so adding a function to the catalogue means taking its name off this list.
  for (const std::string_view name : {"if", "group_concat", "date_format", "no_such_function"}) {
    EXPECT_EQ(function_verdict(name, {}, false).faithfulness, Faithfulness::None) << name;
  }
  // The name is given in capitals here and in mixed case below, which shows that the lookup
  // ignores case. Callers need not fold a name first.
  EXPECT_EQ(function_verdict("COALESCE", std::vector<Operand>{Operand{kInteger}}, false).faithfulness,
            Faithfulness::Same);
  // PostgreSQL finds no variadic function for a call that gives it nothing.
  EXPECT_EQ(function_verdict("COALESCE", {}, false).faithfulness, Faithfulness::None);
  // CURRENT_DATE takes no parentheses in PostgreSQL, so the verdict has to carry both the new name
  // and the fact that it is a keyword, not a call.
  const Verdict today = function_verdict("CurDate", {}, false);
  EXPECT_EQ(today.rewrite, Rewrite::Keyword);
  EXPECT_EQ(today.name, "CURRENT_DATE");
}

// A literal standing alone as a DEFAULT is judged against its column's type.
TEST(ExpressionCatalogue, JudgesADefaultsLiteralByItsColumn) {
  using T = qsql::DataType;
  // The same literal is the number 65 to an integer column, the letter A to a text column and one
  // byte to a BYTEA column, which is why no verdict can be given without the type.
  const qsql::Value hex{qsql::Value::HexStringLiteral{"41"}};
  // The text case needs the rewrite: left as X'41', PostgreSQL would read a bit string and not the
  // one-letter string that MySQL stores.
  EXPECT_EQ(default_literal_verdict(hex, T{T::Varchar{}}).rewrite, Rewrite::BytesAsText);
  EXPECT_EQ(default_literal_verdict(hex, T{T::Int{}}).faithfulness, Faithfulness::Same);
  EXPECT_EQ(default_literal_verdict(hex, T{T::Bytea{}}).faithfulness, Faithfulness::Same);
  // A timestamp can be read neither from the bytes nor from the number, so here the default has no
  // form to be written in.
  EXPECT_EQ(default_literal_verdict(hex, T{T::Timestamp{}}).faithfulness, Faithfulness::None);
  // A single bit is clear for a boolean, where it means true or false. The hexadecimal literal
  // above is accepted for an INT and this one is not, so the two kinds must not be treated alike.
  const qsql::Value bits{qsql::Value::SingleQuotedByteStringLiteral{"1"}};
  EXPECT_EQ(default_literal_verdict(bits, T{T::Int{}}).faithfulness, Faithfulness::None);
  EXPECT_EQ(default_literal_verdict(bits, T{T::Boolean{}}).faithfulness, Faithfulness::Same);
}

// The signatures PostgreSQL resolves a piece by, one row per family of
// them: a verdict holds for operands of the classes a signature takes, and
// an operand of another class, or of one not known, has no faithful form.
struct SignatureCase {
  // Reads as a phrase and is streamed into the failure message, the one thing that tells one row
  // of the long table from another.
  std::string signature;
  // Computed while the table is built, so a row may call whichever verdict function it is about,
  // and the loop need not know which.
  Verdict verdict;
  Faithfulness expected;
  // The default lets rows that expect Same or None leave the rewrite out, and the loop still
  // checks that none was set.
  Rewrite rewrite = Rewrite::Nothing;
};

// Calls the verdict functions directly with classes, without a parser or a query, so a failure
// here points at the rule itself and not at the walk that applies it.
TEST(ExpressionSignatures, HoldForTheClassesTheyTakeAlone) {
  using T = qsql::DataType;
  using P = qsql::NumericPrecision;
  using F = Faithfulness;
  const TypeClass text{TypeClassKind::Text};
  const TypeClass date{TypeClassKind::Date};
  const TypeClass time{TypeClassKind::Time};
  const TypeClass timestamp{TypeClassKind::Timestamp};
  const TypeClass boolean{TypeClassKind::Boolean};
  const TypeClass json{TypeClassKind::Json};
  const TypeClass bytes{TypeClassKind::Bytes};
  const TypeClass real{TypeClassKind::Approximate};
  const TypeClass null{TypeClassKind::Null};
  // A default-made TypeClass stands for a type that is not known. It is distinct from the Null
  // class above, which compares with a date while the unknown class compares with nothing here.
  const TypeClass unknown{};
  // DECIMAL(12,2) leaves ten digits before the point, which puts it just on the wrong side of the
  // cast to DECIMAL(10,0) tested below.
  const TypeClass money = type_class_of(T{T::Decimal{P{P::PrecisionAndScale{12, 2}}}});
  // A text operand that carries its own characters. 2024 is a leap year, so February 29 is a real
  // day and PostgreSQL can read the string as a date.
  const Operand written_out{text, LiteralSign::NotALiteral, true, true, "2024-02-29"};
  // Same shape, but February has no 30th day. The pair shows that the verdict looks at the
  // calendar and not just at the pattern of digits and dashes.
  const Operand no_date_written_out{text, LiteralSign::NotALiteral, true, true, "2024-02-30"};
  // Wraps bare classes as operands, which carry no literal. Rows about a string written out must
  // call comparison_verdict() themselves, or its text would be lost.
  const auto compared = [](const TypeClass& one, const TypeClass& other) {
    return comparison_verdict(Operand{one}, Operand{other});
  };
  // The rule for places that pick one of several values, such as CASE or COALESCE. The braces in a
  // row become a vector because a braced list cannot be passed on as it is.
  const auto chosen = [](std::initializer_list<TypeClass> values) {
    return choice_verdict(std::vector<TypeClass>(values));
  };
  // The cast rows turn on digits before the point. MySQL's plain DECIMAL is DECIMAL(10,0), and
  // rounding can carry: 9999999999.99 from a DECIMAL(12,2) becomes 10000000000, eleven digits,
  // while 999999999.99 from a DECIMAL(11,2) becomes 1000000000, which has ten and fits. An INT has
  // at most ten digits and passes, but DECIMAL(10,2) leaves it eight. The product 24 * 3600 is
  // 86400, far inside INTEGER, so it needs no BIGINT.
  const std::vector<SignatureCase> cases = {
      {"numbers compare with numbers", compared(kInteger, money), F::Same},
      {"text with text", compared(text, text), F::Same},
      {"a date with a timestamp", compared(date, timestamp), F::Same},
      {"a time with a time", compared(time, time), F::Same},
      {"bytes with bytes", compared(bytes, bytes), F::Same},
      {"a date written out with a date", comparison_verdict(Operand{date}, written_out), F::Same},
      {"but no day the month lacks", comparison_verdict(Operand{date}, no_date_written_out), F::None},
      {"NULL with anything", compared(null, date), F::Same},
      {"but JSON, which PostgreSQL compares with nothing", compared(null, json), F::None},
      {"a boolean with a number, as a number", compared(boolean, kInteger), F::Rewritten,
       Rewrite::BooleanAsInteger},
      {"no text with a date", compared(text, date), F::None},
      {"no date with a number", compared(date, kInteger), F::None},
      {"no text with a number", compared(text, kBigInteger), F::None},
      {"no boolean with text", compared(boolean, text), F::None},
      {"no time with a timestamp", compared(time, timestamp), F::None},
      {"no JSON with JSON", compared(json, json), F::None},
      {"no class not known", compared(unknown, kInteger), F::None},
      {"integers below 64 bits add over BIGINT", integer_arithmetic_verdict(kInteger, kSmallInteger), F::Rewritten,
       Rewrite::InBigint},
      {"a BIGINT adds as it is", integer_arithmetic_verdict(kBigInteger, kInteger), F::Same},
      {"an integer and a decimal add as they are", integer_arithmetic_verdict(kInteger, money), F::Same},
      {"numbers written out too short to overflow multiply as they are",
       integer_arithmetic_verdict(literal_class(qsql::Value{qsql::Value::Number{"24", false}}),
                                  literal_class(qsql::Value{qsql::Value::Number{"3600", false}})),
       F::Same},
      {"numbers of mixed kinds are one", chosen({kInteger, money, real}), F::Same},
      {"dates and timestamps are one", chosen({date, null, timestamp}), F::Same},
      {"booleans among numbers are numbers", chosen({boolean, kInteger}), F::Rewritten, Rewrite::BooleanAsInteger},
      {"no text and a number are one", chosen({text, kInteger}), F::None},
      {"no date and text are one", chosen({timestamp, date, text}), F::None},
      {"no class not known is one with any", chosen({kInteger, unknown}), F::None},
      {"a text function takes text", argument_verdict("char_length", 0, text), F::Same},
      {"and no number", argument_verdict("char_length", 0, kInteger), F::None},
      {"a number function takes a number", argument_verdict("abs", 0, money), F::Same},
      {"and no text", argument_verdict("round", 0, text), F::None},
      {"a count after a string", argument_verdict("left", 1, kInteger), F::Same},
      {"MIN and MAX take what PostgreSQL orders", argument_verdict("max", 0, date), F::Same},
      {"ORDER BY sorts what PostgreSQL orders", ordering_verdict(text), F::Same},
      {"but no JSON", ordering_verdict(json), F::None},
      {"UNION gives each once what PostgreSQL compares", deduplicated_verdict(bytes), F::Same},
      {"but no JSON", deduplicated_verdict(json), F::None},
      {"but no JSON", argument_verdict("min", 0, json), F::None},
      {"CONCAT writes an integer as MySQL does", argument_verdict("concat", 1, kInteger), F::Same},
      {"but no floating-point number", argument_verdict("concat", 0, real), F::None},
      {"COUNT takes any value", argument_verdict("count", 0, unknown), F::Same},
      {"LAG takes a value of a class known", argument_verdict("lag", 0, unknown), F::None},
      {"an INT fits MySQL's DECIMAL", cast_verdicts({kInteger}, T{T::Decimal{}}).value, F::Same},
      {"a DECIMAL(12,2) rounds past DECIMAL(10,0)", cast_verdicts({money}, T{T::Decimal{}}).value, F::None},
      {"a DECIMAL(11,2) does not", cast_verdicts({{TypeClassKind::Exact, 2, 0, 11}}, T{T::Decimal{}}).value, F::Same},
      {"a BIGINT does not", cast_verdicts({kBigInteger}, T{T::Decimal{}}).value, F::None},
      {"nor an INT DECIMAL(10,2)", cast_verdicts({kInteger}, T{T::Decimal{P{P::PrecisionAndScale{10, 2}}}}).value, F::None},
      {"no string casts to a number alike", cast_verdicts({text}, T{T::Decimal{}}).value, F::None},
      {"a boolean is written as text as a number", cast_verdicts({boolean}, T{T::Char{}}).value, F::Rewritten,
       Rewrite::BooleanAsInteger},
      {"no floating-point number is written as text alike", cast_verdicts({real}, T{T::Char{}}).value, F::None},
      {"a date written out casts to a date", cast_verdicts(written_out, T{T::Date{}}).value, F::Same},
      {"but no other text", cast_verdicts({text}, T{T::Date{}}).value, F::None},
      {"a timestamp to a time", cast_verdicts({timestamp}, T{T::Time{}}).value, F::Same},
      {"no number to a date", cast_verdicts({kInteger}, T{T::Date{}}).value, F::None},
      {"no class not known to any type", cast_verdicts({unknown}, T{T::Char{}}).value, F::None},
  };
  // Both expectations let the loop go on, so one run shows each row that disagrees instead of
  // stopping at the first.
  for (const SignatureCase& c : cases) {
    // The note is printed with a mismatch because it says why the verdict was reached, which the
    // value of the enumeration alone does not.
    EXPECT_EQ(c.verdict.faithfulness, c.expected) << c.signature << ": " << verdict_note(c.verdict);
    // Checked apart from the faithfulness, because a verdict may be rightly Rewritten and still
    // name the wrong rewrite.
    EXPECT_EQ(c.verdict.rewrite, c.rewrite) << c.signature;
  }
}

// A call gives the class of PostgreSQL's function: an integer's width is
// what later arithmetic is judged by.
TEST(ExpressionSignatures, GiveTheClassPostgresGives) {
  // An INTEGER and a BIGINT are kept side by side because the widths give different results below,
  // and a width wrongly reported here would decide later whether a sum gets its BIGINT cast.
  const Operand integer{kInteger};
  const Operand bigint{kBigInteger};
  EXPECT_EQ(function_result("char_length", std::vector<Operand>{Operand{{TypeClassKind::Text}}}), kInteger);
  // COUNT(*)'s wildcard is its one argument, of no class.
  EXPECT_EQ(function_result("count", std::vector<Operand>{Operand{}}), kBigInteger);
  // The wider class wins whatever the order of the arguments' worth: an INTEGER chosen beside a
  // BIGINT may turn out to be the BIGINT, so the result has to be judged as one.
  EXPECT_EQ(function_result("coalesce", std::vector<Operand>{integer, bigint}), kBigInteger);
  // Only the kind is compared for the date and time functions, as the width that matters for
  // integers has no part in them.
  EXPECT_EQ(function_result("now", {}).kind, TypeClassKind::Timestamp);
  EXPECT_EQ(function_result("curdate", {}).kind, TypeClassKind::Date);
  // PostgreSQL sums INTEGER to a BIGINT, and BIGINT to a NUMERIC.
  EXPECT_EQ(function_result("sum", std::vector<Operand>{integer}), kBigInteger);
  // The kind alone is checked, since a NUMERIC sum has no fixed width. Further arithmetic on it
  // needs no cast to BIGINT.
  EXPECT_EQ(function_result("sum", std::vector<Operand>{bigint}).kind, TypeClassKind::Exact);
  // LAG gives its value or its default, never its offset.
  EXPECT_TRUE(may_give_argument("lag", 2));
  // Arguments are counted from 0, so in lag(price, 1, 0) the offset is argument 1 and the default
  // is argument 2. Treating the offset as a possible result would mix its class into the value's.
  EXPECT_FALSE(may_give_argument("lag", 1));
  // greatest() takes a list of any length and may return whichever is largest, so a position as
  // far along as 3 counts too.
  EXPECT_TRUE(may_give_argument("greatest", 3));
  // A date can be widened to a timestamp at midnight, so the pair has a common class.
  EXPECT_EQ(common_class({TypeClassKind::Date}, {TypeClassKind::Timestamp}).kind, TypeClassKind::Timestamp);
  // A time has no day to make a timestamp of, so the pair comes out as Unknown, which the other
  // rules then refuse.
  EXPECT_EQ(common_class({TypeClassKind::Time}, {TypeClassKind::Timestamp}).kind, TypeClassKind::Unknown);
}

// A class is that of the type the translation writes; a whole number written
// out is PostgreSQL's INTEGER, or BIGINT when it needs more.
TEST(ExpressionSignatures, KnowTheClassOfWhatIsWritten) {
  using T = qsql::DataType;
  // The integer classes are compared whole and not by kind, because SMALLINT, INTEGER and BIGINT
  // must stay distinct for the arithmetic rules.
  EXPECT_EQ(type_class_of(T{T::SmallInt{}}), kSmallInteger);
  EXPECT_EQ(type_class_of(T{T::Int{}}), kInteger);
  EXPECT_EQ(type_class_of(T{T::BigInt{}}), kBigInteger);
  EXPECT_EQ(type_class_of(T{T::Timestamp{}}).kind, TypeClassKind::Timestamp);
  EXPECT_EQ(type_class_of(T{T::Bytea{}}).kind, TypeClassKind::Bytes);
  EXPECT_EQ(type_class_of(T{T::JSON{}}).kind, TypeClassKind::Json);
  // Digits are passed as text, as the parser would hand them over, which allows a number too large
  // for a C++ integer type in the rows below.
  const auto literal = [](const char* digits) {
    return literal_class(qsql::Value{qsql::Value::Number{digits, false}});
  };
  // 2147483647 is the largest 4-byte integer, and the next number up needs 8 bytes. The pair fixes
  // the limit on both sides, so a comparison that is off by one fails in one of them.
  EXPECT_EQ(literal("2147483647").bytes, 4);
  EXPECT_EQ(literal("2147483648").bytes, 8);
  // Twenty nines exceed the BIGINT maximum of 9223372036854775807, so the literal is a NUMERIC and
  // gets the exact class.
  EXPECT_EQ(literal("99999999999999999999").kind, TypeClassKind::Exact);
  // A literal counts its own digits, while a column counts what its type could hold.
  EXPECT_EQ(whole_digits(literal("12")), 2);
  // Ten, the length of 2147483647. This is the figure that lets an INT pass into DECIMAL(10,0) in
  // the cast rows above.
  EXPECT_EQ(whole_digits(kInteger), 10);
}

}  // namespace
}  // namespace qlint::testing
