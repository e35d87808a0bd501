/*
 * Rewrites a CREATE TABLE in place, column by column and then key by key, and hands back the
 * statements its keys turn into. Whatever depends on the MySQL text (identity targets,
 * AUTO_INCREMENT seed, column classes) is read from the table first, because the rewrite
 * overwrites types, options and names. A column's type is decided in one place,
 * translate_column_type, which runs twice: on copies to learn each column's class, then on the
 * table itself. Results are recorded in the database section under MySQL names, and findings go to
 * the diagnostics in the order they arise.
 */
#include "mysql/create_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "mysql/auto_increment.h"
#include "mysql/character_sets.h"
#include "mysql/column_findings.h"
#include "mysql/column_defaults.h"
#include "mysql/column_spellings.h"
#include "mysql/merged_keys.h"
#include "mysql/unordered_keys.h"
#include "mysql/column_types.h"
#include "mysql/constraints.h"
#include "mysql/database_section.h"
#include "mysql/enum_default.h"
#include "mysql/generated_columns.h"
#include "mysql/identity_columns.h"
#include "mysql/name_model.h"
#include "mysql/requote.h"
#include "mysql/statement_catalogue.h"
#include "mysql/table_engines.h"
#include "mysql/table_names.h"
#include "mysql/type_class.h"
#include "mysql/year_default.h"
#include "rules/mysql_translation.h"

