/*
 * Defines the syntax tree nodes for the statements that change data. Each statement is a plain
 * struct whose clauses are optionals, vectors and flags, and where the syntax offers a choice the
 * part wraps a variant in a field called `kind`. Statements share parts: `Assignment` serves
 * INSERT, UPDATE and MERGE, and `OutputClause` serves all four. Distinctions that matter only to
 * the written text, such as an omitted keyword or the place of a clause, are stored too, so that
 * `fmt` can write a statement back in the form it had. Equality is memberwise throughout.
 */
#pragma once
// The data-modification statements INSERT, UPDATE, DELETE and MERGE, with
// their clauses: assignments, RETURNING / OUTPUT, the multi-table INSERT
// clauses and the MERGE arms.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/ast_statement_parts.h"
#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/query_items.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "lexer/token.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// One target and its new value, used by INSERT ... SET, by UPDATE and by the SET form of a MERGE
// update.
struct Assignment {
  AssignmentTarget target;
  Expr value;

  QSQL_MEMBERS(target, value)
  bool operator==(const Assignment&) const = default;
  void fmt(Writer& w) const;
};

// RETURNING or OUTPUT of a data-modification statement.
struct OutputClause {
  struct Returning {
    TokenWithSpan returning_token;
    std::vector<SelectItem> select_items;

    QSQL_MEMBERS(returning_token, select_items)
    bool operator==(const Returning&) const = default;
  };
  struct Output {
    TokenWithSpan output_token;
    std::vector<SelectItem> select_items;
    // Only the OUTPUT form has a place for an INTO target; `Returning` has no counterpart, so code
    // handling both alternatives can't treat them as the same shape.
    std::optional<SelectInto> into_table;

    QSQL_MEMBERS(output_token, select_items, into_table)
    bool operator==(const Output&) const = default;
  };

  Variant<Returning, Output> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OutputClause&) const = default;
  void fmt(Writer& w) const;
};

// The alias of an INSERT target, which cannot carry a column list.
struct TableAliasWithoutColumns {
  // The trailing underscore avoids a C++ keyword, as it does for `or_` and `using_` below.
  bool explicit_ = false;
  Ident alias;

  QSQL_MEMBERS(explicit_, alias)
  bool operator==(const TableAliasWithoutColumns&) const = default;
};

// MySQL's row alias: AS row_alias [(col_alias, ...)].
struct InsertAliases {
  ObjectName row_alias;
  // Empty when no parenthesized list follows the row alias, which keeps that case apart from a
  // list that is present.
  std::optional<std::vector<Ident>> col_aliases;

  QSQL_MEMBERS(row_alias, col_aliases)
  bool operator==(const InsertAliases&) const = default;
};

// FORMAT name values: rows given in a named input format.
struct InputFormatClause {
  Ident ident;
  std::vector<Expr> values;

  QSQL_MEMBERS(ident, values)
  bool operator==(const InputFormatClause&) const = default;
};

// The enumerator values index the text table below, so both must keep the same order: All is 0 and
// gives "ALL", First is 1 and gives "FIRST".
enum class MultiTableInsertType : std::uint8_t { All, First };
inline constexpr auto kMultiTableInsertTypeTexts = std::to_array<std::string_view>({"ALL", "FIRST"});
// Ties the table to the last enumerator: First is 1, and 1 + 1 = 2 texts. An enumerator appended
// after First has to replace it here, or the check would still pass with a text too few.
static_assert(kMultiTableInsertTypeTexts.size() ==
              static_cast<std::size_t>(MultiTableInsertType::First) + 1);
// Indexes without a range check, so `value` must be one of the declared enumerators. The returned
// view points at a string literal and stays valid for the whole run.
constexpr std::string_view to_sql(MultiTableInsertType value) {
  return kMultiTableInsertTypeTexts[static_cast<std::size_t>(value)];
}

// One item of a VALUES list in a multi-table INSERT. DEFAULT has its own alternative because it is
// a keyword here and not an expression.
struct MultiTableInsertValue {
  struct Default {
    QSQL_MEMBERS()
    bool operator==(const Default&) const = default;
  };

