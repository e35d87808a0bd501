// CREATE [CONSTRAINT] TRIGGER: the PostgreSQL form with EXECUTE FUNCTION or
// PROCEDURE, and the MySQL form whose body is a statement block.

#include "ast/ast_statements.h"
#include "ast/trigger.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// Entered after FOR. Whether EACH was written is kept in the choice of variant: FOR EACH ROW gives
// ForEach with Row, while FOR STATEMENT gives For with Statement.
Result<TriggerObjectKind> parse_trigger_object(Parser& p) {
  const bool each = p.parse_keyword(Keyword::EACH);
  TRY_ASSIGN(Keyword word, p.expect_one_of_keywords({Keyword::ROW, Keyword::STATEMENT}));
  const TriggerObject object = word == Keyword::ROW ? TriggerObject::Row : TriggerObject::Statement;
  if (each) return TriggerObjectKind{TriggerObjectKind::ForEach{object}};
  return TriggerObjectKind{TriggerObjectKind::For{object}};
}

}  // namespace

// Entered after the word TRIGGER, with the modifiers passed in as flags. The clauses are then read
// in one fixed order, and apart from the name, the events, the table and the body they may be left
// out.
Result<Statement> parse_create_trigger(Parser& p, bool temporary, bool or_alter, bool or_replace,
                                               bool is_constraint) {
  CreateTrigger trigger;
  trigger.temporary = temporary;
  trigger.or_alter = or_alter;
  trigger.or_replace = or_replace;
  trigger.is_constraint = is_constraint;
  // Fixed at true because this grammar reads the period ahead of ON and the table name.
  trigger.period_before_table = true;
  trigger.name = TRY(parse_object_name(p, false, false));
  // The period is optional, so it is attempted through maybe_parse and the events can follow the
  // name directly.
  trigger.period = TRY(p.maybe_parse([](Parser& p) { return parse_trigger_period(p); }));
  // At least one event is needed, and OR joins the others. INSERT OR UPDATE OF a, b OR DELETE
  // gives three events, the second with two columns, since the column list ends where no comma
  // follows.
  do {
    trigger.events.push_back(TRY(parse_trigger_event(p)));
  } while (p.parse_keyword(Keyword::OR));
  TRY(p.expect_keyword_is(Keyword::ON));
  trigger.table_name = TRY(parse_object_name(p, false, false));
  // A FROM without its table is refused: dropped, the word would vanish from
  // the rewritten statement.
  if (p.parse_keyword(Keyword::FROM)) {
    trigger.referenced_table_name = TRY(parse_object_name(p, true, false));
  }
  // Read for every trigger, whatever is_constraint says.
  trigger.characteristics = TRY(parse_constraint_characteristics(p));
  if (p.parse_keyword(Keyword::REFERENCING)) {
    // The items follow one another without commas, for example OLD TABLE AS a NEW TABLE AS b, and
    // the loop runs until parse_trigger_referencing returns none.
    while (true) {
      TRY_ASSIGN(std::optional<TriggerReferencing> item, parse_trigger_referencing(p));
      if (!item) break;
      trigger.referencing.push_back(std::move(*item));
    }
  }
  // This FOR introduces the row or statement scope. The FOR that can stand as a period comes
  // before the events and has been read by then.
  if (p.parse_keyword(Keyword::FOR)) trigger.trigger_object = TRY(parse_trigger_object(p));
  if (p.parse_keyword(Keyword::WHEN)) trigger.condition = TRY(parse_expr(p));
  // EXECUTE decides between the two bodies, so just one of exec_body and statements is filled.
  // Without EXECUTE a statement block is expected.
  if (p.parse_keyword(Keyword::EXECUTE)) {
    trigger.exec_body = TRY(parse_trigger_exec_body(p));
  } else {
    // Names the keyword at which the block's statement list ends.
    static constexpr Keyword kEnd[] = {Keyword::END};
    trigger.statements = TRY(parse_conditional_statements(p, kEnd));
  }
  return Statement{Box<CreateTrigger>(std::move(trigger))};
}

Result<TriggerPeriod> parse_trigger_period(Parser& p) {
  TRY_ASSIGN(Keyword word, p.expect_one_of_keywords(
                               {Keyword::FOR, Keyword::BEFORE, Keyword::AFTER, Keyword::INSTEAD}));
  switch (word) {
    case Keyword::FOR: return TriggerPeriod::For;
    case Keyword::BEFORE: return TriggerPeriod::Before;
    case Keyword::AFTER: return TriggerPeriod::After;
    // Only INSTEAD can reach this branch, since the call above accepts four words and the others
    // have cases. INSTEAD without OF is an error.
    default: TRY(p.expect_keyword_is(Keyword::OF)); return TriggerPeriod::InsteadOf;
  }
}

Result<TriggerEvent> parse_trigger_event(Parser& p) {
  TRY_ASSIGN(Keyword word, p.expect_one_of_keywords({Keyword::INSERT, Keyword::UPDATE,
                                                   Keyword::DELETE, Keyword::TRUNCATE}));
  switch (word) {
    case Keyword::INSERT: return TriggerEvent{TriggerEvent::Insert{}};
    case Keyword::DELETE: return TriggerEvent{TriggerEvent::Delete{}};
    case Keyword::TRUNCATE: return TriggerEvent{TriggerEvent::Truncate{}};
    // UPDATE is left to the code below because it alone can carry a column list.
    default: break;
  }
  TriggerEvent::Update update;
  // Without OF the column list stays empty, which stands for an UPDATE that names no columns.
  if (p.parse_keyword(Keyword::OF)) {
    update.columns = TRY(p.parse_comma_separated(parse_identifier, p.options().trailing_commas));
  }
  return TriggerEvent{std::move(update)};
}

// OLD or NEW not followed by TABLE ends the list with that word taken.
Result<std::optional<TriggerReferencing>> parse_trigger_referencing(Parser& p) {
  TriggerReferencing item;
  if (p.parse_keyword(Keyword::OLD)) {
    item.refer_type = TriggerReferencingType::OldTable;
  } else if (p.parse_keyword(Keyword::NEW)) {
    item.refer_type = TriggerReferencingType::NewTable;
  } else {
    // None of the item's words follow, so nothing has been taken and the REFERENCING loop ends
    // normally.
    return std::optional<TriggerReferencing>();
  }
  if (!p.parse_keyword(Keyword::TABLE)) return std::optional<TriggerReferencing>();
  // AS is optional, and the flag keeps whether it was written: OLD TABLE AS a and OLD TABLE a
  // differ only here.
  item.is_as = p.parse_keyword(Keyword::AS);
  item.transition_relation_name = TRY(parse_object_name(p, false, false));
  return std::optional(std::move(item));
}

// Entered after EXECUTE. The word used is kept in exec_type, so FUNCTION and PROCEDURE remain
// distinct although the description after them is parsed the same way.
Result<TriggerExecBody> parse_trigger_exec_body(Parser& p) {
  TRY_ASSIGN(Keyword word, p.expect_one_of_keywords({Keyword::FUNCTION, Keyword::PROCEDURE}));
  TriggerExecBody body;
  body.exec_type =
      word == Keyword::FUNCTION ? TriggerExecBodyType::Function : TriggerExecBodyType::Procedure;
  body.func_desc = TRY(parse_function_desc(p));
  return body;
}

}  // namespace qsql
