/*
 * Models SHOW, EXPLAIN options, cursor and DECLARE syntax as plain value types that compare member
 * by member and can be written back as SQL text. A clause with several spellings is a struct
 * around one Variant called `kind`, whose active alternative records the spelling and carries its
 * data. Optional members stand for words that were not written, so absence is kept apart from an
 * explicit default. Printing goes from a statement's `fmt` down through the clauses it holds, with
 * enum words looked up by `to_sql`.
 */
#pragma once
// The parts of SHOW, EXPLAIN, the cursor statements and the prepared-statement
// statements.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/data_type.h"
#include "ast/expr.h"
#include "ast/ident.h"
#include "ast/keyword_enums.h"
#include "ast/query.h"
#include "ast/unit_kind.h"
#include "ast/value.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// The filter of a SHOW statement; a bare quoted pattern is `NoKeyword`.
struct ShowStatementFilter {
  struct Like {
    std::string pattern;

    QSQL_MEMBERS(pattern)
    bool operator==(const Like&) const = default;
  };
  struct ILike {
    std::string pattern;

    QSQL_MEMBERS(pattern)
    bool operator==(const ILike&) const = default;
  };
  struct Where {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Where&) const = default;
  };
  // Carries the same data as Like but stays a separate alternative, so `SHOW TABLES 'a%'` and
  // `SHOW TABLES LIKE 'a%'` remain different values and the missing keyword is not lost.
  struct NoKeyword {
    std::string pattern;

    QSQL_MEMBERS(pattern)
    bool operator==(const NoKeyword&) const = default;
  };

  // A default-constructed filter holds the first alternative, a Like with an empty pattern. It
  // does not mean "no filter"; holders express that with std::optional.
  Variant<Like, ILike, Where, NoKeyword> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ShowStatementFilter&) const = default;
  void fmt(Writer& w) const;
};

// Whether the filter was written before or after the other SHOW clauses.
struct ShowStatementFilterPosition {
  struct Infix {
    ShowStatementFilter filter;

    QSQL_MEMBERS(filter)
    bool operator==(const Infix&) const = default;
  };
  struct Suffix {
    ShowStatementFilter filter;

    QSQL_MEMBERS(filter)
    bool operator==(const Suffix&) const = default;
  };

  // The position is part of the value, so the same filter as Infix and as Suffix compares unequal.
  // There is no `fmt` here because the place of the filter depends on the clauses around it, which
  // ShowStatementOptions holds.
  Variant<Infix, Suffix> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ShowStatementFilterPosition&) const = default;
};

enum class ShowStatementInClause : std::uint8_t { In, From };
inline constexpr auto kShowStatementInClauseTexts = std::to_array<std::string_view>({"IN", "FROM"});
// Ties the table to the enum: From is 1, so two texts are required. An enumerator added after From
// must also replace it in this check, or the check keeps testing the old count.
static_assert(kShowStatementInClauseTexts.size() ==
              static_cast<std::size_t>(ShowStatementInClause::From) + 1);
// Uses the enumerator's value as the array index with no range check, so the texts must stay in
// enumerator order and the value must be a declared one.
constexpr std::string_view to_sql(ShowStatementInClause value) {
  return kShowStatementInClauseTexts[static_cast<std::size_t>(value)];
}

// Both parts after the keyword are optional and independent: `IN SCHEMA s` fills both, `IN s`
// leaves `parent_type` empty, and `IN ACCOUNT` leaves `parent_name` empty.
struct ShowStatementIn {
  ShowStatementInClause clause{};
  std::optional<ShowStatementInParentType> parent_type;
  std::optional<ObjectName> parent_name;

  QSQL_MEMBERS(clause, parent_type, parent_name)
  bool operator==(const ShowStatementIn&) const = default;
  void fmt(Writer& w) const;
};

// Trailing clauses shared by SHOW forms. Each member is optional on its own, and nothing in the
// type links them, so a `limit_from` without a `limit` can be represented.
struct ShowStatementOptions {
  std::optional<ShowStatementIn> show_in;
  std::optional<ValueWithSpan> starts_with;
  std::optional<Expr> limit;
  std::optional<ValueWithSpan> limit_from;
  std::optional<ShowStatementFilterPosition> filter_position;

  QSQL_MEMBERS(show_in, starts_with, limit, limit_from, filter_position)
  bool operator==(const ShowStatementOptions&) const = default;
  void fmt(Writer& w) const;
};

// SHOW CHARSET, or SHOW CHARACTER SET when not `is_shorthand`.
struct ShowCharset {
  bool is_shorthand = false;
  std::optional<ShowStatementFilter> filter;

  QSQL_MEMBERS(is_shorthand, filter)
  bool operator==(const ShowCharset&) const = default;
  void fmt(Writer& w) const;
};

struct ShowObjects {
  bool terse = false;
  ShowStatementOptions show_options;

  QSQL_MEMBERS(terse, show_options)
  bool operator==(const ShowObjects&) const = default;
  void fmt(Writer& w) const;
};

enum class ShowCreateObject : std::uint8_t { Event, Function, Procedure, Table, Trigger, View };
inline constexpr auto kShowCreateObjectTexts =
    std::to_array<std::string_view>({"EVENT", "FUNCTION", "PROCEDURE", "TABLE", "TRIGGER", "VIEW"});
