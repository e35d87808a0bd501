// The grantee list after TO or FROM, and one grantee or definer name.

#include <algorithm>
#include <span>

#include "ast/ast_statements.h"
#include "ast/privileges.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql {

namespace {

constexpr std::array kGranteeTypes{
    phrase(GranteesType::Role, Keyword::ROLE),
    phrase(GranteesType::User, Keyword::USER),
    phrase(GranteesType::Share, Keyword::SHARE),
    phrase(GranteesType::Group, Keyword::GROUP),
    phrase(GranteesType::Public, Keyword::PUBLIC),
    phrase(GranteesType::DatabaseRole, Keyword::DATABASE, Keyword::ROLE),
    phrase(GranteesType::ApplicationRole, Keyword::APPLICATION, Keyword::ROLE),
    phrase(GranteesType::Application, Keyword::APPLICATION),
};

// The type word of the next grantee, or the carried type when none is
// written. A type the dialect reserves gives its word back to be read as the
// name, and the grantee takes the carried type.
GranteesType parse_grantee_type(Parser& p, GranteesType carried) {
  const std::optional<GranteesType> written = parse_keyword_phrase(p, kGranteeTypes);
  if (!written) return carried;
  const std::span<const GranteesType> reserved = p.dialect().reserved_grantee_types();
  if (std::find(reserved.begin(), reserved.end(), *written) == reserved.end()) return *written;
  p.prev_token();
  return carried;
}

// name:identifier, a namespaced name, becomes one unquoted identifier that
// spells both as written. A user@host grantee has no such form to keep the
// suffix in, so one after it is refused rather than dropped.
Result<GranteeName> parse_namespaced_grantee_name(Parser& p) {
  TRY_ASSIGN(GranteeName name, parse_grantee_name(p));
  const ObjectName* plain = get_if<ObjectName>(&name.kind);
  if (plain == nullptr || !p.consume_token(TokenKind::Colon)) return name;
  TRY_ASSIGN(Ident suffix, parse_identifier(p));
  Ident joined{to_string(*plain) + ":" + to_string(suffix), std::nullopt, Span{}};
  return GranteeName{ObjectName{{ObjectNamePart{std::move(joined)}}}};
}

}  // namespace

Result<GranteeName> parse_grantee_name(Parser& p) {
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  if (p.dialect().supports_user_host_grantee() && name.parts.size() == 1 &&
      holds_alternative<Ident>(name.parts.front().kind) && p.consume_token(TokenKind::AtSign)) {
    TRY_ASSIGN(Ident host, parse_identifier(p));
    return GranteeName{GranteeName::UserHost{get<Ident>(std::move(name.parts.front().kind)),
                                             std::move(host)}};
  }
  return GranteeName{std::move(name)};
}

Result<std::vector<Grantee>> parse_grantees(Parser& p) {
  std::vector<Grantee> grantees;
  GranteesType carried = GranteesType::None;
  do {
    carried = parse_grantee_type(p, carried);
    if (carried == GranteesType::Public) {
      grantees.push_back(Grantee{GranteesType::Public, std::nullopt});
      continue;
    }
    TRY_ASSIGN(GranteeName name, parse_namespaced_grantee_name(p));
    grantees.push_back(Grantee{carried, std::move(name)});
  } while (p.consume_token(TokenKind::Comma));
  return grantees;
}

}  // namespace qsql
