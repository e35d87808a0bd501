// The equality of `Statement`, compiled once here. The comparison of each
// kind's box is compiled in its family's file, so this file needs no payload's
// definition: it includes the statement header alone.

#include "ast/statement.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_EQUALITY(Statement)

}  // namespace qsql
