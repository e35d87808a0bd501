// The privileges and the optional ON clause that GRANT, REVOKE and DENY begin
// with: bulk forms over schemas or databases, an object kind with its names,
// or a routine with its signature.

#include "ast/ast_statements.h"
#include "ast/data_type.h"
#include "ast/function_desc.h"
#include "ast/privileges.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

using NamesToObjects = GrantObjects (*)(std::vector<ObjectName>);

// Reads privileges and, after ON, what they apply to, giving one GrantObjects value or none. This
// template gives every name-list kind the same function signature, so the phrase tables can map
// keywords straight to a builder: a phrase match yields a function pointer, the names are parsed,
// and the pointer is called with them. parse_privileges_and_objects tries the fixed multi-word
// forms first, then ROUTINE, then the kind words with their names. Routines take a separate path
// because their names carry argument types.
template <class Kind>
GrantObjects objects_of(std::vector<ObjectName> names) {
  return GrantObjects{Kind{std::move(names)}};
}

// The forms whose leading words fix the kind; each is followed by a plain
// name list. Tried in this order.
constexpr std::array kNamedForms{
    phrase<NamesToObjects>(objects_of<GrantObjects::AllTablesInSchema>, Keyword::ALL,
                           Keyword::TABLES, Keyword::IN, Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::AllExternalTablesInSchema>, Keyword::ALL,
                           Keyword::EXTERNAL, Keyword::TABLES, Keyword::IN, Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::AllViewsInSchema>, Keyword::ALL,
                           Keyword::VIEWS, Keyword::IN, Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::AllMaterializedViewsInSchema>, Keyword::ALL,
                           Keyword::MATERIALIZED, Keyword::VIEWS, Keyword::IN, Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::AllFunctionsInSchema>, Keyword::ALL,
                           Keyword::FUNCTIONS, Keyword::IN, Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::FutureSchemasInDatabase>, Keyword::FUTURE,
                           Keyword::SCHEMAS, Keyword::IN, Keyword::DATABASE),
    phrase<NamesToObjects>(objects_of<GrantObjects::FutureTablesInSchema>, Keyword::FUTURE,
                           Keyword::TABLES, Keyword::IN, Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::FutureExternalTablesInSchema>,
                           Keyword::FUTURE, Keyword::EXTERNAL, Keyword::TABLES, Keyword::IN,
                           Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::FutureViewsInSchema>, Keyword::FUTURE,
                           Keyword::VIEWS, Keyword::IN, Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::FutureMaterializedViewsInSchema>,
                           Keyword::FUTURE, Keyword::MATERIALIZED, Keyword::VIEWS, Keyword::IN,
                           Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::AllSequencesInSchema>, Keyword::ALL,
                           Keyword::SEQUENCES, Keyword::IN, Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::FutureSequencesInSchema>, Keyword::FUTURE,
                           Keyword::SEQUENCES, Keyword::IN, Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::ResourceMonitors>, Keyword::RESOURCE,
                           Keyword::MONITOR),
    phrase<NamesToObjects>(objects_of<GrantObjects::ComputePools>, Keyword::COMPUTE,
                           Keyword::POOL),
    phrase<NamesToObjects>(objects_of<GrantObjects::FailoverGroup>, Keyword::FAILOVER,
                           Keyword::GROUP),
    phrase<NamesToObjects>(objects_of<GrantObjects::ReplicationGroup>, Keyword::REPLICATION,
                           Keyword::GROUP),
    phrase<NamesToObjects>(objects_of<GrantObjects::ExternalVolumes>, Keyword::EXTERNAL,
                           Keyword::VOLUME),
};

// The optional kind word before a wildcard name list; FUNCTION and PROCEDURE
// are read apart, with their signature.
constexpr std::array kKindWords{
    phrase<NamesToObjects>(objects_of<GrantObjects::Sequences>, Keyword::SEQUENCE),
    phrase<NamesToObjects>(objects_of<GrantObjects::Databases>, Keyword::DATABASE),
    phrase<NamesToObjects>(objects_of<GrantObjects::Schemas>, Keyword::SCHEMA),
    phrase<NamesToObjects>(objects_of<GrantObjects::Tables>, Keyword::TABLE),
    phrase<NamesToObjects>(objects_of<GrantObjects::Views>, Keyword::VIEW),
    phrase<NamesToObjects>(objects_of<GrantObjects::Warehouses>, Keyword::WAREHOUSE),
    phrase<NamesToObjects>(objects_of<GrantObjects::Integrations>, Keyword::INTEGRATION),
    phrase<NamesToObjects>(objects_of<GrantObjects::Users>, Keyword::USER),
    phrase<NamesToObjects>(objects_of<GrantObjects::Connections>, Keyword::CONNECTION),
};

// The multi-word forms pass false, since they name schemas, databases and the like in full. The
// kind-word path passes true, so a wildcard can stand in for a name there.
Result<std::vector<ObjectName>> parse_name_list(Parser& p, bool allow_wildcards) {
  return p.parse_comma_separated(
      [allow_wildcards](Parser& q) { return parse_object_name(q, false, allow_wildcards); },
      p.options().trailing_commas);
}

