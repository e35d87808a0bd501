#include "mysql/view_table_spellings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ast/expr.h"
#include "mysql/table_names.h"
#include "mysql/view_read_names.h"
#include "util/variant.h"
#include "visit/visit_queries.h"

namespace qlint {

namespace {

bool names_common_table(const std::vector<ReadName>& read, const TableKey& qualifier) {
  return std::any_of(read.begin(), read.end(), [&](const ReadName& name) {
    return name.kind == ReadName::Kind::CommonTable && name.qualifier == qualifier;
  });
}

// The table a qualifier names by the table's own name: not by an alias, and
// no common table.
const ReadName* table_named(const std::vector<ReadName>& read, const TableKey& qualifier) {
  if (names_common_table(read, qualifier)) return nullptr;
  const auto found = std::find_if(read.begin(), read.end(), [&](const ReadName& name) {
    return name.kind == ReadName::Kind::Table && !name.aliased && name.qualifier == qualifier;
  });
  return found == read.end() ? nullptr : &*found;
}

// Written as the FROM names the table, which MySQL matched it to; a
// qualifier that names no table of the body by its own name is left alone.
void respell_qualifier(qsql::Ident& qualifier, const std::vector<ReadName>& read, const RelationNames& names) {
  const ReadName* table = table_named(read, TableKey(qualifier.value));
  const qsql::Ident* declared = table == nullptr ? nullptr : last_name_part(*table->table);
  if (declared != nullptr) qualifier = declared_table_spelling(*declared, names);
}

class QualifierRespeller final : public qsql::VisitorMut {
 public:
  QualifierRespeller(const std::vector<ReadName>& read, const RelationNames& names) : read_(read), names_(names) {}

  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind);
    if (compound == nullptr || compound->idents.size() < 2) return qsql::VisitFlow::Continue;
    respell_qualifier(compound->idents[compound->idents.size() - 2], read_, names_);
    return qsql::VisitFlow::Continue;
  }

 private:
  const std::vector<ReadName>& read_;
  const RelationNames& names_;
};

}  // namespace

void respell_view_tables(qsql::Query& body, const RelationNames& names) {
  const std::vector<ReadName> read = names_read_by(body);
  // The qualifiers first, while each FROM still holds its MySQL text.
  QualifierRespeller qualifiers(read, names);
  (void)qsql::visit(body, qualifiers);
  for (const ReadName& name : read) {
    if (name.kind != ReadName::Kind::WildcardQualifier || name.table->parts.empty()) continue;
    if (auto* last = qsql::get_if<qsql::Ident>(&name.table->parts.back().kind)) respell_qualifier(*last, read, names);
  }
  for (const ReadName& name : read) {
    if (name.kind != ReadName::Kind::Table) continue;
    const bool common =
        name.table->parts.size() == 1 && names_common_table(read, TableKey(*name.table));
    if (!common) write_table_name(*name.table, names);
  }
}

}  // namespace qlint
