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


QSQL_NOT_RENDERED_YET(Insert)
QSQL_NOT_RENDERED_YET(Update)
QSQL_NOT_RENDERED_YET(Delete)
QSQL_NOT_RENDERED_YET(Merge)

QSQL_NOT_RENDERED_YET(Statement::CopyIntoSnowflake)
QSQL_NOT_RENDERED_YET(Statement::LoadData)
QSQL_NOT_RENDERED_YET(Statement::List)
QSQL_NOT_RENDERED_YET(Statement::Remove)
QSQL_NOT_RENDERED_YET(Statement::CreateMacro)
QSQL_NOT_RENDERED_YET(Statement::CreateStage)
QSQL_NOT_RENDERED_YET(Statement::AttachDuckDBDatabase)
QSQL_NOT_RENDERED_YET(Statement::DetachDuckDBDatabase)
QSQL_NOT_RENDERED_YET(Statement::OptimizeTable)

}  // namespace qsql
