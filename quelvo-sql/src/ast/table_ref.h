/*
 * Builds the tree behind a FROM clause. A TableWithJoins holds one starting TableFactor and a flat
 * list of Joins, and each Join brings the factor on its right side plus the operator that connects
 * it to what came before. The tree recurses through Box: a factor can wrap a subquery, a
 * parenthesised join, or another factor as PIVOT and MATCH_RECOGNIZE do. Spellings with the same
 * meaning are kept as separate alternatives so that a query can be written back as it was read.
 * Several type names recur at different nesting levels, so the scope decides which one is meant.
 */
#pragma once
// Table references: a FROM item (one table factor and the joins after it), the
// thirteen kinds of table factor, table aliases, versions and index hints, and
// the join operators with their constraints.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/match_recognize.h"
#include "ast/order_by.h"
#include "ast/query_items.h"
#include "ast/table_functions.h"
#include "ast/table_sample.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// Query and TableWithJoins are used through Box before their definitions are available.
// TableWithJoins is defined at the end of this header because it holds a TableFactor by value,
// while TableFactor::NestedJoin in turn refers back to it.
struct Query;
struct TableWithJoins;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Query)
QSQL_BOX_COMPILED_ONCE(TableWithJoins)

struct TableAliasColumnDef {
  Ident name;
  // Absent when the alias lists a bare column name, as in `AS t(a, b)`; present in forms such as
  // `AS t(a INT, b TEXT)`.
  std::optional<DataType> data_type;

  QSQL_MEMBERS(name, data_type)
  bool operator==(const TableAliasColumnDef&) const = default;
  void fmt(Writer& w) const;
};

struct TableAlias {
  // AS was written.
  bool explicit_ = false;
  Ident name;
  std::vector<TableAliasColumnDef> columns;
  std::optional<Ident> at;

  QSQL_MEMBERS(explicit_, name, columns, at)
  bool operator==(const TableAlias&) const = default;
  void fmt(Writer& w) const;
};

// The arguments of a table-valued function written after a table name.
struct TableFunctionArgs {
  std::vector<FunctionArg> args;
  // The optional around the vector separates a SETTINGS clause that was not written from one
  // holding an empty list. Check the optional before reading the vector.
  std::optional<std::vector<Setting>> settings;

  QSQL_MEMBERS(args, settings)
  bool operator==(const TableFunctionArgs&) const = default;
  void fmt(Writer& w) const;
};

// Time travel: which version of the table is read.
struct TableVersion {
  struct ForSystemTimeAsOf {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const ForSystemTimeAsOf&) const = default;
  };
  struct TimestampAsOf {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const TimestampAsOf&) const = default;
  };
  struct VersionAsOf {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const VersionAsOf&) const = default;
  };
  struct Function {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Function&) const = default;
  };
  // The one version form with several parts: the `changes` and `at` expressions are required, and
  // `end` is empty when the interval has no written upper bound.
  struct Changes {
    Expr changes;
    Expr at;
    std::optional<Expr> end;

    QSQL_MEMBERS(changes, at, end)
    bool operator==(const Changes&) const = default;
  };

  Variant<ForSystemTimeAsOf, TimestampAsOf, VersionAsOf, Function, Changes> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const TableVersion&) const = default;
  void fmt(Writer& w) const;
};

enum class TableIndexHintType : std::uint8_t { Use, Ignore, Force };
inline constexpr auto kTableIndexHintTypeTexts =
    std::to_array<std::string_view>({"USE", "IGNORE", "FORCE"});
// Force has the value 2, so three texts are required, in the order of the enumerators.
static_assert(kTableIndexHintTypeTexts.size() ==
              static_cast<std::size_t>(TableIndexHintType::Force) + 1);
constexpr std::string_view to_sql(TableIndexHintType value) {
  return kTableIndexHintTypeTexts[static_cast<std::size_t>(value)];
}

enum class TableIndexType : std::uint8_t { Index, Key };
inline constexpr auto kTableIndexTypeTexts = std::to_array<std::string_view>({"INDEX", "KEY"});
static_assert(kTableIndexTypeTexts.size() == static_cast<std::size_t>(TableIndexType::Key) + 1);
constexpr std::string_view to_sql(TableIndexType value) {
  return kTableIndexTypeTexts[static_cast<std::size_t>(value)];
}

enum class TableIndexHintForClause : std::uint8_t { Join, OrderBy, GroupBy };
inline constexpr auto kTableIndexHintForClauseTexts =
    std::to_array<std::string_view>({"JOIN", "ORDER BY", "GROUP BY"});
// GroupBy has the value 2, hence three entries. Each text includes the word BY where SQL needs it,
// so callers add nothing to it.
static_assert(kTableIndexHintForClauseTexts.size() ==
              static_cast<std::size_t>(TableIndexHintForClause::GroupBy) + 1);