namespace qlint {

namespace {

// Per column of the table that a foreign key takes to an identity column,
// that identity as "table.column" in MySQL's spelling.
using IdentityTargets = std::unordered_map<ColumnKey, std::string>;

// Calls `visit(column, key, referred)` for each column a foreign key of the
// table takes, as written, with the column it refers to: the table's keys
// first, then the columns' own, in clause order.
template <typename Visit>
void for_each_foreign_pair(const qsql::CreateTable& table, const Visit& visit) {
  const auto pairs = [&](const qsql::ForeignKeyConstraint& key, const std::vector<qsql::Ident>& columns) {
    // Stops at the shorter list, so a key whose column lists differ in length never reads past
    // either: (a, b) REFERENCES t (x) visits a with x and leaves b out. A key that names no
    // referred columns visits nothing.
    for (std::size_t at = 0; at < columns.size() && at < key.referred_columns.size(); ++at) {
      visit(columns[at].value, key, key.referred_columns[at].value);
    }
  };
  for (const qsql::TableConstraint& constraint : table.constraints) {
    if (const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind)) pairs(*key, key->columns);
  }
  for (const qsql::ColumnDef& column : table.columns) {
    for (const qsql::ColumnOptionDef& option : column.options) {
      if (const auto* key = qsql::get_if<qsql::Box<qsql::ForeignKeyConstraint>>(&option.option.kind)) {
        pairs(**key, {column.name});
      }
    }
  }
}

// Keyed by the column's MySQL name. `emplace` keeps the first target found, so a column in two
// foreign keys takes the identity of the earlier one, and the table's own foreign keys win over
// what `key_target` knows.
IdentityTargets identity_targets(const qsql::CreateTable& table, const IdentityColumns& identities) {
  IdentityTargets targets;
  for_each_foreign_pair(table, [&](const std::string& column, const qsql::ForeignKeyConstraint& key,
                                   const std::string& referred) {
    if (std::optional<std::string> target = identities.bigint_source(key.foreign_table, referred)) {
      targets.emplace(ColumnKey(column), std::move(*target));
    }
  });
  for (const qsql::ColumnDef& column : table.columns) {
    if (const std::string* target = identities.key_target(table.name, column.name.value)) {
      targets.emplace(ColumnKey(column.name.value), *target);
    }
  }
  return targets;
}

// An unsigned BIGINT column of that name (in any case) that is no identity
// itself: the only kind whose translation an identity target changes.
bool may_take_identity_type(const qsql::CreateTable& table, std::string_view column) {
  for (const qsql::ColumnDef& def : table.columns) {
    if (qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(def.data_type.kind) &&
        !has_auto_increment(def.options) && ColumnKey(def.name.value) == ColumnKey(column)) {
      return true;
    }
  }
  return false;
}

// The column's type as the translation writes it, with its findings about
// the column `label`, its name as MySQL declares it.
void translate_column_type(qsql::ColumnDef& column, std::string_view label, const AutoIncrementSeed& seed,
                           const IdentityTargets& targets, std::vector<Diagnostic>& diagnostics) {
  // Looked up by the label, not by column.name: translate_column has already respelled the name by
  // the time it gets here, while the targets are keyed by the MySQL one.
  const auto target = targets.find(ColumnKey(label));
  if (is_auto_increment_column(column)) {
    // Read before the type is replaced below; afterwards a SERIAL could not be told from another
    // AUTO_INCREMENT column, and its implied attributes would be lost.
    const bool serial = is_serial(column.data_type);
    drop_auto_increment_options(column.options);
    column.data_type = qsql::DataType{qsql::DataType::BigInt{}};
    column.options.push_back(identity_option(seed));
    if (serial) add_serial_attributes(column.options);
    diagnostics.push_back(auto_increment_to_identity(label, seed));
  } else if (target != targets.end() &&
             qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(column.data_type.kind)) {
    // NUMERIC, its own mapping, cannot reference the identity's BIGINT.
    column.data_type = qsql::DataType{qsql::DataType::BigInt{}};
    diagnostics.push_back(unsigned_matched_to_identity(label, target->second));
  } else {
    // Both default steps are given the MySQL type, so they come before map_column_type, which may
    // replace it.
    drop_year_default_read_otherwise(column.data_type, column.options, label, diagnostics);
    write_member_default(column.data_type, column.options, label, diagnostics);
    map_column_type(column.data_type, label, diagnostics);
  }
}

// The classes of the table's columns as the translation writes their types,
// all known before any expression of the table is judged: a CHECK or DEFAULT
// may name a column declared after it.
TableColumns translated_classes(const std::vector<qsql::ColumnDef>& columns, const AutoIncrementSeed& seed,
                                const IdentityTargets& targets, std::string_view character_set) {
  TableColumns classes;
  // Filled and then dropped: the same findings are made again when translate_column rewrites the
  // real column, and passing them on here would report each one twice.
  std::vector<Diagnostic> said_at_the_column;
  for (const qsql::ColumnDef& column : columns) {
    // A copy, so the table keeps its MySQL types. The class needs both sides: the original column
    // for how MySQL reads it, the translated copy for the type that is written.
    qsql::ColumnDef typed = column;
    translate_column_type(typed, column.name.value, seed, targets, said_at_the_column);
    classes.record(column.name.value,
                   column_class_of(mysql_reading_of(column.data_type, holds_other_bytes(column, character_set)),
                                   typed.data_type));
  }
  return classes;
}

// Translates one whole column. The order matters: the label and the BIT byte count are taken while
// the name and type are still MySQL's, the type is written next, and the options come last because
// they are judged against the written type together with the old byte count.
void translate_column(qsql::ColumnDef& column, const AutoIncrementSeed& seed, const IdentityTargets& targets,
                      const ColumnSpellings& columns, const ReadColumns& read, std::string_view table,
                      std::vector<Diagnostic>& diagnostics) {
  const std::string label = column.name.value;
  drop_unordered_column_keys(column, table, diagnostics);
  columns.respell(column.name);
  const std::uint64_t bit_bytes = bit_byte_count(column.data_type);
  keep_generated_year_as_written(column.data_type, column.options, label, table, diagnostics);
  translate_column_type(column, label, seed, targets, diagnostics);
  translate_column_options(column.options, column.data_type, bit_bytes, label, columns, read, table, diagnostics);
}

// The table's forms beyond its columns and keys, as the catalogue judges
// them: one of no faithful form (LIKE, OR REPLACE) keeps the statement as
// written, with an unfixable finding; one dropped (ORDER BY) goes with a
// finding.
void judge_table_forms(qsql::CreateTable& table, std::string_view base_name, std::vector<Diagnostic>& diagnostics) {
  // Gathers each part without a faithful form, so that the table gets one finding naming them all
  // instead of one per part.
  std::string unfaithful;
  for (const PartVerdict& verdict : table_form_verdicts(table)) {
    if (verdict.fate == PartFate::None) add_described(unfaithful, verdict);
    if (verdict.fate == PartFate::Dropped) {
      diagnostics.push_back(table_clause_dropped(base_name, verdict.part, verdict.note));
    }
  }
  // Only after the verdicts are read, since they are taken from the table and ORDER BY could no
  // longer be reported once it is gone.
  if (table.rare) (*table.rare)->order_by.reset();
  if (!unfaithful.empty()) diagnostics.push_back(kept_untranslated(fmt::format("Table `{}`", base_name), unfaithful));
}

}  // namespace

