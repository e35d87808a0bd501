#include "mysql/expression_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "ast/data_type.h"
#include "ast/expr.h"
#include "ast/function.h"
#include "ast/operator.h"
#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "ast/window.h"
#include "mysql/column_classes.h"
#include "mysql/expression_catalogue.h"
#include "mysql/function_catalogue.h"
#include "mysql/function_signatures.h"
#include "mysql/name_model.h"
#include "mysql/operator_catalogue.h"
#include "mysql/kind_lists.h"
#include "mysql/query_catalogue.h"
#include "mysql/query_walk.h"
#include "mysql/requote.h"
#include "mysql/view_read_names.h"
#include "text/secret_masking.h"
#include "text/utf8.h"
#include "util/ascii.h"
#include "util/utf8.h"
#include "util/variant.h"
#include "util/writer.h"
#include "visit/visit.h"
#include "visit/visit_queries.h"

namespace qlint {

namespace {

// The most digits of a second's fraction either engine keeps.
constexpr std::int64_t kMicroseconds = 6;

using K = TypeClassKind;
using B = qsql::BinaryOperator;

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

// The expressions a call is given, in order; a wildcard or a named argument
// is none.
std::vector<qsql::Expr*> call_arguments(qsql::Function& call) {
  std::vector<qsql::Expr*> arguments;
  auto* list = qsql::get_if<qsql::FunctionArgumentList>(&call.args.kind);
  if (list == nullptr) return arguments;
  for (qsql::FunctionArg& arg : list->args) {
    auto* unnamed = qsql::get_if<qsql::FunctionArg::Unnamed>(&arg.kind);
    auto* expr = unnamed == nullptr ? nullptr : qsql::get_if<qsql::Box<qsql::Expr>>(&unnamed->arg.kind);
    if (expr != nullptr) arguments.push_back(&**expr);
  }
  return arguments;
}

// A call's operands with a place of no class for each wildcard it is given
// (COUNT(*)), at the wildcard's place among its arguments: a call of a
// wildcard alone is a call of one argument, which COUNT() is not.
std::vector<Operand> with_wildcards(const qsql::Function& call, std::vector<Operand> operands) {
  const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&call.args.kind);
  if (list == nullptr) return operands;
  std::size_t place = 0;
  for (const qsql::FunctionArg& arg : list->args) {
    const auto* unnamed = qsql::get_if<qsql::FunctionArg::Unnamed>(&arg.kind);
    if (unnamed == nullptr) continue;
    if (!qsql::holds_alternative<qsql::Box<qsql::Expr>>(unnamed->arg.kind)) {
      operands.insert(operands.begin() + static_cast<std::ptrdiff_t>(std::min(place, operands.size())), Operand{});
    }
    ++place;
  }
  return operands;
}

template <class... Ops>
bool is_operator(const qsql::BinaryOperator& op) {
  return (qsql::holds_alternative<Ops>(op.kind) || ...);
}

bool is_comparison(const qsql::BinaryOperator& op) {
  return is_operator<B::Eq, B::NotEq, B::Lt, B::Gt, B::LtEq, B::GtEq, B::Spaceship>(op);
}

bool is_arithmetic(const qsql::BinaryOperator& op) {
  return is_operator<B::Plus, B::Minus, B::Multiply, B::Divide, B::Modulo>(op);
}

bool is_bitwise(const qsql::BinaryOperator& op) { return is_operator<B::BitwiseAnd, B::BitwiseOr>(op); }

// The expression without the parentheses around it.
const qsql::Expr& unparenthesized(const qsql::Expr& expr) {
  const qsql::Expr* inner = &expr;
  while (const auto* nested = qsql::get_if<qsql::Expr::Nested>(&inner->kind)) inner = &*nested->expr;
  return *inner;
}

qsql::Expr& unparenthesized_mut(qsql::Expr& expr) {
  return const_cast<qsql::Expr&>(unparenthesized(std::as_const(expr)));
}

// The arguments whose decimal value, in its own scale, MySQL's function
// gives on as its own (ABS, MOD and the value NULLIF keeps, and the values
// of which COALESCE, IFNULL, GREATEST and LEAST take one); none for
// another function, which gives a value of its own making.
std::vector<const qsql::Expr*> values_given_on(const qsql::Function& call) {
  const qsql::Ident* name = plain_function_name(call);
  if (name == nullptr || call.over) return {};
  const std::string lowered = qsql::ascii_lower(name->value);
  const bool every = lowered == "coalesce" || lowered == "ifnull" || lowered == "greatest" || lowered == "least" ||
                     lowered == "mod";
  if (!every && lowered != "abs" && lowered != "nullif") return {};
  std::vector<const qsql::Expr*> values;
  const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&call.args.kind);
  for (std::size_t at = 0; list != nullptr && at < list->args.size() && (every || at == 0); ++at) {
    const auto* unnamed = qsql::get_if<qsql::FunctionArg::Unnamed>(&list->args[at].kind);
    const auto* expr = unnamed == nullptr ? nullptr : qsql::get_if<qsql::Box<qsql::Expr>>(&unnamed->arg.kind);
    if (expr != nullptr) values.push_back(&**expr);
  }
  return values;
}

// Gathers `whole` and what gives it its value through + - * % or a minus,
// a CASE's result, or a function that gives on a value it is given: MySQL
// computes decimals there in the scale of their values, as PostgreSQL does.
void gather_carriers(const qsql::Expr& whole, std::unordered_set<const qsql::Expr*>& carriers) {
  const qsql::Expr& value = unparenthesized(whole);
  carriers.insert(&value);
  if (const auto* op = qsql::get_if<qsql::Expr::BinaryOp>(&value.kind)) {
    if (is_operator<B::Plus, B::Minus, B::Multiply, B::Modulo>(op->op)) {
      gather_carriers(*op->left, carriers);
      gather_carriers(*op->right, carriers);
    }
  } else if (const auto* minus = qsql::get_if<qsql::Expr::UnaryOp>(&value.kind)) {
    if (minus->op == qsql::UnaryOperator::Minus) gather_carriers(*minus->expr, carriers);
  } else if (const auto* choice = qsql::get_if<qsql::Box<qsql::Expr::Case>>(&value.kind)) {
    for (const qsql::CaseWhen& when : (*choice)->conditions) gather_carriers(*when.result, carriers);
    if ((*choice)->else_result) gather_carriers(**(*choice)->else_result, carriers);
  } else if (const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&value.kind)) {
    for (const qsql::Expr* given : values_given_on(**call)) gather_carriers(*given, carriers);
  }
}

// A literal written alone or after a minus, in parentheses or not.
struct SignedLiteral {
  const qsql::ValueWithSpan* literal = nullptr;
  bool negated = false;
};

SignedLiteral signed_literal(const qsql::Expr& expr) {
  const qsql::Expr* operand = &unparenthesized(expr);
  bool negated = false;
  if (const auto* unary = qsql::get_if<qsql::Expr::UnaryOp>(&operand->kind);
      unary != nullptr && unary->op == qsql::UnaryOperator::Minus) {
    negated = true;
    operand = &*unary->expr;
  }
  return {qsql::get_if<qsql::ValueWithSpan>(&operand->kind), negated};
}

// The sign of a number written as a literal, a minus before it included.
LiteralSign sign_of(const qsql::Expr& expr) {
  const SignedLiteral written = signed_literal(expr);
  const auto* number =
      written.literal == nullptr ? nullptr : qsql::get_if<qsql::Value::Number>(&written.literal->value.kind);
  if (number == nullptr) return LiteralSign::NotALiteral;
  const std::string& digits = number->value;
  const std::size_t exponent = digits.find_first_of("eE");
  const std::string_view mantissa = std::string_view(digits).substr(0, exponent);
  if (mantissa.find_first_not_of("0.") == std::string_view::npos) return LiteralSign::Zero;
  return written.negated ? LiteralSign::Negative : LiteralSign::Positive;
}

// The number a literal writes, a minus before it included, or a string
// literal's text read as one; none for another expression.
std::optional<double> written_number(const qsql::Expr& expr) {
  const SignedLiteral written = signed_literal(expr);
  if (written.literal == nullptr) return std::nullopt;
  const std::string* text = nullptr;
  const qsql::Value& value = written.literal->value;
  if (const auto* number = qsql::get_if<qsql::Value::Number>(&value.kind)) text = &number->value;
  if (const auto* string = qsql::get_if<qsql::Value::SingleQuotedString>(&value.kind)) text = &string->value;
  double read = 0;
  if (text == nullptr ||
      std::from_chars(text->data(), text->data() + text->size(), read).ptr != text->data() + text->size()) {
    return std::nullopt;
  }
  return written.negated ? -read : read;
}

bool is_string_literal(const qsql::Expr& expr) {
  const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&expr.kind);
  return literal != nullptr && qsql::holds_alternative<qsql::Value::SingleQuotedString>(literal->value.kind);
}

// Whether an expression names a column anywhere below it.
class ColumnFinder final : public qsql::Visitor {
 public:
  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override {
    found = qsql::holds_alternative<qsql::Ident>(expr.kind) ||
            qsql::holds_alternative<qsql::Expr::CompoundIdentifier>(expr.kind);
    return found ? qsql::VisitFlow::Break : qsql::VisitFlow::Continue;
  }
  bool found = false;
};

bool reads_no_column(const qsql::Expr& expr) {
  ColumnFinder finder;
  (void)qsql::visit(expr, finder);
  return !finder.found;
}

bool is_null_literal(const qsql::Expr& expr) {
  const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&unparenthesized(expr).kind);
  return literal != nullptr && qsql::holds_alternative<qsql::Value::Null>(literal->value.kind);
}

