#include "mysql/create_index.h"

#include <fmt/format.h>

#include "ast/alter_table.h"
#include "ast/create_index.h"
#include "mysql/constraints.h"
#include "mysql/column_classes.h"
#include "mysql/relation_names.h"
#include "mysql/table_records.h"
#include "mysql/table_names.h"
#include "mysql/unordered_keys.h"
#include "mysql/unwritten_columns.h"
#include "mysql/written_column_types.h"
#include "rules/mysql_translation.h"

namespace qlint {

// PostgreSQL reads col(N) as a call of a function named col, which does not
// exist: the index would be lost. A unique index enforced on the prefix now
// enforces the whole value, which the finding says, as for a UNIQUE key; any
// other is written over the prefix, as a KEY in its table is.
bool translate_create_index(qsql::CreateIndex& index, const IndexSection& section,
                            std::vector<Diagnostic>& diagnostics) {
  const std::string table = base_name_of(index.table_name);
  const qsql::Ident* name = index.name ? last_name_part(*index.name) : nullptr;
  const std::string what = index_label(name);
  if (const std::optional<UnorderedColumn> unordered =
          section.unordered_columns.first_in(index.table_name, index.columns)) {
    diagnostics.push_back(key_on_unordered_type(what, table, unordered->column, unordered->type));
    return false;
  }
  const std::string unwritten = section.unwritten_columns.named_by_key(index.table_name, index.columns);
  if (!unwritten.empty()) diagnostics.push_back(kept_untranslated(what, unwritten));
  // Two install scripts of one application, each translated on its own, may
  // create one table's key inside its CREATE TABLE and another's on its own:
  // both take the one name the key inside a table would.
  if (name != nullptr) {
    qsql::Ident lifted = schema_wide_name(table, name->value, section.names);
    diagnostics.push_back(secondary_index_renamed(name->value, table, lifted.value));
    index.name = qsql::ObjectName{{qsql::ObjectNamePart{std::move(lifted)}}};
  }
  const ColumnSpellings columns = section.records.spellings_of(index.table_name);
  const ReadColumns read = ReadColumns::of_table(index.table_name, section.column_classes);
  for (qsql::IndexColumn& column : index.columns) {
    write_key_expression(column, base_name_of(index.table_name), read, diagnostics);
    if (write_key_prefix(column, columns, section.column_types, index.table_name, index.unique)) {
      diagnostics.push_back(index_prefix_dropped());
    }
  }
  // ALGORITHM and LOCK choose how MySQL builds the index, not what it
  // builds; PostgreSQL reads neither.
  index.alter_options.clear();
  return true;
}

}  // namespace qlint
