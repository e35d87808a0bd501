/*
 * Removes column defaults that draw on a sequence the translation has left out. Names are gathered
 * by record, and drop_defaults_using then tests each DEFAULT through sequence_used, so a sequence
 * has to be recorded before the tables that use it are handled. Each removed DEFAULT leaves one
 * diagnostic, tied to its column.
 */
#include "mysql/left_out_sequences.h"

#include <utility>

#include "ast/create_table.h"
#include "ast/expr.h"
#include "ast/function.h"
#include "mysql/column_findings.h"
#include "mysql/table_names.h"
#include "rules/mysql_translation.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

void LeftOutSequences::record(std::string name) { names_.insert(std::move(name)); }

const std::string* LeftOutSequences::sequence_used(const qsql::Expr& expr, std::string_view database) const {
  const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind);
  if (call == nullptr) return nullptr;
  const std::string function = base_name_of((*call)->name);
  if (!qsql::ascii_eq_ignore_case(function, "nextval") && !qsql::ascii_eq_ignore_case(function, "lastval")) {
    return nullptr;
  }
  const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&(*call)->args.kind);
  // Just the form with a single unnamed argument is matched, the sequence's name being that
  // argument.
  if (list == nullptr || list->args.size() != 1) return nullptr;
  const auto* unnamed = qsql::get_if<qsql::FunctionArg::Unnamed>(&list->args.front().kind);
  const auto* argument = unnamed == nullptr ? nullptr : qsql::get_if<qsql::Box<qsql::Expr>>(&unnamed->arg.kind);
  if (argument == nullptr) return nullptr;
  std::string sequence;
  if (const auto* name = qsql::get_if<qsql::Ident>(&(*argument)->kind)) {
    sequence = name->value;
  } else if (const auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&(*argument)->kind)) {
    // MariaDB names the sequence with its database; a dump of one database
    // may never say which that is.
    const std::vector<qsql::Ident>& parts = compound->idents;
    // With database shop, shop.seq is looked up as seq and other.seq as other.seq. When the
    // database is not known, the qualifier of any two-part name is dropped.
    const bool own = parts.size() == 2 && (database.empty() || parts.front().value == database);
    for (std::size_t at = own ? 1 : 0; at < parts.size(); ++at) {
      sequence += (sequence.empty() ? "" : ".") + parts[at].value;
    }
  }
  const auto found = names_.find(sequence);
  // Points into names_, so it holds as long as the set keeps that name.
  return found == names_.end() ? nullptr : &*found;
}

void LeftOutSequences::drop_defaults_using(qsql::CreateTable& table, std::string_view database,
                                           ColumnFindings& column_findings,
                                           std::vector<Diagnostic>& diagnostics) const {
  if (names_.empty()) return;
  for (qsql::ColumnDef& column : table.columns) {
    std::erase_if(column.options, [&](const qsql::ColumnOptionDef& def) {
      const auto* default_ = qsql::get_if<qsql::ColumnOption::Default>(&def.option.kind);
      const std::string* sequence = default_ == nullptr ? nullptr : sequence_used(default_->expr, database);
      if (sequence == nullptr) return false;
      // Taken before the push, so it is the index of the finding about to be added.
      const std::size_t first = diagnostics.size();
      diagnostics.push_back(sequence_default_left_out(column.name.value, *sequence));
      column_findings.record(column.name.value, first, diagnostics);
      return true;
    });
  }
}

}  // namespace qlint
