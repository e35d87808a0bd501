// The MySQL road: each statement of a mysqldump-shaped text is dropped,
// translated or passed on, and what is kept goes through the PostgreSQL fix
// road as chunks of its own.

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "chunks/mysql_dialect.h"
#include "chunks/parsed_chunk.h"
#include "engine/check_chunks.h"
#include "engine/fix_chunks.h"
#include "engine/split_statements.h"
#include "lexer/tokenizer.h"
#include "mysql/chunk_translation.h"
#include "mysql/client_commands.h"
#include "mysql/conditional_comments.h"
#include "mysql/create_table.h"
#include "mysql/database_section.h"
#include "mysql/deferred_key_statements.h"
#include "mysql/displaced_tables.h"
#include "mysql/driver.h"
#include "mysql/identity_columns.h"
#include "mysql/mysql_only_operations.h"
#include "mysql/name_model.h"
#include "mysql/real_type.h"
#include "mysql/renamed_view_reads.h"
#include "mysql/restated_identities.h"
#include "mysql/second_pass.h"
#include "mysql/sql_mode.h"
#include "mysql/statement_database.h"
#include "mysql/statement_synonyms.h"
#include "mysql/table_names.h"
#include "mysql/unparsed_chunk.h"
#include "mysql/view_column_names.h"
#include "mysql/view_read_names.h"
#include "mysql/view_tables.h"
#include "mysql/written_table_edits.h"
#include "rules/mysql_translation.h"
#include "rules/whole_file_passes.h"
#include "util/ascii.h"

namespace qlint {

namespace {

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
  if (!opens_session_statement(first) || sets_password(tokens) || runs_into_another_statement(tokens)) return false;
  // Not every LOCK is LOCK TABLES; the others are left to the parser.
  return first != qsql::Keyword::LOCK || keyword_at(tokens, 1) == qsql::Keyword::TABLES;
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

// The first pass. Each chunk is parsed once, here, and what the whole file
// decides is recorded from it in its section, in input order: the tables
// created, identity columns, keys added by ALTER TABLE, relation names. A
// table may hold a key to an identity column declared further on, so a chunk
// that creates a table whose translation such a column may still change
// waits, with its tree, for the second pass, and so does a chunk that names a
// table or view that waits, which may turn out lost there. The rest are
// translated at once and let go of their trees: holding every table's tree to
// the end made the peak of the road. A table translated at once still sees a
// waiting one before it as created, and one after it as not. A later
// statement that changes a table written already edits its rendering; the
// foreign keys that wait for every table are written last.
class FirstPass {
 public:
  // `split_tokens` are the chunk's tokens as the split read them, valid during
  // the call; a chunk read apart from the split has none.
  void take(StatementChunk chunk, ChunkParse parsed, std::optional<qsql::TokenRange> split_tokens) {
    if (parsed.ok()) read_synonyms(parsed.value());
    DatabaseSection* chosen = &sections_.current();
    if (parsed.ok()) {
      const SectionChoice choice = read_in_section(parsed.value(), sections_.current_database());
      chosen = &sections_.of(choice.database);
      if (choice.across) {
        leave_out_across_databases(parsed.value(), *choice.across, *chosen, chunk);
        return;
      }
    } else if (split_tokens && looks_like_create_table(*split_tokens)) {
      // A table the MySQL reading refused is lost in its own database's
      // section.
      if (const std::optional<std::string> key = created_table_key(*split_tokens)) {
        chosen = &sections_.of(database_of_created_key(*key, sections_.current_database()));
      }
    }
    DatabaseSection& section = *chosen;
    if (parsed.ok() && !section.database.empty()) {
      for (qsql::Statement& statement : parsed.value()) {
        drop_own_database(statement, section.database);
        // So that a view over a lost view of the section is told so.
        if (auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
          drop_own_database_in_body(*(*view)->query, section.database);
        }
      }
    }
    if (parsed.ok()) follow_earlier_statements(parsed.value(), section, chunk);
    const std::vector<const qsql::CreateTable*> tables =
        parsed.ok() ? created_tables(parsed.value()) : std::vector<const qsql::CreateTable*>{};
    for (const qsql::CreateTable* table : tables) {
      section.identities.record(*table);
      section.records.declare(*table);
    }
    const std::size_t first_table = section.foreign_keys.tables_recorded();
    // A routine's tables are never created: the routine is left out whole.
    if (parsed.ok() && first_routine_kind(parsed.value()).empty()) {
      for (const qsql::CreateTable* table : tables) section.foreign_keys.record_created(table->name);
      record_relations(parsed.value(), section, chunk);
      record_added_keys(parsed.value(), section);
      fold_restated_identities(parsed.value(), section.identities,
                               [&](const qsql::ObjectName& table, const RestatedIdentity& restated) {
                                 return fold_into_waiting_table(table, restated, section) ||
                                        edits_.fold_into_written_table(table, restated, chunk,
                                                                       section.written_tables, section.records);
                               });
    }
    if (parsed.ok()) {
      record_keys_added_later(parsed.value(), section.records, section.identities,
                              [&](const qsql::ObjectName& table, const qsql::Ident& column, const std::string& target) {
                                edits_.retype_to_identity(table, column, target, chunk, section.written_tables,
                                                          section.records);
                              });
    }
    const StandInPart stand_in =
        parsed.ok() ? section.view_stand_ins.read(parsed.value(), waiting_.size()) : StandInPart{};
    if (stand_in.waits || waits(tables, section) ||
        (parsed.ok() && first_routine_kind(parsed.value()).empty() &&
         section.waiting.wait(parsed.value(), section.records))) {
      section.waiting.record_created(parsed.value());
      record_waiting_columns(parsed.value(), section.identities);
      for (const std::size_t replaced : stand_in.replaced) waiting_[replaced].stand_in = StandIn::Replaced;
      waiting_.push_back(WaitingChunk{&section, std::move(chunk), std::move(parsed.value()), first_table,
                                      section.foreign_keys.renames_read(), early_.chunks.size(),
                                      early_.diagnostics.size(), stand_in.stand_in, {}});
      return;
    }
    if (parsed.ok() && first_routine_kind(parsed.value()).empty()) section.waiting.forget_created(parsed.value());
    translate_chunk(std::move(chunk), std::move(parsed), first_table, split_tokens, section, early_);
  }

