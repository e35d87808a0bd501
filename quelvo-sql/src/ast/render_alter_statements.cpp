// The ALTER statements other than ALTER TABLE and the operator forms: index,
// view, type, connector, schema, collation, policy, statistics, function and
// sequence; and the owner of OWNER TO.
#include "ast/alter_function.h"
#include "ast/alter_sequence.h"
#include "ast/ast_statements.h"
#include "ast/connector.h"
#include "ast/policy.h"
#include "ast/roles.h"
#include "ast/schema_ddl.h"
#include "ast/sequence_options.h"
#include "ast/statistics.h"
#include "ast/user_type.h"
#include "ast/view_ddl.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

namespace {

// The keyword brings its trailing blank, so the format strings put it directly before the column:
// "ALTER {}{} DROP DEFAULT" gives "ALTER COLUMN a DROP DEFAULT" or "ALTER a DROP DEFAULT" without
// a double blank.
std::string_view column_text(bool column_keyword) { return column_keyword ? "COLUMN " : ""; }

// SET name = ... or SET name FROM CURRENT of ALTER FUNCTION.
struct SetParam {
  // Held by reference, so this wrapper is meant to be built and written within one expression, as
  // the Set action does, and not stored.
  const FunctionDefinitionSetParam& param;

  void fmt(Writer& w) const {
    // The blank after the name is written here, so the three endings below start with their first
    // character. Two values x and y give "SET name = x, y"; anything that is neither a value list
    // nor Default ends up as FROM CURRENT.
    w.fill("SET {} ", param.name);
    const FunctionSetValue::Values* values = get_if<FunctionSetValue::Values>(&param.value.kind);
    if (values) {
      w.fill("= {}", SeparatedList(values->values, ", "));
    } else if (holds_alternative<FunctionSetValue::Default>(param.value.kind)) {
      w.write("= DEFAULT");
    } else {
      w.write("FROM CURRENT");
    }
  }
};

// Visitor for the part of ALTER VIEW that follows the view name. No overload writes a leading
// blank, because AlterViewOperation::fmt puts one between the name and the operation.
struct RenderViewOperation {
  Writer& w;
  using Op = ViewOperation;

  void operator()(const Op::AlterColumnSetDefault& op) const {
    w.fill("ALTER {}{} SET DEFAULT {}", column_text(op.column_keyword), op.column, op.default_);
  }
  void operator()(const Op::AlterColumnDropDefault& op) const {
    w.fill("ALTER {}{} DROP DEFAULT", column_text(op.column_keyword), op.column);
  }
  void operator()(const Op::OwnerTo& op) const { w.fill("OWNER TO {}", op.owner); }
  void operator()(const Op::RenameColumn& op) const {
    w.fill("RENAME {}{} TO {}", column_text(op.column_keyword), op.old_name, op.new_name);
  }
  void operator()(const Op::RenameTo& op) const { w.fill("RENAME TO {}", op.new_name); }
  void operator()(const Op::SetSchema& op) const { w.fill("SET SCHEMA {}", op.schema_name); }
  void operator()(const Op::SetOptions& op) const {
    w.fill("SET ({})", SeparatedList(op.options, ", "));
  }
  // RESET takes names alone, where SET takes whole options with their values.
  void operator()(const Op::ResetOptions& op) const {
    w.fill("RESET ({})", SeparatedList(op.names, ", "));
  }
};

// Visitor for a single action of ALTER FUNCTION. Actions write no blanks at their ends, since the
// Actions operation joins several of them with one blank.
struct RenderFunctionAction {
  Writer& w;
  using Action = AlterFunctionAction;

