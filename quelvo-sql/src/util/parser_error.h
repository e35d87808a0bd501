#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace qsql {

class Writer;

// Why a parse failed. Two kinds carry a finished message; running out of
// recursion budget or of a statement's tree budget carries nothing, so callers
// can tell them apart and pass them on: no other reading of the statement
// would do better.
// Why a statement whose chains outgrew its tree budget was refused.
inline constexpr char STATEMENT_TOO_LARGE[] =
    "statement too large to read: its chain of operators, joins or set operations would take far more memory than "
    "its text";

struct ParserError {
  enum class Kind : std::uint8_t { Tokenizer, Syntax, RecursionLimitExceeded, StatementTooLarge };

  Kind kind;
  std::string message;  // empty for RecursionLimitExceeded and StatementTooLarge

  static ParserError tokenizer(std::string message) {
    return {Kind::Tokenizer, std::move(message)};
  }
  static ParserError syntax(std::string message) { return {Kind::Syntax, std::move(message)}; }
  static ParserError recursion_limit_exceeded() { return {Kind::RecursionLimitExceeded, {}}; }
  static ParserError statement_too_large() { return {Kind::StatementTooLarge, {}}; }

  bool is_recursion_limit_exceeded() const { return kind == Kind::RecursionLimitExceeded; }
  bool is_statement_too_large() const { return kind == Kind::StatementTooLarge; }
  // A failure that ends the whole parse rather than one way of reading it.
  bool ends_the_parse() const { return is_recursion_limit_exceeded() || is_statement_too_large(); }

  // "sql parser error: " followed by the message, by "recursion limit
  // exceeded", or by STATEMENT_TOO_LARGE.
  void fmt(Writer& w) const;

  bool operator==(const ParserError&) const = default;
};

}  // namespace qsql
