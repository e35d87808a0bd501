// ALTER USER: its alterations always render in one fixed order, whatever
// order they were written in.
#include "ast/stmt_user.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Renders ALTER USER by testing each optional alteration of the record in turn and writing those
// that are present. AlterUser::fmt writes the head and the simple actions, hands the delegation,
// MFA and policy, tag and property groups to three helpers, and ends with the password, which
// renders itself. Each clause brings its own leading blank, so a skipped one leaves no gap.
void write_delegations(Writer& w, const AlterUser& user) {
  if (const auto& add = user.add_role_delegation) {
    w.fill(" ADD DELEGATED AUTHORIZATION OF ROLE {} TO SECURITY INTEGRATION {}", add->role,
           add->integration);
  }
  if (const auto& remove = user.remove_role_delegation) {
    w.write(" REMOVE DELEGATED");
    // With a role r this gives REMOVE DELEGATED AUTHORIZATION OF ROLE r; without one, the plural
    // AUTHORIZATIONS names no role. Both forms share the FROM part below.
    if (remove->role) {
      w.fill(" AUTHORIZATION OF ROLE {}", *remove->role);
    } else {
      w.write(" AUTHORIZATIONS");
    }
    w.fill(" FROM SECURITY INTEGRATION {}", remove->integration);
  }
}

void write_mfa(Writer& w, const AlterUser& user) {
  if (user.enroll_mfa) w.write(" ENROLL MFA");
  if (user.set_default_mfa_method) {
    w.fill(" SET DEFAULT_MFA_METHOD {}", to_sql(*user.set_default_mfa_method));
  }
  if (user.remove_mfa_method) w.fill(" REMOVE MFA METHOD {}", to_sql(*user.remove_mfa_method));
  if (const auto& modify = user.modify_mfa_method) {
    w.fill(" MODIFY MFA METHOD {} SET COMMENT {}", to_sql(modify->method),
           QuotedText{modify->comment, '\''});
  }
  if (const auto& otp = user.add_mfa_method_otp) {
    w.write(" ADD MFA METHOD OTP");
    // The count is optional: a count of 3 gives ADD MFA METHOD OTP COUNT = 3, and no count ends at
    // OTP.
    if (otp->count) w.fill(" COUNT = {}", *otp->count);
  }
}

void write_policies_tags_and_props(Writer& w, const AlterUser& user) {
  if (user.set_policy) {
    w.fill(" SET {} POLICY {}", to_sql(user.set_policy->policy_kind), user.set_policy->policy);
  }
  if (user.unset_policy) w.fill(" UNSET {} POLICY", to_sql(*user.unset_policy));
  // Tags and properties are tested for emptiness because an empty list would leave a bare SET or
  // UNSET keyword behind.
  if (!user.set_tag.options.empty()) w.fill(" SET TAG {}", user.set_tag);
  if (!user.unset_tag.empty()) w.fill(" UNSET TAG {}", SeparatedList(user.unset_tag, ", "));
  if (!user.set_props.options.empty()) w.fill(" SET {}", user.set_props);
  if (!user.unset_props.empty()) w.fill(" UNSET {}", SeparatedList(user.unset_props, ", "));
}

}  // namespace

void AlterUserPassword::fmt(Writer& w) const {
  w.write(encrypted ? "ENCRYPTED PASSWORD" : "PASSWORD");
  if (password) {
    // An absent password becomes the bare keyword NULL, unlike a password whose text is NULL,
    // which is written between quotes.
    w.fill(" {}", QuotedText{*password, '\''});
  } else {
    w.write(" NULL");
  }
}

void AlterUser::fmt(Writer& w) const {
  w.fill("ALTER USER {}{}", if_exists ? "IF EXISTS " : "", name);
  if (rename_to) w.fill(" RENAME TO {}", *rename_to);
  if (reset_password) w.write(" RESET PASSWORD");
  if (abort_all_queries) w.write(" ABORT ALL QUERIES");
  write_delegations(w, *this);
  write_mfa(w, *this);
  write_policies_tags_and_props(w, *this);
  if (password) w.fill(" {}", *password);
}

}  // namespace qsql
