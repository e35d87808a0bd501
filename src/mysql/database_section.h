#pragma once

// An all-databases mysqldump holds one section a database, each begun by its
// USE statement; a table of one database never meets a table of another. So
// every whole-file decision of the translation (which tables came earlier,
// which columns are identities, what a key references, which names are
// taken) is made within one section.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "mysql/foreign_key_deferral.h"
#include "mysql/identity_columns.h"
#include "mysql/referenced_tables.h"
#include "mysql/relation_names.h"

namespace qlint {

// Where the translation of a table that did not wait for the whole file
// begins: a later statement may still change its rendering.
struct WrittenTable {
  std::size_t first_chunk = 0;
  std::size_t first_diagnostic = 0;
};

struct DatabaseSection {
  IdentityColumns identities;
  ForeignKeyDeferral foreign_keys;
  ReferencedTables tables;
  RelationNames names;
  std::unordered_map<std::string, WrittenTable> written_tables;
};

}  // namespace qlint
