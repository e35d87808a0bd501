// The texts of the statement kinds that neither dialect here reads: staged
// files (COPY INTO, LIST, REMOVE, CREATE STAGE), LOAD DATA, CREATE MACRO,
// ATTACH / DETACH of a database file, OPTIMIZE, and the pipe SET stage. No
// parser builds them, so the trees are built by hand, with every optional
// member present and absent.

#include <gtest/gtest.h>

#include "../ast/render_test_support.h"
#include "ast/ast_statements.h"
#include "parser_test_support.h"

// A named namespace: the unity build joins this file with other rendering
// tests that have helpers of the same names.
namespace qsql::render_test::unparsed_statements {

using testing::parse_one;
using testing::postgres;

// The kind comes in by value and is moved on, so a caller that passes a named tree hands over a
// copy. That is what lets a test wrap bare in one row and still use it as the base of another
// tree.
template <class Kind>
Statement statement(Kind kind) {
  return Statement{std::move(kind)};
}

// Gets a query tree for the members that hold one, by parsing the text instead of building the
// tree by hand. The text has to be a query the PostgreSQL dialect reads: the check above the
// return records a failure but does not stop, and the return then takes the Box<Query> alternative
// regardless.
Box<Query> query(std::string_view sql) {
  Result<Statement> parsed = parse_one(postgres(), sql);
  EXPECT_TRUE(parsed.ok()) << sql;
  return std::move(get<Box<Query>>(std::move(parsed).value().kind));
}

// The label goes into the failure message of both modes, so a row can be found without comparing
// its text.
struct Row {
  const char* what;
  Statement statement;
  std::string text;
};

// Both modes are held to one text, so a row fits only a statement whose Pretty form is the same
// single line as its plain form.
void expect_texts(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    EXPECT_EQ(rendered(row.statement), row.text) << row.what;
    EXPECT_EQ(rendered(row.statement, RenderMode::Pretty), row.text) << row.what;
  }
}

// Builds the form written NAME=value. Quoting follows the kind of value, not the option:
// string_value("csv") under TYPE comes out as TYPE='csv', while a Boolean true under PURGE comes
// out as PURGE=true.
KeyValueOption option(std::string name, ValueWithSpan v) {
  return KeyValueOption{std::move(name), KeyValueOptionKind{KeyValueOptionKind::Single{std::move(v)}}};
}

// The lists built through this helper hold one option each, so the Space delimiter does not show
// in any expected text here. A row with two options would be the first to depend on it.
KeyValueOptions options(std::vector<KeyValueOption> list) {
  return KeyValueOptions{std::move(list), KeyValueOptionsDelimiter::Space};
}

// Sets the URL and leaves the other stage parameters at their defaults, which add nothing to the
// text.
StageParamsObject stage_url(std::string url) {
  StageParamsObject params;
  params.url = std::move(url);
  return params;
}

// Without a pattern the optional stays empty and the text ends after the stage name.
FileStagingCommand staged(const char* stage, std::optional<std::string> pattern = {}) {
  return FileStagingCommand{name({stage}), std::move(pattern)};
}

