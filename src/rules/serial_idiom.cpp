#include "rules/serial_idiom.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "ast/ast_statements.h"
#include "rules/chunk_finding.h"
#include "rules/chunk_list.h"
#include "rules/column_checks.h"
#include "rules/created_relations.h"
#include "rules/default_changes.h"
#include "rules/default_copies.h"
#include "rules/default_sequence_name.h"
#include "rules/identity_sequence_refusals.h"
#include "rules/inline_identity.h"
#include "rules/name_index.h"
#include "rules/rendered_chunk.h"
#include "rules/sequence_call.h"
#include "rules/sequence_renames.h"
#include "rules/table_history.h"
#include "rules/widened_columns.h"
#include "util/ascii.h"
#include "util/writer.h"

namespace qlint {

namespace {

struct SerialDefault {
  std::string column;
  std::string column_normalized;
  NormalizedTableName table;
  QualifiedName sequence;
  std::size_t chunk = 0;
};

// ALTER TABLE t ALTER COLUMN c SET DEFAULT nextval('s'), alone in its statement.
// The statement's shape is read before its name: most ALTER TABLEs of a dump
// are of other shapes.
std::optional<SerialDefault> serial_default(const qsql::AlterTable& alter, std::size_t chunk) {
  if (alter.operations.size() != 1) return std::nullopt;
  const auto* column = qsql::get_if<qsql::AlterTableOperation::AlterColumn>(&alter.operations.front().kind);
  if (column == nullptr) return std::nullopt;
  const auto* set_default = qsql::get_if<qsql::AlterColumnOperation::SetDefault>(&column->op.kind);
  if (set_default == nullptr) return std::nullopt;
  const std::string* sequence = sequence_call_argument(set_default->value, "nextval");
  if (sequence == nullptr) return std::nullopt;
  std::optional<NormalizedTableName> table = normalized_table_name(alter.name);
  if (!table) return std::nullopt;
  return SerialDefault{column->column_name.value, normalized_ident_name(column->column_name), std::move(*table),
                       split_qualified_name(*sequence), chunk};
}

// The chunk of a statement other than the serial default that sets or
// drops the same column's default, if any.
std::optional<std::size_t> other_default_change(const DefaultChanges& changes, const SerialDefault& serial) {
  return changes.first_change(serial.table, serial.column_normalized, serial.chunk, &serial.sequence);
}

struct TableRecord {
  NormalizedTableName table;
  std::size_t chunk = 0;
  const qsql::CreateTable* create = nullptr;
};

struct SequenceRecord {
  QualifiedName sequence;
  std::size_t chunk = 0;
  const qsql::CreateSequence* create = nullptr;
};

// A column of a CREATE TABLE whose DEFAULT calls nextval itself.
struct InlineDraw {
  std::optional<std::string> sequence_schema;
  std::size_t chunk = 0;
  NormalizedTableName table;
  std::string column_normalized;
};

// The script's tables (by table and column name as written), sequences and
// serial defaults. Only the columns a serial default names are indexed.
struct SerialRecords {
  std::vector<TableRecord> tables;
  NameIndex tables_by_column;
  std::vector<SequenceRecord> sequences;
  NameIndex sequences_by_name;
  std::vector<SerialDefault> defaults;
  DefaultChanges default_changes;
  DefaultCopies default_copies;
  IdentitySequenceRefusals sequence_refusals;
  // By the name of the sequence they draw from, without its schema.
  std::unordered_map<std::string, std::vector<InlineDraw>> inline_draws;
};

// The columns the serial defaults name, as written, by normalized table name:
// the CREATE TABLE of any other table is passed over without a key made for
// each of its columns.
using AskedColumns = std::unordered_map<std::string, std::vector<std::string>>;

void add_table(SerialRecords& records, const AskedColumns& asked, const qsql::CreateTable& create,
               std::size_t chunk) {
  std::optional<NormalizedTableName> table = normalized_table_name(create.name);
  if (!table) return;
  const auto columns = asked.find(table->table);
  if (columns == asked.end()) return;
  const std::size_t record = records.tables.size();
  bool indexed = false;
  for (const qsql::ColumnDef& column : create.columns) {
    if (std::find(columns->second.begin(), columns->second.end(), column.name.value) == columns->second.end()) continue;
    records.tables_by_column.add(table->schema, name_key({table->table, column.name.value}), record);
    indexed = true;
  }
  if (indexed) records.tables.push_back(TableRecord{std::move(*table), chunk, &create});
}

void add_inline_draws(SerialRecords& records, const qsql::CreateTable& create, std::size_t chunk) {
  std::optional<NormalizedTableName> table;
  for (const qsql::ColumnDef& column : create.columns) {
    for (const qsql::ColumnOptionDef& option : column.options) {
      const auto* default_ = qsql::get_if<qsql::ColumnOption::Default>(&option.option.kind);
      const std::string* sequence = default_ == nullptr ? nullptr : sequence_call_argument(default_->expr, "nextval");
      if (sequence == nullptr) continue;
      if (!table) table = normalized_table_name(create.name);
      if (!table) return;
      QualifiedName drawn = split_qualified_name(*sequence);
      records.inline_draws[drawn.name].push_back(
          InlineDraw{std::move(drawn.schema), chunk, *table, normalized_ident_name(column.name)});
    }
  }
}

void add_sequence(SerialRecords& records, const qsql::CreateSequence& create, std::size_t chunk) {
  std::optional<NormalizedTableName> name = normalized_table_name(create.name);
  if (!name) return;
  records.sequences_by_name.add(name->schema, name_key({name->table}), records.sequences.size());
  records.sequences.push_back(
      SequenceRecord{QualifiedName{std::move(name->schema), std::move(name->table)}, chunk, &create});
}

SerialRecords collect_records(const ChunkStatements& parsed) {
  SerialRecords records;
  for (std::size_t i = 0; i < parsed.statements.size(); ++i) {
    const auto& kind = parsed.statements[i]->kind;
    const std::size_t chunk = parsed.chunk_indices[i];
    records.sequence_refusals.add(*parsed.statements[i], chunk);
    if (const auto* sequence = qsql::get_if<qsql::Box<qsql::CreateSequence>>(&kind)) {
      add_sequence(records, **sequence, chunk);
    } else if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&kind)) {
      if (auto found = serial_default(**alter, chunk)) records.defaults.push_back(std::move(*found));
      records.default_changes.add(**alter, chunk);
    }
  }
  if (records.defaults.empty()) return records;
  AskedColumns asked;
  for (const SerialDefault& found : records.defaults) {
    std::vector<std::string>& columns = asked[found.table.table];
    if (std::find(columns.begin(), columns.end(), found.column) == columns.end()) columns.push_back(found.column);
  }
  for (std::size_t i = 0; i < parsed.statements.size(); ++i) {
    if (const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&parsed.statements[i]->kind)) {
      add_table(records, asked, **create, parsed.chunk_indices[i]);
      add_inline_draws(records, **create, parsed.chunk_indices[i]);
      records.default_copies.add(**create, parsed.chunk_indices[i]);
    }
  }
  return records;
}

