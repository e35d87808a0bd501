/*
 * Follows the tables of a script statement by statement, so that the columns a child inherits can
 * be read as they stand at that point. Each CREATE TABLE takes a slot in tables_, and history_
 * leads from a name to its live slot; an ALTER TABLE is applied to a private copy of the
 * definition. A table that did not parse, or whose change could not be applied, keeps its slot but
 * yields no definition. Separately, read_default_changes looks ahead through the chunks of one
 * database for later statements that bear on defaults and serial sequences.
 */
#include "rules/known_tables.h"

#include <algorithm>
#include <deque>

#include "ast/ast_statements.h"
#include "chunks/parse_postgres.h"
#include "chunks/significant_tokens.h"
#include "dialect/keywords.h"
#include "lexer/tokenizer.h"
#include "rules/altered_table.h"
#include "rules/default_sequence_name.h"
#include "rules/name_match.h"
#include "util/ascii.h"

namespace qlint {

namespace {

// A child does not inherit its parent's keys, but the NOT NULL a primary key
// gives its columns.
bool is_inherited(const qsql::ColumnOptionDef& option) {
  return !qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind) &&
         !qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind) &&
         !qsql::holds_alternative<qsql::Box<qsql::ForeignKeyConstraint>>(option.option.kind);
}

bool has_column(const std::vector<qsql::ColumnDef>& columns, const std::string& name) {
  return std::any_of(columns.begin(), columns.end(),
                     [&](const qsql::ColumnDef& column) { return normalized_ident_name(column.name) == name; });
}

// Compares the kind of option only, not its content: a column with DEFAULT 5 has an option like
// DEFAULT 1.
bool has_option_like(const qsql::ColumnDef& column, const qsql::ColumnOptionDef& wanted) {
  return std::any_of(column.options.begin(), column.options.end(), [&](const qsql::ColumnOptionDef& option) {
    return option.option.kind.index() == wanted.option.kind.index();
  });
}

// The columns of the table's primary key, which a child takes NOT NULL.
std::vector<std::string> primary_key_columns(const qsql::CreateTable& table) {
  // A key can be written on the column or as a table constraint, so both places are read. Names
  // are normalized, since the caller compares them with normalized column names.
  std::vector<std::string> columns;
  for (const qsql::ColumnDef& column : table.columns) {
    for (const qsql::ColumnOptionDef& option : column.options) {
      if (qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind)) {
        columns.push_back(normalized_ident_name(column.name));
      }
    }
  }
  for (const qsql::TableConstraint& constraint : table.constraints) {
    const auto* key = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind);
    if (key == nullptr) continue;
    for (const qsql::IndexColumn& part : key->columns) {
      // A key part that is not a plain column name gives no name and is left out.
      if (std::optional<std::string> name = expr_identifier_normalized_name(part.column.expr)) {
        columns.push_back(std::move(*name));
      }
    }
  }
  return columns;
}

// A table-level CHECK is inherited; keys are not.
bool is_inherited(const qsql::TableConstraint& constraint) {
  return qsql::holds_alternative<qsql::CheckConstraint>(constraint.kind);
}

// The name CREATE [...] TABLE [IF NOT EXISTS] gives, read from the words
// alone: the statement did not parse, so as far as its text tokenizes.
std::optional<qsql::ObjectName> created_table_name(std::string_view text) {
  // A chunk's text starts at its first word: any other statement is passed
  // over without tokenizing it again.
  if (!qsql::ascii_eq_ignore_case(text.substr(0, 6), "create")) return std::nullopt;
  qsql::TokenList tokens;
  (void)qsql::Tokenizer(postgres_dialect(), text, false).tokenize_with_location_into_buf(tokens);
  const std::vector<const qsql::Token*> significant = significant_tokens(tokens);
  // Answers NoKeyword past the end, so the lookahead for IF NOT EXISTS needs no length checks of
  // its own on a text that breaks off early.
  const auto keyword_at = [&](std::size_t i) {
    return i < significant.size() ? keyword_of(*significant[i]) : qsql::Keyword::NoKeyword;
  };
  std::optional<std::size_t> after_table = after_create_table(significant);
  if (!after_table) return std::nullopt;
  std::size_t at = *after_table;
  if (keyword_at(at) == qsql::Keyword::IF && keyword_at(at + 1) == qsql::Keyword::NOT &&
      keyword_at(at + 2) == qsql::Keyword::EXISTS) {
    at += 3;
  }
  qsql::ObjectName name;
  // Each round takes one name part and steps over the period after it: for "app.orders (" it reads
  // app, sees the period, moves on two tokens, reads orders and stops at the parenthesis. A token
  // that is no word where a part is due gives up the whole name.
  for (; at < significant.size(); at += 2) {
    const std::optional<qsql::Word> word = significant[at]->word();
    if (!word) return std::nullopt;
    name.parts.push_back(qsql::ObjectNamePart{qsql::Ident{std::string(word->value), word->quote_style, {}}});
    if (at + 1 >= significant.size() || significant[at + 1]->kind != qsql::TokenKind::Period) break;
  }
  if (name.parts.empty()) return std::nullopt;
  return name;
}

}  // namespace

