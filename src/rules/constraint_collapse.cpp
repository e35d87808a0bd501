#include "rules/constraint_collapse.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "rules/chunk_finding.h"
#include "rules/chunk_list.h"
#include "rules/known_tables.h"
#include "rules/name_index.h"
#include "rules/name_match.h"
#include "rules/rendered_chunk.h"

namespace qlint {

namespace {

// What sets the UNIQUE and the PRIMARY KEY collapse apart.
struct CollapseKind {
  std::size_t constraint_index;  // of the constraint in TableConstraint's variant
  std::string_view text;
  RuleId rule;
};

const CollapseKind UNIQUE{0, "UNIQUE", RuleId::AlterAddUniqueCollapse};
const CollapseKind PRIMARY_KEY{1, "PRIMARY KEY", RuleId::AlterAddPrimaryKeyCollapse};

static_assert(std::is_same_v<qsql::variant_alternative_t<0, decltype(qsql::TableConstraint::kind)>,
                             qsql::UniqueConstraint>);
static_assert(std::is_same_v<qsql::variant_alternative_t<1, decltype(qsql::TableConstraint::kind)>,
                             qsql::PrimaryKeyConstraint>);

// The constraint of an ALTER TABLE whose single operation adds one of the
// kind; its name, NOT VALID, ONLY and IF EXISTS do not matter.
const qsql::TableConstraint* added_constraint(const qsql::AlterTable& alter, const CollapseKind& kind) {
  if (alter.operations.size() != 1) return nullptr;
  const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&alter.operations.front().kind);
  if (add == nullptr || add->constraint.kind.index() != kind.constraint_index) return nullptr;
  return &add->constraint;
}

// An ALTER TABLE that adds a constraint of the kind.
struct AddedConstraint {
  std::size_t statement = 0;
  const qsql::TableConstraint* constraint = nullptr;
  NormalizedTableName table;
};

const std::vector<qsql::IndexColumn>& key_columns(const qsql::TableConstraint& constraint) {
  if (const auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) return unique->columns;
  return qsql::get<qsql::PrimaryKeyConstraint>(constraint.kind).columns;
}

// The columns an ALTER TABLE's operation drops, renames or gives another
// type: a key over one of them added after it means another column than the
// CREATE TABLE's, which it must not move into.
std::vector<std::string> reshaped_columns(const qsql::AlterTableOperation& operation) {
  using Operation = qsql::AlterTableOperation;
  if (const auto* dropped = qsql::get_if<Operation::DropColumn>(&operation.kind)) {
    std::vector<std::string> columns;
    for (const qsql::Ident& name : dropped->column_names) columns.push_back(normalized_ident_name(name));
    return columns;
  }
  if (const auto* renamed = qsql::get_if<Operation::RenameColumn>(&operation.kind)) {
    return {normalized_ident_name(renamed->old_column_name), normalized_ident_name(renamed->new_column_name)};
  }
  if (const auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
    return {normalized_ident_name(changed->old_name), normalized_ident_name(changed->new_name)};
  }
  if (const auto* modified = qsql::get_if<Operation::ModifyColumn>(&operation.kind)) {
    return {normalized_ident_name(modified->col_name)};
  }
  const auto* altered = qsql::get_if<Operation::AlterColumn>(&operation.kind);
  if (altered != nullptr && qsql::holds_alternative<qsql::AlterColumnOperation::SetDataType>(altered->op.kind)) {
    return {normalized_ident_name(altered->column_name)};
  }
  return {};
}

// Whether the operation drops a key: a key added after it may be the one
// dropped, added anew, which folded before the drop would be dropped with it
// or clash with the one dropped.
bool drops_key(const qsql::AlterTableOperation& operation) {
  return qsql::holds_alternative<qsql::AlterTableOperation::DropConstraint>(operation.kind) ||
         qsql::holds_alternative<qsql::AlterTableOperation::DropPrimaryKey>(operation.kind);
}

// A table has one primary key: one added later replaces a key the table lost
// since, and folded beside it would make the table fail at load.
bool declares_primary_key(const qsql::CreateTable& table) {
  const auto keyed = [](const qsql::ColumnDef& column) {
    return std::any_of(column.options.begin(), column.options.end(), [](const qsql::ColumnOptionDef& option) {
      return qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind);
    });
  };
  return std::any_of(table.constraints.begin(), table.constraints.end(),
                     [](const qsql::TableConstraint& constraint) {
                       return qsql::holds_alternative<qsql::PrimaryKeyConstraint>(constraint.kind);
                     }) ||
         std::any_of(table.columns.begin(), table.columns.end(), keyed);
}

bool keys_any_of(const qsql::TableConstraint& constraint, const std::vector<std::string>& columns) {
  return std::any_of(key_columns(constraint).begin(), key_columns(constraint).end(), [&](const qsql::IndexColumn& key) {
    const std::optional<std::string> column = expr_identifier_normalized_name(key.column.expr);
    return column && std::find(columns.begin(), columns.end(), *column) != columns.end();
  });
}

