#pragma once

// What each piece of a MySQL expression is in PostgreSQL: every kind of
// expression, operator, literal form, cast type and place the translation
// writes is listed here, once, with its verdict, which may depend on the type
// classes of what the piece is given; the functions are rows of their own
// (`mysql/function_catalogue`). A piece that is not listed has no faithful
// form: the translation writes only what it knows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mysql/type_class.h"

namespace qsql {
struct BinaryOperator;
struct DataType;
struct Expr;
struct Value;
enum class UnaryOperator : std::uint8_t;
}  // namespace qsql

namespace qlint {

enum class Faithfulness : std::uint8_t {
  // PostgreSQL reads the piece as written, with MySQL's meaning.
  Same,
  // PostgreSQL has the piece under another form, which means the same: the
  // verdict's rewrite.
  Rewritten,
  // PostgreSQL reads the piece as written, with another meaning; the note
  // says what differs.
  Differs,
  // PostgreSQL cannot read the piece with MySQL's meaning; the note says why.
  None,
  // The verdict lies with the piece's operator, literal, type, name or
  // operands, which the catalogue lists apart.
  ByPart,
};

// The exact PostgreSQL form of a rewritten piece.
enum class Rewrite : std::uint8_t {
  Nothing,
  // A call of the function the verdict names.
  Renamed,
  // A call PostgreSQL writes as the keyword the verdict names, with a
  // precision at most.
  Keyword,
  // +x, which MySQL reads as x whatever its type, and a string after a
  // character set introducer: the operand alone.
  OperandAlone,
  // A piece that means nothing in MySQL and that PostgreSQL refuses: left
  // out.
  Dropped,
  // a <=> b: a IS NOT DISTINCT FROM b.
  IsNotDistinctFrom,
  // CAST(x AS CHAR), which makes a string of any length: TEXT.
  CastToText,
  // CAST(x AS CHAR(n)), at most n characters, unpadded: VARCHAR(n).
  CastToVarchar,
  // CAST(x AS DECIMAL[(p)]): MySQL's scale is 0, its precision 10 unless
  // written.
  CastToWholeDecimal,
  // "text", a string in MySQL: 'text'.
  SingleQuoted,
  // A boolean where MySQL reads a number: (x)::integer.
  BooleanAsInteger,
  // A number where MySQL reads a truth value: x <> 0.
  NumberAsTruth,
  // A string MySQL writes as its bytes, 0x41 or b'01000001', where its
  // column reads text: the text those bytes spell.
  BytesAsText,
  // Integers added, subtracted or multiplied, which MySQL computes in 64
  // bits: the first operand cast to BIGINT, so PostgreSQL does too.
  InBigint,
  // An integer rounded, which MySQL keeps exact and PostgreSQL would round
  // as a floating-point number: the integer cast to NUMERIC.
  AsNumeric,
  // An exact number given to a function MySQL computes in floating point,
  // where PostgreSQL would compute in NUMERIC: the number cast to DOUBLE
  // PRECISION.
  AsDouble,
  // A floating-point number stored as an exact number: MySQL converts the
  // shortest digits that read back as the number (a FLOAT's as the double it
  // widens to), PostgreSQL's cast keeps 15 significant digits (6 of a REAL).
  // PostgreSQL writes a floating-point number as those shortest digits
  // (unless a session lowers extra_float_digits below 1): the number cast
  // to text, then to NUMERIC, a REAL cast to DOUBLE PRECISION first.
  ByShortestDigits,
  // A clock MySQL reads as a DATETIME or TIME of the precision asked,
  // whole seconds unless asked: the keyword the verdict names (LOCALTIMESTAMP
  // or LOCALTIME) with that precision.
  LocalClock,
  // A call whose value PostgreSQL gives in another type or scale than
  // MySQL: the call cast to MySQL's result type.
  AsMysqlResult,
  // AVG of floating-point numbers: SUM over COUNT, with the call's window
  // and filter.
  SumOverCount,
};

struct Verdict {
  constexpr Verdict() = default;
  constexpr Verdict(Faithfulness faithfulness, std::string_view note = {}, Rewrite rewrite = Rewrite::Nothing,
                    std::string_view name = {})
      : faithfulness(faithfulness), note(note), rewrite(rewrite), name(name) {}

