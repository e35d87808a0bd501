// The precedence-climbing loop that reads every expression, and the memo that
// keeps re-reading nested forms linear.

#include <memory>
#include <unordered_map>
#include <utility>

#include "parser/common/common.h"
#include "parser/expressions/expr_failure_memo.h"
#include "ast/ast.h"
#include "parser/dialect_hooks.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "util/log.h"

namespace qsql {

struct Parser::ExprSuccesses {
  struct Entry {
    std::size_t budget = 0;  // the reading is the same only with the same budget
    std::size_t end_index = 0;
    Expr expr;
  };
  std::unordered_map<std::uint64_t, Entry> entries;
};

Result<Expr> parse_subexpr(Parser& p, std::uint8_t precedence) {
  ++p.subexpr_calls_;
  ++p.open_subexprs_;
  const std::uint64_t key = p.failure_key(precedence);
  std::optional<Expr> known = p.remembered_success(key);
  Result<Expr> result = known ? Result<Expr>(std::move(*known))
                              : p.remembering_failure(key, [&]() -> Result<Expr> {
                                  TRY_ASSIGN(DepthGuard guard, p.take_depth_unit());
                                  return parse_subexpr_body(p, precedence);
                                });
  if (!known && result.ok() && precedence == 0 && p.open_form_attempts_ > 0) {
    p.remember_success(key, result.value());
  }
  // The memo holds for one outermost expression: the tokens behind it may be
  // replaced once it is done.
  if (--p.open_subexprs_ == 0) p.forget_failures();
  return result;
}

Result<Expr> parse_subexpr_body(Parser& p, std::uint8_t precedence) {
  QSQL_LOG_DEBUG(log::Target::Parser, "parsing expr");
  const bool field_step = std::exchange(p.reading_field_step_, false);
  TRY_ASSIGN(Expr expr, parse_prefix(p));
  if (!field_step) expr = TRY(parse_compound_expr(p, std::move(expr)));
  if (p.mode() != ParserMode::ColumnDefinition &&
      p.peek_token_ref().token.is_keyword(Keyword::COLLATE)) {
    p.next_token();
    expr = TRY(parse_trailing_collate(p, std::move(expr)));
  }
  QSQL_LOG_DEBUG(log::Target::Parser, "prefix: {}", expr.kind.index());
  while (true) {
    const std::uint8_t next = hooks_of(p.dialect()).get_next_precedence_full(p);
    QSQL_LOG_DEBUG(log::Target::Parser, "next precedence: {}", next);
    if (precedence >= next) return expr;
    // A dot that compound access gave back ends the expression.
    if (p.peek_token_ref().token.kind == TokenKind::Period) return expr;
    expr = TRY(parse_infix(p, std::move(expr), next));
    // An operator boxes both its sides.
    TRY(p.take_tree_bytes(2 * sizeof(Expr)));
  }
}

Result<Expr> parse_trailing_collate(Parser& p, Expr expr) {
  TRY_ASSIGN(ObjectName collation, parse_object_name(p, false, false));
  return Expr{Expr::Collate{std::move(expr), std::move(collation)}};
}

// ---- Failure memo ------------------------------------------------------------

namespace {

constexpr std::size_t kFirstMemoCapacity = 64;

std::size_t memo_slot(std::uint64_t key, std::size_t capacity) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & (capacity - 1);
}

}  // namespace

std::uint64_t Parser::failure_key(std::uint16_t attempt) const {
  return (static_cast<std::uint64_t>(index_) << 24) | (static_cast<std::uint64_t>(attempt) << 8) |
         static_cast<std::uint64_t>(mode_);
}

const Parser::ExprFailure* Parser::remembered_failure(std::uint64_t key) const {
  if (expr_failure_count_ == 0) return nullptr;
  const std::size_t capacity = expr_failures_.size();
  for (std::size_t slot = memo_slot(key, capacity);; slot = (slot + 1) & (capacity - 1)) {
    const ExprFailure& entry = expr_failures_[slot];
    if (!entry.error) return nullptr;
    if (entry.key != key) continue;
    // A reading that ran out of budget runs out again with no more budget;
    // any other failure recurs with at least the budget it was met with,
    // while with less the reading might run out first.
    const bool recurs = entry.out_of_budget ? depth_budget_ <= entry.budget
                                            : depth_budget_ >= entry.budget;
    return recurs ? &entry : nullptr;
  }
}

void Parser::remember_failure(std::uint64_t key, const ParserError& error) {
  if (open_subexprs_ == 0) return;
  if (expr_failures_.empty()) {
    expr_failures_.resize(kFirstMemoCapacity);
  } else if (2 * (expr_failure_count_ + 1) > expr_failures_.size()) {
    std::vector<ExprFailure> old = std::move(expr_failures_);
    expr_failures_.assign(2 * old.size(), ExprFailure{});
    expr_failure_count_ = 0;
    for (ExprFailure& entry : old) {
      if (!entry.error) continue;
      std::size_t slot = memo_slot(entry.key, expr_failures_.size());
      while (expr_failures_[slot].error) slot = (slot + 1) & (expr_failures_.size() - 1);
      expr_failures_[slot] = std::move(entry);
      ++expr_failure_count_;
    }
  }
  const std::size_t capacity = expr_failures_.size();
  std::size_t slot = memo_slot(key, capacity);
  while (expr_failures_[slot].error && expr_failures_[slot].key != key) {
    slot = (slot + 1) & (capacity - 1);
  }
  if (!expr_failures_[slot].error) ++expr_failure_count_;
  expr_failures_[slot] =
      ExprFailure{key, depth_budget_, error.is_recursion_limit_exceeded(), index_, error};
}

void Parser::forget_failures() {
  if (expr_successes_) expr_successes_->entries.clear();
  if (expr_failure_count_ == 0) return;
  // Nearly every expression that fails somewhere fits the first table: it is
  // emptied in place for the next one rather than given back and made again.
  // A table grown past it is given back, so that emptying never costs more
  // than the expression that filled it.
  if (expr_failures_.size() == kFirstMemoCapacity) {
    for (ExprFailure& entry : expr_failures_) entry.error.reset();
  } else {
    expr_failures_ = {};
  }
  expr_failure_count_ = 0;
}

// ---- Success memo ------------------------------------------------------------

std::optional<Expr> Parser::remembered_success(std::uint64_t key) {
  if (!expr_successes_) return std::nullopt;
  const auto found = expr_successes_->entries.find(key);
  if (found == expr_successes_->entries.end() || found->second.budget != depth_budget_) {
    return std::nullopt;
  }
  index_ = found->second.end_index;
  return found->second.expr;
}

void Parser::remember_success(std::uint64_t key, const Expr& expr) {
  if (!expr_successes_) expr_successes_ = std::make_shared<ExprSuccesses>();
  expr_successes_->entries.insert_or_assign(key, ExprSuccesses::Entry{depth_budget_, index_, expr});
}

}  // namespace qsql
