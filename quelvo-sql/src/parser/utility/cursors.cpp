// The cursor statements: DECLARE ... CURSOR, FETCH, OPEN and CLOSE.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// True, false or absent for a word pair such as INSENSITIVE / ASENSITIVE.
std::optional<bool> parse_either(Parser& p, Keyword yes, std::initializer_list<Keyword> no) {
  // The negative side is a sequence that must match whole: for SCROLL it is NO followed by SCROLL,
  // so a lone NO gives no value and is left unread.
  if (p.parse_keyword(yes)) return true;
  if (p.parse_keywords(no)) return false;
  return std::nullopt;
}

// Reads the direction between FETCH and FROM or IN. Keywords are tried first, and anything else
// must be a number.
Result<FetchDirection> parse_fetch_direction(Parser& p) {
  using D = FetchDirection;
  auto of = [](auto direction) { return FetchDirection{std::move(direction)}; };
  if (p.parse_keyword(Keyword::NEXT)) return of(D::Next{});
  if (p.parse_keyword(Keyword::PRIOR)) return of(D::Prior{});
  if (p.parse_keyword(Keyword::FIRST)) return of(D::First{});
  if (p.parse_keyword(Keyword::LAST)) return of(D::Last{});
  if (p.parse_keyword(Keyword::ABSOLUTE)) return of(D::Absolute{TRY(parse_number_value(p))});
  if (p.parse_keyword(Keyword::RELATIVE)) return of(D::Relative{TRY(parse_number_value(p))});
  if (p.parse_keyword(Keyword::FORWARD)) {
    // FORWARD needs ALL or a count: FORWARD 3 gives Forward with 3, while a bare FORWARD fails in
    // parse_number_value. BACKWARD works the same way.
    if (p.parse_keyword(Keyword::ALL)) return of(D::ForwardAll{});
    return of(D::Forward{TRY(parse_number_value(p))});
  }
  if (p.parse_keyword(Keyword::BACKWARD)) {
    if (p.parse_keyword(Keyword::ALL)) return of(D::BackwardAll{});
    return of(D::Backward{TRY(parse_number_value(p))});
  }
  if (p.parse_keyword(Keyword::ALL)) return of(D::All{});
  // With no direction keyword the number is itself the direction: FETCH 5 FROM c gives Count with
  // 5.
  return of(D::Count{TRY(parse_number_value(p))});
}

}  // namespace

// Starts after DECLARE and accepts only the cursor form with a single name. The optional words are
// read in one order: BINARY, sensitivity, scroll; a word out of order is met by the CURSOR check
// and fails.
Result<Statement> parse_declare(Parser& p) {
  Declare item;
  item.names.push_back(TRY(parse_identifier(p)));
  item.binary = p.parse_keyword(Keyword::BINARY);
  item.sensitive = parse_either(p, Keyword::INSENSITIVE, {Keyword::ASENSITIVE});
  item.scroll = parse_either(p, Keyword::SCROLL, {Keyword::NO, Keyword::SCROLL});
  TRY(p.expect_keyword_is(Keyword::CURSOR));
  item.declare_type = DeclareType::Cursor;
  // Three outcomes: WITH HOLD sets true, WITHOUT HOLD sets false, and neither leaves hold unset.
  // HOLD is mandatory after either word.
  if (std::optional<Keyword> hold = p.parse_one_of_keywords({Keyword::WITH, Keyword::WITHOUT})) {
    TRY(p.expect_keyword_is(Keyword::HOLD));
    item.hold = *hold == Keyword::WITH;
  }
  TRY(p.expect_keyword_is(Keyword::FOR));
  item.for_query = TRY(parse_query_with_stack_check(p));
  // The node holds a list of declarations, so the one cursor is wrapped as its only item.
  DeclareStatement declare;
  declare.stmts.push_back(std::move(item));
  return Statement{Box<DeclareStatement>(std::move(declare))};
}

// FROM or IN is mandatory, and which of them was written is kept in position. INTO and its target
// are optional.
Result<Statement> parse_fetch_statement(Parser& p) {
  FetchStatement fetch;
  fetch.direction = TRY(parse_fetch_direction(p));
  if (p.parse_keyword(Keyword::FROM)) {
    fetch.position = FetchPosition::From;
  } else if (p.parse_keyword(Keyword::IN)) {
    fetch.position = FetchPosition::In;
  } else {
    return p.error_before_next_token("Expected FROM or IN");
  }
  fetch.name = TRY(parse_identifier(p));
  if (p.parse_keyword(Keyword::INTO)) fetch.into = TRY(parse_object_name(p, false, false));
  return Statement{Box<FetchStatement>(std::move(fetch))};
}

Result<Statement> parse_open(Parser& p) {
  // OPEN is consumed here, unlike the keywords of the other cursor statements, so the caller must
  // leave it unread.
  TRY(p.expect_keyword(Keyword::OPEN));
  TRY_ASSIGN(Ident name, parse_identifier(p));
  return Statement{Box<OpenStatement>(OpenStatement{std::move(name)})};
}

Result<Statement> parse_close(Parser& p) {
  CloseCursor cursor;
  // CLOSE ALL keeps the kind that a new CloseCursor starts with; otherwise a cursor name is
  // required.
  if (!p.parse_keyword(Keyword::ALL)) cursor.kind = CloseCursor::Specific{TRY(parse_identifier(p))};
  return Statement{Box<Close>(Close{std::move(cursor)})};
}

}  // namespace qsql
