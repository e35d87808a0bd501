// CREATE SCHEMA and CREATE DATABASE, and the small catalog objects: virtual
// tables, secrets, servers, extensions, collations, statistics, connectors
// and users.
#include "ast/ast_statements.h"
#include "ast/connector.h"
#include "ast/extension.h"
#include "ast/policy.h"
#include "ast/schema_ddl.h"
#include "ast/statistics.h"
#include "ast/stmt_user.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Texts written between quotes double their quotes, so that a stored quote
// can never end the literal early.
void write_optional_text(Writer& w, TemplateText<1> piece, const std::optional<std::string>& text) {
  // The piece holds exactly one placeholder and its own leading space but no quotes, since
  // single_quoted adds them: " COMMENT = {}" with the text it's gives " COMMENT = 'it''s'". An
  // absent text writes nothing, while a present empty one still writes the clause with ''.
  if (text) w.fill(piece, single_quoted(*text));
}

// Every piece starts with a space and stands alone, so any subset can be set. The pieces keep this
// fixed order whatever the order of the input.
void write_database_extras(Writer& w, const CreateDatabase& db) {
  if (db.data_retention_time_in_days) {
    w.fill(" DATA_RETENTION_TIME_IN_DAYS = {}", *db.data_retention_time_in_days);
  }
  if (db.max_data_extension_time_in_days) {
    w.fill(" MAX_DATA_EXTENSION_TIME_IN_DAYS = {}", *db.max_data_extension_time_in_days);
  }
  write_optional_text(w, " EXTERNAL_VOLUME = {}", db.external_volume);
  write_optional_text(w, " CATALOG = {}", db.catalog);
  // The outer test asks whether the option was given and the dereference asks for its value, so an
  // explicit FALSE is written and not dropped.
  if (db.replace_invalid_characters) {
    w.write(*db.replace_invalid_characters ? " REPLACE_INVALID_CHARACTERS = TRUE"
                                           : " REPLACE_INVALID_CHARACTERS = FALSE");
  }
  write_optional_text(w, " DEFAULT_DDL_COLLATION = {}", db.default_ddl_collation);
  if (db.storage_serialization_policy) {
    w.fill(" STORAGE_SERIALIZATION_POLICY = {}", to_sql(*db.storage_serialization_policy));
  }
  write_optional_text(w, " COMMENT = {}", db.comment);
}

// Kept apart from write_database_extras because the character set and collation clauses are
// written between the two groups.
void write_database_catalog_sync(Writer& w, const CreateDatabase& db) {
  write_optional_text(w, " CATALOG_SYNC = {}", db.catalog_sync);
  if (db.catalog_sync_namespace_mode) {
    w.fill(" CATALOG_SYNC_NAMESPACE_MODE = {}", to_sql(*db.catalog_sync_namespace_mode));
  }
  write_optional_text(w, " CATALOG_SYNC_NAMESPACE_FLATTEN_DELIMITER = {}",
                      db.catalog_sync_namespace_flatten_delimiter);
  if (db.with_tags) {
    w.write(" WITH TAG (");
    for (std::size_t i = 0; i < db.with_tags->size(); ++i) {
      const Tag& tag = (*db.with_tags)[i];
      // The separator goes before each entry but the first. Tags have no spaces around "=" and
      // their values are quoted: a with 1 and b with 2 give " WITH TAG (a='1', b='2')".
      w.fill("{}{}={}", i == 0 ? "" : ", ", tag.key, single_quoted(tag.value));
    }
    w.write(")");
  }
  if (db.with_contacts) {
    w.write(" WITH CONTACT (");
    for (std::size_t i = 0; i < db.with_contacts->size(); ++i) {
      const ContactEntry& entry = (*db.with_contacts)[i];
      // Contacts use spaces around "=" and the contact is written without added quotes, unlike the
      // tag values above.
      w.fill("{}{} = {}", i == 0 ? "" : ", ", entry.purpose, entry.contact);
    }
    w.write(")");
  }
}

}  // namespace

