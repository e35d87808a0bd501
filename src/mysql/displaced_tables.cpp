/*
 * Fills a map from table name to the reason it is displaced, and edits statement lists in place by
 * that map. Two passes add names from statements PostgreSQL refuses: one reads renames and leaves
 * its list alone, the other also strips the refused tables from DROP TABLE statements. A third
 * pass removes the statements that touch a name in the map and adds the names those would have
 * changed, so one displaced name can spread down a chain of statements. The map is consulted as it
 * stands at that moment, so a name affects only statements examined after it was recorded, and
 * lists must come in input order.
 */
#include "mysql/displaced_tables.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/constraint.h"
#include "ast/create_index.h"
#include "ast/create_table.h"
#include "mysql/mysql_only_operations.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"
#include "mysql/view_read_names.h"
#include "rules/mysql_translation.h"
#include "util/variant.h"

namespace qlint {

namespace {

// A named key gives its name in backticks; an unnamed one gives its columns, so a key over a and b
// reads "(a, b)".
std::string key_label(const std::optional<qsql::Ident>& name, const std::vector<qsql::Ident>& columns) {
  if (name) return fmt::format("`{}`", name->value);
  std::string list;
  for (const qsql::Ident& column : columns) list += (list.empty() ? "" : ", ") + column.value;
  return "(" + list + ")";
}

// Whether `drop` is the DROP VIEW of the view `statement` creates.
bool replaces_view(const qsql::Statement& drop, const qsql::Statement& statement) {
  const auto* dropped = qsql::get_if<qsql::Box<qsql::Drop>>(&drop.kind);
  const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind);
  // Only a drop of exactly one view counts: a DROP VIEW of several names does more than make room
  // for this view, and removing it would lose the other drops.
  return dropped != nullptr && view != nullptr && (*dropped)->object_type == qsql::ObjectType::View &&
         (*dropped)->names.size() == 1 && TableKey((*dropped)->names.front()) == TableKey((*view)->name);
}

}  // namespace

void for_each_changed_table_name(qsql::Statement& statement,
                                 const std::function<void(const qsql::ObjectName&)>& visit) {
  // The statement's own names come first, then those of a rename, so a caller that keeps the first
  // match prefers the table being acted on. A name may be visited more than once.
  for_each_own_table_name(statement, [&](qsql::ObjectName& name) { visit(name); });
  if (auto* rename = qsql::get_if<qsql::Box<qsql::RenameTableStatement>>(&statement.kind)) {
    for (qsql::RenameTable& renamed : (*rename)->renames) {
      visit(renamed.old_name);
      visit(renamed.new_name);
    }
  } else if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
      if (const qsql::ObjectName* renamed = new_table_name(operation)) visit(*renamed);
    }
  }
}

// try_emplace leaves an existing entry untouched, so recording a name again is harmless and
// findings keep citing the first cause.
void DisplacedTables::record(TableKey name, Displacement why) { names_.try_emplace(std::move(name), std::move(why)); }

const Displacement* DisplacedTables::find(const TableKey& name) const {
  if (names_.empty()) return nullptr;
  const auto found = names_.find(name);
  return found != names_.end() ? &found->second : nullptr;
}

// The returned pointer refers to the map's own entry. Adding further names does not invalidate it,
// as unordered_map elements stay in place on a rehash.
const std::pair<const TableKey, Displacement>* DisplacedTables::first_named_by(qsql::Statement& statement) const {
  const std::pair<const TableKey, Displacement>* first = nullptr;
  const auto note = [&](const qsql::ObjectName& name) {
    // The visitor cannot stop the walk, so after a match the remaining names are passed over here.
    if (first != nullptr) return;
    const auto found = names_.find(TableKey(name));
    if (found != names_.end()) first = &*found;
  };
  for_each_changed_table_name(statement, note);
  if (auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
    // Tables a view reads are checked after its own name; for other statements only the changed
    // names count.
    for (const qsql::ObjectName* read : tables_read_by(*(*view)->query)) note(*read);
  }
  return first;
}

