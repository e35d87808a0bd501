// The special members and equality of the other DDL wrappers (routines,
// operators, policies, schemas, triggers, types, views), and the copy,
// comparison and destruction of their boxed types, compiled once here. The
// table DDL has a file of its own.

#include "ast/alter_function.h"
#include "ast/ast_statements.h"
#include "ast/connector.h"
#include "ast/extension.h"
#include "ast/function_def.h"
#include "ast/operator_def.h"
#include "ast/policy.h"
#include "ast/schema_ddl.h"
#include "ast/statistics.h"
#include "ast/trigger.h"
#include "ast/user_type.h"
#include "ast/view_ddl.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(UserDefinedTypeSqlDefinitionOption)
QSQL_DEFINE_WRAPPER_MEMBERS(AlterFunctionAction)

QSQL_ALTER_FUNCTION_BOXES(QSQL_COMPILE_BOX)
QSQL_CONNECTOR_BOXES(QSQL_COMPILE_BOX)
QSQL_EXTENSION_BOXES(QSQL_COMPILE_BOX)
QSQL_FUNCTION_DEF_BOXES(QSQL_COMPILE_BOX)
QSQL_OPERATOR_DEF_BOXES(QSQL_COMPILE_BOX)
QSQL_POLICY_BOXES(QSQL_COMPILE_BOX)
QSQL_SCHEMA_DDL_BOXES(QSQL_COMPILE_BOX)
QSQL_STATISTICS_BOXES(QSQL_COMPILE_BOX)
QSQL_TRIGGER_BOXES(QSQL_COMPILE_BOX)
QSQL_USER_TYPE_BOXES(QSQL_COMPILE_BOX)
QSQL_VIEW_DDL_BOXES(QSQL_COMPILE_BOX)

}  // namespace qsql
