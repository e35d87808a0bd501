#include "mysql/chunk_translation.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "ast/function.h"
#include "chunks/mysql_dialect.h"
#include "chunks/statement_preview.h"
#include "lexer/tokenizer.h"
#include "mysql/alter_table.h"
#include "mysql/create_index.h"
#include "mysql/create_table.h"
#include "mysql/create_view.h"
#include "mysql/database_section.h"
#include "mysql/displaced_tables.h"
#include "mysql/foreign_key_targets.h"
#include "mysql/pipes_read_as_or.h"
#include "mysql/query_body.h"
#include "mysql/requote.h"
#include "mysql/requote_text.h"
#include "mysql/routine_definitions.h"
#include "mysql/sql_mode.h"
#include "mysql/statement_fates.h"
#include "mysql/table_names.h"
#include "mysql/unparsed_chunk.h"
#include "mysql/written_names.h"
#include "rules/mysql_translation.h"
#include "rules/rendered_chunk.h"

namespace qlint {

void append_rendered(const std::vector<qsql::Statement>& statements, std::uint64_t line,
                     std::string_view source_text, Translation& out) {
  qsql::Result<std::vector<std::string>> rendered = statements_to_strings(statements);
  if (!rendered.ok()) {
    out.diagnostics.push_back(translated_statement_unwritable(line, rendered.error().message, source_text));
    return;
  }
  for (std::string& text : rendered.value()) {
    out.chunks.push_back(StatementChunk{line, requote_rendered_text(std::move(text)), {}, false});
  }
}

void place_findings(std::vector<Diagnostic>& findings, std::size_t mark, std::uint64_t line, std::string_view text) {
  if (mark == findings.size()) return;
  const SharedText preview = preview_statement(text);
  for (std::size_t at = mark; at < findings.size(); ++at) {
    findings[at].line = line;
    findings[at].preview = preview;
  }
}

std::string_view first_routine_kind(const std::vector<qsql::Statement>& statements) {
  for (const qsql::Statement& statement : statements) {
    if (const std::string_view kind = routine_kind(statement); !kind.empty()) return kind;
  }
  return {};
}

std::string leading_words_of(const StatementChunk& source) {
  qsql::TokenizerResult<qsql::TokenList> tokenized =
      qsql::Tokenizer(mysql_dialect(), source.text, false).tokenize_with_location();
  if (!tokenized.ok()) return "MySQL";
  return leading_words(qsql::TokenRange(tokenized.value()));
}

namespace {

// How a finding names a data statement.
std::string_view data_statement_kind(const qsql::Statement& statement) {
  if (qsql::holds_alternative<qsql::Box<qsql::Insert>>(statement.kind)) return "INSERT";
  if (qsql::holds_alternative<qsql::Box<qsql::Update>>(statement.kind)) return "UPDATE";
  if (qsql::holds_alternative<qsql::Box<qsql::Delete>>(statement.kind)) return "DELETE";
  if (qsql::holds_alternative<qsql::Box<qsql::Merge>>(statement.kind)) return "MERGE";
  return "LOAD DATA";
}

// A statement rewritten in place: whether it is still written, and what was
// lifted out of it.
struct Rewritten {
  bool written = true;
  std::vector<qsql::Statement> lifted;
};

// The unsigned BIGINT columns the statement adds, which a key to an identity
// added later may retype, by their MySQL names.
std::vector<std::string> added_unsigned_bigints(const qsql::AlterTable& alter) {
  std::vector<std::string> columns;
  for (const qsql::AlterTableOperation& operation : alter.operations) {
    const auto* added = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind);
    if (added != nullptr && qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(added->column_def.data_type.kind)) {
      columns.push_back(added->column_def.name.value);
    }
  }
  return columns;
}

// An ALTER TABLE whose every operation was a key that left it: nothing of it
// remains to be written.
bool emptied(const qsql::AlterTable& alter) { return alter.operations.empty(); }

// Rewrites the statement in place. A table takes the next of its chunk's
// places among the tables.
Rewritten rewritten(qsql::Statement& statement, std::uint64_t line, std::size_t& next_table,
                    DatabaseSection& section, ColumnFindings& column_findings, Translation& out) {
  if (auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    section.sequences.drop_defaults_using(**table, section.database, column_findings, out.diagnostics);
    std::vector<qsql::Statement> lifted = translate_create_table(**table, section, out.diagnostics, column_findings);
    section.foreign_keys.take_forward_keys(**table, next_table++, line);
    defer_keys_not_yet_loadable(**table, section, line, out.diagnostics);
    section.records.write_foreign_keys(**table);
    return {true, std::move(lifted)};
  }
  if (auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind)) {
    if ((*drop)->object_type == qsql::ObjectType::Table) {
      for (const qsql::ObjectName& name : (*drop)->names) {
        section.foreign_keys.drop_table(name);
        if (const qsql::Ident* last = last_name_part(name)) {
          section.names.drop_made(section.names.relation_name(TableKey(last->value)));
        }
      }
    }
    // A table's or view's name is written with the rest of the section's.
    if ((*drop)->object_type != qsql::ObjectType::Table && (*drop)->object_type != qsql::ObjectType::View) {
      for (qsql::ObjectName& name : (*drop)->names) requote_object_name(name);
    } else {
      // MySQL reads CASCADE and ignores it; PostgreSQL's would drop the keys
      // and views MySQL keeps.
      (*drop)->cascade = false;
    }
    // MySQL's index names are per table, PostgreSQL's per schema.
    if ((*drop)->object_type == qsql::ObjectType::Index && (*drop)->table) {
      out.diagnostics.push_back(passed_on_untranslated("DROP INDEX", "DROP INDEX ... ON a table"));
    }
  } else if (qsql::holds_alternative<qsql::Box<qsql::RenameTableStatement>>(statement.kind)) {
    out.diagnostics.push_back(passed_on_untranslated("RENAME TABLE", "RENAME TABLE"));
  } else if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    // Keys PostgreSQL cannot build leave before the rest is split up.
    adjust_added_foreign_keys(**alter, section, line, out.diagnostics);
    std::vector<qsql::Statement> lifted = translate_alter_table(**alter, section, out.diagnostics, column_findings);
    return {!emptied(**alter), std::move(lifted)};
  } else if (auto* index = qsql::get_if<qsql::Box<qsql::CreateIndex>>(&statement.kind)) {
    const IndexSection read{section.names,        section.records,
                            section.column_classes, section.unordered_columns,
                            section.unwritten_columns, section.column_types};
    return {translate_create_index(**index, read, out.diagnostics), {}};
  } else if (auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
    const QuerySection read{section.database, section.records, section.names, section.column_classes,
                            section.unwritten_columns};
    translate_create_view(**view, read, out.diagnostics);
  } else if (auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&statement.kind)) {
    const QuerySection read{section.database, section.records, section.names, section.column_classes,
                            section.unwritten_columns};
    translate_query_statement(**query, read, out.diagnostics);
  } else if (const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&statement.kind)) {
    // Every stored procedure is left out of the translation.
    const std::string name = qsql::to_string((*call)->name);
    out.diagnostics.push_back(kept_untranslated(
        fmt::format("CALL {}", name),
        fmt::format("{}() (a stored procedure, left out of the translation with every routine)", name)));
  }
  return {};
}

