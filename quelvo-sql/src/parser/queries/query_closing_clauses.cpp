// The clauses that may close a query after ORDER BY and LIMIT: FETCH, the
// row-locking clauses and FOR XML, FOR JSON or FOR BROWSE.

#include "ast/ast_queries.h"
#include "parser/common/common.h"
#include "parser/parser.h"
#include "parser/queries/query_clauses.h"

namespace qsql {

namespace {

// Starts after FOR, once parse_for_clause has found no XML, JSON or BROWSE. A FOR followed by some
// unrelated word therefore fails here, at the demand for UPDATE or SHARE.
Result<LockClause> parse_lock_clause(Parser& p) {
  LockClause lock;
  if (p.parse_keywords({Keyword::KEY, Keyword::SHARE})) {
    lock.lock_type = LockType::KeyShare;
  } else {
    TRY_ASSIGN(Keyword type, p.expect_one_of_keywords({Keyword::UPDATE, Keyword::SHARE}));
    lock.lock_type = type == Keyword::UPDATE ? LockType::Update : LockType::Share;
  }
  // OF takes a single object name. To lock several tables, the clause is repeated, each FOR adding
  // its own entry to the query's locks.
  if (p.parse_keyword(Keyword::OF)) lock.of = TRY(parse_object_name(p, false, false));
  if (p.parse_keyword(Keyword::NOWAIT)) {
    lock.nonblock = NonBlock::Nowait;
  } else if (p.parse_keywords({Keyword::SKIP, Keyword::LOCKED})) {
    lock.nonblock = NonBlock::SkipLocked;
  }
  return lock;
}

// "(" literal string ")": the element name of RAW and PATH, the text of ROOT.
Result<std::string> parse_parenthesized_name(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(std::string name, parse_literal_string(p));
  TRY(p.expect_token(TokenKind::RParen));
  return name;
}

// RAW alone gives no name, RAW('item') gives "item". Once the parenthesis is there, both the
// string and the closing parenthesis are required.
Result<std::optional<std::string>> parse_optional_element_name(Parser& p) {
  if (p.peek_token_ref().token.kind != TokenKind::LParen) return std::optional<std::string>();
  return std::optional<std::string>(TRY(parse_parenthesized_name(p)));
}

// The mode is mandatory and comes before the options. RAW and PATH may carry an element name; AUTO
// and EXPLICIT may not.
Result<ForXml> parse_for_xml_mode(Parser& p) {
  if (p.parse_keyword(Keyword::RAW)) return ForXml{ForXml::Raw{TRY(parse_optional_element_name(p))}};
  if (p.parse_keyword(Keyword::AUTO)) return ForXml{ForXml::Auto{}};
  if (p.parse_keyword(Keyword::EXPLICIT)) return ForXml{ForXml::Explicit{}};
  if (p.parse_keyword(Keyword::PATH)) {
    return ForXml{ForXml::Path{TRY(parse_optional_element_name(p))}};
  }
  return ParserError::syntax("Expected FOR XML [RAW | AUTO | EXPLICIT | PATH ]");
}

// A "," that introduces no known option still ends up taken: the options end
// at the first token that is not ",".
Result<ForClause> parse_for_xml(Parser& p) {
  ForClause::Xml xml;
  xml.for_xml = TRY(parse_for_xml_mode(p));
  // Options may come in any order. FOR XML PATH('item'), ROOT('items'), TYPE sets the mode with
  // its name, then root, then type. A repeated ROOT replaces the earlier text.
  while (p.consume_token(TokenKind::Comma)) {
    if (p.parse_keyword(Keyword::ELEMENTS)) {
      xml.elements = true;
    } else if (p.parse_keyword(Keyword::BINARY)) {
      // BINARY has meaning here just as part of BINARY BASE64, so the second word is required.
      TRY(p.expect_keyword_is(Keyword::BASE64));
      xml.binary_base64 = true;
    } else if (p.parse_keyword(Keyword::ROOT)) {
      // Unlike the name after RAW or PATH, the text of ROOT is not optional: a bare ROOT fails at
      // the missing parenthesis.
      xml.root = TRY(parse_parenthesized_name(p));
    } else if (p.parse_keyword(Keyword::TYPE)) {
      xml.type = true;
    }
  }
  return ForClause{std::move(xml)};
}

// Same shape as FOR XML: a required mode, then options after commas. Here neither AUTO nor PATH
// takes a name.
Result<ForClause> parse_for_json(Parser& p) {
  ForClause::Json json;
  if (p.parse_keyword(Keyword::AUTO)) {
    json.for_json = ForJson::Auto;
  } else if (p.parse_keyword(Keyword::PATH)) {
    json.for_json = ForJson::Path;
  } else {
    return ParserError::syntax("Expected FOR JSON [AUTO | PATH ]");
  }
  while (p.consume_token(TokenKind::Comma)) {
    if (p.parse_keyword(Keyword::ROOT)) {
      json.root = TRY(parse_parenthesized_name(p));
    } else if (p.parse_keyword(Keyword::INCLUDE_NULL_VALUES)) {
      json.include_null_values = true;
    } else if (p.parse_keyword(Keyword::WITHOUT_ARRAY_WRAPPER)) {
      json.without_array_wrapper = true;
    }
  }
  return ForClause{std::move(json)};
}

// After FOR: the clause, or none with nothing taken when a locking clause follows.
Result<std::optional<ForClause>> parse_for_clause(Parser& p) {
  using Clause = std::optional<ForClause>;
  if (p.parse_keyword(Keyword::XML)) return Clause(TRY(parse_for_xml(p)));
  if (p.parse_keyword(Keyword::JSON)) return Clause(TRY(parse_for_json(p)));
  if (p.parse_keyword(Keyword::BROWSE)) return Clause(ForClause{ForClause::Browse{}});
  return Clause();
}

}  // namespace

// Reads what follows FETCH. FETCH FIRST 10 PERCENT ROWS WITH TIES gives quantity 10 with percent
// and with_ties both true.
Result<Fetch> parse_fetch(Parser& p) {
  Fetch fetch;
  // FIRST and NEXT mean the same, so either is taken without being recorded, and neither is
  // required.
  if (!p.parse_keyword(Keyword::FIRST)) p.parse_keyword(Keyword::NEXT);
  // A ROW or ROWS straight away means no count was written, as in FETCH FIRST ROW ONLY, and
  // quantity stays unset. Otherwise a value must follow, and the ROW or ROWS after it is optional.
  if (!p.parse_one_of_keywords({Keyword::ROW, Keyword::ROWS})) {
    fetch.quantity = Expr{TRY(parse_value(p))};
    fetch.percent = p.parse_keyword(Keyword::PERCENT);
    p.parse_one_of_keywords({Keyword::ROW, Keyword::ROWS});
  }
  // ONLY and WITH TIES exclude each other. ONLY leaves no mark in the tree; it is the same as
  // with_ties being false.
  if (!p.parse_keyword(Keyword::ONLY)) {
    fetch.with_ties = p.parse_keywords({Keyword::WITH, Keyword::TIES});
  }
  return fetch;
}

// Each turn takes FOR before knowing which kind of clause it opens, so both helpers start at the
// word after it. FOR UPDATE FOR SHARE adds two locks in the order written.
Result<void> parse_locks_and_for_clause(Parser& p, Query& query) {
  while (p.parse_keyword(Keyword::FOR)) {
    if (std::optional<ForClause> clause = TRY(parse_for_clause(p))) {
      // FOR XML, JSON or BROWSE ends the loop, so locking clauses have to come before it; a FOR
      // after it stays unread.
      query.for_clause = std::move(*clause);
      return {};
    }
    query.locks.push_back(TRY(parse_lock_clause(p)));
  }
  return {};
}

}  // namespace qsql
