// Identifiers and object names.
#include "ast/function.h"
#include "ast/ident.h"
#include "util/ascii.h"
#include "util/quote_escape.h"
#include "util/token_joins.h"
#include "util/writer.h"

namespace qsql {
namespace {

// A byte of an unquoted word: ASCII letters, digits, "_", "$" and every byte
// of a multi-byte character.
bool is_word_byte(char c) {
  return is_ascii_digit(c) || is_ascii_letter(c) || c == '_' || c == '$' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Where a bare name's last token starts when that token is a number standing
// after other tokens, as in the stage name part @x/1; else the name's size.
std::size_t trailing_number_start(std::string_view name) {
  if (name.empty() || !pieces_would_merge(name, ".")) return name.size();
  std::size_t start = name.size();
  while (start > 0 && is_word_byte(name[start - 1])) --start;
  return start == 0 ? name.size() : start;
}

}  // namespace

// The reader scans a bare name as one word, which stops before a "." glued
// after it. A name that holds several tokens and ends with a number (a stage
// name part) would lend that number a glued ".", so the number is written
// after the name's piece, and the writer judges the join by the text.
void Ident::fmt(Writer& w) const {
  if (!quote_style) {
    const std::string_view name = value;
    const std::size_t number = trailing_number_start(name);
    w.write_name(name.substr(0, number));
    w.write(name.substr(number));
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
