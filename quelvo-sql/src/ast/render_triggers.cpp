// CREATE TRIGGER and DROP TRIGGER with the parts of a trigger definition.
#include "ast/ast_statements.h"
#include "ast/constraint.h"
#include "ast/trigger.h"
#include "util/writer.h"

namespace qsql {

void TriggerEvent::fmt(Writer& w) const {
  // UPDATE is the only event with data: its columns narrow it, as in UPDATE OF a, b, and an empty
  // list leaves plain UPDATE.
  if (holds_alternative<Insert>(kind)) {
    w.write("INSERT");
  } else if (holds_alternative<Delete>(kind)) {
    w.write("DELETE");
  } else if (holds_alternative<Truncate>(kind)) {
    w.write("TRUNCATE");
  } else {
    w.write("UPDATE");
    const std::vector<Ident>& columns = get<Update>(kind).columns;
    if (!columns.empty()) w.fill(" OF {}", SeparatedList(columns, ", "));
  }
}

void TriggerObjectKind::fmt(Writer& w) const {
  // The two alternatives keep the spellings FOR EACH ROW and FOR ROW apart.
  if (const auto* each = get_if<ForEach>(&kind)) {
    w.fill("FOR EACH {}", to_sql(each->object));
  } else {
    w.fill("FOR {}", to_sql(get<For>(kind).object));
  }
}

void TriggerReferencing::fmt(Writer& w) const {
  w.fill("{}{} {}", to_sql(refer_type), is_as ? " AS" : "", transition_relation_name);
}

void TriggerExecBody::fmt(Writer& w) const { w.fill("{} {}", to_sql(exec_type), func_desc); }

void CreateTrigger::fmt(Writer& w) const {
  // CREATE reads OR REPLACE, then OR ALTER, then TEMPORARY.
  w.fill("CREATE {}{}{}{}TRIGGER {} ", or_replace ? "OR REPLACE " : "", or_alter ? "OR ALTER " : "",
         temporary ? "TEMPORARY " : "", is_constraint ? "CONSTRAINT " : "", name);
  // There are two layouts. With the period first, events are joined by OR: BEFORE INSERT OR UPDATE
  // ON t. With the table first, they are joined by commas: ON t AFTER INSERT, UPDATE.
  if (period_before_table) {
    if (period) w.fill("{} ", to_sql(*period));
    if (!events.empty()) w.fill("{} ", SeparatedList(events, " OR "));
    w.fill("ON {}", table_name);
  } else {
    w.fill("ON {} ", table_name);
    // The blank before the period already stands after the table name, so the period is written
    // bare and the events bring their own.
    if (period) w.write(to_sql(*period));
    if (!events.empty()) w.fill(" {}", SeparatedList(events, ", "));
  }
  if (referenced_table_name) w.fill(" FROM {}", *referenced_table_name);
  if (characteristics) w.fill(" {}", *characteristics);
  if (!referencing.empty()) w.fill(" REFERENCING {}", SeparatedList(referencing, " "));
  if (trigger_object) w.fill(" {}", *trigger_object);
  // No parentheses are added around the condition; any that the dialect demands must be part of
  // the expression.
  if (condition) w.fill(" WHEN {}", *condition);
  if (exec_body) w.fill(" EXECUTE {}", *exec_body);
  // The body can be given as statements instead of an EXECUTE clause, and AS is written only along
  // with them.
  if (statements) {
    if (statements_as) w.write(" AS");
    w.fill(" {}", *statements);
  }
}

}  // namespace qsql