std::string written(const QualifiedName& name) {
  return name.schema ? fmt::format("{}.{}", *name.schema, name.name) : name.name;
}

std::string main_message(const std::string& column) {
  return fmt::format(
      "Column `{}` is populated by a sequence via `SET DEFAULT nextval(...)`, which is not supported in Quelvo.",
      column);
}

// ALTER SEQUENCE ... OWNED BY and ... OWNER TO statements, and the ALTER
// TABLE ... OWNER TO that pg_dump writes for a sequence's owner, by the
// sequence they name: the fold removes them with the sequence (an identity's
// own sequence takes its table's owner and refuses another).
class SequenceWiring {
 public:
  explicit SequenceWiring(const ChunkStatements& parsed) {
    for (std::size_t i = 0; i < parsed.statements.size(); ++i) {
      const qsql::ObjectName* sequence = wired_sequence(*parsed.statements[i]);
      if (sequence == nullptr) continue;
      std::optional<NormalizedTableName> name = normalized_table_name(*sequence);
      if (!name) continue;
      const std::string key = name_key({name->table});
      any_schema_[key].push_back(parsed.chunk_indices[i]);
      if (name->schema) {
        with_schema_[name_key({*name->schema}) + key].push_back(parsed.chunk_indices[i]);
      } else {
        without_schema_[key].push_back(parsed.chunk_indices[i]);
      }
    }
  }

