// VACUUM, DISCARD, LOAD, PRAGMA, KILL and MSCK.

#include <fmt/core.h>

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/utility/utility.h"

namespace qsql {

// Parses a group of unrelated maintenance statements, each function filling its own node.
// parse_vacuum consumes its leading keyword, while the others start after theirs. Optional words
// are tried in a fixed order and their absence is recorded as a false flag or an empty field, so a
// word out of order is left unread or read as a name.
Result<Statement> parse_vacuum(Parser& p) {
  TRY(p.expect_keyword(Keyword::VACUUM));
  VacuumStatement vacuum;
  vacuum.full = p.parse_keyword(Keyword::FULL);
  // SORT ONLY is matched as a pair, so SORT without ONLY is not consumed and may still be the
  // table name.
  vacuum.sort_only = p.parse_keywords({Keyword::SORT, Keyword::ONLY});
  vacuum.delete_only = p.parse_keywords({Keyword::DELETE, Keyword::ONLY});
  vacuum.reindex = p.parse_keyword(Keyword::REINDEX);
  vacuum.recluster = p.parse_keyword(Keyword::RECLUSTER);
  vacuum.table_name = TRY(p.maybe_parse([](Parser& p) { return parse_object_name(p, false, false); }));
  // The threshold and BOOST belong to a table and are not looked for without one. `VACUUM t TO 75
  // PERCENT BOOST` gives threshold 75 and boost true; PERCENT is mandatory after the value.
  if (vacuum.table_name) {
    if (p.parse_keyword(Keyword::TO)) {
      vacuum.threshold = TRY(parse_value(p));
      TRY(p.expect_keyword(Keyword::PERCENT));
    }
    vacuum.boost = p.parse_keyword(Keyword::BOOST);
  }
  return Statement{Box<VacuumStatement>(std::move(vacuum))};
}

// Exactly one object word is required. TEMP and TEMPORARY give the same value, so the spelling is
// not kept.
Result<Statement> parse_discard(Parser& p) {
  Discard discard;
  switch (p.parse_one_of_keywords(
              {Keyword::ALL, Keyword::PLANS, Keyword::SEQUENCES, Keyword::TEMP, Keyword::TEMPORARY})
              .value_or(Keyword::NoKeyword)) {
    case Keyword::ALL: discard.object_type = DiscardObject::ALL; break;
    case Keyword::PLANS: discard.object_type = DiscardObject::PLANS; break;
    case Keyword::SEQUENCES: discard.object_type = DiscardObject::SEQUENCES; break;
    case Keyword::TEMP:
    case Keyword::TEMPORARY: discard.object_type = DiscardObject::TEMP; break;
    default:
      return p.expected("ALL, PLANS, SEQUENCES, TEMP or TEMPORARY after DISCARD", p.peek_token_ref());
  }
  return Statement{Box<Discard>(std::move(discard))};
}

// LOAD DATA has no dialect here that takes it, so LOAD is an extension or nothing.
Result<Statement> parse_load(Parser& p) {
  if (p.dialect().supports_load_extension()) {
    TRY_ASSIGN(Ident name, parse_identifier(p));
    return Statement{Box<Load>(Load{std::move(name)})};
  }
  // Passing over DATA makes the error name the word after it. This path ends in an error whether
  // or not DATA is there.
  p.parse_keyword(Keyword::DATA);
  return p.expected("`DATA` or an extension name after `LOAD`", p.peek_token_ref());
}

// Three forms: a bare name leaves value unset, `name(v)` and `name = v` set it, and is_eq tells
// the last two apart.
Result<Statement> parse_pragma(Parser& p) {
  Pragma pragma;
  pragma.name = TRY(parse_object_name(p, false, false));
  if (p.consume_token(TokenKind::LParen)) {
    pragma.value = TRY(parse_pragma_value(p));
    TRY(p.expect_token(TokenKind::RParen));
  } else if (p.consume_token(TokenKind::Eq)) {
    pragma.value = TRY(parse_pragma_value(p));
    pragma.is_eq = true;
  }
  return Statement{Box<Pragma>(std::move(pragma))};
}

// The modifier is optional, and without one kill.modifier is left as it starts out. The id must be
// an unsigned integer literal.
Result<Statement> parse_kill(Parser& p) {
  std::optional<Keyword> modifier =
      p.parse_one_of_keywords({Keyword::CONNECTION, Keyword::QUERY, Keyword::MUTATION});
  Kill kill;
  kill.id = TRY(parse_literal_uint(p));
  if (modifier == Keyword::CONNECTION) {
    kill.modifier = KillType::Connection;
  } else if (modifier == Keyword::QUERY) {
    kill.modifier = KillType::Query;
  } else if (modifier == Keyword::MUTATION) {
    return p.expected("Unsupported type for KILL, allowed: CONNECTION | QUERY", p.peek_token_ref());
  }
  return Statement{Box<Kill>(std::move(kill))};
}

// REPAIR is optional and TABLE is not. Returns the bare Msck node for the caller to wrap.
Result<Msck> parse_msck(Parser& p) {
  Msck msck;
  msck.repair = p.parse_keyword(Keyword::REPAIR);
  TRY(p.expect_keyword_is(Keyword::TABLE));
  msck.table_name = TRY(parse_object_name(p, false, false));
  // The outer optional tells whether the clause was parsed, the inner one whether a word stood
  // before PARTITIONS. ADD PARTITIONS gives ADD, and PARTITIONS alone gives an empty inner value.
  TRY_ASSIGN(std::optional<std::optional<AddDropSync>> action,
             p.maybe_parse([](Parser& p) -> Result<std::optional<AddDropSync>> {
               std::optional<AddDropSync> word;
               if (p.parse_keyword(Keyword::ADD)) {
                 word = AddDropSync::ADD;
               } else if (p.parse_keyword(Keyword::DROP)) {
                 word = AddDropSync::DROP;
               } else if (p.parse_keyword(Keyword::SYNC)) {
                 word = AddDropSync::SYNC;
               }
               // Failing here makes the whole attempt yield nothing, so an ADD, DROP or SYNC
               // without PARTITIONS is given back and no action is set.
               TRY(p.expect_keyword_is(Keyword::PARTITIONS));
               return word;
             }));
  if (action) msck.partition_action = *action;
  return msck;
}

}  // namespace qsql
