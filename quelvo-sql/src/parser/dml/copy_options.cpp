// The options of COPY and UNLOAD: the parenthesized list, the legacy option
// words with the sub-options of CSV, and the small values they read.

#include <fmt/core.h>

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/dml/dml.h"
#include "parser/parser.h"
#include "parser/token_keyword.h"

namespace qsql {

namespace {

// TRUE or FALSE after FREEZE and HEADER: only FALSE turns the option off.
bool parse_optional_false(Parser& p) {
  if (p.parse_keyword(Keyword::TRUE)) return true;
  // Without either word nothing is consumed and the answer is true, so a bare HEADER means on.
  return !p.parse_keyword(Keyword::FALSE);
}

// Has three answers: nullopt means that no such word stood there and nothing was consumed, which
// keeps a bare STATUPDATE apart from STATUPDATE ON and STATUPDATE OFF.
std::optional<bool> parse_optional_on_off(Parser& p) {
  if (p.parse_one_of_keywords({Keyword::TRUE, Keyword::ON})) return true;
  if (p.parse_one_of_keywords({Keyword::FALSE, Keyword::OFF})) return false;
  return std::nullopt;
}

// Only a single-quoted string is taken; any other token stays.
Result<std::optional<std::string>> parse_optional_quoted_text(Parser& p) {
  // The peek keeps a missing value from becoming an error: in JSON GZIP the option JSON gets no
  // text, and GZIP is still there to be read as the next option.
  if (p.peek_token_ref().token.kind != TokenKind::SingleQuotedString) {
    return std::optional<std::string>();
  }
  TRY_ASSIGN(std::string text, parse_literal_string(p));
  return std::optional<std::string>(std::move(text));
}

// No parentheses enclose this list, so it ends where no further comma follows: in FORCE QUOTE a, b
// HEADER the columns are a and b, and HEADER is the next sub-option.
Result<std::vector<Ident>> parse_bare_column_list(Parser& p) {
  return p.parse_comma_separated(parse_identifier, p.options().trailing_commas);
}

// The count is required: the next token is taken whatever it is, and one that is no number becomes
// the error. The number's start goes along to the conversion of its text.
Result<std::uint64_t> parse_header_count(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  if (const std::optional<NumberToken> number = token.token.number()) {
    return parse_u64_text(number->value, token.span.start);
  }
  return p.expected("literal int", token);
}

// Starts after PARTITION, which the option switch has taken. INCLUDE is a flag: false when the
// word does not follow the columns.
Result<UnloadPartitionBy> parse_unload_partition_by(Parser& p) {
  TRY(p.expect_keyword(Keyword::BY));
  UnloadPartitionBy partition;
  partition.columns = TRY(parse_parenthesized_column_list(p, true, false));
  partition.include = p.parse_keyword(Keyword::INCLUDE);
  return partition;
}

// Repeats the sub-option parser until it fails, which ends the list without an error and leaves
// the failing word to the loop over the legacy options. In CSV HEADER GZIP, HEADER becomes a
// sub-option of CSV and GZIP an option of its own. An error that maybe_parse itself returns is
// still passed on.
Result<CopyLegacyOption> parse_legacy_csv(Parser& p) {
  CopyLegacyOption::Csv csv;
  while (std::optional<CopyLegacyCsvOption> option =
             TRY(p.maybe_parse(parse_copy_legacy_csv_option))) {
    csv.options.push_back(std::move(*option));
  }
  return CopyLegacyOption{std::move(csv)};
}

// The printable form of a text in an error message: between double quotes,
// with quotes, backslashes and control characters escaped.
std::string quoted_for_message(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      case '\0': quoted += "\\0"; break;
      default:
        // The cast matters where char is signed: without it bytes from 0x80 up would be negative
        // and pass the `< 0x20` test. They are copied as they are, so UTF-8 text stays readable.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          quoted += fmt::format("\\u{{{:x}}}", static_cast<unsigned char>(c));
        } else {
          quoted += c;
        }
    }
  }
  quoted += '"';
  return quoted;
}

}  // namespace

// Takes the option word first and lets it choose how its value is read. FREEZE and HEADER may
// stand without a value; for the others a value that does not read is an error of the whole
// option. The commas and parentheses around the options belong to the caller in copy.cpp.
Result<CopyOption> parse_copy_option(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  switch (keyword_of(token)) {
    case Keyword::FORMAT: return CopyOption{CopyOption::Format{TRY(parse_identifier(p))}};
    case Keyword::FREEZE: return CopyOption{CopyOption::Freeze{parse_optional_false(p)}};
    case Keyword::DELIMITER: return CopyOption{CopyOption::Delimiter{TRY(parse_literal_char(p))}};
    case Keyword::NULL_: return CopyOption{CopyOption::Null{TRY(parse_literal_string(p))}};
    case Keyword::HEADER: return CopyOption{CopyOption::Header{parse_optional_false(p)}};
    case Keyword::QUOTE: return CopyOption{CopyOption::Quote{TRY(parse_literal_char(p))}};
    case Keyword::ESCAPE: return CopyOption{CopyOption::Escape{TRY(parse_literal_char(p))}};
    // Here FORCE_QUOTE is one word with its columns in parentheses; the legacy CSV form reads
    // FORCE and QUOTE as two words with a bare column list.
    case Keyword::FORCE_QUOTE:
      return CopyOption{CopyOption::ForceQuote{TRY(parse_parenthesized_column_list(p, true, false))}};
    case Keyword::FORCE_NOT_NULL:
      return CopyOption{
          CopyOption::ForceNotNull{TRY(parse_parenthesized_column_list(p, true, false))}};
    case Keyword::FORCE_NULL:
      return CopyOption{CopyOption::ForceNull{TRY(parse_parenthesized_column_list(p, true, false))}};
    case Keyword::ENCODING: return CopyOption{CopyOption::Encoding{TRY(parse_literal_string(p))}};
    default: return p.expected("option", token);
  }
}

