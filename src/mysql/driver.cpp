// The MySQL road: each statement of a mysqldump-shaped text is dropped,
// translated or passed on, and what is kept goes through the PostgreSQL fix
// road as chunks of its own.

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "ast/function.h"
#include "chunks/parsed_chunk.h"
#include "chunks/statement_preview.h"
#include "engine/check_chunks.h"
#include "engine/fix_chunks.h"
#include "engine/split_statements.h"
#include "lexer/location_cursor.h"
#include "lexer/tokenizer.h"
#include "mysql/alter_table.h"
#include "mysql/auto_increment.h"
#include "mysql/conditional_comments.h"
#include "mysql/create_index.h"
#include "mysql/create_table.h"
#include "mysql/create_view.h"
#include "mysql/database_section.h"
#include "mysql/delimiter_commands.h"
#include "mysql/foreign_key_targets.h"
#include "mysql/driver.h"
#include "mysql/identity_columns.h"
#include "mysql/pipes_read_as_or.h"
#include "mysql/rendered_edits.h"
#include "chunks/mysql_dialect.h"
#include "mysql/requote.h"
#include "mysql/requote_text.h"
#include "mysql/restated_identities.h"
#include "mysql/routine_definitions.h"
#include "mysql/sql_mode.h"
#include "mysql/unparsed_chunk.h"
#include "mysql/table_names.h"
#include "mysql/written_names.h"
#include "parser/parser.h"
#include "rules/mysql_translation.h"
#include "rules/rendered_chunk.h"
#include "rules/whole_file_passes.h"
#include "util/ascii.h"
#include "util/line_ends.h"
#include "util/parser_error.h"
#include "util/writer.h"

namespace qlint {

namespace {

// A CREATE TABLE the MySQL parser refused, passed on as written, by its
// chunk, and why: the fix road reports this error for it, not the PostgreSQL
// reading's, which stops at the first MySQL word (often one the translation
// would have handled) or takes the text as PostgreSQL and finds nothing,
// while this error names the word that blocked the translation.
struct RefusedTable {
  std::size_t chunk = 0;
  qsql::ParserError error;
};

// What the translation has made so far.
struct Translation {
  std::vector<StatementChunk> chunks;
  std::vector<Diagnostic> diagnostics;
  std::vector<RefusedTable> refused_tables;
  // Where the chunks of each source statement begin, in order: a statement is
  // known by its first chunk, never by its line, which others may share.
  std::vector<std::size_t> statement_starts;

