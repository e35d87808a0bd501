// ALTER TABLE and its operations; also the trailing ALGORITHM and LOCK
// options of CREATE INDEX.
#include "ast/alter_table.h"
#include "ast/sequence_options.h"
#include "util/writer.h"

namespace qsql {

namespace {

// " RESTRICT" or " CASCADE" when present.
struct DropBehaviorTail {
  // Being a type with fmt, the tail can be an argument of fill and end a format string in one
  // call. It refers to the operation's own field, so it is used as a temporary only.
  const std::optional<DropBehavior>& behavior;

  void fmt(Writer& w) const {
    if (behavior) w.fill(" {}", to_sql(*behavior));
  }
};

// "= " after ALGORITHM, LOCK or AUTO_INCREMENT when it was written.
std::string_view equals_text(bool equals) { return equals ? "= " : ""; }

// Column options separated by single blanks, then the position, after the
// data type of CHANGE and MODIFY.
void put_redefinition_tail(Writer& w, const std::vector<ColumnOption>& options,
                           const std::optional<MySQLColumnPosition>& position) {
  // CHANGE and MODIFY both end this way. Each part brings its leading blank, so with neither
  // options nor position the text stops at the data type.
  if (!options.empty()) w.fill(" {}", SeparatedList(options, " "));
  if (position) w.fill(" {}", *position);
}

// Visitor for one operation of ALTER TABLE. Overloads write no blank or comma at their ends,
// because AlterTable::fmt joins the operations with ", " and frames the list itself. Forms that
// differ only in their verb share the private helpers at the end.
struct RenderOperation {
  Writer& w;
  using Op = AlterTableOperation;

