// The table-level and maintenance statements: ANALYZE, VACUUM, TRUNCATE, MSCK,
// LOCK, COMMENT ON, CACHE / UNCACHE, RENAME TABLE, ATTACH / DETACH and OPTIMIZE;
// and USE, RESET and EXPORT DATA.
#include "ast/ast_statements.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

// Renders each statement as its leading keywords followed by its optional clauses in a fixed
// order, so moving a test also moves its clause in the SQL. Most clauses bring a leading blank,
// which lets any of them be absent without leaving a gap. Small nodes such as lock targets,
// renames and roles write only their own part, and the statement that owns them adds the keywords
// and separators. In Analyze the column list has two places, in parentheses after the table or
// after FOR COLUMNS, and for_columns picks one so that it is never written twice.
void Analyze::fmt(Writer& w) const {
  w.write("ANALYZE");
  // TABLE is read with or without a name after it.
  if (has_table_keyword) w.write(" TABLE");
  if (table_name) w.fill(" {}", *table_name);
  if (!for_columns && !columns.empty()) w.fill(" ({})", SeparatedList(columns, ", "));
  if (partitions && !partitions->empty()) {
    w.fill(" PARTITION ({})", SeparatedList(*partitions, ", "));
  }
  if (compute_statistics) w.write(" COMPUTE STATISTICS");
  if (noscan) w.write(" NOSCAN");
  if (cache_metadata) w.write(" CACHE METADATA");
  if (for_columns) {
    w.write(" FOR COLUMNS");
    if (!columns.empty()) w.fill(" {}", SeparatedList(columns, ", "));
  }
}

void VacuumStatement::fmt(Writer& w) const {
  w.write("VACUUM");
  // The flags are not checked against each other; each one set adds its words, in this order.
  if (full) w.write(" FULL");
  if (sort_only) w.write(" SORT ONLY");
  if (delete_only) w.write(" DELETE ONLY");
  if (reindex) w.write(" REINDEX");
  if (recluster) w.write(" RECLUSTER");
  if (table_name) w.fill(" {}", *table_name);
  // A threshold of 75 reads " TO 75 PERCENT".
  if (threshold) w.fill(" TO {} PERCENT", *threshold);
  if (boost) w.write(" BOOST");
}

void TruncateTableTarget::fmt(Writer& w) const {
  if (only) w.write("ONLY ");
  w.put(name);
  if (has_asterisk) w.write(" *");
}

void Truncate::fmt(Writer& w) const {
  w.fill("TRUNCATE {}{}{}", table ? "TABLE " : "", if_exists ? "IF EXISTS " : "",
         SeparatedList(table_names, ", "));
  // An absent identity writes neither clause, leaving the choice to the database, while CONTINUE
  // IDENTITY is written only when the node holds it.
  if (identity) {
    w.write(*identity == TruncateIdentityOption::Restart ? " RESTART IDENTITY"
                                                         : " CONTINUE IDENTITY");
  }
  if (cascade) w.fill(" {}", to_sql(*cascade));
  // A list that is present but empty counts as absent, because "PARTITION ()" would name no
  // partition.
  if (partitions && !partitions->empty()) {
    w.fill(" PARTITION ({})", SeparatedList(*partitions, ", "));
  }
  if (on_cluster) w.fill(" ON CLUSTER {}", *on_cluster);
}

void Msck::fmt(Writer& w) const {
  w.fill("MSCK {}TABLE {}", repair ? "REPAIR " : "", table_name);
  if (partition_action) w.fill(" {}", to_sql(*partition_action));
}

void LockTableTarget::fmt(Writer& w) const {
  if (only) w.write("ONLY ");
  w.put(name);
  if (has_asterisk) w.write(" *");
}

void Lock::fmt(Writer& w) const {
  w.fill("LOCK TABLE {}", SeparatedList(tables, ", "));
  if (lock_mode) w.fill(" IN {} MODE", to_sql(*lock_mode));
  if (nowait) w.write(" NOWAIT");
}

// Both COMMENT forms double the quotes of their text, so that a comment can
// never end its literal early in the fixed SQL.
void Comment::fmt(Writer& w) const {
  w.fill("COMMENT {}ON {} {} IS ", if_exists ? "IF EXISTS " : "", to_sql(object_type), object_name);
  // A missing comment is written as NULL, which is not the same as an empty text in quotes. A
  // present one has its quotes doubled, so it's becomes 'it''s'.
  if (comment) {
    w.put(QuotedText{*comment, '\''});
  } else {
    w.write("NULL");
  }
}

void CommentRoutine::fmt(Writer& w) const {
  // Here the blank leads IF EXISTS instead of following it, because the text after the placeholder
  // already starts with one.
  w.fill("COMMENT{} ON ROUTINE {} IS ", if_exists ? " IF EXISTS" : "", routine);
  if (comment) {
    w.put(QuotedText{*comment, '\''});
  } else {
    w.write("NULL");
  }
}

void FunctionDesc::fmt(Writer& w) const {
  w.put(name);
  // An empty argument list still writes "f()", while an absent one writes "f"; the first names a
  // function without arguments and the second gives no signature.
  if (args) w.fill("({})", SeparatedList(*args, ", "));
}