  // The first chunk of the statement whose chunks follow.
  std::size_t begin_statement() {
    statement_starts.push_back(chunks.size());
    return chunks.size();
  }
  // The end of the chunks of the statement that begins at `first`.
  std::size_t statement_end(std::size_t first) const {
    const auto next = std::upper_bound(statement_starts.begin(), statement_starts.end(), first);
    return next == statement_starts.end() ? chunks.size() : *next;
  }
};

// "INSERT", "UPDATE" or "DELETE" for a data statement; empty otherwise.
std::string_view data_statement_kind(const qsql::Statement& statement) {
  if (qsql::holds_alternative<qsql::Box<qsql::Insert>>(statement.kind)) return "INSERT";
  if (qsql::holds_alternative<qsql::Box<qsql::Update>>(statement.kind)) return "UPDATE";
  if (qsql::holds_alternative<qsql::Box<qsql::Delete>>(statement.kind)) return "DELETE";
  return {};
}

bool is_session_statement(const qsql::Statement& statement) {
  return qsql::holds_alternative<qsql::Box<qsql::Set>>(statement.kind) ||
         qsql::holds_alternative<qsql::Box<qsql::Use>>(statement.kind) ||
         qsql::holds_alternative<qsql::Box<qsql::LockTables>>(statement.kind) ||
         qsql::holds_alternative<qsql::Box<qsql::UnlockTables>>(statement.kind);
}

// The `n`th token (from 0) that is no white space, when it is a word.
std::optional<qsql::Word> word_at(qsql::TokenRange tokens, std::size_t n) {
  for (const qsql::TokenWithSpan& token : tokens) {
    if (token.token.is_whitespace()) continue;
    std::optional<qsql::Word> word = token.token.word();
    if (!word || n-- == 0) return word;
  }
  return std::nullopt;
}

// The keyword of the `n`th token (from 0) that is no white space, or NoKeyword
// when it is no keyword (a quoted word never is).
qsql::Keyword keyword_at(qsql::TokenRange tokens, std::size_t n) {
  const std::optional<qsql::Word> word = word_at(tokens, n);
  return word ? word->keyword : qsql::Keyword::NoKeyword;
}

// The database a USE statement enters.
std::optional<std::string> used_database(qsql::TokenRange tokens) {
  if (keyword_at(tokens, 0) != qsql::Keyword::USE) return std::nullopt;
  std::optional<qsql::Word> database = word_at(tokens, 1);
  if (!database) return std::nullopt;
  return std::string(database->value);
}

// A statement cut at its ";" that begins SET, USE, UNLOCK or LOCK TABLES reads
// as a session statement or not at all, and either way is dropped without a
// finding: parsing it would only be thrown away. A dump writes a dozen of them
// for each table, and a refused SET built error texts for every form it tried.
bool dropped_unread(qsql::TokenRange tokens) {
  const qsql::Keyword first = keyword_at(tokens, 0);
  if (!opens_session_statement(first)) return false;
  // Not every LOCK is LOCK TABLES; the others are left to the parser.
  return first != qsql::Keyword::LOCK || keyword_at(tokens, 1) == qsql::Keyword::TABLES;
}

// Rewrites the statement in place; returns what it lifted out of it. A table
// takes the next of its chunk's places among the tables.
std::vector<qsql::Statement> rewritten(qsql::Statement& statement, std::uint64_t line, std::size_t& next_table,
                                       DatabaseSection& section, Translation& out) {
  if (auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    std::vector<qsql::Statement> lifted = translate_create_table(**table, section, out.diagnostics);
    section.foreign_keys.take_forward_keys(**table, next_table++, line);
    defer_keys_not_yet_loadable(**table, section, line, out.diagnostics);
    return lifted;
  }
  if (auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind)) {
    // A table's or view's name is written with the rest of the section's.
    if ((*drop)->object_type != qsql::ObjectType::Table && (*drop)->object_type != qsql::ObjectType::View) {
      for (qsql::ObjectName& name : (*drop)->names) requote_object_name(name);
    }
    // MySQL's index names are per table, PostgreSQL's per schema.
    if ((*drop)->object_type == qsql::ObjectType::Index && (*drop)->table) {
      out.diagnostics.push_back(passed_on_untranslated("DROP INDEX", "DROP INDEX ... ON a table"));
    }
  } else if (qsql::holds_alternative<qsql::Box<qsql::RenameTableStatement>>(statement.kind)) {
    out.diagnostics.push_back(passed_on_untranslated("RENAME TABLE", "RENAME TABLE"));
  } else if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    // Keys PostgreSQL cannot build leave before the rest is split up.
    adjust_added_foreign_keys(**alter, section, line);
    return translate_alter_table(**alter, section, out.diagnostics);
  } else if (auto* index = qsql::get_if<qsql::Box<qsql::CreateIndex>>(&statement.kind)) {
    translate_create_index(**index, section, out.diagnostics);
  } else if (auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
    translate_create_view(**view, section, out.diagnostics);
  } else if (const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&statement.kind)) {
    // Every stored procedure is left out of the translation.
    const std::string name = qsql::to_string((*call)->name);
    out.diagnostics.push_back(kept_untranslated(
        fmt::format("CALL {}", name),
        fmt::format("{}() (a stored procedure, left out of the translation with every routine)", name)));
  }
  return {};
}

// An ALTER TABLE whose every operation was a key that left it: nothing of it
// remains to be written.
bool emptied(const qsql::Statement& statement) {
  const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
  return alter != nullptr && (*alter)->operations.empty();
}

// The statement and what was lifted out of it, as chunks at the source's
// line, with every name that still carries backticks re-quoted. Each
// rendering is re-quoted before a chunk holds it, so that its text is copied
// into the chunk once. Nothing is appended when a statement cannot be
// rendered.
void append_rendered(const std::vector<qsql::Statement>& statements, std::uint64_t line,
                     std::string_view source_text, Translation& out) {
  qsql::Result<std::vector<std::string>> rendered = statements_to_strings(statements);
  if (!rendered.ok()) {
    out.diagnostics.push_back(translated_statement_unwritable(line, rendered.error().message, source_text));
    return;
  }
  // The writer quotes strings in single quotes and names in double quotes,
  // as MySQL reads them under ANSI_QUOTES.
  const qsql::Dialect& written = mysql_dialect(SqlMode{.ansi_quotes = true});
  for (std::string& text : rendered.value()) {
    out.chunks.push_back(StatementChunk{line, requote_sql_text(std::move(text), written), {}, false});
  }
}

// The findings from `mark` on belong to the statement at `line` whose text
// is `text`: they share its one preview.
void place_findings(std::vector<Diagnostic>& findings, std::size_t mark, std::uint64_t line, std::string_view text) {
  if (mark == findings.size()) return;
  const SharedText preview = preview_statement(text);
  for (std::size_t at = mark; at < findings.size(); ++at) {
    findings[at].line = line;
    findings[at].preview = preview;
  }
}

