// Literal values and the date/time field names.
#include <string_view>

#include "ast/date_time_field.h"
#include "ast/string_literal.h"
#include "ast/value.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {
namespace {

// Every text that is written between ' or " quotes goes through the quote
// doubling, the prefixed kinds (N, X, B) included: the tokenizer stores their
// texts with doubled quotes resolved, so unescaped they would end early. The
// raw and triple-quoted kinds are no PostgreSQL literals and keep their text
// as stored.
void write_quoted(Writer& w, std::string_view prefix, std::string_view text, char quote) {
  w.write(prefix);
  w.put(QuotedText{text, quote});
}

void write_delimited(Writer& w, std::string_view open, std::string_view text,
                     std::string_view close) {
  w.write(open);
  w.write(text);
  w.write(close);
}

struct RenderValue {
  Writer& w;

  void operator()(const Value::Number& n) const {
    w.write(n.value);
    if (n.long_) w.write('L');
  }
  void operator()(const Value::SingleQuotedString& s) const { write_quoted(w, "", s.value, '\''); }
  void operator()(const Box<DollarQuotedString>& s) const { w.put(s); }
  void operator()(const Value::TripleSingleQuotedString& s) const {
    write_delimited(w, "'''", s.value, "'''");
  }
  void operator()(const Value::TripleDoubleQuotedString& s) const {
    write_delimited(w, "\"\"\"", s.value, "\"\"\"");
  }
  void operator()(const Value::EscapedStringLiteral& s) const {
    w.write("E'");
    w.put(BackslashEscapedString{s.value});
    w.write('\'');
  }
  void operator()(const Value::UnicodeStringLiteral& s) const {
    w.write("U&'");
    w.put(UnicodeEscapedString{s.value});
    w.write('\'');
  }
  void operator()(const Value::SingleQuotedByteStringLiteral& s) const {
    write_quoted(w, "B", s.value, '\'');
  }
  void operator()(const Value::DoubleQuotedByteStringLiteral& s) const {
    write_quoted(w, "B", s.value, '"');
  }
  void operator()(const Value::TripleSingleQuotedByteStringLiteral& s) const {
    write_delimited(w, "B'''", s.value, "'''");
  }
  void operator()(const Value::TripleDoubleQuotedByteStringLiteral& s) const {
    write_delimited(w, "B\"\"\"", s.value, "\"\"\"");
  }
  void operator()(const Value::SingleQuotedRawStringLiteral& s) const {
    write_delimited(w, "R'", s.value, "'");
  }
  void operator()(const Value::DoubleQuotedRawStringLiteral& s) const {
    write_delimited(w, "R\"", s.value, "\"");
  }
  void operator()(const Value::TripleSingleQuotedRawStringLiteral& s) const {
    write_delimited(w, "R'''", s.value, "'''");
  }
  void operator()(const Value::TripleDoubleQuotedRawStringLiteral& s) const {
    write_delimited(w, "R\"\"\"", s.value, "\"\"\"");
  }
  void operator()(const Value::NationalStringLiteral& s) const {
    write_quoted(w, "N", s.value, '\'');
  }
  void operator()(const Box<Value::QuoteDelimitedStringLiteral>& s) const { w.put(s->value); }
  void operator()(const Box<Value::NationalQuoteDelimitedStringLiteral>& s) const {
    w.fill("N{}", s->value);
  }
  void operator()(const Value::HexStringLiteral& s) const { write_quoted(w, "X", s.value, '\''); }
  void operator()(const Value::DoubleQuotedString& s) const { write_quoted(w, "", s.value, '"'); }
  void operator()(const Value::Boolean& b) const { w.write(b.value ? "true" : "false"); }
  void operator()(const Value::Null&) const { w.write("NULL"); }
  void operator()(const Value::Placeholder& p) const { w.write(p.value); }
};

}  // namespace

void Value::fmt(Writer& w) const { std::visit(RenderValue{w}, kind); }

void ValueWithSpan::fmt(Writer& w) const { w.fill("{}", value); }

void DollarQuotedString::fmt(Writer& w) const {
  if (tag) {
    w.fill("${}${}${}$", *tag, value, *tag);
  } else {
    w.fill("$${}$$", value);
  }
}

void QuoteDelimitedString::fmt(Writer& w) const {
  w.fill("Q'{}{}{}'", start_quote, value, end_quote);
}

void DateTimeField::fmt(Writer& w) const {
  if (const auto* custom = std::get_if<Custom>(&kind)) {
    w.put(custom->name);
    return;
  }
  w.write(kDateTimeFieldTexts[kind.index()]);
  if (const auto* week = std::get_if<Week>(&kind); week != nullptr && week->weekday) {
    w.fill("({})", *week->weekday);
  }
}

}  // namespace qsql
