#pragma once

// One table's columns, one record each, keyed as MySQL compares column
// names: how the section declares the column, what the translation wrote of
// it and what a query over the table reads of it. A rename, a restated type
// and a drop change the one record; a query computes only the class of its
// columns.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ast/data_type.h"
#include "mysql/name_model.h"
#include "mysql/type_class.h"

namespace qlint {

// The type a column was written with for PostgreSQL.
struct WrittenColumnType {
  qsql::DataType type;
  // The bytes of the column's MySQL BIT type; zero for any other type.
  std::uint64_t bit_bytes = 0;
};

struct ColumnRecord {
  ColumnKey key;
  // Set where the section's CREATE TABLE declares the column, as the first
  // pass reads it, or an ALTER TABLE after it adds it: a statement that
  // waits for the second pass sees the column as the whole first pass left
  // it.
  bool declared = false;
  // Of a declared column, the name PostgreSQL reads it by, where it differs
  // from its key.
  std::string spelling;
  // A declared unsigned BIGINT and no AUTO_INCREMENT column: the one kind a
  // key to an identity changes.
  bool plain_unsigned_bigint = false;
  // The class of the type the translation wrote, or a query computes: what
  // an expression reads. None for a column of a table no translated CREATE
  // TABLE declared, which only an ALTER TABLE names.
  std::optional<TypeClass> type_class;
  std::optional<WrittenColumnType> written_type;
  // The name of its type where btree cannot order it; empty where it can.
  std::string_view unordered_type;
  // Set where only an ALTER TABLE passed on untranslated makes the column.
  bool unwritten = false;
  // Set where an ALTER TABLE passed on untranslated drops the column, or
  // its DROP is left out: the table PostgreSQL holds keeps it.
  bool undropped = false;
};

class TableColumns {
 public:
  TableColumns() = default;
  // A copy finds its columns by an index of its own, built when first read.
  TableColumns(const TableColumns& other) : records_(other.records_) {}
  TableColumns& operator=(const TableColumns& other);
  TableColumns(TableColumns&& other) noexcept;
  TableColumns& operator=(TableColumns&& other) noexcept;

  // A column computed by a query, such as a derived table's, after the
  // others: a query may compute two of one name, of which the first is read.
  void record(std::string_view column, const TypeClass& type);
  // The classes of a translated CREATE TABLE's or a view's columns, in their
  // order, in place of any recorded before; the columns' other facts stay.
  void reclassify_all(const TableColumns& classes);
  // The column's class is its written type's from here on, as the last
  // column declared: an added column, or one declared anew.
  void reclassify(std::string_view column, const TypeClass& type);
  // An ALTER TABLE's changes: the column known by another name, or gone.
  void rename(std::string_view column, std::string_view renamed);
  void forget(std::string_view column);
  // A table declared anew: no column holds its earlier declaration.
  void forget_declaration();
  // A table translated anew: each column keeps only what its declaration
  // says, and a column none declares goes.
  void forget_translation();

  // The classes of these columns, with `column` of `type` as the last
  // declared, and nothing else of them: what an added or restated column's
  // own expressions read.
  TableColumns with_class(std::string_view column, const TypeClass& type) const;

  TypeClass of(std::string_view column) const;
  // Each column that has a class, with it, in the order recorded: what a
  // wildcard reads.
  std::vector<std::pair<ColumnKey, TypeClass>> classes() const;

  // Null for a column no statement recorded.
  const ColumnRecord* find(const ColumnKey& column) const;
  ColumnRecord* find(const ColumnKey& column);
  // The column's record, begun empty for a column none recorded.
  ColumnRecord& at(const ColumnKey& column);
  const std::vector<ColumnRecord>& records() const { return records_; }

 private:
  std::size_t append(ColumnRecord record);
  // Where the column's first record is; the largest size for none.
  std::size_t position_of(const ColumnKey& column) const;
  void forget_positions();

  std::vector<ColumnRecord> records_;
  // Where each key's first record is, once a lookup needs it: a table may
  // have thousands of columns, its CREATE TABLE records each, and one ALTER
  // TABLE may add thousands, each read against a copy of the others.
  mutable std::unordered_map<ColumnKey, std::size_t> at_;
  mutable bool indexed_ = false;
};

}  // namespace qlint
