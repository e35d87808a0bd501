// The statement rendering: one dispatch that only chooses the mode in which a
// kind's payload renders. Every kind renders through its payload's own `fmt`,
// defined by the statement family that parses it, so that no family edits this
// file to plug in its kinds.
#include <type_traits>

#include "ast/statement.h"
#include "ast/statement_payload.h"
#include "util/stack_guard.h"
#include "util/writer.h"

namespace qsql {
namespace {

// The payloads that keep the caller's mode, so that pretty mode reaches them.
// Every other kind renders in plain mode, as through the template "{}".
template <class T>
constexpr bool renders_in_place =
    is_one_of<T, Analyze, Truncate, Msck, Query, Insert, Update, Delete, CreateView, CreateTable,
              CreateIndex, CreateConnector, CreateOperator, CreateOperatorFamily,
              CreateOperatorClass, ShowCharset, Lock, Use, CreateFunction, CreateTrigger,
              DropTrigger, Merge, CreateDomain>;

}  // namespace

// Statements nest in statement lists without a box between them (procedural
// bodies), so their rendering takes the stack guard itself.
void Statement::fmt(Writer& w) const {
  stack_guarded([&] {
    qsql::visit(
        [&w](const auto& held) {
          const auto& payload = payload_of(held);
          using Payload = std::decay_t<decltype(payload)>;
          if constexpr (std::is_same_v<Payload, Function>) {
            // CALL holds a plain function call, whose own rendering has no keyword.
            w.fill("CALL {}", payload);
          } else if constexpr (renders_in_place<Payload>) {
            w.put(payload);
          } else {
            w.put_plain(payload);
          }
        },
        kind);
  });
}

}  // namespace qsql
