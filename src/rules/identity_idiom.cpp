/*
 * Moves the identity that a standalone ALTER TABLE ... ADD GENERATED gives a column into the
 * CREATE TABLE that defines the column. scan_add_generated reads such an ALTER from a chunk's
 * text, and find_identity_folds pairs it with the latest earlier CREATE TABLE and works out the
 * name its sequence will get. The folds then go either to report_identity_folds, which leaves the
 * chunks alone, or to fold_identity_clauses, which edits them. A fold refers to chunks by index,
 * so it is good only for the list it was found in, before chunks are removed.
 */
#include "rules/identity_idiom.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "ast/ast_statements.h"
#include "chunks/parse_postgres.h"
#include "rules/alter_column_scan.h"
#include "rules/chunk_finding.h"
#include "rules/chunk_list.h"
#include "rules/column_checks.h"
#include "rules/created_relations.h"
#include "rules/inline_identity.h"
#include "rules/name_index.h"
#include "rules/name_match.h"
#include "rules/rendered_chunk.h"
#include "rules/sequence_checks.h"
#include "rules/sequence_renames.h"
#include "rules/widened_columns.h"
#include "text/utf8.h"
#include "util/ascii.h"
#include "util/writer.h"

namespace qlint {

namespace {

// The value right after the first " cache ", reading "(" as a blank; 1 when
// there is no such number or it does not fit.
std::int64_t cache_value(std::string_view options) {
  // Works on a copy, since the view's own text must keep its parentheses for the other readers.
  std::string blanked(options);
  std::replace(blanked.begin(), blanked.end(), '(', ' ');
  const std::size_t at = blanked.find(" cache ");
  if (at == std::string::npos) return 1;
  // The 7 is the length of " cache ". In "start with 1 cache 20)" the digits stop at the
  // parenthesis and give 20.
  const char* digits = blanked.data() + at + 7;
  const char* end = digits;
  while (end != blanked.data() + blanked.size() && *end >= '0' && *end <= '9') ++end;
  std::int64_t value = 0;
  // from_chars reports a number too large for 64 bits as an error, which falls back to 1 like a
  // missing number.
  if (end == digits || std::from_chars(digits, end, value).ec != std::errc{}) return 1;
  return value;
}

// Where the name after SEQUENCE NAME ends: at white space or ")" outside
// double quotes.
std::size_t sequence_name_end(std::string_view source, std::size_t start) {
  // A doubled quote inside a quoted name flips this twice, so the scan stays inside the name. A
  // quote that is not closed runs to the end of the text.
  bool quoted = false;
  std::size_t end = start;
  while (end < source.size()) {
    // One byte by default; white_space_at is handed `length` as well, but the loop breaks as soon
    // as it finds white space.
    std::size_t length = 1;
    if (source[end] == '"') {
      quoted = !quoted;
    } else if (!quoted && (source[end] == ')' || white_space_at(source, end, length))) {
      break;
    }
    end += length;
  }
  return end;
}

// The options of the parenthesised list around SEQUENCE NAME, read as the
// CREATE SEQUENCE they describe; none when they are not sequence options an
// identity takes (AS and OWNED BY are not).
std::optional<std::vector<qsql::SequenceOptions>> other_sequence_options(std::string_view before_name,
                                                                         std::string_view after_name) {
  // Cutting the name out leaves two halves; the blank keeps their words apart. "( SEQUENCE NAME s
  // START WITH 1 )" arrives as "( " and " START WITH 1 )".
  const std::string list = std::string(before_name) + " " + std::string(after_name);
  std::string_view inner = trim_white_space(list);
  // Text outside the parentheses makes the list unusable. Passing both tests also means at least
  // two characters, so the subtraction below cannot wrap.
  if (!inner.starts_with('(') || !inner.ends_with(')')) return std::nullopt;
  inner = inner.substr(1, inner.size() - 2);
  // The sequence name `s` is only there to make a complete statement for the parser; it is not
  // used afterwards.
  qsql::Result<std::vector<qsql::Statement>> parsed = parse_postgres("CREATE SEQUENCE s " + std::string(inner));
  // Exactly one statement must come back, so a list that ends the CREATE SEQUENCE and starts
  // another is turned down.
  if (!parsed.ok() || parsed.value().size() != 1) return std::nullopt;
  auto* create = qsql::get_if<qsql::Box<qsql::CreateSequence>>(&parsed.value().front().kind);
  if (create == nullptr || (*create)->data_type || (*create)->owned_by) return std::nullopt;
  return std::move((*create)->sequence_options);
}

struct TableRecord {
  std::size_t chunk = 0;
};

// The CREATE TABLE statements before a chunk, by table and normalized column
// name; each chunk's statements are added after its ALTER has been looked up.
class CreateTables {
 public:
  // Only the asked columns are indexed.
  explicit CreateTables(AskedNames asked) : index_(std::move(asked)) {}

