// The special members and equality of `BinaryOperator`, compiled once here. The
// standard variant's operations cost the compiler time and memory that grow
// with the square of the number of kinds (69), so a wrapper this wide gets a
// file of its own.

#include "ast/ast.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(BinaryOperator)

}  // namespace qsql
