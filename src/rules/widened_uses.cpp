/*
 * Decides, for the expressions of one statement that the callback recognises as widened columns,
 * whether the change to BIGINT can matter where they are read. Two walks of the tree yield a map
 * from expression to parent. From each reference the judge then climbs that map while the form
 * around it passes the type on. The climb ends at a form known to take a BIGINT, at one not known
 * to, which is recorded as unproven, or at the top, where the expression is recorded as kept
 * whole.
 */
#include "rules/widened_uses.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "ast/ast_statements.h"
#include "util/ascii.h"
#include "util/writer.h"
#include "visit/visit.h"

namespace qlint {

namespace {

// Functions that take a BIGINT wherever they took an INTEGER, and whose
// result is of a type of its own (a count, a mean, a text).
constexpr std::string_view TAKING_FUNCTIONS[] = {
    "count",       "avg",          "to_char",    "concat",   "concat_ws", "format",   "stddev",
    "stddev_pop",  "stddev_samp",  "variance",   "var_pop",  "var_samp",  "to_hex",   "num_nonnulls",
    "num_nulls",   "pg_typeof",    "quote_literal", "quote_nullable"};

// Functions that take a BIGINT wherever they took an INTEGER and hand it on:
// their result is BIGINT too, and is read where the column would be.
constexpr std::string_view HANDING_ON_FUNCTIONS[] = {"min",   "max",    "coalesce", "nullif",  "greatest",
                                                     "least", "abs",    "bit_and",  "bit_or",  "generate_series"};

// sum() of an INTEGER is BIGINT and of a BIGINT NUMERIC: a division of it
// divides whole numbers no longer.
constexpr std::string_view SUM = "sum";

// The types a BIGINT casts to as an INTEGER did, written without a length.
constexpr std::string_view TAKING_CASTS[] = {"bigint",  "int8",    "integer", "int",
                                             "int4",    "smallint", "int2",    "numeric",
                                             "decimal", "real",     "float4",  "float8",
                                             "float",   "double precision", "text", "varchar",
                                             "character varying", "character", "char", "bpchar"};

bool listed(std::string_view name, const std::string_view* begin, const std::string_view* end) {
  return std::any_of(begin, end, [&](std::string_view entry) { return qsql::ascii_eq_ignore_case(name, entry); });
}

// The function's name without pg_catalog, where it is one of the catalog's.
std::string_view catalog_name(const qsql::ObjectName& name) {
  // A name outside pg_catalog gives an empty result, which no list holds, so `public.max` ends up
  // unproven although a plain `max` is known. The result is a view into the tree.
  const std::size_t parts = name.parts.size();
  if (parts == 0 || parts > 2) return {};
  if (parts == 2) {
    const auto* schema = qsql::get_if<qsql::Ident>(&name.parts.front().kind);
    if (schema == nullptr || !qsql::ascii_eq_ignore_case(schema->value, "pg_catalog")) return {};
  }
  const auto* ident = qsql::get_if<qsql::Ident>(&name.parts.back().kind);
  return ident == nullptr ? std::string_view() : std::string_view(ident->value);
}

bool casts_as_before(const qsql::DataType& type) {
  // `NUMERIC(10, 2)` is compared as `numeric`, and `pg_catalog.int4` as `int4` once the 11 bytes
  // of the prefix are gone. `integer[]` matches no entry.
  std::string text = qsql::ascii_lower(qsql::to_string(type));
  if (text.starts_with("pg_catalog.")) text.erase(0, 11);
  if (const std::size_t open = text.find('('); open != std::string::npos) {
    text.erase(open);
    while (!text.empty() && text.back() == ' ') text.pop_back();
  }
  return listed(text, std::begin(TAKING_CASTS), std::end(TAKING_CASTS));
}

bool is_comparison(const qsql::BinaryOperator& op) {
  using B = qsql::BinaryOperator;
  return qsql::holds_alternative<B::Eq>(op.kind) || qsql::holds_alternative<B::NotEq>(op.kind) ||
         qsql::holds_alternative<B::Lt>(op.kind) || qsql::holds_alternative<B::Gt>(op.kind) ||
         qsql::holds_alternative<B::LtEq>(op.kind) || qsql::holds_alternative<B::GtEq>(op.kind);
}

// Operators outside these five and outside those read_as() accepts by name, such as a bit shift,
// are left unproven.
bool is_arithmetic(const qsql::BinaryOperator& op) {
  using B = qsql::BinaryOperator;
  return qsql::holds_alternative<B::Plus>(op.kind) || qsql::holds_alternative<B::Minus>(op.kind) ||
         qsql::holds_alternative<B::Multiply>(op.kind) || qsql::holds_alternative<B::Divide>(op.kind) ||
         qsql::holds_alternative<B::Modulo>(op.kind);
}

// The expression of each argument, in place; none for a wildcard.
const qsql::Expr* argument_expr(const qsql::FunctionArg& argument) {
  const qsql::FunctionArgExpr* value = nullptr;
  if (const auto* unnamed = qsql::get_if<qsql::FunctionArg::Unnamed>(&argument.kind)) value = &unnamed->arg;
  if (const auto* named = qsql::get_if<qsql::FunctionArg::Named>(&argument.kind)) value = &named->arg;
  if (const auto* named = qsql::get_if<qsql::FunctionArg::ExprNamed>(&argument.kind)) value = &named->arg;
  const auto* expr = value == nullptr ? nullptr : qsql::get_if<qsql::Box<qsql::Expr>>(&value->kind);
  return expr == nullptr ? nullptr : &**expr;
}

// Compared by address, not by content: in `max(n) over (order by n)` the two n are different
// nodes, and only the first is an argument.
bool is_argument(const qsql::Function& call, const qsql::Expr& expr) {
  const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&call.args.kind);
  return list != nullptr && std::any_of(list->args.begin(), list->args.end(), [&](const qsql::FunctionArg& argument) {
           return argument_expr(argument) == &expr;
         });
}

class Preorder : public qsql::Visitor {
 public:
  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override {
    order.push_back(&expr);
    return qsql::VisitFlow::Continue;
  }
  std::vector<const qsql::Expr*> order;
};

// Numbers the expressions from 0 as their walks end, so a parent has a higher number than anything
// inside it.
class Postorder : public qsql::VisitorMut {
 public:
  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    place.emplace(&expr, place.size());
    return qsql::VisitFlow::Continue;
  }
  std::unordered_map<const qsql::Expr*, std::size_t> place;
};