  // The chunks of the statements whose name matches: the name texts are
  // equal, and the schemas too unless either has none. Each chunk is handed
  // over once: a script that repeats a sequence's name (copies of one dump)
  // folds every copy's default into the first table, and would otherwise
  // give every copy's wiring once for each of them.
  void take_chunks_of(const QualifiedName& sequence, std::vector<std::size_t>& chunks) {
    const std::string key = name_key({sequence.name});
    if (!sequence.schema) {
      take(any_schema_, key, chunks);
      return;
    }
    take(with_schema_, name_key({*sequence.schema}) + key, chunks);
    take(without_schema_, key, chunks);
  }

 private:
  using Map = std::unordered_map<std::string, std::vector<std::size_t>>;

  static bool is_wiring(const qsql::AlterSequenceOperation& operation) {
    if (qsql::holds_alternative<qsql::AlterSequenceOperation::OwnerTo>(operation.kind)) return true;
    const auto* options = qsql::get_if<qsql::AlterSequenceOperation::Options>(&operation.kind);
    return options != nullptr && options->owned_by.has_value();
  }

  // The name of a statement that wires a sequence, whichever relation it
  // names: an ALTER TABLE ... OWNER TO names a sequence only when the
  // sequence is the fold's, which the caller's look-up decides.
  static const qsql::ObjectName* wired_sequence(const qsql::Statement& statement) {
    if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterSequence>>(&statement.kind)) {
      return is_wiring((*alter)->operation) ? &(*alter)->name : nullptr;
    }
    const auto* table = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
    if (table == nullptr || (*table)->operations.size() != 1 ||
        !qsql::holds_alternative<qsql::AlterTableOperation::OwnerTo>((*table)->operations.front().kind)) {
      return nullptr;
    }
    return &(*table)->name;
  }

  static void take(Map& map, const std::string& key, std::vector<std::size_t>& chunks) {
    auto found = map.find(key);
    if (found == map.end()) return;
    chunks.insert(chunks.end(), found->second.begin(), found->second.end());
    map.erase(found);
  }

  Map any_schema_;
  Map with_schema_;
  Map without_schema_;
};

// The column becomes BIGINT GENERATED BY DEFAULT AS IDENTITY with the
// sequence's options and CACHE 1, without its DEFAULT; its other options stay
// in order.
void make_identity(qsql::ColumnDef& column, const SerialPair& pair) {
  column.data_type = qsql::DataType{qsql::DataType::BigInt{std::nullopt}};
  std::erase_if(column.options, [](const qsql::ColumnOptionDef& option) {
    return qsql::holds_alternative<qsql::ColumnOption::Default>(option.option.kind) ||
           qsql::holds_alternative<qsql::ColumnOption::Generated>(option.option.kind);
  });
  column.options.push_back(inline_identity(qsql::GeneratedAs::ByDefault, pair.sequence_options,
                                           pair.sequence_type ? &*pair.sequence_type : nullptr, column.data_type, 1));
}

bool make_identity_columns(std::vector<qsql::Statement>& statements, const SerialPair& pair) {
  bool changed = false;
  for (qsql::Statement& statement : statements) {
    auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind);
    if (create == nullptr) continue;
    for (qsql::ColumnDef& column : (*create)->columns) {
      if (column.name.value != pair.column) continue;
      make_identity(column, pair);
      changed = true;
    }
  }
  return changed;
}

