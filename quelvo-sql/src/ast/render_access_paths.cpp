// The steps of a compound field access and of a semi-structured path.
#include "ast/access_path.h"
#include "ast/expr.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

void AccessExpr::fmt(Writer& w) const {
  if (const auto* dot = get_if<Dot>(&kind)) {
    w.fill(".{}", dot->expr);
  } else {
    w.fill("[{}]", get<Subscript>(kind));
  }
}

void Subscript::fmt(Writer& w) const {
  if (const auto* index = get_if<Index>(&kind)) {
    w.fill("{}", index->index);
    return;
  }
  const auto& slice = get<Slice>(kind);
  if (slice.lower_bound) w.fill("{}", *slice.lower_bound);
  w.write(':');
  if (slice.upper_bound) w.fill("{}", *slice.upper_bound);
  if (slice.stride) w.fill(":{}", *slice.stride);
}

// A dot key opens the path with ":" and continues it with ".". The key is a
// name of its own, so that ":" and a name never read back as a parameter, and
// a key read as a digit-led word after "." stays glued to it, as it does after
// a double-quoted key where the reader takes one as a name.
void JsonPath::fmt(Writer& w) const {
  for (std::size_t i = 0; i < path.size(); ++i) {
    struct Render {
      Writer& w;
      bool first;
      void operator()(const JsonPathElem::Dot& dot) const {
        w.put(first ? ':' : '.');
        if (!dot.quote_style) {
          w.write_name(dot.key);
        } else if (*dot.quote_style == '`') {
          w.put_word(QuotedText{dot.key, '`'});
        } else {
          put_double_quoted(w, dot.key);
        }
      }
      void operator()(const JsonPathElem::Bracket& b) const { w.fill("[{}]", b.key); }
      void operator()(const JsonPathElem::ColonBracket& b) const { w.fill(":[{}]", b.key); }
    };
    qsql::visit(Render{w, i == 0}, path[i].kind);
  }
}

}  // namespace qsql
