// Queries: the WITH clause, the bodies and set operations, VALUES, and the
// clauses that close a query (ORDER BY, LIMIT, SETTINGS, FETCH, locking, FOR,
// FORMAT, pipe operators).
#include <vector>

#include "ast/ast_statements.h"
#include "util/quote_escape.h"
#include "util/stack_guard.h"
#include "util/writer.h"

namespace qsql {

namespace {

// A CTE's name with its column list; a CTE alias is never explicit and has no
// AT part.
struct CteName {
  const TableAlias& alias;

  // The column list appears only when columns exist: alias t with columns a (type INT) and b gives
  // "t (a INT, b)", while no columns gives plain "t", since empty parentheses are never written.
  void fmt(Writer& w) const {
    w.put(alias.name);
    if (alias.columns.empty()) return;
    w.write(" (");
    for (std::size_t i = 0; i < alias.columns.size(); ++i) {
      if (i != 0) w.write(", ");
      w.put(alias.columns[i].name);
      if (alias.columns[i].data_type) w.fill(" {}", *alias.columns[i].data_type);
    }
    w.write(')');
  }
};

// One VALUES row: ROW(...) or (...).
struct ValuesRow {
  const Parens& row;
  bool explicit_row;

  // Only the row's content is taken from Parens; the parentheses come from the template, so ROW
  // sits directly against them, as in "ROW(1, 2)" or "(1, 2)".
  void fmt(Writer& w) const {
    w.fill("{}({})", explicit_row ? "ROW" : "", SeparatedList(row.content, ", "));
  }
};

}  // namespace

// Pipe operators hold queries in lists, without a box between them, so a
// query's rendering takes the stack guard itself.
void Query::fmt(Writer& w) const {
  stack_guarded([&] {
    if (with) w.put(*with, NewlineOrSpace{});
    w.put(body);
    if (order_by) w.put(' ', *order_by);
    // No space is put before the limit clause, because LimitClause::fmt starts each of its pieces
    // with its own space; the neighbouring clauses do not, so they get one here.
    if (limit_clause) w.put(*limit_clause);
    if (settings) w.fill(" SETTINGS {}", SeparatedList(*settings, ", "));
    if (fetch) w.put(' ', *fetch);
    if (!locks.empty()) w.put(' ', SeparatedList(locks, " "));
    if (for_clause) w.put(' ', *for_clause);
    if (format_clause) w.put(' ', *format_clause);
    for (const PipeOperator& op : pipe_operators) w.put(" |> ", op);
  });
}

void With::fmt(Writer& w) const {
  w.write("WITH ");
  if (recursive) w.write("RECURSIVE ");
  w.put(SeparatedList(cte_tables, ", "));
}

void Cte::fmt(Writer& w) const {
  // CteName only borrows the alias, which is fine because the temporary lives no longer than this
  // call.
  w.put(CteName{alias}, " AS ");
  if (materialized) w.put(to_sql(*materialized), ' ');
  // The breaks and the indentation apply in pretty mode only; otherwise the query sits tight in
  // its parentheses, as in "t AS (SELECT 1)".
  w.put('(', NewlineIfPretty{}, Indented(query), NewlineIfPretty{}, ')');
  if (from) w.fill(" FROM {}", *from);
}

namespace {

// One operand of a chain of set operations.
void fmt_set_operand(Writer& w, const SetExpr& operand) {
  qsql::visit(
      [&w](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        // The branches are chosen at compile time because each one uses members that the other
        // alternatives lack.
        if constexpr (std::is_same_v<Held, Box<Query>>) {
          // A nested query keeps its parentheses so that its own WITH, ORDER BY or LIMIT stays
          // with it and does not attach to the whole chain.
          w.put('(', held, ')');
        } else if constexpr (std::is_same_v<Held, SetExpr::SetOperation>) {
          // Only the chain's own loop reaches a set operation.
        } else if constexpr (std::is_same_v<Held, Box<Table>>) {
          w.write("TABLE");
          // This return leaves only the lambda. A schema name is looked at only when there is a
          // table name, giving "TABLE", "TABLE t" or "TABLE s.t".
          if (!held->table_name) return;
          if (held->schema_name) {
            w.fill(" {}.{}", *held->schema_name, *held->table_name);
          } else {
            w.fill(" {}", *held->table_name);
          }
        } else if constexpr (std::is_same_v<Held, Box<Select>> || std::is_same_v<Held, Values>) {
          w.put(held);
        } else {
          // Whatever alternative is left must have a statement member; a new alternative without
          // one will not compile until it gets its own branch.
          w.put(held.statement);
        }
      },
      operand.kind);
}

}  // namespace

// The parser groups a chain of set operations to the left, as long as the
// input: its left operands are followed by a loop, so the chain's length costs
// no stack.
void SetExpr::fmt(Writer& w) const {
  std::vector<const SetOperation*> left_spine;
  const SetExpr* leftmost = this;
  // The walk goes from the outermost operation inwards. For "a UNION b EXCEPT c" the spine becomes
  // EXCEPT, UNION and leftmost ends at a.
  while (const auto* operation = get_if<SetOperation>(&leftmost->kind)) {
    left_spine.push_back(operation);
    leftmost = &*operation->left;
  }
  // This ends the recursion: anything that is not a set operation goes to the operand writer.
  if (left_spine.empty()) return fmt_set_operand(w, *this);
  // The leftmost operand is not a set operation, so its own call finds an empty spine and goes no
  // further down the chain.
  w.put(*leftmost);
  // Reading the spine backwards restores source order: after a come "UNION b" and then "EXCEPT c".
  for (auto at = left_spine.rbegin(); at != left_spine.rend(); ++at) {
    const SetOperation& operation = **at;
    w.put(NewlineOrSpace{}, to_sql(operation.op));
    // Without a quantifier nothing is written, not even the space that would separate it.
    if (operation.set_quantifier != SetQuantifier::None) {
      w.put(' ', to_sql(operation.set_quantifier));
    }
    // Only left nesting is unrolled by the loop; a set operation held on the right is rendered
    // through its own call.
    w.put(NewlineOrSpace{}, operation.right);
  }
}

void Values::fmt(Writer& w) const {
  w.write(value_keyword ? "VALUE" : "VALUES");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The comma has no space after it because the break that opens each row supplies one: "VALUES
    // (1), (2)".
    if (i != 0) w.write(',');
    w.put(NewlineOrSpace{}, Indented(ValuesRow{rows[i], explicit_row}));
  }
}