  Variant<Default, Expr> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const MultiTableInsertValue&) const = default;
  void fmt(Writer& w) const;
};

struct MultiTableInsertValues {
  std::vector<MultiTableInsertValue> values;

  QSQL_MEMBERS(values)
  bool operator==(const MultiTableInsertValues&) const = default;
};

// INTO table [(columns)] [VALUES (...)] of INSERT ALL / INSERT FIRST.
struct MultiTableInsertIntoClause {
  ObjectName table_name;
  // A plain vector, so an omitted list and an empty one are the same state, unlike
  // `Insert::columns`, which tells them apart.
  std::vector<Ident> columns;
  std::optional<MultiTableInsertValues> values;

  QSQL_MEMBERS(table_name, columns, values)
  bool operator==(const MultiTableInsertIntoClause&) const = default;
  void fmt(Writer& w) const;
};

// A single condition can govern several INTO clauses, hence the vector.
struct MultiTableInsertWhenClause {
  Expr condition;
  std::vector<MultiTableInsertIntoClause> into_clauses;

  QSQL_MEMBERS(condition, into_clauses)
  bool operator==(const MultiTableInsertWhenClause&) const = default;
  void fmt(Writer& w) const;
};

// One node covers the single-table forms (a source query, SET assignments, FORMAT values) and the
// multi-table forms INSERT ALL and INSERT FIRST. The type doesn't stop fields of different forms
// from being set together, so code that builds a node has to keep them consistent, and code that
// reads one has to look at which are present.
struct Insert {
  // Kept for its source span; not rendered.
  TokenWithSpan insert_token;
  std::vector<OptimizerHint> optimizer_hints;
  std::optional<SqliteOnConflict> or_;
  bool ignore = false;
  // INTO was written.
  bool into = false;
  TableObject table;
  std::optional<TableAliasWithoutColumns> table_alias;
  // Absent when no column list was written; MySQL's empty "()" is a present
  // empty list, which must be written back before a source that opens with
  // "(" so that the source is not read as the column list.
  std::optional<std::vector<ObjectName>> columns;
  bool overwrite = false;
  // Optional because not every form has a query; INSERT ... SET keeps its data in `assignments`.
  std::optional<Box<Query>> source;
  // The INSERT ... SET form.
  std::vector<Assignment> assignments;
  std::optional<std::vector<Expr>> partitioned;
  std::vector<Ident> after_columns;
  bool has_table_keyword = false;
  std::optional<OnInsert> on;
  // A bare item list, separate from `output`, whose OutputClause can also hold a RETURNING
  // alternative. Code that looks for returned columns has to consider both fields; the same holds
  // for UPDATE and DELETE.
  std::optional<std::vector<SelectItem>> returning;
  std::optional<OutputClause> output;
  // REPLACE was written instead of INSERT.
  bool replace_into = false;
  std::optional<MysqlInsertPriority> priority;
  std::optional<InsertAliases> insert_alias;
  std::optional<std::vector<Setting>> settings;
  std::optional<InputFormatClause> format_clause;
  // Tells INSERT ALL from INSERT FIRST; empty for an ordinary single-table INSERT.
  std::optional<MultiTableInsertType> multi_table_insert_type;
  // INTO clauses that stand outside any WHEN; those under a condition are in
  // `multi_table_when_clauses`.
  std::vector<MultiTableInsertIntoClause> multi_table_into_clauses;
  std::vector<MultiTableInsertWhenClause> multi_table_when_clauses;
  // Optional around the vector, so a missing ELSE differs from an ELSE with no clauses.
  std::optional<std::vector<MultiTableInsertIntoClause>> multi_table_else_clause;

  QSQL_MEMBERS(insert_token, optimizer_hints, or_, ignore, into, table, table_alias, columns,
               overwrite, source, assignments, partitioned, after_columns, has_table_keyword, on,
               returning, output, replace_into, priority, insert_alias, settings, format_clause,
               multi_table_insert_type, multi_table_into_clauses, multi_table_when_clauses,
               multi_table_else_clause)
  bool operator==(const Insert&) const = default;
  void fmt(Writer& w) const;
};

