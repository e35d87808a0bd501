// The parsing hooks every dialect answers with none unless it reads the
// construct itself.

#include "ast/statement.h"
#include "dialect/dialect.h"

namespace qsql {

std::optional<Result<Expr>> Dialect::parse_prefix(Parser& /*parser*/) const { return std::nullopt; }

std::optional<Result<Expr>> Dialect::parse_infix(Parser& /*parser*/, const Expr& /*left*/,
                                                 std::uint8_t /*precedence*/) const {
  return std::nullopt;
}

std::optional<Result<Statement>> Dialect::parse_statement(Parser& /*parser*/) const {
  return std::nullopt;
}

std::optional<Result<std::optional<ColumnOption>>> Dialect::parse_column_option(
    Parser& /*parser*/) const {
  return std::nullopt;
}

}  // namespace qsql