void OrderBy::fmt(Writer& w) const {
  w.write("ORDER BY");
  if (const auto* all = get_if<OrderByKind::All>(&kind.kind)) {
    // The options bring their own leading space, so nothing separates them from ALL.
    w.put(" ALL", all->options);
  } else {
    w.put(' ', SeparatedList(get<OrderByKind::Expressions>(kind.kind).exprs, ", "));
  }
  if (!interpolate) return;
  // A list that is present but empty still gets parentheses, "INTERPOLATE ()", which keeps it
  // distinct from the bare keyword written when there is no list.
  if (interpolate->exprs) {
    w.fill(" INTERPOLATE ({})", SeparatedList(*interpolate->exprs, ", "));
  } else {
    w.write(" INTERPOLATE");
  }
}

void InterpolateExpr::fmt(Writer& w) const {
  w.put(column);
  if (expr) w.fill(" AS {}", *expr);
}

void OrderByExpr::fmt(Writer& w) const {
  // The options follow the expression without a separator, since OrderByOptions::fmt puts a space
  // before each part it writes and writes nothing when none is set.
  w.put(expr, options);
  if (with_fill) w.put(' ', **with_fill);
}

void OrderByOptions::fmt(Writer& w) const {
  // An unset sort writes nothing, so an explicit ASC and an omitted direction stay distinguishable
  // in the output.
  if (sort) {
    if (holds_alternative<OrderBySort::Asc>(sort->kind)) {
      w.write(" ASC");
    } else if (holds_alternative<OrderBySort::Desc>(sort->kind)) {
      w.write(" DESC");
    } else {
      const ObjectName& op = get<OrderBySort::Using>(sort->kind).operator_;
      // A bare operator can follow USING directly, as in "USING <"; one qualified by a schema
      // needs the OPERATOR(...) wrapper to be read as an operator name.
      if (op.parts.size() == 1) {
        w.fill(" USING {}", op);
      } else {
        w.fill(" USING OPERATOR({})", OperatorNameText{op});
      }
    }
  }
  // There are three states: unset writes nothing, true writes FIRST and false writes LAST.
  if (nulls_first) w.write(*nulls_first ? " NULLS FIRST" : " NULLS LAST");
}

