/*
 * Judges the structure of a MySQL query against PostgreSQL and rewrites in place the forms that
 * have an equivalent. The overloads of row() give a verdict for each kind of syntax node, and
 * QueryJudge walks the query, looks the rows up and keeps only the verdicts worth reporting. A row
 * marked Rewritten changes nothing by itself: the walk does the rewriting where it meets the node.
 * The structural walk does not enter expressions, so a second pass, ExpressionQueries, finds the
 * subqueries and windows inside them and hands them to the same judge, which gathers one list of
 * pieces without repeats.
 */
#include "mysql/query_catalogue.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "ast/expr.h"
#include "ast/function.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "ast/window.h"
#include "mysql/group_by_completeness.h"
#include "mysql/table_names.h"
#include "util/stack_guard.h"
#include "util/variant.h"
#include "util/writer.h"
#include "visit/visit_queries.h"

namespace qlint {

namespace {

using F = Faithfulness;

// A kind's row: the piece as a finding names it, and its verdict. ByPart
// says that the verdict lies with what the kind holds, judged apart.
struct QueryRow {
  // Only a view of the text; take() copies it into a string when the piece is kept.
  std::string_view piece;
  Verdict verdict;
};

// take() drops this verdict, so whatever can go wrong inside such a kind has to be taken by the
// walk's own code for it.
constexpr Verdict kByWhatItHolds{F::ByPart, {}};
constexpr Verdict kNotAQuery{F::None, "a view's body is a query"};

// The bodies of a query.
constexpr QueryRow row(const qsql::Box<qsql::Select>&) { return {"SELECT", kByWhatItHolds}; }
constexpr QueryRow row(const qsql::Box<qsql::Query>&) { return {"a query in parentheses", kByWhatItHolds}; }
constexpr QueryRow row(const qsql::SetExpr::SetOperation&) { return {"a set operation", kByWhatItHolds}; }
// Recorded and left as it is: judge_body has no branch that goes into the rows of a VALUES.
constexpr QueryRow row(const qsql::Values&) {
  return {"VALUES",
          {F::None,
           "MySQL writes its rows ROW(...) and names its columns column_0, ...; PostgreSQL "
           "names them column1, ..."}};
}
constexpr QueryRow row(const qsql::SetExpr::Insert&) { return {"INSERT", kNotAQuery}; }
constexpr QueryRow row(const qsql::SetExpr::Update&) { return {"UPDATE", kNotAQuery}; }
constexpr QueryRow row(const qsql::SetExpr::Delete&) { return {"DELETE", kNotAQuery}; }
constexpr QueryRow row(const qsql::SetExpr::Merge&) { return {"MERGE", kNotAQuery}; }
// MySQL's TABLE t is SELECT * FROM t, which the rest of the translation
// reads as it reads any SELECT: its table declared and spelled, its columns
// known.
constexpr QueryRow row(const qsql::Box<qsql::Table>&) { return {"TABLE", {F::Rewritten, "SELECT * FROM t"}}; }

// The set operators and their quantifiers are enumerations: a switch over
// every value, with no default, stands for the rows, and a value added
// without its case stops the build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
QueryRow row(qsql::SetOperator op) {
  switch (op) {
    case qsql::SetOperator::Union:
    case qsql::SetOperator::Except:
    case qsql::SetOperator::Intersect:
      return {qsql::to_sql(op), kSame};
    // judge_body does the rewriting, and writes EXCEPT for whichever operator is marked Rewritten.
    // A second operator with that mark would need a branch of its own there.
    case qsql::SetOperator::Minus:
      return {"MINUS", {F::Rewritten, "EXCEPT"}};
  }
  // Reached only by a value outside the enumeration; the switch returns for each named one.
  return {"a set operator", {F::None, "not a set operator of MySQL"}};
}

QueryRow row(qsql::SetQuantifier quantifier) {
  switch (quantifier) {
    case qsql::SetQuantifier::All:
    case qsql::SetQuantifier::Distinct:
    case qsql::SetQuantifier::None:
      return {qsql::to_sql(quantifier), kSame};
    case qsql::SetQuantifier::ByName:
    case qsql::SetQuantifier::AllByName:
    case qsql::SetQuantifier::DistinctByName:
      return {qsql::to_sql(quantifier), {F::None, "MySQL matches the columns of a set operation by place"}};
  }
  return {"a set quantifier", {F::None, "not a set quantifier of MySQL"}};
}

QueryRow row(qsql::WindowFrameUnits units) {
  switch (units) {
    case qsql::WindowFrameUnits::Rows:
    case qsql::WindowFrameUnits::Range:
      return {qsql::to_sql(units), kSame};
    case qsql::WindowFrameUnits::Groups:
      return {"GROUPS", {F::None, "MySQL has no GROUPS frames"}};
  }
  return {"a window frame", {F::None, "not a window frame of MySQL"}};
}
#pragma GCC diagnostic pop

// The forms of LIMIT.
constexpr QueryRow row(const qsql::LimitClause::LimitOffset&) { return {"LIMIT", kSame}; }
// limit() carries this out: LIMIT 5, 10 becomes LIMIT 10 OFFSET 5.
constexpr QueryRow row(const qsql::LimitClause::OffsetCommaLimit&) {
  return {"LIMIT offset, count", {F::Rewritten, "LIMIT count OFFSET offset"}};
}

// What DISTINCT a SELECT says.
constexpr QueryRow row(const qsql::Distinct::All&) { return {"ALL", kSame}; }
constexpr QueryRow row(const qsql::Distinct::Distinct_&) { return {"DISTINCT", kSame}; }
constexpr QueryRow row(const qsql::Distinct::On&) { return {"DISTINCT ON", {F::None, "MySQL has no DISTINCT ON"}}; }

// The select items. An unnamed expression's column is named by MySQL after
// its text, and by PostgreSQL otherwise; a column read alone keeps its name.
constexpr QueryRow row(const qsql::SelectItem::UnnamedExpr&) { return {"an unnamed select item", kByWhatItHolds}; }
constexpr QueryRow row(const qsql::SelectItem::ExprWithAlias&) { return {"a select item", kSame}; }
constexpr QueryRow row(const qsql::SelectItem::ExprWithAliases&) {
  return {"a select item of several aliases", {F::None, "MySQL names a select item once"}};
}
constexpr QueryRow row(const qsql::SelectItem::QualifiedWildcard&) { return {"table.*", kByWhatItHolds}; }
constexpr QueryRow row(const qsql::SelectItem::Wildcard&) { return {"*", kByWhatItHolds}; }

// The table references.
constexpr Verdict kNoTableForm{F::None, "MySQL has no such table reference"};
// table_factor looks at what is attached to the table: arguments, hints, version, sample and
// partitions.
constexpr QueryRow row(const qsql::TableFactor::Table&) { return {"a table", kByWhatItHolds}; }
constexpr QueryRow row(const qsql::TableFactor::Derived&) { return {"a derived table", kByWhatItHolds}; }
constexpr QueryRow row(const qsql::TableFactor::TableFunction&) { return {"TABLE()", kNoTableForm}; }
constexpr QueryRow row(const qsql::TableFactor::Function&) { return {"a table function", kNoTableForm}; }
constexpr QueryRow row(const qsql::TableFactor::UNNEST&) { return {"UNNEST", kNoTableForm}; }
// Unlike its neighbours this is a form MySQL does have, so the note speaks of PostgreSQL's side.
constexpr QueryRow row(const qsql::TableFactor::JsonTable&) {
  return {"JSON_TABLE", {F::None, "PostgreSQL 15 has no JSON_TABLE"}};
}
constexpr QueryRow row(const qsql::TableFactor::OpenJsonTable&) { return {"OPENJSON", kNoTableForm}; }
constexpr QueryRow row(const qsql::TableFactor::NestedJoin&) { return {"a join in parentheses", kSame}; }
constexpr QueryRow row(const qsql::TableFactor::Pivot&) { return {"PIVOT", kNoTableForm}; }
constexpr QueryRow row(const qsql::TableFactor::Unpivot&) { return {"UNPIVOT", kNoTableForm}; }
constexpr QueryRow row(const qsql::TableFactor::MatchRecognize&) { return {"MATCH_RECOGNIZE", kNoTableForm}; }
constexpr QueryRow row(const qsql::TableFactor::XmlTable&) { return {"XMLTABLE", kNoTableForm}; }
constexpr QueryRow row(const qsql::TableFactor::SemanticView&) { return {"SEMANTIC_VIEW", kNoTableForm}; }

// The joins. A join's condition is judged with its kind: MySQL reads JOIN
// without a condition as CROSS JOIN, and CROSS JOIN with one as INNER JOIN.
constexpr Verdict kNoJoin{F::None, "MySQL has no such join"};
// JOIN and INNER JOIN are left to join(), which picks the written form by whether a condition is
// there.
constexpr QueryRow row(const qsql::JoinOperator::Join&) { return {"JOIN", kByWhatItHolds}; }
constexpr QueryRow row(const qsql::JoinOperator::Inner&) { return {"INNER JOIN", kByWhatItHolds}; }
// Being Same, the outer joins leave join() early and keep their condition untouched.
constexpr QueryRow row(const qsql::JoinOperator::Left&) { return {"LEFT JOIN", kSame}; }
constexpr QueryRow row(const qsql::JoinOperator::LeftOuter&) { return {"LEFT OUTER JOIN", kSame}; }
constexpr QueryRow row(const qsql::JoinOperator::Right&) { return {"RIGHT JOIN", kSame}; }
constexpr QueryRow row(const qsql::JoinOperator::RightOuter&) { return {"RIGHT OUTER JOIN", kSame}; }
constexpr QueryRow row(const qsql::JoinOperator::FullOuter&) { return {"FULL OUTER JOIN", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::CrossJoin&) { return {"CROSS JOIN", kByWhatItHolds}; }
constexpr QueryRow row(const qsql::JoinOperator::Semi&) { return {"SEMI JOIN", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::LeftSemi&) { return {"LEFT SEMI JOIN", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::RightSemi&) { return {"RIGHT SEMI JOIN", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::Anti&) { return {"ANTI JOIN", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::LeftAnti&) { return {"LEFT ANTI JOIN", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::RightAnti&) { return {"RIGHT ANTI JOIN", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::CrossApply&) { return {"CROSS APPLY", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::OuterApply&) { return {"OUTER APPLY", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::AsOf&) { return {"ASOF JOIN", kNoJoin}; }
// Rewritten also passes through join(), which turns it into an INNER JOIN with a condition and a
// CROSS JOIN without one.
constexpr QueryRow row(const qsql::JoinOperator::StraightJoin&) {
  return {"STRAIGHT_JOIN", {F::Rewritten, "JOIN: STRAIGHT_JOIN orders MySQL's executor alone"}};
}
constexpr QueryRow row(const qsql::JoinOperator::ArrayJoin&) { return {"ARRAY JOIN", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::LeftArrayJoin&) { return {"LEFT ARRAY JOIN", kNoJoin}; }
constexpr QueryRow row(const qsql::JoinOperator::InnerArrayJoin&) { return {"INNER ARRAY JOIN", kNoJoin}; }

constexpr QueryRow row(const qsql::JoinConstraint::On&) { return {"ON", kSame}; }
constexpr QueryRow row(const qsql::JoinConstraint::Using&) { return {"USING", kSame}; }
constexpr QueryRow row(const qsql::JoinConstraint::Natural&) { return {"NATURAL", kSame}; }
constexpr QueryRow row(const qsql::JoinConstraint::None&) { return {"a join without a condition", kByWhatItHolds}; }

// GROUP BY and its modifiers.
constexpr QueryRow row(const qsql::GroupByExpr::All&) {
  return {"GROUP BY ALL", {F::None, "MySQL has no GROUP BY ALL"}};
}
// A SELECT without GROUP BY can hold this form too, with an empty list, as select_every_column
// builds it.
constexpr QueryRow row(const qsql::GroupByExpr::Expressions&) { return {"GROUP BY", kSame}; }
constexpr QueryRow row(const qsql::GroupByWithModifier::Rollup&) {
  return {"WITH ROLLUP", {F::None, "PostgreSQL reads no WITH ROLLUP"}};
}
constexpr QueryRow row(const qsql::GroupByWithModifier::Cube&) { return {"WITH CUBE", {F::None, "MySQL has no CUBE"}}; }
constexpr QueryRow row(const qsql::GroupByWithModifier::Totals&) {
  return {"WITH TOTALS", {F::None, "MySQL has no WITH TOTALS"}};
}
constexpr QueryRow row(const qsql::GroupByWithModifier::GroupingSets&) {
  return {"GROUPING SETS", {F::None, "MySQL has no GROUPING SETS"}};
}

// The orders of a sort. PostgreSQL puts NULL where MySQL does when told.
constexpr QueryRow row(const qsql::OrderBySort::Asc&) { return {"ASC", kSame}; }
constexpr QueryRow row(const qsql::OrderBySort::Desc&) { return {"DESC", kSame}; }
constexpr QueryRow row(const qsql::OrderBySort::Using&) {
  return {"ORDER BY ... USING", {F::None, "MySQL has no ORDER BY ... USING"}};
}
constexpr QueryRow row(const qsql::OrderByKind::All&) {
  return {"ORDER BY ALL", {F::None, "MySQL has no ORDER BY ALL"}};
}
constexpr QueryRow row(const qsql::OrderByKind::Expressions&) { return {"ORDER BY", kSame}; }

// The windows and their frames.
constexpr QueryRow row(const qsql::WindowType::NamedWindow&) { return {"OVER name", kSame}; }
// The walk catches a written-out window before row_of and sends it to window_spec, which judges
// its sort and frame.
constexpr QueryRow row(const qsql::WindowSpec&) { return {"a window", kByWhatItHolds}; }
constexpr QueryRow row(const qsql::NamedWindowExpr::NamedWindow&) { return {"WINDOW name AS name", kSame}; }
constexpr QueryRow row(const qsql::WindowFrameBound::CurrentRow&) { return {"CURRENT ROW", kSame}; }
constexpr QueryRow row(const qsql::WindowFrameBound::Preceding&) { return {"PRECEDING", kSame}; }
constexpr QueryRow row(const qsql::WindowFrameBound::Following&) { return {"FOLLOWING", kSame}; }

// The clauses only other dialects write: present in a MySQL body, they
// have no faithful form.
constexpr Verdict kNotMysql{F::None, "not a clause of MySQL"};

// Picks the overload of row() by the type the variant holds, so a kind that no row accepts stops
// the build. The rows must stand above this template: the lookup by argument type searches the
// syntax tree's namespace, not this one, and would miss a row declared further down.
template <class Variant>
QueryRow row_of(const Variant& kind) {
  return qsql::visit([](const auto& held) { return row(held); }, kind);
}

// SELECT * FROM the table a TABLE body names, read in database
// `database`'s section.
qsql::SetExpr select_every_column(const qsql::Table& table, std::string_view database) {
  // The caller must have checked that the table has a name, since it is dereferenced here without
  // a test; judge_body does so.
  qsql::ObjectName name;
  if (table.schema_name) name.parts.push_back(qsql::ObjectNamePart{*table.schema_name});
  name.parts.push_back(qsql::ObjectNamePart{*table.table_name});
  // The name is put together anew from the TABLE body's own fields, so the database's own name has
  // to be taken off it here: in the section of shop, TABLE shop.t should read t.
  drop_own_database(name, database);
  qsql::TableFactor::Table read;
  read.name = std::move(name);
  // table_factor reads this flag when the new SELECT is judged, so it is given a value here.
  read.with_ordinality = false;
  qsql::Select select;
  // select() reads the grouping of each SELECT, so it gets the form for expressions with none in
  // it.
  select.group_by = qsql::GroupByExpr{qsql::GroupByExpr::Expressions{}};
  select.projection.push_back(qsql::SelectItem{qsql::SelectItem::Wildcard{qsql::WildcardAdditionalOptions{}}});
  select.from.push_back(qsql::TableWithJoins{qsql::TableFactor{std::move(read)}, {}});
  return qsql::SetExpr{qsql::Box<qsql::Select>{std::move(select)}};
}

// True for a and for t.a, whose output column both systems call a; false for a + 1 or a call.
bool names_a_column(const qsql::Expr& expr) {
  return qsql::holds_alternative<qsql::Ident>(expr.kind) ||
         qsql::holds_alternative<qsql::Expr::CompoundIdentifier>(expr.kind);
}

// The walk of one view's body: the structure of each query, met once each.
class QueryJudge {
 public:
  // Keeps a reference and views, not copies, so the records, the database's name and the query
  // must outlive the judge. `naming` is null when the view's columns are named elsewhere.
  QueryJudge(const TableRecords& tables, std::string_view database, const qsql::Select* naming)
      : tables_(tables), database_(database), naming_(naming) {}

  // Judges one query and, through body() and the derived tables, the queries nested in its
  // structure. Those nested in its expressions are left to ExpressionQueries.
  void query(qsql::Query& query) {
    if (query.with) {
      if (query.with->recursive) take({"WITH RECURSIVE", kSame});
      // Common tables are judged before the body, so their pieces come first in the findings.
      for (qsql::Cte& common : query.with->cte_tables) {
        if (common.materialized) take({"MATERIALIZED", {F::None, "MySQL has no MATERIALIZED"}});
        if (common.from) take({"a common table's FROM", kNotMysql});
        this->query(*common.query);
      }
    }
    // The body gets the sort as well, because a sorted column must be grouped or aggregated just
    // as a selected one must.
    body(*query.body, query.order_by ? &*query.order_by : nullptr);
    if (query.order_by) order_by(*query.order_by);
    if (query.limit_clause) limit(*query.limit_clause);
    if (query.fetch) take({"FETCH", kSame});
    if (!query.locks.empty()) {
      take({"FOR UPDATE", {F::None, "a view of PostgreSQL takes no row locks for its readers"}});
    }
    if (query.for_clause) take({"FOR JSON or FOR XML", kNotMysql});
    if (query.settings) take({"SETTINGS", kNotMysql});
    if (query.format_clause) take({"FORMAT", kNotMysql});
    if (!query.pipe_operators.empty()) take({"a pipe operator", kNotMysql});
  }

  // Called for the window of a function call. A written-out window goes to window_spec, which also
  // sets the place of NULL; OVER name has only its row, since the definition is met in the
  // SELECT's WINDOW clause.
  void window(qsql::WindowType& window) {
    if (auto* spec = qsql::get_if<qsql::WindowSpec>(&window.kind)) return window_spec(*spec);
    take(row_of(window.kind));
  }

  // The filter between the rows and the findings: verdicts that leave nothing to tell the user
  // stop here. The walk can therefore take every row it looks up without testing it first.
  void take(const QueryRow& row) {
    if (row.verdict.faithfulness == F::Same || row.verdict.faithfulness == F::Rewritten ||
        row.verdict.faithfulness == F::ByPart) {
      return;
    }
    take(std::string(row.piece), row.verdict);
  }

  // Keeps the first of equal pieces, in the order met: two FULL OUTER JOINs give one piece. The
  // note counts too, so one piece with two different reasons is kept twice.
  void take(std::string piece, const Verdict& verdict) {
    const bool seen = std::any_of(pieces_.begin(), pieces_.end(), [&](const QueryPiece& met) {
      return met.piece == piece && met.verdict.note == verdict.note;
    });
    if (!seen) pieces_.push_back(QueryPiece{std::move(piece), verdict});
  }

  // Empties the judge, so it can be called only on one that is given up, after both passes are
  // done.
  std::vector<QueryPiece> pieces() && { return std::move(pieces_); }

 private:
  // A chain of thousands of UNIONs is as deep as it is long: each branch is
  // judged on a stack that has room for it.
  void body(qsql::SetExpr& body, const qsql::OrderBy* order_by) {
    // Each branch of a set operation comes back through here, so the stack is checked at every
    // level of the chain and not only at its top.
    qsql::stack_guarded([&] { judge_body(body, order_by); });
  }

  void judge_body(qsql::SetExpr& body, const qsql::OrderBy* order_by) {
    take(row_of(body.kind));
    if (const auto* table = qsql::get_if<qsql::Box<qsql::Table>>(&body.kind)) {
      // Without a name there is no SELECT to build, so the body stays as it is and is reported.
      if (!(*table)->table_name) return take({"TABLE", {F::None, "it names no table"}});
      // Built before the assignment, because it reads the table the body still holds; once the
      // body is replaced, `table` points at nothing. The SELECT put in its place is then judged by
      // the branch below like a written one.
      qsql::SetExpr every_column = select_every_column(**table, database_);
      body = std::move(every_column);
    }
    if (auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&body.kind)) {
      this->select(**select, order_by);
    } else if (auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&body.kind)) {
      this->query(**query);
    } else if (auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&body.kind)) {
      const QueryRow op = row(operation->op);
      // MINUS is the one operator marked Rewritten, and EXCEPT is PostgreSQL's word for it.
      if (op.verdict.faithfulness == F::Rewritten) operation->op = qsql::SetOperator::Except;
      take(op);
      take(row(operation->set_quantifier));
      // The sort after a set operation orders the combined rows, so neither branch is given it. A
      // branch in parentheses brings its own through query().
      this->body(*operation->left, nullptr);
      this->body(*operation->right, nullptr);
    }
  }

  void select(qsql::Select& select, const qsql::OrderBy* order_by) {
    // The optimizer's hints are written as comments, which PostgreSQL
    // passes over; they carry no meaning.
    if (select.distinct) take(row_of(select.distinct->kind));
    // HIGH_PRIORITY, SQL_NO_CACHE and their kin steer MySQL's executor,
    // and SQL_CALC_FOUND_ROWS its FOUND_ROWS() alone: the rows are the same
    // without them.
    select.select_modifiers.reset();
    if (select.top) take({"TOP", kNotMysql});
    for (std::size_t at = 0; at < select.projection.size(); ++at) {
      // Only the SELECT that names the view's columns, told by its address, numbers its items: its
      // third item gets 3, while items of subqueries and later UNION branches get 0.
      select_item(select.projection[at], &select == naming_ ? at + 1 : 0);
    }
    if (select.exclude) take({"EXCLUDE", kNotMysql});
    if (select.into) take({"SELECT ... INTO", {F::None, "a view's body writes no table"}});
    for (qsql::TableWithJoins& from : select.from) table_with_joins(from);
    if (!select.lateral_views.empty()) take({"LATERAL VIEW", kNotMysql});
    if (select.prewhere) take({"PREWHERE", kNotMysql});
    if (!select.connect_by.empty()) take({"CONNECT BY", kNotMysql});
    take(row_of(select.group_by.kind));
    // Both forms of GROUP BY carry a list of modifiers; the spelled-out return type hands back a
    // reference to it instead of a copy.
    const std::vector<qsql::GroupByWithModifier>& modifiers = qsql::visit(
        [](const auto& grouping) -> const std::vector<qsql::GroupByWithModifier>& { return grouping.modifiers; },
        select.group_by.kind);
    for (const qsql::GroupByWithModifier& modifier : modifiers) take(row_of(modifier.kind));
    if (!select.cluster_by.empty()) take({"CLUSTER BY", kNotMysql});
    if (!select.distribute_by.empty()) take({"DISTRIBUTE BY", kNotMysql});
    if (!select.sort_by.empty()) take({"SORT BY", kNotMysql});
    // A window defined in the WINDOW clause needs the same treatment as one written after OVER,
    // since its sort places NULL too.
    for (qsql::NamedWindowDefinition& named : select.named_window) {
      if (auto* spec = qsql::get_if<qsql::WindowSpec>(&named.window.kind)) {
        window_spec(*spec);
      } else {
        take(row_of(named.window.kind));
      }
    }
    if (select.qualify) take({"QUALIFY", kNotMysql});
    if (select.value_table_mode) take({"AS STRUCT or AS VALUE", kNotMysql});
    if (select.flavor != qsql::SelectFlavor::Standard) take({"FROM before SELECT", kNotMysql});
    // In SELECT a, b FROM t GROUP BY a, PostgreSQL refuses b unless a is the primary key of t.
    // Each such column becomes a piece of its own.
    for (std::string& column : ungrouped_columns(select, order_by, tables_)) {
      take(std::move(column), {F::None,
                               "neither grouped nor aggregated nor fixed by a grouped primary key: MySQL takes "
                               "the value of some row of the group, PostgreSQL refuses the view"});
    }
  }

  // `column` is the place, from 1, of an item that names a column of the
  // view; 0 for the others.
  void select_item(qsql::SelectItem& item, std::size_t column) {
    take(row_of(item.kind));
    if (const auto* unnamed = qsql::get_if<qsql::SelectItem::UnnamedExpr>(&item.kind)) {
      // In SELECT id, price * 2 the first item passes, as a column read alone keeps its name, and
      // the second is reported as "select item 2, unnamed". The number keeps several such items
      // apart, where take() would otherwise merge them.
      if (column != 0 && !names_a_column(unnamed->expr)) {
        take(fmt::format("select item {}, unnamed", column),
             {F::Differs, "MySQL names the view's column after the expression's text, PostgreSQL otherwise"});
      }
      return;
    }
    const qsql::WildcardAdditionalOptions* options = nullptr;
    if (const auto* every = qsql::get_if<qsql::SelectItem::Wildcard>(&item.kind)) options = &*every->options;
    if (const auto* every = qsql::get_if<qsql::SelectItem::QualifiedWildcard>(&item.kind)) {
      options = &*every->options;
      // A qualifier that is an expression and not a table's name has no MySQL reading.
      if (qsql::holds_alternative<qsql::Expr>(every->qualifier.kind)) take({"expression.*", kNotMysql});
    }
    if (options != nullptr && (options->opt_ilike || options->opt_exclude || options->opt_except ||
                               options->opt_replace || options->opt_rename || options->opt_alias)) {
      take({"a wildcard's options", kNotMysql});
    }
  }

  void table_with_joins(qsql::TableWithJoins& from) {
    table_factor(from.relation);
    for (qsql::Join& join : from.joins) {
      // The joined table is judged before the join itself, so its pieces come before the join's.
      table_factor(join.relation);
      this->join(join.join_operator);
    }
  }

  void table_factor(qsql::TableFactor& factor) {
    take(row_of(factor.kind));
    if (auto* table = qsql::get_if<qsql::TableFactor::Table>(&factor.kind)) {
      if (table->args || !table->with_hints.empty() || table->version || table->with_ordinality || table->json_path ||
          table->sample) {
        take({"a table's arguments, hints, version or sample", kNotMysql});
      }
      if (!table->partitions.empty()) {
        take({"PARTITION (...)", {F::None, "PostgreSQL reads no partition of a table by name"}});
      }
      // USE, FORCE and IGNORE INDEX steer MySQL's executor alone.
      table->index_hints.clear();
    } else if (auto* derived = qsql::get_if<qsql::TableFactor::Derived>(&factor.kind)) {
      if (derived->sample) take({"TABLESAMPLE", kNotMysql});
      // A derived table is a whole query with its own sort and limit. Its SELECT is not the naming
      // one, so its unnamed items are not reported.
      query(*derived->subquery);
    } else if (auto* nested = qsql::get_if<qsql::TableFactor::NestedJoin>(&factor.kind)) {
      table_with_joins(*nested->table_with_joins);
    }
  }

  // Settles the kind of join by its condition: JOIN b becomes CROSS JOIN b, and CROSS JOIN b ON
  // ... becomes INNER JOIN b ON .... PostgreSQL demands a condition after JOIN and takes none
  // after CROSS JOIN.
  void join(qsql::JoinOperator& op) {
    const QueryRow kind = row_of(op.kind);
    take(kind);
    // Joins that are the same in both systems, or that MySQL lacks, keep the form they have.
    if (kind.verdict.faithfulness != F::ByPart && kind.verdict.faithfulness != F::Rewritten) return;
    // Moves the condition out of the join, or makes an empty one for a kind that has no such
    // member. The join is left hollow until one of the branches below puts the condition back.
    qsql::JoinConstraint constraint = qsql::visit(
        [](auto& held) {
          if constexpr (requires { held.constraint; }) {
            return std::move(held.constraint);
          } else {
            return qsql::JoinConstraint{qsql::JoinConstraint::None{}};
          }
        },
        op.kind);
    take(row_of(constraint.kind));
    const bool conditioned = !qsql::holds_alternative<qsql::JoinConstraint::None>(constraint.kind);
    // Asked before the branches, because they replace the kind it looks at.
    const bool cross = qsql::holds_alternative<qsql::JoinOperator::CrossJoin>(op.kind);
    if (!conditioned) {
      op.kind = qsql::JoinOperator::CrossJoin{std::move(constraint)};
    } else if (cross || qsql::holds_alternative<qsql::JoinOperator::StraightJoin>(op.kind)) {
      // A STRAIGHT_JOIN with a condition ends here as well: the order it imposes on the executor
      // is lost, the rows are not.
      op.kind = qsql::JoinOperator::Inner{std::move(constraint)};
    } else {
      // JOIN and INNER JOIN with a condition keep their kind and only get the moved condition
      // back.
      qsql::visit(
          [&](auto& held) {
            if constexpr (requires { held.constraint; }) held.constraint = std::move(constraint);
          },
          op.kind);
    }
  }

  void limit(qsql::LimitClause& limit) {
    take(row_of(limit.kind));
    if (auto* comma = qsql::get_if<qsql::LimitClause::OffsetCommaLimit>(&limit.kind)) {
      // Both parts are moved into the new form before it is assigned, since the assignment
      // destroys the old form that `comma` points into.
      qsql::LimitClause::LimitOffset written;
      written.limit = std::move(comma->limit);
      written.offset = qsql::Offset{std::move(comma->offset), qsql::OffsetRows::None};
      limit.kind = std::move(written);
    } else if (!qsql::get<qsql::LimitClause::LimitOffset>(limit.kind).limit_by.empty()) {
      take({"LIMIT ... BY", kNotMysql});
    }
    // Whichever form was read, the clause now holds LimitOffset, so one check of the count serves
    // both.
    auto& written = qsql::get<qsql::LimitClause::LimitOffset>(limit.kind);
    // LIMIT 2, 18446744073709551615 ends as OFFSET 2 with no count at all.
    if (written.limit && counts_every_row(*written.limit)) written.limit.reset();
  }

  // A count past 2^63 - 1, MySQL's way of saying every row from the offset
  // on (LIMIT 2, 18446744073709551615), which PostgreSQL's BIGINT cannot
  // hold: no count says the same.
  static bool counts_every_row(const qsql::Expr& count) {
    const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&count.kind);
    const auto* number = literal == nullptr ? nullptr : qsql::get_if<qsql::Value::Number>(&literal->value.kind);
    // Anything but plain digits, such as 1e30, a parameter or an expression, is left as written.
    if (number == nullptr || number->value.find_first_not_of("0123456789") != std::string::npos) return false;
    // Leading zeros would upset the comparison of lengths below. For a number of zeros alone the
    // search finds nothing, and the minimum turns that into an empty view instead of a start past
    // the end, which would throw.
    const std::string_view digits =
        std::string_view(number->value).substr(std::min(number->value.find_first_not_of('0'), number->value.size()));
    constexpr std::string_view kLargestBigint = "9223372036854775807";
    // Digits of equal length compare as text just as they do as numbers. 9223372036854775807 has
    // 19 digits and is kept, 9223372036854775808 is past it by its last digit, and
    // 18446744073709551615 is past it by its 20 digits alone.
    return digits.size() > kLargestBigint.size() || (digits.size() == kLargestBigint.size() && digits > kLargestBigint);
  }

  void order_by(qsql::OrderBy& order) {
    take(row_of(order.kind.kind));
    if (order.interpolate) take({"INTERPOLATE", kNotMysql});
    // ORDER BY ALL has no items to place NULL in, so it is only recorded.
    if (auto* items = qsql::get_if<qsql::OrderByKind::Expressions>(&order.kind.kind)) sort_items(items->exprs);
  }

  // MySQL sorts NULL before every value, PostgreSQL after: each item says
  // where MySQL puts it.
  void sort_items(std::vector<qsql::OrderByExpr>& items) {
    for (qsql::OrderByExpr& item : items) {
      if (item.with_fill) take({"WITH FILL", kNotMysql});
      // A sort with no direction is ascending, the same as ASC.
      const bool descending =
          item.options.sort && qsql::holds_alternative<qsql::OrderBySort::Desc>(item.options.sort->kind);
      if (item.options.sort) take(row_of(item.options.sort->kind));
      // ORDER BY a gets NULLS FIRST and ORDER BY a DESC gets NULLS LAST. A place already set is
      // kept, so going over the same items again changes nothing.
      if (!item.options.nulls_first) item.options.nulls_first = !descending;
    }
  }

  // The sort inside a window follows the same rule for NULL as a query's own, or its rows would be
  // numbered and framed in another order.
  void window_spec(qsql::WindowSpec& spec) {
    sort_items(spec.order_by);
    if (!spec.window_frame) return;
    take(row(spec.window_frame->units));
    take(row_of(spec.window_frame->start_bound.kind));
    // A frame written without BETWEEN has a start alone.
    if (spec.window_frame->end_bound) take(row_of(spec.window_frame->end_bound->kind));
  }

  const TableRecords& tables_;
  std::string_view database_;
  // Compared by address and never read through; null when no SELECT names the columns.
  const qsql::Select* naming_;
  // In the order first met, which is the order the findings list them in.
  std::vector<QueryPiece> pieces_;
};

// The queries inside expressions and the windows of calls, which the
// structure of the queries does not reach.
class ExpressionQueries final : public qsql::VisitorMut {
 public:
  explicit ExpressionQueries(QueryJudge& judge) : judge_(judge) {}

  // The visitor reaches expressions at every depth, while the judge stays out of them, so a
  // subquery is judged from the expression that holds it and not a second time from the query
  // around it.
  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    if (auto* in = qsql::get_if<qsql::Expr::InSubquery>(&expr.kind)) {
      judge_.query(*in->subquery);
    } else if (auto* exists = qsql::get_if<qsql::Expr::Exists>(&expr.kind)) {
      judge_.query(*exists->subquery);
    } else if (auto* subquery = qsql::get_if<qsql::Box<qsql::Query>>(&expr.kind)) {
      judge_.query(**subquery);
    } else if (auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind)) {
      // Only calls with OVER have a window to judge; a plain call goes on to the check of its
      // arguments.
      if ((*call)->over) judge_.window(*(*call)->over);
      const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&(*call)->args.kind);
      // COUNT(DISTINCT a, b) is caught here, while COUNT(DISTINCT a) passes with its single
      // argument.
      if (list != nullptr && list->duplicate_treatment == qsql::DuplicateTreatment::Distinct && list->args.size() > 1) {
        judge_.take(qsql::to_string((*call)->name) + "(DISTINCT ...)",
                    {F::None, "PostgreSQL's aggregates take DISTINCT over one argument"});
      }
    }
    return qsql::VisitFlow::Continue;
  }

 private:
  QueryJudge& judge_;
};

}  // namespace

// Follows parentheses inward and set operations to the left, since a set operation takes its
// column names from its first branch: for (SELECT a UNION SELECT b) UNION SELECT c it gives SELECT
// a. Null when the way ends in something else, such as VALUES or TABLE. A loop rather than
// recursion, so a long chain of UNIONs costs no stack.
const qsql::Select* naming_select(const qsql::SetExpr& body) {
  const qsql::SetExpr* at = &body;
  while (true) {
    if (const auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&at->kind)) return &**select;
    if (const auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&at->kind)) {
      at = &*(*query)->body;
    } else if (const auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&at->kind)) {
      at = &*operation->left;
    } else {
      return nullptr;
    }
  }
}

qsql::Select* naming_select(qsql::SetExpr& body) {
  // Casting the const away is sound because the body came in as one that may be changed.
  return const_cast<qsql::Select*>(naming_select(std::as_const(body)));
}

std::vector<QueryPiece> judge_view_query(qsql::Query& body, const TableRecords& tables, std::string_view database,
                                         bool columns_named) {
  // The naming SELECT is found before the walk starts to rewrite. A TABLE body gives none, which
  // loses nothing: it becomes a lone *, with no unnamed expression to report.
  QueryJudge judge(tables, database, columns_named ? nullptr : naming_select(*body.body));
  judge.query(body);
  // The second pass runs on the query as the first one left it and adds to the same judge, so a
  // piece met in both is listed once.
  ExpressionQueries nested(judge);
  (void)qsql::visit(body, nested);
  return std::move(judge).pieces();
}

}  // namespace qlint
