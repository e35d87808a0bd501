#pragma once
// Column definitions of tables, views and table-valued types, with every
// column option the grammar knows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/ast_statement_parts.h"
#include "ast/constraint.h"
#include "ast/tag.h"
#include "dialect/keywords.h"
#include "lexer/token.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

struct SequenceOptions;

enum class ColumnStorage : std::uint8_t { Plain, External, Extended, Main, Default };

inline constexpr auto kColumnStorageTexts =
    std::to_array<std::string_view>({"PLAIN", "EXTERNAL", "EXTENDED", "MAIN", "DEFAULT"});
static_assert(kColumnStorageTexts.size() == static_cast<std::size_t>(ColumnStorage::Default) + 1);
constexpr std::string_view to_sql(ColumnStorage value) {
  return kColumnStorageTexts[static_cast<std::size_t>(value)];
}

// How GENERATED was qualified; ExpStored (a stored generated expression)
// writes no word.
enum class GeneratedAs : std::uint8_t { Always, ByDefault, ExpStored };

inline constexpr auto kGeneratedAsTexts =
    std::to_array<std::string_view>({"ALWAYS", "BY DEFAULT", ""});
static_assert(kGeneratedAsTexts.size() == static_cast<std::size_t>(GeneratedAs::ExpStored) + 1);
constexpr std::string_view to_sql(GeneratedAs value) {
  return kGeneratedAsTexts[static_cast<std::size_t>(value)];
}

// The leading blank belongs to the text: it follows the closing parenthesis of
// the generation expression directly.
enum class GeneratedExpressionMode : std::uint8_t { Virtual, Stored };

inline constexpr auto kGeneratedExpressionModeTexts =
    std::to_array<std::string_view>({" VIRTUAL", " STORED"});
static_assert(kGeneratedExpressionModeTexts.size() ==
              static_cast<std::size_t>(GeneratedExpressionMode::Stored) + 1);
constexpr std::string_view to_sql(GeneratedExpressionMode value) {
  return kGeneratedExpressionModeTexts[static_cast<std::size_t>(value)];
}

enum class IdentityPropertyOrder : std::uint8_t { Order, NoOrder };

inline constexpr auto kIdentityPropertyOrderTexts =
    std::to_array<std::string_view>({"ORDER", "NOORDER"});
static_assert(kIdentityPropertyOrderTexts.size() ==
              static_cast<std::size_t>(IdentityPropertyOrder::NoOrder) + 1);
constexpr std::string_view to_sql(IdentityPropertyOrder value) {
  return kIdentityPropertyOrderTexts[static_cast<std::size_t>(value)];
}

// The seed and increment of AUTOINCREMENT / IDENTITY.
struct IdentityParameters {
  Expr seed;
  Expr increment;

  QSQL_MEMBERS(seed, increment)
  bool operator==(const IdentityParameters&) const = default;
};

// Whether the parameters were written as (seed, increment) or as
// START seed INCREMENT increment.
struct IdentityPropertyFormatKind {
  struct FunctionCall {
    IdentityParameters parameters;

    QSQL_MEMBERS(parameters)
    bool operator==(const FunctionCall&) const = default;
  };
  struct StartAndIncrement {
    IdentityParameters parameters;

    QSQL_MEMBERS(parameters)
    bool operator==(const StartAndIncrement&) const = default;
  };

  Variant<FunctionCall, StartAndIncrement> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const IdentityPropertyFormatKind&) const = default;
};

struct IdentityProperty {
  std::optional<IdentityPropertyFormatKind> parameters;
  std::optional<IdentityPropertyOrder> order;

  QSQL_MEMBERS(parameters, order)
  bool operator==(const IdentityProperty&) const = default;
};

// AUTOINCREMENT or IDENTITY, as written.
struct IdentityPropertyKind {
  struct Autoincrement {
    IdentityProperty property;

    QSQL_MEMBERS(property)
    bool operator==(const Autoincrement&) const = default;
  };
  struct Identity {
    IdentityProperty property;

    QSQL_MEMBERS(property)
    bool operator==(const Identity&) const = default;
  };

  Variant<Autoincrement, Identity> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const IdentityPropertyKind&) const = default;
};

struct ColumnPolicyProperty {
  // WITH was written before the policy.
  bool with = false;
  ObjectName policy_name;
  std::optional<std::vector<Ident>> using_columns;

  QSQL_MEMBERS(with, policy_name, using_columns)
  bool operator==(const ColumnPolicyProperty&) const = default;
};

struct ColumnPolicy {
  struct MaskingPolicy {
    ColumnPolicyProperty property;

    QSQL_MEMBERS(property)
    bool operator==(const MaskingPolicy&) const = default;
  };
  struct ProjectionPolicy {
    ColumnPolicyProperty property;

    QSQL_MEMBERS(property)
    bool operator==(const ProjectionPolicy&) const = default;
  };

  Variant<MaskingPolicy, ProjectionPolicy> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ColumnPolicy&) const = default;
};

struct TagsColumnOption {
  bool with = false;
  std::vector<Tag> tags;

