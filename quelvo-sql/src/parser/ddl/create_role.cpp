// CREATE ROLE [IF NOT EXISTS] names [WITH] attributes: PostgreSQL's role
// attributes in any order, each at most once; MySQL takes only the names.

#include <string>

#include "ast/ast_statements.h"
#include "ast/roles.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/ddl/password_value.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Turns the text after CREATE ROLE into a CreateRole node. parse_create_role reads the names, then
// loops: it takes one keyword from this list and hands it, with its position, to
// RoleAttributeReader, whose read picks the field to fill and the way its value is parsed. The
// reader writes straight into the caller's node, and a field that is already filled is what marks
// a repeat. The loop ends at the first word outside the list, which stays unread.
constexpr std::array kPostgresRoleAttributes{
    Keyword::LOGIN,       Keyword::NOLOGIN,       Keyword::INHERIT,     Keyword::NOINHERIT,
    Keyword::BYPASSRLS,   Keyword::NOBYPASSRLS,   Keyword::PASSWORD,    Keyword::CREATEDB,
    Keyword::NOCREATEDB,  Keyword::CREATEROLE,    Keyword::NOCREATEROLE, Keyword::SUPERUSER,
    Keyword::NOSUPERUSER, Keyword::REPLICATION,   Keyword::NOREPLICATION, Keyword::CONNECTION,
    Keyword::VALID,       Keyword::IN,            Keyword::ROLE,        Keyword::ADMIN,
    Keyword::USER,
};

// Reads the attributes of one CREATE ROLE into `role`, refusing repeats.
class RoleAttributeReader {
 public:
  RoleAttributeReader(Parser& p, CreateRole& role) : p_(p), role_(role) {}

  // The attribute whose keyword `keyword` (at `at`) was just taken.
  Result<void> read(Keyword keyword, Location at) {
    // Kept for repeated, which reports where the attribute began even after later words such as
    // LIMIT have been taken.
    at_ = at;
    switch (keyword) {
      case Keyword::LOGIN: case Keyword::NOLOGIN:
        // Both words of a pair share one field, so LOGIN NOLOGIN is refused just as LOGIN LOGIN
        // is. The positive word stores true, the other false.
        return set_once(role_.login, keyword == Keyword::LOGIN, "LOGIN or NOLOGIN");
      case Keyword::INHERIT: case Keyword::NOINHERIT:
        return set_once(role_.inherit, keyword == Keyword::INHERIT, "INHERIT or NOINHERIT");
      case Keyword::BYPASSRLS: case Keyword::NOBYPASSRLS:
        return set_once(role_.bypassrls, keyword == Keyword::BYPASSRLS,
                        "BYPASSRLS or NOBYPASSRLS");
      case Keyword::CREATEDB: case Keyword::NOCREATEDB:
        return set_once(role_.create_db, keyword == Keyword::CREATEDB, "CREATEDB or NOCREATEDB");
      case Keyword::CREATEROLE: case Keyword::NOCREATEROLE:
        return set_once(role_.create_role, keyword == Keyword::CREATEROLE,
                        "CREATEROLE or NOCREATEROLE");
      case Keyword::SUPERUSER: case Keyword::NOSUPERUSER:
        return set_once(role_.superuser, keyword == Keyword::SUPERUSER,
                        "SUPERUSER or NOSUPERUSER");
      case Keyword::REPLICATION: case Keyword::NOREPLICATION:
        return set_once(role_.replication, keyword == Keyword::REPLICATION,
                        "REPLICATION or NOREPLICATION");
      case Keyword::PASSWORD: return read_password();
      case Keyword::CONNECTION: return read_connection_limit();
      case Keyword::VALID: return read_valid_until();
      case Keyword::IN: return read_in_role_or_group();
      case Keyword::ROLE: return read_names(role_.role, "ROLE");
      case Keyword::USER: return read_names(role_.user, "USER");
      // Of the listed keywords only ADMIN is left for this branch. A keyword added to
      // kPostgresRoleAttributes without a case of its own would be read as ADMIN too.
      default: return read_names(role_.admin, "ADMIN");
    }
  }

 private:
  ParserError repeated(std::string_view what) const {
    return ParserError::syntax("Found multiple " + std::string(what) + to_string(at_));
  }

  template <class T>
  Result<void> set_once(std::optional<T>& field, T value, std::string_view what) {
    // Tests whether the field is set, not what it holds: after NOLOGIN it holds false and still
    // counts as given.
    if (field) return repeated(what);
    field = std::move(value);
    return {};
  }

  Result<void> read_password() {
    // A second PASSWORD is refused before its value is read.
    if (role_.password) return repeated("PASSWORD");
    role_.password = TRY(parse_password_value(p_));
    return {};
  }

  Result<void> read_connection_limit() {
    TRY(p_.expect_keyword_is(Keyword::LIMIT));
    // Checked only after LIMIT, so CONNECTION without LIMIT reports the missing word even when a
    // limit was already stored.
    if (role_.connection_limit) return repeated("CONNECTION LIMIT");
    TRY_ASSIGN(ValueWithSpan limit, parse_number_value(p_));
    role_.connection_limit = Expr{std::move(limit)};
    return {};
  }

  Result<void> read_valid_until() {
    TRY(p_.expect_keyword_is(Keyword::UNTIL));
    if (role_.valid_until) return repeated("VALID UNTIL");
    TRY_ASSIGN(ValueWithSpan until, parse_value(p_));
    role_.valid_until = Expr{std::move(until)};
    return {};
  }

  // IN is no attribute by itself; the word after it chooses the list. IN ROLE and IN GROUP fill
  // separate lists, so one statement may carry both, once each.
  Result<void> read_in_role_or_group() {
    if (p_.parse_keyword(Keyword::ROLE)) return read_names(role_.in_role, "IN ROLE");
    if (p_.parse_keyword(Keyword::GROUP)) return read_names(role_.in_group, "IN GROUP");
    return p_.expected("ROLE or GROUP after IN", p_.peek_token_ref());
  }

  Result<void> read_names(std::vector<Ident>& names, std::string_view what) {
    // A list that holds names marks the clause as already given, the counterpart of the set
    // optional in set_once.
    if (!names.empty()) return repeated(what);
    names = TRY(p_.parse_comma_separated(parse_identifier, p_.options().trailing_commas));
    return {};
  }

  // Both references are borrowed, so the parser and the node must outlive the reader.
  Parser& p_;
  CreateRole& role_;
  Location at_;
};

}  // namespace

Result<Statement> parse_create_role(Parser& p) {
  CreateRole role;
  role.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  role.names = TRY(p.parse_comma_separated(
      [](Parser& p) { return parse_object_name(p, false, false); }, p.options().trailing_commas));
  // WITH is optional and its presence is not recorded. It is accepted in every dialect, even with
  // no attribute after it.
  p.parse_keyword(Keyword::WITH);
  // Outside PostgreSQL the span is empty, so no keyword can match and the loop below stops on its
  // first pass.
  const std::span<const Keyword> attributes =
      p.is_dialect(DialectTypeId::PostgreSql) ? std::span<const Keyword>(kPostgresRoleAttributes)
                                            : std::span<const Keyword>();
  RoleAttributeReader reader(p, role);
  while (true) {
    // Taken before the keyword is consumed, as afterwards the next token would be a different one.
    const Location at = p.peek_token_ref().span.start;
    const std::optional<Keyword> keyword = p.parse_one_of_keywords(attributes);
    if (!keyword) break;
    TRY(reader.read(*keyword, at));
  }
  return Statement{Box<CreateRole>(std::move(role))};
}

}  // namespace qsql
