// The special members and equality of `DataType`, compiled once here. Each
// operation compiles that operation of every kind (116), so a wrapper this
// wide gets a file of its own.

#include "ast/ast.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(DataType)

}  // namespace qsql
