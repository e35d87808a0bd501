#include "rules/create_index_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "ast/create_index.h"
#include "ast/create_table.h"
#include "rules/index_volatile_functions.h"
#include "rules/known_tables.h"
#include "rules/name_match.h"
#include "rules/rule_report.h"
#include "util/ascii.h"
#include "util/writer.h"

namespace qlint {

namespace {

constexpr std::string_view BACKGROUND_BUILD =
    " — the index builds in the background and is NOT ready when the statement returns; wait via sys.jobs before "
    "relying on it, and a UNIQUE build can still fail later on a duplicate";

void make_async(qsql::CreateIndex& index, std::string_view statement_text, std::vector<Diagnostic>& diagnostics) {
  if (index.concurrently) {
    index.concurrently = false;
    index.async = true;
    report(diagnostics, RuleId::IndexConcurrently, line_of(statement_text, "concurrently"),
           "CREATE INDEX CONCURRENTLY is not supported in Quelvo.", "Use CREATE INDEX ASYNC instead of CONCURRENTLY.",
           fixed_with_warning(fmt::format("Replaced CONCURRENTLY with ASYNC{}", BACKGROUND_BUILD)));
    return;
  }
  if (index.async) return;
  index.async = true;
  const std::string name = index.name ? qsql::to_string(*index.name) : std::string();
  // Made once; every such finding holds it without a copy.
  static const std::string ADDED_ASYNC = fmt::format("Added ASYNC keyword to CREATE INDEX{}", BACKGROUND_BUILD);
  report(diagnostics, RuleId::IndexAsync, line_of(statement_text, "index"),
         fmt::format("CREATE INDEX without ASYNC is not supported in Quelvo.{}",
                     name.empty() ? std::string() : fmt::format(" Index: {}", name)),
         "Use `CREATE INDEX ASYNC ...` instead.",
         fixed_with_warning(SharedText::lasting(ADDED_ASYNC)));
}

// The method of the USING clause, else of the first USING index option.
std::optional<qsql::IndexType> written_method(const qsql::CreateIndex& index) {
  if (index.using_) return index.using_;
  for (const qsql::IndexOption& option : index.index_options) {
    if (const auto* using_ = qsql::get_if<qsql::IndexOption::Using>(&option.kind)) return using_->index_type;
  }
  return std::nullopt;
}

void drop_method(qsql::CreateIndex& index) {
  index.using_.reset();
  std::erase_if(index.index_options, [](const qsql::IndexOption& option) {
    return qsql::holds_alternative<qsql::IndexOption::Using>(option.kind);
  });
}

bool is_btree(std::string_view method) { return qsql::ascii_eq_ignore_case(method, "btree"); }

// The name of a WITH (name = value) storage parameter, lower-cased.
std::string parameter_name(const qsql::Expr& parameter) {
  const std::string text = qsql::to_string(parameter);
  return qsql::ascii_lower(std::string_view(text).substr(0, text.find_first_of(" =")));
}

// The built-in types without a default btree operator class: an index on a
// column of one of them needs its own method.
bool lacks_btree_class(const qsql::DataType& type) {
  std::string name = qsql::ascii_lower(qsql::to_string(type));
  if (name.starts_with("pg_catalog.")) name.erase(0, 11);
  static constexpr std::string_view NO_BTREE[] = {"point", "line",   "lseg", "box", "path",
                                                  "polygon", "circle", "json", "xml"};
  return std::find(std::begin(NO_BTREE), std::end(NO_BTREE), name) != std::end(NO_BTREE);
}

// A key column whose type btree cannot index, looked up in the table's
// CREATE TABLE; the suggestion that names it, or nothing.
std::optional<std::string> key_without_btree_class(const qsql::CreateIndex& index, const KnownTables* tables) {
  const std::vector<qsql::ColumnDef>* columns = tables == nullptr ? nullptr : tables->columns_of(index.table_name);
  if (columns == nullptr) return std::nullopt;
  for (const qsql::IndexColumn& key : index.columns) {
    const std::optional<std::string> name = expr_identifier_normalized_name(key.column.expr);
    if (!name) continue;
    for (const qsql::ColumnDef& column : *columns) {
      if (normalized_ident_name(column.name) != *name || !lacks_btree_class(column.data_type)) continue;
      return fmt::format(
          "Column `{}` has the type {}, which a btree index cannot index: rewrite the index without it, or leave "
          "the index out.",
          *name, qsql::to_string(column.data_type));
    }
  }
  return std::nullopt;
}

// What a key or a storage parameter of another method's index holds that a
// btree index cannot take: an operator class (jsonb_path_ops, gin_trgm_ops)
// or a parameter btree does not know (pages_per_range, fastupdate); the
// suggestion that names it, or nothing.
std::optional<std::string> tied_to_method(const qsql::CreateIndex& index, std::string_view method,
                                          const KnownTables* tables) {
  for (const qsql::IndexColumn& key : index.columns) {
    if (!key.operator_class) continue;
    return fmt::format(
        "Operator class `{}` belongs to {} and cannot be used by a btree index: rewrite the index without it, or "
        "leave the index out.",
        qsql::to_string(*key.operator_class), method);
  }
  for (const qsql::Expr& parameter : index.with) {
    const std::string name = parameter_name(parameter);
    if (name == "fillfactor" || name == "deduplicate_items") continue;
    return fmt::format(
        "Storage parameter `{}` belongs to {} and cannot be used by a btree index: rewrite the index without it, or "
        "leave the index out.",
        name, method);
  }
  return key_without_btree_class(index, tables);
}

std::string using_message(std::string_view method) {
  return fmt::format(
      "Quelvo does not support the USING clause in CREATE INDEX (found USING {}). Remove it — btree is used "
      "automatically.",
      method);
}

void remove_method(qsql::CreateIndex& index, std::string_view statement_text, std::vector<Diagnostic>& diagnostics,
                   const KnownTables* tables) {
  const std::optional<qsql::IndexType> method = written_method(index);
  if (!method) return;
  const std::string m = qsql::to_string(*method);
  // Dropping the method alone would leave its operator classes or parameters
  // on a btree index, which PostgreSQL refuses: the index keeps its method.
  if (const std::optional<std::string> tied = is_btree(m) ? std::nullopt : tied_to_method(index, m, tables)) {
    report(diagnostics, RuleId::IndexUsing, line_of(statement_text, "using"), using_message(m), *tied, unfixable());
    return;
  }
  drop_method(index);
  report(diagnostics, RuleId::IndexUsing, line_of(statement_text, "using"), using_message(m),
         "Remove the USING clause. Quelvo uses btree indexes by default.",
         is_btree(m) ? fixed(fmt::format("Removed USING {} clause (btree is the default)", m))
                     : fixed_with_warning(fmt::format("Removed USING {} clause — Quelvo only supports btree indexes", m)));
}

void remove_sort_directions(qsql::CreateIndex& index, std::string_view statement_text,
                            std::vector<Diagnostic>& diagnostics) {
  for (qsql::IndexColumn& key : index.columns) {
    std::optional<qsql::OrderBySort>& sort = key.column.options.sort;
    if (!sort || qsql::holds_alternative<qsql::OrderBySort::Using>(sort->kind)) continue;
    const bool ascending = qsql::holds_alternative<qsql::OrderBySort::Asc>(sort->kind);
    sort.reset();
    report(diagnostics, RuleId::IndexSortDirection, line_of(statement_text, ascending ? "asc" : "desc"),
           fmt::format("Index key sort direction {} is not supported in Quelvo.", ascending ? "ASC" : "DESC"),
           "Remove explicit ASC or DESC. NULLS FIRST/LAST may be retained.",
           ascending ? fixed("Removed explicit ASC index-key direction")
                     : fixed_with_warning(
                           "Removed DESC index-key direction; Quelvo does not support descending index keys"));
  }
}

}  // namespace

void check_create_index(qsql::CreateIndex& index, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics, const KnownTables* tables) {
  make_async(index, statement_text, diagnostics);
  remove_method(index, statement_text, diagnostics, tables);
  remove_sort_directions(index, statement_text, diagnostics);
  check_index_volatile_functions(index, statement_text, diagnostics);
}

}  // namespace qlint
