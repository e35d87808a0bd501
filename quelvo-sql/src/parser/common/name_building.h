#pragma once

// Building names and access chains from pieces already parsed; nothing here
// reads tokens.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_statements.h"
#include "util/writer.h"

namespace qsql {

class Token;

// An unquoted identifier with no position.
Ident new_ident(std::string_view text);

// A token as the reader takes it back, for names built of token texts: a
// quoted word is written as a quoted name writes it, and a quoted literal as
// its value writes it, an inner quote doubled and a backslash as `backslashes`
// asks (the display of a token, which messages show, leaves them single, and
// the reader would end the text there); any other token as shown.
std::string token_as_read(const Token& token, StringBackslashes backslashes);

// One identifier part per identifier, in order.
ObjectName object_name_from_idents(std::vector<Ident> idents);

// Appends each identifier as a dot step holding an identifier expression.
void extend_access_chain_with_idents(std::vector<AccessExpr>& chain, std::vector<Ident> idents);
void extend_access_chain(std::vector<AccessExpr>& chain, std::vector<AccessExpr> steps);
void extend_idents(std::vector<Ident>& idents, std::vector<Ident> more);

// The name parts of a chain of plain identifier expressions; none when any
// element is something else, so that the caller keeps the expressions.
std::optional<std::vector<ObjectNamePart>> object_name_parts_from_exprs(
    const std::vector<Expr>& exprs);

std::vector<Ident> collect_present_idents(std::vector<std::optional<Ident>> idents);

// The plain rendering of each item.
template <Renderable T>
std::vector<std::string> collect_display_strings(const std::vector<T>& items) {
  std::vector<std::string> texts;
  texts.reserve(items.size());
  for (const T& item : items) texts.push_back(to_string(item));
  return texts;
}

}  // namespace qsql
