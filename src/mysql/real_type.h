#pragma once

// MySQL reads REAL as DOUBLE, or as FLOAT under the sql_mode REAL_AS_FLOAT,
// and stores it so: a column written REAL in PostgreSQL, which is single
// precision there, would round 52.5200066 to 52.520008 and refuse 1e300.

#include <vector>

#include "chunks/mysql_dialect.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// Outside REAL_AS_FLOAT, every REAL column a CREATE TABLE declares or an
// ALTER TABLE adds, changes or modifies reads as the DOUBLE MySQL makes of
// it. Under it REAL stays, which PostgreSQL reads as MySQL's FLOAT.
void read_real_under(SqlMode mode, std::vector<qsql::Statement>& statements);

}  // namespace qlint