void translate_statement(qsql::Statement statement, const StatementChunk& source, std::size_t& next_table,
                         DatabaseSection& section, Translation& out) {
  if (is_session_statement(statement)) return;
  if (const std::string_view kind = data_statement_kind(statement); !kind.empty()) {
    out.diagnostics.push_back(data_statement_dropped(kind, source.line, source.text));
    return;
  }
  const std::size_t mark = out.diagnostics.size();
  const std::size_t first_chunk = out.begin_statement();
  section.names.begin_statement(first_chunk);
  if (reads_pipes_as_or(statement, source.text.view())) out.diagnostics.push_back(pipes_read_as_or());
  // The table's key as MySQL wrote its name, before the translation rewrites it.
  std::optional<std::string> created;
  if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    created = table_key((*table)->name);
  }
  std::vector<qsql::Statement> statements = rewritten(statement, source.line, next_table, section, out);
  if (!emptied(statement)) statements.insert(statements.begin(), std::move(statement));
  for (qsql::Statement& written : statements) {
    claim_written_index_names(written, section.names, out.diagnostics);
    write_table_names(written, section.names);
  }
  place_findings(out.diagnostics, mark, source.line, source.text);
  append_rendered(statements, source.line, source.text, out);
  if (created) {
    section.written_tables.insert_or_assign(
        std::move(*created), WrittenTable{first_chunk, mark, out.diagnostics.size()});
  }
}

// The line of a routine's first token: a block read under another delimiter
// may hold a DROP ... IF EXISTS before it, and the finding names the routine.
// The tokenizer counts its lines at line feeds alone, so the token's place is
// found in the chunk's text and the line ends before it counted there, lone
// carriage returns included.
std::uint64_t routine_line(const StatementChunk& chunk, qsql::TokenRange tokens, const RoutineStart& routine) {
  const qsql::Location at = tokens[routine.first_token].span.start;
  if (at.is_empty()) return chunk.line;
  const std::string_view text = chunk.text.view();
  return chunk.line + qsql::line_ends_between(text, 0, qsql::LocationCursor(text).offset(at));
}

// A chunk the parser refused: a stored routine is left out whole; a CREATE
// TABLE goes on as text, for the fix road to report; a data or session
// statement is dropped as if it had parsed; anything else is reported and left
// out. The split's tokens of the chunk are read where it has them; only a
// chunk read under another delimiter is tokenized again.
void handle_unparsed(const StatementChunk& chunk, const qsql::ParserError& error,
                     std::optional<qsql::TokenRange> split_tokens, Translation& out) {
  qsql::TokenList own_tokens;
  if (!split_tokens) {
    qsql::TokenizerResult<qsql::TokenList> tokenized =
        qsql::Tokenizer(mysql_dialect(), chunk.text, true).tokenize_with_location();
    if (!tokenized.ok()) {
      out.diagnostics.push_back(input_untokenizable(chunk.line, qsql::to_string(tokenized.error()), chunk.text));
      return;
    }
    own_tokens = std::move(tokenized.value());
  }
  const qsql::TokenRange tokens = split_tokens ? *split_tokens : qsql::TokenRange(own_tokens);
  if (const std::optional<RoutineStart> routine = first_routine(tokens)) {
    out.diagnostics.push_back(routine_left_out(routine_line(chunk, tokens, *routine), routine->kind, chunk.text));
  } else if (looks_like_create_table(tokens)) {
    out.refused_tables.push_back(RefusedTable{out.begin_statement(), error});
    out.chunks.push_back(
        StatementChunk{chunk.line, requote_sql_text(trimmed_statement(chunk.text), mysql_dialect()), {}, false});
  } else if (const std::optional<FulltextOrSpatialIndex> index = fulltext_or_spatial_index(tokens)) {
    // The same key inside a CREATE TABLE leaves it with this finding.
    Diagnostic finding =
        fulltext_or_spatial_key_dropped(index->kind, fmt::format("`{}`", index->index), index->table);
    finding.line = chunk.line;
    finding.preview = preview_statement(chunk.text);
    out.diagnostics.push_back(std::move(finding));
  } else if (const std::string_view kind = data_statement_word(tokens); !kind.empty()) {
    out.diagnostics.push_back(data_statement_dropped(kind, chunk.line, chunk.text));
  } else if (!is_dropped_session_statement(tokens) && !is_key_maintenance_switch(tokens)) {
    out.diagnostics.push_back(
        statement_left_out(chunk.line, leading_words(tokens), qsql::to_string(error), chunk.text));
  }
}

// The kind of the first stored routine among the statements, or empty. A
// stored routine is left out whole: nothing of its body may reach the output,
// even where the parser read the body as statements of its own.
std::string_view first_routine_kind(const std::vector<qsql::Statement>& statements) {
  for (const qsql::Statement& statement : statements) {
    if (const std::string_view kind = routine_kind(statement); !kind.empty()) return kind;
  }
  return {};
}

