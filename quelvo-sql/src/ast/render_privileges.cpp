// The parts every privilege statement shares: privileges, the objects they
// apply to and the grantees; DENY and the TAVRO KEYRA statements.
#include <algorithm>
#include <iterator>

#include "ast/ast_statements.h"
#include "ast/privileges.h"
#include "dialect/keywords.h"
#include "util/writer.h"

namespace qsql {

namespace {

// The texts of the actions that are their keywords alone.
struct ActionKeywords {
  // There is one overload for each action without operands and no fallback. An action that has
  // neither an overload here nor one of its own in ActionWriter therefore fails to compile rather
  // than rendering as nothing.
  std::string_view operator()(const Action::AddSearchOptimization&) const {
    return "ADD SEARCH OPTIMIZATION";
  }
  // Written as a single word, unlike the other texts of several words in this table.
  std::string_view operator()(const Action::ApplyBudget&) const { return "APPLYBUDGET"; }
  std::string_view operator()(const Action::AttachListing&) const { return "ATTACH LISTING"; }
  std::string_view operator()(const Action::AttachPolicy&) const { return "ATTACH POLICY"; }
  std::string_view operator()(const Action::Audit&) const { return "AUDIT"; }
  std::string_view operator()(const Action::BindServiceEndpoint&) const {
    return "BIND SERVICE ENDPOINT";
  }
  std::string_view operator()(const Action::Connect&) const { return "CONNECT"; }
  std::string_view operator()(const Action::Delete&) const { return "DELETE"; }
  std::string_view operator()(const Action::Drop&) const { return "DROP"; }
  std::string_view operator()(const Action::EvolveSchema&) const { return "EVOLVE SCHEMA"; }
  std::string_view operator()(const Action::Failover&) const { return "FAILOVER"; }
  std::string_view operator()(const Action::ImportedPrivileges&) const {
    return "IMPORTED PRIVILEGES";
  }
  std::string_view operator()(const Action::ImportShare&) const { return "IMPORT SHARE"; }
  std::string_view operator()(const Action::ManageReleases&) const { return "MANAGE RELEASES"; }
  std::string_view operator()(const Action::ManageVersions&) const { return "MANAGE VERSIONS"; }
  std::string_view operator()(const Action::Operate&) const { return "OPERATE"; }
  std::string_view operator()(const Action::OverrideShareRestrictions&) const {
    return "OVERRIDE SHARE RESTRICTIONS";
  }
  std::string_view operator()(const Action::Ownership&) const { return "OWNERSHIP"; }
  std::string_view operator()(const Action::PurchaseDataExchangeListing&) const {
    return "PURCHASE DATA EXCHANGE LISTING";
  }
  std::string_view operator()(const Action::Read&) const { return "READ"; }
  std::string_view operator()(const Action::ReadSession&) const { return "READ SESSION"; }
  std::string_view operator()(const Action::Replicate&) const { return "REPLICATE"; }
  std::string_view operator()(const Action::ResolveAll&) const { return "RESOLVE ALL"; }
  std::string_view operator()(const Action::Temporary&) const { return "TEMPORARY"; }
  std::string_view operator()(const Action::Trigger&) const { return "TRIGGER"; }
  std::string_view operator()(const Action::Truncate&) const { return "TRUNCATE"; }
  std::string_view operator()(const Action::Usage&) const { return "USAGE"; }
};

// The kind narrows the action and may be absent: EXECUTE without one is written as the keyword
// alone, and with one the kind's text follows after a blank. Kind can be any type that has a
// to_sql overload.
template <class Kind>
void write_optional_kind(Writer& w, std::string_view keyword, const std::optional<Kind>& kind) {
  w.write(keyword);
  if (kind) w.fill(" {}", to_sql(*kind));
}

// An absent list means the privilege is not limited to columns and writes the keyword alone, as in
// "SELECT"; columns a and b give "SELECT (a, b)". The test is for presence, not for emptiness, so
// a list that is present gets its parentheses.
void write_columns(Writer& w, std::string_view keyword,
                   const std::optional<std::vector<Ident>>& columns) {
  w.write(keyword);
  if (columns) w.fill(" ({})", SeparatedList(*columns, ", "));
}

// Visitor for the alternatives of Action. Actions with operands have an overload of their own, and
// the rest fall to the template at the end. It keeps only a reference to the writer, so it is
// cheap to build for each visit.
struct ActionWriter {
  Writer& w;