Diagnostic rename_finding(const SerialPair& pair, const StatementChunk& table_chunk) {
  const std::string old_name = written(pair.sequence);
  const std::string new_name = written(pair.identity_sequence);
  return chunk_finding(
      RuleId::SerialSequenceIdiom, table_chunk,
      fmt::format("Column `{}` gets the identity sequence `{}` in place of `{}`.", pair.column, new_name, old_name),
      fmt::format("Update statements and application code that use `{}`, such as `setval(...)`, `GRANT ... ON "
                  "SEQUENCE`, or `COMMENT ON SEQUENCE`, to use `{}`.",
                  old_name, new_name),
      FixResult{FixResult::Unfixable{}});
}

Diagnostic folded_finding(const SerialPair& pair, const StatementChunk& table_chunk) {
  return chunk_finding(
      RuleId::SerialSequenceIdiom, table_chunk, main_message(pair.column),
      "Collapsed pg_dump's CREATE SEQUENCE + SET DEFAULT into an inline `BIGINT GENERATED BY DEFAULT AS IDENTITY "
      "(CACHE 1)` column.",
      FixResult{FixResult::FixedWithWarning{fmt::format(
          "Replaced the sequence/default wiring on column `{}` with an inline identity column; the identity counter "
          "is NOT advanced to the max existing id, so reset it after loading data if the table is pre-populated.",
          pair.column)}});
}

// The sequence stays, and every default that calls it, so the columns keep
// drawing from one counter.
Diagnostic shared_finding(const SerialPair& pair, const StatementChunk& table_chunk) {
  return chunk_finding(
      RuleId::SerialSequenceIdiom, table_chunk, main_message(pair.column),
      fmt::format("Sequence `{}` also fills other columns (a parent table shares it with the tables that inherit "
                  "from it), so it is kept with every default that calls it: an identity column on each table would "
                  "number each one apart.",
                  written(pair.sequence)),
      FixResult{FixResult::Unfixable{}});
}

// The sequence and its default stay: an identity column would make the
// other statement fail at load, and the application's default would be lost.
Diagnostic redefaulted_finding(const SerialPair& pair, const std::vector<ParsedChunk>& chunks) {
  return chunk_finding(
      RuleId::SerialSequenceIdiom, chunks[pair.table_chunk].chunk, main_message(pair.column),
      fmt::format("The statement at line {} sets or drops the default of `{}` again, which PostgreSQL refuses on an "
                  "identity column, so the sequence is kept with its default; define the column's default once.",
                  chunks[*pair.other_default_chunk].chunk.line, pair.column),
      FixResult{FixResult::Unfixable{}});
}

// The sequence and its default stay: the other table's CREATE TABLE would
// name a sequence that is no longer there, and fail.
Diagnostic drawn_inline_finding(const SerialPair& pair, const std::vector<ParsedChunk>& chunks) {
  return chunk_finding(
      RuleId::SerialSequenceIdiom, chunks[pair.table_chunk].chunk, main_message(pair.column),
      fmt::format("The CREATE TABLE at line {} draws a column's DEFAULT from sequence `{}` too, which an identity "
                  "column would take away from it, so the sequence is kept with every default that calls it.",
                  chunks[*pair.inline_default_chunk].chunk.line, written(pair.sequence)),
      FixResult{FixResult::Unfixable{}});
}

// The sequence and its default stay: the identity's sequence would take the
// name first, and the later statement would fail.
Diagnostic name_taken_finding(const SerialPair& pair, const std::vector<ParsedChunk>& chunks) {
  return chunk_finding(
      RuleId::SerialSequenceIdiom, chunks[pair.table_chunk].chunk, main_message(pair.column),
      fmt::format("The statement at line {} creates `{}`, the name PostgreSQL would give the identity's sequence of "
                  "`{}`, so the sequence is kept with its default; rename one of the two.",
                  chunks[*pair.name_taken_chunk].chunk.line, written(pair.identity_sequence), pair.column),
      FixResult{FixResult::Unfixable{}});
}

