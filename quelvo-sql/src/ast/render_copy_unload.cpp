// COPY with its options and data block, COPY INTO from staged files, UNLOAD,
// LOAD DATA and INSERT ... DIRECTORY.
// Every text written between quotes doubles its quotes, so that no option
// value can end its literal early in the fixed SQL.
#include <array>

#include "ast/ast_statements.h"
#include "lexer/copy_data_block.h"
#include "util/quote_escape.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qsql {

namespace {

// A character option between single quotes. The parser keeps one byte, which
// is written back as that byte.
struct QuotedCharacter {
  char32_t character;

  void fmt(Writer& w) const {
    if (character == '\'') return w.write("''''");
    w.write('\'');
    if (character <= 0xFF) {
      w.write(static_cast<char>(character));
    } else {
      w.write(character);
    }
    w.write('\'');
  }
};

// " TRUE", " FALSE", or nothing for an absent value.
std::string_view optional_boolean(std::optional<bool> value) {
  if (!value) return "";
  return *value ? " TRUE" : " FALSE";
}

struct RenderCopyOption {
  Writer& w;

  void operator()(const CopyOption::Format& o) const { w.fill("FORMAT {}", o.name); }
  void operator()(const CopyOption::Freeze& o) const {
    w.write(o.value ? "FREEZE" : "FREEZE FALSE");
  }
  void operator()(const CopyOption::Delimiter& o) const {
    w.fill("DELIMITER {}", QuotedCharacter{o.character});
  }
  void operator()(const CopyOption::Null& o) const { w.fill("NULL {}", single_quoted(o.text)); }
  void operator()(const CopyOption::Header& o) const {
    w.write(o.value ? "HEADER" : "HEADER FALSE");
  }
  void operator()(const CopyOption::Quote& o) const {
    w.fill("QUOTE {}", QuotedCharacter{o.character});
  }
  void operator()(const CopyOption::Escape& o) const {
    w.fill("ESCAPE {}", QuotedCharacter{o.character});
  }
  void operator()(const CopyOption::ForceQuote& o) const {
    w.fill("FORCE_QUOTE ({})", SeparatedList(o.columns, ", "));
  }
  void operator()(const CopyOption::ForceNotNull& o) const {
    w.fill("FORCE_NOT_NULL ({})", SeparatedList(o.columns, ", "));
  }
  void operator()(const CopyOption::ForceNull& o) const {
    w.fill("FORCE_NULL ({})", SeparatedList(o.columns, ", "));
  }
  void operator()(const CopyOption::Encoding& o) const {
    w.fill("ENCODING {}", single_quoted(o.name));
  }
};

struct RenderCsvOption {
  Writer& w;

  void operator()(const CopyLegacyCsvOption::Header&) const { w.write("HEADER"); }
  void operator()(const CopyLegacyCsvOption::Quote& o) const {
    w.fill("QUOTE {}", QuotedCharacter{o.character});
  }
  void operator()(const CopyLegacyCsvOption::Escape& o) const {
    w.fill("ESCAPE {}", QuotedCharacter{o.character});
  }
  void operator()(const CopyLegacyCsvOption::ForceQuote& o) const {
    w.fill("FORCE QUOTE {}", SeparatedList(o.columns, ", "));
  }
  void operator()(const CopyLegacyCsvOption::ForceNotNull& o) const {
    w.fill("FORCE NOT NULL {}", SeparatedList(o.columns, ", "));
  }
};

// The option word of each legacy option, in the order of its kinds; the
// partitioning writes its own words.
constexpr auto kLegacyOptionWords = std::to_array<std::string_view>(
    {"ACCEPTANYDATE", "ACCEPTINVCHARS", "ADDQUOTES", "ALLOWOVERWRITE", "BINARY", "BLANKSASNULL",
     "BZIP2", "CLEANPATH", "COMPUPDATE", "CSV", "DATEFORMAT", "DELIMITER", "EMPTYASNULL",
     "ENCRYPTED", "ESCAPE", "EXTENSION", "FIXEDWIDTH", "GZIP", "HEADER", "KEYRA_ROLE",
     "IGNOREHEADER", "JSON", "MANIFEST", "MAXFILESIZE", "NULL", "PARALLEL", "PARQUET", "",
     "REGION", "REMOVEQUOTES", "ROWGROUPSIZE", "STATUPDATE", "TIMEFORMAT", "TRUNCATECOLUMNS",
     "ZSTD", "CREDENTIALS"});
static_assert(kLegacyOptionWords.size() ==
              variant_size_v<decltype(CopyLegacyOption::kind)>);

// What follows the option word.
struct RenderLegacyOptionValue {
  Writer& w;

  // The bare option words.
  template <class Unit>
  void operator()(const Unit&) const {}

