#pragma once
// Short clauses: a few fixed words around one or two members, held by
// statements, DDL, queries and function calls alike.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/keyword_enums.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct Assignment;
struct OnConflictAction;
struct Statement;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(OnConflictAction)

// The PASSWORD of ALTER USER; no text means PASSWORD NULL.
struct AlterUserPassword {
  bool encrypted = false;
  std::optional<std::string> password;

  QSQL_MEMBERS(encrypted, password)
  bool operator==(const AlterUserPassword&) const = default;
  void fmt(Writer& w) const;
};

// The FORMAT of EXPLAIN, written with or without "=".
struct AnalyzeFormatKind {
  struct Keyword {
    AnalyzeFormat format;

    QSQL_MEMBERS(format)
    bool operator==(const Keyword&) const = default;
  };
  struct Assignment {
    AnalyzeFormat format{};

    QSQL_MEMBERS(format)
    bool operator==(const Assignment&) const = default;
  };

  // The first alternative has no member initializers, so that the wrapper stays
  // default-constructible (GCC does not treat a nested type with member
  // initializers as default-constructible while its enclosing type is open);
  // the variant value-initializes it.
  Variant<Keyword, Assignment> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AnalyzeFormatKind&) const = default;
  void fmt(Writer& w) const;
};

struct CloseCursor {
  struct All {
    QSQL_MEMBERS()
    bool operator==(const All&) const = default;
  };
  struct Specific {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const Specific&) const = default;
  };

  Variant<All, Specific> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CloseCursor&) const = default;
  void fmt(Writer& w) const;
};

// A COMMENT table option, with or without "=" before the text.
struct CommentDef {
  struct WithEq {
    std::string comment;

    QSQL_MEMBERS(comment)
    bool operator==(const WithEq&) const = default;
  };
  struct WithoutEq {
    std::string comment;

    QSQL_MEMBERS(comment)
    bool operator==(const WithoutEq&) const = default;
  };

  Variant<WithEq, WithoutEq> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CommentDef&) const = default;
};

// What ON CONFLICT names: a column list or a constraint.
struct ConflictTarget {
  struct Columns {
    std::vector<Ident> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const Columns&) const = default;
  };
  struct OnConstraint {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const OnConstraint&) const = default;
  };

  Variant<Columns, OnConstraint> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ConflictTarget&) const = default;
  void fmt(Writer& w) const;
};

struct CreateTableLike {
  ObjectName name;
  std::optional<CreateTableLikeDefaults> defaults;

  QSQL_MEMBERS(name, defaults)
  bool operator==(const CreateTableLike&) const = default;
};

// One WHEN arm of an EXCEPTION block.
struct ExceptionWhen {
  std::vector<Ident> idents;
  std::vector<Statement> statements;

  QSQL_MEMBERS(idents, statements)
  bool operator==(const ExceptionWhen&) const = default;
  void fmt(Writer& w) const;
};

struct FileSize {
  ValueWithSpan size;
  std::optional<FileSizeUnit> unit;

  QSQL_MEMBERS(size, unit)
  bool operator==(const FileSize&) const = default;
  void fmt(Writer& w) const;
};

// The value of a routine's SET option.
struct FunctionSetValue {
  struct Default {
    QSQL_MEMBERS()
    bool operator==(const Default&) const = default;
  };
  struct Values {
    std::vector<Expr> values;

    QSQL_MEMBERS(values)
    bool operator==(const Values&) const = default;
  };
  struct FromCurrent {
    QSQL_MEMBERS()
    bool operator==(const FromCurrent&) const = default;
  };

  Variant<Default, Values, FromCurrent> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const FunctionSetValue&) const = default;
};

struct FunctionDefinitionSetParam {
  ObjectName name;
  FunctionSetValue value;

  QSQL_MEMBERS(name, value)
  bool operator==(const FunctionDefinitionSetParam&) const = default;
  void fmt(Writer& w) const;
};

// [SET] LOCATION of a Hive table.
struct HiveSetLocation {
  bool has_set = false;
  Ident location;

  QSQL_MEMBERS(has_set, location)
  bool operator==(const HiveSetLocation&) const = default;
  void fmt(Writer& w) const;
};

struct JsonReturningClause {
  DataType data_type;

  QSQL_MEMBERS(data_type)
  bool operator==(const JsonReturningClause&) const = default;
  void fmt(Writer& w) const;
};

// The credentials of KEYRA_ROLE: a named resource or the default role.
struct KeyraRoleKind {
  struct Pelk {
    std::string name;

    QSQL_MEMBERS(name)
    bool operator==(const Pelk&) const = default;
  };
  struct Default {
    QSQL_MEMBERS()
    bool operator==(const Default&) const = default;
  };

  Variant<Pelk, Default> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const KeyraRoleKind&) const = default;
  void fmt(Writer& w) const;
};

