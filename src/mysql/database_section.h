#pragma once

// An all-databases mysqldump holds one section a database, each begun by its
// USE statement; a table of one database never meets a table of another. So
// every whole-file decision of the translation (which tables came earlier,
// which columns are identities, what a key references, which names are
// taken) is made within one section.

#include <string>
#include <string_view>

#include "mysql/foreign_key_deferral.h"
#include "mysql/identity_columns.h"
#include "mysql/referenced_tables.h"
#include "mysql/relation_names.h"

namespace qlint {

struct DatabaseSection {
  IdentityColumns identities;
  ForeignKeyDeferral foreign_keys;
  ReferencedTables tables;
  RelationNames names;
};

}  // namespace qlint