// Each ALTER TABLE goes to the earliest CREATE TABLE of its name before it.
// The ALTER TABLEs are found first, so that only the CREATE TABLEs of their
// tables are indexed: most scripts add few UNIQUE constraints, and some no
// PRIMARY KEY.
std::vector<ConstraintCollapse> find_collapses(const std::vector<ParsedChunk>& chunks, const CollapseKind& kind) {
  const ChunkStatements parsed = statements_of_chunks(chunks);
  std::vector<AddedConstraint> added;
  AskedNames asked;
  for (std::size_t n = 0; n < parsed.statements.size(); ++n) {
    const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&parsed.statements[n]->kind);
    if (alter == nullptr) continue;
    const qsql::TableConstraint* constraint = added_constraint(**alter, kind);
    if (constraint == nullptr) continue;
    std::optional<NormalizedTableName> name = normalized_table_name((*alter)->name);
    if (!name) continue;
    asked.ask(name->table);
    added.push_back(AddedConstraint{n, constraint, std::move(*name)});
  }
  std::vector<ConstraintCollapse> candidates;
  if (added.empty()) return candidates;
  candidates.reserve(added.size());
  NameIndex tables(std::move(asked));
  std::vector<std::size_t> table_chunks;
  // Of each table's CREATE TABLE, whether it declares a primary key already.
  std::vector<bool> table_keyed;
  // By table, as the tables' ALTER TABLEs left them so far: the columns
  // reshaped, and whether a key was dropped.
  std::unordered_map<std::string, std::vector<std::string>> reshaped;
  std::unordered_set<std::string> keys_dropped;
  auto next = added.begin();
  for (std::size_t n = 0; n < parsed.statements.size() && next != added.end(); ++n) {
    if (next->statement == n) {
      const auto table = tables.first(next->table.schema, name_key({next->table.table}));
      const auto table_reshaped = reshaped.find(next->table.table);
      const bool second_primary_key = &kind == &PRIMARY_KEY && table && table_keyed[*table];
      if (table && !second_primary_key && !keys_dropped.contains(next->table.table) &&
          (table_reshaped == reshaped.end() || !keys_any_of(*next->constraint, table_reshaped->second))) {
        candidates.push_back(ConstraintCollapse{*next->constraint, std::move(next->table), table_chunks[*table],
                                                parsed.chunk_indices[n]});
      }
      ++next;
      continue;
    }
    if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&parsed.statements[n]->kind)) {
      std::optional<NormalizedTableName> name = normalized_table_name((*alter)->name);
      if (!name || !tables.indexes_table(name->table)) continue;
      std::vector<std::string>& table_columns = reshaped[name->table];
      for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
        if (drops_key(operation)) keys_dropped.insert(name->table);
        std::vector<std::string> columns = reshaped_columns(operation);
        table_columns.insert(table_columns.end(), columns.begin(), columns.end());
      }
      continue;
    }
    const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&parsed.statements[n]->kind);
    if (create == nullptr) continue;
    std::optional<NormalizedTableName> name = normalized_table_name((*create)->name);
    if (!name || !tables.indexes_table(name->table)) continue;
    tables.add(name->schema, name_key({name->table}), table_chunks.size());
    table_chunks.push_back(parsed.chunk_indices[n]);
    table_keyed.push_back(declares_primary_key(**create));
  }
  return candidates;
}

const CollapseKind& kind_of(const ConstraintCollapse& collapse) {
  return collapse.constraint.kind.index() == UNIQUE.constraint_index ? UNIQUE : PRIMARY_KEY;
}

Diagnostic collapse_finding(const ConstraintCollapse& candidate, const StatementChunk& alter, bool done) {
  const CollapseKind& kind = kind_of(candidate);
  const std::string& table = candidate.table.table;
  return chunk_finding(
      kind.rule, alter,
      fmt::format("ALTER TABLE ADD CONSTRAINT ... {} on `{}` is not supported in Quelvo. Define {} inline on the "
                  "CREATE TABLE.",
                  kind.text, table, kind.text),
      fmt::format("{} the {} constraint into the `CREATE TABLE {}` definition.", done ? "Moved" : "Move", kind.text,
                  table),
      FixResult{FixResult::Fixed{fmt::format("Folded `{}` {} constraint into the CREATE TABLE definition.", table,
                                             kind.text)}});
}

bool names_match(const NormalizedTableName& a, const NormalizedTableName& b) {
  return a.table == b.table && (!a.schema || !b.schema || *a.schema == *b.schema);
}

// A key over a column the CREATE TABLE does not declare (one a later ALTER
// TABLE adds) would make the table itself fail at load: such a key stays in
// its ALTER TABLE. The columns the INHERITS fix writes into the table are
// declared by the time it loads.
bool declares_key_columns(const qsql::CreateTable& table, std::span<const std::string> inherited,
                          const qsql::TableConstraint& constraint) {
  return std::all_of(key_columns(constraint).begin(), key_columns(constraint).end(), [&](const qsql::IndexColumn& key) {
    const std::optional<std::string> column = expr_identifier_normalized_name(key.column.expr);
    return !column || std::find(inherited.begin(), inherited.end(), *column) != inherited.end() ||
           std::any_of(table.columns.begin(), table.columns.end(), [&](const qsql::ColumnDef& declared) {
             return normalized_ident_name(declared.name) == *column;
           });
  });
}