  void operator()(const Action::CalledOnNull& a) const { w.write(to_sql(a.called_on_null)); }
  void operator()(const Action::Behavior& a) const { w.write(to_sql(a.behavior)); }
  void operator()(const Action::Leakproof& a) const {
    w.write(a.leakproof ? "LEAKPROOF" : "NOT LEAKPROOF");
  }
  void operator()(const Action::Security& a) const {
    // EXTERNAL goes in front of the security text and brings its own blank, so without it the text
    // starts directly with the security words.
    w.fill("{}{}", a.external ? "EXTERNAL " : "", to_sql(a.security));
  }
  void operator()(const Action::Parallel& a) const { w.write(to_sql(a.parallel)); }
  void operator()(const Action::Cost& a) const { w.fill("COST {}", a.cost); }
  void operator()(const Action::Rows& a) const { w.fill("ROWS {}", a.rows); }
  void operator()(const Action::Support& a) const { w.fill("SUPPORT {}", a.function); }
  // SetParam turns the parameter into something the writer can put, which keeps the choice between
  // values, DEFAULT and FROM CURRENT out of this visitor.
  void operator()(const Action::Set& a) const { w.put(SetParam{a.param}); }
  void operator()(const Action::Reset& a) const {
    // A config that holds no name stands for every parameter and prints as RESET ALL.
    if (const ObjectName* name = get_if<ObjectName>(&a.config.kind)) {
      w.fill("RESET {}", *name);
    } else {
      w.write("RESET ALL");
    }
  }
};

// Visitor for what follows the function signature. Rename, owner, schema and extension stand
// alone, while Actions carries a whole list.
struct RenderFunctionOperation {
  Writer& w;
  using Op = AlterFunctionOperation;

  void operator()(const Op::RenameTo& op) const { w.fill("RENAME TO {}", op.new_name); }
  void operator()(const Op::OwnerTo& op) const { w.fill("OWNER TO {}", op.owner); }
  void operator()(const Op::SetSchema& op) const { w.fill("SET SCHEMA {}", op.schema_name); }
  void operator()(const Op::DependsOnExtension& op) const {
    w.fill("{}DEPENDS ON EXTENSION {}", op.no ? "NO " : "", op.extension_name);
  }
  void operator()(const Op::Actions& op) const {
    // Actions are separated by blanks, not commas, and RESTRICT closes the list as a whole instead
    // of belonging to one action: a cost of 10 and rows of 5 give "COST 10 ROWS 5 RESTRICT".
    w.put(SeparatedList(op.actions, " "));
    if (op.restrict) w.write(" RESTRICT");
  }
};

}  // namespace

// The alternatives exclude each other, so exactly one of these tests can write. A named owner goes
// through the rendering of Ident, while the role keywords are written as fixed words and must not
// be turned into identifiers.
void Owner::fmt(Writer& w) const {
  if (const Ident* name = get_if<Ident>(&kind)) w.put(*name);
  if (holds_alternative<CurrentRole>(kind)) w.write("CURRENT_ROLE");
  if (holds_alternative<CurrentUser>(kind)) w.write("CURRENT_USER");
  if (holds_alternative<SessionUser>(kind)) w.write("SESSION_USER");
}

void AlterIndexOperation::fmt(Writer& w) const {
  // The alternative is taken without a test, because renaming is the one form handled here.
  // Another alternative would need a branch before this line.
  w.fill("RENAME TO {}", get<RenameIndex>(kind).index_name);
}

void AlterIndex::fmt(Writer& w) const { w.fill("ALTER INDEX {} {}", name, operation); }

void AlterView::fmt(Writer& w) const {
  w.fill("ALTER VIEW {}", name);
  // The columns come before WITH, where ALTER VIEW reads them.
  if (!columns.empty()) w.fill(" ({})", SeparatedList(columns, ", "));
  // An empty list means that the clause is absent, so its parentheses disappear with it and "WITH
  // ()" is never printed.
  if (!with_options.empty()) w.fill(" WITH ({})", SeparatedList(with_options, ", "));
  w.fill(" AS {}", query);
}

void ViewOperation::fmt(Writer& w) const { qsql::visit(RenderViewOperation{w}, kind); }

void AlterViewOperation::fmt(Writer& w) const {
  w.fill("ALTER VIEW {}{} {}", if_exists ? "IF EXISTS " : "", name, operation);
}

void AlterTypeOperation::fmt(Writer& w) const {
  // The last branch takes AlterTypeRenameValue without testing for it, so a new alternative must
  // be placed in the chain before it.
  if (const AlterTypeRename* rename = get_if<AlterTypeRename>(&kind)) {
    w.fill("RENAME TO {}", rename->new_name);
  } else if (const AlterTypeAddValue* add = get_if<AlterTypeAddValue>(&kind)) {
    w.fill("ADD VALUE{} {}", add->if_not_exists ? " IF NOT EXISTS" : "", add->value);
    // Without a position the new value ends the statement. With one, it is placed relative to an
    // existing neighbour: value b after a gives "ADD VALUE b AFTER a".
    if (!add->position) return;
    using Position = AlterTypeAddValuePosition;
    if (const Position::Before* before = get_if<Position::Before>(&add->position->kind)) {
      w.fill(" BEFORE {}", before->neighbour);
    } else {
      w.fill(" AFTER {}", get<Position::After>(add->position->kind).neighbour);
    }
  } else {
    const AlterTypeRenameValue& rename = get<AlterTypeRenameValue>(kind);
    w.fill("RENAME VALUE {} TO {}", rename.from, rename.to);
  }
}

