#pragma once

#include "dialect/dialect.h"

namespace qsql {

// The dialect of PostgreSQL scripts and pg_dump output: the lint and fix road.
class PostgreSqlDialect : public Dialect {
 public:
  static const DialectAnswers kAnswers;

  PostgreSqlDialect() : Dialect(kAnswers) {}

  std::string_view name() const override { return "PostgreSqlDialect"; }
  DialectTypeId dialect_type_id() const override { return DialectTypeId::PostgreSql; }

  bool is_delimited_identifier_start(char32_t c) const override { return c == '"'; }
  std::optional<char> identifier_quote_style(std::string_view) const override { return '"'; }
  bool is_identifier_start(char32_t c) const override;
  bool is_identifier_part(char32_t c) const override;
  bool is_custom_operator_part(char32_t c) const override;

  std::uint8_t precedence_value(Precedence precedence) const override;
  bool is_reserved_for_identifier(Keyword keyword) const override;

 protected:
  // PostgreSQL with some answers changed, for dialects that open grammar
  // PostgreSQL keeps closed.
  explicit PostgreSqlDialect(const DialectAnswers& answers) : Dialect(answers) {}
};

}  // namespace qsql