// FROM of UPDATE, written before or after SET.
struct UpdateTableFromKind {
  struct BeforeSet {
    std::vector<TableWithJoins> tables;

    QSQL_MEMBERS(tables)
    bool operator==(const BeforeSet&) const = default;
  };
  struct AfterSet {
    std::vector<TableWithJoins> tables;

    QSQL_MEMBERS(tables)
    bool operator==(const AfterSet&) const = default;
  };

  // Both alternatives hold the same kind of list; which one is active is the only record of where
  // FROM stood relative to SET.
  Variant<BeforeSet, AfterSet> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const UpdateTableFromKind&) const = default;
};

struct Update {
  // Kept for its source span; not rendered.
  TokenWithSpan update_token;
  std::vector<OptimizerHint> optimizer_hints;
  // A table with its joins and not just a name, so an UPDATE over joined tables fits in this
  // field.
  TableWithJoins table;
  std::vector<Assignment> assignments;
  std::optional<UpdateTableFromKind> from;
  std::optional<Expr> selection;
  std::optional<std::vector<SelectItem>> returning;
  std::optional<OutputClause> output;
  std::optional<SqliteOnConflict> or_;
  std::vector<OrderByExpr> order_by;
  std::optional<Expr> limit;

  QSQL_MEMBERS(update_token, optimizer_hints, table, assignments, from, selection, returning,
               output, or_, order_by, limit)
  bool operator==(const Update&) const = default;
  void fmt(Writer& w) const;
};

// The FROM list of DELETE, with or without the FROM keyword.
struct FromTable {
  struct WithFromKeyword {
    std::vector<TableWithJoins> tables;

    QSQL_MEMBERS(tables)
    bool operator==(const WithFromKeyword&) const = default;
  };
  struct WithoutKeyword {
    std::vector<TableWithJoins> tables;

    QSQL_MEMBERS(tables)
    bool operator==(const WithoutKeyword&) const = default;
  };

  // The active alternative is the only record of whether FROM was written, so a rewrite of the
  // table list has to keep the alternative it started from.
  Variant<WithFromKeyword, WithoutKeyword> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const FromTable&) const = default;
};

struct Delete {
  // Kept for its source span; not rendered.
  TokenWithSpan delete_token;
  std::vector<OptimizerHint> optimizer_hints;
  // MySQL's multi-table target list.
  std::vector<ObjectName> tables;
  // Not optional, unlike the FROM of UPDATE: a DELETE node has this list whether or not the
  // keyword was written.
  FromTable from;
  std::optional<std::vector<TableWithJoins>> using_;
  std::optional<Expr> selection;
  std::optional<std::vector<SelectItem>> returning;
  std::optional<OutputClause> output;
  std::vector<OrderByExpr> order_by;
  std::optional<Expr> limit;

  QSQL_MEMBERS(delete_token, optimizer_hints, tables, from, using_, selection, returning, output,
               order_by, limit)
  bool operator==(const Delete&) const = default;
  void fmt(Writer& w) const;
};

// NotMatched and NotMatchedByTarget are separate values so that the spelling used in the statement
// survives. The order is also the index into the text table: NotMatchedByTarget is 2 and gives
// "NOT MATCHED BY TARGET".
enum class MergeClauseKind : std::uint8_t {
  Matched,
  NotMatched,
  NotMatchedByTarget,
  NotMatchedBySource
};
inline constexpr auto kMergeClauseKindTexts = std::to_array<std::string_view>(
    {"MATCHED", "NOT MATCHED", "NOT MATCHED BY TARGET", "NOT MATCHED BY SOURCE"});
// NotMatchedBySource is 3, and 3 + 1 = 4 texts. A kind appended after it has to take its place in
// this check as well as get a text.
static_assert(kMergeClauseKindTexts.size() ==
              static_cast<std::size_t>(MergeClauseKind::NotMatchedBySource) + 1);
