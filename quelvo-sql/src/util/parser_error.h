#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace qsql {

class Writer;

// Why a parse failed. Two kinds carry a finished message; running out of
// recursion budget carries nothing, so callers can tell it apart and pass it on.
struct ParserError {
  enum class Kind : std::uint8_t { Tokenizer, Syntax, RecursionLimitExceeded };

  Kind kind;
  std::string message;  // empty for RecursionLimitExceeded

  static ParserError tokenizer(std::string message) {
    return {Kind::Tokenizer, std::move(message)};
  }
  static ParserError syntax(std::string message) { return {Kind::Syntax, std::move(message)}; }
  static ParserError recursion_limit_exceeded() { return {Kind::RecursionLimitExceeded, {}}; }

  bool is_recursion_limit_exceeded() const { return kind == Kind::RecursionLimitExceeded; }

  // "sql parser error: " followed by the message, or by "recursion limit exceeded".
  void fmt(Writer& w) const;

  bool operator==(const ParserError&) const = default;
};

}  // namespace qsql
