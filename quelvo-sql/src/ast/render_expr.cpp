// Expressions: the entry under the stack guard, and the operator, predicate
// and name kinds. Every member goes through a placeholder, in plain mode.
#include "ast/expr.h"
#include "ast/keyword_enums.h"
#include "ast/query.h"
#include "dialect/keywords.h"
#include "util/ascii.h"
#include "util/stack_guard.h"
#include "util/writer.h"

namespace qsql {
namespace {

constexpr std::string_view not_text(bool negated) { return negated ? "NOT " : ""; }

// ANY and ALL put parentheses around their right operand, unless it is a
// subquery, which brings its own.
struct AroundRightOperand {
  std::string_view open;
  std::string_view close;
};

AroundRightOperand around_right_operand(const Expr& right) {
  if (holds_alternative<Box<Query>>(right.kind)) return {"", ""};
  return {"(", ")"};
}

// The unary operators that are words or that would run into their operand are
// written with a blank between.
bool unary_operator_takes_blank(UnaryOperator op) {
  switch (op) {
    case UnaryOperator::AtDashAt:
    case UnaryOperator::DoubleAt:
    case UnaryOperator::Hash:
    case UnaryOperator::Not:
    case UnaryOperator::QuestionDash:
    case UnaryOperator::QuestionPipe: return true;
    default: return false;
  }
}

// Whether the rendering of `operand` begins with a prefix operator. Written
// straight after another operator it would merge with it: "@ -5" as "@-5" is
// another operator. Only the left spine can put a character first.
bool begins_with_prefix_operator(const Expr& operand) {
  const Expr* leftmost = &operand;
  while (true) {
    if (const auto* unary = get_if<Expr::UnaryOp>(&leftmost->kind)) {
      if (unary->op != UnaryOperator::PGPostfixFactorial) return true;
      leftmost = &*unary->expr;
    } else if (const auto* binary = get_if<Expr::BinaryOp>(&leftmost->kind)) {
      leftmost = &*binary->left;
    } else {
      return false;
    }
  }
}

}  // namespace

void Expr::fmt(Writer& w) const {
  stack_guarded([&] {
    qsql::visit(
        [&w](const auto& payload) {
          if constexpr (std::is_same_v<std::decay_t<decltype(payload)>, Box<Query>>) {
            w.fill("({})", payload);  // Subquery
          } else {
            w.put(payload);
          }
        },
        kind);
  });
}

// One piece, names and dots: a name after a dot is read as a name however it
// begins (a MySQL name may begin with a digit, as in s.5e3), so no blank may
// come between them.
void Expr::CompoundIdentifier::fmt(Writer& w) const {
  for (std::size_t i = 0; i < idents.size(); ++i) {
    if (i != 0) w.write('.');
    idents[i].fmt(w);
  }
}

void Expr::CompoundFieldAccess::fmt(Writer& w) const {
  w.fill("{}", root);
  for (const AccessExpr& step : access_chain) w.fill("{}", step);
}

void Expr::JsonAccess::fmt(Writer& w) const { w.fill("{}{}", value, path); }

void Expr::IsFalse::fmt(Writer& w) const { w.fill("{} IS FALSE", expr); }
void Expr::IsNotFalse::fmt(Writer& w) const { w.fill("{} IS NOT FALSE", expr); }
void Expr::IsTrue::fmt(Writer& w) const { w.fill("{} IS TRUE", expr); }
void Expr::IsNotTrue::fmt(Writer& w) const { w.fill("{} IS NOT TRUE", expr); }
void Expr::IsNull::fmt(Writer& w) const { w.fill("{} IS NULL", expr); }
void Expr::IsNotNull::fmt(Writer& w) const { w.fill("{} IS NOT NULL", expr); }
void Expr::IsUnknown::fmt(Writer& w) const { w.fill("{} IS UNKNOWN", expr); }
void Expr::IsNotUnknown::fmt(Writer& w) const { w.fill("{} IS NOT UNKNOWN", expr); }

void Expr::IsDistinctFrom::fmt(Writer& w) const { w.fill("{} IS DISTINCT FROM {}", left, right); }

void Expr::IsNotDistinctFrom::fmt(Writer& w) const {
  w.fill("{} IS NOT DISTINCT FROM {}", left, right);
}

void Expr::IsNormalized::fmt(Writer& w) const {
  if (form) {
    w.fill("{} IS {}{} NORMALIZED", expr, not_text(negated), *form);
  } else {
    w.fill("{} IS {}NORMALIZED", expr, not_text(negated));
  }
}

void Expr::InList::fmt(Writer& w) const {
  w.fill("{} {}IN ({})", expr, not_text(negated), SeparatedList(list, ", "));
}

void Expr::InSubquery::fmt(Writer& w) const {
  w.fill("{} {}IN ({})", expr, not_text(negated), subquery);
}

void Expr::InUnnest::fmt(Writer& w) const {
  w.fill("{} {}IN UNNEST({})", expr, not_text(negated), array_expr);
}

void Expr::Between::fmt(Writer& w) const {
  w.fill("{} {}BETWEEN {} AND {}", expr, not_text(negated), low, high);
}

void Expr::BinaryOp::fmt(Writer& w) const { w.fill("{} {} {}", left, op, right); }

void Expr::Like::fmt(Writer& w) const {
  std::string_view any_text = any ? "ANY " : "";
  if (escape_char) {
    w.fill("{} {}LIKE {}{} ESCAPE {}", expr, not_text(negated), any_text, pattern, *escape_char);
  } else {
    w.fill("{} {}LIKE {}{}", expr, not_text(negated), any_text, pattern);
  }
}

// Unlike LIKE, the escape form writes ANY with no blank before a pattern in
// parentheses; before any other a blank keeps ANY from running into it.
void Expr::ILike::fmt(Writer& w) const {
  if (escape_char) {
    const bool parenthesized = holds_alternative<Tuple>(pattern->kind) ||
                               holds_alternative<Nested>(pattern->kind) ||
                               holds_alternative<Box<Query>>(pattern->kind);
    std::string_view any_text = !any ? "" : parenthesized ? "ANY" : "ANY ";
    w.fill("{} {}ILIKE {}{} ESCAPE {}", expr, not_text(negated), any_text, pattern, *escape_char);
  } else {
    w.fill("{} {}ILIKE {}{}", expr, not_text(negated), any ? "ANY " : "", pattern);
  }
}

void Expr::SimilarTo::fmt(Writer& w) const {
  if (escape_char) {
    w.fill("{} {}SIMILAR TO {} ESCAPE {}", expr, not_text(negated), pattern, *escape_char);
  } else {
    w.fill("{} {}SIMILAR TO {}", expr, not_text(negated), pattern);
  }
}

namespace {

// Whether the text begins with the word RLIKE, which the reader takes after
// REGEXP as the rest of the operator (REGEXP RLIKE is one REGEXP).
bool begins_with_rlike(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && is_word_byte(text[end])) ++end;
  return lookup_keyword(text.substr(0, end)) == Keyword::RLIKE;
}

}  // namespace