constexpr std::string_view to_sql(TableIndexHintForClause value) {
  return kTableIndexHintForClauseTexts[static_cast<std::size_t>(value)];
}

// A MySQL index hint: USE / IGNORE / FORCE INDEX [FOR ...] (names).
struct TableIndexHints {
  TableIndexHintType hint_type{};
  TableIndexType index_type{};
  // Empty when no FOR part was written; MySQL then applies the hint to the whole statement's use
  // of the table and not to one phase such as ORDER BY.
  std::optional<TableIndexHintForClause> for_clause;
  // May be empty: MySQL accepts `USE INDEX ()`, which tells it to use no index. An empty list must
  // therefore not be taken as a missing hint; that is an empty `index_hints` vector on the table.
  std::vector<Ident> index_names;

  QSQL_MEMBERS(hint_type, index_type, for_clause, index_names)
  bool operator==(const TableIndexHints&) const = default;
  void fmt(Writer& w) const;
};

// One source of rows in FROM. The alias sits in each alternative and not beside `kind`, so code
// that needs a factor's alias has to visit the variant.
struct TableFactor {
  struct Table {
    ObjectName name;
    std::optional<TableAlias> alias;
    // Present when the name was followed by a parenthesised argument list.
    std::optional<TableFunctionArgs> args;
    // `args` above and this list are different things: `t` has no `args`, `t()` has `args` with an
    // empty list, and `t WITH (NOLOCK)` fills `with_hints`.
    std::vector<Expr> with_hints;
    std::optional<TableVersion> version;
    // Left without `= false` on purpose, for the reason given at the variant below. Create a Table
    // with braces, as in `Table{}`, so that it is value-initialized; `Table t;` would leave this
    // flag indeterminate.
    bool with_ordinality;
    std::vector<Ident> partitions;
    std::optional<JsonPath> json_path;
    std::optional<TableSampleKind> sample;
    std::vector<TableIndexHints> index_hints;

    QSQL_MEMBERS(name, alias, args, with_hints, version, with_ordinality, partitions, json_path,
                 sample, index_hints)
    bool operator==(const Table&) const = default;
  };
  struct Derived {
    // LATERAL lets the subquery refer to FROM items to its left, so dropping the flag can make its
    // column references unresolvable.
    bool lateral = false;
    Box<Query> subquery;
    std::optional<TableAlias> alias;
    std::optional<TableSampleKind> sample;

    QSQL_MEMBERS(lateral, subquery, alias, sample)
    bool operator==(const Derived&) const = default;
  };
  // TABLE(expr).
  struct TableFunction {
    Expr expr;
    std::optional<TableAlias> alias;

    QSQL_MEMBERS(expr, alias)
    bool operator==(const TableFunction&) const = default;
  };
  // A function call in FROM, in contrast to Table with `args`, which is a table name followed by
  // arguments. This form also records LATERAL.
  struct Function {
    bool lateral = false;
    ObjectName name;
    std::vector<FunctionArg> args;
    bool with_ordinality = false;
    std::optional<TableAlias> alias;

    QSQL_MEMBERS(lateral, name, args, with_ordinality, alias)
    bool operator==(const Function&) const = default;
  };
  struct UNNEST {
    std::optional<TableAlias> alias;
    // Several arrays can be given at once: `UNNEST(a, b)` stores two expressions and still yields
    // one table factor.
    std::vector<Expr> array_exprs;
    bool with_offset = false;
    // Goes with `with_offset`, but the type does not enforce it. Set the flag whenever an alias is
    // stored, and leave the alias empty for a plain `WITH OFFSET`.
    std::optional<Ident> with_offset_alias;
    bool with_ordinality = false;

    QSQL_MEMBERS(alias, array_exprs, with_offset, with_offset_alias, with_ordinality)
    bool operator==(const UNNEST&) const = default;
  };
  // The paths keep their spans, as the parser reads them.
  struct JsonTable {
    Expr json_expr;
    ValueWithSpan json_path;
    std::vector<JsonTableColumn> columns;
    std::optional<TableAlias> alias;

    QSQL_MEMBERS(json_expr, json_path, columns, alias)
    bool operator==(const JsonTable&) const = default;
  };
  struct OpenJsonTable {
    Expr json_expr;
    // Optional here but required in JsonTable, since OPENJSON can be called with the document
    // alone.
    std::optional<ValueWithSpan> json_path;
    std::vector<OpenJsonTableColumn> columns;
    std::optional<TableAlias> alias;

    QSQL_MEMBERS(json_expr, json_path, columns, alias)
    bool operator==(const OpenJsonTable&) const = default;
  };
  // A parenthesised FROM item with joins of its own.
  struct NestedJoin {
    // The Box breaks the cycle between this type and TableWithJoins. The alias below names the
    // result of the whole parenthesised join, not its first table, which keeps its own alias
    // inside.
    Box<TableWithJoins> table_with_joins;
    std::optional<TableAlias> alias;

