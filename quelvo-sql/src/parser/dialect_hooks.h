#pragma once

// What the parser asks a dialect that reads the parser's tokens or builds
// trees: its own prefix, infix and statement grammar, its binding powers, and
// the keywords it lets stand as aliases. They live beside the parser so that
// the dialects themselves need neither the parser nor the syntax tree.

#include <cstdint>
#include <optional>
#include <span>

#include "dialect/keywords.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/statements/statements.h"
#include "util/result.h"

namespace qsql {

class Dialect;
class Parser;
enum class Precedence : std::uint8_t;
enum class TokenKind : std::uint8_t;
struct ColumnOption;
struct Expr;
struct Ident;
struct ObjectNamePart;
struct Statement;

// Answers every hook as both dialects of this program do unless a dialect's
// hooks say otherwise. The operations read the parser's tokens, position and
// mode; only the parsing ones advance it.
class DialectHooks {
 public:
  virtual ~DialectHooks() = default;

  // The dialect's own reading of a prefix expression; none leaves it to the
  // common prefix parser.
  virtual std::optional<Result<Expr>> parse_prefix(Parser& parser) const;
  // The dialect's own reading of what follows `left` at binding power
  // `precedence`; none leaves it to the common infix parser.
  virtual std::optional<Result<Expr>> parse_infix(Parser& parser, const Expr& left,
                                                  std::uint8_t precedence) const;
  // The dialect's own binding power for the next token, or none to let the
  // common table decide.
  virtual std::optional<std::uint8_t> get_next_precedence(const Parser& parser) const;
  // The binding power of the next token; 0 when it continues no expression.
  std::uint8_t get_next_precedence_full(const Parser& parser) const;
  // The dialect's own reading of the statement at the parser's position, tried
  // before the common dispatch; none has consumed nothing.
  virtual std::optional<Result<Statement>> parse_statement(Parser& parser) const;
  // The dialect's own reading of a column option; none leaves it to the common
  // parser.
  virtual std::optional<Result<std::optional<ColumnOption>>> parse_column_option(
      Parser& parser) const;
  // The keyword may stand as a column alias without AS.
  virtual bool is_column_alias(Keyword keyword, const Parser& parser) const;
  virtual bool is_select_item_alias(bool explicit_, Keyword keyword, const Parser& parser) const;
  // After a trailing comma in a FROM list, a word answering false ends the list.
  virtual bool is_not_clause_keyword(Keyword keyword, const Parser& parser) const;
  // The keyword may stand as a table alias without AS.
  virtual bool is_table_alias(Keyword keyword, const Parser& parser) const;
  virtual bool is_table_factor_alias(bool explicit_, Keyword keyword, const Parser& parser) const;
  // True when an argument list follows and the last name part becomes a
  // function-shaped part.
  virtual bool is_identifier_generating_function_name(
      const Ident& ident, std::span<const ObjectNamePart> parts) const;
};

// Whose classes of the operator table to read.
enum class OperatorReading : std::uint8_t { Shared, PostgreSql };
// The binding class of an operator token (the colon aside) in the one
// operator table; none for a token that continues no expression.
std::optional<Precedence> operator_class(TokenKind kind, OperatorReading reading);

// The 27 keywords that may not stand as a column alias without AS.
std::span<const Keyword> reserved_for_column_alias();

const DialectHooks& postgresql_hooks();
const DialectHooks& mysql_hooks();

// The hooks of the dialect, chosen by its identity: a dialect that answers
// as PostgreSQL does parses as PostgreSQL does.
const DialectHooks& hooks_of(const Dialect& dialect);

}  // namespace qsql
