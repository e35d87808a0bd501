// ALTER USER [IF EXISTS] name [WITH] and its optional clauses, each
// recognised by its whole leading words and read only in their fixed order.

#include "ast/ast_statements.h"
#include "ast/stmt_user.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Reads ALTER USER into one record. parse_alter_user takes the name and the optional words around
// it, then parse_alterations goes once through the clauses, each with its own field to fill when
// its leading words follow. Clauses can therefore be combined but not reordered: RENAME TO after
// RESET PASSWORD comes too late and is left unread. Several clauses share a first word, so a try
// that fails must not take it.
constexpr std::array kSetPolicies{
    phrase(UserPolicyKind::Authentication, Keyword::SET, Keyword::AUTHENTICATION, Keyword::POLICY),
    phrase(UserPolicyKind::Password, Keyword::SET, Keyword::PASSWORD, Keyword::POLICY),
    phrase(UserPolicyKind::Session, Keyword::SET, Keyword::SESSION, Keyword::POLICY),
};

// Matches the same kinds as kSetPolicies, but no policy name follows UNSET, so the kind alone is
// stored.
constexpr std::array kUnsetPolicies{
    phrase(UserPolicyKind::Authentication, Keyword::UNSET, Keyword::AUTHENTICATION,
           Keyword::POLICY),
    phrase(UserPolicyKind::Password, Keyword::UNSET, Keyword::PASSWORD, Keyword::POLICY),
    phrase(UserPolicyKind::Session, Keyword::UNSET, Keyword::SESSION, Keyword::POLICY),
};

// Entered after ADD DELEGATED AUTHORIZATION OF ROLE: r TO SECURITY INTEGRATION i gives the role r
// and the integration i.
Result<AlterUserAddRoleDelegation> parse_add_delegation(Parser& p) {
  AlterUserAddRoleDelegation delegation;
  delegation.role = TRY(parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::TO));
  TRY(p.expect_keyword_is(Keyword::SECURITY));
  TRY(p.expect_keyword_is(Keyword::INTEGRATION));
  delegation.integration = TRY(parse_identifier(p));
  return delegation;
}

Result<AlterUserRemoveRoleDelegation> parse_remove_delegation(Parser& p) {
  AlterUserRemoveRoleDelegation delegation;
  // The singular form names one role. The plural AUTHORIZATIONS names none and leaves role
  // unassigned; both go on to FROM SECURITY INTEGRATION.
  if (p.parse_keywords({Keyword::AUTHORIZATION, Keyword::OF, Keyword::ROLE})) {
    delegation.role = TRY(parse_identifier(p));
  } else if (!p.parse_keyword(Keyword::AUTHORIZATIONS)) {
    return p.expected(
        "REMOVE DELEGATED AUTHORIZATION OF ROLE | REMOVE DELEGATED AUTHORIZATIONS",
        p.peek_token_ref());
  }
  TRY(p.expect_keyword_is(Keyword::FROM));
  TRY(p.expect_keyword_is(Keyword::SECURITY));
  TRY(p.expect_keyword_is(Keyword::INTEGRATION));
  delegation.integration = TRY(parse_identifier(p));
  return delegation;
}

Result<AlterUserModifyMfaMethod> parse_modify_mfa_method(Parser& p) {
  AlterUserModifyMfaMethod modify;
  modify.method = TRY(parse_mfa_method(p));
  // A comment is the one thing MODIFY can set, so SET COMMENT and its string are required.
  TRY(p.expect_keyword_is(Keyword::SET));
  TRY(p.expect_keyword_is(Keyword::COMMENT));
  modify.comment = TRY(parse_literal_string(p));
  return modify;
}

Result<AlterUserAddMfaMethodOtp> parse_add_mfa_method_otp(Parser& p) {
  AlterUserAddMfaMethodOtp otp;
  // COUNT may be left out, but once it is read an equals sign and a value must follow.
  if (p.parse_keyword(Keyword::COUNT)) {
    TRY(p.expect_token(TokenKind::Eq));
    otp.count = TRY(parse_value(p));
  }
  return otp;
}

// Each name's SQL text, quotes included.
Result<std::vector<std::string>> parse_unset_names(Parser& p) {
  TRY_ASSIGN(std::vector<Ident> names,
             p.parse_comma_separated(parse_identifier, p.options().trailing_commas));
  std::vector<std::string> texts;
  texts.reserve(names.size());
  for (const Ident& name : names) texts.push_back(to_string(name));
  return texts;
}

// SET and SET TAG hold one option at least: empty, they are not written back.
Result<KeyValueOptions> parse_unparenthesized_options(Parser& p) {
  // Kept before parsing moves on, so the error for an empty list points to where the first option
  // was due.
  const TokenWithSpan& first = p.peek_token_ref();
  TRY_ASSIGN(KeyValueOptions options, parse_key_value_options(p, false, {}));
  if (options.options.empty()) return p.expected("option", first);
  return options;
}