// Covers both directions of the statement: loading a table from a stage, with or without a
// transforming SELECT, and unloading a query into a stage.
TEST(RenderUnparsedStatements, CopyIntoFromStagedFiles) {
  CopyIntoSnowflake bare;
  bare.into = name({"t"});
  bare.from_obj = name({"@st"});

  CopyIntoSnowflake full;
  full.kind = CopyIntoSnowflakeKind::Table;
  full.into = name({"t"});
  // The columns belong to the target, so they are written after the table name and before FROM.
  full.into_columns = std::vector<Ident>{id("a"), id("b")};
  full.from_obj = name({"@st"});
  full.from_obj_alias = id("s");
  // The apostrophe checks escaping: it's must come out as 'it''s'. The file name o'f.csv and the
  // pattern a'b test the same for their members. The stage parameters stand between the stage and
  // its alias, as in FROM @st URL='...' AS s.
  full.stage_params = stage_url("s3://b/it's");
  full.files = std::vector<std::string>{"f1.csv", "o'f.csv"};
  full.pattern = "a'b";
  full.partition = Box<Expr>(col("d"));
  full.file_format = options({option("TYPE", string_value("csv"))});
  full.copy_options = options({option("PURGE", value(Value{Value::Boolean{true}}))});
  // Written bare, without quotes, although it is held as a string like the pattern, which is
  // quoted.
  full.validation_mode = "RETURN_ERRORS";

  CopyIntoSnowflake transformed;
  transformed.into = name({"t"});
  transformed.from_obj = name({"@st"});
  transformed.from_obj_alias = id("a");
  // The first item fills all four members in the order alias, column number, element, new name,
  // and gives a.$1: x AS c. The second has only its number and gives $2. The third is an ordinary
  // select item, z, which shows that both kinds may share one list.
  transformed.from_transformations = std::vector<StageLoadSelectItemKind>{
      {StageLoadSelectItem{id("a"), 1, id("x"), id("c")}},
      {StageLoadSelectItem{std::nullopt, 2, std::nullopt, std::nullopt}},
      {SelectItem{SelectItem::UnnamedExpr{col("z")}}}};
  CopyIntoSnowflake transformed_unaliased = transformed;
  // Drops the alias of the stage but not the one inside the first item, which is a member of its
  // own. So AS a disappears after @st while a.$1 stays.
  transformed_unaliased.from_obj_alias.reset();

  CopyIntoSnowflake unload;
  unload.kind = CopyIntoSnowflakeKind::Location;
  unload.into = name({"@st"});
  unload.from_query = query("SELECT 1");
  // The same member is written differently by kind: for a Location the options stand bare,
  // OVERWRITE=true, where the Table form above wraps them as COPY_OPTIONS=(PURGE=true).
  unload.copy_options = options({option("OVERWRITE", value(Value{Value::Boolean{true}}))});

  expect_texts({
      {"bare", statement(bare), "COPY INTO t FROM @st"},
      {"every member",
       statement(full),
       "COPY INTO t (a, b) FROM @st URL='s3://b/it''s' AS s FILES = ('f1.csv', 'o''f.csv') "
       "PATTERN = 'a''b' PARTITION BY d FILE_FORMAT=(TYPE='csv') COPY_OPTIONS=(PURGE=true) "
       "VALIDATION_MODE = RETURN_ERRORS"},
      // The writer keeps ":" apart from a name, which would read as a placeholder.
      {"transformations, the parenthesis closing after the alias",
       statement(transformed),
       "COPY INTO t FROM (SELECT a.$1: x AS c, $2, z FROM @st AS a)"},
      {"transformations without an alias",
       statement(transformed_unaliased),
       "COPY INTO t FROM (SELECT a.$1: x AS c, $2, z FROM @st)"},
      {"unload: a query, options without their keyword",
       statement(unload),
       "COPY INTO @st FROM (SELECT 1) OVERWRITE=true"},
  });
}

TEST(RenderUnparsedStatements, LoadData) {
  LoadData bare;
  bare.inpath = "/tmp/x";
  bare.table_name = name({"t"});
  // Starts from the bare tree, so the table name carries over and the path is replaced below.
  LoadData full = bare;
  full.local = true;
  full.overwrite = true;
  full.inpath = "/tmp/it's";
  // A partition entry may be an assignment or a bare column, giving PARTITION (a = 1, b).
  full.partitioned = std::vector<Expr>{eq(col("a"), num("1")), col("b")};
  // The member order is the reverse of the text order: the serde comes first in the initializer,
  // but INPUTFORMAT 'fmt' is written before SERDE 'serde'. Swapping the two arguments would swap
  // the expected literals.
  full.table_format = HiveLoadDataFormat{str("serde"), str("fmt")};
  LoadData empty_partition = bare;
  // A list that is present but empty must write no PARTITION clause, the same text as an absent
  // one. The empty macro arguments and the empty ZORDER list below behave differently and keep
  // their parentheses.
  empty_partition.partitioned = std::vector<Expr>{};

  expect_texts({
      {"bare", statement(bare), "LOAD DATA INPATH '/tmp/x' INTO TABLE t"},
      {"every member",
       statement(full),
       "LOAD DATA LOCAL INPATH '/tmp/it''s' OVERWRITE INTO TABLE t PARTITION (a = 1, b) "
       "INPUTFORMAT 'fmt' SERDE 'serde'"},
      {"an empty partition list", statement(empty_partition),
       "LOAD DATA INPATH '/tmp/x' INTO TABLE t"},
  });
}

