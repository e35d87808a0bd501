// Spans of DDL statements and their parts: ALTER TABLE operations over parsed
// SQL; column definitions, constraints, options and the CREATE statements
// over trees built here.

#include <gtest/gtest.h>

#include "span_test_support.h"

namespace qsql::testing {
namespace {

const AlterTable& alter_of(const Statement& statement) {
  static const AlterTable kNone;
  if (const auto* alter = qsql::get_if<Box<AlterTable>>(&statement.kind)) return **alter;
  ADD_FAILURE() << "not ALTER TABLE";
  return kNone;
}

// Needs at least one operation in the list, so use it only in rows whose SQL has one.
Span first_operation(const Statement& statement) {
  return span_of(alter_of(statement).operations.front());
}
// For rows with a comma list of operations; at() throws if the statement has only one.
Span second_operation(const Statement& statement) {
  return span_of(alter_of(statement).operations.at(1));
}

// Columns start at 1 and ends are exclusive. With USING c::int the range starts at the column c in
// 28 and ends at 46, just past the c in column 45: the cast adds its operand but not its type. The
// same statement without USING stops at 1:29, because the new data type has no part in the range.
const SpanRow kAlterTableRows[] = {
    {kPostgres, "ALTER TABLE t ALTER COLUMN c SET DATA TYPE int",
     "SET DATA TYPE without USING: the column only", first_operation, "1:28-1:29"},
    {kPostgres, "ALTER TABLE t ALTER COLUMN c TYPE int USING c::int", "SET DATA TYPE with USING",
     first_operation, "1:28-1:46"},
    {kPostgres, "ALTER TABLE t ALTER COLUMN c SET DEFAULT 0", "SET DEFAULT", first_operation,
     "1:28-1:43"},
    {kPostgres, "ALTER TABLE t ALTER COLUMN c SET NOT NULL", "SET NOT NULL: the column only",
     first_operation, "1:28-1:29"},
    {kPostgres, "ALTER TABLE t OWNER TO r", "OWNER TO counts for nothing", first_operation,
     "empty"},
    {kPostgres, "ALTER TABLE t OWNER TO r", "the statement ends at its last token", whole,
     "1:13-1:25"},
    {kPostgres, "ALTER TABLE ONLY public.t\n  DROP CONSTRAINT t_pkey;", "over two lines to the ';'",
     whole, "1:18-2:26"},
    {kPostgres, "ALTER TABLE t RENAME CONSTRAINT a TO b", "RENAME CONSTRAINT", first_operation,
     "1:33-1:39"},
    {kPostgres, "ALTER TABLE t REPLICA IDENTITY USING INDEX idx", "REPLICA IDENTITY",
     first_operation, "empty"},
    {kPostgres, "ALTER TABLE t ENABLE TRIGGER tr, DISABLE ROW LEVEL SECURITY", "a trigger by name",
     first_operation, "1:30-1:32"},
    {kPostgres, "ALTER TABLE t ENABLE TRIGGER tr, DISABLE ROW LEVEL SECURITY", "row level security",
     second_operation, "empty"},
    {kPostgres, "ALTER TABLE t DROP COLUMN IF EXISTS a RESTRICT, DROP b", "DROP COLUMN",
     first_operation, "1:37-1:38"},
    {kPostgres, "ALTER TABLE t SWAP WITH s.ü", "SWAP WITH a multi-byte name", first_operation,
     "1:25-1:28"},
};

TEST(DdlSpans, AlterTableOperationsCountTheirOwnParts) { check_rows(kAlterTableRows); }

// The fallback is static because a reference is returned and must stay valid after the call.
// ADD_FAILURE marks the test as failed without leaving the function, so a return is still needed.
const CreateTable& create_table_of(const Statement& statement) {
  static const CreateTable kNone;
  if (const auto* create = qsql::get_if<Box<CreateTable>>(&statement.kind)) return **create;
  ADD_FAILURE() << "not CREATE TABLE";
  return kNone;
}

Span second_column(const Statement& statement) {
  return span_of(create_table_of(statement).columns.at(1));
}
Span first_constraint(const Statement& statement) {
  return span_of(create_table_of(statement).constraints.front());
}

constexpr std::string_view kDumpedTable =
    "CREATE TABLE public.t (\n"
    "    id bigint NOT NULL,\n"
    "    name text DEFAULT 'é'::text,\n"
    "    CONSTRAINT t_pk PRIMARY KEY (id)\n"
    ")";

const SpanRow kCreateRows[] = {
    {kPostgres, kDumpedTable, "CREATE TABLE over five lines", whole, "1:14-4:36"},
    {kPostgres, kDumpedTable, "a column with a default", second_column, "3:5-3:26"},
    {kPostgres, kDumpedTable, "a named primary key", first_constraint, "4:16-4:36"},
    {kPostgres, "CREATE TABLE t (a int GENERATED ALWAYS AS (a0 + 1) STORED)",
     "a generated column: its name only", whole, "1:14-1:18"},
    {kPostgres, "CREATE TABLE t (a int CONSTRAINT nn NOT NULL)", "a named NOT NULL counts its name",
     whole, "1:14-1:36"},
    {kPostgres, "CREATE TABLE t (a int) WITH (fillfactor = 70)", "WITH options", whole,
     "1:14-1:45"},
    {kPostgres, "CREATE TABLE p_1 PARTITION OF p FOR VALUES FROM (MINVALUE) TO (MAXVALUE)",
     "partition bounds of MINVALUE and MAXVALUE add nothing", whole, "1:14-1:32"},
    {kPostgres, "CREATE INDEX i ON public.t USING gist (a) INCLUDE (b) WHERE c > 0",
     "CREATE INDEX: the method is left out", whole, "1:14-1:66"},
    {kPostgres, "CREATE UNIQUE INDEX ON t (lower(ä))", "CREATE INDEX without a name", whole,
     "1:24-1:34"},
    {kPostgres,
     "ALTER TABLE ONLY public.t\n"
     "    ADD CONSTRAINT t_fk FOREIGN KEY (a) REFERENCES public.p(id) ON DELETE CASCADE;",
     "a foreign key: the actions add nothing", first_operation, "2:20-2:63"},
    {kPostgres, "ALTER TABLE t ADD COLUMN c int DEFAULT 0", "ADD COLUMN", first_operation,
     "1:26-1:41"},
    {kPostgres, "ALTER TABLE t ADD CONSTRAINT t_pk PRIMARY KEY USING INDEX t_i DEFERRABLE",
     "a key using an index, with characteristics: the name alone", first_operation, "1:30-1:34"},
    {kPostgres, "ALTER TABLE t ADD CHECK (c > 0)", "an unnamed CHECK: its expression",
     first_operation, "1:26-1:31"},
};

TEST(DdlSpans, CreateStatementsAndAddedConstraintsCountTheirOwnParts) { check_rows(kCreateRows); }

IndexColumn index_column(std::string_view name, std::uint32_t line, std::uint32_t column) {
  return IndexColumn{OrderByExpr{column_at(name, line, column), {}, std::nullopt},
                     name_at("far_opclass", 9, 1)};
}

TEST(DdlSpans, KeyConstraintsLeaveOutTheIndexMethodAndOptions) {
  PrimaryKeyConstraint key;
  key.name = ident_at("pk", 1, 12);
  key.index_type = IndexType{IndexType::Custom{ident_at("far_method", 9, 1)}};
  key.columns.push_back(index_column("a", 1, 27));
  // The included column is the last counted part: b in column 39 gives the end 1:40.
  key.include.push_back(ident_at("b", 1, 39));
  EXPECT_EQ(shown(span_of(key)), "1:12-1:40");
  // Wrapping the key in the general constraint type must not change its range.
  EXPECT_EQ(shown(span_of(TableConstraint{key})), "1:12-1:40");

  IndexConstraint index;
  // Reuses the method at 9:1. This index has no name, so its range is that of its one column,
  // 2:8-2:9.
  index.index_type = key.index_type;
  index.columns.push_back(index_column("c", 2, 8));
  EXPECT_EQ(shown(span_of(TableConstraint{index})), "2:8-2:9");
}

TEST(DdlSpans, AForeignKeyCountsItsNamesButNotItsActions) {
  ForeignKeyConstraint key;
  key.name = ident_at("fk", 1, 12);
  key.columns.push_back(ident_at("a", 1, 28));
  key.foreign_table = name_at("p", 1, 42);
  key.referred_columns.push_back(ident_at("id", 1, 45));
  key.on_delete = ReferentialAction::SetNull;
  // The action and the match kind are plain enum values and have no position, but the columns
  // listed for the action do count. Without this line the end would be 1:47, after the referred
  // id; with it the end is 2:21.
  key.on_delete_columns.push_back(ident_at("a", 2, 20));
  key.match_kind = ConstraintReferenceMatchKind::Full;
  EXPECT_EQ(shown(span_of(key)), "1:12-2:21");
}

TEST(DdlSpans, AConstraintUsingIndexStopsAtItsNameWhenCharacteristicsFollow) {
  // With no characteristics both names count: pk starts at column 12 and idx ends at 43.
  ConstraintUsingIndex constraint{ident_at("pk", 1, 12), ident_at("idx", 1, 40), std::nullopt};
  EXPECT_EQ(shown(span_of(constraint)), "1:12-1:43");
  // Once characteristics are set, the constraint name alone is the range, although the index name
  // is still there. The parsed DEFERRABLE row in kCreateRows expects the same.
  constraint.characteristics = ConstraintCharacteristics{true, std::nullopt, std::nullopt};
  EXPECT_EQ(shown(span_of(constraint)), "1:12-1:14");
  // The characteristics stay set here. With no constraint name to use, the range falls back to the
  // index name.
  constraint.name.reset();
  EXPECT_EQ(shown(span_of(constraint)), "1:40-1:43");
}

TEST(DdlSpans, ColumnsCountTheirNameAndOptionsButNotTheirType) {
  ColumnDef column{ident_at("c", 3, 3), DataType{}, {}};
  // The default DataType contributes nothing, so the column is as wide as its one-letter name.
  EXPECT_EQ(shown(span_of(column)), "3:3-3:4");

  ColumnOption generated{ColumnOption::Generated{}};
  // Were the generation expression counted, the end would be 9:4. The option stays in the list for
  // the later checks, so they also depend on its being ignored.
  qsql::get<ColumnOption::Generated>(generated.kind).generation_expr = column_at("far", 9, 1);
  column.options.push_back(ColumnOptionDef{std::nullopt, generated});
  EXPECT_EQ(shown(span_of(column)), "3:3-3:4");

  // NOT NULL has no position of its own, but the constraint name in front of it does: nn in
  // columns 20 and 21 moves the end to 3:22.
  column.options.push_back(
      ColumnOptionDef{ident_at("nn", 3, 20), ColumnOption{ColumnOption::NotNull{}}});
  EXPECT_EQ(shown(span_of(column)), "3:3-3:22");

  // An unnamed option can still widen the range through its expression; the default d at 4:5
  // carries the end to the next line.
  column.options.push_back(
      ColumnOptionDef{std::nullopt, ColumnOption{ColumnOption::Default{column_at("d", 4, 5)}}});
  EXPECT_EQ(shown(span_of(column)), "3:3-4:6");
}

TEST(DdlSpans, OptionsWithTextOnlyCountForNothing) {
  // The comment and the tablespace hold only strings, with no source position to offer.
  std::vector<SqlOption> options;
  options.push_back(SqlOption{CommentDef{CommentDef::WithEq{"note"}}});
  options.push_back(SqlOption{TablespaceOption{"ts", std::nullopt}});
  // The list is copied into the clause, so it can grow and be measured again below.
  EXPECT_EQ(shown(span_of(CreateTableOptions{CreateTableOptions::With{options}})), "empty");
  EXPECT_EQ(shown(span_of(CreateTableOptions{CreateTableOptions::With{}})), "empty");

  // The two options without a position come first in the list, yet the range must start at the
  // key, 1:20. An empty range has to be skipped when ranges are joined, not taken as a start at
  // zero.
  options.push_back(
      SqlOption{SqlOption::KeyValue{ident_at("fillfactor", 1, 20), column_at("v", 1, 33)}});
  EXPECT_EQ(shown(span_of(CreateTableOptions{CreateTableOptions::With{options}})), "1:20-1:34");
}

TEST(DdlSpans, AnAlterSchemaOwnerCountsOnlyWhenNamed) {
  EXPECT_EQ(shown(span_of(
                AlterSchemaOperation{AlterSchemaOperation::OwnerTo{Owner{ident_at("r", 1, 25)}}})),
            "1:25-1:26");
  // CURRENT_USER is held as a bare alternative without an identifier, so there is no position to
  // report.
  EXPECT_EQ(shown(span_of(
                AlterSchemaOperation{AlterSchemaOperation::OwnerTo{Owner{Owner::CurrentUser{}}}})),
            "empty");
}

// ON CLUSTER widens ALTER TABLE but not TRUNCATE.
TEST(DdlSpans, OnClusterCountsForAlterTableOnly) {
  AlterTable alter;
  alter.name = name_at("t", 1, 13);
  alter.on_cluster = ident_at("c1", 1, 26);
  EXPECT_EQ(shown(span_of(alter)), "1:13-1:28");

  // The cluster name has a real position at 1:23. The expected end of 1:11 shows that it is passed
  // over, where ALTER TABLE above ends after it.
  Truncate truncate;
  truncate.table_names.push_back(TruncateTableTarget{name_at("t", 1, 10), false, false});
  truncate.on_cluster = ident_at("c1", 1, 23);
  EXPECT_EQ(shown(span_of(truncate)), "1:10-1:11");
}

TEST(DdlSpans, CreateIndexLeavesOutItsMethod) {
  CreateIndex create;
  create.name = name_at("i", 1, 14);
  create.table_name = name_at("t", 1, 19);
  create.using_ = IndexType{IndexType::Custom{ident_at("far_method", 9, 1)}};
  create.columns.push_back(index_column("a", 1, 36));
  EXPECT_EQ(shown(span_of(create)), "1:14-1:37");
  // The predicate does count: p at 2:7 moves the end from the last column to 2:8.
  create.predicate = column_at("p", 2, 7);
  EXPECT_EQ(shown(span_of(create)), "1:14-2:8");
}

TEST(DdlSpans, CreateTableCountsItsNameColumnsAndPartitionParent) {
  CreateTable create;
  create.name = name_at("t", 1, 14);
  create.columns.push_back(ColumnDef{ident_at("a", 2, 3), DataType{}, {}});
  // ON CLUSTER is ignored for CREATE TABLE too; the end stays after column a at 2:4.
  rare_clauses_of(create).on_cluster = ident_at("far", 9, 1);
  EXPECT_EQ(shown(span_of(create)), "1:14-2:4");

  create.partition_of = name_at("parent", 3, 17);
  // The bounds are bare MINVALUE and MAXVALUE, which have no position. The end 3:23 comes from the
  // six letters of parent starting in column 17.
  create.for_values =
      ForValues{ForValues::From{{PartitionBoundValue{PartitionBoundValue::MinValue{}}},
                                {PartitionBoundValue{PartitionBoundValue::MaxValue{}}}}};
  EXPECT_EQ(shown(span_of(create)), "1:14-3:23");
  EXPECT_EQ(shown(span_of(*create.for_values)), "empty");
}

}  // namespace
}  // namespace qsql::testing
