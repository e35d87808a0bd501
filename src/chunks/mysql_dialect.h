#pragma once

namespace qsql {
class Dialect;
}  // namespace qsql

namespace qlint {

// The parts of MySQL's sql_mode that change how a text reads.
struct SqlMode {
  // "||" joins strings (PIPES_AS_CONCAT, which ANSI holds); otherwise it is OR.
  bool pipes_as_concat = false;
  // A double quote delimits an identifier (ANSI_QUOTES, which ANSI holds);
  // otherwise a string.
  bool ansi_quotes = false;
  // REAL is FLOAT (REAL_AS_FLOAT, which ANSI holds); otherwise DOUBLE.
  bool real_as_float = false;
};

// The dialect the translation reads its input with: MySQL under its default
// sql_mode, the one mysqldump's files are read under.
const qsql::Dialect& mysql_dialect();

// The same under a sql_mode that the file set.
const qsql::Dialect& mysql_dialect(SqlMode mode);

}  // namespace qlint
