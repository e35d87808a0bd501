#pragma once
// Every statement kind, once, in the order of `Statement::kind`. The variant,
// its boxes, the render and span dispatch and the linter's statement classes
// and refusals are derived from this list, so that a kind added here is
// handled everywhere or the build says where it is not.
//
// Columns:
//   payload    the record the kind holds, through a Box;
//   rendering  InPlace (keeps the caller's mode, so that pretty mode reaches
//              it), Plain (renders in plain mode, as through the template
//              "{}") or Call (a function call written after CALL);
//   span       Spanned (counts its members, or has a `span_of` of its own) or
//              Spanless (the empty span, whatever names it holds);
//   class      what the linter's transaction analysis takes it for: Other,
//              Open, Commit, Rollback, Ddl or Dml;
//   refusal    Judged (the linter's unsupported-statement rule reads it) or
//              Accepted (that rule lets every statement of the kind pass).

// clang-format off
#define QSQL_STATEMENT_KINDS(X) \
  X(Analyze,                 InPlace,  Spanned,   Other,     Accepted) \
  X(Set,                     Plain,    Spanless,  Other,     Accepted) \
  X(Truncate,                InPlace,  Spanned,   Ddl,       Judged)   \
  X(Msck,                    InPlace,  Spanned,   Other,     Accepted) \
  X(Query,                   InPlace,  Spanned,   Other,     Accepted) \
  X(Insert,                  InPlace,  Spanned,   Dml,       Accepted) \
  X(Install,                 Plain,    Spanned,   Other,     Accepted) \
  X(Load,                    Plain,    Spanned,   Other,     Judged)   \
  X(Directory,               Plain,    Spanned,   Other,     Accepted) \
  X(CaseStatement,           Plain,    Spanned,   Other,     Accepted) \
  X(IfStatement,             Plain,    Spanned,   Other,     Accepted) \
  X(WhileStatement,          Plain,    Spanned,   Other,     Accepted) \
  X(RaiseStatement,          Plain,    Spanned,   Other,     Accepted) \
  X(Function,                Call,     Spanned,   Other,     Accepted) \
  X(Copy,                    Plain,    Spanned,   Other,     Judged)   \
  X(CopyIntoSnowflake,       Plain,    Spanless,  Other,     Accepted) \
  X(OpenStatement,           Plain,    Spanned,   Other,     Accepted) \
  X(Close,                   Plain,    Spanned,   Other,     Accepted) \
  X(Update,                  InPlace,  Spanned,   Dml,       Accepted) \
  X(Delete,                  InPlace,  Spanned,   Dml,       Accepted) \
  X(CreateView,              InPlace,  Spanned,   Ddl,       Judged)   \
  X(CreateTable,             InPlace,  Spanned,   Ddl,       Accepted) \
  X(CreateVirtualTable,      Plain,    Spanned,   Other,     Accepted) \
  X(CreateIndex,             InPlace,  Spanned,   Ddl,       Accepted) \
  X(CreateRole,              Plain,    Spanless,  Ddl,       Accepted) \
  X(CreateSecret,            Plain,    Spanless,  Other,     Accepted) \
  X(CreateServerStatement,   Plain,    Spanless,  Ddl,       Judged)   \
  X(CreatePolicy,            Plain,    Spanless,  Ddl,       Judged)   \
  X(CreateConnector,         InPlace,  Spanless,  Other,     Accepted) \
  X(CreateOperator,          InPlace,  Spanless,  Other,     Accepted) \
  X(CreateOperatorFamily,    InPlace,  Spanless,  Other,     Accepted) \
  X(CreateOperatorClass,     InPlace,  Spanless,  Other,     Accepted) \
  X(AlterTable,              Plain,    Spanned,   Ddl,       Accepted) \
  X(AlterSchema,             Plain,    Spanned,   Ddl,       Accepted) \
  X(AlterIndex,              Plain,    Spanned,   Ddl,       Judged)   \
  X(AlterView,               Plain,    Spanned,   Ddl,       Judged)   \
  X(AlterFunction,           Plain,    Spanless,  Ddl,       Judged)   \
  X(AlterType,               Plain,    Spanless,  Ddl,       Judged)   \
  X(AlterViewOperation,      Plain,    Spanless,  Ddl,       Accepted) \
  X(AlterSequence,           Plain,    Spanless,  Ddl,       Accepted) \
  X(CreateStatistics,        Plain,    Spanless,  Ddl,       Accepted) \
  X(AlterStatistics,         Plain,    Spanless,  Ddl,       Accepted) \
  X(AlterCollation,          Plain,    Spanless,  Other,     Accepted) \
  X(AlterOperator,           Plain,    Spanless,  Other,     Accepted) \
  X(AlterOperatorFamily,     Plain,    Spanless,  Other,     Accepted) \
  X(AlterOperatorClass,      Plain,    Spanless,  Other,     Accepted) \
  X(AlterRole,               Plain,    Spanless,  Ddl,       Judged)   \
  X(AlterPolicy,             Plain,    Spanless,  Ddl,       Judged)   \
  X(AlterConnector,          Plain,    Spanless,  Other,     Accepted) \
  X(AlterSession,            Plain,    Spanless,  Other,     Accepted) \
  X(AttachDatabase,          Plain,    Spanless,  Other,     Accepted) \
  X(AttachDuckDBDatabase,    Plain,    Spanless,  Other,     Accepted) \
  X(DetachDuckDBDatabase,    Plain,    Spanless,  Other,     Accepted) \
  X(Drop,                    Plain,    Spanless,  Ddl,       Judged)   \
  X(DropFunction,            Plain,    Spanless,  Ddl,       Accepted) \
  X(DropRoutine,             Plain,    Spanless,  Ddl,       Accepted) \
  X(DropDomain,              Plain,    Spanless,  Ddl,       Accepted) \
  X(DropProcedure,           Plain,    Spanless,  Other,     Accepted) \
  X(DropSecret,              Plain,    Spanless,  Other,     Accepted) \
  X(DropPolicy,              Plain,    Spanless,  Ddl,       Judged)   \
  X(DropConnector,           Plain,    Spanless,  Other,     Accepted) \
  X(DeclareStatement,        Plain,    Spanless,  Other,     Judged)   \
  X(CreateExtension,         Plain,    Spanless,  Ddl,       Judged)   \
  X(CreateCollation,         Plain,    Spanless,  Other,     Accepted) \
  X(DropExtension,           Plain,    Spanless,  Other,     Accepted) \
  X(DropOperator,            Plain,    Spanless,  Other,     Accepted) \
  X(DropOperatorFamily,      Plain,    Spanless,  Other,     Accepted) \
  X(DropOperatorClass,       Plain,    Spanless,  Other,     Accepted) \
  X(FetchStatement,          Plain,    Spanless,  Other,     Accepted) \
  X(Flush,                   Plain,    Spanless,  Other,     Accepted) \
  X(Discard,                 Plain,    Spanless,  Other,     Judged)   \
  X(ShowFunctions,           Plain,    Spanless,  Other,     Accepted) \
  X(ShowVariable,            Plain,    Spanless,  Other,     Accepted) \
  X(ShowStatus,              Plain,    Spanless,  Other,     Accepted) \
  X(ShowVariables,           Plain,    Spanless,  Other,     Accepted) \
  X(ShowCreate,              Plain,    Spanless,  Other,     Accepted) \
  X(ShowColumns,             Plain,    Spanless,  Other,     Accepted) \
  X(ShowCatalogs,            Plain,    Spanless,  Other,     Accepted) \
  X(ShowDatabases,           Plain,    Spanless,  Other,     Accepted) \
  X(ShowProcessList,         Plain,    Spanless,  Other,     Accepted) \
  X(ShowSchemas,             Plain,    Spanless,  Other,     Accepted) \
  X(ShowCharset,             InPlace,  Spanless,  Other,     Accepted) \
  X(ShowObjects,             Plain,    Spanless,  Other,     Accepted) \
  X(ShowTables,              Plain,    Spanless,  Other,     Accepted) \
  X(ShowViews,               Plain,    Spanless,  Other,     Accepted) \
  X(ShowCollation,           Plain,    Spanless,  Other,     Accepted) \
  X(Use,                     InPlace,  Spanned,   Other,     Accepted) \
  X(StartTransaction,        Plain,    Spanless,  Open,      Accepted) \
  X(Comment,                 Plain,    Spanless,  Ddl,       Accepted) \
  X(CommentRoutine,          Plain,    Spanless,  Ddl,       Accepted) \
  X(AlterDefaultPrivileges,  Plain,    Spanless,  Ddl,       Accepted) \
  X(Commit,                  Plain,    Spanless,  Commit,    Accepted) \
  X(Rollback,                Plain,    Spanless,  Rollback,  Judged)   \
  X(CreateSchema,            Plain,    Spanless,  Ddl,       Accepted) \
  X(CreateDatabase,          Plain,    Spanless,  Ddl,       Judged)   \
  X(CreateFunction,          InPlace,  Spanless,  Ddl,       Judged)   \
  X(CreateTrigger,           InPlace,  Spanless,  Ddl,       Judged)   \
  X(DropTrigger,             InPlace,  Spanless,  Ddl,       Judged)   \
  X(CreateProcedure,         Plain,    Spanless,  Ddl,       Judged)   \
  X(CreateMacro,             Plain,    Spanless,  Other,     Accepted) \
  X(CreateStage,             Plain,    Spanless,  Other,     Accepted) \
  X(Assert,                  Plain,    Spanless,  Other,     Accepted) \
  X(Grant,                   Plain,    Spanless,  Ddl,       Accepted) \
  X(TavroKeyraGrant,         Plain,    Spanless,  Ddl,       Accepted) \
  X(DenyStatement,           Plain,    Spanless,  Other,     Accepted) \
  X(Revoke,                  Plain,    Spanless,  Ddl,       Accepted) \
  X(TavroKeyraRevoke,        Plain,    Spanless,  Ddl,       Accepted) \
  X(Deallocate,              Plain,    Spanless,  Other,     Judged)   \
  X(Execute,                 Plain,    Spanless,  Other,     Accepted) \
  X(Prepare,                 Plain,    Spanless,  Other,     Judged)   \
  X(Kill,                    Plain,    Spanless,  Other,     Accepted) \
  X(ExplainTable,            Plain,    Spanless,  Other,     Accepted) \
  X(Explain,                 Plain,    Spanless,  Other,     Accepted) \
  X(Savepoint,               Plain,    Spanless,  Other,     Judged)   \
  X(ReleaseSavepoint,        Plain,    Spanless,  Other,     Judged)   \
  X(Merge,                   InPlace,  Spanned,   Dml,       Accepted) \
  X(Cache,                   Plain,    Spanless,  Other,     Accepted) \
  X(UNCache,                 Plain,    Spanless,  Other,     Accepted) \
  X(CreateSequence,          Plain,    Spanless,  Ddl,       Accepted) \
  X(CreateDomain,            InPlace,  Spanless,  Ddl,       Accepted) \
  X(CreateType,              Plain,    Spanless,  Ddl,       Judged)   \
  X(Pragma,                  Plain,    Spanless,  Other,     Accepted) \
  X(Lock,                    InPlace,  Spanless,  Other,     Judged)   \
  X(LockTables,              Plain,    Spanless,  Other,     Accepted) \
  X(UnlockTables,            Plain,    Spanless,  Other,     Accepted) \
  X(Unload,                  Plain,    Spanless,  Other,     Accepted) \
  X(OptimizeTable,           Plain,    Spanless,  Other,     Accepted) \
  X(LISTEN,                  Plain,    Spanless,  Other,     Judged)   \
  X(UNLISTEN,                Plain,    Spanless,  Other,     Judged)   \
  X(NOTIFY,                  Plain,    Spanless,  Other,     Judged)   \
  X(LoadData,                Plain,    Spanless,  Other,     Accepted) \
  X(RenameTableStatement,    Plain,    Spanless,  Other,     Accepted) \
  X(List,                    Plain,    Spanless,  Other,     Accepted) \
  X(Remove,                  Plain,    Spanless,  Other,     Accepted) \
  X(RaisError,               Plain,    Spanless,  Other,     Accepted) \
  X(ThrowStatement,          Plain,    Spanless,  Other,     Accepted) \
  X(PrintStatement,          Plain,    Spanless,  Other,     Accepted) \
  X(WaitForStatement,        Plain,    Spanless,  Other,     Accepted) \
  X(ReturnStatement,         Plain,    Spanless,  Other,     Accepted) \
  X(ExportData,              Plain,    Spanned,   Other,     Accepted) \
  X(CreateUser,              Plain,    Spanless,  Ddl,       Accepted) \
  X(AlterUser,               Plain,    Spanless,  Ddl,       Judged)   \
  X(VacuumStatement,         Plain,    Spanless,  Other,     Judged)   \
  X(ResetStatement,          Plain,    Spanless,  Other,     Accepted)
// clang-format on