  std::optional<std::size_t> latest_before(const IdentityAlter& alter) const {
    // The index matches on table and column together, so a CREATE TABLE that lacks the column is
    // not a target.
    const auto record = index_.latest(alter.schema, name_key({alter.table, alter.column}));
    if (!record) return std::nullopt;
    return chunks_[*record];
  }

  void add(const ParsedChunk& parsed, std::size_t chunk) {
    // A chunk that did not parse defines no columns here, so an ALTER that depends on it finds no
    // target.
    if (!parsed.parse.ok()) return;
    for (const qsql::Statement& statement : parsed.parse.value()) {
      const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind);
      if (create == nullptr) continue;
      std::optional<NormalizedTableName> name = normalized_table_name((*create)->name);
      if (!name || !index_.indexes_table(name->table)) continue;
      for (const qsql::ColumnDef& column : (*create)->columns) {
        std::string key = name_key({name->table, normalized_ident_name(column.name)});
        // Stores the position that the push_back after this loop will fill, so the indexed columns
        // of one CREATE TABLE share a single entry.
        if (index_.indexes(key)) index_.add(name->schema, key, chunks_.size());
      }
      chunks_.push_back(chunk);
    }
  }

 private:
  NameIndex index_;
  // The chunk number of each recorded CREATE TABLE, by the position kept in the index.
  std::vector<std::size_t> chunks_;
};

Diagnostic identity_finding(const IdentityFold& fold, const StatementChunk& chunk, bool done) {
  const IdentityAlter& alter = fold.alter;
  const std::string& expected = fold.identity_sequence;
  std::string detail = fmt::format("Folded the identity clause for `{}` into the CREATE TABLE definition.", alter.column);
  FixResult fix_result{FixResult::Fixed{detail}};
  // A sequence the ALTER calls orders_seq, where the inline identity will get orders_id_seq, turns
  // the plain fix into one with a warning.
  if (alter.sequence_name != expected) {
    fix_result = FixResult{FixResult::FixedWithWarning{fmt::format(
        "{} The source sequence `{}` does not match the auto-generated name `{}` that Quelvo will assign to the "
        "inline identity, so the dump's trailing `setval(...)` may not advance this column's counter — verify the "
        "next insert does not collide on the primary key, and reset the counter if needed.",
        detail, alter.sequence_name, expected)}};
  }
  return chunk_finding(
      RuleId::IdentityAddGeneratedCollapse, chunk,
      fmt::format("Column `{}` is made an identity column via a standalone `ALTER TABLE ... ADD GENERATED ... AS "
                  "IDENTITY`, which is not supported in Quelvo. Define the identity inline on the CREATE TABLE.",
                  alter.column),
      fmt::format("{} the GENERATED ... AS IDENTITY clause onto the column in the CREATE TABLE definition.",
                  done ? "Moved" : "Move"),
      std::move(fix_result));
}

// Every column of that name, in every CREATE TABLE of the chunk, loses its
// GENERATED options and gets the identity with the ALTER's options; the
// identity counts in the column's type, as the ALTER's would.
bool add_identity(std::vector<qsql::Statement>& statements, const IdentityAlter& alter) {
  bool changed = false;
  for (qsql::Statement& statement : statements) {
    auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind);
    if (create == nullptr) continue;
    for (qsql::ColumnDef& column : (*create)->columns) {
      if (normalized_ident_name(column.name) != alter.column) continue;
      // Removed before the identity is added, so that the column does not end up with two
      // GENERATED clauses.
      std::erase_if(column.options, [](const qsql::ColumnOptionDef& option) {
        return qsql::holds_alternative<qsql::ColumnOption::Generated>(option.option.kind);
      });
      column.options.push_back(
          inline_identity(alter.generated_as, alter.sequence_options, &column.data_type, column.data_type, alter.cache));
      changed = true;
    }
  }
  // False tells the caller that nothing took the identity, so the ALTER must stay.
  return changed;
}