// Whether PostgreSQL may fold the expression to a constant before it looks
// for a collation: one that reads no column, a CASE whose conditions read
// none (it folds to a value it gives), COALESCE of a first value that does
// not, or what is computed of such alone.
bool may_fold_to_constant(const qsql::Expr& expr) {
  if (reads_no_column(expr)) return true;
  const qsql::Expr& value = unparenthesized(expr);
  if (const auto* cast = qsql::get_if<qsql::Box<qsql::Expr::Cast>>(&value.kind)) {
    return may_fold_to_constant(*(*cast)->expr);
  }
  if (const auto* op = qsql::get_if<qsql::Expr::BinaryOp>(&value.kind)) {
    return may_fold_to_constant(*op->left) && may_fold_to_constant(*op->right);
  }
  if (const auto* choice = qsql::get_if<qsql::Box<qsql::Expr::Case>>(&value.kind)) {
    if ((*choice)->operand && !reads_no_column(**(*choice)->operand)) return false;
    bool folds = (*choice)->else_result && may_fold_to_constant(**(*choice)->else_result);
    for (const qsql::CaseWhen& when : (*choice)->conditions) {
      if (!reads_no_column(*when.condition)) return false;
      folds = folds || may_fold_to_constant(*when.result);
    }
    return folds;
  }
  const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&value.kind);
  if (call == nullptr) return false;
  const std::vector<qsql::Expr*> arguments = call_arguments(const_cast<qsql::Function&>(**call));
  const qsql::Ident* name = plain_function_name(**call);
  const bool coalesce = name != nullptr && (qsql::ascii_lower(name->value) == "coalesce" ||
                                            qsql::ascii_lower(name->value) == "ifnull");
  if (coalesce && !arguments.empty() && !is_null_literal(*arguments.front())) {
    return may_fold_to_constant(*arguments.front());
  }
  return !arguments.empty() && std::all_of(arguments.begin(), arguments.end(), [](const qsql::Expr* argument) {
    return may_fold_to_constant(*argument);
  });
}

std::string_view string_literal_text(const qsql::Expr& expr) {
  if (!is_string_literal(expr)) return {};
  return qsql::get<qsql::Value::SingleQuotedString>(qsql::get<qsql::ValueWithSpan>(expr.kind).value.kind).value;
}

// The characters a literal's text has, as both write it; none where the
// value is not written out so (an exponent, say, MySQL writes in full).
std::optional<std::uint64_t> written_characters(const qsql::Expr& expr) {
  if (is_string_literal(expr)) {
    return static_cast<std::uint64_t>(qsql::utf8_character_count(string_literal_text(expr)));
  }
  const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&expr.kind);
  const auto* number = literal == nullptr ? nullptr : qsql::get_if<qsql::Value::Number>(&literal->value.kind);
  if (number == nullptr || number->value.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
  return number->value.size();
}

// An operand PostgreSQL reads whole before an operator: a name, a literal, a
// call or parentheses.
bool stands_alone(const qsql::Expr& expr) {
  return qsql::holds_alternative<qsql::Ident>(expr.kind) ||
         qsql::holds_alternative<qsql::Expr::CompoundIdentifier>(expr.kind) ||
         qsql::holds_alternative<qsql::ValueWithSpan>(expr.kind) ||
         qsql::holds_alternative<qsql::Box<qsql::Function>>(expr.kind) ||
         qsql::holds_alternative<qsql::Expr::Nested>(expr.kind);
}

qsql::Box<qsql::Expr> parenthesized(qsql::Expr expr) {
  if (qsql::holds_alternative<qsql::Expr::Nested>(expr.kind)) return expr;
  return qsql::Expr{qsql::Expr::Nested{std::move(expr)}};
}

qsql::Expr number_literal(std::string digits) {
  return qsql::Expr{qsql::ValueWithSpan{qsql::Value{qsql::Value::Number{std::move(digits), false}}, {}}};
}

qsql::FunctionArg unnamed_argument(qsql::Expr argument) {
  qsql::FunctionArgExpr given{qsql::Box<qsql::Expr>(std::move(argument))};
  return qsql::FunctionArg{qsql::FunctionArg::Unnamed{std::move(given)}};
}

// A call of the function of that name on its arguments; given none, the
// word alone, as PostgreSQL writes LOCALTIMESTAMP.
template <class... Arguments>
qsql::Function call_of(std::string_view function, Arguments... arguments) {
  qsql::Function call;
  call.name = qsql::ObjectName{{qsql::ObjectNamePart{qsql::Ident{std::string(function), std::nullopt, {}}}}};
  if constexpr (sizeof...(arguments) > 0) {
    qsql::FunctionArgumentList list;
    (list.args.push_back(unnamed_argument(std::move(arguments))), ...);
    call.args = qsql::FunctionArguments{std::move(list)};
  }
  return call;
}

qsql::Expr call_expr(qsql::Function call) { return qsql::Expr{qsql::Box<qsql::Function>(std::move(call))}; }

