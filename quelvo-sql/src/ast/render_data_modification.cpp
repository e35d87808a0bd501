// INSERT, UPDATE, DELETE and MERGE with their clauses: assignments, ON
// CONFLICT and ON DUPLICATE KEY UPDATE, OUTPUT and RETURNING, the MERGE arms
// and the multi-table INSERT clauses. Clause bodies break onto indented lines
// in pretty mode.

#include "ast/dml.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qsql {

namespace {

// A break, the clause keyword, and the items as an indented list.
template <class T>
void clause_list(Writer& w, std::string_view keyword, const std::vector<T>& items) {
  // Nothing is written between the keyword and the items here, so the break before the first item
  // is left to IndentedList, and callers pass the keyword without a trailing space.
  w.put(NewlineOrSpace{}, keyword, IndentedList(items));
}

// A break, WHERE, a break, and the condition indented.
void where_clause(Writer& w, const std::optional<Expr>& selection) {
  if (selection) w.put(NewlineOrSpace{}, "WHERE", NewlineOrSpace{}, Indented(*selection));
}

// Shared by UPDATE and DELETE, which print these two clauses in the same order, after WHERE and
// before LIMIT. RETURNING depends on the optional being set, not on its length, while ORDER BY is
// a plain vector and counts as absent when empty.
void returning_and_order_by(Writer& w, const std::optional<std::vector<SelectItem>>& returning,
                            const std::vector<OrderByExpr>& order_by) {
  if (returning) clause_list(w, "RETURNING", *returning);
  if (!order_by.empty()) clause_list(w, "ORDER BY", order_by);
}

// Each hint brings its own leading space, so this is called straight after a verb written without
// a trailing one. Update::fmt writes "UPDATE " first and puts the space after each hint instead.
void fmt_hints(Writer& w, const std::vector<OptimizerHint>& hints) {
  for (const OptimizerHint& hint : hints) w.fill(" {}", hint);
}

// The target, and its alias when one was written.
struct InsertTarget {
  // Held by reference, so the target is only good for the fill call it is built in.
  const Insert& insert;

  void fmt(Writer& w) const {
    w.put(insert.table);
    // AS is printed only if explicit_ says so: table t with alias a comes out as "t AS a" or "t
    // a".
    if (const auto& alias = insert.table_alias) {
      w.fill(" {}{}", alias->explicit_ ? "AS " : "", alias->alias);
    }
  }
};

// The words in the order the parser reads them, each only where it was read:
// a conflict option does not stand for IGNORE, TABLE or the rest.
void fmt_insert_head(Writer& w, const Insert& insert) {
  w.write(insert.replace_into ? "REPLACE" : "INSERT");
  fmt_hints(w, insert.optimizer_hints);
  if (insert.or_) w.fill(" {}", to_sql(*insert.or_));
  if (insert.priority) w.fill(" {}", to_sql(*insert.priority));
  if (insert.ignore) w.write(" IGNORE");
  if (insert.overwrite) w.write(" OVERWRITE");
  if (insert.multi_table_insert_type) w.fill(" {}", to_sql(*insert.multi_table_insert_type));
  if (insert.into) w.write(" INTO");
  if (insert.has_table_keyword) w.write(" TABLE");
  // The trailing space is what separates the target from whatever comes next: the column list,
  // SETTINGS and the row source all start without a space of their own.
  w.fill(" {} ", InsertTarget{insert});
}

// An INSERT without rows of its own whose SETTINGS or FORMAT would follow the
// target straight away says DEFAULT VALUES first: right after the target,
// those words would read back as its alias, and after them DEFAULT VALUES
// cannot be read. DEFAULT VALUES sets nothing the tree keeps.
bool default_values_before_clauses(const Insert& insert) {
  // Every test after the first is for something that Insert::fmt would print between the target
  // and SETTINGS or FORMAT, or in place of the missing rows. A new clause printed in that stretch
  // needs a test here too. An empty partition list counts as absent because Insert::fmt prints
  // nothing for it.
  return (insert.settings || insert.format_clause) && !insert.source &&
         insert.assignments.empty() && !insert.columns &&
         (!insert.partitioned || insert.partitioned->empty()) && insert.after_columns.empty() &&
         !insert.output;
}

// Picks one form, and the first that applies wins: the source query, the SET list, the FORMAT
// clause, then DEFAULT VALUES. Insert::fmt calls it after the clauses that stand before the rows.
void fmt_insert_row_source(Writer& w, const Insert& insert) {
  if (insert.source) {
    const bool multi_table = !insert.multi_table_into_clauses.empty() ||
                             !insert.multi_table_when_clauses.empty();
    // The INTO and WHEN clauses start with a break and leave none behind them, so the source has
    // to bring its own. In a plain INSERT the space or break is already there.
    if (multi_table) w.put(NewlineOrSpace{});
    w.put(*insert.source);
  } else if (!insert.assignments.empty()) {
    w.put("SET", IndentedList(insert.assignments));
  } else if (!insert.format_clause) {
    // Reached with no source, no assignments and no FORMAT. The predicate is asked again because
    // Insert::fmt has by then written DEFAULT VALUES ahead of SETTINGS, and the words must not
    // appear twice. With a column list nothing is written.
    if (!insert.columns && !default_values_before_clauses(insert)) {
      w.write("DEFAULT VALUES");
    }
  } else {
    w.fill("FORMAT {}", insert.format_clause->ident);
    if (!insert.format_clause->values.empty()) {
      w.fill(" {}", SeparatedList(insert.format_clause->values, ", "));
    }
  }
}

struct RenderOutputClause {
  Writer& w;