class Judge {
 public:
  // Both walks must see the same unchanged tree, because nodes are matched by address. The
  // callback is kept by reference and has to outlive the judge.
  Judge(qsql::Statement& statement, const WidenedOf& widened_of) : widened_of_(widened_of) {
    Preorder pre;
    qsql::visit(std::as_const(statement), pre);
    Postorder post;
    qsql::visit(statement, post);
    // An expression's parent is the latest expression before it in the
    // preorder whose walk ends after its own.
    std::vector<const qsql::Expr*> open;
    // For `a + b` the preorder is +, a, b and the walks end as a 0, b 1, + 2. At b, the open a is
    // dropped because 0 < 1, while + stays open with 2 and becomes the parent.
    for (const qsql::Expr* expr : pre.order) {
      const std::size_t ends = post.place[expr];
      while (!open.empty() && post.place[open.back()] < ends) open.pop_back();
      if (!open.empty()) parent_.emplace(expr, open.back());
      open.push_back(expr);
    }
    for (const qsql::Expr* expr : pre.order) {
      if (const WidenedColumn* column = widened_of_(*expr)) judge(*column, *expr);
    }
  }

  // Both lists point at the caller's columns, and kept_whole also into the statement, so the
  // result must not outlive either.
  WidenedUses uses;

 private:
  const qsql::Expr* parent(const qsql::Expr& expr) const {
    const auto found = parent_.find(&expr);
    return found == parent_.end() ? nullptr : found->second;
  }

