#pragma once
// The small records and enumerations that exist only inside expressions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ast/data_type.h"
#include "ast/date_time_field.h"
#include "ast/ident.h"
#include "ast/value.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

class Writer;
struct Expr;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Expr)

enum class NormalizationForm : std::uint8_t { NFC, NFD, NFKC, NFKD };

inline constexpr std::array<std::string_view, 4> kNormalizationFormTexts = {"NFC", "NFD", "NFKC",
                                                                            "NFKD"};
static_assert(kNormalizationFormTexts.size() ==
              static_cast<std::size_t>(NormalizationForm::NFKD) + 1);

constexpr std::string_view to_sql(NormalizationForm form) {
  return kNormalizationFormTexts[static_cast<std::size_t>(form)];
}

void fmt(Writer& w, NormalizationForm form);

// EXTRACT(field FROM x) or EXTRACT(field, x).
enum class ExtractSyntax : std::uint8_t { From, Comma };

enum class TrimWhereField : std::uint8_t { Both, Leading, Trailing };

inline constexpr std::array<std::string_view, 3> kTrimWhereFieldTexts = {"BOTH", "LEADING",
                                                                         "TRAILING"};
static_assert(kTrimWhereFieldTexts.size() ==
              static_cast<std::size_t>(TrimWhereField::Trailing) + 1);

constexpr std::string_view to_sql(TrimWhereField field) {
  return kTrimWhereFieldTexts[static_cast<std::size_t>(field)];
}

void fmt(Writer& w, TrimWhereField field);

// One WHEN condition THEN result arm of CASE.
struct CaseWhen {
  Box<Expr> condition;
  Box<Expr> result;

  QSQL_MEMBERS(condition, result)
  bool operator==(const CaseWhen&) const = default;
  // In pretty mode the result goes on a line of its own, one level deeper.
  void fmt(Writer& w) const;
};

// INTERVAL value [leading_field [(precision)]] [TO last_field [(precision)]].
// With SECOND as leading field and both precisions, there is no last field:
// SQL writes SECOND (p, f) instead of SECOND (p) TO SECOND (f).
struct Interval {
  Box<Expr> value;
  std::optional<DateTimeField> leading_field;
  std::optional<std::uint64_t> leading_precision;
  std::optional<DateTimeField> last_field;
  std::optional<std::uint64_t> fractional_seconds_precision;

  QSQL_MEMBERS(value, leading_field, leading_precision, last_field, fractional_seconds_precision)
  bool operator==(const Interval&) const = default;
  void fmt(Writer& w) const;
};

// A literal preceded by its type (DATE '2020-01-01'), or the ODBC brace form.
struct TypedString {
  DataType data_type;
  ValueWithSpan value;
  bool uses_odbc_syntax = false;

  QSQL_MEMBERS(data_type, value, uses_odbc_syntax)
  bool operator==(const TypedString&) const = default;
  void fmt(Writer& w) const;
};

// The FORMAT operand of a cast: a literal, or a literal AT TIME ZONE another.
struct ValueWithTimeZone {
  struct ValueAtTimeZone {
    ValueWithSpan value;
    ValueWithSpan time_zone;
    QSQL_MEMBERS(value, time_zone)
    bool operator==(const ValueAtTimeZone&) const = default;
  };

  // Alternatives in order: Value, ValueAtTimeZone.
  Variant<ValueWithSpan, ValueAtTimeZone> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ValueWithTimeZone&) const = default;
  void fmt(Writer& w) const;
};

// The second operand of CEIL and FLOOR. A plain CEIL(x) holds the date/time
// field `NoDateTime`.
struct CeilFloorKind {
  struct Scale {
    ValueWithSpan value;
    QSQL_MEMBERS(value)
    bool operator==(const Scale&) const = default;
  };

  // Alternatives in order: DateTimeField, Scale.
  Variant<DateTimeField, Scale> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CeilFloorKind&) const = default;
};

// key: value inside a dictionary literal.
struct DictionaryField {
  Ident key;
  Box<Expr> value;

  QSQL_MEMBERS(key, value)
  bool operator==(const DictionaryField&) const = default;
  void fmt(Writer& w) const;
};

struct MapEntry {
  Box<Expr> key;
  Box<Expr> value;

  QSQL_MEMBERS(key, value)
  bool operator==(const MapEntry&) const = default;
  void fmt(Writer& w) const;
};

// MAP {key: value, ...}
struct Map {
  std::vector<MapEntry> entries;

  QSQL_MEMBERS(entries)
  bool operator==(const Map&) const = default;
  void fmt(Writer& w) const;
};

// [a, b] or ARRAY[a, b].
struct Array {
  std::vector<Expr> elem;
  bool named = false;  // written with the ARRAY keyword

  QSQL_MEMBERS(elem, named)
  bool operator==(const Array&) const = default;
  void fmt(Writer& w) const;
};

// value MEMBER OF(array)
struct MemberOf {
  Box<Expr> value;
  Box<Expr> array;

  QSQL_MEMBERS(value, array)
  bool operator==(const MemberOf&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_exprs.cpp.
#define QSQL_EXPR_PARTS_BOXES(X) X(Interval) X(TypedString)
QSQL_EXPR_PARTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
