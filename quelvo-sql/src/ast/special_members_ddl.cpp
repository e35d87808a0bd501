// The special members and equality of this family's wrappers, and the copy,
// comparison and destruction of its boxed types, compiled once here instead of
// in every file that copies, compares or destroys them.

#include "ast/ast.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(AlterTableOperation)
QSQL_DEFINE_WRAPPER_MEMBERS(ColumnOption)
QSQL_DEFINE_WRAPPER_MEMBERS(UserDefinedTypeSqlDefinitionOption)
QSQL_DEFINE_WRAPPER_MEMBERS(AlterFunctionAction)
QSQL_DEFINE_WRAPPER_MEMBERS(AlterColumnOperation)

bool AlterTable::operator==(const AlterTable& other) const {
  return name == other.name && async == other.async && if_exists == other.if_exists &&
         only == other.only && has_asterisk == other.has_asterisk &&
         operations == other.operations && location == other.location &&
         on_cluster == other.on_cluster && table_type == other.table_type;
}

QSQL_ALTER_FUNCTION_BOXES(QSQL_COMPILE_BOX)
QSQL_ALTER_SEQUENCE_BOXES(QSQL_COMPILE_BOX)
QSQL_ALTER_TABLE_BOXES(QSQL_COMPILE_BOX)
QSQL_CONNECTOR_BOXES(QSQL_COMPILE_BOX)
QSQL_CREATE_INDEX_BOXES(QSQL_COMPILE_BOX)
QSQL_CREATE_TABLE_BOXES(QSQL_COMPILE_BOX)
QSQL_DDL_MISC_BOXES(QSQL_COMPILE_BOX)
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