// The sequence and its default stay: PostgreSQL refuses the later statement
// on an identity's sequence.
Diagnostic sequence_statement_finding(const SerialPair& pair, const std::vector<ParsedChunk>& chunks) {
  return chunk_finding(
      RuleId::SerialSequenceIdiom, chunks[pair.table_chunk].chunk, main_message(pair.column),
      fmt::format("The statement at line {} gives sequence `{}` another owner or schema, or drops it, which "
                  "PostgreSQL refuses on an identity column's sequence, so the sequence is kept with its default.",
                  chunks[*pair.sequence_statement_chunk].chunk.line, written(pair.sequence)),
      FixResult{FixResult::Unfixable{}});
}

// The finding of a pair that is not folded, if it is one.
std::optional<Diagnostic> kept_finding(const SerialPair& pair, const std::vector<ParsedChunk>& chunks) {
  if (pair.shared) return shared_finding(pair, chunks[pair.table_chunk].chunk);
  if (pair.other_default_chunk) return redefaulted_finding(pair, chunks);
  if (pair.inline_default_chunk) return drawn_inline_finding(pair, chunks);
  if (pair.sequence_statement_chunk) return sequence_statement_finding(pair, chunks);
  if (pair.name_taken_chunk) return name_taken_finding(pair, chunks);
  return std::nullopt;
}

// The chunk of a CREATE TABLE whose column, other than the serial's own,
// draws from the serial's sequence in its DEFAULT.
std::optional<std::size_t> other_inline_draw(const SerialRecords& records, const SerialDefault& serial,
                                             const TableRecord& table) {
  const auto draws = records.inline_draws.find(serial.sequence.name);
  if (draws == records.inline_draws.end()) return std::nullopt;
  for (const InlineDraw& draw : draws->second) {
    if (draw.sequence_schema && serial.sequence.schema && *draw.sequence_schema != *serial.sequence.schema) continue;
    if (draw.chunk == table.chunk && draw.column_normalized == serial.column_normalized) continue;
    return draw.chunk;
  }
  return std::nullopt;
}

// Whether the pair is kept as written, for a reason found before its
// identity's name is known.
bool kept_before_naming(const SerialPair& pair) {
  return pair.shared || pair.other_default_chunk || pair.inline_default_chunk || pair.sequence_statement_chunk;
}

// Each folded column's identity gets the name PostgreSQL will give its
// sequence when its table is created, in the order the tables are, after the
// relations the output creates before it: the folded sequences are gone and
// the earlier identities' sequences are there. A pair whose name a later
// statement creates is kept, which keeps its sequence too and may change the
// names of the others: they are named again until no pair is kept anew.
void name_identity_sequences(std::vector<SerialPair>& pairs, const ChunkStatements& parsed) {
  const CreatedRelations created(parsed);
  std::vector<SerialPair*> by_table;
  for (SerialPair& pair : pairs) {
    if (!kept_before_naming(pair)) by_table.push_back(&pair);
  }
  std::stable_sort(by_table.begin(), by_table.end(),
                   [](const SerialPair* a, const SerialPair* b) { return a->table_chunk < b->table_chunk; });
  for (bool named = false; !named;) {
    std::set<std::size_t> left_out;
    for (const SerialPair* pair : by_table) {
      if (!pair->name_taken_chunk) left_out.insert(pair->sequence_chunk);
    }
    CreatedRelations output = created;
    // A copy of a dump folds each copy's default into the same column.
    std::map<std::pair<std::size_t, std::string>, QualifiedName> identities;
    named = true;
    for (SerialPair* pair : by_table) {
      if (pair->name_taken_chunk) continue;
      const std::pair<std::size_t, std::string> column{pair->table_chunk, pair->column};
      if (const auto known = identities.find(column); known != identities.end()) {
        pair->identity_sequence = known->second;
        continue;
      }
      QualifiedName identity = output.identity_sequence(pair->table, pair->column_normalized,
                                                        pair->table_chunk, left_out);
      if (std::optional<std::size_t> later = output.created_after(identity, pair->table_chunk, left_out)) {
        pair->name_taken_chunk = later;
        pair->identity_sequence = std::move(identity);
        named = false;
        continue;
      }
      output.add(identity.schema, identity.name, pair->table_chunk);
      pair->identity_sequence = identity;
      identities.emplace(column, std::move(identity));
    }
  }
}

