/*
 * Syntax-tree records for the constraints of a table, kept close enough to the written SQL to
 * print it again. TableConstraint is the entry point: its variant holds exactly one kind, and its
 * fmt turns that kind back into text. The records below it share index methods, index keys, index
 * options and constraint characteristics, and take the fixed words from enum tables through
 * to_sql. They are plain values with defaulted equality, so two trees are equal only if every
 * optional part and every list order agrees. Which fields may occur together is not enforced here.
 */
#pragma once
// Table constraints, and the small index and reference types they share with
// column options, CREATE INDEX and ALTER TABLE.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

enum class ReferentialAction : std::uint8_t { Restrict, Cascade, SetNull, NoAction, SetDefault };

// Indexed by the enumerator's number, so the texts must stay in the order of ReferentialAction:
// SetNull is 2 and picks "SET NULL".
inline constexpr auto kReferentialActionTexts = std::to_array<std::string_view>(
    {"RESTRICT", "CASCADE", "SET NULL", "NO ACTION", "SET DEFAULT"});
// Compares sizes only: swapped texts still pass, and an enumerator appended after SetDefault must
// also be named here, or to_sql would index past the end.
static_assert(kReferentialActionTexts.size() ==
              static_cast<std::size_t>(ReferentialAction::SetDefault) + 1);
constexpr std::string_view to_sql(ReferentialAction value) {
  // No range check at run time; the value must be a declared enumerator.
  return kReferentialActionTexts[static_cast<std::size_t>(value)];
}

// Which of the words KEY or INDEX followed UNIQUE, FULLTEXT or SPATIAL.
enum class KeyOrIndexDisplay : std::uint8_t { None, Key, Index };

// Unlike the NULLS DISTINCT texts, these carry no leading blank, so a writer has to add one for
// Key and Index but not for None.
inline constexpr auto kKeyOrIndexDisplayTexts =
    std::to_array<std::string_view>({"", "KEY", "INDEX"});
static_assert(kKeyOrIndexDisplayTexts.size() ==
              static_cast<std::size_t>(KeyOrIndexDisplay::Index) + 1);
constexpr std::string_view to_sql(KeyOrIndexDisplay value) {
  return kKeyOrIndexDisplayTexts[static_cast<std::size_t>(value)];
}

// The leading blank belongs to the text, so None writes nothing at all.
enum class NullsDistinctOption : std::uint8_t { None, Distinct, NotDistinct };

inline constexpr auto kNullsDistinctOptionTexts =
    std::to_array<std::string_view>({"", " NULLS DISTINCT", " NULLS NOT DISTINCT"});
static_assert(kNullsDistinctOptionTexts.size() ==
              static_cast<std::size_t>(NullsDistinctOption::NotDistinct) + 1);
constexpr std::string_view to_sql(NullsDistinctOption value) {
  return kNullsDistinctOptionTexts[static_cast<std::size_t>(value)];
}

enum class DeferrableInitial : std::uint8_t { Immediate, Deferred };

// DEFERRABLE, INITIALLY ... and [NOT] ENFORCED; each part may be absent.
struct ConstraintCharacteristics {
  // Three states: absent, true and false. Testing the optional itself asks whether the part was
  // written, not which way it was set, and an absent part is unequal to a stored false.
  std::optional<bool> deferrable;
  std::optional<DeferrableInitial> initially;
  std::optional<bool> enforced;

  QSQL_MEMBERS(deferrable, initially, enforced)
  bool operator==(const ConstraintCharacteristics&) const = default;
  // The parts present, separated by single blanks.
  void fmt(Writer& w) const;
};

// An index method.
struct IndexType {
  struct BTree {
    QSQL_MEMBERS()
    bool operator==(const BTree&) const = default;
  };
  struct Hash {
    QSQL_MEMBERS()
    bool operator==(const Hash&) const = default;
  };
  struct GIN {
    QSQL_MEMBERS()
    bool operator==(const GIN&) const = default;
  };
  struct GiST {
    QSQL_MEMBERS()
    bool operator==(const GiST&) const = default;
  };
  struct SPGiST {
    QSQL_MEMBERS()
    bool operator==(const SPGiST&) const = default;
  };
  struct BRIN {
    QSQL_MEMBERS()
    bool operator==(const BRIN&) const = default;
  };
  struct Bloom {
    QSQL_MEMBERS()
    bool operator==(const Bloom&) const = default;
  };
  // Holds a method outside the fixed kinds by its identifier, so that it can be written back under
  // the name given.
  struct Custom {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const Custom&) const = default;
  };

  Variant<BTree, Hash, GIN, GiST, SPGiST, BRIN, Bloom, Custom> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const IndexType&) const = default;
  void fmt(Writer& w) const;
};

// Options live in vectors in the order given, and repeats are kept; the same two options in
// reverse order make unequal constraints.
struct IndexOption {
  struct Using {
    IndexType index_type;

    QSQL_MEMBERS(index_type)
    bool operator==(const Using&) const = default;
  };
  struct Comment {
    std::string text;

    QSQL_MEMBERS(text)
    bool operator==(const Comment&) const = default;
  };

  Variant<Using, Comment> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const IndexOption&) const = default;
  void fmt(Writer& w) const;
};

// One key of an index: a column or expression with its ordering, and an
// optional operator class.
struct IndexColumn {
  // Held by value, which needs the complete type from the query family; ast_queries.h must
  // therefore be included above.
  OrderByExpr column;
  std::optional<ObjectName> operator_class;

