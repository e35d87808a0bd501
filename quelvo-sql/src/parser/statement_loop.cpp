// The public entry: tokenize a whole text (or take the tokens a caller read
// from it), then read statement after statement separated by ";". The first
// error ends the parse with no statements.

#include <string>

#include "ast/ast_statements.h"
#include "lexer/copy_data_block.h"
#include "lexer/tokenizer.h"
#include "parser/parser.h"
#include "parser/statements/statements.h"
#include "util/log.h"

namespace qsql {

namespace {

// A dump is parsed a statement at a time, and taking a fresh token block
// (64 KiB) from the heap and handing it back for every statement cost more
// than the parse: the blocks of the last text parsed on the thread wait here
// for the next. A list grown past its first blocks by a long text is not
// kept, so that one huge statement does not hold its memory afterwards. The
// parser's index of significant tokens is kept the same way.
constexpr std::size_t kSpareTokenBytes = 256 * 1024;
thread_local TokenList spare_token_blocks;
constexpr std::size_t kSpareIndexEntries = kSpareTokenBytes / sizeof(std::uint32_t);
thread_local std::vector<std::uint32_t> spare_next_significant;

ParserOptions whole_text_options(const Dialect& dialect) {
  ParserOptions options;
  options.trailing_commas = dialect.supports_trailing_commas();
  return options;
}

}  // namespace

Result<std::vector<Statement>> Parser::parse_sql(const Dialect& dialect, std::string_view sql) {
  Parser parser(dialect, whole_text_options(dialect));
  // A parse nested in this one finds the spare list empty and takes blocks of
  // its own; the trees copy what they keep of the tokens.
  parser.owned_tokens_ = std::move(spare_token_blocks);
  parser.next_significant_ = std::move(spare_next_significant);
  TRY(parser.load_sql(sql));
  Result<std::vector<Statement>> statements = parse_statements(parser);
  parser.owned_tokens_.clear();
  if (parser.owned_tokens_.storage_bytes() <= kSpareTokenBytes) {
    spare_token_blocks = std::move(parser.owned_tokens_);
  }
  parser.keep_spare_index();
  return statements;
}

Result<std::vector<Statement>> Parser::parse_tokens(const Dialect& dialect, TokenRange tokens) {
  Parser parser(dialect, whole_text_options(dialect));
  parser.next_significant_ = std::move(spare_next_significant);
  parser.read_tokens(tokens);
  Result<std::vector<Statement>> statements = parse_statements(parser);
  parser.keep_spare_index();
  return statements;
}

void Parser::keep_spare_index() {
  if (next_significant_.capacity() <= kSpareIndexEntries) spare_next_significant = std::move(next_significant_);
}

Result<void> Parser::load_sql(std::string_view sql) {
  QSQL_LOG_DEBUG(log::Target::Parser, "Parsing sql '{}'...", sql);
  // The tokens are replaced; their blocks are reused. A text that fails to
  // tokenize leaves no tokens to read.
  read_tokens({});
  owned_tokens_.clear();
  if (std::optional<TokenizerError> error =
          Tokenizer(dialect_, sql, options_.unescape).tokenize_with_location_into_buf(owned_tokens_)) {
    owned_tokens_.clear();
    return ParserError::tokenizer(to_string(*error));
  }
  read_tokens(owned_tokens_);
  return {};
}

Result<std::vector<Statement>> parse_statements(Parser& p) {
  std::vector<Statement> statements;
  bool expecting_statement_delimiter = false;
  while (true) {
    while (p.consume_token(TokenKind::SemiColon)) expecting_statement_delimiter = false;
    if (!p.options().require_statement_delimiter) expecting_statement_delimiter = false;

    const TokenWithSpan& next = p.peek_token_ref();
    if (next.token.kind == TokenKind::EOF_) return statements;
    if (expecting_statement_delimiter && next.token.is_keyword(Keyword::END)) return statements;
    if (expecting_statement_delimiter) return p.expected("end of statement", next);

    p.start_statement();
    statements.push_back(TRY(parse_statement(p)));
    // A COPY that read the data block after its ";" took the ";" with it.
    expecting_statement_delimiter = p.index() == 0 || p.index() > p.tokens().size() ||
                                    !is_copy_data(p.tokens()[p.index() - 1].token);
  }
}

}  // namespace qsql
