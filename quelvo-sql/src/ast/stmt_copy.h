/*
 * Holds the building blocks of the bulk load and unload statements: where rows come from, where
 * they go, inline data and the options in their two syntaxes. The parenthesized options and the
 * legacy ones are separate variants, because an option of the same name may carry different data
 * in each. Most choices follow one pattern: a nested struct for an alternative with data, a unit
 * kind for one without, and a variant named kind that holds the one chosen. Adding an alternative
 * means declaring it and entering it in that variant.
 */
#pragma once
// The parts of COPY, COPY INTO, UNLOAD and LOAD DATA.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/expr.h"
#include "ast/ident.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/short_clauses.h"
#include "ast/stage.h"
#include "ast/unit_kind.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// Has no fmt, unlike CopyTarget, so writing the table or the query is left to the code that holds
// it.
struct CopySource {
  struct Table {
    ObjectName table_name;
    // No optional wraps the list, so a table without a column list is the same value as one with
    // an empty list.
    std::vector<Ident> columns;

    QSQL_MEMBERS(table_name, columns)
    bool operator==(const Table&) const = default;
  };
  struct Query {
    // The qualification is needed: inside this struct the plain name Query means the struct
    // itself, not the query of the syntax tree.
    Box<qsql::Query> query;

    QSQL_MEMBERS(query)
    bool operator==(const Query&) const = default;
  };

  Variant<Table, Query> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CopySource&) const = default;
};

struct CopyTarget {
  QSQL_UNIT_KIND(Stdin);
  QSQL_UNIT_KIND(Stdout);
  struct File {
    std::string filename;

    QSQL_MEMBERS(filename)
    bool operator==(const File&) const = default;
  };
  struct Program {
    std::string command;

    QSQL_MEMBERS(command)
    bool operator==(const Program&) const = default;
  };

  // Stdin and Stdout carry nothing, while File and Program each hold one string. Their separate
  // types keep a file name and a command with the same text unequal.
  Variant<Stdin, Stdout, File, Program> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CopyTarget&) const = default;
  void fmt(Writer& w) const;
};

// One line of COPY's inline data: its tab-separated values exactly as written,
// escapes included, and none for the null marker "\N". Nothing is unescaped,
// so that the rendering gives back the line whatever the COPY format.
struct CopyDataRow {
  // A line holding x, the null marker and then nothing after the second tab gives three values:
  // "x", an empty optional and an empty string. Null and empty text therefore stay distinct.
  std::vector<std::optional<std::string>> values;

  QSQL_MEMBERS(values)
  bool operator==(const CopyDataRow&) const = default;
  void fmt(Writer& w) const;
};

// One option of COPY's parenthesized option list.
struct CopyOption {
  struct Format {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const Format&) const = default;
  };
  struct Freeze {
    // A plain bool has no state for an option written without its value, unlike the optional truth
    // values among the legacy options.
    bool value = false;

    QSQL_MEMBERS(value)
    bool operator==(const Freeze&) const = default;
  };
  struct Delimiter {
    // A char32_t holds one whole Unicode code point, so a character outside ASCII needs no
    // encoding here. The type rules out a delimiter of several characters; zero is merely the
    // starting value.
    char32_t character = 0;

    QSQL_MEMBERS(character)
    bool operator==(const Delimiter&) const = default;
  };
  struct Null {
    std::string text;

    QSQL_MEMBERS(text)
    bool operator==(const Null&) const = default;
  };
  struct Header {
    bool value = false;

    QSQL_MEMBERS(value)
    bool operator==(const Header&) const = default;
  };
  struct Quote {
    char32_t character = 0;

    QSQL_MEMBERS(character)
    bool operator==(const Quote&) const = default;
  };
  struct Escape {
    char32_t character = 0;

    QSQL_MEMBERS(character)
    bool operator==(const Escape&) const = default;
  };
  struct ForceQuote {
    std::vector<Ident> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const ForceQuote&) const = default;
  };
  struct ForceNotNull {
    std::vector<Ident> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const ForceNotNull&) const = default;
  };
  struct ForceNull {
    std::vector<Ident> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const ForceNull&) const = default;
  };
  struct Encoding {
    std::string name;

    QSQL_MEMBERS(name)
    bool operator==(const Encoding&) const = default;
  };

  // The names refer to the structs nested above. CopyLegacyOption has its own Delimiter, Null,
  // Header and Escape, which are unrelated types even where their fields agree.
  Variant<Format, Freeze, Delimiter, Null, Header, Quote, Escape, ForceQuote, ForceNotNull,
          ForceNull, Encoding>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(CopyOption)
  void fmt(Writer& w) const;
};

// A sub-option of the legacy CSV option.
struct CopyLegacyCsvOption {
  // Carries no truth value, unlike CopyOption::Header: the option is either in the list or not.
  QSQL_UNIT_KIND(Header);
  struct Quote {
    char32_t character = 0;

    QSQL_MEMBERS(character)
    bool operator==(const Quote&) const = default;
  };
  struct Escape {
    char32_t character = 0;

    QSQL_MEMBERS(character)
    bool operator==(const Escape&) const = default;
  };
  struct ForceQuote {
    std::vector<Ident> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const ForceQuote&) const = default;
  };
  struct ForceNotNull {
    std::vector<Ident> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const ForceNotNull&) const = default;
  };

  Variant<Header, Quote, Escape, ForceQuote, ForceNotNull> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CopyLegacyCsvOption&) const = default;
  void fmt(Writer& w) const;
};

// One option of the unparenthesized legacy syntax of COPY and UNLOAD.
struct CopyLegacyOption {
  QSQL_UNIT_KIND(AcceptAnyDate);
  struct AcceptInvChars {
    // Empty when the option names no replacement, which differs from naming an empty string.
    std::optional<std::string> replacement;

