// What follows the column list of CREATE TABLE before its ordering and
// query: INHERITS, WITH / TBLPROPERTIES lists, PostgreSQL's PARTITION BY,
// and the plain MySQL-style table options that mysqldump writes.

#include <string_view>

#include "ast/create_table.h"
#include "dialect/string_backslashes.h"
#include "parser/common/common.h"
#include "parser/ddl/create_table_clauses.h"
#include "parser/common/name_building.h"
#include "parser/expressions/expressions.h"
#include "util/ascii.h"

namespace qsql {

namespace {

// A key/value option of the plain list: its words, taken whole or not at
// all, and the key text stored.
struct KeyValueWords {
  // Only the first `length` places count. {CHARSET} with length 1 leaves two filler entries, which
  // must not take part in matching.
  std::array<Keyword, 3> words;
  std::size_t length;
  // Views a string literal, which lives as long as the program; key_ident copies it into the node.
  std::string_view key;
};

// Tried from the top, and the first full match wins. No entry is the beginning of another, so the
// present order does not matter; an entry that is, such as a bare DEFAULT, would have to stand
// after the longer ones.
constexpr std::array kKeyValueOptions = {
    KeyValueWords{{Keyword::DEFAULT, Keyword::CHARSET}, 2, "DEFAULT CHARSET"},
    KeyValueWords{{Keyword::CHARSET}, 1, "CHARSET"},
    KeyValueWords{{Keyword::DEFAULT, Keyword::CHARACTER, Keyword::SET}, 3,
                  "DEFAULT CHARACTER SET"},
    KeyValueWords{{Keyword::CHARACTER, Keyword::SET}, 2, "CHARACTER SET"},
    KeyValueWords{{Keyword::DEFAULT, Keyword::COLLATE}, 2, "DEFAULT COLLATE"},
    KeyValueWords{{Keyword::COLLATE}, 1, "COLLATE"},
    KeyValueWords{{Keyword::DATA, Keyword::DIRECTORY}, 2, "DATA DIRECTORY"},
    KeyValueWords{{Keyword::INDEX, Keyword::DIRECTORY}, 2, "INDEX DIRECTORY"},
    KeyValueWords{{Keyword::KEY_BLOCK_SIZE}, 1, "KEY_BLOCK_SIZE"},
    KeyValueWords{{Keyword::ROW_FORMAT}, 1, "ROW_FORMAT"},
    KeyValueWords{{Keyword::PACK_KEYS}, 1, "PACK_KEYS"},
    KeyValueWords{{Keyword::STATS_AUTO_RECALC}, 1, "STATS_AUTO_RECALC"},
    KeyValueWords{{Keyword::STATS_PERSISTENT}, 1, "STATS_PERSISTENT"},
    KeyValueWords{{Keyword::STATS_SAMPLE_PAGES}, 1, "STATS_SAMPLE_PAGES"},
    KeyValueWords{{Keyword::DELAY_KEY_WRITE}, 1, "DELAY_KEY_WRITE"},
    KeyValueWords{{Keyword::COMPRESSION}, 1, "COMPRESSION"},
    KeyValueWords{{Keyword::ENCRYPTION}, 1, "ENCRYPTION"},
    KeyValueWords{{Keyword::MAX_ROWS}, 1, "MAX_ROWS"},
    KeyValueWords{{Keyword::MIN_ROWS}, 1, "MIN_ROWS"},
    KeyValueWords{{Keyword::AUTOEXTEND_SIZE}, 1, "AUTOEXTEND_SIZE"},
    KeyValueWords{{Keyword::AVG_ROW_LENGTH}, 1, "AVG_ROW_LENGTH"},
    KeyValueWords{{Keyword::CHECKSUM}, 1, "CHECKSUM"},
    KeyValueWords{{Keyword::CONNECTION}, 1, "CONNECTION"},
    KeyValueWords{{Keyword::ENGINE_ATTRIBUTE}, 1, "ENGINE_ATTRIBUTE"},
    KeyValueWords{{Keyword::PASSWORD}, 1, "PASSWORD"},
    KeyValueWords{{Keyword::SECONDARY_ENGINE_ATTRIBUTE}, 1, "SECONDARY_ENGINE_ATTRIBUTE"},
    KeyValueWords{{Keyword::INSERT_METHOD}, 1, "INSERT_METHOD"},
    KeyValueWords{{Keyword::AUTO_INCREMENT}, 1, "AUTO_INCREMENT"},
};

// The key comes from the table and not from the input, so it has no quotes and an empty position.
// However the words were spaced, DEFAULT CHARSET is stored under that one text.
Ident key_ident(std::string_view key) { return Ident{std::string(key), std::nullopt, Span{}}; }

// A literal value, or else a name: numbers and strings stay values, bare
// words and keywords become identifiers.
Result<Expr> parse_table_option_value(Parser& p) {
  // The literal is only tried. If that fails, the token is read as a name: 8 stays a number, while
  // DYNAMIC becomes an identifier.
  TRY_ASSIGN(std::optional<ValueWithSpan> value, p.maybe_parse(parse_value));
  if (value) return Expr{std::move(*value)};
  TRY_ASSIGN(Ident name, parse_identifier(p));
  return Expr{std::move(name)};
}

Result<SqlOption> parse_comment_option(Parser& p) {
  // Remembered so that the two spellings stay distinct: COMMENT = 'x' becomes WithEq and COMMENT
  // 'x' becomes WithoutEq.
  const bool eq = p.consume_token(TokenKind::Eq);
  const TokenWithSpan& token = p.next_token();
  if (token.token.kind != TokenKind::SingleQuotedString) {
    return p.expected("Token::SingleQuotedString", token);
  }
  std::string text(*token.token.text());
  if (eq) return SqlOption{CommentDef{CommentDef::WithEq{std::move(text)}}};
  return SqlOption{CommentDef{CommentDef::WithoutEq{std::move(text)}}};
}

Result<SqlOption> parse_engine_option(Parser& p) {
  // Unlike for COMMENT, the sign leaves no trace: ENGINE=InnoDB and ENGINE InnoDB give the same
  // node.
  p.consume_token(TokenKind::Eq);
  const TokenWithSpan& token = p.next_token();
  const std::optional<Word> word = token.token.word();
  if (!word) return p.expected("Token::Word", token);
  // A quoted name keeps its quotes: bare, an inner quote, a blank or no text
  // at all would not read back as the same name.
  Ident name{std::string(word->value), word->quote_style, Span{}};
  SqlOption::NamedParenthesizedList engine{key_ident("ENGINE"), std::move(name), {}};
  // The list after the engine name is optional. The parenthesis is only peeked at, since the list
  // parser reads it itself; without one, values stays empty.
  if (p.peek_token_ref().token.kind == TokenKind::LParen) {
    engine.values = TRY(parse_parenthesized_column_list(p, true, true));
  }
  return SqlOption{std::move(engine)};
}

Result<SqlOption> parse_tablespace_option(Parser& p) {
  p.consume_token(TokenKind::Eq);
  const TokenWithSpan& name = p.next_token();
  // Either a word or a single-quoted string may name the tablespace; other tokens are refused.
  if (!name.token.word() && name.token.kind != TokenKind::SingleQuotedString) {
    return p.expected("Token::Word", name);
  }
  // Kept as written, quotes and all, so that it is written back as the same
  // token: a quoted name keeps its case and blanks, a string its quotes.
  TablespaceOption tablespace;
  tablespace.name = token_as_read(name.token, string_backslashes_of(p.dialect()));
  // STORAGE is optional, but once the word is taken, DISK or MEMORY must follow.
  if (p.parse_keyword(Keyword::STORAGE)) {
    p.consume_token(TokenKind::Eq);
    const TokenWithSpan& storage = p.next_token();
    const std::optional<Word> word = storage.token.word();
    if (!word) return p.expected("Token::Word", storage);
    // Compared as text without regard to ASCII case, so disk and DISK both give StorageType::Disk.
    if (ascii_eq_ignore_case(word->value, "DISK")) {
      tablespace.storage = StorageType::Disk;
    } else if (ascii_eq_ignore_case(word->value, "MEMORY")) {
      tablespace.storage = StorageType::Memory;
    } else {
      return p.expected("Storage type (DISK or MEMORY)", storage);
    }
  }
  return SqlOption{std::move(tablespace)};
}

Result<SqlOption> parse_union_option(Parser& p) {
  p.consume_token(TokenKind::Eq);
  const TokenWithSpan& open = p.next_token();
  if (open.token.kind != TokenKind::LParen) return p.expected("Token::LParen", open);
  // UNION has no name of its own, so that place stays empty where ENGINE puts the engine's name.
  SqlOption::NamedParenthesizedList list{key_ident("UNION"), std::nullopt, {}};
  const std::array<const Token*, 2> next = p.peek_tokens();
  // () is empty, and so is (,) when trailing commas are allowed. Both are settled here because the
  // list parser below starts by reading an identifier.
  const bool empty = next[0]->kind == TokenKind::RParen ||
                     (p.options().trailing_commas && next[0]->kind == TokenKind::Comma &&
                      next[1]->kind == TokenKind::RParen);
  if (empty) {
    // Takes the lone comma of (,) and does nothing for ().
    p.consume_token(TokenKind::Comma);
  } else {
    list.values = TRY(p.parse_comma_separated(parse_identifier, p.options().trailing_commas));
  }
  TRY(p.expect_token(TokenKind::RParen));
  return SqlOption{std::move(list)};
}

}  // namespace

Result<std::optional<SqlOption>> parse_table_option(Parser& p) {
  using MaybeOption = std::optional<SqlOption>;
  // START TRANSACTION is complete in itself and takes no value. Both words must match, so a lone
  // START is left unread.
  if (p.parse_keywords({Keyword::START, Keyword::TRANSACTION})) {
    return MaybeOption(SqlOption{key_ident("START TRANSACTION")});
  }
  // These four have a syntax of their own and so are absent from kKeyValueOptions. Once the
  // leading word is taken, the result is an option or an error, not "none".
  if (p.parse_keyword(Keyword::COMMENT)) return TRY(parse_comment_option(p));
  if (p.parse_keyword(Keyword::ENGINE)) return TRY(parse_engine_option(p));
  if (p.parse_keyword(Keyword::TABLESPACE)) return TRY(parse_tablespace_option(p));
  if (p.parse_keyword(Keyword::UNION)) return TRY(parse_union_option(p));
  for (const KeyValueWords& option : kKeyValueOptions) {
    // The span is cut to `length`, which keeps the filler entries of a short option out of the
    // match.
    if (p.parse_keywords(std::span(option.words.data(), option.length))) {
      p.consume_token(TokenKind::Eq);
      TRY_ASSIGN(Expr value, parse_table_option_value(p));
      return MaybeOption(SqlOption{SqlOption::KeyValue{key_ident(option.key), std::move(value)}});
    }
  }
  return MaybeOption();
}

Result<std::vector<SqlOption>> parse_table_options(Parser& p) {
  std::vector<SqlOption> options;
  while (true) {
    TRY_ASSIGN(std::optional<SqlOption> option, parse_table_option(p));
    if (!option) return options;
    options.push_back(std::move(*option));
    // The comma is optional, so ENGINE=InnoDB CHECKSUM=1 and ENGINE=InnoDB, CHECKSUM=1 give the
    // same two options. One after the last option is consumed too.
    p.consume_token(TokenKind::Comma);
  }
}

Result<CreateTableTrailingOptions> parse_create_table_trailing_options(Parser& p) {
  CreateTableTrailingOptions trailing;
  if (p.parse_keyword(Keyword::INHERITS)) {
    trailing.inherits = TRY(parse_parenthesized_qualified_column_list(p, true, false));
  }
  // Called without looking ahead, since an absent WITH gives an empty list. An empty result leaves
  // the kind at None, which the last step here depends on.
  TRY_ASSIGN(std::vector<SqlOption> with, parse_options(p, Keyword::WITH));
  if (!with.empty()) trailing.table_options.kind = CreateTableOptions::With{std::move(with)};
  TRY_ASSIGN(std::vector<SqlOption> properties, parse_options(p, Keyword::TBLPROPERTIES));
  if (!properties.empty()) {
    trailing.table_options.kind = CreateTableOptions::TableProperties{std::move(properties)};
  }
  // Other dialects leave PARTITION BY unread at this point.
  if (p.is_dialect(DialectTypeId::PostgreSql) &&
      p.parse_keywords({Keyword::PARTITION, Keyword::BY})) {
    TRY_ASSIGN(Expr partition_by, parse_expr(p));
    trailing.partition_by = Box<Expr>(std::move(partition_by));
  }
  // The kind holds one form at a time, so plain options are read only when neither WITH nor
  // TBLPROPERTIES has filled it; otherwise they would overwrite that list.
  if (holds_alternative<CreateTableOptions::None>(trailing.table_options.kind)) {
    TRY_ASSIGN(std::vector<SqlOption> plain, parse_table_options(p));
    if (!plain.empty()) trailing.table_options.kind = CreateTableOptions::Plain{std::move(plain)};
  }
  return trailing;
}

}  // namespace qsql