// Each inline identity's sequence is named as PostgreSQL names it when its
// table is created, in the order the tables are: after the relations the
// script creates before it and the identities folded into earlier tables.
void name_identity_sequences(std::vector<IdentityFold>& folds, const std::vector<ParsedChunk>& chunks) {
  CreatedRelations created(statements_of_chunks(chunks));
  const std::set<std::size_t> none;
  // Sorted through pointers, so that `folds` itself keeps the order of the ALTERs.
  std::vector<IdentityFold*> by_table;
  for (IdentityFold& fold : folds) by_table.push_back(&fold);
  // The sort is stable: identities folded into the same chunk are named in the order of their
  // ALTERs.
  std::stable_sort(by_table.begin(), by_table.end(),
                   [](const IdentityFold* a, const IdentityFold* b) { return a->target_chunk < b->target_chunk; });
  for (IdentityFold* fold : by_table) {
    const NormalizedTableName table{fold->alter.schema, fold->alter.table};
    QualifiedName identity = created.identity_sequence(table, fold->alter.column, fold->target_chunk, none);
    // Registered at once, so that the folds named after this one count the new sequence among the
    // existing relations. The schema and name are read here before the next line moves the name
    // away.
    created.add(identity.schema, identity.name, fold->target_chunk);
    fold->identity_sequence = std::move(identity.name);
  }
}

// The identity columns of a narrower type than BIGINT, which the checks of
// each CREATE TABLE make BIGINT: those declared there, and those the folds
// put there.
std::vector<WidenedColumn> widened_identity_types(const std::vector<IdentityFold>& folds,
                                                  const std::vector<ParsedChunk>& chunks) {
  std::vector<WidenedColumn> widened;
  const auto widen = [&](const qsql::CreateTable& create, const qsql::ColumnDef& column) {
    // Tests the type as it stands in the tree, so this has to run while the narrower type is still
    // there.
    if (is_bigint(column.data_type)) return;
    std::optional<NormalizedTableName> table = normalized_table_name(create.name);
    if (!table) return;
    WidenedColumn narrower{std::move(*table), normalized_ident_name(column.name),
                           qsql::ascii_upper(qsql::to_string(column.data_type))};
    // A column can be met twice, by its own declaration and through a fold, or through two folds;
    // it is listed once.
    if (std::find(widened.begin(), widened.end(), narrower) == widened.end()) widened.push_back(std::move(narrower));
  };
  const auto each_create = [&](const ParsedChunk& parsed, const auto& on_create) {
    if (!parsed.parse.ok()) return;
    for (const qsql::Statement& statement : parsed.parse.value()) {
      if (const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) on_create(**create);
    }
  };
  for (const ParsedChunk& parsed : chunks) {
    each_create(parsed, [&](const qsql::CreateTable& create) {
      for (const qsql::ColumnDef& column : create.columns) {
        // Serial columns own a sequence too but are left out, which leaves the identity columns.
        if (has_own_sequence(column) && !has_serial_type(column)) widen(create, column);
      }
    });
  }
  for (const IdentityFold& fold : folds) {
    // Columns about to receive an identity do not show it yet in the tree, so they are found by
    // the fold's column name.
    each_create(chunks[fold.target_chunk], [&](const qsql::CreateTable& create) {
      for (const qsql::ColumnDef& column : create.columns) {
        if (normalized_ident_name(column.name) == fold.alter.column) widen(create, column);
      }
    });
  }
  return widened;
}

}  // namespace

// Works on the text and not the tree. The keywords are looked up in the lower-cased view and the
// names cut from `source` at the same offsets, so the two must match byte for byte in length.
// Whatever departs from the expected form gives none, and the ALTER is then not folded.
std::optional<IdentityAlter> scan_add_generated(std::string_view text, std::size_t chunk) {
  std::optional<AlterColumnScan> scan = scan_alter_column(text);
  if (!scan) return std::nullopt;
  const std::string_view lower = scan->lower;
  const std::size_t match = lower.find(" add generated ", scan->column_start);
  if (match == std::string_view::npos) return std::nullopt;
  std::string column = normalize_identifier(std::string_view(scan->source).substr(scan->column_start, match - scan->column_start));
  // The 15 is the length of " add generated "; the 7, 11 and 11 below are those of "always ", "by
  // default " and "as identity".
  std::string_view rest = lower.substr(match + 15);
  qsql::GeneratedAs generated_as = qsql::GeneratedAs::Always;
  if (rest.starts_with("always ")) {
    rest.remove_prefix(7);
  } else if (rest.starts_with("by default ")) {
    rest.remove_prefix(11);
    generated_as = qsql::GeneratedAs::ByDefault;
  } else {
    return std::nullopt;
  }
  if (!rest.starts_with("as identity")) return std::nullopt;
  const std::string_view options = rest.substr(11);
  // `options` is the tail of `lower`, so the difference in size is its offset, valid in `source`
  // too.
  const std::size_t options_start = lower.size() - options.size();
  const std::size_t name_at = options.find("sequence name ");
  // An ALTER that does not name its sequence is not recognised.
  if (name_at == std::string_view::npos) return std::nullopt;
  const std::string_view source = scan->source;
  // The 14 is the length of "sequence name ".
  const std::size_t name_start = options_start + name_at + 14;
  const std::size_t name_end = sequence_name_end(source, name_start);
  const std::string_view name = trim_white_space(source.substr(name_start, name_end - name_start));
  if (name.empty()) return std::nullopt;
  std::optional<std::vector<qsql::SequenceOptions>> others = other_sequence_options(
      source.substr(options_start, name_at), source.substr(name_end));
  if (!others) return std::nullopt;
  // Only the name part of the sequence is kept, not a schema written before it.
  return IdentityAlter{std::move(column),
                       std::move(scan->schema),
                       std::move(scan->table),
                       split_qualified_name(name).name,
                       cache_value(options),
                       chunk,
                       generated_as,
                       std::move(*others)};
}