// The type of the column named as written, where it is not BIGINT.
std::string widened_type(const qsql::CreateTable& create, const std::string& column) {
  for (const qsql::ColumnDef& def : create.columns) {
    if (def.name.value != column) continue;
    std::string type = qsql::ascii_upper(qsql::to_string(def.data_type));
    return type == "BIGINT" || type == "INT8" ? std::string() : type;
  }
  return {};
}

// The narrower type a SERIAL type of the column stands for, which its
// identity makes BIGINT; empty for any other type.
std::string serial_type_widened(const qsql::ColumnDef& column) {
  if (!has_serial_type(column)) return {};
  const std::string type = qsql::ascii_upper(qsql::to_string(column.data_type));
  if (type == "SERIAL" || type == "SERIAL4") return "INTEGER";
  if (type == "SMALLSERIAL" || type == "SERIAL2") return "SMALLINT";
  return {};
}

// Widened columns, each once, in the order first met: a script of many
// thousand serial tables is not searched once per column.
class WidenedList {
 public:
  void add(WidenedColumn column) {
    const NormalizedTableName& table = column.table;
    std::string key = name_key({table.schema ? "s" : "", table.schema.value_or(""), table.table, column.column, column.type});
    if (keys_.insert(std::move(key)).second) columns_.push_back(std::move(column));
  }
  std::vector<WidenedColumn> take() { return std::move(columns_); }

 private:
  std::vector<WidenedColumn> columns_;
  std::unordered_set<std::string> keys_;
};

// The SERIAL columns of INTEGER or SMALLINT that become BIGINT identities:
// those no statement of the database keeps as written, as the chunk loop
// keeps them (a change of the default, a statement about the sequence).
std::vector<WidenedColumn> widened_serial_types(const std::vector<ParsedChunk>& chunks) {
  WidenedList widened;
  const ChunkStatements parsed = statements_of_chunks(chunks);
  DefaultChanges default_changes;
  IdentitySequenceRefusals sequence_refusals;
  for (std::size_t i = 0; i < parsed.statements.size(); ++i) {
    // Placed after their chunk, so that the first chunk's place is not 0.
    const std::uint64_t place = parsed.chunk_indices[i] + 1;
    if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&parsed.statements[i]->kind)) {
      default_changes.add(**alter, place);
    }
    sequence_refusals.add(*parsed.statements[i], place);
  }
  for (const qsql::Statement* statement : parsed.statements) {
    const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement->kind);
    if (create == nullptr) continue;
    for (const qsql::ColumnDef& column : (*create)->columns) {
      std::string type = serial_type_widened(column);
      if (type.empty()) continue;
      std::optional<NormalizedTableName> table = normalized_table_name((*create)->name);
      if (!table) break;
      std::string name = normalized_ident_name(column.name);
      const QualifiedName sequence{table->schema, default_sequence_name(table->table, name)};
      if (default_changes.first_change(*table, name) || sequence_refusals.first_after(sequence, 0)) continue;
      widened.add(WidenedColumn{std::move(*table), std::move(name), std::move(type)});
    }
  }
  return widened.take();
}

// The columns the folds of `pairs` make BIGINT, each once.
std::vector<WidenedColumn> widened_columns(const std::vector<SerialPair>& pairs) {
  WidenedList widened;
  for (const SerialPair& pair : pairs) {
    if (pair.widened_from.empty() || kept_before_naming(pair) || pair.name_taken_chunk) continue;
    widened.add(WidenedColumn{pair.table, pair.column_normalized, pair.widened_from});
  }
  return widened.take();
}

