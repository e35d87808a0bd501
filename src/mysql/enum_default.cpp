#include "mysql/enum_default.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "ast/column.h"
#include "ast/data_type.h"
#include "ast/expr.h"
#include "rules/mysql_translation.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

// MySQL keeps a member without the spaces that end it.
std::string_view stored_spelling(std::string_view member) {
  while (!member.empty() && member.back() == ' ') member.remove_suffix(1);
  return member;
}

bool is_ascii_text(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The members of an ENUM or SET as MySQL stores them; none for another type.
std::optional<std::vector<std::string_view>> members_of(const qsql::DataType& type) {
  std::vector<std::string_view> members;
  if (const auto* enum_ = qsql::get_if<qsql::DataType::Enum>(&type.kind)) {
    for (const qsql::EnumMember& member : enum_->values) {
      members.push_back(
          stored_spelling(qsql::visit([](const auto& kind) -> std::string_view { return kind.name; }, member.kind)));
    }
    return members;
  }
  if (const auto* set = qsql::get_if<qsql::DataType::Set>(&type.kind)) {
    for (const std::string& member : set->values) members.push_back(stored_spelling(member));
    return members;
  }
  return std::nullopt;
}

// What MySQL stores of a DEFAULT: its text, or why it stores none, or why
// the translation cannot know which it stores.
struct Stored {
  enum class Kind : std::uint8_t { Text, NoMember, NotKnown };
  Kind kind = Kind::NotKnown;
  std::string text;
};

Stored no_member() { return {Stored::Kind::NoMember, {}}; }
Stored not_known() { return {Stored::Kind::NotKnown, {}}; }

// The first member the text names, as MySQL compares them by the column's
// collation. Texts of ASCII alone compare alike without case under every
// collation that takes the DEFAULT at all; others only byte for byte.
std::optional<std::size_t> named_member(std::string_view text, const std::vector<std::string_view>& members,
                                        bool& known) {
  known = true;
  for (std::size_t at = 0; at < members.size(); ++at) {
    if (members[at] == text) return at;
    if (!is_ascii_text(members[at]) || !is_ascii_text(text)) {
      known = false;
      return std::nullopt;
    }
    if (qsql::ascii_eq_ignore_case(members[at], text)) return at;
  }
  return std::nullopt;
}

// The members a SET's value holds, each once, in the order the SET declares
// them.
std::string joined(const std::vector<bool>& held, const std::vector<std::string_view>& members) {
  std::string text;
  for (std::size_t at = 0; at < members.size(); ++at) {
    if (!held[at]) continue;
    if (!text.empty()) text += ',';
    text += members[at];
  }
  return text;
}

// The elements of a value given to an ENUM (itself) or a SET (its texts
// between commas; none in an empty one).
std::vector<std::string_view> elements_of(std::string_view text, bool set) {
  if (!set) return {text};
  std::vector<std::string_view> elements;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    elements.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    // A comma that ends the text leaves an empty element, which no member
    // matches.
    if (text.empty()) elements.emplace_back();
  }
  return elements;
}

Stored stored_text(std::string_view text, const std::vector<std::string_view>& members, bool set) {
  std::vector<bool> held(members.size(), false);
  for (std::string_view element : elements_of(stored_spelling(text), set)) {
    bool known = true;
    const std::optional<std::size_t> member = named_member(element, members, known);
    if (!known) return not_known();
    if (!member) return no_member();
    held[*member] = true;
  }
  return {Stored::Kind::Text, joined(held, members)};
}

// A number MySQL takes only where its digits name a member too, and then
// stores the member it counts from 1, or, of a SET, the members whose bits
// it holds.
Stored stored_number(std::string_view digits, const std::vector<std::string_view>& members, bool set) {
  bool known = true;
  const std::optional<std::size_t> named = named_member(digits, members, known);
  if (!known) return not_known();
  const bool whole = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
    return qsql::is_ascii_digit(c);
  });
  if (!named || !whole || digits.size() > 18) return no_member();
  const std::uint64_t number = std::stoull(std::string(digits));
  if (!set) {
    if (number == 0 || number > members.size()) return no_member();
    return {Stored::Kind::Text, std::string(members[number - 1])};
  }
  if (members.size() < 64 && number >> members.size() != 0) return no_member();
  std::vector<bool> held(members.size(), false);
  for (std::size_t at = 0; at < members.size() && at < 64; ++at) held[at] = ((number >> at) & 1U) != 0;
  return {Stored::Kind::Text, joined(held, members)};
}

