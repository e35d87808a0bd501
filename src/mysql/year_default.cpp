/*
 * Handles YEAR columns that become INTEGER columns. One function removes a DEFAULT whose stored
 * number would differ between MySQL and PostgreSQL, judged by stored_alike on the literal; the
 * other reports a generated column. Both leave columns of other types alone, going by the type as
 * MySQL wrote it.
 */
#include "mysql/year_default.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "ast/column.h"
#include "ast/data_type.h"
#include "ast/expr.h"
#include "mysql/column_types.h"
#include "rules/mysql_translation.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

bool four_digit_year(std::string_view text) {
  if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](char c) { return qsql::is_ascii_digit(c); })) {
    return false;
  }
  // Comparing text works as comparing numbers because both sides have four digits: 1900 is out,
  // 1901 and 2155 are in, 2156 is out.
  return text >= "1901" && text <= "2155";
}

bool stored_alike(const qsql::Expr& value) {
  const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&value.kind);
  // An expression is not worked out, so DEFAULT (1 + 1) counts as read otherwise.
  if (literal == nullptr) return false;
  const qsql::Value& held = literal->value;
  if (qsql::holds_alternative<qsql::Value::Null>(held.kind)) return true;
  if (const auto* number = qsql::get_if<qsql::Value::Number>(&held.kind)) {
    // True for a number made of zeros alone, such as 0 or 00; 0.0 is not, because of its point,
    // and fails the year test too.
    const bool zero = number->value.find_first_not_of('0') == std::string::npos;
    return zero || four_digit_year(number->value);
  }
  // '0000' is YEAR's zero, which MySQL stores as 0 and the INTEGER reads as
  // 0; '0' and '00' are 2000 to MySQL.
  const auto* text = qsql::get_if<qsql::Value::SingleQuotedString>(&held.kind);
  return text != nullptr && (text->value == "0000" || four_digit_year(text->value));
}

}  // namespace

void drop_year_default_read_otherwise(const qsql::DataType& written, std::vector<qsql::ColumnOptionDef>& options,
                                      std::string_view column, std::vector<Diagnostic>& diagnostics) {
  if (!is_mysql_year(written)) return;
  // erase_if returns how many it removed, so the finding is made once and just when a DEFAULT
  // left.
  const std::size_t dropped = std::erase_if(options, [](const qsql::ColumnOptionDef& def) {
    const auto* default_ = qsql::get_if<qsql::ColumnOption::Default>(&def.option.kind);
    return default_ != nullptr && !stored_alike(default_->expr);
  });
  if (dropped != 0) diagnostics.push_back(invalid_default_dropped(column));
}

void keep_generated_year_as_written(const qsql::DataType& written, const std::vector<qsql::ColumnOptionDef>& options,
                                    std::string_view column, std::string_view table,
                                    std::vector<Diagnostic>& diagnostics) {
  if (!is_mysql_year(written)) return;
  const bool generated = std::any_of(options.begin(), options.end(), [](const qsql::ColumnOptionDef& def) {
    const auto* value = qsql::get_if<qsql::ColumnOption::Generated>(&def.option.kind);
    // An identity is Generated too, but has no expression.
    return value != nullptr && value->generation_expr;
  });
  if (!generated) return;
  diagnostics.push_back(kept_untranslated(fmt::format("Generated column `{}` of table `{}`", column, table),
                                          "a generated YEAR column (MySQL reads the number it computes as a year, "
                                          "PostgreSQL's INTEGER keeps the number)"));
}

}  // namespace qlint
