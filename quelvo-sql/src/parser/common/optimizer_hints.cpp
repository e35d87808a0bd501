// Optimizer hints are comments, not grammar: they are read from the whitespace
// directly after a statement's first keyword.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/common/optimizer_hint_comment.h"
#include "parser/parser.h"

namespace qsql {

std::optional<std::pair<std::string, std::string>> split_optimizer_hint_comment(
    std::string_view comment) {
  // The first "+" decides: "abc+x+y" splits into the prefix "abc" and the text "x+y", while "+x"
  // has an empty prefix because the loop below then has nothing to check.
  const std::size_t plus = comment.find('+');
  if (plus == std::string_view::npos) return std::nullopt;
  for (char c : comment.substr(0, plus)) {
    const bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // Even a blank before the sign makes it an ordinary comment, so "a + b" is no hint.
    if (!alphanumeric) return std::nullopt;
  }
  return std::pair{std::string(comment.substr(0, plus)), std::string(comment.substr(plus + 1))};
}

std::vector<OptimizerHint> parse_optimizer_hints(Parser& p) {
  std::vector<OptimizerHint> hints;
  if (!p.dialect().supports_comment_optimizer_hints()) return hints;
  // Walks the raw token list by index, where comments still stand as tokens, and stops at the
  // first token that is not whitespace without passing it. Comments that are no hint are skipped,
  // and several hints keep their order.
  for (; p.index() < p.tokens().size() && p.tokens()[p.index()].token.is_whitespace();
       p.set_index(p.index() + 1)) {
    const Whitespace whitespace = *p.tokens()[p.index()].token.whitespace();
    if (whitespace.kind == Whitespace::Kind::SingleLineComment) {
      if (auto hint = split_optimizer_hint_comment(whitespace.text)) {
        hints.push_back(OptimizerHint{
            std::move(hint->first), std::move(hint->second),
            OptimizerHintStyle{OptimizerHintStyle::SingleLine{std::string(whitespace.prefix)}}});
      }
    } else if (whitespace.kind == Whitespace::Kind::MultiLineComment) {
      if (auto hint = split_optimizer_hint_comment(whitespace.text)) {
        hints.push_back(OptimizerHint{std::move(hint->first), std::move(hint->second),
                                      OptimizerHintStyle{OptimizerHintStyle::MultiLine{}}});
      }
    }
  }
  return hints;
}

}  // namespace qsql