  // A key that ALTER TABLE adds counts from the statement on, for every
  // foreign key still to be checked; so does a unique index, to say why a
  // key over it is left out.
  static void record_added_keys(const std::vector<qsql::Statement>& statements, DatabaseSection& section) {
    for (const qsql::Statement& statement : statements) {
      if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
        section.records.add_keys(**alter, !passed_on_untranslated(**alter));
      } else if (const auto* index = qsql::get_if<qsql::Box<qsql::CreateIndex>>(&statement.kind)) {
        section.records.add_unique_index(**index);
        section.records.add_plain_index(**index);
      } else if (const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind);
                 drop != nullptr && (*drop)->object_type == qsql::ObjectType::Index && (*drop)->table) {
        for (const qsql::ObjectName& name : (*drop)->names) section.records.drop_index(*(*drop)->table, base_name_of(name));
      }
    }
  }

  // The columns a waiting ALTER TABLE adds are not in its table's record
  // until it is translated; a key to an identity read before then still
  // finds them.
  static void record_waiting_columns(const std::vector<qsql::Statement>& statements, IdentityColumns& identities) {
    for (const qsql::Statement& statement : statements) {
      if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
        identities.record_waiting_alter(**alter);
      }
    }
  }

  // Statements that name tables of two databases no one section reads
  // together are left out, and what they create is lost in its section.
  void leave_out_across_databases(std::vector<qsql::Statement>& statements,
                                  const std::pair<DatabaseTable, DatabaseTable>& across, DatabaseSection& section,
                                  const StatementChunk& chunk) {
    for (qsql::Statement& statement : statements) {
      drop_own_database(statement, section.database);
      if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
        section.lost.record(TableKey((*table)->name));
      } else if (const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
        section.lost.record(TableKey((*view)->name));
      } else if (renames_table(statement)) {
        displace_renamed_names(statement, section);
      }
    }
    early_.diagnostics.push_back(statement_across_databases(chunk.line, leading_words_of(chunk), across.first.table,
                                                            across.first.database, across.second.table,
                                                            across.second.database, chunk.text));
  }

  static bool renames_table(const qsql::Statement& statement) {
    if (qsql::holds_alternative<qsql::Box<qsql::RenameTableStatement>>(statement.kind)) return true;
    const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
    return alter != nullptr && std::any_of((*alter)->operations.begin(), (*alter)->operations.end(),
                                           [](const qsql::AlterTableOperation& operation) {
                                             return new_table_name(operation) != nullptr;
                                           });
  }

  // A rename left out moved a table in MySQL alone: both names stand for
  // other objects in PostgreSQL, each in its own database's section.
  void displace_renamed_names(qsql::Statement& statement, DatabaseSection& section) {
    const std::string cause = fmt::format("{}, which names tables of two databases, was left out and renamed it in "
                                          "MySQL alone",
                                          statement_naming_tables(statement));
    for_each_changed_table_name(statement, [&](const qsql::ObjectName& name) {
      const auto* database = name.parts.size() == 2 ? qsql::get_if<qsql::Ident>(&name.parts.front().kind) : nullptr;
      DatabaseSection& owner = database != nullptr ? sections_.of(database->value) : section;
      owner.displaced.record(TableKey(base_name_of(name)), Displacement{RuleId::ParseError, cause});
    });
  }

  // What no statement writes, or PostgreSQL refuses, leaves names on other
  // objects than MySQL's: each statement that names one is left out, in
  // input order, before it records anything or waits.
  void follow_earlier_statements(std::vector<qsql::Statement>& statements, DatabaseSection& section,
                               const StatementChunk& chunk) {
    const std::size_t mark = early_.diagnostics.size();
    displace_names_of_other_databases(statements, section);
    leave_out_database_drops(statements);
    section.displaced.leave_out_statements_naming(statements, early_.diagnostics);
    section.displaced.leave_out_drops_refused_for_keys(statements, section.records, early_.diagnostics);
    section.displaced.record_refused_renames(statements);
    section.skipped_creates.leave_out_skipped(statements, early_.diagnostics);
    report_renames_views_read(statements, section, early_.diagnostics);
    follow_view_readers(statements, section);
    place_findings(early_.diagnostics, mark, chunk.line, chunk.text);
  }

  // PostgreSQL refuses to drop a view another view reads: ALTER VIEW of one,
  // read as DROP VIEW and CREATE VIEW, is written CREATE OR REPLACE VIEW,
  // which PostgreSQL runs only where the columns stay, with a finding. Each
  // view's reads are known to the statements after it.
  void follow_view_readers(std::vector<qsql::Statement>& statements, DatabaseSection& section) {
    for (std::size_t at = 0; at < statements.size();) {
      const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statements[at].kind);
      if (drop != nullptr && (*drop)->object_type == qsql::ObjectType::View) {
        // The CREATE VIEW after it takes its place, said for already.
        if (keeps_altered_view(statements, at, section)) {
          statements.erase(statements.begin() + static_cast<std::ptrdiff_t>(at));
          auto& view = *qsql::get<qsql::Box<qsql::CreateView>>(statements[at].kind);
          section.view_readers.record(TableKey(view.name), tables_read_by(*view.query),
                                      ViewColumnNames(*view.query));
          ++at;
          continue;
        }
        if (!keeps_relations_views_read(**qsql::get_if<qsql::Box<qsql::Drop>>(&statements[at].kind), section)) {
          statements.erase(statements.begin() + static_cast<std::ptrdiff_t>(at));
          continue;
        }
        for (const qsql::ObjectName& name : (*drop)->names) section.view_readers.drop(TableKey(name));
      } else if (drop != nullptr && (*drop)->object_type == qsql::ObjectType::Table) {
        if (!keeps_relations_views_read(**qsql::get_if<qsql::Box<qsql::Drop>>(&statements[at].kind), section)) {
          statements.erase(statements.begin() + static_cast<std::ptrdiff_t>(at));
          continue;
        }
      } else if (auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statements[at].kind)) {
        if ((*view)->or_replace && section.view_readers.stands(TableKey((*view)->name))) {
          at = replace_view(statements, at, section);
          view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statements[at].kind);
        }
        section.view_readers.record(TableKey((*view)->name), tables_read_by(*(*view)->query),
                                    ViewColumnNames(*(*view)->query));
      }
      ++at;
    }
  }

  // PostgreSQL refuses to drop a table or view another view reads, which
  // MySQL drops, leaving the reader to fail when read: each such name leaves
  // the DROP with its finding, and stands in PostgreSQL from here on. A
  // mysqldump stand-in is dropped before its view's body and read by none
  // written. Answers whether the DROP drops a name still.
  bool keeps_relations_views_read(qsql::Drop& drop, DatabaseSection& section) {
    const std::vector<qsql::ObjectName> dropped = drop.names;
    std::erase_if(drop.names, [&](const qsql::ObjectName& name) {
      const TableKey key(name);
      if (section.view_stand_ins.awaits_body(key)) return false;
      std::vector<std::string> readers = section.view_readers.readers_of(key);
      std::erase_if(readers, [&](const std::string& reader) {
        return section.lost.contains(TableKey(reader)) ||
               std::any_of(dropped.begin(), dropped.end(),
                           [&](const qsql::ObjectName& other) { return TableKey(other) == TableKey(reader); });
      });
      if (readers.empty()) return false;
      const std::string names = backticked_names(readers);
      const std::string kind = drop.object_type == qsql::ObjectType::View ? "VIEW" : "TABLE";
      early_.diagnostics.push_back(drop_refused_for_views(kind, base_name_of(name), names));
      section.displaced.record(
          key, Displacement{RuleId::ParseError,
                            fmt::format("DROP {} `{}`, which PostgreSQL refuses while views {} read it, dropped it in "
                                        "MySQL alone",
                                        kind, dotted_name(name), names)});
      return true;
    });
    return !drop.names.empty();
  }

  // MySQL's CREATE OR REPLACE VIEW of a view standing replaces it outright;
  // PostgreSQL's keeps its columns, and refuses a body that changes them.
  // Where no view reads it, it is written DROP VIEW and CREATE VIEW; where
  // one does, PostgreSQL refuses the drop too, and it stays, with a finding.
  // Returns where the CREATE VIEW is now.
  std::size_t replace_view(std::vector<qsql::Statement>& statements, std::size_t at, DatabaseSection& section) {
    auto& view = *qsql::get<qsql::Box<qsql::CreateView>>(statements[at].kind);
    const std::vector<std::string> readers = section.view_readers.readers_of(TableKey(view.name));
    if (!readers.empty()) {
      const std::string names = backticked_names(readers);
      early_.diagnostics.push_back(replaced_view_keeps_columns(base_name_of(view.name), names));
      return at;
    }
    view.or_replace = false;
    qsql::Drop drop;
    drop.object_type = qsql::ObjectType::View;
    drop.names.push_back(view.name);
    statements.insert(statements.begin() + static_cast<std::ptrdiff_t>(at), qsql::Statement{std::move(drop)});
    return at + 1;
  }

  // Whether the DROP VIEW at `at` and the CREATE VIEW after it, which an
  // ALTER VIEW is read as, replace a view another view reads: the CREATE VIEW
  // is made CREATE OR REPLACE VIEW, with its finding, and the DROP is to go.
  bool keeps_altered_view(std::vector<qsql::Statement>& statements, std::size_t at, DatabaseSection& section) {
    const auto& drop = *qsql::get<qsql::Box<qsql::Drop>>(statements[at].kind);
    if (at + 1 == statements.size() || drop.names.size() != 1) return false;
    auto* replaced = qsql::get_if<qsql::Box<qsql::CreateView>>(&statements[at + 1].kind);
    if (replaced == nullptr || !(TableKey((*replaced)->name) == TableKey(drop.names.front()))) return false;
    const std::vector<std::string> readers = section.view_readers.readers_of(TableKey((*replaced)->name));
    if (readers.empty()) return false;
    (*replaced)->or_replace = true;
    const std::string names = backticked_names(readers);
    early_.diagnostics.push_back(altered_view_keeps_columns(base_name_of((*replaced)->name), names));
    return true;
  }

  // The output writes every database into one schema: a name another
  // database's table or view took first is that object there, which a
  // statement of this database, or a foreign key that MySQL reads as this
  // database's table, would act on.
  void displace_names_of_other_databases(std::vector<qsql::Statement>& statements, DatabaseSection& section) {
    if (first_database_of_relation_.empty()) return;
    const auto displace = [&](const qsql::ObjectName& name) {
      if (name.parts.size() != 1) return;
      const TableKey key(name);
      const auto owner = first_database_of_relation_.find(key);
      if (owner == first_database_of_relation_.end() || owner->second.database == section.database) return;
      section.displaced.record(
          key, Displacement{RuleId::UnsupportedCreateDatabase,
                            fmt::format("it is the {} of that name of {}, not of {}, as the translation writes every "
                                        "database into one schema",
                                        qsql::ascii_lower(owner->second.kind), database_phrase(owner->second.database),
                                        database_phrase(section.database))});
    };
    for (qsql::Statement& statement : statements) {
      for_each_changed_table_name(statement, displace);
      for_each_referenced_table_name(statement, displace);
    }
  }

  // A MySQL database is a section of the one schema, never a PostgreSQL
  // database: its DROP is never written, and the tables MySQL drops with it
  // stand in PostgreSQL.
  void leave_out_database_drops(std::vector<qsql::Statement>& statements) {
    std::erase_if(statements, [&](const qsql::Statement& statement) {
      const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind);
      if (drop == nullptr ||
          ((*drop)->object_type != qsql::ObjectType::Database && (*drop)->object_type != qsql::ObjectType::Schema)) {
        return false;
      }
      for (const qsql::ObjectName& name : (*drop)->names) {
        const std::string database = base_name_of(name);
        DatabaseSection& dropped = sections_.of(database);
        std::string tables;
        for (const std::string& table : dropped.records.standing_tables()) {
          tables += fmt::format("{}`{}`", tables.empty() ? "" : ", ", table);
          dropped.displaced.record(
              TableKey(table),
              Displacement{RuleId::ParseError,
                           fmt::format("DROP DATABASE `{}`, never written, dropped it in MySQL alone", database)});
        }
        early_.diagnostics.push_back(database_drop_left_out(database, tables));
      }
      return true;
    });
  }

  // The statements from here on belong to that database's section.
  void enter_section(std::string_view database) { sections_.enter(database); }

  // A command of the mysql client: USE enters its database's section, and
  // every other is left out with its finding.
  void take_client_command(const ReadApart& command) {
    const ClientCommand& read = *command.command;
    if (read.role == ClientCommand::Role::Use) return enter_section(command.database);
    const std::string named =
        read.letter == 0 ? std::string(read.name) : fmt::format("{} (\\{})", read.name, read.letter);
    early_.diagnostics.push_back(client_command_left_out(command.chunk.line, named, read.effect,
                                                         read.role == ClientCommand::Role::Runs,
                                                         command.chunk.text));
  }

  // The whole translation in input order, after the second pass, with the
  // foreign keys that waited for every table.
  Translation finish() && {
    edits_.move_displaced_indexes(sections_.names());
    Translation out = translate_waiting_chunks(std::move(early_), std::move(waiting_), edits_.withdrawn());
    append_deferred_foreign_keys(sections_.all(), out);
    return out;
  }

 private:
  // The restated column replaces its declaration in the latest waiting
  // CREATE TABLE of its table in the section.
  bool fold_into_waiting_table(const qsql::ObjectName& name, const RestatedIdentity& restated,
                               const DatabaseSection& section) {
    const TableKey key(name);
    for (auto waiting = waiting_.rbegin(); waiting != waiting_.rend(); ++waiting) {
      if (waiting->section != &section) continue;
      for (qsql::Statement& statement : waiting->statements) {
        auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind);
        if (table != nullptr && TableKey((*table)->name) == key) return fold_restatement(**table, restated);
      }
    }
    return false;
  }

  // Each table and view takes its name in the section's namespace of tables,
  // views and indexes at its first mention, a DROP before its CREATE
  // included, so that every statement writes the one name it took.
  void record_relations(const std::vector<qsql::Statement>& statements, DatabaseSection& section,
                        const StatementChunk& chunk) {
    for (const qsql::Statement& statement : statements) {
      if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
        record_relation((*table)->name, "Table", true, section, chunk);
      } else if (const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
        record_relation((*view)->name, "View", true, section, chunk);
      } else if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
        // RENAME TO gives the table a name in the schema's namespace too.
        for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
          if (const qsql::ObjectName* renamed = new_table_name(operation)) {
            record_relation(*renamed, "Table", true, section, chunk);
          }
        }
      } else if (const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind)) {
        const bool view = (*drop)->object_type == qsql::ObjectType::View;
        if (!view && (*drop)->object_type != qsql::ObjectType::Table) continue;
        for (const qsql::ObjectName& name : (*drop)->names) {
          record_relation(name, view ? "View" : "Table", false, section, chunk);
          if (!view) section.records.drop_table(name);
          // A view PostgreSQL keeps while another reads it keeps its name.
          if (!view || section.view_readers.readers_of(TableKey(name)).empty()) {
            release_owner_of_relation(name, section.database);
          }
        }
      }
    }
  }

  void record_relation(const qsql::ObjectName& name, std::string_view kind, bool creates, DatabaseSection& section,
                       const StatementChunk& chunk) {
    note_owner_of_relation(name, kind, creates, section.database);
    const qsql::Ident* last = last_name_part(name);
    if (last == nullptr) return;
    if (const std::string* made = section.names.made_by_postgres(*last)) {
      add_early_finding(name_made_by_postgres(kind, last->value, *made), chunk);
      // mysqldump drops each table before it creates it: the DROP fails on
      // PostgreSQL's object as the CREATE does, and leaves the name to the
      // CREATE, which is told at its own statement.
      if (!creates) return;
    }
    if (const std::optional<std::string> moved = section.names.record_relation(*last)) {
      add_early_finding(name_cut_renamed(kind, last->value, *moved), chunk);
    }
  }

  // A file-wide finding, at its statement, among those translated at once.
  void add_early_finding(Diagnostic finding, const StatementChunk& chunk) {
    early_.diagnostics.push_back(std::move(finding));
    place_findings(early_.diagnostics, early_.diagnostics.size() - 1, chunk.line, chunk.text);
  }

  // The database that creates a table or view of a name first owns the name
  // in the one schema.
  void note_owner_of_relation(const qsql::ObjectName& name, std::string_view kind, bool creates,
                              std::string_view database) {
    if (name.parts.size() != 1 || !creates) return;
    first_database_of_relation_.try_emplace(TableKey(name), RelationOwner{std::string(database), kind});
  }

  // The owning database's DROP frees the name for the next database that
  // creates an object of it.
  void release_owner_of_relation(const qsql::ObjectName& name, std::string_view database) {
    if (name.parts.size() != 1) return;
    const auto owner = first_database_of_relation_.find(TableKey(name));
    if (owner != first_database_of_relation_.end() && owner->second.database == database) {
      first_database_of_relation_.erase(owner);
    }
  }

  static bool waits(const std::vector<const qsql::CreateTable*>& tables, const DatabaseSection& section) {
    return std::any_of(tables.begin(), tables.end(), [&](const qsql::CreateTable* table) {
      return !translation_settled(*table, section.identities);
    });
  }

  DatabaseSections sections_;
  // The database that created a table or view of the name first, and which
  // of the two it created.
  struct RelationOwner {
    std::string database;
    std::string_view kind;
  };
  // Each table or view name of a database.
  std::unordered_map<TableKey, RelationOwner> first_database_of_relation_;
  Translation early_;
  WrittenTableEdits edits_{early_};
  std::vector<WaitingChunk> waiting_;
};

