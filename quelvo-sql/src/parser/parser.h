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
  Result<std::vector<Statement>> parse_statements();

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

  // ---- Statements ----------------------------------------------------------

  Result<Statement> parse_statement();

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
  Result<Statement> parse_insert(TokenWithSpan insert_token);
  Result<TableObject> parse_table_object();
  // After FORMAT: the format name and the values that follow it, if they read.
  Result<InputFormatClause> parse_input_format_clause();
  // OR ROLLBACK | ABORT | FAIL | IGNORE | REPLACE, or a bare REPLACE.
  std::optional<SqliteOnConflict> parse_conflict_resolution();
  Result<std::optional<OutputClause>> parse_output_clause();
  // The items of OUTPUT or RETURNING, whose keyword `token` was just taken.
  Result<OutputClause> parse_output(Keyword keyword, TokenWithSpan token);
  Result<Statement> parse_update(TokenWithSpan update_token);
  Result<Statement> parse_delete(TokenWithSpan delete_token);
  Result<Merge> parse_merge(TokenWithSpan merge_token);
  Result<std::vector<MergeClause>> parse_merge_clauses();
  Result<Statement> parse_copy();
  // After a STDIN target: the end of the text, or ";" and the data block
  // right after it, if the tokenizer kept one there: both are taken.
  Result<std::optional<std::vector<CopyDataRow>>> parse_copy_data_rows();
  Result<CopyOption> parse_copy_option();
  // One legacy option word with its value.
  Result<CopyLegacyOption> parse_copy_legacy_options();
  // Legacy options up to the first word that is none.
  Result<std::vector<CopyLegacyOption>> parse_copy_legacy_option_list();
  Result<CopyLegacyCsvOption> parse_copy_legacy_csv_option();
  // A string of exactly one byte.
  Result<char32_t> parse_literal_char();
  Result<KeyraRoleKind> parse_keyra_role_kind();
  Result<FileSize> parse_file_size();
  Result<Statement> parse_unload();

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

  // ---- CREATE --------------------------------------------------------------

  Result<Statement> parse_create();
  // ALGORITHM, DEFINER and SQL SECURITY between CREATE and the object word;
  // none when none of them was written.
  Result<std::optional<CreateViewParams>> parse_create_view_params();
  // Each form parser starts after its object word unless said otherwise, and
  // takes the statement modifiers its form keeps.
  Result<Statement> parse_create_table(bool or_replace, bool temporary, std::optional<bool> global,
                                       bool transient, bool volatile_, std::optional<bool> multiset);
  // At SNAPSHOT TABLE, which the dispatch only peeked at.
  Result<Statement> parse_create_snapshot_table();
  Result<Statement> parse_create_external_table(bool or_replace);
  Result<Statement> parse_create_virtual_table();
  // At SECURE, MATERIALIZED, RECURSIVE or VIEW.
  Result<CreateView> parse_create_view(bool or_alter, bool or_replace, bool temporary,
                                       std::optional<CreateViewParams> params);
  Result<CreateIndex> parse_create_index(bool unique);
  Result<Statement> parse_create_sequence(bool temporary);
  Result<Statement> parse_create_function(bool or_alter, bool or_replace, bool temporary);
  Result<Statement> parse_create_procedure(bool or_alter);
  Result<Statement> parse_create_trigger(bool temporary, bool or_alter, bool or_replace,
                                         bool is_constraint);
  Result<Statement> parse_create_macro(bool or_replace, bool temporary);
  Result<Statement> parse_create_domain();
  Result<Statement> parse_create_secret(bool or_replace, bool temporary);
  Result<Statement> parse_create_user(bool or_replace);
  Result<Statement> parse_create_policy();
  Result<Statement> parse_create_role();
  Result<Statement> parse_create_extension();
  Result<Statement> parse_create_statistics();
  Result<Statement> parse_create_schema();
  Result<Statement> parse_create_database();
  Result<Statement> parse_create_collation();
  Result<Statement> parse_create_type();
  Result<Statement> parse_create_connector();
  Result<Statement> parse_create_server();
  Result<Statement> parse_create_operator();
  Result<Statement> parse_create_operator_family();
  Result<Statement> parse_create_operator_class();
  Result<GranteeName> parse_grantee_name();

  // ---- Column definitions, constraints and sequence options ---------------

  // The columns and table constraints of a parenthesized element list, each in
  // source order; two empty lists, nothing consumed, when no "(" follows.
  Result<std::pair<std::vector<ColumnDef>, std::vector<TableConstraint>>> parse_columns();
  Result<ColumnDef> parse_column_def(bool data_type_optional);
  // None when the next words start no option; words of options that the
  // dialect does not build may stay consumed.
  Result<std::optional<ColumnOption>> parse_column_option();
  // MySQL's AS ( expr ) [STORED | VIRTUAL], after AS.
  Result<ColumnOption> parse_as_generated_column_option();
  // None, with the token looked at given back, when no constraint starts.
  Result<std::optional<TableConstraint>> parse_table_constraint();
  // After CHECK: ( expr ) [[NOT] ENFORCED].
  Result<CheckConstraint> parse_check_constraint(std::optional<Ident> name);
  Result<std::vector<IndexColumn>> parse_index_column_list();
  Result<std::vector<IndexOption>> parse_index_option_list();
  Result<std::optional<IndexOption>> parse_index_option();
  Result<std::vector<Ident>> parse_include_columns();
  // After USING INDEX.
  Result<ConstraintUsingIndex> parse_using_index_constraint(std::optional<Ident> name);
  // The action and, for PostgreSQL's SET NULL / SET DEFAULT, its column list.
  Result<std::pair<ReferentialAction, std::vector<Ident>>> parse_on_delete_action();
  Result<ReferentialAction> parse_referential_action();
  // After MATCH.
  Result<ConstraintReferenceMatchKind> parse_match_kind();
  Result<std::optional<ConstraintCharacteristics>> parse_constraint_characteristics();
  Result<IndexType> parse_index_type();
  // ( expr, ... ), not empty.
  Result<std::vector<Expr>> parse_parenthesized_exprs();
  // Every option that follows, in source order; none consumes nothing.
  Result<std::vector<SequenceOptions>> parse_sequence_options();
  // The AS type, or `current` when no AS follows; a second AS fails.
  Result<std::optional<DataType>> parse_sequence_data_type(std::optional<DataType> current);
  // The OWNED BY owner, or `current` when no OWNED BY follows; a second fails.
  Result<std::optional<ObjectName>> parse_sequence_owned_by(std::optional<ObjectName> current);
  // PARTITIONED BY ( columns ), whose columns may leave out their types.
  Result<HiveDistributionStyle> parse_hive_distribution();
  // ROW FORMAT, STORED AS, LOCATION and WITH SERDEPROPERTIES in any order;
  // none when none of them follows.
  Result<std::optional<HiveFormat>> parse_hive_formats();
  // After ROW.
  Result<HiveRowFormat> parse_row_format();
  Result<OperateFunctionArg> parse_operate_function_arg();
  // The arguments of an aggregate signature, without the parentheses.
  Result<std::vector<OperateFunctionArg>> parse_aggregate_signature();
  // The "= value" of one KEY = value setting whose name was already taken.
  Result<KeyValueOption> parse_key_value_option(std::string name);

  // The pieces of the CREATE forms beside tables, indexes and sequences.
  Result<CreateFunctionBody> parse_create_function_body_string();
  Result<Expr> parse_function_body_literal();
  Result<std::optional<std::vector<ProcedureParam>>> parse_optional_procedure_parameters();
  Result<ProcedureParam> parse_procedure_param();
  Result<Statement> parse_create_type_enum(ObjectName name);
  Result<std::vector<UserDefinedTypeRangeOption>> parse_range_type_options();
  Result<std::vector<UserDefinedTypeSqlDefinitionOption>> parse_type_definition_options();
  Result<TriggerPeriod> parse_trigger_period();
  Result<TriggerEvent> parse_trigger_event();
  Result<std::optional<TriggerReferencing>> parse_trigger_referencing();
  Result<TriggerExecBody> parse_trigger_exec_body();
  Result<std::optional<CommentDef>> parse_connector_comment();

  // ---- ALTER, DROP, GRANT and REVOKE --------------------------------------

  Result<Statement> parse_alter();
  Result<Statement> parse_drop();
  // The ALTER forms, each entered after its object words.
  Result<Statement> parse_alter_view();
  Result<Statement> parse_alter_type();
  Result<AlterCollation> parse_alter_collation();
  Result<Statement> parse_alter_table(bool iceberg);
  Result<Statement> parse_alter_function(AlterFunctionKind kind);
  Result<AlterPolicy> parse_alter_policy();
  Result<Statement> parse_alter_connector();
  // Entered at the word ALTER itself.
  Result<Statement> parse_alter_schema();
  Result<AlterOperator> parse_alter_operator();
  Result<AlterOperatorFamily> parse_alter_operator_family();
  Result<AlterOperatorClass> parse_alter_operator_class();
  Result<Statement> parse_alter_sequence();
  Result<Statement> parse_alter_statistics();
  // The new owner after OWNER TO, or one role of a policy's TO list.
  Result<Owner> parse_owner();
  // One operation of ALTER TABLE; also the ALGORITHM and LOCK options after
  // CREATE INDEX.
  Result<AlterTableOperation> parse_alter_table_operation();
  // ( expr, ... ) of a partition.
  Result<Partition> parse_partition_list();
  // After ADD PROJECTION; no dialect of this program calls it.
  Result<AlterTableOperation> parse_add_projection();
  // ( SELECT items [GROUP BY ...] [ORDER BY ...] ) of a projection.
  Result<ProjectionSelect> parse_projection_select();
  // PART expr or PARTITION expr, as ATTACH, DETACH, FREEZE and UNFREEZE name
  // a partition; no dialect of this program calls it.
  Result<Partition> parse_part_or_partition();
  // MySQL's FIRST or AFTER column; none elsewhere.
  Result<std::optional<MySQLColumnPosition>> parse_column_position();
  // An optional RESTRICT or CASCADE.
  std::optional<DropBehavior> parse_drop_behavior();
  Result<AlterColumnOperation> parse_set_data_type(bool had_set);
  // ALTER SORTKEY ( expr, ... ), from the word ALTER on.
  Result<AlterTableOperation> parse_alter_sort_key();
  Result<Grant> parse_grant();
  Result<Revoke> parse_revoke();
  Result<Statement> parse_deny();
  Result<Statement> parse_tavro_keyra_statement();
  Result<Privileges> parse_privileges();
  Result<std::vector<Action>> parse_actions_list();
  Result<Action> parse_action();
  // The privileges and, when ON follows, the objects they apply to.
  Result<std::pair<Privileges, std::optional<GrantObjects>>> parse_privileges_and_objects();
  // The routines after the FUNCTION or PROCEDURE (`kind`) of an ON clause.
  Result<GrantObjects> parse_grant_procedure_or_function(Keyword kind);
  Result<std::vector<Grantee>> parse_grantees();
  std::optional<CascadeOption> parse_cascade_option();
  // After ALTER DEFAULT.
  Result<Statement> parse_alter_default_privileges();
  // After ALTER ROLE or ALTER GROUP.
  Result<Statement> parse_alter_role();
  Result<RoleOption> parse_role_option();
  // After ALTER USER.
  Result<AlterUser> parse_alter_user();
  Result<MfaMethodKind> parse_mfa_method();

  // ---- Utility statements --------------------------------------------------

  Result<Statement> parse_comment();

  // ---- Shared clause pieces ------------------------------------------------

  Result<Assignment> parse_assignment();
  Result<AssignmentTarget> parse_assignment_target();
  // The operand after LIMIT; none for LIMIT ALL.
  Result<std::optional<Expr>> parse_limit();
  Result<std::optional<std::vector<Expr>>> parse_insert_partition();
  // A bare SELECT or WITH query as a subquery expression, or none.
  Result<std::optional<Expr>> try_parse_subquery_expr();
  Result<std::optional<std::vector<TableIndexHints>>> parse_table_index_hints();

#include "parser/expr_methods.inc"

 private:
  // The dispatch on a statement's first word, `first` already taken.
  Result<Statement> dispatch_keyword_statement(const TokenWithSpan& first);
  Result<std::string> parse_stage_name_part();
  // Moves past the next token as next_token does.
  void skip_next_token();
  void set_tokens(TokenList tokens);
  // The position of the first token at or after `index` that is not whitespace
  // (the list's size when there is none); `index` itself past the end.
  std::size_t significant_from(std::size_t index) const {
    return index < tokens_.size() ? next_significant_[index] : index;
  }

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
