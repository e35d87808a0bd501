// CREATE TABLE from the word after TABLE: each clause is looked for once, at
// its own place in one fixed order, so a clause written out of order ends the
// statement before it.

#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "ast/create_table_builder.h"
#include "parser/common/common.h"
#include "parser/ddl/create_table_clauses.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/queries/queries.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// Reads CREATE TABLE by passing one CreateTableBuilder through a row of stages. parse_create_table
// makes the builder from the name and the flags it is given, then parse_definition, parse_storage
// and parse_tail add their clauses in that order, and the query comes last. The stages change the
// caller's builder through a reference: each setter is called on the moved builder and its result
// assigned back, so a step that left out the assignment would lose the table built so far. The
// first error ends the whole statement.
Result<std::optional<CreateTableLikeKind>> parse_like(Parser& p) {
  using MaybeLike = std::optional<CreateTableLikeKind>;
  if (p.dialect().supports_create_table_like_parenthesized() &&
      p.consume_token(TokenKind::LParen)) {
    if (!p.parse_keyword(Keyword::LIKE)) {
      // The parenthesis may instead open the column list, as in (id INT), so it is handed back for
      // parse_columns to read.
      p.prev_token();
      return MaybeLike();
    }
    CreateTableLike like;
    like.name = TRY(parse_object_name(p, false, false));
    // With neither pair of words the defaults stay unset, which keeps "not written" apart from
    // EXCLUDING DEFAULTS.
    if (p.parse_keywords({Keyword::INCLUDING, Keyword::DEFAULTS})) {
      like.defaults = CreateTableLikeDefaults::Including;
    } else if (p.parse_keywords({Keyword::EXCLUDING, Keyword::DEFAULTS})) {
      like.defaults = CreateTableLikeDefaults::Excluding;
    }
    TRY(p.expect_token(TokenKind::RParen));
    return MaybeLike(CreateTableLikeKind{CreateTableLikeKind::Parenthesized{std::move(like)}});
  }
  if (!p.parse_one_of_keywords({Keyword::LIKE, Keyword::ILIKE})) return MaybeLike();
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  // The form without parentheses does not look for INCLUDING or EXCLUDING, so its defaults are
  // always empty.
  return MaybeLike(
      CreateTableLikeKind{CreateTableLikeKind::Plain{CreateTableLike{std::move(name), {}}}});
}

// The clause is one expression, or a parenthesized list: an expression read
// whole that is a group in parentheses is the list, so that (a) + 1 is one
// expression and (a) a list of one. MySQL's a && b, which the tree keeps in
// parentheses, is written back as a group too, and so is read as the list.
Result<OneOrManyWithParens> parse_table_order_by(Parser& p) {
  // An empty () holds no expression for parse_expr to read, so it is recognised by looking two
  // tokens ahead and becomes an empty list.
  if (p.peek_token_ref().token.kind == TokenKind::LParen &&
      p.peek_nth_token_ref(1).token.kind == TokenKind::RParen) {
    p.skip_next_token();
    p.skip_next_token();
    return OneOrManyWithParens{OneOrManyWithParens::Many{}};
  }
  TRY_ASSIGN(Expr expr, parse_expr(p));
  if (auto* group = get_if<Expr::Nested>(&expr.kind)) {
    std::vector<Expr> one;
    one.push_back(std::move(*group->expr));
    return OneOrManyWithParens{OneOrManyWithParens::Many{std::move(one)}};
  }
  // (a, b) arrives as a Tuple and gives up its elements as the list, while a + b matches neither
  // test and becomes One.
  if (auto* list = get_if<Expr::Tuple>(&expr.kind)) {
    return OneOrManyWithParens{OneOrManyWithParens::Many{std::move(list->exprs)}};
  }
  return OneOrManyWithParens{OneOrManyWithParens::One{std::move(expr)}};
}

// Only the two-word actions fit this table; DROP is a single word and is tested separately in
// parse_on_commit.
constexpr std::array kOnCommitActions = {
    std::pair{std::array{Keyword::DELETE, Keyword::ROWS}, OnCommit::DeleteRows},
    std::pair{std::array{Keyword::PRESERVE, Keyword::ROWS}, OnCommit::PreserveRows},
};