KnownTables::KnownTables() = default;
KnownTables::~KnownTables() = default;

// Stores a pointer, not a copy: the statement must stay alive and in place for as long as this
// object may be asked about it. The history is given tables_.size() before the push, which is the
// slot the table then takes.
void KnownTables::add(const qsql::CreateTable& table) {
  std::optional<NormalizedTableName> name = normalized_table_name(table.name);
  if (!name) return;
  history_.create(*name, tables_.size());
  tables_.push_back(Known{&table});
}

// The slot has no definition, which keeps a table that exists but could not be read apart from one
// that was never created; unparsed tells the two apart.
void KnownTables::add_unparsed(std::string_view statement_text) {
  const std::optional<qsql::ObjectName> table = created_table_name(statement_text);
  const std::optional<NormalizedTableName> name = table ? normalized_table_name(*table) : std::nullopt;
  if (!name) return;
  history_.create(*name, tables_.size());
  tables_.push_back(Known{});
}

// Applies a column change to the live table of that name. The lookup comes before history_ sees
// the statement, so the name is resolved as it stood when the statement ran.
void KnownTables::follow(const qsql::Statement& statement, std::uint64_t line) {
  const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
  if (alter != nullptr && changes_inherited_columns(**alter)) {
    const std::optional<NormalizedTableName> name = normalized_table_name((*alter)->name);
    const std::optional<std::size_t> found = name ? history_.live(*name) : std::nullopt;
    Known* table = found ? &tables_[*found] : nullptr;
    if (table != nullptr && table->table != nullptr && !table->unfollowed_at) {
      // The first change copies the definition, so the caller's parsed statement stays untouched;
      // later changes work on the same copy. altered_ must keep its elements in place as it grows,
      // because the slot points into it.
      if (table->copy == nullptr) {
        table->copy = &altered_.emplace_back(*table->table);
        table->table = table->copy;
      }
      // The copy can no longer be relied on after a change that was not applied. The line is set
      // once and further changes are passed over, so it remains that of the first such statement.
      if (!apply_alter(*table->copy, **alter)) table->unfollowed_at = line;
    }
  }
  history_.follow(statement);
}

// The slots and the history go together, as the history holds indexes into tables_. What
// read_default_changes gathered is not touched here.
void KnownTables::clear() {
  tables_.clear();
  altered_.clear();
  history_ = TableHistory();
}

// Replaces the results of an earlier look-ahead with those from chunk `first` up to the next start
// of a database, or the end of the script.
void KnownTables::read_default_changes(const std::vector<ParsedChunk>& chunks, std::size_t first) {
  default_changes_ = DefaultChanges();
  default_copies_ = DefaultCopies();
  sequence_refusals_ = IdentitySequenceRefusals();
  for (std::size_t n = first; n < chunks.size(); ++n) {
    const ParsedChunk& parsed = chunks[n];
    if (starts_database(parsed.chunk)) {
      // `first` may itself be the chunk that starts the database; only a later one ends the
      // reading.
      if (n > first) return;
      continue;
    }
    // A chunk that was released or did not parse has no statements to read, so it adds nothing.
    if (parsed.released || !parsed.parse.ok()) continue;
    for (const qsql::Statement& statement : parsed.parse.value()) {
      if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
        default_changes_.add(**alter, parsed.chunk.line);
      } else if (const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
        default_copies_.add(**create, parsed.chunk.line);
      }
      sequence_refusals_.add(statement, parsed.chunk.line);
    }
  }
}