// The line of the first routine of a chunk that parsed; its tokens are read
// again only where the split has none of them, in a block of another
// delimiter, the one place where a statement may stand before the routine.
std::uint64_t parsed_routine_line(const StatementChunk& chunk, std::optional<qsql::TokenRange> split_tokens) {
  qsql::TokenList own_tokens;
  if (!split_tokens) {
    qsql::TokenizerResult<qsql::TokenList> tokenized =
        qsql::Tokenizer(mysql_dialect(), chunk.text, true).tokenize_with_location();
    if (!tokenized.ok()) return chunk.line;
    own_tokens = std::move(tokenized.value());
  }
  const qsql::TokenRange tokens = split_tokens ? *split_tokens : qsql::TokenRange(own_tokens);
  const std::optional<RoutineStart> routine = first_routine(tokens);
  return routine ? routine_line(chunk, tokens, *routine) : chunk.line;
}

// A chunk whose tables, if any, take the places from `first_table` on, with
// the split's tokens of it if it has them.
void translate_chunk(StatementChunk chunk, ChunkParse parsed, std::size_t first_table,
                     std::optional<qsql::TokenRange> split_tokens, DatabaseSection& section, Translation& out) {
  if (chunk.meta_command) {
    // The split's chunks view the text it cut, which the fix road outlives.
    out.begin_statement();
    out.chunks.push_back(StatementChunk{chunk.line, SharedText(chunk.text.view()), {}, true});
    return;
  }
  if (!parsed.ok()) {
    handle_unparsed(chunk, parsed.error(), split_tokens, out);
    return;
  }
  if (const std::string_view kind = first_routine_kind(parsed.value()); !kind.empty()) {
    out.diagnostics.push_back(routine_left_out(parsed_routine_line(chunk, split_tokens), kind, chunk.text));
    return;
  }
  std::size_t next_table = first_table;
  for (qsql::Statement& statement : parsed.value()) {
    translate_statement(std::move(statement), chunk, next_table, section, out);
  }
}

// The tables the statements create, or none: a chunk that creates no table
// is translated at once.
std::vector<const qsql::CreateTable*> created_tables(const std::vector<qsql::Statement>& statements) {
  std::vector<const qsql::CreateTable*> tables;
  for (const qsql::Statement& statement : statements) {
    if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) tables.push_back(&**table);
  }
  return tables;
}

// A chunk that creates a table, parsed, waiting for the second pass, its
// tables' first place, and how much the chunks before it made in the first.
struct WaitingTable {
  DatabaseSection* section = nullptr;
  StatementChunk chunk;
  std::vector<qsql::Statement> statements;
  std::size_t first_table = 0;
  std::size_t chunks_before = 0;
  std::size_t diagnostics_before = 0;
};

// Each chunk is parsed once, in the first pass. A table may hold a key to an
// identity column declared further on, so a chunk that creates a table whose
// translation such a column may still change waits, with its tree, until the
// file's identity columns are all known. The rest are translated at once and
// let go of their trees: holding every table's tree to the end made the peak
// of the road. The tables are recorded as created here, in input order, so
// that a table translated at once still sees a waiting one before it as
// created, and one after it as not.
class FirstPass {
 public:
  // `split_tokens` are the chunk's tokens as the split read them, valid during
  // the call; a chunk read apart from the split has none.
  void take(StatementChunk chunk, ChunkParse parsed, std::optional<qsql::TokenRange> split_tokens) {
    DatabaseSection& section = sections_.current();
    if (parsed.ok() && !section.database.empty()) {
      for (qsql::Statement& statement : parsed.value()) drop_own_database(statement, section.database);
    }
    const std::vector<const qsql::CreateTable*> tables =
        parsed.ok() ? created_tables(parsed.value()) : std::vector<const qsql::CreateTable*>{};
    for (const qsql::CreateTable* table : tables) {
      section.identities.record(*table);
      section.tables.record(*table);
    }
    const std::size_t first_table = section.foreign_keys.tables_recorded();
    // A routine's tables are never created: the routine is left out whole.
    if (parsed.ok() && first_routine_kind(parsed.value()).empty()) {
      for (const qsql::CreateTable* table : tables) {
        section.foreign_keys.record_created(table->name);
        note_table_of_two_databases(table->name, chunk);
      }
      record_relations(parsed.value(), section, chunk);
      record_added_keys(parsed.value(), section);
      fold_restated_identities(parsed.value(), chunk, section);
    }
    if (waits(tables, section)) {
      tables_.push_back(WaitingTable{&section, std::move(chunk), std::move(parsed.value()), first_table,
                                     early_.chunks.size(), early_.diagnostics.size()});
      return;
    }
    if (parsed.ok()) take_keys_added_later(parsed.value(), chunk, section);
    translate_chunk(std::move(chunk), std::move(parsed), first_table, split_tokens, section, early_);
  }

