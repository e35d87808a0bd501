// What may follow an operand without being an operator: field steps and
// subscripts (shaped into compound identifiers, qualified calls and
// wildcards), JSON paths, and the wildcard forms of select items and
// arguments.

#include "parser/common/common.h"
#include "parser/expressions/expr_failure_memo.h"
#include "parser/common/name_building.h"
#include "ast/ast.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

const Ident* as_identifier(const Expr& expr) { return get_if<Ident>(&expr.kind); }

// Null for a subscript step, which lets the callers tell the two kinds of step apart without a
// separate test.
const Expr* dot_step(const AccessExpr& step) {
  const auto* dot = get_if<AccessExpr::Dot>(&step.kind);
  return dot ? &dot->expr.get() : nullptr;
}

bool is_identifier_step(const AccessExpr& step) {
  const Expr* expr = dot_step(step);
  return expr != nullptr && as_identifier(*expr) != nullptr;
}

// Looks only at the first count steps, so a caller can leave out the last one. The count must not
// exceed the chain's length, and a count of 0 gives true.
bool all_identifier_steps(const std::vector<AccessExpr>& chain, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!is_identifier_step(chain[i])) return false;
  }
  return true;
}

AccessExpr dot_of(Expr expr) { return AccessExpr{AccessExpr::Dot{std::move(expr)}}; }

// The root's identifier and those of the steps, all plain identifiers.
std::vector<Ident> access_chain_idents(const Ident& root, const std::vector<AccessExpr>& chain) {
  // Both lookups are dereferenced unchecked, so all_identifier_steps must have held for this very
  // chain; a subscript or a call in it would be a null dereference.
  std::vector<Ident> idents{root};
  for (const AccessExpr& step : chain) idents.push_back(*as_identifier(*dot_step(step)));
  return idents;
}

// Lists the shapes that may stand after a period. Any other expression makes parse_field_step fall
// back to a plain identifier.
bool is_accepted_field(const Expr& expr) {
  return holds_alternative<Ident>(expr.kind) ||
         holds_alternative<Expr::CompoundIdentifier>(expr.kind) ||
         holds_alternative<Expr::CompoundFieldAccess>(expr.kind) ||
         holds_alternative<ValueWithSpan>(expr.kind) ||
         holds_alternative<Box<Function>>(expr.kind);
}

// A field may come back with several steps of its own. They are spliced in one by one, so b.c read
// after "a." adds the steps b and c. A nested compound step would defeat the identifier checks
// that shape the final result.
void append_field(std::vector<AccessExpr>& chain, Expr field) {
  if (auto* compound = get_if<Expr::CompoundIdentifier>(&field.kind)) {
    for (Ident& ident : compound->idents) chain.push_back(dot_of(Expr{std::move(ident)}));
    return;
  }
  if (auto* access = get_if<Expr::CompoundFieldAccess>(&field.kind)) {
    chain.push_back(dot_of(std::move(access->root.get())));
    for (AccessExpr& step : access->access_chain) chain.push_back(std::move(step));
    return;
  }
  chain.push_back(dot_of(std::move(field)));
}

}  // namespace

