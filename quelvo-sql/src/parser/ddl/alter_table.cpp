// ALTER TABLE: the prefixes and the name, the comma-separated operations, the
// trailing LOCATION; the operation dispatch and the operations no other reader
// takes.

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/ddl/alter_table_parts.h"
#include "parser/ddl/ddl.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

using Op = AlterTableOperation;

// Reported when neither the dispatch nor the late alternatives recognise the operation.
constexpr char kNoOperation[] =
    "ADD, RENAME, PARTITION, SWAP, DROP, REPLICA IDENTITY, SET, or SET TBLPROPERTIES after ALTER "
    "TABLE";

// Called after RENAME is consumed. The forms with a marker word (CONSTRAINT, TO, AS) are tried
// first; what remains is a column rename, or in MySQL a table rename without TO or AS.
Result<Op> parse_table_rename(Parser& p) {
  // The dialect test comes first, so outside PostgreSQL the word CONSTRAINT is not consumed and
  // can be read as a column name.
  if (p.is_dialect(DialectTypeId::PostgreSql) && p.parse_keyword(Keyword::CONSTRAINT)) {
    TRY_ASSIGN(Ident old_name, parse_identifier(p));
    TRY(p.expect_keyword_is(Keyword::TO));
    TRY_ASSIGN(Ident new_name, parse_identifier(p));
    return Op{Op::RenameConstraint{std::move(old_name), std::move(new_name)}};
  }
  if (p.parse_keyword(Keyword::TO)) {
    return Op{Op::RenameTable{RenameTableNameKind{
        RenameTableNameKind::To{TRY(parse_object_name(p, false, false))}}}};
  }
  if (p.parse_keyword(Keyword::AS)) {
    return Op{Op::RenameTable{RenameTableNameKind{
        RenameTableNameKind::As{TRY(parse_object_name(p, false, false))}}}};
  }
  // Remembered because an explicit COLUMN settles the meaning and skips the MySQL table form
  // below.
  const bool column = p.parse_keyword(Keyword::COLUMN);
  // MySQL takes TO and AS as optional: RENAME name ends its operation where
  // RENAME old TO new goes on.
  if (!column && p.is_dialect(DialectTypeId::MySql)) {
    // In MySQL, RENAME t2 followed by a comma is a table rename to t2. For RENAME a TO b the
    // lambda reads a, meets TO and fails, and maybe_parse puts the parser back so that a is read
    // again below as the old column name.
    TRY_ASSIGN(std::optional<ObjectName> renamed, p.maybe_parse([](Parser& q) -> Result<ObjectName> {
                 TRY_ASSIGN(ObjectName name, parse_object_name(q, false, false));
                 const TokenKind next = q.peek_token_ref().token.kind;
                 // A comma, a semicolon or the end of input are the tokens that can close the
                 // operation; any other means that the name was not all of it.
                 if (next != TokenKind::Comma && next != TokenKind::SemiColon && next != TokenKind::EOF_) {
                   return q.expected("end of the operation", q.peek_token_ref());
                 }
                 return name;
               }));
    if (renamed) return Op{Op::RenameTable{RenameTableNameKind{RenameTableNameKind::To{std::move(*renamed)}}}};
  }
  TRY_ASSIGN(Ident old_name, parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::TO));
  TRY_ASSIGN(Ident new_name, parse_identifier(p));
  return Op{Op::RenameColumn{std::move(old_name), std::move(new_name)}};
}

// The rule and trigger switches that name their object.
enum class NamedSwitch : std::uint8_t {
  DisableRule,
  DisableTrigger,
  EnableAlwaysRule,
  EnableAlwaysTrigger,
  EnableReplicaRule,
  EnableReplicaTrigger,
  EnableRule,
  EnableTrigger,
};

