// MySQL's own grammar: the DIV operator, the LOCK TABLES / UNLOCK TABLES
// statements of mysqldump output, and the words that follow a table name
// without being its alias.

#include <array>

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/dialect_hooks.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/statements/statements.h"

namespace qsql {

namespace {

// Words that end a locked table's name instead of being taken as its alias.
constexpr std::array<Keyword, 3> LOCK_TYPE_WORDS = {Keyword::READ, Keyword::WRITE,
                                                     Keyword::LOW_PRIORITY};

// Reads READ [LOCAL], WRITE or LOW_PRIORITY WRITE. LOW_PRIORITY without WRITE after it matches
// nothing, and the error then names LOW_PRIORITY itself.
Result<LockTableType> parse_lock_type(Parser& parser) {
  const std::size_t start = parser.index();
  if (parser.parse_keyword(Keyword::READ)) {
    // The braces hold the answer to a second test: true when LOCAL follows READ and is taken with
    // it.
    return LockTableType{LockTableType::Read{parser.parse_keyword(Keyword::LOCAL)}};
  }
  if (parser.parse_keyword(Keyword::WRITE)) return LockTableType{LockTableType::Write{false}};
  if (parser.parse_keywords({Keyword::LOW_PRIORITY, Keyword::WRITE})) {
    return LockTableType{LockTableType::Write{true}};
  }
  parser.set_index(start);
  return parser.expected("an lock type in LOCK TABLES", parser.peek_token_ref());
}

// Reads one item of the list, such as "t AS a READ". The lock type is required for each table, so
// "t1, t2 WRITE" fails at the comma after t1.
Result<LockTable> parse_lock_table(Parser& parser) {
  LockTable item;
  item.table = TRY(parse_identifier(parser));
  // The reserved words matter for "t READ": taken as an alias, READ would leave no lock type to
  // read.
  item.alias = TRY(parse_optional_alias(parser, LOCK_TYPE_WORDS));
  item.lock_type = TRY(parse_lock_type(parser));
  return item;
}

// The two parsing hooks answer in two layers. An empty optional declines, with nothing consumed; a
// Result inside it is the final answer, even when it holds an error.
class MySqlHooks final : public DialectHooks {
 public:
  // DIV, the integer division.
  std::optional<Result<Expr>> parse_infix(Parser& parser, const Expr& left,
                                          std::uint8_t precedence) const override;
  // LOCK TABLES and UNLOCK TABLES.
  std::optional<Result<Statement>> parse_statement(Parser& parser) const override;
  bool is_table_factor_alias(bool explicit_, Keyword keyword, const Parser& parser) const override;
};

// Called with the left operand already read and the parser standing before the operator. The
// precedence is not used.
std::optional<Result<Expr>> MySqlHooks::parse_infix(Parser& parser, const Expr& left,
                                                    std::uint8_t /*precedence*/) const {
  // The keyword is consumed only when it is DIV, so declining leaves the position where it was.
  if (parser.index() >= parser.tokens().size() || !parser.parse_keyword(Keyword::DIV)) {
    return std::nullopt;
  }
  Result<Expr> right = parse_expr(parser);
  // DIV is already taken, so a bad right operand is reported as an error instead of as nullopt,
  // which would claim that nothing was read.
  if (!right.ok()) return Result<Expr>(std::move(right).error());
  return Result<Expr>(Expr{Expr::BinaryOp{Box<Expr>(left), BinaryOperator{BinaryOperator::MyIntegerDivide{}},
                                          Box<Expr>(std::move(right).value())}});
}

// Both words of a statement must match before it is claimed. LOCK followed by anything but TABLES
// is put back, and the hook declines.
std::optional<Result<Statement>> MySqlHooks::parse_statement(Parser& parser) const {
  if (parser.parse_keywords({Keyword::LOCK, Keyword::TABLES})) {
    auto tables = parser.parse_comma_separated(parse_lock_table, parser.options().trailing_commas);
    // The error is moved into a Result of the statement type, since the list's Result holds
    // another value type.
    if (!tables.ok()) return Result<Statement>(std::move(tables).error());
    return Result<Statement>(
        Statement{Box<LockTables>(LockTables{std::move(tables).value()})});
  }
  if (parser.parse_keywords({Keyword::UNLOCK, Keyword::TABLES})) {
    return Result<Statement>(Statement{UnlockTables{}});
  }
  return std::nullopt;
}

// Decides whether a keyword after a table may be its alias. In "FROM t USE INDEX (i)", USE must be
// refused so that it stays available as the start of the index hint.
bool MySqlHooks::is_table_factor_alias(bool explicit_, Keyword keyword,
                                       const Parser& parser) const {
  // This comes before the switch, so an explicit alias may even be one of the words refused below.
  if (explicit_) return true;
  // Index hints and STRAIGHT_JOIN follow a table name directly in MySQL.
  switch (keyword) {
    case Keyword::FORCE:
    case Keyword::IGNORE:
    case Keyword::STRAIGHT_JOIN:
    case Keyword::USE: return false;
    default: return is_table_alias(keyword, parser);
  }
}

}  // namespace

// The object is built on the first call and lives until the program ends, so the reference can be
// kept. It has no fields of its own and is const, which lets parsers share it.
const DialectHooks& mysql_hooks() {
  static const MySqlHooks hooks;
  return hooks;
}

}  // namespace qsql
