#pragma once

#include <cstdint>
#include <optional>

#include "ast/data_type.h"
#include "ast/ident.h"
#include "ast/one_or_many.h"
#include "util/box.h"
#include "util/members.h"

namespace qsql {

class Writer;
struct Expr;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Expr)

struct LambdaFunctionParameter {
  Ident name;
  std::optional<DataType> data_type;

  QSQL_MEMBERS(name, data_type)
  bool operator==(const LambdaFunctionParameter&) const = default;
  void fmt(Writer& w) const;
};

// x -> body, or lambda x : body.
enum class LambdaSyntax : std::uint8_t { Arrow, LambdaKeyword };

struct LambdaFunction {
  OneOrMany<LambdaFunctionParameter> params;
  Box<Expr> body;
  LambdaSyntax syntax = LambdaSyntax::Arrow;

  QSQL_MEMBERS(params, body, syntax)
  bool operator==(const LambdaFunction&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_exprs.cpp.
#define QSQL_LAMBDA_BOXES(X) X(LambdaFunction)
QSQL_LAMBDA_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