  void optional_text(const std::optional<std::string>& text) const {
    if (text) w.fill(" {}", single_quoted(*text));
  }
  void operator()(const CopyLegacyOption::AcceptInvChars& o) const {
    optional_text(o.replacement);
  }
  // PRESET and a value may both be written; both read back.
  void operator()(const CopyLegacyOption::CompUpdate& o) const {
    if (o.preset) w.write(" PRESET");
    w.write(optional_boolean(o.enabled));
  }
  void operator()(const CopyLegacyOption::Csv& o) const {
    if (!o.options.empty()) w.fill(" {}", SeparatedList(o.options, " "));
  }
  void operator()(const CopyLegacyOption::DateFormat& o) const { optional_text(o.format); }
  void operator()(const CopyLegacyOption::Delimiter& o) const {
    w.fill(" {}", QuotedCharacter{o.character});
  }
  void operator()(const CopyLegacyOption::Encrypted& o) const {
    if (o.auto_) w.write(" AUTO");
  }
  void operator()(const CopyLegacyOption::Extension& o) const {
    w.fill(" {}", single_quoted(o.extension));
  }
  void operator()(const CopyLegacyOption::FixedWidth& o) const {
    w.fill(" {}", single_quoted(o.spec));
  }
  void operator()(const KeyraRoleKind& o) const { w.fill(" {}", o); }
  void operator()(const CopyLegacyOption::IgnoreHeader& o) const { w.fill(" {}", o.count); }
  void operator()(const CopyLegacyOption::Json& o) const {
    if (o.path) w.fill(" AS {}", single_quoted(*o.path));
  }
  void operator()(const CopyLegacyOption::Manifest& o) const {
    if (o.verbose) w.write(" VERBOSE");
  }
  void operator()(const CopyLegacyOption::MaxFileSize& o) const { w.fill(" {}", o.size); }
  void operator()(const CopyLegacyOption::Null& o) const { w.fill(" {}", single_quoted(o.text)); }
  void operator()(const CopyLegacyOption::Parallel& o) const {
    w.write(optional_boolean(o.enabled));
  }
  void operator()(const UnloadPartitionBy& o) const { w.put(o); }
  void operator()(const CopyLegacyOption::Region& o) const {
    w.fill(" {}", single_quoted(o.region));
  }
  void operator()(const CopyLegacyOption::RowGroupSize& o) const { w.fill(" {}", o.size); }
  void operator()(const CopyLegacyOption::StatUpdate& o) const {
    w.write(optional_boolean(o.enabled));
  }
  void operator()(const CopyLegacyOption::TimeFormat& o) const { optional_text(o.format); }
  void operator()(const CopyLegacyOption::Credentials& o) const {
    w.fill(" {}", single_quoted(o.credentials));
  }
};

// The legacy options, each after a blank. FORMAT, which the parser skips in
// front of an option, goes before the first when `format_first` asks, and
// before a HEADER straight after CSV, which would otherwise read back as CSV's
// own sub-option.
void put_legacy_options(Writer& w, const std::vector<CopyLegacyOption>& options,
                        bool format_first) {
  const CopyLegacyOption* previous = nullptr;
  for (const CopyLegacyOption& option : options) {
    const bool csv_would_take_it =
        previous && holds_alternative<CopyLegacyOption::Csv>(previous->kind) &&
        holds_alternative<CopyLegacyOption::Header>(option.kind);
    const bool with_format = previous ? csv_would_take_it : format_first;
    w.fill(" {}{}", with_format ? "FORMAT " : "", option);
    previous = &option;
  }
}

}  // namespace

void CopyTarget::fmt(Writer& w) const {
  if (holds_alternative<Stdin>(kind)) return w.write("STDIN");
  if (holds_alternative<Stdout>(kind)) return w.write("STDOUT");
  if (const auto* file = get_if<File>(&kind)) return w.put(single_quoted(file->filename));
  w.fill("PROGRAM {}", single_quoted(get<Program>(kind).command));
}

void CopyOption::fmt(Writer& w) const { qsql::visit(RenderCopyOption{w}, kind); }

void CopyLegacyCsvOption::fmt(Writer& w) const { qsql::visit(RenderCsvOption{w}, kind); }

void CopyLegacyOption::fmt(Writer& w) const {
  w.write(kLegacyOptionWords[kind.index()]);
  qsql::visit(RenderLegacyOptionValue{w}, kind);
}

void KeyraRoleKind::fmt(Writer& w) const {
  if (holds_alternative<Default>(kind)) return w.write("DEFAULT");
  w.put(single_quoted(get<Pelk>(kind).name));
}

void FileSize::fmt(Writer& w) const {
  w.put(size);
  if (unit) w.fill(" {}", to_sql(*unit));
}

void UnloadPartitionBy::fmt(Writer& w) const {
  w.fill("PARTITION BY ({}){}", SeparatedList(columns, ", "), include ? " INCLUDE" : "");
}

