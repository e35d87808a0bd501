#include "rules/widened_columns.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "ast/ast_statements.h"
#include "rules/chunk_finding.h"
#include "util/ascii.h"
#include "util/writer.h"
#include "visit/visit.h"

namespace qlint {

namespace {

// Functions that take a BIGINT as they take an INTEGER and hand on a result
// of the same kind: the count, the column's own type, or a text.
constexpr std::string_view TYPE_BLIND_FUNCTIONS[] = {"count",    "min",      "max",     "coalesce", "nullif",
                                                     "greatest", "least",    "concat",  "concat_ws", "format",
                                                     "to_char",  "abs"};

// The types PostgreSQL casts an INTEGER to and a BIGINT not.
constexpr std::string_view INTEGER_ONLY_CASTS[] = {"boolean", "bool", "\"char\""};

bool is_type_blind(const qsql::ObjectName& name) {
  if (name.parts.size() != 1) return false;
  const auto* ident = qsql::get_if<qsql::Ident>(&name.parts.front().kind);
  return ident != nullptr && std::any_of(std::begin(TYPE_BLIND_FUNCTIONS), std::end(TYPE_BLIND_FUNCTIONS),
                                         [&](std::string_view blind) { return qsql::ascii_eq_ignore_case(ident->value, blind); });
}

bool casts_from_integer_only(const qsql::DataType& type) {
  std::string text = qsql::ascii_lower(qsql::to_string(type));
  if (text.starts_with("pg_catalog.")) text.erase(0, 11);
  return std::find(std::begin(INTEGER_ONLY_CASTS), std::end(INTEGER_ONLY_CASTS), text) != std::end(INTEGER_ONLY_CASTS);
}

// The widened columns a view may read by an expression: a column's name,
// alone or after its table's name or an alias the view gives it, among the
// columns of the tables the view's text names.
class WidenedReads : public qsql::Visitor {
 public:
  WidenedReads(const std::unordered_map<std::string, std::vector<const WidenedColumn*>>& by_column,
               std::string_view lowered_text)
      : by_column_(by_column), lowered_text_(lowered_text) {}

  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override {
    if (const auto* cast = qsql::get_if<qsql::Box<qsql::Expr::Cast>>(&expr.kind)) {
      if (casts_from_integer_only((*cast)->data_type)) note(*(*cast)->expr, expr);
    } else if (const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind)) {
      const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&(*call)->args.kind);
      if (list != nullptr && !is_type_blind((*call)->name)) {
        for (const qsql::FunctionArg& argument : list->args) {
          const auto* unnamed = qsql::get_if<qsql::FunctionArg::Unnamed>(&argument.kind);
          const auto* value = unnamed == nullptr ? nullptr : qsql::get_if<qsql::Box<qsql::Expr>>(&unnamed->arg.kind);
          if (value != nullptr) note(**value, expr);
        }
      }
    }
    return qsql::VisitFlow::Continue;
  }

  struct Read {
    const WidenedColumn* column = nullptr;
    std::string reference;
    std::string reading;
  };
  const std::vector<Read>& reads() const { return reads_; }

 private:
  // The widened column `operand` names, if it names one of a table the view
  // reads.
  const WidenedColumn* widened_of(const qsql::Expr& operand) const {
    const qsql::Ident* column = qsql::get_if<qsql::Ident>(&operand.kind);
    const qsql::Ident* qualifier = nullptr;
    if (const auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&operand.kind)) {
      if (compound->idents.empty()) return nullptr;
      column = &compound->idents.back();
      if (compound->idents.size() >= 2) qualifier = &compound->idents[compound->idents.size() - 2];
    }
    if (column == nullptr) return nullptr;
    const auto found = by_column_.find(normalized_ident_name(*column));
    if (found == by_column_.end()) return nullptr;
    // A qualifier names the table, or an alias the view gives it ("t x",
    // "t AS x"); without one, the view names the table.
    const std::string alias = qualifier == nullptr ? std::string() : qsql::ascii_lower(normalized_ident_name(*qualifier));
    for (const WidenedColumn* widened : found->second) {
      const std::string table = qsql::ascii_lower(widened->table.table);
      if (qualifier == nullptr ? names_word(table)
                               : alias == table || names_word(table + " " + alias) || names_word(table + " as " + alias)) {
        return widened;
      }
    }
    return nullptr;
  }

  // Whether the view's text holds the name as a word of its own.
  bool names_word(const std::string& name) const {
    const auto word_byte = [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
             static_cast<unsigned char>(c) >= 0x80;
    };
    for (std::size_t at = lowered_text_.find(name); at != std::string_view::npos;
         at = lowered_text_.find(name, at + 1)) {
      const std::size_t end = at + name.size();
      if ((at == 0 || !word_byte(lowered_text_[at - 1])) &&
          (end == lowered_text_.size() || !word_byte(lowered_text_[end]))) {
        return true;
      }
    }
    return false;
  }

  void note(const qsql::Expr& operand, const qsql::Expr& reading) {
    const WidenedColumn* widened = widened_of(operand);
    if (widened == nullptr) return;
    reads_.push_back(Read{widened, qsql::to_string(operand), qsql::to_string(reading)});
  }

  const std::unordered_map<std::string, std::vector<const WidenedColumn*>>& by_column_;
  std::string_view lowered_text_;
  std::vector<Read> reads_;
};

}  // namespace

void report_widened_reads(const std::vector<WidenedColumn>& widened, const std::vector<ParsedChunk>& chunks,
                          RuleId rule, std::vector<Diagnostic>& diagnostics) {
  if (widened.empty()) return;
  std::unordered_map<std::string, std::vector<const WidenedColumn*>> by_column;
  for (const WidenedColumn& column : widened) by_column[column.column].push_back(&column);
  for (const ParsedChunk& parsed : chunks) {
    if (!parsed.parse.ok()) continue;
    std::string lowered;
    for (const qsql::Statement& statement : parsed.parse.value()) {
      if (!qsql::holds_alternative<qsql::Box<qsql::CreateView>>(statement.kind)) continue;
      if (lowered.empty()) lowered = qsql::ascii_lower(parsed.chunk.text.view());
      WidenedReads reads(by_column, lowered);
      qsql::visit(statement, reads);
      for (const WidenedReads::Read& read : reads.reads()) {
        const WidenedColumn& column = *read.column;
        diagnostics.push_back(chunk_finding(
            rule, parsed.chunk,
            fmt::format("View reads column `{}` of `{}` in `{}`; the fix makes the column BIGINT in place of {}, "
                        "for which PostgreSQL may refuse this or resolve it otherwise.",
                        column.column, column.table.table, read.reading, column.type),
            fmt::format("Cast the column back where the view reads it, as `CAST({} AS {})`.", read.reference,
                        column.type),
            FixResult{FixResult::Unfixable{}}));
      }
    }
  }
}

}  // namespace qlint
