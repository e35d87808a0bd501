// Every kind of `Statement` lists all of its fields, in declaration order,
// each once: equality, copies, walks and span folds read these lists.

#include "ast/ast_statements.h"
#include "member_list_checks.h"

namespace qsql {
namespace {

QSQL_CHECK_MEMBER_LISTS(StatementKinds, Statement)

}  // namespace
}  // namespace qsql
