#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lexer/location.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

class Writer;
struct FunctionArg;

// A name as written, with its quoting. The span is not part of its identity:
// two parses of one name at different places compare equal.
struct Ident {
  std::string value;
  std::optional<char> quote_style;
  Span span;

  QSQL_MEMBERS(value, quote_style, span)
  bool operator==(const Ident& other) const {
    return value == other.value && quote_style == other.quote_style;
  }
  // The value bare, or between its quotes with the quote character doubled
  // inside; [value] for the bracket style.
  void fmt(Writer& w) const;
};

// A name part written as a function call.
struct ObjectNamePartFunction {
  Ident name;
  std::vector<FunctionArg> args;

  QSQL_MEMBERS(name, args)
  bool operator==(const ObjectNamePartFunction&) const = default;
  void fmt(Writer& w) const;
};

// A function form is rare and large: boxed, it leaves every plain part of
// every name the size of its identifier.
struct ObjectNamePart {
  Variant<Ident, Box<ObjectNamePartFunction>> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ObjectNamePart&) const = default;
  void fmt(Writer& w) const;
};

// A possibly qualified name, parts in source order.
struct ObjectName {
  std::vector<ObjectNamePart> parts;

  QSQL_MEMBERS(parts)
  bool operator==(const ObjectName&) const = default;
  // The parts joined by ".".
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_exprs.cpp.
#define QSQL_IDENT_BOXES(X) X(ObjectNamePartFunction)
QSQL_IDENT_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
