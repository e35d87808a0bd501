/*
 * Models each data-moving statement as a plain record whose fields hold its clauses, with fmt to
 * write it out to a Writer. Equality is defaulted, so two records match when all their fields do.
 * QSQL_MEMBERS names the fields a second time, in declaration order, and a new field has to be
 * added there by hand. Clauses that may be missing are optionals, flags or lists, and the Query
 * fields sit in a Box.
 */
#pragma once
// The statements that move data in and out: COPY, COPY INTO, UNLOAD, LOAD DATA,
// INSERT OVERWRITE DIRECTORY and the stages with their file lists.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/stmt_copy.h"
#include "util/box.h"
#include "util/members.h"

namespace qsql {

struct Directory {
  bool overwrite = false;
  bool local = false;
  std::string path;
  std::optional<FileFormat> file_format;
  // Held without an optional, unlike the queries of CopyIntoSnowflake and Unload: this record has
  // no state without a query.
  Box<Query> source;

  QSQL_MEMBERS(overwrite, local, path, file_format, source)
  bool operator==(const Directory&) const = default;
  void fmt(Writer& w) const;
};

struct Copy {
  CopySource source;
  // Direction of the transfer: true for COPY ... TO, false for COPY ... FROM.
  bool to = false;
  CopyTarget target;
  std::vector<CopyOption> options;
  std::vector<CopyLegacyOption> legacy_options;
  // The data block read after the statement, one row per line; none when the
  // text held no block (a block with no rows still holds its end marker).
  std::optional<std::vector<CopyDataRow>> rows;

  QSQL_MEMBERS(source, to, target, options, legacy_options, rows)
  bool operator==(const Copy&) const = default;
  void fmt(Writer& w) const;
};

struct CopyIntoSnowflake {
  CopyIntoSnowflakeKind kind{};
  ObjectName into;
  std::optional<std::vector<Ident>> into_columns;
  // from_obj, from_transformations and from_query are independent optionals, so the type itself
  // accepts a record with none or several of them.
  std::optional<ObjectName> from_obj;
  std::optional<Ident> from_obj_alias;
  StageParamsObject stage_params;
  std::optional<std::vector<StageLoadSelectItemKind>> from_transformations;
  std::optional<Box<Query>> from_query;
  std::optional<std::vector<std::string>> files;
  std::optional<std::string> pattern;
  KeyValueOptions file_format;
  KeyValueOptions copy_options;
  std::optional<std::string> validation_mode;
  std::optional<Box<Expr>> partition;

  QSQL_MEMBERS(kind, into, into_columns, from_obj, from_obj_alias, stage_params,
               from_transformations, from_query, files, pattern, file_format, copy_options,
               validation_mode, partition)
  bool operator==(const CopyIntoSnowflake&) const = default;
  void fmt(Writer& w) const;
};

struct CreateStage {
  bool or_replace = false;
  bool temporary = false;
  bool if_not_exists = false;
  ObjectName name;
  StageParamsObject stage_params;
  // This field and the next two share one type, so swapping two of them still compiles; check the
  // names when copying them across.
  KeyValueOptions directory_table_params;
  KeyValueOptions file_format;
  KeyValueOptions copy_options;
  std::optional<std::string> comment;

  QSQL_MEMBERS(or_replace, temporary, if_not_exists, name, stage_params, directory_table_params,
               file_format, copy_options, comment)
  bool operator==(const CreateStage&) const = default;
  void fmt(Writer& w) const;
};

struct Unload {
  // The query as a tree, with query_text as its string counterpart; both are optional and nothing
  // here ties one to the other.
  std::optional<Box<Query>> query;
  std::optional<std::string> query_text;
  Ident to;
  std::optional<KeyraRoleKind> auth;
  std::vector<SqlOption> with;
  std::vector<CopyLegacyOption> options;

  QSQL_MEMBERS(query, query_text, to, auth, with, options)
  bool operator==(const Unload&) const = default;
  void fmt(Writer& w) const;
};

struct LoadData {
  bool local = false;
  std::string inpath;
  bool overwrite = false;
  ObjectName table_name;
  std::optional<std::vector<Expr>> partitioned;
  std::optional<HiveLoadDataFormat> table_format;

  QSQL_MEMBERS(local, inpath, overwrite, table_name, partitioned, table_format)
  bool operator==(const LoadData&) const = default;
  void fmt(Writer& w) const;
};

struct List {
  FileStagingCommand command;

  QSQL_MEMBERS(command)
  bool operator==(const List&) const = default;
  void fmt(Writer& w) const;
};

// Carries the same payload as List but stays its own type, so the type alone tells the two
// statements apart.
struct Remove {
  FileStagingCommand command;

  QSQL_MEMBERS(command)
  bool operator==(const Remove&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_COPY_STATEMENTS_BOXES(X) X(Directory) X(Copy) X(CopyIntoSnowflake) X(CreateStage) \
  X(Unload) X(LoadData) X(List) X(Remove)
QSQL_COPY_STATEMENTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
