#include "mysql/view_column_spellings.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ast/expr.h"
#include "ast/query.h"
#include "ast/select.h"
#include "mysql/function_catalogue.h"
#include "mysql/query_walk.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"
#include "mysql/unwritten_columns.h"
#include "mysql/view_read_names.h"
#include "util/variant.h"
#include "visit/visit_queries.h"

namespace qlint {

namespace {

// The items of the query's own SELECT; none for a set operation or VALUES.
std::vector<qsql::SelectItem*> select_items(qsql::Query& query) {
  std::vector<qsql::SelectItem*> items;
  if (auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&query.body->kind)) {
    for (qsql::SelectItem& item : (*select)->projection) items.push_back(&item);
  }
  return items;
}

// The column an expression names, its last part when qualified.
qsql::Ident* named_column(qsql::Expr& expr) {
  if (auto* column = qsql::get_if<qsql::Ident>(&expr.kind)) return column;
  if (auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
    if (!compound->idents.empty()) return &compound->idents.back();
  }
  return nullptr;
}

// A view's output column named as the column it selects, and that name as
// MySQL wrote it.
struct OutputNamedAsColumn {
  qsql::Ident* alias = nullptr;
  qsql::Ident* column = nullptr;
  std::string mysql;
};

std::vector<OutputNamedAsColumn> outputs_named_as_columns(qsql::Query& body) {
  std::vector<OutputNamedAsColumn> outputs;
  for (qsql::SelectItem* item : select_items(body)) {
    auto* aliased = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item->kind);
    qsql::Ident* column = aliased != nullptr ? named_column(aliased->expr) : nullptr;
    if (column != nullptr && ColumnKey(column->value) == ColumnKey(aliased->alias.value)) {
      outputs.push_back(OutputNamedAsColumn{&aliased->alias, column, column->value});
    }
  }
  return outputs;
}

// The table a name of the scope reads, or null when the scope reads none or
// several: which one a bare name is of is not known here.
const ReadName* only_table(const ReadScope& scope) {
  const ReadName* found = nullptr;
  for (const ReadName& read : scope.names) {
    if (read.kind != ReadName::Kind::Table) continue;
    if (found != nullptr) return nullptr;
    found = &read;
  }
  return found;
}

bool names_alias(const ReadScope& scope, std::string_view name) {
  const ColumnKey key(name);
  return std::any_of(scope.names.begin(), scope.names.end(), [&](const ReadName& read) {
    return read.kind == ReadName::Kind::ItemAlias && read.alias == key;
  });
}

// Gives each bare name the innermost query that holds it: the scopes come
// inner first, and a name taken stays with the first.
class BareNameOwners final : public qsql::VisitorMut {
 public:
  explicit BareNameOwners(std::unordered_map<const qsql::Ident*, const ReadScope*>& owners) : owners_(owners) {}

  void take(const ReadScope& scope) {
    scope_ = &scope;
    (void)qsql::visit(*scope.query, *this);
  }

  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    if (const auto* column = qsql::get_if<qsql::Ident>(&expr.kind)) owners_.try_emplace(column, scope_);
    return qsql::VisitFlow::Continue;
  }

 private:
  std::unordered_map<const qsql::Ident*, const ReadScope*>& owners_;
  const ReadScope* scope_ = nullptr;
};

class ViewColumnRespeller final : public qsql::VisitorMut {
 public:
  ViewColumnRespeller(const std::vector<ReadScope>& scopes, const TableRecords& tables,
                      const UnwrittenColumns& unwritten)
      : scopes_(scopes), tables_(tables), unwritten_(unwritten) {
    BareNameOwners owners(owners_);
    for (const ReadScope& scope : scopes_) {
      owners.take(scope);
      for (qsql::SelectItem* item : select_items(*scope.query)) {
        qsql::Expr* expr = item_expr(*item);
        if (expr == nullptr) continue;
        if (auto* column = qsql::get_if<qsql::Ident>(&expr->kind)) item_columns_.insert(column);
      }
    }
  }

  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    if (auto* column = qsql::get_if<qsql::Ident>(&expr.kind)) {
      // MySQL reads a bare CURRENT_USER as a call, not a column; a select
      // item's alias keeps the spelling it was given.
      const bool call = !column->quote_style && is_mysql_user_word(column->value);
      const auto owner = owners_.find(column);
      if (call || owner == owners_.end()) return qsql::VisitFlow::Continue;
      const ReadName* alone = only_table(*owner->second);
      if (alone != nullptr && (item_columns_.contains(column) || !names_alias(*owner->second, column->value))) {
        respell(*alone->table, *column);
      }
    } else if (auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
      // table.column or database.table.column
      std::vector<qsql::Ident>& parts = compound->idents;
      if (parts.size() < 2) return qsql::VisitFlow::Continue;
      const ReadName* table = qualified_table(TableKey(parts[parts.size() - 2].value));
      if (table != nullptr) respell(*table->table, parts.back());
    }
    return qsql::VisitFlow::Continue;
  }

  std::vector<std::string> take_unwritten() && { return std::move(unwritten_named_); }

 private:
  // The table the qualifier names, or null when it names none, or tables
  // that differ in the body's several queries.
  const ReadName* qualified_table(const TableKey& qualifier) const {
    const ReadName* found = nullptr;
    for (const ReadScope& scope : scopes_) {
      for (const ReadName& read : scope.names) {
        if (read.kind != ReadName::Kind::Table || read.qualifier != qualifier) continue;
        if (found != nullptr && TableKey(*found->table) != TableKey(*read.table)) return nullptr;
        found = &read;
      }
    }
    return found;
  }

  void respell(const qsql::ObjectName& table, qsql::Ident& column) {
    if (unwritten_.contains(table, column.value)) {
      const ColumnKey key(column.value);
      const bool met = std::any_of(unwritten_named_.begin(), unwritten_named_.end(),
                                   [&](const std::string& named) { return ColumnKey(named) == key; });
      if (!met) unwritten_named_.push_back(column.value);
    }
    tables_.respell(table, column);
  }

  const std::vector<ReadScope>& scopes_;
  const TableRecords& tables_;
  const UnwrittenColumns& unwritten_;
  std::unordered_map<const qsql::Ident*, const ReadScope*> owners_;
  // The bare names that are a select item alone: MySQL reads no alias there.
  std::unordered_set<const qsql::Ident*> item_columns_;
  std::vector<std::string> unwritten_named_;
};

}  // namespace

RespelledColumns respell_view_columns(qsql::Query& body, const TableRecords& tables,
                                      const UnwrittenColumns& unwritten) {
  const std::vector<ReadScope> scopes = scopes_of(body);
  const std::vector<OutputNamedAsColumn> outputs = outputs_named_as_columns(body);
  ViewColumnRespeller respeller(scopes, tables, unwritten);
  (void)qsql::visit(body, respeller);
  RespelledColumns respelled{std::move(respeller).take_unwritten(), {}};
  for (const OutputNamedAsColumn& output : outputs) {
    if (ColumnKey(output.column->value) == ColumnKey(output.mysql)) continue;
    respelled.renamed_outputs.push_back(RenamedViewColumn{output.alias->value, output.column->value});
    output.alias->value = output.column->value;
    output.alias->quote_style = output.column->quote_style;
  }
  return respelled;
}

}  // namespace qlint
