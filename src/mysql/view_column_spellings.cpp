#include "mysql/view_column_spellings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ast/expr.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "mysql/expression_catalogue.h"
#include "mysql/referenced_tables.h"
#include "util/ascii.h"
#include "util/variant.h"
#include "visit/visit_queries.h"

namespace qlint {

namespace {

// A table the body reads, and the name (lower case) its columns are
// qualified with there: its alias, or its own last part. A select item's
// alias, which ORDER BY and HAVING may name bare, is held with no table.
struct ReadTable {
  const qsql::ObjectName* name = nullptr;
  std::string qualifier;
};

void gather_tables(const qsql::Query& query, std::vector<ReadTable>& read);

void gather_tables(const qsql::TableWithJoins& from, std::vector<ReadTable>& read);

void gather_tables(const qsql::TableFactor& factor, std::vector<ReadTable>& read) {
  if (const auto* table = qsql::get_if<qsql::TableFactor::Table>(&factor.kind)) {
    const auto* last = table->name.parts.empty() ? nullptr : qsql::get_if<qsql::Ident>(&table->name.parts.back().kind);
    std::string qualifier = table->alias ? table->alias->name.value : last != nullptr ? last->value : std::string();
    read.push_back(ReadTable{&table->name, qsql::ascii_lower(qualifier)});
  } else if (const auto* nested = qsql::get_if<qsql::TableFactor::NestedJoin>(&factor.kind)) {
    gather_tables(*nested->table_with_joins, read);
  } else if (const auto* derived = qsql::get_if<qsql::TableFactor::Derived>(&factor.kind)) {
    gather_tables(*derived->subquery, read);
  }
}

void gather_tables(const qsql::TableWithJoins& from, std::vector<ReadTable>& read) {
  gather_tables(from.relation, read);
  for (const qsql::Join& join : from.joins) gather_tables(join.relation, read);
}

void gather_tables(const qsql::SetExpr& body, std::vector<ReadTable>& read) {
  if (const auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&body.kind)) {
    for (const qsql::TableWithJoins& from : (*select)->from) gather_tables(from, read);
    for (const qsql::SelectItem& item : (*select)->projection) {
      if (const auto* named = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind)) {
        read.push_back(ReadTable{nullptr, qsql::ascii_lower(named->alias.value)});
      }
    }
  } else if (const auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&body.kind)) {
    gather_tables(**query, read);
  } else if (const auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&body.kind)) {
    gather_tables(*operation->left, read);
    gather_tables(*operation->right, read);
  }
}

void gather_tables(const qsql::Query& query, std::vector<ReadTable>& read) { gather_tables(*query.body, read); }

class ViewColumnRespeller final : public qsql::VisitorMut {
 public:
  ViewColumnRespeller(const std::vector<ReadTable>& read, const ReferencedTables& tables)
      : read_(read), tables_(tables) {}

  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    if (auto* column = qsql::get_if<qsql::Ident>(&expr.kind)) {
      // MySQL reads a bare CURRENT_USER as a call, not a column; a select
      // item's alias keeps the spelling it was given.
      const bool call = !column->quote_style && is_mysql_user_word(column->value);
      const ReadTable* alone = only_table();
      if (alone != nullptr && !call && !names_alias(column->value)) tables_.respell(*alone->name, *column);
    } else if (auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
      // table.column or database.table.column
      std::vector<qsql::Ident>& parts = compound->idents;
      if (parts.size() < 2) return qsql::VisitFlow::Continue;
      const std::string qualifier = qsql::ascii_lower(parts[parts.size() - 2].value);
      const auto table = std::find_if(read_.begin(), read_.end(), [&](const ReadTable& read) {
        return read.name != nullptr && read.qualifier == qualifier;
      });
      if (table != read_.end()) tables_.respell(*table->name, parts.back());
    }
    return qsql::VisitFlow::Continue;
  }

 private:
  // The one table the body reads, or null when it reads none or several.
  const ReadTable* only_table() const {
    const ReadTable* found = nullptr;
    for (const ReadTable& read : read_) {
      if (read.name == nullptr) continue;
      if (found != nullptr) return nullptr;
      found = &read;
    }
    return found;
  }

  bool names_alias(std::string_view name) const {
    const std::string lowered = qsql::ascii_lower(name);
    return std::any_of(read_.begin(), read_.end(),
                       [&](const ReadTable& read) { return read.name == nullptr && read.qualifier == lowered; });
  }

  const std::vector<ReadTable>& read_;
  const ReferencedTables& tables_;
};

}  // namespace

void respell_view_columns(qsql::Query& body, const ReferencedTables& tables) {
  std::vector<ReadTable> read;
  gather_tables(body, read);
  if (read.empty()) return;
  ViewColumnRespeller respeller(read, tables);
  (void)qsql::visit(body, respeller);
}

}  // namespace qlint
