/*
 * Writes a parse failure as a common prefix plus the stored message, or fixed wording for kinds
 * that store none.
 */
#include "util/parser_error.h"

#include "util/writer.h"

namespace qsql {

void ParserError::fmt(Writer& w) const {
  w.write("sql parser error: ");
  switch (kind) {
    case Kind::RecursionLimitExceeded: w.write("recursion limit exceeded"); return;
    case Kind::StatementTooLarge: w.write(STATEMENT_TOO_LARGE); return;
    case Kind::Tokenizer:
    case Kind::Syntax: w.write(message); return;
  }
}

}  // namespace qsql