// An index, ALTER TABLE or view over a lost table is left out with a finding
// that names the table.
void leave_out_with_lost_table(const qsql::Statement& statement, std::string_view lost,
                               std::vector<Diagnostic>& diagnostics) {
  diagnostics.push_back(left_out_with_lost_table(RuleId::ParseError, statement_naming_tables(statement), lost));
}

// DROP USER and DROP ROLE share the DROP statement's kind, and the fate of
// the account statements.
StatementFate fate_of_statement(const qsql::Statement& statement) {
  if (const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind)) {
    if ((*drop)->object_type == qsql::ObjectType::User || (*drop)->object_type == qsql::ObjectType::Role) {
      return StatementFate::AccountLeftOut;
    }
  }
  return fate_of(statement);
}

void translate_statement(qsql::Statement statement, const StatementChunk& source, std::size_t& next_table,
                         DatabaseSection& section, Translation& out) {
  switch (fate_of_statement(statement)) {
    case StatementFate::Dropped:
      return;
    case StatementFate::DataLeftOut:
      out.diagnostics.push_back(data_statement_dropped(data_statement_kind(statement), source.line, source.text));
      return;
    case StatementFate::RoutineLeftOut:
      out.diagnostics.push_back(routine_left_out(source.line, routine_kind(statement), source.text));
      return;
    case StatementFate::MysqlAlone:
      out.diagnostics.push_back(mysql_statement_left_out(leading_words_of(source), source.line, source.text));
      return;
    case StatementFate::PreparedLeftOut:
      out.diagnostics.push_back(prepared_statement_left_out(source.line, leading_words_of(source), source.text));
      return;
    case StatementFate::AccountLeftOut:
      out.diagnostics.push_back(account_statement_left_out(source.line, leading_words_of(source), source.text));
      return;
    case StatementFate::Translated:
    case StatementFate::Query:
    case StatementFate::PassedOn:
      break;
  }
  const std::size_t mark = out.diagnostics.size();
  // The table or view it creates, keyed as MySQL wrote its name, before the
  // translation rewrites the name.
  std::optional<TableKey> created;
  if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    created.emplace((*table)->name);
  } else if (const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
    created.emplace((*view)->name);
  }
  if (const std::optional<std::string> lost = section.lost.first_named_by(statement)) {
    leave_out_with_lost_table(statement, *lost, out.diagnostics);
    place_findings(out.diagnostics, mark, source.line, source.text);
    if (created) section.lost.record(std::move(*created));
    return;
  }
  // The table an ALTER TABLE changes, by its MySQL name, and the unsigned
  // BIGINT columns it adds.
  std::optional<qsql::ObjectName> altered;
  std::vector<std::string> added_unsigned;
  if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    altered = (*alter)->name;
    added_unsigned = added_unsigned_bigints(**alter);
  }
  const StatementId statement_id = out.begin_statement();
  section.names.begin_statement(statement_id);
  if (reads_pipes_as_or(statement, source.text.view())) out.diagnostics.push_back(pipes_read_as_or());
  const bool creates_table = qsql::holds_alternative<qsql::Box<qsql::CreateTable>>(statement.kind);
  ColumnFindings column_findings;
  Rewritten rewrite = rewritten(statement, source.line, next_table, section, column_findings, out);
  std::vector<qsql::Statement> statements = std::move(rewrite.lifted);
  if (rewrite.written) statements.insert(statements.begin(), std::move(statement));
  for (qsql::Statement& written : statements) {
    claim_written_index_names(written, section.names, out.diagnostics);
    write_table_names(written, section.names);
  }
  place_findings(out.diagnostics, mark, source.line, source.text);
  append_rendered(statements, source.line, source.text, out);
  for (const std::string& column : added_unsigned) {
    if (section.records.is_plain_unsigned_bigint(*altered, column)) {
      section.written_tables.record_added_column(*altered, column, WrittenTable{statement_id, column_findings});
    }
  }
  if (!created) return;
  // A table's lifted indexes and left-out keys leave it standing; a column
  // kept as written does not, nor does anything unfixable in a view.
  const ChunkRange chunks = out.chunks_of(statement_id);
  const bool written = chunks.first < chunks.end;
  const bool loads =
      written && (creates_table ? !column_findings.any_unfixable(out.diagnostics)
                                : std::none_of(out.diagnostics.begin() + static_cast<std::ptrdiff_t>(mark),
                                               out.diagnostics.end(), [](const Diagnostic& finding) {
                                                 return finding.fix_result.is_unfixable();
                                               }));
  if (loads) {
    section.lost.forget(*created);
  } else {
    section.lost.record(*created);
    // PostgreSQL holds no key of a table it refuses.
    if (creates_table) section.records.forget_written_foreign_keys(*created);
  }
  if (creates_table) {
    section.written_tables.record(std::move(*created), WrittenTable{statement_id, std::move(column_findings)});
  }
}

