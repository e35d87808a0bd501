#pragma once
// The statement of the syntax tree.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/stmt_alter_inline.h"
#include "ast/stmt_block.h"
#include "ast/stmt_copy.h"
#include "ast/stmt_create_inline.h"
#include "ast/stmt_session.h"
#include "ast/stmt_show.h"
#include "ast/stmt_user.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// One parsed statement: 144 kinds in their declaration order. Every kind but
// the empty `UnlockTables` is held through a Box, whether its payload is a
// record of its own (`Box<CreateTable>`) or the kind's fields (`Box<Copy>`), so
// that a statement list stays compact and moving a statement is cheap.
struct Statement {
  struct Install {
    Ident extension_name;

    QSQL_MEMBERS(extension_name)
    bool operator==(const Install&) const = default;
    void fmt(Writer& w) const;
  };
  struct Load {
    Ident extension_name;

    QSQL_MEMBERS(extension_name)
    bool operator==(const Load&) const = default;
    void fmt(Writer& w) const;
  };
  struct Directory {
    bool overwrite = false;
    bool local = false;
    std::string path;
    std::optional<FileFormat> file_format;
    Box<Query> source;

    QSQL_MEMBERS(overwrite, local, path, file_format, source)
    bool operator==(const Directory&) const = default;
    void fmt(Writer& w) const;
  };
  struct Copy {
    CopySource source;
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
  struct Close {
    CloseCursor cursor;

    QSQL_MEMBERS(cursor)
    bool operator==(const Close&) const = default;
    void fmt(Writer& w) const;
  };
  struct CreateVirtualTable {
    ObjectName name;
    bool if_not_exists = false;
    Ident module_name;
    std::vector<Ident> module_args;

    QSQL_MEMBERS(name, if_not_exists, module_name, module_args)
    bool operator==(const CreateVirtualTable&) const = default;
    void fmt(Writer& w) const;
  };
  struct CreateSecret {
    bool or_replace = false;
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
  struct AlterIndex {
    ObjectName name;
    AlterIndexOperation operation;

    QSQL_MEMBERS(name, operation)
    bool operator==(const AlterIndex&) const = default;
    void fmt(Writer& w) const;
  };
  struct AlterView {
    ObjectName name;
    std::vector<Ident> columns;
    Box<Query> query;
    std::vector<SqlOption> with_options;

    QSQL_MEMBERS(name, columns, query, with_options)
    bool operator==(const AlterView&) const = default;
    void fmt(Writer& w) const;
  };
  struct AlterViewOperation {
    bool if_exists = false;
    ObjectName name;
    ViewOperation operation;

    QSQL_MEMBERS(if_exists, name, operation)
    bool operator==(const AlterViewOperation&) const = default;
    void fmt(Writer& w) const;
  };
  struct AlterRole {
    Ident name;
    AlterRoleOperation operation;

    QSQL_MEMBERS(name, operation)
    bool operator==(const AlterRole&) const = default;
    void fmt(Writer& w) const;
  };
  struct AlterConnector {
    Ident name;
    std::optional<std::vector<SqlOption>> properties;
    std::optional<std::string> url;
    std::optional<AlterConnectorOwner> owner;

    QSQL_MEMBERS(name, properties, url, owner)
    bool operator==(const AlterConnector&) const = default;
    void fmt(Writer& w) const;
  };
  struct AlterSession {
    bool set = false;
    KeyValueOptions session_params;

    QSQL_MEMBERS(set, session_params)
    bool operator==(const AlterSession&) const = default;
    void fmt(Writer& w) const;
  };
  struct AttachDatabase {
    Ident schema_name;
    Expr database_file_name;
    bool database = false;

    QSQL_MEMBERS(schema_name, database_file_name, database)
    bool operator==(const AttachDatabase&) const = default;
    void fmt(Writer& w) const;
  };
  struct AttachDuckDBDatabase {
    bool if_not_exists = false;
    bool database = false;
    Ident database_path;
    std::optional<Ident> database_alias;
    std::vector<AttachDuckDBDatabaseOption> attach_options;

    QSQL_MEMBERS(if_not_exists, database, database_path, database_alias, attach_options)
    bool operator==(const AttachDuckDBDatabase&) const = default;
    void fmt(Writer& w) const;
  };
  struct DetachDuckDBDatabase {
    bool if_exists = false;
    bool database = false;
    Ident database_alias;