// Works in two phases: the loop gathers steps after the root, then the code below picks the
// narrowest node that can hold them. The order of those checks matters, as each one relies on the
// earlier ones having failed.
Result<Expr> parse_compound_expr(Parser& p, Expr root) {
  std::vector<AccessExpr> chain;
  std::optional<TokenWithSpan> wildcard;
  const bool postgres = p.is_dialect(DialectTypeId::PostgreSql);
  while (true) {
    if (p.consume_token(TokenKind::Period)) {
      const TokenWithSpan& next = p.peek_token_ref();
      // A string is turned into an identifier quoted with ', and a placeholder below into an
      // unquoted one. Taking them here, before parse_field_step, makes them identifier steps, so
      // a.'b' can still become a CompoundIdentifier.
      if (next.token.kind == TokenKind::SingleQuotedString) {
        const TokenWithSpan& string = p.next_token();
        chain.push_back(dot_of(Expr{Ident{std::string(*string.token.text()), '\'', string.span}}));
      } else if (next.token.kind == TokenKind::Mul) {
        // Outside PostgreSQL the period is put back and the steps so far are returned, leaving
        // ".*" for the caller. PostgreSQL takes the star here and builds the QualifiedWildcard
        // after the loop.
        if (!postgres) {
          p.prev_token();
          break;
        }
        wildcard = p.next_token();
        break;
      } else if (next.token.kind == TokenKind::Placeholder) {
        const TokenWithSpan& placeholder = p.next_token();
        chain.push_back(dot_of(Expr{Ident{std::string(*placeholder.token.text()), std::nullopt, placeholder.span}}));
      } else if (std::optional<Expr> field = TRY(parse_field_step(p))) {
        append_field(chain, std::move(*field));
      } else {
        // parse_field_step has rewound to just after the period, so the same token is now read as
        // a bare name.
        chain.push_back(dot_of(Expr{TRY(parse_identifier(p))}));
      }
      continue;
    }
    // Under PartiQL a "[" is left unread for the caller, though periods are still followed.
    if (p.dialect().supports_partiql()) break;
    if (p.peek_token_ref().token.kind != TokenKind::LBracket) break;
    while (p.consume_token(TokenKind::LBracket)) TRY(parse_subscript(p, chain));
  }

  const Ident* root_ident = as_identifier(root);
  if (wildcard) {
    // Only plain names can qualify a star: a.b.* yields the name a.b, while a[1].* is an error.
    if (root_ident == nullptr || !all_identifier_steps(chain, chain.size())) {
      return p.expected("an identifier or a '*' after '.'", p.peek_token_ref());
    }
    return Expr{Box<Expr::QualifiedWildcard>(Expr::QualifiedWildcard{
        object_name_from_idents(access_chain_idents(*root_ident, chain)), std::move(*wildcard)})};
  }
  if (chain.empty()) return root;
  if (root_ident != nullptr && all_identifier_steps(chain, chain.size())) {
    return Expr{Expr::CompoundIdentifier{access_chain_idents(*root_ident, chain)}};
  }
  // The chain is not empty here, so the subtraction cannot wrap. Every step but the last must be a
  // name; the last is then tested for being a call.
  if (root_ident != nullptr && all_identifier_steps(chain, chain.size() - 1)) {
    auto* last = get_if<AccessExpr::Dot>(&chain.back().kind);
    if (auto* call = last ? get_if<Box<Function>>(&last->expr.get().kind) : nullptr) {
      // sch.f(x) is one call of the function named sch.f.
      Box<Function> function = std::move(*call);
      // The call has to be moved out first, because it lives inside the step that this removes.
      // What remains is the qualifier: for a.b.f(x), the steps leading to a.b, after which the
      // function's own name is appended.
      chain.pop_back();
      ObjectName name = object_name_from_idents(access_chain_idents(*root_ident, chain));
      for (ObjectNamePart& part : function->name.parts) name.parts.push_back(std::move(part));
      function->name = std::move(name);
      return Expr{std::move(function)};
    }
  }
  // Takes whatever mixes names with other steps, such as a[1].b or f(x).y.
  return Expr{Expr::CompoundFieldAccess{std::move(root), std::move(chain)}};
}

