#include "mysql/alter_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/constraint.h"
#include "mysql/altered_columns.h"
#include "mysql/auto_increment.h"
#include "mysql/column_findings.h"
#include "mysql/character_sets.h"
#include "mysql/column_classes.h"
#include "mysql/column_defaults.h"
#include "mysql/column_types.h"
#include "mysql/enum_default.h"
#include "mysql/constraints.h"
#include "mysql/expression_writer.h"
#include "mysql/database_section.h"
#include "mysql/unordered_keys.h"
#include "mysql/identity_columns.h"
#include "mysql/mysql_only_operations.h"
#include "mysql/name_model.h"
#include "mysql/requote.h"
#include "mysql/simultaneous_renames.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"
#include "mysql/type_class.h"
#include "mysql/year_default.h"
#include "rules/mysql_translation.h"
#include "rules/name_match.h"
#include "util/ascii.h"

namespace qlint {

namespace {

// ALGORITHM and LOCK choose how MySQL carries out the change, not what it
// makes, and the table options (ENGINE, CHARSET, COMMENT, ...) choose how
// MySQL stores the table, dropped as from a CREATE TABLE; PostgreSQL has none
// of them.
bool is_mysql_setting(const qsql::AlterTableOperation& operation) {
  return qsql::holds_alternative<qsql::AlterTableOperation::Algorithm>(operation.kind) ||
         qsql::holds_alternative<qsql::AlterTableOperation::Lock>(operation.kind) ||
         qsql::holds_alternative<qsql::AlterTableOperation::TableOptions>(operation.kind);
}

// The table's columns `read` knows, with `column` of the type it was
// translated to: its own CHECK may read it, as a CREATE TABLE column's does.
ReadColumns with_column(const ReadColumns& read, std::string_view table, const qsql::ColumnDef& column,
                        const MysqlReading& reading) {
  return ReadColumns::with_declared(table, read.table(TableKey(table)), column.name.value,
                                    column_class_of(reading, column.data_type));
}

// What MySQL reads otherwise of the column an operation declares, by the
// type it declares and an added column's own character set; the table's
// is not known here.
MysqlReading declared_reading(const qsql::AlterTableOperation& operation) {
  using Operation = qsql::AlterTableOperation;
  if (const auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
    return mysql_reading_of(added->column_def.data_type, holds_other_bytes(added->column_def, {}));
  }
  if (const auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
    return mysql_reading_of(changed->data_type, false);
  }
  if (const auto* modified = qsql::get_if<Operation::ModifyColumn>(&operation.kind)) {
    return mysql_reading_of(modified->data_type, false);
  }
  return {};
}

// An added column's type and options as a CREATE TABLE's column takes them.
void translate_added_column(qsql::ColumnDef& column, const ColumnSpellings& columns, const ReadColumns& read,
                            std::string_view table, std::vector<Diagnostic>& diagnostics) {
  const std::uint64_t bit_bytes = bit_byte_count(column.data_type);
  const MysqlReading reading = mysql_reading_of(column.data_type, holds_other_bytes(column, {}));
  keep_generated_year_as_written(column.data_type, column.options, column.name.value, table, diagnostics);
  drop_year_default_read_otherwise(column.data_type, column.options, column.name.value, diagnostics);
  write_member_default(column.data_type, column.options, column.name.value, diagnostics);
  map_column_type(column.data_type, column.name.value, diagnostics);
  translate_column_options(column.options, column.data_type, bit_bytes, column.name.value, columns,
                           with_column(read, table, column, reading), table, diagnostics);
}

// A CHANGE or MODIFY restates its column whole, as a CREATE TABLE declares
// it: the new definition is translated as an added column's.
void translate_restated_definition(const qsql::Ident& name, qsql::DataType& type,
                                   std::vector<qsql::ColumnOption>& options, const ColumnSpellings& columns,
                                   const ReadColumns& read, std::string_view table,
                                   std::vector<Diagnostic>& diagnostics) {
  qsql::ColumnDef column{name, std::move(type), {}};
  for (qsql::ColumnOption& option : options) column.options.push_back(qsql::ColumnOptionDef{{}, std::move(option)});
  translate_added_column(column, columns, read, table, diagnostics);
  type = std::move(column.data_type);
  options.clear();
  for (qsql::ColumnOptionDef& option : column.options) options.push_back(std::move(option.option));
}

// Each column definition the operation holds, translated.
void translate_definitions(qsql::AlterTableOperation& operation, const ColumnSpellings& columns,
                           const ReadColumns& read, std::string_view table, std::vector<Diagnostic>& diagnostics) {
  using Operation = qsql::AlterTableOperation;
  if (auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
    translate_added_column(added->column_def, columns, read, table, diagnostics);
  } else if (auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
    translate_restated_definition(changed->new_name, changed->data_type, changed->options, columns, read, table,
                                  diagnostics);
  } else if (auto* modified = qsql::get_if<Operation::ModifyColumn>(&operation.kind)) {
    translate_restated_definition(modified->col_name, modified->data_type, modified->options, columns, read, table,
                                  diagnostics);
  }
}

// A DEFAULT set apart from its column's declaration is written as a
// column's own is, its literal read by the column's written `type` (null for
// a column no translated statement declared: its literal is judged as any
// other). One with a piece of no faithful form leaves, with a warning, and
// so does a literal the type cannot hold, and one of an ENUM or SET column
// but NULL. Answers whether the operation stays.
bool keeps_set_default(qsql::AlterTableOperation& operation, const ReadColumns& read,
                       const WrittenColumnTypes& types, const qsql::ObjectName& table,
                       std::vector<Diagnostic>& diagnostics) {
  auto* alter = qsql::get_if<qsql::AlterTableOperation::AlterColumn>(&operation.kind);
  auto* set = alter == nullptr ? nullptr : qsql::get_if<qsql::AlterColumnOperation::SetDefault>(&alter->op.kind);
  if (set == nullptr) return true;
  const std::string& column = alter->column_name.value;
  const MysqlReading reading = read.of(nullptr, alter->column_name).mysql;
  if (!keeps_member_default_set_apart(reading.member_places, set->value, column, diagnostics)) return false;
  const WrittenColumnType* type = types.find(table, column);
  const ExpressionPieces pieces = write_expression_for_postgres(
      set->value, {ExpressionPlace::Default, &read, type != nullptr ? &type->type : nullptr, reading});
  if (!pieces.unfaithful.empty()) {
    diagnostics.push_back(default_left_out(column, pieces.unfaithful));
    return false;
  }
  if (!pieces.differing.empty()) {
    diagnostics.push_back(meaning_differs(fmt::format("DEFAULT of column `{}`", column), pieces.differing));
  }
  if (type != nullptr && !fix_default_value(set->value, type->type, type->bit_bytes)) {
    diagnostics.push_back(invalid_default_dropped(column));
    return false;
  }
  return true;
}

bool adds_primary_key_or_unique(const qsql::AlterTableOperation& operation) {
  const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
  return add != nullptr && (qsql::holds_alternative<qsql::PrimaryKeyConstraint>(add->constraint.kind) ||
                            qsql::holds_alternative<qsql::UniqueConstraint>(add->constraint.kind));
}

// A PRIMARY KEY or UNIQUE moves into its table's CREATE TABLE only from an
// ALTER TABLE of its own, as Quelvo adds neither afterwards; PostgreSQL
// renames a column only in an ALTER TABLE that does nothing else.
bool stands_alone(const qsql::AlterTableOperation& operation) {
  return adds_primary_key_or_unique(operation) ||
         qsql::holds_alternative<qsql::AlterTableOperation::RenameColumn>(operation.kind);
}

// Gives the statement the first of `operations`. When one that must stand
// alone shares the statement, each operation after the first becomes an
// ALTER TABLE of its own, returned in order. MySQL's statement was one step;
// these are run one after the other.
std::vector<qsql::Statement> split_lone_operations(qsql::AlterTable& alter,
                                                   std::vector<qsql::AlterTableOperation> operations) {
  std::vector<qsql::Statement> rest;
  alter.operations.clear();
  if (operations.size() < 2 || std::none_of(operations.begin(), operations.end(), stands_alone)) {
    alter.operations = std::move(operations);
    return rest;
  }
  for (std::size_t at = 1; at < operations.size(); ++at) {
    qsql::AlterTable single = alter;
    single.operations.push_back(std::move(operations[at]));
    rest.push_back(qsql::Statement{std::move(single)});
  }
  alter.operations.push_back(std::move(operations.front()));
  return rest;
}

// The name PostgreSQL reads a written name as.
std::string read_by_postgres(const qsql::Ident& name) {
  return cut_to_longest_name(name.quote_style ? name.value : qsql::ascii_lower(name.value));
}

// MySQL's names may differ in case alone, or past PostgreSQL's cut, where
// PostgreSQL's are one: the column has the new name already, and PostgreSQL
// refuses to rename it onto the name it has.
bool renames_onto_itself(const qsql::AlterTableOperation& operation) {
  const auto* renamed = qsql::get_if<qsql::AlterTableOperation::RenameColumn>(&operation.kind);
  return renamed != nullptr &&
         read_by_postgres(renamed->old_column_name) == read_by_postgres(renamed->new_column_name);
}

// MySQL's RENAME AS is its RENAME TO; PostgreSQL takes TO alone.
void write_rename_to(qsql::AlterTableOperation& operation) {
  auto* renamed = qsql::get_if<qsql::AlterTableOperation::RenameTable>(&operation.kind);
  auto* as = renamed == nullptr ? nullptr : qsql::get_if<qsql::RenameTableNameKind::As>(&renamed->table_name.kind);
  if (as != nullptr) renamed->table_name.kind = qsql::RenameTableNameKind::To{std::move(as->name)};
}

// An AUTO_INCREMENT column has no DEFAULT to drop, and MySQL keeps its
// AUTO_INCREMENT; PostgreSQL refuses DROP DEFAULT on the identity it became,
// and with it the whole statement.
bool drops_identity_default(const qsql::AlterTableOperation& operation, const qsql::ObjectName& table,
                            const IdentityColumns& identities) {
  const auto* altered = qsql::get_if<qsql::AlterTableOperation::AlterColumn>(&operation.kind);
  return altered != nullptr && qsql::holds_alternative<qsql::AlterColumnOperation::DropDefault>(altered->op.kind) &&
         identities.contains(table, altered->column_name.value);
}

// A column only an ALTER TABLE passed on untranslated made is not in the
// table PostgreSQL holds, which would refuse the whole statement over it:
// its DROP leaves the list, the column its record, with a warning; both
// sides end without it. Answers whether the operation drops a column still.
bool drops_written_columns(qsql::AlterTableOperation& operation, const qsql::ObjectName& table,
                           ColumnSpellings& columns, DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  auto* dropped = qsql::get_if<qsql::AlterTableOperation::DropColumn>(&operation.kind);
  if (dropped == nullptr) return true;
  std::erase_if(dropped->column_names, [&](const qsql::Ident& column) {
    if (!section.unwritten_columns.contains(table, column.value)) return false;
    diagnostics.push_back(unwritten_column_drop_left_out(column.value, base_name_of(table)));
    section.records.drop_column(table, column.value, false);
    columns.forget(column.value);
    return true;
  });
  return !dropped->column_names.empty();
}

// PostgreSQL refuses to drop a column a view reads, and the whole statement
// with it; MySQL drops it and leaves the view to fail when read. The DROP
// leaves the list, with its finding, and the column stays in the table
// PostgreSQL holds, as one a refused statement dropped. Answers whether the
// operation drops a column still.
bool drops_columns_no_view_reads(qsql::AlterTableOperation& operation, const qsql::ObjectName& table,
                                 ColumnSpellings& columns, DatabaseSection& section,
                                 std::vector<Diagnostic>& diagnostics) {
  auto* dropped = qsql::get_if<qsql::AlterTableOperation::DropColumn>(&operation.kind);
  if (dropped == nullptr) return true;
  std::erase_if(dropped->column_names, [&](const qsql::Ident& column) {
    const std::vector<std::string> readers =
        section.view_readers.readers_of_column(TableKey(table), ColumnKey(column.value));
    if (readers.empty()) return false;
    const std::string names = backticked_names(readers);
    diagnostics.push_back(column_drop_refused_for_views(column.value, base_name_of(table), names));
    section.records.drop_column(table, column.value, false);
    section.records.keep_refused_column_drop(table, column.value);
    columns.forget(column.value);
    return true;
  });
  return !dropped->column_names.empty();
}

// A column an ALTER TABLE passed on untranslated dropped is still in the
// table PostgreSQL holds, which would refuse the whole statement over
// adding it again: the ADD leaves the list, with its finding. Answers
// whether the operation stays.
bool adds_column_postgres_lacks(const qsql::AlterTableOperation& operation, const qsql::ObjectName& table,
                                const DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  const auto* added = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind);
  if (added == nullptr || !section.records.holds_undropped_column(table, added->column_def.name.value)) return true;
  diagnostics.push_back(undropped_column_add_left_out(added->column_def.name.value, base_name_of(table)));
  return false;
}

// An unsigned BIGINT column that a foreign key of the statement takes to an
// identity is written with the identity's BIGINT: NUMERIC, its own mapping,
// cannot reference it.
void take_identity_type(qsql::ColumnDef& column, const qsql::ObjectName& table, const IdentityColumns& identities,
                        std::vector<Diagnostic>& diagnostics) {
  if (!qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(column.data_type.kind)) return;
  const std::string* target = identities.key_target(table, column.name.value);
  if (target == nullptr) return;
  column.data_type = qsql::DataType{qsql::DataType::BigInt{}};
  diagnostics.push_back(unsigned_matched_to_identity(column.name.value, *target));
}

// MySQL keeps a plain index on the columns left when the statement drops one
// of its columns; PostgreSQL drops it whole. It is made again on those
// columns after the statement, as an ADD INDEX of its name would be.
void restore_narrowed_indexes(const TableContext& context, std::vector<qsql::Statement>& lifted) {
  for (NarrowedIndex& narrowed : context.section.records.take_narrowed_indexes(context.table)) {
    qsql::IndexConstraint index;
    if (!narrowed.name.empty()) index.name = qsql::Ident{narrowed.name, std::nullopt, {}};
    for (const ColumnKey& column : narrowed.columns) {
      qsql::IndexColumn part;
      part.column.expr = qsql::Expr{qsql::Ident{column.text(), std::nullopt, {}}};
      index.columns.push_back(std::move(part));
    }
    qsql::TableConstraint constraint{std::move(index)};
    (void)translate_table_constraint(constraint, context, lifted);
  }
}

// A DROP CONSTRAINT of a UNIQUE key names the key as the translation wrote
// it, with its table's name in front; one of a foreign key written without a
// name, by the name MySQL gave it, names the one PostgreSQL made.
void write_dropped_key_name(qsql::AlterTableOperation& operation, const qsql::ObjectName& table,
                            const TableRecords& tables) {
  auto* dropped = qsql::get_if<qsql::AlterTableOperation::DropConstraint>(&operation.kind);
  if (dropped == nullptr) return;
  if (const std::string* written = tables.written_unique_name(table, dropped->name.value)) {
    dropped->name = postgres_spelling(*written, dropped->name.span);
  } else if (const std::string* made = tables.made_foreign_key_name(table, dropped->name.value)) {
    dropped->name = postgres_spelling(*made, dropped->name.span);
  }
}

// The name the operations leave the table `table` under.
const qsql::ObjectName& renamed_by(const std::vector<qsql::AlterTableOperation>& operations,
                                   const qsql::ObjectName& table) {
  const qsql::ObjectName* name = &table;
  for (const qsql::AlterTableOperation& operation : operations) {
    if (const qsql::ObjectName* renamed = new_table_name(operation)) name = renamed;
  }
  return *name;
}

// Each operation word once, joined by ", ".
void note_once(std::string& words, std::string_view word) {
  if (word.empty() || words.find(word) != std::string::npos) return;
  if (!words.empty()) words += ", ";
  words += word;
}

}  // namespace