// Both commands hold the same FileStagingCommand, so they differ only in the keyword. Here
// PATTERN= has no spaces around the sign, unlike PATTERN = in COPY INTO.
TEST(RenderUnparsedStatements, StagedFileCommands) {
  expect_texts({
      {"LIST", statement(List{staged("@st")}), "LIST @st"},
      {"LIST with a pattern", statement(List{staged("@st", "x'.*")}),
       "LIST @st PATTERN='x''.*'"},
      {"REMOVE", statement(Remove{staged("@st")}), "REMOVE @st"},
      {"REMOVE with a pattern", statement(Remove{staged("@st", ".*")}),
       "REMOVE @st PATTERN='.*'"},
  });
}

TEST(RenderUnparsedStatements, CreateStage) {
  CreateStage bare;
  bare.name = name({"s"});
  // Every optional clause is filled to fix their order: URL, DIRECTORY, FILE_FORMAT, COPY_OPTIONS,
  // COMMENT. The modifiers go to two places, OR REPLACE TEMPORARY before STAGE and IF NOT EXISTS
  // after it.
  CreateStage full;
  full.or_replace = true;
  full.temporary = true;
  full.if_not_exists = true;
  full.name = name({"s"});
  full.stage_params = stage_url("s3://b");
  full.directory_table_params = options({option("ENABLE", value(Value{Value::Boolean{true}}))});
  full.file_format = options({option("TYPE", string_value("csv"))});
  full.copy_options = options({option("ON_ERROR", string_value("skip"))});
  full.comment = "it's";

  expect_texts({
      {"bare", statement(bare), "CREATE STAGE s"},
      {"every member",
       statement(full),
       "CREATE OR REPLACE TEMPORARY STAGE IF NOT EXISTS s URL='s3://b' DIRECTORY=(ENABLE=true) "
       "FILE_FORMAT=(TYPE='csv') COPY_OPTIONS=(ON_ERROR='skip') COMMENT='it''s'"},
  });
}

TEST(RenderUnparsedStatements, CreateMacro) {
  // No argument list at all, which is not the same as an empty one: this writes m, while the empty
  // vector set below writes m().
  CreateMacro no_args{false, false, name({"m"}), std::nullopt,
                                 MacroDefinition{col("x")}};
  CreateMacro empty_args = no_args;
  empty_args.args = std::vector<MacroArg>{};
  // The two leading flags are OR REPLACE and TEMPORARY. An argument with a default is written with
  // :=, so b with 2 becomes b := 2, and one without is just its name.
  CreateMacro full{true, true, name({"m"}),
                              std::vector<MacroArg>{{id("a"), std::nullopt}, {id("b"), num("2")}},
                              MacroDefinition{binary(col("a"), {BinaryOperator::Plus{}}, col("b"))}};
  // A table macro puts TABLE before its query and adds no parentheses around it.
  CreateMacro table{false, false, name({"m"}), std::vector<MacroArg>{{id("a"), std::nullopt}},
                               MacroDefinition{MacroDefinition::Table{query("SELECT 1")}}};

  expect_texts({
      {"no argument list", statement(no_args), "CREATE MACRO m AS x"},
      {"an empty argument list", statement(empty_args), "CREATE MACRO m() AS x"},
      {"every member", statement(full),
       "CREATE OR REPLACE TEMPORARY MACRO m(a, b := 2) AS a + b"},
      {"a table macro", statement(table), "CREATE MACRO m(a) AS TABLE SELECT 1"},
  });
}