  void operator()(const Action::Apply& a) const { w.fill("APPLY {}", to_sql(a.apply_type)); }
  void operator()(const Action::Manage& a) const { w.fill("MANAGE {}", to_sql(a.manage_type)); }
  void operator()(const Action::Create& a) const { write_optional_kind(w, "CREATE", a.obj_type); }
  void operator()(const Action::Exec& a) const { write_optional_kind(w, "EXEC", a.obj_type); }
  void operator()(const Action::Execute& a) const {
    write_optional_kind(w, "EXECUTE", a.obj_type);
  }
  void operator()(const Action::Modify& a) const {
    write_optional_kind(w, "MODIFY", a.modify_type);
  }
  void operator()(const Action::Monitor& a) const {
    write_optional_kind(w, "MONITOR", a.monitor_type);
  }
  void operator()(const Action::DatabaseRole& a) const { w.fill("DATABASE ROLE {}", a.role); }
  void operator()(const Action::Role& a) const { w.fill("ROLE {}", a.role); }
  void operator()(const Action::Insert& a) const { write_columns(w, "INSERT", a.columns); }
  void operator()(const Action::References& a) const {
    write_columns(w, "REFERENCES", a.columns);
  }
  void operator()(const Action::Select& a) const { write_columns(w, "SELECT", a.columns); }
  void operator()(const Action::Update& a) const { write_columns(w, "UPDATE", a.columns); }
  // Overload resolution prefers a non-template function on an equal match, so this takes only the
  // actions not named above. An action that gains an operand needs an overload above, or its
  // operand would be dropped without an error.
  template <class Plain>
  void operator()(const Plain& a) const {
    w.write(ActionKeywords{}(a));
  }
};

// The leading words of each list form of the ON clause; tables have none.
struct GrantObjectsKeywords {
  // The texts end in a blank, apart from the empty one for tables, because the caller writes the
  // names straight after them.
  std::string_view operator()(const GrantObjects::AllSequencesInSchema&) const {
    return "ALL SEQUENCES IN SCHEMA ";
  }
  std::string_view operator()(const GrantObjects::AllTablesInSchema&) const {
    return "ALL TABLES IN SCHEMA ";
  }
  std::string_view operator()(const GrantObjects::AllViewsInSchema&) const {
    return "ALL VIEWS IN SCHEMA ";
  }
  std::string_view operator()(const GrantObjects::AllMaterializedViewsInSchema&) const {
    return "ALL MATERIALIZED VIEWS IN SCHEMA ";
  }
  std::string_view operator()(const GrantObjects::AllExternalTablesInSchema&) const {
    return "ALL EXTERNAL TABLES IN SCHEMA ";
  }
  std::string_view operator()(const GrantObjects::AllFunctionsInSchema&) const {
    return "ALL FUNCTIONS IN SCHEMA ";
  }
  std::string_view operator()(const GrantObjects::FutureSchemasInDatabase&) const {
    return "FUTURE SCHEMAS IN DATABASE ";
  }
  std::string_view operator()(const GrantObjects::FutureTablesInSchema&) const {
    return "FUTURE TABLES IN SCHEMA ";
  }
  std::string_view operator()(const GrantObjects::FutureViewsInSchema&) const {
    return "FUTURE VIEWS IN SCHEMA ";
  }
  std::string_view operator()(const GrantObjects::FutureExternalTablesInSchema&) const {
    return "FUTURE EXTERNAL TABLES IN SCHEMA ";
  }
  std::string_view operator()(const GrantObjects::FutureMaterializedViewsInSchema&) const {
    return "FUTURE MATERIALIZED VIEWS IN SCHEMA ";
  }
  std::string_view operator()(const GrantObjects::FutureSequencesInSchema&) const {
    return "FUTURE SEQUENCES IN SCHEMA ";
  }
  // From here on the names are those of the objects themselves, not of a schema or database that
  // contains them. The keyword is singular however many names follow: two databases give "DATABASE
  // a, b".
  std::string_view operator()(const GrantObjects::Databases&) const { return "DATABASE "; }
  std::string_view operator()(const GrantObjects::Schemas&) const { return "SCHEMA "; }
  std::string_view operator()(const GrantObjects::Sequences&) const { return "SEQUENCE "; }
  std::string_view operator()(const GrantObjects::Tables&) const { return ""; }
  std::string_view operator()(const GrantObjects::Views&) const { return "VIEW "; }
  std::string_view operator()(const GrantObjects::Warehouses&) const { return "WAREHOUSE "; }
  std::string_view operator()(const GrantObjects::Integrations&) const {
    return "INTEGRATION ";
  }
  std::string_view operator()(const GrantObjects::ResourceMonitors&) const {
    return "RESOURCE MONITOR ";
  }
  std::string_view operator()(const GrantObjects::Users&) const { return "USER "; }
  std::string_view operator()(const GrantObjects::ComputePools&) const {
    return "COMPUTE POOL ";
  }
  std::string_view operator()(const GrantObjects::Connections&) const { return "CONNECTION "; }
  std::string_view operator()(const GrantObjects::FailoverGroup&) const {
    return "FAILOVER GROUP ";
  }
  std::string_view operator()(const GrantObjects::ReplicationGroup&) const {
    return "REPLICATION GROUP ";
  }
  std::string_view operator()(const GrantObjects::ExternalVolumes&) const {
    return "EXTERNAL VOLUME ";
  }
};

// Missing argument types and an empty list of them are different signatures: the first writes the
// bare name, the second adds "()". Two routines, f with INT and g without types, give "FUNCTION
// f(INT), g".
void write_routines(Writer& w, std::string_view keyword,
                    const std::vector<GrantObjects::RoutineSignature>& routines) {
  w.fill("{} ", keyword);
  // Empty for the first routine and ", " from then on, so the loop needs no index.
  std::string_view separator;
  for (const GrantObjects::RoutineSignature& routine : routines) {
    w.fill("{}{}", separator, routine.name);
    if (routine.arg_types) w.fill("({})", SeparatedList(*routine.arg_types, ", "));
    separator = ", ";
  }
}

// The first words of the ON clause's kind words and named forms, which the
// reader takes before any table name.
bool starts_with_kind_word(const std::vector<ObjectName>& names) {
  // This table has to follow the reader: a word that it begins to take as a kind word must be
  // added here too, or a table of that name would no longer read back as a table. Only the first
  // word of a longer form matters, so ALL stands for every "ALL ... IN SCHEMA" form.
  static constexpr Keyword kKindStarts[] = {
      Keyword::ALL,         Keyword::COMPUTE,     Keyword::CONNECTION, Keyword::DATABASE,
      Keyword::EXTERNAL,    Keyword::FAILOVER,    Keyword::FUNCTION,   Keyword::FUTURE,
      Keyword::INTEGRATION, Keyword::PROCEDURE,   Keyword::REPLICATION, Keyword::RESOURCE,
      Keyword::ROUTINE,     Keyword::SCHEMA,      Keyword::SEQUENCE,   Keyword::TABLE,
      Keyword::USER,        Keyword::VIEW,        Keyword::WAREHOUSE};
  // Checked before the calls to front() below, which are undefined on an empty vector.
  if (names.empty() || names.front().parts.empty()) return false;
  // Only the first part of the first name is looked at, since a kind word can stand only at the
  // start of the list. That part counts even when more follow: schema.t begins with SCHEMA, so it
  // needs the guard as well.
  const Ident* first = get_if<Ident>(&names.front().parts.front().kind);
  // A quoted name is never read as a keyword, and a part that is no identifier has no single word
  // to compare.
  if (!first || first->quote_style) return false;
  const Keyword keyword = lookup_keyword(first->value);
  return std::find(std::begin(kKindStarts), std::end(kKindStarts), keyword) != std::end(kKindStarts);
}

// Visitor for the alternatives of GrantObjects. Routines and tables need more than a keyword and a
// list of names, so they have their own overloads; the template at the end serves the other forms.
struct GrantObjectsWriter {
  Writer& w;