  // A verdict on operands of these classes, whose note names their types
  // where it says "{}", in order.
  Verdict naming(const TypeClass& one, const TypeClass& other = {}) const {
    Verdict named = *this;
    named.types = {one, other};
    return named;
  }

  Faithfulness faithfulness = Faithfulness::None;
  // What differs or is lacking; for a rewrite, what it writes, in prose.
  std::string_view note;
  Rewrite rewrite = Rewrite::Nothing;
  // The function or keyword a Renamed or Keyword rewrite writes.
  std::string_view name;
  // The classes the note names.
  std::array<TypeClass, 2> types{};

  bool operator==(const Verdict&) const = default;
};

// What both engines read alike.
inline constexpr Verdict kSame{Faithfulness::Same};
// A floating-point result too small for a double (of EXP, POWER, * and /):
// MySQL gives 0, PostgreSQL raises an error.
inline constexpr Verdict kDoubleUnderflow{Faithfulness::Differs, "MySQL gives 0 where the result is too small for a "
                                                                 "double, PostgreSQL raises an error"};

// The verdict's note, with the types it names.
std::string verdict_note(const Verdict& verdict);

// What a verdict may depend on of an operand besides its class: the sign of
// a number written as a literal.
enum class LiteralSign : std::uint8_t { NotALiteral, Negative, Zero, Positive };

struct Operand {
  Operand() = default;
  Operand(TypeClass type, LiteralSign sign = LiteralSign::NotALiteral, bool filled_text = false,
          bool text_literal = false, std::string_view text = {})
      : type(type), sign(sign), filled_text(filled_text), text_literal(text_literal), text(text) {}

  TypeClass type;
  LiteralSign sign = LiteralSign::NotALiteral;
  // A string literal of one character or more.
  bool filled_text = false;
  // A string literal, which PostgreSQL reads as the type it meets.
  bool text_literal = false;
  // A string literal's text.
  std::string_view text;