  void operator()(const OutputClause::Returning& o) const {
    w.fill("RETURNING {}", SeparatedList(o.select_items, ", "));
  }
  void operator()(const OutputClause::Output& o) const {
    w.fill("OUTPUT {}", SeparatedList(o.select_items, ", "));
    if (o.into_table) w.fill(" {}", *o.into_table);
  }
};

// The verbs are written here and the expressions print only what follows them, so MergeInsertExpr
// and MergeUpdateExpr do not yield a whole action on their own.
struct RenderMergeAction {
  Writer& w;

  void operator()(const MergeInsertExpr& e) const { w.fill("INSERT {}", e); }
  void operator()(const MergeUpdateExpr& e) const { w.fill("UPDATE {}", e); }
  void operator()(const MergeAction::Delete&) const { w.write("DELETE"); }
};

struct RenderMergeInsertKind {
  Writer& w;

  void operator()(const Values& values) const { w.put_plain(values); }
  void operator()(const MergeInsertKind::Row&) const { w.write("ROW"); }
  void operator()(const MergeInsertKind::Wildcard&) const { w.write("*"); }
};

}  // namespace

// A tuple target gets its parentheses here: names a and b assigned the value v come out through
// Assignment::fmt as "(a, b) = v".
void AssignmentTarget::fmt(Writer& w) const {
  if (const auto* column = get_if<ColumnName>(&kind)) return w.put(column->name);
  w.fill("({})", SeparatedList(get<Tuple>(kind).names, ", "));
}

void Assignment::fmt(Writer& w) const { w.fill("{} = {}", target, value); }

void TableObject::fmt(Writer& w) const {
  if (const auto* table = get_if<TableName>(&kind)) return w.put(table->name);
  if (const auto* function = get_if<TableFunction>(&kind)) {
    return w.fill("FUNCTION {}", function->function);
  }
  w.fill("({})", get<TableQuery>(kind).query);
}

void OptimizerHint::fmt(Writer& w) const {
  const auto* line = get_if<OptimizerHintStyle::SingleLine>(&style.kind);
  w.write(line ? std::string_view(line->prefix) : "/*");
  w.write(prefix);
  w.write('+');
  w.write(text);
  if (!line) w.write("*/");
}

// The two forms differ in leading space: columns give "ON CONFLICT(a, b)", a constraint gives "ON
// CONFLICT ON CONSTRAINT c". OnConflict::fmt relies on this and adds no space before the target.
void ConflictTarget::fmt(Writer& w) const {
  if (const auto* columns = get_if<Columns>(&kind)) {
    return w.fill("({})", SeparatedList(columns->columns, ", "));
  }
  w.fill(" ON CONSTRAINT {}", get<OnConstraint>(kind).name);
}

