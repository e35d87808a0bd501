// EXPLAIN, DESCRIBE and DESC of a statement or a table, and ANALYZE.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/statements/statements.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// Parses EXPLAIN and its aliases, and ANALYZE. parse_explain first reads options, then tries to
// read a whole statement, and falls back to describing a table if no option was read and no
// statement fits. This helper lets it refuse an explain nested directly in another. parse_analyze
// reads an optional table and then loops over clauses in any order. Both start after their leading
// keyword.
bool is_explain(const Statement& statement) {
  return holds_alternative<Box<Explain>>(statement.kind) ||
         holds_alternative<Box<ExplainTable>>(statement.kind);
}

Result<std::vector<Ident>> parse_identifier_list(Parser& p) {
  return p.parse_comma_separated(parse_identifier, p.options().trailing_commas);
}

}  // namespace

Result<Statement> parse_explain(Parser& p, DescribeAlias describe_alias) {
  Explain explain;
  explain.describe_alias = describe_alias;
  // The parenthesised list is only for the word EXPLAIN, not DESCRIBE or DESC, and only in
  // dialects that have it. The branches exclude each other: after such a list, QUERY PLAN,
  // ESTIMATE and ANALYZE are not looked for.
  if (describe_alias == DescribeAlias::Explain &&
      p.dialect().supports_explain_with_utility_options() &&
      p.peek_token_ref().token.kind == TokenKind::LParen) {
    explain.options = TRY(parse_utility_options(p));
  } else if (p.parse_keywords({Keyword::QUERY, Keyword::PLAN})) {
    explain.query_plan = true;
  } else if (p.parse_keyword(Keyword::ESTIMATE)) {
    explain.estimate = true;
  } else {
    // These words are taken in this order only: in EXPLAIN VERBOSE ANALYZE, ANALYZE is left for
    // the statement parser.
    explain.analyze = p.parse_keyword(Keyword::ANALYZE);
    explain.verbose = p.parse_keyword(Keyword::VERBOSE);
    if (p.parse_keyword(Keyword::FORMAT)) {
      const bool assignment = p.consume_token(TokenKind::Eq);
      TRY_ASSIGN(AnalyzeFormat format, parse_analyze_format(p));
      // `FORMAT = JSON` and `FORMAT JSON` carry the same format but different kinds, so the
      // spelling survives.
      explain.format = assignment ? AnalyzeFormatKind{AnalyzeFormatKind::Assignment{format}}
                                  : AnalyzeFormatKind{AnalyzeFormatKind::Keyword{format}};
    }
  }
  std::optional<Statement> statement;
  if (explain.analyze || explain.verbose || explain.format || explain.query_plan ||
      explain.estimate || explain.options) {
    // The table form has no place for the words read so far: after them only
    // a statement is read, and its error is the result. Read as a table, the
    // words would vanish from the rewritten statement.
    statement = TRY(parse_statement(p));
  } else {
    // With no option read, failing to parse a statement is not yet an error: the attempt yields
    // nothing and the same tokens are read again as a table below.
    statement = TRY(p.maybe_parse([](Parser& p) { return parse_statement(p); }));
  }
  if (statement) {
    // EXPLAIN EXPLAIN SELECT 1 ends here: the inner statement parses, but an explain may not be
    // the subject of another.
    if (is_explain(*statement)) return ParserError::syntax("Explain must be root of the plan");
    explain.statement = Box<Statement>(std::move(*statement));
    return Statement{Box<Explain>(std::move(explain))};
  }
  ExplainTable table;
  table.describe_alias = describe_alias;
  if (p.parse_keyword(Keyword::EXTENDED)) {
    table.hive_format = HiveDescribeFormat::Extended;
  } else if (p.parse_keyword(Keyword::FORMATTED)) {
    table.hive_format = HiveDescribeFormat::Formatted;
  }
  // Only these dialects have TABLE taken as a keyword here; in the others it is left for
  // parse_object_name.
  if (p.dialect().describe_requires_table_keyword()) {
    table.has_table_keyword = p.parse_keyword(Keyword::TABLE);
  }
  table.table_name = TRY(parse_object_name(p, false, false));
  return Statement{Box<ExplainTable>(std::move(table))};
}

