#pragma once

// The [ONLY] name [*] target shared by TRUNCATE and LOCK TABLE.

#include "parser/common/common.h"
#include "parser/parser.h"

namespace qsql {

template <class Target>
Result<Target> parse_only_name_asterisk(Parser& p) {
  Target target;
  target.only = p.parse_keyword(Keyword::ONLY);
  target.name = TRY(parse_object_name(p, false, false));
  target.has_asterisk = p.consume_token(TokenKind::Mul);
  return target;
}

}  // namespace qsql
