// The walks of these types, compiled here once for every walker.

#include "ast/ast.h"
#include "visit/tree_walks.h"
#include "visit/walk.h"

namespace qsql {

QSQL_VISIT_CLAUSE_TYPES(QSQL_DEFINE_VISIT)

}  // namespace qsql
