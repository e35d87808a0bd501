#pragma once

#include "dialect/dialect.h"

namespace qsql {

// The dialect of mysqldump-shaped DDL, read by the MySQL translation.
class MySqlDialect : public Dialect {
 public:
  static const DialectAnswers kAnswers;
  // The answers under a sql_mode that holds PIPES_AS_CONCAT (as ANSI does),
  // where "||" joins strings.
  static const DialectAnswers kPipesAsConcatAnswers;

  MySqlDialect() : Dialect(kAnswers) {}
  explicit MySqlDialect(const DialectAnswers& answers) : Dialect(answers) {}

  std::string_view name() const override { return "MySqlDialect"; }
  DialectTypeId dialect_type_id() const override { return DialectTypeId::MySql; }

  bool is_delimited_identifier_start(char32_t c) const override { return c == '`'; }
  std::optional<char> identifier_quote_style(std::string_view) const override { return '`'; }
  bool is_identifier_start(char32_t c) const override;
  bool is_identifier_part(char32_t c) const override;
  bool is_custom_operator_part(char32_t) const override { return false; }

  std::uint8_t precedence_value(Precedence precedence) const override;
  bool is_reserved_for_identifier(Keyword keyword) const override;
};

// MySQL under a sql_mode that holds ANSI_QUOTES (as ANSI does): a double
// quote delimits an identifier, as a backtick still does, and no string. A
// type of its own, as the tokenizer keeps its character classes by type.
class MySqlAnsiQuotesDialect final : public MySqlDialect {
 public:
  using MySqlDialect::MySqlDialect;

  bool is_delimited_identifier_start(char32_t c) const override { return c == '`' || c == '"'; }
};

}  // namespace qsql
