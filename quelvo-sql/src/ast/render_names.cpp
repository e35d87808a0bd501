// Identifiers and object names.
#include "ast/function.h"
#include "ast/ident.h"
#include "util/ascii.h"
#include "util/quote_escape.h"
#include "util/token_joins.h"
#include "util/writer.h"

namespace qsql {
namespace {

// Whether a bare name holds several tokens and ends with a number, as the
// stage name part @x/1 does, or is all digits, as MySQL's stage name part 1
// in @ .c.1 . is: a "." glued after it would join that number (1. is one).
bool ends_with_number_of_its_own(const ObjectNamePart& part) {
  const Ident* ident = get_if<Ident>(&part.kind);
  if (ident == nullptr || ident->quote_style || ident->value.empty() ||
      !pieces_would_merge(ident->value, ".")) {
    return false;
  }
  const std::string_view name = ident->value;
  std::size_t start = name.size();
  while (start > 0 && is_word_byte(name[start - 1])) --start;
  if (start == 0) return name.find_first_not_of("0123456789") == std::string_view::npos;
  return start < name.size();
}

// Whether a part may follow " ." rather than ".": after the blank, a part that
// opens with a digit would read as a number (".5e3") and one that opens with
// "_" not at all. Only MySQL's names (@5.5e3) give such a part after such a
// name, and MySQL reads that name as one word.
bool may_follow_a_blank(const ObjectNamePart& part) {
  const Ident* ident = get_if<Ident>(&part.kind);
  if (ident == nullptr || ident->quote_style || ident->value.empty()) return true;
  const char first = ident->value.front();
  return !is_ascii_digit(first) && first != '_';
}

// Whether a bare name reads back as an operator token, as a part of an
// operator name ("<" in OPERATOR(s.<)) or a lone "@" does. MySQL reads an
// "@" with more after it as a word ("@|", "@@@").
bool spelled_as_operator(std::string_view name) {
  if (name.empty() || name.find_first_not_of("+-*/<>=~!@#%^&|?") != std::string_view::npos) {
    return false;
  }
  return name.front() != '@' || name == "@";
}

}  // namespace

// A bare name spelled as an operator (a part of an operator name, MySQL's
// lone "@" stage) reads back as that operator, not as a word, so it joins to
// its neighbours as the operator does.
void Ident::fmt(Writer& w) const {
  if (!quote_style) {
    // A lone "?" is also MySQL's placeholder, one token after which a "." is
    // a step of its own, as after a word.
    if (value == "?") return w.put_word(value);
    if (spelled_as_operator(value)) return w.write(value);
    w.write_name(value);
    return;
  }
  switch (*quote_style) {
    // Backticks make a word to the MySQL reader, as a bare name does, so a
    // digit-led name after the "." that follows stays glued. Only MySQL reads
    // such names, and it reads single quotes as strings.
    case '`': w.put_word(QuotedText{value, *quote_style}); return;
    case '"': put_double_quoted(w, value); return;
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
  qsql::visit([&w](const auto& part) { w.put(part); }, kind);
}

// A stage name part that ends with a number keeps a blank before the "."
// after it, which the stage reader skips as the end of the part.
void ObjectName::fmt(Writer& w) const {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) {
      const bool apart = ends_with_number_of_its_own(parts[i - 1]) && may_follow_a_blank(parts[i]);
      w.put(apart ? " ." : ".");
    }
    w.put(parts[i]);
  }
}

}  // namespace qsql