// View has the value 5, so six texts must be present. The size is checked but not the order, which
// has to follow the enumerators by hand.
static_assert(kShowCreateObjectTexts.size() ==
              static_cast<std::size_t>(ShowCreateObject::View) + 1);
constexpr std::string_view to_sql(ShowCreateObject value) {
  return kShowCreateObjectTexts[static_cast<std::size_t>(value)];
}

// One parenthesized option of EXPLAIN.
struct UtilityOption {
  Ident name;
  // Absent when the option is a bare name. In `EXPLAIN (ANALYZE, VERBOSE false)` the first option
  // has no argument and the second holds `false`; filling in a default would change what is
  // written back.
  std::optional<Expr> arg;

  QSQL_MEMBERS(name, arg)
  bool operator==(const UtilityOption&) const = default;
  void fmt(Writer& w) const;
};

// The row selection of FETCH. Directions that take a number carry it as a literal with its span,
// and those that are words alone are unit kinds without data.
struct FetchDirection {
  struct Count {
    ValueWithSpan limit;

    QSQL_MEMBERS(limit)
    bool operator==(const Count&) const = default;
  };
  QSQL_UNIT_KIND(Next);
  QSQL_UNIT_KIND(Prior);
  QSQL_UNIT_KIND(First);
  QSQL_UNIT_KIND(Last);
  struct Absolute {
    ValueWithSpan limit;

    QSQL_MEMBERS(limit)
    bool operator==(const Absolute&) const = default;
  };
  struct Relative {
    ValueWithSpan limit;

    QSQL_MEMBERS(limit)
    bool operator==(const Relative&) const = default;
  };
  QSQL_UNIT_KIND(All);
  // The count is optional: `FORWARD 5` holds 5 and a bare `FORWARD` holds nothing. `FORWARD ALL`
  // is the separate kind ForwardAll, so an empty limit must not be read as "all rows". Backward
  // follows the same rule.
  struct Forward {
    std::optional<ValueWithSpan> limit;

    QSQL_MEMBERS(limit)
    bool operator==(const Forward&) const = default;
  };
  QSQL_UNIT_KIND(ForwardAll);
  struct Backward {
    std::optional<ValueWithSpan> limit;

    QSQL_MEMBERS(limit)
    bool operator==(const Backward&) const = default;
  };
  QSQL_UNIT_KIND(BackwardAll);

  Variant<Count, Next, Prior, First, Last, Absolute, Relative, All, Forward, ForwardAll,
          Backward, BackwardAll>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(FetchDirection)
  void fmt(Writer& w) const;
};

// How a DECLARE item's initial value was written: bare, DEFAULT, :=, FOR or =.
struct DeclareAssignment {
  // Hides the expression type of the same name inside DeclareAssignment, which is why the
  // alternatives spell their member type as `qsql::Expr`. Without the qualifier, `Expr` would name
  // this struct.
  struct Expr {
    qsql::Expr value;

    QSQL_MEMBERS(value)
    bool operator==(const Expr&) const = default;
  };
  struct Default {
    qsql::Expr value;

    QSQL_MEMBERS(value)
    bool operator==(const Default&) const = default;
  };
  struct DuckAssignment {
    qsql::Expr value;

    QSQL_MEMBERS(value)
    bool operator==(const DuckAssignment&) const = default;
  };
  struct For {
    qsql::Expr value;

    QSQL_MEMBERS(value)
    bool operator==(const For&) const = default;
  };
  struct MsSqlAssignment {
    qsql::Expr value;

    QSQL_MEMBERS(value)
    bool operator==(const MsSqlAssignment&) const = default;
  };

  // The five alternatives have the same payload and differ in the written form alone. Code that
  // needs just the value still has to visit each of them, and converting one into another changes
  // the printed SQL.
  Variant<Expr, Default, DuckAssignment, For, MsSqlAssignment> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const DeclareAssignment&) const = default;
  void fmt(Writer& w) const;
};

// One item of DECLARE. The cursor flags are absent when their words were not
// written.
struct Declare {
  // A list because one item can declare several variables of one type, as in `DECLARE a, b INT`,
  // which gives two names and one `data_type`.
  std::vector<Ident> names;
  std::optional<DataType> data_type;
  std::optional<DeclareAssignment> assignment;
  std::optional<DeclareType> declare_type;
  // These four flags have three states. Test `has_value()` for whether the words were written and
  // the contained bool for which form; a plain truth test on the optional is also true when it
  // holds `false`.
  std::optional<bool> binary;
  std::optional<bool> sensitive;
  std::optional<bool> scroll;
  std::optional<bool> hold;
  // The query of a cursor declaration, held in a Box and kept apart from the
  // DeclareAssignment::For alternative, which holds an expression.
  std::optional<Box<Query>> for_query;

  QSQL_MEMBERS(names, data_type, assignment, declare_type, binary, sensitive, scroll, hold,
               for_query)
  bool operator==(const Declare&) const = default;
  void fmt(Writer& w) const;
};

struct OpenStatement {
  Ident cursor_name;

  QSQL_MEMBERS(cursor_name)
  bool operator==(const OpenStatement&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statement_records.cpp.
#define QSQL_STMT_SHOW_BOXES(X) X(ShowCharset) X(ShowObjects) X(OpenStatement)
// Applies the macro to the three listed types. A type of this header that becomes boxed elsewhere
// belongs in the list too, so that its Box members are not compiled again by every includer.
QSQL_STMT_SHOW_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
