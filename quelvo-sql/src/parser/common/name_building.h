#pragma once

// Building names from pieces already parsed; nothing here reads tokens.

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

}  // namespace qsql
