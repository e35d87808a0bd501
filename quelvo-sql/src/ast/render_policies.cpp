// CREATE POLICY.
#include "ast/owner.h"
#include "ast/policy.h"
#include "util/writer.h"

namespace qsql {

void CreatePolicy::fmt(Writer& w) const {
  // The optional clauses follow in the fixed order of the grammar, each with its own leading
  // blank. USING and WITH CHECK get their parentheses here.
  w.fill("CREATE POLICY {} ON {}", name, table_name);
  if (policy_type) w.fill(" AS {}", to_sql(*policy_type));
  if (command) w.fill(" FOR {}", to_sql(*command));
  if (to) w.fill(" TO {}", SeparatedList(*to, ", "));
  if (using_) w.fill(" USING ({})", *using_);
  if (with_check) w.fill(" WITH CHECK ({})", *with_check);
}

}  // namespace qsql