// Writes one of three forms: "s", "AUTHORIZATION a" or "s AUTHORIZATION a".
void SchemaName::fmt(Writer& w) const {
  if (const auto* simple = get_if<Simple>(&kind)) {
    w.put(simple->name);
  } else if (const auto* unnamed = get_if<UnnamedAuthorization>(&kind)) {
    w.fill("AUTHORIZATION {}", unnamed->authorization);
  } else {
    const auto& named = get<NamedAuthorization>(kind);
    w.fill("{} AUTHORIZATION {}", named.name, named.authorization);
  }
}

void CreateSchema::fmt(Writer& w) const {
  w.fill("CREATE SCHEMA {}{}", if_not_exists ? "IF NOT EXISTS " : "", schema_name);
  if (default_collate_spec) w.fill(" DEFAULT COLLATE {}", *default_collate_spec);
  // The test is for presence and not for content, so a list that was given empty still writes its
  // parentheses; the same holds for OPTIONS.
  if (with) w.fill(" WITH ({})", SeparatedList(*with, ", "));
  if (options) w.fill(" OPTIONS({})", SeparatedList(*options, ", "));
  if (clone) w.fill(" CLONE {}", *clone);
  // The schema's elements are complete statements that belong to this one, so they follow after a
  // space with no semicolon between them.
  for (const Statement& statement : statements) w.fill(" {}", statement);
}

void CreateDatabase::fmt(Writer& w) const {
  w.fill("CREATE {}{}DATABASE {}{}", or_replace ? "OR REPLACE " : "",
         transient ? "TRANSIENT " : "", if_not_exists ? "IF NOT EXISTS " : "", db_name);
  // These two clauses take their text with no "=", unlike the options that write_database_extras
  // adds after CLONE.
  write_optional_text(w, " LOCATION {}", location);
  write_optional_text(w, " MANAGEDLOCATION {}", managed_location);
  if (clone) w.fill(" CLONE {}", *clone);
  write_database_extras(w, *this);
  if (default_charset) w.fill(" DEFAULT CHARACTER SET {}", *default_charset);
  if (default_collation) w.fill(" DEFAULT COLLATE {}", *default_collation);
  write_database_catalog_sync(w, *this);
}

void CreateVirtualTable::fmt(Writer& w) const {
  w.fill("CREATE VIRTUAL TABLE {}{} USING {}", if_not_exists ? "IF NOT EXISTS " : "", name,
         module_name);
  // Parentheses are written only when there are arguments, so a module without any ends the
  // statement with its bare name.
  if (!module_args.empty()) w.fill(" ({})", SeparatedList(module_args, ", "));
}

void SecretOption::fmt(Writer& w) const { w.fill("{} {}", key, value); }

void CreateSecret::fmt(Writer& w) const {
  // Each piece up to the parenthesis ends with its own space, so optional ones can be missing
  // without leaving a gap or a double space. Name n, storage p, type t and one option k v give
  // "CREATE SECRET n IN p ( TYPE t, k v )".
  w.fill("CREATE {}", or_replace ? "OR REPLACE " : "");
  // Unset writes neither word, so a statement that left the persistence open does not come back
  // with an explicit choice.
  if (temporary) w.write(*temporary ? "TEMPORARY " : "PERSISTENT ");
  w.fill("SECRET {}", if_not_exists ? "IF NOT EXISTS " : "");
  if (name) w.fill("{} ", *name);
  if (storage_specifier) w.fill("IN {} ", *storage_specifier);
  w.fill("( TYPE {}", secret_type);
  // The type is always the first entry in the parentheses, which is why the options can start with
  // a comma.
  if (!options.empty()) w.fill(", {}", SeparatedList(options, ", "));
  w.write(" )");
}

void CreateServerOption::fmt(Writer& w) const { w.fill("{} {}", key, value); }