// One routine name with its optional argument types.
Result<GrantObjects::RoutineSignature> parse_routine_signature(Parser& p) {
  // The true lets a routine name contain a wildcard, as the names after the other kind words may.
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, true));
  // Three states are kept apart: f leaves this empty, f() stores an empty list, and f(int) stores
  // one type. Folding the first two together would lose whether parentheses were written.
  std::optional<std::vector<DataType>> arg_types;
  if (p.consume_token(TokenKind::LParen)) {
    // Only peeks, so the closing parenthesis is still there for the expect_token that ends the
    // list.
    bool empty = p.peek_token_ref().token.kind == TokenKind::RParen;
    const std::array<const Token*, 2> next = p.peek_tokens();
    // With trailing commas allowed, (,) counts as an empty list. Both tokens are checked before
    // anything is consumed, so (, int) does not qualify and goes on to the type parser, which
    // meets the comma first.
    if (!empty && p.options().trailing_commas && next[0]->kind == TokenKind::Comma &&
        next[1]->kind == TokenKind::RParen) {
      // Consumes the lone comma and sets the flag in one step, as the call returns true on a
      // match. The type list is then skipped and the closing parenthesis comes next.
      empty = p.consume_token(TokenKind::Comma);
    }
    // Done before the emptiness test, so that () yields a present but empty list.
    arg_types.emplace();
    if (!empty) {
      *arg_types = TRY(p.parse_comma_separated(parse_data_type, p.options().trailing_commas));
    }
    TRY(p.expect_token(TokenKind::RParen));
  }
  return GrantObjects::RoutineSignature{std::move(name), std::move(arg_types)};
}

Result<GrantObjects> parse_kind_and_names(Parser& p) {
  // Checked before the table of kind words because a routine list needs signatures: a plain name
  // list would stop at the parenthesis in f(int).
  if (const std::optional<Keyword> routine =
          p.parse_one_of_keywords({Keyword::PROCEDURE, Keyword::FUNCTION})) {
    return parse_grant_procedure_or_function(p, *routine);
  }
  // A miss is not an error, since the kind word is optional.
  const std::optional<NamesToObjects> kind = parse_keyword_phrase(p, kKindWords);
  TRY_ASSIGN(std::vector<ObjectName> names, parse_name_list(p, true));
  // Names without a kind word are taken as tables: ON a, b builds Tables with two names, while ON
  // SCHEMA s builds Schemas with one.
  const NamesToObjects build = kind ? *kind : NamesToObjects{objects_of<GrantObjects::Tables>};
  return build(std::move(names));
}

}  // namespace

// Each routine of the list carries its own argument list, which follows its
// name: in FUNCTION f(int), g the name reads f and stops at "(".
Result<GrantObjects> parse_grant_procedure_or_function(Parser& p, Keyword kind) {
  // The kind word is already consumed and arrives as an argument. It covers the whole list, so
  // functions and procedures cannot be mixed in one clause.
  TRY_ASSIGN(std::vector<GrantObjects::RoutineSignature> routines,
             p.parse_comma_separated(parse_routine_signature,
                                   p.options().trailing_commas));
  // Any keyword other than FUNCTION builds a Procedure, so callers must pass one of these two.
  if (kind == Keyword::FUNCTION) return GrantObjects{GrantObjects::Function{std::move(routines)}};
  return GrantObjects{GrantObjects::Procedure{std::move(routines)}};
}

// The second half of the pair is empty when no ON follows the privileges. Whether that is
// acceptable is left to the caller: GRANT and REVOKE store it as it is, DENY refuses it.
Result<std::pair<Privileges, std::optional<GrantObjects>>> parse_privileges_and_objects(Parser& p) {
  TRY_ASSIGN(Privileges privileges, parse_privileges(p));
  std::optional<GrantObjects> objects;
  if (p.parse_keyword(Keyword::ON)) {
    // These must be tried first. Otherwise ALL TABLES IN SCHEMA s would match no kind word and its
    // leading ALL would be handed to the table name list.
    if (const std::optional<NamesToObjects> form = parse_keyword_phrase(p, kNamedForms)) {
      TRY_ASSIGN(std::vector<ObjectName> names, parse_name_list(p, false));
      // The matched phrase has already chosen the node: FUTURE SCHEMAS IN DATABASE d calls the
      // FutureSchemasInDatabase builder with the single name d.
      objects = (*form)(std::move(names));
    } else if (p.parse_keyword(Keyword::ROUTINE)) {
      // Reads one routine description and no list. A comma after it stays unread, and the caller,
      // which expects TO or FROM next, then reports an error.
      TRY_ASSIGN(FunctionDesc routine, parse_function_desc(p));
      objects = GrantObjects{std::move(routine)};
    } else {
      TRY_ASSIGN(GrantObjects named, parse_kind_and_names(p));
      objects = std::move(named);
    }
  }
  return std::pair{std::move(privileges), std::move(objects)};
}

}  // namespace qsql