  // A string written out or a bare NULL, which PostgreSQL reads as the type
  // it meets.
  bool untyped() const { return text_literal || type.is(TypeClassKind::Null); }
  // A number written out that is not 0: a divisor both divide by alike.
  bool nonzero_literal() const { return sign == LiteralSign::Positive || sign == LiteralSign::Negative; }
};

// The verdict on an expression's kind. Every kind of the tree has one: a
// kind added without its row does not compile.
Verdict kind_verdict(const qsql::Expr& expr);

// The name of an expression's kind, for a finding that names the piece.
std::string_view kind_name(const qsql::Expr& expr);

// The verdict of a binary operator's own row: of a comparison, a logical
// operator, or one PostgreSQL lacks. An arithmetic or bitwise operator's
// lies with its operands (ByPart), by its row in `mysql/operator_catalogue`.
Verdict operator_verdict(const qsql::BinaryOperator& op);
// x % y and MOD(x, y): PostgreSQL has no remainder of a floating-point
// number, and raises an error where MySQL gives NULL for a divisor of 0.
Verdict remainder_verdict(const Operand& dividend, const Operand& divisor);
// The verdict of a prefix operator's own row: - and ~ lie with their
// operand (ByPart), by their rows in `mysql/operator_catalogue`.
Verdict unary_operator_verdict(qsql::UnaryOperator op);
// A bare NULL where PostgreSQL must know a type: negated, given to an
// aggregate or a window function, or beside a string written out.
Verdict bare_null_verdict();
// A value compared with the values of a subquery of one column (IN, ANY,
// ALL) that gives a bare NULL, which PostgreSQL reads as TEXT.
Verdict subquery_null_verdict(const TypeClass& value);
// ANY or ALL of what is not a subquery of one column, which MySQL does not
// read; of one, the comparison's verdict holds.
Verdict quantified_verdict();
// A literal as MySQL reads it: a number with an exponent is a DOUBLE.
Verdict literal_verdict(const qsql::Value& value);
// CAST of a value to a type, from one row per type the cast names.
struct CastVerdicts {
  // What becomes of the value: MySQL clips a number beyond the type's digits
  // where PostgreSQL refuses the query, reads strings and dates as numbers,
  // and writes floating-point numbers and booleans as text otherwise. Same
  // where both give the same value, or the verdict on the value: a boolean
  // written as text is cast to an integer first. A string becomes a date or
  // time alike only written out as one.
  Verdict value;
  // How PostgreSQL writes the type: as MySQL does, rewritten, or not at all.
  Verdict target;
  // Whether the cast of this value is immutable: a text read as a date or
  // time, and a date or timestamp written as text, depend on the session's
  // settings.
  bool immutable = true;
};
CastVerdicts cast_verdicts(const Operand& value, const qsql::DataType& type);
// A cast written otherwise than MySQL's CAST(x AS type): a `::`, an array or
// a format, which no MySQL reading makes.
Verdict cast_form_verdict(bool mysql_cast);
// CAST(x AS CHAR(n)) of a value that may be longer than n (`fits` not):
// MySQL refuses the row where the value is `stored` or checked, PostgreSQL
// cuts it short.
Verdict cut_cast_verdict(bool stored, bool fits);
// A function or cast in a generated column or an index expression, which
// PostgreSQL computes from immutable ones alone.
Verdict computed_verdict(bool immutable);
// Text compared or cased in a generated column, which takes its collation
// from a column it reads: text computed from strings written out alone has
// none there.
Verdict collation_verdict(bool written_out_alone);
// A string compared with a value of class `other`: one read as a date or
// time, which MySQL reads below 0 or beyond 24 hours and PostgreSQL refuses.
Verdict time_text_verdict(std::string_view text, const TypeClass& other);
// A constant that reads no column, compared with a value of class `year`:
// MySQL reads one from 1 to 99 compared with a YEAR as a year, 1 as 2001
// and 70 as 1970, and a string '0' as 2000; PostgreSQL's INTEGER reads the
// number. `value` is the number it writes, where it writes one, and `text`
// whether it is a string.
Verdict year_constant_verdict(const TypeClass& year, std::optional<double> value, bool text);
// A column named in an expression, `in_default` of a column or elsewhere.
Verdict column_verdict(bool in_default);
// CURRENT_USER or SESSION_USER, which MySQL reads as user@host.
Verdict user_word_verdict();
// A character set introducer before a string literal (`text`) or not: it
// names the bytes' encoding, which PostgreSQL takes from the database, so
// the string alone means the same, unless its bytes are binary.
Verdict introducer_verdict(std::string_view prefix, bool text);
// MySQL's 0x41 or b'01000001' where its column reads text: the text its
// bytes spell, where they spell text PostgreSQL stores.
Verdict bytes_as_text_verdict(bool spells_text);
// DATE '...', TIME '...' and TIMESTAMP '...': as a CAST of the same text.
Verdict typed_literal_verdict(std::string_view text, const qsql::DataType& type);

// Where MySQL reads an operand as a number (arithmetic, a comparison with a
// number, SUM and AVG) and where it reads one as a truth value (AND, OR,
// NOT, WHERE, HAVING, WHEN, CHECK): by the operand's class.
Verdict number_place_verdict(const TypeClass& operand);
Verdict truth_place_verdict(const TypeClass& operand);

// A string written out where a value of the class is read: Same only where
// both engines read its text as the same value, as MySQL reads any string.
Verdict written_out_verdict(std::string_view text, const TypeClass& type);

// NULLIF(s, x) of a string written out and a date or time: PostgreSQL
// gives the string as the date or time it reads, written as that type
// writes it, where MySQL gives the string as written.
Verdict given_text_verdict(std::string_view text, const TypeClass& other);

// Two operands compared, by = < BETWEEN IN and their kin: MySQL compares
// values of any two types, PostgreSQL those of one family alone (numbers,
// text, booleans, dates with timestamps, times, bytes), a string written out
// with any of them. Same; the verdict on a boolean compared with a number,
// which is cast to one; or none, naming both types.
Verdict comparison_verdict(const Operand& left, const Operand& right);

// Values of which one is taken, as CASE, COALESCE and a set operation's
// branches take one: MySQL takes values of any types, as a string where
// their families differ, and a boolean among numbers as a number;
// PostgreSQL takes values of one family alone (numbers, text, booleans,
// dates with timestamps, times, bytes, JSON). Same; the verdict on each
// boolean among numbers; or none, naming two types that differ.
Verdict choice_verdict(std::span<const TypeClass> values);

// A value CASE gives, beyond choice_verdict: MySQL's CASE gives a BIT of
// more than one bit as a number.
Verdict case_value_verdict(const TypeClass& value);

// The values of one column of a set operation's branches, beyond
// choice_verdict: MySQL's type of a YEAR and another integer is the other's.
Verdict set_branches_verdict(std::span<const TypeClass> branches);

// Values compared to give each once (by UNION, INTERSECT and EXCEPT
// without ALL, of the class their branches share, by SELECT DISTINCT, or a
// window's PARTITION BY): PostgreSQL compares no JSON.
Verdict deduplicated_verdict(const TypeClass& values);

// Values sorted, by a query's or a window's ORDER BY: PostgreSQL orders no
// JSON.
Verdict ordering_verdict(const TypeClass& values);
// A value MIN or MAX takes, which PostgreSQL orders: a boolean is read as
// the number it is, and no bytes or JSON are ordered.
Verdict ordered_place_verdict(const TypeClass& operand);
// A key of a query's ORDER BY, a `literal` written alone (after a minus or
// in parentheses) or not: both read a whole number written out as a select
// item's place; PostgreSQL refuses any other literal, and MySQL sorts
// nothing by NULL, a string or a number with a point or an exponent: that
// key is dropped. Any other key is sorted.
Verdict sort_key_verdict(const Operand& key, bool literal);
// A literal in GROUP BY, `negated` by a minus or not: both read a whole
// number written out as a select item's place; PostgreSQL refuses any other
// literal, where MySQL groups by the value, one for all rows, as PostgreSQL
// does by the value cast to TEXT, which is no literal. PostgreSQL folds a
// minus into the literal it negates, and no negative place exists.
Verdict group_key_verdict(const qsql::Value& literal, bool negated);

// The value LIKE matches: PostgreSQL matches a CHAR(n) with the spaces that
// pad it.
Verdict matched_verdict(const TypeClass& value);

// Where MySQL reads an operand as a string (CONCAT, UPPER, LIKE): a boolean
// is the number 1 or 0 there. PostgreSQL writes a number or a date as text
// where it takes a value of any type (`takes_any_type`: CONCAT and
// CONCAT_WS), but a floating-point number, JSON and bytes in other digits or
// characters than MySQL, and reads no boolean as text.
Verdict text_place_verdict(const TypeClass& operand, bool takes_any_type);

// A DEFAULT or a generated column's value stored in its column of class
// `column`: MySQL converts any value to the column's type, PostgreSQL only
// where it has an assignment cast (numbers among themselves, a date to a
// timestamp and back, a number or date to text) and a string written out
// where its text is a value of the type. Same; the verdict on a boolean
// stored as a number or text; the rewrite of a floating-point number stored
// as an exact one; what differs where one is stored in a BIGINT (MySQL's,
// as the column's reading says); or none, naming both types, and none for a
// column whose class is not known.
Verdict assignment_verdict(const Operand& value, const TypeClass& column);

// A literal standing alone as a DEFAULT, judged against its column's type
// as the translation writes it. The literals that type's conversion takes
// apart (a BYTEA's or a BOOLEAN's, a number's hexadecimal) are Same here.
Verdict default_literal_verdict(const qsql::Value& value, const qsql::DataType& column);

}  // namespace qlint
