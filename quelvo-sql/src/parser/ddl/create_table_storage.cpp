// The Hive-style storage clauses of CREATE TABLE: PARTITIONED BY with column
// definitions, ROW FORMAT, STORED AS, LOCATION and WITH SERDEPROPERTIES.

#include "ast/hive_format.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// The words after a delimiter's leading keyword; each phrase is taken whole or
// not at all, and the delimiter list ends where one does not follow.
struct DelimiterWords {
  // This word alone picks the row in parse_delimiters, so no two rows of kDelimiters may share it.
  Keyword lead;
  std::array<Keyword, 3> rest;
  // How many slots of rest are in use. The array has room for three words, and a two-word phrase
  // leaves the last slot value-initialized, so readers must stop at length. FIELDS TERMINATED BY
  // has length 2 and yields the span TERMINATED, BY.
  std::size_t length;
  HiveDelimiter delimiter;
};

// The lead words differ, so the order of the rows does not affect matching. A new row must set
// length to the number of words it lists. ESCAPED BY has no row because it is accepted just after
// a FIELDS TERMINATED BY value, where parse_delimiters looks for it.
constexpr std::array kDelimiters = {
    DelimiterWords{Keyword::FIELDS, {Keyword::TERMINATED, Keyword::BY}, 2,
                   HiveDelimiter::FieldsTerminatedBy},
    DelimiterWords{Keyword::COLLECTION, {Keyword::ITEMS, Keyword::TERMINATED, Keyword::BY}, 3,
                   HiveDelimiter::CollectionItemsTerminatedBy},
    DelimiterWords{Keyword::MAP, {Keyword::KEYS, Keyword::TERMINATED, Keyword::BY}, 3,
                   HiveDelimiter::MapKeysTerminatedBy},
    DelimiterWords{Keyword::LINES, {Keyword::TERMINATED, Keyword::BY}, 2,
                   HiveDelimiter::LinesTerminatedBy},
    DelimiterWords{Keyword::NULL_, {Keyword::DEFINED, Keyword::AS}, 2,
                   HiveDelimiter::NullDefinedAs},
};

// Appends delimiters in source order and does not check for duplicates, so a phrase written twice
// yields two entries. An empty list is a valid result.
Result<void> parse_delimiters(Parser& p, std::vector<HiveRowDelimiter>& delimiters) {
  while (true) {
    const DelimiterWords* found = nullptr;
    for (const DelimiterWords& words : kDelimiters) {
      if (p.parse_keyword(words.lead)) {
        found = &words;
        break;
      }
    }
    // The null test must come first, since the second operand reads through found.
    if (found == nullptr ||
        !p.parse_keywords(std::span(found->rest.data(), found->length))) {
      return {};
    }
    // Once the whole phrase has matched, its value is mandatory: a failure here is returned as an
    // error and does not end the list quietly.
    TRY_ASSIGN(Ident character, parse_identifier(p));
    delimiters.push_back({found->delimiter, std::move(character)});
    // The escape character becomes an entry of its own, right behind the field delimiter it
    // belongs to. FIELDS TERMINATED BY x ESCAPED BY y LINES TERMINATED BY z therefore gives three
    // entries: FieldsTerminatedBy, FieldsEscapedBy and LinesTerminatedBy.
    if (found->delimiter == HiveDelimiter::FieldsTerminatedBy &&
        p.parse_keywords({Keyword::ESCAPED, Keyword::BY})) {
      TRY_ASSIGN(Ident escape, parse_identifier(p));
      delimiters.push_back({HiveDelimiter::FieldsEscapedBy, std::move(escape)});
    }
  }
}

// Entered with STORED already taken. The result is either a pair of expressions or one named file
// format, and parse_create_external_table treats the two differently.
Result<HiveIOFormat> parse_stored_as(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::AS));
  // The two formats come as a pair: INPUTFORMAT without a following OUTPUTFORMAT is an error.
  if (p.parse_keyword(Keyword::INPUTFORMAT)) {
    TRY_ASSIGN(Expr input, parse_expr(p));
    TRY(p.expect_keyword_is(Keyword::OUTPUTFORMAT));
    TRY_ASSIGN(Expr output, parse_expr(p));
    return HiveIOFormat{HiveIOFormat::IOF{std::move(input), std::move(output)}};
  }
  TRY_ASSIGN(FileFormat format, parse_file_format(p));
  return HiveIOFormat{HiveIOFormat::FileFormat{format}};
}

// One storage clause into `format`; false when the next words start none.
Result<bool> parse_storage_clause(Parser& p, HiveFormat& format) {
  // Each branch writes a field of its own, which lets the clauses come in any order. A clause that
  // is repeated replaces the earlier value.
  if (p.parse_keyword(Keyword::ROW)) {
    format.row_format = TRY(parse_row_format(p));
  } else if (p.parse_keyword(Keyword::LOCATION)) {
    format.location = TRY(parse_literal_string(p));
  } else if (p.parse_keyword(Keyword::STORED)) {
    format.storage = TRY(parse_stored_as(p));
  } else if (p.peek_token_ref().token.is_keyword(Keyword::WITH)) {
    // WITH is only peeked at before this call, because it can also open a different clause:
    // parse_create_external_table looks for WITH CONNECTION once the storage clauses are done.
    TRY_ASSIGN(std::vector<SqlOption> properties,
               parse_options_with_keywords(p, 
                   std::array{Keyword::WITH, Keyword::SERDEPROPERTIES}));
    if (properties.empty()) return false;
    format.serde_properties = std::move(properties);
  } else {
    return false;
  }
  return true;
}

}  // namespace

Result<HiveDistributionStyle> parse_hive_distribution(Parser& p) {
  if (!p.parse_keywords({Keyword::PARTITIONED, Keyword::BY})) return HiveDistributionStyle{};
  TRY(p.expect_token(TokenKind::LParen));
  // The true lets a column go without a type, so PARTITIONED BY (dt, region) is accepted as well
  // as PARTITIONED BY (dt DATE).
  TRY_ASSIGN(std::vector<ColumnDef> columns,
             p.parse_comma_separated([](Parser& p) { return parse_column_def(p, true); },
                                   p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return HiveDistributionStyle{HiveDistributionStyle::PARTITIONED{std::move(columns)}};
}

Result<std::optional<HiveFormat>> parse_hive_formats(Parser& p) {
  HiveFormat format;
  // Records whether a clause was read, so that the caller gets an empty optional instead of a
  // HiveFormat with nothing set.
  bool any = false;
  while (true) {
    TRY_ASSIGN(bool read, parse_storage_clause(p, format));
    if (!read) break;
    any = true;
  }
  if (!any) return std::optional<HiveFormat>();
  return std::optional<HiveFormat>(std::move(format));
}

Result<HiveRowFormat> parse_row_format(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::FORMAT));
  if (p.parse_keyword(Keyword::SERDE)) {
    TRY_ASSIGN(std::string class_name, parse_literal_string(p));
    return HiveRowFormat{HiveRowFormat::SERDE{std::move(class_name)}};
  }
  // The result is ignored on purpose of the grammar: DELIMITED is optional here, and ROW FORMAT
  // FIELDS TERMINATED BY x gives the same tree as ROW FORMAT DELIMITED FIELDS TERMINATED BY x.
  // With no delimiters after it, the list is empty.
  p.parse_keyword(Keyword::DELIMITED);
  HiveRowFormat::DELIMITED delimited;
  TRY(parse_delimiters(p, delimited.delimiters));
  return HiveRowFormat{std::move(delimited)};
}

}  // namespace qsql