  // A key that ALTER TABLE adds counts from the statement on, for every
  // foreign key still to be checked.
  static void record_added_keys(const std::vector<qsql::Statement>& statements, DatabaseSection& section) {
    for (const qsql::Statement& statement : statements) {
      if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
        section.tables.record_added_keys(**alter);
      }
    }
  }

  // Each MODIFY that gives a column of an earlier table AUTO_INCREMENT leaves
  // its statement for that table's CREATE TABLE, where the column becomes an
  // identity; a MODIFY whose table or column the section does not know stays,
  // and is reported as any other.
  void fold_restated_identities(std::vector<qsql::Statement>& statements, const StatementChunk& source,
                                DatabaseSection& section) {
    for (qsql::Statement& statement : statements) {
      auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
      if (alter == nullptr) continue;
      for (const RestatedIdentity& restated : restated_identities(**alter)) {
        // A table with an identity already takes no second one, in MySQL as
        // here; a MODIFY restating it again stays, and each fold edits the
        // table's text once.
        if (section.identities.has_identity((*alter)->name)) break;
        if (!fold_into_waiting_table((*alter)->name, restated, section) &&
            !fold_into_written_table((*alter)->name, restated, source, section)) {
          continue;
        }
        section.identities.record_column((*alter)->name, restated.column.name.value);
        drop_restatement(**alter, restated.column.name.value);
      }
    }
  }

  bool fold_into_waiting_table(const qsql::ObjectName& name, const RestatedIdentity& restated,
                               const DatabaseSection& section) {
    const std::string key = table_key(name);
    for (auto waiting = tables_.rbegin(); waiting != tables_.rend(); ++waiting) {
      if (waiting->section != &section) continue;
      for (qsql::Statement& statement : waiting->statements) {
        auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind);
        if (table != nullptr && table_key((*table)->name) == key) return fold_restatement(**table, restated);
      }
    }
    return false;
  }

  // The column's declaration in the rendered CREATE TABLE gives way to the
  // restated column, translated as the table's own columns were, and so do
  // the findings about it; the new findings are the MODIFY's.
  bool fold_into_written_table(const qsql::ObjectName& name, const RestatedIdentity& restated,
                               const StatementChunk& source, DatabaseSection& section) {
    const auto written = section.written_tables.find(table_key(name));
    if (written == section.written_tables.end()) return false;
    qsql::ColumnDef column = restated.column;
    section.tables.respell(name, column.name);
    const std::string declared = column.name.value;
    std::vector<Diagnostic> findings;
    const AutoIncrementSeed seed = restated.seed ? auto_increment_seed(*restated.seed) : AutoIncrementSeed{};
    translate_restated_column(column, seed, section.tables.spellings_of(name), base_name_of(name), findings);
    const std::string definition =
        requote_sql_text(qsql::to_string(column), mysql_dialect(SqlMode{.ansi_quotes = true}));
    const std::size_t end = early_.statement_end(written->second.first_chunk);
    for (std::size_t at = written->second.first_chunk; at < end; ++at) {
      StatementChunk& chunk = early_.chunks[at];
      std::string text(chunk.text.view());
      if (!replace_column_definition(text, declared, definition)) continue;
      chunk.text = SharedText(text);
      withdraw_column_findings(written->second, restated.column.name.value);
      const SharedText preview = preview_statement(source.text);
      for (Diagnostic& finding : findings) {
        finding.line = source.line;
        finding.preview = preview;
        early_.diagnostics.push_back(std::move(finding));
      }
      return true;
    }
    return false;
  }

  // The findings a table's translation made about the column, which a
  // restatement replaced.
  void withdraw_column_findings(const WrittenTable& table, std::string_view column) {
    // MySQL compares column names without regard to case.
    const std::string said = fmt::format("Column `{}`:", column);
    for (std::size_t at = table.first_diagnostic; at < table.end_diagnostic; ++at) {
      const std::string_view detail = detail_text(early_.diagnostics[at].fix_result);
      if (qsql::ascii_eq_ignore_case(detail.substr(0, said.size()), said)) withdrawn_.insert(at);
    }
  }

  // The statements from here on belong to that database's section.
  void enter_section(std::string_view database) { sections_.enter(database); }

  // The whole translation in input order: each waiting table's output goes
  // where the table stood.
  Translation finish() && {
    move_displaced_indexes();
    Translation out;
    out.refused_tables = std::move(early_.refused_tables);
    out.chunks.reserve(early_.chunks.size() + tables_.size());
    std::size_t chunks_taken = 0;
    std::size_t diagnostics_taken = 0;
    for (WaitingTable& table : tables_) {
      move_chunks(chunks_taken, table.chunks_before, out);
      move_findings(diagnostics_taken, table.diagnostics_before, out.diagnostics);
      translate_chunk(std::move(table.chunk), std::move(table.statements), table.first_table, std::nullopt,
                      *table.section, out);
    }
    move_chunks(chunks_taken, early_.chunks.size(), out);
    move_findings(diagnostics_taken, early_.diagnostics.size(), out.diagnostics);
    append_deferred_foreign_keys(out);
    return out;
  }

 private:
  // Each table and view takes its name in the section's namespace of tables,
  // views and indexes at its first mention, a DROP before its CREATE
  // included, so that every statement writes the one name it took.
  void record_relations(const std::vector<qsql::Statement>& statements, DatabaseSection& section,
                        const StatementChunk& chunk) {
    for (const qsql::Statement& statement : statements) {
      if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
        record_relation((*table)->name, "Table", section, chunk);
      } else if (const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
        record_relation((*view)->name, "View", section, chunk);
      } else if (const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind)) {
        const bool view = (*drop)->object_type == qsql::ObjectType::View;
        if (!view && (*drop)->object_type != qsql::ObjectType::Table) continue;
        for (const qsql::ObjectName& name : (*drop)->names) {
          record_relation(name, view ? "View" : "Table", section, chunk);
        }
      }
    }
  }

  void record_relation(const qsql::ObjectName& name, std::string_view kind, DatabaseSection& section,
                       const StatementChunk& chunk) {
    const qsql::Ident* last = last_name_part(name);
    if (last == nullptr) return;
    if (const std::optional<std::string> moved = section.names.record_relation(*last)) {
      add_early_finding(name_cut_renamed(kind, last->value, *moved), chunk);
    }
  }

  // A file-wide finding, at its statement, among those translated at once.
  void add_early_finding(Diagnostic finding, const StatementChunk& chunk) {
    early_.diagnostics.push_back(std::move(finding));
    place_findings(early_.diagnostics, early_.diagnostics.size() - 1, chunk.line, chunk.text);
  }

  // The output writes every database into one schema: a table name that two
  // databases create would be one table there.
  void note_table_of_two_databases(const qsql::ObjectName& table, const StatementChunk& chunk) {
    const std::string_view database = sections_.current_database();
    if (database.empty() || table.parts.size() != 1) return;
    const std::string name = table_key(table);
    const auto [first, inserted] = first_database_of_table_.try_emplace(name, database);
    if (inserted || first->second == database) return;
    add_early_finding(table_of_two_databases(name, database, first->second), chunk);
  }

  static bool waits(const std::vector<const qsql::CreateTable*>& tables, const DatabaseSection& section) {
    return std::any_of(tables.begin(), tables.end(), [&](const qsql::CreateTable* table) {
      return !translation_settled(*table, section.identities);
    });
  }

  // A key declared apart from its table, by ALTER TABLE ... ADD FOREIGN KEY,
  // to an identity column takes an unsigned BIGINT column to BIGINT, as a key
  // inside the table would have. A table still waiting reads it when it is
  // translated; one written already is rewritten.
  void take_keys_added_later(const std::vector<qsql::Statement>& statements, const StatementChunk& source,
                             DatabaseSection& section) {
    for (const qsql::Statement& statement : statements) {
      const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
      if (alter == nullptr) continue;
      for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
        const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
        const auto* key = add == nullptr ? nullptr : qsql::get_if<qsql::ForeignKeyConstraint>(&add->constraint.kind);
        if (key == nullptr) continue;
        for (std::size_t at = 0; at < key->columns.size() && at < key->referred_columns.size(); ++at) {
          const std::string& referred = key->referred_columns[at].value;
          if (!section.identities.contains(key->foreign_table, referred)) continue;
          // An identity itself, declared so or restated by MODIFY, is BIGINT already.
          if (!section.tables.is_plain_unsigned_bigint((*alter)->name, key->columns[at].value) ||
              section.identities.contains((*alter)->name, key->columns[at].value)) {
            continue;
          }
          std::string target = table_key(key->foreign_table) + "." + referred;
          if (section.identities.record_key_target((*alter)->name, key->columns[at].value, target)) {
            retype_written_column((*alter)->name, key->columns[at], target, source, section);
          }
        }
      }
    }
  }

  void retype_written_column(const qsql::ObjectName& table, const qsql::Ident& column, const std::string& target,
                             const StatementChunk& source, DatabaseSection& section) {
    const auto written = section.written_tables.find(table_key(table));
    if (written == section.written_tables.end()) return;
    qsql::Ident spelled = column;
    requote_identifier(spelled);
    section.tables.respell(table, spelled);
    const std::size_t end = early_.statement_end(written->second.first_chunk);
    for (std::size_t at = written->second.first_chunk; at < end; ++at) {
      StatementChunk& chunk = early_.chunks[at];
      std::string text(chunk.text.view());
      if (!retype_numeric_column_to_bigint(text, spelled.value)) continue;
      chunk.text = SharedText(text);
      Diagnostic finding = unsigned_matched_to_identity(column.value, target);
      finding.line = chunk.line;
      finding.preview = preview_statement(text);
      replace_widened_finding(written->second, column.value, std::move(finding));
      return;
    }
    early_.diagnostics.push_back(written_statement_unchanged(
        source.line,
        fmt::format("give column `{}` of table `{}` the BIGINT type of the identity `{}` its foreign key references",
                    column.value, base_name_of(table), target),
        source.text));
  }

  // The column's NUMERIC finding gives way to the finding of its new type.
  void replace_widened_finding(const WrittenTable& table, std::string_view column, Diagnostic finding) {
    // MySQL compares column names without regard to case.
    const std::string said = fmt::format("Column `{}`: an unsigned numeric type became NUMERIC;", column);
    for (std::size_t at = table.first_diagnostic; at < table.end_diagnostic; ++at) {
      Diagnostic& found = early_.diagnostics[at];
      if (found.rule == RuleId::MysqlUnsignedWidened &&
          qsql::ascii_eq_ignore_case(detail_text(found.fix_result).substr(0, said.size()), said)) {
        finding.line = found.line;
        finding.preview = found.preview;
        found = std::move(finding);
        return;
      }
    }
    early_.diagnostics.push_back(std::move(finding));
  }

  // An index written before a table of its name was known moves to a name of
  // its own: the one statement of its chunks that defines it is rewritten.
  // This is rare, and costs a tokenizing of those chunks only.
  void move_displaced_indexes() {
    for (DatabaseSection& section : sections_.all()) {
      for (const DisplacedIndex& displaced : section.names.take_displaced()) {
        section.names.begin_statement(displaced.first_chunk);
        const std::string renamed = section.names.claim_index(displaced.name, displaced.table);
        // A statement that wrote nothing has no name to clash.
        if (displaced.first_chunk < early_.chunks.size() && !rename_index_of_statement(displaced, renamed)) {
          const StatementChunk& chunk = early_.chunks[displaced.first_chunk];
          early_.diagnostics.push_back(written_statement_unchanged(
              chunk.line,
              fmt::format("rename index `{}` to `{}`, a name table `{}` does not take", displaced.name, renamed,
                          displaced.table),
              chunk.text.view()));
        }
      }
    }
  }

  bool rename_index_of_statement(const DisplacedIndex& displaced, const std::string& renamed) {
    const std::size_t end = early_.statement_end(displaced.first_chunk);
    for (std::size_t at = displaced.first_chunk; at < end; ++at) {
      StatementChunk& chunk = early_.chunks[at];
      std::string text(chunk.text.view());
      if (!rename_written_index(text, displaced.name, renamed)) continue;
      Diagnostic finding = secondary_index_renamed(displaced.name, displaced.table, renamed);
      finding.line = chunk.line;
      finding.preview = preview_statement(text);
      early_.diagnostics.push_back(std::move(finding));
      chunk.text = SharedText(text);
      return true;
    }
    return false;
  }

  // The foreign keys that waited for every table, after every statement,
  // section by section; a key that PostgreSQL cannot build is left out.
  void append_deferred_foreign_keys(Translation& out) {
    for (DatabaseSection& section : sections_.all()) {
      for (DeferredStatement& deferred : section.foreign_keys.take_statements()) {
        auto& alter = *qsql::get<qsql::Box<qsql::AlterTable>>(deferred.statement.kind);
        auto& add = qsql::get<qsql::AlterTableOperation::AddConstraint>(alter.operations.front().kind);
        auto& key = qsql::get<qsql::ForeignKeyConstraint>(add.constraint.kind);
        for (qsql::Ident& column : key.referred_columns) section.tables.respell(key.foreign_table, column);
        const std::size_t mark = out.diagnostics.size();
        const bool loads = key_loads(key, alter.name, section, out.diagnostics);
        if (loads) claim_written_index_names(deferred.statement, section.names, out.diagnostics);
        // Its text is rendered for a preview only when a finding needs one.
        if (mark < out.diagnostics.size()) {
          place_findings(out.diagnostics, mark, deferred.line, qsql::to_string(deferred.statement));
        }
        if (!loads) continue;
        write_table_names(deferred.statement, section.names);
        std::vector<qsql::Statement> statement;
        statement.push_back(std::move(deferred.statement));
        append_rendered(statement, deferred.line, {}, out);
      }
    }
  }

  // The refused tables among them move with their chunks.
  void move_chunks(std::size_t& taken, std::size_t end, Translation& out) {
    const std::size_t shift = out.chunks.size() - taken;
    for (; refused_moved_ < out.refused_tables.size() && out.refused_tables[refused_moved_].chunk < end;
         ++refused_moved_) {
      out.refused_tables[refused_moved_].chunk += shift;
    }
    const auto first = early_.chunks.begin();
    out.chunks.insert(out.chunks.end(), std::make_move_iterator(first + static_cast<std::ptrdiff_t>(taken)),
                      std::make_move_iterator(first + static_cast<std::ptrdiff_t>(end)));
    taken = end;
  }

  void move_findings(std::size_t& taken, std::size_t end, std::vector<Diagnostic>& to) {
    for (; taken < end; ++taken) {
      if (!withdrawn_.contains(taken)) to.push_back(std::move(early_.diagnostics[taken]));
    }
  }

  DatabaseSections sections_;
  // Each table name of a named database, by the database that created it
  // first.
  std::unordered_map<std::string, std::string> first_database_of_table_;
  Translation early_;
  std::vector<WaitingTable> tables_;
  // The places in `early_.diagnostics` of findings a later statement undid.
  std::unordered_set<std::size_t> withdrawn_;
  // How many of the refused tables `finish` has moved to their final places.
  std::size_t refused_moved_ = 0;
};