  QSQL_MEMBERS(with, tags)
  bool operator==(const TagsColumnOption&) const = default;
};

// The boxed kinds of ColumnOption, compiled once in special_members_table_ddl.cpp.
#define QSQL_COLUMN_BOXES(X) \
  X(PrimaryKeyConstraint) X(UniqueConstraint) X(ForeignKeyConstraint) X(IdentityPropertyKind)
QSQL_COLUMN_BOXES(QSQL_BOX_COMPILED_ONCE)

// One option of a column definition, without its CONSTRAINT name. The key and
// check options reuse the table-constraint records; the column form renders
// only part of them. The large rare kinds are boxed, so that the common ones
// (NOT NULL, DEFAULT) of every column of a kept table stay small.
struct ColumnOption {
  struct Null {
    QSQL_MEMBERS()
    bool operator==(const Null&) const = default;
  };
  struct NotNull {
    QSQL_MEMBERS()
    bool operator==(const NotNull&) const = default;
  };
  struct Default {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Default&) const = default;
  };
  struct Storage {
    ColumnStorage storage{};

    QSQL_MEMBERS(storage)
    bool operator==(const Storage&) const = default;
  };
  struct Materialized {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Materialized&) const = default;
  };
  struct Ephemeral {
    std::optional<Expr> expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Ephemeral&) const = default;
  };
  struct Alias {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Alias&) const = default;
  };
  // Raw tokens of an option only one dialect knows (MySQL's AUTO_INCREMENT, and
  // BINARY after a character type).
  struct DialectSpecific {
    std::vector<Token> tokens;

    QSQL_MEMBERS(tokens)
    bool operator==(const DialectSpecific&) const = default;
  };
  struct CharacterSet {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const CharacterSet&) const = default;
  };
  struct Collation {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Collation&) const = default;
  };
  struct Comment {
    std::string text;

    QSQL_MEMBERS(text)
    bool operator==(const Comment&) const = default;
  };
  struct OnUpdate {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const OnUpdate&) const = default;
  };
  // GENERATED ... AS IDENTITY when `generation_expr` is absent, otherwise a
  // generated column ([GENERATED ALWAYS] AS (expr)). The expression is boxed:
  // inline, it made this the largest kind, and so every option of every
  // column of a kept table.
  struct Generated {
    GeneratedAs generated_as{};
    std::optional<std::vector<SequenceOptions>> sequence_options;
    std::optional<Box<Expr>> generation_expr;
    std::optional<GeneratedExpressionMode> generation_expr_mode;
    // GENERATED ALWAYS was written before AS (expr).
    bool generated_keyword = false;

    QSQL_MEMBERS(generated_as, sequence_options, generation_expr, generation_expr_mode,
                 generated_keyword)
    bool operator==(const Generated&) const = default;
  };
  struct Options {
    std::vector<SqlOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const Options&) const = default;
  };
  struct OnConflict {
    Keyword keyword{};

    QSQL_MEMBERS(keyword)
    bool operator==(const OnConflict&) const = default;
  };
  struct Srid {
    Box<Expr> expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Srid&) const = default;
  };
  struct Invisible {
    QSQL_MEMBERS()
    bool operator==(const Invisible&) const = default;
  };

  Variant<Null, NotNull, Default, Storage, Materialized, Ephemeral, Alias,
          Box<PrimaryKeyConstraint>, Box<UniqueConstraint>, Box<ForeignKeyConstraint>,
          CheckConstraint, DialectSpecific, CharacterSet, Collation, Comment, OnUpdate, Generated,
          Options, Box<IdentityPropertyKind>, OnConflict, ColumnPolicy, TagsColumnOption, Srid, Invisible>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(ColumnOption)
  // The option alone, without a CONSTRAINT name.
  void fmt(Writer& w) const;
};

// A column option with the CONSTRAINT name written before it, if any.
struct ColumnOptionDef {
  // Boxed: a named column option is rare, and inline the name made every
  // option of every column of a kept table half as large again.
  std::optional<Box<Ident>> name;
  ColumnOption option;

  QSQL_MEMBERS(name, option)
  bool operator==(const ColumnOptionDef&) const = default;
  void fmt(Writer& w) const;
};

struct ColumnDef {
  Ident name;
  // The `Unspecified` data type when no type was written.
  DataType data_type;
  std::vector<ColumnOptionDef> options;

  QSQL_MEMBERS(name, data_type, options)
  bool operator==(const ColumnDef&) const = default;
  void fmt(Writer& w) const;
};

// The options of a view column, as a comma- or blank-separated list.
struct ColumnOptions {
  struct CommaSeparated {
    std::vector<ColumnOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const CommaSeparated&) const = default;
  };
  struct SpaceSeparated {
    std::vector<ColumnOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const SpaceSeparated&) const = default;
  };

  Variant<CommaSeparated, SpaceSeparated> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ColumnOptions&) const = default;
};

// One column of a view's column list.
struct ViewColumnDef {
  Ident name;
  std::optional<DataType> data_type;
  std::optional<ColumnOptions> options;

  QSQL_MEMBERS(name, data_type, options)
  bool operator==(const ViewColumnDef&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