std::optional<std::uint64_t> KnownTables::default_changed_at(const qsql::ObjectName& table,
                                                             const qsql::Ident& column) const {
  // Set before the name is looked at, so the question is on record even when the answer is
  // nothing. The other lookups do the same, directly or through live.
  asked_ = true;
  std::optional<NormalizedTableName> name = normalized_table_name(table);
  if (!name) return std::nullopt;
  return default_changes_.first_change(*name, normalized_ident_name(column));
}

std::optional<std::uint64_t> KnownTables::defaults_copied_at(const qsql::ObjectName& table) const {
  asked_ = true;
  std::optional<NormalizedTableName> name = normalized_table_name(table);
  if (!name) return std::nullopt;
  return default_copies_.first_after(*name, 0);
}

std::optional<std::uint64_t> KnownTables::serial_sequence_refused_at(const qsql::ObjectName& table,
                                                                    const qsql::Ident& column) const {
  asked_ = true;
  std::optional<NormalizedTableName> name = normalized_table_name(table);
  if (!name) return std::nullopt;
  // The sequence is sought under the name a serial column gets by default, in the table's own
  // schema: for column id of app.orders, PostgreSQL names it app.orders_id_seq. No owner is
  // passed, so an OWNED BY of any column counts.
  return sequence_refusals_.first_after(
      QualifiedName{name->schema, default_sequence_name(name->table, normalized_ident_name(column))}, 0);
}

// The index stays valid until clear, since tables_ otherwise only grows.
std::optional<std::size_t> KnownTables::live(const qsql::ObjectName& table) const {
  asked_ = true;
  std::optional<NormalizedTableName> name = normalized_table_name(table);
  if (!name) return std::nullopt;
  return history_.live(*name);
}

// Null covers three cases: no live table of that name, one that did not parse, and one with a
// change that could not be followed. unparsed and unfollowed_at tell a caller which of the last
// two it was.
const qsql::CreateTable* KnownTables::known(const qsql::ObjectName& table) const {
  const std::optional<std::size_t> found = live(table);
  return found && !tables_[*found].unfollowed_at ? tables_[*found].table : nullptr;
}

// The pointer reaches into the recorded definition. A later follow may switch the table to a copy,
// so ask again after one rather than keep it.
const std::vector<qsql::ColumnDef>* KnownTables::columns_of(const qsql::ObjectName& table) const {
  const qsql::CreateTable* found = known(table);
  return found != nullptr ? &found->columns : nullptr;
}

bool KnownTables::unparsed(const qsql::ObjectName& table) const {
  const std::optional<std::size_t> found = live(table);
  return found && tables_[*found].table == nullptr;
}

// Nothing is also the answer when no live table has the name, so it does not prove that the table
// is known.
std::optional<std::uint64_t> KnownTables::unfollowed_at(const qsql::ObjectName& table) const {
  const std::optional<std::size_t> found = live(table);
  return found ? tables_[*found].unfollowed_at : std::nullopt;
}

// One parent without a usable definition makes the whole answer nothing, as a partial column list
// would pass for a complete one.
std::optional<Inherited> KnownTables::of(const std::vector<qsql::ObjectName>& parents) const {
  Inherited inherited;
  for (const qsql::ObjectName& parent : parents) {
    const qsql::CreateTable* table = known(parent);
    if (table == nullptr) return std::nullopt;
    const std::vector<std::string> keyed = primary_key_columns(*table);
    for (const qsql::ColumnDef& column : table->columns) {
      const std::string name = normalized_ident_name(column.name);
      // The first parent to name a column provides it: parents (id, a) and (a, b) give id, a, b,
      // with a as the first parent defines it.
      if (has_column(inherited.columns, name)) continue;
      qsql::ColumnDef copy = column;
      std::erase_if(copy.options, [](const qsql::ColumnOptionDef& option) { return !is_inherited(option); });
      // Removing the PRIMARY KEY option also removes the NOT NULL it implies, so that is put back:
      // id integer PRIMARY KEY is inherited as id integer NOT NULL.
      if (std::find(keyed.begin(), keyed.end(), name) != keyed.end()) set_not_null(copy);
      inherited.columns.push_back(std::move(copy));
    }
    for (const qsql::TableConstraint& constraint : table->constraints) {
      if (is_inherited(constraint)) inherited.checks.push_back(constraint);
    }
  }
  return inherited;
}

// Tests the same two things follow acts on, changed columns and changed names, so the two must be
// kept in step. CREATE TABLE is recorded through add instead.
bool changes_known_tables(const qsql::Statement& statement) {
  const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
  return (alter != nullptr && changes_inherited_columns(**alter)) || TableHistory::changes_names(statement);
}