// A row must read back as itself: a value cannot hold the tab or line feed
// that cut the line, nor be the null marker, and the row cannot be the end
// marker, which would end the block early and let the lines after it run as
// SQL.
void CopyDataRow::fmt(Writer& w) const {
  if (values.empty() ||
      (values.size() == 1 && values[0] && is_copy_data_end_marker(*values[0]))) {
    return w.fail("a COPY data row that reads back as another line cannot be written");
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i != 0) w.write('\t');
    if (!values[i]) {
      w.write("\\N");
      continue;
    }
    if (values[i]->find_first_of("\t\n") != std::string::npos || *values[i] == "\\N") {
      return w.fail("a COPY data value that reads back as another value cannot be written");
    }
    w.write(*values[i]);
  }
}

void Copy::fmt(Writer& w) const {
  w.write("COPY");
  if (const auto* table = get_if<CopySource::Table>(&source.kind)) {
    w.fill(" {}", table->table_name);
    if (!table->columns.empty()) w.fill(" ({})", SeparatedList(table->columns, ", "));
  } else {
    w.fill(" ({})", get<CopySource::Query>(source.kind).query);
  }
  w.fill(" {} {}", to ? "TO" : "FROM", target);
  if (!options.empty()) w.fill(" ({})", SeparatedList(options, ", "));
  put_legacy_options(w, legacy_options, false);
  if (!rows) return;
  w.write(";\n");
  for (const CopyDataRow& row : *rows) w.put(row, '\n');
  w.write("\\.");
}

void Unload::fmt(Writer& w) const {
  w.write("UNLOAD(");
  if (query) w.put(*query);
  if (query_text) w.put(single_quoted(*query_text));
  w.fill(") TO {}", to);
  if (auth) w.fill(" KEYRA_ROLE {}", *auth);
  if (!with.empty()) w.fill(" WITH ({})", SeparatedList(with, ", "));
  if (options.empty()) return;
  // Straight after TO, a KEYRA_ROLE option would read back as the statement's
  // own; FORMAT keeps it an option.
  const bool reads_as_auth = !auth && with.empty() &&
                             holds_alternative<KeyraRoleKind>(options.front().kind);
  put_legacy_options(w, options, reads_as_auth);
}

void Directory::fmt(Writer& w) const {
  w.fill("INSERT{}{} DIRECTORY {}", overwrite ? " OVERWRITE" : "", local ? " LOCAL" : "",
         single_quoted(path));
  if (file_format) w.fill(" STORED AS {}", to_sql(*file_format));
  w.fill(" {}", source);
}

void StageLoadSelectItemKind::fmt(Writer& w) const {
  qsql::visit([&w](const auto& item) { w.put(item); }, kind);
}

void HiveLoadDataFormat::fmt(Writer& w) const {
  w.fill("INPUTFORMAT {} SERDE {}", input_format, serde);
}

// The file names and the pattern are written between quotes, so they take the
// quote doubling like every literal.
void CopyIntoSnowflake::fmt(Writer& w) const {
  w.fill("COPY INTO {}", into);
  if (into_columns) w.fill(" ({})", SeparatedList(*into_columns, ", "));
  if (from_transformations) {
    if (from_obj) {
      w.fill(" FROM (SELECT {} FROM {}{}", SeparatedList(*from_transformations, ", "), *from_obj,
             stage_params);
      if (from_obj_alias) w.fill(" AS {}", *from_obj_alias);
      w.write(')');
    }
  } else if (from_obj) {
    w.fill(" FROM {}{}", *from_obj, stage_params);
    if (from_obj_alias) w.fill(" AS {}", *from_obj_alias);
  } else if (from_query) {
    w.fill(" FROM ({})", *from_query);
  }
  if (files) {
    w.write(" FILES = (");
    for (std::size_t i = 0; i < files->size(); ++i) {
      if (i != 0) w.write(", ");
      w.put(single_quoted((*files)[i]));
    }
    w.write(')');
  }
  if (pattern) w.fill(" PATTERN = {}", single_quoted(*pattern));
  if (partition) w.fill(" PARTITION BY {}", *partition);
  if (!file_format.options.empty()) w.fill(" FILE_FORMAT=({})", file_format);
  if (!copy_options.options.empty()) {
    if (kind == CopyIntoSnowflakeKind::Table) {
      w.fill(" COPY_OPTIONS=({})", copy_options);
    } else {
      w.fill(" {}", copy_options);
    }
  }
  if (validation_mode) w.fill(" VALIDATION_MODE = {}", *validation_mode);
}

void LoadData::fmt(Writer& w) const {
  w.fill("LOAD DATA {}INPATH {} {}INTO TABLE {}", local ? "LOCAL " : "", single_quoted(inpath),
         overwrite ? "OVERWRITE " : "", table_name);
  if (partitioned && !partitioned->empty()) {
    w.fill(" PARTITION ({})", SeparatedList(*partitioned, ", "));
  }
  if (table_format) w.fill(" {}", *table_format);
}

}  // namespace qsql