// PostgreSQL reads ADD KEY k (a) as a column named key of a type k, and has
// no ADD INDEX: each such key is taken out of the statement.
std::vector<qsql::Statement> translate_alter_table(qsql::AlterTable& alter, DatabaseSection& section,
                                                   std::vector<Diagnostic>& diagnostics,
                                                   ColumnFindings& column_findings) {
  const std::string base_name = base_name_of(alter.name);
  const bool translated = !passed_on_untranslated(alter);
  // A statement passed on untranslated keeps its renames as written.
  if (translated && renames_several(alter.operations)) {
    const std::optional<DeclaredColumns> declared = section.records.columns_of(alter.name);
    order_simultaneous_renames(alter.operations, declared ? declared->columns : std::vector<ColumnKey>{});
  }
  // As the statement's operations before the one at hand left the table.
  ColumnSpellings columns = section.records.spellings_of(alter.name);
  const ReadColumns read = ReadColumns::of_table(alter.name, section.column_classes);
  const TableContext context{alter.name, base_name, columns, read, section, diagnostics};
  std::vector<qsql::Statement> lifted;
  std::vector<qsql::AlterTableOperation> kept;
  kept.reserve(alter.operations.size());
  std::string untranslated;
  for (qsql::AlterTableOperation& operation : alter.operations) {
    if (is_mysql_setting(operation) || drops_identity_default(operation, alter.name, section.identities)) continue;
    write_rename_to(operation);
    if (TableRecord* record = translated ? section.records.find(alter.name) : nullptr;
        record != nullptr && !keeps_merged_key_drop(operation, record->merged_keys)) {
      continue;
    }
    write_dropped_key_name(operation, alter.name, section.records);
    note_once(untranslated, mysql_only_operation(operation));
    auto* added = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind);
    const std::uint64_t bit_bytes = added != nullptr ? bit_byte_count(added->column_def.data_type) : 0;
    const std::size_t first_finding = diagnostics.size();
    const bool unsigned_bigint = added != nullptr &&
                                 qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(added->column_def.data_type.kind) &&
                                 !has_auto_increment(added->column_def.options);
    const std::string added_name = added != nullptr ? added->column_def.name.value : std::string();
    if (added != nullptr) {
      take_identity_type(added->column_def, alter.name, section.identities, diagnostics);
      section.unordered_columns.record_added(alter.name, added->column_def);
      drop_unordered_column_keys(added->column_def, context.base_name, diagnostics);
    }
    const MysqlReading reading = declared_reading(operation);
    translate_definitions(operation, columns, read, context.base_name, diagnostics);
    if (added != nullptr) {
      section.column_types.record(alter.name, added->column_def.name.value, added->column_def.data_type, bit_bytes);
    }
    if (!keeps_set_default(operation, read, section.column_types, alter.name, diagnostics)) continue;
    if (translated && !drops_written_columns(operation, alter.name, columns, section, diagnostics)) continue;
    if (translated && !drops_columns_no_view_reads(operation, alter.name, columns, section, diagnostics)) continue;
    if (translated && !adds_column_postgres_lacks(operation, alter.name, section, diagnostics)) continue;
    follow_column_changes(operation, alter.name, reading, translated, columns, section, diagnostics);
    if (added != nullptr) column_findings.record(added_name, first_finding, diagnostics);
    if (unsigned_bigint && qsql::holds_alternative<qsql::DataType::Numeric>(added->column_def.data_type.kind)) {
      section.records.mark_plain_unsigned_bigint(alter.name, added_name);
    }
    if (renames_onto_itself(operation)) continue;
    auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
    if (add == nullptr || translate_table_constraint(add->constraint, context, lifted)) {
      kept.push_back(std::move(operation));
    }
  }
  section.unwritten_columns.record(alter.name, kept, untranslated.empty());
  if (!untranslated.empty()) {
    section.records.keep_refused_key_drops(alter.name, kept);
    (void)section.records.take_narrowed_indexes(alter.name);
    diagnostics.push_back(passed_on_untranslated(fmt::format("ALTER TABLE `{}`", base_name), untranslated));
    alter.operations = std::move(kept);
    return lifted;
  }
  section.records.write_altered_foreign_keys(renamed_by(kept, alter.name), kept);
  restore_narrowed_indexes(context, lifted);
  std::vector<qsql::Statement> statements = split_lone_operations(alter, std::move(kept));
  statements.insert(statements.end(), std::make_move_iterator(lifted.begin()), std::make_move_iterator(lifted.end()));
  return statements;
}

}  // namespace qlint
