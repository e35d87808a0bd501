// The parenthesized element list of CREATE TABLE, where columns and table
// constraints mix in any order, and one column definition with its options.

#include "ast/column.h"
#include "ast/constraint.h"
#include "ast/data_type.h"
#include "parser/common/common.h"
#include "parser/ddl/column_option_mode.h"
#include "parser/ddl/ddl.h"
#include "parser/dialect_hooks.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// A column's options are large records, and most columns have one or two
// (DEFAULT ... NOT NULL): sized before the first one, with room for a second
// when a word follows it, the list grows only for longer ones and leaves no
// unused room when the column ends.
void reserve_first_column_options(std::vector<ColumnOptionDef>& options,
                                  const TokenWithSpan& after_first) {
  if (options.empty()) options.reserve(after_first.token.kind == TokenKind::Word ? 2 : 1);
}

// PostgreSQL's limit on a table's columns: no list of a real table is longer,
// so a hostile list of commas sizes nothing larger.
constexpr std::size_t MOST_COLUMNS = 1600;

// The number of elements of the list whose "(" was just read, counting its
// commas outside brackets. A table's columns are large records and a dump's
// tables have dozens: sized once, the list neither moves them as it grows
// nor keeps the unused room that doubling leaves.
std::size_t count_elements(const Parser& p) {
  const TokenRange tokens = p.tokens();
  std::size_t depth = 0;
  std::size_t elements = 1;
  for (std::size_t i = p.index(); i < tokens.size() && elements < MOST_COLUMNS; ++i) {
    const TokenKind kind = tokens[i].token.kind;
    if (kind == TokenKind::LParen || kind == TokenKind::LBracket) {
      ++depth;
    } else if (kind == TokenKind::RParen || kind == TokenKind::RBracket) {
      if (depth == 0) break;
      --depth;
    } else if (kind == TokenKind::Comma && depth == 0) {
      ++elements;
    }
  }
  return elements;
}

}  // namespace

Result<std::optional<ColumnOption>> parse_option_in_column_mode(Parser& p) {
  if (std::optional<Result<std::optional<ColumnOption>>> hooked =
          hooks_of(p.dialect()).parse_column_option(p)) {
    return std::move(*hooked);
  }
  return parse_common_option_in_column_mode(p);
}

Result<std::optional<ColumnOption>> parse_common_option_in_column_mode(Parser& p) {
  const ParserMode saved = p.mode();
  p.set_mode(ParserMode::ColumnDefinition);
  Result<std::optional<ColumnOption>> option = parse_column_option(p);
  p.set_mode(saved);
  return option;
}

Result<std::pair<std::vector<ColumnDef>, std::vector<TableConstraint>>> parse_columns(Parser& p) {
  std::pair<std::vector<ColumnDef>, std::vector<TableConstraint>> elements;
  auto& [columns, constraints] = elements;
  if (!p.consume_token(TokenKind::LParen) || p.consume_token(TokenKind::RParen)) return elements;
  const bool trailing_commas =
      p.dialect().supports_column_definition_trailing_commas() || p.options().trailing_commas;
  columns.reserve(count_elements(p));
  while (true) {
    TRY_ASSIGN(std::optional<TableConstraint> constraint, parse_table_constraint(p));
    if (constraint) {
      constraints.push_back(std::move(*constraint));
    } else if (p.peek_token_ref().token.kind == TokenKind::Word) {
      TRY_ASSIGN(ColumnDef column, parse_column_def(p, false));
      columns.push_back(std::move(column));
    } else {
      return p.expected("column name or constraint definition", p.peek_token_ref());
    }
    const bool comma = p.consume_token(TokenKind::Comma);
    const bool closing = p.peek_token_ref().token.kind == TokenKind::RParen;
    if (!comma) {
      if (!closing) return p.expected("',' or ')' after column definition", p.peek_token_ref());
      p.next_token();
      return elements;
    }
    if (closing && trailing_commas) {
      p.next_token();
      return elements;
    }
  }
}

Result<ColumnDef> parse_column_def(Parser& p, bool data_type_optional) {
  ColumnDef column;
  column.name = TRY(parse_identifier(p));
  if (data_type_optional) {
    TRY_ASSIGN(std::optional<DataType> data_type, p.maybe_parse(parse_data_type));
    column.data_type = data_type ? std::move(*data_type) : DataType{DataType::Unspecified{}};
  } else {
    column.data_type = TRY(parse_data_type(p));
  }
  while (true) {
    if (p.parse_keyword(Keyword::CONSTRAINT)) {
      TRY_ASSIGN(Ident name, parse_identifier(p));
      TRY_ASSIGN(std::optional<ColumnOption> option, parse_option_in_column_mode(p));
      if (!option) return p.expected("constraint details after CONSTRAINT <name>", p.peek_token_ref());
      reserve_first_column_options(column.options, p.peek_token_ref());
      column.options.push_back({std::move(name), std::move(*option)});
      continue;
    }
    TRY_ASSIGN(std::optional<ColumnOption> option, parse_option_in_column_mode(p));
    if (!option) return column;
    reserve_first_column_options(column.options, p.peek_token_ref());
    column.options.push_back({std::nullopt, std::move(*option)});
  }
}

}  // namespace qsql
