// Literal values and the date/time field names.
#include <cstddef>
#include "util/ascii.h"
#include <string>
#include <string_view>

#include "ast/date_time_field.h"
#include "lexer/string_literal.h"
#include "ast/value.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {
namespace {

// Every text that is written between quotes goes through the quote doubling,
// whatever its kind: the tokenizer stores texts with doubled quotes resolved,
// so a text written as stored could end its literal early and run the rest as
// SQL. Raw and triple-quoted kinds are no PostgreSQL literals, but
// PostgreSQL would still read them as quoted texts that end at the first lone
// quote. A byte string takes no backslash escapes under any dialect, so its
// backslashes stay single.
void write_quoted(Writer& w, std::string_view prefix, std::string_view text, char quote) {
  w.write(prefix);
  w.write(quote);
  w.put(QuoteDoublingEscape{text, quote});
  w.write(quote);
}

// A string whose reading of backslashes depends on the dialect.
void write_string(Writer& w, std::string_view prefix, std::string_view text, char quote) {
  w.write(prefix);
  w.put(QuotedText{text, quote});
}

// `prefix`, then the text between two runs of three `quote`s.
void write_triple_quoted(Writer& w, std::string_view prefix, std::string_view text, char quote) {
  const char run[] = {quote, quote, quote};
  const std::string_view delimiter(run, sizeof run);
  w.write(prefix);
  w.write(delimiter);
  w.put(QuoteDoublingEscape{text, quote});
  w.write(delimiter);
}

// The delimiter characters of Q'...' stand inside the single quotes too.
void write_quote_delimiter(Writer& w, char32_t delimiter) {
  w.write(delimiter);
  if (delimiter == U'\'') w.write(delimiter);
}

// Whether `delimiter` would be found before the end of `value` + `delimiter`:
// inside the value, or straddling its end.
bool closes_early(std::string_view value, std::string_view delimiter) {
  if (value.find(delimiter) != std::string_view::npos) return true;
  for (std::size_t k = 1; k < delimiter.size(); ++k) {
    if (value.ends_with(delimiter.substr(0, k)) &&
        delimiter.substr(k) == delimiter.substr(0, delimiter.size() - k)) {
      return true;
    }
  }
  return false;
}

// Whether a number's spelling begins `text`: digits, an optional "." and
// digits, an optional exponent; the answer is where it ends.
std::size_t number_spelling_length(std::string_view text) {
  std::size_t at = 0;
  auto digits = [&] {
    while (at < text.size() && is_ascii_digit(text[at])) ++at;
  };
  digits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits();
  }
  if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (text[exponent] == '+' || text[exponent] == '-') ++exponent;
    if (exponent < text.size() && is_ascii_digit(text[exponent])) {
      at = exponent;
      digits();
    }
  }
  return at;
}

// A placeholder with the sigil ":" or "@" is that sigil and one name read
// apart: a word, quoted or bare, or a number (such as 3, 3.5e3 or .5), and
// only a word ends in a word. One with "$" or "?" is read as one token, after
// which a "." is a step of its own, as after a word.
bool placeholder_ends_in_word(std::string_view placeholder) {
  if (placeholder.starts_with('$') || placeholder.starts_with('?')) return true;
  if (placeholder.size() < 2) return false;
  const std::string_view name = placeholder.substr(1);
  if (!is_ascii_digit(name.front()) && name.front() != '.') return true;
  return number_spelling_length(name) != name.size();
}

struct RenderValue {
  Writer& w;

  void operator()(const Value::Number& n) const {
    w.write(n.value);
    if (n.long_) w.write('L');
  }
  void operator()(const Value::SingleQuotedString& s) const { write_string(w, "", s.value, '\''); }
  void operator()(const Box<DollarQuotedString>& s) const { w.put(s); }
  void operator()(const Value::TripleSingleQuotedString& s) const {
    write_triple_quoted(w, "", s.value, '\'');
  }
  void operator()(const Value::TripleDoubleQuotedString& s) const {
    write_triple_quoted(w, "", s.value, '"');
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
    write_triple_quoted(w, "B", s.value, '\'');
  }
  void operator()(const Value::TripleDoubleQuotedByteStringLiteral& s) const {
    write_triple_quoted(w, "B", s.value, '"');
  }
  void operator()(const Value::SingleQuotedRawStringLiteral& s) const {
    write_quoted(w, "R", s.value, '\'');
  }
  void operator()(const Value::DoubleQuotedRawStringLiteral& s) const {
    write_quoted(w, "R", s.value, '"');
  }
  void operator()(const Value::TripleSingleQuotedRawStringLiteral& s) const {
    write_triple_quoted(w, "R", s.value, '\'');
  }
  void operator()(const Value::TripleDoubleQuotedRawStringLiteral& s) const {
    write_triple_quoted(w, "R", s.value, '"');
  }
  void operator()(const Value::NationalStringLiteral& s) const {
    write_string(w, "N", s.value, '\'');
  }
  void operator()(const Box<Value::QuoteDelimitedStringLiteral>& s) const { w.put(s->value); }
  void operator()(const Box<Value::NationalQuoteDelimitedStringLiteral>& s) const {
    w.fill("N{}", s->value);
  }
  // Every dialect reads a hex string with backslash escapes.
  void operator()(const Value::HexStringLiteral& s) const {
    w.write("X'");
    w.put(QuoteAndBackslashDoublingEscape{s.value, '\''});
    w.write('\'');
  }
  // Under ANSI_QUOTES the text reads back as a name, which the value reader
  // takes as this string.
  void operator()(const Value::DoubleQuotedString& s) const { put_double_quoted(w, s.value); }
  void operator()(const Value::Boolean& b) const { w.write(b.value ? "true" : "false"); }
  void operator()(const Value::Null&) const { w.write("NULL"); }
  // A placeholder whose name is a word keeps a "." after it glued, as a name
  // does: MySQL reads :a.5e3 as the placeholder :a and a step named 5e3.
  void operator()(const Value::Placeholder& p) const {
    if (placeholder_ends_in_word(p.value)) {
      w.put_word(p.value);
    } else {
      w.write(p.value);
    }
  }
};

}  // namespace

void Value::fmt(Writer& w) const { qsql::visit(RenderValue{w}, kind); }

void ValueWithSpan::fmt(Writer& w) const { w.fill("{}", value); }

// Nothing can be escaped between dollar quotes: a value that holds its own
// closing delimiter (only a built one can) is written as the single-quoted
// literal of the same text instead.
void DollarQuotedString::fmt(Writer& w) const {
  std::string delimiter(1, '$');
  if (tag) delimiter += *tag;
  delimiter += '$';
  if (closes_early(value, delimiter)) {
    w.put(QuotedText{value, '\''});
    return;
  }
  w.write(delimiter);
  w.write(value);
  w.write(delimiter);
}

void QuoteDelimitedString::fmt(Writer& w) const {
  w.write("Q'");
  write_quote_delimiter(w, start_quote);
  // Called directly rather than handed to the writer: the body continues the
  // literal, and a new piece could be separated from a delimiter such as "-".
  QuoteDoublingEscape{value, '\''}.fmt(w);
  write_quote_delimiter(w, end_quote);
  w.write('\'');
}

void DateTimeField::fmt(Writer& w) const {
  if (const auto* custom = get_if<Custom>(&kind)) {
    w.put(custom->name);
    return;
  }
  w.write(kDateTimeFieldTexts[kind.index()]);
  if (const auto* week = get_if<Week>(&kind); week != nullptr && week->weekday) {
    w.fill("({})", *week->weekday);
  }
}

}  // namespace qsql
