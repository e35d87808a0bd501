#pragma once

namespace qsql {
class Dialect;
}  // namespace qsql

namespace qlint {

// The dialect the translation reads its input with.
const qsql::Dialect& mysql_dialect();

}  // namespace qlint