Result<std::optional<AlterUserPassword>> parse_user_password(Parser& p) {
  const bool encrypted = p.parse_keyword(Keyword::ENCRYPTED);
  if (!p.parse_keyword(Keyword::PASSWORD)) return std::optional<AlterUserPassword>();
  AlterUserPassword password{encrypted, std::nullopt};
  // Two levels of absence are kept apart: without PASSWORD the outer value is empty, while
  // PASSWORD NULL gives a filled one with no string inside.
  if (!p.parse_keyword(Keyword::NULL_)) password.password = TRY(parse_literal_string(p));
  return std::optional<AlterUserPassword>(std::move(password));
}

// Reads the optional clause that `words` begin into `field`, when they follow.
template <class T>
Result<void> read_clause(Parser& p, std::initializer_list<Keyword> words, std::optional<T>& field,
                         Result<T> (*read)(Parser&)) {
  // Missing words are a success that leaves the field untouched. Once they match, a failure in the
  // reader fails the statement.
  if (!p.parse_keywords(words)) return {};
  field = TRY(read(p));
  return {};
}

Result<void> parse_alterations(Parser& p, AlterUser& user) {
  if (p.parse_keywords({Keyword::RENAME, Keyword::TO})) user.rename_to = TRY(parse_identifier(p));
  user.reset_password = p.parse_keywords({Keyword::RESET, Keyword::PASSWORD});
  user.abort_all_queries = p.parse_keywords({Keyword::ABORT, Keyword::ALL, Keyword::QUERIES});
  // The phrase runs through ROLE, so ADD MFA METHOD OTP does not match here and waits for its own
  // turn below.
  TRY(read_clause(p, {Keyword::ADD, Keyword::DELEGATED, Keyword::AUTHORIZATION, Keyword::OF,
                      Keyword::ROLE},
                  user.add_role_delegation, parse_add_delegation));
  TRY(read_clause(p, {Keyword::REMOVE, Keyword::DELEGATED}, user.remove_role_delegation,
                  parse_remove_delegation));
  user.enroll_mfa = p.parse_keywords({Keyword::ENROLL, Keyword::MFA});
  if (p.parse_keywords({Keyword::SET, Keyword::DEFAULT_MFA_METHOD})) {
    user.set_default_mfa_method = TRY(parse_mfa_method(p));
  }
  if (p.parse_keywords({Keyword::REMOVE, Keyword::MFA, Keyword::METHOD})) {
    user.remove_mfa_method = TRY(parse_mfa_method(p));
  }
  TRY(read_clause(p, {Keyword::MODIFY, Keyword::MFA, Keyword::METHOD}, user.modify_mfa_method,
                  parse_modify_mfa_method));
  TRY(read_clause(p, {Keyword::ADD, Keyword::MFA, Keyword::METHOD, Keyword::OTP},
                  user.add_mfa_method_otp, parse_add_mfa_method_otp));
  // SET PASSWORD POLICY p gives the kind Password and the name p; the name is read only after a
  // phrase has matched.
  if (const std::optional<UserPolicyKind> kind = parse_keyword_phrase(p, kSetPolicies)) {
    user.set_policy = AlterUserSetPolicy{*kind, TRY(parse_identifier(p))};
  }
  user.unset_policy = parse_keyword_phrase(p, kUnsetPolicies);
  if (p.parse_keywords({Keyword::SET, Keyword::TAG})) {
    user.set_tag = TRY(parse_unparenthesized_options(p));
  }
  if (p.parse_keywords({Keyword::UNSET, Keyword::TAG})) user.unset_tag = TRY(parse_unset_names(p));
  // The bare SET and UNSET must come after their longer forms. Tried earlier, they would take the
  // first word of SET TAG or UNSET TAG and leave TAG to be read as an option or a name.
  if (p.parse_keyword(Keyword::SET)) user.set_props = TRY(parse_unparenthesized_options(p));
  if (p.parse_keyword(Keyword::UNSET)) user.unset_props = TRY(parse_unset_names(p));
  user.password = TRY(parse_user_password(p));
  return {};
}

}  // namespace

// Gives an error when no method follows, so it suits only places where one is required.
Result<MfaMethodKind> parse_mfa_method(Parser& p) {
  if (p.parse_keyword(Keyword::PASSKEY)) return MfaMethodKind::PassKey;
  if (p.parse_keyword(Keyword::TOTP)) return MfaMethodKind::Totp;
  if (p.parse_keyword(Keyword::DUO)) return MfaMethodKind::Duo;
  return p.expected("PASSKEY, TOTP or DUO", p.peek_token_ref());
}

Result<AlterUser> parse_alter_user(Parser& p) {
  AlterUser user;
  // Set before parsing, so both lists have the comma delimiter even when their clauses are absent.
  // A clause that is read replaces the whole value, delimiter included.
  user.set_tag.delimiter = KeyValueOptionsDelimiter::Comma;
  user.set_props.delimiter = KeyValueOptionsDelimiter::Comma;
  user.if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  user.name = TRY(parse_identifier(p));
  // WITH is optional and its presence is not recorded.
  p.parse_keyword(Keyword::WITH);
  TRY(parse_alterations(p, user));
  return user;
}

}  // namespace qsql