// Turns a matched phrase and its object name into the operation node. A new NamedSwitch needs a
// case here as well as a phrase in parse_disable or parse_enable.
Op named_switch(NamedSwitch kind, Ident name) {
  switch (kind) {
    case NamedSwitch::DisableRule: return Op{Op::DisableRule{std::move(name)}};
    case NamedSwitch::DisableTrigger: return Op{Op::DisableTrigger{std::move(name)}};
    case NamedSwitch::EnableAlwaysRule: return Op{Op::EnableAlwaysRule{std::move(name)}};
    case NamedSwitch::EnableAlwaysTrigger: return Op{Op::EnableAlwaysTrigger{std::move(name)}};
    case NamedSwitch::EnableReplicaRule: return Op{Op::EnableReplicaRule{std::move(name)}};
    case NamedSwitch::EnableReplicaTrigger: return Op{Op::EnableReplicaTrigger{std::move(name)}};
    case NamedSwitch::EnableRule: return Op{Op::EnableRule{std::move(name)}};
    case NamedSwitch::EnableTrigger: return Op{Op::EnableTrigger{std::move(name)}};
  }
  // All eight enumerators return above; this gives the function a result on the path the compiler
  // cannot rule out.
  return Op{Op::EnableTrigger{std::move(name)}};
}

Result<Op> parse_disable(Parser& p) {
  // This switch names no object, so it is matched apart from the phrases that go through
  // named_switch.
  if (p.parse_keywords({Keyword::ROW, Keyword::LEVEL, Keyword::SECURITY})) {
    return Op{Op::DisableRowLevelSecurity{}};
  }
  static constexpr std::array kSwitches = {
      phrase(NamedSwitch::DisableRule, Keyword::RULE),
      phrase(NamedSwitch::DisableTrigger, Keyword::TRIGGER),
  };
  if (std::optional<NamedSwitch> kind = parse_keyword_phrase(p, kSwitches)) {
    return named_switch(*kind, TRY(parse_identifier(p)));
  }
  return p.expected("ROW LEVEL SECURITY, RULE, or TRIGGER after DISABLE", p.peek_token_ref());
}

// The phrases begin with different words (ALWAYS, ROW, REPLICA, RULE, TRIGGER), so at most one of
// the three tests can match. ENABLE REPLICA TRIGGER t passes the first two and gives
// EnableReplicaTrigger with the name t.
Result<Op> parse_enable(Parser& p) {
  static constexpr std::array kAlwaysSwitches = {
      phrase(NamedSwitch::EnableAlwaysRule, Keyword::ALWAYS, Keyword::RULE),
      phrase(NamedSwitch::EnableAlwaysTrigger, Keyword::ALWAYS, Keyword::TRIGGER),
  };
  static constexpr std::array kOtherSwitches = {
      phrase(NamedSwitch::EnableReplicaRule, Keyword::REPLICA, Keyword::RULE),
      phrase(NamedSwitch::EnableReplicaTrigger, Keyword::REPLICA, Keyword::TRIGGER),
      phrase(NamedSwitch::EnableRule, Keyword::RULE),
      phrase(NamedSwitch::EnableTrigger, Keyword::TRIGGER),
  };
  if (std::optional<NamedSwitch> kind = parse_keyword_phrase(p, kAlwaysSwitches)) {
    return named_switch(*kind, TRY(parse_identifier(p)));
  }
  if (p.parse_keywords({Keyword::ROW, Keyword::LEVEL, Keyword::SECURITY})) {
    return Op{Op::EnableRowLevelSecurity{}};
  }
  if (std::optional<NamedSwitch> kind = parse_keyword_phrase(p, kOtherSwitches)) {
    return named_switch(*kind, TRY(parse_identifier(p)));
  }
  return p.expected("ALWAYS, REPLICA, ROW LEVEL SECURITY, RULE, or TRIGGER after ENABLE",
                    p.peek_token_ref());
}

