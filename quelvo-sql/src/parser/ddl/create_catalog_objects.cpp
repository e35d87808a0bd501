// CREATE STATISTICS, COLLATION, EXTENSION, SERVER and CONNECTOR: small
// catalog objects, each starting with the optional IF NOT EXISTS.

#include <fmt/core.h>

#include "ast/ast_statements.h"
#include "ast/connector.h"
#include "ast/expr.h"
#include "ast/extension.h"
#include "ast/function.h"
#include "ast/statistics.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql {

namespace {

// What CREATE STATISTICS may compute on: a column, a call or a parenthesized
// expression, never an operator expression written bare.
bool is_statistics_expression(const Expr& expr) {
  // Only CastKind::Cast passes; an expression with another cast kind is refused although it is a
  // cast too.
  if (const auto* cast = get_if<Box<Expr::Cast>>(&expr.kind)) {
    return (*cast)->kind == CastKind::Cast;
  }
  if (const auto* call = get_if<Box<Function>>(&expr.kind)) {
    const Function& function = **call;
    // A call qualifies only in its plain form: one carrying OVER, FILTER, WITHIN GROUP or a null
    // treatment is turned down.
    return !function.over && !function.filter && function.within_group.empty() &&
           !function.null_treatment;
  }
  // EXTRACT, CEIL, SUBSTRING and the like have node types of their own and would not be found as
  // Function above, so they are listed here. Nested is the parenthesized case: (a + b) passes, a +
  // b does not.
  return holds_alternative<Ident>(expr.kind) ||
         holds_alternative<Expr::Nested>(expr.kind) ||
         holds_alternative<Box<Expr::Extract>>(expr.kind) ||
         holds_alternative<Box<Expr::Ceil>>(expr.kind) ||
         holds_alternative<Box<Expr::Floor>>(expr.kind) ||
         holds_alternative<Expr::Position>(expr.kind) ||
         holds_alternative<Expr::Substring>(expr.kind) ||
         holds_alternative<Expr::Trim>(expr.kind) ||
         holds_alternative<Expr::Overlay>(expr.kind);
}

// Reads a full expression first and judges its outermost node afterwards. For a + b the whole sum
// is therefore parsed and quoted in the error, instead of a being accepted and the + failing later
// with a less helpful message.
Result<Expr> parse_statistics_expression(Parser& p) {
  TRY_ASSIGN(Expr expr, parse_expr(p));
  if (!is_statistics_expression(expr)) {
    return p.error_before_next_token(fmt::format(
        "CREATE STATISTICS expects a column name, a function call, or a parenthesized "
        "expression, found {}",
        to_string(expr)));
  }
  return expr;
}

// An option is two identifiers side by side, with no = between key and value.
Result<CreateServerOption> parse_server_option(Parser& p) {
  CreateServerOption option;
  option.key = TRY(parse_identifier(p));
  option.value = TRY(parse_identifier(p));
  return option;
}

}  // namespace

Result<Statement> parse_create_statistics(Parser& p) {
  CreateStatistics statistics;
  statistics.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  const Token& next = p.peek_token().token;
  // The name may be left out only when IF NOT EXISTS is absent. In CREATE STATISTICS ON a, b FROM
  // t the next token is ON, so no name is read; a left parenthesis likewise means that the kinds
  // come straight away. After IF NOT EXISTS a name is read whatever follows.
  if (statistics.if_not_exists ||
      !(next.is_keyword(Keyword::ON) || next.kind == TokenKind::LParen)) {
    statistics.name = TRY(parse_object_name(p, false, false));
  }
  // The kinds are kept as plain identifiers and are not compared with a list of known ones here.
  if (p.consume_token(TokenKind::LParen)) {
    statistics.kinds =
        TRY(p.parse_comma_separated(parse_identifier, p.options().trailing_commas));
    TRY(p.expect_token(TokenKind::RParen));
  }
  TRY(p.expect_keyword_is(Keyword::ON));
  statistics.expressions =
      TRY(p.parse_comma_separated(parse_statistics_expression, p.options().trailing_commas));
  TRY(p.expect_keyword_is(Keyword::FROM));
  statistics.table = TRY(parse_object_name(p, false, false));
  return Statement{Box<CreateStatistics>(std::move(statistics))};
}

