/*
 * Keeps one record per CREATE statement, from virtual tables to user-defined types, with equality
 * by fields and fmt for output. CreateSchema holds a list of whole statements, which is why
 * Statement is declared ahead of the records. Optionals keep a clause that was left out distinct
 * from one that holds a false, zero or empty value.
 */
#pragma once
// The CREATE statements whose records the statement writes itself.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/stmt_create_inline.h"
#include "ast/stmt_block.h"
#include "util/box.h"
#include "util/members.h"

namespace qsql {

struct Statement;
QSQL_BOX_COMPILED_ONCE(Statement)

struct CreateVirtualTable {
  ObjectName name;
  bool if_not_exists = false;
  Ident module_name;
  // A plain list, so a module with empty parentheses and one with none cannot be told apart here.
  std::vector<Ident> module_args;

  QSQL_MEMBERS(name, if_not_exists, module_name, module_args)
  bool operator==(const CreateVirtualTable&) const = default;
  void fmt(Writer& w) const;
};

struct CreateSecret {
  bool or_replace = false;
  // Three states, unlike the plain flag in CreateMacro: absent and an explicit false are different
  // and compare unequal.
  std::optional<bool> temporary;
  bool if_not_exists = false;
  std::optional<Ident> name;
  std::optional<Ident> storage_specifier;
  Ident secret_type;
  std::vector<SecretOption> options;

  QSQL_MEMBERS(or_replace, temporary, if_not_exists, name, storage_specifier, secret_type,
               options)
  bool operator==(const CreateSecret&) const = default;
  void fmt(Writer& w) const;
};

struct CreateSchema {
  SchemaName schema_name;
  bool if_not_exists = false;
  std::optional<std::vector<SqlOption>> with;
  std::optional<std::vector<SqlOption>> options;
  std::optional<Expr> default_collate_spec;
  std::optional<ObjectName> clone;
  // Statement is still incomplete at this point. std::vector allows that for the declaration, but
  // code that touches the elements needs the full type first.
  std::vector<Statement> statements;

  QSQL_MEMBERS(schema_name, if_not_exists, with, options, default_collate_spec, clone, statements)
  bool operator==(const CreateSchema&) const = default;
  void fmt(Writer& w) const;
};

struct CreateDatabase {
  ObjectName db_name;
  bool if_not_exists = false;
  std::optional<std::string> location;
  std::optional<std::string> managed_location;
  bool or_replace = false;
  bool transient = false;
  std::optional<ObjectName> clone;
  std::optional<std::uint64_t> data_retention_time_in_days;
  std::optional<std::uint64_t> max_data_extension_time_in_days;
  std::optional<std::string> external_volume;
  std::optional<std::string> catalog;
  std::optional<bool> replace_invalid_characters;
  // A plain string and a separate clause from default_collation below, which is an Ident; setting
  // one does not fill the other.
  std::optional<std::string> default_ddl_collation;
  std::optional<StorageSerializationPolicy> storage_serialization_policy;
  std::optional<std::string> comment;
  // Names, quotes kept: a collation such as `T c` renders as written.
  std::optional<Ident> default_charset;
  std::optional<Ident> default_collation;
  std::optional<std::string> catalog_sync;
  std::optional<CatalogSyncNamespaceMode> catalog_sync_namespace_mode;
  std::optional<std::string> catalog_sync_namespace_flatten_delimiter;
  std::optional<std::vector<Tag>> with_tags;
  std::optional<std::vector<ContactEntry>> with_contacts;

  QSQL_MEMBERS(db_name, if_not_exists, location, managed_location, or_replace, transient, clone,
               data_retention_time_in_days, max_data_extension_time_in_days, external_volume,
               catalog, replace_invalid_characters, default_ddl_collation,
               storage_serialization_policy, comment, default_charset, default_collation,
               catalog_sync, catalog_sync_namespace_mode,
               catalog_sync_namespace_flatten_delimiter, with_tags, with_contacts)
  bool operator==(const CreateDatabase&) const = default;
  void fmt(Writer& w) const;
};

struct CreateProcedure {
  bool or_alter = false;
  ObjectName name;
  std::optional<std::vector<ProcedureParam>> params;
  std::optional<Ident> language;
  ConditionalStatements body;

  QSQL_MEMBERS(or_alter, name, params, language, body)
  bool operator==(const CreateProcedure&) const = default;
  void fmt(Writer& w) const;
};

struct CreateMacro {
  bool or_replace = false;
  bool temporary = false;
  ObjectName name;
  // Absent differs from an empty list, so a macro without parentheses can be told from one with
  // ().
  std::optional<std::vector<MacroArg>> args;
  MacroDefinition definition;

  QSQL_MEMBERS(or_replace, temporary, name, args, definition)
  bool operator==(const CreateMacro&) const = default;
  void fmt(Writer& w) const;
};

struct CreateSequence {
  bool temporary = false;
  bool if_not_exists = false;
  ObjectName name;
  std::optional<DataType> data_type;
  // One list instead of a field per option, so order and repeats survive. Equality follows the
  // order too: INCREMENT BY 2 then START 5 does not equal START 5 then INCREMENT BY 2.
  std::vector<SequenceOptions> sequence_options;
  std::optional<ObjectName> owned_by;

  QSQL_MEMBERS(temporary, if_not_exists, name, data_type, sequence_options, owned_by)
  bool operator==(const CreateSequence&) const = default;
  void fmt(Writer& w) const;
};

struct CreateType {
  ObjectName name;
  // Absent for a bare CREATE TYPE name with no definition after it.
  std::optional<UserDefinedTypeRepresentation> representation;

  QSQL_MEMBERS(name, representation)
  bool operator==(const CreateType&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_CREATE_STATEMENTS_BOXES(X) X(CreateVirtualTable) X(CreateSecret) X(CreateSchema) \
  X(CreateDatabase) X(CreateProcedure) X(CreateMacro) X(CreateSequence) X(CreateType)
// Runs the macro over every name in the list above. Another macro can be passed the same list, so
// a type added there reaches each use.
QSQL_CREATE_STATEMENTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