// The clearing comes first, so that the chunk's own statements are recorded in the new database.
// `statements` must outlive `tables` or its next clear, because add keeps pointers into it.
void record_tables(const StatementChunk& chunk, const std::vector<qsql::Statement>& statements,
                   KnownTables& tables) {
  if (starts_database(chunk)) tables.clear();
  for (const qsql::Statement& statement : statements) {
    if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
      tables.add(**table);
    } else {
      tables.follow(statement, chunk.line);
    }
  }
}

void declare_inherited_columns(qsql::CreateTable& child, std::vector<qsql::ColumnDef> inherited) {
  // Columns only the child has wait here until the loop is done, so the search above sees
  // inherited columns alone. Inherited (id, name) and a child's (extra, name) end as id, name,
  // extra, with name in the child's definition.
  std::vector<qsql::ColumnDef> own;
  for (qsql::ColumnDef& column : child.columns) {
    const std::string name = normalized_ident_name(column.name);
    auto same = std::find_if(inherited.begin(), inherited.end(), [&](const qsql::ColumnDef& parent_column) {
      return normalized_ident_name(parent_column.name) == name;
    });
    if (same == inherited.end()) {
      own.push_back(std::move(column));
      continue;
    }
    // The child's own definition wins; it keeps the parent's NOT NULL and,
    // without a default of its own, the parent's default.
    for (const qsql::ColumnOptionDef& option : same->options) {
      const bool not_null = qsql::holds_alternative<qsql::ColumnOption::NotNull>(option.option.kind);
      const bool default_ = qsql::holds_alternative<qsql::ColumnOption::Default>(option.option.kind);
      // These options must be copied before the assignment below overwrites the parent's column.
      if ((not_null || default_) && !has_option_like(column, option)) column.options.push_back(option);
    }
    *same = std::move(column);
  }
  for (qsql::ColumnDef& column : own) inherited.push_back(std::move(column));
  child.columns = std::move(inherited);
}

// Replays one database from its start and notes, for each CREATE TABLE whose parents are all
// known, the normalized names of the columns it inherits. Nothing is cleared on the way, so the
// chunks passed in must belong to a single database.
InheritedColumnNames::InheritedColumnNames(const std::vector<ParsedChunk>& database) {
  KnownTables tables;
  // A grandchild inherits what the fix declared on its parent: each child is
  // recorded with its parents' columns, as the chunk loop records it.
  std::deque<qsql::CreateTable> flattened;
  for (std::size_t n = 0; n < database.size(); ++n) {
    const ParsedChunk& parsed = database[n];
    if (parsed.chunk.meta_command) continue;
    if (!parsed.parse.ok()) {
      tables.add_unparsed(parsed.chunk.text);
      continue;
    }
    const std::vector<qsql::Statement>& statements = parsed.parse.value();
    for (std::size_t s = 0; s < statements.size(); ++s) {
      const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statements[s].kind);
      if (create == nullptr) {
        tables.follow(statements[s], parsed.chunk.line);
        continue;
      }
      const qsql::CreateTable& table = **create;
      std::optional<Inherited> inherited =
          table.inherits && !table.inherits->empty() ? tables.of(*table.inherits) : std::nullopt;
      // Without INHERITS, or with a parent that is not known, the table is recorded as written and
      // gets no entry in names_.
      if (!inherited) {
        tables.add(table);
        continue;
      }
      std::vector<std::string>& names = names_[{n, s}];
      for (const qsql::ColumnDef& column : inherited->columns) names.push_back(normalized_ident_name(column.name));
      // `tables` keeps a pointer to this element, so the container must not move its elements as
      // it grows; a deque does not when adding at the end. Name and columns are enough here, as
      // only column names are taken from the result.
      qsql::CreateTable& child = flattened.emplace_back();
      child.name = table.name;
      child.columns = table.columns;
      declare_inherited_columns(child, std::move(inherited->columns));
      tables.add(child);
    }
  }
}

// Both numbers count from zero, as in the constructor's loops. An empty span means no entry or no
// inherited columns; otherwise the span views names_ and must not outlive this object.
std::span<const std::string> InheritedColumnNames::of(std::size_t chunk, std::size_t statement) const {
  const auto found = names_.find({chunk, statement});
  if (found == names_.end()) return {};
  return found->second;
}

}  // namespace qlint
