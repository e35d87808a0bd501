// Data types. Most kinds render as a name with an optional length, width or
// precision; the name texts are tabulated by kind, the forms chosen by the
// shape of the kind's payload.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "ast/column.h"
#include "ast/data_type.h"
#include "ast/expr.h"
#include "ast/table_options.h"
#include "util/quote_escape.h"
#include "util/stack_guard.h"
#include "util/writer.h"

namespace qsql {
namespace {

// The name of a kind, and what follows its length or precision.
struct KindText {
  std::string_view name;
  // Written only by the display width and NumericPrecision forms. A kind with an empty payload
  // prints its name alone, which is why REAL UNSIGNED and DOUBLE PRECISION UNSIGNED stand in the
  // table as whole names.
  std::string_view suffix = {};
};

// Starts with a space because it is written directly after the name or the closing bracket.
constexpr std::string_view kUnsigned = " UNSIGNED";

// Indexed by the kind's position; the kinds with a form of their own leave
// the name empty when they do not use it.
constexpr std::array<KindText, 116> kDataTypeTexts = {{
    {"TABLE"},
    {},  // NamedTable
    {"CHARACTER"},
    {"CHAR"},
    {"CHARACTER VARYING"},
    {"CHAR VARYING"},
    {"VARCHAR"},
    {"NVARCHAR"},
    {"UUID"},
    {"CHARACTER LARGE OBJECT"},
    {"CHAR LARGE OBJECT"},
    {"CLOB"},
    {"BINARY"},
    {"VARBINARY"},
    {"BLOB"},
    {"TINYBLOB"},
    {"MEDIUMBLOB"},
    {"LONGBLOB"},
    {"BYTES"},
    {"NUMERIC"},
    {"DECIMAL"},
    {"DECIMAL", kUnsigned},
    {"BIGNUMERIC"},
    {"BIGDECIMAL"},
    {"DEC"},
    {"DEC", kUnsigned},
    {"FLOAT"},
    {"FLOAT", kUnsigned},
    {"TINYINT"},
    {"TINYINT", kUnsigned},
    {"UTINYINT"},
    {"INT2"},
    {"INT2", kUnsigned},
    {"SMALLINT"},
    {"SMALLINT", kUnsigned},
    {"USMALLINT"},
    {"MEDIUMINT"},
    {"MEDIUMINT", kUnsigned},
    {"INT"},
    {"INT4"},
    {"INT8"},
    {"Int16"},
    {"Int32"},
    {"INT64"},
    {"Int128"},
    {"Int256"},
    {"INTEGER"},
    {"INT", kUnsigned},
    {"INT4", kUnsigned},
    {"INTEGER", kUnsigned},
    {"HUGEINT"},
    {"UHUGEINT"},
    {"UInt8"},
    {"UInt16"},
    {"UInt32"},
    {"UInt64"},
    {"UInt128"},
    {"UInt256"},
    {"BIGINT"},
    {"BIGINT", kUnsigned},
    {"UBIGINT"},
    {"INT8", kUnsigned},
    {"SIGNED"},
    {"SIGNED INTEGER"},
    {"UNSIGNED"},
    {"UNSIGNED INTEGER"},
    {"FLOAT4"},
    {"Float32"},
    {"FLOAT64"},
    {"REAL"},
    {"REAL UNSIGNED"},
    {"FLOAT8"},
    {"DOUBLE"},
    {"DOUBLE", kUnsigned},
    {"DOUBLE PRECISION"},
    {"DOUBLE PRECISION UNSIGNED"},
    {"BOOL"},
    {"BOOLEAN"},
    {"DATE"},
    {"Date32"},
    {"TIME"},
    {"DATETIME"},
    {"DateTime64"},
    {"TIMESTAMP"},
    {"TIMESTAMP_NTZ"},
    {"INTERVAL"},
    {"JSON"},
    {"JSONB"},
    {"REGCLASS"},
    {"TEXT"},
    {"TINYTEXT"},
    {"MEDIUMTEXT"},
    {"LONGTEXT"},
    {"STRING"},
    {},  // FixedString
    {"BYTEA"},
    {"BIT"},
    {"BIT VARYING"},
    {"VARBIT"},
    {},  // Custom
    {},  // Array
    {},  // Map
    {},  // Tuple
    {},  // Nested
    {},  // Enum
    {},  // Set
    {},  // Struct
    {},  // Union
    {},  // Nullable
    {},  // LowCardinality
    {},  // Unspecified
    {"TRIGGER"},
    {"ANY TYPE"},
    {},  // GeometricType
    {"TSVECTOR"},
    {"TSQUERY"},
}};
// Checks the count, not the order. A row must stand at the same position as its kind in the
// variant, and a row left out would shift the later ones unnoticed, since size() is the declared
// 116 and the missing tail is filled with empty entries.
static_assert(kDataTypeTexts.size() == variant_size_v<decltype(DataType::kind)>);

// "(n)" when the number is present.
void write_optional_number(Writer& w, const std::optional<std::uint64_t>& number) {
  if (number) w.fill("({})", *number);
}

// TIME and TIMESTAMP: the TZ spelling stands between the name and the
// precision, the other zone texts after the precision.
void write_time(Writer& w, std::string_view name, const std::optional<std::uint64_t>& precision,
                TimezoneSpec timezone) {
  w.write(name);
  // With precision 3, TIMESTAMP becomes "TIMESTAMPTZ(3)" in this branch; in the other the zone
  // words follow "TIMESTAMP(3)". No space is added here, so the zone text has to bring one where
  // it needs it.
  if (timezone == TimezoneSpec::Tz) {
    w.put(timezone);
    write_optional_number(w, precision);
  } else {
    write_optional_number(w, precision);
    w.put(timezone);
  }
}

// Prints one type from its payload and its table row. Overload resolution prefers the plain
// overloads to the template, so a kind with an overload below gets its own form and the others are
// sorted by the members of their payload.
struct RenderDataType {
  Writer& w;
  const KindText& text;

