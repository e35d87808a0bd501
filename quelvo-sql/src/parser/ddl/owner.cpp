// The new owner of OWNER TO: a session-role word or a role name.

#include <fmt/core.h>

#include "ast/owner.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql {

// Reads the owner after OWNER TO, trying the three session words before a role name so that they
// become their own variants and not identifiers.
Result<Owner> parse_owner(Parser& p) {
  if (std::optional<Keyword> word = p.parse_one_of_keywords(
          {Keyword::CURRENT_ROLE, Keyword::CURRENT_USER, Keyword::SESSION_USER})) {
    if (*word == Keyword::CURRENT_ROLE) return Owner{Owner::CurrentRole{}};
    if (*word == Keyword::CURRENT_USER) return Owner{Owner::CurrentUser{}};
    return Owner{Owner::SessionUser{}};
  }
  // Held as a Result instead of using TRY, so a failure can be reworded to list the session words
  // while keeping the original error text at its end.
  Result<Ident> role = parse_identifier(p);
  if (!role.ok()) {
    return ParserError::syntax(fmt::format(
        "Expected: CURRENT_USER, CURRENT_ROLE, SESSION_USER or identifier after OWNER TO. {}",
        to_string(role.error())));
  }
  return Owner{std::move(role).value()};
}

}  // namespace qsql
