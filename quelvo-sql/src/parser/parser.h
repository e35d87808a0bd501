#pragma once

// The recursive-descent parser. One Parser reads one text: parse_sql tokenizes
// it, then the statement loop reads statement after statement through the
// dispatch. Every grammar operation of every statement family is a method of
// this class, grouped below by concern; each family defines its methods in its
// own files under parser/.
//
// Conventions for grammar operations:
// - Fallible operations return Result<T>; the first error ends the whole parse.
//   Build syntax errors with `expected(...)`, which never moves the position.
// - Optional grammar uses the non-failing tests (parse_keyword, consume_token,
//   maybe_parse); required grammar the failing ones (expect_keyword,
//   expect_token).
// - An operation that fails leaves the tokens it read consumed; speculative
//   reading goes through maybe_parse, which restores the position.
// - Lists go through parse_comma_separated with an item parser: a member
//   pointer such as &Parser::parse_identifier, or a callable taking Parser&.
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
#include "parser/syntax_tree_declarations.h"
#include "lexer/token.h"
#include "lexer/token_list.h"
#include "util/box.h"
#include "util/result.h"

namespace qsql {

// Where in the grammar the parser stands, for the few answers that depend on
// it: NOT NULL and COLLATE stay column options inside a column definition.
enum class ParserMode : std::uint8_t { Normal, ConnectBy, ColumnDefinition };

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

  // ---- Entry and statement loop -------------------------------------------

  // The statements of a whole text in source order, or the first error.
  static Result<std::vector<Statement>> parse_sql(const Dialect& dialect, std::string_view sql);
  // Replaces the tokens by those of `sql` and rewinds to the first. The tokens
  // view `sql`: keep it alive and unchanged while the parser reads them.
  Result<void> load_sql(std::string_view sql);

  // ---- State ---------------------------------------------------------------

  const Dialect& dialect() const { return dialect_; }
  const ParserOptions& options() const { return options_; }
  const TokenList& tokens() const { return tokens_; }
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

  // ---- Token navigation (whitespace and comments are never seen) ----------
  //
  // Nothing here copies a token: the answers are references into the list.

  // The next token; EOF_TOKEN at the end.
  const TokenWithSpan& peek_token_ref() const { return peek_nth_token_ref(0); }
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
  // Expressions up to `end`, possibly none; `end` is left for the caller.
  Result<std::vector<Expr>> parse_comma_separated_until(TokenKind end);
  // The items of a FROM list.
  Result<std::vector<TableWithJoins>> parse_comma_separated_with_trailing_commas(
      bool trailing_commas);
  // The operation's value, or none with the position restored when it fails;
  // only RecursionLimitExceeded is passed on.
  template <class Operation>
  auto maybe_parse(Operation&& operation)
      -> Result<std::optional<ParsedValue<Operation>>>;

  // ---- Names ---------------------------------------------------------------

  Result<Ident> parse_identifier();
  Result<ObjectName> parse_object_name(bool in_table_clause, bool allow_wildcards);
  // Every word up to "=", ";", "|>" or the end; other tokens are skipped.
  std::vector<Ident> parse_identifiers();
  Result<ObjectName> parse_stage_name();
  ObjectName parse_operator_name();
  Result<FunctionDesc> parse_function_desc();

  // ---- Literals ------------------------------------------------------------

  Result<ValueWithSpan> parse_value();
  // Under dialects that join adjacent string literals, `text` with theirs.
  std::string concat_adjacent_string_literals(std::string text);
  Result<ValueWithSpan> parse_number_value();
  Result<Expr> parse_number();
  Result<ValueWithSpan> parse_pragma_value();
  static Result<std::uint64_t> parse_u64_text(std::string_view text, Location location);
  Result<std::string> parse_literal_string();
  Result<std::string> parse_comment_value();

  // ---- Option lists, keyword choices and optimizer hints ------------------

  Result<std::vector<SqlOption>> parse_options(Keyword keyword);
  Result<std::vector<SqlOption>> parse_options_with_keywords(std::span<const Keyword> keywords);
  Result<SqlOption> parse_sql_option();
  Result<KeyValueOptions> parse_key_value_options(bool parenthesized,
                                                  std::span<const Keyword> end_words);
  Result<FileFormat> parse_file_format();
  Result<ColumnStorage> parse_storage_type();
  std::vector<OptimizerHint> parse_optimizer_hints();

  // ---- Column lists and VALUES rows ---------------------------------------

  Result<std::vector<Ident>> parse_parenthesized_column_list(bool mandatory, bool allow_empty);
  Result<std::vector<ObjectName>> parse_parenthesized_qualified_column_list(bool mandatory,
                                                                           bool allow_empty);
  // The rows after VALUES; the caller sets value_keyword.
  Result<Values> parse_values(bool allow_empty);

  // ---- Expressions and data types -----------------------------------------

  // A whole expression, stack-guarded.
  Result<Expr> parse_expr();
  Result<Expr> parse_subexpr_with_stack_check(std::uint8_t precedence);
  Result<Expr> parse_subexpr(std::uint8_t precedence);
  Result<DataType> parse_data_type();

  // ---- Queries and data manipulation --------------------------------------

