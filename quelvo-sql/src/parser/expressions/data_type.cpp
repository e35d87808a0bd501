// The data-type grammar: the keyword table, custom type names with their
// modifiers, the time-zone suffix, INTERVAL fields and DATETIME64. Sizes live
// in data_type_sizes.cpp, arrays, enumerations and sets in
// data_type_array_enum_set.cpp.

#include <fmt/core.h>

#include "dialect/string_backslashes.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/data_type_keywords.h"
#include "parser/common/name_building.h"
#include "ast/ast.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "util/quote_escape.h"

namespace qsql {

namespace {

using DT = DataType;

// The rows that take no parameters.
std::optional<DataType> plain_data_type(Keyword keyword) {
  // An empty result tells the caller to go on to the parameterized rows. No dialect is asked, so a
  // word listed here names the built-in type in all of them, and a parenthesis after it is not
  // read as a size: in DATE(3) the "(3)" stays in the stream.
  switch (keyword) {
    case Keyword::BOOL: return DT{DT::Bool{}};
    case Keyword::BOOLEAN: return DT{DT::Boolean{}};
    case Keyword::BYTEA: return DT{DT::Bytea{}};
    case Keyword::DATE: return DT{DT::Date{}};
    case Keyword::DATE32: return DT{DT::Date32{}};
    case Keyword::FLOAT32: return DT{DT::Float32{}};
    case Keyword::FLOAT4: return DT{DT::Float4{}};
    case Keyword::FLOAT64: return DT{DT::Float64{}};
    case Keyword::FLOAT8: return DT{DT::Float8{}};
    case Keyword::HUGEINT: return DT{DT::HugeInt{}};
    case Keyword::INT16: return DT{DT::Int16{}};
    case Keyword::INT32: return DT{DT::Int32{}};
    case Keyword::INT64: return DT{DT::Int64{}};
    case Keyword::INT128: return DT{DT::Int128{}};
    case Keyword::INT256: return DT{DT::Int256{}};
    case Keyword::JSON: return DT{DT::JSON{}};
    case Keyword::JSONB: return DT{DT::JSONB{}};
    case Keyword::LONGBLOB: return DT{DT::LongBlob{}};
    case Keyword::LONGTEXT: return DT{DT::LongText{}};
    case Keyword::MEDIUMBLOB: return DT{DT::MediumBlob{}};
    case Keyword::MEDIUMTEXT: return DT{DT::MediumText{}};
    case Keyword::REGCLASS: return DT{DT::Regclass{}};
    case Keyword::TINYBLOB: return DT{DT::TinyBlob{}};
    case Keyword::TINYTEXT: return DT{DT::TinyText{}};
    case Keyword::TRIGGER: return DT{DT::Trigger{}};
    case Keyword::UBIGINT: return DT{DT::UBigInt{}};
    case Keyword::UHUGEINT: return DT{DT::UHugeInt{}};
    case Keyword::UINT8: return DT{DT::UInt8{}};
    case Keyword::UINT16: return DT{DT::UInt16{}};
    case Keyword::UINT32: return DT{DT::UInt32{}};
    case Keyword::UINT64: return DT{DT::UInt64{}};
    case Keyword::UINT128: return DT{DT::UInt128{}};
    case Keyword::UINT256: return DT{DT::UInt256{}};
    case Keyword::USMALLINT: return DT{DT::USmallInt{}};
    case Keyword::UTINYINT: return DT{DT::UTinyInt{}};
    case Keyword::UUID: return DT{DT::Uuid{}};
    default: return std::nullopt;
  }
}

// The rows with parameters or conditions, in the order of the grammar's
// table; rows without parameters are plain_data_type's.
bool is_parameterized_type_keyword(Keyword keyword) {
  // Nothing ties this list to the switch in parse_keyword_data_type, so a keyword added there must
  // be added here too for is_data_type_keyword to report it. A listed word can still turn out to
  // be a custom name: ANY without TYPE does, and so does TSQUERY outside PostgreSQL.
  switch (keyword) {
    case Keyword::ANY:
    case Keyword::ARRAY:
    case Keyword::BIGDECIMAL:
    case Keyword::BIGINT:
    case Keyword::BIGNUMERIC:
    case Keyword::BINARY:
    case Keyword::BIT:
    case Keyword::BLOB:
    case Keyword::BYTES:
    case Keyword::CHAR:
    case Keyword::CHARACTER:
    case Keyword::CLOB:
    case Keyword::DATETIME:
    case Keyword::DATETIME64:
    case Keyword::DEC:
    case Keyword::DECIMAL:
    case Keyword::DOUBLE:
    case Keyword::ENUM:
    case Keyword::ENUM8:
    case Keyword::ENUM16:
    case Keyword::FIXEDSTRING:
    case Keyword::FLOAT:
    case Keyword::INT:
    case Keyword::INT2:
    case Keyword::INT4:
    case Keyword::INT8:
    case Keyword::INTEGER:
    case Keyword::INTERVAL:
    case Keyword::MEDIUMINT:
    case Keyword::NUMERIC:
    case Keyword::NVARCHAR:
    case Keyword::REAL:
    case Keyword::SET:
    case Keyword::SIGNED:
    case Keyword::SMALLINT:
    case Keyword::STRING:
    case Keyword::TABLE:
    case Keyword::TEXT:
    case Keyword::TIME:
    case Keyword::TIMESTAMP:
    case Keyword::TIMESTAMPTZ:
    case Keyword::TIMESTAMP_NTZ:
    case Keyword::TIMETZ:
    case Keyword::TINYINT:
    case Keyword::TSQUERY:
    case Keyword::TSVECTOR:
    case Keyword::UNSIGNED:
    case Keyword::VARBINARY:
    case Keyword::VARBIT:
    case Keyword::VARCHAR:
      return true;
    default:
      return false;
  }
}

// The signed and unsigned kinds of the integer rows.
template <class Signed, class Unsigned>
DataType integer_type(std::optional<std::uint64_t> width, bool is_unsigned) {
  // The width is empty when no parenthesized number was written. BIGINT(20) UNSIGNED arrives as 20
  // and true and becomes BigIntUnsigned with width 20.
  if (is_unsigned) return DT{Unsigned{width}};
  return DT{Signed{width}};
}

}  // namespace

// Answers from the keyword alone, without a parser or dialect, so it cannot say whether the words
// that follow complete the type.
bool is_data_type_keyword(Keyword keyword) {
  return plain_data_type(keyword).has_value() || is_parameterized_type_keyword(keyword);
}

// The entry point for a type that stands on its own. The body's flag says that a ">>" closed one
// list more than the type had opened. Inside another type the enclosing list accounts for that,
// but here there is none, so ARRAY<INT>> is an error.
Result<DataType> parse_data_type(Parser& p) {
  TRY_ASSIGN(auto body, parse_data_type_body(p));
  if (!body.second) return std::move(body.first);
  return ParserError::syntax(fmt::format("unmatched > after parsing data type {}{}",
                                         to_string(body.first), to_string(p.peek_token_ref())));
}

// Takes one word and tries the readings in order: ARRAY, MAP where the dialect has it, the plain
// table, the parameterized rows, and last a custom name. In a dialect without map types, MAP
// matches none of the earlier steps and ends up as a custom name.
Result<std::pair<DataType, bool>> parse_data_type_body(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  // Kept apart from the token, as the word is still needed after the parser has moved on.
  const std::optional<Word> word = token.token.word();
  if (!word) return p.expected("a data type name", token);
  bool trailing_angle = false;
  DataType type;
  if (word->keyword == Keyword::ARRAY) {
    type = TRY(parse_array_data_type(p, trailing_angle));
  } else if (word->keyword == Keyword::MAP && p.dialect().supports_map_type()) {
    type = TRY(parse_map_data_type(p, trailing_angle));
  } else if (std::optional<DataType> plain = plain_data_type(word->keyword)) {
    type = std::move(*plain);
  } else {
    bool custom = false;
    type = TRY(parse_keyword_data_type(p, *word, custom));
    if (custom) {
      // A custom name may have several parts, as in a.b(3), so the word goes back and
      // parse_object_name reads the name from its first part. One step back is right because
      // parse_keyword_data_type takes nothing when it sets custom. The placeholder type it
      // returned is overwritten.
      p.prev_token();
      type = TRY(parse_custom_data_type(p));
    }
  }
  // After a ">>" that closed the enclosing list too, a "[" belongs to the
  // enclosing type: ARRAY<ARRAY<T>>[] is an array of ARRAY<ARRAY<T>>.
  if (!trailing_angle) type = TRY(parse_array_suffixes(p, std::move(type)));
  // The flag goes out with the type so that the enclosing list knows its closing bracket is
  // already used up. In ARRAY<ARRAY<INT>> the inner array meets the single ">>" token, and the
  // outer one must not look for another ">".
  return std::pair(std::move(type), trailing_angle);
}

// The parameterized rows. `custom` is set when the word names a custom type
// after all; nothing is consumed then.
Result<DataType> parse_keyword_data_type(Parser& p, const Word& word, bool& custom) {
  const bool postgres = p.is_dialect(DialectTypeId::PostgreSql);
  // The type's keyword is already taken, so a case starts at what follows it. A case that leaves
  // by break makes the word a custom name, and it must not have taken any token by then, since the
  // caller steps back by exactly one.
  switch (word.keyword) {
    case Keyword::ANY:
      if (p.parse_keyword(Keyword::TYPE)) return DT{DT::AnyType{}};
      break;
    case Keyword::BIGDECIMAL: return DT{DT::BigDecimal{TRY(parse_optional_numeric_size(p))}};
    case Keyword::BIGNUMERIC: return DT{DT::BigNumeric{TRY(parse_optional_numeric_size(p))}};
    case Keyword::BINARY: return DT{DT::Binary{TRY(parse_optional_type_size(p))}};
    case Keyword::BIT:
      // VARYING stands between the word and its size, as in BIT VARYING(8), so it is looked for
      // before the size is read.
      if (p.parse_keyword(Keyword::VARYING)) return DT{DT::BitVarying{TRY(parse_optional_type_size(p))}};
      return DT{DT::Bit{TRY(parse_optional_type_size(p))}};
    case Keyword::BLOB: return DT{DT::Blob{TRY(parse_optional_type_size(p))}};
    case Keyword::BYTES: return DT{DT::Bytes{TRY(parse_optional_type_size(p))}};
    case Keyword::CHAR:
      // The longer spellings are tried first; reading the size at once would return Char and leave
      // VARYING or LARGE OBJECT in the stream. The large object takes a plain size, the other two
      // a character size.
      if (p.parse_keyword(Keyword::VARYING)) return DT{DT::CharVarying{TRY(parse_optional_char_size(p))}};
      if (p.parse_keywords({Keyword::LARGE, Keyword::OBJECT})) {
        return DT{DT::CharLargeObject{TRY(parse_optional_type_size(p))}};
      }
      return DT{DT::Char{TRY(parse_optional_char_size(p))}};
    case Keyword::CHARACTER:
      // The same steps as for CHAR, but with types of their own, so the tree keeps which of the
      // two spellings was read.
      if (p.parse_keyword(Keyword::VARYING)) {
        return DT{DT::CharacterVarying{TRY(parse_optional_char_size(p))}};
      }
      if (p.parse_keywords({Keyword::LARGE, Keyword::OBJECT})) {
        return DT{DT::CharacterLargeObject{TRY(parse_optional_type_size(p))}};
      }
      return DT{DT::Character{TRY(parse_optional_char_size(p))}};
    case Keyword::CLOB: return DT{DT::Clob{TRY(parse_optional_type_size(p))}};
    case Keyword::DATETIME: return DT{DT::Datetime{TRY(parse_optional_type_size(p))}};
    case Keyword::DATETIME64:
      // parse_datetime64_arguments expects the keyword itself, so it is put back first.
      p.prev_token();
      return parse_datetime64_arguments(p);
    case Keyword::DEC: {
      // The size comes before the suffix: DEC(10, 2) UNSIGNED gives DecUnsigned with that
      // precision. DECIMAL, DOUBLE and FLOAT follow the same order.
      TRY_ASSIGN(NumericPrecision precision, parse_optional_numeric_size(p));
      if (p.parse_keyword(Keyword::UNSIGNED)) return DT{DT::DecUnsigned{std::move(precision)}};
      return DT{DT::Dec{std::move(precision)}};
    }
    case Keyword::DECIMAL: {
      TRY_ASSIGN(NumericPrecision precision, parse_optional_numeric_size(p));
      if (p.parse_keyword(Keyword::UNSIGNED)) return DT{DT::DecimalUnsigned{std::move(precision)}};
      return DT{DT::Decimal{std::move(precision)}};
    }
    case Keyword::DOUBLE: {
      // DOUBLE PRECISION returns before any size is read, so a size belongs to plain DOUBLE alone.
      if (p.parse_keyword(Keyword::PRECISION)) {
        if (p.parse_keyword(Keyword::UNSIGNED)) return DT{DT::DoublePrecisionUnsigned{}};
        return DT{DT::DoublePrecision{}};
      }
      TRY_ASSIGN(NumericPrecision precision, parse_optional_numeric_size(p));
      if (p.parse_keyword(Keyword::UNSIGNED)) return DT{DT::DoubleUnsigned{std::move(precision)}};
      return DT{DT::Double{std::move(precision)}};
    }
    // The second field is the number of bits in the name, 8 or 16, and stays empty for plain ENUM.
    case Keyword::ENUM: return DT{DT::Enum{TRY(parse_enum_members(p)), std::nullopt}};
    case Keyword::ENUM8: return DT{DT::Enum{TRY(parse_enum_members(p)), std::uint8_t{8}}};
    case Keyword::ENUM16: return DT{DT::Enum{TRY(parse_enum_members(p)), std::uint8_t{16}}};
    case Keyword::FIXEDSTRING: {
      // The length is required. Without a parenthesis this is an error and does not fall back to a
      // custom name.
      TRY(p.expect_token(TokenKind::LParen));
      TRY_ASSIGN(std::uint64_t length, parse_literal_uint(p));
      TRY(p.expect_token(TokenKind::RParen));
      return DT{DT::FixedString{length}};
    }
    case Keyword::FLOAT: {
      TRY_ASSIGN(NumericPrecision precision, parse_optional_numeric_size(p));
      if (p.parse_keyword(Keyword::UNSIGNED)) return DT{DT::FloatUnsigned{std::move(precision)}};
      return DT{DT::Float{std::move(precision)}};
    }
    case Keyword::TINYINT:
    case Keyword::SMALLINT:
    case Keyword::MEDIUMINT:
    case Keyword::INT:
    case Keyword::INTEGER:
    case Keyword::BIGINT: {
      TRY_ASSIGN(std::optional<std::uint64_t> width, parse_optional_type_size(p));
      const bool is_unsigned = p.parse_keyword(Keyword::UNSIGNED);
      // SIGNED is the default, so it is taken and not recorded: INT(11) SIGNED gives the same tree
      // as INT(11). In a dialect without this suffix the word is left in the stream.
      if (!is_unsigned && p.dialect().supports_data_type_signed_suffix()) p.parse_keyword(Keyword::SIGNED);
      // The default stands for BIGINT, the one keyword of the outer labels not named here. A label
      // added above without a case of its own here would come out as BIGINT.
      switch (word.keyword) {
        case Keyword::TINYINT: return integer_type<DT::TinyInt, DT::TinyIntUnsigned>(width, is_unsigned);
        case Keyword::SMALLINT:
          return integer_type<DT::SmallInt, DT::SmallIntUnsigned>(width, is_unsigned);
        case Keyword::MEDIUMINT:
          return integer_type<DT::MediumInt, DT::MediumIntUnsigned>(width, is_unsigned);
        case Keyword::INT: return integer_type<DT::Int, DT::IntUnsigned>(width, is_unsigned);
        case Keyword::INTEGER:
          return integer_type<DT::Integer, DT::IntegerUnsigned>(width, is_unsigned);
        default: return integer_type<DT::BigInt, DT::BigIntUnsigned>(width, is_unsigned);
      }
    }
    case Keyword::INT2:
    case Keyword::INT4:
    case Keyword::INT8: {
      // Unlike the rows above, these do not look for a SIGNED suffix. The last return is INT8, the
      // one keyword left.
      TRY_ASSIGN(std::optional<std::uint64_t> width, parse_optional_type_size(p));
      const bool is_unsigned = p.parse_keyword(Keyword::UNSIGNED);
      if (word.keyword == Keyword::INT2) {
        return integer_type<DT::Int2, DT::Int2Unsigned>(width, is_unsigned);
      }
      if (word.keyword == Keyword::INT4) {
        return integer_type<DT::Int4, DT::Int4Unsigned>(width, is_unsigned);
      }
      return integer_type<DT::Int8, DT::Int8Unsigned>(width, is_unsigned);
    }
    case Keyword::LONG:
      // The tree holds a BigInt without a width and does not remember that LONG was written. In
      // other dialects LONG is a custom name.
      if (p.dialect().supports_long_as_bigint()) return DT{DT::BigInt{}};
      break;
    case Keyword::INTERVAL: {
      DT::Interval interval;
      // Without interval options the type is the bare word, and a following field or parenthesis
      // is left unread. With them, INTERVAL DAY TO SECOND(3) gives DayToSecond and precision 3;
      // both parts are optional.
      if (p.dialect().supports_interval_options()) {
        interval.fields = TRY(parse_interval_fields(p));
        interval.precision = TRY(parse_optional_type_size(p));
      }
      return DT{interval};
    }
    case Keyword::NUMERIC: return DT{DT::Numeric{TRY(parse_optional_numeric_size(p))}};
    case Keyword::NVARCHAR: return DT{DT::Nvarchar{TRY(parse_optional_char_size(p))}};
    case Keyword::REAL:
      if (p.parse_keyword(Keyword::UNSIGNED)) return DT{DT::RealUnsigned{}};
      return DT{DT::Real{}};
    case Keyword::SET: return DT{DT::Set{TRY(parse_set_members(p))}};
    case Keyword::SIGNED:
      // INTEGER is taken here as part of the name and not through the integer rows, so no width is
      // read after it. UNSIGNED works the same way below.
      if (p.parse_keyword(Keyword::INTEGER)) return DT{DT::SignedInteger{}};
      return DT{DT::Signed{}};
    case Keyword::STRING: return DT{DT::String{TRY(parse_optional_type_size(p))}};
    case Keyword::TABLE:
      // Only looked at, because parse_table_type_columns expects the parenthesis itself. A bare
      // TABLE is a type without a column list.
      if (p.peek_token_ref().token.kind != TokenKind::LParen) return DT{DT::Table{}};
      return DT{DT::Table{TRY(parse_table_type_columns(p))}};
    case Keyword::TEXT: {
      TRY_ASSIGN(std::optional<std::vector<std::string>> modifiers, parse_type_modifier_list(p));
      // TEXT() holds no modifier: it is TEXT, as its rendering reads back.
      if (!modifiers || modifiers->empty()) return DT{DT::Text{}};
      // Text has no place for modifiers here, so TEXT(255) becomes a custom type named TEXT with
      // the one modifier "255". The name is written in capitals however the input spelled it.
      return DT{DT::Custom{object_name_from_idents({new_ident("TEXT")}), std::move(*modifiers)}};
    }
    case Keyword::TIME:
    case Keyword::TIMESTAMP: {
      // The precision stands before the zone, as in TIMESTAMP(3) WITH TIME ZONE, so the two reads
      // cannot be swapped.
      TRY_ASSIGN(std::optional<std::uint64_t> precision, parse_optional_type_size(p));
      TRY_ASSIGN(TimezoneSpec zone, parse_timezone_suffix(p));
      if (word.keyword == Keyword::TIME) return DT{DT::Time{precision, zone}};
      return DT{DT::Timestamp{precision, zone}};
    }
    case Keyword::TIMESTAMPTZ:
      // Shares the Timestamp type but is marked Tz and not WithTimeZone, which keeps the short
      // spelling apart from the long one. TIMETZ does the same with Time.
      return DT{DT::Timestamp{TRY(parse_optional_type_size(p)), TimezoneSpec::Tz}};
    case Keyword::TIMESTAMP_NTZ: return DT{DT::TimestampNtz{TRY(parse_optional_type_size(p))}};
    case Keyword::TIMETZ: return DT{DT::Time{TRY(parse_optional_type_size(p)), TimezoneSpec::Tz}};
    case Keyword::TSQUERY:
      if (postgres) return DT{DT::TsQuery{}};
      break;
    case Keyword::TSVECTOR:
      if (postgres) return DT{DT::TsVector{}};
      break;
    case Keyword::UNSIGNED:
      if (p.parse_keyword(Keyword::INTEGER)) return DT{DT::UnsignedInteger{}};
      return DT{DT::Unsigned{}};
    case Keyword::VARBINARY: return DT{DT::Varbinary{TRY(parse_optional_binary_size(p))}};
    case Keyword::VARBIT: return DT{DT::VarBit{TRY(parse_optional_type_size(p))}};
    case Keyword::VARCHAR: return DT{DT::Varchar{TRY(parse_optional_char_size(p))}};
    default: break;
  }
  // Reached by the default and by the cases that broke off. The returned type is a placeholder
  // that the caller replaces.
  custom = true;
  return DT{DT::Unspecified{}};
}

Result<DataType> parse_custom_data_type(Parser& p) {
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  TRY_ASSIGN(std::optional<std::vector<std::string>> modifiers, parse_type_modifier_list(p));
  // A missing list and an empty one both become an empty vector, so a custom name followed by ()
  // gives the same tree as the name alone.
  return DT{DT::Custom{std::move(name), modifiers ? std::move(*modifiers) : std::vector<std::string>{}}};
}

// Without WITH or WITHOUT nothing is taken and the answer is None. After either word TIME ZONE
// must follow: there is no way back, so WITH followed by anything else is an error.
Result<TimezoneSpec> parse_timezone_suffix(Parser& p) {
  TimezoneSpec spec = TimezoneSpec::None;
  if (p.parse_keyword(Keyword::WITH)) {
    spec = TimezoneSpec::WithTimeZone;
  } else if (p.parse_keyword(Keyword::WITHOUT)) {
    spec = TimezoneSpec::WithoutTimeZone;
  } else {
    return spec;
  }
  TRY(p.expect_keyword_is(Keyword::TIME));
  TRY(p.expect_keyword_is(Keyword::ZONE));
  return spec;
}

// An empty result means that no field was named, and nothing is taken then. TO commits to a range,
// which runs from a larger field to a smaller one: DAY TO HOUR is accepted, HOUR TO DAY is an
// error. MONTH and SECOND start no range, so a TO after them is left unread.
Result<std::optional<IntervalFields>> parse_interval_fields(Parser& p) {
  using F = IntervalFields;
  const std::optional<Keyword> first = p.parse_one_of_keywords(
      {Keyword::YEAR, Keyword::MONTH, Keyword::DAY, Keyword::HOUR, Keyword::MINUTE, Keyword::SECOND});
  if (!first) return std::optional<IntervalFields>();
  switch (*first) {
    case Keyword::YEAR:
      if (!p.parse_keyword(Keyword::TO)) return std::optional(F::Year);
      TRY(p.expect_keyword(Keyword::MONTH));
      return std::optional(F::YearToMonth);
    case Keyword::MONTH: return std::optional(F::Month);
    case Keyword::SECOND: return std::optional(F::Second);
    case Keyword::DAY: {
      if (!p.parse_keyword(Keyword::TO)) return std::optional(F::Day);
      TRY_ASSIGN(Keyword last,
                 p.expect_one_of_keywords({Keyword::HOUR, Keyword::MINUTE, Keyword::SECOND}));
      if (last == Keyword::HOUR) return std::optional(F::DayToHour);
      return std::optional(last == Keyword::MINUTE ? F::DayToMinute : F::DayToSecond);
    }
    case Keyword::HOUR: {
      if (!p.parse_keyword(Keyword::TO)) return std::optional(F::Hour);
      TRY_ASSIGN(Keyword last, p.expect_one_of_keywords({Keyword::MINUTE, Keyword::SECOND}));
      return std::optional(last == Keyword::MINUTE ? F::HourToMinute : F::HourToSecond);
    }
    // MINUTE is the one field left, and SECOND is the one end its range can have.
    default:
      if (!p.parse_keyword(Keyword::TO)) return std::optional(F::Minute);
      TRY(p.expect_keyword(Keyword::SECOND));
      return std::optional(F::MinuteToSecond);
  }
}

// Starts at the keyword itself. The parentheses and the precision are required and the zone is
// optional: DATETIME64(3, 'UTC') gives precision 3 and the zone UTC, DATETIME64(3) leaves the zone
// unset.
Result<DataType> parse_datetime64_arguments(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::DATETIME64));
  TRY(p.expect_token(TokenKind::LParen));
  DT::Datetime64 type;
  type.precision = TRY(parse_literal_uint(p));
  if (p.consume_token(TokenKind::Comma)) type.time_zone = TRY(parse_literal_string(p));
  TRY(p.expect_token(TokenKind::RParen));
  return DT{std::move(type)};
}