// A pattern that begins with the word RLIKE (a column named so) follows a
// REGEXP RLIKE, which leaves the pattern's own word to the pattern.
void Expr::RLike::fmt(Writer& w) const {
  const bool rlike_after_regexp = regexp && begins_with_rlike(to_string(pattern));
  w.fill("{} {}{} {}", expr, not_text(negated),
         regexp ? (rlike_after_regexp ? "REGEXP RLIKE" : "REGEXP") : "RLIKE", pattern);
}

void Expr::AnyOp::fmt(Writer& w) const {
  AroundRightOperand around = around_right_operand(*right);
  w.fill("{} {} {}{}{}{}", left, compare_op, is_some ? "SOME" : "ANY", around.open, right,
         around.close);
}

void Expr::AllOp::fmt(Writer& w) const {
  AroundRightOperand around = around_right_operand(*right);
  w.fill("{} {} ALL{}{}{}", left, compare_op, around.open, right, around.close);
}

// The postfix factorial follows its operand, whatever the operand begins with.
void Expr::UnaryOp::fmt(Writer& w) const {
  if (op == UnaryOperator::PGPostfixFactorial) {
    w.fill("{}{}", expr, op);
  } else if (unary_operator_takes_blank(op) || begins_with_prefix_operator(*expr)) {
    w.fill("{} {}", op, expr);
  } else {
    w.fill("{}{}", op, expr);
  }
}

void Expr::AtTimeZone::fmt(Writer& w) const {
  w.fill("{} AT TIME ZONE {}", timestamp, time_zone);
}

void Expr::Collate::fmt(Writer& w) const { w.fill("{} COLLATE {}", expr, collation); }
void Expr::Nested::fmt(Writer& w) const { w.fill("({})", expr); }
void Expr::Prefixed::fmt(Writer& w) const { w.fill("{} {}", prefix, value); }
void Expr::Exists::fmt(Writer& w) const { w.fill("{}EXISTS ({})", not_text(negated), subquery); }
void Expr::Named::fmt(Writer& w) const { w.fill("{} AS {}", expr, name); }
void Expr::Wildcard::fmt(Writer& w) const { w.write('*'); }
void Expr::QualifiedWildcard::fmt(Writer& w) const { w.fill("{}.*", name); }
void Expr::OuterJoin::fmt(Writer& w) const { w.fill("{} (+)", expr); }
void Expr::Prior::fmt(Writer& w) const { w.fill("PRIOR {}", expr); }

void Expr::MatchAgainst::fmt(Writer& w) const {
  w.fill("MATCH ({}) AGAINST ", SeparatedList(columns, ", "));
  if (opt_search_modifier) {
    w.fill("({} {})", match_value, to_sql(*opt_search_modifier));
  } else {
    w.fill("({})", match_value);
  }
}

}  // namespace qsql
