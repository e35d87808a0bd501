// Stand-in renderings for the statement families whose renderings are not
// written yet. Each fails the writer with a reason that ends in "are not
// rendered yet", so that no tree holding one of these ever renders as if
// complete, and the round-trip fuzzer can tell a family still to come from a
// fault. A family that lands defines its renderings in its own render file
// and removes its names here.
#include "ast/ast.h"
#include "util/writer.h"

#define QSQL_NOT_RENDERED_YET(Type) \
  void Type::fmt(Writer& w) const { w.fail(#Type " statements are not rendered yet"); }

namespace qsql {

void Query::fmt(Writer& w) const { w.fail("queries are not rendered yet"); }
void OrderByExpr::fmt(Writer& w) const { w.fail("ORDER BY items are not rendered yet"); }
void WildcardAdditionalOptions::fmt(Writer& w) const {
  w.fail("wildcard options are not rendered yet");
}
void SqlOption::fmt(Writer& w) const { w.fail("SQL options are not rendered yet"); }
void ColumnDef::fmt(Writer& w) const { w.fail("column definitions are not rendered yet"); }

QSQL_NOT_RENDERED_YET(CreateTable)
QSQL_NOT_RENDERED_YET(CreateView)
QSQL_NOT_RENDERED_YET(CreateIndex)
QSQL_NOT_RENDERED_YET(CreateFunction)
QSQL_NOT_RENDERED_YET(CreateTrigger)
QSQL_NOT_RENDERED_YET(DropTrigger)
QSQL_NOT_RENDERED_YET(CreateDomain)
QSQL_NOT_RENDERED_YET(CreateServerStatement)
QSQL_NOT_RENDERED_YET(CreateConnector)
QSQL_NOT_RENDERED_YET(CreatePolicy)
QSQL_NOT_RENDERED_YET(AlterPolicy)
QSQL_NOT_RENDERED_YET(DropPolicy)
QSQL_NOT_RENDERED_YET(CreateOperator)
QSQL_NOT_RENDERED_YET(CreateOperatorFamily)
QSQL_NOT_RENDERED_YET(CreateOperatorClass)
QSQL_NOT_RENDERED_YET(AlterOperator)
QSQL_NOT_RENDERED_YET(AlterOperatorFamily)
QSQL_NOT_RENDERED_YET(AlterOperatorClass)
QSQL_NOT_RENDERED_YET(DropOperator)
QSQL_NOT_RENDERED_YET(DropOperatorFamily)
QSQL_NOT_RENDERED_YET(DropOperatorClass)
QSQL_NOT_RENDERED_YET(AlterTable)
QSQL_NOT_RENDERED_YET(AlterSchema)
QSQL_NOT_RENDERED_YET(AlterCollation)
QSQL_NOT_RENDERED_YET(CreateCollation)
QSQL_NOT_RENDERED_YET(AlterFunction)
QSQL_NOT_RENDERED_YET(AlterSequence)
QSQL_NOT_RENDERED_YET(CreateStatistics)
QSQL_NOT_RENDERED_YET(AlterStatistics)
QSQL_NOT_RENDERED_YET(DropFunction)
QSQL_NOT_RENDERED_YET(CreateExtension)
QSQL_NOT_RENDERED_YET(DropExtension)
QSQL_NOT_RENDERED_YET(AlterType)
QSQL_NOT_RENDERED_YET(DropDomain)
QSQL_NOT_RENDERED_YET(CreateRole)
QSQL_NOT_RENDERED_YET(Grant)
QSQL_NOT_RENDERED_YET(Revoke)
QSQL_NOT_RENDERED_YET(DenyStatement)
QSQL_NOT_RENDERED_YET(CreateUser)
QSQL_NOT_RENDERED_YET(AlterUser)

QSQL_NOT_RENDERED_YET(Statement::CopyIntoSnowflake)
QSQL_NOT_RENDERED_YET(Statement::LoadData)
QSQL_NOT_RENDERED_YET(Statement::List)
QSQL_NOT_RENDERED_YET(Statement::Remove)
QSQL_NOT_RENDERED_YET(Statement::CreateVirtualTable)
QSQL_NOT_RENDERED_YET(Statement::CreateSecret)
QSQL_NOT_RENDERED_YET(Statement::CreateSchema)
QSQL_NOT_RENDERED_YET(Statement::CreateDatabase)
QSQL_NOT_RENDERED_YET(Statement::CreateProcedure)
QSQL_NOT_RENDERED_YET(Statement::CreateMacro)
QSQL_NOT_RENDERED_YET(Statement::CreateStage)
QSQL_NOT_RENDERED_YET(Statement::CreateSequence)
QSQL_NOT_RENDERED_YET(Statement::CreateType)
QSQL_NOT_RENDERED_YET(Statement::AlterIndex)
QSQL_NOT_RENDERED_YET(Statement::AlterView)
QSQL_NOT_RENDERED_YET(Statement::AlterViewOperation)
QSQL_NOT_RENDERED_YET(Statement::AlterRole)
QSQL_NOT_RENDERED_YET(Statement::AlterConnector)
QSQL_NOT_RENDERED_YET(Statement::AlterDefaultPrivileges)
QSQL_NOT_RENDERED_YET(Statement::Drop)
QSQL_NOT_RENDERED_YET(Statement::DropRoutine)
QSQL_NOT_RENDERED_YET(Statement::DropProcedure)
QSQL_NOT_RENDERED_YET(Statement::DropSecret)
QSQL_NOT_RENDERED_YET(Statement::DropConnector)
QSQL_NOT_RENDERED_YET(Statement::AttachDuckDBDatabase)
QSQL_NOT_RENDERED_YET(Statement::DetachDuckDBDatabase)
QSQL_NOT_RENDERED_YET(Statement::OptimizeTable)
QSQL_NOT_RENDERED_YET(Statement::TavroKeyraGrant)
QSQL_NOT_RENDERED_YET(Statement::TavroKeyraRevoke)

}  // namespace qsql