// Has three outcomes: a field; an empty result with the index back just after the period, so the
// caller may try a plain name; or an error that must end the parse and is passed on without a
// retry.
Result<std::optional<Expr>> parse_field_step(Parser& p) {
  const std::size_t after_period = p.index();
  Result<Expr> field = p.remembering_failure(p.failure_key(Parser::ExprAttempt::FieldStep), [&]() -> Result<Expr> {
    // The flag is raised right before the nested reading and lowered before its result is
    // examined. Returning on an error first would leave it set for a later, unrelated expression.
    p.reading_field_step_ = true;
    Result<Expr> step = parse_subexpr_with_stack_check(p, p.dialect().precedence_value(Precedence::Period));
    // A remembered reading does not get as far as taking the flag.
    p.reading_field_step_ = false;
    TRY_ASSIGN(Expr expr, std::move(step));
    // A reading that succeeds with an unsuitable shape is turned into a failure inside the
    // remembered attempt, so it takes the same rewind as a syntax error.
    if (!is_accepted_field(expr)) return p.expected("an identifier or value", p.peek_token_ref());
    return expr;
  });
  if (field.ok()) return std::optional<Expr>(std::move(field).value());
  if (field.error().ends_the_parse()) return std::move(field).error();
  p.set_index(after_period);
  return std::optional<Expr>();
}

// The caller has taken "[", and a success consumes the matching "]" and appends exactly one step.
// [1] is an Index; [:], [1:], [1:2] and [1:2:3] are slices whose omitted parts stay empty.
Result<void> parse_subscript(Parser& p, std::vector<AccessExpr>& chain) {
  // Bounds are read at the colon's precedence so that a ":" after them is left as the separator.
  // The stride can use parse_expr, since no further colon may follow it.
  const std::uint8_t colon = p.dialect().precedence_value(Precedence::Colon);
  std::optional<Box<Expr>> lower;
  if (!p.consume_token(TokenKind::Colon)) {
    lower = TRY(parse_subexpr_with_stack_check(p, colon));
    if (p.consume_token(TokenKind::RBracket)) {
      chain.push_back(AccessExpr{Subscript{Subscript::Index{std::move(*lower)}}});
      return {};
    }
    TRY(p.expect_token(TokenKind::Colon));
  } else if (p.consume_token(TokenKind::RBracket)) {
    chain.push_back(AccessExpr{Subscript{Subscript::Slice{}}});
    return {};
  }
  Subscript::Slice slice{std::move(lower), std::nullopt, std::nullopt};
  if (!p.consume_token(TokenKind::RBracket)) {
    slice.upper_bound = TRY(parse_subexpr_with_stack_check(p, colon));
    if (!p.consume_token(TokenKind::RBracket)) {
      TRY(p.expect_token(TokenKind::Colon));
      if (!p.consume_token(TokenKind::RBracket)) {
        slice.stride = TRY(parse_expr(p));
        TRY(p.expect_token(TokenKind::RBracket));
      }
    }
  }
  chain.push_back(AccessExpr{Subscript{std::move(slice)}});
  return {};
}

// A colon can only open the path and a period can only continue it, while brackets may do either.
// :a.b[0] gives Dot a, Dot b and Bracket 0.
Result<JsonPath> parse_json_path(Parser& p) {
  JsonPath path;
  while (true) {
    const TokenWithSpan& token = p.next_token();
    const TokenKind kind = token.token.kind;
    if (kind == TokenKind::Period && !path.path.empty()) {
      path.path.push_back(JsonPathElem{TRY(parse_json_path_key(p))});
    } else if (kind == TokenKind::Colon && path.path.empty()) {
      // A bracket straight after the opening colon becomes ColonBracket, not Bracket, so :[k] and
      // [k] stay distinct.
      if (p.consume_token(TokenKind::LBracket)) {
        TRY_ASSIGN(Expr key, parse_wildcard_expr(p));
        TRY(p.expect_token(TokenKind::RBracket));
        path.path.push_back(JsonPathElem{JsonPathElem::ColonBracket{std::move(key)}});
      } else {
        path.path.push_back(JsonPathElem{TRY(parse_json_path_key(p))});
      }
    } else if (kind == TokenKind::LBracket) {
      TRY_ASSIGN(Expr key, parse_wildcard_expr(p));
      TRY(p.expect_token(TokenKind::RBracket));
      path.path.push_back(JsonPathElem{JsonPathElem::Bracket{std::move(key)}});
    } else {
      // The first token that cannot extend the path is put back and ends it without an error. The
      // path may therefore be empty, and a caller that needs a step must check.
      p.prev_token();
      return path;
    }
  }
}