    QSQL_MEMBERS(replacement)
    bool operator==(const AcceptInvChars&) const = default;
  };
  QSQL_UNIT_KIND(AddQuotes);
  QSQL_UNIT_KIND(AllowOverwrite);
  QSQL_UNIT_KIND(Binary);
  QSQL_UNIT_KIND(BlankAsNull);
  QSQL_UNIT_KIND(Bzip2);
  QSQL_UNIT_KIND(CleanPath);
  struct CompUpdate {
    bool preset = false;
    // With preset false this still has three states: empty for the option written alone, and true
    // or false for a written value.
    std::optional<bool> enabled;

    QSQL_MEMBERS(preset, enabled)
    bool operator==(const CompUpdate&) const = default;
  };
  struct Csv {
    // The sub-options that follow CSV are nested here, in order, rather than joining the outer
    // option list; CSV alone leaves the vector empty.
    std::vector<CopyLegacyCsvOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const Csv&) const = default;
  };
  struct DateFormat {
    std::optional<std::string> format;

    QSQL_MEMBERS(format)
    bool operator==(const DateFormat&) const = default;
  };
  struct Delimiter {
    char32_t character = 0;

    QSQL_MEMBERS(character)
    bool operator==(const Delimiter&) const = default;
  };
  QSQL_UNIT_KIND(EmptyAsNull);
  struct Encrypted {
    // The trailing underscore is there because auto is a C++ keyword.
    bool auto_ = false;

    QSQL_MEMBERS(auto_)
    bool operator==(const Encrypted&) const = default;
  };
  // A bare word at this level. The escape that carries a character is CopyLegacyCsvOption::Escape,
  // which belongs inside Csv.
  QSQL_UNIT_KIND(Escape);
  struct Extension {
    std::string extension;

    QSQL_MEMBERS(extension)
    bool operator==(const Extension&) const = default;
  };
  struct FixedWidth {
    std::string spec;

    QSQL_MEMBERS(spec)
    bool operator==(const FixedWidth&) const = default;
  };
  QSQL_UNIT_KIND(Gzip);
  QSQL_UNIT_KIND(Header);
  struct IgnoreHeader {
    std::uint64_t count = 0;

    QSQL_MEMBERS(count)
    bool operator==(const IgnoreHeader&) const = default;
  };
  struct Json {
    std::optional<std::string> path;

    QSQL_MEMBERS(path)
    bool operator==(const Json&) const = default;
  };
  struct Manifest {
    bool verbose = false;

    QSQL_MEMBERS(verbose)
    bool operator==(const Manifest&) const = default;
  };
  struct MaxFileSize {
    FileSize size;

    QSQL_MEMBERS(size)
    bool operator==(const MaxFileSize&) const = default;
  };
  struct Null {
    std::string text;

    QSQL_MEMBERS(text)
    bool operator==(const Null&) const = default;
  };
  struct Parallel {
    // Empty when PARALLEL comes without a truth value, so the rendering need not invent an ON.
    std::optional<bool> enabled;

    QSQL_MEMBERS(enabled)
    bool operator==(const Parallel&) const = default;
  };
  QSQL_UNIT_KIND(Parquet);
  struct Region {
    std::string region;

    QSQL_MEMBERS(region)
    bool operator==(const Region&) const = default;
  };
  QSQL_UNIT_KIND(RemoveQuotes);
  struct RowGroupSize {
    FileSize size;

    QSQL_MEMBERS(size)
    bool operator==(const RowGroupSize&) const = default;
  };
  struct StatUpdate {
    std::optional<bool> enabled;

    QSQL_MEMBERS(enabled)
    bool operator==(const StatUpdate&) const = default;
  };
  struct TimeFormat {
    std::optional<std::string> format;

    QSQL_MEMBERS(format)
    bool operator==(const TimeFormat&) const = default;
  };
  QSQL_UNIT_KIND(TruncateColumns);
  QSQL_UNIT_KIND(Zstd);
  struct Credentials {
    std::string credentials;

    QSQL_MEMBERS(credentials)
    bool operator==(const Credentials&) const = default;
  };

  // KeyraRoleKind and UnloadPartitionBy come from included headers; the other alternatives are
  // nested above. A new legacy option needs both its declaration and an entry here.
  Variant<AcceptAnyDate, AcceptInvChars, AddQuotes, AllowOverwrite, Binary, BlankAsNull, Bzip2,
          CleanPath, CompUpdate, Csv, DateFormat, Delimiter, EmptyAsNull, Encrypted, Escape,
          Extension, FixedWidth, Gzip, Header, KeyraRoleKind, IgnoreHeader, Json, Manifest,
          MaxFileSize, Null, Parallel, Parquet, UnloadPartitionBy, Region, RemoveQuotes,
          RowGroupSize, StatUpdate, TimeFormat, TruncateColumns, Zstd, Credentials>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(CopyLegacyOption)
  void fmt(Writer& w) const;
};

// Whether COPY INTO loads a table or unloads into a stage location.
enum class CopyIntoSnowflakeKind : std::uint8_t { Table, Location };

// The INPUTFORMAT and SERDE of LOAD DATA.
struct HiveLoadDataFormat {
  // Both expressions are required, so a format with only one of them cannot be represented.
  Expr serde;
  Expr input_format;

  QSQL_MEMBERS(serde, input_format)
  bool operator==(const HiveLoadDataFormat&) const = default;
  void fmt(Writer& w) const;
};

// One item of the SELECT that transforms staged files in COPY INTO.
struct StageLoadSelectItemKind {
  // Wrapping both item types in one variant lets a single list mix ordinary select items with
  // staged-file items in the order written.
  Variant<SelectItem, StageLoadSelectItem> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const StageLoadSelectItemKind&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
