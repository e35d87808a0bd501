// Window specifications and ORDER BY items (with the operator classes of
// index columns).

#include "dialect/string_backslashes.h"
#include "parser/common/common.h"
#include "parser/common/name_building.h"
#include "ast/ast.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

// Reads window specifications and ORDER BY items from the tokens of a shared Parser, whose
// position is the only state the functions pass on. A specification is read in a fixed order: an
// optional window name, PARTITION BY, ORDER BY, then an optional frame made of a unit and one or
// two bounds. Its ORDER BY goes through the same item reader that index columns use with an
// operator class. Failures return early through TRY.
Result<WindowSpec> parse_window_spec(Parser& p) {
  WindowSpec spec;
  // Words with a keyword meaning are not tried as a name, so PARTITION, ORDER or ROWS stay for the
  // clauses below.
  if (const std::optional<Word> word = p.peek_token_ref().token.word(); word && word->keyword == Keyword::NoKeyword) {
    spec.window_name = TRY(p.maybe_parse(parse_identifier));
  }
  if (p.parse_keywords({Keyword::PARTITION, Keyword::BY})) {
    spec.partition_by = TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
  }
  if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) spec.order_by = TRY(parse_order_by_items(p));
  // Without ")" here a frame is required, so a stray token is reported as a missing ROWS, RANGE or
  // GROUPS.
  if (p.consume_token(TokenKind::RParen)) return spec;
  spec.window_frame = TRY(parse_window_frame(p));
  TRY(p.expect_token(TokenKind::RParen));
  return spec;
}

Result<WindowFrame> parse_window_frame(Parser& p) {
  WindowFrame frame;
  frame.units = TRY(parse_window_frame_units(p));
  if (p.parse_keyword(Keyword::BETWEEN)) {
    frame.start_bound = TRY(parse_window_frame_bound(p));
    TRY(p.expect_keyword_is(Keyword::AND));
    frame.end_bound = TRY(parse_window_frame_bound(p));
  } else {
    // The short form, such as ROWS 1 PRECEDING, sets the start bound and leaves end_bound at its
    // default.
    frame.start_bound = TRY(parse_window_frame_bound(p));
  }
  return frame;
}

Result<WindowFrameUnits> parse_window_frame_units(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  if (token.token.is_keyword(Keyword::ROWS)) return WindowFrameUnits::Rows;
  if (token.token.is_keyword(Keyword::RANGE)) return WindowFrameUnits::Range;
  if (token.token.is_keyword(Keyword::GROUPS)) return WindowFrameUnits::Groups;
  return p.expected("ROWS, RANGE, GROUPS", token);
}

Result<WindowFrameBound> parse_window_frame_bound(Parser& p) {
  if (p.parse_keywords({Keyword::CURRENT, Keyword::ROW})) {
    return WindowFrameBound{WindowFrameBound::CurrentRow{}};
  }
  // Stays empty for UNBOUNDED: UNBOUNDED PRECEDING gives Preceding with no offset, 2 PRECEDING
  // gives one holding the expression 2.
  std::optional<Box<Expr>> offset;
  if (!p.parse_keyword(Keyword::UNBOUNDED)) {
    // A bare string offset, as in '1 day' PRECEDING, is read as an interval value even without the
    // word INTERVAL.
    if (p.peek_token_ref().token.kind == TokenKind::SingleQuotedString) {
      offset = TRY(parse_interval(p));
    } else {
      offset = TRY(parse_expr(p));
    }
  }
  if (p.parse_keyword(Keyword::PRECEDING)) {
    return WindowFrameBound{WindowFrameBound::Preceding{std::move(offset)}};
  }
  if (p.parse_keyword(Keyword::FOLLOWING)) {
    return WindowFrameBound{WindowFrameBound::Following{std::move(offset)}};
  }
  return p.expected("PRECEDING or FOLLOWING", p.peek_token_ref());
}

Result<std::vector<OrderByExpr>> parse_order_by_items(Parser& p) {
  return p.parse_comma_separated(
      [](Parser& p) -> Result<OrderByExpr> {
        TRY_ASSIGN(auto item, parse_order_by_expr(p, false));
        return std::move(item.first);
      },
      p.options().trailing_commas);
}

Result<std::pair<OrderByExpr, std::optional<ObjectName>>> parse_order_by_expr(Parser& p, 
    bool with_operator_class) {
  OrderByExpr item;
  item.expr = TRY(parse_expr(p));
  std::optional<ObjectName> operator_class;
  if (with_operator_class) {
    const Token& next = p.peek_token_ref().token;
    // These words continue the item, so in "a DESC" the DESC must not be taken for an operator
    // class; "a b DESC" gives class b and a descending sort.
    const bool sort_word = next.is_keyword(Keyword::ASC) || next.is_keyword(Keyword::DESC) ||
                           next.is_keyword(Keyword::NULLS) || next.is_keyword(Keyword::WITH);
    if (!sort_word) {
      operator_class = TRY(p.maybe_parse([](Parser& p) { return parse_object_name(p, false, false); }));
    }
  }
  // USING is a sort operator only for plain items; when an operator class was asked for, the word
  // is left unread.
  if (!with_operator_class && p.dialect().supports_order_by_using_operator() &&
      p.parse_keyword(Keyword::USING)) {
    item.options.sort = TRY(parse_using_sort_operator(p));
  } else if (p.parse_keyword(Keyword::ASC)) {
    item.options.sort = OrderBySort{OrderBySort::Asc{}};
  } else if (p.parse_keyword(Keyword::DESC)) {
    item.options.sort = OrderBySort{OrderBySort::Desc{}};
  }
  item.options.nulls_first = parse_nulls_first_last(p);
  return std::pair(std::move(item), std::move(operator_class));
}

Result<OrderBySort> parse_using_sort_operator(Parser& p) {
  if (p.parse_keyword(Keyword::OPERATOR)) {
    TRY(p.expect_token(TokenKind::LParen));
    ObjectName name = parse_operator_name(p);
    TRY(p.expect_token(TokenKind::RParen));
    return OrderBySort{OrderBySort::Using{std::move(name)}};
  }
  const TokenWithSpan& token = p.next_token();
  // A bare operator becomes a one-part name from its token text, so USING < is stored as "<".
  Ident name = new_ident(token_as_read(token.token, string_backslashes_of(p.dialect())));
  return OrderBySort{OrderBySort::Using{object_name_from_idents({std::move(name)})}};
}

std::optional<bool> parse_nulls_first_last(Parser& p) {
  if (p.parse_keywords({Keyword::NULLS, Keyword::FIRST})) return true;
  // Relies on the attempt above leaving NULLS unread when FIRST does not follow.
  if (p.parse_keywords({Keyword::NULLS, Keyword::LAST})) return false;
  return std::nullopt;
}

}  // namespace qsql
