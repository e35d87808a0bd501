// Which fields the forms fill, where the rendering alone would not tell.
TEST(DataModification, InsertFillsItsFields) {
  Result<Statement> parsed = parse_one(postgres(), "INSERT INTO t DEFAULT VALUES");
  // This has to be an assertion rather than an expectation: the lines below read parsed.value(),
  // and a failed parse leaves no statement there to read.
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const Insert& insert = *std::get<Box<Insert>>(parsed.value().kind);
  EXPECT_TRUE(insert.into);
  EXPECT_TRUE(insert.columns.empty());
  // DEFAULT VALUES leaves no body in the tree; the absent source is what stands for it.
  EXPECT_FALSE(insert.source.has_value());
  EXPECT_FALSE(insert.output.has_value());

  struct AliasRow {
    std::string_view sql;
    std::optional<TableAliasWithoutColumns> alias;
  };
  // x is at column 18 in the first row and column 15 in the second, yet both expect this one
  // identifier with a default Span, so the comparison counts on identifier equality not depending
  // on positions.
  const Ident x{"x", std::nullopt, Span{}};
  const AliasRow rows[] = {
      {"INSERT INTO t AS x (a) VALUES (1)", TableAliasWithoutColumns{true, x}},
      {"INSERT INTO t x VALUES (1)", TableAliasWithoutColumns{false, x}},
      {"INSERT INTO t (a) VALUES (1)", std::nullopt},
  };
  for (const AliasRow& row : rows) {
    Result<Statement> aliased = parse_one(postgres(), row.sql);
    ASSERT_TRUE(aliased.ok()) << row.sql << ": " << error_text(aliased);
    // The alias is compared as an optional, so the nullopt row fails if an alias was taken, and
    // the flag tells AS x from a bare x.
    EXPECT_EQ(std::get<Box<Insert>>(aliased.value().kind)->table_alias, row.alias) << row.sql;
  }
}

TEST(DataModification, MySqlInsertFormsAreMySqlOnly) {
  Result<Statement> parsed = parse_one(mysql(), "INSERT LOW_PRIORITY IGNORE INTO t SET a = 1");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const Insert& insert = *std::get<Box<Insert>>(parsed.value().kind);
  EXPECT_EQ(insert.priority, MysqlInsertPriority::LowPriority);
  EXPECT_TRUE(insert.ignore);
  EXPECT_EQ(insert.assignments.size(), 1u);
  // SET a = 1 is stored as an assignment and not turned into a one-row VALUES body, so the source
  // stays absent.
  EXPECT_FALSE(insert.source.has_value());
  Result<Statement> row_alias = parse_one(mysql(), "INSERT INTO t VALUES (1) AS new ON DUPLICATE KEY UPDATE a = new.a");
  ASSERT_TRUE(row_alias.ok()) << error_text(row_alias);
  const auto& aliases = std::get<Box<Insert>>(row_alias.value().kind)->insert_alias;
  ASSERT_TRUE(aliases.has_value());
  // AS new names no columns, so the alias is present while its column list is empty.
  EXPECT_EQ(aliases->col_aliases, std::vector<Ident>{});
}

TEST(DataModification, MergeClausesKeepTheirKinds) {
  Result<Statement> parsed = parse_one(
      postgres(),
      "MERGE INTO t USING s ON t.id = s.id WHEN MATCHED AND s.flag THEN UPDATE SET * WHERE t.v < s.v "
      "DELETE WHERE s.gone WHEN NOT MATCHED BY SOURCE THEN DELETE WHEN NOT MATCHED THEN INSERT *");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const Merge& merge = *std::get<Box<Merge>>(parsed.value().kind);
  // Stops the test on a wrong count, since the lines below index clauses 0 to 2.
  ASSERT_EQ(merge.clauses.size(), 3u);
  EXPECT_EQ(merge.clauses[0].clause_kind, MergeClauseKind::Matched);
  const auto& update = std::get<MergeUpdateExpr>(merge.clauses[0].action.kind);
  EXPECT_TRUE(std::holds_alternative<MergeUpdateKind::Wildcard>(update.kind.kind));
  // One clause carries two conditions: t.v < s.v belongs to the update, and s.gone, after DELETE,
  // to the delete.
  EXPECT_TRUE(update.update_predicate.has_value());
  EXPECT_TRUE(update.delete_predicate.has_value());
  EXPECT_EQ(merge.clauses[1].clause_kind, MergeClauseKind::NotMatchedBySource);
  EXPECT_EQ(merge.clauses[2].clause_kind, MergeClauseKind::NotMatched);
  const auto& insert = std::get<MergeInsertExpr>(merge.clauses[2].action.kind);
  EXPECT_TRUE(std::holds_alternative<MergeInsertKind::Wildcard>(insert.kind.kind));
  EXPECT_TRUE(insert.columns.empty());
}

// Pretty mode breaks the clause bodies onto indented lines.
TEST(DataModification, PrettyLayout) {
  struct Row {
    std::string_view sql;
    std::string_view pretty;
  };
  // The target stays on the UPDATE line but moves to a line of its own below DELETE FROM.
  const Row rows[] = {
      {"UPDATE t SET a = 1, b = 2 WHERE c = 3 RETURNING a",
       "UPDATE t\nSET\n  a = 1,\n  b = 2\nWHERE\n  c = 3\nRETURNING\n  a"},
      {"DELETE FROM t USING u WHERE t.id = u.id LIMIT 5",
       "DELETE FROM\n  t\nUSING\n  u\nWHERE\n  t.id = u.id\nLIMIT\n  5"},
  };
  for (const Row& row : rows) {
    Result<Statement> parsed = parse_one(postgres(), row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    EXPECT_EQ(render(parsed.value(), RenderMode::Pretty).value(), row.pretty) << row.sql;
  }
}
