#pragma once

// How the MySQL road tells names apart, and how it writes a name for
// PostgreSQL. MySQL (on Linux) compares table names byte for byte, quoted or
// bare: `Contacts` and Contacts are one table, and contacts another. It
// compares column names without regard to case. Every index the road keeps of
// tables or columns is keyed by these types, so no reader compares a name
// another way.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "lexer/location.h"

namespace qsql {
struct Expr;
struct Ident;
struct ObjectName;
}  // namespace qsql

namespace qlint {

// A table or view as MySQL finds it: a name written with and without its
// database counts as two. Also a table's alias or a common table's name,
// which MySQL compares as it compares table names.
class TableKey {
 public:
  TableKey() = default;
  // The parts' texts joined by ".".
  explicit TableKey(const qsql::ObjectName& name);
  // One name's text, without database.
  explicit TableKey(std::string_view name) : text_(name) {}

  const std::string& text() const { return text_; }
  bool operator==(const TableKey&) const = default;

 private:
  std::string text_;
};

// A column as MySQL finds it in its table: in any case.
class ColumnKey {
 public:
  ColumnKey() = default;
  explicit ColumnKey(std::string_view name);

  // In lower case.
  const std::string& text() const { return text_; }
  bool operator==(const ColumnKey&) const = default;

 private:
  std::string text_;
};

// A column of a table, keyed as each is.
struct TableColumnKey {
  TableKey table;
  ColumnKey column;
  bool operator==(const TableColumnKey&) const = default;
};

// A name as a finding writes it: its parts without their quotes, joined by
// ".". A column reference is a bare or qualified name.
std::string dotted_name(const qsql::ObjectName& name);
std::string dotted_name(const qsql::Expr& column);

// A table's entry in an index keyed by table, moved to the name a RENAME TO
// gives it; an entry the new name held goes, as PostgreSQL's table does.
template <typename Index>
void move_table_entry(Index& index, const TableKey& table, const TableKey& renamed) {
  if (index.empty() || table == renamed) return;
  auto moved = index.extract(table);
  index.erase(renamed);
  if (moved.empty()) return;
  moved.key() = renamed;
  index.insert(std::move(moved));
}

// The name PostgreSQL is to read as `name`: bare where PostgreSQL reads the
// bare word as `name`, in double quotes otherwise.
qsql::Ident postgres_spelling(std::string name, qsql::Span span = {});

}  // namespace qlint

template <>
struct std::hash<qlint::TableKey> {
  std::size_t operator()(const qlint::TableKey& key) const noexcept { return std::hash<std::string>{}(key.text()); }
};

template <>
struct std::hash<qlint::ColumnKey> {
  std::size_t operator()(const qlint::ColumnKey& key) const noexcept { return std::hash<std::string>{}(key.text()); }
};

template <>
struct std::hash<qlint::TableColumnKey> {
  std::size_t operator()(const qlint::TableColumnKey& key) const noexcept {
    return std::hash<qlint::TableKey>{}(key.table) * 31 + std::hash<qlint::ColumnKey>{}(key.column);
  }
};
