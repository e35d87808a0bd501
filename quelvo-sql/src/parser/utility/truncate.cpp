// TRUNCATE [TABLE] [IF EXISTS] [ONLY] name [*], ... and its trailing clauses.

#include "ast/statement.h"
#include "parser/parser.h"
#include "parser/utility/table_target.h"

namespace qsql {

Result<std::optional<Ident>> Parser::parse_optional_on_cluster() {
  if (!parse_keywords({Keyword::ON, Keyword::CLUSTER})) return std::optional<Ident>();
  TRY_ASSIGN(Ident cluster, parse_identifier());
  return std::optional<Ident>(std::move(cluster));
}

Result<Truncate> Parser::parse_truncate() {
  Truncate truncate;
  truncate.table = parse_keyword(Keyword::TABLE);
  truncate.if_exists = parse_keywords({Keyword::IF, Keyword::EXISTS});
  truncate.table_names = TRY(parse_comma_separated(parse_only_name_asterisk<TruncateTableTarget>,
                                                   options_.trailing_commas));
  if (parse_keyword(Keyword::PARTITION)) {
    TRY(expect_token(TokenKind::LParen));
    truncate.partitions = TRY(parse_comma_separated(&Parser::parse_expr, options_.trailing_commas));
    TRY(expect_token(TokenKind::RParen));
  }
  // The identity and cascade options are PostgreSQL's.
  if (is_dialect(DialectTypeId::PostgreSql)) {
    if (parse_keywords({Keyword::RESTART, Keyword::IDENTITY})) {
      truncate.identity = TruncateIdentityOption::Restart;
    } else if (parse_keywords({Keyword::CONTINUE, Keyword::IDENTITY})) {
      truncate.identity = TruncateIdentityOption::Continue;
    }
    if (parse_keyword(Keyword::CASCADE)) {
      truncate.cascade = CascadeOption::Cascade;
    } else if (parse_keyword(Keyword::RESTRICT)) {
      truncate.cascade = CascadeOption::Restrict;
    }
  }
  truncate.on_cluster = TRY(parse_optional_on_cluster());
  return truncate;
}

}  // namespace qsql
