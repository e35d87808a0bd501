// ALTER SEQUENCE: owner, name or schema, or any mix of AS, sequence options,
// RESTART and OWNED BY.

#include "ast/alter_sequence.h"
#include "ast/ast_statements.h"
#include "ast/sequence_options.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"

namespace qsql {

namespace {

using SequenceOperation = AlterSequenceOperation;

// Tries the actions that stand alone. An empty optional means none of them matched and nothing was
// consumed, so the caller can go on with the option list.
Result<std::optional<SequenceOperation>> parse_sequence_single_action(Parser& p) {
  using Found = std::optional<SequenceOperation>;
  if (p.parse_keywords({Keyword::OWNER, Keyword::TO})) {
    return Found(SequenceOperation{SequenceOperation::OwnerTo{TRY(parse_owner(p))}});
  }
  if (p.parse_keywords({Keyword::RENAME, Keyword::TO})) {
    return Found(SequenceOperation{SequenceOperation::RenameTo{TRY(parse_identifier(p))}});
  }
  if (p.parse_keywords({Keyword::SET, Keyword::SCHEMA})) {
    return Found(SequenceOperation{SequenceOperation::SetSchema{TRY(parse_object_name(p, false, false))}});
  }
  return Found();
}

// RESTART [[WITH] number], after RESTART.
Result<SequenceOptions> parse_restart(Parser& p) {
  // The flag records whether WITH was written: RESTART WITH 5 gives true and 5, RESTART -3 gives
  // false and -3, and a bare RESTART gives false and no number. After WITH the number is required.
  if (p.parse_keyword(Keyword::WITH)) {
    return SequenceOptions{SequenceOptions::Restart{true, TRY(parse_number(p))}};
  }
  const TokenKind next = p.peek_token_ref().token.kind;
  if (next == TokenKind::Number || next == TokenKind::Plus || next == TokenKind::Minus) {
    return SequenceOptions{SequenceOptions::Restart{false, TRY(parse_number(p))}};
  }
  return SequenceOptions{SequenceOptions::Restart{false, std::nullopt}};
}

// Loops because the parts may come in any order. In INCREMENT BY 2 RESTART OWNED BY NONE, the
// first pass reads the increment and RESTART, the second OWNED BY, and the third finds nothing and
// stops.
Result<SequenceOperation> parse_option_changes(Parser& p) {
  SequenceOperation::Options options;
  options.data_type = TRY(parse_sequence_data_type(p, std::nullopt));
  while (true) {
    TRY_ASSIGN(std::vector<SequenceOptions> pass, parse_sequence_options(p));
    const bool read_options = !pass.empty();
    for (SequenceOptions& option : pass) options.sequence_options.push_back(std::move(option));
    // The reference describes the current token only until something is consumed. A failed RESTART
    // test consumes nothing, so the OWNED test can still use it.
    const Token& next = p.peek_token_ref().token;
    if (next.is_keyword(Keyword::AS)) {
      options.data_type = TRY(parse_sequence_data_type(p, std::move(options.data_type)));
    } else if (p.parse_keyword(Keyword::RESTART)) {
      options.sequence_options.push_back(TRY(parse_restart(p)));
    } else if (next.is_keyword(Keyword::OWNED) &&
               p.peek_nth_token_ref(1).token.is_keyword(Keyword::BY)) {
      options.owned_by = TRY(parse_sequence_owned_by(p, std::move(options.owned_by)));
    } else if (!read_options) {
      break;
    }
  }
  // Every part is optional, so a statement that names no change at all has to be refused here.
  if (!options.data_type && options.sequence_options.empty() && !options.owned_by) {
    return p.expected("an ALTER SEQUENCE action", p.peek_token_ref());
  }
  return SequenceOperation{std::move(options)};
}

}  // namespace

Result<Statement> parse_alter_sequence(Parser& p) {
  AlterSequence alter;
  alter.if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  alter.name = TRY(parse_object_name(p, false, false));
  TRY_ASSIGN(std::optional<SequenceOperation> single, parse_sequence_single_action(p));
  if (single) {
    alter.operation = std::move(*single);
  } else {
    alter.operation = TRY(parse_option_changes(p));
  }
  return Statement{Box<AlterSequence>(std::move(alter))};
}

}  // namespace qsql