// The line of a routine's first token: a block read under another delimiter
// may hold a DROP ... IF EXISTS before it, and the finding names the routine.
std::uint64_t routine_line(const StatementChunk& chunk, qsql::TokenRange tokens, const RoutineStart& routine) {
  const qsql::Location at = tokens[routine.first_token].span.start;
  if (at.is_empty()) return chunk.line;
  return chunk.line + at.line - 1;
}

// A name "database.t" in database's own section is the section's t.
TableKey own_table_key(const std::string& key, std::string_view database) {
  if (database.empty() || key.size() <= database.size() || key[database.size()] != '.' ||
      std::string_view(key).substr(0, database.size()) != database) {
    return TableKey(key);
  }
  return TableKey(std::string_view(key).substr(database.size() + 1));
}

// A chunk the parser refused: a stored routine is left out whole; a CREATE
// TABLE goes on as text, for the fix road to report; a data or session
// statement is dropped as if it had parsed; anything else is reported and left
// out. The split's tokens of the chunk are read where it has them; only a
// chunk read under another delimiter is tokenized again.
void handle_unparsed(const StatementChunk& chunk, const qsql::ParserError& error,
                     std::optional<qsql::TokenRange> split_tokens, DatabaseSection& section, Translation& out) {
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
    // The fix road reports it: it does not load, nor does what names it.
    if (const std::optional<std::string> table = created_table_key(tokens)) {
      section.lost.record(own_table_key(*table, section.database));
    }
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
  } else if (sets_password(tokens)) {
    out.diagnostics.push_back(account_statement_left_out(chunk.line, "SET PASSWORD", chunk.text));
  } else if (!is_dropped_session_statement(tokens) && !is_key_maintenance_switch(tokens)) {
    if (const std::optional<std::string> sequence = created_sequence_key(tokens)) {
      section.sequences.record(own_table_key(*sequence, section.database));
    }
    out.diagnostics.push_back(
        statement_left_out(chunk.line, leading_words(tokens), qsql::to_string(error), chunk.text));
  }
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