// The statements in input order: those the client reads under another
// delimiter than ";", and the splitter's chunks of the rest, each parsed from
// the tokens the split read it from. A text the splitter cannot cut is one
// chunk, so that its tokenizer failure is reported at line 1. Each statement
// is read under the sql_mode the statements before it set.
Translation translate_text(std::string_view sql) {
  DelimitedText read = read_delimiter_commands(open_conditional_comments(std::string(sql)));
  FirstPass pass;
  SqlMode mode;
  const qsql::Dialect* dialect = &mysql_dialect();
  std::size_t next_delimited = 0;
  const auto take_delimited_before = [&](std::uint64_t line) {
    for (; next_delimited < read.delimited.size() && read.delimited[next_delimited].line < line; ++next_delimited) {
      StatementChunk& chunk = read.delimited[next_delimited];
      ChunkParse parsed = parse_chunk_statements(chunk, *dialect);
      pass.take(std::move(chunk), std::move(parsed), std::nullopt);
    }
  };
  const std::optional<std::string> error =
      split_statements(read.plain, mysql_dialect(), [&](StatementChunk chunk, qsql::TokenRange tokens) {
        take_delimited_before(chunk.line);
        if (const std::optional<SqlMode> set = set_sql_mode(tokens)) {
          mode = *set;
          dialect = &mysql_dialect(mode);
        }
        if (!chunk.meta_command && dropped_unread(tokens)) {
          if (const std::optional<std::string> database = used_database(tokens)) pass.enter_section(*database);
          return;
        }
        // The split read every double quote as a string's: under ANSI_QUOTES
        // the chunk is read again.
        if (mode.ansi_quotes) {
          ChunkParse parsed = parse_chunk_statements(chunk, *dialect);
          pass.take(std::move(chunk), std::move(parsed), std::nullopt);
          return;
        }
        ChunkParse parsed = parse_chunk_statements(chunk, tokens, *dialect);
        pass.take(std::move(chunk), std::move(parsed), tokens);
      });
  if (error) {
    FirstPass whole;
    StatementChunk chunk{1, std::string(sql), {}, false};
    ChunkParse parsed = parse_chunk_statements(chunk, mysql_dialect());
    whole.take(std::move(chunk), std::move(parsed), std::nullopt);
    return std::move(whole).finish();
  }
  take_delimited_before(std::numeric_limits<std::uint64_t>::max());
  return std::move(pass).finish();
}

