// Spans of DDL statements and their parts: ALTER TABLE operations over parsed
// SQL; column definitions, constraints, options and the CREATE statements
// over trees built here.

#include <gtest/gtest.h>

#include "span_test_support.h"

namespace qsql::testing {
namespace {

const AlterTable& alter_of(const Statement& statement) {
  static const AlterTable kNone;
  if (const auto* alter = std::get_if<Box<AlterTable>>(&statement.kind)) return **alter;
  ADD_FAILURE() << "not ALTER TABLE";
  return kNone;
}

Span whole(const Statement& statement) { return span_of(statement); }
Span first_operation(const Statement& statement) {
  return span_of(alter_of(statement).operations.front());
}
Span second_operation(const Statement& statement) {
  return span_of(alter_of(statement).operations.at(1));
}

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
    {kPostgres, "ALTER TABLE t ENABLE TRIGGER tr, DISABLE ROW LEVEL SECURITY",
     "a trigger by name", first_operation, "1:30-1:32"},
    {kPostgres, "ALTER TABLE t ENABLE TRIGGER tr, DISABLE ROW LEVEL SECURITY",
     "row level security", second_operation, "empty"},
    {kPostgres, "ALTER TABLE t DROP COLUMN IF EXISTS a RESTRICT, DROP b", "DROP COLUMN",
     first_operation, "1:37-1:38"},
    {kPostgres, "ALTER TABLE t SWAP WITH s.ü", "SWAP WITH a multi-byte name", first_operation,
     "1:25-1:28"},
};

TEST(DdlSpans, AlterTableOperationsCountTheirOwnParts) { check_rows(kAlterTableRows); }

IndexColumn index_column(std::string_view name, std::uint32_t line, std::uint32_t column) {
  return IndexColumn{OrderByExpr{column_at(name, line, column), {}, std::nullopt},
                     name_at("far_opclass", 9, 1)};
}

TEST(DdlSpans, KeyConstraintsLeaveOutTheIndexMethodAndOptions) {
  PrimaryKeyConstraint key;
  key.name = ident_at("pk", 1, 12);
  key.index_type = IndexType{IndexType::Custom{ident_at("far_method", 9, 1)}};
  key.columns.push_back(index_column("a", 1, 27));
  key.include.push_back(ident_at("b", 1, 39));
  EXPECT_EQ(shown(span_of(key)), "1:12-1:40");
  EXPECT_EQ(shown(span_of(TableConstraint{key})), "1:12-1:40");

  IndexConstraint index;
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
  key.on_delete_columns.push_back(ident_at("a", 2, 20));
  key.match_kind = ConstraintReferenceMatchKind::Full;
  EXPECT_EQ(shown(span_of(key)), "1:12-2:21");
}

TEST(DdlSpans, AConstraintUsingIndexStopsAtItsNameWhenCharacteristicsFollow) {
  ConstraintUsingIndex constraint{ident_at("pk", 1, 12), ident_at("idx", 1, 40), std::nullopt};
  EXPECT_EQ(shown(span_of(constraint)), "1:12-1:43");
  constraint.characteristics = ConstraintCharacteristics{true, std::nullopt, std::nullopt};
  EXPECT_EQ(shown(span_of(constraint)), "1:12-1:14");
  constraint.name.reset();
  EXPECT_EQ(shown(span_of(constraint)), "1:40-1:43");
}

TEST(DdlSpans, ColumnsCountTheirNameAndOptionsButNotTheirType) {
  ColumnDef column{ident_at("c", 3, 3), DataType{}, {}};
  EXPECT_EQ(shown(span_of(column)), "3:3-3:4");

  ColumnOption generated{ColumnOption::Generated{}};
  std::get<ColumnOption::Generated>(generated.kind).generation_expr = column_at("far", 9, 1);
  column.options.push_back(ColumnOptionDef{std::nullopt, generated});
  EXPECT_EQ(shown(span_of(column)), "3:3-3:4");

  column.options.push_back(ColumnOptionDef{ident_at("nn", 3, 20), ColumnOption{ColumnOption::NotNull{}}});
  EXPECT_EQ(shown(span_of(column)), "3:3-3:22");

  column.options.push_back(
      ColumnOptionDef{std::nullopt, ColumnOption{ColumnOption::Default{column_at("d", 4, 5)}}});
  EXPECT_EQ(shown(span_of(column)), "3:3-4:6");
}

TEST(DdlSpans, OptionsWithTextOnlyCountForNothing) {
  std::vector<SqlOption> options;
  options.push_back(SqlOption{CommentDef{CommentDef::WithEq{"note"}}});
  options.push_back(SqlOption{TablespaceOption{"ts", std::nullopt}});
  EXPECT_EQ(shown(span_of(CreateTableOptions{CreateTableOptions::With{options}})), "empty");
  EXPECT_EQ(shown(span_of(CreateTableOptions{CreateTableOptions::With{}})), "empty");

  options.push_back(SqlOption{SqlOption::KeyValue{ident_at("fillfactor", 1, 20),
                                                  column_at("v", 1, 33)}});
  EXPECT_EQ(shown(span_of(CreateTableOptions{CreateTableOptions::With{options}})), "1:20-1:34");
}

TEST(DdlSpans, AnAlterSchemaOwnerCountsOnlyWhenNamed) {
  EXPECT_EQ(shown(span_of(AlterSchemaOperation{AlterSchemaOperation::OwnerTo{Owner{ident_at("r", 1, 25)}}})),
            "1:25-1:26");
  EXPECT_EQ(shown(span_of(AlterSchemaOperation{AlterSchemaOperation::OwnerTo{Owner{Owner::CurrentUser{}}}})),
            "empty");
}

// ON CLUSTER widens ALTER TABLE but not TRUNCATE.
TEST(DdlSpans, OnClusterCountsForAlterTableOnly) {
  AlterTable alter;
  alter.name = name_at("t", 1, 13);
  alter.on_cluster = ident_at("c1", 1, 26);
  EXPECT_EQ(shown(span_of(alter)), "1:13-1:28");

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
  create.predicate = column_at("p", 2, 7);
  EXPECT_EQ(shown(span_of(create)), "1:14-2:8");
}

TEST(DdlSpans, CreateTableCountsItsNameColumnsAndPartitionParent) {
  CreateTable create;
  create.name = name_at("t", 1, 14);
  create.columns.push_back(ColumnDef{ident_at("a", 2, 3), DataType{}, {}});
  create.on_cluster = ident_at("far", 9, 1);
  EXPECT_EQ(shown(span_of(create)), "1:14-2:4");

  create.partition_of = name_at("parent", 3, 17);
  create.for_values = ForValues{ForValues::From{{PartitionBoundValue{PartitionBoundValue::MinValue{}}},
                                                {PartitionBoundValue{PartitionBoundValue::MaxValue{}}}}};
  EXPECT_EQ(shown(span_of(create)), "1:14-3:23");
  EXPECT_EQ(shown(span_of(*create.for_values)), "empty");
}

}  // namespace
}  // namespace qsql::testing
