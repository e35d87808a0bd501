/*
 * Recognises an ALTER COLUMN statement by its text and splits off the table's name. The matching
 * runs on a lower-cased copy whose positions also hold in the original, from which the name is
 * cut.
 */
#include "rules/alter_column_scan.h"

#include "rules/name_match.h"
#include "text/utf8.h"
#include "util/ascii.h"
#include "util/unicode.h"
#include "util/utf8.h"

namespace qlint {

namespace {

std::string_view before_trailing_semicolons(std::string_view text) {
  while (!text.empty() && text.back() == ';') text.remove_suffix(1);
  return text;
}

}  // namespace

bool white_space_at(std::string_view text, std::size_t pos, std::size_t& length) {
  return qsql::is_unicode_white_space(qsql::decode_utf8(text, pos, length));
}

std::optional<AlterColumnScan> scan_alter_column(std::string_view text) {
  // Trimmed twice, since white space may stand on either side of the semicolons.
  const std::string_view source = trim_white_space(before_trailing_semicolons(trim_white_space(text)));
  // Most chunks are something else: only an ALTER TABLE's text is copied.
  if (qsql::ascii_lower(source.substr(0, 12)) != "alter table ") return std::nullopt;
  std::string lower = qsql::ascii_lower(source);
  const std::string_view lowered = lower;
  // 12 is the length of "alter table ", 17 adds "only "; 14 below is that of " alter column ".
  const std::size_t name_start = lowered.substr(12).starts_with("only ") ? 17 : 12;
  const std::size_t match = lowered.find(" alter column ", name_start);
  if (match == std::string_view::npos) return std::nullopt;
  QualifiedName name = split_qualified_name(source.substr(name_start, match - name_start));
  return AlterColumnScan{std::move(lower), std::move(name.schema), std::move(name.name), std::string(source),
                         match + 14};
}

}  // namespace qlint
