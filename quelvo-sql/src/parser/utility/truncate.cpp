// TRUNCATE [TABLE] [IF EXISTS] [ONLY] name [*], ... and its trailing clauses.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/utility/table_target.h"
#include "parser/utility/utility.h"

namespace qsql {

// The name is required once ON CLUSTER has been read; without those two words the result is an
// empty optional, not an error.
Result<std::optional<Ident>> parse_optional_on_cluster(Parser& p) {
  if (!p.parse_keywords({Keyword::ON, Keyword::CLUSTER})) return std::optional<Ident>();
  TRY_ASSIGN(Ident cluster, parse_identifier(p));
  return std::optional<Ident>(std::move(cluster));
}

Result<Truncate> parse_truncate(Parser& p) {
  Truncate truncate;
  truncate.table = p.parse_keyword(Keyword::TABLE);
  truncate.if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  // ONLY and the asterisk belong to a single name, not to the list: TRUNCATE ONLY a, b * sets only
  // on a and has_asterisk on b.
  truncate.table_names = TRY(p.parse_comma_separated(parse_only_name_asterisk<TruncateTableTarget>,
                                                   p.options().trailing_commas));
  if (p.parse_keyword(Keyword::PARTITION)) {
    TRY(p.expect_token(TokenKind::LParen));
    truncate.partitions = TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
    TRY(p.expect_token(TokenKind::RParen));
  }
  // The identity and cascade options are PostgreSQL's.
  if (p.is_dialect(DialectTypeId::PostgreSql)) {
    // In other dialects these words are not read here. The order is fixed: once CASCADE is taken,
    // RESTART IDENTITY is no longer looked for.
    if (p.parse_keywords({Keyword::RESTART, Keyword::IDENTITY})) {
      truncate.identity = TruncateIdentityOption::Restart;
    } else if (p.parse_keywords({Keyword::CONTINUE, Keyword::IDENTITY})) {
      truncate.identity = TruncateIdentityOption::Continue;
    }
    if (p.parse_keyword(Keyword::CASCADE)) {
      truncate.cascade = CascadeOption::Cascade;
    } else if (p.parse_keyword(Keyword::RESTRICT)) {
      truncate.cascade = CascadeOption::Restrict;
    }
  }
  // Read last and in every dialect, so ON CLUSTER has to follow PARTITION and the cascade option.
  truncate.on_cluster = TRY(parse_optional_on_cluster(p));
  return truncate;
}

}  // namespace qsql