unsigned hex_digit_value(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// The bytes of MySQL's 0x41 or b'01000001', whole bytes from the right; none
// for a text that is not one.
std::optional<std::string> literal_bytes(const qsql::Value& value) {
  std::string bytes;
  if (const auto* hex = qsql::get_if<qsql::Value::HexStringLiteral>(&value.kind)) {
    const std::string digits = (hex->value.size() % 2 != 0 ? "0" : "") + hex->value;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
      if (!qsql::is_hex_digit(digits[at]) || !qsql::is_hex_digit(digits[at + 1])) return std::nullopt;
      bytes += static_cast<char>(hex_digit_value(digits[at]) * 16 + hex_digit_value(digits[at + 1]));
    }
    return bytes;
  }
  const auto* bits = qsql::get_if<qsql::Value::SingleQuotedByteStringLiteral>(&value.kind);
  if (bits == nullptr) return std::nullopt;
  const std::string padded = std::string((8 - bits->value.size() % 8) % 8, '0') + bits->value;
  for (std::size_t at = 0; at < padded.size(); at += 8) {
    unsigned byte = 0;
    for (std::size_t bit = 0; bit < 8; ++bit) {
      const char c = padded[at + bit];
      if (c != '0' && c != '1') return std::nullopt;
      byte = (byte << 1) | static_cast<unsigned>(c - '0');
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

// A piece named in a finding is cut short: a literal may be long. A secret
// it holds (a connection URI's password) is masked before the cut, which
// could leave too little of it to be known for one.
std::string cut_short(std::string text) {
  text = mask_secrets(text);
  constexpr std::size_t kLongest = 40;
  if (text.size() <= kLongest) return text;
  text.resize(qsql::utf8_character_boundary(text, kLongest));
  return text + "...";
}

// Whether a set operation of the body, or of a set operation in it, compares
// its rows to give each once: UNION, INTERSECT or EXCEPT without ALL.
bool removes_duplicates(const qsql::SetExpr& body) {
  const auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&body.kind);
  if (operation == nullptr) return false;
  const bool all = operation->set_quantifier == qsql::SetQuantifier::All ||
                   operation->set_quantifier == qsql::SetQuantifier::AllByName;
  return !all || removes_duplicates(*operation->left) || removes_duplicates(*operation->right);
}

using E = qsql::Expr;

// The kinds whose verdict in the catalogue says all: the walk writes nothing
// of them.
template <class Kind>
concept WhollyJudgedKind =
    is_any_of<Kind, E::CompoundFieldAccess, E::JsonAccess, E::IsNull, E::IsNotNull, E::IsDistinctFrom,
              E::IsNotDistinctFrom, E::IsNormalized, E::InUnnest, qsql::Box<E::ILike>, qsql::Box<E::SimilarTo>, E::RLike,
              qsql::Box<E::Convert>, E::AtTimeZone, qsql::Box<E::Extract>, E::Overlay, E::Collate,
              E::Nested, E::Exists, qsql::Box<qsql::Query>, E::GroupingSets, E::Cube, E::Rollup, E::Tuple,
              E::Struct, E::Named, E::Dictionary, qsql::Map, qsql::Array, qsql::Box<qsql::Interval>,
              qsql::Box<E::MatchAgainst>, qsql::Box<E::Wildcard>, qsql::Box<E::QualifiedWildcard>, E::OuterJoin,
              E::Prior, qsql::Box<qsql::LambdaFunction>, qsql::MemberOf>;

// The kinds that give a truth value.
template <class Kind>
concept TruthValuedKind =
    is_any_of<Kind, E::IsFalse, E::IsNotFalse, E::IsTrue, E::IsNotTrue, E::IsNull, E::IsNotNull, E::IsUnknown,
              E::IsNotUnknown, E::IsDistinctFrom, E::IsNotDistinctFrom, E::InList, E::InSubquery, E::Between,
              qsql::Box<E::Like>, E::AnyOp, E::AllOp, E::Exists>;

// The kinds whose value has no class: what has no faithful form gives none,
// nor does a wildcard or a row.
template <class Kind>
concept UnclassedKind =
    is_any_of<Kind, E::CompoundFieldAccess, E::JsonAccess, E::IsNormalized, E::InUnnest, qsql::Box<E::ILike>,
              qsql::Box<E::SimilarTo>, E::RLike, qsql::Box<E::Convert>, E::AtTimeZone, qsql::Box<E::Extract>,
              E::Overlay, E::Collate, E::GroupingSets, E::Cube, E::Rollup, E::Tuple, E::Struct, E::Named,
              E::Dictionary, qsql::Map, qsql::Array, qsql::Box<qsql::Interval>, qsql::Box<E::MatchAgainst>,
              qsql::Box<E::Wildcard>, qsql::Box<E::QualifiedWildcard>, E::OuterJoin, E::Prior,
              qsql::Box<qsql::LambdaFunction>, qsql::MemberOf>;

template <class Kind>
constexpr std::string_view truth_test_name() {
  if constexpr (std::is_same_v<Kind, E::IsTrue>) return "IS TRUE";
  if constexpr (std::is_same_v<Kind, E::IsNotTrue>) return "IS NOT TRUE";
  if constexpr (std::is_same_v<Kind, E::IsFalse>) return "IS FALSE";
  if constexpr (std::is_same_v<Kind, E::IsNotFalse>) return "IS NOT FALSE";
  if constexpr (std::is_same_v<Kind, E::IsUnknown>) return "IS UNKNOWN";
  return "IS NOT UNKNOWN";
}

class PieceWriter final : public qsql::VisitorMut {
 public:
  // What a DEFAULT or a generated column stores is gathered before the
  // walk rewrites it: the walk reaches each piece before any piece above it.
  PieceWriter(const ExpressionContext& context, const qsql::Expr* root) : context_(context), root_(root) {
    const bool stored = context_.place == ExpressionPlace::Default || context_.place == ExpressionPlace::Computed;
    if (stored && root_ != nullptr) gather_carriers(*root_, stored_values_);
  }

  // Each kind is written by its own overload of `write_kind` and given its
  // class by its own overload of `kind_class`, or is listed among the kinds
  // whose verdict says all, or that give no class: a kind new to the tree
  // does not compile here until it has its place.
  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    const Verdict verdict = kind_verdict(expr);
    if (verdict.faithfulness != Faithfulness::ByPart) take(kind_name(expr), verdict);
    // What MySQL's result keeps of the operands is read before the walk
    // casts them to the types PostgreSQL computes in.
    const KeptOfOperands kept = kept_of_operands(expr);
    qsql::visit([&](auto& kind) { write_kind(expr, kind); }, expr.kind);
    classes_[&expr] = qsql::visit([&](auto& kind) { return kind_class(kind); }, expr.kind);
    keep(classes_[&expr], kept);
    return qsql::VisitFlow::Continue;
  }

  // Where MySQL reads the expression as a truth value and PostgreSQL takes
  // nothing else: a number is compared with 0.
  void as_truth_value(qsql::Expr& expr, std::string_view piece) {
    const Verdict verdict = truth_place_verdict(class_of(expr));
    if (verdict.rewrite != Rewrite::NumberAsTruth) return take(piece, verdict);
    qsql::Expr compared{qsql::Expr::BinaryOp{parenthesized_unless_alone(std::move(expr)),
                                             qsql::BinaryOperator{B::NotEq{}}, number_literal("0")}};
    expr = std::move(compared);
    classes_[&expr] = {K::Boolean};
  }

  // A join's USING list, and a NATURAL JOIN's columns of one name, compare
  // each column of the tables before the join with the joined table's, as
  // an ON condition of = would.
  void join_columns(const qsql::TableWithJoins& from) {
    std::vector<const TableColumns*> before{columns_of(from.relation)};
    for (const qsql::Join& join : from.joins) {
      const TableColumns* joined = columns_of(join.relation);
      const qsql::JoinConstraint* constraint = join_constraint(join);
      if (joined != nullptr && constraint != nullptr) {
        if (const auto shared = using_columns(*constraint)) {
          for (std::string_view column : *shared) join_column(before, *joined, ColumnKey(column), "USING");
        } else if (qsql::holds_alternative<qsql::JoinConstraint::Natural>(constraint->kind)) {
          for (const auto& [key, type] : joined->classes()) join_column(before, *joined, key, "NATURAL JOIN");
        }
      }
      before.push_back(joined);
    }
  }

  // The branches of a set operation give each column its values, of which
  // one is taken as of one type.
  void unite_branches(qsql::SetExpr& body) {
    const auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&body.kind);
    if (operation == nullptr) return;
    std::vector<std::vector<qsql::Expr*>> columns;
    for (qsql::Select* select : selects_of(body)) {
      if (columns.size() < select->projection.size()) columns.resize(select->projection.size());
      for (std::size_t at = 0; at < select->projection.size(); ++at) {
        if (qsql::Expr* item = item_expr(select->projection[at])) columns[at].push_back(item);
      }
    }
    const std::string_view piece = qsql::to_sql(operation->op);
    for (const std::vector<qsql::Expr*>& column : columns) {
      // MySQL reads the branches as they were given, before any is cast.
      std::vector<TypeClass> given;
      for (const qsql::Expr* value : column) given.push_back(class_of(*value));
      take_one_type(column, piece);
      take(piece, set_branches_verdict(given));
      std::vector<Operand> branches;
      for (const qsql::Expr* value : column) branches.push_back(operand(*value));
      const TypeClass shared = common_type(branches);
      if (removes_duplicates(body)) take(piece, deduplicated_verdict(shared));
      // The column a later view reads is of the class the branches share.
      if (!column.empty()) classes_[column.front()] = shared;
    }
  }

  // A query's ORDER BY orders its values; a key MySQL sorts nothing by is
  // dropped, and the ORDER BY with the last.
  void sort(qsql::Query& query) {
    if (!query.order_by) return;
    auto* sorted = qsql::get_if<qsql::OrderByKind::Expressions>(&query.order_by->kind.kind);
    if (sorted == nullptr) return;
    std::erase_if(sorted->exprs, [this](const qsql::OrderByExpr& key) {
      const Verdict verdict =
          sort_key_verdict(operand(key.expr), signed_literal(key.expr).literal != nullptr);
      take("ORDER BY", verdict);
      return verdict.rewrite == Rewrite::Dropped;
    });
    if (sorted->exprs.empty() && !query.order_by->interpolate) query.order_by.reset();
  }

  // PostgreSQL groups rows, and sets apart the distinct ones, by their
  // values' equality, which json has not: it refuses the query.
  void as_grouped(const qsql::Expr& expr, std::string_view piece) {
    take(piece, deduplicated_verdict(class_of(expr)));
  }

  // A literal in GROUP BY, a minus before it or not, as the catalogue says.
  void group_by_constant(qsql::Expr& expr) {
    qsql::Expr* value = &expr;
    while (auto* nested = qsql::get_if<qsql::Expr::Nested>(&value->kind)) value = &*nested->expr;
    const qsql::Expr* operand = value;
    bool negated = false;
    while (const auto* unary = qsql::get_if<qsql::Expr::UnaryOp>(&operand->kind)) {
      if (unary->op != qsql::UnaryOperator::Minus) return;
      negated = true;
      operand = &*unary->expr;
      while (const auto* nested = qsql::get_if<qsql::Expr::Nested>(&operand->kind)) operand = &*nested->expr;
    }
    const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&operand->kind);
    if (literal == nullptr || group_key_verdict(literal->value, negated).rewrite != Rewrite::CastToText) return;
    cast_in_place(*value, qsql::DataType{qsql::DataType::Text{}}, {K::Text});
  }

  // The values a SELECT groups by, or tells apart with DISTINCT.
  void as_grouped(qsql::Select& select) {
    if (auto* grouped = qsql::get_if<qsql::GroupByExpr::Expressions>(&select.group_by.kind)) {
      for (qsql::Expr& expr : grouped->exprs) {
        const std::optional<std::size_t> place = item_place(select, expr);
        const qsql::Expr* item = place ? item_expr(select.projection[*place]) : &expr;
        if (item != nullptr) as_grouped(*item, "GROUP BY");
        if (!place) group_by_constant(expr);
      }
    }
    if (select.distinct && !qsql::holds_alternative<qsql::Distinct::All>(select.distinct->kind)) {
      for (qsql::SelectItem& item : select.projection) {
        if (const qsql::Expr* expr = item_expr(item)) as_grouped(*expr, "DISTINCT");
      }
    }
  }

  // The expression's value stored in its column, as its type. A DEFAULT
  // written as a literal alone is its column's type's to convert, but for
  // a boolean stored as text, which MySQL writes as 1 or 0.
  void store(qsql::Expr& expr, const qsql::DataType& column) {
    const qsql::Expr* value = &unparenthesized(expr);
    if (context_.place == ExpressionPlace::Default && qsql::holds_alternative<qsql::ValueWithSpan>(value->kind) &&
        !(class_of(*value).is(K::Boolean) && type_class_of(column).is(K::Text))) {
      return;
    }
    // One kept as written is rewritten nowhere.
    if (!pieces_.unfaithful.empty()) return;
    Operand stored = operand(*value);
    stored.type = class_of(expr);
    const TypeClass column_class = type_class_of(column);
    TypeClass stored_into = column_class;
    stored_into.mysql = context_.column_reading;
    const Verdict verdict = assignment_verdict(stored, stored_into);
    if (verdict.rewrite == Rewrite::ByShortestDigits) {
      // MySQL stores a FLOAT as the double it widens to.
      if (stored.type.is_real()) {
        cast_in_place(expr, qsql::DataType{qsql::DataType::DoublePrecision{}}, {K::Approximate});
      }
      cast_in_place(expr, qsql::DataType{qsql::DataType::Text{}}, {K::Text});
      return cast_in_place(expr, qsql::DataType{qsql::DataType::Numeric{}}, column_class);
    }
    judge_as_integer(expr, verdict, cut_short(qsql::to_string(expr)));
  }

  ExpressionPieces pieces() && { return std::move(pieces_); }

  TypeClass class_of(const qsql::Expr& expr) const {
    const auto found = classes_.find(&expr);
    return found != classes_.end() ? found->second : TypeClass{};
  }


 private:
  static qsql::Box<qsql::Expr> parenthesized_unless_alone(qsql::Expr expr) {
    if (stands_alone(expr)) return expr;
    return parenthesized(std::move(expr));
  }



  // The columns of a table or derived table read by its name; null for
  // another reference, or one not known.
  const TableColumns* columns_of(const qsql::TableFactor& factor) const {
    if (context_.columns == nullptr) return nullptr;
    if (const auto* table = qsql::get_if<qsql::TableFactor::Table>(&factor.kind)) {
      const auto* last =
          table->name.parts.empty() ? nullptr : qsql::get_if<qsql::Ident>(&table->name.parts.back().kind);
      if (table->alias) return context_.columns->table(TableKey(table->alias->name.value));
      return last != nullptr ? context_.columns->table(TableKey(last->value)) : nullptr;
    }
    if (const auto* derived = qsql::get_if<qsql::TableFactor::Derived>(&factor.kind); derived && derived->alias) {
      return context_.columns->table(TableKey(derived->alias->name.value));
    }
    return nullptr;
  }

  // A column of one name in a table before a join and in the joined one,
  // compared where both classes are known.
  void join_column(const std::vector<const TableColumns*>& before, const TableColumns& joined,
                   const ColumnKey& column, std::string_view piece) {
    const ColumnRecord* right = joined.find(column);
    const ColumnRecord* left = nullptr;
    for (const TableColumns* table : before) {
      if (left == nullptr && table != nullptr) left = table->find(column);
    }
    if (left == nullptr || right == nullptr || !left->type_class || !right->type_class ||
        left->type_class->is(K::Unknown) || right->type_class->is(K::Unknown)) {
      return;
    }
    take(piece, comparison_verdict(Operand{*left->type_class}, Operand{*right->type_class}));
  }

  Operand operand(const qsql::Expr& expr) const {
    const std::string_view text = string_literal_text(expr);
    return {class_of(expr), sign_of(expr), !text.empty(), is_string_literal(expr), text};
  }

  // Where MySQL reads the expression as a number: a boolean is cast to one.
  void as_number(qsql::Expr& expr, std::string_view piece) {
    TypeClass type = class_of(expr);
    // MySQL reads a string written out as a floating-point number, which
    // PostgreSQL reads alike where its text is a plain decimal.
    if (type.is(K::Text) && is_string_literal(expr)) {
      return take(piece, written_out_verdict(string_literal_text(expr), {K::Approximate}));
    }
    // MySQL computes a FLOAT in DOUBLE, where PostgreSQL keeps a REAL.
    if (type.is_real()) return cast_in_place(expr, qsql::DataType{qsql::DataType::DoublePrecision{}}, {K::Approximate});
    judge_as_integer(expr, number_place_verdict(type), piece);
  }

  // A verdict that casts a boolean to an integer is written; another is
  // taken.
  void judge_as_integer(qsql::Expr& expr, const Verdict& verdict, std::string_view piece) {
    if (verdict.rewrite != Rewrite::BooleanAsInteger) return take(piece, verdict);
    // A boolean is 0 or 1: one digit, which adds to a short number without
    // overflowing. A BIT(1) is an unsigned number to MySQL, and stays a BIT
    // to what gives it back.
    TypeClass integer{K::Integer, 0, kInteger.bytes, 1};
    integer.mysql.unsigned_integer = class_of(expr).mysql.bit_number;
    integer.mysql.bit_number = class_of(expr).mysql.bit_number;
    cast_in_place(expr, qsql::DataType{qsql::DataType::Integer{}}, integer);
  }

  void cast_in_place(qsql::Expr& expr, qsql::DataType type, const TypeClass& type_class) {
    qsql::Expr::Cast cast;
    cast.kind = qsql::CastKind::DoubleColon;
    cast.expr = parenthesized(std::move(expr));
    cast.data_type = std::move(type);
    expr = qsql::Expr{qsql::Box<qsql::Expr::Cast>{std::move(cast)}};
    classes_[&expr] = type_class;
  }

  // Two operands compared: a boolean compared with a number is cast to one.
  // PostgreSQL reads a CASE operand written as a string as text before it
  // meets the values compared with it: there, the string does not adapt.
  void compare(qsql::Expr& left, qsql::Expr& right, std::string_view piece, bool left_adapts = true) {
    // Rows are compared value by value, in both.
    auto* left_row = qsql::get_if<qsql::Expr::Tuple>(&left.kind);
    auto* right_row = qsql::get_if<qsql::Expr::Tuple>(&right.kind);
    if (left_row != nullptr && right_row != nullptr && left_row->exprs.size() == right_row->exprs.size()) {
      for (std::size_t at = 0; at < left_row->exprs.size(); ++at) {
        compare(left_row->exprs[at], right_row->exprs[at], piece, left_adapts);
      }
      return;
    }
    judge_time_text(left, right);
    judge_time_text(right, left);
    judge_year_constant(left, right);
    judge_year_constant(right, left);
    if (context_.place == ExpressionPlace::Computed && class_of(left).is(K::Text) && class_of(right).is(K::Text)) {
      without_collation({&left, &right}, piece);
    }
    Operand left_operand = operand(left);
    left_operand.text_literal = left_operand.text_literal && left_adapts;
    // A CASE's bare NULL operand is read as TEXT, as its string would be.
    if (!left_adapts && is_null_literal(left)) left_operand = Operand{TypeClass{K::Text}};
    const Verdict verdict = comparison_verdict(left_operand, operand(right));
    if (verdict.rewrite != Rewrite::BooleanAsInteger) return take(piece, verdict);
    judge_as_integer(class_of(left).is(K::Boolean) ? left : right, verdict, piece);
  }

  // MySQL reads a constant from 1 to 99 compared with a YEAR as a year, 1
  // as 2001 and 70 as 1970, and a string '0' as 2000; PostgreSQL's INTEGER
  // reads the number.
  void judge_year_constant(const qsql::Expr& year, const qsql::Expr& constant) {
    if (!reads_no_column(constant) || is_null_literal(constant)) return;
    take(cut_short(qsql::to_string(constant)),
         year_constant_verdict(class_of(year), written_number(constant), is_string_literal(constant)));
  }

  // A string compared with a date or time is read as one, in both; a time
  // beyond the day PostgreSQL refuses.
  void judge_time_text(const qsql::Expr& text, const qsql::Expr& other) {
    const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&text.kind);
    const auto* string =
        literal == nullptr ? nullptr : qsql::get_if<qsql::Value::SingleQuotedString>(&literal->value.kind);
    if (string != nullptr) {
      take(cut_short(qsql::to_string(literal->value)), time_text_verdict(string->value, class_of(other)));
    }
  }

  // MySQL reads a CHAR(n) among other text without the blanks that pad it,
  // and gives text that keeps the others' trailing blanks; PostgreSQL takes
  // CHAR(n) as the type of all where it comes first, and reads every value's
  // trailing blanks as padding. Cast to TEXT, a CHAR(n) loses its padding,
  // and the others keep their blanks. Beside strings written out without
  // them, the CHAR(n) stays, its padding read as the walk reads a CHAR's.
  void unpad_beside_text(const std::vector<qsql::Expr*>& values) {
    const bool other_text = std::any_of(values.begin(), values.end(), [this](const qsql::Expr* value) {
      if (is_string_literal(*value)) return string_literal_text(*value).ends_with(' ');
      return class_of(*value).is(K::Text) && !class_of(*value).padded;
    });
    if (!other_text) return;
    for (qsql::Expr* value : values) {
      const TypeClass padded = class_of(*value);
      if (!padded.padded) continue;
      TypeClass text{K::Text};
      text.mysql.other_bytes = padded.mysql.other_bytes;
      cast_in_place(*value, qsql::DataType{qsql::DataType::Text{}}, text);
    }
  }

  // What MySQL's result keeps of its operands that PostgreSQL's type does
  // not say.
  struct KeptOfOperands {
    bool unsigned_integer = false;
    bool integer_result = false;
    // The places ROUND rounds a decimal to, written out: PostgreSQL's
    // NUMERIC, as MySQL's DECIMAL, has as many.
    std::optional<std::int64_t> places = std::nullopt;
  };

  // MySQL keeps an unsigned integer unsigned through what rounds it or
  // gives it back (CEIL, FLOOR, ROUND, ABS, MOD, NULLIF) and through a
  // choice among unsigned values alone, and computes CEIL and FLOOR of an
  // integer or of a decimal of at most 17 whole digits, and ROUND of an
  // integer, as integers.
  KeptOfOperands kept_of_operands(qsql::Expr& expr) const {
    if (const auto* ceil = qsql::get_if<qsql::Box<E::Ceil>>(&expr.kind)) return made_whole(class_of(*(*ceil)->expr));
    if (const auto* floor = qsql::get_if<qsql::Box<E::Floor>>(&expr.kind)) {
      return made_whole(class_of(*(*floor)->expr));
    }
    if (const auto* choice = qsql::get_if<qsql::Box<E::Case>>(&expr.kind)) {
      std::vector<const qsql::Expr*> results;
      for (const qsql::CaseWhen& when : (*choice)->conditions) results.push_back(&*when.result);
      if ((*choice)->else_result) results.push_back(&**(*choice)->else_result);
      return {.unsigned_integer = all_unsigned(results)};
    }
    auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind);
    const qsql::Ident* name = call == nullptr || (*call)->over ? nullptr : plain_function_name(**call);
    const std::vector<qsql::Expr*> arguments = name != nullptr ? call_arguments(**call) : std::vector<qsql::Expr*>{};
    if (arguments.empty()) return {};
    const std::string function = qsql::ascii_lower(name->value);
    const TypeClass first = class_of(*arguments.front());
    if (function == "ceil" || function == "ceiling" || function == "floor") return made_whole(first);
    if (function == "round") {
      KeptOfOperands kept{.unsigned_integer = first.mysql.unsigned_integer,
                          .integer_result = first.is(K::Integer) || first.mysql.integer_result};
      const std::optional<double> places = arguments.size() == 2 ? written_number(*arguments[1]) : std::nullopt;
      if (places && first.is(K::Exact) && !kept.integer_result && !kept.unsigned_integer) {
        kept.places = std::max<std::int64_t>(0, static_cast<std::int64_t>(*places));
      }
      return kept;
    }
    if (function == "abs" || function == "mod" || function == "nullif") {
      return {.unsigned_integer = first.mysql.unsigned_integer};
    }
    if (function == "coalesce" || function == "ifnull" || function == "greatest" || function == "least") {
      return {.unsigned_integer = all_unsigned({arguments.begin(), arguments.end()})};
    }
    return {};
  }

  static KeptOfOperands made_whole(const TypeClass& number) {
    const std::optional<std::int64_t> whole = whole_digits(number);
    const bool decimal = number.is(K::Exact) && !number.mysql.unsigned_integer && whole && *whole <= 17;
    return {.unsigned_integer = number.mysql.unsigned_integer,
            .integer_result = number.is(K::Integer) || number.mysql.integer_result || decimal};
  }

  // Values of which one is taken, unsigned integers all but a NULL.
  bool all_unsigned(const std::vector<const qsql::Expr*>& values) const {
    bool any = false;
    for (const qsql::Expr* value : values) {
      const TypeClass type = class_of(*value);
      if (type.is(K::Null)) continue;
      if (!type.is_number() || !type.mysql.unsigned_integer) return false;
      any = true;
    }
    return any;
  }

  static void keep(TypeClass& type, const KeptOfOperands& kept) {
    if (!type.is_number()) return;
    if (kept.unsigned_integer) type.mysql.unsigned_integer = true;
    if (kept.integer_result && type.is(K::Exact) && type.scale == 0) type.mysql.integer_result = true;
    if (kept.places && type.is(K::Exact)) {
      if (type.precision != 0) type.precision += *kept.places - type.scale;
      type.scale = *kept.places;
    }
  }

  // NULLIF gives its first value as the type both are compared as.
  void judge_given_text(const qsql::Expr& given, const qsql::Expr& other, std::string_view piece) {
    if (is_string_literal(given)) take(piece, given_text_verdict(string_literal_text(given), class_of(other)));
  }

  // Values of which one is taken, as CASE and COALESCE take one.
  void take_one_type(const std::vector<qsql::Expr*>& values, std::string_view piece) {
    std::vector<TypeClass> classes;
    for (const qsql::Expr* value : values) classes.push_back(class_of(*value));
    const Verdict verdict = choice_verdict(classes);
    if (verdict.rewrite != Rewrite::BooleanAsInteger) {
      take(piece, verdict);
    } else {
      for (qsql::Expr* value : values) {
        if (class_of(*value).is(K::Boolean)) judge_as_integer(*value, verdict, piece);
      }
    }
    unpad_beside_text(values);
    // MySQL takes a FLOAT among numbers of other types as a DOUBLE, where
    // PostgreSQL keeps a REAL.
    const bool other_numbers = std::any_of(values.begin(), values.end(), [this](const qsql::Expr* value) {
      return !is_untyped(*value) && class_of(*value).is_number() && !class_of(*value).is_real();
    });
    if (!other_numbers) return;
    for (qsql::Expr* value : values) {
      if (class_of(*value).is_real()) {
        cast_in_place(*value, qsql::DataType{qsql::DataType::DoublePrecision{}}, {K::Approximate});
      }
    }
  }

  void write_kind(qsql::Expr&, qsql::Ident& name) { write_name(name); }

  void write_kind(qsql::Expr& expr, qsql::Expr::CompoundIdentifier&) {
    take(qsql::to_string(expr), column_verdict(context_.place == ExpressionPlace::Default));
  }

  void write_kind(qsql::Expr& expr, qsql::Expr::BinaryOp&) { write_binary_operator(expr); }

  void write_kind(qsql::Expr& expr, qsql::Expr::UnaryOp& unary) {
    const Verdict verdict = unary_operator_verdict(unary.op);
    if (verdict.rewrite == Rewrite::OperandAlone) {
      qsql::Expr operand = std::move(*unary.expr);
      expr = std::move(operand);
      return;
    }
    const std::string_view text = qsql::to_sql(unary.op);
    take(text, verdict);
    if (unary.op == qsql::UnaryOperator::Not) as_truth_value(*unary.expr, "NOT");
    if (verdict.faithfulness != Faithfulness::ByPart) return;
    // - and ~ are judged by their rows: one with no faithful form whatever
    // its operand is is said alone; else MySQL reads the operand as a
    // number, and the form it then resolves to says what it is computed in.
    const Verdict unread = prefix_operator_verdict(unary.op, operand(*unary.expr));
    if (unread.faithfulness == Faithfulness::None) return take(text, unread);
    as_number(*unary.expr, text);
    const Verdict prefixed = prefix_operator_verdict(unary.op, operand(*unary.expr));
    if (prefixed.rewrite == Rewrite::AsDouble) {
      return cast_in_place(*unary.expr, qsql::DataType{qsql::DataType::DoublePrecision{}}, {K::Approximate});
    }
    if (prefixed.rewrite == Rewrite::InBigint) {
      return cast_in_place(*unary.expr, qsql::DataType{qsql::DataType::BigInt{}}, kBigInteger);
    }
    take(text, prefixed);
  }

  void write_kind(qsql::Expr&, qsql::Box<qsql::Expr::Cast>& cast) { write_cast(*cast); }

  // A DEFAULT written as a literal alone is its column's type's to convert,
  // but for a double MySQL stores as an integer or exact number, as it
  // stores a double; elsewhere, a literal is cast to the type MySQL reads it
  // as.
  void write_kind(qsql::Expr& expr, qsql::ValueWithSpan& literal) {
    const bool column_default = &expr == root_ && context_.place == ExpressionPlace::Default;
    const bool stored_exactly = column_default && context_.column_type != nullptr &&
                                (type_class_of(*context_.column_type).is(K::Integer) ||
                                 type_class_of(*context_.column_type).is(K::Exact));
    if (write_literal(literal, column_default).rewrite == Rewrite::AsDouble && (!column_default || stored_exactly)) {
      cast_in_place(expr, qsql::DataType{qsql::DataType::DoublePrecision{}}, {K::Approximate});
    }
  }

  void write_kind(qsql::Expr& expr, qsql::Expr::Prefixed&) { write_introduced(expr); }

  // A typed literal names its type in place: one PostgreSQL writes otherwise
  // in a cast has no faithful form here, and its text is judged as a cast's.
  void write_kind(qsql::Expr&, qsql::Box<qsql::TypedString>& typed) {
    const auto* text = qsql::get_if<qsql::Value::SingleQuotedString>(&typed->value.value.kind);
    take(cut_short(qsql::to_string(*typed)),
         text != nullptr ? typed_literal_verdict(text->value, typed->data_type) : literal_verdict(typed->value.value));
  }

  void write_kind(qsql::Expr& expr, qsql::Box<qsql::Function>& call) {
    if (std::optional<qsql::DataType> result = write_call(expr, *call)) cast_in_place(expr, std::move(*result), {});
  }

  void write_kind(qsql::Expr&, qsql::Expr::Substring& substring) {
    take("SUBSTRING()", text_place_verdict(class_of(*substring.expr), false));
    // SUBSTR(s) without a start is no call MySQL reads.
    if (!substring.substring_from) {
      const Operand alone = operand(*substring.expr);
      return take("SUBSTRING()", function_verdict("substr", std::span<const Operand>(&alone, 1), false));
    }
    const Operand start = substring.substring_from ? operand(**substring.substring_from) : Operand{};
    const std::optional<Operand> length =
        substring.substring_for ? std::optional(operand(**substring.substring_for)) : std::nullopt;
    take("SUBSTRING()", substring_verdict(start, length ? &*length : nullptr));
  }

  void write_kind(qsql::Expr&, qsql::Expr::Position& position) {
    take("POSITION()", text_place_verdict(class_of(*position.expr), false));
    take("POSITION()", text_place_verdict(class_of(*position.in), false));
  }

  void write_kind(qsql::Expr&, qsql::Expr::Trim& trim) {
    take("TRIM()", text_place_verdict(class_of(*trim.expr), false));
    if (!trim.trim_what) return;
    take("TRIM()", text_place_verdict(class_of(**trim.trim_what), false));
    take("TRIM()", trim_verdict(operand(**trim.trim_what)));
  }

  void write_kind(qsql::Expr&, qsql::Box<qsql::Expr::Ceil>& ceil) { to_whole(*ceil->expr, ceil->field, "ceil", "CEIL()"); }

  void write_kind(qsql::Expr&, qsql::Box<qsql::Expr::Floor>& floor) {
    to_whole(*floor->expr, floor->field, "floor", "FLOOR()");
  }

  // CEIL and FLOOR of a number; one given places or a field as well
  // (CEIL(x, 2), FLOOR(x TO DAY)) is a call of two arguments, which neither
  // engine's function takes.
  void to_whole(qsql::Expr& argument, const qsql::CeilFloorKind& field, std::string_view function,
                std::string_view piece) {
    const auto* unit = qsql::get_if<qsql::DateTimeField>(&field.kind);
    if (unit == nullptr || !qsql::holds_alternative<qsql::DateTimeField::NoDateTime>(unit->kind)) {
      const std::array<Operand, 2> both{operand(argument), Operand{}};
      return take(piece, function_verdict(function, both, false));
    }
    as_number(argument, piece);
    in_computed_type(argument, function, 0);
  }

  // An argument cast to the type MySQL computes the function in.
  void in_computed_type(qsql::Expr& argument, std::string_view function, std::size_t index) {
    switch (computed_argument_verdict(function, index, class_of(argument)).rewrite) {
      case Rewrite::AsNumeric:
        return cast_in_place(argument, qsql::DataType{qsql::DataType::Numeric{}}, {K::Exact, 0});
      case Rewrite::AsDouble:
        return cast_in_place(argument, qsql::DataType{qsql::DataType::DoublePrecision{}}, {K::Approximate});
      default:
        return;
    }
  }

  // The operands MySQL reads as truth values, or compares, and the values
  // of which one is taken.
  void write_kind(qsql::Expr& expr, qsql::Box<qsql::Expr::Case>& choice) {
    std::vector<qsql::Expr*> results;
    for (qsql::CaseWhen& when : choice->conditions) {
      if (choice->operand) {
        compare(**choice->operand, *when.condition, "CASE", false);
      } else {
        as_truth_value(*when.condition, "CASE WHEN");
      }
      results.push_back(&*when.result);
    }
    if (choice->else_result) results.push_back(&**choice->else_result);
    take_one_type(results, "CASE");
    std::vector<TypeClass> classes;
    for (const qsql::Expr* result : results) {
      take("CASE", case_value_verdict(class_of(*result)));
      classes.push_back(class_of(*result));
    }
    // MySQL stores the value taken in its own scale, as PostgreSQL does.
    if (std::optional<qsql::DataType> shared = shared_decimal_type(classes); shared && !stored_whole(expr)) {
      cast_in_place(expr, std::move(*shared), {});
    }
  }

  // Whether the expression's value is what a DEFAULT or a generated column
  // stores, itself or through what gives on its value (+ - * % and minus,
  // CASE, COALESCE, ABS): MySQL stores a decimal in the scale of its value,
  // as PostgreSQL does, where a query shows the scale of its type.
  bool stored_whole(const qsql::Expr& expr) const { return stored_values_.contains(&expr); }

  // MySQL tests a number for truth as it reads one anywhere; PostgreSQL
  // tests booleans alone, and reads IS tighter than <>.
  template <class Kind>
    requires is_any_of<Kind, E::IsTrue, E::IsNotTrue, E::IsFalse, E::IsNotFalse, E::IsUnknown, E::IsNotUnknown>
  void write_kind(qsql::Expr&, Kind& test) {
    as_truth_value(*test.expr, truth_test_name<Kind>());
    if (qsql::holds_alternative<qsql::Expr::BinaryOp>(test.expr->kind)) {
      test.expr = parenthesized(std::move(*test.expr));
      classes_[&*test.expr] = {K::Boolean};
    }
  }

  // PostgreSQL reads the list and what it is sought in as values of one
  // type: where the value sought has none of its own, a string written out
  // in the list is read as the type of the list's others.
  void write_kind(qsql::Expr&, qsql::Expr::InList& in) {
    const bool boolean = class_of(*in.expr).is(K::Boolean);
    for (qsql::Expr& item : in.list) compare(*in.expr, item, "IN (...)");
    // A boolean a number in the list made a number meets the booleans
    // before it as one.
    if (boolean && !class_of(*in.expr).is(K::Boolean)) {
      for (qsql::Expr& item : in.list) compare(*in.expr, item, "IN (...)");
    }
    if (!is_untyped(*in.expr)) return;
    const auto typed = std::find_if(in.list.begin(), in.list.end(), [this](const qsql::Expr& item) { return !is_untyped(item); });
    if (typed == in.list.end()) return;
    for (qsql::Expr& item : in.list) {
      if (is_string_literal(item)) compare(*typed, item, "IN (...)");
    }
  }

  bool is_untyped(const qsql::Expr& expr) const { return is_string_literal(expr) || is_null_literal(expr); }

  void write_kind(qsql::Expr&, qsql::Expr::InSubquery& in) {
    if (qsql::Expr* item = single_item(*in.subquery)) compare_with_subquery(*in.expr, *item, "IN (SELECT ...)");
  }

  // A value compared with a subquery's values, where a bare NULL is TEXT.
  void compare_with_subquery(qsql::Expr& value, qsql::Expr& item, std::string_view piece) {
    if (is_null_literal(item)) return take(piece, subquery_null_verdict(class_of(value)));
    compare(value, item, piece);
  }

  // x = ANY (SELECT ...) and ALL compare x with the subquery's values.
  template <class Kind>
    requires is_any_of<Kind, E::AnyOp, E::AllOp>
  void write_kind(qsql::Expr&, Kind& quantified) {
    constexpr std::string_view piece = std::is_same_v<Kind, E::AnyOp> ? "ANY" : "ALL";
    auto* subquery = qsql::get_if<qsql::Box<qsql::Query>>(&unparenthesized_mut(*quantified.right).kind);
    qsql::Expr* item = subquery != nullptr ? single_item(**subquery) : nullptr;
    if (item == nullptr) return take(piece, quantified_verdict());
    compare_with_subquery(*quantified.left, *item, piece);
  }

  void write_kind(qsql::Expr&, qsql::Expr::Between& between) {
    const bool boolean = class_of(*between.expr).is(K::Boolean);
    compare(*between.expr, *between.low, "BETWEEN");
    compare(*between.expr, *between.high, "BETWEEN");
    // A boolean the high bound made a number meets the low bound as one.
    if (boolean && !class_of(*between.expr).is(K::Boolean)) compare(*between.expr, *between.low, "BETWEEN");
  }

  void write_kind(qsql::Expr&, qsql::Box<qsql::Expr::Like>& like) {
    take("LIKE", text_place_verdict(class_of(*like->expr), false));
    take("LIKE", matched_verdict(class_of(*like->expr)));
    take("LIKE", text_place_verdict(class_of(*like->pattern), false));
  }

  template <WhollyJudgedKind Kind>
  void write_kind(qsql::Expr&, Kind&) {}

  // MySQL reads CURRENT_USER and SESSION_USER as calls; any other bare word
  // is a name, which PostgreSQL reads as one only quoted when it reserves
  // the word (a bare `user` would be the current role).
  void write_name(qsql::Ident& name) {
    if (name.quote_style) return;
    if (is_mysql_user_word(name.value)) return take(qsql::ascii_upper(name.value), user_word_verdict());
    take(name.value, column_verdict(context_.place == ExpressionPlace::Default));
    requote_identifier(name);
  }

  void write_binary_operator(qsql::Expr& expr) {
    auto& op = qsql::get<qsql::Expr::BinaryOp>(expr.kind);
    const std::string_view written = qsql::kBinaryOperatorTexts[op.op.kind.index()];
    const std::string_view text = written.empty() ? std::string_view("an operator") : written;
    if (is_operator<B::And, B::Or>(op.op)) {
      as_truth_value(*op.left, text);
      as_truth_value(*op.right, text);
    } else if (is_comparison(op.op)) {
      compare(*op.left, *op.right, text);
    } else if (is_arithmetic(op.op)) {
      as_number(*op.left, text);
      as_number(*op.right, text);
      if (is_operator<B::Multiply, B::Divide>(op.op)) judge_underflow(op, text);
      if (stored_whole(expr)) judge_zero_as_text(op, text);
    }
    const Verdict verdict = binary_operator_verdict(op.op, operand(*op.left), operand(*op.right));
    // The verdict reads a boolean as the integer MySQL makes of it.
    if (is_bitwise(op.op)) {
      for (qsql::Expr* operand : {&*op.left, &*op.right}) {
        if (class_of(*operand).is(K::Boolean)) as_number(*operand, text);
      }
    }
    if (verdict.rewrite == Rewrite::InBigint) {
      // A literal is cast where nothing else is: (1)::BIGINT reads worse.
      const bool left_written_out = sign_of(*op.left) != LiteralSign::NotALiteral;
      qsql::Expr& widened = left_written_out && sign_of(*op.right) == LiteralSign::NotALiteral ? *op.right : *op.left;
      // A boolean the walk cast to INTEGER stays so: PostgreSQL casts no
      // boolean to BIGINT.
      cast_in_place(widened, qsql::DataType{qsql::DataType::BigInt{}}, kBigInteger);
      return take(text, verdict);
    }
    if (verdict.rewrite == Rewrite::AsDouble) {
      qsql::Expr& number = is_string_literal(*op.left) ? *op.right : *op.left;
      cast_in_place(number, qsql::DataType{qsql::DataType::DoublePrecision{}}, {K::Approximate});
      return take(text, verdict);
    }
    if (verdict.rewrite == Rewrite::IsNotDistinctFrom) {
      qsql::Expr rewritten{qsql::Expr::IsNotDistinctFrom{std::move(op.left), std::move(op.right)}};
      expr = std::move(rewritten);
      return;
    }
    take(text, verdict);
  }

  // A decimal computed by + - * / or % and stored whole as text; a product
  // by a positive number written out is no negative 0, which alone MySQL
  // writes so.
  void judge_zero_as_text(const qsql::Expr::BinaryOp& op, std::string_view piece) {
    if (context_.column_type == nullptr || !type_class_of(*context_.column_type).is(K::Text)) return;
    if (is_operator<B::Multiply>(op.op) &&
        (sign_of(*op.left) == LiteralSign::Positive || sign_of(*op.right) == LiteralSign::Positive)) {
      return;
    }
    take(piece, decimal_zero_as_text_verdict(binary_operator_result(op.op, operand(*op.left), operand(*op.right))));
  }

  // A product or quotient of floating-point numbers too small for a double;
  // a factor of 1 or more, or of 0 (an integer, a number written out), a
  // divisor written out of 1 or less, or such a dividend keeps the result
  // from it.
  void judge_underflow(const qsql::Expr::BinaryOp& op, std::string_view piece) {
    if (!class_of(*op.left).is(K::Approximate) && !class_of(*op.right).is(K::Approximate)) return;
    const auto at_least_one = [this](const qsql::Expr& factor) {
      const std::optional<double> number = written_number(factor);
      return class_of(factor).is(K::Integer) || (number && (*number == 0 || std::abs(*number) >= 1));
    };
    const std::optional<double> divisor = written_number(*op.right);
    const bool bounded = is_operator<B::Multiply>(op.op)
                             ? at_least_one(*op.left) || at_least_one(*op.right)
                             : at_least_one(*op.left) || (divisor && *divisor != 0 && std::abs(*divisor) <= 1);
    if (!bounded) take(piece, kDoubleUnderflow);
  }

  // Where MySQL's strict mode refuses the row a value cut short is part of:
  // what a column stores, and a CHECK.
  bool stored_place() const {
    return context_.place == ExpressionPlace::Default || context_.place == ExpressionPlace::Computed ||
           context_.place == ExpressionPlace::Check;
  }

  // Whether the value, as text, cannot be longer than the length a cast
  // gives it.
  static bool fits(const qsql::Expr& expr, const std::optional<qsql::CharacterLength>& length) {
    if (!length) return true;
    const auto* most = qsql::get_if<qsql::CharacterLength::IntegerLength>(&length->kind);
    if (most == nullptr) return true;
    const std::optional<std::uint64_t> written = written_characters(expr);
    return written && *written <= most->length;
  }

  void write_cast(qsql::Expr::Cast& cast) {
    const std::string piece = fmt::format("CAST(... AS {})", qsql::to_string(cast.data_type));
    const Verdict form = cast_form_verdict(cast.kind == qsql::CastKind::Cast && !cast.array && !cast.format);
    if (form.faithfulness != Faithfulness::Same) return take(piece, form);
    // What is cast is judged by its class first: a boolean written as text
    // is cast to an integer before.
    const CastVerdicts verdicts = cast_verdicts(operand(*cast.expr), cast.data_type);
    judge_as_integer(*cast.expr, verdicts.value, piece);
    const Verdict& verdict = verdicts.target;
    if (context_.place == ExpressionPlace::Computed) {
      const Verdict computed = computed_verdict(verdicts.immutable);
      if (computed.faithfulness != Faithfulness::Same) return take(piece, computed);
    }
    using T = qsql::DataType;
    switch (verdict.rewrite) {
      case Rewrite::CastToText:
        cast.data_type = T{T::Text{}};
        return;
      case Rewrite::CastToVarchar: {
        const auto& length = qsql::get<T::Char>(cast.data_type.kind).length;
        const Verdict cut = cut_cast_verdict(stored_place(), fits(*cast.expr, length));
        if (cut.faithfulness != Faithfulness::Same) return take(piece, cut);
        cast.data_type = T{T::Varchar{length}};
        return;
      }
      case Rewrite::CastToWholeDecimal:
        cast.data_type = T{T::Decimal{qsql::NumericPrecision{
            qsql::NumericPrecision::PrecisionAndScale{written_precision(cast.data_type).value_or(10), 0}}}};
        return;
      default:
        take(piece, verdict);
    }
  }

  // Strings written out, of which a function takes its type: cast to TEXT,
  // their type in MySQL, where nothing else given has one.
  void type_written_out(const std::vector<qsql::Expr*>& given) {
    const auto untyped = [this](const qsql::Expr* value) {
      return is_string_literal(*value) || class_of(*value).is(K::Null);
    };
    if (!std::all_of(given.begin(), given.end(), untyped)) return;
    for (qsql::Expr* value : given) {
      if (is_string_literal(*value)) cast_in_place(*value, qsql::DataType{qsql::DataType::Text{}}, {K::Text});
    }
  }

  // Text compared or cased in a generated column takes its collation from a
  // column it reads: text computed from strings written out alone has none
  // there.
  void without_collation(const std::vector<qsql::Expr*>& texts, std::string_view piece) {
    const auto written_out = [this](const qsql::Expr* value) {
      return (is_string_literal(*value) || class_of(*value).is(K::Text)) && may_fold_to_constant(*value);
    };
    if (texts.empty()) return;
    take(piece, collation_verdict(std::all_of(texts.begin(), texts.end(), written_out)));
  }

  // DECIMAL(p), NUMERIC(p) or DEC(p)'s p; none when not written.
  static std::optional<std::uint64_t> written_precision(const qsql::DataType& type) {
    const qsql::NumericPrecision* precision = exact_precision(type);
    const auto* written = precision == nullptr ? nullptr
                                               : qsql::get_if<qsql::NumericPrecision::Precision>(&precision->kind);
    return written != nullptr ? std::optional(written->precision) : std::nullopt;
  }

  Verdict write_literal(qsql::ValueWithSpan& literal, bool column_default) {
    const Verdict verdict = column_default && context_.column_type != nullptr
                                ? default_literal_verdict(literal.value, *context_.column_type)
                                : literal_verdict(literal.value);
    if (verdict.rewrite == Rewrite::SingleQuoted) {
      auto& quoted = qsql::get<qsql::Value::DoubleQuotedString>(literal.value.kind);
      literal.value = qsql::Value{qsql::Value::SingleQuotedString{std::move(quoted.value)}};
      return verdict;
    }
    if (verdict.rewrite == Rewrite::BytesAsText) {
      std::optional<std::string> bytes = literal_bytes(literal.value);
      if (bytes && is_valid_utf8(*bytes) && bytes->find('\0') == std::string::npos) {
        literal.value = qsql::Value{qsql::Value::SingleQuotedString{std::move(*bytes)}};
        return verdict;
      }
      const Verdict unspelt = bytes_as_text_verdict(false);
      take(cut_short(qsql::to_string(literal.value)), unspelt);
      return unspelt;
    }
    take(cut_short(qsql::to_string(literal.value)), verdict);
    return verdict;
  }

  // A character set introducer names the bytes' encoding, which PostgreSQL
  // takes from the database: the string alone means the same, unless its
  // bytes are binary.
  void write_introduced(qsql::Expr& expr) {
    auto& introduced = qsql::get<qsql::Expr::Prefixed>(expr.kind);
    const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&introduced.value->kind);
    const bool text = literal != nullptr && qsql::holds_alternative<qsql::Value::SingleQuotedString>(literal->value.kind);
    const Verdict verdict = introducer_verdict(introduced.prefix.value, text);
    if (verdict.rewrite != Rewrite::OperandAlone) return take(introduced.prefix.value + " introducer", verdict);
    qsql::Expr string = std::move(*introduced.value);
    expr = std::move(string);
  }

  // The call is written, or named in a finding; the type its value is cast
  // to, where MySQL's result has another type or scale than PostgreSQL's.
  std::optional<qsql::DataType> write_call(qsql::Expr& expr, qsql::Function& call) {
    const qsql::Ident* name = plain_function_name(call);
    if (name == nullptr) {
      take(dotted_name(call.name) + "()",
           {Faithfulness::None, "a stored function, left out of the translation with every routine"});
      return std::nullopt;
    }
    const std::string piece = name->value + "()";
    std::vector<qsql::Expr*> arguments = call_arguments(call);
    // The verdict on the call reads its arguments' classes before any is
    // cast to the type the function computes in: ROUND's result is MySQL's
    // of the integer it was given.
    std::vector<TypeClass> given_classes;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
      judge_as_integer(*arguments[at], argument_verdict(name->value, at, class_of(*arguments[at])), piece);
      if (prints_argument(name->value, at) && class_of(*arguments[at]).padded) {
        const Operand padded = operand(*arguments[at]);
        const TypeClass unpadded = function_result("rtrim", std::span<const Operand>(&padded, 1));
        *arguments[at] = call_expr(call_of("rtrim", std::move(*arguments[at])));
        classes_[arguments[at]] = unpadded;
      }
      given_classes.push_back(class_of(*arguments[at]));
      in_computed_type(*arguments[at], name->value, at);
    }
    if (negates_argument(name->value) && arguments.size() == 1 &&
        absolute_value_verdict(operand(*arguments[0])).rewrite == Rewrite::InBigint) {
      cast_in_place(*arguments[0], qsql::DataType{qsql::DataType::BigInt{}}, kBigInteger);
    }
    // PostgreSQL finds no one aggregate or window function for an argument
    // of no type.
    if ((is_aggregate_function(name->value) || call.over.has_value()) && qsql::ascii_lower(name->value) != "count" &&
        std::any_of(arguments.begin(), arguments.end(), [](const qsql::Expr* argument) { return is_null_literal(*argument); })) {
      take(piece, bare_null_verdict());
      return std::nullopt;
    }
    if (compares_its_arguments(name->value) && arguments.size() == 2) {
      // NULLIF gives its first value, of the type both are compared as.
      unpad_beside_text(arguments);
      judge_given_text(*arguments[0], *arguments[1], piece);
      compare(*arguments[0], *arguments[1], piece);
    }
    std::vector<qsql::Expr*> given;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
      if (may_give_argument(name->value, at)) given.push_back(arguments[at]);
    }
    if (!given.empty()) take_one_type(given, piece);
    if (infers_type_from_given(name->value)) type_written_out(given);
    if (context_.place == ExpressionPlace::Computed && reads_collation(name->value)) {
      without_collation(arguments, piece);
    }
    // COUNT(DISTINCT x) and its kin compare what they count once.
    if (const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&call.args.kind);
        list != nullptr && list->duplicate_treatment == qsql::DuplicateTreatment::Distinct) {
      for (const qsql::Expr* argument : arguments) take(piece, deduplicated_verdict(class_of(*argument)));
    }
    // A window compares what it partitions by and orders what it sorts by.
    if (const auto* window = call.over ? qsql::get_if<qsql::WindowSpec>(&call.over->kind) : nullptr) {
      for (const qsql::Expr& part : window->partition_by) take("PARTITION BY", deduplicated_verdict(class_of(part)));
      for (const qsql::OrderByExpr& key : window->order_by) take("ORDER BY", ordering_verdict(class_of(key.expr)));
    }
    std::vector<Operand> operands;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
      operands.push_back(operand(*arguments[at]));
      // A value a walk above made another class (a boolean an integer
      // among numbers) is read as that.
      if (may_give_argument(name->value, at)) continue;
      operands.back().type = given_classes[at];
    }
    operands = with_wildcards(call, std::move(operands));
    const Verdict verdict = function_verdict(name->value, operands, call.over.has_value());
    if (context_.place == ExpressionPlace::Computed && verdict.faithfulness != Faithfulness::None &&
        !is_immutable_function(name->value)) {
      take(piece, computed_verdict(false));
      return std::nullopt;
    }
    const bool keyword = verdict.rewrite == Rewrite::Keyword || verdict.rewrite == Rewrite::LocalClock;
    if (keyword && !is_plain_call(call)) {
      take(piece, keyword_form_verdict());
      return std::nullopt;
    }
    if (verdict.rewrite == Rewrite::LocalClock) return write_clock(expr, call, verdict.name, piece);
    if (verdict.rewrite == Rewrite::AsMysqlResult) {
      std::optional<qsql::DataType> result = mysql_result_type(name->value, operands, stored_whole(expr));
      if (!result && arguments.size() == 2 && qsql::ascii_lower(name->value) == "round") {
        within_own_places(*arguments[1], class_of(*arguments[0]).scale);
      }
      return result;
    }
    if (verdict.rewrite == Rewrite::SumOverCount) {
      average_as_quotient(expr, call);
      return std::nullopt;
    }
    if (verdict.rewrite != Rewrite::Renamed && verdict.rewrite != Rewrite::Keyword) {
      take(piece, verdict);
    } else {
      rename_call(call, verdict.name, verdict.rewrite == Rewrite::Keyword);
    }
    // What is renamed gives what it gave: IFNULL's is COALESCE's.
    if (verdict.faithfulness == Faithfulness::None) return std::nullopt;
    return mysql_result_type(name->value, operands, stored_whole(expr));
  }

  // A decimal stored whole is rounded by places not written out to as many
  // as it has at the most, which MySQL stores it with: ROUND(d, 4) of a
  // DECIMAL(10,2) keeps 2.
  void within_own_places(qsql::Expr& places, std::int64_t scale) {
    places = call_expr(call_of("LEAST", std::move(places), number_literal(std::to_string(scale))));
    classes_[&places] = kInteger;
  }

  static void rename_call(qsql::Function& call, std::string_view name, bool keyword) {
    call.name.parts.front() = qsql::ObjectNamePart{qsql::Ident{std::string(name), std::nullopt, {}}};
    const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&call.args.kind);
    if (keyword && list != nullptr && list->args.empty()) call.args = qsql::FunctionArguments{};
  }

  // The call is replaced: SUM over COUNT of what it averages, each over its
  // window and filter.
  void average_as_quotient(qsql::Expr& expr, const qsql::Function& call) {
    // Written in the case AVG was.
    const bool upper = qsql::get<qsql::Ident>(call.name.parts.front().kind).value == "AVG";
    qsql::Function sum = call;
    rename_call(sum, upper ? "SUM" : "sum", false);
    qsql::Function count = call;
    rename_call(count, upper ? "COUNT" : "count", false);
    qsql::Expr dividend{qsql::Box<qsql::Function>(std::move(sum))};
    qsql::Expr divisor{qsql::Box<qsql::Function>(std::move(count))};
    qsql::Expr quotient{qsql::Expr::BinaryOp{qsql::Box<qsql::Expr>(std::move(dividend)), qsql::BinaryOperator{B::Divide{}},
                                             qsql::Box<qsql::Expr>(std::move(divisor))}};
    expr = qsql::Expr{qsql::Expr::Nested{qsql::Box<qsql::Expr>(std::move(quotient))}};
    classes_[&*qsql::get<qsql::Expr::Nested>(expr.kind).expr] = {K::Approximate};
  }

  // MySQL's clock is a DATETIME or TIME of the precision asked, whole
  // seconds unless asked, its fraction cut where PostgreSQL's
  // LOCALTIMESTAMP(n) would round it (a second ahead, half the time, at 0):
  // date_trunc of the local clock cuts as MySQL does, to the units it has,
  // and a time is that timestamp's time of day. A time or timestamp column
  // rounds what it stores to its own digits too, so a column's whole
  // DEFAULT keeps CURRENT_TIMESTAMP, stored as its own local value, only
  // where every digit is kept.
  std::optional<qsql::DataType> write_clock(const qsql::Expr& expr, qsql::Function& call, std::string_view local,
                                            const std::string& piece) {
    const bool time = local == "LOCALTIME";
    const std::vector<qsql::Expr*> arguments = call_arguments(call);
    const std::int64_t precision =
        arguments.empty() ? 0 : static_cast<std::int64_t>(written_number(*arguments.front()).value_or(kMicroseconds));
    const bool whole_default = context_.place == ExpressionPlace::Default && root_ != nullptr &&
                               &unparenthesized(*root_) == &expr && context_.column_type != nullptr;
    const TypeClass column = whole_default ? type_class_of(*context_.column_type) : TypeClass{};
    // A DATE cuts the time of day in both.
    if ((column.is(K::Date) && !time) || (column.is_temporal() && precision == kMicroseconds && column.scale == kMicroseconds)) {
      rename_call(call, time ? "CURRENT_TIME" : "CURRENT_TIMESTAMP", true);
      return std::nullopt;
    }
    const std::string_view unit = precision == 0   ? "second"
                                  : precision == 3 ? "milliseconds"
                                  : precision == kMicroseconds ? "microseconds"
                                                   : "";
    if (unit.empty()) {
      take(piece, {Faithfulness::Differs, "MySQL cuts the fraction of a second to the digits asked, PostgreSQL rounds "
                                          "it"});
      rename_call(call, local, false);
      clock_classes_[&call] = TypeClass{time ? K::Time : K::Timestamp, precision};
      return std::nullopt;
    }
    qsql::Expr unit_text{qsql::ValueWithSpan{qsql::Value{qsql::Value::SingleQuotedString{std::string(unit)}}, {}}};
    call = call_of("date_trunc", std::move(unit_text), call_expr(call_of("LOCALTIMESTAMP")));
    clock_classes_[&call] = TypeClass{time ? K::Time : K::Timestamp, precision};
    if (time) return qsql::DataType{qsql::DataType::Time{}};
    return std::nullopt;
  }

  TypeClass kind_class(const qsql::Ident& name) const { return column_class(nullptr, name); }

  TypeClass kind_class(const qsql::Expr::CompoundIdentifier& compound) const {
    const std::vector<qsql::Ident>& idents = compound.idents;
    if (idents.size() < 2) return {};
    return column_class(&idents[idents.size() - 2], idents.back());
  }

  TypeClass kind_class(const qsql::ValueWithSpan& literal) const { return literal_class(literal.value); }
  TypeClass kind_class(const qsql::Expr::Nested& nested) const { return class_of(*nested.expr); }
  TypeClass kind_class(const qsql::Expr::BinaryOp& op) const { return operator_class(op); }

  TypeClass kind_class(const qsql::Expr::UnaryOp& unary) const {
    if (unary.op == qsql::UnaryOperator::Not) return {K::Boolean};
    const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&unary.expr->kind);
    if (unary.op == qsql::UnaryOperator::Minus && literal != nullptr) return negated_literal_class(literal->value);
    return class_of(*unary.expr);
  }

  TypeClass kind_class(const qsql::Box<qsql::Expr::Cast>& cast) const { return type_class_of(cast->data_type); }
  TypeClass kind_class(const qsql::Box<qsql::TypedString>& typed) const { return type_class_of(typed->data_type); }

  TypeClass kind_class(qsql::Box<qsql::Function>& call) const {
    if (const auto clock = clock_classes_.find(&*call); clock != clock_classes_.end()) return clock->second;
    const qsql::Ident* name = plain_function_name(*call);
    if (name == nullptr) return {};
    std::vector<Operand> operands;
    for (const qsql::Expr* argument : call_arguments(*call)) operands.push_back(operand(*argument));
    return function_result(name->value, with_wildcards(*call, std::move(operands)));
  }

  // PostgreSQL finds CASE's type from its ELSE first.
  TypeClass kind_class(const qsql::Box<qsql::Expr::Case>& choice) const {
    std::vector<Operand> results;
    if (choice->else_result) results.push_back(operand(**choice->else_result));
    for (const qsql::CaseWhen& when : choice->conditions) results.push_back(operand(*when.result));
    return common_type(results);
  }

  // CEIL and FLOOR give what their functions give.
  TypeClass kind_class(const qsql::Box<qsql::Expr::Ceil>& ceil) const { return call_class("ceil", *ceil->expr); }
  TypeClass kind_class(const qsql::Box<qsql::Expr::Floor>& floor) const { return call_class("floor", *floor->expr); }
  TypeClass call_class(std::string_view function, const qsql::Expr& argument) const {
    const Operand given = operand(argument);
    return function_result(function, std::span<const Operand>(&given, 1));
  }
  TypeClass kind_class(const qsql::Expr::Substring& substring) const { return cut_text_class(*substring.expr); }
  TypeClass kind_class(const qsql::Expr::Trim& trim) const { return cut_text_class(*trim.expr); }
  // What SUBSTRING and TRIM cut from text is in that text's character set.
  TypeClass cut_text_class(const qsql::Expr& cut) const {
    TypeClass text{K::Text};
    text.mysql.other_bytes = class_of(cut).mysql.other_bytes;
    return text;
  }
  TypeClass kind_class(const qsql::Expr::Prefixed&) const { return {K::Text}; }
  TypeClass kind_class(const qsql::Expr::Position&) const { return kInteger; }
  TypeClass kind_class(qsql::Box<qsql::Query>& subquery) const { return single_item_class(*subquery); }

  template <TruthValuedKind Kind>
  TypeClass kind_class(const Kind&) const {
    return {K::Boolean};
  }

  template <UnclassedKind Kind>
  TypeClass kind_class(const Kind&) const {
    return {};
  }

  // A scalar subquery's value is its one select item's, whose class the walk
  // met before it.
  TypeClass single_item_class(qsql::Query& query) const {
    const qsql::Expr* item = single_item(query);
    return item != nullptr ? class_of(*item) : TypeClass{};
  }

  // The one select item of a subquery that gives one column; null for
  // another.
  static qsql::Expr* single_item(qsql::Query& query) {
    qsql::Select* select = naming_select(*query.body);
    if (select == nullptr || select->projection.size() != 1) return nullptr;
    return item_expr(select->projection.front());
  }

  TypeClass column_class(const qsql::Ident* qualifier, const qsql::Ident& column) const {
    return context_.columns != nullptr ? context_.columns->of(qualifier, column) : TypeClass{};
  }

  // What an operator gives: a truth value of a comparison or a logical
  // operator, text of ||, and what its row's form gives of an arithmetic or
  // bitwise operator.
  TypeClass operator_class(const qsql::Expr::BinaryOp& op) const {
    if (is_operator<B::StringConcat>(op.op)) return {K::Text};
    if (is_comparison(op.op) || is_operator<B::And, B::Or, B::Xor, B::Regexp>(op.op)) return {K::Boolean};
    return binary_operator_result(op.op, operand(*op.left), operand(*op.right));
  }

  void take(std::string_view piece, const Verdict& verdict) {
    std::string* into = nullptr;
    if (verdict.faithfulness == Faithfulness::None) into = &pieces_.unfaithful;
    if (verdict.faithfulness == Faithfulness::Differs) into = &pieces_.differing;
    if (into == nullptr) return;
    std::string said = fmt::format("{} ({})", piece, verdict_note(verdict));
    if (std::find(seen_.begin(), seen_.end(), said) != seen_.end()) return;
    if (!into->empty()) *into += "; ";
    *into += said;
    seen_.push_back(std::move(said));
  }

  const ExpressionContext& context_;
  const qsql::Expr* root_;
  // The pieces whose value a DEFAULT or a generated column stores.
  std::unordered_set<const qsql::Expr*> stored_values_;
  std::unordered_map<const qsql::Expr*, TypeClass> classes_;
  // The local clocks written, whose class their name alone does not say:
  // MySQL's LOCALTIME is PostgreSQL's LOCALTIMESTAMP.
  std::unordered_map<const qsql::Function*, TypeClass> clock_classes_;
  ExpressionPieces pieces_;
  std::vector<std::string> seen_;
};

