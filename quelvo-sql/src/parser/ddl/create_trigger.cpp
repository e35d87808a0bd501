// CREATE [CONSTRAINT] TRIGGER: the PostgreSQL form with EXECUTE FUNCTION or
// PROCEDURE, and the MySQL form whose body is a statement block.

#include "ast/statement.h"
#include "ast/trigger.h"
#include "parser/parser.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

Result<TriggerObjectKind> parse_trigger_object(Parser& p) {
  const bool each = p.parse_keyword(Keyword::EACH);
  TRY_ASSIGN(Keyword word, p.expect_one_of_keywords({Keyword::ROW, Keyword::STATEMENT}));
  const TriggerObject object = word == Keyword::ROW ? TriggerObject::Row : TriggerObject::Statement;
  if (each) return TriggerObjectKind{TriggerObjectKind::ForEach{object}};
  return TriggerObjectKind{TriggerObjectKind::For{object}};
}

}  // namespace

Result<Statement> Parser::parse_create_trigger(bool temporary, bool or_alter, bool or_replace,
                                               bool is_constraint) {
  CreateTrigger trigger;
  trigger.temporary = temporary;
  trigger.or_alter = or_alter;
  trigger.or_replace = or_replace;
  trigger.is_constraint = is_constraint;
  trigger.period_before_table = true;
  trigger.name = TRY(parse_object_name(false, false));
  trigger.period = TRY(maybe_parse([](Parser& p) { return p.parse_trigger_period(); }));
  do {
    trigger.events.push_back(TRY(parse_trigger_event()));
  } while (parse_keyword(Keyword::OR));
  TRY(expect_keyword_is(Keyword::ON));
  trigger.table_name = TRY(parse_object_name(false, false));
  // A FROM without its table is refused: dropped, the word would vanish from
  // the rewritten statement.
  if (parse_keyword(Keyword::FROM)) {
    trigger.referenced_table_name = TRY(parse_object_name(true, false));
  }
  trigger.characteristics = TRY(parse_constraint_characteristics());
  if (parse_keyword(Keyword::REFERENCING)) {
    while (true) {
      TRY_ASSIGN(std::optional<TriggerReferencing> item, parse_trigger_referencing());
      if (!item) break;
      trigger.referencing.push_back(std::move(*item));
    }
  }
  if (parse_keyword(Keyword::FOR)) trigger.trigger_object = TRY(parse_trigger_object(*this));
  if (parse_keyword(Keyword::WHEN)) trigger.condition = TRY(parse_expr());
  if (parse_keyword(Keyword::EXECUTE)) {
    trigger.exec_body = TRY(parse_trigger_exec_body());
  } else {
    static constexpr Keyword kEnd[] = {Keyword::END};
    trigger.statements = TRY(parse_conditional_statements(*this, kEnd));
  }
  return Statement{Box<CreateTrigger>(std::move(trigger))};
}

Result<TriggerPeriod> Parser::parse_trigger_period() {
  TRY_ASSIGN(Keyword word, expect_one_of_keywords(
                               {Keyword::FOR, Keyword::BEFORE, Keyword::AFTER, Keyword::INSTEAD}));
  switch (word) {
    case Keyword::FOR: return TriggerPeriod::For;
    case Keyword::BEFORE: return TriggerPeriod::Before;
    case Keyword::AFTER: return TriggerPeriod::After;
    default: TRY(expect_keyword_is(Keyword::OF)); return TriggerPeriod::InsteadOf;
  }
}

Result<TriggerEvent> Parser::parse_trigger_event() {
  TRY_ASSIGN(Keyword word, expect_one_of_keywords({Keyword::INSERT, Keyword::UPDATE,
                                                   Keyword::DELETE, Keyword::TRUNCATE}));
  switch (word) {
    case Keyword::INSERT: return TriggerEvent{TriggerEvent::Insert{}};
    case Keyword::DELETE: return TriggerEvent{TriggerEvent::Delete{}};
    case Keyword::TRUNCATE: return TriggerEvent{TriggerEvent::Truncate{}};
    default: break;
  }
  TriggerEvent::Update update;
  if (parse_keyword(Keyword::OF)) {
    update.columns = TRY(parse_comma_separated(&Parser::parse_identifier, options_.trailing_commas));
  }
  return TriggerEvent{std::move(update)};
}

// OLD or NEW not followed by TABLE ends the list with that word taken.
Result<std::optional<TriggerReferencing>> Parser::parse_trigger_referencing() {
  TriggerReferencing item;
  if (parse_keyword(Keyword::OLD)) {
    item.refer_type = TriggerReferencingType::OldTable;
  } else if (parse_keyword(Keyword::NEW)) {
    item.refer_type = TriggerReferencingType::NewTable;
  } else {
    return std::optional<TriggerReferencing>();
  }
  if (!parse_keyword(Keyword::TABLE)) return std::optional<TriggerReferencing>();
  item.is_as = parse_keyword(Keyword::AS);
  item.transition_relation_name = TRY(parse_object_name(false, false));
  return std::optional(std::move(item));
}

Result<TriggerExecBody> Parser::parse_trigger_exec_body() {
  TRY_ASSIGN(Keyword word, expect_one_of_keywords({Keyword::FUNCTION, Keyword::PROCEDURE}));
  TriggerExecBody body;
  body.exec_type =
      word == Keyword::FUNCTION ? TriggerExecBodyType::Function : TriggerExecBodyType::Procedure;
  body.func_desc = TRY(parse_function_desc());
  return body;
}

}  // namespace qsql