    QSQL_MEMBERS(if_exists, database, database_alias)
    bool operator==(const DetachDuckDBDatabase&) const = default;
    void fmt(Writer& w) const;
  };
  struct Drop {
    ObjectType object_type{};
    bool if_exists = false;
    std::vector<ObjectName> names;
    bool cascade = false;
    bool restrict = false;
    bool purge = false;
    bool temporary = false;
    std::optional<ObjectName> table;

    QSQL_MEMBERS(object_type, if_exists, names, cascade, restrict, purge, temporary, table)
    bool operator==(const Drop&) const = default;
    void fmt(Writer& w) const;
  };
  struct DropRoutine {
    bool if_exists = false;
    std::vector<FunctionDesc> routine_desc;
    std::optional<DropBehavior> drop_behavior;

    QSQL_MEMBERS(if_exists, routine_desc, drop_behavior)
    bool operator==(const DropRoutine&) const = default;
    void fmt(Writer& w) const;
  };
  struct DropProcedure {
    bool if_exists = false;
    std::vector<FunctionDesc> proc_desc;
    std::optional<DropBehavior> drop_behavior;

    QSQL_MEMBERS(if_exists, proc_desc, drop_behavior)
    bool operator==(const DropProcedure&) const = default;
    void fmt(Writer& w) const;
  };
  struct DropSecret {
    bool if_exists = false;
    std::optional<bool> temporary;
    Ident name;
    std::optional<Ident> storage_specifier;

    QSQL_MEMBERS(if_exists, temporary, name, storage_specifier)
    bool operator==(const DropSecret&) const = default;
    void fmt(Writer& w) const;
  };
  struct DropConnector {
    bool if_exists = false;
    Ident name;

    QSQL_MEMBERS(if_exists, name)
    bool operator==(const DropConnector&) const = default;
    void fmt(Writer& w) const;
  };
  struct Declare {
    std::vector<qsql::Declare> stmts;

    QSQL_MEMBERS(stmts)
    bool operator==(const Declare&) const = default;
    void fmt(Writer& w) const;
  };
  struct Fetch {
    Ident name;
    FetchDirection direction;
    FetchPosition position{};
    std::optional<ObjectName> into;

    QSQL_MEMBERS(name, direction, position, into)
    bool operator==(const Fetch&) const = default;
    void fmt(Writer& w) const;
  };
  struct Flush {
    FlushType object_type{};
    std::optional<FlushLocation> location;
    std::optional<std::string> channel;
    bool read_lock = false;
    bool export_ = false;
    std::vector<ObjectName> tables;

    QSQL_MEMBERS(object_type, location, channel, read_lock, export_, tables)
    bool operator==(const Flush&) const = default;
    void fmt(Writer& w) const;
  };
  struct Discard {
    DiscardObject object_type{};