  QSQL_MEMBERS(column, operator_class)
  bool operator==(const IndexColumn&) const = default;
  void fmt(Writer& w) const;
};

// Has no fmt of its own because its text depends on the place: a table constraint and a column
// option both use this record, and the column form writes only part of it.
struct UniqueConstraint {
  std::optional<Ident> name;
  std::optional<Ident> index_name;
  // Value-initialised to enumerator 0, so None has to stay first for an untouched record to write
  // no word; nulls_distinct relies on the same rule.
  KeyOrIndexDisplay index_type_display{};
  // Separate from a Using entry in index_options; the same method stored in one place or the other
  // gives unequal records.
  std::optional<IndexType> index_type;
  std::vector<IndexColumn> columns;
  std::vector<Ident> include;
  std::vector<IndexOption> index_options;
  std::optional<ConstraintCharacteristics> characteristics;
  NullsDistinctOption nulls_distinct{};

  // Fields are listed by hand, so a new one must be added here, whereas the defaulted equality
  // picks it up by itself.
  QSQL_MEMBERS(name, index_name, index_type_display, index_type, columns, include, index_options,
               characteristics, nulls_distinct)
  bool operator==(const UniqueConstraint&) const = default;
};

struct PrimaryKeyConstraint {
  std::optional<Ident> name;
  std::optional<Ident> index_name;
  std::optional<IndexType> index_type;
  std::vector<IndexColumn> columns;
  std::vector<Ident> include;
  std::vector<IndexOption> index_options;
  std::optional<ConstraintCharacteristics> characteristics;

  QSQL_MEMBERS(name, index_name, index_type, columns, include, index_options, characteristics)
  bool operator==(const PrimaryKeyConstraint&) const = default;
};

struct ForeignKeyConstraint {
  std::optional<Ident> name;
  std::optional<Ident> index_name;
  std::vector<Ident> columns;
  ObjectName foreign_table;
  // A plain vector, so an omitted list and an empty one look the same here.
  std::vector<Ident> referred_columns;
  std::optional<ReferentialAction> on_delete;
  // The column list of ON DELETE SET NULL (...) / SET DEFAULT (...).
  std::vector<Ident> on_delete_columns;
  std::optional<ReferentialAction> on_update;
  std::optional<ConstraintReferenceMatchKind> match_kind;
  std::optional<ConstraintCharacteristics> characteristics;

  QSQL_MEMBERS(name, index_name, columns, foreign_table, referred_columns, on_delete,
               on_delete_columns, on_update, match_kind, characteristics)
  bool operator==(const ForeignKeyConstraint&) const = default;
};

struct CheckConstraint {
  std::optional<Ident> name;
  // ColumnOption holds this record unboxed, so its size counts towards every column option; the
  // Box keeps the expression out of that size.
  Box<Expr> expr;
  std::optional<bool> enforced;

  QSQL_MEMBERS(name, expr, enforced)
  bool operator==(const CheckConstraint&) const = default;
  // The table form, which the CHECK column option writes too.
  void fmt(Writer& w) const;
};

// MySQL's INDEX / KEY element of a column list.
struct IndexConstraint {
  bool display_as_key = false;
  std::optional<Ident> name;
  std::optional<IndexType> index_type;
  std::vector<IndexColumn> columns;
  std::vector<IndexOption> index_options;

  QSQL_MEMBERS(display_as_key, name, index_type, columns, index_options)
  bool operator==(const IndexConstraint&) const = default;
};

// MySQL's FULLTEXT or SPATIAL index element; `fulltext` false means SPATIAL.
struct FullTextOrSpatialConstraint {
  bool fulltext = false;
  KeyOrIndexDisplay index_type_display{};
  std::optional<Ident> opt_index_name;
  std::vector<IndexColumn> columns;

  QSQL_MEMBERS(fulltext, index_type_display, opt_index_name, columns)
  bool operator==(const FullTextOrSpatialConstraint&) const = default;
};

// PRIMARY KEY / UNIQUE USING INDEX: the constraint adopts an existing index.
struct ConstraintUsingIndex {
  std::optional<Ident> name;
  // Not optional, unlike the index names of the other constraints: this form has no column list
  // and identifies its key by the index alone.
  Ident index_name;
  std::optional<ConstraintCharacteristics> characteristics;

  QSQL_MEMBERS(name, index_name, characteristics)
  bool operator==(const ConstraintUsingIndex&) const = default;
};

struct TableConstraint {
  // Both USING INDEX forms carry the same record, so the wrapper type alone tells PRIMARY KEY from
  // UNIQUE.
  struct PrimaryKeyUsingIndex {
    ConstraintUsingIndex constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const PrimaryKeyUsingIndex&) const = default;
  };
  struct UniqueUsingIndex {
    ConstraintUsingIndex constraint;

    QSQL_MEMBERS(constraint)
    bool operator==(const UniqueUsingIndex&) const = default;
  };

  // Alternatives are stored by value here, while ColumnOption boxes the primary key, unique and
  // foreign key records; growing one of those affects the size of table constraints but not of
  // column options.
  Variant<UniqueConstraint, PrimaryKeyConstraint, ForeignKeyConstraint, CheckConstraint,
          IndexConstraint, FullTextOrSpatialConstraint, PrimaryKeyUsingIndex, UniqueUsingIndex>
      kind;

  QSQL_MEMBERS(kind)
  bool operator==(const TableConstraint&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
