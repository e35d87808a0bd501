#include "mysql/constraints.h"

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "ast/create_index.h"
#include "mysql/database_section.h"
#include "mysql/expression_writer.h"
#include "mysql/key_parts.h"
#include "mysql/name_model.h"
#include "mysql/requote.h"
#include "mysql/statement_catalogue.h"
#include "mysql/type_class.h"
#include "mysql/unordered_keys.h"
#include "mysql/unwritten_columns.h"
#include "rules/mysql_translation.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qlint {

namespace {

// PostgreSQL refuses a btree entry of more than 2704 bytes: 8 of the entry's
// own and 4 of the value's length, and at most 4 bytes a character, leave
// room for the whole value of a CHAR or VARCHAR of up to this many.
constexpr std::uint64_t kCharactersAlwaysIndexable = (2704 - 8 - 4) / 4;

// Whether every value of a column of the written type fits a btree entry
// whole. A TEXT or BYTEA may hold more than any entry does, and so may a
// long VARCHAR; MySQL indexed its prefix alone, and stored the row.
bool whole_value_indexable(const qsql::DataType& type) {
  using T = qsql::DataType;
  const std::optional<qsql::CharacterLength>* length = declared_length(type);
  if (length == nullptr) {
    return !qsql::holds_alternative<T::Text>(type.kind) && !qsql::holds_alternative<T::Bytea>(type.kind);
  }
  if (!*length) return true;
  const auto* characters = qsql::get_if<qsql::CharacterLength::IntegerLength>(&(*length)->kind);
  return characters != nullptr && characters->length <= kCharactersAlwaysIndexable;
}

// The prefix col(N) as PostgreSQL computes it: left(col, N) of a text,
// substring(col from 1 for N) of bytes. An index on it holds what MySQL's
// held, and finds the same rows.
qsql::Expr prefix_expression(qsql::Expr prefix, const qsql::DataType& type) {
  auto& call = *qsql::get<qsql::Box<qsql::Function>>(prefix.kind);
  auto& arguments = qsql::get<qsql::FunctionArgumentList>(call.args.kind).args;
  qsql::Ident column = qsql::get<qsql::Ident>(call.name.parts.front().kind);
  if (qsql::holds_alternative<qsql::DataType::Bytea>(type.kind)) {
    auto& count_argument = qsql::get<qsql::FunctionArg::Unnamed>(arguments.front().kind).arg;
    auto& count = qsql::get<qsql::Box<qsql::Expr>>(count_argument.kind);
    qsql::Expr first{qsql::ValueWithSpan{qsql::Value{qsql::Value::Number{"1"}}, {}}};
    return qsql::Expr{qsql::Expr::Substring{qsql::Box<qsql::Expr>(qsql::Expr{std::move(column)}),
                                            qsql::Box<qsql::Expr>(std::move(first)), std::move(count)}};
  }
  call.name = qsql::ObjectName{{qsql::ObjectNamePart{qsql::Ident{"left", std::nullopt, {}}}}};
  arguments.insert(arguments.begin(), qsql::FunctionArg{qsql::FunctionArg::Unnamed{qsql::FunctionArgExpr{
                                          qsql::Box<qsql::Expr>(qsql::Expr{std::move(column)})}}});
  return prefix;
}

// A key that leaves its table as a CREATE INDEX, named as the table's other
// keys are. A unique one enforces a col(N) prefix on the whole value, which
// its finding says, as a UNIQUE constraint's does; any other is written over
// the prefix where PostgreSQL cannot index the whole value.
qsql::Statement lifted_index(std::optional<qsql::Ident> name, std::vector<qsql::IndexColumn> columns, bool unique,
                             const TableContext& context) {
  qsql::CreateIndex create;
  const std::string unwritten = context.section.unwritten_columns.named_by_key(context.table, columns);
  if (!unwritten.empty()) {
    context.diagnostics.push_back(kept_untranslated(index_label(name ? &*name : nullptr), unwritten));
  }
  if (name) {
    requote_identifier(*name);
    qsql::Ident lifted = schema_wide_name(context.base_name, name->value, context.section.names);
    context.diagnostics.push_back(unique ? unique_key_lifted(name->value, context.base_name, lifted.value)
                                         : secondary_index_renamed(name->value, context.base_name, lifted.value));
    create.name = qsql::ObjectName{{qsql::ObjectNamePart{std::move(lifted)}}};
  }
  for (qsql::IndexColumn& column : columns) {
    write_key_expression(column, context.base_name, context.read, context.diagnostics);
    if (write_key_prefix(column, context.columns, context.section.column_types, context.table, unique)) {
      context.diagnostics.push_back(index_prefix_dropped());
    }
  }
  create.table_name = context.table;
  create.columns = std::move(columns);
  create.unique = unique;
  return qsql::Statement{std::move(create)};
}

// The key the catalogue writes as an index: a KEY or INDEX, or a UNIQUE key
// on an expression, which PostgreSQL takes in a unique index alone.
qsql::Statement lifted_key(qsql::TableConstraint& constraint, const TableContext& context) {
  if (auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
    std::optional<qsql::Ident> name = unique->name ? std::move(unique->name) : std::move(unique->index_name);
    return lifted_index(std::move(name), std::move(unique->columns), true, context);
  }
  auto& index = qsql::get<qsql::IndexConstraint>(constraint.kind);
  return lifted_index(std::move(index.name), std::move(index.columns), false, context);
}

// PostgreSQL has no such key inside CREATE TABLE, nor an index method that
// reads MATCH ... AGAINST or MySQL's geometry: the key goes, and the finding
// names it.
Diagnostic dropped_fulltext_or_spatial_key(const qsql::FullTextOrSpatialConstraint& key, std::string_view base_name) {
  std::string named;
  if (key.opt_index_name) {
    named = fmt::format("`{}`", key.opt_index_name->value);
  } else {
    for (const qsql::IndexColumn& column : key.columns) {
      const auto* ident = qsql::get_if<qsql::Ident>(&column.column.expr.kind);
      named += fmt::format("{}{}", named.empty() ? "(" : ", ",
                           ident != nullptr ? ident->value : qsql::to_string(column.column.expr));
    }
    named += ")";
  }
  return fulltext_or_spatial_key_dropped(key.fulltext ? "FULLTEXT" : "SPATIAL", named, base_name);
}

// PostgreSQL's key constraint takes no direction: ASC is its order, and DESC
// orders the index alone, which the key is not.
void drop_key_direction(qsql::IndexColumn& column, std::vector<Diagnostic>& diagnostics) {
  std::optional<qsql::OrderBySort>& sort = column.column.options.sort;
  if (!sort) return;
  if (qsql::holds_alternative<qsql::OrderBySort::Desc>(sort->kind)) diagnostics.push_back(key_descending_dropped());
  sort.reset();
}

// MySQL's index method and options (USING BTREE, COMMENT) do not carry over
// to a key constraint, as they do not to a lifted index.
template <class Key>
void adjust_key_columns(Key& key, const TableContext& context) {
  key.index_type.reset();
  key.index_options.clear();
  if (key.name) requote_identifier(*key.name);
  for (qsql::IndexColumn& column : key.columns) {
    drop_key_direction(column, context.diagnostics);
    write_key_expression(column, context.base_name, context.read, context.diagnostics);
    if (write_key_prefix(column, context.columns, context.section.column_types, context.table, true)) {
      context.diagnostics.push_back(index_prefix_dropped());
    }
  }
}

// A UNIQUE KEY name is per table in MySQL: it takes the table's name in front.
void adjust_unique(qsql::UniqueConstraint& unique, const TableContext& context) {
  unique.index_type_display = qsql::KeyOrIndexDisplay::None;
  if (!unique.name) unique.name = std::move(unique.index_name);
  unique.index_name.reset();
  if (unique.name) {
    requote_identifier(*unique.name);
    qsql::Ident renamed = schema_wide_name(context.base_name, unique.name->value, context.section.names);
    context.diagnostics.push_back(unique_constraint_renamed(unique.name->value, context.base_name, renamed.value));
    context.section.records.name_written_unique_key(context.table, unique.name->value, renamed.value);
    unique.name = std::move(renamed);
  }
  adjust_key_columns(unique, context);
}

// The key's columns are the table's, its referenced columns those of the
// table it names, each written as its declaration is.
void adjust_foreign_key(qsql::ForeignKeyConstraint& key, const TableContext& context) {
  if (key.name) requote_identifier(*key.name);
  key.index_name.reset();
  for (qsql::Ident& column : key.columns) {
    requote_identifier(column);
    context.columns.respell(column);
  }
  for (qsql::Ident& column : key.referred_columns) {
    requote_identifier(column);
    context.section.records.respell(key.foreign_table, column);
  }
}

void adjust_table_constraint(qsql::TableConstraint& constraint, const TableContext& context) {
  if (auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
    adjust_unique(*unique, context);
  } else if (auto* primary = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind)) {
    // MySQL names every primary key PRIMARY, whatever name is written with
    // it; kept, the name would be one more that two tables may share.
    primary->name.reset();
    primary->index_name.reset();
    adjust_key_columns(*primary, context);
  } else if (auto* foreign = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind)) {
    adjust_foreign_key(*foreign, context);
  } else if (auto* check = qsql::get_if<qsql::CheckConstraint>(&constraint.kind)) {
    if (check->name) requote_identifier(*check->name);
    requote_expression(*check->expr, &context.columns);
  }
}

