// Table constraints, with or without a CONSTRAINT name, and the pieces key
// constraints share with CREATE INDEX: the index-column list, the index
// options, INCLUDE, the USING INDEX tail and the ON DELETE action.

#include "ast/constraint.h"
#include "ast/ident.h"
#include "ast/order_by.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Turns table constraint clauses into TableConstraint values. parse_table_constraint reads an
// optional CONSTRAINT name and one leading word, then hands over to a reader that starts after
// that word. UNIQUE and PRIMARY KEY first look for USING INDEX and otherwise share parse_key_tail,
// which reads its parts in a fixed order. A word that starts no constraint is put back and gives
// an empty optional, but after a name it is an error. The optional pieces report absence with an
// empty value, so callers can ask for them without looking ahead.
Result<std::optional<IndexType>> parse_optional_using_index_type(Parser& p) {
  if (!p.parse_keyword(Keyword::USING)) return std::optional<IndexType>();
  TRY_ASSIGN(IndexType type, parse_index_type(p));
  return std::optional<IndexType>(std::move(type));
}

// The index name, method, columns, INCLUDE list, options and characteristics
// that UNIQUE and PRIMARY KEY share after their own words.
template <class Key>
Result<void> parse_key_tail(Parser& p, Key& key) {
  // MySQL takes the method before the columns with or without an index name:
  // PRIMARY KEY USING BTREE (id).
  if (!p.is_dialect(DialectTypeId::MySql) || !p.peek_token_ref().token.is_keyword(Keyword::USING)) {
    // The index name is optional, so maybe_parse is used rather than a plain parse. The test above
    // keeps MySQL's USING from being tried as that name.
    key.index_name = TRY(p.maybe_parse(parse_identifier));
  }
  // Only a USING before the columns is read here. One after them, as in (id) USING BTREE, is
  // picked up by parse_index_option_list and stored among the options.
  key.index_type = TRY(parse_optional_using_index_type(p));
  key.columns = TRY(parse_index_column_list(p));
  key.include = TRY(parse_include_columns(p));
  key.index_options = TRY(parse_index_option_list(p));
  key.characteristics = TRY(parse_constraint_characteristics(p));
  return {};
}

Result<TableConstraint> parse_unique(Parser& p, std::optional<Ident> name) {
  // Both words must match, so UNIQUE USING BTREE (a) passes this test and USING is read later as
  // the index method. The name is moved only inside this branch and is still available below.
  if (p.parse_keywords({Keyword::USING, Keyword::INDEX})) {
    TRY_ASSIGN(ConstraintUsingIndex using_index, parse_using_index_constraint(p, std::move(name)));
    return TableConstraint{TableConstraint::UniqueUsingIndex{std::move(using_index)}};
  }
  UniqueConstraint unique;
  unique.name = std::move(name);
  if (p.parse_keyword(Keyword::KEY)) {
    unique.index_type_display = KeyOrIndexDisplay::Key;
  } else if (p.parse_keyword(Keyword::INDEX)) {
    unique.index_type_display = KeyOrIndexDisplay::Index;
  }
  // UNIQUE KEY and UNIQUE INDEX are accepted for MySQL only. A plain UNIQUE leaves the display at
  // None and passes in every dialect.
  if (unique.index_type_display != KeyOrIndexDisplay::None &&
      !p.is_dialect(DialectTypeId::MySql)) {
    return p.expected("`index_name` or `(column_name [, ...])`", p.peek_token_ref());
  }
  // Once NULLS is read, DISTINCT is required with or without NOT: NULLS NOT DISTINCT gives
  // NotDistinct and NULLS DISTINCT gives Distinct.
  if (p.parse_keyword(Keyword::NULLS)) {
    unique.nulls_distinct = p.parse_keyword(Keyword::NOT) ? NullsDistinctOption::NotDistinct
                                                          : NullsDistinctOption::Distinct;
    TRY(p.expect_keyword_is(Keyword::DISTINCT));
  }
  TRY(parse_key_tail(p, unique));
  return TableConstraint{std::move(unique)};
}

// PRIMARY has already been read by the caller, so this starts at KEY. The USING INDEX form must be
// tried before parse_key_tail, which expects a column list.
Result<TableConstraint> parse_primary_key(Parser& p, std::optional<Ident> name) {
  TRY(p.expect_keyword_is(Keyword::KEY));
  if (p.parse_keywords({Keyword::USING, Keyword::INDEX})) {
    TRY_ASSIGN(ConstraintUsingIndex using_index, parse_using_index_constraint(p, std::move(name)));
    return TableConstraint{TableConstraint::PrimaryKeyUsingIndex{std::move(using_index)}};
  }
  PrimaryKeyConstraint key;
  key.name = std::move(name);
  TRY(parse_key_tail(p, key));
  return TableConstraint{std::move(key)};
}