void WithFill::fmt(Writer& w) const {
  w.write("WITH FILL");
  if (from) w.fill(" FROM {}", *from);
  if (to) w.fill(" TO {}", *to);
  if (step) w.fill(" STEP {}", *step);
}

void LimitClause::fmt(Writer& w) const {
  // In the comma form the offset comes first: offset 5 with limit 10 gives " LIMIT 5, 10".
  if (const auto* comma = get_if<OffsetCommaLimit>(&kind)) {
    w.fill(" LIMIT {}, {}", comma->offset, comma->limit);
    return;
  }
  // BY follows LIMIT directly, as it is read: written after OFFSET it would
  // not read back.
  const auto& clause = get<LimitOffset>(kind);
  if (clause.limit) {
    w.fill(" LIMIT {}", *clause.limit);
  } else if (!clause.limit_by.empty()) {
    // BY needs a LIMIT in front of it, so a BY list without a limit gets LIMIT ALL. With limit 1,
    // BY a, b and offset 2 the whole clause is " LIMIT 1 BY a, b OFFSET 2".
    w.write(" LIMIT ALL");
  }
  if (!clause.limit_by.empty()) w.fill(" BY {}", SeparatedList(clause.limit_by, ", "));
  if (clause.offset) w.fill(" {}", *clause.offset);
}

void Offset::fmt(Writer& w) const {
  w.fill("OFFSET {}", value);
  if (rows != OffsetRows::None) w.put(' ', to_sql(rows));
}

void Fetch::fmt(Writer& w) const {
  const std::string_view ending = with_ties ? "WITH TIES" : "ONLY";
  if (quantity) {
    // The output settles on FIRST and ROWS whatever the quantity: 10 with percent and ties gives
    // "FETCH FIRST 10 PERCENT ROWS WITH TIES".
    w.fill("FETCH FIRST {}{} ROWS {}", *quantity, percent ? " PERCENT" : "", ending);
  } else {
    w.fill("FETCH FIRST ROWS {}", ending);
  }
}

void LockClause::fmt(Writer& w) const {
  w.fill("FOR {}", to_sql(lock_type));
  if (of) w.fill(" OF {}", *of);
  if (nonblock) w.fill(" {}", to_sql(*nonblock));
}

void ForXml::fmt(Writer& w) const {
  qsql::visit(
      [&w](const auto& mode) {
        using Mode = std::decay_t<decltype(mode)>;
        if constexpr (std::is_same_v<Mode, Raw> || std::is_same_v<Mode, Path>) {
          w.write(std::is_same_v<Mode, Raw> ? "RAW" : "PATH");
          // The element name is optional and goes in as a quoted literal, so RAW with element item
          // gives "RAW('item')" and without one just "RAW".
          if (mode.element) w.fill("({})", single_quoted(*mode.element));
        } else {
          w.write(std::is_same_v<Mode, Auto> ? "AUTO" : "EXPLICIT");
        }
      },
      kind);
}

void ForClause::fmt(Writer& w) const {
  if (holds_alternative<Browse>(kind)) {
    w.write("FOR BROWSE");
  } else if (const auto* json = get_if<Json>(&kind)) {
    // The mode comes first and every further directive brings its own leading comma, so any subset
    // of them joins up correctly, for example ", ROOT('r')" alone.
    w.fill("FOR JSON {}", to_sql(json->for_json));
    if (json->root) w.fill(", ROOT({})", single_quoted(*json->root));
    if (json->include_null_values) w.write(", INCLUDE_NULL_VALUES");
    if (json->without_array_wrapper) w.write(", WITHOUT_ARRAY_WRAPPER");
  } else {
    const Xml& xml = get<Xml>(kind);
    w.fill("FOR XML {}", xml.for_xml);
    if (xml.binary_base64) w.write(", BINARY BASE64");
    if (xml.type) w.write(", TYPE");
    if (xml.root) w.fill(", ROOT({})", single_quoted(*xml.root));
    if (xml.elements) w.write(", ELEMENTS");
  }
}

void FormatClause::fmt(Writer& w) const {
  if (const auto* identifier = get_if<Identifier>(&kind)) {
    w.fill("FORMAT {}", identifier->name);
  } else {
    w.write("FORMAT NULL");
  }
}

void IdentWithAlias::fmt(Writer& w) const { w.fill("{} AS {}", ident, alias); }

}  // namespace qsql