bool translation_settled(const qsql::CreateTable& table, const IdentityColumns& identities) {
  bool settled = true;
  for_each_foreign_pair(table, [&](const std::string& column, const qsql::ForeignKeyConstraint& key,
                                   const std::string& referred) {
    // Only an unsigned BIGINT whose referred column is not yet a known identity leaves the table
    // open. With user_id BIGINT UNSIGNED referencing users (id), the answer is false until
    // users.id is recorded; were user_id an INT, it would be true at once. The walk has no early
    // exit, so `settled` is tested first to skip further lookups.
    if (settled && !identities.bigint_source(key.foreign_table, referred) && may_take_identity_type(table, column)) {
      settled = false;
    }
  });
  return settled;
}

std::vector<qsql::Statement> translate_create_table(qsql::CreateTable& table, DatabaseSection& section,
                                                   std::vector<Diagnostic>& diagnostics,
                                                   ColumnFindings& column_findings) {
  // These are all read before anything is rewritten. Translating a column drops its
  // AUTO_INCREMENT, merging may change the keys, and the table options may be cleared at the end,
  // so none of them could be worked out later.
  const IdentityTargets targets = identity_targets(table, section.identities);
  const ColumnSpellings columns(table);
  const AutoIncrementSeed seed = auto_increment_seed(table.table_options);
  const std::string base_name = base_name_of(table.name);
  const std::vector<std::string> numbered_per_group = auto_increment_numbered_per_group(table);
  for (const MovedColumn& moved : columns.moved()) {
    diagnostics.push_back(column_name_cut_renamed(moved.declared, base_name, moved.written));
  }
  judge_table_forms(table, base_name, diagnostics);
  section.records.create(table.name).merged_keys = merge_repeated_keys(table, diagnostics);
  // Recorded while the columns still have their MySQL types, ahead of the loop that overwrites
  // them.
  section.unordered_columns.record(table.name, table.columns);
  const qsql::ObjectName mysql_name = table.name;
  // Must precede the loop below for the same reason: each class compares a column's MySQL type
  // with its written one.
  TableColumns classes =
      translated_classes(table.columns, seed, targets, declared_character_set(table.table_options));
  const ReadColumns read(base_name, classes);
  const GeneratedColumns generated(table.columns);
  for (qsql::ColumnDef& column : table.columns) {
    // Marks where this column's findings begin. Everything pushed from here until
    // column_findings.record, the generated column finding included, is filed under the column; a
    // finding pushed outside that span is not.
    const std::size_t first = diagnostics.size();
    const std::string declared = column.name.value;
    if (const std::string read = generated.read_by(column); !read.empty()) {
      diagnostics.push_back(
          kept_untranslated(fmt::format("Generated column `{}` of table `{}`", declared, base_name), read));
    }
    // Taken before translate_column replaces the type, so that the written type can be recorded
    // along with the byte count of the MySQL one.
    const std::uint64_t bit_bytes = bit_byte_count(column.data_type);
    translate_column(column, seed, targets, columns, read, base_name, diagnostics);
    section.column_types.record(mysql_name, declared, column.data_type, bit_bytes);
    column_findings.record(declared, first, diagnostics);
  }
  // Reported after the loop, outside every column's span, so these findings are not recorded in
  // `column_findings`.
  for (const std::string& column : numbered_per_group) {
    diagnostics.push_back(auto_increment_per_group(column, base_name));
  }
  std::vector<qsql::Statement> lifted =
      translate_table_constraints(table.constraints, table.name, base_name, columns, read, section,
                                  diagnostics);
  // The classes are moved away only here, after the constraints, the last step to use `read`,
  // which was built from them.
  section.column_classes.record(mysql_name, std::move(classes));
  // With any other verdict the options stay on the table as they were written.
  if (table_options_verdict(table.table_options).fate == PartFate::DroppedQuietly) {
    table.table_options = qsql::CreateTableOptions{qsql::CreateTableOptions::None{}};
  }
  return lifted;
}

void translate_restated_column(qsql::ColumnDef& column, const AutoIncrementSeed& seed, const ColumnSpellings& columns,
                               std::string_view table, std::vector<Diagnostic>& diagnostics) {
  // Only the restated column has a class here, and no identity targets are passed. An unsigned
  // BIGINT that is not AUTO_INCREMENT therefore takes its ordinary mapping, even if it references
  // an identity.
  const TableColumns classes = translated_classes({column}, seed, IdentityTargets{}, {});
  const ReadColumns read(table, classes);
  translate_column(column, seed, IdentityTargets{}, columns, read, table, diagnostics);
}

}  // namespace qlint