std::string check_label(const qsql::CheckConstraint& check) {
  return check.name ? fmt::format("CHECK `{}`", check.name->value) : std::string("A CHECK");
}

// A CHECK is written by the catalogue of MySQL expressions; one with a piece
// of no faithful form leaves its table, with a warning: the table loads
// without it, as MySQL before 8.0.16 ran it. Answers whether it stays.
bool write_check(qsql::CheckConstraint& check, const TableContext& context) {
  const std::string what = check_label(check);
  check.enforced.reset();
  const std::string unwritten = context.section.unwritten_columns.named_by_expression(context.table, *check.expr);
  if (!unwritten.empty()) {
    context.diagnostics.push_back(
        kept_untranslated(fmt::format("{} of table `{}`", what, context.base_name), unwritten));
  }
  const ExpressionPieces pieces = write_expression_for_postgres(*check.expr, {ExpressionPlace::Check, &context.read});
  if (!pieces.unfaithful.empty()) {
    context.diagnostics.push_back(check_left_out(what, context.base_name, pieces.unfaithful));
    return false;
  }
  if (!pieces.differing.empty()) {
    context.diagnostics.push_back(meaning_differs(fmt::format("{} of table `{}`", what, context.base_name),
                                                  pieces.differing));
  }
  return true;
}