void AlterType::fmt(Writer& w) const { w.fill("ALTER TYPE {} {}", name, operation); }

// USER or ROLE is part of this text, and the connector statement adds only OWNER before it, giving
// "OWNER USER x" or "OWNER ROLE x".
void AlterConnectorOwner::fmt(Writer& w) const {
  if (const User* user = get_if<User>(&kind)) w.fill("USER {}", user->name);
  if (const Role* role = get_if<Role>(&kind)) w.fill("ROLE {}", role->name);
}

// One SET leads every clause, as the statement is read: SET before each
// clause would leave the second unread, and none would not read at all.
void AlterConnector::fmt(Writer& w) const {
  w.fill("ALTER CONNECTOR {} SET", name);
  // Each clause from here on brings its own leading blank, so any subset of them stays separated
  // by single blanks. The order is fixed as properties, url, owner.
  if (properties) w.fill(" DCPROPERTIES({})", SeparatedList(*properties, ", "));
  // The url is stored without its quotes, so QuotedText adds them here.
  if (url) w.fill(" URL {}", QuotedText{*url, '\''});
  if (owner) w.fill(" OWNER {}", *owner);
}

// Chain over the alternatives, with OwnerTo as the untested last one. None of them writes a
// leading blank; AlterSchema::fmt adds it.
void AlterSchemaOperation::fmt(Writer& w) const {
  if (const SetDefaultCollate* collate = get_if<SetDefaultCollate>(&kind)) {
    w.fill("SET DEFAULT COLLATE {}", collate->collate);
  } else if (const AddReplica* add = get_if<AddReplica>(&kind)) {
    w.fill("ADD REPLICA {}", add->replica);
    // The options are optional as a whole: an absent list drops the clause, whereas a present but
    // empty one still prints "OPTIONS ()".
    if (add->options) w.fill(" OPTIONS ({})", SeparatedList(*add->options, ", "));
  } else if (const DropReplica* drop = get_if<DropReplica>(&kind)) {
    w.fill("DROP REPLICA {}", drop->replica);
  } else if (const SetOptionsParens* set = get_if<SetOptionsParens>(&kind)) {
    w.fill("SET OPTIONS ({})", SeparatedList(set->options, ", "));
  } else if (const Rename* rename = get_if<Rename>(&kind)) {
    w.fill("RENAME TO {}", rename->name);
  } else {
    w.fill("OWNER TO {}", get<OwnerTo>(kind).owner);
  }
}

void AlterSchema::fmt(Writer& w) const {
  w.fill("ALTER SCHEMA {}{}", if_exists ? "IF EXISTS " : "", name);
  // Operations follow one another with a blank and no comma. The blank precedes each one, so an
  // empty list leaves nothing after the name.
  for (const AlterSchemaOperation& operation : operations) w.fill(" {}", operation);
}

void AlterCollationOperation::fmt(Writer& w) const {
  if (const RenameTo* rename = get_if<RenameTo>(&kind)) w.fill("RENAME TO {}", rename->new_name);
  if (const OwnerTo* owner = get_if<OwnerTo>(&kind)) w.fill("OWNER TO {}", owner->owner);
  if (const SetSchema* schema = get_if<SetSchema>(&kind)) {
    w.fill("SET SCHEMA {}", schema->schema_name);
  }
  // The version refresh has no data, so testing which alternative is held is enough. Only one of
  // the four tests can succeed.
  if (holds_alternative<RefreshVersion>(kind)) w.write("REFRESH VERSION");
}

void AlterCollation::fmt(Writer& w) const { w.fill("ALTER COLLATION {} {}", name, operation); }

