// [AS] name [( column [type], ... )] after a FROM item. Whether a word is the
// alias or the next clause is the dialect's answer.

#include "ast/table_ref.h"
#include "parser/dialect_hooks.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// The name a token gives as an alias, or none.
std::optional<Ident> alias_name(const Parser& p, const TokenWithSpan& token, bool explicit_) {
  switch (token.token.kind) {
    case TokenKind::Word: {
      const Word word = *token.token.word();
      if (!hooks_of(p.dialect()).is_table_factor_alias(explicit_, word.keyword, p)) {
        return std::nullopt;
      }
      return Ident{std::string(word.value), word.quote_style, token.span};
    }
    case TokenKind::SingleQuotedString:
      return Ident{std::string(*token.token.text()), '\'', Span{}};
    case TokenKind::DoubleQuotedString:
      return Ident{std::string(*token.token.text()), '"', Span{}};
    default: return std::nullopt;
  }
}

Result<TableAliasColumnDef> parse_alias_column(Parser& p) {
  TableAliasColumnDef column;
  column.name = TRY(p.parse_identifier());
  column.data_type = TRY(p.maybe_parse(&Parser::parse_data_type));
  return column;
}

}  // namespace

Result<std::optional<TableAlias>> Parser::parse_optional_table_alias() {
  const bool explicit_ = parse_keyword(Keyword::AS);
  const TokenWithSpan& token = next_token();
  std::optional<Ident> name = alias_name(*this, token, explicit_);
  if (!name) {
    if (explicit_) return expected("an identifier after AS", token);
    prev_token();
    return std::optional<TableAlias>();
  }
  TableAlias alias;
  alias.explicit_ = explicit_;
  alias.name = std::move(*name);
  alias.columns = TRY(parse_table_alias_columns());
  if (dialect_.supports_partiql() && parse_keyword(Keyword::AT)) alias.at = TRY(parse_identifier());
  return std::optional<TableAlias>(std::move(alias));
}

Result<std::vector<TableAliasColumnDef>> Parser::parse_table_alias_columns() {
  if (!consume_token(TokenKind::LParen)) return std::vector<TableAliasColumnDef>();
  std::vector<TableAliasColumnDef> columns =
      TRY(parse_comma_separated(parse_alias_column, options_.trailing_commas));
  TRY(expect_token(TokenKind::RParen));
  return columns;
}

}  // namespace qsql