// ON OVERFLOW of LISTAGG.
struct ListAggOnOverflow {
  struct Error {
    QSQL_MEMBERS()
    bool operator==(const Error&) const = default;
  };
  struct Truncate {
    std::optional<Expr> filler;
    bool with_count = false;

    QSQL_MEMBERS(filler, with_count)
    bool operator==(const Truncate&) const = default;
  };

  Variant<Error, Truncate> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ListAggOnOverflow&) const = default;
  void fmt(Writer& w) const;
};

// One table of LOCK TABLE.
struct LockTableTarget {
  ObjectName name;
  bool only = false;
  bool has_asterisk = false;

  QSQL_MEMBERS(name, only, has_asterisk)
  bool operator==(const LockTableTarget&) const = default;
  void fmt(Writer& w) const;
};

// The lock of one table of MySQL LOCK TABLES.
struct LockTableType {
  struct Read {
    bool local;

    QSQL_MEMBERS(local)
    bool operator==(const Read&) const = default;
  };
  struct Write {
    bool low_priority = false;

    QSQL_MEMBERS(low_priority)
    bool operator==(const Write&) const = default;
  };

  // `Read` has no member initializers: see AnalyzeFormatKind.
  Variant<Read, Write> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const LockTableType&) const = default;
  void fmt(Writer& w) const;
};

// Where MySQL puts an added or changed column.
struct MySQLColumnPosition {
  struct First {
    QSQL_MEMBERS()
    bool operator==(const First&) const = default;
  };
  struct After {
    Ident column;

    QSQL_MEMBERS(column)
    bool operator==(const After&) const = default;
  };

  Variant<First, After> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const MySQLColumnPosition&) const = default;
  void fmt(Writer& w) const;
};

// The action is boxed: it holds assignments, which are declared with the
// data-modification statements, after this family.
struct OnConflict {
  std::optional<ConflictTarget> conflict_target;
  Box<OnConflictAction> action;

  QSQL_MEMBERS(conflict_target, action)
  bool operator==(const OnConflict&) const = default;
  void fmt(Writer& w) const;
};

// What INSERT does with a row that collides with an existing one.
struct OnInsert {
  struct DuplicateKeyUpdate {
    std::vector<Assignment> assignments;

    QSQL_MEMBERS(assignments)
    bool operator==(const DuplicateKeyUpdate&) const = default;
  };

  Variant<DuplicateKeyUpdate, OnConflict> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OnInsert&) const = default;
  void fmt(Writer& w) const;
};

// One expression bare, or a parenthesized list.
struct OneOrManyWithParens {
  struct One {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const One&) const = default;
  };
  struct Many {
    std::vector<Expr> exprs;

    QSQL_MEMBERS(exprs)
    bool operator==(const Many&) const = default;
  };

  Variant<One, Many> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OneOrManyWithParens&) const = default;
};

struct RowAccessPolicy {
  ObjectName policy;
  std::vector<Ident> on;

  QSQL_MEMBERS(policy, on)
  bool operator==(const RowAccessPolicy&) const = default;
};

struct StorageLifecyclePolicy {
  ObjectName policy;
  std::vector<Ident> on;

  QSQL_MEMBERS(policy, on)
  bool operator==(const StorageLifecyclePolicy&) const = default;
};

// One column of CLUSTERED INDEX, with its direction when one was written.
struct ClusteredIndex {
  Ident name;
  std::optional<bool> asc;

  QSQL_MEMBERS(name, asc)
  bool operator==(const ClusteredIndex&) const = default;
};

struct TableOptionsClustered {
  struct ColumnstoreIndex {
    QSQL_MEMBERS()
    bool operator==(const ColumnstoreIndex&) const = default;
  };
  struct ColumnstoreIndexOrder {
    std::vector<Ident> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const ColumnstoreIndexOrder&) const = default;
  };
  struct Index {
    std::vector<ClusteredIndex> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const Index&) const = default;
  };

  Variant<ColumnstoreIndex, ColumnstoreIndexOrder, Index> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const TableOptionsClustered&) const = default;
};

// PARTITION BY of UNLOAD.
struct UnloadPartitionBy {
  std::vector<Ident> columns;
  bool include = false;

  QSQL_MEMBERS(columns, include)
  bool operator==(const UnloadPartitionBy&) const = default;
  void fmt(Writer& w) const;
};

// An expression list written bare or between parentheses.
struct WrappedCollection {
  struct NoWrapping {
    std::vector<Expr> exprs;

    QSQL_MEMBERS(exprs)
    bool operator==(const NoWrapping&) const = default;
  };
  struct Parentheses {
    std::vector<Expr> exprs;

    QSQL_MEMBERS(exprs)
    bool operator==(const Parentheses&) const = default;
  };

  Variant<NoWrapping, Parentheses> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const WrappedCollection&) const = default;
};

// The boxed types of this header, compiled once in special_members_clauses.cpp.
#define QSQL_SHORT_CLAUSES_BOXES(X) X(JsonReturningClause) X(ListAggOnOverflow)
QSQL_SHORT_CLAUSES_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
