#include "util/parser_error.h"

#include "util/writer.h"

namespace qsql {

void ParserError::fmt(Writer& w) const {
  w.write("sql parser error: ");
  w.write(kind == Kind::RecursionLimitExceeded ? std::string_view("recursion limit exceeded")
                                               : std::string_view(message));
}

}  // namespace qsql