// The ON condition of a join, where it has one.
qsql::Expr* join_condition(qsql::Join& join) {
  return qsql::visit(
      [](auto& kind) -> qsql::Expr* {
        if constexpr (requires { kind.constraint; }) {
          auto* on = qsql::get_if<qsql::JoinConstraint::On>(&kind.constraint.kind);
          return on != nullptr ? &on->expr : nullptr;
        } else {
          return nullptr;
        }
      },
      join.join_operator.kind);
}

void gather_join_conditions(qsql::TableWithJoins& from, std::vector<qsql::Expr*>& conditions);

// MySQL writes a view's joins in parentheses, whose conditions are truth
// places as well.
void gather_join_conditions(qsql::TableFactor& factor, std::vector<qsql::Expr*>& conditions) {
  if (auto* nested = qsql::get_if<qsql::TableFactor::NestedJoin>(&factor.kind)) {
    gather_join_conditions(*nested->table_with_joins, conditions);
  }
}

void gather_join_conditions(qsql::TableWithJoins& from, std::vector<qsql::Expr*>& conditions) {
  gather_join_conditions(from.relation, conditions);
  for (qsql::Join& join : from.joins) {
    gather_join_conditions(join.relation, conditions);
    if (qsql::Expr* condition = join_condition(join)) conditions.push_back(condition);
  }
}

}  // namespace

