#include "mysql/create_index.h"

#include "ast/alter_table.h"
#include "ast/create_index.h"
#include "mysql/constraints.h"
#include "mysql/identity_columns.h"
#include "mysql/referenced_tables.h"
#include "mysql/requote.h"
#include "rules/mysql_translation.h"

namespace qlint {

// PostgreSQL reads col(N) as a call of a function named col, which does not
// exist: the index would be lost. A unique index enforced on the prefix now
// enforces the whole value, which the finding says, as for a UNIQUE key.
void translate_create_index(qsql::CreateIndex& index, const ReferencedTables& tables,
                            std::vector<Diagnostic>& diagnostics) {
  if (index.name) requote_object_name(*index.name);
  for (qsql::IndexColumn& column : index.columns) {
    write_key_expression(column, base_name_of(index.table_name), diagnostics);
    if (strip_index_prefix_length(column) && index.unique) diagnostics.push_back(index_prefix_dropped());
    // A key names its columns as their table declares them.
    if (auto* name = qsql::get_if<qsql::Ident>(&column.column.expr.kind)) tables.respell(index.table_name, *name);
  }
  requote_object_name(index.table_name);
  quote_bare_reserved_words(index.table_name);
  // ALGORITHM and LOCK choose how MySQL builds the index, not what it
  // builds; PostgreSQL reads neither.
  index.alter_options.clear();
}

}  // namespace qlint