constexpr std::string_view to_sql(MergeClauseKind value) {
  return kMergeClauseKindTexts[static_cast<std::size_t>(value)];
}

// What a MERGE insert supplies: explicit `Values`, or one of two forms that carry no data and are
// told apart by the alternative alone.
struct MergeInsertKind {
  struct Row {
    QSQL_MEMBERS()
    bool operator==(const Row&) const = default;
  };
  struct Wildcard {
    QSQL_MEMBERS()
    bool operator==(const Wildcard&) const = default;
  };

  Variant<Values, Row, Wildcard> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const MergeInsertKind&) const = default;
};

// The tokens are kept for source spans; none is rendered.
struct MergeInsertExpr {
  TokenWithSpan insert_token;
  std::vector<ObjectName> columns;
  TokenWithSpan kind_token;
  MergeInsertKind kind;
  std::optional<Expr> insert_predicate;

  QSQL_MEMBERS(insert_token, columns, kind_token, kind, insert_predicate)
  bool operator==(const MergeInsertExpr&) const = default;
  void fmt(Writer& w) const;
};

struct MergeUpdateKind {
  struct Set {
    std::vector<Assignment> assignments;

    QSQL_MEMBERS(assignments)
    bool operator==(const Set&) const = default;
  };
  struct Wildcard {
    QSQL_MEMBERS()
    bool operator==(const Wildcard&) const = default;
  };

  Variant<Set, Wildcard> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const MergeUpdateKind&) const = default;
};

// The two predicates are independent: one belongs to the update, the other to a delete that is
// part of the same update action. The latter is not `MergeAction::Delete`, which is an action of
// its own.
struct MergeUpdateExpr {
  TokenWithSpan update_token;
  MergeUpdateKind kind;
  std::optional<Expr> update_predicate;
  std::optional<Expr> delete_predicate;

  QSQL_MEMBERS(update_token, kind, update_predicate, delete_predicate)
  bool operator==(const MergeUpdateExpr&) const = default;
  void fmt(Writer& w) const;
};

// Inside this struct the name `Delete` means the nested type, which holds just its token, and not
// the DELETE statement above; the variant below relies on that.
struct MergeAction {
  struct Delete {
    TokenWithSpan delete_token;

    QSQL_MEMBERS(delete_token)
    bool operator==(const Delete&) const = default;
  };

  Variant<MergeInsertExpr, MergeUpdateExpr, Delete> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const MergeAction&) const = default;
  void fmt(Writer& w) const;
};

// One WHEN ... THEN arm of MERGE.
struct MergeClause {
  TokenWithSpan when_token;
  // The braces value-initialize the enum to 0, which is Matched; without them a
  // default-initialized clause would hold an indeterminate kind.
  MergeClauseKind clause_kind{};
  // The condition of the arm itself, separate from the predicates stored inside the insert and
  // update actions.
  std::optional<Expr> predicate;
  MergeAction action;

  QSQL_MEMBERS(when_token, clause_kind, predicate, action)
  bool operator==(const MergeClause&) const = default;
  void fmt(Writer& w) const;
};

struct Merge {
  // Kept for its source span; not rendered.
  TokenWithSpan merge_token;
  std::vector<OptimizerHint> optimizer_hints;
  bool into = false;
  TableFactor table;
  TableFactor source;
  // Not optional, in contrast to the conditions of UPDATE and DELETE: a MERGE node has a join
  // condition.
  Box<Expr> on;
  std::vector<MergeClause> clauses;
  std::optional<OutputClause> output;

  QSQL_MEMBERS(merge_token, optimizer_hints, into, table, source, on, clauses, output)
  bool operator==(const Merge&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_queries.cpp.
#define QSQL_DML_BOXES(X) X(Insert) X(Update) X(Delete) X(Merge)
// Applies the macro to each of the four statement names in turn. A further boxed statement of this
// header belongs in the list above, not in a separate line here.
QSQL_DML_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
