#pragma once

#include "lexer/token.h"

namespace qsql {

// The keyword of an unquoted word, else NoKeyword.
inline Keyword keyword_of(const TokenWithSpan& token) {
  const std::optional<Word> word = token.token.word();
  return word ? word->keyword : Keyword::NoKeyword;
}

}  // namespace qsql
