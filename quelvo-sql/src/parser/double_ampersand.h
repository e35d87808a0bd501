#pragma once

// MySQL reads "&&" as AND and the tree writes it back as a parenthesized AND,
// so a few words read before it as names could not be written back.

#include "dialect/dialect.h"
#include "lexer/token.h"

namespace qsql {

// "&&" is the next token and reads as AND.
inline bool is_double_ampersand_and(const Dialect& dialect, const Token& next) {
  return next.kind == TokenKind::Overlap &&
         dialect.dialect_type_id() != DialectTypeId::PostgreSql &&
         dialect.supports_double_ampersand_operator();
}

}  // namespace qsql