// Called once REPLICA IDENTITY has been consumed. Only USING INDEX carries a name; the other three
// are complete after their keyword.
Result<Op> parse_replica_identity(Parser& p) {
  using Identity = ReplicaIdentity;
  if (p.parse_keyword(Keyword::NOTHING)) return Op{Op::ReplicaIdentity{Identity{Identity::Nothing{}}}};
  if (p.parse_keyword(Keyword::FULL)) return Op{Op::ReplicaIdentity{Identity{Identity::Full{}}}};
  if (p.parse_keyword(Keyword::DEFAULT)) return Op{Op::ReplicaIdentity{Identity{Identity::Default{}}}};
  if (p.parse_keywords({Keyword::USING, Keyword::INDEX})) {
    return Op{Op::ReplicaIdentity{Identity{Identity::Index{TRY(parse_identifier(p))}}}};
  }
  return p.expected("NOTHING, FULL, DEFAULT, or USING INDEX index_name after REPLICA IDENTITY",
                    p.peek_token_ref());
}

Result<Op> parse_swap_with(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::WITH));
  return Op{Op::SwapWith{TRY(parse_object_name(p, false, false))}};
}

// The alternatives after CLUSTER BY, in the order the dispatch tries them.
Result<std::optional<Op>> parse_late_alternatives(Parser& p) {
  using Found = std::optional<Op>;
  if (p.parse_keywords({Keyword::SUSPEND, Keyword::RECLUSTER})) return Found(Op{Op::SuspendRecluster{}});
  if (p.parse_keywords({Keyword::RESUME, Keyword::RECLUSTER})) return Found(Op{Op::ResumeRecluster{}});
  if (p.parse_keyword(Keyword::LOCK)) return Found(TRY(parse_alter_table_lock(p)));
  if (p.parse_keyword(Keyword::ALGORITHM)) return Found(TRY(parse_alter_table_algorithm(p)));
  if (p.parse_keyword(Keyword::AUTO_INCREMENT)) {
    return Found(TRY(parse_alter_table_auto_increment(p)));
  }
  // Both words are needed here, so REPLICA with another word after it stays unread.
  if (p.parse_keywords({Keyword::REPLICA, Keyword::IDENTITY})) return Found(TRY(parse_replica_identity(p)));
  if (p.parse_keywords({Keyword::VALIDATE, Keyword::CONSTRAINT})) {
    return Found(Op{Op::ValidateConstraint{TRY(parse_identifier(p))}});
  }
  // The last alternative hands its optional straight on: empty means that nothing matched and lets
  // the dispatch report the error.
  return parse_alter_table_set_options(p);
}

}  // namespace

// Dispatches on the leading keywords. A branch that matches consumes them before it calls its
// reader, so the readers start after the keyword; ALTER SORTKEY is the exception. Once a branch is
// taken, its error is final and later branches are not tried.
Result<AlterTableOperation> parse_alter_table_operation(Parser& p) {
  const bool postgres = p.is_dialect(DialectTypeId::PostgreSql);
  if (p.parse_keyword(Keyword::ADD)) return parse_alter_table_add(p);
  if (p.parse_keyword(Keyword::RENAME)) return parse_table_rename(p);
  if (p.parse_keyword(Keyword::DISABLE)) return parse_disable(p);
  if (p.parse_keyword(Keyword::ENABLE)) return parse_enable(p);
  if (p.parse_keywords({Keyword::FORCE, Keyword::ROW, Keyword::LEVEL, Keyword::SECURITY})) {
    return Op{Op::ForceRowLevelSecurity{}};
  }
  // NO FORCE needs a phrase of its own, as the FORCE test above looks at the first word and fails
  // on NO.
  if (p.parse_keywords({Keyword::NO, Keyword::FORCE, Keyword::ROW, Keyword::LEVEL, Keyword::SECURITY})) {
    return Op{Op::NoForceRowLevelSecurity{}};
  }
  if (p.parse_keyword(Keyword::DROP)) return parse_alter_table_drop(p);
  if (p.parse_keyword(Keyword::PARTITION)) return parse_rename_partitions(p);
  if (p.parse_keyword(Keyword::CHANGE)) return parse_change_column(p);
  if (p.parse_keyword(Keyword::MODIFY)) return parse_modify_column(p);
  // Must come before the plain ALTER branch, which would consume ALTER and treat CONSTRAINT as the
  // start of a column change. Other dialects do go that way.
  if (postgres && p.parse_keywords({Keyword::ALTER, Keyword::CONSTRAINT})) {
    return parse_alter_constraint(p);
  }
  if (p.parse_keyword(Keyword::ALTER)) {
    if (p.peek_token_ref().token.is_keyword(Keyword::SORTKEY)) {
      // parse_alter_sort_key reads ALTER itself, so the consumed keyword is given back first.
      p.prev_token();
      return parse_alter_sort_key(p);
    }
    return parse_alter_column(p);
  }
  if (p.parse_keyword(Keyword::SWAP)) return parse_swap_with(p);
  // Only PostgreSQL takes OWNER TO here; in other dialects the words stay unread and fall through
  // to the alternatives below.
  if (postgres && p.parse_keywords({Keyword::OWNER, Keyword::TO})) {
    return Op{Op::OwnerTo{TRY(parse_owner(p))}};
  }
  if (p.parse_keywords({Keyword::CLUSTER, Keyword::BY})) return parse_cluster_by(p);
  TRY_ASSIGN(std::optional<Op> late, parse_late_alternatives(p));
  if (late) return std::move(*late);
  return p.expected(kNoOperation, p.peek_token_ref());
}

