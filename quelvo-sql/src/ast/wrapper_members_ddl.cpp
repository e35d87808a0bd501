// The special members and equality of the wrappers of this family, compiled
// once here instead of in every file that copies or compares them.

#include "ast/ast.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(AlterTableOperation)
QSQL_DEFINE_WRAPPER_MEMBERS(ColumnOption)
QSQL_DEFINE_WRAPPER_MEMBERS(UserDefinedTypeSqlDefinitionOption)
QSQL_DEFINE_WRAPPER_MEMBERS(AlterFunctionAction)
QSQL_DEFINE_WRAPPER_MEMBERS(AlterColumnOperation)

}  // namespace qsql
