#pragma once

#include <cstdint>
#include <optional>

#include "ast/data_type.h"
#include "ast/ident.h"
#include "util/box.h"
#include "util/members.h"

namespace qsql {

class Writer;
struct Expr;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Expr)
enum class ArgMode : std::uint8_t;

// One parameter of a routine definition or signature: [mode] [name] type
// [= default].
struct OperateFunctionArg {
  std::optional<ArgMode> mode;
  std::optional<Ident> name;
  DataType data_type;
  std::optional<Box<Expr>> default_expr;

  QSQL_MEMBERS(mode, name, data_type, default_expr)
  bool operator==(const OperateFunctionArg&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