  void operator()(const Op::AddConstraint& op) const {
    w.fill("ADD {}", op.constraint);
    // NOT VALID trails the whole constraint, so it stays outside the constraint's own text.
    if (op.not_valid) w.write(" NOT VALID");
  }
  void operator()(const Op::AlterConstraint& op) const {
    w.fill("ALTER CONSTRAINT {} {}", op.name, op.characteristics);
  }
  void operator()(const Op::AddColumn& op) const {
    // Optional words bring a leading blank here, so ADD is always followed by exactly one: "ADD
    // COLUMN IF NOT EXISTS c" with both flags and "ADD c" with none.
    w.fill("ADD{}{} {}", op.column_keyword ? " COLUMN" : "", op.if_not_exists ? " IF NOT EXISTS" : "",
           op.column_def);
    // The position comes after the complete column definition, including any options that the
    // definition prints.
    if (op.column_position) w.fill(" {}", *op.column_position);
  }
  void operator()(const Op::AddProjection& op) const {
    w.fill("ADD PROJECTION{} {} ({})", op.if_not_exists ? " IF NOT EXISTS" : "", op.name, op.select);
  }
  void operator()(const Op::DropProjection& op) const {
    w.fill("DROP PROJECTION{} {}", op.if_exists ? " IF EXISTS" : "", op.name);
  }
  void operator()(const Op::MaterializeProjection& op) const {
    projection("MATERIALIZE", op.if_exists, op.name, op.partition);
  }
  void operator()(const Op::ClearProjection& op) const {
    projection("CLEAR", op.if_exists, op.name, op.partition);
  }
  void operator()(const Op::DisableRowLevelSecurity&) const { w.write("DISABLE ROW LEVEL SECURITY"); }
  void operator()(const Op::DisableRule& op) const { w.fill("DISABLE RULE {}", op.name); }
  void operator()(const Op::DisableTrigger& op) const { w.fill("DISABLE TRIGGER {}", op.name); }
  void operator()(const Op::DropConstraint& op) const {
    w.fill("DROP CONSTRAINT {}{}{}", op.if_exists ? "IF EXISTS " : "", op.name,
           DropBehaviorTail{op.drop_behavior});
  }
  void operator()(const Op::DropColumn& op) const {
    // Here the optional words bring a trailing blank instead. The names share one DROP and one
    // behavior: a and b with both flags give "DROP COLUMN IF EXISTS a, b CASCADE".
    w.fill("DROP {}{}{}{}", op.has_column_keyword ? "COLUMN " : "", op.if_exists ? "IF EXISTS " : "",
           SeparatedList(op.column_names, ", "), DropBehaviorTail{op.drop_behavior});
  }
  // Only the verb is written, because the partition's own text begins with PARTITION or PART.
  void operator()(const Op::AttachPartition& op) const { w.fill("ATTACH {}", op.partition); }
  void operator()(const Op::DetachPartition& op) const { w.fill("DETACH {}", op.partition); }
  void operator()(const Op::FreezePartition& op) const { frozen("FREEZE", op.partition, op.with_name); }
  void operator()(const Op::UnfreezePartition& op) const {
    frozen("UNFREEZE", op.partition, op.with_name);
  }
  void operator()(const Op::DropPrimaryKey& op) const {
    w.fill("DROP PRIMARY KEY{}", DropBehaviorTail{op.drop_behavior});
  }
  void operator()(const Op::DropForeignKey& op) const {
    w.fill("DROP FOREIGN KEY {}{}", op.name, DropBehaviorTail{op.drop_behavior});
  }
  void operator()(const Op::DropIndex& op) const { w.fill("DROP INDEX {}", op.name); }
  void operator()(const Op::EnableAlwaysRule& op) const { w.fill("ENABLE ALWAYS RULE {}", op.name); }
  void operator()(const Op::EnableAlwaysTrigger& op) const {
    w.fill("ENABLE ALWAYS TRIGGER {}", op.name);
  }
  void operator()(const Op::EnableReplicaRule& op) const { w.fill("ENABLE REPLICA RULE {}", op.name); }
  void operator()(const Op::EnableReplicaTrigger& op) const {
    w.fill("ENABLE REPLICA TRIGGER {}", op.name);
  }
  void operator()(const Op::EnableRowLevelSecurity&) const { w.write("ENABLE ROW LEVEL SECURITY"); }
  void operator()(const Op::ForceRowLevelSecurity&) const { w.write("FORCE ROW LEVEL SECURITY"); }
  void operator()(const Op::NoForceRowLevelSecurity&) const { w.write("NO FORCE ROW LEVEL SECURITY"); }
  void operator()(const Op::EnableRule& op) const { w.fill("ENABLE RULE {}", op.name); }
  void operator()(const Op::EnableTrigger& op) const { w.fill("ENABLE TRIGGER {}", op.name); }
  void operator()(const Op::RenamePartitions& op) const {
    // The old and new partitions are two separate lists, each in its own parentheses; their
    // lengths are not compared here.
    w.fill("PARTITION ({}) RENAME TO PARTITION ({})", SeparatedList(op.old_partitions, ", "),
           SeparatedList(op.new_partitions, ", "));
  }
  void operator()(const Op::ReplicaIdentity& op) const { w.fill("REPLICA IDENTITY {}", op.identity); }
  void operator()(const Op::AddPartitions& op) const {
    // New partitions are joined by blanks and no PARTITION word is written, so each entry has to
    // supply its own. Dropping is different: one PARTITION word covers a list separated by commas.
    w.fill("ADD{} {}", op.if_not_exists ? " IF NOT EXISTS" : "", SeparatedList(op.new_partitions, " "));
  }
  void operator()(const Op::DropPartitions& op) const {
    w.fill("DROP{} PARTITION ({})", op.if_exists ? " IF EXISTS" : "",
           SeparatedList(op.partitions, ", "));
  }
  void operator()(const Op::RenameColumn& op) const {
    w.fill("RENAME COLUMN {} TO {}", op.old_column_name, op.new_column_name);
  }
  void operator()(const Op::RenameTable& op) const { w.fill("RENAME {}", op.table_name); }
  void operator()(const Op::ChangeColumn& op) const {
    // CHANGE names the column twice, old then new, even if the name stays the same; MODIFY names
    // it once. After the data type both continue with the same tail.
    w.fill("CHANGE COLUMN {} {} {}", op.old_name, op.new_name, op.data_type);
    put_redefinition_tail(w, op.options, op.column_position);
  }
  void operator()(const Op::ModifyColumn& op) const {
    w.fill("MODIFY COLUMN {} {}", op.col_name, op.data_type);
    put_redefinition_tail(w, op.options, op.column_position);
  }
  void operator()(const Op::RenameConstraint& op) const {
    w.fill("RENAME CONSTRAINT {} TO {}", op.old_name, op.new_name);
  }
  void operator()(const Op::AlterColumn& op) const {
    // The inner operation is written by RenderColumnOperation and starts right after the column
    // name.
    w.fill("ALTER COLUMN {} {}", op.column_name, op.op);
  }
  void operator()(const Op::SwapWith& op) const { w.fill("SWAP WITH {}", op.table_name); }
  void operator()(const Op::SetTblProperties& op) const {
    w.fill("SET TBLPROPERTIES({})", SeparatedList(op.table_properties, ", "));
  }
  void operator()(const Op::OwnerTo& op) const { w.fill("OWNER TO {}", op.new_owner); }
  void operator()(const Op::ClusterBy& op) const {
    w.fill("CLUSTER BY ({})", SeparatedList(op.exprs, ", "));
  }
  void operator()(const Op::DropClusteringKey&) const { w.write("DROP CLUSTERING KEY"); }
  void operator()(const Op::AlterSortKey& op) const {
    w.fill("ALTER SORTKEY({})", SeparatedList(op.columns, ", "));
  }
  void operator()(const Op::SuspendRecluster&) const { w.write("SUSPEND RECLUSTER"); }
  void operator()(const Op::ResumeRecluster&) const { w.write("RESUME RECLUSTER"); }
  void operator()(const Op::Refresh& op) const {
    w.write("REFRESH");
    if (op.subpath) w.fill(" '{}'", *op.subpath);
  }
  void operator()(const Op::Suspend&) const { w.write("SUSPEND"); }
  void operator()(const Op::Resume&) const { w.write("RESUME"); }
  void operator()(const Op::Algorithm& op) const {
    w.fill("ALGORITHM {}{}", equals_text(op.equals), to_sql(op.algorithm));
  }
  void operator()(const Op::Lock& op) const {
    w.fill("LOCK {}{}", equals_text(op.equals), to_sql(op.lock));
  }
  void operator()(const Op::AutoIncrement& op) const {
    // The equals sign is kept as it was written, with its blank: a value of 5 gives
    // "AUTO_INCREMENT = 5" or "AUTO_INCREMENT 5". ALGORITHM and LOCK follow the same rule.
    w.fill("AUTO_INCREMENT {}{}", equals_text(op.equals), op.value);
  }
  void operator()(const Op::ValidateConstraint& op) const {
    w.fill("VALIDATE CONSTRAINT {}", op.name);
  }
  void operator()(const Op::SetOptionsParens& op) const {
    w.fill("SET ({})", SeparatedList(op.options, ", "));
  }
  // These options form one operation and are separated by blanks, in contrast to the commas
  // between whole operations.
  void operator()(const Op::TableOptions& op) const { w.fill("{}", SeparatedList(op.options, " ")); }