// Appends the constraint to the first CREATE TABLE of the candidate's table.
bool append_constraint(std::vector<qsql::Statement>& statements, const ConstraintCollapse& candidate,
                       const InheritedColumnNames* inherited) {
  for (std::size_t n = 0; n < statements.size(); ++n) {
    auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statements[n].kind);
    if (create == nullptr) continue;
    std::optional<NormalizedTableName> name = normalized_table_name((*create)->name);
    if (!name || !names_match(*name, candidate.table)) continue;
    const std::span<const std::string> inherited_names =
        inherited == nullptr ? std::span<const std::string>() : inherited->of(candidate.create_chunk, n);
    if (!declares_key_columns(**create, inherited_names, candidate.constraint)) return false;
    (*create)->constraints.push_back(candidate.constraint);
    return true;
  }
  return false;
}

// Folds the candidates of one CREATE TABLE, in script order, with one
// rendering of the table: a rendering and a parse of the whole table for each
// of them cost the square of their number, and a script that repeats a
// table's name (copies of one dump) folds every copy's key into its first
// CREATE TABLE. When the table cannot be written with all of them, each is
// folded on its own, one after the other, as far as the table can be written.
void fold_into_table(const std::vector<ConstraintCollapse>& candidates, std::span<const std::size_t> table_candidates,
                     const InheritedColumnNames* inherited, std::vector<ParsedChunk>& chunks,
                     std::vector<bool>& folded) {
  ParsedChunk& table = chunks[candidates[table_candidates.front()].create_chunk];
  const bool written = rewrite_statements(table, [&](std::vector<qsql::Statement>& statements) {
    bool any = false;
    for (std::size_t n : table_candidates) {
      folded[n] = append_constraint(statements, candidates[n], inherited);
      any = any || folded[n];
    }
    return any;
  });
  if (written) return;
  for (std::size_t n : table_candidates) {
    folded[n] = rewrite_statements(table, [&](std::vector<qsql::Statement>& statements) {
      return append_constraint(statements, candidates[n], inherited);
    });
  }
}

bool inherits(const ParsedChunk& parsed) {
  if (!parsed.parse.ok()) return false;
  return std::any_of(parsed.parse.value().begin(), parsed.parse.value().end(), [](const qsql::Statement& statement) {
    const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind);
    return create != nullptr && (*create)->inherits && !(*create)->inherits->empty();
  });
}

// What the INHERITS fix will declare is read only where a key goes into a
// child: it reads every table of the database.
std::optional<InheritedColumnNames> inherited_columns_of_children(const std::vector<ConstraintCollapse>& candidates,
                                                                  const std::vector<ParsedChunk>& chunks) {
  const bool into_child = std::any_of(candidates.begin(), candidates.end(), [&](const ConstraintCollapse& candidate) {
    return inherits(chunks[candidate.create_chunk]);
  });
  if (!into_child) return std::nullopt;
  return InheritedColumnNames(chunks);
}

}  // namespace

bool reshapes_column(const qsql::AlterTableOperation& operation) { return !reshaped_columns(operation).empty(); }

std::vector<ConstraintCollapse> find_unique_collapses(const std::vector<ParsedChunk>& chunks) {
  return find_collapses(chunks, UNIQUE);
}

std::vector<ConstraintCollapse> find_primary_key_collapses(const std::vector<ParsedChunk>& chunks) {
  return find_collapses(chunks, PRIMARY_KEY);
}

void report_constraint_collapses(const std::vector<ConstraintCollapse>& collapses,
                                 const std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics) {
  for (const ConstraintCollapse& candidate : collapses) {
    diagnostics.push_back(collapse_finding(candidate, chunks[candidate.alter_chunk].chunk, false));
  }
}

void fold_constraint_collapses(const std::vector<ConstraintCollapse>& candidates, std::vector<ParsedChunk>& chunks,
                               std::vector<Diagnostic>& diagnostics) {
  std::vector<std::size_t> order(candidates.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return candidates[a].create_chunk < candidates[b].create_chunk;
  });
  std::vector<bool> folded(candidates.size(), false);
  const std::optional<InheritedColumnNames> inherited = inherited_columns_of_children(candidates, chunks);
  for (std::size_t first = 0; first < order.size();) {
    std::size_t last = first;
    while (last < order.size() && candidates[order[last]].create_chunk == candidates[order[first]].create_chunk) ++last;
    fold_into_table(candidates, std::span(order).subspan(first, last - first), inherited ? &*inherited : nullptr,
                    chunks, folded);
    first = last;
  }
  std::vector<std::size_t> removed;
  for (std::size_t n = 0; n < candidates.size(); ++n) {
    if (!folded[n]) continue;
    removed.push_back(candidates[n].alter_chunk);
    diagnostics.push_back(collapse_finding(candidates[n], chunks[candidates[n].alter_chunk].chunk, true));
  }
  remove_chunks(chunks, std::move(removed));
}

}  // namespace qlint
