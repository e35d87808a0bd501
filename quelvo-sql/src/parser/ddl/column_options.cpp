// One option of a column definition. The alternatives are tried in one fixed
// order; a few are one dialect's, and their words are left unread under the
// other, so that a statement holding them is refused instead of losing them.

#include "ast/column.h"
#include "ast/constraint.h"
#include "ast/sequence_options.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

using MaybeColumnOption = std::optional<ColumnOption>;

Result<MaybeColumnOption> option(ColumnOption value) { return MaybeColumnOption(std::move(value)); }

// Reads an expression in the normal mode, where NOT NULL and COLLATE belong
// to the expression again, and puts the caller's mode back.
Result<Expr> parse_expr_in_normal_mode(Parser& p) {
  const ParserMode saved = p.mode();
  p.set_mode(ParserMode::Normal);
  Result<Expr> expr = parse_expr(p);
  p.set_mode(saved);
  return expr;
}

Result<ColumnOption> parse_references(Parser& p) {
  ForeignKeyConstraint key;
  key.foreign_table = TRY(parse_object_name(p, false, false));
  key.referred_columns = TRY(parse_parenthesized_column_list(p, false, false));
  while (true) {
    if (!key.match_kind && p.parse_keyword(Keyword::MATCH)) {
      key.match_kind = TRY(parse_match_kind(p));
    } else if (!key.on_delete && p.parse_keywords({Keyword::ON, Keyword::DELETE})) {
      key.on_delete = TRY(parse_referential_action(p));
    } else if (!key.on_update && p.parse_keywords({Keyword::ON, Keyword::UPDATE})) {
      key.on_update = TRY(parse_referential_action(p));
    } else {
      break;
    }
  }
  key.characteristics = TRY(parse_constraint_characteristics(p));
  return ColumnOption{std::move(key)};
}

Result<MaybeColumnOption> parse_identity(Parser& p, GeneratedAs generated_as) {
  ColumnOption::Generated generated{generated_as, std::vector<SequenceOptions>{}, std::nullopt,
                                    std::nullopt, true};
  if (p.consume_token(TokenKind::LParen)) {
    generated.sequence_options = TRY(parse_sequence_options(p));
    TRY(p.expect_token(TokenKind::RParen));
  }
  return option(ColumnOption{std::move(generated)});
}

// After GENERATED: an identity column or a generated expression; none when
// neither follows, with the words after GENERATED read.
Result<MaybeColumnOption> parse_generated(Parser& p) {
  if (p.parse_keywords({Keyword::ALWAYS, Keyword::AS, Keyword::IDENTITY})) {
    return parse_identity(p, GeneratedAs::Always);
  }
  if (p.parse_keywords({Keyword::BY, Keyword::DEFAULT, Keyword::AS, Keyword::IDENTITY})) {
    return parse_identity(p, GeneratedAs::ByDefault);
  }
  if (!p.parse_keywords({Keyword::ALWAYS, Keyword::AS})) return MaybeColumnOption();
  if (!p.consume_token(TokenKind::LParen)) return MaybeColumnOption();
  TRY_ASSIGN(Expr expr, parse_expr_in_normal_mode(p));
  TRY(p.expect_token(TokenKind::RParen));
  ColumnOption::Generated generated{GeneratedAs::Always, std::nullopt, std::move(expr),
                                    std::nullopt, true};
  if (p.parse_keyword(Keyword::STORED)) {
    generated.generated_as = GeneratedAs::ExpStored;
    generated.generation_expr_mode = GeneratedExpressionMode::Stored;
  } else if (p.is_dialect(DialectTypeId::PostgreSql)) {
    return p.expected("STORED", p.peek_token_ref());
  } else if (p.parse_keyword(Keyword::VIRTUAL)) {
    generated.generation_expr_mode = GeneratedExpressionMode::Virtual;
  }
  return option(ColumnOption{std::move(generated)});
}

// The options both dialects build from their first words.
Result<MaybeColumnOption> parse_common_option(Parser& p) {
  if (p.parse_keywords({Keyword::CHARACTER, Keyword::SET})) {
    TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
    return option(ColumnOption{ColumnOption::CharacterSet{std::move(name)}});
  }
  if (p.parse_keyword(Keyword::COLLATE)) {
    TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
    return option(ColumnOption{ColumnOption::Collation{std::move(name)}});
  }
  if (p.parse_keywords({Keyword::NOT, Keyword::NULL_})) {
    return option(ColumnOption{ColumnOption::NotNull{}});
  }
  if (p.parse_keyword(Keyword::COMMENT)) {
    TRY_ASSIGN(std::string text, parse_comment_value(p));
    return option(ColumnOption{ColumnOption::Comment{std::move(text)}});
  }
  if (p.parse_keyword(Keyword::NULL_)) return option(ColumnOption{ColumnOption::Null{}});
  if (p.parse_keyword(Keyword::DEFAULT)) {
    TRY_ASSIGN(Expr expr, parse_expr(p));
    return option(ColumnOption{ColumnOption::Default{std::move(expr)}});
  }
  if (p.is_dialect(DialectTypeId::PostgreSql) && p.parse_keyword(Keyword::STORAGE)) {
    TRY_ASSIGN(ColumnStorage storage, parse_storage_type(p));
    return option(ColumnOption{ColumnOption::Storage{storage}});
  }
  return MaybeColumnOption();
}

