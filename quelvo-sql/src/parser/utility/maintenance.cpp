// VACUUM, DISCARD, LOAD, PRAGMA, KILL and MSCK.

#include <fmt/core.h>

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

Result<Statement> Parser::parse_vacuum() {
  TRY(expect_keyword(Keyword::VACUUM));
  VacuumStatement vacuum;
  vacuum.full = parse_keyword(Keyword::FULL);
  vacuum.sort_only = parse_keywords({Keyword::SORT, Keyword::ONLY});
  vacuum.delete_only = parse_keywords({Keyword::DELETE, Keyword::ONLY});
  vacuum.reindex = parse_keyword(Keyword::REINDEX);
  vacuum.recluster = parse_keyword(Keyword::RECLUSTER);
  vacuum.table_name = TRY(maybe_parse([](Parser& p) { return p.parse_object_name(false, false); }));
  if (vacuum.table_name) {
    if (parse_keyword(Keyword::TO)) {
      vacuum.threshold = TRY(parse_value());
      TRY(expect_keyword(Keyword::PERCENT));
    }
    vacuum.boost = parse_keyword(Keyword::BOOST);
  }
  return Statement{Box<VacuumStatement>(std::move(vacuum))};
}

Result<Statement> Parser::parse_discard() {
  Statement::Discard discard;
  switch (parse_one_of_keywords(
              {Keyword::ALL, Keyword::PLANS, Keyword::SEQUENCES, Keyword::TEMP, Keyword::TEMPORARY})
              .value_or(Keyword::NoKeyword)) {
    case Keyword::ALL: discard.object_type = DiscardObject::ALL; break;
    case Keyword::PLANS: discard.object_type = DiscardObject::PLANS; break;
    case Keyword::SEQUENCES: discard.object_type = DiscardObject::SEQUENCES; break;
    case Keyword::TEMP:
    case Keyword::TEMPORARY: discard.object_type = DiscardObject::TEMP; break;
    default:
      return expected("ALL, PLANS, SEQUENCES, TEMP or TEMPORARY after DISCARD", peek_token_ref());
  }
  return Statement{Box<Statement::Discard>(std::move(discard))};
}

// LOAD DATA has no dialect here that takes it, so LOAD is an extension or nothing.
Result<Statement> Parser::parse_load() {
  if (dialect_.supports_load_extension()) {
    TRY_ASSIGN(Ident name, parse_identifier());
    return Statement{Box<Statement::Load>(Statement::Load{std::move(name)})};
  }
  parse_keyword(Keyword::DATA);
  return expected("`DATA` or an extension name after `LOAD`", peek_token_ref());
}

Result<Statement> Parser::parse_pragma() {
  Statement::Pragma pragma;
  pragma.name = TRY(parse_object_name(false, false));
  if (consume_token(TokenKind::LParen)) {
    pragma.value = TRY(parse_pragma_value());
    TRY(expect_token(TokenKind::RParen));
  } else if (consume_token(TokenKind::Eq)) {
    pragma.value = TRY(parse_pragma_value());
    pragma.is_eq = true;
  }
  return Statement{Box<Statement::Pragma>(std::move(pragma))};
}

Result<Statement> Parser::parse_kill() {
  std::optional<Keyword> modifier =
      parse_one_of_keywords({Keyword::CONNECTION, Keyword::QUERY, Keyword::MUTATION});
  Statement::Kill kill;
  kill.id = TRY(parse_literal_uint());
  if (modifier == Keyword::CONNECTION) {
    kill.modifier = KillType::Connection;
  } else if (modifier == Keyword::QUERY) {
    kill.modifier = KillType::Query;
  } else if (modifier == Keyword::MUTATION) {
    return expected("Unsupported type for KILL, allowed: CONNECTION | QUERY", peek_token_ref());
  }
  return Statement{Box<Statement::Kill>(std::move(kill))};
}

Result<Msck> Parser::parse_msck() {
  Msck msck;
  msck.repair = parse_keyword(Keyword::REPAIR);
  TRY(expect_keyword_is(Keyword::TABLE));
  msck.table_name = TRY(parse_object_name(false, false));
  TRY_ASSIGN(std::optional<std::optional<AddDropSync>> action,
             maybe_parse([](Parser& p) -> Result<std::optional<AddDropSync>> {
               std::optional<AddDropSync> word;
               if (p.parse_keyword(Keyword::ADD)) {
                 word = AddDropSync::ADD;
               } else if (p.parse_keyword(Keyword::DROP)) {
                 word = AddDropSync::DROP;
               } else if (p.parse_keyword(Keyword::SYNC)) {
                 word = AddDropSync::SYNC;
               }
               TRY(p.expect_keyword_is(Keyword::PARTITIONS));
               return word;
             }));
  if (action) msck.partition_action = *action;
  return msck;
}

}  // namespace qsql