  // The kinds that share a payload shape share a form.
  template <class Kind>
  void operator()(const Kind& k) const {
    // The order of the tests matters. Empty payloads go first because they have no members to
    // read, and display_width and length must be ruled out before the precision test, which names
    // k.precision without asking whether it exists.
    if constexpr (std::is_empty_v<Kind>) {
      w.write(text.name);
    } else if constexpr (requires { k.display_width; }) {
      w.write(text.name);
      // The width goes between name and suffix: INT UNSIGNED with width 11 gives "INT(11)
      // UNSIGNED", and without a width "INT UNSIGNED".
      write_optional_number(w, k.display_width);
      w.write(text.suffix);
    } else if constexpr (requires { k.length; }) {
      w.write(text.name);
      // The length may be a plain number or a type with a fmt of its own, such as CharacterLength;
      // the brackets are added here in either case.
      if (k.length) w.fill("({})", *k.length);
    } else if constexpr (std::same_as<decltype(k.precision), NumericPrecision>) {
      // NumericPrecision writes its own brackets, or nothing when no precision was given, so none
      // are added here: "DECIMAL(10,2) UNSIGNED" or "DECIMAL UNSIGNED".
      w.fill("{}{}", text.name, k.precision);
      // This must stay ahead of the plain precision branch below, which would drop the zone of
      // TIME and TIMESTAMP.
      w.write(text.suffix);
    } else if constexpr (requires { k.timezone; }) {
      write_time(w, text.name, k.precision, k.timezone);
    } else {
      // Stops the build if a kind with another type of precision falls through to this branch,
      // instead of giving it a form it was not meant to have.
      static_assert(std::same_as<decltype(k.precision), std::optional<std::uint64_t>>);
      w.write(text.name);  // DATETIME and TIMESTAMP_NTZ
      write_optional_number(w, k.precision);
    }
  }

