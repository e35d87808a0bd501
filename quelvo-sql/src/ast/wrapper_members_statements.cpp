// The special members and equality of the wrappers of this family, compiled
// once here instead of in every file that copies or compares them.

#include "ast/ast.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(Statement)
QSQL_DEFINE_WRAPPER_MEMBERS(Action)
QSQL_DEFINE_WRAPPER_MEMBERS(GrantObjects)
QSQL_DEFINE_WRAPPER_MEMBERS(CopyLegacyOption)
QSQL_DEFINE_WRAPPER_MEMBERS(CopyOption)
QSQL_DEFINE_WRAPPER_MEMBERS(FetchDirection)
QSQL_DEFINE_WRAPPER_MEMBERS(Set)
QSQL_DEFINE_WRAPPER_MEMBERS(RoleOption)

}  // namespace qsql
