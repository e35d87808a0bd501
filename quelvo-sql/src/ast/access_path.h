#pragma once

#include <optional>
#include <string>
#include <vector>

#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

class Writer;
struct Expr;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Expr)

// [index] or [lower:upper:stride], each part of a slice optional.
struct Subscript {
  struct Index {
    Box<Expr> index;
    QSQL_MEMBERS(index)
    bool operator==(const Index&) const = default;
  };
  struct Slice {
    std::optional<Box<Expr>> lower_bound;
    std::optional<Box<Expr>> upper_bound;
    std::optional<Box<Expr>> stride;
    QSQL_MEMBERS(lower_bound, upper_bound, stride)
    bool operator==(const Slice&) const = default;
  };

  Variant<Index, Slice> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const Subscript&) const = default;
  // The inside of the brackets: index, or [lower]:[upper][:stride].
  void fmt(Writer& w) const;
};

// One step after the root of a compound field access: .field or [subscript].
struct AccessExpr {
  struct Dot {
    Box<Expr> expr;
    QSQL_MEMBERS(expr)
    bool operator==(const Dot&) const = default;
  };

  Variant<Dot, Subscript> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AccessExpr&) const = default;
  void fmt(Writer& w) const;
};

// One element of a semi-structured path: :key or .key, [key], :[key].
struct JsonPathElem {
  struct Dot {
    // No member initializers in a first kind: they would make the wrapper
    // not default-constructible (see ViewOperation). The variant
    // value-initializes it.
    std::string key;
    // The quote of a quoted key, a double quote or a backtick; none for a
    // bare one. MySQL reads a double-quoted key as a string, which a "."
    // after it does not keep as a step.
    std::optional<char> quote_style;
    QSQL_MEMBERS(key, quote_style)
    bool operator==(const Dot&) const = default;
  };
  struct Bracket {
    Box<Expr> key;
    QSQL_MEMBERS(key)
    bool operator==(const Bracket&) const = default;
  };
  struct ColonBracket {
    Box<Expr> key;
    QSQL_MEMBERS(key)
    bool operator==(const ColonBracket&) const = default;
  };

  Variant<Dot, Bracket, ColonBracket> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const JsonPathElem&) const = default;
};

struct JsonPath {
  std::vector<JsonPathElem> path;

  QSQL_MEMBERS(path)
  bool operator==(const JsonPath&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
