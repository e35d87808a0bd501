// The small readers that column options, table constraints, CREATE INDEX and
// CREATE TRIGGER share: referential actions, MATCH kinds, constraint
// characteristics and index methods.

#include "ast/constraint.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// Two phrases begin with SET, so the first word alone does not pick an action. The error text in
// parse_referential_action spells out the same five phrases and has to change along with this
// list.
constexpr std::array kReferentialActions = {
    phrase(ReferentialAction::Restrict, Keyword::RESTRICT),
    phrase(ReferentialAction::Cascade, Keyword::CASCADE),
    phrase(ReferentialAction::SetNull, Keyword::SET, Keyword::NULL_),
    phrase(ReferentialAction::NoAction, Keyword::NO, Keyword::ACTION),
    phrase(ReferentialAction::SetDefault, Keyword::SET, Keyword::DEFAULT),
};

constexpr std::array kMatchKinds = {
    phrase(ConstraintReferenceMatchKind::Full, Keyword::FULL),
    phrase(ConstraintReferenceMatchKind::Partial, Keyword::PARTIAL),
    phrase(ConstraintReferenceMatchKind::Simple, Keyword::SIMPLE),
};

// The index methods that are keywords, in the order of IndexType's kinds.
std::optional<IndexType> parse_index_method_keyword(Parser& p) {
  // The token is only looked at here. It is consumed after a match, below the chain, so a new
  // method needs just one more branch.
  const Token& next = p.peek_token_ref().token;
  IndexType type;
  if (next.is_keyword(Keyword::BTREE)) {
    type.kind = IndexType::BTree{};
  } else if (next.is_keyword(Keyword::HASH)) {
    type.kind = IndexType::Hash{};
  } else if (next.is_keyword(Keyword::GIN)) {
    type.kind = IndexType::GIN{};
  } else if (next.is_keyword(Keyword::GIST)) {
    type.kind = IndexType::GiST{};
  } else if (next.is_keyword(Keyword::SPGIST)) {
    type.kind = IndexType::SPGiST{};
  } else if (next.is_keyword(Keyword::BRIN)) {
    type.kind = IndexType::BRIN{};
  } else if (next.is_keyword(Keyword::BLOOM)) {
    type.kind = IndexType::Bloom{};
  } else {
    // Nothing has been consumed at this point, which lets parse_index_type read the same word
    // again as an identifier.
    return std::nullopt;
  }
  p.next_token();
  return type;
}

}  // namespace

// The expression reads in the normal mode, where NOT NULL and COLLATE belong
// to it again, also when a column option asks from the column mode.
Result<CheckConstraint> parse_check_constraint(Parser& p, std::optional<Ident> name) {
  TRY(p.expect_token(TokenKind::LParen));
  const ParserMode saved = p.mode();
  p.set_mode(ParserMode::Normal);
  Result<Expr> expr = parse_expr(p);
  // The mode goes back before the result is examined. TRY_ASSIGN returns on a failed expression,
  // and a restore placed after it would be skipped, leaving the caller in the normal mode.
  p.set_mode(saved);
  TRY_ASSIGN(Expr condition, std::move(expr));
  TRY(p.expect_token(TokenKind::RParen));
  CheckConstraint check{std::move(name), Box<Expr>(std::move(condition)), std::nullopt};
  // With neither form written, enforced stays empty, so a spelled-out ENFORCED can be told from
  // the default. NOT is taken only together with ENFORCED: in CHECK (a > 0) NOT NULL both last
  // words stay for the next column option.
  if (p.parse_keyword(Keyword::ENFORCED)) {
    check.enforced = true;
  } else if (p.parse_keywords({Keyword::NOT, Keyword::ENFORCED})) {
    check.enforced = false;
  }
  return check;
}

// Callers come here after reading ON DELETE or ON UPDATE, so an action is required and its absence
// is an error, not an empty result.
Result<ReferentialAction> parse_referential_action(Parser& p) {
  if (std::optional<ReferentialAction> action = parse_keyword_phrase(p, kReferentialActions)) {
    return *action;
  }
  return p.expected("one of RESTRICT, CASCADE, SET NULL, NO ACTION or SET DEFAULT",
                  p.peek_token_ref());
}

Result<ConstraintReferenceMatchKind> parse_match_kind(Parser& p) {
  if (std::optional<ConstraintReferenceMatchKind> kind = parse_keyword_phrase(p, kMatchKinds)) {
    return *kind;
  }
  return p.expected("one of FULL, PARTIAL or SIMPLE", p.peek_token_ref());
}

// Reads the three characteristics in whatever order they are written, each at most once. INITIALLY
// DEFERRED DEFERRABLE takes three passes: the first sets initially, the second sets deferrable,
// the third reads nothing and ends the loop.
Result<std::optional<ConstraintCharacteristics>> parse_constraint_characteristics(Parser& p) {
  ConstraintCharacteristics characteristics;
  bool read_any = false;
  while (true) {
    bool read = false;
    if (!characteristics.deferrable) {
      if (p.parse_keywords({Keyword::NOT, Keyword::DEFERRABLE})) {
        characteristics.deferrable = false;
      } else if (p.parse_keyword(Keyword::DEFERRABLE)) {
        characteristics.deferrable = true;
      }
      // This sits inside the test for an unset value, so a value from an earlier pass does not
      // count as progress. Moved outside, it would keep read true and the loop would not end.
      read = read || characteristics.deferrable.has_value();
    }
    // Once INITIALLY is read there is no way back: a word other than DEFERRED or IMMEDIATE fails
    // the statement. A second INITIALLY is not read here and stays for the caller.
    if (!characteristics.initially && p.parse_keyword(Keyword::INITIALLY)) {
      if (p.parse_keyword(Keyword::DEFERRED)) {
        characteristics.initially = DeferrableInitial::Deferred;
      } else if (p.parse_keyword(Keyword::IMMEDIATE)) {
        characteristics.initially = DeferrableInitial::Immediate;
      } else {
        return p.expected("one of DEFERRED or IMMEDIATE", p.peek_token_ref());
      }
      read = true;
    }
    if (!characteristics.enforced) {
      if (p.parse_keyword(Keyword::ENFORCED)) {
        characteristics.enforced = true;
      } else if (p.parse_keywords({Keyword::NOT, Keyword::ENFORCED})) {
        characteristics.enforced = false;
      }
      read = read || characteristics.enforced.has_value();
    }
    if (!read) break;
    read_any = true;
  }
  // Callers get an empty optional when no characteristic was written, not a structure with three
  // empty fields.
  if (!read_any) return std::optional<ConstraintCharacteristics>();
  return std::optional<ConstraintCharacteristics>(characteristics);
}

Result<IndexType> parse_index_type(Parser& p) {
  // Keywords go first because parse_identifier is the fallback for other names: gin gives
  // IndexType::GIN, while a name outside the list is kept as Custom.
  if (std::optional<IndexType> method = parse_index_method_keyword(p)) return *method;
  TRY_ASSIGN(Ident name, parse_identifier(p));
  return IndexType{IndexType::Custom{std::move(name)}};
}

}  // namespace qsql
