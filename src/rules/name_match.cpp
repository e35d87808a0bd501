/*
 * Brings names into the form in which they are compared, from parsed identifiers or from raw SQL
 * text. Both ways fold unquoted names to lower case and keep quoted ones as written, so their
 * results can be matched with each other. Length is cut only in `cut_to_longest_name` and, through
 * it, `postgres_name`; the other functions return names whole.
 */
#include "rules/name_match.h"

#include <algorithm>

#include "ast/ast_statements.h"
#include "text/text_position.h"
#include "text/utf8.h"
#include "util/ascii.h"
#include "util/utf8.h"

namespace qlint {

std::string normalized_ident_name(const qsql::Ident& ident) {
  return ident.quote_style ? ident.value : qsql::ascii_lower(ident.value);
}

std::string cut_to_longest_name(std::string name, std::size_t suffix_bytes) {
  // The inner minimum keeps the unsigned subtraction from wrapping: a suffix of 5 bytes leaves
  // room for 58, one of 70 leaves 0.
  const std::size_t room = kLongestName - std::min(suffix_bytes, kLongestName);
  name.resize(qsql::utf8_character_boundary(name, std::min(name.size(), room)));
  return name;
}

std::string postgres_name(const qsql::Ident& ident) { return cut_to_longest_name(normalized_ident_name(ident)); }

std::optional<std::string> expr_identifier_normalized_name(const qsql::Expr& expr) {
  const auto* ident = qsql::get_if<qsql::Ident>(&expr.kind);
  if (ident == nullptr) return std::nullopt;
  return normalized_ident_name(*ident);
}

std::optional<NormalizedTableName> normalized_table_name(const qsql::ObjectName& name) {
  // Every whole-file pass asks this of every table statement: only the two
  // names kept are normalized, and no list of parts is gathered.
  const qsql::Ident* table = nullptr;
  const qsql::Ident* schema = nullptr;
  // Walks from the right and stops once the schema is found: a.b.c gives table c and schema b, and
  // a is not looked at.
  for (auto part = name.parts.rbegin(); part != name.parts.rend() && schema == nullptr; ++part) {
    if (const auto* ident = qsql::get_if<qsql::Ident>(&part->kind)) (table == nullptr ? table : schema) = ident;
  }
  if (table == nullptr) return std::nullopt;
  std::optional<std::string> schema_name;
  if (schema != nullptr) schema_name = normalized_ident_name(*schema);
  return NormalizedTableName{std::move(schema_name), normalized_ident_name(*table)};
}

std::string normalize_identifier(std::string_view text) {
  const std::string_view trimmed = trim_white_space(text);
  // The size test comes first because a lone quote is both front and back, and `size() - 2` below
  // would wrap.
  if (trimmed.size() < 2 || trimmed.front() != '"' || trimmed.back() != '"') return qsql::ascii_lower(trimmed);
  const std::string_view inner = trimmed.substr(1, trimmed.size() - 2);
  std::string name;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    name += inner[i];
    // Steps over the second quote of a pair, so a""b inside the outer quotes becomes a"b.
    if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
  }
  return name;
}

QualifiedName split_qualified_name(std::string_view text) {
  const std::string_view trimmed = trim_white_space(text);
  std::optional<std::size_t> last_dot;
  bool in_quotes = false;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    // A doubled quote flips the state twice and so leaves it as it was: "a"".b".c splits at the
    // dot before c.
    if (trimmed[i] == '"') in_quotes = !in_quotes;
    if (trimmed[i] == '.' && !in_quotes) last_dot = i;
  }
  if (!last_dot) return QualifiedName{std::nullopt, normalize_identifier(trimmed)};
  // Everything before the last dot becomes the schema: a.b.c gives schema a.b, where
  // `normalized_table_name` would give b.
  return QualifiedName{normalize_identifier(trimmed.substr(0, *last_dot)),
                       normalize_identifier(trimmed.substr(*last_dot + 1))};
}

bool is_sql_language(std::string_view text) { return qsql::ascii_eq_ignore_case(text, "sql"); }

}  // namespace qlint
