// Window specifications and ORDER BY items (with the operator classes of
// index columns).

#include "dialect/string_backslashes.h"
#include "parser/common/name_building.h"
#include "ast/ast.h"
#include "parser/parser.h"

namespace qsql {

Result<WindowSpec> Parser::parse_window_spec() {
  WindowSpec spec;
  if (const std::optional<Word> word = peek_token_ref().token.word(); word && word->keyword == Keyword::NoKeyword) {
    spec.window_name = TRY(maybe_parse(&Parser::parse_identifier));
  }
  if (parse_keywords({Keyword::PARTITION, Keyword::BY})) {
    spec.partition_by = TRY(parse_comma_separated(&Parser::parse_expr, options_.trailing_commas));
  }
  if (parse_keywords({Keyword::ORDER, Keyword::BY})) spec.order_by = TRY(parse_order_by_items());
  if (consume_token(TokenKind::RParen)) return spec;
  spec.window_frame = TRY(parse_window_frame());
  TRY(expect_token(TokenKind::RParen));
  return spec;
}

Result<WindowFrame> Parser::parse_window_frame() {
  WindowFrame frame;
  frame.units = TRY(parse_window_frame_units());
  if (parse_keyword(Keyword::BETWEEN)) {
    frame.start_bound = TRY(parse_window_frame_bound());
    TRY(expect_keyword_is(Keyword::AND));
    frame.end_bound = TRY(parse_window_frame_bound());
  } else {
    frame.start_bound = TRY(parse_window_frame_bound());
  }
  return frame;
}

Result<WindowFrameUnits> Parser::parse_window_frame_units() {
  const TokenWithSpan& token = next_token();
  if (token.token.is_keyword(Keyword::ROWS)) return WindowFrameUnits::Rows;
  if (token.token.is_keyword(Keyword::RANGE)) return WindowFrameUnits::Range;
  if (token.token.is_keyword(Keyword::GROUPS)) return WindowFrameUnits::Groups;
  return expected("ROWS, RANGE, GROUPS", token);
}

Result<WindowFrameBound> Parser::parse_window_frame_bound() {
  if (parse_keywords({Keyword::CURRENT, Keyword::ROW})) {
    return WindowFrameBound{WindowFrameBound::CurrentRow{}};
  }
  std::optional<Box<Expr>> offset;
  if (!parse_keyword(Keyword::UNBOUNDED)) {
    if (peek_token_ref().token.kind == TokenKind::SingleQuotedString) {
      offset = TRY(parse_interval());
    } else {
      offset = TRY(parse_expr());
    }
  }
  if (parse_keyword(Keyword::PRECEDING)) {
    return WindowFrameBound{WindowFrameBound::Preceding{std::move(offset)}};
  }
  if (parse_keyword(Keyword::FOLLOWING)) {
    return WindowFrameBound{WindowFrameBound::Following{std::move(offset)}};
  }
  return expected("PRECEDING or FOLLOWING", peek_token_ref());
}

Result<std::vector<OrderByExpr>> Parser::parse_order_by_items() {
  return parse_comma_separated(
      [](Parser& p) -> Result<OrderByExpr> {
        TRY_ASSIGN(auto item, p.parse_order_by_expr(false));
        return std::move(item.first);
      },
      options_.trailing_commas);
}

Result<std::pair<OrderByExpr, std::optional<ObjectName>>> Parser::parse_order_by_expr(
    bool with_operator_class) {
  OrderByExpr item;
  item.expr = TRY(parse_expr());
  std::optional<ObjectName> operator_class;
  if (with_operator_class) {
    const Token& next = peek_token_ref().token;
    const bool sort_word = next.is_keyword(Keyword::ASC) || next.is_keyword(Keyword::DESC) ||
                           next.is_keyword(Keyword::NULLS) || next.is_keyword(Keyword::WITH);
    if (!sort_word) {
      operator_class = TRY(maybe_parse([](Parser& p) { return p.parse_object_name(false, false); }));
    }
  }
  if (!with_operator_class && dialect_.supports_order_by_using_operator() &&
      parse_keyword(Keyword::USING)) {
    item.options.sort = TRY(parse_using_sort_operator());
  } else if (parse_keyword(Keyword::ASC)) {
    item.options.sort = OrderBySort{OrderBySort::Asc{}};
  } else if (parse_keyword(Keyword::DESC)) {
    item.options.sort = OrderBySort{OrderBySort::Desc{}};
  }
  item.options.nulls_first = parse_nulls_first_last();
  return std::pair(std::move(item), std::move(operator_class));
}

Result<OrderBySort> Parser::parse_using_sort_operator() {
  if (parse_keyword(Keyword::OPERATOR)) {
    TRY(expect_token(TokenKind::LParen));
    ObjectName name = parse_operator_name();
    TRY(expect_token(TokenKind::RParen));
    return OrderBySort{OrderBySort::Using{std::move(name)}};
  }
  const TokenWithSpan& token = next_token();
  Ident name = new_ident(token_as_read(token.token, string_backslashes_of(dialect_)));
  return OrderBySort{OrderBySort::Using{object_name_from_idents({std::move(name)})}};
}

std::optional<bool> Parser::parse_nulls_first_last() {
  if (parse_keywords({Keyword::NULLS, Keyword::FIRST})) return true;
  if (parse_keywords({Keyword::NULLS, Keyword::LAST})) return false;
  return std::nullopt;
}

}  // namespace qsql
