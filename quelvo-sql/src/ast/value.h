#pragma once

#include <string>

#include "lexer/string_literal.h"
#include "ast/unit_kind.h"
#include "lexer/location.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

class Writer;

// A literal as written. String kinds hold their text without the delimiters;
// only the escaped and Unicode kinds hold it with the escapes resolved.
struct Value {
  struct Number {
    std::string value;  // the digits exactly as written
    bool long_ = false;  // written with the suffix L
    QSQL_MEMBERS(value, long_)
    bool operator==(const Number&) const = default;
  };

#define QSQL_TEXT_VALUE_KIND(Name)                \
  struct Name {                                   \
    std::string value;                            \
    QSQL_MEMBERS(value)                           \
    bool operator==(const Name&) const = default; \
  }
  QSQL_TEXT_VALUE_KIND(SingleQuotedString);
  QSQL_TEXT_VALUE_KIND(TripleSingleQuotedString);
  QSQL_TEXT_VALUE_KIND(TripleDoubleQuotedString);
  QSQL_TEXT_VALUE_KIND(EscapedStringLiteral);
  QSQL_TEXT_VALUE_KIND(UnicodeStringLiteral);
  QSQL_TEXT_VALUE_KIND(SingleQuotedByteStringLiteral);
  QSQL_TEXT_VALUE_KIND(DoubleQuotedByteStringLiteral);
  QSQL_TEXT_VALUE_KIND(TripleSingleQuotedByteStringLiteral);
  QSQL_TEXT_VALUE_KIND(TripleDoubleQuotedByteStringLiteral);
  QSQL_TEXT_VALUE_KIND(SingleQuotedRawStringLiteral);
  QSQL_TEXT_VALUE_KIND(DoubleQuotedRawStringLiteral);
  QSQL_TEXT_VALUE_KIND(TripleSingleQuotedRawStringLiteral);
  QSQL_TEXT_VALUE_KIND(TripleDoubleQuotedRawStringLiteral);
  QSQL_TEXT_VALUE_KIND(NationalStringLiteral);
  QSQL_TEXT_VALUE_KIND(HexStringLiteral);
  QSQL_TEXT_VALUE_KIND(DoubleQuotedString);
  QSQL_TEXT_VALUE_KIND(Placeholder);
#undef QSQL_TEXT_VALUE_KIND

  struct QuoteDelimitedStringLiteral {
    QuoteDelimitedString value;
    QSQL_MEMBERS(value)
    bool operator==(const QuoteDelimitedStringLiteral&) const = default;
  };
  struct NationalQuoteDelimitedStringLiteral {
    QuoteDelimitedString value;
    QSQL_MEMBERS(value)
    bool operator==(const NationalQuoteDelimitedStringLiteral&) const = default;
  };
  struct Boolean {
    bool value = false;
    QSQL_MEMBERS(value)
    bool operator==(const Boolean&) const = default;
  };
  QSQL_UNIT_KIND(Null);

  // The rare structured strings are boxed: inline they would make every
  // literal, and so every expression, a few words larger.
  Variant<Number, SingleQuotedString, Box<DollarQuotedString>, TripleSingleQuotedString,
          TripleDoubleQuotedString, EscapedStringLiteral, UnicodeStringLiteral,
          SingleQuotedByteStringLiteral, DoubleQuotedByteStringLiteral,
          TripleSingleQuotedByteStringLiteral, TripleDoubleQuotedByteStringLiteral,
          SingleQuotedRawStringLiteral, DoubleQuotedRawStringLiteral,
          TripleSingleQuotedRawStringLiteral, TripleDoubleQuotedRawStringLiteral,
          NationalStringLiteral, Box<QuoteDelimitedStringLiteral>,
          Box<NationalQuoteDelimitedStringLiteral>, HexStringLiteral, DoubleQuotedString, Boolean,
          Null, Placeholder>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(Value)
  // The literal as SQL; every text written between quotes reads back as the
  // stored text.
  void fmt(Writer& w) const;
};

// A literal with the source range it was read from. Where it was read is not
// part of what it is: equality ignores the span.
struct ValueWithSpan {
  Value value;
  Span span;

  QSQL_MEMBERS(value, span)
  bool operator==(const ValueWithSpan& other) const { return value == other.value; }
  // The value; the span is not written.
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_exprs.cpp.
#define QSQL_VALUE_BOXES(X)                                                           \
  X(Value::QuoteDelimitedStringLiteral) X(Value::NationalQuoteDelimitedStringLiteral)
QSQL_VALUE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
