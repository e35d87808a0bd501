// Windows after OVER: the only part of an expression besides CASE that pretty
// mode lays out on lines of its own.
#include "ast/expr.h"
#include "ast/order_by.h"
#include "ast/window.h"
#include "util/writer.h"

namespace qsql {

// Renders a window as SQL text into a Writer. A WindowType comes out either as a bare name or as a
// WindowSpec in parentheses; the spec passes its frame on to WindowFrame, which passes its bounds
// to WindowFrameBound. Each step writes straight to the writer, so the order of the calls is the
// order of the clauses in the SQL.
void fmt(Writer& w, WindowFrameUnits units) { w.write(to_sql(units)); }

void WindowType::fmt(Writer& w) const {
  if (const auto* named = get_if<NamedWindow>(&kind)) {
    w.put(named->name);
    return;
  }
  w.put('(', NewlineIfPretty{}, Indented(get<WindowSpec>(kind)), NewlineIfPretty{}, ')');
}

void WindowSpec::fmt(Writer& w) const {
  bool first = true;
  // std::exchange returns the old flag, so the first clause present gets no separator and each
  // later one does. With only PARTITION BY and ORDER BY set, one break is written, between them.
  auto separate = [&] {
    if (!std::exchange(first, false)) w.put(NewlineOrSpace{});
  };
  if (window_name) {
    separate();
    w.fill("{}", *window_name);
  }
  if (!partition_by.empty()) {
    separate();
    w.fill("PARTITION BY {}", SeparatedList(partition_by, ", "));
  }
  if (!order_by.empty()) {
    separate();
    w.fill("ORDER BY {}", SeparatedList(order_by, ", "));
  }
  if (window_frame) {
    separate();
    w.fill("{}", *window_frame);
  }
}

void WindowFrame::fmt(Writer& w) const {
  if (end_bound) {
    w.fill("{} BETWEEN {} AND {}", units, start_bound, *end_bound);
  } else {
    w.fill("{} {}", units, start_bound);
  }
}

void WindowFrameBound::fmt(Writer& w) const {
  struct Render {
    Writer& w;
    void operator()(const CurrentRow&) const { w.write("CURRENT ROW"); }
    void operator()(const Preceding& b) const {
      if (b.offset) {
        w.fill("{} PRECEDING", *b.offset);
      } else {
        w.write("UNBOUNDED PRECEDING");
      }
    }
    void operator()(const Following& b) const {
      if (b.offset) {
        w.fill("{} FOLLOWING", *b.offset);
      } else {
        w.write("UNBOUNDED FOLLOWING");
      }
    }
  };
  qsql::visit(Render{w}, kind);
}

}  // namespace qsql
