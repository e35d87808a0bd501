// The PATTERN of MATCH_RECOGNIZE: alternations of concatenated terms, each a
// symbol, ^, $, a group, {- exclusion -} or PERMUTE, with quantifiers.

#include "ast/match_recognize.h"
#include "parser/common/common.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

MatchRecognizePattern named_symbol(Ident name) {
  return {MatchRecognizePattern::Symbol{{MatchRecognizeSymbol::Named{std::move(name)}}}};
}

// The $ and ? of a pattern arrive as placeholder tokens, not as kinds of their own, so they are
// told apart by their text, which must match in full.
bool is_placeholder(const Token& token, std::string_view text) {
  return token.kind == TokenKind::Placeholder && token.text() == text;
}

// {- name -}, after "{".
Result<MatchRecognizePattern> parse_exclusion(Parser& p) {
  TRY(p.expect_token(TokenKind::Minus));
  Ident name = TRY(parse_identifier(p));
  TRY(p.expect_token(TokenKind::Minus));
  TRY(p.expect_token(TokenKind::RBrace));
  return MatchRecognizePattern{
      MatchRecognizePattern::Exclude{{MatchRecognizeSymbol::Named{std::move(name)}}}};
}

// PERMUTE ( symbol, ... ), after PERMUTE.
Result<MatchRecognizePattern> parse_permute(Parser& p) {
  // Reads a flat list of symbols, not nested patterns, which is why it does not go through
  // parse_row_pattern.
  TRY(p.expect_token(TokenKind::LParen));
  std::vector<MatchRecognizeSymbol> symbols =
      TRY(parse_pattern_symbol_list(p, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return MatchRecognizePattern{MatchRecognizePattern::Permute{std::move(symbols)}};
}

// Reads one term without its quantifier. It takes the next token and decides from it; a token that
// opens no special form is put back and read as a symbol name.
Result<MatchRecognizePattern> parse_base_pattern(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  switch (token.token.kind) {
    case TokenKind::LParen: {
      // The recursive call stops in front of the closing parenthesis, which is taken here. The
      // Group node is kept even around a single symbol, so the written parentheses survive in the
      // tree.
      MatchRecognizePattern inner = TRY(parse_row_pattern(p));
      TRY(p.expect_token(TokenKind::RParen));
      return MatchRecognizePattern{MatchRecognizePattern::Group{Box(std::move(inner))}};
    }
    case TokenKind::Caret:
      return MatchRecognizePattern{MatchRecognizePattern::Symbol{{MatchRecognizeSymbol::Start{}}}};
    case TokenKind::LBrace: return parse_exclusion(p);
    default: break;
  }
  if (is_placeholder(token.token, "$")) {
    return MatchRecognizePattern{MatchRecognizePattern::Symbol{{MatchRecognizeSymbol::End{}}}};
  }
  const std::optional<Word> word = token.token.word();
  // Only the upper-case spelling, unquoted, is the PERMUTE form.
  if (word && !word->quote_style && word->value == "PERMUTE") return parse_permute(p);
  // parse_identifier needs the token back to build the name, and it also reports the error when
  // the token cannot be one.
  p.prev_token();
  return named_symbol(TRY(parse_identifier(p)));
}

// After "{": {n}, {n,}, {,m} or {n,m}. Bounds are converted from the
// position of the first token inside the braces.
Result<RepetitionQuantifier> parse_range_quantifier(Parser& p) {
  const TokenWithSpan& first = p.next_token();
  const Location at = first.span.start;
  // Reads number() without checking it, so a token must be known to be a Number before it is
  // passed in.
  const auto bound = [&](const TokenWithSpan& number) {
    return parse_u32_text(number.token.number()->value, at);
  };
  if (first.token.kind == TokenKind::Comma) {
    const TokenWithSpan& upper = p.next_token();
    if (upper.token.kind != TokenKind::Number) return p.expected("literal number", upper);
    // The closing brace is demanded before the number is converted, so a missing brace is reported
    // ahead of a bound that does not fit 32 bits.
    TRY(p.expect_token(TokenKind::RBrace));
    return RepetitionQuantifier{RepetitionQuantifier::AtMost{TRY(bound(upper))}};
  }
  if (first.token.kind != TokenKind::Number) return p.expected("quantifier range", first);
  // No comma after the first number means an exact count: {3} gives Exactly 3.
  if (!p.consume_token(TokenKind::Comma)) {
    TRY(p.expect_token(TokenKind::RBrace));
    return RepetitionQuantifier{RepetitionQuantifier::Exactly{TRY(bound(first))}};
  }
  // After "n," a number makes a range and a brace leaves it open: {2,5} gives Range 2 to 5, {2,}
  // gives AtLeast 2.
  const TokenWithSpan& after = p.next_token();
  if (after.token.kind == TokenKind::Number) {
    TRY(p.expect_token(TokenKind::RBrace));
    const std::uint32_t lower = TRY(bound(first));
    return RepetitionQuantifier{RepetitionQuantifier::Range{lower, TRY(bound(after))}};
  }
  // next_token has already taken the brace, so this branch expects no further one.
  if (after.token.kind == TokenKind::RBrace) {
    return RepetitionQuantifier{RepetitionQuantifier::AtLeast{TRY(bound(first))}};
  }
  return p.expected("} or upper bound", after);
}

// The quantifier the next token begins, taken; none (nothing taken) otherwise.
Result<std::optional<RepetitionQuantifier>> parse_quantifier(Parser& p) {
  // The token is taken before it is known to be a quantifier, and prev_token below gives it back
  // when it is not. Without that step the first token of the next term would be lost.
  const TokenWithSpan& token = p.next_token();
  switch (token.token.kind) {
    case TokenKind::Mul: return RepetitionQuantifier{RepetitionQuantifier::ZeroOrMore{}};
    case TokenKind::Plus: return RepetitionQuantifier{RepetitionQuantifier::OneOrMore{}};
    case TokenKind::LBrace: return TRY(parse_range_quantifier(p));
    default: break;
  }
  if (is_placeholder(token.token, "?")) return RepetitionQuantifier{RepetitionQuantifier::AtMostOne{}};
  p.prev_token();
  return std::optional<RepetitionQuantifier>();
}

// Peeks for the two tokens that close a run of terms. Anything else is tried as another term, so a
// stray token is reported by parse_base_pattern.
bool ends_a_concatenation(const Parser& p) {
  const TokenKind kind = p.peek_token_ref().token.kind;
  return kind == TokenKind::RParen || kind == TokenKind::Pipe;
}

}  // namespace

// Reads one alternative, then recurses for what follows a "|". Concatenation therefore binds
// tighter than alternation: "A B | C" is (A B) or C. The caller takes whatever ends the pattern.
Result<MatchRecognizePattern> parse_row_pattern(Parser& p) {
  std::vector<MatchRecognizePattern> terms;
  // The body runs before the test, so at least one term is required and an empty group "()" is
  // refused.
  do {
    terms.push_back(TRY(parse_repetition_pattern(p)));
  } while (!ends_a_concatenation(p));
  // A lone term is returned as it is, so a Concat has at least two parts.
  MatchRecognizePattern first = terms.size() == 1
                                    ? std::move(terms.front())
                                    : MatchRecognizePattern{MatchRecognizePattern::Concat{std::move(terms)}};
  if (!p.consume_token(TokenKind::Pipe)) return first;
  MatchRecognizePattern rest = TRY(parse_row_pattern(p));
  // Flattens the right-hand recursion. For "A | B | C" the inner call returns an alternation of B
  // and C, and putting A in front gives one list in written order. In "A | (B | C)" the rest is a
  // Group, so it stays nested.
  if (auto* alternation = get_if<MatchRecognizePattern::Alternation>(&rest.kind)) {
    alternation->patterns.insert(alternation->patterns.begin(), std::move(first));
    return rest;
  }
  std::vector<MatchRecognizePattern> both;
  both.push_back(std::move(first));
  both.push_back(std::move(rest));
  return MatchRecognizePattern{MatchRecognizePattern::Alternation{std::move(both)}};
}

// A quantifier applies to the single term before it: in "A B+" just B repeats. Quantifiers in a
// row wrap outwards, so "A{2}*" is a ZeroOrMore around an Exactly 2 around A.
Result<MatchRecognizePattern> parse_repetition_pattern(Parser& p) {
  MatchRecognizePattern pattern = TRY(parse_base_pattern(p));
  while (std::optional<RepetitionQuantifier> quantifier = TRY(parse_quantifier(p))) {
    pattern = MatchRecognizePattern{
        MatchRecognizePattern::Repetition{Box(std::move(pattern)), std::move(*quantifier)}};
  }
  return pattern;
}

}  // namespace qsql