// The statements in input order: what the client reads apart (statements
// under another delimiter than ";", and its own commands), and the splitter's
// chunks of the rest, each parsed from the tokens the split read it from. A text the splitter cannot cut is one
// chunk, so that its tokenizer failure is reported at line 1. Each statement
// is read under the sql_mode the statements before it set, its REAL columns
// too.
Translation translate_text(std::string_view sql) {
  ClientReading read = read_client_commands(open_conditional_comments(std::string(sql)));
  FirstPass pass;
  SqlMode mode;
  const qsql::Dialect* dialect = &mysql_dialect();
  const auto take = [&](StatementChunk chunk, ChunkParse parsed, std::optional<qsql::TokenRange> tokens) {
    if (parsed.ok()) read_real_under(mode, parsed.value());
    pass.take(std::move(chunk), std::move(parsed), tokens);
  };
  std::size_t next_apart = 0;
  const auto take_apart_before = [&](std::uint64_t line) {
    for (; next_apart < read.apart.size() && read.apart[next_apart].chunk.line < line; ++next_apart) {
      ReadApart& apart = read.apart[next_apart];
      if (apart.command != nullptr) {
        pass.take_client_command(apart);
        continue;
      }
      ChunkParse parsed = parse_chunk_statements(apart.chunk, *dialect);
      take(std::move(apart.chunk), std::move(parsed), std::nullopt);
    }
  };
  const std::optional<std::string> error = split_statements(
      read.plain, mysql_dialect(), ScriptClient::Mysql, [&](StatementChunk chunk, qsql::TokenRange tokens) {
        take_apart_before(chunk.line);
        if (const std::optional<SqlMode> set = set_sql_mode(tokens)) {
          mode = *set;
          dialect = &mysql_dialect(mode);
        }
        if (dropped_unread(tokens)) {
          if (const std::optional<std::string> database = used_database(tokens)) pass.enter_section(*database);
          return;
        }
        // The split read every double quote as a string's: under ANSI_QUOTES
        // the chunk is read again.
        if (mode.ansi_quotes) {
          ChunkParse parsed = parse_chunk_statements(chunk, *dialect);
          take(std::move(chunk), std::move(parsed), std::nullopt);
          return;
        }
        ChunkParse parsed = parse_chunk_statements(chunk, tokens, *dialect);
        take(std::move(chunk), std::move(parsed), tokens);
      });
  if (error) {
    FirstPass whole;
    StatementChunk chunk{1, std::string(sql), {}, false};
    ChunkParse parsed = parse_chunk_statements(chunk, mysql_dialect());
    if (parsed.ok()) read_real_under(SqlMode{}, parsed.value());
    whole.take(std::move(chunk), std::move(parsed), std::nullopt);
    return std::move(whole).finish();
  }
  take_apart_before(std::numeric_limits<std::uint64_t>::max());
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
    const std::size_t chunk = out.chunks_of(table.statement).first;
    parsed[chunk] = ParsedChunk{std::move(parsed[chunk].chunk), std::move(table.error)};
  }
  FixOutput fixed = fix_parsed_chunks(std::move(parsed));
  extend_diagnostics(out.diagnostics, std::move(fixed.diagnostics));
  return FixOutput{std::move(fixed.fixed_sql), in_line_order(std::move(out.diagnostics))};
}

}  // namespace qlint
