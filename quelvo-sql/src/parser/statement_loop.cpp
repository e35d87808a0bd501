// The public entry: tokenize a whole text, then read statement after statement
// separated by ";". The first error ends the parse with no statements.

#include <string>

#include "ast/ast_statements.h"
#include "lexer/copy_data_block.h"
#include "lexer/tokenizer.h"
#include "parser/parser.h"
#include "parser/statements/statements.h"
#include "util/log.h"

namespace qsql {

Result<std::vector<Statement>> Parser::parse_sql(const Dialect& dialect, std::string_view sql) {
  ParserOptions options;
  options.trailing_commas = dialect.supports_trailing_commas();
  Parser parser(dialect, options);
  TRY(parser.load_sql(sql));
  return parse_statements(parser);
}

Result<void> Parser::load_sql(std::string_view sql) {
  QSQL_LOG_DEBUG(log::Target::Parser, "Parsing sql '{}'...", sql);
  auto tokens = Tokenizer(dialect_, sql, options_.unescape).tokenize_with_location();
  if (!tokens.ok()) return ParserError::tokenizer(to_string(tokens.error()));
  set_tokens(std::move(tokens).value());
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

    statements.push_back(TRY(parse_statement(p)));
    // A COPY that read the data block after its ";" took the ";" with it.
    expecting_statement_delimiter = p.index() == 0 || p.index() > p.tokens().size() ||
                                    !is_copy_data(p.tokens()[p.index() - 1].token);
  }
}

}  // namespace qsql
