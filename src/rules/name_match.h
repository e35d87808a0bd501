#pragma once

// Matching statements across chunks by the names they mention.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qsql {
struct Expr;
struct Ident;
struct ObjectName;
struct ObjectNamePart;
}  // namespace qsql

namespace qlint {

// Unquoted: folded to ASCII lower case; quoted: as written, without quotes.
std::string normalized_ident_name(const qsql::Ident& ident);

// The longest name PostgreSQL keeps whole, in bytes.
inline constexpr std::size_t kLongestName = 63;

// The name cut to 63 bytes on a character's boundary, as PostgreSQL keeps it;
// to fewer where `suffix_bytes` are to follow it.
std::string cut_to_longest_name(std::string name, std::size_t suffix_bytes = 0);

// The name PostgreSQL reads: the normalized name, cut to 63 bytes.
std::string postgres_name(const qsql::Ident& ident);
// For a bare identifier expression only.
std::optional<std::string> expr_identifier_normalized_name(const qsql::Expr& expr);

struct NormalizedTableName {
  std::optional<std::string> schema;
  std::string table;

  bool operator==(const NormalizedTableName&) const = default;
};

// The last identifier part as table and the one before it as schema (parts
// written as function calls are passed over); nothing for a name without an
// identifier part.
std::optional<NormalizedTableName> normalized_table_name(const qsql::ObjectName& name);

// A name as written in SQL text, for instance inside a string literal:
// trimmed; a double-quoted name loses its quotes and its doubled quotes, any
// other is folded to ASCII lower case.
std::string normalize_identifier(std::string_view text);

// The name split at its last "." outside double quotes, each side normalized.
struct QualifiedName {
  std::optional<std::string> schema;
  std::string name;

  bool operator==(const QualifiedName&) const = default;
};
QualifiedName split_qualified_name(std::string_view text);

bool is_sql_language(std::string_view text);

}  // namespace qlint
