// The hooks every dialect answers alike unless it reads the construct itself,
// and the choice of a dialect's hooks.

#include "parser/dialect_hooks.h"

#include <algorithm>
#include <array>

#include "ast/ast_statements.h"
#include "dialect/dialect.h"

namespace qsql {
namespace {

// Gives the default answers to a dialect's parsing questions and maps a dialect to its hooks. The
// parse hooks return an empty optional, meaning the construct is not handled here, which differs
// from a present Result that holds an error. The alias hooks answer from fixed keyword lists, and
// their variants with explicit_ skip the list when that flag is set. hooks_of chooses the hooks by
// the dialect's type id.
template <std::size_t N>
bool is_one_of(Keyword keyword, const std::array<Keyword, N>& keywords) {
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

// Keywords that end a select item instead of naming it.
constexpr std::array<Keyword, 27> kReservedForColumnAlias = {
    Keyword::ANALYZE, Keyword::CLUSTER,   Keyword::DISTRIBUTE, Keyword::END,
    Keyword::EXCEPT,  Keyword::EXCLUDE,   Keyword::EXPLAIN,    Keyword::FETCH,
    Keyword::FROM,    Keyword::GROUP,     Keyword::HAVING,     Keyword::INTERSECT,
    Keyword::INTO,    Keyword::LATERAL,   Keyword::LIMIT,      Keyword::MINUS,
    Keyword::OFFSET,  Keyword::ORDER,     Keyword::RETURNING,  Keyword::SELECT,
    Keyword::SORT,    Keyword::TOP,       Keyword::UNION,      Keyword::VALUES,
    Keyword::VIEW,    Keyword::WHERE,     Keyword::WITH,
};

// Keywords that continue a FROM clause instead of naming a table.
constexpr std::array<Keyword, 57> kReservedForTableAlias = {
    Keyword::ANALYZE,         Keyword::ANTI,      Keyword::ARRAY,      Keyword::ASOF,
    Keyword::CLUSTER,         Keyword::CONNECT,   Keyword::CROSS,      Keyword::DISTRIBUTE,
    Keyword::END,             Keyword::EXCEPT,    Keyword::EXPLAIN,    Keyword::FETCH,
    Keyword::FOR,             Keyword::FORMAT,    Keyword::FROM,       Keyword::FULL,
    Keyword::GLOBAL,          Keyword::GROUP,     Keyword::HAVING,     Keyword::INNER,
    Keyword::INTERSECT,       Keyword::JOIN,      Keyword::LATERAL,    Keyword::LEFT,
    Keyword::LIMIT,           Keyword::MATCH_CONDITION, Keyword::MATCH_RECOGNIZE,
    Keyword::MINUS,           Keyword::NATURAL,   Keyword::OFFSET,     Keyword::ON,
    Keyword::OPEN,            Keyword::ORDER,     Keyword::OUTER,      Keyword::OUTPUT,
    Keyword::PARTITION,       Keyword::PIVOT,     Keyword::PREWHERE,   Keyword::QUALIFY,
    Keyword::RETURNING,       Keyword::RIGHT,     Keyword::SAMPLE,     Keyword::SELECT,
    Keyword::SEMI,            Keyword::SET,       Keyword::SETTINGS,   Keyword::SORT,
    Keyword::START,           Keyword::TABLESAMPLE, Keyword::TOP,      Keyword::UNION,
    Keyword::UNPIVOT,         Keyword::USING,     Keyword::VIEW,       Keyword::WHERE,
    Keyword::WINDOW,          Keyword::WITH,
};

// The size is written out and must match the entries. A fifth keyword does not compile until the 4
// is raised, while a size that is too large silently fills the rest with the zero value of
// Keyword.
constexpr std::array<Keyword, 4> kClauseKeywords = {Keyword::HAVING, Keyword::INTO, Keyword::LIMIT,
                                                     Keyword::WHERE};

}  // namespace

// An empty result leaves the expression to the general parser. Nothing may be consumed in that
// case, and this default does not touch the parser.
std::optional<Result<Expr>> DialectHooks::parse_prefix(Parser& /*parser*/) const {
  return std::nullopt;
}

std::optional<Result<Expr>> DialectHooks::parse_infix(Parser& /*parser*/, const Expr& /*left*/,
                                                      std::uint8_t /*precedence*/) const {
  return std::nullopt;
}

// Empty means the dialect has no precedence of its own for the next token; it is not the same as a
// precedence of 0.
std::optional<std::uint8_t> DialectHooks::get_next_precedence(const Parser& /*parser*/) const {
  return std::nullopt;
}

std::optional<Result<Statement>> DialectHooks::parse_statement(Parser& /*parser*/) const {
  return std::nullopt;
}

// The layers keep three outcomes apart: an empty outer optional means not handled, a failed Result
// is an error, and an empty inner optional is a successful read without an option.
std::optional<Result<std::optional<ColumnOption>>> DialectHooks::parse_column_option(
    Parser& /*parser*/) const {
  return std::nullopt;
}

// In SELECT a LIMIT 1 the word LIMIT is on the list, so it is refused as an alias for a.
bool DialectHooks::is_column_alias(Keyword keyword, const Parser& /*parser*/) const {
  return !is_one_of(keyword, kReservedForColumnAlias);
}

// The list matters only when explicit_ is false: FROM is then refused, but accepted when the flag
// is true.
bool DialectHooks::is_select_item_alias(bool explicit_, Keyword keyword,
                                        const Parser& parser) const {
  return explicit_ || is_column_alias(keyword, parser);
}

// Mind the negative sense: WHERE gives false, and a keyword outside the four gives true.
bool DialectHooks::is_not_clause_keyword(Keyword keyword, const Parser& /*parser*/) const {
  return !is_one_of(keyword, kClauseKeywords);
}

// The table list is not a superset of the column list. JOIN and ON are refused only here, while
// INTO and VALUES are refused only as column aliases.
bool DialectHooks::is_table_alias(Keyword keyword, const Parser& /*parser*/) const {
  return !is_one_of(keyword, kReservedForTableAlias);
}

bool DialectHooks::is_table_factor_alias(bool explicit_, Keyword keyword,
                                         const Parser& parser) const {
  return explicit_ || is_table_alias(keyword, parser);
}

bool DialectHooks::is_identifier_generating_function_name(
    const Ident& /*ident*/, std::span<const ObjectNamePart> /*parts*/) const {
  return false;
}

// The span views a constant with static storage, so it stays valid for the whole run and nothing
// is copied.
std::span<const Keyword> reserved_for_column_alias() { return kReservedForColumnAlias; }

const DialectHooks& hooks_of(const Dialect& dialect) {
  switch (dialect.dialect_type_id()) {
    case DialectTypeId::PostgreSql: return postgresql_hooks();
    case DialectTypeId::MySql: return mysql_hooks();
  }
  // Reached only when the id matches neither case; PostgreSQL's hooks then serve as the fallback.
  // A new dialect needs its own case above, or it gets these.
  return postgresql_hooks();
}

}  // namespace qsql
