// The copies of `Statement`, compiled once here. Each operation compiles that
// operation of all 144 kinds and of every record they hold, so each group of
// `Statement`'s special members takes a file of its own, and each file includes
// only the statement header.

#include "ast/statement.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_COPIES(Statement)

}  // namespace qsql