// MATCH, ON DELETE and ON UPDATE, each at most once, in any order; a repeated
// clause is left for whatever follows.
Result<void> parse_reference_clauses(Parser& p, ForeignKeyConstraint& key, bool delete_columns) {
  while (true) {
    // Each branch checks that its field is still empty before it consumes a keyword, which is what
    // leaves a repeated clause unread. ON DELETE and ON UPDATE are matched as pairs, so a failed
    // ON DELETE test must leave ON for the next one.
    if (!key.match_kind && p.parse_keyword(Keyword::MATCH)) {
      key.match_kind = TRY(parse_match_kind(p));
    } else if (!key.on_delete && p.parse_keywords({Keyword::ON, Keyword::DELETE})) {
      // With this flag, ON DELETE SET NULL (a) can store its columns. Without it only the action
      // is read, and a "(" after it is left in place.
      if (delete_columns) {
        TRY_ASSIGN(auto action, parse_on_delete_action(p));
        key.on_delete = action.first;
        key.on_delete_columns = std::move(action.second);
      } else {
        key.on_delete = TRY(parse_referential_action(p));
      }
    } else if (!key.on_update && p.parse_keywords({Keyword::ON, Keyword::UPDATE})) {
      key.on_update = TRY(parse_referential_action(p));
    } else {
      return {};
    }
  }
}

Result<TableConstraint> parse_foreign_key(Parser& p, std::optional<Ident> name) {
  TRY(p.expect_keyword_is(Keyword::KEY));
  ForeignKeyConstraint key;
  key.name = std::move(name);
  key.index_name = TRY(p.maybe_parse(parse_identifier));
  key.columns = TRY(parse_parenthesized_column_list(p, true, false));
  TRY(p.expect_keyword_is(Keyword::REFERENCES));
  key.foreign_table = TRY(parse_object_name(p, false, false));
  key.referred_columns = TRY(parse_parenthesized_column_list(p, false, false));
  // The reference clauses come before the characteristics: the loop ends at the first token it
  // does not know, and the characteristics are read from there.
  TRY(parse_reference_clauses(p, key, true));
  key.characteristics = TRY(parse_constraint_characteristics(p));
  return TableConstraint{std::move(key)};
}

Result<TableConstraint> parse_index(Parser& p, bool display_as_key) {
  IndexConstraint index;
  index.display_as_key = display_as_key;
  // No dialect test is needed as in parse_key_tail, because parse_table_constraint calls this for
  // MySQL only.
  if (!p.peek_token_ref().token.is_keyword(Keyword::USING)) {
    index.name = TRY(p.maybe_parse(parse_identifier));
  }
  index.index_type = TRY(parse_optional_using_index_type(p));
  index.columns = TRY(parse_index_column_list(p));
  index.index_options = TRY(parse_index_option_list(p));
  return TableConstraint{std::move(index)};
}

Result<TableConstraint> parse_fulltext_or_spatial(Parser& p, const TokenWithSpan& word,
                                                  const std::optional<Ident>& name) {
  // These indexes take no CONSTRAINT name. The error shows the name that was given but carries the
  // position of the FULLTEXT or SPATIAL word.
  if (name) {
    const Token shown = Token::make_keyword(to_string(*name));
    return p.expected("FULLTEXT or SPATIAL option without constraint name",
                      TokenWithSpan{shown, word.span});
  }
  FullTextOrSpatialConstraint index;
  // One flag is enough, since the caller dispatches only these two words here: false means
  // SPATIAL.
  index.fulltext = word.token.is_keyword(Keyword::FULLTEXT);
  if (p.parse_keyword(Keyword::KEY)) {
    index.index_type_display = KeyOrIndexDisplay::Key;
  } else if (p.parse_keyword(Keyword::INDEX)) {
    index.index_type_display = KeyOrIndexDisplay::Index;
  }
  index.opt_index_name = TRY(p.maybe_parse(parse_identifier));
  index.columns = TRY(parse_index_column_list(p));
  return TableConstraint{std::move(index)};
}

// The words that may follow CONSTRAINT directly when the dialect allows the name to be left out.
// Each needs a case in parse_table_constraint that returns; otherwise CONSTRAINT would stay
// consumed while only the word after it is put back.
bool starts_unnamed_constraint(const Token& token) {
  return token.is_keyword(Keyword::CHECK) || token.is_keyword(Keyword::PRIMARY) ||
         token.is_keyword(Keyword::UNIQUE) || token.is_keyword(Keyword::FOREIGN);
}

}  // namespace

