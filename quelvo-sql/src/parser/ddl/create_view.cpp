// CREATE [SECURE] [MATERIALIZED | RECURSIVE] VIEW.

#include "ast/ast_statements.h"
#include "ast/column.h"
#include "ast/query.h"
#include "ast/table_options.h"
#include "ast/view_ddl.h"
#include "parser/common/common.h"
#include "parser/ddl/column_option_mode.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// The options follow one another without commas, as they were written, so
// they are kept blank-separated: joined by commas they would read back as
// further columns.
Result<ViewColumnDef> parse_view_column(Parser& p) {
  TRY_ASSIGN(Ident name, parse_identifier(p));
  std::vector<ColumnOption> options;
  while (true) {
    // An empty optional is the normal end of the options, while a real error leaves the function
    // through TRY.
    TRY_ASSIGN(std::optional<ColumnOption> option, parse_common_option_in_column_mode(p));
    if (!option) break;
    options.push_back(std::move(*option));
  }
  ViewColumnDef column{std::move(name), std::nullopt, std::nullopt};
  // A column without options keeps a null field, not an empty option list, so the two are never
  // confused later.
  if (!options.empty()) {
    column.options = ColumnOptions{ColumnOptions::SpaceSeparated{std::move(options)}};
  }
  return column;
}

// "(" already taken: columns up to ")", possibly none.
Result<std::vector<ViewColumnDef>> parse_view_columns(Parser& p) {
  std::vector<ViewColumnDef> columns;
  if (p.consume_token(TokenKind::RParen)) return columns;
  // The false refuses a trailing comma whatever the parser options say, unlike the lists of CREATE
  // TYPE.
  columns = TRY(p.parse_comma_separated(parse_view_column, false));
  TRY(p.expect_token(TokenKind::RParen));
  return columns;
}

// Tries the three phrases in full from WITH onward. None is the beginning of another, so their
// order does not change the result.
std::optional<ViewCheckOption> parse_check_option(Parser& p) {
  if (p.parse_keywords({Keyword::WITH, Keyword::CHECK, Keyword::OPTION})) {
    return ViewCheckOption::Unspecified;
  }
  if (p.parse_keywords({Keyword::WITH, Keyword::CASCADED, Keyword::CHECK, Keyword::OPTION})) {
    return ViewCheckOption::Cascaded;
  }
  if (p.parse_keywords({Keyword::WITH, Keyword::LOCAL, Keyword::CHECK, Keyword::OPTION})) {
    return ViewCheckOption::Local;
  }
  return std::nullopt;
}

}  // namespace

// Entered before SECURE, so the words up to VIEW are read here. The CREATE modifiers and the view
// parameters have been parsed by the caller.
Result<CreateView> parse_create_view(Parser& p, bool or_alter, bool or_replace, bool temporary,
                                             std::optional<CreateViewParams> params) {
  CreateView view;
  view.or_alter = or_alter;
  view.or_replace = or_replace;
  view.temporary = temporary;
  view.params = std::move(params);
  view.secure = p.parse_keyword(Keyword::SECURE);
  view.materialized = p.parse_keyword(Keyword::MATERIALIZED);
  // RECURSIVE is not looked for after MATERIALIZED. If both are written, the VIEW check on the
  // next line fails.
  if (!view.materialized) view.recursive = p.parse_keyword(Keyword::RECURSIVE);
  TRY(p.expect_keyword_is(Keyword::VIEW));
  view.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  view.name = TRY(parse_object_name(p, false, false));
  // IF NOT EXISTS may stand on either side of the name. The second place is tried only if the
  // first was empty, and name_before_not_exists records that it was used, so CREATE VIEW v IF NOT
  // EXISTS keeps its word order.
  if (!view.if_not_exists && p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS})) {
    view.if_not_exists = true;
    view.name_before_not_exists = true;
  }
  view.copy_grants = p.parse_keywords({Keyword::COPY, Keyword::GRANTS});
  if (p.consume_token(TokenKind::LParen)) view.columns = TRY(parse_view_columns(p));
  // This must follow the column list. An empty pair of parentheses fails as well, since it also
  // leaves columns empty.
  if (view.recursive && view.columns.empty()) {
    return p.expected("column list for RECURSIVE VIEW", p.peek_token());
  }
  // COPY GRANTS can come before or after the columns. The guard keeps a true from the first place
  // from being overwritten by a failed second try.
  if (!view.copy_grants) view.copy_grants = p.parse_keywords({Keyword::COPY, Keyword::GRANTS});
  TRY_ASSIGN(std::vector<SqlOption> with, parse_options(p, Keyword::WITH));
  // view.options keeps its default unless at least one option was read.
  if (!with.empty()) view.options.kind = CreateTableOptions::With{std::move(with)};
  if (p.parse_keyword(Keyword::CLUSTER)) {
    TRY(p.expect_keyword_is(Keyword::BY));
    view.cluster_by = TRY(parse_parenthesized_column_list(p, false, false));
  }
  TRY(p.expect_keyword_is(Keyword::AS));
  view.query = TRY(parse_query_with_stack_check(p));
  // The check option comes after the query, apart from the WITH options read before AS. For a
  // materialized view it is not tried, so such words stay unread.
  if (!view.materialized) view.check_option = parse_check_option(p);
  return view;
}

}  // namespace qsql