void DisplacedTables::take_out_keys(qsql::Statement& statement, std::vector<Diagnostic>& diagnostics) const {
  // Besides answering, this adds a finding on a match, so it must run once for each key. It
  // therefore comes last in each condition below, after the test that the element is a foreign key
  // at all.
  const auto displaces = [&](const qsql::ForeignKeyConstraint& key, const std::string& what) {
    const auto found = names_.find(TableKey(key.foreign_table));
    if (found == names_.end()) return false;
    diagnostics.push_back(left_out_with_displaced_table(RuleId::ForeignKey, what, found->first.text(),
                                                        found->second.cause));
    return true;
  };
  if (auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    const std::string base = base_name_of((*table)->name);
    std::erase_if((*table)->constraints, [&](const qsql::TableConstraint& constraint) {
      const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind);
      return key != nullptr &&
             displaces(*key, fmt::format("Foreign key {} of table `{}`", key_label(key->name, key->columns), base));
    });
    // A foreign key written on a column is held among that column's options, not in the table's
    // constraints, so both places are searched. Only the key goes; the column stays.
    for (qsql::ColumnDef& column : (*table)->columns) {
      std::erase_if(column.options, [&](const qsql::ColumnOptionDef& option) {
        const auto* key = qsql::get_if<qsql::Box<qsql::ForeignKeyConstraint>>(&option.option.kind);
        return key != nullptr &&
               displaces(**key, fmt::format("Foreign key ({}) of table `{}`", column.name.value, base));
      });
    }
  } else if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    const std::string base = base_name_of((*alter)->name);
    std::erase_if((*alter)->operations, [&](const qsql::AlterTableOperation& operation) {
      const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
      const auto* key = add == nullptr ? nullptr : qsql::get_if<qsql::ForeignKeyConstraint>(&add->constraint.kind);
      return key != nullptr &&
             displaces(*key, fmt::format("Foreign key {} of table `{}`", key_label(key->name, key->columns), base));
    });
  }
}

void DisplacedTables::record_left_out(qsql::Statement& statement, std::string_view what) {
  const std::string cause = fmt::format("{}, which would have made it what MySQL has, was left out", what);
  // The names are gathered first and then recorded under one shared cause, so a rename that is
  // left out displaces its old and its new name alike.
  std::vector<TableKey> changed;
  for_each_changed_table_name(statement, [&](const qsql::ObjectName& name) { changed.emplace_back(name); });
  for (TableKey& name : changed) record(std::move(name), Displacement{RuleId::ParseError, cause});
}

void DisplacedTables::leave_out_statements_naming(std::vector<qsql::Statement>& statements,
                                                  std::vector<Diagnostic>& diagnostics) {
  // With an empty map nothing can match, and this pass records names only after a match, so the
  // list can stay as it is.
  if (names_.empty()) return;
  std::vector<qsql::Statement> kept;
  kept.reserve(statements.size());
  for (qsql::Statement& statement : statements) {
    if (const auto* named = first_named_by(statement)) {
      // The label serves both this statement's finding and the cause recorded for its names. With
      // t displaced, a view v that reads t is left out citing t's cause; a later view w that reads
      // v is left out citing "View `v`, which would have made it what MySQL has, was left out".
      const std::string what = statement_naming_tables(statement);
      diagnostics.push_back(
          left_out_with_displaced_table(named->second.rule, what, named->first.text(), named->second.cause));
      record_left_out(statement, what);
      // An ALTER VIEW is read as DROP VIEW and CREATE VIEW: the view it
      // replaces stays with it.
      if (!kept.empty() && replaces_view(kept.back(), statement)) kept.pop_back();
      continue;
    }
    // Reached only when no name the statement changes or reads as a view is displaced, so a
    // displaced table referenced by a foreign key costs the statement that key alone.
    take_out_keys(statement, diagnostics);
    kept.push_back(std::move(statement));
  }
  statements = std::move(kept);
}