// Of each default, the chunk of the CREATE TABLE that made the table its
// line names: after a RENAME TO, or DROP TABLE and CREATE TABLE again, no
// longer the first of the name. None where no table, or several, fit.
std::vector<std::optional<std::size_t>> tables_at_defaults(const ChunkStatements& parsed,
                                                           const std::vector<SerialDefault>& defaults) {
  std::unordered_map<std::size_t, std::vector<std::size_t>> by_chunk;
  for (std::size_t n = 0; n < defaults.size(); ++n) by_chunk[defaults[n].chunk].push_back(n);
  std::vector<std::optional<std::size_t>> tables(defaults.size());
  std::vector<std::size_t> create_chunks;
  TableHistory history;
  for (std::size_t n = 0; n < parsed.statements.size(); ++n) {
    if (const auto found = by_chunk.find(parsed.chunk_indices[n]); found != by_chunk.end()) {
      for (std::size_t d : found->second) {
        const std::optional<std::size_t> record = history.live(defaults[d].table);
        if (record) tables[d] = create_chunks[*record];
      }
      by_chunk.erase(found);
    }
    const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&parsed.statements[n]->kind);
    const std::optional<NormalizedTableName> name = create ? normalized_table_name((*create)->name) : std::nullopt;
    if (name) {
      history.create(*name, create_chunks.size());
      create_chunks.push_back(parsed.chunk_indices[n]);
    } else if (create == nullptr) {
      history.follow(*parsed.statements[n]);
    }
  }
  return tables;
}

}  // namespace

std::vector<SerialPair> find_serial_pairs(const std::vector<ParsedChunk>& chunks) {
  const ChunkStatements parsed = statements_of_chunks(chunks);
  SerialRecords records = collect_records(parsed);
  std::vector<SerialPair> pairs;
  if (records.defaults.empty()) return pairs;
  // The columns each sequence fills: a copy of the script that sets the same
  // column's default again shares nothing.
  std::unordered_map<std::string, std::set<std::string>> columns_by_sequence;
  for (const SerialDefault& found : records.defaults) {
    columns_by_sequence[written(found.sequence)].insert(
        name_key({found.table.schema.value_or(""), found.table.table, found.column_normalized}));
  }
  const std::vector<std::optional<std::size_t>> tables_at = tables_at_defaults(parsed, records.defaults);
  for (std::size_t d = 0; d < records.defaults.size(); ++d) {
    SerialDefault& found = records.defaults[d];
    const auto table = records.tables_by_column.first(found.table.schema, name_key({found.table.table, found.column}));
    const auto sequence = records.sequences_by_name.first(found.sequence.schema, name_key({found.sequence.name}));
    if (!table || !sequence) continue;
    const TableRecord& table_record = records.tables[*table];
    // The pair stays where the table its line names is another than the
    // first of the name.
    if (tables_at[d] != table_record.chunk) continue;
    const bool shared = columns_by_sequence[written(found.sequence)].size() > 1;
    const std::optional<std::size_t> other_default = other_default_change(records.default_changes, found);
    // A LIKE ... INCLUDING DEFAULTS after the SET DEFAULT draws from the
    // sequence as an inline default does.
    std::optional<std::size_t> inline_draw = other_inline_draw(records, found, table_record);
    if (!inline_draw) inline_draw = records.default_copies.first_after(found.table, found.chunk);
    const std::optional<std::uint64_t> sequence_statement = records.sequence_refusals.first_after(
        found.sequence, table_record.chunk, &found.table, &found.column_normalized);
    const SequenceRecord& sequence_record = records.sequences[*sequence];
    std::string widened_from = widened_type(*table_record.create, found.column);
    pairs.push_back(SerialPair{std::move(found.column), std::move(found.column_normalized), sequence_record.chunk,
                               found.chunk, table_record.chunk, table_record.table, sequence_record.sequence,
                               QualifiedName{}, shared, other_default, inline_draw, sequence_statement, std::nullopt,
                               std::move(widened_from), sequence_record.create->sequence_options,
                               sequence_record.create->data_type});
  }
  name_identity_sequences(pairs, parsed);
  return pairs;
}