// Works in three steps: an optional FORMAT lead-in, the option word with the AS it allows, and
// then the value. An unknown word is an error here, and parse_copy_legacy_option_list relies on
// that error to find the end of its list.
Result<CopyLegacyOption> parse_copy_legacy_options(Parser& p) {
  using Option = CopyLegacyOption;
  // The lead-in leaves no trace in the result: FORMAT AS PARQUET, FORMAT PARQUET and PARQUET all
  // give the same option. Once FORMAT is taken, an option word has to follow.
  if (p.parse_keyword(Keyword::FORMAT)) p.parse_keyword(Keyword::AS);
  const TokenWithSpan& token = p.next_token();
  const Keyword keyword = keyword_of(token);
  // AS may follow exactly these option words.
  switch (keyword) {
    case Keyword::ACCEPTINVCHARS:
    case Keyword::DATEFORMAT:
    case Keyword::DELIMITER:
    case Keyword::IGNOREHEADER:
    case Keyword::JSON:
    case Keyword::MAXFILESIZE:
    case Keyword::NULL_:
    case Keyword::REGION:
    case Keyword::ROWGROUPSIZE:
    // The AS is consumed and not recorded, so DELIMITER AS '|' and DELIMITER '|' give the same
    // option.
    case Keyword::TIMEFORMAT: p.parse_keyword(Keyword::AS); break;
    default: break;
  }
  // This second switch has to come after the AS step, because the readers below expect to start at
  // the value itself.
  switch (keyword) {
    case Keyword::ACCEPTANYDATE: return Option{Option::AcceptAnyDate{}};
    case Keyword::ACCEPTINVCHARS:
      return Option{Option::AcceptInvChars{TRY(parse_optional_quoted_text(p))}};
    case Keyword::ADDQUOTES: return Option{Option::AddQuotes{}};
    case Keyword::ALLOWOVERWRITE: return Option{Option::AllowOverwrite{}};
    case Keyword::BINARY: return Option{Option::Binary{}};
    case Keyword::BLANKSASNULL: return Option{Option::BlankAsNull{}};
    case Keyword::BZIP2: return Option{Option::Bzip2{}};
    case Keyword::CLEANPATH: return Option{Option::CleanPath{}};
    case Keyword::COMPUPDATE: {
      // PRESET is tried before the switch word because it stands first: COMPUPDATE PRESET ON fills
      // both fields, while a bare COMPUPDATE leaves `preset` false and `enabled` empty.
      Option::CompUpdate update;
      update.preset = p.parse_keyword(Keyword::PRESET);
      update.enabled = parse_optional_on_off(p);
      return Option{update};
    }
    case Keyword::CSV: return parse_legacy_csv(p);
    case Keyword::DATEFORMAT:
      return Option{Option::DateFormat{TRY(parse_optional_quoted_text(p))}};
    case Keyword::DELIMITER: return Option{Option::Delimiter{TRY(parse_literal_char(p))}};
    case Keyword::EMPTYASNULL: return Option{Option::EmptyAsNull{}};
    case Keyword::ENCRYPTED: return Option{Option::Encrypted{p.parse_keyword(Keyword::AUTO)}};
    // A plain flag here, but right after CSV the same word is first tried as a sub-option that
    // needs a character. If none follows, as in CSV ESCAPE GZIP, that attempt fails and ESCAPE is
    // read here after all.
    case Keyword::ESCAPE: return Option{Option::Escape{}};
    case Keyword::EXTENSION: return Option{Option::Extension{TRY(parse_literal_string(p))}};
    case Keyword::FIXEDWIDTH: return Option{Option::FixedWidth{TRY(parse_literal_string(p))}};
    case Keyword::GZIP: return Option{Option::Gzip{}};
    case Keyword::HEADER: return Option{Option::Header{}};
    case Keyword::KEYRA_ROLE: return Option{TRY(parse_keyra_role_kind(p))};
    case Keyword::IGNOREHEADER: return Option{Option::IgnoreHeader{TRY(parse_header_count(p))}};
    case Keyword::JSON: return Option{Option::Json{TRY(parse_optional_quoted_text(p))}};
    case Keyword::MANIFEST: return Option{Option::Manifest{p.parse_keyword(Keyword::VERBOSE)}};
    case Keyword::MAXFILESIZE: return Option{Option::MaxFileSize{TRY(parse_file_size(p))}};
    case Keyword::NULL_: return Option{Option::Null{TRY(parse_literal_string(p))}};
    case Keyword::PARALLEL: return Option{Option::Parallel{parse_optional_on_off(p)}};
    case Keyword::PARQUET: return Option{Option::Parquet{}};
    case Keyword::PARTITION: return Option{TRY(parse_unload_partition_by(p))};
    case Keyword::REGION: return Option{Option::Region{TRY(parse_literal_string(p))}};
    case Keyword::REMOVEQUOTES: return Option{Option::RemoveQuotes{}};
    case Keyword::ROWGROUPSIZE: return Option{Option::RowGroupSize{TRY(parse_file_size(p))}};
    case Keyword::STATUPDATE: return Option{Option::StatUpdate{parse_optional_on_off(p)}};
    case Keyword::TIMEFORMAT:
      return Option{Option::TimeFormat{TRY(parse_optional_quoted_text(p))}};
    case Keyword::TRUNCATECOLUMNS: return Option{Option::TruncateColumns{}};
    case Keyword::ZSTD: return Option{Option::Zstd{}};
    case Keyword::CREDENTIALS: return Option{Option::Credentials{TRY(parse_literal_string(p))}};
    default: return p.expected("option", token);
  }
}

