/*
 * Walks an expression and replaces MySQL's current-time calls with PostgreSQL's keywords, using
 * one table of names. A call that cannot be carried over is left as it is and remembered, and that
 * turns the final answer to false.
 */
#include "mysql/current_time_calls.h"

#include <array>
#include <string_view>
#include <utility>

#include "ast/expr.h"
#include "ast/function.h"
#include "util/ascii.h"
#include "util/variant.h"
#include "visit/visit.h"

namespace qlint {

namespace {

// The MySQL name, lower case, and its PostgreSQL form; an empty form for a
// call that has none.
constexpr auto kCalls = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"current_timestamp", "CURRENT_TIMESTAMP"},
    {"now", "CURRENT_TIMESTAMP"},
    {"localtimestamp", "CURRENT_TIMESTAMP"},
    {"localtime", "CURRENT_TIMESTAMP"},
    {"current_date", "CURRENT_DATE"},
    {"curdate", "CURRENT_DATE"},
    {"current_time", "CURRENT_TIME"},
    {"curtime", "CURRENT_TIME"},
    {"utc_timestamp", ""},
    {"utc_date", ""},
    {"utc_time", ""},
    {"sysdate", ""},
    {"unix_timestamp", ""},
});

// The entry for a call of one unquoted name, or none.
const std::pair<std::string_view, std::string_view>* entry_of(const qsql::Function& call) {
  if (call.name.parts.size() != 1) return nullptr;
  const auto* name = qsql::get_if<qsql::Ident>(&call.name.parts.front().kind);
  // A quoted or qualified name is not taken for the built-in, so it is left alone and does not
  // make the answer false.
  if (name == nullptr || name->quote_style) return nullptr;
  const std::string lowered = qsql::ascii_lower(name->value);
  for (const auto& entry : kCalls) {
    if (entry.first == lowered) return &entry;
  }
  return nullptr;
}

// No argument or one, and nothing else that a call may carry.
bool is_plain_call(const qsql::Function& call) {
  if (call.parameters != qsql::FunctionArguments{} || call.filter || call.null_treatment || call.over ||
      !call.within_group.empty()) {
    return false;
  }
  const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&call.args.kind);
  // Without an argument list, only the bare keyword form, such as CURRENT_TIMESTAMP, is plain;
  // other argument kinds are not.
  if (list == nullptr) return qsql::holds_alternative<qsql::FunctionArguments::None>(call.args.kind);
  return list->args.size() <= 1 && list->clauses.empty() && !list->duplicate_treatment;
}

// Rewrites the calls it meets; `unwritable_` records a call it cannot.
class CurrentTimeCallWriter final : public qsql::VisitorMut {
 public:
  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind);
    const auto* entry = call == nullptr ? nullptr : entry_of(**call);
    if (entry == nullptr) return qsql::VisitFlow::Continue;
    // The walk goes on after a failure, so other calls are still rewritten, and an expression
    // answered with false may be partly changed.
    if (entry->second.empty() || !is_plain_call(**call)) {
      unwritable_ = true;
      return qsql::VisitFlow::Continue;
    }
    qsql::Function& function = **call;
    function.name.parts.front() = qsql::ObjectNamePart{qsql::Ident{std::string(entry->second), std::nullopt, {}}};
    const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&function.args.kind);
    // PostgreSQL rejects empty parentheses after these keywords: now() becomes CURRENT_TIMESTAMP,
    // while now(6) keeps its list and becomes CURRENT_TIMESTAMP(6).
    if (list != nullptr && list->args.empty()) function.args = qsql::FunctionArguments{};
    return qsql::VisitFlow::Continue;
  }

  bool unwritable() const { return unwritable_; }

 private:
  bool unwritable_ = false;
};

}  // namespace

bool write_current_time_calls_for_postgres(qsql::Expr& expr) {
  CurrentTimeCallWriter writer;
  (void)qsql::visit(expr, writer);
  return !writer.unwritable();
}

}  // namespace qlint
