#include "mysql/view_stand_ins.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ast/ast_statements.h"
#include "ast/column.h"
#include "ast/create_table.h"
#include "ast/table_options.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

// MySQL 8 answers 1 in each column of its stand-in view, MariaDB NULL.
bool stand_in_item(const qsql::SelectItem& item) {
  const auto* aliased = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind);
  if (aliased == nullptr) return false;
  const std::string value = qsql::to_string(aliased->expr);
  return value == "1" || value == "NULL";
}

bool stand_in_view(const qsql::CreateView& view) {
  if (view.params || !view.columns.empty()) return false;
  const qsql::Query& query = *view.query;
  if (query.with || query.order_by || query.limit_clause) return false;
  const auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&query.body->kind);
  if (select == nullptr || !(*select)->from.empty() || (*select)->selection || (*select)->projection.empty()) {
    return false;
  }
  return std::all_of((*select)->projection.begin(), (*select)->projection.end(), stand_in_item);
}

// MySQL 5.7's stand-in table holds one TINYINT NOT NULL column a column of
// the view, and nothing else.
bool stand_in_table(const qsql::CreateTable& table) {
  if (table.columns.empty() || !table.constraints.empty() || table.like || table.query) return false;
  return std::all_of(table.columns.begin(), table.columns.end(), [](const qsql::ColumnDef& column) {
    return qsql::holds_alternative<qsql::DataType::TinyInt>(column.data_type.kind) && column.options.size() == 1 &&
           qsql::holds_alternative<qsql::ColumnOption::NotNull>(column.options.front().option.kind);
  });
}

// Other tools (HeidiSQL) write a view's stand-in as a table of the view's
// own column types, with no key and no option but ENGINE=MyISAM, where a
// table in earnest names its character set too. It may be a table all the
// same: only a view's body that comes after its DROP makes it a stand-in.
bool possible_stand_in_table(const qsql::CreateTable& table) {
  if (table.columns.empty() || !table.constraints.empty() || table.like || table.query) return false;
  const auto* plain = qsql::get_if<qsql::CreateTableOptions::Plain>(&table.table_options.kind);
  if (plain == nullptr || plain->options.size() != 1) return false;
  const auto* engine = qsql::get_if<qsql::SqlOption::NamedParenthesizedList>(&plain->options.front().kind);
  return engine != nullptr && qsql::ascii_eq_ignore_case(engine->key.value, "engine") && engine->name &&
         qsql::ascii_eq_ignore_case(engine->name->value, "myisam") && engine->values.empty() &&
         std::all_of(table.columns.begin(), table.columns.end(), [](const qsql::ColumnDef& column) {
           return std::all_of(column.options.begin(), column.options.end(), [](const qsql::ColumnOptionDef& def) {
             using O = qsql::ColumnOption;
             return qsql::holds_alternative<O::Null>(def.option.kind) ||
                    qsql::holds_alternative<O::NotNull>(def.option.kind) ||
                    qsql::holds_alternative<O::Collation>(def.option.kind);
           });
         });
}

struct StandInName {
  TableKey name;
  // Written as any table, and read as one, when no body replaces it.
  bool possible = false;
};

// The name the statement creates as a stand-in would, or none.
std::optional<StandInName> stand_in_name(const qsql::Statement& statement) {
  if (const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
    if (stand_in_view(**view)) return StandInName{TableKey((*view)->name)};
  } else if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    if (stand_in_table(**table)) return StandInName{TableKey((*table)->name)};
    if (possible_stand_in_table(**table)) return StandInName{TableKey((*table)->name), true};
  }
  return std::nullopt;
}

}  // namespace

StandInPart ViewStandIns::read(const std::vector<qsql::Statement>& statements, std::size_t place) {
  if (statements.size() != 1) return {};
  const qsql::Statement& statement = statements.front();
  // A view of a name whose stand-in is open is its body, whatever its shape.
  if (const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
    const auto open = open_.find(TableKey((*view)->name));
    if (open != open_.end()) {
      StandInPart part{true, StandIn::None, std::move(open->second)};
      open_.erase(open);
      return part;
    }
  }
  if (std::optional<StandInName> stand_in = stand_in_name(statement)) {
    // A second of one name is no stand-in, and the first no longer is one:
    // both are written as they stand, as MySQL reads them.
    if (open_.erase(stand_in->name) != 0) return {};
    open_[std::move(stand_in->name)] = {place};
    return {true, stand_in->possible ? StandIn::None : StandIn::Unreplaced, {}};
  }
  // A table made of the name in earnest ends its stand-in.
  if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    open_.erase(TableKey((*table)->name));
    return {};
  }
  const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind);
  if (drop == nullptr || open_.empty() || (*drop)->names.empty() ||
      ((*drop)->object_type != qsql::ObjectType::View && (*drop)->object_type != qsql::ObjectType::Table)) {
    return {};
  }
  std::vector<std::vector<std::size_t>*> dropped;
  for (const qsql::ObjectName& name : (*drop)->names) {
    const auto open = open_.find(TableKey(name));
    if (open == open_.end()) return {};
    dropped.push_back(&open->second);
  }
  // A DROP of one stand-in goes with it; one of several is written, and the
  // stand-ins it drops stay so: a body after it replaces nothing.
  if (dropped.size() == 1) {
    dropped.front()->push_back(place);
    return {true, StandIn::None, {}};
  }
  for (const qsql::ObjectName& name : (*drop)->names) open_.erase(TableKey(name));
  return {};
}

}  // namespace qlint
