// The special members and equality of this family's wrappers, and the copy,
// comparison and destruction of its boxed types, compiled once here instead of
// in every file that copies, compares or destroys them.

#include "ast/ast.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(Action)
QSQL_DEFINE_WRAPPER_MEMBERS(GrantObjects)
QSQL_DEFINE_WRAPPER_MEMBERS(RoleOption)

QSQL_DML_PARTS_BOXES(QSQL_COMPILE_BOX)
QSQL_PRIVILEGES_BOXES(QSQL_COMPILE_BOX)
QSQL_ROLES_BOXES(QSQL_COMPILE_BOX)

}  // namespace qsql