// The findings in line order, those on one line in the order they were made.
// The lines are sorted with their places and each finding is moved once: a
// dump makes a hundred thousand findings, and sorting the findings themselves
// moved each of them many times.
std::vector<Diagnostic> in_line_order(std::vector<Diagnostic> findings) {
  std::vector<std::pair<std::uint64_t, std::size_t>> order;
  order.reserve(findings.size());
  for (std::size_t at = 0; at < findings.size(); ++at) order.emplace_back(findings[at].line, at);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Diagnostic> sorted;
  sorted.reserve(findings.size());
  for (const auto& [line, at] : order) sorted.push_back(std::move(findings[at]));
  return sorted;
}

}  // namespace

FixOutput fix_sql_mysql(std::string_view sql) {
  Translation out = translate_text(sql);
  std::vector<ParsedChunk> parsed =
      parse_chunks(std::move(out.chunks), read_by_whole_file_passes<Road::Fix>, check_ahead<Road::Fix>);
  for (RefusedTable& table : out.refused_tables) {
    parsed[table.chunk] = ParsedChunk{std::move(parsed[table.chunk].chunk), std::move(table.error)};
  }
  FixOutput fixed = fix_parsed_chunks(std::move(parsed));
  extend_diagnostics(out.diagnostics, std::move(fixed.diagnostics));
  return FixOutput{std::move(fixed.fixed_sql), in_line_order(std::move(out.diagnostics))};
}

}  // namespace qlint