TEST(RenderUnparsedStatements, AttachAndDetachDatabaseFiles) {
  // The file name is an identifier whose quote character is the apostrophe, which is why it prints
  // as 'f.db' while the alias d prints bare.
  AttachDuckDBDatabase bare{false, false, id("f.db", '\''), std::nullopt, {}};
  // READ_ONLY has three states: no value writes the word alone, and true or false is written after
  // it. Listing them together shows that an explicit false is not dropped.
  AttachDuckDBDatabase full{
      true, true, id("f.db", '\''), id("d"),
      std::vector<AttachDuckDBDatabaseOption>{
          {AttachDuckDBDatabaseOption::ReadOnly{std::nullopt}},
          {AttachDuckDBDatabaseOption::ReadOnly{true}},
          {AttachDuckDBDatabaseOption::ReadOnly{false}},
          {AttachDuckDBDatabaseOption::Type{id("sqlite")}}}};

  expect_texts({
      {"ATTACH bare", statement(bare), "ATTACH 'f.db'"},
      {"ATTACH with every member", statement(full),
       "ATTACH DATABASE IF NOT EXISTS 'f.db' AS d (READ_ONLY, READ_ONLY true, READ_ONLY false, "
       "TYPE sqlite)"},
      {"DETACH bare", statement(DetachDuckDBDatabase{false, false, id("d")}),
       "DETACH d"},
      {"DETACH with every member",
       statement(DetachDuckDBDatabase{true, true, id("d")}),
       "DETACH DATABASE IF EXISTS d"},
  });
}

TEST(RenderUnparsedStatements, Optimize) {
  OptimizeTable bare;
  bare.name = name({"t"});
  // Fills every clause at once to fix their order, from ON CLUSTER through PART, FINAL,
  // DEDUPLICATE and WHERE to ZORDER BY.
  OptimizeTable full;
  full.name = name({"db", "t"});
  full.has_table_keyword = true;
  full.on_cluster = id("c");
  full.partition = Partition{Partition::Part{num("1")}};
  full.include_final = true;
  full.deduplicate = Deduplicate{Deduplicate::ByExpression{col("a")}};
  full.predicate = eq(col("a"), num("1"));
  full.zorder = std::vector<Expr>{col("a"), col("b")};
  OptimizeTable deduplicate_all = bare;
  // All writes the keyword alone, whereas ByExpression adds BY and the expression.
  deduplicate_all.deduplicate = Deduplicate{Deduplicate::All{}};
  OptimizeTable empty_zorder = bare;
  // A present but empty list still writes ZORDER BY (), so presence decides here and not the
  // number of entries.
  empty_zorder.zorder = std::vector<Expr>{};

  expect_texts({
      {"bare", statement(bare), "OPTIMIZE t"},
      {"every member", statement(full),
       "OPTIMIZE TABLE db.t ON CLUSTER c PART 1 FINAL DEDUPLICATE BY a WHERE a = 1 "
       "ZORDER BY (a, b)"},
      {"DEDUPLICATE alone", statement(deduplicate_all), "OPTIMIZE t DEDUPLICATE"},
      {"an empty ZORDER list", statement(empty_zorder), "OPTIMIZE t ZORDER BY ()"},
  });
}

// The stages are appended to a parsed query in the order they must be written, each after its own
// |>. The second assignment has a qualified target, t.b, to show that the whole name is written.
// This compares a query, not a Statement, so it does not go through expect_texts.
TEST(RenderUnparsedStatements, PipeSetStage) {
  Box<Query> piped = query("SELECT 1");
  piped->pipe_operators.push_back(PipeOperator{PipeOperator::Set{std::vector<Assignment>{
      {AssignmentTarget{AssignmentTarget::ColumnName{name({"a"})}}, num("1")},
      {AssignmentTarget{AssignmentTarget::ColumnName{name({"t", "b"})}}, col("c")}}}});
  piped->pipe_operators.push_back(PipeOperator{PipeOperator::Where{col("x")}});
  EXPECT_EQ(rendered(*piped), "SELECT 1 |> SET a = 1, t.b = c |> WHERE x");
}

}  // namespace qsql::render_test::unparsed_statements
