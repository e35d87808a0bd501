// INSERT (and MySQL's REPLACE, which comes through it): the target, its
// columns and source, SETTINGS and FORMAT, ON CONFLICT or ON DUPLICATE KEY
// UPDATE, RETURNING; and INSERT ... DIRECTORY.

#include "ast/ast_statements.h"
#include "ast/dml.h"
#include "ast/query_items.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/dml/dml.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/parser_combinators.h"
#include "parser/queries/queries.h"
#include "parser/queries/query_clauses.h"

namespace qsql {

namespace {

// These are alternatives: parse_insert reads at most one of them, for MySQL only, and before
// IGNORE.
constexpr std::array kInsertPriorities = {
    phrase(MysqlInsertPriority::LowPriority, Keyword::LOW_PRIORITY),
    phrase(MysqlInsertPriority::Delayed, Keyword::DELAYED),
    phrase(MysqlInsertPriority::HighPriority, Keyword::HIGH_PRIORITY),
};

// Starts after DIRECTORY, with the two flags that parse_insert read on the way there. The path and
// the source query are required, the STORED AS format is not. The result is a statement kind of
// its own, not an Insert.
Result<Statement> parse_insert_directory(Parser& p, bool overwrite, bool local) {
  Directory directory;
  directory.overwrite = overwrite;
  directory.local = local;
  directory.path = TRY(parse_literal_string(p));
  if (p.parse_keywords({Keyword::STORED, Keyword::AS})) {
    directory.file_format = TRY(parse_file_format(p));
  }
  directory.source = TRY(parse_query_with_stack_check(p));
  return Statement{Box<Directory>(std::move(directory))};
}

// PostgreSQL's alias of the target; a word that cannot be one is left unread.
Result<std::optional<TableAliasWithoutColumns>> parse_target_alias(Parser& p) {
  using Alias = std::optional<TableAliasWithoutColumns>;
  const Token& next = p.peek_token_ref().token;
  // These words begin the source of the insert and must be ruled out before an identifier is
  // tried: in INSERT INTO t SELECT 1 the word SELECT has to stay for parse_insert_rows.
  for (Keyword keyword : {Keyword::SELECT, Keyword::WITH, Keyword::DEFAULT, Keyword::VALUES}) {
    if (next.is_keyword(keyword)) return Alias();
  }
  // After AS a name is required and a bad one is an error, while without AS a failed attempt just
  // means no alias. The flag in the result records whether AS was written.
  if (p.parse_keyword(Keyword::AS)) return Alias({true, TRY(parse_identifier(p))});
  TRY_ASSIGN(std::optional<Ident> alias, p.maybe_parse(parse_identifier));
  if (!alias) return Alias();
  return Alias({false, std::move(*alias)});
}

// Serves INSERT ... SET, ON CONFLICT DO UPDATE SET and ON DUPLICATE KEY UPDATE alike.
Result<std::vector<Assignment>> parse_assignments(Parser& p) {
  return p.parse_comma_separated(parse_assignment, p.options().trailing_commas);
}

// Starts after ON CONFLICT. The target is optional: if neither ON CONSTRAINT nor a parenthesis
// follows, `conflict_target` stays unset and DO has to come next.
Result<OnConflict> parse_on_conflict(Parser& p) {
  OnConflict on_conflict;
  if (p.parse_keywords({Keyword::ON, Keyword::CONSTRAINT})) {
    on_conflict.conflict_target =
        ConflictTarget{ConflictTarget::OnConstraint{TRY(parse_object_name(p, false, false))}};
  } else if (p.peek_token_ref().token.kind == TokenKind::LParen) {
    on_conflict.conflict_target =
        ConflictTarget{ConflictTarget::Columns{TRY(parse_parenthesized_column_list(p, true, false))}};
  }
  TRY(p.expect_keyword_is(Keyword::DO));
  if (p.parse_keyword(Keyword::NOTHING)) {
    on_conflict.action = Box<OnConflictAction>(OnConflictAction{OnConflictAction::DoNothing{}});
    return on_conflict;
  }
  TRY(p.expect_keyword_is(Keyword::UPDATE));
  TRY(p.expect_keyword_is(Keyword::SET));
  DoUpdate update;
  update.assignments = TRY(parse_assignments(p));
  // The condition belongs to DO UPDATE alone; DO NOTHING has already returned, so a WHERE after it
  // is not read here.
  if (p.parse_keyword(Keyword::WHERE)) update.selection = TRY(parse_expr(p));
  on_conflict.action = Box<OnConflictAction>(OnConflictAction{std::move(update)});
  return on_conflict;
}

// A missing ON gives none, but once ON is taken the clause is settled: anything other than
// CONFLICT or DUPLICATE KEY UPDATE is an error.
Result<std::optional<OnInsert>> parse_on_insert(Parser& p) {
  if (!p.parse_keyword(Keyword::ON)) return std::optional<OnInsert>();
  if (p.parse_keyword(Keyword::CONFLICT)) {
    return std::optional<OnInsert>(OnInsert{TRY(parse_on_conflict(p))});
  }
  TRY(p.expect_keyword_is(Keyword::DUPLICATE));
  TRY(p.expect_keyword_is(Keyword::KEY));
  TRY(p.expect_keyword_is(Keyword::UPDATE));
  return std::optional<OnInsert>(OnInsert{OnInsert::DuplicateKeyUpdate{TRY(parse_assignments(p))}});
}

// The columns, partition, OUTPUT clause and the rows of an INSERT that does
// not insert DEFAULT VALUES.
Result<void> parse_insert_rows(Parser& p, Insert& insert) {
  const std::array<const Token*, 2> next = p.peek_tokens();
  // One token is not enough to tell a column list from a source in parentheses. In INSERT INTO t
  // (SELECT 1) the parenthesis must stay unread for the query parser, so columns and partition are
  // skipped; in INSERT INTO t (a) SELECT 1 the second token is a, and the columns are read.
  if (!(next[0]->kind == TokenKind::LParen && next[1]->is_keyword(Keyword::SELECT))) {
    if (next[0]->kind == TokenKind::LParen) {
      insert.columns = TRY(parse_parenthesized_qualified_column_list(p, 
          true, p.is_dialect(DialectTypeId::MySql)));
    }
    insert.partitioned = TRY(parse_insert_partition(p));
  }
  insert.output = TRY(parse_output_clause(p));
  const Token& source = p.peek_token_ref().token;
  // FORMAT or SETTINGS in place of the rows means an insert without a source. The word is only
  // peeked at, because parse_insert reads both clauses itself.
  if (source.is_keyword(Keyword::FORMAT) || source.is_keyword(Keyword::SETTINGS)) return {};
  // Assignments and a source query exclude each other: SET fills the first, and everything else
  // has to read as a query.
  if (p.dialect().supports_insert_set() && p.parse_keyword(Keyword::SET)) {
    insert.assignments = TRY(parse_assignments(p));
  } else {
    insert.source = TRY(parse_query_with_stack_check(p));
  }
  return {};
}

}  // namespace

Result<TableObject> parse_table_object(Parser& p) {
  // The dialect is asked first, so that where table functions are not supported FUNCTION stays
  // unread and goes to the table name below.
  if (p.dialect().supports_insert_table_function() && p.parse_keyword(Keyword::FUNCTION)) {
    TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
    return TableObject{TableObject::TableFunction{Box<Function>(TRY(parse_function_call(p, std::move(name))))}};
  }
  const std::array<const Token*, 2> next = p.peek_tokens();
  // Only "(" followed by WITH or SELECT makes the target a query, hence the look at two tokens
  // before anything is consumed.
  if (p.dialect().supports_insert_target_query() && next[0]->kind == TokenKind::LParen &&
      (next[1]->is_keyword(Keyword::WITH) || next[1]->is_keyword(Keyword::SELECT))) {
    TRY(p.expect_token(TokenKind::LParen));
    TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check(p));
    TRY(p.expect_token(TokenKind::RParen));
    return TableObject{TableObject::TableQuery{std::move(query)}};
  }
  return TableObject{TableObject::TableName{TRY(parse_object_name(p, false, false))}};
}

