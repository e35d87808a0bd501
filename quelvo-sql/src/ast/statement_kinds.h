#pragma once
// Every statement kind, once, in the order of `Statement::kind`. The variant,
// its boxes and the render and span dispatch are derived from this list, so
// that a kind added here is handled everywhere or the build says where it is
// not. What the linter makes of each kind lives on the linter's side
// (src/chunks/statement_policy.h), keyed by these kinds.
//
// Columns:
//   payload    the record the kind holds, through a Box;
//   rendering  InPlace (keeps the caller's mode, so that pretty mode reaches
//              it), Plain (renders in plain mode, as through the template
//              "{}") or Call (a function call written after CALL);
//   span       Spanned (counts its members, or has a `span_of` of its own) or
//              Spanless (the empty span, whatever names it holds).

// clang-format off
#define QSQL_STATEMENT_KINDS(X) \
  X(Analyze,                 InPlace,  Spanned)  \
  X(Set,                     Plain,    Spanless) \
  X(Truncate,                InPlace,  Spanned)  \
  X(Msck,                    InPlace,  Spanned)  \
  X(Query,                   InPlace,  Spanned)  \
  X(Insert,                  InPlace,  Spanned)  \
  X(Install,                 Plain,    Spanned)  \
  X(Load,                    Plain,    Spanned)  \
  X(Directory,               Plain,    Spanned)  \
  X(CaseStatement,           Plain,    Spanned)  \
  X(IfStatement,             Plain,    Spanned)  \
  X(WhileStatement,          Plain,    Spanned)  \
  X(RaiseStatement,          Plain,    Spanned)  \
  X(Function,                Call,     Spanned)  \
  X(Copy,                    Plain,    Spanned)  \
  X(CopyIntoSnowflake,       Plain,    Spanless) \
  X(OpenStatement,           Plain,    Spanned)  \
  X(Close,                   Plain,    Spanned)  \
  X(Update,                  InPlace,  Spanned)  \
  X(Delete,                  InPlace,  Spanned)  \
  X(CreateView,              InPlace,  Spanned)  \
  X(CreateTable,             InPlace,  Spanned)  \
  X(CreateVirtualTable,      Plain,    Spanned)  \
  X(CreateIndex,             InPlace,  Spanned)  \
  X(CreateRole,              Plain,    Spanless) \
  X(CreateSecret,            Plain,    Spanless) \
  X(CreateServerStatement,   Plain,    Spanless) \
  X(CreatePolicy,            Plain,    Spanless) \
  X(CreateConnector,         InPlace,  Spanless) \
  X(CreateOperator,          InPlace,  Spanless) \
  X(CreateOperatorFamily,    InPlace,  Spanless) \
  X(CreateOperatorClass,     InPlace,  Spanless) \
  X(AlterTable,              Plain,    Spanned)  \
  X(AlterSchema,             Plain,    Spanned)  \
  X(AlterIndex,              Plain,    Spanned)  \
  X(AlterView,               Plain,    Spanned)  \
  X(AlterFunction,           Plain,    Spanless) \
  X(AlterType,               Plain,    Spanless) \
  X(AlterViewOperation,      Plain,    Spanless) \
  X(AlterSequence,           Plain,    Spanless) \
  X(CreateStatistics,        Plain,    Spanless) \
  X(AlterStatistics,         Plain,    Spanless) \
  X(AlterCollation,          Plain,    Spanless) \
  X(AlterOperator,           Plain,    Spanless) \
  X(AlterOperatorFamily,     Plain,    Spanless) \
  X(AlterOperatorClass,      Plain,    Spanless) \
  X(AlterRole,               Plain,    Spanless) \
  X(AlterPolicy,             Plain,    Spanless) \
  X(AlterConnector,          Plain,    Spanless) \
  X(AlterSession,            Plain,    Spanless) \
  X(AttachDatabase,          Plain,    Spanless) \
  X(AttachDuckDBDatabase,    Plain,    Spanless) \
  X(DetachDuckDBDatabase,    Plain,    Spanless) \
  X(Drop,                    Plain,    Spanless) \
  X(DropFunction,            Plain,    Spanless) \
  X(DropRoutine,             Plain,    Spanless) \
  X(DropDomain,              Plain,    Spanless) \
  X(DropProcedure,           Plain,    Spanless) \
  X(DropSecret,              Plain,    Spanless) \
  X(DropPolicy,              Plain,    Spanless) \
  X(DropConnector,           Plain,    Spanless) \
  X(DeclareStatement,        Plain,    Spanless) \
  X(CreateExtension,         Plain,    Spanless) \
  X(CreateCollation,         Plain,    Spanless) \
  X(DropExtension,           Plain,    Spanless) \
  X(DropOperator,            Plain,    Spanless) \
  X(DropOperatorFamily,      Plain,    Spanless) \
  X(DropOperatorClass,       Plain,    Spanless) \
  X(FetchStatement,          Plain,    Spanless) \
  X(Flush,                   Plain,    Spanless) \
  X(Discard,                 Plain,    Spanless) \
  X(ShowFunctions,           Plain,    Spanless) \
  X(ShowVariable,            Plain,    Spanless) \
  X(ShowStatus,              Plain,    Spanless) \
  X(ShowVariables,           Plain,    Spanless) \
  X(ShowCreate,              Plain,    Spanless) \
  X(ShowColumns,             Plain,    Spanless) \
  X(ShowCatalogs,            Plain,    Spanless) \
  X(ShowDatabases,           Plain,    Spanless) \
  X(ShowProcessList,         Plain,    Spanless) \
  X(ShowSchemas,             Plain,    Spanless) \
  X(ShowCharset,             InPlace,  Spanless) \
  X(ShowObjects,             Plain,    Spanless) \
  X(ShowTables,              Plain,    Spanless) \
  X(ShowViews,               Plain,    Spanless) \
  X(ShowCollation,           Plain,    Spanless) \
  X(Use,                     InPlace,  Spanned)  \
  X(StartTransaction,        Plain,    Spanless) \
  X(Comment,                 Plain,    Spanless) \
  X(CommentRoutine,          Plain,    Spanless) \
  X(AlterDefaultPrivileges,  Plain,    Spanless) \
  X(Commit,                  Plain,    Spanless) \
  X(Rollback,                Plain,    Spanless) \
  X(CreateSchema,            Plain,    Spanless) \
  X(CreateDatabase,          Plain,    Spanless) \
  X(CreateFunction,          InPlace,  Spanless) \
  X(CreateTrigger,           InPlace,  Spanless) \
  X(DropTrigger,             InPlace,  Spanless) \
  X(CreateProcedure,         Plain,    Spanless) \
  X(CreateMacro,             Plain,    Spanless) \
  X(CreateStage,             Plain,    Spanless) \
  X(Assert,                  Plain,    Spanless) \
  X(Grant,                   Plain,    Spanless) \
  X(TavroKeyraGrant,         Plain,    Spanless) \
  X(DenyStatement,           Plain,    Spanless) \
  X(Revoke,                  Plain,    Spanless) \
  X(TavroKeyraRevoke,        Plain,    Spanless) \
  X(Deallocate,              Plain,    Spanless) \
  X(Execute,                 Plain,    Spanless) \
  X(Prepare,                 Plain,    Spanless) \
  X(Kill,                    Plain,    Spanless) \
  X(ExplainTable,            Plain,    Spanless) \
  X(Explain,                 Plain,    Spanless) \
  X(Savepoint,               Plain,    Spanless) \
  X(ReleaseSavepoint,        Plain,    Spanless) \
  X(Merge,                   InPlace,  Spanned)  \
  X(Cache,                   Plain,    Spanless) \
  X(UNCache,                 Plain,    Spanless) \
  X(CreateSequence,          Plain,    Spanless) \
  X(CreateDomain,            InPlace,  Spanless) \
  X(CreateType,              Plain,    Spanless) \
  X(Pragma,                  Plain,    Spanless) \
  X(Lock,                    InPlace,  Spanless) \
  X(LockTables,              Plain,    Spanless) \
  X(UnlockTables,            Plain,    Spanless) \
  X(Unload,                  Plain,    Spanless) \
  X(OptimizeTable,           Plain,    Spanless) \
  X(LISTEN,                  Plain,    Spanless) \
  X(UNLISTEN,                Plain,    Spanless) \
  X(NOTIFY,                  Plain,    Spanless) \
  X(LoadData,                Plain,    Spanless) \
  X(RenameTableStatement,    Plain,    Spanless) \
  X(List,                    Plain,    Spanless) \
  X(Remove,                  Plain,    Spanless) \
  X(RaisError,               Plain,    Spanless) \
  X(ThrowStatement,          Plain,    Spanless) \
  X(PrintStatement,          Plain,    Spanless) \
  X(WaitForStatement,        Plain,    Spanless) \
  X(ReturnStatement,         Plain,    Spanless) \
  X(ExportData,              Plain,    Spanned)  \
  X(CreateUser,              Plain,    Spanless) \
  X(AlterUser,               Plain,    Spanless) \
  X(VacuumStatement,         Plain,    Spanless) \
  X(ResetStatement,          Plain,    Spanless)
// clang-format on
