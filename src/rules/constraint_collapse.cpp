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
#include "rules/table_history.h"
#include "util/ascii.h"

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

const std::vector<qsql::IndexColumn>& key_columns(const qsql::TableConstraint& constraint) {
  if (const auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) return unique->columns;
  return qsql::get<qsql::PrimaryKeyConstraint>(constraint.kind).columns;
}

// The operations that leave a table's rows and columns as they are: pg_dump
// writes them between a table's CREATE TABLE and its keys. Any other (a
// column dropped, renamed, retyped, made NOT NULL, a partition attached) may
// be what makes the rows fit a key added after it, or make the key mean other
// columns than the CREATE TABLE's: such a key stays in its ALTER TABLE. A
// column added leaves the others as they were, and stops only a key over it
// (`added_column`).
bool keeps_rows_and_columns(const qsql::AlterTableOperation& operation) {
  using Operation = qsql::AlterTableOperation;
  if (const auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
    return std::none_of(added->column_def.options.begin(), added->column_def.options.end(),
                        [](const qsql::ColumnOptionDef& option) {
                          return qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind) ||
                                 qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind);
                        });
  }
  if (const auto* altered = qsql::get_if<Operation::AlterColumn>(&operation.kind)) {
    using Column = qsql::AlterColumnOperation;
    return qsql::holds_alternative<Column::SetDefault>(altered->op.kind) ||
           qsql::holds_alternative<Column::DropDefault>(altered->op.kind) ||
           qsql::holds_alternative<Column::SetStorage>(altered->op.kind) ||
           qsql::holds_alternative<Column::AddGenerated>(altered->op.kind);
  }
  return qsql::holds_alternative<Operation::AddConstraint>(operation.kind) ||
         qsql::holds_alternative<Operation::AlterConstraint>(operation.kind) ||
         qsql::holds_alternative<Operation::ValidateConstraint>(operation.kind) ||
         qsql::holds_alternative<Operation::RenameConstraint>(operation.kind) ||
         qsql::holds_alternative<Operation::DropConstraint>(operation.kind) ||
         qsql::holds_alternative<Operation::DropPrimaryKey>(operation.kind) ||
         qsql::holds_alternative<Operation::RenameTable>(operation.kind) ||
         qsql::holds_alternative<Operation::OwnerTo>(operation.kind) ||
         qsql::holds_alternative<Operation::ReplicaIdentity>(operation.kind) ||
         qsql::holds_alternative<Operation::SetOptionsParens>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableRowLevelSecurity>(operation.kind) ||
         qsql::holds_alternative<Operation::DisableRowLevelSecurity>(operation.kind) ||
         qsql::holds_alternative<Operation::ForceRowLevelSecurity>(operation.kind) ||
         qsql::holds_alternative<Operation::NoForceRowLevelSecurity>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableTrigger>(operation.kind) ||
         qsql::holds_alternative<Operation::DisableTrigger>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableAlwaysTrigger>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableReplicaTrigger>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableRule>(operation.kind) ||
         qsql::holds_alternative<Operation::DisableRule>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableAlwaysRule>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableReplicaRule>(operation.kind);
}

std::optional<std::string> added_column(const qsql::AlterTableOperation& operation) {
  const auto* added = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind);
  if (added == nullptr) return std::nullopt;
  return normalized_ident_name(added->column_def.name);
}

// Whether the operation drops a key: a key added after it may be the one
// dropped, added anew, which folded before the drop would be dropped with it
// or clash with the one dropped.
bool drops_key(const qsql::AlterTableOperation& operation) {
  return qsql::holds_alternative<qsql::AlterTableOperation::DropConstraint>(operation.kind) ||
         qsql::holds_alternative<qsql::AlterTableOperation::DropPrimaryKey>(operation.kind);
}

// The first words of the statements that may change rows (a DO block, CALL,
// a data-changing WITH), for one that did not parse.
constexpr std::string_view ROW_CHANGING_WORDS[] = {"do", "call", "update", "delete", "truncate", "merge", "insert",
                                                   "with"};

