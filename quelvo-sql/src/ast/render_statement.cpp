// The statement rendering: one dispatch that only chooses the mode in which a
// kind's payload renders, read from the kinds' list (statement_kinds.h). Every
// kind renders through its payload's own `fmt`, defined by the statement
// family that parses it, so that no family edits this file to plug in its
// kinds.
#include <type_traits>

#include "ast/ast_statements.h"
#include "util/stack_guard.h"
#include "util/writer.h"

namespace qsql {
namespace {

enum class KindRendering : unsigned char { InPlace, Plain, Call };

// How each kind renders, in the order of the kinds.
constexpr KindRendering KIND_RENDERINGS[] = {
#define QSQL_KIND_RENDERING(payload, rendering, span) KindRendering::rendering,
    QSQL_STATEMENT_KINDS(QSQL_KIND_RENDERING)
#undef QSQL_KIND_RENDERING
};

}  // namespace

// Statements nest in statement lists without a box between them (procedural
// bodies), so their rendering takes the stack guard itself.
void Statement::fmt(Writer& w) const {
  stack_guarded([&] {
    qsql::visit(
        [&w](const auto& held) {
          using Held = std::remove_cvref_t<decltype(held)>;
          constexpr KindRendering rendering = KIND_RENDERINGS[decltype(Statement::kind)::index_of<Held>];
          if constexpr (rendering == KindRendering::Call) {
            // CALL holds a plain function call, whose own rendering has no keyword.
            w.fill("CALL {}", *held);
          } else if constexpr (rendering == KindRendering::InPlace) {
            w.put(*held);
          } else {
            w.put_plain(*held);
          }
        },
        kind);
  });
}

}  // namespace qsql
