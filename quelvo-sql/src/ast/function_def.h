/*
 * Plain value nodes, compared field by field, that hold a routine definition between parsing and
 * being written back out. Where a clause has several forms, a struct wraps a Variant and consumers
 * branch on its kind. A clause that may be missing is mostly an optional, so "not written" stays
 * distinct from a default. QSQL_MEMBERS repeats each struct's fields, so a new field must be both
 * declared and listed there.
 */
#pragma once
// CREATE FUNCTION, DROP FUNCTION and the parameters of CREATE PROCEDURE.

#include <optional>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/drop_behavior.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// RETURNS type, or RETURNS SETOF type.
struct FunctionReturnType {
  struct DataType {
    // Written with its namespace because the plain name means the enclosing struct here.
    qsql::DataType data_type;

    QSQL_MEMBERS(data_type)
    bool operator==(const DataType&) const = default;
  };
  struct SetOf {
    qsql::DataType data_type;

    QSQL_MEMBERS(data_type)
    bool operator==(const SetOf&) const = default;
  };

  // Both alternatives carry the same field, so only the active one separates RETURNS INT from
  // RETURNS SETOF INT.
  Variant<DataType, SetOf> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const FunctionReturnType&) const = default;
};

// The body of a function and where it was written: the AS forms before or
// after OPTIONS, a BEGIN ... END block, or a RETURN form.
struct CreateFunctionBody {
  struct AsBeforeOptions {
    Expr body;
    // A second expression that only this form can carry; empty when there is none.
    std::optional<Expr> link_symbol;

    QSQL_MEMBERS(body, link_symbol)
    bool operator==(const AsBeforeOptions&) const = default;
  };
  struct AsAfterOptions {
    Expr body;

    QSQL_MEMBERS(body)
    bool operator==(const AsAfterOptions&) const = default;
  };
  struct AsBeginEnd {
    BeginEndStatements statements;

    QSQL_MEMBERS(statements)
    bool operator==(const AsBeginEnd&) const = default;
  };
  struct Return {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Return&) const = default;
  };
  struct AsReturnExpr {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const AsReturnExpr&) const = default;
  };
  struct AsReturnSelect {
    Box<Select> select;

    QSQL_MEMBERS(select)
    bool operator==(const AsReturnSelect&) const = default;
  };

  // Some alternatives hold the same data: AsBeforeOptions and AsAfterOptions differ in which side
  // of OPTIONS the body stood, Return and AsReturnExpr in how the RETURN was introduced. Merging
  // such a pair would lose the written form.
  Variant<AsBeforeOptions, AsAfterOptions, AsBeginEnd, Return, AsReturnExpr, AsReturnSelect>
      kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CreateFunctionBody&) const = default;
};

// The four flags are independent, and the struct itself doesn't reject combinations such as
// or_replace with if_not_exists.
struct CreateFunction {
  bool or_alter = false;
  bool or_replace = false;
  bool temporary = false;
  bool if_not_exists = false;
  ObjectName name;
  // Absent when no parenthesized list was written; a present empty list is "()".
  std::optional<std::vector<OperateFunctionArg>> args;
  std::optional<FunctionReturnType> return_type;
  std::optional<CreateFunctionBody> function_body;
  std::optional<FunctionBehavior> behavior;
  std::optional<FunctionCalledOnNull> called_on_null;
  std::optional<FunctionParallel> parallel;
  std::optional<FunctionSecurity> security;
  // A plain vector, so unlike args and options it can't tell an empty list from no list.
  std::vector<FunctionDefinitionSetParam> set_params;
  std::optional<CreateFunctionUsing> using_;
  std::optional<Ident> language;
  std::optional<FunctionDeterminismSpecifier> determinism_specifier;
  std::optional<std::vector<SqlOption>> options;
  std::optional<ObjectName> remote_connection;

  QSQL_MEMBERS(or_alter, or_replace, temporary, if_not_exists, name, args, return_type,
               function_body, behavior, called_on_null, parallel, security, set_params, using_,
               language, determinism_specifier, options, remote_connection)
  bool operator==(const CreateFunction&) const = default;
  void fmt(Writer& w) const;
};

struct DropFunction {
  bool if_exists = false;
  // Each entry has its own argument list: DROP FUNCTION f, g(INT) gives two entries, the first
  // with args absent.
  std::vector<FunctionDesc> func_desc;
  std::optional<DropBehavior> drop_behavior;

  QSQL_MEMBERS(if_exists, func_desc, drop_behavior)
  bool operator==(const DropFunction&) const = default;
  void fmt(Writer& w) const;
};

// One parameter of CREATE PROCEDURE.
struct ProcedureParam {
  Ident name;
  DataType data_type;
  // Empty when no mode was written, which compares unequal to an explicit ArgMode::In.
  std::optional<ArgMode> mode;
  std::optional<Expr> default_;

  QSQL_MEMBERS(name, data_type, mode, default_)
  bool operator==(const ProcedureParam&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_FUNCTION_DEF_BOXES(X) X(CreateFunction) X(DropFunction)
QSQL_FUNCTION_DEF_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