// Tells a missing list, which is an empty optional with nothing taken, from (), which is an empty
// vector. Modifiers are kept as text: (10, 2) gives "10" and "2".
Result<std::optional<std::vector<std::string>>> parse_type_modifier_list(Parser& p) {
  if (!p.consume_token(TokenKind::LParen)) return std::optional<std::vector<std::string>>();
  std::vector<std::string> modifiers;
  while (true) {
    const TokenWithSpan& token = p.next_token();
    switch (token.token.kind) {
      // A quoted word is stored as a quoted name is written, its quote doubled
      // inside: the token's own text would end it early.
      case TokenKind::Word:
        modifiers.push_back(token_as_read(token.token, string_backslashes_of(p.dialect())));
        break;
      case TokenKind::Number: modifiers.emplace_back(token.token.number()->value); break;
      // Modifiers are rendered exactly as stored, so a quoted one keeps its
      // quotes, and its escapes as the dialect reads them: stored bare, its
      // text would come back as live SQL.
      case TokenKind::SingleQuotedString:
        modifiers.push_back(TRY(render(QuotedText{std::string(*token.token.text()), '\''},
                                       RenderMode::Plain, string_backslashes_of(p.dialect()))));
        break;
      case TokenKind::Comma: break;
      // The closing parenthesis is the one way to succeed. A nested "(" or the end of the text
      // falls to the default, so the loop cannot run past the input.
      case TokenKind::RParen: return std::optional(std::move(modifiers));
      default: return p.expected("type modifiers", token);
    }
  }
}

Result<std::vector<ColumnDef>> parse_table_type_columns(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  std::vector<ColumnDef> columns;
  // A column is read before the end is looked for, so empty parentheses do not give an empty
  // column list. Whether a trailing comma may stand before the closing parenthesis follows the
  // parser's option.
  do {
    columns.push_back(TRY(parse_column_def(p, false)));
  } while (!p.is_comma_separated_end(p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return columns;
}

}  // namespace qsql