// A primary, unique or plain key on a column btree cannot order leaves its
// table with a finding. Answers whether it leaves.
bool leaves_as_unordered(const qsql::TableConstraint& constraint, const TableContext& context) {
  const std::vector<qsql::IndexColumn>* columns = nullptr;
  std::string key;
  if (const auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
    columns = &unique->columns;
    const std::optional<qsql::Ident>& name = unique->name ? unique->name : unique->index_name;
    key = name ? fmt::format("UNIQUE key `{}`", name->value) : "UNIQUE";
  } else if (const auto* primary = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind)) {
    columns = &primary->columns;
    key = "PRIMARY KEY";
  } else if (const auto* index = qsql::get_if<qsql::IndexConstraint>(&constraint.kind)) {
    columns = &index->columns;
    key = index_label(index->name ? &*index->name : nullptr);
  } else {
    return false;
  }
  const std::optional<UnorderedColumn> unordered = context.section.unordered_columns.first_in(context.table, *columns);
  if (!unordered) return false;
  context.diagnostics.push_back(key_on_unordered_type(key, context.base_name, unordered->column, unordered->type));
  return true;
}

}  // namespace

qsql::Ident schema_wide_name(std::string_view base_name, std::string_view name, RelationNames& names) {
  return postgres_spelling(names.claim_index(fmt::format("{}_{}", base_name, name), base_name));
}

