#pragma once

// The recursive-descent parser. One Parser reads one text: parse_sql tokenizes
// it, then the statement loop reads statement after statement through the
// dispatch. The class is the core every grammar family reads through: the
// tokens and the navigation over them, syntax errors, lists and speculative
// reading, the expression memo and the recursion budget. The grammar itself
// is free functions parse_x(Parser& p, ...), one header per family in the
// folders beside this file (common, expressions, queries, dml, ddl, utility,
// statements), so that a change to one family recompiles only its readers.
//
// Conventions for grammar operations:
// - Fallible operations return Result<T>; the first error ends the whole parse.
//   Build syntax errors with `expected(...)`, which never moves the position.
// - Optional grammar uses the non-failing tests (parse_keyword, consume_token,
//   maybe_parse); required grammar the failing ones (expect_keyword,
//   expect_token).
// - An operation that fails leaves the tokens it read consumed; speculative
//   reading goes through maybe_parse, which restores the position.
// - Lists go through parse_comma_separated with an item parser: a grammar
//   function such as parse_identifier, or any callable taking Parser&.
// - Every call of parse_subexpr, parse_query and parse_table_factor goes
//   through the stack guard (parse_expr, parse_subexpr_with_stack_check,
//   parse_query_with_stack_check, or stack_guarded directly); those three and
//   parse_statement take a unit of the recursion budget on entry
//   (take_depth_unit).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "dialect/dialect.h"
#include "parser/depth_guard.h"
#include "parser/tree_budget.h"
#include "parser/syntax_tree_declarations.h"
#include "lexer/token.h"
#include "lexer/token_list.h"
#include "lexer/token_range.h"
#include "util/box.h"
#include "util/result.h"

namespace qsql {

// Where in the grammar the parser stands, for the few answers that depend on
// it: NOT NULL and COLLATE stay column options inside a column definition.
// LimitValue: the value of LIMIT, which OFFSET may follow; a word that reads
// an operand after it (NOT) takes no bare OFFSET there.
enum class ParserMode : std::uint8_t { Normal, ConnectBy, ColumnDefinition, LimitValue };

// The settings of one parse.
struct ParserOptions {
  // A comma directly before the end of a comma-separated list is accepted.
  bool trailing_commas = false;
  // Handed to the tokenizer: resolve escapes in literals and quoted names.
  bool unescape = true;
  // After a statement only ";", the end of the text or END may follow.
  bool require_statement_delimiter = true;
};

class Parser;

// What lies past the last token: EOF with the empty span.
inline const TokenWithSpan EOF_TOKEN{};

// A token of the parser's list, or EOF_TOKEN, read without copying it: valid
// until the parser loads other tokens or is destroyed.
using TokenRef = std::reference_wrapper<const TokenWithSpan>;

// The value type of a Result, for the combinators that collect item results.
template <class R>
struct ResultValue;
template <class T>
struct ResultValue<Result<T>> {
  using type = T;
};
// What a grammar operation (member pointer or callable on Parser&) yields.
template <class Operation>
using ParsedValue = typename ResultValue<std::invoke_result_t<Operation&, Parser&>>::type;

class Parser {
 public:
  // A parser over no tokens yet; load_sql fills them.
  explicit Parser(const Dialect& dialect, ParserOptions options = {})
      : dialect_(dialect), options_(options) {}
  // The tokens' texts must stay valid as long as the parser reads them (see
  // TokenList); the syntax tree copies what it keeps.
  Parser(const Dialect& dialect, TokenList tokens, ParserOptions options = {})
      : dialect_(dialect), options_(options) {
    set_tokens(std::move(tokens));
  }
  Parser(const Dialect& dialect, std::vector<TokenWithSpan> tokens, ParserOptions options = {})
      : Parser(dialect, TokenList(std::move(tokens)), options) {}
  // A copy would read the original's tokens; a moved parser reads its own.
  Parser(const Parser&) = delete;
  Parser(Parser&&) = default;

  // ---- Entry and statement loop -------------------------------------------

  // The statements of a whole text in source order, or the first error.
  static Result<std::vector<Statement>> parse_sql(const Dialect& dialect, std::string_view sql);
  // The same for tokens a caller already read from a text with unescaping, as
  // the tokenizer placed them for that text alone. They are read where they
  // lie: the range and the tokens' texts must stay valid through the call.
  static Result<std::vector<Statement>> parse_tokens(const Dialect& dialect, TokenRange tokens);
  // Replaces the tokens by those of `sql` and rewinds to the first. The tokens
  // view `sql`: keep it alive and unchanged while the parser reads them.
  Result<void> load_sql(std::string_view sql);

  // ---- State ---------------------------------------------------------------

  const Dialect& dialect() const { return dialect_; }
  const ParserOptions& options() const { return options_; }
  TokenRange tokens() const { return tokens_; }
  // The position of the next token to examine; may run past the end.
  std::size_t index() const { return index_; }
  // Moves back to a position saved earlier from index().
  void set_index(std::size_t index) { index_ = index; }
  ParserMode mode() const { return mode_; }
  void set_mode(ParserMode mode) { mode_ = mode; }
  bool is_dialect(DialectTypeId id) const { return dialect_.dialect_type_id() == id; }

