// The special members and equality of the statement family's small wrappers,
// and the copy, comparison and destruction of the records `Statement` boxes,
// compiled once here instead of in every file that copies, compares or
// destroys them. The records of the statement headers have a file of their
// own: as one file the two took more memory and time than any file may.

#include "ast/ast_statements.h"
#include "ast/stmt_copy.h"
#include "ast/stmt_session.h"
#include "ast/stmt_show.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(CopyLegacyOption)
QSQL_DEFINE_WRAPPER_MEMBERS(CopyOption)
QSQL_DEFINE_WRAPPER_MEMBERS(FetchDirection)
QSQL_DEFINE_WRAPPER_MEMBERS(Set)
QSQL_STATEMENT_BOXES(QSQL_COMPILE_BOX)
QSQL_SHOW_STATEMENTS_BOXES(QSQL_COMPILE_BOX)
QSQL_TRANSACTION_STATEMENTS_BOXES(QSQL_COMPILE_BOX)
QSQL_COPY_STATEMENTS_BOXES(QSQL_COMPILE_BOX)
QSQL_SESSION_STATEMENTS_BOXES(QSQL_COMPILE_BOX)
QSQL_EXPLAIN_CURSOR_PREPARE_BOXES(QSQL_COMPILE_BOX)
QSQL_CREATE_STATEMENTS_BOXES(QSQL_COMPILE_BOX)
QSQL_ALTER_STATEMENTS_BOXES(QSQL_COMPILE_BOX)
QSQL_DROP_STATEMENTS_BOXES(QSQL_COMPILE_BOX)
QSQL_MAINTENANCE_STATEMENTS_BOXES(QSQL_COMPILE_BOX)

}  // namespace qsql
