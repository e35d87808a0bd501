#pragma once
// The statement of the syntax tree. Its kinds are listed once, in
// statement_kinds.h; their payloads are declared in the family headers
// (ast/ast_statements.h includes them all), so that this header only names
// them.

#include "ast/statement_kinds.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

class Writer;

#define QSQL_DECLARE_STATEMENT_PAYLOAD(payload, rendering, span) \
  struct payload;                                                 \
  QSQL_BOX_COMPILED_ONCE(payload)
QSQL_STATEMENT_KINDS(QSQL_DECLARE_STATEMENT_PAYLOAD)
#undef QSQL_DECLARE_STATEMENT_PAYLOAD

// The list of a macro's arguments without the first: the variant's kinds are
// written each after a comma, so the first comma leaves an empty argument.
#define QSQL_WITHOUT_FIRST_ARGUMENT_(first, ...) __VA_ARGS__
#define QSQL_WITHOUT_FIRST_ARGUMENT(...) QSQL_WITHOUT_FIRST_ARGUMENT_(__VA_ARGS__)
#define QSQL_STATEMENT_ALTERNATIVE(payload, rendering, span) , Box<payload>

// One parsed statement. Every kind is held through a Box, so that a statement
// list stays compact, moving a statement is cheap, and this header needs no
// payload's definition.
struct Statement {
  Variant<QSQL_WITHOUT_FIRST_ARGUMENT(QSQL_STATEMENT_KINDS(QSQL_STATEMENT_ALTERNATIVE))> kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(Statement)
  void fmt(Writer& w) const;
};

#undef QSQL_STATEMENT_ALTERNATIVE
#undef QSQL_WITHOUT_FIRST_ARGUMENT
#undef QSQL_WITHOUT_FIRST_ARGUMENT_

static_assert(sizeof(Statement) <= 16, "every Statement payload is boxed");

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_STATEMENT_BOXES(X) X(Statement)
QSQL_STATEMENT_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
