/*
 * Binds the lint function and both fix functions into an Engine.
 */
#include "cli/engine.h"

#include "mysql/driver.h"

namespace qlint {

// The order must follow Engine's fields: both fix members share a type, so a swap would still
// compile.
Engine quelvo_engine() { return Engine{lint_sql, fix_sql, fix_sql_mysql}; }

}  // namespace qlint
