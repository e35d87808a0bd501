#include "mysql/expression_writer.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "ast/expr.h"
#include "ast/function.h"
#include "ast/operator.h"
#include "ast/query.h"
#include "mysql/expression_catalogue.h"
#include "mysql/requote.h"
#include "util/ascii.h"
#include "util/variant.h"
#include "util/writer.h"
#include "visit/visit.h"
#include "visit/visit_queries.h"

namespace qlint {

namespace {

// No argument or one, and nothing else that a call may carry: the calls
// PostgreSQL writes as CURRENT_TIMESTAMP and its kin take a precision at most.
bool is_plain_call(const qsql::Function& call) {
  if (call.parameters != qsql::FunctionArguments{} || call.filter || call.null_treatment || call.over ||
      !call.within_group.empty()) {
    return false;
  }
  const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&call.args.kind);
  if (list == nullptr) return qsql::holds_alternative<qsql::FunctionArguments::None>(call.args.kind);
  return list->args.size() <= 1 && list->clauses.empty() && !list->duplicate_treatment;
}

// The name of a call of one unquoted name; null for a name MySQL writes in
// backticks or with its database, as it writes a stored function.
const qsql::Ident* plain_function_name(const qsql::Function& call) {
  if (call.name.parts.size() != 1) return nullptr;
  const auto* name = qsql::get_if<qsql::Ident>(&call.name.parts.front().kind);
  return name != nullptr && !name->quote_style ? name : nullptr;
}

constexpr Verdict kNotImmutable{Faithfulness::None,
                                "PostgreSQL computes a generated column or an index expression from immutable "
                                "functions alone, and this one is not"};

bool takes_truth_values(const qsql::BinaryOperator& op) {
  return qsql::holds_alternative<qsql::BinaryOperator::And>(op.kind) ||
         qsql::holds_alternative<qsql::BinaryOperator::Or>(op.kind);
}

bool is_text_or_number(const qsql::Expr& operand) {
  const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&operand.kind);
  return literal != nullptr && (qsql::holds_alternative<qsql::Value::Number>(literal->value.kind) ||
                                qsql::holds_alternative<qsql::Value::SingleQuotedString>(literal->value.kind));
}

// The name's parts without their quotes, as a finding writes names.
std::string dotted_name(const qsql::ObjectName& name) {
  std::string text;
  for (const qsql::ObjectNamePart& part : name.parts) {
    if (!text.empty()) text += '.';
    const auto* ident = qsql::get_if<qsql::Ident>(&part.kind);
    text += ident != nullptr ? ident->value : qsql::to_string(part);
  }
  return text;
}

// A piece named in a finding is cut short: a literal may be long.
std::string cut_short(std::string text) {
  constexpr std::size_t kLongest = 40;
  if (text.size() <= kLongest) return text;
  std::size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text + "...";
}

