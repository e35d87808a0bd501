// The DROP statements other than those of operators.
#include "ast/ast_statements.h"
#include "ast/extension.h"
#include "ast/function_def.h"
#include "ast/policy.h"
#include "ast/trigger.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Leads with a space for use right after the object kind. The statements that end their keyword
// with a space write "IF EXISTS " themselves, so the two spellings must not be mixed.
std::string_view if_exists_text(bool if_exists) { return if_exists ? " IF EXISTS" : ""; }

// " RESTRICT" or " CASCADE" when present.
template <class Behavior>
void put_behavior(Writer& w, const std::optional<Behavior>& behavior) {
  // A template, so that any behavior enum with a to_sql can be passed, not only DropBehavior.
  if (behavior) w.fill(" {}", to_sql(*behavior));
}

// DROP {kind} [IF EXISTS] routine, ... [behavior].
void put_routine_drop(Writer& w, std::string_view kind, bool if_exists,
                      const std::vector<FunctionDesc>& routines,
                      const std::optional<DropBehavior>& behavior) {
  w.fill("DROP {}{} {}", kind, if_exists_text(if_exists), SeparatedList(routines, ", "));
  put_behavior(w, behavior);
}

}  // namespace

void Drop::fmt(Writer& w) const {
  // CASCADE, RESTRICT and PURGE come from three separate flags and keep this order after the
  // names. With if_exists, cascade and purge set, a table t gives "DROP TABLE IF EXISTS t CASCADE
  // PURGE"; an ON table, if any, goes last.
  w.fill("DROP {}{}{} {}{}{}{}", temporary ? "TEMPORARY " : "", to_sql(object_type),
         if_exists_text(if_exists), SeparatedList(names, ", "), cascade ? " CASCADE" : "",
         restrict ? " RESTRICT" : "", purge ? " PURGE" : "");
  if (table) w.fill(" ON {}", *table);
}

void DropRoutine::fmt(Writer& w) const {
  put_routine_drop(w, "ROUTINE", if_exists, routine_desc, drop_behavior);
}

void DropProcedure::fmt(Writer& w) const {
  put_routine_drop(w, "PROCEDURE", if_exists, proc_desc, drop_behavior);
}

void DropFunction::fmt(Writer& w) const {
  put_routine_drop(w, "FUNCTION", if_exists, func_desc, drop_behavior);
}

void DropDomain::fmt(Writer& w) const {
  w.fill("DROP DOMAIN{} {}", if_exists_text(if_exists), name);
  put_behavior(w, drop_behavior);
}

void DropSecret::fmt(Writer& w) const {
  w.write("DROP ");
  // Three states: unset prints neither word, true prints TEMPORARY and false prints PERSISTENT.
  // Testing the optional alone would lose the last case.
  if (temporary) w.write(*temporary ? "TEMPORARY " : "PERSISTENT ");
  w.fill("SECRET {}{}", if_exists ? "IF EXISTS " : "", name);
  if (storage_specifier) w.fill(" FROM {}", *storage_specifier);
}

void DropConnector::fmt(Writer& w) const {
  w.fill("DROP CONNECTOR {}{}", if_exists ? "IF EXISTS " : "", name);
}

void DropPolicy::fmt(Writer& w) const {
  w.fill("DROP POLICY {}{} ON {}", if_exists ? "IF EXISTS " : "", name, table_name);
  put_behavior(w, drop_behavior);
}

void DropTrigger::fmt(Writer& w) const {
  w.fill("DROP TRIGGER{} {}", if_exists_text(if_exists), trigger_name);
  // The table is optional here, while DropPolicy::fmt always prints ON; in both the behavior
  // closes the statement.
  if (table_name) w.fill(" ON {}", *table_name);
  put_behavior(w, option);
}

void DropExtension::fmt(Writer& w) const {
  w.fill("DROP EXTENSION{} {}", if_exists_text(if_exists), SeparatedList(names, ", "));
  put_behavior(w, cascade_or_restrict);
}

}  // namespace qsql
