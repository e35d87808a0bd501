#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "dialect/answers.h"
#include "dialect/keywords.h"

namespace qsql {

enum class DialectTypeId : std::uint8_t { PostgreSql, MySql };

// Declared with the syntax tree; named here only as the element of an answer.
enum class GranteesType : std::uint8_t;

// The operator-precedence classes; each dialect maps them to binding powers
// (higher binds tighter).
enum class Precedence : std::uint8_t {
  Period,
  DoubleColon,
  AtTimeZone,
  MulDivMod,
  PlusMinus,
  Xor,
  Ampersand,
  Caret,
  Pipe,
  Colon,
  Between,
  Eq,
  Like,
  Is,
  OtherOperator,
  UnaryNot,
  And,
  Or,
};

inline constexpr std::size_t PRECEDENCE_COUNT = static_cast<std::size_t>(Precedence::Or) + 1;

// The quotes of a nested quoted identifier: the outer one and, optionally, the
// inner one.
struct NestedIdentifierQuotes {
  char32_t outer = 0;
  std::optional<char32_t> inner;
};

// What the tokenizer and the parser ask the SQL dialect in force. The yes/no
// answers are data, one table per dialect, read through one accessor per
// answer; the other answers are functions. Dialects hold nothing but their
// table; one object may serve any number of runs. Where both dialects of this
// program answer a function alike, that answer is the default here. What
// reads the parser or builds trees sits beside the parser (DialectHooks).
class Dialect {
 public:
  virtual ~Dialect() = default;

#define QSQL_DIALECT_ANSWER(name) \
  bool name() const { return answers_.name.yes; }
#include "dialect/answer_list.inc"
#undef QSQL_DIALECT_ANSWER

  // The type name, for debugging: "PostgreSqlDialect", "MySqlDialect".
  virtual std::string_view name() const = 0;

  // Compared for equality only: the tokenizer and the parser test for a named
  // dialect with it.
  virtual DialectTypeId dialect_type_id() const = 0;
  // The character opens a quoted identifier.
  virtual bool is_delimited_identifier_start(char32_t c) const = 0;
  virtual bool is_nested_delimited_identifier_start(char32_t) const { return false; }
  // The quote pair of a nested quoted identifier starting at `rest`; consumes
  // nothing.
  virtual std::optional<NestedIdentifierQuotes> peek_nested_delimited_identifier_quotes(
      std::string_view /*rest*/) const {
    return std::nullopt;
  }
  // The quote character to put around the identifier.
  virtual std::optional<char> identifier_quote_style(std::string_view identifier) const = 0;
  virtual bool is_identifier_start(char32_t c) const = 0;
  virtual bool is_identifier_part(char32_t c) const = 0;
  // The character continues a user-defined operator.
  virtual bool is_custom_operator_part(char32_t c) const = 0;
  virtual std::uint8_t precedence_value(Precedence precedence) const = 0;
  // The binding power at which a whole expression is parsed.
  virtual std::uint8_t unknown_precedence() const { return 0; }
  // The keyword cannot be taken as a plain identifier where an expression
  // starts.
  virtual bool is_reserved_for_identifier(Keyword keyword) const = 0;
  virtual std::span<const Keyword> reserved_keywords_for_select_item_operator() const {
    return {};
  }
  // Grantee types whose introducing word is read as (the start of) the
  // grantee's name instead.
  virtual std::span<const GranteesType> reserved_grantee_types() const { return {}; }

 protected:
  explicit Dialect(const DialectAnswers& answers) : answers_(answers) {}

 private:
  DialectAnswers answers_;
};

}  // namespace qsql