class PieceWriter final : public qsql::VisitorMut {
 public:
  PieceWriter(ExpressionPlace place, const qsql::Expr* root) : place_(place), root_(root) {}

  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    const Verdict verdict = kind_verdict(expr);
    if (verdict.faithfulness == Faithfulness::ByPart) {
      write_part(expr);
    } else {
      take(kind_name(expr), verdict);
    }
    return qsql::VisitFlow::Continue;
  }

  ExpressionPieces pieces() && { return std::move(pieces_); }

 private:
  void write_part(qsql::Expr& expr) {
    if (auto* name = qsql::get_if<qsql::Ident>(&expr.kind)) {
      write_name(*name);
    } else if (auto* op = qsql::get_if<qsql::Expr::BinaryOp>(&expr.kind)) {
      write_binary_operator(expr, *op);
    } else if (const auto* unary = qsql::get_if<qsql::Expr::UnaryOp>(&expr.kind)) {
      take(qsql::to_sql(unary->op), unary_operator_verdict(unary->op));
    } else if (auto* cast = qsql::get_if<qsql::Box<qsql::Expr::Cast>>(&expr.kind)) {
      write_cast(**cast);
    } else if (auto* literal = qsql::get_if<qsql::ValueWithSpan>(&expr.kind)) {
      // A DEFAULT's own literal is converted for its column's type apart.
      write_literal(*literal, place_ != ExpressionPlace::Default || &expr != root_);
    } else if (qsql::holds_alternative<qsql::Expr::Prefixed>(expr.kind)) {
      write_introduced(expr);
    } else if (auto* typed = qsql::get_if<qsql::Box<qsql::TypedString>>(&expr.kind)) {
      // A typed literal names its type in place: one PostgreSQL writes
      // otherwise in a cast has no faithful form here.
      if (cast_type_verdict((*typed)->data_type).faithfulness != Faithfulness::Same) {
        take(cut_short(qsql::to_string(**typed)), {Faithfulness::None, "PostgreSQL reads no such typed literal"});
      }
    } else if (auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind)) {
      write_call(**call);
    }
  }

  // MySQL reads CURRENT_USER and SESSION_USER as calls; any other bare word
  // is a name, which PostgreSQL reads as one only quoted when it reserves
  // the word (a bare `user` would be the current role).
  void write_name(qsql::Ident& name) {
    if (name.quote_style) return;
    if (is_mysql_user_word(name.value)) {
      return take(qsql::ascii_upper(name.value),
                  {Faithfulness::None, "PostgreSQL's is the role alone, without MySQL's @host"});
    }
    requote_identifier(name);
  }

  void write_binary_operator(qsql::Expr& expr, qsql::Expr::BinaryOp& op) {
    const Verdict verdict = binary_operator_verdict(op.op);
    const std::string_view text = qsql::kBinaryOperatorTexts[op.op.kind.index()];
    if (qsql::holds_alternative<qsql::BinaryOperator::Spaceship>(op.op.kind)) {
      qsql::Expr rewritten{qsql::Expr::IsNotDistinctFrom{std::move(op.left), std::move(op.right)}};
      expr = std::move(rewritten);
      return;
    }
    if (verdict.faithfulness == Faithfulness::Same && takes_truth_values(op.op) &&
        (is_text_or_number(*op.left) || is_text_or_number(*op.right))) {
      return take(text, {Faithfulness::None, "MySQL takes a string or a number as a truth value, PostgreSQL does not"});
    }
    take(text.empty() ? std::string_view("an operator") : text, verdict);
  }

  void write_cast(qsql::Expr::Cast& cast) {
    const std::string piece = fmt::format("CAST(... AS {})", qsql::to_string(cast.data_type));
    if (cast.kind != qsql::CastKind::Cast || cast.array || cast.format) {
      return take(piece, {Faithfulness::None, "not a MySQL cast"});
    }
    const Verdict verdict = cast_type_verdict(cast.data_type);
    if (place_ == ExpressionPlace::Computed && verdict.faithfulness == Faithfulness::Same &&
        !is_immutable_cast(cast.data_type)) {
      return take(piece, kNotImmutable);
    }
    if (verdict.faithfulness == Faithfulness::Rewritten) {
      const auto& character = qsql::get<qsql::DataType::Char>(cast.data_type.kind);
      cast.data_type = character.length ? qsql::DataType{qsql::DataType::Varchar{character.length}}
                                        : qsql::DataType{qsql::DataType::Text{}};
      return;
    }
    take(piece, verdict);
  }

  void write_literal(qsql::ValueWithSpan& literal, bool judged) {
    if (auto* quoted = qsql::get_if<qsql::Value::DoubleQuotedString>(&literal.value.kind)) {
      literal.value = qsql::Value{qsql::Value::SingleQuotedString{std::move(quoted->value)}};
      return;
    }
    if (judged) take(cut_short(qsql::to_string(literal.value)), literal_verdict(literal.value));
  }

  // A character set introducer names the bytes' encoding, which PostgreSQL
  // takes from the database: the string alone means the same, unless its
  // bytes are binary.
  void write_introduced(qsql::Expr& expr) {
    auto& introduced = qsql::get<qsql::Expr::Prefixed>(expr.kind);
    const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&introduced.value->kind);
    const bool text = literal != nullptr && qsql::holds_alternative<qsql::Value::SingleQuotedString>(literal->value.kind);
    if (!text || qsql::ascii_lower(introduced.prefix.value) == "_binary") {
      return take(introduced.prefix.value + " introducer",
                  {Faithfulness::None, "PostgreSQL's strings are text in the database's encoding, not bytes"});
    }
    qsql::Expr string = std::move(*introduced.value);
    expr = std::move(string);
  }

  void write_call(qsql::Function& call) {
    const qsql::Ident* name = plain_function_name(call);
    if (name == nullptr) {
      return take(dotted_name(call.name) + "()",
                  {Faithfulness::None, "a stored function, left out of the translation with every routine"});
    }
    const std::string piece = name->value + "()";
    const Verdict verdict = function_verdict(name->value);
    if (place_ == ExpressionPlace::Computed && verdict.faithfulness != Faithfulness::None &&
        !is_immutable_function(name->value)) {
      return take(piece, kNotImmutable);
    }
    if (verdict.faithfulness != Faithfulness::Rewritten) return take(piece, verdict);
    // PostgreSQL writes CURRENT_TIMESTAMP and its kin as words, with a
    // precision in parentheses at most.
    const bool keyword = verdict.note.starts_with("CURRENT_");
    if (keyword && !is_plain_call(call)) {
      return take(piece, {Faithfulness::None, "PostgreSQL's form takes a precision at most"});
    }
    call.name.parts.front() = qsql::ObjectNamePart{qsql::Ident{std::string(verdict.note), std::nullopt, {}}};
    const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&call.args.kind);
    if (keyword && list != nullptr && list->args.empty()) call.args = qsql::FunctionArguments{};
  }

  void take(std::string_view piece, const Verdict& verdict) {
    std::string* into = nullptr;
    if (verdict.faithfulness == Faithfulness::None) into = &pieces_.unfaithful;
    if (verdict.faithfulness == Faithfulness::Differs) into = &pieces_.differing;
    if (into == nullptr) return;
    std::string said = fmt::format("{} ({})", piece, verdict.note);
    if (std::find(seen_.begin(), seen_.end(), said) != seen_.end()) return;
    if (!into->empty()) *into += "; ";
    *into += said;
    seen_.push_back(std::move(said));
  }

  ExpressionPlace place_;
  const qsql::Expr* root_;
  ExpressionPieces pieces_;
  std::vector<std::string> seen_;
};

}  // namespace

ExpressionPieces write_expression_for_postgres(qsql::Expr& expr, ExpressionPlace place) {
  PieceWriter writer(place, &expr);
  (void)qsql::visit(expr, writer);
  return std::move(writer).pieces();
}

ExpressionPieces write_query_for_postgres(qsql::Query& query) {
  PieceWriter writer(ExpressionPlace::Elsewhere, nullptr);
  (void)qsql::visit(query, writer);
  return std::move(writer).pieces();
}

}  // namespace qlint
