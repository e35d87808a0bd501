// [AS] name [( column [type], ... )] after a FROM item. Whether a word is the
// alias or the next clause is the dialect's answer.

#include "ast/table_ref.h"
#include "parser/common/common.h"
#include "parser/dialect_hooks.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// The name a token gives as an alias, or none.
std::optional<Ident> alias_name(const Parser& p, const TokenWithSpan& token, bool explicit_) {
  // Words need the dialect's consent, while quoted strings are taken as names without asking, even
  // when AS is missing.
  switch (token.token.kind) {
    case TokenKind::Word: {
      const Word word = *token.token.word();
      // The token has already been consumed by the caller, so a hook that looks ahead in p sees
      // what follows the candidate word.
      if (!hooks_of(p.dialect()).is_table_factor_alias(explicit_, word.keyword, p)) {
        return std::nullopt;
      }
      return Ident{std::string(word.value), word.quote_style, token.span};
    }
    case TokenKind::SingleQuotedString:
      // The kind of quote is kept so that the name remains a quoted one; the span is left empty,
      // unlike for a word.
      return Ident{std::string(*token.token.text()), '\'', Span{}};
    case TokenKind::DoubleQuotedString:
      return Ident{std::string(*token.token.text()), '"', Span{}};
    default: return std::nullopt;
  }
}

Result<TableAliasColumnDef> parse_alias_column(Parser& p) {
  TableAliasColumnDef column;
  column.name = TRY(parse_identifier(p));
  // The type is optional: in t (a, b INT) no type can be read after a, which maybe_parse turns
  // into none instead of an error.
  column.data_type = TRY(p.maybe_parse(parse_data_type));
  return column;
}

}  // namespace

// An empty result means no alias, with the input left where it was. With AS written, a missing
// name is an error instead.
Result<std::optional<TableAlias>> parse_optional_table_alias(Parser& p) {
  const bool explicit_ = p.parse_keyword(Keyword::AS);
  // Consumed before it is judged, so the path without an alias has to put it back. Otherwise the
  // word that starts the next clause, such as WHERE, would be lost.
  const TokenWithSpan& token = p.next_token();
  std::optional<Ident> name = alias_name(p, token, explicit_);
  if (!name) {
    if (explicit_) return p.expected("an identifier after AS", token);
    p.prev_token();
    return std::optional<TableAlias>();
  }
  TableAlias alias;
  alias.explicit_ = explicit_;
  alias.name = std::move(*name);
  alias.columns = TRY(parse_table_alias_columns(p));
  // Looked for after the column list, so PartiQL's t AS v AT i gives the name v and the position
  // name i.
  if (p.dialect().supports_partiql() && p.parse_keyword(Keyword::AT)) alias.at = TRY(parse_identifier(p));
  return std::optional<TableAlias>(std::move(alias));
}

// An empty vector stands for a missing list. Once the parenthesis is open, a bad column or a
// missing closing one is an error.
Result<std::vector<TableAliasColumnDef>> parse_table_alias_columns(Parser& p) {
  if (!p.consume_token(TokenKind::LParen)) return std::vector<TableAliasColumnDef>();
  std::vector<TableAliasColumnDef> columns =
      TRY(p.parse_comma_separated(parse_alias_column, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return columns;
}

}  // namespace qsql