void OnConflictAction::fmt(Writer& w) const {
  if (holds_alternative<DoNothing>(kind)) return w.write("DO NOTHING");
  const DoUpdate& update = get<DoUpdate>(kind);
  w.write("DO UPDATE");
  if (!update.assignments.empty()) w.fill(" SET {}", SeparatedList(update.assignments, ", "));
  if (update.selection) w.fill(" WHERE {}", *update.selection);
}

void OnConflict::fmt(Writer& w) const {
  w.write(" ON CONFLICT");
  if (conflict_target) w.put_plain(*conflict_target);
  w.fill(" {}", action);
}

// Both forms start with their own space, which is why Insert::fmt puts this directly after the
// rows or the row alias.
void OnInsert::fmt(Writer& w) const {
  if (const auto* update = get_if<DuplicateKeyUpdate>(&kind)) {
    return w.fill(" ON DUPLICATE KEY UPDATE {}", SeparatedList(update->assignments, ", "));
  }
  w.put(get<OnConflict>(kind));
}

void OutputClause::fmt(Writer& w) const { qsql::visit(RenderOutputClause{w}, kind); }

void MultiTableInsertValue::fmt(Writer& w) const {
  if (holds_alternative<Default>(kind)) return w.write("DEFAULT");
  w.put(get<Expr>(kind));
}

void MultiTableInsertIntoClause::fmt(Writer& w) const {
  w.fill("INTO {}", table_name);
  if (!columns.empty()) w.fill(" ({})", SeparatedList(columns, ", "));
  if (values) w.fill(" VALUES ({})", SeparatedList(values->values, ", "));
}

void MultiTableInsertWhenClause::fmt(Writer& w) const {
  w.fill("WHEN {} THEN", condition);
  for (const MultiTableInsertIntoClause& clause : into_clauses) w.put(NewlineOrSpace{}, clause);
}

// Up to SETTINGS each optional part ends with its own break, so the next one can start at once,
// whichever parts are present. The multi-table clauses turn this round and start with a break.
// What follows the rows, from the alias on, also leads with its own space or break.
void Insert::fmt(Writer& w) const {
  fmt_insert_head(w, *this);
  if (columns) {
    w.fill("({})", SeparatedList(*columns, ", "));
    w.put(NewlineOrSpace{});
  }
  if (partitioned && !partitioned->empty()) {
    w.fill("PARTITION ({})", SeparatedList(*partitioned, ", "));
    w.put(NewlineOrSpace{});
  }
  if (!after_columns.empty()) {
    w.fill("({})", SeparatedList(after_columns, ", "));
    w.put(NewlineOrSpace{});
  }
  if (output) w.put(*output, NewlineOrSpace{});
  // With only settings set this gives "INSERT INTO t DEFAULT VALUES SETTINGS ...". The predicate
  // has ruled out columns, partition and output, so the words land right after the target.
  if (default_values_before_clauses(*this)) w.put("DEFAULT VALUES", NewlineOrSpace{});
  if (settings) {
    w.fill("SETTINGS {}", SeparatedList(*settings, ", "));
    w.put(NewlineOrSpace{});
  }
  for (const MultiTableInsertIntoClause& clause : multi_table_into_clauses) {
    w.put(NewlineOrSpace{}, clause);
  }
  for (const MultiTableInsertWhenClause& clause : multi_table_when_clauses) {
    w.put(NewlineOrSpace{}, clause);
  }
  if (multi_table_else_clause) {
    w.put(NewlineOrSpace{}, "ELSE");
    for (const MultiTableInsertIntoClause& clause : *multi_table_else_clause) {
      w.put(NewlineOrSpace{}, clause);
    }
  }
  fmt_insert_row_source(w, *this);
  // The row alias has to come before the ON clause, since in MySQL the assignments of ON DUPLICATE
  // KEY UPDATE may refer to it.
  if (insert_alias) {
    w.fill(" AS {}", insert_alias->row_alias);
    if (insert_alias->col_aliases && !insert_alias->col_aliases->empty()) {
      w.fill(" ({})", SeparatedList(*insert_alias->col_aliases, ", "));
    }
  }
  if (on) w.put_plain(*on);
  if (returning) clause_list(w, "RETURNING", *returning);
}

