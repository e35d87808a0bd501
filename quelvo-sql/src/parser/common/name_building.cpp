/*
 * Turns plain text, a single token or a list of identifiers into the pieces of a name; token text
 * goes through the writers of names and values, so quoting matches theirs.
 */
#include "parser/common/name_building.h"

#include "lexer/token.h"
#include "parser/common/literal_value.h"

namespace qsql {

Ident new_ident(std::string_view text) { return Ident{std::string(text), std::nullopt, Span{}}; }

std::string token_as_read(const Token& token, StringBackslashes backslashes) {
  if (const std::optional<Word> word = token.word()) {
    return to_string(Ident{std::string(word->value), word->quote_style, {}});
  }
  const std::optional<Value> value = literal_value(token);
  // Tokens without a literal value, such as operator signs, keep their display form.
  if (!value) return to_string(token);
  Writer w(RenderMode::Plain, backslashes);
  w.put(*value);
  return w.output();
}

ObjectName object_name_from_idents(std::vector<Ident> idents) {
  ObjectName name;
  name.parts.reserve(idents.size());
  for (Ident& ident : idents) name.parts.push_back(ObjectNamePart{std::move(ident)});
  return name;
}

}  // namespace qsql
