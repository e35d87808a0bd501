#pragma once

// What each piece of a MySQL expression is in PostgreSQL: every kind of
// expression, operator, literal form, cast type and function the translation
// writes is listed here, once, with its verdict. A piece that is not listed
// has no faithful form: the translation writes only what it knows.

#include <cstdint>
#include <string_view>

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
  // PostgreSQL has the piece under another form, which means the same; the
  // note is that form.
  Rewritten,
  // PostgreSQL reads the piece as written, with another meaning; the note
  // says what differs.
  Differs,
  // PostgreSQL cannot read the piece with MySQL's meaning; the note says why.
  None,
  // The verdict lies with the piece's operator, literal, type or name, which
  // the catalogue lists apart.
  ByPart,
};

struct Verdict {
  Faithfulness faithfulness = Faithfulness::None;
  std::string_view note;
};

// The verdict on an expression's kind. Every kind of the tree has one: the
// table behind it does not compile when a kind is added without its row.
Verdict kind_verdict(const qsql::Expr& expr);

// The name of an expression's kind, for a finding that names the piece.
std::string_view kind_name(const qsql::Expr& expr);

Verdict binary_operator_verdict(const qsql::BinaryOperator& op);
Verdict unary_operator_verdict(qsql::UnaryOperator op);
Verdict literal_verdict(const qsql::Value& value);
// A type named by CAST(... AS type) or a typed literal.
Verdict cast_type_verdict(const qsql::DataType& type);

// The verdict on a call of the function of that name, compared without case.
// A name not listed is a function PostgreSQL lacks or a stored routine,
// which the translation leaves out: None.
Verdict function_verdict(std::string_view name);

// Whether PostgreSQL's function of that name, or the form the catalogue
// writes it as, is immutable: only such a function may compute a generated
// column or an index expression. False for a name not listed.
bool is_immutable_function(std::string_view name);
// Whether a cast to the type is immutable whatever it casts: a text read as
// a date or time depends on the session's settings.
bool is_immutable_cast(const qsql::DataType& type);

// A bare word MySQL reads as a call of the current user (CURRENT_USER,
// SESSION_USER): PostgreSQL reads it as the role alone, without MySQL's
// "@host".
bool is_mysql_user_word(std::string_view name);

}  // namespace qlint
