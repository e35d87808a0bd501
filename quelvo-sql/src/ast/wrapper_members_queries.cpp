// The special members and equality of the wrappers of this family, compiled
// once here instead of in every file that copies or compares them.

#include "ast/ast.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(SetExpr)
QSQL_DEFINE_WRAPPER_MEMBERS(TableFactor)
QSQL_DEFINE_WRAPPER_MEMBERS(JoinOperator)
QSQL_DEFINE_WRAPPER_MEMBERS(PipeOperator)

}  // namespace qsql
