// The variants of CREATE TABLE with parsers of their own: EXTERNAL tables
// whose data lives elsewhere, SNAPSHOT tables cloned from another table, and
// VIRTUAL tables served by a module.

#include "ast/ast_statements.h"
#include "ast/create_table_builder.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// TBLPROPERTIES ( ... ), else OPTIONS ( ... ), else none.
Result<CreateTableOptions> parse_external_table_options(Parser& p) {
  // An empty result moves on to OPTIONS, so at most one of the two lists ends up in the statement.
  TRY_ASSIGN(std::vector<SqlOption> properties, parse_options(p, Keyword::TBLPROPERTIES));
  if (!properties.empty()) return CreateTableOptions{CreateTableOptions::TableProperties{std::move(properties)}};
  // The word is only peeked at because parse_options is given the keyword to read itself. Once
  // OPTIONS is seen the Options form is returned even if its list is empty, unlike TBLPROPERTIES
  // above.
  if (p.peek_token_ref().token.is_keyword(Keyword::OPTIONS)) {
    return CreateTableOptions{CreateTableOptions::Options{TRY(parse_options(p, Keyword::OPTIONS))}};
  }
  return CreateTableOptions{};
}

}  // namespace

// Entered with EXTERNAL taken and TABLE still to come. The clauses are read in a fixed order:
// name, columns, PARTITIONED BY, storage clauses, WITH CONNECTION, then table options. Only the
// storage clauses may change places among themselves.
Result<Statement> parse_create_external_table(Parser& p, bool or_replace) {
  TRY(p.expect_keyword_is(Keyword::TABLE));
  const bool if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  // The pair holds the columns first and the table constraints second. Both are empty when no
  // parenthesis follows the name.
  TRY_ASSIGN(auto elements, parse_columns(p));
  TRY_ASSIGN(HiveDistributionStyle distribution, parse_hive_distribution(p));
  TRY_ASSIGN(std::optional<HiveFormat> formats, parse_hive_formats(p));
  // File format and location are stored twice: inside the HiveFormat and as fields of the table
  // itself. STORED AS PARQUET LOCATION 'x' sets file_format and location here, and hive_formats
  // still carries both.
  std::optional<FileFormat> file_format;
  std::optional<std::string> location;
  if (formats) {
    if (formats->storage) {
      // The INPUTFORMAT and OUTPUTFORMAT pair has no single format name, so file_format stays
      // empty for it and the pair is found in hive_formats alone.
      if (const auto* named = get_if<HiveIOFormat::FileFormat>(&formats->storage->kind)) {
        file_format = named->format;
      }
    }
    // Copied and not moved, because formats is handed on whole to hive_formats below.
    location = formats->location;
  }
  std::optional<ObjectName> connection;
  // This has to come after parse_hive_formats, which handles the other clause that begins with
  // WITH.
  if (p.parse_keywords({Keyword::WITH, Keyword::CONNECTION})) connection = TRY(parse_object_name(p, false, false));
  TRY_ASSIGN(CreateTableOptions options, parse_external_table_options(p));
  return CreateTableBuilder(std::move(name))
      .or_replace(or_replace)
      .external(true)
      .if_not_exists(if_not_exists)
      .columns(std::move(elements.first))
      .constraints(std::move(elements.second))
      .hive_distribution(std::move(distribution))
      .hive_formats(std::move(formats))
      .file_format(file_format)
      .location(std::move(location))
      .with_connection(std::move(connection))
      .table_options(std::move(options))
      .build();
}

Result<Statement> parse_create_snapshot_table(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::SNAPSHOT));
  TRY(p.expect_keyword_is(Keyword::TABLE));
  const bool if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  TRY_ASSIGN(ObjectName name, parse_object_name(p, true, false));
  // The source table is mandatory: a snapshot without CLONE is an error.
  TRY(p.expect_keyword_is(Keyword::CLONE));
  TRY_ASSIGN(ObjectName clone, parse_object_name(p, true, false));
  std::optional<TableVersion> version;
  // The point in time belongs to the cloned table and may be any expression. Without the phrase,
  // version stays empty.
  if (p.parse_keywords({Keyword::FOR, Keyword::SYSTEM_TIME, Keyword::AS, Keyword::OF})) {
    version = TableVersion{TableVersion::ForSystemTimeAsOf{TRY(parse_expr(p))}};
  }
  // Stays at its default when no OPTIONS follows, and is passed to the builder either way.
  CreateTableOptions options;
  if (p.peek_token_ref().token.is_keyword(Keyword::OPTIONS)) {
    options = CreateTableOptions{CreateTableOptions::Options{TRY(parse_options(p, Keyword::OPTIONS))}};
  }
  return CreateTableBuilder(std::move(name))
      .snapshot(true)
      .if_not_exists(if_not_exists)
      .clone(std::move(clone))
      .version(std::move(version))
      .table_options(std::move(options))
      .build();
}

Result<Statement> parse_create_virtual_table(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::TABLE));
  CreateVirtualTable table;
  // The fields are filled straight from the input, so these lines must stay in the order of the
  // grammar: IF NOT EXISTS, name, USING, module, arguments.
  table.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  table.name = TRY(parse_object_name(p, false, false));
  // USING is required, so a virtual table cannot be parsed without naming its module.
  TRY(p.expect_keyword_is(Keyword::USING));
  table.module_name = TRY(parse_identifier(p));
  table.module_args = TRY(parse_parenthesized_column_list(p, false, false));
  return Statement{Box<CreateVirtualTable>(std::move(table))};
}

}  // namespace qsql
