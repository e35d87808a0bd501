#include "mysql/column_defaults.h"
#include "util/ascii.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "ast/column.h"
#include "ast/constraint.h"
#include "ast/data_type.h"
#include "mysql/column_classes.h"
#include "mysql/column_spellings.h"
#include "mysql/expression_writer.h"
#include "mysql/json_text.h"
#include "mysql/requote.h"
#include "mysql/statement_catalogue.h"
#include "mysql/type_class.h"
#include "mysql/value_texts.h"
#include "rules/mysql_translation.h"
#include "util/utf8.h"
#include "util/variant.h"

namespace qlint {

namespace {

using qsql::Value;

enum class TypeGroup : std::uint8_t { Bytea, Boolean, DateTime, Time, Numeric, Json, Other };

TypeGroup type_group(const qsql::DataType& type) {
  using T = qsql::DataType;
  const auto& kind = type.kind;
  if (qsql::holds_alternative<T::Bytea>(kind)) return TypeGroup::Bytea;
  if (qsql::holds_alternative<T::Boolean>(kind)) return TypeGroup::Boolean;
  if (qsql::holds_alternative<T::Time>(kind)) return TypeGroup::Time;
  if (qsql::holds_alternative<T::JSON>(kind)) return TypeGroup::Json;
  if (qsql::holds_alternative<T::Date>(kind) || qsql::holds_alternative<T::Timestamp>(kind)) {
    return TypeGroup::DateTime;
  }
  const bool numeric =
      qsql::holds_alternative<T::Numeric>(kind) || qsql::holds_alternative<T::Decimal>(kind) ||
      qsql::holds_alternative<T::Dec>(kind) || qsql::holds_alternative<T::Float>(kind) ||
      qsql::holds_alternative<T::TinyInt>(kind) || qsql::holds_alternative<T::SmallInt>(kind) ||
      qsql::holds_alternative<T::Int>(kind) || qsql::holds_alternative<T::Integer>(kind) ||
      qsql::holds_alternative<T::BigInt>(kind) || qsql::holds_alternative<T::Real>(kind) ||
      qsql::holds_alternative<T::Double>(kind) || qsql::holds_alternative<T::DoublePrecision>(kind);
  return numeric ? TypeGroup::Numeric : TypeGroup::Other;
}

unsigned hex_value(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// An optional '+', then hexadecimal digits worth at most 64 bits.
std::optional<std::uint64_t> parse_hex_u64(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (!qsql::is_hex_digit(c) || value > (UINT64_MAX >> 4)) return std::nullopt;
    value = (value << 4) | hex_value(c);
  }
  return value;
}

// b'101' as hexadecimal digits, whole bytes, most significant bit first.
std::string bits_to_hex(std::string_view bits) {
  std::string padded(static_cast<std::size_t>((8 - bits.size() % 8) % 8), '0');
  padded += bits;
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (std::size_t at = 0; at < padded.size(); at += 8) {
    unsigned byte = 0;
    for (std::size_t bit = 0; bit < 8; ++bit) byte = (byte << 1) | static_cast<unsigned>(padded[at + bit] - '0');
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

Value text_value(std::string text) { return Value{Value::SingleQuotedString{std::move(text)}}; }

// What a default becomes for its type group: the same or converted value, or
// nothing when the type cannot hold it. `value` is null for a default that is
// not a literal.
std::optional<Value> bytea_default(const Value& value, std::uint64_t bit_bytes) {
  if (qsql::holds_alternative<Value::Null>(value.kind)) return value;
  if (const auto* hex = qsql::get_if<Value::HexStringLiteral>(&value.kind)) {
    const auto hex_digit = [](char c) { return qsql::is_hex_digit(c); };
    if (hex->value.empty() || !std::all_of(hex->value.begin(), hex->value.end(), hex_digit)) {
      return std::nullopt;
    }
    return text_value(bytes_to_hex_literal(qsql::ascii_lower(hex->value), bit_bytes));
  }
  if (const auto* bits = qsql::get_if<Value::SingleQuotedByteStringLiteral>(&value.kind)) {
    const bool binary = !bits->value.empty() && std::all_of(bits->value.begin(), bits->value.end(),
                                                            [](char c) { return c == '0' || c == '1'; });
    if (!binary) return std::nullopt;
    return text_value(bytes_to_hex_literal(bits_to_hex(bits->value), bit_bytes));
  }
  return std::nullopt;
}

std::optional<Value> boolean_of(std::string_view text) {
  if (text == "0") return Value{Value::Boolean{false}};
  if (text == "1") return Value{Value::Boolean{true}};
  return std::nullopt;
}

std::optional<Value> boolean_default(const Value& value) {
  return qsql::visit(
      [&value](const auto& literal) -> std::optional<Value> {
        using L = std::decay_t<decltype(literal)>;
        if constexpr (std::is_same_v<L, Value::Boolean> || std::is_same_v<L, Value::Null>) {
          return value;
        } else if constexpr (std::is_same_v<L, Value::Number> || std::is_same_v<L, Value::SingleQuotedString> ||
                             std::is_same_v<L, Value::SingleQuotedByteStringLiteral>) {
          return boolean_of(literal.value);
        } else if constexpr (std::is_same_v<L, Value::HexStringLiteral>) {
          const std::optional<std::uint64_t> number = parse_hex_u64(literal.value);
          if (number == 0U) return Value{Value::Boolean{false}};
          if (number == 1U) return Value{Value::Boolean{true}};
          return std::nullopt;
        } else {
          return std::nullopt;
        }
      },
      value.kind);
}

// The characters a CHAR(n) or VARCHAR(n) holds; none for another type.
std::optional<std::uint64_t> most_characters(const qsql::DataType& type) {
  using T = qsql::DataType;
  const std::optional<qsql::CharacterLength>* length = declared_length(type);
  if (length == nullptr) return std::nullopt;
  // CHAR alone is CHAR(1).
  if (!*length) return qsql::holds_alternative<T::Char>(type.kind) || qsql::holds_alternative<T::Character>(type.kind)
                           ? std::optional<std::uint64_t>(1)
                           : std::nullopt;
  const auto* most = qsql::get_if<qsql::CharacterLength::IntegerLength>(&(*length)->kind);
  return most != nullptr ? std::optional(most->length) : std::nullopt;
}

// MySQL refuses a table whose DEFAULT, a string or a number written in
// plain digits, is longer than its CHAR(n) or VARCHAR(n), strict or not and
// trailing blanks too, where PostgreSQL refuses each row that takes it.
bool fits_length(const Value& value, const qsql::DataType& type) {
  const std::optional<std::uint64_t> most = most_characters(type);
  const auto* text = qsql::get_if<Value::SingleQuotedString>(&value.kind);
  const auto* number = qsql::get_if<Value::Number>(&value.kind);
  const bool plain = number != nullptr && number->value.find_first_not_of("0123456789.") == std::string::npos;
  const std::string* written = text != nullptr ? &text->value : plain ? &number->value : nullptr;
  if (!most || written == nullptr) return true;
  return static_cast<std::uint64_t>(qsql::utf8_character_count(*written)) <= *most;
}

// Converts a literal default as its type reads it; false when the type
// cannot hold it.
bool fix_default(qsql::Expr& expr, const qsql::DataType& type, std::uint64_t bit_bytes) {
  const TypeGroup group = type_group(type);
  // Parentheses make no expression of a literal.
  qsql::Expr* written = &expr;
  while (auto* nested = qsql::get_if<qsql::Expr::Nested>(&written->kind)) written = &*nested->expr;
  auto* literal = qsql::get_if<qsql::ValueWithSpan>(&written->kind);
  const Value* value = literal == nullptr ? nullptr : &literal->value;
  std::optional<Value> fixed;
  switch (group) {
    case TypeGroup::Bytea:
      fixed = value == nullptr ? std::nullopt : bytea_default(*value, bit_bytes);
      break;
    case TypeGroup::Boolean:
      fixed = value == nullptr ? std::nullopt : boolean_default(*value);
      break;
    case TypeGroup::DateTime:
    case TypeGroup::Time: {
      // An expression is the catalogue's to judge; PostgreSQL takes a date
      // or time from no literal but a string.
      if (value == nullptr || qsql::holds_alternative<Value::Null>(value->kind)) return true;
      const auto* text = qsql::get_if<Value::SingleQuotedString>(&value->kind);
      if (text == nullptr) return false;
      return text_reads_alike(text->value, type_class_of(type));
    }
    case TypeGroup::Numeric: {
      if (const auto* text = value == nullptr ? nullptr : qsql::get_if<Value::SingleQuotedString>(&value->kind)) {
        return text_reads_alike(text->value, type_class_of(type));
      }
      if (const auto* truth = value == nullptr ? nullptr : qsql::get_if<Value::Boolean>(&value->kind)) {
        fixed = Value{Value::Number{truth->value ? "1" : "0", false}};
        break;
      }
      const auto* hex = value == nullptr ? nullptr : qsql::get_if<Value::HexStringLiteral>(&value->kind);
      if (hex == nullptr) return true;
      const std::optional<std::uint64_t> number = parse_hex_u64(hex->value);
      if (number) fixed = Value{Value::Number{std::to_string(*number), false}};
      break;
    }
    case TypeGroup::Json: {
      // MySQL stores a number or boolean given to a JSON column as its
      // JSON value, where PostgreSQL's json takes text alone, and refuses
      // text that is not JSON.
      if (value == nullptr || qsql::holds_alternative<Value::Null>(value->kind)) return true;
      const auto* text = qsql::get_if<Value::SingleQuotedString>(&value->kind);
      return text != nullptr && is_json_text(text->value);
    }
    case TypeGroup::Other:
      return value == nullptr || fits_length(*value, type);
  }
  if (!fixed) return false;
  literal->value = std::move(*fixed);
  return true;
}

template <class... Kinds>
void drop_options_of_kind(std::vector<qsql::ColumnOptionDef>& options) {
  std::erase_if(options, [](const qsql::ColumnOptionDef& def) {
    return (qsql::holds_alternative<Kinds>(def.option.kind) || ...);
  });
}

// A generated column and a CHECK read the table's other columns: each is
// written as its declaration is.
void requote_option_expressions(std::vector<qsql::ColumnOptionDef>& options, const ColumnSpellings& columns) {
  for (qsql::ColumnOptionDef& def : options) {
    if (auto* default_ = qsql::get_if<qsql::ColumnOption::Default>(&def.option.kind)) {
      requote_expression(default_->expr);
    } else if (auto* generated = qsql::get_if<qsql::ColumnOption::Generated>(&def.option.kind)) {
      if (generated->generation_expr) requote_expression(**generated->generation_expr, &columns);
    } else if (auto* check = qsql::get_if<qsql::CheckConstraint>(&def.option.kind)) {
      if (check->name) requote_identifier(*check->name);
      requote_expression(*check->expr, &columns);
    }
  }
}

// Writes the column's expressions by the catalogue of MySQL expressions. A
// DEFAULT or CHECK with a piece of no faithful form leaves, with a warning;
// a generated column stays as written, with an unfixable finding: without
// it the table would lose a column.
void write_option_expressions(std::vector<qsql::ColumnOptionDef>& options, const qsql::DataType& type,
                              const ReadColumns& read, std::string_view column, std::string_view table,
                              std::vector<Diagnostic>& diagnostics) {
  const auto differs = [&](std::string_view what, const ExpressionPieces& pieces) {
    if (!pieces.differing.empty()) diagnostics.push_back(meaning_differs(what, pieces.differing));
  };
  const MysqlReading reading = read.of(nullptr, qsql::Ident{std::string(column), std::nullopt, {}}).mysql;
  std::erase_if(options, [&](qsql::ColumnOptionDef& def) {
    if (auto* default_ = qsql::get_if<qsql::ColumnOption::Default>(&def.option.kind)) {
      const ExpressionPieces pieces =
          write_expression_for_postgres(default_->expr, {ExpressionPlace::Default, &read, &type, reading});
      if (!pieces.unfaithful.empty()) {
        diagnostics.push_back(default_left_out(column, pieces.unfaithful));
        return true;
      }
      differs(fmt::format("DEFAULT of column `{}`", column), pieces);
    } else if (auto* check = qsql::get_if<qsql::CheckConstraint>(&def.option.kind)) {
      // One MySQL does not enforce leaves whatever it holds.
      if (column_option_verdict(def.option).fate == PartFate::Dropped) return false;
      check->enforced.reset();
      const ExpressionPieces pieces = write_expression_for_postgres(*check->expr, {ExpressionPlace::Check, &read});
      const std::string what = fmt::format("CHECK of column `{}`", column);
      if (!pieces.unfaithful.empty()) {
        diagnostics.push_back(check_left_out(what, table, pieces.unfaithful));
        return true;
      }
      differs(what, pieces);
    } else if (auto* generated = qsql::get_if<qsql::ColumnOption::Generated>(&def.option.kind)) {
      if (!generated->generation_expr) return false;
      const ExpressionPieces pieces =
          write_expression_for_postgres(**generated->generation_expr,
                                        {ExpressionPlace::Computed, &read, &type, reading});
      const std::string what = fmt::format("Generated column `{}` of table `{}`", column, table);
      if (!pieces.unfaithful.empty()) diagnostics.push_back(kept_untranslated(what, pieces.unfaithful));
      differs(what, pieces);
    }
    return false;
  });
}

// The finding of an option the catalogue drops: ON UPDATE and BINARY have
// rules of their own, and a CHECK is no option of PostgreSQL's to lack.
Diagnostic dropped_option_finding(const qsql::ColumnOption& option, const PartVerdict& verdict,
                                  std::string_view column, std::string_view table) {
  if (qsql::holds_alternative<qsql::ColumnOption::OnUpdate>(option.kind)) return on_update_dropped(column);
  if (qsql::holds_alternative<qsql::ColumnOption::DialectSpecific>(option.kind)) {
    return binary_collation_dropped(column);
  }
  if (qsql::holds_alternative<qsql::CheckConstraint>(option.kind)) {
    return unenforced_check_left_out(fmt::format("CHECK of column `{}`", column), table);
  }
  return column_option_dropped(column, verdict.part, verdict.note);
}

// Each remaining option as the catalogue of column options judges it. An
// option the translation wrote before (AUTO_INCREMENT, a DEFAULT, a
// generated column) is kept here; one of no faithful form stays as written,
// with one unfixable finding for the column that names each.
void write_options_as_judged(std::vector<qsql::ColumnOptionDef>& options, std::string_view column,
                             std::string_view table, std::vector<Diagnostic>& diagnostics) {
  std::vector<RuleId> reported;
  std::string unfaithful;
  std::erase_if(options, [&](qsql::ColumnOptionDef& def) {
    const PartVerdict verdict = column_option_verdict(def.option);
    switch (verdict.fate) {
      case PartFate::Kept:
        return false;
      case PartFate::Rewritten:
        if (auto* unique = qsql::get_if<qsql::Box<qsql::UniqueConstraint>>(&def.option.kind)) {
          (*unique)->index_type_display = qsql::KeyOrIndexDisplay::None;
        } else if (auto* generated = qsql::get_if<qsql::ColumnOption::Generated>(&def.option.kind)) {
          generated->generated_keyword = true;
        }
        return false;
      case PartFate::DroppedQuietly:
        return true;
      case PartFate::Dropped: {
        // Two options of one kind on a column lose one thing: one finding.
        Diagnostic finding = dropped_option_finding(def.option, verdict, column, table);
        if (std::find(reported.begin(), reported.end(), finding.rule) == reported.end()) {
          reported.push_back(finding.rule);
          diagnostics.push_back(std::move(finding));
        }
        return true;
      }
      case PartFate::None:
        add_described(unfaithful, verdict);
        return false;
    }
    return false;
  });
  if (!unfaithful.empty()) {
    diagnostics.push_back(kept_untranslated(fmt::format("Column `{}` of table `{}`", column, table), unfaithful));
  }
}

}  // namespace

bool fix_column_defaults(std::vector<qsql::ColumnOptionDef>& options, const qsql::DataType& type,
                         std::uint64_t bit_bytes) {
  bool invalid = false;
  for (qsql::ColumnOptionDef& def : options) {
    if (auto* default_ = qsql::get_if<qsql::ColumnOption::Default>(&def.option.kind)) {
      if (!fix_default_value(default_->expr, type, bit_bytes)) invalid = true;
    }
  }
  return invalid;
}

bool fix_default_value(qsql::Expr& value, const qsql::DataType& type, std::uint64_t bit_bytes) {
  return fix_default(value, type, bit_bytes);
}

std::string bytes_to_hex_literal(std::string_view digits, std::uint64_t bytes) {
  std::string padded(digits.size() % 2, '0');
  padded += digits;
  const std::uint64_t wanted = 2 * bytes;
  if (padded.size() < wanted) padded.insert(0, static_cast<std::size_t>(wanted - padded.size()), '0');
  return "\\x" + padded;
}

void translate_column_options(std::vector<qsql::ColumnOptionDef>& options, const qsql::DataType& type,
                              std::uint64_t bit_bytes, std::string_view column, const ColumnSpellings& columns,
                              const ReadColumns& read, std::string_view table, std::vector<Diagnostic>& diagnostics) {
  write_option_expressions(options, type, read, column, table, diagnostics);
  if (fix_column_defaults(options, type, bit_bytes)) {
    drop_options_of_kind<qsql::ColumnOption::Default>(options);
    diagnostics.push_back(invalid_default_dropped(column));
  }
  write_options_as_judged(options, column, table, diagnostics);
  requote_option_expressions(options, columns);
}

}  // namespace qlint