  void operator()(const DataType::Table& k) const {
    w.write(text.name);
    // A missing column list gives the bare word, while a list that is present but empty still
    // gives "TABLE()".
    if (k.columns) w.fill("({})", SeparatedList(*k.columns, ", "));
  }
  void operator()(const DataType::NamedTable& k) const {
    w.fill("{} TABLE ({})", k.name, SeparatedList(k.columns, ", "));
  }
  void operator()(const DataType::Datetime64& k) const {
    // The precision is always printed, and the bracket stays open until the optional zone is in:
    // precision 3 with zone UTC gives "DateTime64(3, 'UTC')".
    w.fill("{}({}", text.name, k.precision);
    if (k.time_zone) w.fill(", {}", QuotedText{*k.time_zone, '\''});
    w.write(')');
  }
  void operator()(const DataType::Interval& k) const {
    w.write(text.name);
    // The fields come before the precision, so the bracketed number closes the whole type and is
    // printed even when no fields were given.
    if (k.fields) w.fill(" {}", *k.fields);
    write_optional_number(w, k.precision);
  }
  void operator()(const DataType::FixedString& k) const { w.fill("FixedString({})", k.length); }
  void operator()(const DataType::Custom& k) const {
    // Without modifiers the brackets are left out too, so a plain user-defined name is not turned
    // into "name()".
    if (k.modifiers.empty()) {
      w.fill("{}", k.name);
    } else {
      w.fill("{}({})", k.name, SeparatedList(k.modifiers, ", "));
    }
  }
  // The variant keeps the spelling that was written. The square form puts its brackets after the
  // element, so nesting grows to the right: an unsized array of INT[3] prints as "INT[3][]".
  void operator()(const DataType::Array& k) const {
    struct Brackets {
      Writer& w;
      void operator()(const ArrayTypeBrackets::None&) const { w.write("ARRAY"); }
      void operator()(const ArrayTypeBrackets::AngleBracket& b) const {
        w.fill("ARRAY<{}>", b.element);
      }
      void operator()(const ArrayTypeBrackets::SquareBracket& b) const {
        if (b.size) {
          w.fill("{}[{}]", b.element, *b.size);
        } else {
          w.fill("{}[]", b.element);
        }
      }
      void operator()(const ArrayTypeBrackets::Parenthesis& b) const {
        w.fill("Array({})", b.element);
      }
    };
    qsql::visit(Brackets{w}, k.brackets.kind);
  }
  void operator()(const DataType::Map& k) const { w.fill("Map({}, {})", k.key, k.value); }
  void operator()(const DataType::Tuple& k) const {
    w.fill("Tuple({})", SeparatedList(k.fields, ", "));
  }
  void operator()(const DataType::Nested& k) const {
    w.fill("Nested({})", SeparatedList(k.columns, ", "));
  }
  void operator()(const DataType::Enum& k) const {
    w.write("ENUM");
    // The cast hands fill a plain number, and the width joins the word without a space: width 8
    // gives "ENUM8(...)".
    if (k.width) w.fill("{}", static_cast<unsigned>(*k.width));
    w.fill("({})", SeparatedList(k.values, ", "));
  }
  void operator()(const DataType::Set& k) const {
    w.write("SET(");
    // The values are joined by hand because each has to be wrapped in QuotedText, which
    // SeparatedList over the bare strings would not do.
    for (std::size_t i = 0; i < k.values.size(); ++i) {
      if (i != 0) w.write(", ");
      w.put(QuotedText{k.values[i], '\''});
    }
    w.write(')');
  }
  void operator()(const DataType::Struct& k) const {
    // Without fields the bracket kind is ignored and the bare word is printed. With fields, any
    // kind other than Parentheses gets angle brackets.
    if (k.fields.empty()) {
      w.write("STRUCT");
    } else if (k.bracket_kind == StructBracketKind::Parentheses) {
      w.fill("STRUCT({})", SeparatedList(k.fields, ", "));
    } else {
      w.fill("STRUCT<{}>", SeparatedList(k.fields, ", "));
    }
  }
  void operator()(const DataType::Union& k) const {
    w.fill("UNION({})", SeparatedList(k.fields, ", "));
  }
  void operator()(const DataType::Nullable& k) const { w.fill("Nullable({})", k.inner); }
  void operator()(const DataType::LowCardinality& k) const {
    w.fill("LowCardinality({})", k.inner);
  }
  void operator()(const DataType::Unspecified&) const {}
  void operator()(const DataType::GeometricType& k) const { w.put(k.kind); }
};

}  // namespace

// Struct and union fields hold their types in lists, without a box between
// them, so a type's rendering takes the stack guard itself.
void DataType::fmt(Writer& w) const {
  // The table row and the overload are both chosen by the same variant, so index 0 pairs the text
  // TABLE with the Table overload. Element and field types come back through this function, so
  // each nested level passes the guard again.
  stack_guarded([&] { qsql::visit(RenderDataType{w, kDataTypeTexts[kind.index()]}, kind); });
}

// An enum cannot have a member fmt, so these free functions let its values be passed to put and
// fill like the node types.
void fmt(Writer& w, CharLengthUnit unit) { w.write(to_sql(unit)); }
void fmt(Writer& w, TimezoneSpec spec) { w.write(to_sql(spec)); }
void fmt(Writer& w, IntervalFields fields) { w.write(to_sql(fields)); }
void fmt(Writer& w, GeometricTypeKind kind) { w.write(to_sql(kind)); }

// Writes only what stands inside the brackets, as the caller adds those: a length of 10, followed
// by its unit if set, or MAX.
void CharacterLength::fmt(Writer& w) const {
  if (const auto* length = get_if<IntegerLength>(&kind)) {
    w.fill("{}", length->length);
    if (length->unit) w.fill(" {}", *length->unit);
  } else {
    w.write("MAX");
  }
}

void BinaryLength::fmt(Writer& w) const {
  if (const auto* length = get_if<IntegerLength>(&kind)) {
    w.fill("{}", length->length);
  } else {
    w.write("MAX");
  }
}

// The alternative that matches neither test writes nothing, which leaves the type name bare. The
// scale follows its comma without a space, unlike the lists elsewhere in these types.
void NumericPrecision::fmt(Writer& w) const {
  if (const auto* p = get_if<Precision>(&kind)) {
    w.fill("({})", p->precision);
  } else if (const auto* ps = get_if<PrecisionAndScale>(&kind)) {
    w.fill("({},{})", ps->precision, ps->scale);
  }
}

// The name is quoted in both forms, and the value is printed outside the quotes: "'a'" or "'a' =
// 1".
void EnumMember::fmt(Writer& w) const {
  if (const auto* name = get_if<Name>(&kind)) {
    w.put(QuotedText{name->name, '\''});
  } else {
    const auto& named = get<NamedValue>(kind);
    w.fill("{} = {}", QuotedText{named.name, '\''}, named.value);
  }
}

// The name is optional here, so a struct may list bare types, whereas a union field always prints
// its name.
void StructField::fmt(Writer& w) const {
  if (field_name) {
    w.fill("{} {}", *field_name, field_type);
  } else {
    w.fill("{}", field_type);
  }
  if (options) w.fill(" OPTIONS({})", SeparatedList(*options, ", "));
}

void UnionField::fmt(Writer& w) const { w.fill("{} {}", field_name, field_type); }

}  // namespace qsql