void Update::fmt(Writer& w) const {
  w.write("UPDATE ");
  for (const OptimizerHint& hint : optimizer_hints) w.fill("{} ", hint);
  if (or_) w.fill("{} ", to_sql(*or_));
  w.put(table);
  // FROM has two possible places, before or after SET. The variant holds one kind at a time, so at
  // most one of the two tests prints it, and the place it was written in survives.
  if (from) {
    if (const auto* before = get_if<UpdateTableFromKind::BeforeSet>(&from->kind)) {
      clause_list(w, "FROM", before->tables);
    }
  }
  if (!assignments.empty()) clause_list(w, "SET", assignments);
  if (output) w.put(NewlineOrSpace{}, *output);
  if (from) {
    if (const auto* after = get_if<UpdateTableFromKind::AfterSet>(&from->kind)) {
      clause_list(w, "FROM", after->tables);
    }
  }
  where_clause(w, selection);
  returning_and_order_by(w, returning, order_by);
  if (limit) {
    w.put(NewlineOrSpace{});
    w.fill("LIMIT {}", *limit);
  }
}

void Delete::fmt(Writer& w) const {
  w.write("DELETE");
  fmt_hints(w, optimizer_hints);
  // These are the names between DELETE and FROM in the multi-table form, as in "DELETE a FROM a,
  // b".
  if (!tables.empty()) w.put(NewlineOrSpace{}, Indented(CommaList(tables)));
  const auto* with_from = get_if<FromTable::WithFromKeyword>(&from.kind);
  if (with_from) w.write(" FROM");
  // The table list is printed in either case; only the word FROM depends on the kind held.
  w.put(IndentedList(with_from ? with_from->tables
                               : get<FromTable::WithoutKeyword>(from.kind).tables));
  if (output) w.put(NewlineOrSpace{}, *output);
  if (using_) clause_list(w, "USING", *using_);
  where_clause(w, selection);
  returning_and_order_by(w, returning, order_by);
  if (limit) w.put(NewlineOrSpace{}, "LIMIT", NewlineOrSpace{}, Indented(*limit));
}

void MergeInsertExpr::fmt(Writer& w) const {
  // The space comes after the list because an insert kind always follows: "(a, b) ROW" with
  // columns, "ROW" without.
  if (!columns.empty()) w.fill("({}) ", SeparatedList(columns, ", "));
  qsql::visit(RenderMergeInsertKind{w}, kind.kind);
  if (insert_predicate) w.fill(" WHERE {}", *insert_predicate);
}

void MergeUpdateExpr::fmt(Writer& w) const {
  if (const auto* set = get_if<MergeUpdateKind::Set>(&kind.kind)) {
    w.fill("SET {}", SeparatedList(set->assignments, ", "));
  } else {
    w.write("SET *");
  }
  if (update_predicate) w.fill(" WHERE {}", *update_predicate);
  // Independent of the update predicate, and placed after it when both are set: "SET a = 1 WHERE x
  // DELETE WHERE y".
  if (delete_predicate) w.fill(" DELETE WHERE {}", *delete_predicate);
}

void MergeAction::fmt(Writer& w) const { qsql::visit(RenderMergeAction{w}, kind); }

void MergeClause::fmt(Writer& w) const {
  w.fill("WHEN {}", to_sql(clause_kind));
  if (predicate) w.fill(" AND {}", *predicate);
  w.fill(" THEN {}", action);
}

void Merge::fmt(Writer& w) const {
  w.write("MERGE");
  fmt_hints(w, optimizer_hints);
  if (into) w.write(" INTO");
  w.fill(" {} USING {} ", table, source);
  w.fill("ON {} ", on);
  // The arms are joined with spaces, the first one relying on the space left after the ON
  // condition. OUTPUT comes after the last arm.
  w.put(SeparatedList(clauses, " "));
  if (output) w.fill(" {}", *output);
}

}  // namespace qsql
