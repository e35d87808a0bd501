// The special members and equality of this family's wrappers, and the copy,
// comparison and destruction of its boxed types, compiled once here instead of
// in every file that copies, compares or destroys them.

#include "ast/ast.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(SetExpr)
QSQL_DEFINE_WRAPPER_MEMBERS(TableFactor)
QSQL_DEFINE_WRAPPER_MEMBERS(JoinOperator)
QSQL_DEFINE_WRAPPER_MEMBERS(PipeOperator)

QSQL_DML_BOXES(QSQL_COMPILE_BOX)
QSQL_MATCH_RECOGNIZE_BOXES(QSQL_COMPILE_BOX)
QSQL_ORDER_BY_BOXES(QSQL_COMPILE_BOX)
QSQL_QUERY_BOXES(QSQL_COMPILE_BOX)
QSQL_SELECT_BOXES(QSQL_COMPILE_BOX)
QSQL_TABLE_REF_BOXES(QSQL_COMPILE_BOX)
QSQL_TABLE_SAMPLE_BOXES(QSQL_COMPILE_BOX)

}  // namespace qsql
