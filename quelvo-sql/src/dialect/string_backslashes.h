#pragma once

// What a rendering meant to be read back under a dialect writes for a
// backslash in a string.

#include "dialect/dialect.h"
#include "util/writer.h"

namespace qsql {

inline StringBackslashes string_backslashes_of(const Dialect& dialect) {
  if (!dialect.supports_string_literal_backslash_escape()) return StringBackslashes::Plain;
  return dialect.is_delimited_identifier_start('"') ? StringBackslashes::EscapeOutsideDoubleQuotedNames
                                                    : StringBackslashes::Escape;
}

}  // namespace qsql