// The literal a DEFAULT is, parentheses aside; null for an expression.
const qsql::ValueWithSpan* literal_of(const qsql::Expr& value) {
  const qsql::Expr* written = &value;
  while (const auto* nested = qsql::get_if<qsql::Expr::Nested>(&written->kind)) written = &*nested->expr;
  return qsql::get_if<qsql::ValueWithSpan>(&written->kind);
}

// What MySQL stores of the DEFAULT; null where it stores NULL.
std::optional<Stored> stored_default(const qsql::Expr& value, const std::vector<std::string_view>& members,
                                     bool set) {
  const qsql::ValueWithSpan* literal = literal_of(value);
  if (literal == nullptr) return not_known();
  const auto& kind = literal->value.kind;
  if (qsql::holds_alternative<qsql::Value::Null>(kind)) return std::nullopt;
  if (const auto* text = qsql::get_if<qsql::Value::SingleQuotedString>(&kind)) {
    return stored_text(text->value, members, set);
  }
  if (const auto* text = qsql::get_if<qsql::Value::DoubleQuotedString>(&kind)) {
    return stored_text(text->value, members, set);
  }
  if (const auto* number = qsql::get_if<qsql::Value::Number>(&kind)) {
    return stored_number(number->value, members, set);
  }
  return not_known();
}

qsql::Expr text_literal(std::string text) {
  return qsql::Expr{qsql::ValueWithSpan{qsql::Value{qsql::Value::SingleQuotedString{std::move(text)}}, {}}};
}

bool holds_option(const std::vector<qsql::ColumnOptionDef>& options, auto is_kind) {
  return std::any_of(options.begin(), options.end(), is_kind);
}

// An ENUM ... NOT NULL column with no DEFAULT and not generated holds its
// first member.
void add_first_member(const std::vector<std::string_view>& members, std::vector<qsql::ColumnOptionDef>& options) {
  const bool not_null = holds_option(options, [](const qsql::ColumnOptionDef& def) {
    return qsql::holds_alternative<qsql::ColumnOption::NotNull>(def.option.kind);
  });
  const bool valued = holds_option(options, [](const qsql::ColumnOptionDef& def) {
    return qsql::holds_alternative<qsql::ColumnOption::Default>(def.option.kind) ||
           qsql::holds_alternative<qsql::ColumnOption::Generated>(def.option.kind);
  });
  if (!not_null || valued || members.empty()) return;
  options.push_back(qsql::ColumnOptionDef{
      std::nullopt, qsql::ColumnOption{qsql::ColumnOption::Default{text_literal(std::string(members.front()))}}});
}

}  // namespace

void write_member_default(const qsql::DataType& written, std::vector<qsql::ColumnOptionDef>& options,
                          std::string_view column, std::vector<Diagnostic>& diagnostics) {
  const std::optional<std::vector<std::string_view>> members = members_of(written);
  if (!members) return;
  const bool set = qsql::holds_alternative<qsql::DataType::Set>(written.kind);
  std::erase_if(options, [&](qsql::ColumnOptionDef& def) {
    auto* default_ = qsql::get_if<qsql::ColumnOption::Default>(&def.option.kind);
    if (default_ == nullptr) return false;
    const std::optional<Stored> stored = stored_default(default_->expr, *members, set);
    if (!stored) return false;
    switch (stored->kind) {
      case Stored::Kind::Text:
        default_->expr = text_literal(stored->text);
        return false;
      case Stored::Kind::NoMember:
        diagnostics.push_back(invalid_default_dropped(column));
        return true;
      case Stored::Kind::NotKnown:
        diagnostics.push_back(default_left_out(
            column, set ? "a DEFAULT of a SET computed or compared by its collation (MySQL stores the members "
                          "its value names or its bits count, PostgreSQL's TEXT the value as it is)"
                        : "a DEFAULT of an ENUM computed or compared by its collation (MySQL stores the member "
                          "its value names or counts, PostgreSQL's VARCHAR the value as it is)"));
        return true;
    }
    return false;
  });
  if (!set) add_first_member(*members, options);
}

bool keeps_member_default_set_apart(bool members, const qsql::Expr& value, std::string_view column,
                                    std::vector<Diagnostic>& diagnostics) {
  if (!members) return true;
  const qsql::ValueWithSpan* literal = literal_of(value);
  if (literal != nullptr && qsql::holds_alternative<qsql::Value::Null>(literal->value.kind)) return true;
  diagnostics.push_back(default_left_out(column, "a DEFAULT set apart from its ENUM or SET column (MySQL stores the "
                                                 "members it names, spelled as the column declares them)"));
  return false;
}

}  // namespace qlint