namespace {

// Reads the clause after the last operation. The flag is true when SET was written before
// LOCATION, so both spellings can be told apart in the tree.
Result<std::optional<HiveSetLocation>> parse_table_location(Parser& p) {
  using Found = std::optional<HiveSetLocation>;
  if (p.parse_keyword(Keyword::LOCATION)) return Found(HiveSetLocation{false, TRY(parse_identifier(p))});
  if (p.parse_keywords({Keyword::SET, Keyword::LOCATION})) {
    return Found(HiveSetLocation{true, TRY(parse_identifier(p))});
  }
  return Found();
}

// The ";" that ends the statement, or the last token read.
TokenWithSpan statement_end_token(const Parser& p) {
  const TokenWithSpan& next = p.peek_token_ref();
  if (next.token.kind == TokenKind::SemiColon) return next;
  // The token before the current position is the last one consumed: at index 7 that is token 6.
  // Index 0 is kept at 0, since the subtraction would wrap round on an unsigned value.
  const std::size_t last = p.index() == 0 ? 0 : p.index() - 1;
  // With an empty token list even index 0 is out of range, and EOF_TOKEN is returned instead.
  return last < p.tokens().size() ? p.tokens()[last] : EOF_TOKEN;
}

}  // namespace

// Expects the parser after ALTER TABLE, with any word that marks an Iceberg table already read;
// the caller passes that fact in as the flag.
Result<Statement> parse_alter_table(Parser& p, bool iceberg) {
  AlterTable alter;
  // The prefixes are taken in the order ASYNC, IF EXISTS, ONLY. Each is optional, but one written
  // out of order is left to be read as the table name.
  alter.async = p.parse_keyword(Keyword::ASYNC);
  alter.if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  alter.only = p.parse_keyword(Keyword::ONLY);
  alter.name = TRY(parse_object_name(p, false, false));
  // The dialect test guards the consume, so outside PostgreSQL a "*" after the name stays unread
  // and fails as an operation.
  alter.has_asterisk = p.is_dialect(DialectTypeId::PostgreSql) && p.consume_token(TokenKind::Mul);
  alter.on_cluster = TRY(parse_optional_on_cluster(p));
  // At least one operation is required, even when a LOCATION clause follows. The loop test also
  // deals with the comma, and with a trailing one if the options allow it.
  do {
    alter.operations.push_back(TRY(parse_alter_table_operation(p)));
  } while (!p.is_comma_separated_end(p.options().trailing_commas));
  alter.location = TRY(parse_table_location(p));
  // Has to come after the location is read, because it depends on where the parser stands. The
  // semicolon is only looked at and is left for the caller.
  alter.end_token = statement_end_token(p);
  // Without the flag table_type keeps the value it was constructed with.
  if (iceberg) alter.table_type = AlterTableType::Iceberg;
  return Statement{Box<AlterTable>(std::move(alter))};
}

}  // namespace qsql
