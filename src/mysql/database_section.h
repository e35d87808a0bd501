#pragma once

// An all-databases mysqldump holds one section a database, each begun by its
// USE statement; a table of one database never meets a table of another. So
// every whole-file decision of the translation (which tables came earlier,
// which columns are identities, what a key references, which names are
// taken) is made within one section, but for the names themselves: every
// section is written into one schema, whose namespace they all share.

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "mysql/column_classes.h"
#include "mysql/displaced_tables.h"
#include "mysql/foreign_key_deferral.h"
#include "mysql/identity_columns.h"
#include "mysql/left_out_sequences.h"
#include "mysql/lost_tables.h"
#include "mysql/relation_names.h"
#include "mysql/skipped_table_creates.h"
#include "mysql/table_records.h"
#include "mysql/unordered_keys.h"
#include "mysql/unwritten_columns.h"
#include "mysql/view_readers.h"
#include "mysql/view_stand_ins.h"
#include "mysql/waiting_relations.h"
#include "mysql/written_column_types.h"
#include "mysql/written_tables.h"

namespace qlint {

struct DatabaseSection {
  explicit DatabaseSection(RelationNames& schema_names) : names(schema_names) {}

  // As the USE statement named it; empty before any USE.
  std::string database;
  IdentityColumns identities;
  ForeignKeyDeferral foreign_keys;
  LostTables lost;
  DisplacedTables displaced;
  LeftOutSequences sequences;
  // The schema's, shared with every other section.
  RelationNames& names;
  WrittenTables written_tables;
  WaitingRelations waiting;
  // One record per table; the indexes below read and write it.
  TableRecords records;
  ColumnClassIndex column_classes{records};
  UnorderedColumns unordered_columns{records};
  UnwrittenColumns unwritten_columns{records};
  WrittenColumnTypes column_types{records};
  ViewStandIns view_stand_ins;
  ViewReaders view_readers;
  SkippedTableCreates skipped_creates;
};

// The database sections met so far, in the order first met, each by its
// database's name; the statements before any USE make a section of their own.
// A section met again goes on where it stopped.
class DatabaseSections {
 public:
  DatabaseSections() { enter({}); }
  DatabaseSections(const DatabaseSections&) = delete;
  DatabaseSections& operator=(const DatabaseSections&) = delete;

  void enter(std::string_view database) { current_ = &of(database); }
  // The section of `database`, met here first when no statement met it yet.
  DatabaseSection& of(std::string_view database) {
    const auto [found, inserted] = by_name_.try_emplace(std::string(database), nullptr);
    if (inserted) {
      found->second = &sections_.emplace_back(names_);
      found->second->database = database;
    }
    return *found->second;
  }
  DatabaseSection& current() { return *current_; }
  std::string_view current_database() const { return current_->database; }
  std::deque<DatabaseSection>& all() { return sections_; }
  RelationNames& names() { return names_; }

 private:
  RelationNames names_;
  std::deque<DatabaseSection> sections_;
  std::unordered_map<std::string, DatabaseSection*> by_name_;
  DatabaseSection* current_ = nullptr;
};

}  // namespace qlint