    QSQL_MEMBERS(table_with_joins, alias)
    bool operator==(const NestedJoin&) const = default;
  };
  struct Pivot {
    // The input is itself a table factor, boxed because TableFactor is still incomplete here.
    // Operators therefore chain from the inside out: `t PIVOT(...) UNPIVOT(...)` is an Unpivot
    // whose `table` is a Pivot whose `table` is `t`.
    Box<TableFactor> table;
    std::vector<ExprWithAlias> aggregate_functions;
    std::vector<Expr> value_column;
    PivotValueSource value_source;
    std::optional<Expr> default_on_null;
    std::optional<TableAlias> alias;

    QSQL_MEMBERS(table, aggregate_functions, value_column, value_source, default_on_null, alias)
    bool operator==(const Pivot&) const = default;
  };
  struct Unpivot {
    Box<TableFactor> table;
    Expr value;
    Ident name;
    std::vector<ExprWithAlias> columns;
    // Empty when neither INCLUDE NULLS nor EXCLUDE NULLS was written, so the database's default is
    // not confused with an explicit choice.
    std::optional<NullInclusion> null_inclusion;
    std::optional<TableAlias> alias;

    QSQL_MEMBERS(table, value, name, columns, null_inclusion, alias)
    bool operator==(const Unpivot&) const = default;
  };
  struct MatchRecognize {
    Box<TableFactor> table;
    std::vector<Expr> partition_by;
    std::vector<OrderByExpr> order_by;
    std::vector<Measure> measures;
    // This member and `after_match_skip` stay empty when their clauses are not written. The
    // defaults of the SQL standard are not filled in, so code that needs the effective behaviour
    // has to apply them itself.
    std::optional<RowsPerMatch> rows_per_match;
    std::optional<AfterMatchSkip> after_match_skip;
    MatchRecognizePattern pattern;
    std::vector<SymbolDefinition> symbols;
    std::optional<TableAlias> alias;

    QSQL_MEMBERS(table, partition_by, order_by, measures, rows_per_match, after_match_skip,
                 pattern, symbols, alias)
    bool operator==(const MatchRecognize&) const = default;
  };
  struct XmlTable {
    std::vector<XmlNamespaceDefinition> namespaces;
    Expr row_expression;
    XmlPassingClause passing;
    std::vector<XmlTableColumn> columns;
    std::optional<TableAlias> alias;

    QSQL_MEMBERS(namespaces, row_expression, passing, columns, alias)
    bool operator==(const XmlTable&) const = default;
  };
  struct SemanticView {
    ObjectName name;
    // The three lists are not optional, so an empty one is how a missing clause is represented.
    std::vector<Expr> dimensions;
    std::vector<Expr> metrics;
    std::vector<Expr> facts;
    std::optional<Expr> where_clause;
    std::optional<TableAlias> alias;

    QSQL_MEMBERS(name, dimensions, metrics, facts, where_clause, alias)
    bool operator==(const SemanticView&) const = default;
  };

  // The first alternative has no member initializers, so that the wrapper stays
  // default-constructible (GCC does not treat a nested type with member
  // initializers as default-constructible while its enclosing type is open);
  // the variant value-initializes it.
  Variant<Table, Derived, TableFunction, Function, UNNEST, JsonTable, OpenJsonTable,
          NestedJoin, Pivot, Unpivot, MatchRecognize, XmlTable, SemanticView>
      kind;

  // `kind` is the sole member, so a field added to the wrapper itself would need an entry here.
  // Data for a single sort of factor belongs in its alternative instead.
  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(TableFactor)
  void fmt(Writer& w) const;
};

struct JoinConstraint {
  struct On {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const On&) const = default;
  };
  struct Using {
    std::vector<ObjectName> names;

    QSQL_MEMBERS(names)
    bool operator==(const Using&) const = default;
  };
  // NATURAL is stored as a constraint although SQL writes it before the join keyword, as in `a
  // NATURAL LEFT JOIN b`. Code that writes a join must inspect the constraint before it writes the
  // operator, whereas ON and USING follow the joined table.
  struct Natural {
    QSQL_MEMBERS()
    bool operator==(const Natural&) const = default;
  };
  struct None {
    QSQL_MEMBERS()
    bool operator==(const None&) const = default;
  };

  // The first alternative is On, so a default-constructed constraint is an ON with a default
  // expression and not None. Set None explicitly for a join without a condition.
  Variant<On, Using, Natural, None> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const JoinConstraint&) const = default;
  void fmt(Writer& w) const;
};