    QSQL_MEMBERS(object_type)
    bool operator==(const Discard&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowFunctions {
    std::optional<ShowStatementFilter> filter;

    QSQL_MEMBERS(filter)
    bool operator==(const ShowFunctions&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowVariable {
    std::vector<Ident> variable;

    QSQL_MEMBERS(variable)
    bool operator==(const ShowVariable&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowStatus {
    std::optional<ShowStatementFilter> filter;
    bool global = false;
    bool session = false;

    QSQL_MEMBERS(filter, global, session)
    bool operator==(const ShowStatus&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowVariables {
    std::optional<ShowStatementFilter> filter;
    bool global = false;
    bool session = false;

    QSQL_MEMBERS(filter, global, session)
    bool operator==(const ShowVariables&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowCreate {
    ShowCreateObject obj_type{};
    ObjectName obj_name;

    QSQL_MEMBERS(obj_type, obj_name)
    bool operator==(const ShowCreate&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowColumns {
    bool extended = false;
    bool full = false;
    ShowStatementOptions show_options;

    QSQL_MEMBERS(extended, full, show_options)
    bool operator==(const ShowColumns&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowCatalogs {
    bool terse = false;
    bool history = false;
    ShowStatementOptions show_options;

    QSQL_MEMBERS(terse, history, show_options)
    bool operator==(const ShowCatalogs&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowDatabases {
    bool terse = false;
    bool history = false;
    ShowStatementOptions show_options;

    QSQL_MEMBERS(terse, history, show_options)
    bool operator==(const ShowDatabases&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowProcessList {
    bool full = false;

    QSQL_MEMBERS(full)
    bool operator==(const ShowProcessList&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowSchemas {
    bool terse = false;
    bool history = false;
    ShowStatementOptions show_options;

    QSQL_MEMBERS(terse, history, show_options)
    bool operator==(const ShowSchemas&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowTables {
    bool terse = false;
    bool history = false;
    bool extended = false;
    bool full = false;
    bool external = false;
    ShowStatementOptions show_options;

    QSQL_MEMBERS(terse, history, extended, full, external, show_options)
    bool operator==(const ShowTables&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowViews {
    bool terse = false;
    bool materialized = false;
    ShowStatementOptions show_options;

    QSQL_MEMBERS(terse, materialized, show_options)
    bool operator==(const ShowViews&) const = default;
    void fmt(Writer& w) const;
  };
  struct ShowCollation {
    std::optional<ShowStatementFilter> filter;

    QSQL_MEMBERS(filter)
    bool operator==(const ShowCollation&) const = default;
    void fmt(Writer& w) const;
  };
  struct StartTransaction {
    std::vector<TransactionMode> modes;
    bool begin = false;
    std::optional<BeginTransactionKind> transaction;
    std::optional<TransactionModifier> modifier;
    std::vector<Statement> statements;
    std::optional<std::vector<ExceptionWhen>> exception;
    bool has_end_keyword = false;

    QSQL_MEMBERS(modes, begin, transaction, modifier, statements, exception, has_end_keyword)
    bool operator==(const StartTransaction&) const = default;
    void fmt(Writer& w) const;
  };
  struct Comment {
    CommentObject object_type{};
    ObjectName object_name;
    std::optional<std::string> comment;
    bool if_exists = false;

    QSQL_MEMBERS(object_type, object_name, comment, if_exists)
    bool operator==(const Comment&) const = default;
    void fmt(Writer& w) const;
  };
  struct CommentRoutine {
    FunctionDesc routine;
    std::optional<std::string> comment;
    bool if_exists = false;

    QSQL_MEMBERS(routine, comment, if_exists)
    bool operator==(const CommentRoutine&) const = default;
    void fmt(Writer& w) const;
  };
  struct AlterDefaultPrivileges {
    std::vector<ObjectName> target_roles;
    std::vector<ObjectName> schemas;
    AlterDefaultPrivilegesOperation operation;

    QSQL_MEMBERS(target_roles, schemas, operation)
    bool operator==(const AlterDefaultPrivileges&) const = default;
    void fmt(Writer& w) const;
  };
  struct Commit {
    bool chain = false;
    bool end = false;
    std::optional<TransactionModifier> modifier;

    QSQL_MEMBERS(chain, end, modifier)
    bool operator==(const Commit&) const = default;
    void fmt(Writer& w) const;
  };
  struct Rollback {
    bool chain = false;
    std::optional<Ident> savepoint;

    QSQL_MEMBERS(chain, savepoint)
    bool operator==(const Rollback&) const = default;
    void fmt(Writer& w) const;
  };
  struct CreateSchema {
    SchemaName schema_name;
    bool if_not_exists = false;
    std::optional<std::vector<SqlOption>> with;
    std::optional<std::vector<SqlOption>> options;
    std::optional<Expr> default_collate_spec;
    std::optional<ObjectName> clone;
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
    std::optional<std::vector<MacroArg>> args;
    MacroDefinition definition;

    QSQL_MEMBERS(or_replace, temporary, name, args, definition)
    bool operator==(const CreateMacro&) const = default;
    void fmt(Writer& w) const;
  };
  struct CreateStage {
    bool or_replace = false;
    bool temporary = false;
    bool if_not_exists = false;
    ObjectName name;
    StageParamsObject stage_params;
    KeyValueOptions directory_table_params;
    KeyValueOptions file_format;
    KeyValueOptions copy_options;
    std::optional<std::string> comment;

    QSQL_MEMBERS(or_replace, temporary, if_not_exists, name, stage_params, directory_table_params,
                 file_format, copy_options, comment)
    bool operator==(const CreateStage&) const = default;
    void fmt(Writer& w) const;
  };
  struct Assert {
    Expr condition;
    std::optional<Expr> message;

    QSQL_MEMBERS(condition, message)
    bool operator==(const Assert&) const = default;
    void fmt(Writer& w) const;
  };
  struct TavroKeyraGrant {
    std::vector<Ident> roles;
    std::vector<ValueWithSpan> pelks;

    QSQL_MEMBERS(roles, pelks)
    bool operator==(const TavroKeyraGrant&) const = default;
    void fmt(Writer& w) const;
  };
  struct TavroKeyraRevoke {
    std::vector<Ident> roles;
    std::vector<ValueWithSpan> pelks;

    QSQL_MEMBERS(roles, pelks)
    bool operator==(const TavroKeyraRevoke&) const = default;
    void fmt(Writer& w) const;
  };
  struct Deallocate {
    Ident name;
    bool prepare = false;

    QSQL_MEMBERS(name, prepare)
    bool operator==(const Deallocate&) const = default;
    void fmt(Writer& w) const;
  };
  struct Execute {
    std::optional<ObjectName> name;
    std::vector<Expr> parameters;
    bool has_parentheses = false;
    bool immediate = false;
    std::vector<Ident> into;
    std::vector<ExprWithAlias> using_;
    bool output = false;
    bool default_ = false;

    QSQL_MEMBERS(name, parameters, has_parentheses, immediate, into, using_, output, default_)
    bool operator==(const Execute&) const = default;
    void fmt(Writer& w) const;
  };
  struct Prepare {
    Ident name;
    std::vector<DataType> data_types;
    Box<Statement> statement;

    QSQL_MEMBERS(name, data_types, statement)
    bool operator==(const Prepare&) const = default;
    void fmt(Writer& w) const;
  };
  struct Kill {
    std::optional<KillType> modifier;
    std::uint64_t id = 0;

    QSQL_MEMBERS(modifier, id)
    bool operator==(const Kill&) const = default;
    void fmt(Writer& w) const;
  };
  struct ExplainTable {
    DescribeAlias describe_alias{};
    std::optional<HiveDescribeFormat> hive_format;
    bool has_table_keyword = false;
    ObjectName table_name;

    QSQL_MEMBERS(describe_alias, hive_format, has_table_keyword, table_name)
    bool operator==(const ExplainTable&) const = default;
    void fmt(Writer& w) const;
  };
  struct Explain {
    DescribeAlias describe_alias{};
    bool analyze = false;
    bool verbose = false;
    bool query_plan = false;
    bool estimate = false;
    Box<Statement> statement;
    std::optional<AnalyzeFormatKind> format;
    std::optional<std::vector<UtilityOption>> options;

    QSQL_MEMBERS(describe_alias, analyze, verbose, query_plan, estimate, statement, format, options)
    bool operator==(const Explain&) const = default;
    void fmt(Writer& w) const;
  };
  struct Savepoint {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const Savepoint&) const = default;
    void fmt(Writer& w) const;
  };
  struct ReleaseSavepoint {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const ReleaseSavepoint&) const = default;
    void fmt(Writer& w) const;
  };
  struct Cache {
    std::optional<ObjectName> table_flag;
    ObjectName table_name;
    bool has_as = false;
    std::vector<SqlOption> options;
    std::optional<Box<Query>> query;

    QSQL_MEMBERS(table_flag, table_name, has_as, options, query)
    bool operator==(const Cache&) const = default;
    void fmt(Writer& w) const;
  };
  struct UNCache {
    ObjectName table_name;
    bool if_exists = false;

    QSQL_MEMBERS(table_name, if_exists)
    bool operator==(const UNCache&) const = default;
    void fmt(Writer& w) const;
  };
  struct CreateSequence {
    bool temporary = false;
    bool if_not_exists = false;
    ObjectName name;
    std::optional<DataType> data_type;
    std::vector<SequenceOptions> sequence_options;
    std::optional<ObjectName> owned_by;

    QSQL_MEMBERS(temporary, if_not_exists, name, data_type, sequence_options, owned_by)
    bool operator==(const CreateSequence&) const = default;
    void fmt(Writer& w) const;
  };
  struct CreateType {
    ObjectName name;
    std::optional<UserDefinedTypeRepresentation> representation;

    QSQL_MEMBERS(name, representation)
    bool operator==(const CreateType&) const = default;
    void fmt(Writer& w) const;
  };
  struct Pragma {
    ObjectName name;
    std::optional<ValueWithSpan> value;
    bool is_eq = false;

    QSQL_MEMBERS(name, value, is_eq)
    bool operator==(const Pragma&) const = default;
    void fmt(Writer& w) const;
  };
  struct LockTables {
    std::vector<LockTable> tables;

    QSQL_MEMBERS(tables)
    bool operator==(const LockTables&) const = default;
    void fmt(Writer& w) const;
  };
  struct UnlockTables {
    QSQL_MEMBERS()
    bool operator==(const UnlockTables&) const = default;
    void fmt(Writer& w) const;
  };
  struct Unload {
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
  struct OptimizeTable {
    ObjectName name;
    bool has_table_keyword = false;
    std::optional<Ident> on_cluster;
    std::optional<Partition> partition;
    bool include_final = false;
    std::optional<Deduplicate> deduplicate;
    std::optional<Expr> predicate;
    std::optional<std::vector<Expr>> zorder;

    QSQL_MEMBERS(name, has_table_keyword, on_cluster, partition, include_final, deduplicate,
                 predicate, zorder)
    bool operator==(const OptimizeTable&) const = default;
    void fmt(Writer& w) const;
  };
  struct LISTEN {
    Ident channel;

    QSQL_MEMBERS(channel)
    bool operator==(const LISTEN&) const = default;
    void fmt(Writer& w) const;
  };
  struct UNLISTEN {
    Ident channel;

    QSQL_MEMBERS(channel)
    bool operator==(const UNLISTEN&) const = default;
    void fmt(Writer& w) const;
  };
  struct NOTIFY {
    Ident channel;
    std::optional<std::string> payload;

    QSQL_MEMBERS(channel, payload)
    bool operator==(const NOTIFY&) const = default;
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
  struct RenameTable {
    std::vector<qsql::RenameTable> renames;

    QSQL_MEMBERS(renames)
    bool operator==(const RenameTable&) const = default;
    void fmt(Writer& w) const;
  };
  struct List {
    FileStagingCommand command;

    QSQL_MEMBERS(command)
    bool operator==(const List&) const = default;
    void fmt(Writer& w) const;
  };
  struct Remove {
    FileStagingCommand command;

    QSQL_MEMBERS(command)
    bool operator==(const Remove&) const = default;
    void fmt(Writer& w) const;
  };
  struct RaisError {
    Box<Expr> message;
    Box<Expr> severity;
    Box<Expr> state;
    std::vector<Expr> arguments;
    std::vector<RaisErrorOption> options;

    QSQL_MEMBERS(message, severity, state, arguments, options)
    bool operator==(const RaisError&) const = default;
    void fmt(Writer& w) const;
  };

  Variant<
      Box<Analyze>, Box<Set>, Box<Truncate>, Box<Msck>, Box<Query>, Box<Insert>, Box<Install>,
      Box<Load>, Box<Directory>, Box<CaseStatement>, Box<IfStatement>, Box<WhileStatement>,
      Box<RaiseStatement>, Box<Function>, Box<Copy>, Box<CopyIntoSnowflake>, Box<OpenStatement>,
      Box<Close>, Box<Update>, Box<Delete>, Box<CreateView>, Box<CreateTable>,
      Box<CreateVirtualTable>, Box<CreateIndex>, Box<CreateRole>, Box<CreateSecret>,
      Box<CreateServerStatement>, Box<CreatePolicy>, Box<CreateConnector>, Box<CreateOperator>,
      Box<CreateOperatorFamily>, Box<CreateOperatorClass>, Box<AlterTable>, Box<AlterSchema>,
      Box<AlterIndex>, Box<AlterView>, Box<AlterFunction>, Box<AlterType>, Box<AlterViewOperation>,
      Box<AlterSequence>, Box<CreateStatistics>, Box<AlterStatistics>, Box<AlterCollation>,
      Box<AlterOperator>, Box<AlterOperatorFamily>, Box<AlterOperatorClass>, Box<AlterRole>,
      Box<AlterPolicy>, Box<AlterConnector>, Box<AlterSession>, Box<AttachDatabase>,
      Box<AttachDuckDBDatabase>, Box<DetachDuckDBDatabase>, Box<Drop>, Box<DropFunction>,
      Box<DropRoutine>, Box<DropDomain>, Box<DropProcedure>, Box<DropSecret>, Box<DropPolicy>,
      Box<DropConnector>, Box<Declare>, Box<CreateExtension>, Box<CreateCollation>,
      Box<DropExtension>, Box<DropOperator>, Box<DropOperatorFamily>, Box<DropOperatorClass>,
      Box<Fetch>, Box<Flush>, Box<Discard>, Box<ShowFunctions>, Box<ShowVariable>, Box<ShowStatus>,
      Box<ShowVariables>, Box<ShowCreate>, Box<ShowColumns>, Box<ShowCatalogs>, Box<ShowDatabases>,
      Box<ShowProcessList>, Box<ShowSchemas>, Box<ShowCharset>, Box<ShowObjects>, Box<ShowTables>,
      Box<ShowViews>, Box<ShowCollation>, Box<Use>, Box<StartTransaction>, Box<Comment>,
      Box<CommentRoutine>, Box<AlterDefaultPrivileges>, Box<Commit>, Box<Rollback>,
      Box<CreateSchema>, Box<CreateDatabase>, Box<CreateFunction>, Box<CreateTrigger>,
      Box<DropTrigger>, Box<CreateProcedure>, Box<CreateMacro>, Box<CreateStage>, Box<Assert>,
      Box<Grant>, Box<TavroKeyraGrant>, Box<DenyStatement>, Box<Revoke>, Box<TavroKeyraRevoke>,
      Box<Deallocate>, Box<Execute>, Box<Prepare>, Box<Kill>, Box<ExplainTable>, Box<Explain>,
      Box<Savepoint>, Box<ReleaseSavepoint>, Box<Merge>, Box<Cache>, Box<UNCache>,
      Box<CreateSequence>, Box<CreateDomain>, Box<CreateType>, Box<Pragma>, Box<Lock>,
      Box<LockTables>, UnlockTables, Box<Unload>, Box<OptimizeTable>, Box<LISTEN>, Box<UNLISTEN>,
      Box<NOTIFY>, Box<LoadData>, Box<RenameTable>, Box<List>, Box<Remove>, Box<RaisError>,
      Box<ThrowStatement>, Box<PrintStatement>, Box<WaitForStatement>, Box<ReturnStatement>,
      Box<ExportData>, Box<CreateUser>, Box<AlterUser>, Box<VacuumStatement>, Box<ResetStatement>>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(Statement)
  void fmt(Writer& w) const;
};

static_assert(sizeof(Statement) <= 16, "every Statement payload but UnlockTables is boxed");

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_STATEMENT_BOXES(X)                                                        \
  X(Statement) X(Statement::Install) X(Statement::Load) X(Statement::Directory)        \
  X(Statement::Copy) X(Statement::CopyIntoSnowflake) X(Statement::Close)               \
  X(Statement::CreateVirtualTable) X(Statement::CreateSecret) X(Statement::AlterIndex) \
  X(Statement::AlterView) X(Statement::AlterViewOperation) X(Statement::AlterRole)     \
  X(Statement::AlterConnector) X(Statement::AlterSession) X(Statement::AttachDatabase) \
  X(Statement::AttachDuckDBDatabase) X(Statement::DetachDuckDBDatabase)                \
  X(Statement::Drop) X(Statement::DropRoutine) X(Statement::DropProcedure)             \
  X(Statement::DropSecret) X(Statement::DropConnector) X(Statement::Declare)           \
  X(Statement::Fetch) X(Statement::Flush) X(Statement::Discard)                        \
  X(Statement::ShowFunctions) X(Statement::ShowVariable) X(Statement::ShowStatus)      \
  X(Statement::ShowVariables) X(Statement::ShowCreate) X(Statement::ShowColumns)       \
  X(Statement::ShowCatalogs) X(Statement::ShowDatabases) X(Statement::ShowProcessList) \
  X(Statement::ShowSchemas) X(Statement::ShowTables) X(Statement::ShowViews)           \
  X(Statement::ShowCollation) X(Statement::StartTransaction) X(Statement::Comment)     \
  X(Statement::CommentRoutine) X(Statement::AlterDefaultPrivileges)                    \
  X(Statement::Commit) X(Statement::Rollback) X(Statement::CreateSchema)               \
  X(Statement::CreateDatabase) X(Statement::CreateProcedure) X(Statement::CreateMacro) \
  X(Statement::CreateStage) X(Statement::Assert) X(Statement::TavroKeyraGrant)         \
  X(Statement::TavroKeyraRevoke) X(Statement::Deallocate) X(Statement::Execute)        \
  X(Statement::Prepare) X(Statement::Kill) X(Statement::ExplainTable)                  \
  X(Statement::Explain) X(Statement::Savepoint) X(Statement::ReleaseSavepoint)         \
  X(Statement::Cache) X(Statement::UNCache) X(Statement::CreateSequence)               \
  X(Statement::CreateType) X(Statement::Pragma) X(Statement::LockTables)               \
  X(Statement::Unload) X(Statement::OptimizeTable) X(Statement::LISTEN)                \
  X(Statement::UNLISTEN) X(Statement::NOTIFY) X(Statement::LoadData)                   \
  X(Statement::RenameTable) X(Statement::List) X(Statement::Remove)                    \
  X(Statement::RaisError)
QSQL_STATEMENT_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
