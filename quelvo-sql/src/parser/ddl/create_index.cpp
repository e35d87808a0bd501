// CREATE [UNIQUE] INDEX after INDEX, with the target service's ASYNC build
// beside PostgreSQL's CONCURRENTLY.

#include "ast/alter_table.h"
#include "ast/create_index.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// ALGORITHM [=] word or LOCK [=] word at the end of the statement, kept as
// the ALTER TABLE operations they are.
Result<AlterTableOperation> parse_algorithm_or_lock(Parser& p) {
  if (p.parse_keyword(Keyword::ALGORITHM)) {
    // Remembered in the operation, so `ALGORITHM = COPY` and `ALGORITHM COPY` stay
    // distinguishable.
    const bool equals = p.consume_token(TokenKind::Eq);
    std::optional<Keyword> word = p.parse_one_of_keywords(
        {Keyword::DEFAULT, Keyword::INSTANT, Keyword::INPLACE, Keyword::COPY});
    if (!word) {
      return p.expected("DEFAULT, INSTANT, INPLACE, or COPY after ALGORITHM [=]",
                        p.peek_token_ref());
    }
    // The last branch stands for COPY, the only word left of the four accepted above. A word added
    // to that list needs its own branch here, or it would turn into Copy.
    const AlterTableAlgorithm algorithm = *word == Keyword::DEFAULT ? AlterTableAlgorithm::Default
                                          : *word == Keyword::INSTANT ? AlterTableAlgorithm::Instant
                                          : *word == Keyword::INPLACE ? AlterTableAlgorithm::Inplace
                                                                      : AlterTableAlgorithm::Copy;
    return AlterTableOperation{AlterTableOperation::Algorithm{equals, algorithm}};
  }
  // Reached for anything but ALGORITHM; the loop in parse_create_index has already seen one of the
  // two words, so there this takes LOCK.
  TRY(p.expect_keyword_is(Keyword::LOCK));
  const bool equals = p.consume_token(TokenKind::Eq);
  std::optional<Keyword> word = p.parse_one_of_keywords(
      {Keyword::DEFAULT, Keyword::EXCLUSIVE, Keyword::NONE, Keyword::SHARED});
  if (!word) {
    return p.expected("DEFAULT, EXCLUSIVE, NONE or SHARED after LOCK [=]", p.peek_token_ref());
  }
  const AlterTableLock lock = *word == Keyword::DEFAULT     ? AlterTableLock::Default
                              : *word == Keyword::EXCLUSIVE ? AlterTableLock::Exclusive
                              : *word == Keyword::NONE      ? AlterTableLock::None
                                                            : AlterTableLock::Shared;
  return AlterTableOperation{AlterTableOperation::Lock{equals, lock}};
}

// [name [USING method]] ON table [USING method]
Result<void> parse_index_target(Parser& p, CreateIndex& index) {
  // After IF NOT EXISTS a name is required, so ON is not even tried. Otherwise `INDEX ON t (a)`
  // takes ON here and leaves the name unset, while `INDEX i ON t (a)` goes through the branch.
  if (index.if_not_exists || !p.parse_keyword(Keyword::ON)) {
    index.name = TRY(parse_object_name(p, false, false));
    if (p.parse_keyword(Keyword::USING)) index.using_ = TRY(parse_index_type(p));
    TRY(p.expect_keyword_is(Keyword::ON));
  }
  index.table_name = TRY(parse_object_name(p, false, false));
  // Both USING positions fill the same field, so a method given after the table replaces one given
  // after the name.
  if (p.parse_keyword(Keyword::USING)) index.using_ = TRY(parse_index_type(p));
  return {};
}

// INCLUDE, NULLS [NOT] DISTINCT, WITH and WHERE after the key list.
Result<void> parse_index_clauses(Parser& p, CreateIndex& index) {
  index.include = TRY(parse_include_columns(p));
  if (p.parse_keyword(Keyword::NULLS)) {
    // NULLS DISTINCT stores true and NULLS NOT DISTINCT stores false; without the clause the field
    // is not touched.
    index.nulls_distinct = !p.parse_keyword(Keyword::NOT);
    TRY(p.expect_keyword_is(Keyword::DISTINCT));
  }
  // The dialect is asked first, so where the clause is unsupported WITH is not taken and stays for
  // the code that follows.
  if (p.dialect().supports_create_index_with_clause() && p.parse_keyword(Keyword::WITH)) {
    index.with = TRY(parse_parenthesized_exprs(p));
  }
  if (p.parse_keyword(Keyword::WHERE)) index.predicate = TRY(parse_expr(p));
  return {};
}

}  // namespace

// Clauses are read in one fixed order, with the helpers filling the same CreateIndex. Any error
// returns at once and the partly filled index is dropped.
Result<CreateIndex> parse_create_index(Parser& p, bool unique) {
  CreateIndex index;
  index.unique = unique;
  index.concurrently = p.parse_keyword(Keyword::CONCURRENTLY);
  index.async = p.parse_keyword(Keyword::ASYNC);
  // Has to be read before parse_index_target, which uses this flag to decide whether the index
  // name may be left out.
  index.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  TRY(parse_index_target(p, index));
  index.columns = TRY(parse_index_column_list(p));
  TRY(parse_index_clauses(p, index));
  index.index_options = TRY(parse_index_option_list(p));
  // Only peeks, because parse_algorithm_or_lock takes the keyword itself. ALGORITHM and LOCK may
  // come in either order and more than once, and are kept as written.
  while (p.peek_token_ref().token.is_keyword(Keyword::ALGORITHM) ||
         p.peek_token_ref().token.is_keyword(Keyword::LOCK)) {
    TRY_ASSIGN(AlterTableOperation option, parse_algorithm_or_lock(p));
    index.alter_options.push_back(std::move(option));
  }
  return index;
}

}  // namespace qsql