Result<OnCommit> parse_on_commit(Parser& p) {
  for (const auto& [words, action] : kOnCommitActions) {
    // The words are taken together or not at all, so a failed try leaves the same token for the
    // next entry and for DROP.
    if (p.parse_keywords(words)) return action;
  }
  if (p.parse_keyword(Keyword::DROP)) return OnCommit::Drop;
  return p.error_before_next_token("Expecting DELETE ROWS, PRESERVE ROWS or DROP");
}

Result<DistStyle> parse_dist_style(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  const std::optional<Word> word = token.token.word();
  // A token that is no word, such as a number, counts as NoKeyword and so reaches the same error
  // as an unknown word.
  switch (word ? word->keyword : Keyword::NoKeyword) {
    case Keyword::AUTO: return DistStyle::Auto;
    case Keyword::EVEN: return DistStyle::Even;
    case Keyword::KEY: return DistStyle::Key;
    case Keyword::ALL: return DistStyle::All;
    default: return p.expected("AUTO, EVEN, KEY, or ALL", token);
  }
}

// Returns none unless WITH DATA or WITH NO DATA follows. A WITH that starts something else stays
// unread, because each phrase is matched whole.
std::optional<WithData> parse_with_data(Parser& p) {
  WithData with_data;
  if (p.parse_keywords({Keyword::WITH, Keyword::DATA})) {
    with_data.data = true;
  } else if (p.parse_keywords({Keyword::WITH, Keyword::NO, Keyword::DATA})) {
    with_data.data = false;
  } else {
    return std::nullopt;
  }
  // Looked for only after one of the phrases above. WITH NO DATA AND STATISTICS gives data false
  // and statistics true; with no AND part, statistics keeps its initial state.
  if (p.parse_keywords({Keyword::AND, Keyword::STATISTICS})) {
    with_data.statistics = true;
  } else if (p.parse_keywords({Keyword::AND, Keyword::NO, Keyword::STATISTICS})) {
    with_data.statistics = false;
  }
  return with_data;
}

// The query after AS, or MySQL's bare SELECT; none when neither follows.
Result<std::optional<Box<Query>>> parse_table_query(Parser& p) {
  const bool as = p.parse_keyword(Keyword::AS);
  // After AS a query must follow. Without AS, only a dialect that allows it may go straight to
  // SELECT, and that word is just peeked at because the query parser needs to read it.
  if (!as && !(p.dialect().supports_create_table_select() &&
               p.peek_token_ref().token.is_keyword(Keyword::SELECT))) {
    return std::optional<Box<Query>>();
  }
  TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check(p));
  return std::optional<Box<Query>>(std::move(query));
}

// PARTITION OF, ON CLUSTER, LIKE, CLONE, the column list and the bound.
Result<void> parse_definition(Parser& p, CreateTableBuilder& table) {
  // Remembered because the bound that belongs to PARTITION OF is read only after the column list,
  // at the end of this function.
  const bool partition_of = p.parse_keywords({Keyword::PARTITION, Keyword::OF});
  if (partition_of) table = std::move(table).partition_of(TRY(parse_object_name(p, false, false)));
  table = std::move(table).on_cluster(TRY(parse_optional_on_cluster(p)));
  table = std::move(table).like(TRY(parse_like(p)));
  if (p.parse_keyword(Keyword::CLONE)) {
    // A CLONE without its source is refused: dropped, the word would vanish
    // from the rewritten statement.
    TRY_ASSIGN(ObjectName source, parse_object_name(p, false, false));
    table = std::move(table).clone(std::move(source));
  }
  // The pair holds the columns first and the table constraints second.
  TRY_ASSIGN(auto elements, parse_columns(p));
  table = std::move(table).columns(std::move(elements.first));
  table = std::move(table).constraints(std::move(elements.second));
  if (partition_of) {
    const Token& next = p.peek_token_ref().token;
    // A partition must state its bound, so anything else is refused here. The word is only peeked
    // at, as parse_partition_bound starts from it.
    if (!next.is_keyword(Keyword::FOR) && !next.is_keyword(Keyword::DEFAULT)) {
      return p.expected("FOR VALUES or DEFAULT after PARTITION OF", p.peek_token_ref());
    }
    table = std::move(table).for_values(TRY(parse_partition_bound(p)));
  }
  return {};
}

