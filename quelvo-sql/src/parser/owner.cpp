// One owner: a role name or CURRENT_USER, CURRENT_ROLE or SESSION_USER, as
// OWNER TO and the role lists of policies name them.

#include <fmt/core.h>

#include "ast/owner.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql {

Result<Owner> Parser::parse_owner() {
  if (parse_keyword(Keyword::CURRENT_ROLE)) return Owner{Owner::CurrentRole{}};
  if (parse_keyword(Keyword::CURRENT_USER)) return Owner{Owner::CurrentUser{}};
  if (parse_keyword(Keyword::SESSION_USER)) return Owner{Owner::SessionUser{}};
  Result<Ident> name = parse_identifier();
  if (!name.ok()) {
    return ParserError::syntax(fmt::format(
        "Expected: CURRENT_USER, CURRENT_ROLE, SESSION_USER or identifier after OWNER TO. {}",
        to_string(name.error())));
  }
  return Owner{std::move(name).value()};
}

}  // namespace qsql
