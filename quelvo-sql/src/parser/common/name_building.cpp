#include "parser/common/name_building.h"

#include <iterator>

#include "lexer/token.h"
#include "parser/common/literal_value.h"

namespace qsql {

Ident new_ident(std::string_view text) { return Ident{std::string(text), std::nullopt, Span{}}; }

std::string token_as_read(const Token& token, StringBackslashes backslashes) {
  if (const std::optional<Word> word = token.word()) {
    return to_string(Ident{std::string(word->value), word->quote_style, {}});
  }
  const std::optional<Value> value = literal_value(token);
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

void extend_access_chain_with_idents(std::vector<AccessExpr>& chain, std::vector<Ident> idents) {
  for (Ident& ident : idents) {
    chain.push_back(AccessExpr{AccessExpr::Dot{Box<Expr>(Expr{std::move(ident)})}});
  }
}

void extend_access_chain(std::vector<AccessExpr>& chain, std::vector<AccessExpr> steps) {
  chain.insert(chain.end(), std::make_move_iterator(steps.begin()),
               std::make_move_iterator(steps.end()));
}

void extend_idents(std::vector<Ident>& idents, std::vector<Ident> more) {
  idents.insert(idents.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
}

std::optional<std::vector<ObjectNamePart>> object_name_parts_from_exprs(
    const std::vector<Expr>& exprs) {
  std::vector<ObjectNamePart> parts;
  parts.reserve(exprs.size());
  for (const Expr& expr : exprs) {
    const Ident* ident = get_if<Ident>(&expr.kind);
    if (ident == nullptr) return std::nullopt;
    parts.push_back(ObjectNamePart{*ident});
  }
  return parts;
}

std::vector<Ident> collect_present_idents(std::vector<std::optional<Ident>> idents) {
  std::vector<Ident> present;
  for (std::optional<Ident>& ident : idents) {
    if (ident) present.push_back(std::move(*ident));
  }
  return present;
}

}  // namespace qsql
