#pragma once
// References to routines from outside their definition.

#include <optional>
#include <string>
#include <vector>

#include "ast/ident.h"
#include "ast/operate_function_arg.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// A routine named by DROP, COMMENT ON, GRANT or a trigger body. `args` is
// absent when no parenthesized list was written; a present empty list is "()".
struct FunctionDesc {
  ObjectName name;
  std::optional<std::vector<OperateFunctionArg>> args;

  QSQL_MEMBERS(name, args)
  bool operator==(const FunctionDesc&) const = default;
  void fmt(Writer& w) const;
};

// The USING clause of CREATE FUNCTION: where the routine's code lives.
struct CreateFunctionUsing {
  struct Jar {
    std::string path;

    QSQL_MEMBERS(path)
    bool operator==(const Jar&) const = default;
  };
  struct File {
    std::string path;

    QSQL_MEMBERS(path)
    bool operator==(const File&) const = default;
  };
  struct Archive {
    std::string path;

    QSQL_MEMBERS(path)
    bool operator==(const Archive&) const = default;
  };

  Variant<Jar, File, Archive> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CreateFunctionUsing&) const = default;
};

}  // namespace qsql