// SET PASSWORD reads as a SET of a variable, which is dropped unreported. Its
// tokens are read again only where the split has none of them: in a block of
// another delimiter, or under ANSI_QUOTES.
bool reads_as_set_password(const StatementChunk& chunk, const std::vector<qsql::Statement>& statements,
                           std::optional<qsql::TokenRange> split_tokens) {
  if (statements.empty() || !qsql::holds_alternative<qsql::Box<qsql::Set>>(statements.front().kind)) return false;
  if (split_tokens) return sets_password(*split_tokens);
  qsql::TokenizerResult<qsql::TokenList> tokenized =
      qsql::Tokenizer(mysql_dialect(), chunk.text, true).tokenize_with_location();
  return tokenized.ok() && sets_password(qsql::TokenRange(tokenized.value()));
}

// A COPY ... FROM stdin goes on as written, with the rows that follow it:
// psql reads the lines after one as rows, so the statement never goes without
// them, nor they without it.
void pass_on_as_written(const StatementChunk& chunk, Translation& out) {
  // The split's chunks view the text it cut, which the fix road outlives.
  out.begin_statement();
  out.chunks.push_back(
      StatementChunk{chunk.line, SharedText(chunk.text.view()), SharedText(chunk.copy_data.view()), false});
  out.diagnostics.push_back(postgresql_copy_kept(chunk.line, chunk.text));
}

}  // namespace

void translate_chunk(StatementChunk chunk, ChunkParse parsed, std::size_t first_table,
                     std::optional<qsql::TokenRange> split_tokens, DatabaseSection& section, Translation& out) {
  if (!chunk.copy_data.empty()) {
    pass_on_as_written(chunk, out);
    return;
  }
  if (!parsed.ok()) {
    handle_unparsed(chunk, parsed.error(), split_tokens, section, out);
    return;
  }
  if (reads_as_set_password(chunk, parsed.value(), split_tokens)) {
    out.diagnostics.push_back(account_statement_left_out(chunk.line, "SET PASSWORD", chunk.text));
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

}  // namespace qlint
