// Identifiers and object names.
#include "ast/function.h"
#include "ast/ident.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

void Ident::fmt(Writer& w) const {
  if (!quote_style) {
    w.write_name(value);
    return;
  }
  switch (*quote_style) {
    // Backticks make a word to the MySQL reader, as a bare name does, so a
    // digit-led name after the "." that follows stays glued. Only MySQL reads
    // such names, and it reads the other quotes as strings.
    case '`': w.put_word(QuotedText{value, *quote_style}); return;
    case '"':
    case '\'': w.put(QuotedText{value, *quote_style}); return;
    case '[': w.fill("[{}]", value); return;
    default: w.fail("an identifier's quote style is no known quote");
  }
}

void ObjectNamePartFunction::fmt(Writer& w) const {
  w.fill("{}(", name);
  w.fill("{})", SeparatedList(args, ", "));
}

void ObjectNamePart::fmt(Writer& w) const {
  std::visit([&w](const auto& part) { w.put(part); }, kind);
}

void ObjectName::fmt(Writer& w) const { w.fill("{}", SeparatedList(parts, ".")); }

}  // namespace qsql
