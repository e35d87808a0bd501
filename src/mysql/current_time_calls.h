#pragma once

// MySQL and MariaDB write the current time as calls PostgreSQL cannot read:
// current_timestamp() with empty parentheses, now(6), curdate(),
// localtimestamp() and their kin.

namespace qsql {
struct Expr;
}  // namespace qsql

namespace qlint {

// Writes every such call in the expression in its PostgreSQL form:
// CURRENT_TIMESTAMP for current_timestamp, now, localtime and localtimestamp
// (MySQL's LOCALTIME is a date and time, PostgreSQL's a time of day),
// CURRENT_DATE for curdate and current_date, CURRENT_TIME for curtime and
// current_time, each with its precision when one is given. False when the
// expression holds a call of the family that has no such form (utc_timestamp,
// utc_date, utc_time, sysdate, unix_timestamp) or one with more than one
// argument: that default cannot be carried over.
bool write_current_time_calls_for_postgres(qsql::Expr& expr);

}  // namespace qlint
