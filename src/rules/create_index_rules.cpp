#include "rules/create_index_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "ast/create_index.h"
#include "ast/create_table.h"
#include "rules/index_volatile_functions.h"
#include "rules/known_tables.h"
#include "rules/name_match.h"
#include "rules/rule_report.h"
#include "text/secret_masking.h"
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

// The widest value of a type in bytes, as an index entry holds it; nothing
// for a type whose values have no bound, or one not known here.
std::optional<std::size_t> widest_value(const qsql::DataType& type) {
  std::string text = qsql::ascii_lower(qsql::to_string(type));
  if (text.starts_with("pg_catalog.")) text.erase(0, 11);
  // The type with its modifier taken out, and the modifier's first number.
  std::string bare;
  std::optional<std::size_t> modifier;
  const std::size_t open = text.find('(');
  const std::size_t close = open == std::string::npos ? std::string::npos : text.find(')', open);
  if (open == std::string::npos || close == std::string::npos) {
    bare = text;
  } else {
    bare = text.substr(0, open);
    while (!bare.empty() && bare.back() == ' ') bare.pop_back();
    bare += text.substr(close + 1);
    std::size_t value = 0;
    std::size_t at = open + 1;
    while (at < close && text[at] == ' ') ++at;
    const std::size_t digits = at;
    while (at < close && text[at] >= '0' && text[at] <= '9' && value < 100000) value = value * 10 + (text[at++] - '0');
    if (at > digits) modifier = value;
  }
  struct Fixed {
    std::string_view name;
    std::size_t bytes;
  };
  static constexpr Fixed FIXED[] = {
      {"smallint", 2}, {"int2", 2}, {"integer", 4}, {"int", 4}, {"int4", 4}, {"bigint", 8}, {"int8", 8},
      {"real", 4}, {"float4", 4}, {"double precision", 8}, {"float8", 8}, {"float", 8}, {"boolean", 1},
      {"bool", 1}, {"date", 4}, {"time", 8}, {"time without time zone", 8}, {"time with time zone", 12},
      {"timetz", 12}, {"timestamp", 8}, {"timestamp without time zone", 8}, {"timestamp with time zone", 8},
      {"timestamptz", 8}, {"interval", 16}, {"uuid", 16}, {"money", 8}, {"oid", 4}, {"inet", 22}, {"cidr", 22},
      {"macaddr", 6}, {"macaddr8", 8}, {"\"char\"", 1}, {"int4range", 17}, {"int8range", 25}, {"daterange", 17},
      {"tsrange", 25}, {"tstzrange", 25}};
  for (const Fixed& fixed_type : FIXED) {
    if (bare == fixed_type.name) return fixed_type.bytes;
  }
  // Characters of UTF-8 take up to four bytes each; CHAR alone holds one.
  static constexpr std::string_view CHARACTERS[] = {"char", "character", "bpchar", "varchar", "character varying"};
  for (std::string_view name : CHARACTERS) {
    if (bare != name) continue;
    if (modifier) return 4 * *modifier + 4;
    if (name == "char" || name == "character") return 8;
    return std::nullopt;
  }
  // Four digits take two bytes.
  if ((bare == "numeric" || bare == "decimal") && modifier) return *modifier / 2 + 12;
  return std::nullopt;
}

// The most an index entry of a btree index holds, past which it refuses the
// row, less room for the entry's own header.
constexpr std::size_t BTREE_ENTRY_BYTES = 2704 - 64;

// The suggestion that says why a btree index would refuse rows another
// method takes: a key, or an INCLUDE column, whose values have no bound
// below a btree entry's size, or whose type is not known here (an
// expression, a table the script does not create); nothing when every key is
// known to fit.
std::optional<std::string> key_too_wide_for_btree(const qsql::CreateIndex& index, std::string_view method,
                                                  const KnownTables* tables) {
  const std::vector<qsql::ColumnDef>* columns = tables == nullptr ? nullptr : tables->columns_of(index.table_name);
  const auto refused = [&](std::string_view what) {
    return fmt::format(
        "{} may hold values wider than a btree index entry takes (2704 bytes), which a {} index takes: as a btree "
        "index it would refuse those rows, so the index keeps its method; rewrite the index over keys of bounded "
        "width, or leave the index out.",
        what, method);
  };
  if (columns == nullptr) {
    return refused(fmt::format("The table `{}`, whose column types are not known here,",
                               qsql::to_string(index.table_name)));
  }
  const auto type_of = [&](const std::string& name) -> const qsql::DataType* {
    for (const qsql::ColumnDef& column : *columns) {
      if (normalized_ident_name(column.name) == name) return &column.data_type;
    }
    return nullptr;
  };
  std::size_t total = 0;
  const auto fits = [&](const std::string& name) -> std::optional<std::string> {
    const qsql::DataType* type = type_of(name);
    if (type == nullptr) return refused(fmt::format("Column `{}`, whose type is not known here,", name));
    const std::optional<std::size_t> bytes = widest_value(*type);
    if (!bytes) return refused(fmt::format("Column `{}` of type {}", name, qsql::to_string(*type)));
    total += *bytes;
    return std::nullopt;
  };
  for (const qsql::IndexColumn& key : index.columns) {
    const std::optional<std::string> name = expr_identifier_normalized_name(key.column.expr);
    if (!name) return refused(fmt::format("Key `{}`", mask_quotation(qsql::to_string(key.column.expr))));
    if (std::optional<std::string> wide = fits(*name)) return wide;
  }
  for (const qsql::Ident& included : index.include) {
    if (std::optional<std::string> wide = fits(normalized_ident_name(included))) return wide;
  }
  if (total > BTREE_ENTRY_BYTES) return refused("Its keys together");
  return std::nullopt;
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
  // on a btree index, which PostgreSQL refuses, or make a btree index of keys
  // it refuses rows of: the index keeps its method.
  std::optional<std::string> kept;
  if (!is_btree(m)) kept = tied_to_method(index, m, tables);
  if (!is_btree(m) && !kept) kept = key_too_wide_for_btree(index, m, tables);
  if (kept) {
    report(diagnostics, RuleId::IndexUsing, line_of(statement_text, "using"), using_message(m), *kept, unfixable());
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