  // Whether PostgreSQL reads the expression as a number of an integer or
  // numeric type, whatever the other columns are.
  bool is_number(const qsql::Expr& expr) const {
    if (const auto* value = qsql::get_if<qsql::ValueWithSpan>(&expr.kind)) {
      return qsql::holds_alternative<qsql::Value::Number>(value->value.kind);
    }
    if (const auto* nested = qsql::get_if<qsql::Expr::Nested>(&expr.kind)) return is_number(*nested->expr);
    if (const auto* unary = qsql::get_if<qsql::Expr::UnaryOp>(&expr.kind)) {
      return (unary->op == qsql::UnaryOperator::Minus || unary->op == qsql::UnaryOperator::Plus) &&
             is_number(*unary->expr);
    }
    if (const auto* binary = qsql::get_if<qsql::Expr::BinaryOp>(&expr.kind)) {
      return is_arithmetic(binary->op) && is_number(*binary->left) && is_number(*binary->right);
    }
    if (const auto* cast = qsql::get_if<qsql::Box<qsql::Expr::Cast>>(&expr.kind)) {
      const std::string type = qsql::ascii_lower(qsql::to_string((*cast)->data_type));
      return type.find("int") != std::string::npos || type.starts_with("numeric") || type.starts_with("decimal");
    }
    if (const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind)) {
      return qsql::ascii_eq_ignore_case(catalog_name((*call)->name), "count");
    }
    // The type of a column that is not widened is unknown here, so it counts as no number: `n +
    // qty` is unproven unless qty is widened too.
    return widened_of_(expr) != nullptr;
  }

  // Follows the column up through the forms that hand its type on, to the
  // form that reads it.
  void judge(const WidenedColumn& column, const qsql::Expr& reference) {
    // `max(n) + 1` climbs from n to the call and on to the addition, which has no parent and is
    // kept whole. Each turn moves one parent up, so the loop ends at the top at the latest.
    const qsql::Expr* value = &reference;
    bool summed = false;
    for (;;) {
      const qsql::Expr* reader = parent(*value);
      if (reader == nullptr) {
        uses.kept_whole.emplace_back(&column, value);
        return;
      }
      switch (read_as(*reader, *value, summed)) {
        case Reading::Takes:
          return;
        case Reading::HandsOn:
          value = reader;
          continue;
        case Reading::Unproven:
          // Records the column as written and the form that stopped the climb, not the whole
          // expression around them.
          uses.unproven.push_back(WidenedUse{&column, qsql::to_string(reference), qsql::to_string(*reader)});
          return;
      }
    }
  }

  // Takes ends the climb with nothing recorded, HandsOn moves it to the reader, and Unproven ends
  // it with a use to report.
  enum class Reading : std::uint8_t { Takes, HandsOn, Unproven };

  Reading read_as(const qsql::Expr& reader, const qsql::Expr& value, bool& summed) const {
    using E = qsql::Expr;
    // A subquery passes its column on to the expression around it, so `(select n from t) + 1` is
    // judged at the addition as well.
    if (qsql::holds_alternative<E::Nested>(reader.kind) || qsql::holds_alternative<qsql::Box<qsql::Query>>(reader.kind) ||
        qsql::holds_alternative<qsql::Box<E::Case>>(reader.kind)) {
      return Reading::HandsOn;
    }
    // These give a truth value whatever integer type goes in, so the wider type does not travel
    // past them.
    if (qsql::holds_alternative<E::IsNull>(reader.kind) || qsql::holds_alternative<E::IsNotNull>(reader.kind) ||
        qsql::holds_alternative<E::IsDistinctFrom>(reader.kind) ||
        qsql::holds_alternative<E::IsNotDistinctFrom>(reader.kind) || qsql::holds_alternative<E::InList>(reader.kind) ||
        qsql::holds_alternative<E::InSubquery>(reader.kind) || qsql::holds_alternative<E::Between>(reader.kind) ||
        qsql::holds_alternative<E::AnyOp>(reader.kind) || qsql::holds_alternative<E::AllOp>(reader.kind) ||
        qsql::holds_alternative<E::Exists>(reader.kind)) {
      return Reading::Takes;
    }
    if (const auto* unary = qsql::get_if<E::UnaryOp>(&reader.kind)) {
      return unary->op == qsql::UnaryOperator::Minus || unary->op == qsql::UnaryOperator::Plus ? Reading::HandsOn
                                                                                                : Reading::Unproven;
    }
    if (const auto* binary = qsql::get_if<E::BinaryOp>(&reader.kind)) {
      using B = qsql::BinaryOperator;
      if (is_comparison(binary->op) || qsql::holds_alternative<B::StringConcat>(binary->op.kind) ||
          qsql::holds_alternative<B::And>(binary->op.kind) || qsql::holds_alternative<B::Or>(binary->op.kind)) {
        return Reading::Takes;
      }
      if (!is_arithmetic(binary->op)) return Reading::Unproven;
      // With a sum of 7, `sum(n) / 2` gave 3 while the sum was BIGINT and gives 3.5 once it is
      // NUMERIC, so a division after sum() is not handed on.
      if (summed && qsql::holds_alternative<B::Divide>(binary->op.kind)) return Reading::Unproven;
      // The address tells which side the climb came from, and the other side decides: `n + 1` is
      // handed on, `d + n` with an ordinary column d is unproven.
      const qsql::Expr& other = &*binary->left == &value ? *binary->right : *binary->left;
      return is_number(other) ? Reading::HandsOn : Reading::Unproven;
    }
    if (const auto* cast = qsql::get_if<qsql::Box<E::Cast>>(&reader.kind)) {
      // A listed cast ends the climb, as its result has the type of the cast whatever came in.
      return casts_as_before((*cast)->data_type) ? Reading::Takes : Reading::Unproven;
    }
    if (const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&reader.kind)) {
      // An ordering, a window or a filter of the call reads the column as a
      // query's ORDER BY or WHERE does.
      if (!is_argument(**call, value)) return Reading::Takes;
      const std::string_view name = catalog_name((*call)->name);
      if (listed(name, std::begin(TAKING_FUNCTIONS), std::end(TAKING_FUNCTIONS))) return Reading::Takes;
      if (listed(name, std::begin(HANDING_ON_FUNCTIONS), std::end(HANDING_ON_FUNCTIONS))) return Reading::HandsOn;
      if (qsql::ascii_eq_ignore_case(name, SUM)) {
        // The flag stays set for the rest of the climb, so the division in `(sum(n) + 1) / 2` is
        // noticed although sum() is not its direct operand.
        summed = true;
        return Reading::HandsOn;
      }
    }
    // The default is the cautious one: an unlisted function, or a form not named above, is
    // reported.
    return Reading::Unproven;
  }

  const WidenedOf& widened_of_;
  // A topmost expression has no entry, which is how judge() knows that the climb is over.
  std::unordered_map<const qsql::Expr*, const qsql::Expr*> parent_;
};

}  // namespace

// The constructor does all the work, so the uses are complete here and are moved out before the
// temporary judge is destroyed.
WidenedUses widened_uses(qsql::Statement& statement, const WidenedOf& widened_of) {
  return std::move(Judge(statement, widened_of).uses);
}

}  // namespace qlint
