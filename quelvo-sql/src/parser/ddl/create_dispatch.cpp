// CREATE: the statement modifiers, the MySQL view parameters, then the object
// word picks the form parser. The dispatch asks the dialect nothing; the form
// parsers do.

#include <initializer_list>

#include "ast/ast_statements.h"
#include "ast/create_index.h"
#include "ast/privileges.h"
#include "ast/view_ddl.h"
#include "ast/view_params.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"
#include "parser/payload_statement.h"

namespace qsql {

namespace {

// What stood between CREATE and the object word; each form keeps the part it
// takes and drops the rest silently.
struct CreateModifiers {
  bool or_replace = false;
  bool or_alter = false;
  // Three states: true for MULTISET, false for SET, empty when neither was written.
  std::optional<bool> multiset;
  bool local = false;
  bool global = false;
  bool transient = false;
  bool temporary = false;
  bool volatile_ = false;

  // true: GLOBAL (which wins when both are written), false: LOCAL.
  std::optional<bool> global_or_local() const {
    if (global) return true;
    if (local) return false;
    return std::nullopt;
  }
  // Used by CREATE STATISTICS to refuse modifiers. A written SET counts as well, since multiset is
  // tested for having a value and not for being true. or_replace is left out because parse_create
  // has already refused it by the time this is asked.
  bool any_table_or_view_modifier() const {
    return or_alter || temporary || local || global || transient || volatile_ ||
           multiset.has_value();
  }
};

// Each modifier is tested once, at its own place: one written out of order is
// met as the object word and refused there.
CreateModifiers parse_create_modifiers(Parser& p) {
  CreateModifiers m;
  m.or_replace = p.parse_keywords({Keyword::OR, Keyword::REPLACE});
  // The pair is taken whole or not at all, so after a failed OR REPLACE the OR is still there for
  // this test.
  m.or_alter = p.parse_keywords({Keyword::OR, Keyword::ALTER});
  if (p.parse_keyword(Keyword::MULTISET)) {
    m.multiset = true;
  } else if (p.parse_keyword(Keyword::SET)) {
    m.multiset = false;
  }
  m.local = p.parse_keyword(Keyword::LOCAL);
  m.global = p.parse_keyword(Keyword::GLOBAL);
  m.transient = p.parse_keyword(Keyword::TRANSIENT);
  // TEMP and TEMPORARY set the same flag. GLOBAL TEMPORARY TABLE passes, but in TEMPORARY GLOBAL
  // TABLE the word GLOBAL is left standing where the object word should be.
  m.temporary = p.parse_one_of_keywords({Keyword::TEMP, Keyword::TEMPORARY}).has_value();
  m.volatile_ = p.parse_keyword(Keyword::VOLATILE);
  return m;
}

// The next tokens spell `keywords`; nothing is consumed.
bool peek_keywords(const Parser& p, std::initializer_list<Keyword> keywords) {
  std::size_t n = 0;
  for (Keyword keyword : keywords) {
    if (!p.peek_nth_token_ref(n++).token.is_keyword(keyword)) return false;
  }
  return true;
}

// Only peeks, so the words in front of the name are still there for parse_create_view to read.
// MATERIALIZED is enough by itself; RECURSIVE and SECURE count only when the view words follow
// them.
bool starts_view(const Parser& p) {
  return peek_keywords(p, {Keyword::MATERIALIZED}) || peek_keywords(p, {Keyword::VIEW}) ||
         peek_keywords(p, {Keyword::RECURSIVE, Keyword::VIEW}) ||
         peek_keywords(p, {Keyword::SECURE, Keyword::MATERIALIZED, Keyword::VIEW}) ||
         peek_keywords(p, {Keyword::SECURE, Keyword::VIEW});
}

// The forms that OR REPLACE may reach; the first that matches decides.
std::optional<Result<Statement>> parse_replaceable_form(Parser& p, const CreateModifiers& m,
                                                        std::optional<CreateViewParams>& params) {
  // These two words are peeked and left for the form parser, whereas most branches below consume
  // their object word and start the form parser after it.
  if (peek_keywords(p, {Keyword::SNAPSHOT, Keyword::TABLE})) {
    return parse_create_snapshot_table(p);
  }
  if (p.parse_keyword(Keyword::TABLE)) {
    return parse_create_table(p, m.or_replace, m.temporary, m.global_or_local(), m.transient,
                                m.volatile_, m.multiset);
  }
  if (starts_view(p)) {
    // The view parameters are moved out only on this branch, and parse_create returns its result
    // at once, so the emptied value is not read again. On the way to parse_other_form they are
    // still intact.
    return payload_statement(
        parse_create_view(p, m.or_alter, m.or_replace, m.temporary, std::move(params)));
  }
  if (p.parse_keyword(Keyword::POLICY)) return parse_create_policy(p);
  if (p.parse_keyword(Keyword::EXTERNAL)) return parse_create_external_table(p, m.or_replace);
  if (p.parse_keyword(Keyword::FUNCTION)) {
    return parse_create_function(p, m.or_alter, m.or_replace, m.temporary);
  }
  if (p.parse_keyword(Keyword::DOMAIN)) return parse_create_domain(p);
  if (p.parse_keyword(Keyword::TRIGGER)) {
    return parse_create_trigger(p, m.temporary, m.or_alter, m.or_replace, false);
  }
  if (p.parse_keywords({Keyword::CONSTRAINT, Keyword::TRIGGER})) {
    return parse_create_trigger(p, m.temporary, m.or_alter, m.or_replace, true);
  }
  if (p.parse_keyword(Keyword::MACRO)) return parse_create_macro(p, m.or_replace, m.temporary);
  if (p.parse_keyword(Keyword::SECRET)) return parse_create_secret(p, m.or_replace, m.temporary);
  if (p.parse_keyword(Keyword::USER)) return parse_create_user(p, m.or_replace);
  // No object word has been consumed when this is reached, so parse_other_form, or the OR REPLACE
  // error, starts at the same token.
  return std::nullopt;
}

// FAMILY and CLASS have to be tested before the plain form, which would otherwise be handed those
// words as the start of an operator's name.
Result<Statement> parse_create_operator_form(Parser& p) {
  if (p.parse_keyword(Keyword::FAMILY)) return parse_create_operator_family(p);
  if (p.parse_keyword(Keyword::CLASS)) return parse_create_operator_class(p);
  return parse_create_operator(p);
}

// The forms that take no OR REPLACE.
Result<Statement> parse_other_form(Parser& p, const CreateModifiers& m,
                                   const std::optional<CreateViewParams>& params) {
  if (p.parse_keyword(Keyword::EXTENSION)) return parse_create_extension(p);
  if (p.parse_keyword(Keyword::STATISTICS)) {
    // The other forms here ignore modifiers they have no use for; this one refuses them. View
    // parameters count too, so CREATE ALGORITHM = MERGE STATISTICS ends in this error.
    if (m.any_table_or_view_modifier() || params.has_value()) {
      return p.error_before_next_token("CREATE STATISTICS does not take table or view modifiers");
    }
    return parse_create_statistics(p);
  }
  if (p.parse_keyword(Keyword::INDEX)) return payload_statement(parse_create_index(p, false));
  // UNIQUE is taken only together with INDEX; followed by something else it stays unread and is
  // reported as the object type.
  if (p.parse_keywords({Keyword::UNIQUE, Keyword::INDEX})) {
    return payload_statement(parse_create_index(p, true));
  }
  if (p.parse_keyword(Keyword::VIRTUAL)) return parse_create_virtual_table(p);
  // MySQL's schema is its database, SCHEMA a synonym of DATABASE.
  if (p.parse_keyword(Keyword::SCHEMA)) {
    return p.is_dialect(DialectTypeId::MySql) ? parse_create_database(p) : parse_create_schema(p);
  }
  if (p.parse_keyword(Keyword::DATABASE)) return parse_create_database(p);
  if (p.parse_keyword(Keyword::ROLE)) return parse_create_role(p);
  if (p.parse_keyword(Keyword::SEQUENCE)) return parse_create_sequence(p, m.temporary);
  if (p.parse_keyword(Keyword::COLLATION)) return parse_create_collation(p);
  if (p.parse_keyword(Keyword::TYPE)) return parse_create_type(p);
  if (p.parse_keyword(Keyword::PROCEDURE)) return parse_create_procedure(p, m.or_alter);
  if (p.parse_keyword(Keyword::CONNECTOR)) return parse_create_connector(p);
  if (p.parse_keyword(Keyword::OPERATOR)) return parse_create_operator_form(p);
  if (p.parse_keyword(Keyword::SERVER)) return parse_create_server(p);
  return p.expected("an object type after CREATE", p.peek_token_ref());
}

}  // namespace

// The order follows the statement: modifiers, view parameters, object word. In CREATE OR REPLACE
// ALGORITHM = MERGE VIEW v the first step takes OR REPLACE, the second takes ALGORITHM = MERGE,
// and VIEW is what the form parsers see.
Result<Statement> parse_create(Parser& p) {
  const CreateModifiers modifiers = parse_create_modifiers(p);
  TRY_ASSIGN(std::optional<CreateViewParams> view_params, parse_create_view_params(p));
  // The outer optional tells whether a form matched, the inner Result whether it parsed. A matched
  // form that failed is returned as it is; trying parse_other_form next would replace its error
  // with a misleading one.
  if (std::optional<Result<Statement>> form =
          parse_replaceable_form(p, modifiers, view_params)) {
    return std::move(*form);
  }
  // This has to come before parse_other_form, which does not look at or_replace and would accept
  // CREATE OR REPLACE ROLE as a plain CREATE ROLE.
  if (modifiers.or_replace) {
    return p.expected("[EXTERNAL] TABLE or [MATERIALIZED] VIEW or FUNCTION after CREATE OR REPLACE",
                    p.peek_token_ref());
  }
  return parse_other_form(p, modifiers, view_params);
}

// Reads ALGORITHM, DEFINER and SQL SECURITY, each optional, in that order only. It runs for every
// CREATE because the object word comes later; forms other than a view do not receive the values.
Result<std::optional<CreateViewParams>> parse_create_view_params(Parser& p) {
  CreateViewParams params;
  bool written = false;
  if (p.parse_keyword(Keyword::ALGORITHM)) {
    TRY(p.expect_token(TokenKind::Eq));
    TRY_ASSIGN(Keyword algorithm,
               p.expect_one_of_keywords({Keyword::UNDEFINED, Keyword::MERGE, Keyword::TEMPTABLE}));
    // The last branch needs no test: expect_one_of_keywords has let only three words through, so
    // what is neither UNDEFINED nor MERGE is TEMPTABLE. A fourth word added to that list needs a
    // branch here.
    params.algorithm = algorithm == Keyword::UNDEFINED ? CreateViewAlgorithm::Undefined
                       : algorithm == Keyword::MERGE   ? CreateViewAlgorithm::Merge
                                                       : CreateViewAlgorithm::TempTable;
    written = true;
  }
  if (p.parse_keyword(Keyword::DEFINER)) {
    TRY(p.expect_token(TokenKind::Eq));
    TRY_ASSIGN(GranteeName definer, parse_grantee_name(p));
    params.definer = std::move(definer);
    written = true;
  }
  // DEFINER here is a value after SQL SECURITY and takes no =, unlike the DEFINER = clause above.
  if (p.parse_keywords({Keyword::SQL, Keyword::SECURITY})) {
    TRY_ASSIGN(Keyword security, p.expect_one_of_keywords({Keyword::DEFINER, Keyword::INVOKER}));
    params.security =
        security == Keyword::DEFINER ? CreateViewSecurity::Definer : CreateViewSecurity::Invoker;
    written = true;
  }
  // An empty optional, not a structure of empty fields, lets CREATE STATISTICS tell whether any
  // parameter was written.
  if (!written) return std::optional<CreateViewParams>();
  return std::optional<CreateViewParams>(std::move(params));
}

// No dialect of this system has CREATE MACRO: the word goes back, to be
// reported as the object type it is not.
Result<Statement> parse_create_macro(Parser& p, bool, bool) {
  // parse_replaceable_form has already consumed MACRO, so one step back makes the error point at
  // that word and not at the name after it.
  p.prev_token();
  return p.expected("an object type after CREATE", p.peek_token_ref());
}

}  // namespace qsql
