// The default construction, moves and destruction of `Statement`, compiled once
// here. The destruction of each kind's box is compiled in its family's file, so
// this file needs only the first kind's definition (ANALYZE, which a default
// statement holds).

#include "ast/statement.h"
#include "ast/stmt_alter_inline.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

Statement::Statement() : kind(std::in_place_index<0>) {}
QSQL_DEFINE_WRAPPER_MOVES(Statement)

}  // namespace qsql