Result<std::optional<TableConstraint>> parse_table_constraint(Parser& p) {
  using Found = std::optional<TableConstraint>;
  std::optional<Ident> name;
  if (p.parse_keyword(Keyword::CONSTRAINT)) {
    // In such a dialect CONSTRAINT CHECK (...) leaves CHECK unread and the name empty. In others
    // the token after CONSTRAINT is always read as the name.
    if (!(p.dialect().supports_constraint_keyword_without_name() &&
          starts_unnamed_constraint(p.peek_token_ref().token))) {
      name = TRY(parse_identifier(p));
    }
  }
  const TokenWithSpan& word = p.next_token();
  // A token that is not a word, such as "(", maps to NoKeyword and so reaches the default case.
  const Keyword keyword = word.token.word() ? word.token.word()->keyword : Keyword::NoKeyword;
  const bool mysql = p.is_dialect(DialectTypeId::MySql);
  switch (keyword) {
    case Keyword::UNIQUE:
      return Found(TRY(parse_unique(p, std::move(name))));
    case Keyword::PRIMARY:
      return Found(TRY(parse_primary_key(p, std::move(name))));
    case Keyword::FOREIGN:
      return Found(TRY(parse_foreign_key(p, std::move(name))));
    case Keyword::CHECK:
      return Found(TableConstraint{TRY(parse_check_constraint(p, std::move(name)))});
    case Keyword::INDEX:
    case Keyword::KEY:
      // INDEX and KEY start a constraint only in MySQL and only without a name. Otherwise the
      // switch is left, and the code below decides between an error and putting the word back.
      if (mysql && !name) return Found(TRY(parse_index(p, keyword == Keyword::KEY)));
      break;
    case Keyword::FULLTEXT:
    case Keyword::SPATIAL:
      if (mysql) return Found(TRY(parse_fulltext_or_spatial(p, word, name)));
      break;
    default:
      break;
  }
  // A name commits the clause, so an unknown word after it is an error. Without a name nothing but
  // this word was consumed, and stepping back one token lets the caller read it as something else.
  if (name) return p.expected("PRIMARY, UNIQUE, FOREIGN, or CHECK", word);
  p.prev_token();
  return Found();
}

// Starts after USING INDEX, which the callers have consumed. The name argument is the constraint's
// own, while the identifier read here is that of the index.
Result<ConstraintUsingIndex> parse_using_index_constraint(Parser& p, std::optional<Ident> name) {
  ConstraintUsingIndex constraint;
  constraint.name = std::move(name);
  constraint.index_name = TRY(parse_identifier(p));
  constraint.characteristics = TRY(parse_constraint_characteristics(p));
  return constraint;
}

Result<std::vector<IndexColumn>> parse_index_column_list(Parser& p) {
  if (!p.consume_token(TokenKind::LParen)) {
    return p.expected("a list of columns in parentheses", p.peek_token_ref());
  }
  TRY_ASSIGN(std::vector<IndexColumn> columns,
             p.parse_comma_separated(
                 [](Parser& p) -> Result<IndexColumn> {
                   // Each column is read as an ORDER BY item, so it can be an expression or carry
                   // a direction, as in (a DESC, b).
                   TRY_ASSIGN(auto item, parse_order_by_expr(p, true));
                   return IndexColumn{std::move(item.first), std::move(item.second)};
                 },
                 p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return columns;
}

// Collects options until parse_index_option finds none. Repeats are kept in source order, and no
// option gives an empty vector.
Result<std::vector<IndexOption>> parse_index_option_list(Parser& p) {
  std::vector<IndexOption> options;
  while (true) {
    TRY_ASSIGN(std::optional<IndexOption> option, parse_index_option(p));
    if (!option) return options;
    options.push_back(std::move(*option));
  }
}

Result<std::optional<IndexOption>> parse_index_option(Parser& p) {
  if (p.parse_keyword(Keyword::USING)) {
    TRY_ASSIGN(IndexType type, parse_index_type(p));
    return std::optional<IndexOption>(IndexOption{IndexOption::Using{std::move(type)}});
  }
  if (p.parse_keyword(Keyword::COMMENT)) {
    TRY_ASSIGN(std::string text, parse_literal_string(p));
    return std::optional<IndexOption>(IndexOption{IndexOption::Comment{std::move(text)}});
  }
  return std::optional<IndexOption>();
}

// Without INCLUDE nothing is consumed and the vector is empty. After the word, the parentheses are
// required.
Result<std::vector<Ident>> parse_include_columns(Parser& p) {
  if (!p.parse_keyword(Keyword::INCLUDE)) return std::vector<Ident>();
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(std::vector<Ident> columns,
             p.parse_comma_separated(parse_identifier, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return columns;
}

Result<std::pair<ReferentialAction, std::vector<Ident>>> parse_on_delete_action(Parser& p) {
  TRY_ASSIGN(ReferentialAction action, parse_referential_action(p));
  std::vector<Ident> columns;
  // Only PostgreSQL, and only SET NULL or SET DEFAULT, goes on to a column list: ON DELETE SET
  // NULL (a) gives SetNull with one column. After CASCADE the vector stays empty and a "(" is not
  // touched.
  if (p.is_dialect(DialectTypeId::PostgreSql) &&
      (action == ReferentialAction::SetNull || action == ReferentialAction::SetDefault)) {
    columns = TRY(parse_parenthesized_column_list(p, false, false));
  }
  return std::pair(action, std::move(columns));
}

}  // namespace qsql