 private:
  // Shared by MATERIALIZE and CLEAR, which differ in the verb alone. Adding and dropping a
  // projection take no partition and are written out separately.
  void projection(std::string_view verb, bool if_exists, const Ident& name,
                  const std::optional<Ident>& partition) const {
    w.fill("{} PROJECTION{} {}", verb, if_exists ? " IF EXISTS" : "", name);
    if (partition) w.fill(" IN PARTITION {}", *partition);
  }
  void frozen(std::string_view verb, const Partition& partition,
              const std::optional<Ident>& with_name) const {
    // The partition text already contains its keyword, so FREEZE gives "FREEZE PARTITION p WITH
    // NAME n", or ends after the partition when no name is given.
    w.fill("{} {}", verb, partition);
    if (with_name) w.fill(" WITH NAME {}", *with_name);
  }
};

// Visitor for the part that follows "ALTER COLUMN name". As with the table operations, the text
// has no blank at either end.
struct RenderColumnOperation {
  Writer& w;
  using Op = AlterColumnOperation;

  void operator()(const Op::SetNotNull&) const { w.write("SET NOT NULL"); }
  void operator()(const Op::DropNotNull&) const { w.write("DROP NOT NULL"); }
  void operator()(const Op::SetDefault& op) const { w.fill("SET DEFAULT {}", op.value); }
  void operator()(const Op::DropDefault&) const { w.write("DROP DEFAULT"); }
  void operator()(const Op::DropIdentity& op) const {
    w.fill("DROP IDENTITY{}", op.if_exists ? " IF EXISTS" : "");
  }
  void operator()(const Op::DropExpression& op) const {
    w.fill("DROP EXPRESSION{}", op.if_exists ? " IF EXISTS" : "");
  }
  void operator()(const Op::SetStorage& op) const { w.fill("SET STORAGE {}", to_sql(op.storage)); }
  void operator()(const Op::SetDataType& op) const {
    // The flag keeps the spelling that was used: "SET DATA TYPE t" when set, "TYPE t" otherwise. A
    // USING expression is printed without added parentheses.
    w.fill("{}TYPE {}", op.had_set ? "SET DATA " : "", op.data_type);
    if (op.using_) w.fill(" USING {}", *op.using_);
  }
  void operator()(const Op::AddGenerated& op) const {
    // Starts empty and stays so when generated_as is neither Always nor ByDefault, which gives
    // "ADD GENERATED AS IDENTITY". The two assigned texts bring a leading blank to fit directly
    // behind GENERATED.
    std::string_view kind;
    if (op.generated_as == GeneratedAs::Always) kind = " ALWAYS";
    if (op.generated_as == GeneratedAs::ByDefault) kind = " BY DEFAULT";
    w.fill("ADD GENERATED{} AS IDENTITY", kind);
    if (op.sequence_options) {
      // The options are joined with an empty separator, so each has to begin with its own blank,
      // and the blank before the closing parenthesis balances it. A present but empty list prints
      // "( )", while an absent one prints no parentheses.
      w.fill(" ({} )", SeparatedList(*op.sequence_options, ""));
    }
  }
};

}  // namespace

// Only the part after REPLICA IDENTITY is written, and the alternatives exclude each other. Index
// is the one that carries data, the index name.
void ReplicaIdentity::fmt(Writer& w) const {
  if (holds_alternative<Nothing>(kind)) w.write("NOTHING");
  if (holds_alternative<Full>(kind)) w.write("FULL");
  if (holds_alternative<Default>(kind)) w.write("DEFAULT");
  if (const Index* index = get_if<Index>(&kind)) w.fill("USING INDEX {}", index->index_name);
}

// The keyword is part of the text, so users such as ATTACH and FREEZE add only a verb. A single
// expression stands bare as "PARTITION e", whereas a list is always parenthesized, even with one
// entry: "PARTITION (e)".
void Partition::fmt(Writer& w) const {
  if (const Identifier* id = get_if<Identifier>(&kind)) w.fill("PARTITION ID {}", id->id);
  if (const Expr* expr = get_if<Expr>(&kind)) w.fill("PARTITION {}", expr->expr);
  if (const Part* part = get_if<Part>(&kind)) w.fill("PART {}", part->expr);
  if (const Partitions* list = get_if<Partitions>(&kind)) {
    w.fill("PARTITION ({})", SeparatedList(list->exprs, ", "));
  }
}

// The connecting word is written with the name, so that AS and TO both survive rendering as they
// were given.
void RenameTableNameKind::fmt(Writer& w) const {
  if (const As* as = get_if<As>(&kind)) w.fill("AS {}", as->name);
  if (const To* to = get_if<To>(&kind)) w.fill("TO {}", to->name);
}

void HiveSetLocation::fmt(Writer& w) const {
  // The flag records whether SET was written; its text ends in a blank, so without it the clause
  // starts at LOCATION.
  w.fill("{}LOCATION {}", has_set ? "SET " : "", location);
}

void MySQLColumnPosition::fmt(Writer& w) const {
  // FIRST needs no column, AFTER names the one that precedes. Neither writes the leading blank,
  // which comes from the operation that uses the position.
  if (holds_alternative<First>(kind)) w.write("FIRST");
  if (const After* after = get_if<After>(&kind)) w.fill("AFTER {}", after->column);
}

void AlterTableOperation::fmt(Writer& w) const { qsql::visit(RenderOperation{w}, kind); }

void AlterColumnOperation::fmt(Writer& w) const { qsql::visit(RenderColumnOperation{w}, kind); }

void AlterTable::fmt(Writer& w) const {
  w.write("ALTER ");
  // Each type word is placed between ALTER and TABLE with a trailing blank. A type that is none of
  // these three adds nothing and leaves "ALTER TABLE".
  if (table_type == AlterTableType::Iceberg) w.write("ICEBERG ");
  if (table_type == AlterTableType::Dynamic) w.write("DYNAMIC ");
  if (table_type == AlterTableType::External) w.write("EXTERNAL ");
  // All optional words end in a blank, so they can be combined freely in this order: IF EXISTS and
  // ONLY on table t give "TABLE IF EXISTS ONLY t".
  w.fill("TABLE {}{}{}{}", async ? "ASYNC " : "", if_exists ? "IF EXISTS " : "", only ? "ONLY " : "",
         name);
  if (has_asterisk) w.write(" *");
  // This blank separates the name, or the asterisk, from what follows. ON CLUSTER therefore ends
  // in a blank instead of starting with one, and the first operation begins directly after either.
  w.write(" ");
  // Dereferenced twice, while the test covers the outer layer only, so the inner value must exist
  // whenever the outer one is set. The location below follows the same rule.
  if (on_cluster) w.fill("ON CLUSTER {} ", **on_cluster);
  w.put(SeparatedList(operations, ", "));
  // The location follows the entire operation list, not a single operation, and so brings its own
  // leading blank.
  if (location) w.fill(" {}", **location);
}

}  // namespace qsql