void Cache::fmt(Writer& w) const {
  if (table_flag) {
    w.fill("CACHE {} TABLE {}", *table_flag, table_name);
  } else {
    w.fill("CACHE TABLE {}", table_name);
  }
  if (!options.empty()) w.fill(" OPTIONS({})", SeparatedList(options, ", "));
  // AS and the query are separate fields, so the query is written with or without the word before
  // it.
  if (has_as) w.write(" AS");
  if (query) w.fill(" {}", *query);
}

void UNCache::fmt(Writer& w) const {
  w.fill("UNCACHE TABLE {}{}", if_exists ? "IF EXISTS " : "", table_name);
}

void RenameTable::fmt(Writer& w) const { w.fill("{} TO {}", old_name, new_name); }

void RenameTableStatement::fmt(Writer& w) const {
  w.fill("RENAME TABLE {}", SeparatedList(renames, ", "));
}

void AttachDatabase::fmt(Writer& w) const {
  w.fill("ATTACH {}{} AS {}", database ? "DATABASE " : "", database_file_name, schema_name);
}

void SecondaryRoles::fmt(Writer& w) const {
  if (holds_alternative<All>(kind)) {
    w.write("ALL");
  } else if (holds_alternative<None>(kind)) {
    w.write("NONE");
  } else {
    w.fill("{}", SeparatedList(get<List>(kind).names, ", "));
  }
}

void Use::fmt(Writer& w) const {
  qsql::visit(
      [&w](const auto& form) {
        using Form = std::decay_t<decltype(form)>;
        if constexpr (std::is_same_v<Form, Catalog>) {
          w.fill("USE CATALOG {}", form.name);
        } else if constexpr (std::is_same_v<Form, Schema>) {
          w.fill("USE SCHEMA {}", form.name);
        } else if constexpr (std::is_same_v<Form, Database>) {
          w.fill("USE DATABASE {}", form.name);
        } else if constexpr (std::is_same_v<Form, Warehouse>) {
          w.fill("USE WAREHOUSE {}", form.name);
        } else if constexpr (std::is_same_v<Form, Role>) {
          w.fill("USE ROLE {}", form.name);
        } else if constexpr (std::is_same_v<Form, SecondaryRoles>) {
          // Passes the whole form, not a name, because SecondaryRoles renders itself as ALL, NONE
          // or a list.
          w.fill("USE SECONDARY ROLES {}", form);
        } else if constexpr (std::is_same_v<Form, Object>) {
          w.fill("USE {}", form.name);
        } else {
          // Takes every alternative not tested above, so a new form of USE needs its own branch or
          // it is written as USE DEFAULT.
          w.write("USE DEFAULT");
        }
      },
      kind);
}

void ResetStatement::fmt(Writer& w) const {
  if (const auto* parameter = get_if<Reset::ConfigurationParameter>(&reset.kind)) {
    w.fill("RESET {}", parameter->name);
  } else {
    w.write("RESET ALL");
  }
}

void ExportData::fmt(Writer& w) const {
  w.write("EXPORT DATA ");
  if (connection) w.fill("WITH CONNECTION {} ", *connection);
  // OPTIONS is written even when the list is empty, unlike in Cache, where an empty list drops the
  // clause.
  w.fill("OPTIONS({}) AS {}", SeparatedList(options, ", "), query);
}

void AttachDuckDBDatabaseOption::fmt(Writer& w) const {
  if (const auto* type = get_if<Type>(&kind)) return w.fill("TYPE {}", type->name);
  // Three states are kept apart: no value writes the bare READ_ONLY, while a given value is
  // spelled out as true or false.
  const std::optional<bool> value = get<ReadOnly>(kind).value;
  w.write("READ_ONLY");
  if (value) w.write(*value ? " true" : " false");
}

void AttachDuckDBDatabase::fmt(Writer& w) const {
  w.fill("ATTACH{}{} {}", database ? " DATABASE" : "", if_not_exists ? " IF NOT EXISTS" : "",
         database_path);
  if (database_alias) w.fill(" AS {}", *database_alias);
  // Options go in one pair of parentheses after the alias, as in "ATTACH DATABASE 'f' AS d (TYPE
  // t, READ_ONLY)".
  if (!attach_options.empty()) w.fill(" ({})", SeparatedList(attach_options, ", "));
}

void DetachDuckDBDatabase::fmt(Writer& w) const {
  w.fill("DETACH{}{} {}", database ? " DATABASE" : "", if_exists ? " IF EXISTS" : "",
         database_alias);
}

void Deduplicate::fmt(Writer& w) const {
  // The bare word and the BY form are both a present Deduplicate; OptimizeTable leaves the clause
  // out only when it holds none.
  if (const auto* by = get_if<ByExpression>(&kind)) return w.fill("DEDUPLICATE BY {}", by->expr);
  w.write("DEDUPLICATE");
}

void OptimizeTable::fmt(Writer& w) const {
  w.write("OPTIMIZE");
  if (has_table_keyword) w.write(" TABLE");
  w.fill(" {}", name);
  if (on_cluster) w.fill(" ON CLUSTER {}", *on_cluster);
  // Only a blank is added, so the partition has to bring its own keyword, as the deduplicate
  // clause does.
  if (partition) w.fill(" {}", *partition);
  if (include_final) w.write(" FINAL");
  if (deduplicate) w.fill(" {}", *deduplicate);
  if (predicate) w.fill(" WHERE {}", *predicate);
  // Only an absent list drops the clause; unlike the partition lists above, there is no test for
  // an empty one.
  if (zorder) w.fill(" ZORDER BY ({})", SeparatedList(*zorder, ", "));
}

}  // namespace qsql