void write_key_expression(qsql::IndexColumn& column, std::string_view table, const ReadColumns& read,
                          std::vector<Diagnostic>& diagnostics) {
  if (key_column(column) != nullptr) return;
  const ExpressionPieces pieces = write_expression_for_postgres(column.column.expr, {ExpressionPlace::Computed, &read});
  const std::string what = fmt::format("Index expression on table `{}`", table);
  if (!pieces.unfaithful.empty()) diagnostics.push_back(kept_untranslated(what, pieces.unfaithful));
  if (!pieces.differing.empty()) diagnostics.push_back(meaning_differs(what, pieces.differing));
}

std::string index_label(const qsql::Ident* name) {
  return name != nullptr ? fmt::format("Index `{}`", name->value) : std::string("An index");
}

bool write_key_prefix(qsql::IndexColumn& column, const ColumnSpellings& columns, const WrittenColumnTypes& types,
                      const qsql::ObjectName& table, bool unique) {
  qsql::Expr& expr = column.column.expr;
  const qsql::Ident* name = prefix_column(expr);
  if (name == nullptr) {
    requote_expression(expr, &columns);
    return false;
  }
  const WrittenColumnType* written = unique ? nullptr : types.find(table, name->value);
  if (written != nullptr && !whole_value_indexable(written->type)) {
    expr = prefix_expression(std::move(expr), written->type);
  } else {
    expr = qsql::Expr{qsql::Ident(*name)};
  }
  requote_expression(expr, &columns);
  return unique;
}

bool translate_table_constraint(qsql::TableConstraint& constraint, const TableContext& context,
                                std::vector<qsql::Statement>& lifted) {
  if (leaves_as_unordered(constraint, context)) return false;
  const PartVerdict verdict = table_constraint_verdict(constraint);
  switch (verdict.fate) {
    case PartFate::Rewritten:
      lifted.push_back(lifted_key(constraint, context));
      return false;
    case PartFate::Dropped:
      if (const auto* check = qsql::get_if<qsql::CheckConstraint>(&constraint.kind)) {
        context.diagnostics.push_back(unenforced_check_left_out(check_label(*check), context.base_name));
        return false;
      }
      context.diagnostics.push_back(
          dropped_fulltext_or_spatial_key(qsql::get<qsql::FullTextOrSpatialConstraint>(constraint.kind),
                                          context.base_name));
      return false;
    case PartFate::DroppedQuietly:
      return false;
    case PartFate::None:
      context.diagnostics.push_back(
          kept_untranslated(fmt::format("Table `{}`", context.base_name), described(verdict)));
      return true;
    case PartFate::Kept:
      break;
  }
  if (auto* check = qsql::get_if<qsql::CheckConstraint>(&constraint.kind); check && !write_check(*check, context)) {
    return false;
  }
  adjust_table_constraint(constraint, context);
  return true;
}

std::vector<qsql::Statement> translate_table_constraints(std::vector<qsql::TableConstraint>& constraints,
                                                         const qsql::ObjectName& table, std::string_view base_name,
                                                         const ColumnSpellings& columns, const ReadColumns& read,
                                                         DatabaseSection& section,
                                                         std::vector<Diagnostic>& diagnostics) {
  const TableContext context{table, base_name, columns, read, section, diagnostics};
  std::vector<qsql::Statement> lifted;
  std::vector<qsql::TableConstraint> kept;
  kept.reserve(constraints.size());
  for (qsql::TableConstraint& constraint : constraints) {
    if (translate_table_constraint(constraint, context, lifted)) {
      kept.push_back(std::move(constraint));
    }
  }
  constraints = std::move(kept);
  return lifted;
}

}  // namespace qlint
