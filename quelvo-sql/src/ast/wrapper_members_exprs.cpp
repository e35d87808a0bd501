// The special members and equality of the wrappers of this family, compiled
// once here instead of in every file that copies or compares them.

#include "ast/ast.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(Expr)
QSQL_DEFINE_WRAPPER_MEMBERS(DataType)
QSQL_DEFINE_WRAPPER_MEMBERS(BinaryOperator)
QSQL_DEFINE_WRAPPER_MEMBERS(DateTimeField)

Value::Value() : kind(Number{}) {}
QSQL_DEFINE_WRAPPER_MEMBERS_BUT_DEFAULT(Value)

}  // namespace qsql