// Unlike most operations here, this text starts with its own blank, because AlterPolicy::fmt
// appends it directly to the table name. An Apply with no clauses therefore adds nothing at all,
// not even a trailing blank.
void AlterPolicyOperation::fmt(Writer& w) const {
  if (const Rename* rename = get_if<Rename>(&kind)) {
    w.fill(" RENAME TO {}", rename->new_name);
    return;
  }
  const Apply& apply = get<Apply>(kind);
  // The clauses are independent and keep the order TO, USING, WITH CHECK. The parentheses around
  // both expressions are added here and are not part of the expressions themselves.
  if (apply.to) w.fill(" TO {}", SeparatedList(*apply.to, ", "));
  if (apply.using_) w.fill(" USING ({})", *apply.using_);
  if (apply.with_check) w.fill(" WITH CHECK ({})", *apply.with_check);
}

void AlterPolicy::fmt(Writer& w) const {
  // The last two placeholders touch on purpose: the blank after the table name comes from the
  // operation.
  w.fill("ALTER POLICY {} ON {}{}", name, table_name, operation);
}

void AlterStatisticsOperation::fmt(Writer& w) const {
  if (const OwnerTo* owner = get_if<OwnerTo>(&kind)) w.fill("OWNER TO {}", owner->owner);
  if (const RenameTo* rename = get_if<RenameTo>(&kind)) w.fill("RENAME TO {}", rename->new_name);
  if (const SetSchema* schema = get_if<SetSchema>(&kind)) {
    w.fill("SET SCHEMA {}", schema->schema_name);
  }
  if (const SetStatistics* set = get_if<SetStatistics>(&kind)) {
    // An absent target is not an absent clause: it prints the word DEFAULT, so a reset to the
    // default stays visible in the statement.
    if (set->target) {
      w.fill("SET STATISTICS {}", *set->target);
    } else {
      w.write("SET STATISTICS DEFAULT");
    }
  }
}

void AlterStatistics::fmt(Writer& w) const {
  w.fill("ALTER STATISTICS {}{} {}", if_exists ? "IF EXISTS " : "", name, operation);
}

void AlterFunctionAction::fmt(Writer& w) const { qsql::visit(RenderFunctionAction{w}, kind); }

void AlterFunctionOperation::fmt(Writer& w) const { qsql::visit(RenderFunctionOperation{w}, kind); }

// Aggregates are split off because their argument list may be a star or contain ORDER BY. Their
// signature is put together here from the name and args of the function, while the other kinds
// print the function as one piece.
void AlterFunction::fmt(Writer& w) const {
  w.fill("ALTER {} ", to_sql(kind));
  if (kind != AlterFunctionKind::Aggregate) {
    w.fill("{} {}", function, operation);
    return;
  }
  w.fill("{}(", function.name);
  // The star takes precedence: when it is set, neither args nor the ORDER BY list is looked at.
  if (aggregate_star) {
    w.write("*");
  } else {
    // False both for absent and for empty args. It decides the blank before ORDER BY, so one
    // argument a ordered by b gives "f(a ORDER BY b)", and no arguments give "f(ORDER BY b)" with
    // nothing after the parenthesis.
    const bool has_args = function.args && !function.args->empty();
    if (function.args) w.put(SeparatedList(*function.args, ", "));
    if (aggregate_order_by) {
      w.fill("{}ORDER BY {}", has_args ? " " : "", SeparatedList(*aggregate_order_by, ", "));
    }
  }
  w.fill(") {}", operation);
}

// Every piece starts with its own blank, since AlterSequence::fmt puts the operation straight
// after the name. An Options value with nothing set leaves the statement ending at the name.
void AlterSequenceOperation::fmt(Writer& w) const {
  if (const OwnerTo* owner = get_if<OwnerTo>(&kind)) w.fill(" OWNER TO {}", owner->owner);
  if (const RenameTo* rename = get_if<RenameTo>(&kind)) {
    w.fill(" RENAME TO {}", rename->new_name);
  }
  if (const SetSchema* schema = get_if<SetSchema>(&kind)) {
    w.fill(" SET SCHEMA {}", schema->schema_name);
  }
  if (const Options* options = get_if<Options>(&kind)) {
    if (options->data_type) w.fill(" AS {}", *options->data_type);
    // The separator is empty, so each sequence option has to bring its own leading blank. The type
    // goes before the options and the owning column after them.
    w.put(SeparatedList(options->sequence_options, ""));
    if (options->owned_by) w.fill(" OWNED BY {}", *options->owned_by);
  }
}

void AlterSequence::fmt(Writer& w) const {
  w.fill("ALTER SEQUENCE {}{}", if_exists ? "IF EXISTS " : "", name);
  // Adding a blank here would double the one that the operation already starts with.
  w.put(operation);
}

}  // namespace qsql