ExpressionPieces write_expression_for_postgres(qsql::Expr& expr, const ExpressionContext& context) {
  PieceWriter writer(context, &expr);
  (void)qsql::visit(expr, writer);
  if (context.place == ExpressionPlace::Check) writer.as_truth_value(expr, "CHECK");
  const bool stored = context.place == ExpressionPlace::Default || context.place == ExpressionPlace::Computed;
  if (stored && context.column_type != nullptr) writer.store(expr, *context.column_type);
  return std::move(writer).pieces();
}

ExpressionPieces write_query_for_postgres(qsql::Query& query, const ReadColumns& columns) {
  const ExpressionContext context{ExpressionPlace::Elsewhere, &columns, nullptr};
  PieceWriter writer(context, nullptr);
  (void)qsql::visit(query, writer);
  for (ReadScope& scope : scopes_of(query)) {
    for (qsql::Query* within : queries_within(*scope.query)) {
      writer.unite_branches(*within->body);
      for (qsql::Select* select : selects_of(*within->body)) {
        std::vector<qsql::Expr*> conditions;
        for (qsql::TableWithJoins& from : select->from) {
          gather_join_conditions(from, conditions);
          writer.join_columns(from);
        }
        for (qsql::Expr* condition : conditions) writer.as_truth_value(*condition, "ON");
        if (select->selection) writer.as_truth_value(*select->selection, "WHERE");
        if (select->having) writer.as_truth_value(*select->having, "HAVING");
        writer.as_grouped(*select);
      }
      writer.sort(*within);
    }
  }
  return std::move(writer).pieces();
}

std::vector<TypeClass> select_item_classes(const qsql::Query& query, const ReadColumns& columns) {
  qsql::Query read = query;
  const ExpressionContext context{ExpressionPlace::Elsewhere, &columns, nullptr};
  PieceWriter writer(context, nullptr);
  (void)qsql::visit(read, writer);
  for (ReadScope& scope : scopes_of(read)) {
    for (qsql::Query* within : queries_within(*scope.query)) writer.unite_branches(*within->body);
  }
  std::vector<TypeClass> classes;
  qsql::Select* select = naming_select(*read.body);
  if (select == nullptr) return classes;
  for (qsql::SelectItem& item : select->projection) {
    const qsql::Expr* expr = item_expr(item);
    classes.push_back(expr != nullptr ? writer.class_of(*expr) : TypeClass{});
  }
  return classes;
}

}  // namespace qlint