// Values that do not read as expressions are left to the rest of the
// statement.
Result<InputFormatClause> parse_input_format_clause(Parser& p) {
  TRY_ASSIGN(Ident ident, parse_identifier(p));
  TRY_ASSIGN(std::optional<std::vector<Expr>> values, p.maybe_parse([](Parser& p) {
               return p.parse_comma_separated([](Parser& q) { return parse_expr(q); },
                                              p.options().trailing_commas);
             }));
  // Values that failed to read and values that were never written look the same here: both give an
  // empty list.
  return InputFormatClause{std::move(ident), values ? std::move(*values) : std::vector<Expr>{}};
}

// Reads the clauses in the order in which they are written, so the order of these calls is the
// grammar and moving one changes what is accepted. INSERT itself is already taken and comes in as
// `insert_token`. Most steps are optional and leave the position alone when their word is missing.
Result<Statement> parse_insert(Parser& p, TokenWithSpan insert_token) {
  Insert insert;
  insert.insert_token = std::move(insert_token);
  insert.optimizer_hints = parse_optimizer_hints(p);
  insert.or_ = parse_conflict_resolution(p);
  if (p.is_dialect(DialectTypeId::MySql)) {
    insert.priority = parse_keyword_phrase(p, kInsertPriorities);
    insert.ignore = p.parse_keyword(Keyword::IGNORE);
  }
  insert.overwrite = p.parse_keyword(Keyword::OVERWRITE);
  insert.into = p.parse_keyword(Keyword::INTO);
  // LOCAL belongs to DIRECTORY alone. Read before a table and dropped, it would
  // turn a table named INTO or LOCAL into INSERT's own word when written back.
  if (p.parse_keyword(Keyword::LOCAL)) {
    TRY(p.expect_keyword_is(Keyword::DIRECTORY));
    return parse_insert_directory(p, insert.overwrite, true);
  }
  if (p.parse_keyword(Keyword::DIRECTORY)) {
    return parse_insert_directory(p, insert.overwrite, false);
  }
  insert.has_table_keyword = p.parse_keyword(Keyword::TABLE);
  insert.table = TRY(parse_table_object(p));
  if (p.dialect().supports_insert_table_alias()) insert.table_alias = TRY(parse_target_alias(p));
  // DEFAULT VALUES stands in for columns, partition, OUTPUT and rows together, so all of those
  // fields stay empty.
  if (!p.parse_keywords({Keyword::DEFAULT, Keyword::VALUES})) TRY(parse_insert_rows(p, insert));
  if (p.dialect().supports_insert_format()) {
    // SETTINGS is read before FORMAT, so the two are accepted in that order only.
    if (p.dialect().supports_settings() && p.parse_keyword(Keyword::SETTINGS)) {
      insert.settings = TRY(p.parse_comma_separated(parse_setting, p.options().trailing_commas));
    }
    if (p.parse_keyword(Keyword::FORMAT)) insert.format_clause = TRY(parse_input_format_clause(p));
  }
  // The row alias stands between the rows and the ON clause, as in VALUES (1, 2) AS new(a, b) ON
  // DUPLICATE KEY UPDATE, and so has to be read before parse_on_insert.
  if (p.is_dialect(DialectTypeId::MySql) && p.parse_keyword(Keyword::AS)) {
    InsertAliases aliases;
    aliases.row_alias = TRY(parse_object_name(p, false, false));
    aliases.col_aliases = TRY(parse_parenthesized_column_list(p, false, false));
    insert.insert_alias = std::move(aliases);
  }
  insert.on = TRY(parse_on_insert(p));
  if (p.parse_keyword(Keyword::RETURNING)) {
    // These items have their own field, apart from the OUTPUT clause that parse_insert_rows reads
    // ahead of the rows.
    insert.returning = TRY(parse_projection(p, p.options().trailing_commas));
  }
  return Statement{Box<Insert>(std::move(insert))};
}

}  // namespace qsql
