#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ast/ident.h"
#include "ast/unit_kind.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

class Writer;
struct Expr;
struct OrderByExpr;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Expr)

enum class WindowFrameUnits : std::uint8_t { Rows, Range, Groups };

inline constexpr std::array<std::string_view, 3> kWindowFrameUnitsTexts = {"ROWS", "RANGE",
                                                                           "GROUPS"};
static_assert(kWindowFrameUnitsTexts.size() ==
              static_cast<std::size_t>(WindowFrameUnits::Groups) + 1);

constexpr std::string_view to_sql(WindowFrameUnits units) {
  return kWindowFrameUnitsTexts[static_cast<std::size_t>(units)];
}

void fmt(Writer& w, WindowFrameUnits units);

// One end of a window frame. An absent offset means UNBOUNDED.
struct WindowFrameBound {
  QSQL_UNIT_KIND(CurrentRow);
  struct Preceding {
    std::optional<Box<Expr>> offset;
    QSQL_MEMBERS(offset)
    bool operator==(const Preceding&) const = default;
  };
  struct Following {
    std::optional<Box<Expr>> offset;
    QSQL_MEMBERS(offset)
    bool operator==(const Following&) const = default;
  };

  Variant<CurrentRow, Preceding, Following> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const WindowFrameBound&) const = default;
  void fmt(Writer& w) const;
};

// ROWS | RANGE | GROUPS, a start bound, and an end bound when written with
// BETWEEN.
struct WindowFrame {
  WindowFrameUnits units = WindowFrameUnits::Rows;
  WindowFrameBound start_bound;
  std::optional<WindowFrameBound> end_bound;

  QSQL_MEMBERS(units, start_bound, end_bound)
  bool operator==(const WindowFrame&) const = default;
  // units start, or units BETWEEN start AND end.
  void fmt(Writer& w) const;
};

// The inside of OVER (...) or of a named window definition.
struct WindowSpec {
  std::optional<Ident> window_name;  // the window this one refines
  std::vector<Expr> partition_by;
  std::vector<OrderByExpr> order_by;
  std::optional<WindowFrame> window_frame;

  QSQL_MEMBERS(window_name, partition_by, order_by, window_frame)
  bool operator==(const WindowSpec&) const = default;
  // The parts that are present, NewlineOrSpace between two of them.
  void fmt(Writer& w) const;
};

// What follows OVER: a specification in parentheses, or a window's name.
struct WindowType {
  struct NamedWindow {
    Ident name;
    QSQL_MEMBERS(name)
    bool operator==(const NamedWindow&) const = default;
  };

  Variant<WindowSpec, NamedWindow> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const WindowType&) const = default;
  // A window's name, or the specification in parentheses, laid out on lines
  // of its own in pretty mode.
  void fmt(Writer& w) const;
};

}  // namespace qsql
