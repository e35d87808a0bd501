#pragma once

// Stored routines in a MySQL dump: procedures, functions, triggers and events.
// Their bodies are MySQL procedural code, which the translation does not
// carry over; each routine is left out whole.

#include <string_view>
#include <vector>

namespace qsql {
class Token;
}  // namespace qsql

namespace qlint {

// "PROCEDURE", "FUNCTION", "TRIGGER" or "EVENT" when the statement's tokens
// begin CREATE [OR REPLACE] [DEFINER = user] [AGGREGATE] and that word;
// empty otherwise.
std::string_view routine_kind(const std::vector<qsql::Token>& tokens);

// Whether the text's first word is CREATE: a cheap test before tokenizing.
bool starts_with_create(std::string_view text);

}  // namespace qlint