// The join keywords plus whatever condition belongs to them. It declares no `fmt`, because the
// keywords come before the joined table and ON or USING after it; Join holds both sides of that
// text and has the `fmt`.
struct JoinOperator {
  // A bare `JOIN`, kept apart from Inner, which records that INNER was written. Inside
  // JoinOperator this name hides the later namespace-level Join, which is the struct that holds
  // the joined table.
  struct Join {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const Join&) const = default;
  };
  struct Inner {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const Inner&) const = default;
  };
  struct Left {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const Left&) const = default;
  };
  // Means the same as Left in SQL and differs in the written word OUTER. Code that acts on the
  // meaning must handle both alternatives, and likewise Right and RightOuter.
  struct LeftOuter {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const LeftOuter&) const = default;
  };
  struct Right {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const Right&) const = default;
  };
  struct RightOuter {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const RightOuter&) const = default;
  };
  struct FullOuter {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const FullOuter&) const = default;
  };
  // Has a constraint member although a standard CROSS JOIN takes no condition, so the usual case
  // must store None explicitly instead of relying on the default.
  struct CrossJoin {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const CrossJoin&) const = default;
  };
  struct Semi {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const Semi&) const = default;
  };
  struct LeftSemi {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const LeftSemi&) const = default;
  };
  struct RightSemi {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const RightSemi&) const = default;
  };
  struct Anti {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const Anti&) const = default;
  };
  struct LeftAnti {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const LeftAnti&) const = default;
  };
  struct RightAnti {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const RightAnti&) const = default;
  };
  // Has no constraint: with APPLY the right side refers to columns of the left side directly, so
  // there is no ON. OuterApply additionally keeps left rows for which the right side yields
  // nothing.
  struct CrossApply {
    QSQL_MEMBERS()
    bool operator==(const CrossApply&) const = default;
  };
  struct OuterApply {
    QSQL_MEMBERS()
    bool operator==(const OuterApply&) const = default;
  };
  // Carries two conditions: `match_condition` picks the closest row, usually by a time comparison,
  // while `constraint` holds the ordinary ON or USING part, or None.
  struct AsOf {
    Expr match_condition;
    JoinConstraint constraint;

    QSQL_MEMBERS(match_condition, constraint)
    bool operator==(const AsOf&) const = default;
  };
  // MySQL's STRAIGHT_JOIN, an inner join that makes the optimizer read the left table first.
  // Folding it into Inner would lose that ordering.
  struct StraightJoin {
    JoinConstraint constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const StraightJoin&) const = default;
  };
  // ClickHouse's ARRAY JOIN unfolds arrays of the current row in place of matching two tables, so
  // this kind and the two after it have no constraint. The array operand takes the place of
  // `relation` in Join.
  struct ArrayJoin {
    QSQL_MEMBERS()
    bool operator==(const ArrayJoin&) const = default;
  };
  struct LeftArrayJoin {
    QSQL_MEMBERS()
    bool operator==(const LeftArrayJoin&) const = default;
  };
  struct InnerArrayJoin {
    QSQL_MEMBERS()
    bool operator==(const InnerArrayJoin&) const = default;
  };

  // A default-constructed operator is Join with a default constraint, which in turn is On. A new
  // kind of join has to be added to this list as well as declared above.
  Variant<Join, Inner, Left, LeftOuter, Right, RightOuter, FullOuter, CrossJoin, Semi,
          LeftSemi, RightSemi, Anti, LeftAnti, RightAnti, CrossApply, OuterApply, AsOf,
          StraightJoin, ArrayJoin, LeftArrayJoin, InnerArrayJoin>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(JoinOperator)
};

struct Join {
  // The right side of the join. The left side is not stored here: it is the result of everything
  // before this entry in TableWithJoins::joins.
  TableFactor relation;
  // GLOBAL was written before the join.
  bool global = false;
  JoinOperator join_operator;

  QSQL_MEMBERS(relation, global, join_operator)
  bool operator==(const Join&) const = default;
  void fmt(Writer& w) const;
};

// One FROM item.
struct TableWithJoins {
  TableFactor relation;
  // Joins apply from left to right: `a JOIN b ON x JOIN c ON y` has `a` as `relation` and the
  // entries `b` and `c`, meaning (a with b) with c. Reordering the vector changes the query.
  // Grouping to the right, as in `a JOIN (b JOIN c ON y) ON x`, needs a NestedJoin as the entry's
  // factor. An empty vector is a plain single source.
  std::vector<Join> joins;

  QSQL_MEMBERS(relation, joins)
  bool operator==(const TableWithJoins&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_queries.cpp.
#define QSQL_TABLE_REF_BOXES(X) X(TableFactor) X(TableWithJoins)
// Comes after both definitions. TableWithJoins was already named near the top because NestedJoin
// needs its Box there, while TableFactor is first listed here.
QSQL_TABLE_REF_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