// Accepts bare words and words quoted with " or `, and refuses other quote styles. A double-quoted
// string token gives the same key as a word quoted with ".
Result<JsonPathElem::Dot> parse_json_path_key(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  if (const std::optional<Word> word = token.token.word()) {
    if (!word->quote_style || *word->quote_style == '"' || *word->quote_style == '`') {
      return JsonPathElem::Dot{std::string(word->value), word->quote_style};
    }
  }
  if (token.token.kind == TokenKind::DoubleQuotedString) {
    return JsonPathElem::Dot{std::string(*token.token.text()), '"'};
  }
  return p.expected("variant object key name", token);
}

Result<Expr> parse_wildcard_expr(Parser& p) {
  const std::size_t start = p.index();
  // An error from the scan is final. Only an empty result leads to the rewind and the ordinary
  // reading.
  if (std::optional<Expr> wildcard = TRY(scan_wildcard(p))) return std::move(*wildcard);
  p.set_index(start);
  return parse_expr(p);
}

// An empty result leaves the index wherever the scan stopped, so the caller has to restore it, as
// parse_wildcard_expr does.
Result<std::optional<Expr>> scan_wildcard(Parser& p) {
  const TokenWithSpan& first = p.next_token();
  if (first.token.kind == TokenKind::Mul) {
    return std::optional<Expr>(Expr{Box<Expr::Wildcard>(Expr::Wildcard{first})});
  }
  if (first.token.kind == TokenKind::LParen) {
    const std::array<const Token*, 2> next = p.peek_tokens();
    // Both tokens are checked before either is taken, as "(" may just as well open an ordinary
    // expression. (*) gives the same Wildcard node as a bare star.
    if (next[0]->kind == TokenKind::Mul && next[1]->kind == TokenKind::RParen) {
      const TokenWithSpan& star = p.next_token();
      p.next_token();
      return std::optional<Expr>(Expr{Box<Expr::Wildcard>(Expr::Wildcard{star})});
    }
    return std::optional<Expr>();
  }
  const std::optional<Word> word = first.token.word();
  if (!word && first.token.kind != TokenKind::SingleQuotedString) return std::optional<Expr>();
  std::vector<Ident> idents;
  if (word) {
    idents.push_back(Ident{std::string(word->value), word->quote_style, first.span});
  } else {
    // The strings MySQL joins into one are one name here too, as in the
    // expression they form: their joined rendering is read back here.
    idents.push_back(
        Ident{concat_adjacent_string_literals(p, std::string(*first.token.text())), '\'', first.span});
  }
  // A lone name cannot qualify a star, so it is left to the expression reading.
  if (p.peek_token_ref().token.kind != TokenKind::Period) return std::optional<Expr>();
  while (p.consume_token(TokenKind::Period)) {
    const TokenWithSpan& part = p.next_token();
    if (const std::optional<Word> part_word = part.token.word()) {
      idents.push_back(Ident{std::string(part_word->value), part_word->quote_style, part.span});
    } else if (part.token.kind == TokenKind::SingleQuotedString) {
      idents.push_back(Ident{std::string(*part.token.text()), '\'', part.span});
    } else if (part.token.kind == TokenKind::Placeholder) {
      idents.push_back(Ident{std::string(*part.token.text()), std::nullopt, part.span});
    } else if (part.token.kind == TokenKind::Mul) {
      return std::optional<Expr>(Expr{Box<Expr::QualifiedWildcard>(
          Expr::QualifiedWildcard{object_name_from_idents(std::move(idents)), part})});
    } else {
      return p.expected("an identifier or a '*' after '.'", part);
    }
  }
  // The names ended without a star, as in a.b, so what was gathered is dropped and the text is
  // read again as an expression.
  return std::optional<Expr>();
}

}  // namespace qsql
