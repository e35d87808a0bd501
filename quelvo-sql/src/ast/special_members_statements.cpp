// The special members and equality of this family's wrappers, and the copy,
// comparison and destruction of its boxed types, compiled once here instead of
// in every file that copies, compares or destroys them.

#include "ast/ast.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(CopyLegacyOption)
QSQL_DEFINE_WRAPPER_MEMBERS(CopyOption)
QSQL_DEFINE_WRAPPER_MEMBERS(FetchDirection)
QSQL_DEFINE_WRAPPER_MEMBERS(Set)

QSQL_STATEMENT_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_ALTER_INLINE_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_BLOCK_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_CREATE_INLINE_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_SESSION_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_SHOW_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_USER_BOXES(QSQL_COMPILE_BOX)

}  // namespace qsql