// A statement that changes rows other than by adding them, of any table: a
// cascading foreign key or a trigger carries a change of one table into
// another, so a key is not folded ahead of any of them. An INSERT with ON
// CONFLICT counts: with the key in place sooner, it skips or updates rows the
// script inserts.
bool changes_rows(const qsql::Statement& statement) {
  if (const auto* insert = qsql::get_if<qsql::Box<qsql::Insert>>(&statement.kind)) return (*insert)->on.has_value();
  // A common table of a query may be an UPDATE or DELETE.
  if (const auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&statement.kind)) return (*query)->with.has_value();
  // A procedure may change any rows.
  return qsql::holds_alternative<qsql::Box<qsql::Function>>(statement.kind) ||
         qsql::holds_alternative<qsql::Box<qsql::Update>>(statement.kind) ||
         qsql::holds_alternative<qsql::Box<qsql::Delete>>(statement.kind) ||
         qsql::holds_alternative<qsql::Box<qsql::Merge>>(statement.kind) ||
         qsql::holds_alternative<qsql::Box<qsql::Truncate>>(statement.kind);
}

// A statement that did not parse but, by its first word, may change rows.
bool may_change_rows(const ParsedChunk& parsed) {
  if (parsed.parse.ok() || parsed.chunk.meta_command) return false;
  const std::string_view text = parsed.chunk.text.view();
  std::size_t end = 0;
  while (end < text.size() && qsql::is_ascii_letter(static_cast<unsigned char>(text[end]))) ++end;
  const std::string_view word = text.substr(0, end);
  return std::any_of(std::begin(ROW_CHANGING_WORDS), std::end(ROW_CHANGING_WORDS),
                     [&](std::string_view changing) { return qsql::ascii_eq_ignore_case(word, changing); });
}

// The columns of a key, by name in their order; none for a key over an
// expression.
using KeyColumns = std::optional<std::vector<std::string>>;

KeyColumns columns_of_key(const std::vector<qsql::IndexColumn>& columns) {
  std::vector<std::string> names;
  for (const qsql::IndexColumn& key : columns) {
    std::optional<std::string> column = expr_identifier_normalized_name(key.column.expr);
    if (!column) return std::nullopt;
    names.push_back(std::move(*column));
  }
  return names;
}

// What the passes know of a table the script creates, from its CREATE TABLE
// to the ALTER TABLEs that add its keys.
struct TableState {
  // As its CREATE TABLE names it.
  std::string name;
  std::size_t chunk = 0;
  bool keyed = false;
  bool reshaped = false;
  bool key_dropped = false;
  // By ALTER TABLE since.
  std::vector<std::string> added_columns;
  // Its PRIMARY KEY and UNIQUE keys over named columns, declared or folded.
  std::vector<std::vector<std::string>> keys;
};

TableState state_of(const qsql::CreateTable& table, std::string name, std::size_t chunk) {
  TableState state{std::move(name), chunk};
  for (const qsql::ColumnDef& column : table.columns) {
    for (const qsql::ColumnOptionDef& option : column.options) {
      const bool primary = qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind);
      const bool unique = qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind);
      state.keyed = state.keyed || primary;
      if (primary || unique) state.keys.push_back({normalized_ident_name(column.name)});
    }
  }
  for (const qsql::TableConstraint& constraint : table.constraints) {
    const bool primary = qsql::holds_alternative<qsql::PrimaryKeyConstraint>(constraint.kind);
    if (!primary && !qsql::holds_alternative<qsql::UniqueConstraint>(constraint.kind)) continue;
    state.keyed = state.keyed || primary;
    if (KeyColumns columns = columns_of_key(key_columns(constraint))) state.keys.push_back(std::move(*columns));
  }
  return state;
}

// PostgreSQL makes one index of a CREATE TABLE's keys over the same columns
// in the same order, the primary key if one of them is, under one of their
// names: the other key is gone, and a later DROP CONSTRAINT of it drops the
// one left or fails. Such a key stays in its ALTER TABLE, where PostgreSQL
// builds an index of its own for it.
bool merges_with_a_key(const TableState& table, const qsql::TableConstraint& constraint) {
  const KeyColumns columns = columns_of_key(key_columns(constraint));
  return !columns || std::find(table.keys.begin(), table.keys.end(), *columns) != table.keys.end();
}

// Whether the key may go into the CREATE TABLE that made its table.
bool foldable(const TableState& table, const NormalizedTableName& name, const qsql::TableConstraint& constraint,
              const CollapseKind& kind, std::optional<std::size_t> last_row_change) {
  // PostgreSQL names a key after the table it is added to: folded into the
  // CREATE TABLE of a table renamed since, an unnamed key would take the old
  // name.
  if (table.name != name.table) return false;
  // A table has one primary key: one added later replaces a key the table
  // lost since, and folded beside it would make the table fail at load.
  if (&kind == &PRIMARY_KEY && table.keyed) return false;
  if (table.reshaped || table.key_dropped) return false;
  if (last_row_change && *last_row_change >= table.chunk) return false;
  const auto added_since = [&](const qsql::IndexColumn& key) {
    const std::optional<std::string> column = expr_identifier_normalized_name(key.column.expr);
    return column && std::find(table.added_columns.begin(), table.added_columns.end(), *column) !=
                         table.added_columns.end();
  };
  if (std::any_of(key_columns(constraint).begin(), key_columns(constraint).end(), added_since)) return false;
  return !merges_with_a_key(table, constraint);
}