Result<AnalyzeFormat> parse_analyze_format(Parser& p) {
  // The token is consumed before it is checked, so the error is given this token and not the one
  // after it. A quoted format name counts as no keyword and is refused.
  const TokenWithSpan token = p.next_token();
  const std::optional<Word> word = token.token.word();
  switch (word && !word->quote_style ? word->keyword : Keyword::NoKeyword) {
    case Keyword::TEXT: return AnalyzeFormat::TEXT;
    case Keyword::GRAPHVIZ: return AnalyzeFormat::GRAPHVIZ;
    case Keyword::JSON: return AnalyzeFormat::JSON;
    case Keyword::TREE: return AnalyzeFormat::TREE;
    default: return p.expected("fileformat", token);
  }
}

// Reads `(name [arg], ...)`, parentheses included.
Result<std::vector<UtilityOption>> parse_utility_options(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(std::vector<UtilityOption> options,
             p.parse_comma_separated(
                 [](Parser& p) -> Result<UtilityOption> {
                   UtilityOption option;
                   option.name = TRY(parse_identifier(p));
                   const TokenKind next = p.peek_token_ref().token.kind;
                   // A comma or closing parenthesis right after the name means there is no
                   // argument. In `(ANALYZE, FORMAT JSON)` ANALYZE has none, and JSON is read as
                   // the expression belonging to FORMAT.
                   if (next != TokenKind::Comma && next != TokenKind::RParen) {
                     option.arg = TRY(parse_expr(p));
                   }
                   return option;
                 },
                 p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return options;
}

// Returns the bare Analyze node, leaving it to the caller to wrap it in a Statement.
Result<Analyze> parse_analyze(Parser& p) {
  Analyze analyze;
  analyze.has_table_keyword = p.parse_keyword(Keyword::TABLE);
  analyze.table_name =
      TRY(p.maybe_parse([](Parser& p) { return parse_object_name(p, false, false); }));
  // A column list in parentheses is only looked for after a table name.
  if (analyze.table_name && p.consume_token(TokenKind::LParen)) {
    analyze.columns = TRY(parse_identifier_list(p));
    TRY(p.expect_token(TokenKind::RParen));
  }
  // Clauses may come in any order and repeat; a repeated PARTITION replaces the earlier list. The
  // first token that starts no clause ends the loop and stays unread.
  while (true) {
    if (p.parse_keyword(Keyword::PARTITION)) {
      TRY(p.expect_token(TokenKind::LParen));
      analyze.partitions =
          TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
      TRY(p.expect_token(TokenKind::RParen));
    } else if (p.parse_keyword(Keyword::FOR)) {
      TRY(p.expect_keyword_is(Keyword::COLUMNS));
      // The list after FOR COLUMNS is optional. Without one, columns becomes empty, replacing any
      // list read in parentheses, and for_columns records that the clause was there.
      TRY_ASSIGN(std::optional<std::vector<Ident>> columns, p.maybe_parse(parse_identifier_list));
      analyze.columns = columns ? std::move(*columns) : std::vector<Ident>{};
      analyze.for_columns = true;
    } else if (p.parse_keyword(Keyword::CACHE)) {
      TRY(p.expect_keyword_is(Keyword::METADATA));
      analyze.cache_metadata = true;
    } else if (p.parse_keyword(Keyword::NOSCAN)) {
      analyze.noscan = true;
    } else if (p.parse_keyword(Keyword::COMPUTE)) {
      TRY(p.expect_keyword_is(Keyword::STATISTICS));
      analyze.compute_statistics = true;
    } else {
      return analyze;
    }
  }
}

}  // namespace qsql