  // One unit of the recursion budget for the caller's lifetime, or
  // RecursionLimitExceeded when none is left.
  Result<DepthGuard> take_depth_unit();
  // Counts `bytes` of tree against the statement being read, or refuses the
  // statement as too large when its chains outgrow the budget.
  Result<void> take_tree_bytes(std::size_t bytes) {
    tree_bytes_ += bytes;
    if (tree_bytes_ <= TREE_BYTES_FLOOR || tree_bytes_ <= TREE_BYTES_PER_TOKEN * (index_ - statement_start_)) {
      return {};
    }
    return ParserError::statement_too_large();
  }
  // The next statement starts here, with nothing of its tree counted.
  void start_statement() {
    statement_start_ = index_;
    tree_bytes_ = 0;
  }

  // ---- Token navigation (whitespace and comments are never seen) ----------
  //
  // Nothing here copies a token: the answers are references into the list.

  // The next token; EOF_TOKEN at the end. Nearly every grammar decision asks
  // it, so it is read here without a call.
  const TokenWithSpan& peek_token_ref() const {
    const std::size_t i = significant_from(index_);
    return i < tokens_.size() ? tokens_[i] : EOF_TOKEN;
  }
  // The token n places after the next one.
  const TokenWithSpan& peek_nth_token_ref(std::size_t n) const;
  const TokenWithSpan& peek_token() const { return peek_token_ref(); }
  // The next two tokens, EOF for each that does not exist.
  std::array<const Token*, 2> peek_tokens() const;
  // The next token is the keyword and the tokens after it equal `tokens`.
  bool peek_keyword_with_tokens(Keyword keyword, std::span<const Token> tokens) const;

  // Takes the next token; EOF_TOKEN at the end.
  const TokenWithSpan& next_token();
  // Undoes one next_token.
  void prev_token();
  // Moves past the next token as next_token does.
  void skip_next_token();
  // The position of the first token at or after `index` that is not whitespace
  // (the list's size when there is none); `index` itself past the end.
  std::size_t significant_from(std::size_t index) const {
    return index < tokens_.size() ? next_significant_[index] : index;
  }
  bool consume_token(const Token& expected);
  bool consume_token(TokenKind expected) { return consume_token(Token::of(expected)); }
  Result<TokenRef> expect_token(const Token& expected);
  Result<TokenRef> expect_token(TokenKind expected) { return expect_token(Token::of(expected)); }

  bool parse_keyword(Keyword keyword);
  // All of the keywords in order, or nothing consumed.
  bool parse_keywords(std::span<const Keyword> keywords);
  bool parse_keywords(std::initializer_list<Keyword> keywords) {
    return parse_keywords(std::span(keywords.begin(), keywords.size()));
  }
  bool parse_keyword_with_tokens(Keyword keyword, std::span<const Token> tokens);
  // The first listed keyword the next word spells, taken; none takes nothing.
  std::optional<Keyword> parse_one_of_keywords(std::span<const Keyword> keywords);
  std::optional<Keyword> parse_one_of_keywords(std::initializer_list<Keyword> keywords) {
    return parse_one_of_keywords(std::span(keywords.begin(), keywords.size()));
  }
  Result<TokenRef> expect_keyword(Keyword keyword);
  Result<void> expect_keyword_is(Keyword keyword);
  Result<Keyword> expect_one_of_keywords(std::span<const Keyword> keywords);
  Result<Keyword> expect_one_of_keywords(std::initializer_list<Keyword> keywords) {
    return expect_one_of_keywords(std::span(keywords.begin(), keywords.size()));
  }

  // ---- Syntax errors -------------------------------------------------------

  // "Expected: {expected}, found: {found}" and the found token's position.
  ParserError expected(std::string_view expected, const TokenWithSpan& found) const;
  // The same, found being the token at exactly `index` (whitespace included).
  ParserError expected_at(std::string_view expected, std::size_t index) const;
  // `message` followed directly by the next token's position, for the few
  // errors that name no expected item.
  ParserError error_before_next_token(std::string_view message) const;

  // ---- Lists and speculative parsing --------------------------------------

  // One or more items separated by ",".
  template <class ItemParser>
  auto parse_comma_separated(ItemParser&& item, bool trailing_commas)
      -> Result<std::vector<ParsedValue<ItemParser>>>;
  // The list ends after the item just read; consumes the separating ",".
  bool is_comma_separated_end(bool trailing_commas);
  // A token that closes any list: a trailing comma may stand before it.
  static bool closes_list(TokenKind kind);
  // The operation's value, or none with the position restored when it fails;
  // only a failure that ends the parse is passed on.
  template <class Operation>
  auto maybe_parse(Operation&& operation)
      -> Result<std::optional<ParsedValue<Operation>>>;

#include "parser/expr_methods.inc"

 private:
  void set_tokens(TokenList tokens);
  void read_tokens(TokenRange tokens);
  // Leaves the index of significant tokens for the next parse on the thread,
  // unless a long text grew it.
  void keep_spare_index();

  const Dialect& dialect_;
  ParserOptions options_;
  // The tokens the parser tokenized or was handed; `tokens_` reads them,
  // unless it reads a caller's.
  TokenList owned_tokens_;
  TokenRange tokens_;
  // For every position, the next one holding a token the grammar sees, found
  // once when the tokens are loaded, so that peeking never skips whitespace
  // again.
  std::vector<std::uint32_t> next_significant_;
  std::size_t index_ = 0;
  std::size_t depth_budget_ = DEFAULT_RECURSION_LIMIT;
  std::size_t statement_start_ = 0;
  std::size_t tree_bytes_ = 0;
  ParserMode mode_ = ParserMode::Normal;
};

// An unquoted word spelling `lowercase` in any letter case.
bool is_unquoted_word_spelling(const Word& word, std::string_view lowercase);
// An unquoted word spelling TAVRO in any letter case.
bool is_tavro_word(const Word& word);

}  // namespace qsql

#include "parser/parser_combinators.h"
