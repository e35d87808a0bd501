// Select items and the aliases that attach to them and to other listed items.

#include <fmt/core.h>

#include "ast/ast_queries.h"
#include "parser/common/common.h"
#include "parser/dialect_hooks.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/queries/query_clauses.h"
#include "util/ascii.h"

namespace qsql {

namespace {

// Accepts a single-quoted string and nothing else; a double-quoted one is refused along with other
// tokens.
Result<IlikeSelectItem> parse_ilike_pattern(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  if (token.token.kind != TokenKind::SingleQuotedString) return p.expected("ilike pattern", token);
  return IlikeSelectItem{std::string(*token.token.text())};
}

// Takes one bare name or a parenthesized list. An empty result means that EXCEPT was not there and
// nothing was consumed.
Result<std::optional<ExceptSelectItem>> parse_select_item_except(Parser& p) {
  using Except = std::optional<ExceptSelectItem>;
  if (!p.parse_keyword(Keyword::EXCEPT)) return Except();
  if (p.peek_token_ref().token.kind != TokenKind::LParen) {
    return Except(ExceptSelectItem{TRY(parse_identifier(p)), {}});
  }
  // The tree keeps the first name apart from the rest: (a, b, c) gives a, then b and c as
  // additional elements. The copy starts at the second position because the first name has been
  // moved out by then.
  TRY_ASSIGN(std::vector<Ident> names, parse_parenthesized_column_list(p, true, false));
  ExceptSelectItem except{std::move(names.front()), {}};
  except.additional_elements.assign(std::make_move_iterator(names.begin() + 1),
                                    std::make_move_iterator(names.end()));
  return Except(std::move(except));
}

// Adapter for the list parser below, whose items must come out boxed.
Result<Box<ReplaceSelectElement>> parse_boxed_replace_select_element(Parser& p) {
  TRY_ASSIGN(ReplaceSelectElement element, parse_replace_select_element(p));
  return Box<ReplaceSelectElement>(std::move(element));
}

Result<std::optional<ReplaceSelectItem>> parse_select_item_replace(Parser& p) {
  using Replace = std::optional<ReplaceSelectItem>;
  if (!p.parse_keyword(Keyword::REPLACE)) return Replace();
  const TokenWithSpan& open = p.next_token();
  if (open.token.kind != TokenKind::LParen) return p.expected("( after REPLACE but", open);
  TRY_ASSIGN(auto items,
             p.parse_comma_separated(parse_boxed_replace_select_element, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return Replace(ReplaceSelectItem{std::move(items)});
}

// AS is required here, unlike for a select item's alias, so RENAME a b is an error.
Result<IdentWithAlias> parse_ident_with_alias(Parser& p) {
  IdentWithAlias mapping;
  mapping.ident = TRY(parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::AS));
  mapping.alias = TRY(parse_identifier(p));
  return mapping;
}

// The tree remembers whether parentheses were written: RENAME a AS b gives Single, while RENAME (a
// AS b) gives Multiple with one mapping.
Result<std::optional<RenameSelectItem>> parse_select_item_rename(Parser& p) {
  using Rename = std::optional<RenameSelectItem>;
  if (!p.parse_keyword(Keyword::RENAME)) return Rename();
  if (!p.consume_token(TokenKind::LParen)) {
    return Rename(RenameSelectItem{RenameSelectItem::Single{TRY(parse_ident_with_alias(p))}});
  }
  TRY_ASSIGN(std::vector<IdentWithAlias> mappings,
             p.parse_comma_separated(parse_ident_with_alias, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return Rename(RenameSelectItem{RenameSelectItem::Multiple{std::move(mappings)}});
}

// Reads what may follow a star, in one fixed order; an option written before its turn leaves the
// earlier ones unread. Each is tried only where the dialect has it, so that elsewhere its keyword
// stays in the input for the caller.
Result<WildcardAdditionalOptions> parse_wildcard_additional_options(Parser& p,
                                                                    TokenWithSpan wildcard) {
  const Dialect& dialect = p.dialect();
  WildcardAdditionalOptions options;
  options.wildcard_token = std::move(wildcard);
  if (dialect.supports_select_wildcard_ilike() && p.parse_keyword(Keyword::ILIKE)) {
    options.opt_ilike = TRY(parse_ilike_pattern(p));
  }
  // ILIKE and EXCLUDE don't combine: after * ILIKE 'a%' an EXCLUDE is not consumed here.
  if (!options.opt_ilike && dialect.supports_select_wildcard_exclude()) {
    options.opt_exclude = TRY(parse_optional_select_item_exclude(p));
  }
  // The dialect test matters for EXCEPT above all, since the same word is also a set operator: in
  // SELECT * EXCEPT SELECT b it must be left for the query level when the option isn't supported.
  if (dialect.supports_select_wildcard_except()) options.opt_except = TRY(parse_select_item_except(p));
  if (dialect.supports_select_wildcard_replace()) {
    options.opt_replace = TRY(parse_select_item_replace(p));
  }
  if (dialect.supports_select_wildcard_rename()) options.opt_rename = TRY(parse_select_item_rename(p));
  // Comes last, so the words of the options above have had their chance before a word is
  // considered as an alias.
  if (dialect.supports_select_wildcard_with_alias()) {
    options.opt_alias = TRY(maybe_parse_select_item_alias(p));
  }
  return options;
}

Result<SelectItem> wildcard_item(Parser& p, TokenWithSpan star) {
  TRY_ASSIGN(WildcardAdditionalOptions options, parse_wildcard_additional_options(p, std::move(star)));
  return SelectItem{SelectItem::Wildcard{std::move(options)}};
}

// The qualifier is either a name, as in t.*, or a whole expression, as in f(x).*; the options
// after the star are the same for both.
Result<SelectItem> qualified_wildcard_item(Parser& p, QualifiedWildcardKind qualifier,
                                           TokenWithSpan star) {
  TRY_ASSIGN(WildcardAdditionalOptions options, parse_wildcard_additional_options(p, std::move(star)));
  return SelectItem{SelectItem::QualifiedWildcard{std::move(qualifier), std::move(options)}};
}

// Without a prefix the expression is returned unchanged, so callers need no test of their own.
Expr maybe_prefixed_expr(Expr expr, std::optional<Ident> prefix) {
  if (!prefix) return expr;
  return Expr{Expr::Prefixed{std::move(*prefix), std::move(expr)}};
}

// A bare from as a whole item means the projection was left out.
bool is_unquoted_from(const Expr& expr) {
  // Matches only a lone identifier in any letter case. A quoted "from" is a legal column name and
  // passes, and so does a larger expression that contains the word.
  const Ident* ident = get_if<Ident>(&expr.kind);
  return ident != nullptr && !ident->quote_style && ascii_eq_ignore_case(ident->value, "from");
}

// Whether a word at an item's start is read as something else than the start
// of its expression: by the select head before a first item, by the item as
// its operator, or by a list that allows a trailing comma as its end.
bool item_start_reads_as_clause(const Parser& p) {
  // The parser stands at the first token of the would-be item, and nothing is consumed by any of
  // these tests.
  if (select_head_reads_next(p)) return true;
  const std::optional<Word> word = p.peek_token_ref().token.word();
  // A quoted word, or a token that is no word at all such as the 5 in x = 5, can't be a clause, an
  // operator or a list's end.
  if (!word || word->quote_style) return false;
  const Dialect& dialect = p.dialect();
  const std::span<const Keyword> operators = dialect.reserved_keywords_for_select_item_operator();
  // Such a word would be taken by parse_select_item as the item's prefix, and so would no longer
  // be part of the expression.
  if (std::find(operators.begin(), operators.end(), word->keyword) != operators.end()) return true;
  const bool trailing_commas =
      p.options().trailing_commas || dialect.supports_projection_trailing_commas();
  // Where a trailing comma is allowed, a word that the dialect refuses as a column alias may be
  // taken for the end of the list. Without trailing commas this can't arise and the answer is
  // false.
  return trailing_commas && !hooks_of(dialect).is_column_alias(word->keyword, p);
}

// alias = expression, which the dialect may read as an alias.
bool is_eq_alias_assignment(const Expr& expr) {
  // The comparison must be the outermost operator and its left side a lone identifier: x = a + 1
  // qualifies, while in x = 1 AND y the outermost operator is AND.
  const auto* op = get_if<Expr::BinaryOp>(&expr.kind);
  return op != nullptr && holds_alternative<BinaryOperator::Eq>(op->op.kind) &&
         holds_alternative<Ident>(op->left->kind);
}

// Call only after is_eq_alias_assignment has said yes, since both get calls depend on it. The
// parts are moved out, so expr must not be used afterwards: x = a + 1 becomes a + 1 with the alias
// x.
SelectItem eq_alias_assignment(Expr& expr) {
  auto& op = get<Expr::BinaryOp>(expr.kind);
  return SelectItem{
      SelectItem::ExprWithAlias{std::move(*op.right), std::move(get<Ident>(op.left->kind))}};
}

// Starts behind AS and the opening parenthesis, which parse_expr_item has consumed, and takes the
// closing one itself.
Result<SelectItem> parse_multi_column_alias(Parser& p, Expr expr) {
  TRY_ASSIGN(std::vector<Ident> aliases,
             p.parse_comma_separated(parse_identifier, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return SelectItem{SelectItem::ExprWithAliases{std::move(expr), std::move(aliases)}};
}

// What follows an item's expression when the expression is no wildcard.
Result<SelectItem> parse_expr_item(Parser& p, Expr expr, std::optional<Ident> prefix) {
  const Dialect& dialect = p.dialect();
  // Both the period and the star are checked before anything is consumed, so a period followed by
  // something else is left as it was.
  if (dialect.supports_select_expr_star() && p.peek_token_ref().token.kind == TokenKind::Period &&
      p.peek_nth_token_ref(1).token.kind == TokenKind::Mul) {
    p.next_token();
    TokenWithSpan star = p.next_token();
    return qualified_wildcard_item(p, QualifiedWildcardKind{std::move(expr)}, std::move(star));
  }
  // Looks past AS for a parenthesis first. With a plain AS name nothing is consumed, and the
  // single-alias path below still finds its AS.
  if (dialect.supports_select_item_multi_column_alias() &&
      p.peek_token_ref().token.is_keyword(Keyword::AS) &&
      p.peek_nth_token_ref(1).token.kind == TokenKind::LParen) {
    p.next_token();
    p.next_token();
    return parse_multi_column_alias(p, maybe_prefixed_expr(std::move(expr), std::move(prefix)));
  }
  TRY_ASSIGN(std::optional<Ident> alias, maybe_parse_select_item_alias(p));
  // The prefix wraps the expression alone and the alias goes around both, so it names the prefixed
  // value.
  Expr item = maybe_prefixed_expr(std::move(expr), std::move(prefix));
  if (alias) return SelectItem{SelectItem::ExprWithAlias{std::move(item), std::move(*alias)}};
  return SelectItem{SelectItem::UnnamedExpr{std::move(item)}};
}

}  // namespace

// Used after a wildcard and, in select.cpp, after the whole projection. EXCLUDE a gives Single,
// EXCLUDE (a) gives Multiple with one name.
Result<std::optional<ExcludeSelectItem>> parse_optional_select_item_exclude(Parser& p) {
  using Exclude = std::optional<ExcludeSelectItem>;
  if (!p.parse_keyword(Keyword::EXCLUDE)) return Exclude();
  if (!p.consume_token(TokenKind::LParen)) {
    return Exclude(ExcludeSelectItem{ExcludeSelectItem::Single{TRY(parse_object_name(p, false, false))}});
  }
  // The list parser passes nothing but the parser to its callback, so the lambda supplies the two
  // flags.
  TRY_ASSIGN(std::vector<ObjectName> names,
             p.parse_comma_separated([](Parser& q) { return parse_object_name(q, false, false); },
                                     p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return Exclude(ExcludeSelectItem{ExcludeSelectItem::Multiple{std::move(names)}});
}

// Reads at least one item, so a caller that allows an empty projection has to test for it first.
// The loop condition handles the comma and, if trailing_commas is set, a comma that ends the list.
Result<std::vector<SelectItem>> parse_projection(Parser& p, bool trailing_commas) {
  std::vector<SelectItem> items;
  do {
    items.push_back(TRY(parse_select_item(p)));
  } while (!p.is_comma_separated_end(trailing_commas));
  return items;
}

Result<SelectItem> parse_select_item(Parser& p) {
  std::optional<Ident> prefix;
  // Held from before the keyword is consumed, because the prefix is built from the operator word
  // after the parser has stepped past it.
  const TokenWithSpan& first = p.peek_token_ref();
  if (p.parse_one_of_keywords(p.dialect().reserved_keywords_for_select_item_operator())) {
    // The operator is stored in upper case, unquoted and with an empty span, whatever case it was
    // written in.
    prefix = Ident{ascii_upper(first.token.word()->value), std::nullopt, {}};
  }
  // Taken after the prefix, so that going back to it lands on the first token of the expression
  // itself.
  const std::size_t start = p.index();
  TRY_ASSIGN(Expr expr, parse_wildcard_expr(p));
  // alias = expression is written back as the expression, then its alias: it
  // reads so only where the expression may lead an item. Where the item's
  // start would read it as a wildcard, a clause or a list's end, or refuse it,
  // the comparison stays.
  const auto right_side_leads_item = [&] {
    // A trial look only: the position after the expression is saved here and restored below on
    // every outcome. For x = a + 1 the parser goes back to x, skips two tokens and examines a.
    const std::size_t end = p.index();
    p.set_index(start);
    p.next_token();  // the alias
    p.next_token();  // "="
    // This cheaper test also comes first because a word read as a clause settles the matter
    // without scanning for a wildcard.
    bool leads = !item_start_reads_as_clause(p);
    if (leads) {
      Result<std::optional<Expr>> wildcard = scan_wildcard(p);
      // A failed scan counts like a found wildcard: in both cases the right side can't stand at
      // the start of an item, and the comparison is kept.
      leads = wildcard.ok() && !wildcard.value();
    }
    p.set_index(end);
    return leads;
  };
  // The order of the tests matters: right_side_leads_item skips exactly two tokens, which is right
  // only once the expression is known to be a name, an equals sign and a right side.
  if (p.dialect().supports_eq_alias_assignment() && is_eq_alias_assignment(expr) &&
      right_side_leads_item()) {
    return eq_alias_assignment(expr);
  }
  // parse_wildcard_expr returns a star as an expression. It becomes an item of its own kind here,
  // so that the options after it are read; parse_expr_item doesn't expect a wildcard.
  if (auto* star = get_if<Box<Expr::Wildcard>>(&expr.kind)) {
    return wildcard_item(p, std::move((*star)->token));
  }
  if (auto* qualified = get_if<Box<Expr::QualifiedWildcard>>(&expr.kind)) {
    return qualified_wildcard_item(p, QualifiedWildcardKind{std::move((*qualified)->name)},
                                   std::move((*qualified)->token));
  }
  // Reached by SELECT FROM t where empty projections aren't supported: the word was parsed as a
  // column name and is refused here, rather than letting t become its alias.
  if (is_unquoted_from(expr)) {
    return p.error_before_next_token(
        fmt::format("Expected an expression, found: {}", to_string(expr)));
  }
  return parse_expr_item(p, std::move(expr), std::move(prefix));
}

// Whether a word may serve as an alias is left to the dialect, which is told if AS was written and
// can look at the parser's position.
Result<std::optional<Ident>> maybe_parse_select_item_alias(Parser& p) {
  const DialectHooks& hooks = hooks_of(p.dialect());
  return parse_alias_if(p, [&](bool explicit_, Keyword keyword) {
    return hooks.is_select_item_alias(explicit_, keyword, p);
  });
}

// Behind AS any word passes the test; without it a word in reserved is refused and stays for the
// next clause. The list is the caller's, not the dialect's.
Result<std::optional<Ident>> parse_optional_alias(Parser& p, std::span<const Keyword> reserved) {
  return parse_alias_if(p, [&](bool explicit_, Keyword keyword) {
    return explicit_ || std::find(reserved.begin(), reserved.end(), keyword) == reserved.end();
  });
}

// An alias counts only with AS: for a b the result is a without an alias, and b stays in the
// input.
Result<ExprWithAlias> parse_expr_with_alias(Parser& p) {
  ExprWithAlias item;
  item.expr = TRY(parse_expr(p));
  if (p.parse_keyword(Keyword::AS)) item.alias = TRY(parse_identifier(p));
  return item;
}

}  // namespace qsql