Result<std::vector<CopyLegacyOption>> parse_copy_legacy_option_list(Parser& p) {
  std::vector<CopyLegacyOption> options;
  // An option whose value does not read ends the list just as an unknown word does, with its own
  // word left unread. What follows the list then decides: parse_copy_data_rows, for one, accepts
  // only ";" or the end of the text.
  while (std::optional<CopyLegacyOption> option =
             TRY(p.maybe_parse(parse_copy_legacy_options))) {
    options.push_back(std::move(*option));
  }
  return options;
}

Result<CopyLegacyCsvOption> parse_copy_legacy_csv_option(Parser& p) {
  using Option = CopyLegacyCsvOption;
  const TokenWithSpan& token = p.next_token();
  switch (keyword_of(token)) {
    case Keyword::HEADER: return Option{Option::Header{}};
    case Keyword::QUOTE:
      // As with the legacy options, AS is optional and not recorded.
      p.parse_keyword(Keyword::AS);
      return Option{Option::Quote{TRY(parse_literal_char(p))}};
    case Keyword::ESCAPE:
      p.parse_keyword(Keyword::AS);
      return Option{Option::Escape{TRY(parse_literal_char(p))}};
    case Keyword::FORCE:
      // FORCE needs a second part to tell its two forms apart: NOT NULL or QUOTE, each followed by
      // its columns.
      if (p.parse_keywords({Keyword::NOT, Keyword::NULL_})) {
        return Option{Option::ForceNotNull{TRY(parse_bare_column_list(p))}};
      }
      if (p.parse_keyword(Keyword::QUOTE)) {
        return Option{Option::ForceQuote{TRY(parse_bare_column_list(p))}};
      }
      // FORCE itself was fine, so the error points at the word after it and not at `token`.
      return p.expected("csv option", p.peek_token_ref());
    default: return p.expected("csv option", token);
  }
}

Result<char32_t> parse_literal_char(Parser& p) {
  // Noted before the string is consumed, because the error message ends with the place where the
  // string began.
  const Location start = p.peek_token_ref().span.start;
  TRY_ASSIGN(std::string text, parse_literal_string(p));
  // The size counts bytes, so a two-byte UTF-8 character is refused like an empty string. Going
  // through unsigned char keeps byte 0xE9 at 233; a signed char would widen to 0xFFFFFFE9.
  if (text.size() == 1) return static_cast<char32_t>(static_cast<unsigned char>(text[0]));
  return ParserError::syntax(
      fmt::format("Expect a char, found {}{}", quoted_for_message(text), to_string(start)));
}

// Only the bare word DEFAULT selects the default; a quoted 'default' is a string and is kept as a
// name.
Result<KeyraRoleKind> parse_keyra_role_kind(Parser& p) {
  if (p.parse_keyword(Keyword::DEFAULT)) return KeyraRoleKind{KeyraRoleKind::Default{}};
  TRY_ASSIGN(std::string name, parse_literal_string(p));
  return KeyraRoleKind{KeyraRoleKind::Pelk{std::move(name)}};
}

// The unit is optional and the number is not scaled by it: 100 MB is stored as 100 with the unit
// MB, and a plain 100 leaves `unit` as a new FileSize has it.
Result<FileSize> parse_file_size(Parser& p) {
  FileSize size;
  size.size = TRY(parse_number_value(p));
  if (p.parse_keyword(Keyword::MB)) {
    size.unit = FileSizeUnit::MB;
  } else if (p.parse_keyword(Keyword::GB)) {
    size.unit = FileSizeUnit::GB;
  }
  return size;
}

}  // namespace qsql
