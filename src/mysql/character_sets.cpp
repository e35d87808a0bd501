/*
 * Finds a character set's name in table or column options and decides whether its bytes differ
 * from UTF-8's. The table's answer serves as the fallback for a column that names nothing itself.
 * An empty name means none was found, and it passes through both steps as compatible.
 */
#include "mysql/character_sets.h"

#include <algorithm>
#include <array>

#include "ast/column.h"
#include "ast/table_options.h"
#include "util/ascii.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qlint {

namespace {

// A collation's name begins with its character set's: latin1_swedish_ci.
std::string character_set_of_collation(std::string_view collation) {
  // Without an underscore find returns npos and the whole name is kept: "binary" stays "binary".
  return std::string(collation.substr(0, collation.find('_')));
}

// An option's value, a word or a string, as written.
std::string option_word(const qsql::Expr& value) {
  if (const auto* word = qsql::get_if<qsql::Ident>(&value.kind)) return word->value;
  if (const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&value.kind)) {
    if (const auto* text = qsql::get_if<qsql::Value::SingleQuotedString>(&literal->value.kind)) return text->value;
  }
  return {};
}

bool is_utf8_compatible(std::string_view character_set) {
  // ASCII belongs here because its text has the same bytes in UTF-8.
  constexpr std::array kUtf8{"utf8", "utf8mb3", "utf8mb4", "ascii"};
  const std::string lowered = qsql::ascii_lower(character_set);
  return std::find(kUtf8.begin(), kUtf8.end(), lowered) != kUtf8.end();
}

}  // namespace

std::string declared_character_set(const qsql::CreateTableOptions& options) {
  const auto* plain = qsql::get_if<qsql::CreateTableOptions::Plain>(&options.kind);
  if (plain == nullptr) return {};
  std::string from_collation;
  for (const qsql::SqlOption& option : plain->options) {
    const auto* key_value = qsql::get_if<qsql::SqlOption::KeyValue>(&option.kind);
    if (key_value == nullptr) continue;
    const std::string key = qsql::ascii_lower(key_value->key.value);
    if (key == "default charset" || key == "charset" || key == "default character set" || key == "character set") {
      // A character set returns at once and so outranks a collation on either side of it:
      // COLLATE=latin1_swedish_ci CHARSET=utf8mb4 gives utf8mb4. Among several collations the last
      // counts.
      return option_word(key_value->value);
    }
    if (key == "default collate" || key == "collate") {
      from_collation = character_set_of_collation(option_word(key_value->value));
    }
  }
  return from_collation;
}

bool holds_other_bytes(const qsql::ColumnDef& column, std::string_view table_character_set) {
  std::string character_set(table_character_set);
  for (const qsql::ColumnOptionDef& def : column.options) {
    if (const auto* named = qsql::get_if<qsql::ColumnOption::CharacterSet>(&def.option.kind)) {
      // An empty name replaces the table's set too, so the column then counts as compatible.
      character_set = named->name.parts.empty() ? std::string() : qsql::to_string(named->name);
      break;
    }
    if (const auto* collation = qsql::get_if<qsql::ColumnOption::Collation>(&def.option.kind)) {
      // The loop goes on, since a CHARACTER SET later in the list still overrides the collation.
      character_set = character_set_of_collation(qsql::to_string(collation->name));
    }
  }
  return !character_set.empty() && !is_utf8_compatible(character_set);
}

}  // namespace qlint