// WITHOUT ROWID, the storage clauses and the table options.
Result<void> parse_storage(Parser& p, CreateTableBuilder& table) {
  // The flag is set on every path, to false when the words are absent; STRICT in parse_tail works
  // the same way.
  table = std::move(table).without_rowid(p.parse_keywords({Keyword::WITHOUT, Keyword::ROWID}));
  table = std::move(table).hive_distribution(TRY(parse_hive_distribution(p)));
  table = std::move(table).hive_formats(TRY(parse_hive_formats(p)));
  TRY_ASSIGN(CreateTableTrailingOptions trailing, parse_create_table_trailing_options(p));
  table = std::move(table)
              .table_options(std::move(trailing.table_options))
              .partition_by(std::move(trailing.partition_by))
              .cluster_by(std::move(trailing.cluster_by))
              .inherits(std::move(trailing.inherits));
  return {};
}

// ORDER BY, ON COMMIT, STRICT, BACKUP and the distribution clauses.
Result<void> parse_tail(Parser& p, CreateTableBuilder& table) {
  // This is read before the query, so it is the table's own ORDER BY; one written after AS SELECT
  // belongs to the query.
  if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
    table = std::move(table).order_by(TRY(parse_table_order_by(p)));
  }
  if (p.parse_keywords({Keyword::ON, Keyword::COMMIT})) {
    table = std::move(table).on_commit(TRY(parse_on_commit(p)));
  }
  table = std::move(table).strict(p.parse_keyword(Keyword::STRICT));
  if (p.parse_keyword(Keyword::BACKUP)) {
    // BACKUP alone is an error. Only YES or NO gets past this line, so the comparison below covers
    // both cases.
    TRY_ASSIGN(Keyword backup, p.expect_one_of_keywords({Keyword::YES, Keyword::NO}));
    table = std::move(table).backup(backup == Keyword::YES);
  }
  if (p.parse_keyword(Keyword::DISTSTYLE)) {
    table = std::move(table).diststyle(TRY(parse_dist_style(p)));
  }
  if (p.parse_keyword(Keyword::DISTKEY)) {
    // DISTKEY takes exactly one expression in parentheses, while SORTKEY below takes a list.
    TRY(p.expect_token(TokenKind::LParen));
    TRY_ASSIGN(Expr key, parse_expr(p));
    TRY(p.expect_token(TokenKind::RParen));
    table = std::move(table).distkey(std::move(key));
  }
  if (p.parse_keyword(Keyword::SORTKEY)) {
    table = std::move(table).sortkey(TRY(parse_parenthesized_exprs(p)));
  }
  return {};
}

}  // namespace

// Reads a comma-separated list along with its parentheses, both of which are required. Whether a
// comma may stand before the closing one follows the parser's trailing_commas option.
Result<std::vector<Expr>> parse_parenthesized_exprs(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(std::vector<Expr> exprs,
             p.parse_comma_separated(parse_expr, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return exprs;
}

// The words before TABLE were read by the caller and arrive as arguments. global and multiset are
// optional so that a choice nobody wrote stays apart from false.
Result<Statement> parse_create_table(Parser& p, bool or_replace, bool temporary,
                                             std::optional<bool> global, bool transient,
                                             bool volatile_, std::optional<bool> multiset) {
  const bool if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  CreateTableBuilder table = CreateTableBuilder(std::move(name))
                                 .or_replace(or_replace)
                                 .temporary(temporary)
                                 .global(global)
                                 .if_not_exists(if_not_exists)
                                 .transient(transient)
                                 .volatile_(volatile_)
                                 .multiset(multiset);
  TRY(parse_definition(p, table));
  TRY(parse_storage(p, table));
  TRY(parse_tail(p, table));
  TRY_ASSIGN(std::optional<Box<Query>> query, parse_table_query(p));
  // WITH DATA has meaning only for a table filled from a query, so without one the words are not
  // looked for and stay unread.
  if (query) table = std::move(table).with_data(parse_with_data(p));
  // build uses up the builder, so it has to come after the last clause. An empty query is passed
  // on as none.
  return std::move(table).query(std::move(query)).build();
}

}  // namespace qsql
