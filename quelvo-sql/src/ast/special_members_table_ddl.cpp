// The special members and equality of the table DDL wrappers, and the copy,
// comparison and destruction of its boxed types, compiled once here instead of
// in every file that copies, compares or destroys them. The DDL family is split
// in two files, each including only its own headers: as one file it took more
// memory and time than any file may.

#include "ast/alter_column.h"
#include "ast/alter_sequence.h"
#include "ast/alter_table.h"
#include "ast/column.h"
#include "ast/create_index.h"
#include "ast/create_table.h"
#include "ast/ddl_misc.h"
#include "util/box.h"
#include "util/wrapper_members.h"

namespace qsql {

QSQL_DEFINE_WRAPPER_MEMBERS(AlterTableOperation)
QSQL_DEFINE_WRAPPER_MEMBERS(ColumnOption)
QSQL_DEFINE_WRAPPER_MEMBERS(AlterColumnOperation)

bool AlterTable::operator==(const AlterTable& other) const {
  return name == other.name && async == other.async && if_exists == other.if_exists &&
         only == other.only && has_asterisk == other.has_asterisk &&
         operations == other.operations && location == other.location &&
         on_cluster == other.on_cluster && table_type == other.table_type;
}

// The records a dump's kept trees hold by the thousand, pinned: a large member
// added inline would make every table, column option or index key of a file
// larger again.
static_assert(sizeof(CreateTable) <= 432);
static_assert(sizeof(ColumnOption) <= 88);
static_assert(sizeof(ColumnOptionDef) <= 104);
static_assert(sizeof(IndexColumn) <= 168);
static_assert(sizeof(AlterTable) <= 128);

QSQL_ALTER_SEQUENCE_BOXES(QSQL_COMPILE_BOX)
QSQL_ALTER_TABLE_BOXES(QSQL_COMPILE_BOX)
QSQL_COLUMN_BOXES(QSQL_COMPILE_BOX)
QSQL_CREATE_INDEX_BOXES(QSQL_COMPILE_BOX)
QSQL_CREATE_TABLE_BOXES(QSQL_COMPILE_BOX)
QSQL_DDL_MISC_BOXES(QSQL_COMPILE_BOX)

}  // namespace qsql