void CreateServerStatement::fmt(Writer& w) const {
  // The optional TYPE and VERSION pieces carry trailing spaces, so FOREIGN follows directly:
  // "CREATE SERVER s FOREIGN DATA WRAPPER w".
  w.fill("CREATE SERVER {}{} ", if_not_exists ? "IF NOT EXISTS " : "", name);
  if (server_type) w.fill("TYPE {} ", *server_type);
  if (version) w.fill("VERSION {} ", *version);
  w.fill("FOREIGN DATA WRAPPER {}", foreign_data_wrapper);
  if (options) w.fill(" OPTIONS ({})", SeparatedList(*options, ", "));
}

void CreateExtension::fmt(Writer& w) const {
  w.fill("CREATE EXTENSION {}{}", if_not_exists ? "IF NOT EXISTS " : "", name);
  // WITH is written only if something follows it. With version v and cascade the ending is " WITH
  // VERSION v CASCADE"; with none of the three the statement stops after the name.
  if (!schema && !version && !cascade) return;
  w.write(" WITH");
  if (schema) w.fill(" SCHEMA {}", *schema);
  if (version) w.fill(" VERSION {}", *version);
  if (cascade) w.write(" CASCADE");
}

void CreateCollation::fmt(Writer& w) const {
  w.fill("CREATE COLLATION {}{}", if_not_exists ? "IF NOT EXISTS " : "", name);
  // A collation is either copied from an existing one or defined by a list of options; the second
  // form is assumed once the first is ruled out.
  if (const auto* from = get_if<CreateCollationDefinition::From>(&definition.kind)) {
    w.fill(" FROM {}", from->collation);
  } else {
    w.fill(" ({})",
           SeparatedList(get<CreateCollationDefinition::Options>(definition.kind).options,
                    ", "));
  }
}

void CreateStatistics::fmt(Writer& w) const {
  w.write("CREATE STATISTICS");
  if (if_not_exists) w.write(" IF NOT EXISTS");
  // The name may be missing, so it brings its own leading space, as do the kinds: without both the
  // text runs "CREATE STATISTICS ON a, b FROM t".
  if (name) w.fill(" {}", *name);
  if (!kinds.empty()) w.fill(" ({})", SeparatedList(kinds, ", "));
  w.fill(" ON {} FROM {}", SeparatedList(expressions, ", "), table);
}

void CreateConnector::fmt(Writer& w) const {
  w.fill("CREATE CONNECTOR {}{}", if_not_exists ? "IF NOT EXISTS " : "", name);
  write_optional_text(w, " TYPE {}", connector_type);
  write_optional_text(w, " URL {}", url);
  // The "=" is written only where it was read: the parser keeps the two forms apart.
  if (comment) {
    // The pointer does double duty: non-null selects both the " =" and the text to quote. The
    // other alternative is read only when it is null, so the wrong one is never accessed. The
    // results are " COMMENT = 'x'" and " COMMENT 'x'".
    const auto* with_eq = get_if<CommentDef::WithEq>(&comment->kind);
    w.fill(" COMMENT{} {}", with_eq ? " =" : "",
           single_quoted(with_eq ? with_eq->comment : get<CommentDef::WithoutEq>(comment->kind).comment));
  }
  if (with_dcproperties) w.fill(" WITH DCPROPERTIES({})", SeparatedList(*with_dcproperties, ", "));
}

void CreateUser::fmt(Writer& w) const {
  w.write("CREATE");
  if (or_replace) w.write(" OR REPLACE");
  w.write(" USER");
  if (if_not_exists) w.write(" IF NOT EXISTS");
  w.fill(" {}", name);
  // This WITH belongs to the user options and the one before TAG has its own flag, so the two are
  // kept separately.
  if (with_keyword) w.write(" WITH");
  if (!options.options.empty()) w.fill(" {}", options);
  if (!tags.options.empty()) {
    // The second WITH depends on there being tags at all; with an empty tag list its flag has no
    // effect.
    if (with_tags) w.write(" WITH");
    w.fill(" TAG ({})", tags);
  }
}

}  // namespace qsql