void DisplacedTables::record_refused_renames(const std::vector<qsql::Statement>& statements) {
  const auto displace_both = [&](const qsql::ObjectName& old_name, const qsql::ObjectName& new_name,
                                 const std::string& cause) {
    record(TableKey(old_name), Displacement{RuleId::ParseError, cause});
    record(TableKey(new_name), Displacement{RuleId::ParseError, cause});
  };
  for (const qsql::Statement& statement : statements) {
    if (const auto* rename = qsql::get_if<qsql::Box<qsql::RenameTableStatement>>(&statement.kind)) {
      // For RENAME TABLE a TO b, b TO c the first pair records a and b, and the second adds only
      // c, because b keeps its first cause.
      for (const qsql::RenameTable& renamed : (*rename)->renames) {
        displace_both(renamed.old_name, renamed.new_name,
                      fmt::format("RENAME TABLE `{}` TO `{}`, which PostgreSQL refuses, renamed it in MySQL alone",
                                  dotted_name(renamed.old_name), dotted_name(renamed.new_name)));
      }
    } else if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
               alter != nullptr && passed_on_untranslated(**alter)) {
      // An ALTER TABLE that is translated never gets here, so its rename displaces nothing.
      for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
        const qsql::ObjectName* renamed = new_table_name(operation);
        if (renamed == nullptr) continue;
        displace_both((*alter)->name, *renamed,
                      fmt::format("ALTER TABLE `{}` ... RENAME TO `{}`, which PostgreSQL refuses with the rest of its "
                                  "statement, renamed it in MySQL alone",
                                  dotted_name((*alter)->name), dotted_name(*renamed)));
      }
    }
  }
}

void DisplacedTables::leave_out_drops_refused_for_keys(std::vector<qsql::Statement>& statements,
                                                       const TableRecords& records,
                                                       std::vector<Diagnostic>& diagnostics) {
  std::erase_if(statements, [&](qsql::Statement& statement) {
    auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind);
    if (drop == nullptr || (*drop)->object_type != qsql::ObjectType::Table) return false;
    // A copy of the full list is needed because the names are erased while the keys are looked up.
    // It tells the lookup which tables go in the same statement.
    const std::vector<qsql::ObjectName> dropped = (*drop)->names;
    std::erase_if((*drop)->names, [&](const qsql::ObjectName& name) {
      const KeysToTable keys = records.keys_standing_to(name, dropped);
      if (keys.keys.empty()) return false;
      std::string listed;
      for (const std::string& key : keys.keys) listed += (listed.empty() ? "" : ", ") + key;
      diagnostics.push_back(keys.only_undropped ? drop_refused_for_standing_keys(base_name_of(name), listed)
                                                : drop_refused_for_keys(base_name_of(name), listed));
      // Recording the name makes later statements that use the table be left out too, since it
      // still stands in PostgreSQL.
      record(TableKey(name),
             Displacement{RuleId::ParseError,
                          fmt::format("DROP TABLE `{}`, which PostgreSQL refuses while foreign key {} references it, "
                                      "dropped it in MySQL alone",
                                      dotted_name(name), listed)});
      return true;
    });
    // DROP TABLE a, b with only a held by a key becomes DROP TABLE b; if both are held, no name
    // remains and the whole statement goes.
    return (*drop)->names.empty();
  });
}

std::string statement_naming_tables(const qsql::Statement& statement) {
  if (const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
    return fmt::format("View `{}`", base_name_of((*view)->name));
  }
  if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    return fmt::format("ALTER TABLE `{}`", base_name_of((*alter)->name));
  }
  if (const auto* index = qsql::get_if<qsql::Box<qsql::CreateIndex>>(&statement.kind)) {
    // An index may have no name, and then the finding can point to it only by its table.
    const qsql::Ident* name = (*index)->name ? last_name_part(*(*index)->name) : nullptr;
    return name == nullptr
               ? fmt::format("An index on table `{}`", base_name_of((*index)->table_name))
               : fmt::format("Index `{}` on table `{}`", name->value, base_name_of((*index)->table_name));
  }
  if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    return fmt::format("Table `{}`", base_name_of((*table)->name));
  }
  if (const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind)) {
    return (*drop)->object_type == qsql::ObjectType::View ? "DROP VIEW" : "DROP TABLE";
  }
  // Every kind not matched above gets this label, so a new kind of statement that names tables
  // needs its own branch before this line.
  return "RENAME TABLE";
}

}  // namespace qlint