  Result<Box<Query>> parse_query_with_stack_check();
  Result<Box<Query>> parse_query();
  Result<TableWithJoins> parse_table_and_joins();
  Result<std::optional<Ident>> parse_optional_alias(std::span<const Keyword> reserved);
  Result<ExprWithAlias> parse_expr_with_alias();
  // A query body whose set operators bind tighter than `precedence`.
  Result<Box<SetExpr>> parse_query_body(std::uint8_t precedence);
  // The quantifier after a set operator; none given reads nothing.
  SetQuantifier parse_set_quantifier(std::optional<SetOperator> op);
  Result<Select> parse_select();
  Result<std::vector<SelectItem>> parse_projection(bool trailing_commas);
  Result<SelectItem> parse_select_item();
  // After INTO.
  Result<SelectInto> parse_select_into();
  Result<std::optional<OrderBy>> parse_order_by();
  Result<std::optional<GroupByExpr>> parse_group_by();
  Result<std::optional<LimitClause>> parse_limit_clause();
  // After OFFSET.
  Result<Offset> parse_offset();
  // After TOP.
  Result<Top> parse_top();
  Result<Cte> parse_cte();
  Result<std::optional<Ident>> maybe_parse_select_item_alias();
  Result<std::optional<Ident>> parse_identifier_optional_alias();
  Result<ExprWithAlias> parse_function_call_with_alias();

  // ---- Table references ----------------------------------------------------

  // One FROM item without its joins; stack-guarded, one unit of the budget.
  Result<TableFactor> parse_table_factor();
  Result<std::vector<Join>> parse_joins();
  Result<JoinConstraint> parse_join_constraint(bool natural);
  Result<Expr> parse_parenthesized_expr();
  Result<std::optional<TableAlias>> parse_optional_table_alias();
  Result<std::vector<TableAliasColumnDef>> parse_table_alias_columns();
  Result<std::optional<Box<TableSample>>> parse_optional_table_sample();
  // After the TABLESAMPLE or SAMPLE keyword.
  Result<Box<TableSample>> parse_table_sample(TableSampleModifier modifier);
  Result<TableSampleSeed> parse_sample_seed(TableSampleSeedModifier modifier);
  // After "(": the subquery, ")", the alias and a sample.
  Result<TableFactor> parse_derived_table(bool lateral);
  // After "(", through the closing ")".
  Result<TableFunctionArgs> parse_table_function_args();
  Result<std::vector<FunctionArg>> parse_lateral_function_args();
  Result<std::vector<Ident>> parse_parenthesized_identifier_list();
  Result<TableFactor> parse_stage_table();
  Result<std::optional<TableVersion>> parse_table_version();
  // After PIVOT / UNPIVOT: the clause wrapping `table`.
  Result<TableFactor> parse_pivot(TableFactor table);
  Result<TableFactor> parse_unpivot(TableFactor table);
  // After the "(" that opens the list; the caller takes the ")".
  Result<std::vector<JsonTableColumn>> parse_json_table_columns();
  // At the "(" after OPENJSON / XMLTABLE.
  Result<TableFactor> parse_open_json_table();
  Result<OpenJsonTableColumn> parse_open_json_column();
  Result<TableFactor> parse_xml_table();
  // At SEMANTIC_VIEW.
  Result<TableFactor> parse_semantic_view();
  // After MATCH_RECOGNIZE: the clause wrapping `table`.
  Result<TableFactor> parse_match_recognize(TableFactor table);
  Result<MatchRecognizePattern> parse_row_pattern();
  Result<MatchRecognizePattern> parse_repetition_pattern();
  Result<std::vector<SymbolDefinition>> parse_symbol_definitions();
  Result<std::vector<ExprWithAlias>> parse_expr_with_alias_list(bool trailing_commas);
  Result<std::vector<Expr>> parse_wildcard_expr_list(bool trailing_commas);
  Result<std::vector<MatchRecognizeSymbol>> parse_pattern_symbol_list(bool trailing_commas);
  static Result<std::uint32_t> parse_u32_text(std::string_view text, Location location);
  // SELECT or WITH is next.
  bool peek_subquery_start() const;
  Result<ReplaceSelectElement> parse_replace_select_element();

  // ---- Column definitions, constraints and sequence options ---------------

  // The "= value" of one KEY = value setting whose name was already taken.
  Result<KeyValueOption> parse_key_value_option(std::string name);

#include "parser/expr_methods.inc"

 private:
  Result<std::string> parse_stage_name_part();
  void set_tokens(TokenList tokens);

  const Dialect& dialect_;
  ParserOptions options_;
  TokenList tokens_;
  // For every position, the next one holding a token the grammar sees, found
  // once when the tokens are loaded, so that peeking never skips whitespace
  // again.
  std::vector<std::uint32_t> next_significant_;
  std::size_t index_ = 0;
  std::size_t depth_budget_ = DEFAULT_RECURSION_LIMIT;
  ParserMode mode_ = ParserMode::Normal;
};

// An unquoted word spelling `lowercase` in any letter case.
bool is_unquoted_word_spelling(const Word& word, std::string_view lowercase);
// An unquoted word spelling TAVRO in any letter case.
bool is_tavro_word(const Word& word);

}  // namespace qsql

#include "parser/parser_combinators.h"
