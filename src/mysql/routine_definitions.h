#pragma once

// Stored routines in a MySQL dump: procedures, functions, triggers and events.
// Their bodies are MySQL procedural code, which the translation does not
// carry over; each routine is left out whole.

#include <cstddef>
#include <optional>
#include <string_view>

#include "lexer/token_range.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// "PROCEDURE", "FUNCTION", "TRIGGER" or "EVENT" when the tokens of a
// statement the parser refused begin CREATE [OR REPLACE] [DEFINER = user]
// [AGGREGATE] and that word; empty otherwise.
std::string_view routine_kind(qsql::TokenRange tokens);

// The first statement of the tokens that begins a stored routine, as
// `routine_kind` reads one, and the index of its first token. A block read
// under another delimiter may hold other statements before the routine, most
// often its DROP ... IF EXISTS.
struct RoutineStart {
  std::string_view kind;
  std::size_t first_token = 0;
};
std::optional<RoutineStart> first_routine(qsql::TokenRange tokens);

// The same for a statement the MySQL parser read: "PROCEDURE", "FUNCTION" or
// "TRIGGER" (it reads no event); empty for any other kind.
std::string_view routine_kind(const qsql::Statement& statement);

}  // namespace qlint