void report_serial_pairs(const std::vector<SerialPair>& pairs, const std::vector<ParsedChunk>& chunks,
                         std::vector<Diagnostic>& diagnostics) {
  for (const SerialPair& pair : pairs) {
    if (std::optional<Diagnostic> kept = kept_finding(pair, chunks)) {
      diagnostics.push_back(std::move(*kept));
      continue;
    }
    diagnostics.push_back(chunk_finding(
        RuleId::SerialSequenceIdiom, chunks[pair.table_chunk].chunk, main_message(pair.column),
        "Replace the CREATE SEQUENCE + SET DEFAULT pair with an inline `BIGINT GENERATED BY DEFAULT AS IDENTITY "
        "(CACHE 1)` column on the CREATE TABLE.",
        FixResult{FixResult::FixedWithWarning{
            "`fix_sql` rewrites the CREATE TABLE column to an inline identity and removes the sequence wiring; the "
            "identity counter is NOT advanced to the max existing id, so reset it after loading data if the table "
            "is pre-populated."}}));
  }
  report_widened_reads(widened_columns(pairs), chunks, RuleId::SerialSequenceIdiom, diagnostics);
  report_widened_reads(widened_serial_types(chunks), chunks, RuleId::SerialType, diagnostics);
}

void fold_serial_pairs(const std::vector<SerialPair>& pairs, std::vector<ParsedChunk>& chunks,
                       std::vector<Diagnostic>& diagnostics) {
  // The SERIAL types are read before the folds remove any statement.
  const std::vector<WidenedColumn> serial_types = widened_serial_types(chunks);
  if (pairs.empty()) {
    report_widened_reads(serial_types, chunks, RuleId::SerialType, diagnostics);
    return;
  }
  SequenceWiring wiring(statements_of_chunks(chunks));
  std::vector<std::size_t> removed;
  std::vector<SequenceRename> renames;
  // The columns made identity columns so far, by table chunk and name. Making
  // one again leaves its table as it is, so the table is not written and read
  // back for it: a script that repeats a table's name (copies of one dump)
  // pairs every copy's default with its first CREATE TABLE.
  std::set<std::pair<std::size_t, std::string>> made;
  for (const SerialPair& pair : pairs) {
    if (std::optional<Diagnostic> kept = kept_finding(pair, chunks)) {
      diagnostics.push_back(std::move(*kept));
      continue;
    }
    ParsedChunk& table_chunk = chunks[pair.table_chunk];
    // The findings show the table as the folds before this one left it.
    const bool renamed = pair.sequence != pair.identity_sequence;
    std::optional<Diagnostic> rename = renamed ? std::optional(rename_finding(pair, table_chunk.chunk)) : std::nullopt;
    Diagnostic folded = folded_finding(pair, table_chunk.chunk);
    std::pair<std::size_t, std::string> column{pair.table_chunk, pair.column};
    if (!made.contains(column) && !rewrite_statements(table_chunk, [&](std::vector<qsql::Statement>& statements) {
          return make_identity_columns(statements, pair);
        })) {
      continue;
    }
    made.insert(std::move(column));
    removed.push_back(pair.sequence_chunk);
    removed.push_back(pair.default_chunk);
    wiring.take_chunks_of(pair.sequence, removed);
    if (rename) {
      diagnostics.push_back(std::move(*rename));
      renames.push_back(SequenceRename{pair.sequence, pair.identity_sequence});
    }
    diagnostics.push_back(std::move(folded));
  }
  remove_chunks(chunks, std::move(removed));
  rename_folded_sequences(chunks, renames, RuleId::SerialSequenceIdiom, diagnostics);
  report_widened_reads(widened_columns(pairs), chunks, RuleId::SerialSequenceIdiom, diagnostics);
  report_widened_reads(serial_types, chunks, RuleId::SerialType, diagnostics);
}

}  // namespace qlint
