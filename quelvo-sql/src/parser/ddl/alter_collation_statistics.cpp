// ALTER COLLATION and ALTER STATISTICS: rename, owner, schema, and the one
// property of each.

#include "ast/ast_statements.h"
#include "ast/schema_ddl.h"
#include "ast/statistics.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// Digits only, at most 2147483647: the sign is not part of the test.
bool is_int32_digits(const Token& token) {
  const std::optional<NumberToken> number = token.number();
  // Ten characters at most, leading zeros included, keep the sum below far inside 64 bits: even
  // 9999999999 fits and is then refused by the final comparison. A text such as "1.5" fails on its
  // non-digit.
  if (!number || number->value.empty() || number->value.size() > 10 ||
      number->value.find_first_not_of("0123456789") != std::string_view::npos) {
    return false;
  }
  std::uint64_t value = 0;
  // For "42" the value goes from 0 to 4, then to 4 * 10 + 2 = 42.
  for (char digit : number->value) value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  return value <= 2147483647;
}

// The target of SET STATISTICS, checked before it is read.
Result<Expr> parse_statistics_target(Parser& p) {
  const TokenKind first = p.peek_token_ref().token.kind;
  const bool signed_ = first == TokenKind::Plus || first == TokenKind::Minus;
  // With a sign the digits are one token further on: for "-5" the check looks at offset 1, for "5"
  // at offset 0. Both are only peeked at, so parse_number still starts at the sign.
  const TokenWithSpan& number = p.peek_nth_token_ref(signed_ ? 1 : 0);
  if (!is_int32_digits(number.token)) return p.expected("an integer", number);
  return parse_number(p);
}

// SET STATISTICS is tried first because it is the one operation allowed after IF EXISTS; the check
// after it turns away the others before they are read. SET SCHEMA can still match later because a
// failed parse_keywords leaves its first word, SET, in place.
Result<AlterStatisticsOperation> parse_statistics_operation(Parser& p, bool if_exists) {
  using Op = AlterStatisticsOperation;
  if (p.parse_keywords({Keyword::SET, Keyword::STATISTICS})) {
    // DEFAULT is recorded as the operation without a value, which keeps it apart from any number.
    if (p.parse_keyword(Keyword::DEFAULT)) return Op{Op::SetStatistics{}};
    return Op{Op::SetStatistics{TRY(parse_statistics_target(p))}};
  }
  if (if_exists) {
    return p.expected("SET STATISTICS after ALTER STATISTICS IF EXISTS", p.peek_token_ref());
  }
  if (p.parse_keywords({Keyword::OWNER, Keyword::TO})) return Op{Op::OwnerTo{TRY(parse_owner(p))}};
  if (p.parse_keywords({Keyword::RENAME, Keyword::TO})) {
    return Op{Op::RenameTo{TRY(parse_identifier(p))}};
  }
  if (p.parse_keywords({Keyword::SET, Keyword::SCHEMA})) {
    return Op{Op::SetSchema{TRY(parse_object_name(p, false, false))}};
  }
  return p.expected("OWNER TO, RENAME TO, SET SCHEMA, or SET STATISTICS", p.peek_token_ref());
}

}  // namespace

// Returns the bare AlterCollation, which parse_alter wraps into a statement;
// parse_alter_statistics below does its own wrapping. Exactly one operation is read after the
// name, and REFRESH VERSION alone takes no operand.
Result<AlterCollation> parse_alter_collation(Parser& p) {
  using Op = AlterCollationOperation;
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  if (p.parse_keywords({Keyword::RENAME, Keyword::TO})) {
    TRY_ASSIGN(Ident new_name, parse_identifier(p));
    return AlterCollation{std::move(name), Op{Op::RenameTo{std::move(new_name)}}};
  }
  if (p.parse_keywords({Keyword::OWNER, Keyword::TO})) {
    TRY_ASSIGN(Owner owner, parse_owner(p));
    return AlterCollation{std::move(name), Op{Op::OwnerTo{std::move(owner)}}};
  }
  if (p.parse_keywords({Keyword::SET, Keyword::SCHEMA})) {
    TRY_ASSIGN(ObjectName schema, parse_object_name(p, false, false));
    return AlterCollation{std::move(name), Op{Op::SetSchema{std::move(schema)}}};
  }
  if (p.parse_keywords({Keyword::REFRESH, Keyword::VERSION})) {
    return AlterCollation{std::move(name), Op{Op::RefreshVersion{}}};
  }
  return p.expected("RENAME TO, OWNER TO, SET SCHEMA, or REFRESH VERSION after ALTER COLLATION",
                  p.peek_token_ref());
}

Result<Statement> parse_alter_statistics(Parser& p) {
  AlterStatistics alter;
  alter.if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  alter.name = TRY(parse_object_name(p, false, false));
  // The flag must be known by this point, since it narrows which operations are accepted.
  alter.operation = TRY(parse_statistics_operation(p, alter.if_exists));
  return Statement{Box<AlterStatistics>(std::move(alter))};
}

}  // namespace qsql
