#pragma once

// PostgreSQL builds one index for the keys of one CREATE TABLE over the same
// columns in the same order, the primary key where one of them is, under the
// name of one of them: the other key is gone, and a later DROP CONSTRAINT of
// it drops the key left, or fails. MySQL keeps each of them. Such a UNIQUE
// key is written once, and a DROP of a key of the group drops PostgreSQL's
// key only with the last of them.

#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct AlterTableOperation;
struct CreateTable;
}  // namespace qsql

namespace qlint {

// The keys MySQL holds that PostgreSQL holds as one key.
struct MergedKeys {
  // The MySQL name, in lower case, of the UNIQUE key written; empty where it
  // is the primary key.
  std::string written;
  // The names, in lower case, of the UNIQUE keys of the group MySQL holds.
  std::vector<std::string> standing;
};

// Takes out of `table` each named UNIQUE key over the same columns as its
// primary key or a named UNIQUE key before it, with a finding, and returns
// the groups.
std::vector<MergedKeys> merge_repeated_keys(qsql::CreateTable& table, std::vector<Diagnostic>& diagnostics);

// Follows a DROP CONSTRAINT of a key of a group: answers whether the
// operation stays, naming the key PostgreSQL holds where it drops the last of
// the group. Any other operation stays as it is.
bool keeps_merged_key_drop(qsql::AlterTableOperation& operation, std::vector<MergedKeys>& groups);

}  // namespace qlint
