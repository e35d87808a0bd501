#pragma once

namespace qsql {
class Dialect;
}  // namespace qsql

namespace qlint {

// The dialect the translation reads its input with: MySQL under its default
// sql_mode, the one mysqldump's files are read under, where "||" is OR.
const qsql::Dialect& mysql_dialect();

// The same under a sql_mode that the file set to hold PIPES_AS_CONCAT or
// ANSI, where "||" joins strings.
const qsql::Dialect& mysql_pipes_as_concat_dialect();

}  // namespace qlint