// Each ALTER TABLE goes to the CREATE TABLE that made the table its name
// holds at its line, where nothing between them changed the table's rows or
// columns.
// The keys of `folded_before`, the UNIQUE keys a PRIMARY KEY's finder takes
// as folded already: the fix road has folded them when it looks, the lint
// road not, and both must find the same.
std::vector<ConstraintCollapse> find_collapses(const std::vector<ParsedChunk>& chunks, const CollapseKind& kind,
                                               const std::vector<ConstraintCollapse>& folded_before = {}) {
  const ChunkStatements parsed = statements_of_chunks(chunks);
  std::vector<ConstraintCollapse> candidates;
  const bool any_added = std::any_of(parsed.statements.begin(), parsed.statements.end(), [&](const auto* statement) {
    const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement->kind);
    return alter != nullptr && added_constraint(**alter, kind) != nullptr;
  });
  if (!any_added) return candidates;
  std::vector<TableState> tables;
  TableHistory history;
  // By chunk: a CREATE TABLE in the chunk of a change counts as before it.
  std::optional<std::size_t> last_row_change;
  std::size_t unparsed = 0;
  for (std::size_t n = 0; n < parsed.statements.size(); ++n) {
    const qsql::Statement& statement = *parsed.statements[n];
    for (; unparsed < parsed.chunk_indices[n]; ++unparsed) {
      if (may_change_rows(chunks[unparsed])) last_row_change = unparsed;
    }
    if (changes_rows(statement)) last_row_change = parsed.chunk_indices[n];
    if (const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
      std::optional<NormalizedTableName> name = normalized_table_name((*create)->name);
      if (!name) continue;
      history.create(*name, tables.size());
      TableState& state = tables.emplace_back(state_of(**create, name->table, parsed.chunk_indices[n]));
      for (const ConstraintCollapse& folded : folded_before) {
        if (folded.create_chunk != state.chunk) continue;
        if (KeyColumns columns = columns_of_key(key_columns(folded.constraint))) state.keys.push_back(*columns);
      }
      continue;
    }
    const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
    if (alter == nullptr) {
      history.follow(statement);
      continue;
    }
    std::optional<NormalizedTableName> name = normalized_table_name((*alter)->name);
    const std::optional<std::size_t> table = name ? history.live(*name) : std::nullopt;
    if (table) {
      TableState& state = tables[*table];
      if (const qsql::TableConstraint* constraint = added_constraint(**alter, kind)) {
        if (foldable(state, *name, *constraint, kind, last_row_change)) {
          candidates.push_back(ConstraintCollapse{*constraint, std::move(*name), state.chunk, parsed.chunk_indices[n]});
          state.keyed = state.keyed || &kind == &PRIMARY_KEY;
          if (KeyColumns columns = columns_of_key(key_columns(*constraint))) state.keys.push_back(std::move(*columns));
        }
      }
      for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
        state.key_dropped = state.key_dropped || drops_key(operation);
        state.reshaped = state.reshaped || !keeps_rows_and_columns(operation);
        if (std::optional<std::string> column = added_column(operation)) state.added_columns.push_back(*column);
      }
    }
    history.follow(statement);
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

bool collapse_reads(const qsql::Statement& statement) {
  if (changes_rows(statement) || TableHistory::changes_names(statement)) return true;
  if (qsql::holds_alternative<qsql::Box<qsql::CreateTable>>(statement.kind)) return true;
  const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
  if (alter == nullptr) return false;
  return added_constraint(**alter, UNIQUE) != nullptr || added_constraint(**alter, PRIMARY_KEY) != nullptr ||
         std::any_of((*alter)->operations.begin(), (*alter)->operations.end(),
                     [](const qsql::AlterTableOperation& operation) {
                       return drops_key(operation) || !keeps_rows_and_columns(operation);
                     });
}

std::vector<ConstraintCollapse> find_unique_collapses(const std::vector<ParsedChunk>& chunks) {
  return find_collapses(chunks, UNIQUE);
}

std::vector<ConstraintCollapse> find_primary_key_collapses(const std::vector<ParsedChunk>& chunks) {
  return find_collapses(chunks, PRIMARY_KEY, find_collapses(chunks, UNIQUE));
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
