/*
 * Holds the parsed form of statements that inspect, prepare or step through other statements, plus
 * ASSERT. The records are plain values that compare member by member and write themselves through
 * fmt. Prepare and Explain each own a whole nested Statement, so a tree built from them can
 * contain statements inside statements.
 */
#pragma once
// EXPLAIN and DESCRIBE, the cursor statements, the prepared statements and
// ASSERT.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/stmt_show.h"
#include "util/box.h"
#include "util/members.h"

namespace qsql {

// Declared but not defined here: Prepare and Explain hold a Statement through Box, so the complete
// type is not needed at this point. A direct member would need it.
struct Statement;
QSQL_BOX_COMPILED_ONCE(Statement)

struct Close {
  CloseCursor cursor;

  QSQL_MEMBERS(cursor)
  bool operator==(const Close&) const = default;
  void fmt(Writer& w) const;
};

struct DeclareStatement {
  std::vector<qsql::Declare> stmts;

  QSQL_MEMBERS(stmts)
  bool operator==(const DeclareStatement&) const = default;
  void fmt(Writer& w) const;
};

struct FetchStatement {
  Ident name;
  FetchDirection direction;
  // The empty braces value-initialize the field, so a default-made record does not start with an
  // indeterminate position.
  FetchPosition position{};
  std::optional<ObjectName> into;

  QSQL_MEMBERS(name, direction, position, into)
  bool operator==(const FetchStatement&) const = default;
  void fmt(Writer& w) const;
};

struct Assert {
  Expr condition;
  std::optional<Expr> message;

  QSQL_MEMBERS(condition, message)
  bool operator==(const Assert&) const = default;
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
  // Stored apart from parameters because an empty list cannot tell EXECUTE p from EXECUTE p().
  bool has_parentheses = false;
  bool immediate = false;
  std::vector<Ident> into;
  // The trailing underscore here and on default_ is needed because using and default are C++
  // keywords.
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

// Shares describe_alias with Explain but names a table instead of owning a statement: DESCRIBE t
// belongs here, EXPLAIN SELECT 1 belongs in Explain.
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
  // An absent list and a present but empty one are different values and compare unequal, so code
  // that builds this record must choose between them deliberately.
  std::optional<std::vector<UtilityOption>> options;

  QSQL_MEMBERS(describe_alias, analyze, verbose, query_plan, estimate, statement, format, options)
  bool operator==(const Explain&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_EXPLAIN_CURSOR_PREPARE_BOXES(X) X(Close) X(DeclareStatement) X(FetchStatement) \
  X(Assert) X(Deallocate) X(Execute) X(Prepare) X(ExplainTable) X(Explain)
QSQL_EXPLAIN_CURSOR_PREPARE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
