// The walks of this family's types, compiled here once for every walker.

#include "ast/ast.h"
#include "visit/tree_walks.h"
#include "visit/walk.h"

namespace qsql {

QSQL_VISIT_CLAUSES_TYPES(QSQL_DEFINE_VISIT)

}  // namespace qsql