// After the name one of two definitions must follow: FROM with the name of another collation, or a
// parenthesized option list. A name alone is an error.
Result<Statement> parse_create_collation(Parser& p) {
  CreateCollation collation;
  collation.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  collation.name = TRY(parse_object_name(p, false, false));
  if (p.parse_keyword(Keyword::FROM)) {
    collation.definition.kind = CreateCollationDefinition::From{TRY(parse_object_name(p, false, false))};
  } else if (p.consume_token(TokenKind::LParen)) {
    collation.definition.kind = CreateCollationDefinition::Options{
        TRY(p.parse_comma_separated(parse_sql_option, p.options().trailing_commas))};
    TRY(p.expect_token(TokenKind::RParen));
  } else {
    return p.expected("FROM or parenthesized option list after CREATE COLLATION name", p.peek_token());
  }
  return Statement{Box<CreateCollation>(std::move(collation))};
}

Result<Statement> parse_create_extension(Parser& p) {
  CreateExtension extension;
  extension.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  extension.name = TRY(parse_identifier(p));
  // SCHEMA, VERSION and CASCADE are looked for only after WITH and only in this order. In WITH
  // VERSION v SCHEMA s the version is read and SCHEMA is left unread for the caller.
  if (p.parse_keyword(Keyword::WITH)) {
    if (p.parse_keyword(Keyword::SCHEMA)) extension.schema = TRY(parse_identifier(p));
    if (p.parse_keyword(Keyword::VERSION)) extension.version = TRY(parse_identifier(p));
    extension.cascade = p.parse_keyword(Keyword::CASCADE);
  }
  return Statement{Box<CreateExtension>(std::move(extension))};
}

// TYPE and VERSION are optional and come in that order before FOREIGN DATA WRAPPER, which is
// required along with its name. OPTIONS may only close the statement.
Result<Statement> parse_create_server(Parser& p) {
  CreateServerStatement server;
  server.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  server.name = TRY(parse_object_name(p, false, false));
  if (p.parse_keyword(Keyword::TYPE)) server.server_type = TRY(parse_identifier(p));
  if (p.parse_keyword(Keyword::VERSION)) server.version = TRY(parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::FOREIGN));
  TRY(p.expect_keyword_is(Keyword::DATA));
  TRY(p.expect_keyword_is(Keyword::WRAPPER));
  server.foreign_data_wrapper = TRY(parse_object_name(p, false, false));
  if (p.parse_keyword(Keyword::OPTIONS)) {
    TRY(p.expect_token(TokenKind::LParen));
    server.options = TRY(p.parse_comma_separated(parse_server_option, p.options().trailing_commas));
    TRY(p.expect_token(TokenKind::RParen));
  }
  return Statement{Box<CreateServerStatement>(std::move(server))};
}

// The clauses after the name are all optional but have one fixed order: TYPE, URL, COMMENT, then
// WITH DCPROPERTIES. Type and URL are string literals, unlike the identifiers that CREATE SERVER
// takes for its type and version.
Result<Statement> parse_create_connector(Parser& p) {
  CreateConnector connector;
  connector.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  connector.name = TRY(parse_identifier(p));
  if (p.parse_keyword(Keyword::TYPE)) connector.connector_type = TRY(parse_literal_string(p));
  if (p.parse_keyword(Keyword::URL)) connector.url = TRY(parse_literal_string(p));
  connector.comment = TRY(parse_connector_comment(p));
  static constexpr Keyword kWithDcProperties[] = {Keyword::WITH, Keyword::DCPROPERTIES};
  TRY_ASSIGN(std::vector<SqlOption> properties, parse_options_with_keywords(p, kWithDcProperties));
  // An empty list leaves with_dcproperties unset, so the field holds a value only when there is at
  // least one property.
  if (!properties.empty()) connector.with_dcproperties = std::move(properties);
  return Statement{Box<CreateConnector>(std::move(connector))};
}

// Accepts COMMENT 'x' and COMMENT = 'x' and records which one was written by the alternative it
// fills. Without COMMENT it consumes nothing and returns an empty optional; once the word is read,
// a missing text is an error.
Result<std::optional<CommentDef>> parse_connector_comment(Parser& p) {
  if (!p.parse_keyword(Keyword::COMMENT)) return std::optional<CommentDef>();
  const bool with_eq = p.consume_token(TokenKind::Eq);
  TRY_ASSIGN(std::string text, parse_comment_value(p));
  if (with_eq) return std::optional(CommentDef{CommentDef::WithEq{std::move(text)}});
  return std::optional(CommentDef{CommentDef::WithoutEq{std::move(text)}});
}

}  // namespace qsql