  void operator()(const GrantObjects::Procedure& o) const {
    write_routines(w, "PROCEDURE", o.routines);
  }
  void operator()(const GrantObjects::Function& o) const {
    write_routines(w, "FUNCTION", o.routines);
  }
  // FunctionDesc renders its own name and arguments, so only the kind word is added here.
  void operator()(const FunctionDesc& routine) const { w.fill("ROUTINE {}", routine); }
  // A table named orders gives "orders", while a bare name schema in first place gives "TABLE
  // schema". In "orders, schema" no kind word is written, because the list has already begun with
  // a table name.
  void operator()(const GrantObjects::Tables& o) const {
    // Tables need no kind word, but a first name that is a bare kind word (a
    // table named TABLE or SCHEMA) would be read back as one.
    if (starts_with_kind_word(o.names)) w.write("TABLE ");
    w.fill("{}", SeparatedList(o.names, ", "));
  }
  // The keyword text brings its own trailing blank, so the names follow directly. A new list form
  // compiles only once GrantObjectsKeywords has an overload for it.
  template <class NameList>
  void operator()(const NameList& o) const {
    w.write(GrantObjectsKeywords{}(o));
    // Every list form holds its names as its only member.
    o.with_members([this](const auto& names) { w.fill("{}", SeparatedList(names, ", ")); });
  }
};

// The grant and the revoke have the same members and differ only in the verb and the word between
// the lists. Roles r1 and r2 with a single entry p in pelks give "TAVRO KEYRA GRANT r1, r2 TO p"
// or "TAVRO KEYRA REVOKE r1, r2 FROM p".
template <class Statement>
void write_tavro_keyra(Writer& w, std::string_view verb, std::string_view direction,
                       const Statement& statement) {
  w.fill("TAVRO KEYRA {} {} {} {}", verb, SeparatedList(statement.roles, ", "), direction,
         SeparatedList(statement.pelks, ", "));
}

}  // namespace

void Privileges::fmt(Writer& w) const {
  if (const auto* all = get_if<All>(&kind)) {
    // The flag keeps the two spellings apart, so a statement is written back with PRIVILEGES only
    // if its tree says so.
    w.write(all->with_privileges_keyword ? "ALL PRIVILEGES" : "ALL");
    return;
  }
  w.fill("{}", SeparatedList(get<Actions>(kind).actions, ", "));
}

// The visitor picks the overload by the type held in kind, so there is no separate tag to keep in
// step.
void Action::fmt(Writer& w) const { qsql::visit(ActionWriter{w}, kind); }

void GrantObjects::fmt(Writer& w) const { qsql::visit(GrantObjectsWriter{w}, kind); }

void GranteeName::fmt(Writer& w) const {
  if (const auto* user_host = get_if<UserHost>(&kind)) {
    // A bare name would take the "@" and what follows into one word, so
    // blanks keep the parts apart; quoted parts stay in the usual 'u'@'h'.
    if (user_host->user.quote_style && user_host->host.quote_style) {
      // Both sides must be quoted for this form. A quoted user with a bare host takes the other
      // branch and gives 'u' @ h.
      w.fill("{}@{}", user_host->user, user_host->host);
    } else {
      w.fill("{} @ {}", user_host->user, user_host->host);
    }
    return;
  }
  // A grantee that is no user and host pair is an ordinary object name and follows the rules of
  // ObjectName::fmt for its periods.
  w.put(get<ObjectName>(kind));
}

void Grantee::fmt(Writer& w) const {
  // PUBLIC can stand without a name, so its trailing blank depends on one being there. The other
  // types write their blank unconditionally and expect a name to follow; None writes the name
  // alone.
  if (grantee_type == GranteesType::Public) {
    w.write(name ? "PUBLIC " : "PUBLIC");
  } else if (grantee_type != GranteesType::None) {
    w.fill("{} ", to_sql(grantee_type));
  }
  if (name) w.put(*name);
}

void DenyStatement::fmt(Writer& w) const {
  // Order matters in what follows: the grantees come first, then the cascade option, then the
  // grantor after AS. Each optional clause brings its own leading blank, so leaving one out does
  // not disturb the next.
  w.fill("DENY {} ON {}", privileges, objects);
  if (!grantees.empty()) w.fill(" TO {}", SeparatedList(grantees, ", "));
  if (cascade) w.fill(" {}", to_sql(*cascade));
  if (granted_by) w.fill(" AS {}", *granted_by);
}

void TavroKeyraGrant::fmt(Writer& w) const {
  write_tavro_keyra(w, "GRANT", "TO", *this);
}

void TavroKeyraRevoke::fmt(Writer& w) const {
  write_tavro_keyra(w, "REVOKE", "FROM", *this);
}

}  // namespace qsql
