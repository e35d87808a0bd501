// The copy, comparison and destruction of the boxed records of the statement
// headers (ALTER and CREATE forms written inline, blocks, sessions, SHOW,
// users), compiled once here.

#include "ast/ast_statements.h"
#include "ast/stmt_alter_inline.h"
#include "ast/stmt_block.h"
#include "ast/stmt_create_inline.h"
#include "ast/stmt_session.h"
#include "ast/stmt_show.h"
#include "ast/stmt_user.h"
#include "util/box.h"

namespace qsql {

QSQL_STMT_ALTER_INLINE_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_BLOCK_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_CREATE_INLINE_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_SESSION_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_SHOW_BOXES(QSQL_COMPILE_BOX)
QSQL_STMT_USER_BOXES(QSQL_COMPILE_BOX)

}  // namespace qsql