// The key, reference and check options.
Result<MaybeColumnOption> parse_constraint_option(Parser& p) {
  if (p.parse_keywords({Keyword::PRIMARY, Keyword::KEY})) {
    PrimaryKeyConstraint key;
    key.characteristics = TRY(parse_constraint_characteristics(p));
    return option(ColumnOption{std::move(key)});
  }
  const bool key_after_unique = p.dialect().supports_key_after_unique_column_option();
  if (p.parse_keyword(Keyword::UNIQUE)) {
    UniqueConstraint unique;
    if (key_after_unique && p.parse_keyword(Keyword::KEY)) {
      unique.index_type_display = KeyOrIndexDisplay::Key;
    }
    unique.characteristics = TRY(parse_constraint_characteristics(p));
    return option(ColumnOption{std::move(unique)});
  }
  if (key_after_unique && p.parse_keyword(Keyword::KEY)) {
    PrimaryKeyConstraint key;
    key.characteristics = TRY(parse_constraint_characteristics(p));
    return option(ColumnOption{std::move(key)});
  }
  if (p.parse_keyword(Keyword::REFERENCES)) {
    TRY_ASSIGN(ColumnOption references, parse_references(p));
    return option(std::move(references));
  }
  if (p.parse_keyword(Keyword::CHECK)) {
    TRY_ASSIGN(CheckConstraint check, parse_check_constraint(p, std::nullopt));
    return option(ColumnOption{std::move(check)});
  }
  return MaybeColumnOption();
}

// The options that begin with a word one dialect alone builds on. A word the
// dialect in force builds nothing on (AUTO_INCREMENT, BINARY, ON UPDATE, AS and SRID
// outside MySQL; AUTOINCREMENT, ASC, DESC and IDENTITY under both) is left
// unread, so the column definition stops at it and the statement is refused:
// taken and dropped, it would vanish from every rewritten statement.
Result<MaybeColumnOption> parse_word_first_option(Parser& p) {
  const bool mysql = p.is_dialect(DialectTypeId::MySql);
  if (mysql && p.parse_keyword(Keyword::AUTO_INCREMENT)) {
    return option(ColumnOption{
        ColumnOption::DialectSpecific{{Token::make_keyword("AUTO_INCREMENT")}}});
  }
  // A character type's binary collation, as in VARCHAR(20) BINARY.
  if (mysql && p.parse_keyword(Keyword::BINARY)) {
    return option(ColumnOption{ColumnOption::DialectSpecific{{Token::make_keyword("BINARY")}}});
  }
  if (mysql && p.parse_keywords({Keyword::ON, Keyword::UPDATE})) {
    TRY_ASSIGN(Expr expr, parse_expr(p));
    return option(ColumnOption{ColumnOption::OnUpdate{std::move(expr)}});
  }
  const std::size_t before_generated = p.index();
  if (p.parse_keyword(Keyword::GENERATED)) {
    TRY_ASSIGN(MaybeColumnOption generated, parse_generated(p));
    if (!generated) p.set_index(before_generated);
    return generated;
  }
  if (mysql && p.parse_keyword(Keyword::AS)) {
    TRY_ASSIGN(ColumnOption generated, parse_as_generated_column_option(p));
    return option(std::move(generated));
  }
  if (mysql && p.parse_keyword(Keyword::SRID)) {
    TRY_ASSIGN(Expr expr, parse_expr(p));
    return option(ColumnOption{ColumnOption::Srid{Box<Expr>(std::move(expr))}});
  }
  if (p.parse_keyword(Keyword::INVISIBLE)) return option(ColumnOption{ColumnOption::Invisible{}});
  return MaybeColumnOption();
}

}  // namespace

Result<std::optional<ColumnOption>> parse_column_option(Parser& p) {
  TRY_ASSIGN(MaybeColumnOption common, parse_common_option(p));
  if (common) return common;
  TRY_ASSIGN(MaybeColumnOption constraint, parse_constraint_option(p));
  if (constraint) return constraint;
  return parse_word_first_option(p);
}

Result<ColumnOption> parse_as_generated_column_option(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(Expr expr, parse_expr(p));
  TRY(p.expect_token(TokenKind::RParen));
  ColumnOption::Generated generated{GeneratedAs::Always, std::nullopt, std::move(expr),
                                    std::nullopt, false};
  if (p.parse_keyword(Keyword::STORED)) {
    generated.generated_as = GeneratedAs::ExpStored;
    generated.generation_expr_mode = GeneratedExpressionMode::Stored;
  } else if (p.parse_keyword(Keyword::VIRTUAL)) {
    generated.generation_expr_mode = GeneratedExpressionMode::Virtual;
  }
  return ColumnOption{std::move(generated)};
}

}  // namespace qsql
