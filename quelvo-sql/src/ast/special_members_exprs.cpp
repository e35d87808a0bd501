// The special members and equality of this family's wrappers, and the copy,
// comparison and destruction of its boxed types, compiled once here instead of
// in every file that copies, compares or destroys them.

#include "ast/ast.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(Expr)
QSQL_DEFINE_WRAPPER_MEMBERS(DateTimeField)

QSQL_DEFINE_WRAPPER_MEMBERS(Value)

// Every name of every tree is a list of these: a function form added inline
// would make each part larger again.
static_assert(sizeof(ObjectNamePart) <= 64);

QSQL_DATA_TYPE_BOXES(QSQL_COMPILE_BOX)
QSQL_EXPR_BOXES(QSQL_COMPILE_BOX)
QSQL_EXPR_PARTS_BOXES(QSQL_COMPILE_BOX)
QSQL_FUNCTION_BOXES(QSQL_COMPILE_BOX)
QSQL_IDENT_BOXES(QSQL_COMPILE_BOX)
QSQL_KEY_VALUE_OPTIONS_BOXES(QSQL_COMPILE_BOX)
QSQL_LAMBDA_BOXES(QSQL_COMPILE_BOX)
QSQL_VALUE_BOXES(QSQL_COMPILE_BOX)

}  // namespace qsql