// Every recognised ALTER whose table an earlier CREATE TABLE defines with the
// column, with the latest such CREATE TABLE.
std::vector<IdentityFold> find_identity_folds(const std::vector<ParsedChunk>& chunks) {
  std::vector<std::pair<std::size_t, IdentityAlter>> alters;
  AskedNames asked;
  // A first pass over all chunks, because the index must know the asked columns before a CREATE
  // TABLE is added.
  for (std::size_t n = 0; n < chunks.size(); ++n) {
    if (auto alter = scan_add_generated(chunks[n].chunk.text, n)) {
      asked.ask(alter->table, alter->column);
      alters.emplace_back(n, std::move(*alter));
    }
  }
  std::vector<IdentityFold> folds;
  if (alters.empty()) return folds;
  CreateTables tables(std::move(asked));
  // The ALTERs were collected in chunk order, one at most for each chunk, so a single iterator
  // keeps step with the second pass, which ends after the last of them.
  auto next = alters.begin();
  for (std::size_t n = 0; n < chunks.size() && next != alters.end(); ++n) {
    if (next->first == n) {
      // An ALTER with no earlier CREATE TABLE for its column yields no fold and stays in the
      // script.
      if (auto target = tables.latest_before(next->second)) {
        folds.push_back(IdentityFold{std::move(next->second), *target, {}});
      }
      ++next;
    }
    // Added after the look-up, so a chunk is never the target of its own ALTER.
    tables.add(chunks[n], n);
  }
  // Has to wait until the folds are complete, since naming follows the order of the tables and not
  // that of the ALTERs.
  name_identity_sequences(folds, chunks);
  return folds;
}

void report_identity_folds(const std::vector<IdentityFold>& folds, const std::vector<ParsedChunk>& chunks,
                           std::vector<Diagnostic>& diagnostics) {
  for (const IdentityFold& fold : folds) {
    // The finding is placed at the ALTER's chunk, not at the CREATE TABLE it belongs to.
    diagnostics.push_back(identity_finding(fold, chunks[fold.alter.chunk].chunk, false));
  }
  report_widened_reads(widened_identity_types(folds, chunks), chunks, RuleId::IdentityType, diagnostics);
}

void fold_identity_clauses(const std::vector<IdentityFold>& folds, std::vector<ParsedChunk>& chunks,
                           std::vector<Diagnostic>& diagnostics) {
  // Read before the folds remove the ALTER TABLEs they fold.
  const std::vector<WidenedColumn> widened = widened_identity_types(folds, chunks);
  std::vector<std::size_t> removed;
  std::vector<SequenceRename> renames;
  for (const IdentityFold& fold : folds) {
    const bool folded = rewrite_statements(chunks[fold.target_chunk], [&](std::vector<qsql::Statement>& statements) {
      return add_identity(statements, fold.alter);
    });
    // If no column took the identity, the ALTER is kept, with no finding and no rename.
    if (!folded) continue;
    // Only noted here: removing the chunk now would shift the indexes that later folds hold.
    removed.push_back(fold.alter.chunk);
    diagnostics.push_back(identity_finding(fold, chunks[fold.alter.chunk].chunk, true));
    // The identity's own sequence lives in its table's schema.
    if (fold.alter.sequence_name != fold.identity_sequence) {
      // Both names take the table's schema, since the scan kept none for the ALTER's sequence.
      renames.push_back(SequenceRename{QualifiedName{fold.alter.schema, fold.alter.sequence_name},
                                       QualifiedName{fold.alter.schema, fold.identity_sequence}});
    }
  }
  // Comes after the loop has used the chunk indexes. The renames and the widened columns go by
  // name, so they still hold for the shortened list.
  remove_chunks(chunks, std::move(removed));
  rename_folded_sequences(chunks, renames, RuleId::IdentityAddGeneratedCollapse, diagnostics);
  report_widened_reads(widened, chunks, RuleId::IdentityType, diagnostics);
}

}  // namespace qlint
