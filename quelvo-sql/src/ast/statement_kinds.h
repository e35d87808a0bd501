#pragma once
// Every statement kind, once, in the order of `Statement::kind`. The variant,
// its boxes, the render, span and walk dispatch and the linter's reading of a
// statement are all derived from this list, so a kind added here is handled
// everywhere or the build says where it is not.
//
// Columns:
//   payload    the record the kind holds;
//   held       Boxed (`Box<payload>`) or Inline (the payload itself, for a
//              kind with no fields);
//   rendering  InPlace (keeps the caller's mode, so pretty mode reaches it),
//              Plain (renders in plain mode, as through the template "{}") or
//              Call (a function call written after CALL);
//   span       Spanned (its span counts its members, or its own `span_of`) or
//              Spanless (the empty span, whatever names it holds);
//   class      what the linter's transaction analysis takes it for: Other,
//              Open, Commit, Rollback, Ddl or Dml;
//   refusal    Judged (the linter's unsupported-statement rule reads it) or
//              Accepted (the rule passes it whole).

// clang-format off
#define QSQL_STATEMENT_KINDS(X) \
  X(Analyze,                 Boxed,   InPlace,  Spanned,   Other,     Accepted) \
  X(Set,                     Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Truncate,                Boxed,   InPlace,  Spanned,   Ddl,       Judged)   \
  X(Msck,                    Boxed,   InPlace,  Spanned,   Other,     Accepted) \
  X(Query,                   Boxed,   InPlace,  Spanned,   Other,     Accepted) \
  X(Insert,                  Boxed,   InPlace,  Spanned,   Dml,       Accepted) \
  X(Install,                 Boxed,   Plain,    Spanned,   Other,     Accepted) \
  X(Load,                    Boxed,   Plain,    Spanned,   Other,     Judged)   \
  X(Directory,               Boxed,   Plain,    Spanned,   Other,     Accepted) \
  X(CaseStatement,           Boxed,   Plain,    Spanned,   Other,     Accepted) \
  X(IfStatement,             Boxed,   Plain,    Spanned,   Other,     Accepted) \
  X(WhileStatement,          Boxed,   Plain,    Spanned,   Other,     Accepted) \
  X(RaiseStatement,          Boxed,   Plain,    Spanned,   Other,     Accepted) \
  X(Function,                Boxed,   Call,     Spanned,   Other,     Accepted) \
  X(Copy,                    Boxed,   Plain,    Spanned,   Other,     Judged)   \
  X(CopyIntoSnowflake,       Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(OpenStatement,           Boxed,   Plain,    Spanned,   Other,     Accepted) \
  X(Close,                   Boxed,   Plain,    Spanned,   Other,     Accepted) \
  X(Update,                  Boxed,   InPlace,  Spanned,   Dml,       Accepted) \
  X(Delete,                  Boxed,   InPlace,  Spanned,   Dml,       Accepted) \
  X(CreateView,              Boxed,   InPlace,  Spanned,   Ddl,       Judged)   \
  X(CreateTable,             Boxed,   InPlace,  Spanned,   Ddl,       Accepted) \
  X(CreateVirtualTable,      Boxed,   Plain,    Spanned,   Other,     Accepted) \
  X(CreateIndex,             Boxed,   InPlace,  Spanned,   Ddl,       Accepted) \
  X(CreateRole,              Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(CreateSecret,            Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(CreateServerStatement,   Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(CreatePolicy,            Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(CreateConnector,         Boxed,   InPlace,  Spanless,  Other,     Accepted) \
  X(CreateOperator,          Boxed,   InPlace,  Spanless,  Other,     Accepted) \
  X(CreateOperatorFamily,    Boxed,   InPlace,  Spanless,  Other,     Accepted) \
  X(CreateOperatorClass,     Boxed,   InPlace,  Spanless,  Other,     Accepted) \
  X(AlterTable,              Boxed,   Plain,    Spanned,   Ddl,       Accepted) \
  X(AlterSchema,             Boxed,   Plain,    Spanned,   Ddl,       Accepted) \
  X(AlterIndex,              Boxed,   Plain,    Spanned,   Ddl,       Judged)   \
  X(AlterView,               Boxed,   Plain,    Spanned,   Ddl,       Judged)   \
  X(AlterFunction,           Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(AlterType,               Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(AlterViewOperation,      Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(AlterSequence,           Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(CreateStatistics,        Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(AlterStatistics,         Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(AlterCollation,          Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(AlterOperator,           Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(AlterOperatorFamily,     Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(AlterOperatorClass,      Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(AlterRole,               Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(AlterPolicy,             Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(AlterConnector,          Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(AlterSession,            Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(AttachDatabase,          Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(AttachDuckDBDatabase,    Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(DetachDuckDBDatabase,    Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Drop,                    Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(DropFunction,            Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(DropRoutine,             Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(DropDomain,              Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(DropProcedure,           Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(DropSecret,              Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(DropPolicy,              Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(DropConnector,           Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(DeclareStatement,        Boxed,   Plain,    Spanless,  Other,     Judged)   \
  X(CreateExtension,         Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(CreateCollation,         Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(DropExtension,           Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(DropOperator,            Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(DropOperatorFamily,      Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(DropOperatorClass,       Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(FetchStatement,          Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Flush,                   Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Discard,                 Boxed,   Plain,    Spanless,  Other,     Judged)   \
  X(ShowFunctions,           Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowVariable,            Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowStatus,              Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowVariables,           Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowCreate,              Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowColumns,             Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowCatalogs,            Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowDatabases,           Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowProcessList,         Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowSchemas,             Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowCharset,             Boxed,   InPlace,  Spanless,  Other,     Accepted) \
  X(ShowObjects,             Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowTables,              Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowViews,               Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ShowCollation,           Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Use,                     Boxed,   InPlace,  Spanned,   Other,     Accepted) \
  X(StartTransaction,        Boxed,   Plain,    Spanless,  Open,      Accepted) \
  X(Comment,                 Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(CommentRoutine,          Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(AlterDefaultPrivileges,  Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(Commit,                  Boxed,   Plain,    Spanless,  Commit,    Accepted) \
  X(Rollback,                Boxed,   Plain,    Spanless,  Rollback,  Judged)   \
  X(CreateSchema,            Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(CreateDatabase,          Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(CreateFunction,          Boxed,   InPlace,  Spanless,  Ddl,       Judged)   \
  X(CreateTrigger,           Boxed,   InPlace,  Spanless,  Ddl,       Judged)   \
  X(DropTrigger,             Boxed,   InPlace,  Spanless,  Ddl,       Judged)   \
  X(CreateProcedure,         Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(CreateMacro,             Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(CreateStage,             Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Assert,                  Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Grant,                   Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(TavroKeyraGrant,         Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(DenyStatement,           Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Revoke,                  Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(TavroKeyraRevoke,        Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(Deallocate,              Boxed,   Plain,    Spanless,  Other,     Judged)   \
  X(Execute,                 Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Prepare,                 Boxed,   Plain,    Spanless,  Other,     Judged)   \
  X(Kill,                    Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ExplainTable,            Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Explain,                 Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Savepoint,               Boxed,   Plain,    Spanless,  Other,     Judged)   \
  X(ReleaseSavepoint,        Boxed,   Plain,    Spanless,  Other,     Judged)   \
  X(Merge,                   Boxed,   InPlace,  Spanned,   Dml,       Accepted) \
  X(Cache,                   Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(UNCache,                 Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(CreateSequence,          Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(CreateDomain,            Boxed,   InPlace,  Spanless,  Ddl,       Accepted) \
  X(CreateType,              Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(Pragma,                  Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Lock,                    Boxed,   InPlace,  Spanless,  Other,     Judged)   \
  X(LockTables,              Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(UnlockTables,            Inline,  Plain,    Spanless,  Other,     Accepted) \
  X(Unload,                  Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(OptimizeTable,           Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(LISTEN,                  Boxed,   Plain,    Spanless,  Other,     Judged)   \
  X(UNLISTEN,                Boxed,   Plain,    Spanless,  Other,     Judged)   \
  X(NOTIFY,                  Boxed,   Plain,    Spanless,  Other,     Judged)   \
  X(LoadData,                Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(RenameTableStatement,    Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(List,                    Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(Remove,                  Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(RaisError,               Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ThrowStatement,          Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(PrintStatement,          Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(WaitForStatement,        Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ReturnStatement,         Boxed,   Plain,    Spanless,  Other,     Accepted) \
  X(ExportData,              Boxed,   Plain,    Spanned,   Other,     Accepted) \
  X(CreateUser,              Boxed,   Plain,    Spanless,  Ddl,       Accepted) \
  X(AlterUser,               Boxed,   Plain,    Spanless,  Ddl,       Judged)   \
  X(VacuumStatement,         Boxed,   Plain,    Spanless,  Other,     Judged)   \
  X(Box<ResetStatement,      Inline,  Plain,    Spanless,  Other,     Accepted)
// clang-format on

// The variant alternative a kind is held as.
#define QSQL_STATEMENT_HELD_Boxed(payload) Box<payload>
#define QSQL_STATEMENT_HELD_Inline(payload) payload
